/*
 * Tests a fighter's input against the attacks open to it and starts the one that fits. A check
 * rejects what the ban bits forbid, notes in permited_koa the kind it offers, and only then looks
 * at lever and buttons. Command moves share one path: a slot leads to a strength, the strength to
 * a row of the character's attack table, and start_command_move puts that row in the fighter's
 * work and sets the routine. Gauge moves need a value of 1 in ok, mp or ex and overwrite it with
 * -1, so the same stock cannot start a second move. A result of 1 tells the caller that a move has
 * begun, except in check_nagenuke_cmd, which only reports the input.
 */
#include "Source/Game/fighters/attack_check.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/attack_select.h"
#include "Source/Game/fighters/attack_tables.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/waza_init.h"
#include "UlmSDK/ps2/flps2file.h"

// Indexed in two ways by condition_holds: the whole number picks the mask, its low four bits the
// value wanted. Entry 0 asks for 0x10 whatever else is pressed; entry 16 masks with 0x770 and so
// asks for 0x10 alone. Entries with a zero mask always hold.
const s16 cmdshot_conv_tbl[32] = {0x10,  0x20,  0x40,  0x80,  0x100, 0x200, 0x400, 0x800, 0x110, 0x220, 0x440,
                                  0x880, 0,     0,     0,     0,     0x770, 0x770, 0x770, 0x780, 0x770, 0x770,
                                  0x770, 0x870, 0x770, 0x770, 0x770, 0x880, 0,     0,     0,     0};
// Only bit 0x10 of the second row is read, by check_catch_attack: characters 7, 9 and 15 can throw
// in the air.
const u8 nml_catch_h2_ok[2][20] = {{}, {0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0x10, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0}};
// The pat_status a repeated attack must have, by the up and down lever bits: 0 for neither, 20 for
// bit 1 and 32 for bit 2.
const u8 renda_status_table[4] = {0, 20, 32, 0};
// Turns the four lever bits into a digit laid out as on a number pad: 0 gives 5, bit 4 gives 4,
// bit 8 gives 6, and 2 with 8 gives 3. Opposite directions together give 0.
const u8 cnmc_conv_data[16] = {5, 8, 2, 0, 4, 7, 1, 0, 6, 9, 3, 0, 0, 0, 0, 0};

#define END 0xFFFF
// Sets of accepted lever digits, read when bit 0x80 of cg_meoshi is clear. Row 2 takes any of 1, 2
// and 3. A row that uses all eight places has no end mark.
const u16 cnmc_z_lever_data[16][8] = {
    {END, END, END, END, END, END, END, END}, {4, 1, 2, END, END, END, END, END},
    {1, 2, 3, END, END, END, END, END},       {2, 3, 6, END, END, END, END, END},
    {1, 4, 7, END, END, END, END, END},       {1, 2, 3, 4, 6, 7, 8, 9},
    {3, 6, 9, END, END, END, END, END},       {4, 7, 8, END, END, END, END, END},
    {7, 8, 9, END, END, END, END, END},       {8, 9, 6, END, END, END, END, END},
    {1, 3, 4, 5, 6, 7, 8, 9},                 {1, 2, 3, 4, 5, 6, 7, 9},
    {1, 4, 5, 7, END, END, END, END},         {3, 5, 6, 9, END, END, END, END},
    {1, 4, 7, 3, 6, 9, END, END},             {1, 4, 7, 5, 3, 6, 9, END},
};
// The exact sets, read when bit 0x80 is set: rows 0 to 9 take just their own digit and the later
// rows take groups.
const u16 cnmc_Z_lever_data[16][6] = {
    {0, END, END, END, END, END}, {1, END, END, END, END, END}, {2, END, END, END, END, END},
    {3, END, END, END, END, END}, {4, END, END, END, END, END}, {5, END, END, END, END, END},
    {6, END, END, END, END, END}, {7, END, END, END, END, END}, {8, END, END, END, END, END},
    {9, END, END, END, END, END}, {4, 5, 6, 7, 8, 9},           {1, 2, 3, 4, 5, 6},
    {4, 5, END, END, END, END},   {5, 6, END, END, END, END},   {4, 6, END, END, END, END},
    {4, 5, 6, END, END, END},
};
#undef END
const u16 rc_shot_conv[16] = {0x10, 0x20, 0x40, 0x70, 0x100, 0x200, 0x400, 0x700,
                              0x110, 0x220, 0x440, 0x770, 0, 0, 0, 0};
