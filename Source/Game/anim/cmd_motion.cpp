// Script commands that act rather than branch: position, motion, facing,
// display, effects, sounds, quakes, hit marks, throws and the super-art
// freeze. Each goes on with the next record.
#include "Source/Game/anim/char_cmd.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/cmd_list.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/effects/shell_hit_stop.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/presentation/car_floor.h"
#include "Source/Game/stages/bg_work.h"

namespace {

s32 add256(s32 v, s32 n) { return static_cast<s32>(static_cast<u32>(v) + static_cast<u32>(n) * 256u); }
s32 sub256(s32 v, s32 n) { return static_cast<s32>(static_cast<u32>(v) - static_cast<u32>(n) * 256u); }

// The works a position command moves: mode 0 the work, 2 the work then
// its target, any other the target (none when it has none).
template <typename F>
void for_moved(WORK* wk, s16 mode, F f) {
    if (mode == 0 || mode == 2) f(wk);
    if (mode != 0 && wk->target_adrs) f(wk->target_adrs);
}

// Mirrored by the facing of the work being moved, not of the one running the script. In mode 2 two
// works that face each other therefore move in opposite directions for the same dx.
void add_x(WORK* w, s32 dx) { w->xyz[0].cal = w->rl_flag ? add256(w->xyz[0].cal, dx) : sub256(w->xyz[0].cal, dx); }
void add_y(WORK* w, s32 dy) { w->xyz[1].cal = add256(w->xyz[1].cal, dy); }

// Places `to` relative to `from`, mirrored by the work's own facing.
void place_x(WORK* wk, WORK* to, const WORK* from, s32 dx) {
    // Takes the whole coordinate of `from`, fraction included. With `from` at 100 pixels and dx
    // 2560, a work facing right puts `to` at 110 and one facing left at 90, whichever way `to`
    // itself faces.
    to->xyz[0].cal = wk->rl_flag ? add256(from->xyz[0].cal, dx) : sub256(from->xyz[0].cal, dx);
}
void place_y(WORK* to, const WORK* from, s32 dy) { to->xyz[1].cal = add256(from->xyz[1].cal, dy); }

template <typename F>
void relative(WORK* wk, s16 mode, F place) {
    WORK* t = wk->target_adrs;
    // The target is needed in mode 0 too, as the origin, so without one no mode moves anything.
    if (!t) return;
    if (mode == 0 || mode == 2) place(wk, t);
    // In mode 2 this measures from the place the work has just been given: with the target at 100
    // and an offset of 10 pixels, the work goes to 110 and the target then to 120.
    if (mode != 0) place(t, wk);
}

s32 scaled(s32 v, s32 mul, s32 div) {
    if (div == 0) return v;
    // Multiplies before dividing so that a ratio below one keeps its precision: 0x20000 by 3 over
    // 2 gives 0x30000. The product wraps at 32 bits.
    const s32 p = static_cast<s32>(static_cast<u32>(v) * static_cast<u32>(mul));
    // Division by -1 is done as an unsigned negation, because the lowest s32 divided by -1
    // overflows.
    return div == -1 ? static_cast<s32>(0u - static_cast<u32>(p)) : p / div;
}

// The arithmetic of comm_sstx/ssty on a 16.16 speed; a division by 0 keeps it.
void operate(s32& r, s32 op, s32 v) {
    switch (op) {
    case 1: r &= v; break;
    case 2: r |= v; break;
    case 3: r = static_cast<s32>(static_cast<u32>(r) + static_cast<u32>(v)); break;
    case 4: r = static_cast<s32>(static_cast<u32>(r) - static_cast<u32>(v)); break;
    case 5: r = static_cast<s32>(static_cast<u32>(r) * static_cast<u32>(v)); break;
    case 6:
        if (v != 0) r = v == -1 ? static_cast<s32>(0u - static_cast<u32>(r)) : r / v;
        break;
    // Op 0 lands here as well: the value replaces the speed.
    default: r = v; break;
    }
}

void speed_set(WORK* wk, s32 axis, const CHCMD* cmd) {
    // pat is in 1/256 of a 16.16 unit: 384 becomes 98304, a speed of 1.5.
    const s32 v = cmd->pat * 256;
    WORK_MVXY& m = wk->mvxy;
    switch (cmd->koc) {
    case 0: operate(m.a[axis].sp, cmd->ix, v); break;
    case 1: operate(m.d[axis].sp, cmd->ix, v); break;
    case 2:
        operate(m.a[axis].sp, cmd->ix, v);
        operate(m.d[axis].sp, cmd->ix, v);
        break;
    // Outside 0 to 2 the operation in ix is ignored and pat is stored unscaled.
    default: m.kop[axis] = cmd->pat; break;
    }
}

void speed_scale(WORK* wk, s32 axis, const CHCMD* cmd) {
    WORK_MVXY& m = wk->mvxy;
    // ix multiplies and pat divides. A pat of 0 leaves the speed alone even when ix is 0, and a
    // koc outside 0 to 2 changes neither register, unlike in speed_set.
    if (cmd->koc == 0 || cmd->koc == 2) m.a[axis].sp = scaled(m.a[axis].sp, cmd->ix, cmd->pat);
    if (cmd->koc == 1 || cmd->koc == 2) m.d[axis].sp = scaled(m.d[axis].sp, cmd->ix, cmd->pat);
}

// The cast relies on the work standing at the head of PLW, so work_id is tested first. A null work
// gives null, which lets callers pass a target without testing it.
PLW* as_fighter(WORK* w) { return w && w->work_id == 1 ? reinterpret_cast<PLW*>(w) : nullptr; }

// The fighters an after-image command acts on: 0 itself, 1 its target,
// anything else both.
template <typename F>
void for_image(WORK* wk, s16 mode, F f) {
    const s16 m = mode == 0 || mode == 1 ? mode : 2;
    if (m != 1)
        if (PLW* p = as_fighter(wk)) f(p);
    // The target is reached only through a fighter: run by an effect work, the command does
    // nothing in any mode, even when the target is a fighter.
    if (m != 0 && as_fighter(wk))
        if (PLW* p = as_fighter(wk->target_adrs)) f(p);
}

// The struck work into the thrown family, state `state`.
void throw_struck(WORK* wk, s16 state) {
    // Goes by hit_adrs, not target_adrs; while that is null the command has no effect.
    if (WORK* h = wk->hit_adrs) {
        h->routine_no[1] = 3;
        h->routine_no[2] = state;
        h->routine_no[3] = 1;
    }
}

}  // namespace

