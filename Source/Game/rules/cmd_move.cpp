#include "Source/Game/rules/cmd_move.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

#include "Source/Game/fighters/plw.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/waza_init.h"

namespace {

constexpr s16 kEnd = 28;
constexpr s16 kParrySlots[5] = {3, 4, 5, 6, 12};
constexpr u16 chk22_tbl[8] = {0x1, 0x9, 0x8, 0xA, 0x2, 0x6, 0x4, 0x5};
constexpr s16 ukemi_time_tbl[17] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7};

// The fighter and slot the step handlers work on.
struct Current {
    PLW* pl;
    s16 side;
    LEVER_STATE* lv;
    CMD_WORK* cw;
    s16 slot;
    WAZA_WORK* w;
    const s16* desc;
} cur;

void select_slot(s16 slot, const s16* const* list) {
    cur.slot = slot;
    cur.w = &waza_work[cur.side][slot];
    cur.desc = list[slot];
}

s16& flag() { return cur.cw->waza_flag[cur.slot]; }
s16 lifetime() { return cur.cw->reset[cur.slot]; }
u16 lever() { return cur.lv->sw_lever; }
u16 param() { return static_cast<u16>(cur.w->w_lvr); }
u16 wanted() { return param() & 0xF; }
bool exact() { return (param() & 0x8000) != 0; }
bool neutral() { return param() == 0; }
// A lever bit newly set in the absolute word.
bool new_press() { return (cur.lv->now_lvbt & 0xF) != 0; }
bool lever_change() { return ((cur.lv->old_lvbt ^ cur.lv->new_lvbt) & 0xF) != 0; }
bool airborne() { return xy_pos(cur.pl->wu.xyz[1]) > 0; }
void restart() { cur.w->w_type = 0; }
// The run's window: true once it has run out.
bool timed_out() { return --cur.w->w_int < 0; }

void run();

void load_step(const s16* step) {
    WAZA_WORK& w = *cur.w;
    w.w_type = step[0];
    w.w_int = step[1];
    w.free1 = w.free2 = step[2];
    w.w_lvr = step[3];
    w.w_ptr = step + kCommandStepWords;
}

// The first step again, with its scratch words cleared.
void reload_first_step() {
    load_step(cur.desc + kCommandHeaderWords);
    cur.w->uni0 = {};
    cur.w->shot_ok = 0;
}

void command_ok() {
    flag() = lifetime();
    restart();
}

// The next step runs at once, unless it waits for a lever change.
void check_next() {
    load_step(cur.w->w_ptr);
    if (cur.w->w_type != 10) run();
}

void advance() {
    if (*cur.w->w_ptr == kEnd) command_ok();
    else check_next();
}

s32 dead_lvr_check() {
    const WAZA_WORK& w = *cur.w;
    const u16 held = cur.lv->sw_new;
    if ((w.w_dead && static_cast<u16>(w.w_dead) == held) || (w.w_dead2 && static_cast<u16>(w.w_dead2) == held)) {
        restart();
        return 1;
    }
    return 0;
}

void paring_miss_init() {
    cur.w->free3 = 0;
    restart();
    cur.w->uni0.tame.flag = 0;
    flag() = 0;
}

// The lever test of the lever steps: exact, neutral or any bit of the
// parameter, each kind with or without a new press.
bool lever_ok(bool press_exact, bool press_any) {
    if (exact()) return (!press_exact || new_press()) && lever() == wanted();
    if (neutral()) return lever() == 0;
    return (!press_any || new_press()) && (lever() & param()) != 0;
}

// The test of the counting and renewing steps: exact held (or changed
// to), neutral held, any on a change.
bool lever_seen(bool exact_on_change) {
    if (exact()) return (!exact_on_change || lever_change()) && lever() == wanted();
    if (neutral()) return lever() == 0;
    return lever_change() && (lever() & param()) != 0;
}

// Types 1, 6, 20, 22, 25 and 26: the window restarts the slot but the run
// still tests; a cancel ends it.
bool windowed_cancelled() {
    if (timed_out()) restart();
    return dead_lvr_check() != 0;
}

void check_init() {
    reload_first_step();
    cur.w->free3 = 0;
    run();
}

// 1: the lever.
void check_0() {
    if (windowed_cancelled()) return;
    if (lever_ok(false, true)) advance();
}

