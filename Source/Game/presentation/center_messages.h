#pragma once
// The centre messages' server of a round and the victory marks.
#include "UlmSDK/common/types.h"

struct WORK;

// Frames a message shows, by request; the server reads entry
// request_message, which is always 1.
extern const u8 Time_Data[5];
// A victory mark's blinking: pairs {255 shown or 0 hidden, frames}; 99
// frames ends it.
extern const u8 Rewrite_Mark_Data[13][2];

// The message server of a round (list 4): it turns each request into a
// message, holds the fight while a knockout, double knockout or time over
// shows, and ends with Suicide[0]. 0, or -1 when the pool is full.
s16 effect_84_init();
void effect_84_move(WORK* wk);
// A victory mark blinking win slot `slot` of `side` before the head-up
// display shows it; 0, or -1 for a side outside 0-1, a slot outside 0-3 or
// a full pool.
s32 effect_92_init(s16 side, s16 slot);
void effect_92_move(WORK* wk);