// Operands here are whole pixels, where comm_paxy and comm_rvxy take 1/256 pixels: 256 means
// position 256 here but a step of one pixel there. The fraction survives, so a work at 10.5 set to
// 20 stands at 20.5.
s32 comm_psxy(WORK* wk, const CHCMD* cmd) {
    for_moved(wk, cmd->koc, [&](WORK* w) {
        xy_set_pos(w->xyz[0], cmd->ix);
        xy_set_pos(w->xyz[1], cmd->pat);
    });
    return 1;
}

s32 comm_ps_x(WORK* wk, const CHCMD* cmd) {
    for_moved(wk, cmd->koc, [&](WORK* w) { xy_set_pos(w->xyz[0], cmd->ix); });
    return 1;
}

s32 comm_ps_y(WORK* wk, const CHCMD* cmd) {
    for_moved(wk, cmd->koc, [&](WORK* w) {
        // The roof limit only raises, and only in mode 0: with bs2_floor[2] at 60, pat 0 becomes
        // 60 and pat 80 stays 80. Modes 1 and 2 write pat unchanged even on the car.
        s16 y = cmd->pat;
        // On the car, a fighter stays on its roof.
        if (w == wk && cmd->koc == 0 && bg_w.stage == 20)
            if (PLW* pl = as_fighter(w); pl && pl->bs2_on_car && y < bs2_floor[2]) y = bs2_floor[2];
        xy_set_pos(w->xyz[1], y);
    });
    return 1;
}

s32 comm_paxy(WORK* wk, const CHCMD* cmd) {
    for_moved(wk, cmd->koc, [&](WORK* w) {
        add_x(w, cmd->ix);
        add_y(w, cmd->pat);
    });
    return 1;
}

