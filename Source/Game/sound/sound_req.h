#pragma once
// Sound requests of the game flow.
#include "UlmSDK/common/types.h"

// Every voice and the music stop at once.
void sound_all_off();
void SsAllNoteOff();
// 1 halves the music's volume (pause), 0 restores it.
void SsBgmHalfVolume(s32 flag);
// Sound `code` at centre pan; a music code starts that tune.
void SsRequest(u16 code);
void BGM_Request(u16 code);
// Fades the music out at `speed`.
void SsBgmFadeOut(u16 speed);