// The way back from a digit to lever bits: 3 gives 10, which is bits 2 and 8, and 5 gives 0.
const u8 gml_real_lever_data[16] = {0, 6, 2, 10, 4, 0, 8, 5, 1, 9, 0, 0, 4, 8, 4, 8};

namespace {

// Marks a gauge or stock already spent on a move; the checks that need a 1 then fail.
constexpr s8 kClaimed = -1;
constexpr u16 kNoButton = 128;
constexpr s16 kNoStrength = -1;

// The slot group of slots 20-55 by slot - 20.
constexpr s8 cmdixconv_table[36] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                    2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

// The mask keeps the index to the two sides.
PLW& me(const WORK* wk) { return plw[wk->id & 1]; }
CMD_WORK& cmd(const WORK* wk) { return wcp[wk->id & 1]; }
PLW_SUPER_ARTS& sa_of(const WORK* wk) { return super_arts[wk->id & 1]; }
bool decided() { return pcon_dp_flag != 0; }
bool airborne(const WORK* wk) { return !on_floor(wk); }
void offer(WORK* wk, u16 kinds) { me(wk).permited_koa |= kinds; }
void offer_unless_cancelling(WORK* wk, u16 kinds) {
    if (me(wk).cancel_timer == 0) offer(wk, kinds);
}
bool valid_slot(s16 slot) { return slot >= 0 && slot < kCommandSlots; }
// Valid only from slot 20 up, so a caller that may hold a lower slot must test that first.
bool chain_used(const WORK* wk, s16 slot) { return chainex_check[wk->id & 1][slot - 20] != 0; }

// The word a slot tests, numbered from sw_lvbt; false for none.
bool slot_word(const WORK* wk, s16 slot, u16* w) {
    const CMD_WORK& c = cmd(wk);
    switch (c.btix[slot] & 0xFF) {
    case 0: *w = c.sw_lvbt; return true;
    case 1: *w = c.sw_new; return true;
    case 2: *w = c.sw_old; return true;
    case 3: *w = c.sw_now; return true;
    case 4: *w = c.sw_off; return true;
    case 5: *w = c.sw_chg; return true;
    case 6: *w = c.old_now; return true;
    default: return false;
    }
}
bool names_no_button(const WORK* wk, s16 slot) { return (cmd(wk).btix[slot] & 0xFF) == kNoButton; }

bool condition_holds(u16 w, u16 e) {
    if (e >= 32) return false;
    return (w & static_cast<u16>(cmdshot_conv_tbl[e])) == static_cast<u16>(cmdshot_conv_tbl[e & 15]);
}

// The strongest strength whose button condition holds and that `accept`
// takes; strength 3 only for slots that have it.
template <typename Accept>
s16 find_strength(const WORK* wk, s16 slot, Accept accept) {
    u16 w = 0;
    if (!slot_word(wk, slot, &w)) return kNoStrength;
    const CMD_WORK& c = cmd(wk);
    // The strongest strength is tried first, and accept runs only after the button condition
    // holds. That order matters because the special moves' accept spends an EX stock.
    for (s16 s = 3; s >= 0; --s) {
        if (s == 3 && !(c.btix[slot] & 0x600)) continue;
        if (condition_holds(w, c.exdt[slot][s]) && accept(s)) return s;
    }
    return kNoStrength;
}
s16 find_strength(const WORK* wk, s16 slot) {
    return find_strength(wk, slot, [](s16) { return true; });
}

// The row of strength s of a command slot counted from the group's base
// slot; null, with a log line, when the character has no such row there.
const PLW_ATTACK_SELECT* command_row(const WORK* wk, s16 slot, s16 base, s16 s) {
    // With slot 39, base 38 and strength 2 the row is 1 * 4 + 2 = 6 in group 2. Slots below 20
    // have no group and end in the log line.
    const s16 ch = me(wk).player_number;
    const s16 group = slot >= base ? cmdixconv(slot) : -1;
    if (ch >= 0 && ch < 20 && group >= 0) {
        const s32 row = (slot - base) * 4 + s;
        const PLW_ATTACK_SELECT* rows = _assadr_lv_9900[ch][group];
        if (rows && row < _assadr_lv_9900_rows[ch][group]) return rows + row;
    }
    if (first_bad_entry(wk, kAttackRow, static_cast<s16>(slot * 4 + s)))
        flLogOut("data error: fighter %d character %d: no attack row for slot %d strength %d from slot %d\n", wk->id,
                 ch, slot, s, base);
    return nullptr;
}

// The shared start of a command move: its row, its state, its chain flag.
bool start_command_move(WORK* wk, s16 slot, s16 base, s16 s) {
    // The row is looked up before anything is written, so a missing row leaves the fighter as it
    // was.
    const PLW_ATTACK_SELECT* row = command_row(wk, slot, base, s);
    if (!row) return false;
    setup_comm_back(wk);
    me(wk).as = row;
    hissatsu_setup_union(wk, cmd(wk).waza_r[slot][s]);
    chainex_check[wk->id & 1][slot - 20] = 1;
    chainex_spat_cancel_kidou(wk);
    return true;
}

// A recognised command with a button to test.
bool recognised(const WORK* wk, s16 slot) {
    // A flag of 0 means the command was not entered and -1 that the slot is disabled.
    const s16 f = cmd(wk).waza_flag[slot];
    return f != -1 && f != 0 && !names_no_button(wk, slot);
}

// The full-gauge move of slots `ground` / `air`.
s32 full_gauge(WORK* wk, s16 always, u8 ground, u8 air) {
    // On the ground the slot must lie in 1 to 28 and in the air from 28 up; anything else means
    // the art has no such move. A nonzero always admits only slots that carry bit 0x100.
    PLW& p = me(wk);
    PLW_SUPER_ARTS& sa = sa_of(wk);
    if (sa.mp != 1 || decided()) return 0;
    const bool up = airborne(wk);
    s16 slot, base;
    if (up) {
        if (p.spmv_ng_flag & 0x80000000) return 0;
        slot = air;
        base = 38;
        if (slot < 28) return 0;
    } else {
        if (p.spmv_ng_flag & 0x40000000) return 0;
        slot = ground;
        base = 20;
        if (slot < 1 || slot > 28) return 0;
    }
    if (!valid_slot(slot)) return 0;
    const CMD_WORK& c = cmd(wk);
    if (always && !(c.btix[slot] & 0x100)) return 0;
    if ((p.spmv_ng_flag2 & 0x800000) && slot >= 20 && chain_used(wk, slot)) return 0;
    // Offered before the command is tested, so permited_koa shows the move as open even when the
    // input does not match.
    offer_unless_cancelling(wk, 0x40);
    if (!recognised(wk, slot)) return 0;
    const s16 s = find_strength(wk, slot);
    if (s == kNoStrength || !start_command_move(wk, slot, base, s)) return 0;
    wk->cg_cancel = 0;
    sa.mp = kClaimed;
    waza_compel_all_init2(wk);
    return 1;
}

// Strength s of a special move of slot `slot`, `rule` the rule bit that
// forbids its light strengths; claims an EX stock for an EX version.
bool special_strength_allowed(WORK* wk, s16 slot, s16 s, u32 rule) {
    const PLW& p = me(wk);
    PLW_SUPER_ARTS& sa = sa_of(wk);
    const u16 b = cmd(wk).btix[slot];
    // Strengths 0 to 2 cost nothing and are stopped only by the rule bit.
    if (s < 3) return !(p.spmv_ng_flag & rule);
    // From here on strength 3. A slot with bit 0x200 is also bound by the rule; one with only
    // 0x400 gets past it but must pay with an EX stock.
    if ((b & 0x200) && (p.spmv_ng_flag & rule)) return false;
    if (p.metamorphose) return !(b & 0x400);
    if (sa.mp == kClaimed || sa.ok == kClaimed) return false;
    if (!(b & 0x400)) return true;
    if ((p.spmv_ng_flag2 & 0x1000) || sa.ex != 1) return false;
    // Spent during the search itself, which works because this is the last test before
    // find_strength accepts the strength.
    sa.ex = kClaimed;
    return true;
}

// The slot tests before the strength: chain, disabled, gauge-bound moves.
bool special_slot_open(const WORK* wk, s16 slot) {
    const PLW& p = me(wk);
    const u16 b = cmd(wk).btix[slot];
    if ((p.spmv_ng_flag2 & 0x400000) && chain_used(wk, slot)) return false;
    if (cmd(wk).waza_flag[slot] == -1) return false;
    // Slots with bit 0x1000 open only while a super art is claimed, and not during a metamorphose.
    if ((b & 0x1000) && (p.metamorphose || sa_of(wk).ok != kClaimed)) return false;
    return true;
}

s32 start_special(WORK* wk, s16 slot, s16 base, s16 s) {
    if (!start_command_move(wk, slot, base, s)) return 0;
    wk->cg_cancel &= 0x40;
    waza_flag_clear_only_1(wk->id, slot);
    grade_add_command_waza(wk->id);
    return 1;
}

s32 ground_special(WORK* wk) {
    // Slots are tried in rising order, so when several commands are recognised the lowest slot
    // that can start wins.
    for (s16 slot = 28; slot <= 37; ++slot) {
        if (!special_slot_open(wk, slot)) continue;
        // A slot with bit 0x800 stays shut while shell_live_check reports its shell.
        if ((cmd(wk).btix[slot] & 0x800) && shell_live_check(wk, slot)) continue;
        if (!recognised(wk, slot)) continue;
        const s16 s = find_strength(wk, slot, [&](s16 k) { return special_strength_allowed(wk, slot, k, 0x10000000); });
        if (s != kNoStrength && start_special(wk, slot, 28, s)) return 1;
    }
    return 0;
}

s32 air_special(WORK* wk) {
    const PLW& p = me(wk);
    // With this bit set, no air special starts while the fighter is still rising below a height of
    // 32.
    if ((p.spmv_ng_flag2 & 0x2) && wk->mvxy.a[1].sp > 0 && height_of(wk) < 32) return 0;
    for (s16 slot = 46; slot <= 55; ++slot) {
        if (!special_slot_open(wk, slot)) continue;
        if ((cmd(wk).btix[slot] & 0x2000) && wk->mvxy.a[0].sp < 0) continue;
        // A motion without a button starts as soon as it is recognised.
        if (names_no_button(wk, slot)) {
            // With no button there is no strength to search for, so the move starts at strength 0
            // and the rule bits are not consulted. A disabled slot was already turned away above.
            if (cmd(wk).waza_flag[slot] != 0 && start_special(wk, slot, 46, 0)) return 1;
            continue;
        }
        if (!recognised(wk, slot)) continue;
        const s16 s = find_strength(wk, slot, [&](s16 k) { return special_strength_allowed(wk, slot, k, 0x20000000); });
        if (s != kNoStrength && start_special(wk, slot, 46, s)) return 1;
    }
    return 0;
}

void clear_contact(WORK* wk) {
    wk->paring_attack_flag = 0;
    wk->meoshi_hit_flag = 0;
    wk->att_hit_ok = 0;
    wk->hf.hit_flag = 0;
}

// The target combo's jump within the animation: to the script's `cmms`
// register, with 0x1000 running it at once.
bool meoshi_jump(WORK* wk, u16 m) {
    if (m & 0x1000) {
        // A result of 0 means the jump did not happen; the hit flags are then left alone, so the
        // caller can report failure with the attack unchanged.
        if (char_move_cmms3(wk) == 0) return false;
    } else {
        char_move_cmms2(wk);
    }
    wk->hf.hit_flag = 0;
    wk->att_hit_ok = 0;
    wk->meoshi_hit_flag = 0;
    wk->cg_cancel &= 0x60;
    return true;
}

// A target combo counts once per attack, from the normal attacks only.
void count_target_combo(WORK* wk) {
    PLW& p = me(wk);
    // The flag is set on the next line in every case, so a combo that begins outside koc 4 is not
    // counted later in the same attack either.
    if (p.tc_1st_flag == 0 && wk->now_koc == 4) grade_add_target_combo(wk->id);
    p.tc_1st_flag = 1;
    pp_pulpara_remake_at_init2(wk);
}

bool lever_in_list(const u16* list, u32 n, u16 d) {
    // The count bounds the rows that are full and carry no end mark.
    for (u32 i = 0; i < n && list[i] != 0xFFFF; ++i)
        if (list[i] == d) return true;
    return false;
}

}  // namespace

