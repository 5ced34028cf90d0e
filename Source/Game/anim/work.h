#pragma once
// The object work at the head of every fighter and effect work: the fields
// the drawing code reads and writes, in the order of the record.
#include "UlmSDK/common/types.h"

// A 16.16 fixed-point coordinate; `disp.pos` is its integer half.
union WORK_XY {
    s32 cal;
    struct {
        u16 low;
        s16 pos;
    } disp;
};

struct WORK_MR {
    s16 x, y;  // zoom steps, 63 = full size
};

struct WORK_ROLL {
    s16 now;  // angle
    s16 add;
};

struct WORK {
    s8 disp_flag;     // 0 hidden, 1 shown, 2 blinking
    u8 blink_timing;  // blink phase; pulse kind of an indicator box
    u8 charset_id;    // corner steps of an indicator box
    u8 operator_;     // 1 human-operated, 0 computer
    s16 work_id;      // 1 fighter; 8, 16, 32, 64 owner-bound effects
    s16 id;           // player number, or effect number
    s8 rl_flag;       // non-zero when facing right
    u8 kage_flag;     // casts a shadow
    s16 kage_hx;
    s16 kage_hy;
    s16 kage_prio;
    s16 kage_char;
    s16 position_x;
    s16 position_y;
    s16 position_z;  // priority 0..127
    WORK_XY xyz[3];
    s16 current_colcd;
    u16 cg_number;  // sprite pattern of the frame, 0 = none
    u8 cg_flip;     // bit 0 horizontal, bit 1 vertical
    u8 kezurare_flag;
    s16 colcd;  // colour code handed to the transfer
    s16 my_col_mode;
    s16 my_col_code;
    s16 my_family;  // index into BgMATRIX
    s16 my_bright_type;
    s16 my_bright_level;
    s16 my_clear_level;  // alpha = 255 - value
    s16 my_mts;          // texture-cache slot, 0 = none
    s16 my_mr_flag;
    WORK_MR my_mr;
    s16 my_roll_flag;
    WORK_ROLL my_roll;
    s16 shell_ix[8];
    s16 extra_col;
    s16 extra_col_2;
};