s32 comm_pa_x(WORK* wk, const CHCMD* cmd) {
    for_moved(wk, cmd->koc, [&](WORK* w) { add_x(w, cmd->ix); });
    return 1;
}

s32 comm_pa_y(WORK* wk, const CHCMD* cmd) {
    for_moved(wk, cmd->koc, [&](WORK* w) { add_y(w, cmd->pat); });
    return 1;
}

s32 comm_rvxy(WORK* wk, const CHCMD* cmd) {
    relative(wk, cmd->koc, [&](WORK* to, const WORK* from) {
        place_x(wk, to, from, cmd->ix);
        place_y(to, from, cmd->pat);
    });
    return 1;
}

s32 comm_rv_x(WORK* wk, const CHCMD* cmd) {
    relative(wk, cmd->koc, [&](WORK* to, const WORK* from) { place_x(wk, to, from, cmd->ix); });
    return 1;
}

s32 comm_rv_y(WORK* wk, const CHCMD* cmd) {
    relative(wk, cmd->koc, [&](WORK* to, const WORK* from) { place_y(to, from, cmd->pat); });
    return 1;
}

s32 comm_asxy(WORK* wk, const CHCMD* cmd) {
    // koc counts table values, not pairs: the third pair is koc 4, with dx in entry 4 and dy in
    // entry 5. A missing table or a negative koc skips the move.
    if (wk->step_xy_table && cmd->koc >= 0) {
        add_x(wk, wk->step_xy_table[cmd->koc]);
        add_y(wk, wk->step_xy_table[cmd->koc + 1]);
    }
    return 1;
}

s32 comm_mxyt(WORK* wk, const CHCMD* cmd) {
    // 0 means reset, so data set 0 can't be loaded by this command.
    if (cmd->koc != 0) setup_mvxy_data(wk, static_cast<u16>(cmd->koc));
    else reset_mvxy_data(wk);
    return 1;
}

s32 comm_mvix(WORK* wk, const CHCMD* cmd) {
    wk->mvxy.index = static_cast<u16>(cmd->koc);
    return 1;
}

s32 comm_schx(WORK* wk, const CHCMD* cmd) {
    speed_scale(wk, 0, cmd);
    return 1;
}

s32 comm_schy(WORK* wk, const CHCMD* cmd) {
    speed_scale(wk, 1, cmd);
    return 1;
}

s32 comm_sstx(WORK* wk, const CHCMD* cmd) {
    speed_set(wk, 0, cmd);
    return 1;
}

s32 comm_ssty(WORK* wk, const CHCMD* cmd) {
    speed_set(wk, 1, cmd);
    return 1;
}

s32 comm_flip(WORK* wk, const CHCMD*) {
    // The toggle needs rl_flag to be exactly 0 or 1. rl_waza is left alone, while later add_x and
    // place_x steps mirror the other way.
    wk->rl_flag = static_cast<s8>(1 - wk->rl_flag);
    return 1;
}

s32 comm_srlf(WORK* wk, const CHCMD* cmd) {
    // Non-zero faces the way of rl_waza, 0 the opposite way. With rl_waza 1, koc 0 ends at 0
    // whether rl_flag was 1 or already 0.
    if (cmd->koc != 0) wk->rl_flag = wk->rl_waza;
    else if (wk->rl_flag == wk->rl_waza) wk->rl_flag = static_cast<s8>(1 - wk->rl_waza);
    return 1;
}

s32 comm_kage(WORK* wk, const CHCMD* cmd) {
    wk->kage_hx = cmd->koc;
    wk->kage_hy = cmd->ix;
    wk->kage_char = cmd->pat;
    return 1;
}

s32 comm_dspf(WORK* wk, const CHCMD* cmd) {
    wk->disp_flag = static_cast<s8>(cmd->koc);
    return 1;
}

s32 comm_ccch(WORK* wk, const CHCMD* cmd) {
    // The mask keeps bits 0 to 11 and bit 13, so a carry out of the low twelve bits is dropped:
    // 0x2FFF plus 1 gives 0x2000. With koc 0, ix is stored unmasked.
    wk->extra_col = cmd->koc != 0 ? static_cast<s16>((wk->extra_col + cmd->ix) & 0x2FFF) : cmd->ix;
    return 1;
}