s16 cmdixconv(s16 slot) { return slot >= 20 && slot <= 55 ? cmdixconv_table[slot - 20] : -1; }

// Puts the fighter in attack routine 4 with move number rno and wipes the contact flags, so that
// hits of the previous attack do not count for the new one.
void hissatsu_setup_union(WORK* wk, s16 rno) {
    wk->routine_no[1] = 4;
    wk->routine_no[2] = rno;
    wk->routine_no[3] = 0;
    me(wk).cancel_timer = 0;
    wk->cg_type = 0;
    clear_contact(wk);
}

// Takes the number from the attack row, so p.as must be set before the call. The cancel timer and
// contact flags are left to the caller.
void set_attack_routine_number(WORK* wk) {
    wk->routine_no[1] = 4;
    wk->routine_no[2] = me(wk).as->r_no;
    wk->routine_no[3] = 0;
    wk->cg_type = 0;
}

// Only a move that follows routine 4 with a number of 16 or more carries momentum over. Half of
// each old speed is kept, so 4.0 sideways becomes 2.0. The old speeds are saved first because
// setup_mvxy_data writes over them.
void chainex_spat_cancel_kidou(WORK* wk) {
    if (wk->old_rno[1] != 4 || wk->old_rno[2] < 16) return;
    const WORK_MVXY was = wk->mvxy;
    setup_mvxy_data(wk, 10);
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = was.a[0].sp / 2;
    m.d[0].sp = 0;
    m.a[1].sp = was.a[1].sp / 2;
}

