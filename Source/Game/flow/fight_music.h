#pragma once
// The fight's music: stage tune per round, the judges' tune, the drop after a
// super-art finish with its slow return, and the match's closing fade-out.
#include "UlmSDK/common/types.h"

// [0] the posted request (0 none, 1/2 stage tune, 3/4 judges' tune);
// [1] the fade-in state (0 idle, 1 waiting, 2 rising).
extern u8 BGM_No[2];
// [0] the posted request's delay; [1] the fade-in's frame counter.
extern u8 BGM_Timer[2];
// Volume offset while fading in, -128 up to 0.
extern s8 BGM_Vol;
// The closing fade-out has begun; the fade-in then stays silent.
extern s8 Music_Fade;
// The settle check already dropped the music for this finish.
extern u8 Shin_Rashe_BGM;

// Both run after every round-manager step, the fade first.
void BGM_Control();
void BGM_Fade_Sub();
// A one-player fight against the final boss (character 0, or 1 when the
// player is character 0), and whether its entrance has been shown.
bool Final_Boss_Fight();
bool Boss_Introduced();
// The stage tune at stage start; held back during the final boss's entrance.
void Check_Stage_BGM();
// The volume starts rising after `Time` frames (1..255), unless music is off.
void Setup_BGM_Fade_In(s16 Time);
// Drops the music to its lowest level now; it rises again after `Time`.
void Control_Music_Fade(s16 Time);
// Fades the music out once, when the round's winner has taken the match.
void Check_Fade_Out_BGM(u16 Time);
