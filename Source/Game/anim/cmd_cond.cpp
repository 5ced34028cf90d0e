// Script commands that branch on the work's surroundings: its side's lever
// and buttons, recognised commands, distance, chance, the result of its
// attack, vitality, height, speed and facing.
#include "Source/Game/anim/char_cmd.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/cmd_list.h"
#include "Source/Game/fighters/body_range.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/waza_init.h"
#include "Source/Game/stages/bg_work.h"

namespace {

// The lever, button and recognised-command tests below all read through here, so they agree on
// whose input counts for a work.
const CMD_WORK& side_input(WORK* wk) { return wcp[comm_side(wk)]; }

// Always hands over a target, ix for yes and pat for no, so the command itself never falls
// through.
s32 two_way(WORK* wk, const CHCMD* cmd, bool yes) { return decord_if_jump(wk, cmd, yes ? cmd->ix : cmd->pat); }
// Returning 1 goes on with the next record; pat is looked at only when the condition holds.
s32 one_way(WORK* wk, const CHCMD* cmd, bool yes) { return yes ? decord_if_jump(wk, cmd, cmd->pat) : 1; }

// 1 and 2 are strict comparisons, and any other value of how means equal: 40 against 40 passes
// with how 0 but with neither 1 nor 2.
bool compare(s32 v, s32 ref, s32 how) { return how == 1 ? v > ref : how == 2 ? v < ref : v == ref; }

// The jump of the rapid-press conditions: back address, then the address
// with the posture and move kind kept.
s32 rapid(WORK* wk, const CHCMD* cmd, s32 slot) {
    // Any non-zero flag passes, and it is left as it was; comm_chkwf, in contrast, clears the flag
    // it acts on.
    if (side_input(wk).waza_flag[slot] == 0) return 1;
    // Has to precede comm_take, which moves the script position that the back address is made
    // from.
    setup_comm_back(wk);
    return comm_take(wk, CHCMD{0, cmd->koc, cmd->ix, cmd->pat}, 1);
}

// 0 picks koc, 1 picks ix and everything else pat, so callers first reduce their value to one of
// three cases.
s32 three_way(WORK* wk, const CHCMD* cmd, s32 which) {
    return decord_if_jump(wk, cmd, which == 0 ? cmd->koc : which == 1 ? cmd->ix : cmd->pat);
}

}  // namespace

s32 get_comm_if_lever(WORK* wk) { return side_input(wk).sw_new & 0xF; }
// 0x770 keeps six button bits, 4 to 6 and 8 to 10; the lever's bits 0 to 3 drop out, so a held
// direction cannot spoil an exact comparison of buttons.
s32 get_comm_if_shot(WORK* wk) { return side_input(wk).sw_new & 0x770; }
s32 get_comm_if_lvsh(WORK* wk) { return side_input(wk).sw_new & 0x77F; }
s32 get_comm_if_shot_now(WORK* wk) { return side_input(wk).sw_now & 0x770; }
// With bit 0x80 of cg_cancel set, the buttons in sw_off are merged in. If sw_now gives 0x010 and
// sw_off 0x040 the result is 0x050, which the exact test of comm_s_chg compares as a whole.
s32 get_comm_if_shot_now_off(WORK* wk) {
    s32 v = get_comm_if_shot_now(wk);
    if (wk->cg_cancel & 0x80) v |= side_input(wk).sw_off & 0x770;
    return v;
}
// A fighter whose py->flag is set reads as direction 0, so comm_djmp takes koc whatever the lever
// does.
s32 get_comm_djmp_lever_dir(WORK* wk) {
    if (PLW* pl = comm_fighter(wk); pl && pl->py && pl->py->flag) return 0;
    return side_input(wk).lever_dir;
}

// koc has three readings. 0 asks for a lever at rest, bit 15 asks for exactly the low four bits,
// and otherwise one shared bit is enough. With the lever at 4, koc 0x0005 passes (4 & 5 is not 0)
// while 0x8005 fails (4 is not 5).
s32 comm_if_l(WORK* wk, const CHCMD* cmd) {
    const s32 koc = static_cast<u16>(comm_value(wk, cmd->koc)), lever = get_comm_if_lever(wk);
    bool yes;
    // Tested first so that a koc of 0 means neutral; in the last case 0 could never match.
    if ((koc & 0x7FFF) == 0) yes = lever == 0;
    else if (koc & 0x8000) yes = lever == (koc & 0xF);
    else yes = (lever & koc) != 0;
    return two_way(wk, cmd, yes);
}

