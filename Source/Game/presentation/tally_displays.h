#pragma once
// The round bonus list's score lines and the bonus stages' notices and
// scenery.
#include "UlmSDK/common/types.h"

struct WORK;

// A tally value line at widget slot `slot`; it acts on its slot's Order
// command and clears its Order_Dir when the action is done.
// The line is in place at once; it ends with Suicide[2].
void effect_G0_init(s16 slot, s16 delay, u32 value, s16 line);
void effect_G0_move(WORK* wk);
// The notices report `timer` frames on and end; the scenery kinds 0-4
// take no work.
s16 effect_35_init(s16 timer, s16 kind);
void effect_35_move(WORK* wk);