// 2: a lever charge, released.
void check_1() {
    if (dead_lvr_check()) return;
    WAZA_WORK& w = *cur.w;
    s16& charged = w.uni0.tame.flag;
    if (exact()) {
        if (lever() == wanted()) {
            if (!charged && --w.free2 < 0) charged = 1;
        } else if (charged) {
            charged = 0;
            advance();
        } else {
            w.free2 = w.free1;
            if (timed_out()) restart();
        }
        return;
    }
    // The held frames add up across short releases.
    if (lever() & param()) {
        if (!charged && --w.free1 < 0) charged = 1;
    } else if (charged) {
        charged = 0;
        advance();
    } else if (timed_out()) {
        restart();
    }
}

// 3: a button charge, released.
void check_2() {
    WAZA_WORK& w = *cur.w;
    s16& charged = w.uni0.tame.flag;
    const u16 held = cur.lv->sw_new & param();
    if (held == param()) {
        if (!charged && --w.free2 < 0) charged = 1;
    } else if (charged && held == 0) {
        charged = 0;
        advance();
    } else {
        w.free2 = w.free1;
        if (timed_out()) restart();
    }
}

constexpr s16 LEVER_STATE::* kButtonCounters[6] = {&LEVER_STATE::s1_cnt, &LEVER_STATE::s2_cnt, &LEVER_STATE::s3_cnt,
                                                    &LEVER_STATE::s4_cnt, &LEVER_STATE::s5_cnt, &LEVER_STATE::s6_cnt};
constexpr u16 kButtonBits[6] = {0x10, 0x20, 0x40, 0x80, 0x100, 0x200};

// 4: buttons released after a hold of w_int frames, w_lvr of them.
void check_3() {
    WAZA_WORK& w = *cur.w;
    const LEVER_STATE& lv = *cur.lv;
    auto& u = w.uni0.tame;
    u.shot_flag2 = u.shot_flag;
    u.shot_flag = 0;
    for (s32 i = 0; i < 6; ++i) {
        if (lv.*kButtonCounters[i] >= w.w_int) u.shot_flag = static_cast<s16>(u.shot_flag | kButtonBits[i]);
        if ((lv.shot_down & kButtonBits[i]) && (u.shot_flag2 & kButtonBits[i])) ++w.shot_ok;
    }
    if (w.shot_ok && --w.free2 < 0) {
        w.shot_ok = 0;
        w.free2 = w.free1;
    }
    if (w.shot_ok >= w.w_lvr) {
        w.shot_ok = 0;
        w.free2 = w.free1;
        advance();
    }
}

// 5: presses of one strength; never left.
void check_4() {
    WAZA_WORK& w = *cur.w;
    auto& u = w.uni0.shot;
    s16* counts[3] = {&u.s_cnt, &u.m_cnt, &u.l_cnt};
    const u16 light = w.w_lvr == 0x10 ? 0x10 : 0x100;
    for (s32 i = 0; i < 3; ++i)
        if (cur.lv->sw_now & (light << i)) ++*counts[i];
    if (timed_out()) {
        for (s16* c : counts) *c = 0;
        w.w_int = w.free1;
    }
    constexpr s16 kRenewal[3] = {15, 12, 9};
    for (s32 i = 2; i >= 0; --i) {
        const bool go = flag() > 0 ? w.w_int > 0 && *counts[i] != 0 : *counts[i] >= 5;
        if (!go) continue;
        flag() = lifetime();
        *counts[i] = 0;
        w.w_int = kRenewal[i];
        return;
    }
}

// 6: the whole newly set word.
void check_5() {
    if (windowed_cancelled()) return;
    if (cur.lv->sw_now == param()) advance();
}

// 7: up, down, forward and back each alone, in any order.
void check_6() {
    WAZA_WORK& w = *cur.w;
    if (timed_out()) {
        reload_first_step();
        w.free1 = 14;
    } else if (--w.free1 <= 0) {
        w.free1 = 14;
        w.shot_ok = 0;
    }
    for (u16 dir : {0x1, 0x2, 0x4, 0x8}) {
        if (lever() != dir) continue;
        w.shot_ok = static_cast<s16>(w.shot_ok | dir);
        w.free1 = 14;
    }
    if (w.shot_ok == 0xF) {
        w.shot_ok = 0;
        advance();
    }
}

// 8 and 9: refused by the start-up check, so never run.
void check_7() {}

