#pragma once
// The finishing sound at the deciding blow of a round.
#include "UlmSDK/common/types.h"

void Finish_SE();
// The last hit sound the hit marks asked for (0 after a silent mark).
extern s16 Last_Called_SE;
// The finishing sound that goes with Last_Called_SE, or -1 when it has
// none; the list of hit sounds is not here yet, so every sound has none.
s16 Check_Finish_SE();
