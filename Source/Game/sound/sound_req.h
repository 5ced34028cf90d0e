#pragma once
// Sound requests of the game flow; the music commands are bgm.h's.
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound_code.h"
#include "UlmSDK/common/types.h"

// The music off (at the next music step) when it plays.
void sound_bgm_off();
// The music off and every effect and echo stopped.
void sound_all_off();
void SsAllNoteOff();
// A music code plays its tune.
void BGM_Request(u16 code);
// The same, unless that tune plays already.
void BGM_Request_Code_Check(u16 code);
// First tune of each stage; the round steps on from it by the soundtrack
// set's selector.
constexpr s32 kBgmStages = 22;
extern const u16 BGM_Stage_Data[kBgmStages];
extern const u8* const bgm_selector[2];
// The stage's tune for round `round`: character 17's when the computer
// plays it in an arcade fight (no bonus game); the boss's staged entrance
// on stage 0 only lets the tune it prepared go. A stage past the table
// plays nothing (a log line).
void Stage_BGM(u16 stage, u16 round);
// Stops the music.
void BGM_Stop();
