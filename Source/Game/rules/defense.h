#pragma once
// Guard and parry decision: whether a struck fighter parries, guards or
// takes the hit, the chip damage of a guard or parry, and applying a guard
// or a parry with its freezes and parry points.
#include "UlmSDK/common/types.h"

struct WORK;

// How long a parry tap must still be valid to parry while recoiling from
// a guard: by side, attack class (0 special, 1 normal) and height (0 high,
// 1 low); in the air by side and attack class.
extern s16 grdb[2][2][2];
extern s16 grdb2[2][2];

// Builds a side's red-parry windows from the validity of its parry slot
// 3 (forward), 4 (down) or 5 (air); other slots change nothing.
void make_red_blocking_time(s16 side, s16 slot, s16 validity);

// Consecutive parries by play type and side (at most 39).
extern u8 paring_ctr_vs[2][2];
// 1 for special-move groups (kind_of_waza / 8); the freeze bonus a parried
// normal attack of strength 0-3 gives (4, 5: none); the points of the n-th
// consecutive parry by play type.
extern const s8 sel_sp_ch_tbl[12];
extern const s16 sel_hs_add_tbl[6];
extern const u8 parisucc_pts[2][40];

// 1 for a normal attack, 0 for a special move.
s32 check_normal_attack(u8 kind_of_waza);

// 0 parry, 1 guard, 2 hit, for a defender on the ground or in the air
// struck from guard direction g.
s32 defense_ground(WORK* att, WORK* def, s16 g);
s32 defense_sky(WORK* att, WORK* def, s16 g);
// Chip damage of a guard (divisor 1 on the ground, 2 in the air) or of a
// parry (state code 5 high, 6 low, 7 air): 1 when it would finish the
// defender, so the hit goes through.
s32 check_dm_att_guard(WORK* att, WORK* def, s16 divisor);
s32 check_dm_att_blocking(WORK* att, WORK* def, s16 code);
// The kind of parry the defender makes, counted for the grade.
void blocking_point_count_up(WORK* def);
// A hit or throw ends side's run of parries.
void clear_parry_counters(s16 side);
// Apply a guard or a parry.
void set_guard_status(WORK* att, WORK* def);
void set_paring_status(WORK* att, WORK* def);
