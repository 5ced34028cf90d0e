#pragma once
// The projectile rows: what effect 13 is made from (the rows are generated
// with built-in set A, whose animations and motion rows they name).
#include <cstddef>

#include "UlmSDK/common/types.h"

struct TAMA_DATA {
    s16 my_wkid;  // work_id: 4, or 2 for objects that play frames with boxes
    u8 waza_num;  // move number (original_vitality)
    u8 vs_refrect;  // non-zero: cannot be reflected
    u16 koa;
    u8 kind_of_tama;  // behaviour 0..16
    u8 kage_index;    // shadow row of kage_tbl, 0 none
    u8 chix, ernm, erht, erdf, erex;  // flight; vanishing, clean hit, defended, clash or ground
    u8 col_1p, col_2p;  // colour of side 0 / 1: 0 the owner's, else a row of tcct
    u8 data00;  // motion row
    u8 data01;  // the kind's own parameter
    u8 disp_type;
    s16 def_power;  // durability
    s16 life_time;
    s16 hos_x, hos_y;  // spawn offset (x subtracted when facing right)
    u8 kz_blocking;  // a parry still costs chip damage
    u8 free;
};
static_assert(sizeof(TAMA_DATA) == 28 && offsetof(TAMA_DATA, kz_blocking) == 26);

constexpr u32 kTamaRows = 243;
extern const TAMA_DATA tama_data[kTamaRows];
