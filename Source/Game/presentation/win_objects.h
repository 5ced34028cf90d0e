#pragma once
// The objects some victory and defeat poses throw in: pose objects A-C,
// E, F, the thrown-in object, the perfect-win objects, the animals and the
// defeat object. None is drawn yet: each spawns nothing and keeps its call.
#include "UlmSDK/common/types.h"

struct WORK;

// The last object asked for: its effect number (two digits, then A0 = 100
// onwards: C1 121, L3 213, L6 216, M2 222), owner and argument.
struct WinObjectCalls {
    u32 count;
    s16 number;
    WORK* owner;
    s16 arg;
};
extern WinObjectCalls win_object_calls;

void effect_30_init(WORK* owner);
void effect_31_init(WORK* owner);
void effect_32_init(WORK* owner);
void effect_82_init(WORK* owner);
void effect_83_init(WORK* owner);
// Only on a perfect win.
void effect_L3_init(WORK* owner);
// typel6 0 or 1: side and distance.
void effect_L6_init(WORK* wk, s16 typel6);
// data 0: once the player has 3 wins, 1: 4 wins.
void effect_M2_init(WORK* wk, s16 data);
// Enters from the screen edge the owner faces.
void effect_C1_init(WORK* owner);
