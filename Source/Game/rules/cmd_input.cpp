#include "Source/Game/rules/cmd_input.h"

#include <initializer_list>

#include "Source/Game/fighters/pl_facing.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/rules/cmd_move.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/waza_init.h"

namespace {

// Set bits of a 4-bit value.
constexpr u8 lever_gacha_tbl[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
// Up or forward, down or forward, up or back, down or back.
constexpr u16 lvr_chk_tbl[4] = {0x5, 0x6, 0x9, 0xA};

constexpr s16 LEVER_STATE::* kHoldCounters[10] = {
    &LEVER_STATE::up_cnt, &LEVER_STATE::down_cnt, &LEVER_STATE::left_cnt, &LEVER_STATE::right_cnt,
    &LEVER_STATE::s1_cnt, &LEVER_STATE::s2_cnt,   &LEVER_STATE::s3_cnt,   &LEVER_STATE::s4_cnt,
    &LEVER_STATE::s5_cnt, &LEVER_STATE::s6_cnt};
constexpr s16 LEVER_STATE::* kMaskCounters[4] = {&LEVER_STATE::lu_cnt, &LEVER_STATE::ld_cnt, &LEVER_STATE::ru_cnt,
                                                 &LEVER_STATE::rd_cnt};

// Two or three of the three buttons at `light` (0x10 punches, 0x100 kicks),
// with the group's flag bit clear.
bool two_buttons(u16 word, u16 light) {
    const u16 g = (word / light) & 0xF;
    return g == 3 || g == 5 || g == 6 || g == 7;
}

// A long hold stops counting rather than wrapping negative.
s16 counted(s16 count, bool held) { return held ? static_cast<s16>(count < 32767 ? count + 1 : count) : 0; }

void pl_lvr_set(PLW& p, LEVER_STATE& lv, CMD_WORK& cw) {
    WORK& wk = p.wu;
    u16 s = cw.sw_lvbt;
    const s8 facing = check_rl_on_car(&wk) ? wk.rl_flag : wk.rl_waza;
    // Left and right exchange; both at once end as neither.
    if (facing && (s & 0xC)) s = static_cast<u16>((s ^ 0xC) & 0xFFF);
    cw.old_now = lv.old_now = lv.sw_now;
    lv.old_lvbt = lv.new_lvbt;
    // Released against last frame's word with its flags: buttons pressed
    // together and released on the next frame give no second pulse.
    const u16 pressed = cw.sw_lvbt & ~lv.old_lvbt;
    const u16 released = lv.sw_new & ~s;
    for (const u16 light : {u16{0x10}, u16{0x100}}) {
        const u16 two = static_cast<u16>(light * 8);
        if (two_buttons(pressed, light) || two_buttons(released, light)) {
            cw.sw_lvbt |= two;
            s |= two;
        } else {
            cw.sw_lvbt &= static_cast<u16>(~two);
            s &= static_cast<u16>(~two);
        }
    }
    lv.new_lvbt = cw.sw_lvbt;
    lv.sw_old = lv.sw_new;
    lv.sw_new = s;
    lv.sw_now = s & ~lv.sw_old;
    lv.now_lvbt = cw.sw_lvbt & ~lv.old_lvbt;
    lv.sw_chg = lv.sw_now | (lv.sw_old & ~s);
    lv.sw_lever = s & 0xF;
    lv.shot_up = lv.sw_now & 0x770;
    lv.shot_down = lv.sw_old & ~s & 0x770;
    lv.shot_ud = lv.shot_up | lv.shot_down;
    const u16 both = lv.sw_now | cw.old_now;
    cw.ca14 = (both & 0x110) == 0x110;
    cw.ca25 = (both & 0x220) == 0x220;
    cw.ca36 = (both & 0x440) == 0x440;
    // The work's sw_now is still last frame's: the score lags a frame.
    const u16 last = cw.sw_now;
    cw.lgp = static_cast<s16>(4 * lever_gacha_tbl[last & 0xF] + 2 * lever_gacha_tbl[(last >> 4) & 7] +
                              lever_gacha_tbl[(last >> 8) & 7]);
}

}  // namespace

void sw_pick_up(s16 side) {
    PLW& p = plw[side & 1];
    LEVER_STATE& lv = t_pl_lvr[side & 1];
    CMD_WORK& cw = wcp[side & 1];
    pl_lvr_set(p, lv, cw);
    for (s32 i = 0; i < 10; ++i) lv.*kHoldCounters[i] = counted(lv.*kHoldCounters[i], (lv.sw_new >> i) & 1);
    for (s32 i = 0; i < 4; ++i) lv.*kMaskCounters[i] = counted(lv.*kMaskCounters[i], (lv.sw_new & lvr_chk_tbl[i]) != 0);
    cw.sw_new = lv.sw_new;
    cw.sw_old = lv.sw_old;
    cw.sw_chg = lv.sw_chg;
    cw.sw_now = lv.sw_now;
    cw.sw_off = lv.shot_down;
    // Against the displayed facing, from the absolute word.
    const u16 h = cw.sw_lvbt & 0xC;
    const u16 forward = p.wu.rl_flag ? 0x8 : 0x4;
    cw.lever_dir = h == 0 ? 0 : (h & forward) ? 1 : 2;
    cw.calf = lv.left_cnt >= 1 && lv.left_cnt <= 11;
    cw.calr = lv.right_cnt >= 1 && lv.right_cnt <= 11;
}

void cmd_init(WORK* wk) {
    const s16 side = wk->id & 1;
    plw[side].cp = &wcp[side];
    for (WAZA_WORK& w : waza_work[side]) w = WAZA_WORK{};
    CMD_WORK& cw = wcp[side];
    for (s32 slot = 0; slot < kCommandSlots; ++slot) {
        cw.waza_flag[slot] = 0;
        for (u8& r : cw.waza_r[slot]) r = 0;
    }
    waza_compel_all_init(wk);
}

namespace {
void (*g_waza_check_observer)(s16) = nullptr;
}

void set_waza_check_observer(void (*observer)(s16 side)) { g_waza_check_observer = observer; }

void waza_check(WORK* wk) {
    sw_pick_up(wk->id & 1);
    cmd_move(wk->id & 1);
    if (g_waza_check_observer) g_waza_check_observer(static_cast<s16>(wk->id & 1));
}

void key_thru(WORK* wk) { sw_pick_up(wk->id & 1); }

u16 processed_lvbt(u16 word) { return static_cast<u16>(word & 0xFFF); }
