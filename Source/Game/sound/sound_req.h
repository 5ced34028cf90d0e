#pragma once
// Sound requests of the game flow.
#include "UlmSDK/common/types.h"

// The music off (at the next music step) when it plays.
void sound_bgm_off();
// The music off and every effect and echo stopped.
void sound_all_off();
void SsAllNoteOff();
// 1 halves the music's volume (pause), 0 restores it.
void SsBgmHalfVolume(s32 flag);
// Sound `code` at centre pan; a music code starts that tune.
void SsRequest(u16 code);
// Sound `code` at pan `start` on the 16..112 screen scale, 64 the centre.
void SsRequestPan(u16 code, s16 start);
// Prepares tune `code` without starting it.
void Standby_BGM(u16 code);
void BGM_Request(u16 code);
// Fades the music out at `speed`.
void SsBgmFadeOut(u16 speed);
// The stage's tune for round `round`; stage 17 is Kv's.
void Stage_BGM(u16 stage, u16 round);
// Music volume offset; the player clamps `level` to -127..0.
void SsBgmControl(s16 mode, s16 level);
// Stops the music.
void BGM_Stop();
