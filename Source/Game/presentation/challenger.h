#pragma once
// The challenger banner of a break-in (A2: it opens across the screen,
// flashes and wipes away, frozen by a pause) and the special challenger's
// picture (81: it flies in at double size, stops, and flies out).
#include "UlmSDK/common/types.h"

struct WORK;

// {colour, frames} pairs the banner flashes through once it is wide.
extern const u8 hnc_color_tbl[88];
// Frames since the banner started, counted while the game is not paused.
extern u8 hnc_end_timer;
// The pair being shown (a byte index into hnc_color_tbl), its colour and
// the frames left of it.
extern u8 hnc_pointer, hnc_col, hnc_timer;

// Starts the banner; 0, or -1 when the pool is full.
s32 effect_A2_init();
void effect_A2_move(WORK* wk);
// The special challenger's entrance, shown after `timer` frames; it raises
// Appear_Kv even when the pool is full. 0, or -1 when it is.
s32 effect_81_init(s16 timer);
void effect_81_move(WORK* wk);
