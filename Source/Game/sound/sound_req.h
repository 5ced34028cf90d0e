#pragma once
// Sound requests of the game flow; the music commands are bgm.h's.
#include "Source/Game/sound/bgm.h"
#include "UlmSDK/common/types.h"

// The music off (at the next music step) when it plays.
void sound_bgm_off();
// The music off and every effect and echo stopped.
void sound_all_off();
void SsAllNoteOff();
// Sound `code` at centre pan; a music code starts that tune.
void SsRequest(u16 code);
// Sound `code` at pan `start` on the 16..112 screen scale, 64 the centre.
void SsRequestPan(u16 code, s16 start);
void BGM_Request(u16 code);
// The stage's tune for round `round`; stage 17 is Kv's.
void Stage_BGM(u16 stage, u16 round);
// Stops the music.
void BGM_Stop();
