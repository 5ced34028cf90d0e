#pragma once
// The ending and opening objects not built yet: each spawner keeps its call
// and answers as the pool-full path does (-1, no work taken).
#include "UlmSDK/common/types.h"

// An ending decoration object, started by an animation frame.
s32 effect_G7_init();
// Ending decoration groups of characters 7, 12 and 4.
s32 effect_B0_init();
s32 effect_F2_init();
s32 effect_H1_init();
// The ending's four frame objects.
s32 effect_E9_init();
// Resets the ending's text state for a character: nothing kept yet.
void effect_F9_init(s16 character);
// An ending scene object of row 0..179.
s32 effect_E6_init(u8 row);
// A staff-roll line or mark.
s32 effect_H6_init(s16 timer, const char* text, s16 x, s16 y, s16 atr);
// Opening pictures: small behaviours, and pictures that glide to a target.
s32 effect_36_init(u8 row);
s32 effect_F6_init(u8 row);
// The caption letters of an opening scene, and the title pictures.
// The stand-in of an opening scene's objects (run list 4): op_scrn_end = 1
// on its 12th frame; it frees itself once op_obj_disp is 1.
s32 effect_48_init(s16 scene);
struct WORK;
void effect_48_move(WORK* wk);
s32 effect_E1_init(s16 kind, s16 time);
// An empty kind: its spawner never creates anything (0).
s32 effect_F5_init();
