#pragma once
// Page 12: stereo or mono, the music and effect volumes, the soundtrack
// set, and the music test that plays any tune of the chosen set.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

// Per row 0..5: the value below 0, the highest value, the value above it.
extern const u8 Sound_Data_Max[3][6];

void Sound_Test(_TASK* task);
// One side's input; the word masked with 0x20F.
u16 Sound_Cursor_Sub(s16 side);
// Left or right on the current row: 4 or 8, or 0 when the value stayed.
u16 SD_Move_Sub_LR(u16 sw);
// The track after `from` towards `sw` (4 left, 8 right) that `missing`
// does not refuse, wrapping; `from` when it refuses every track.
s8 Next_Track(s8 from, u16 sw, s32 (*missing)(s16));
// Applies an AUDIO value that differs from `old`.
void Setup_Sound_Mode(u8 old);