// 10: the next lever change.
void check_9() {
    if (timed_out()) restart();
    if (exact()) {
        if (!lever_change()) return;
        if (lever() == wanted()) advance();
        else restart();
    } else if (neutral()) {
        if (cur.lv->new_lvbt == 0) advance();
        else if (lever_change()) restart();
    } else if (lever_change()) {
        if (lever() & param()) advance();
        else restart();
    }
}

enum class Tap { Parry, AirParry, Recovery };

// 11, 13 and 24: a tap from neutral onto the lever; the state is in shot_ok.
void tap(Tap kind) {
    WAZA_WORK& w = *cur.w;
    const LEVER_STATE& lv = *cur.lv;
    const bool recovery = kind == Tap::Recovery;
    switch (w.shot_ok) {
    case 0:
        if (lever() == 0) w.shot_ok = 1;
        return;
    case 1: {
        if (recovery) {
            if (!lever_change()) return;
        } else {
            const bool air_only = kind == Tap::AirParry || cur.slot == 5 || cur.slot == 6;
            if (air_only && !airborne()) return;
            if (!new_press()) return;
        }
        if (lever() != wanted()) {
            w.shot_ok = 0;
            return;
        }
        const s16 r = lifetime();
        w.shot_ok = 2;
        flag() = r;
        w.free3 = static_cast<s16>(r + (recovery ? 3 : 10));
        w.w_int = 6;
        if (recovery) return;
        for (s16 s : kParrySlots) {
            s16& f = cur.cw->waza_flag[s];
            if (s != cur.slot && f != -1 && f < r) f = 0;
        }
        if (kind == Tap::Parry && (cur.slot == 5 || cur.slot == 6)) {
            const s16 other = cur.slot == 5 ? 6 : 5;
            if (waza_work[cur.side][other].free3 > 0) flag() = 0;
        }
        return;
    }
    case 2:
        --w.w_int;
        --w.free3;
        if (w.w_int <= 0 || (lever() & 0x8)) {
            flag() = 0;
            w.shot_ok = 3;
        } else if (lever() == 0) {
            w.shot_ok = 3;
        } else if (lever() != wanted()) {
            flag() = 0;
            if (recovery) restart();
            else w.shot_ok = 3;
        }
        return;
    case 3:
        if (--w.free3 < 0) {
            restart();
        } else if ((lv.sw_now & 0x8) || lv.sw_now == param()) {
            flag() = 0;
        } else if (lv.sw_now & 0xF) {
            flag() = 0;
            if (recovery) restart();
            else w.shot_ok = 4;
        }
        return;
    default:
        // The lockout.
        if (--w.free3 < 0) restart();
        return;
    }
}

void check_10() { tap(Tap::Parry); }

// 12: back, then exactly down; goes on to the next step.
void check_11() {
    if (dead_lvr_check()) {
        paring_miss_init();
        return;
    }
    s16& state = cur.w->uni0.tame.flag;
    if (state == 0) {
        if (lever() & 0x8) state = 1;
    } else if (lever() == 0x2) {
        check_next();
    } else if (!(lever() & 0x8)) {
        state = 0;
    }
}

void check_12() { tap(Tap::AirParry); }

// 14: recovery taps; never left.
void check_13() {
    WAZA_WORK& w = *cur.w;
    const LEVER_STATE& lv = *cur.lv;
    if (w.free3 > 0 && --w.free3 == 0) restart();
    const bool down = lever_change() && lever() == 0x2;
    const bool punches = ((lv.sw_now | lv.old_now) & 0x70) == 0x70;
    if (!down && !punches) return;
    flag() = static_cast<s16>(16 - ukemi_time_tbl[std::clamp<s16>(flag(), 0, 16)]);
    w.free3 = 16;
}

// 15: three presses in the window, then one a period; never left.
void check_14() {
    WAZA_WORK& w = *cur.w;
    s16& count = w.uni0.shot.s_cnt;
    --w.w_int;
    if (cur.lv->sw_now & (w.w_lvr == 0x10 ? 0x70 : 0x700)) ++count;
    const s16 period = (cur.slot & 1) ? 10 : 6;
    if (flag() > 0) {
        if (w.w_int > 0) return;
        if (count) {
            flag() = lifetime();
            count = 0;
            w.w_int = period;
        } else {
            w.w_int = w.free1;
        }
    } else if (count >= 3) {
        flag() = lifetime();
        count = 0;
        w.w_int = period;
    } else if (w.w_int < 0) {
        count = 0;
        w.w_int = w.free1;
    }
}

