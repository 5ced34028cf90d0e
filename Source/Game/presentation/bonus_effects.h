#pragma once
// The tally's text blocks (effect 08) and numbers (effect 14): a block of
// the score-screen cell lists and a number in the 16 x 24 score font,
// both flashing through a colour row when the tally is a perfect one.
#include "UlmSDK/common/types.h"

struct WORK;

// The values the numbers show, by their kind.
extern u32 Disp_Score_Buff[2];
// Set while the bonus contents display is up.
extern u8 Disp_Bonus_Contents;
// The flash rows: {colour, frames} pairs; 255 frames ends the flash and
// keeps that colour.
extern const u8 Rewrite_Color_Data_08[2][13][2];

// Cell list `kind` (0-7) at cell offset (x, y) in `colour`, flashing
// through row `row` (0-1). Runs its first frame at once; 0, or -1 with
// nothing done for a kind or row outside them or a full pool.
s32 effect_08_init(s16 kind, s16 x, s16 y, s16 colour, s16 row);
void effect_08_move(WORK* wk);
// Disp_Score_Buff[kind] (kind 0-1, also its flash row) with its last digit
// at cell x, row y; the contents display goes down. As effect 08 otherwise.
s32 effect_14_init(s16 kind, s16 x, s16 y, s16 colour);
void effect_14_move(WORK* wk);
