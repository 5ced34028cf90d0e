#pragma once
// The characters' own special moves that are motion patterns: aimed jumps,
// character 9's homing hops, rushes and slides in a fixed direction,
// character 16's wall cling, character 18's air dash off the field edge and
// the throws whose catch box depends on the opponent. The handlers are
// declared with the other own handlers (sp_own.h); here are their tables
// and services.
#include "UlmSDK/common/types.h"

struct WORK;

// By the opponent's character: the point {x in front of it, height} the
// aimed jumps reach (row 20 unused; the second table is character 13's).
extern const s16 mnd_em_tall[21][2];
extern const s16 mnd_em_tall2[21][2];
// {target height, catch-box row} of character 1's throw.
extern const s16 pl01_ddt_dat[20][2];
// Catch-box row of character 14's throw.
extern const s16 pl14_TRELMOK_dat[20];
extern const s16 klm_em_tall[20][2];
// Character 9's hops: {mode, frames, -, -} and the points {x, y} by row
// and opponent.
extern const s16 homing_kop[2][4];
extern const s16 homing_hos[2][20][2];

// Per side, cleared when character 14's rush starts.
extern s16 stop_count[2];

// On a type-30 frame, aims a hop of character 9 and takes off; on type 20,
// the next row and take-off.
void mvxy_table_reader(WORK* wk);
// Speeds to the screen edge behind the fighter, 120 higher, in `tm` frames.
void set_kabe_move_spd(WORK* wk, s16 tm);
// 1 when a fighter at height 85 or more has reached the screen edge behind
// it (and is held on it).
s32 kabe_check(WORK* wk);
// 1 when the lever is forward, the fighter at least 33 high and pressed
// against the field edge it faces.
s32 kabe_check3(WORK* wk);
// 1 forward, 2 back, 0 neither (or stunned), against the facing.
s32 get_lever_dir(WORK* wk);