s32 check_full_gauge_attack(WORK* wk, s16 always) {
    const PLW_SUPER_ARTS& sa = sa_of(wk);
    return full_gauge(wk, always, sa.exsa_g_ix, sa.exsa_a_ix);
}

// The same test on the second pair of full-gauge slots.
s32 check_full_gauge_attack2(WORK* wk, s16 always) {
    const PLW_SUPER_ARTS& sa = sa_of(wk);
    return full_gauge(wk, always, sa.exs2_g_ix, sa.exs2_a_ix);
}

s32 check_super_arts_attack(WORK* wk) {
    const s16 side = wk->id & 1;
    // Without cmd_sel only the art already loaded is tested.
    if (!cmd_sel[side]) return check_super_arts_attack_dc(wk);
    PLW_SUPER_ARTS& sa = sa_of(wk);
    if (sa.ok == kClaimed) return 0;
    // Each art is loaded in turn; the last stays when none fits.
    for (s8 art = 0; art < 3; ++art) {
        // The art number must be stored before the status is loaded for it, and the check then
        // reads the slots of that art.
        Super_Arts[side] = art;
        set_super_arts_status_dc(side);
        if (check_super_arts_attack_dc(wk)) {
            sa.gt2 = sa.gauge_type;
            return 1;
        }
    }
    return 0;
}

