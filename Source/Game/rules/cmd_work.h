#pragma once
// A fighter's command input: the words of its lever and buttons, the lever
// bookkeeping and the state of its 56 command slots.
#include <cstddef>

#include "UlmSDK/common/types.h"

constexpr s32 kCommandSlots = 56;

// Words are facing-relative (0x4 forward, 0x8 back) unless named absolute.
struct CMD_WORK {
    // Words 0..5, named by number in btix.
    u16 sw_lvbt;  // absolute word of this frame
    u16 sw_new;
    u16 sw_old;
    u16 sw_now;
    u16 sw_off;
    u16 sw_chg;
    u16 old_now;
    s16 lgp;  // mashing score
    u8 ca14, ca25, ca36;
    u8 calf, calr;
    u8 lever_dir;  // against the displayed facing: 0 neither, 1 forward, 2 back
    // -1 disabled, 0 idle, n > 0 recognised for n more count-downs.
    s16 waza_flag[kCommandSlots];
    s16 reset[kCommandSlots];
    u8 waza_r[kCommandSlots][4];
    u16 btix[kCommandSlots];
    u16 exdt[kCommandSlots][4];
};
// btix names the first six words by number.
static_assert(offsetof(CMD_WORK, sw_chg) == 5 * sizeof(u16));

struct LEVER_STATE {
    u16 sw_new;
    u16 sw_old;
    u16 sw_chg;
    u16 sw_now;
    u16 old_now;
    u16 now_lvbt;
    u16 old_lvbt;
    u16 new_lvbt;
    u16 sw_lever;
    u16 shot_up;
    u16 shot_down;
    u16 shot_ud;
    s16 lvr_status, jaku_cnt, chuu_cnt, kyou_cnt;
    // Frames each bit of sw_new (or one of a mask's) has been held; they
    // stop at 32767.
    s16 up_cnt, down_cnt, left_cnt, right_cnt;
    s16 s1_cnt, s2_cnt, s3_cnt, s4_cnt, s5_cnt, s6_cnt;
    s16 lu_cnt, ld_cnt, ru_cnt, rd_cnt;
    s16 waza_num, waza_no, wait_cnt, cmd_r_no;
};

union WAZA_UNI0 {
    struct {
        s16 flag, shot_flag, shot_flag2;
    } tame;
    struct {
        s16 s_cnt, m_cnt, l_cnt;
    } shot;
};

struct WAZA_WORK {
    s16 w_type;  // 0 loads the slot's first step
    s16 w_int;
    s16 free1;
    s16 w_lvr;
    const s16* w_ptr;  // the step after the current one
    s16 free2;
    s16 w_dead;
    s16 w_dead2;
    WAZA_UNI0 uni0;
    s16 free3;
    s16 shot_ok;
};

extern CMD_WORK wcp[2];
extern LEVER_STATE t_pl_lvr[2];
extern WAZA_WORK waza_work[2][kCommandSlots];
