#pragma once
// The records of a character set that a work points into or copies: box
// rows, box-set rows, attack data, partner positions, overlay parts.
#include "UlmSDK/common/types.h"

// {x, w, y, h} in pixels, relative to the owner's integer position.
using WORK_BOX = s16[4];
// Body, hand and attack tables hold rows of four boxes.
using WORK_BOX4 = WORK_BOX[4];

union WORK_MF {
    u16 full;
    struct {
        u8 bx, mv;
    } b;
};

struct WORK_BOX_SET {
    u16 boix;  // body row
    u16 bhix;  // hand base row, 0 = no hand boxes
    u16 haix;  // added to bhix
    WORK_MF mf;
    u16 caix;
    u16 cuix;
    u16 atix;  // attack row, 0 = no attack boxes
    u16 hoix;
};
static_assert(sizeof(WORK_BOX_SET) == 16);

struct WORK_ATTACK_DATA {
    u8 reaction, level, mkh_ix, but_ix, dipsw, guard, dir, free;
    u8 pow, impact, piyo, ng_type;
    s8 hs_me, hs_you;
    u8 hit_mark, dmg_mark;
};
static_assert(sizeof(WORK_ATTACK_DATA) == 16);

struct WORK_CATCH_POS {
    s16 catch_hos_x, catch_hos_y;
    u8 catch_prio, catch_flip;
    s16 catch_nix;
};
static_assert(sizeof(WORK_CATCH_POS) == 8);

struct WORK_OVERLAP_PART {
    s16 parts_hos_x, parts_hos_y;
    u8 parts_colmd, parts_colcd, parts_prio, parts_flip;
    u8 parts_timer, parts_disp;
    s16 parts_mts;
    u16 parts_nix;
    u16 parts_char;
};
static_assert(sizeof(WORK_OVERLAP_PART) == 16);