// 16: the lever seen count-word times.
void check_15() {
    if (timed_out()) {
        restart();
        return;
    }
    if (dead_lvr_check()) return;
    if (lever_seen(false)) ++cur.w->shot_ok;
    if (cur.w->shot_ok >= cur.w->free1) advance();
}

// 17 and 18: w_lvr presses of the punches or the kicks.
void check_16() {
    WAZA_WORK& w = *cur.w;
    const u16 buttons = w.w_type == 17 ? 0x70 : 0x700;
    if (timed_out()) {
        restart();
        w.shot_ok = 0;
        return;
    }
    w.shot_ok = static_cast<s16>(w.shot_ok + std::popcount(static_cast<u16>(cur.lv->sw_now & buttons)));
    if (w.shot_ok >= w.w_lvr) {
        w.shot_ok = 0;
        advance();
    }
}

// 19: renews the flag and the window; never left.
void check_18() {
    if (timed_out()) {
        restart();
        return;
    }
    if (dead_lvr_check()) return;
    if (!lever_seen(true)) return;
    cur.w->w_int = cur.w->free1;
    flag() = lifetime();
}

// 20: raises the flag and goes on to the next step.
void check_19() {
    if (windowed_cancelled()) return;
    if (!lever_ok(true, true)) return;
    flag() = lifetime();
    check_next();
}

// 21: empty; never left.
void check_20() {}

// 22: a pressed lever, or exactly none.
void check_21() {
    if (windowed_cancelled()) return;
    if (lever_ok(wanted() != 0, true)) advance();
}

// 23: all eight directions, in any order.
void check_22() {
    WAZA_WORK& w = *cur.w;
    if (timed_out()) {
        reload_first_step();
        w.free3 = 0;
    }
    for (s32 i = 0; i < 8; ++i)
        if (lever() == chk22_tbl[i]) w.free3 = static_cast<s16>(w.free3 | (1 << i));
    if (w.free3 == 0xFF) {
        w.free3 = 0;
        advance();
    }
}

void check_23() { tap(Tap::Recovery); }

// 25: the lever bits newly set in the absolute word.
void check_24() {
    if (windowed_cancelled()) return;
    const u16 n = cur.lv->now_lvbt & 0xF;
    const bool ok = exact() ? n == wanted() : neutral() ? n == 0 : (n & param()) != 0;
    if (ok) advance();
}

// 26: the held lever.
void check_25() {
    if (windowed_cancelled()) return;
    if (lever_ok(false, false)) advance();
}

// 27: the lever pressed, then left.
void check_26() {
    if (dead_lvr_check()) return;
    s16& pressed = cur.w->uni0.tame.flag;
    if ((cur.lv->sw_now & 0xF) == wanted()) pressed = 1;
    else if (lever() != wanted() && pressed) advance();
}

using Handler = void (*)();
constexpr Handler chk_move_jp[28] = {
    check_init, check_0,  check_1,  check_2,  check_3,  check_4,  check_5,  check_6,  check_7,  check_7,
    check_9,    check_10, check_11, check_12, check_13, check_14, check_15, check_16, check_16, check_18,
    check_19,   check_20, check_21, check_22, check_23, check_24, check_25, check_26,
};

void run() {
    const s16 type = cur.w->w_type;
    if (type >= 0 && type < 28) chk_move_jp[type]();
}

void command_ok_move() {
    if (dead_lvr_check()) flag() = 0;
    else --flag();
}

}  // namespace

void cmd_move(s16 side) {
    cur.side = side & 1;
    cur.pl = &plw[cur.side];
    cur.lv = &t_pl_lvr[cur.side];
    cur.cw = &wcp[cur.side];
    const s16* const* list = command_list(cur.side);
    if (!list) return;
    for (s16 slot = 0; slot < kCommandSlots; ++slot) {
        if (cur.cw->waza_flag[slot] == -1) continue;
        select_slot(slot, list);
        run();
    }
    // A command recognised above is counted down once this frame too.
    for (s16 slot = 0; slot < kCommandSlots; ++slot) {
        if (cur.cw->waza_flag[slot] <= 0) continue;
        select_slot(slot, list);
        command_ok_move();
    }
}
