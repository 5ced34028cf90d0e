#pragma once
// The ranking name entry: three letters chosen with left, right and an
// attack button at the top of the side's half, a place digit and its
// suffix beside them. Letter codes 0-46: 44 fills an unentered position,
// 45 is the erase mark, 46 the end mark; 47 is an empty cell, never stored.
#include "UlmSDK/common/types.h"

struct NAME_WK {
    s8 type;
    s8 form;
    s8 end_flag[4];  // 1 once the position's letter is entered
    s8 dmm;
    s16 id;
    s16 r_no_0;  // the step, 0-7
    s16 r_no_1;
    u8 rank_in;  // the place (0 first .. 4 fifth) in the best ranking kind
    s16 rank_status;
    s16 rank;
    s16 status;
    s16 index;  // the position under the cursor, 0-3
    s16 timer;  // frames left for the current letter
    s16 code[4];
    s16 old_code[4];  // the codes at the start of the frame
    s16 count1[2];    // hold and repeat counters for left and right
    s8 count2[2];
    s16 wait_cnt;  // the pause after a letter
};

// The blink of one position.
struct SC_NAME_WK {
    s8 type;
    s8 n_disp_flag;  // blink phase 0..2
    s16 c_cnt;       // the position it watches
    s16 r_no_0;      // 0 blinking or waiting, 1 entered, 2 done
    s16 r_no_1;
    s16 f_cnt;
    u8 tenmetsu_flag;  // 1 while the letter is hidden
    u8 tenmetsu_place;
};

extern NAME_WK name_wk[2];
extern SC_NAME_WK sc_name_wk[2][4];
extern s16 name_limit_timer[2];
// 0 until the side's entry has had its first call.
extern s16 Name_00[2];
extern s16 naming_cnt[2];
extern s16 Name_Input_f;
// 1 while an entry runs (the ending's skip test reads it).
extern s8 end_no_cut;
// The four stored bytes of each side's name.
extern s8 rank_name_w[2][4];
// The shared closing flash.
extern u8 ne_flash_flag, ne_col, ne_timer, ne_pointer;

// Codes to stored ranking bytes, the rejected names and the name given in
// their place.
extern const s8 name_code_tbl[47];
extern const s16 slang_tbl[17][3];
extern const s16 kDefaultName[3];

// One frame of side pl's entry: 1 once it has finished (at once, storing
// nothing, for a side without a place), else 0.
s16 Name_Input(s16 pl);