s32 check_super_arts_attack_dc(WORK* wk) {
    PLW& p = me(wk);
    PLW_SUPER_ARTS& sa = sa_of(wk);
    if (sa.ok != 1 || decided()) return 0;
    offer_unless_cancelling(wk, 0x1);
    s16 slot, base;
    if (airborne(wk)) {
        if (p.spmv_ng_flag & 0x80000000) return 0;
        slot = sa.nmsa_a_ix;
        base = 38;
        if (slot < 28) return 0;
    } else {
        if (p.spmv_ng_flag & 0x40000000) return 0;
        slot = sa.nmsa_g_ix;
        base = 20;
        if (slot < 1 || slot > 28) return 0;
    }
    if (!valid_slot(slot)) return 0;
    if ((p.spmv_ng_flag2 & 0x800000) && slot >= 20 && chain_used(wk, slot)) return 0;
    if (!recognised(wk, slot)) return 0;
    // The fourth strength of some arts needs the whole gauge.
    const s16 s = find_strength(wk, slot, [&](s16 k) { return k < 3 || !sa.ex4th_full || sa.mp == 1; });
    if (s == kNoStrength || !start_command_move(wk, slot, base, s)) return 0;
    // Records whether the fourth strength was used as a whole-gauge version; the lower strengths
    // clear it.
    sa.ex4th_exec = s == 3 ? sa.ex4th_full : 0;
    wk->cg_cancel = 0;
    sa.ok = kClaimed;
    waza_compel_all_init2(wk);
    return 1;
}

