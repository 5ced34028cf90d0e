#pragma once
// The company some victory and defeat poses bring on at the match's end:
// character 6's walk-in figures (30, 31, 32, L6), character 5's companion
// that runs up to the winner (82, 83) or the loser (C1), character 18's six
// look-alikes after a perfect win (L3) and character 10's streak cats (M2).
// Each spawner answers 0, or -1 when the pool is full, and logs
// "pose-object NAME SIDE" for what it spawned.
#include "UlmSDK/common/types.h"

struct WORK;

// Character 18's look-alikes, rows {dx from the camera centre, dy from the
// opponent, priority offset, facing, shadow kind, target dx from the
// opponent, floor, routine}; only rows 0-5 are read.
extern const s16 effl3_data_tbl[14][8];
// Their scatter delays, by a draw of random_16 taken & 7.
extern const s16 effl3_wait_timer[8];
// The beside-the-fighter cat's first animation, by variant.
extern const s16 effm2_char_tbl[4];

// Off the screen behind or in front of the fighter: the screen edge + 32
// beyond it, or 256 from the fighter when it stands past the camera centre
// on that side.
s16 pose_offscreen_behind(const WORK* fighter);
s16 pose_offscreen_front(const WORK* fighter);

s32 effect_30_init(WORK* winner);
s32 effect_31_init(WORK* winner);
s32 effect_32_init(WORK* winner);
// Type 0 walks in from behind, any other from the front.
s32 effect_L6_init(WORK* winner, s16 type);
// They release the winner's pose with 9 in its cmwk[1].
s32 effect_82_init(WORK* winner);
s32 effect_83_init(WORK* winner);
s32 effect_C1_init(WORK* loser);
// Only with Perfect_Flag (else 0 at once); six works.
s32 effect_L3_init(WORK* winner);
// Only with a Win_Record of 3 (type's low byte 0) or 4 (any other type).
s32 effect_M2_init(WORK* fighter, s16 type);

void effect_30_move(WORK* wk);
void effect_31_move(WORK* wk);
void effect_32_move(WORK* wk);
void effect_L6_move(WORK* wk);
void effect_82_move(WORK* wk);
void effect_83_move(WORK* wk);
void effect_C1_move(WORK* wk);
void effect_L3_move(WORK* wk);
void effect_M2_move(WORK* wk);
