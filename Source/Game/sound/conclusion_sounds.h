#pragma once
// The finishing sound at the deciding blow of a round.
#include "UlmSDK/common/types.h"

// Row 0 the last hit sounds that have a finishing sound, row 1 that sound.
constexpr s32 kFinishSounds = 7;
extern const s16 Finish_SE_Data[2][kFinishSounds];

// The winner's finishing sound for Last_Called_SE at its position, side 1's
// 768 on; nothing for a hit sound without one or a winner that is no side.
void Finish_SE();
// The last hit sound the hit marks asked for (0 after a silent mark).
extern s16 Last_Called_SE;
// The finishing sound that goes with Last_Called_SE (no side offset), or
// -1 when it has none.
s16 Check_Finish_SE();