// Starts the loaded art without any command or button: the row and move number are those of
// strength 0. Gauge type 3 may do so even after the round is decided.
s32 execute_super_arts(WORK* wk) {
    PLW& p = me(wk);
    PLW_SUPER_ARTS& sa = sa_of(wk);
    offer_unless_cancelling(wk, 0x1);
    if (decided() && sa.gauge_type != 3) return 0;
    s16 slot, base;
    if (airborne(wk)) {
        if ((p.spmv_ng_flag & 0x80000000) || sa.ok != 1 || sa.nmsa_a_ix < 28) return 0;
        slot = sa.nmsa_a_ix;
        base = 38;
    } else {
        if ((p.spmv_ng_flag & 0x40000000) || sa.ok != 1 || sa.nmsa_g_ix >= 29) return 0;
        slot = sa.nmsa_g_ix;
        base = 20;
    }
    if (!valid_slot(slot)) return 0;
    const PLW_ATTACK_SELECT* row = command_row(wk, slot, base, 0);
    if (!row) return 0;
    p.as = row;
    sa.ex4th_exec = 0;
    wk->cg_cancel = 0;
    sa.ok = kClaimed;
    hissatsu_setup_union(wk, cmd(wk).waza_r[slot][0]);
    waza_compel_all_init2(wk);
    sa.gt2 = sa.gauge_type;
    return 1;
}

s32 check_special_attack(WORK* wk) {
    // Offered even when the round is decided, though the next line then starts nothing.
    offer_unless_cancelling(wk, 0x2);
    if (decided()) return 0;
    return airborne(wk) ? air_special(wk) : ground_special(wk);
}

