#pragma once
// The bonus games' displays over the stage: the player's score (16), the
// ball game's twenty result marks (B1), its level in small letters (H0),
// its count of balls to come (H9) and the level in large letters before
// the game (J2). Each is a work of many parts drawn at a layer's integer
// camera position, so it stays fixed on the screen.
#include "UlmSDK/common/types.h"

#include "Source/Game/effects/eff_work.h"

struct WORK;

// The score's eight digit places per side, ones first (rows 2 and 3 are
// not used); the place values and the digits' sprites.
extern const EFF_WORK_CONN_PART bbbs_score[4][8];
extern const u32 bunkai_table[8];
extern const u16 bunkai_numobj[10];
// The twenty marks and the start of each mark's state record.
extern const EFF_WORK_CONN_PART bbbs_blocking[20];
extern const EFF_WORK_CONN_PART bbbs_clear;
// Frames per step of a mark turning on and turning back.
extern const s16 effB1_wait_table[4];
extern const s16 effB1_wait_tbl_2[4];
// By the thrower's facing (0 left, 1 right): the ball counter's ones,
// tens and picture; the small level numeral and word.
extern const EFF_WORK_CONN_PART bbbs_ball[2][3];
extern const EFF_WORK_CONN_PART bbbs_nando_small[2][2];
// The large level numeral and word.
extern const EFF_WORK_CONN_PART bbbs_nando_large[2];

// The largest score the eight places show; a larger one shows this.
constexpr u32 kBonusScoreMax = 99999999;
// The largest ball count the two places show.
constexpr s16 kBallCountMax = 99;

// Cuts `value` (held to kBonusScoreMax) into the display's parts for
// `side` (0-1): each part's digit sprite; the parts to show (no leading
// zeros, none for 0).
s16 score_bunkai_eff16(EFF_WORK_CONN* c, s16 side, u32 value);

// Each returns 0, or -1 with nothing done when the pool is full. They end
// when their dead_f is set (J2 also on its own or on a break-in, B1 also
// on Suicide[0]).
// The score of the side opposite `owner`'s, kind 0 or kind 1 (drawn over
// it, see-through).
s32 effect_16_init(WORK* owner, s16 kind);
void effect_16_move(WORK* wk);
// The result marks, mirrored when `thrower` faces right; kind 1 (drawn
// over kind 0) sounds as each mark appears.
s32 effect_B1_init(WORK* thrower, s16 kind);
void effect_B1_move(WORK* wk);
// The level in small letters, placed by `thrower`'s facing.
s32 effect_H0_init(WORK* thrower);
void effect_H0_move(WORK* wk);
// The balls still to come, placed by `thrower`'s facing.
s32 effect_H9_init(WORK* thrower);
void effect_H9_move(WORK* wk);
// The level in large letters, shown for 60 frames after `delay`.
s32 effect_J2_init(s16 delay);
void effect_J2_move(WORK* wk);
