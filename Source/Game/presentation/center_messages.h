#pragma once
// The centre messages' server of a round and the victory marks.
#include "UlmSDK/common/types.h"

struct WORK;

// The message server of a round; 0, or -1 when the pool is full. Until the
// messages and judges are drawn it ends each request at once and clears
// Event_Judge_Gals; it ends with Suicide[0].
s16 effect_84_init();
void effect_84_move(WORK* wk);
// A victory mark showing win_type[side][slot].
void effect_92_init(s16 side, s16 slot);