s32 check_leap_attack(WORK* wk) {
    PLW& p = me(wk);
    const CMD_WORK& c = cmd(wk);
    if ((p.spmv_ng_flag2 & 0x10) || decided()) return 0;
    offer(wk, 0x200);
    // Two ways to enter the move: with this bit, ca25 and a centred lever; without it, the command
    // of slot 14 and any attack button held.
    if (p.spmv_ng_flag2 & 0x20) {
        if (!c.ca25 || (c.sw_lvbt & 0xF)) return 0;
    } else if (c.waza_flag[14] == 0 || !(c.sw_now & 0x770)) {
        return 0;
    }
    if (airborne(wk) || p.player_number < 0 || p.player_number >= 20) return 0;
    setup_comm_back(wk);
    p.as = &_asstbl_lv_D010[p.player_number];
    hissatsu_setup_union(wk, c.waza_r[14][0]);
    return 1;
}

s32 check_chouhatsu(WORK* wk) {
    PLW& p = me(wk);
    const CMD_WORK& c = cmd(wk);
    // Bit 1 forbids the move outright, bit 2 only once the round is decided.
    if ((p.spmv_ng_flag & 0x1) || ((p.spmv_ng_flag & 0x2) && decided())) return 0;
    offer(wk, 0x80);
    if (height_of(wk) > 0) return 0;
    // Character 6 may hold up.
    const u16 lever = p.player_number == 6 ? 0xE : 0xF;
    if ((c.sw_lvbt & lever) || !c.ca36 || p.player_number < 0 || p.player_number >= 20) return 0;
    // The row comes first because set_attack_routine_number reads its number from it.
    p.as = &_asstbl_lv_E010[p.player_number];
    setup_comm_back(wk);
    set_attack_routine_number(wk);
    clear_contact(wk);
    return 1;
}

s32 check_catch_attack(WORK* wk) {
    PLW& p = me(wk);
    const CMD_WORK& c = cmd(wk);
    if (decided() || (p.spmv_ng_flag2 & 0x100)) return 0;
    offer(wk, 0x100);
    if (!c.ca14) return 0;
    // Row 0 is for neither side, 1 for lever bit 4 and 2 for bit 8; both together give 3, which is
    // refused.
    const u32 ix = ((c.sw_new & 0x4) ? 1u : 0u) + ((c.sw_new & 0x8) ? 2u : 0u);
    // Forward and back at once names no row.
    if (ix > 2 || p.player_number < 0 || p.player_number >= 20) return 0;
    const u8 ps = wk->pat_status;
    // A pat_status of 14 to 30 leads to the air throw, which needs a character that has one and a
    // height of at least 24. Other values lead to the ground throw, which is refused with the
    // lever up or down.
    if (ps < 14 || ps >= 31) {
        if (c.sw_lvbt & 0x3) return 0;
        p.as = &_asstbl_lv_A010[ix];
    } else {
        if (!(nml_catch_h2_ok[1][p.player_number] & 0x10) || height_of(wk) < 24) return 0;
        p.as = &_asstbl_lv_B010[ix];
    }
    setup_comm_back(wk);
    set_attack_routine_number(wk);
    p.cancel_timer = 0;
    clear_contact(wk);
    wk->cg_cancel = 0;
    return 1;
}

s32 check_nagenuke_cmd(WORK* wk) {
    const PLW& p = me(wk);
    const CMD_WORK& c = cmd(wk);
    if (p.spmv_ng_flag2 & 0x400) return 0;
    // A reserved break counts before lever and buttons are looked at.
    if (p.cat_break_reserve) return 1;
    if ((p.spmv_ng_flag2 & 0x800) && (c.sw_lvbt & 0x3)) return 0;
    if (c.sw_now & 0x660) return 0;
    return c.ca14;
}