// An exact match: koc 0x440 needs both buttons and no third one. comm_ifs2 is the looser form,
// where one common button is enough and a koc of 0 never passes.
s32 comm_if_s(WORK* wk, const CHCMD* cmd) {
    const s32 koc = comm_value(wk, cmd->koc);
    s32 shot = get_comm_if_shot(wk);
    // Character 16's rule-limited button pair reads as nothing once the round is decided.
    if (PLW* pl = comm_fighter(wk);
        pl && pl->player_number == 16 && (pl->spmv_ng_flag & 0x2) && koc == 0x440 && pcon_dp_flag)
        shot = 0;
    return two_way(wk, cmd, shot == koc);
}

// The lever takes part in the exact match, so koc 0x040 fails while a direction is held.
s32 comm_iflb(WORK* wk, const CHCMD* cmd) { return two_way(wk, cmd, get_comm_if_lvsh(wk) == comm_value(wk, cmd->koc)); }
s32 comm_ifs2(WORK* wk, const CHCMD* cmd) { return two_way(wk, cmd, (get_comm_if_shot(wk) & comm_value(wk, cmd->koc)) != 0); }
s32 comm_s_chg(WORK* wk, const CHCMD* cmd) {
    return two_way(wk, cmd, get_comm_if_shot_now_off(wk) == comm_value(wk, cmd->koc));
}
s32 comm_schg2(WORK* wk, const CHCMD* cmd) {
    return two_way(wk, cmd, (get_comm_if_shot_now_off(wk) & comm_value(wk, cmd->koc)) != 0);
}
s32 comm_ifs3(WORK* wk, const CHCMD* cmd) {
    return two_way(wk, cmd, (get_comm_if_shot_now(wk) & comm_value(wk, cmd->koc)) != 0);
}

s32 comm_rngc(WORK* wk, const CHCMD* cmd) {
    // A work that is no fighter measures from its master; if it has none, the answer is no and pat
    // is taken.
    WORK* who = comm_fighter(wk) ? wk : comm_master(wk);
    // No opponent to measure against reads as out of range.
    return two_way(wk, cmd, who && who->target_adrs && cmd->koc >= get_em_body_range(who));
}

// The larger koc is, the more of the random values fall below it and lead to ix.
s32 comm_pjmp(WORK* wk, const CHCMD* cmd) { return two_way(wk, cmd, random_32() < cmd->koc); }

// Both 0 and -1 count as not recognised. The slot is checked before it is used as an index, since
// koc comes from the script.
s32 comm_chkwf(WORK* wk, const CHCMD* cmd) {
    bool yes = false;
    if (comm_fighter(wk) && cmd->koc >= 0 && cmd->koc < kCommandSlots) {
        const s16 f = side_input(wk).waza_flag[cmd->koc];
        yes = f != 0 && f != -1;
        // Uses up the recognition, so the same one does not branch again here; a flag that did not
        // pass is left alone.
        if (yes) waza_flag_clear_only_1(wk->id, cmd->koc);
    }
    return two_way(wk, cmd, yes);
}

s32 comm_ifrlf(WORK* wk, const CHCMD* cmd) {
    return two_way(wk, cmd, cmd->koc == 0 ? wk->rl_flag == wk->rl_waza : wk->rl_flag != wk->rl_waza);
}

// Asks whether the work is on one side of the background position, with rl_flag choosing the side.
// Standing exactly on it passes either way.
s32 comm_bgrlf(WORK* wk, const CHCMD* cmd) {
    const s16 x = bg_w.bgw[1].pos_x_work;
    return two_way(wk, cmd, wk->rl_flag ? wk->position_x <= x : wk->position_x >= x);
}

s32 comm_rljmp(WORK* wk, const CHCMD* cmd) { return two_way(wk, cmd, wk->rl_flag == 0); }
s32 comm_ifcom(WORK* wk, const CHCMD* cmd) { return two_way(wk, cmd, wk->operator_ == 0); }

// Compares the fixed register 11, the work's own for koc 0 and otherwise its target's; without a
// target the script goes on.
s32 comm_iflg(WORK* wk, const CHCMD* cmd) {
    const WORK* who = cmd->koc == 0 ? wk : wk->target_adrs;
    return one_way(wk, cmd, who && who->cmwk[11] >= cmd->ix);
}

