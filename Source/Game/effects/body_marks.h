#pragma once
// Marks on a fighter's body: elemental marks that cling to a fighter hit
// by fire, thunder or ice (E2), the stun mark above a stunned fighter
// (C0), sweat drops (G5) and pebbles kicked up from the ground (I0). All
// play animations of _plef_char_table on list 3.
#include <array>

#include "UlmSDK/common/types.h"

struct WORK;

// A placement record {body box 0..3, x, y, animation}; animation 0 places
// nothing. Four records per character.
using MarkRecord = std::array<s16, 4>;
using MarkRecords = std::array<MarkRecord, 4>;
using MarkTable = std::array<MarkRecords, 20>;
extern const MarkTable flames_stand, flames_crunch, flames_ariel;
extern const MarkTable freeze_stand, freeze_crunch, freeze_set_pos_B;
extern const std::array<MarkRecord, 20> thunder_set_pos_SKB;
// The stun mark's {x, y, animation} by character, and its steps per frame
// by half the mashing score.
extern const s16 plhos_data[20][3];
extern const s16 hok_table_ef[8];
// Sweat: drops per call, direction offsets, speeds and speed changes.
extern const s16 num_of_ase[4];
extern const s16 ase_dir_hosei[4][6];
extern const s16 ase_speed_hosei[4][6];
extern const s16 ase_delta_hosei[4][6];
// Pebbles: count per call, the area of each, an area's x offset, speeds
// by area, animations.
extern const s16 num_of_koishi[8];
extern const s16 koishi_app_area[8][16];
extern const s16 koishi_area_hosei[5];
extern const s16 koishi_speed_x[5][8];
extern const s16 koishi_speed_y[5][8];
extern const s16 char_of_koishi[8];

// The marks of the fighter's element for its pose (0 standing, 32
// crouching, else airborne); -1 when the work is no fighter.
s32 setup_accessories(WORK* wk, s16 pose);
// One elemental mark placed by `record` on the fighter's body box; the
// colour is not used (the marks keep their own). -1 when the record places
// nothing, its body box is empty or bad, or the pool is full.
s32 effect_E2_init(WORK* fighter, const s16* record, s16 colour, s16 fire);
// The stun mark; -1 for a work that is no fighter or a full pool.
s32 effect_C0_init(WORK* fighter);
// num_of_ase[n] drops (n 0..3), num_of_koishi[n] pebbles (n 0..7); 0.
s32 setup_ase_extra(WORK* wk, s16 n);
s32 setup_koishi_extra(WORK* wk, s16 n);
s32 effect_G5_init(WORK* wk, s16 direction, s16 speed, s16 speed_change);
s32 effect_I0_init(WORK* wk, s16 x_offset, s16 y_offset, s16 x_speed, s16 y_speed, s16 landing);

void effect_E2_move(WORK* wk);
void effect_C0_move(WORK* wk);
void effect_G5_move(WORK* wk);
void effect_I0_move(WORK* wk);
// The elemental mark placed on its fighter and drawn; its end part, or
// its end.
void effE2_sort_push(WORK* wk, WORK* fighter);
void effe2_erase_or_die(WORK* wk);