s32 check_renda_cancel(WORK* wk) {
    PLW& p = me(wk);
    const CMD_WORK& c = cmd(wk);
    // The repeat is refused once the fighter's facing no longer matches the side the attack was
    // started on.
    if (wk->rl_flag != wk->rl_waza) return 0;
    offer(wk, 0x20);
    if (wk->pat_status != renda_status_table[c.sw_new & 3] || (c.sw_now & 0x770) != p.current_attack) return 0;
    // The step the animation restarts at must be one of its records.
    const u32 records = anim_records(wk, wk->now_koc, wk->char_index);
    if (wk->cg_eftype == 0 || wk->cg_eftype > records) {
        if (first_bad_entry(wk, kRendaStep, wk->cg_eftype))
            flLogOut("data error: fighter %d: table %d animation %d has no step %d to press again from\n", wk->id,
                     wk->now_koc, wk->char_index, wk->cg_eftype);
        return 0;
    }
    setup_comm_back(wk);
    // Points one record before the step named in cg_eftype, which counts from 1: with cgd_type 4,
    // step 3 gives index 4.
    wk->cg_ix = static_cast<s16>((wk->cg_eftype - 2) * wk->cgd_type);
    wk->cg_next_ix = 0;
    wk->cg_ctr = 1;
    wk->meoshi_hit_flag = 0;
    wk->att_hit_ok = 0;
    wk->hf.hit_flag = 0;
    p.caution_flag = 1;
    p.cancel_timer = 0;
    wk->cg_cancel &= 0xE0;
    pp_pulpara_remake_at_init2(wk);
    return 1;
}

s32 check_meoshi_cancel(WORK* wk) {
    const CMD_WORK& c = cmd(wk);
    // The low four bits pick a lever set and 0x80 the table it is in; 0x770 are the buttons, 0x800
    // asks for a jump within the animation and 0x1000 runs it at once. For 0x96 the lever must be
    // exactly at 6 and the button is 0x10.
    const u16 m = wk->cg_meoshi;
    offer(wk, 0x10);
    if (!wk->meoshi_hit_flag) return 0;
    // With these bits all clear, any lever position passes.
    if (m & 0x8F) {
        const u16 d = cnmc_conv_data[c.sw_new & 15];
        const bool listed = (m & 0x80) ? lever_in_list(cnmc_Z_lever_data[m & 15], 6, d)
                                       : lever_in_list(cnmc_z_lever_data[m & 15], 8, d);
        if (!listed) return 0;
    }
    const u16 b = m & 0x770;
    // No button is named, so the lever alone continues the combo, and only through a jump.
    if (b == 0) {
        if (!(m & 0x800) || !meoshi_jump(wk, m)) return 0;
        count_target_combo(wk);
        return 1;
    }
    // Any button outside the named ones spoils the input, even if a right one is pressed with it.
    if (c.sw_new & 0x770 & ~b) return 0;
    if (shot_data_convert(c.sw_now) != -1) {
        // Without the jump bit the next hit is an ordinary attack, chosen by check_nm_attack from
        // the same input.
        if (!(m & 0x800)) {
            count_target_combo(wk);
            check_nm_attack(wk);
            return 1;
        }
    } else {
        // A release counts only where the frame allows it.
        if (!(wk->cg_cancel & 0x80)) return 0;
        const u16 off = c.sw_off & 0x770;
        // The released buttons must include a named one and no other, and a release can only
        // continue through a jump.
        if ((off & ~b) || off == 0 || !(m & 0x800)) return 0;
    }
    if (!meoshi_jump(wk, m)) return 0;
    count_target_combo(wk);
    return 1;
}

// The low four bits of entry pow pick the buttons: 3 gives 0x70, all three of the first group. The
// caller must keep pow within dadr.
u16 renbanshot_conpaneshot(const u16* dadr, s16 pow) { return rc_shot_conv[dadr[pow] & 15]; }
// Closes the gap between the button groups: the upper one moves down a bit and the low seven bits
// stay, so 0x216 becomes 0x116.
u16 datacmd_conpanecmd(u16 dat) { return static_cast<u16>(((dat & 0x700) >> 1) | (dat & 0x7F)); }
u8 get_meoshi_lever(u16 data) { return gml_real_lever_data[data & 15]; }
// The same packing without the lever bits: 0x216 becomes 0x110.
u16 get_meoshi_shot(u16 data) { return static_cast<u16>((data & 0x70) + ((data & 0x700) >> 1)); }