s32 comm_imgs(WORK* wk, const CHCMD* cmd) {
    for_image(wk, cmd->koc, [&](PLW* p) {
        p->image_setup_flag = 2;
        p->image_data_index = cmd->ix;
    });
    return 1;
}

s32 comm_imgc(WORK* wk, const CHCMD* cmd) {
    // Only the flag is cleared; image_data_index keeps its last value.
    for_image(wk, cmd->koc, [](PLW* p) { p->image_setup_flag = 0; });
    return 1;
}

s32 comm_exec(WORK* wk, const CHCMD* cmd) {
    effinit_exec(wk, cmd->koc, cmd->ix);
    return 1;
}

s32 comm_sse(WORK* wk, const CHCMD* cmd) {
    // The sound steps receive nothing but the work, so the number must be in cg_se first. It
    // replaces the one from the current frame record.
    wk->cg_se = static_cast<u16>(cmd->koc);
    comm_sound_pick(wk);
    comm_sound_play(wk);
    return 1;
}

s32 comm_quax(WORK*, const CHCMD* cmd) {
    bg_w.quake_x_index = cmd->koc;
    return 1;
}

s32 comm_quay(WORK*, const CHCMD* cmd) {
    bg_w.quake_y_index = cmd->koc;
    // Only the vertical quake is passed on here; comm_quax just sets its index.
    pp_screen_quake(cmd->koc);
    return 1;
}

s32 comm_mpos(WORK* wk, const CHCMD* cmd) {
    wk->att.hit_mark = static_cast<u8>(cmd->koc & 0xFF);
    wk->hit_mark_x = cmd->ix;
    wk->hit_mark_y = cmd->pat;
    return 1;
}

s32 comm_stop(WORK* wk, const CHCMD* cmd) {
    PLW* me = as_fighter(wk);
    PLW* you = me ? as_fighter(wk->target_adrs) : nullptr;
    // Both sides must be fighters, or nothing at all is frozen.
    if (!you) return 1;
    wk->dm_stop = 0;
    wk->hit_stop = cmd->koc;
    you->wu.hit_stop = cmd->ix;
    // Four frames less than the opponent's stop, never negative: ix 20 gives 16, 4 gives 0 and
    // anything lower gives 1.
    you->sa_stop_sai = static_cast<s16>(cmd->ix - 4 < 0 ? 1 : cmd->ix - 4);
    // The work's own shells get pat as a further value, the opponent's get 0; both take the
    // opponent's stop length, not koc.
    setup_shell_hit_stop(wk, cmd->ix, cmd->pat);
    setup_shell_hit_stop(&you->wu, cmd->ix, 0);
    me->sa_stop_flag = 0;
    you->sa_stop_flag = 2;
    you->just_sa_stop_timer = Game_timer;
    return 1;
}

s32 comm_smhf(WORK* wk, const CHCMD* cmd) {
    wk->meoshi_hit_flag = static_cast<u8>(cmd->koc);
    return 1;
}

s32 comm_ngme(WORK* wk, const CHCMD*) {
    throw_struck(wk, 1);
    return 1;
}

s32 comm_ngem(WORK* wk, const CHCMD*) {
    throw_struck(wk, 2);
    return 1;
}

s32 comm_ccfl(WORK* wk, const CHCMD*) {
    if (PLW* p = as_fighter(wk)) p->caution_flag = 0;
    return 1;
}

s32 comm_atmf(WORK* wk, const CHCMD* cmd) {
    if (PLW* p = as_fighter(wk)) {
        p->atemi_flag = static_cast<u8>(cmd->koc);
        p->atemi_point = static_cast<u8>(cmd->ix);
    }
    return 1;
}

s32 comm_scmd(WORK* wk, const CHCMD* cmd) {
    // Only posts the request; nothing is carried out here.
    if (PLW* p = as_fighter(wk)) p->cmd_request = cmd->koc;
    return 1;
}

// Accepted without effect, so a script holding either command simply continues.
s32 comm_exbgs(WORK*, const CHCMD*) { return 1; }
s32 comm_exbgc(WORK*, const CHCMD*) { return 1; }