// Here koc is the height and ix the kind of comparison; comm_myhp and comm_emhp use the two the
// other way round.
s32 comm_mpcy(WORK* wk, const CHCMD* cmd) { return one_way(wk, cmd, compare(xy_pos(wk->xyz[1]), cmd->koc, cmd->ix)); }

s32 comm_epcy(WORK* wk, const CHCMD* cmd) {
    const WORK* t = wk->target_adrs;
    return one_way(wk, cmd, t && compare(xy_pos(t->xyz[1]), cmd->koc, cmd->ix));
}

s32 comm_myhp(WORK* wk, const CHCMD* cmd) {
    // ix is a percentage. Multiplying before dividing keeps the precision: with a maximum of 160
    // and ix 33 the limit is 5280 / 100 = 52, whereas 33 / 100 first would give 0.
    return one_way(wk, cmd, compare(wk->vital_new, Max_vitality * cmd->ix / 100, cmd->koc));
}

s32 comm_emhp(WORK* wk, const CHCMD* cmd) {
    const WORK* t = wk->target_adrs;
    return one_way(wk, cmd, t && compare(t->vital_new, Max_vitality * cmd->ix / 100, cmd->koc));
}

// The four rapid-press commands differ only in their slot, a constant here, so no range check is
// needed.
s32 comm_rapp(WORK* wk, const CHCMD* cmd) { return rapid(wk, cmd, 9); }
s32 comm_rapk(WORK* wk, const CHCMD* cmd) { return rapid(wk, cmd, 11); }
s32 comm_rapp2(WORK* wk, const CHCMD* cmd) { return rapid(wk, cmd, 8); }
s32 comm_rapk2(WORK* wk, const CHCMD* cmd) { return rapid(wk, cmd, 10); }

s32 comm_djmp(WORK* wk, const CHCMD* cmd) {
    const s32 dir = get_comm_djmp_lever_dir(wk);
    return three_way(wk, cmd, dir == 0 ? 0 : dir == 1 ? 1 : 2);
}

// The masks are tried in order, so the first match wins: 0x1001 meets both 0x0303 and 0x3030 and
// takes koc. Flags with only bits of 0x0C0C set match none and go on.
s32 comm_hjmp(WORK* wk, const CHCMD* cmd) {
    const u16 hf = wk->hf.hit_flag;
    if (!wk->meoshi_hit_flag || hf == 0) return 1;
    if (hf & 0x0303) return three_way(wk, cmd, 0);
    if (hf & 0x3030) return three_way(wk, cmd, 1);
    if (hf & 0xC0C0) return three_way(wk, cmd, 2);
    return 1;
}

// The middle case runs from -2 up to just under 3, because the value is floored: 2.5 becomes 2 and
// takes ix, -2.5 becomes -3 and takes pat.
s32 comm_axjmp(WORK* wk, const CHCMD* cmd) {
    const s32 v = wk->mvxy.a[0].h();  // the floor: -2.5 is -3
    return three_way(wk, cmd, v >= 3 ? 0 : v >= -2 ? 1 : 2);
}

// Only an exact 0 or a positive fraction below 1 counts as level; -0.5 floors to -1 and takes pat.
s32 comm_ayjmp(WORK* wk, const CHCMD* cmd) {
    const s32 v = wk->mvxy.a[1].h();
    return three_way(wk, cmd, v > 0 ? 0 : v == 0 ? 1 : 2);
}

// After this comm_hjmp goes on with the next record until hit_flag is set again.
s32 comm_hclr(WORK* wk, const CHCMD*) {
    wk->hf.hit_flag = 0;
    return 1;
}

// A work that is no fighter asks on behalf of its master, but only if work_id 1 marks that master
// as a PLW, which the cast depends on.
s32 comm_sajp(WORK* wk, const CHCMD* cmd) {
    PLW* pl = comm_fighter(wk);
    if (!pl) {
        WORK* m = comm_master(wk);
        pl = m && m->work_id == 1 ? reinterpret_cast<PLW*>(m) : nullptr;
    }
    const bool yes = pl && pl->player_number != 18 && pl->sa && pl->sa->kind_of_arts == cmd->koc && pl->sa->ok == -1;
    // The target is in ix, not pat, so one_way does not fit here.
    return yes ? decord_if_jump(wk, cmd, cmd->ix) : 1;
}
