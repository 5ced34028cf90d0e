/*
 * Decides whether a fighter leaves its current state, from its input and the frame type its
 * animation reports. check_lever_data picks a family handler by routine_no[1]; the normal and
 * damage handlers then pick a check by routine_no[2], while routine_no[3] is the sub-step within
 * the state. A check tries its moves in order of priority and the first that fires wins. The
 * TO_nm_ setters write the new state, and most of them run its check in the same call, so input
 * can already act on the new state. State numbers are tested before they index a table, and bad
 * ones are logged.
 */
#include "Source/Game/fighters/lever_check.h"

#include <initializer_list>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/fighters/attack_check.h"
#include "Source/Game/fighters/attack_select.h"
#include "Source/Game/fighters/pl_facing.h"
#include "Source/Game/fighters/pl_families.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/pl_settle.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/rules/cmd_work.h"
#include "UlmSDK/ps2/flps2file.h"

// Swaps directions 1 and 2 for a fighter that turns round; 0 and 3 give 0.
const s16 lvdir_conv[4] = {0, 2, 1, 0};

namespace {

using Check = s32 (*)(WORK*);

// Masking with 1 keeps the index on one of the two fighters whatever the id holds.
PLW& me(const WORK* wk) { return plw[wk->id & 1]; }
CMD_WORK& cmd(const WORK* wk) { return wcp[wk->id & 1]; }
// py may be null, which counts as not stunned.
bool stunned(const WORK* wk) { return me(wk).py && me(wk).py->flag; }
bool crouching(const WORK* wk) { return wk->pat_status >= 32; }

// The first check that fires ends the chain.
s32 chain(WORK* wk, std::initializer_list<Check> checks) {
    // List order is priority. A check that fires has already changed the fighter's state, so
    // running the later ones as well could overwrite its move.
    for (Check c : checks)
        if (c(wk)) return 1;
    return 0;
}

s32 FG(WORK* wk) { return check_full_gauge_attack(wk, 0); }
s32 FG2(WORK* wk) { return check_full_gauge_attack2(wk, 0); }
constexpr Check SA = check_super_arts_attack, SP = check_special_attack, TA = check_chouhatsu,
                TH = check_catch_attack, LP = check_leap_attack, NA = check_nm_attack, CC = check_cg_cancel_data,
                KZ = setup_kuzureochi, AS = check_ashimoto, TB = check_turn_to_back, DS = check_F_R_dash,
                JR = check_jump_ready, CR = check_bend_myself, SU = check_stand_up, GD = check_defense_lever,
                WK = check_F_R_walk, WJ = check_sankaku_tobi, AJ = check_air_jump;

// The attack checks every neutral chain starts with.
s32 attacks(WORK* wk) { return chain(wk, {FG, FG2, SA, SP, TA, TH, LP, NA, CC}); }

// Enters a state of the normal family. cg_type is cleared because it still holds the old
// animation's frame type: a 0x40 left over from nm_34000 would make nm_18000 leave state 18 as
// soon as it was entered. The constant 1 lets callers return the call directly.
s32 set_state(WORK* wk, s16 state, s16 sub) {
    wk->routine_no[1] = 0;
    wk->routine_no[2] = state;
    wk->routine_no[3] = sub;
    wk->cg_type = 0;
    return 1;
}

// Standing or crouching by the posture.
s32 to_free_end(WORK* wk) { return crouching(wk) ? TO_nm_09000(wk) : TO_nm_01000(wk); }
// The companion of to_free_end: frame type 0x40 goes to states 36 or 37, and 255 goes straight to
// 1 or 9. States 36 and 37 offer the same moves as 1 and 9 and pass on to them when their own
// animation reports 255.
s32 to_free(WORK* wk) { return crouching(wk) ? TO_nm_37000(wk) : TO_nm_36000(wk); }

s32 nm_00000(WORK*) { return 0; }

// The collapse comes before all input checks, so a fighter without vitality cannot attack or walk
// its way out of it.
s32 nm_01000(WORK* wk) { return chain(wk, {KZ, AS}) || attacks(wk) || chain(wk, {TB, DS, JR, CR, GD, WK}); }

s32 nm_02000(WORK* wk) {
    // An ended animation changes state first, and TO_nm_01000 then runs the standing checks
    // itself, so input of this call is not lost.
    if (wk->cg_type == 255) return TO_nm_01000(wk);
    if (wk->cg_type == 0x40) return TO_nm_36000(wk);
    return AS(wk) || attacks(wk) || chain(wk, {DS, JR, CR, GD, WK});
}

s32 nm_03000(WORK* wk) {
    if (AS(wk) || attacks(wk) || chain(wk, {TB, DS, JR, CR})) return 1;
    // Letting go of the walk stops it; a guard in the same frame wins.
    s32 fired = 0;
    // Even when the guard does not fire, `fired` reports the change to state 39. Doing this after
    // GD would write 39 over the guard's state.
    if (check_walking_lv_dir(wk)) fired = set_state(wk, 39, 0);
    return GD(wk) || fired;
}

s32 nm_05000(WORK* wk) { return check_ashimoto_ex(wk) || jumping_cg_type_check(wk); }

s32 nm_07000(WORK* wk) {
    if (wk->cg_type == 255) return TO_nm_01000(wk);
    return AS(wk) || attacks(wk) || chain(wk, {TB, DS, JR, GD, WK, CR});
}

s32 nm_08000(WORK* wk) {
    if (wk->cg_type == 255) return TO_nm_09000(wk);
    if (wk->cg_type == 0x40) return TO_nm_37000(wk);
    return AS(wk) || attacks(wk) || chain(wk, {TB, DS, JR, GD, SU});
}

s32 nm_09000(WORK* wk) { return chain(wk, {KZ, AS}) || attacks(wk) || chain(wk, {TB, DS, JR, SU, GD}); }

s32 nm_10000(WORK* wk) {
    if (wk->cg_type == 255) return TO_nm_09000(wk);
    return AS(wk) || attacks(wk) || chain(wk, {DS, JR, GD, SU});
}

// The jump state a jump start leads to by jpdir: forward, back, straight.
void choose_jump(WORK* wk, s16 forward, s16 back, s16 straight) {
    // The direction is picked up on each call, also before the jump start is over, so the lever
    // can still choose the jump until the animation reports 255. The function returns nothing, so
    // the caller's attack checks still run and may replace the jump just chosen.
    set_new_jpdir(wk);
    if (wk->routine_no[3] == 0 || wk->cg_type != 255) return;
    // Must come before jpdir is read, because a turn mirrors it. jpdir 1 picks `forward`, 2 picks
    // `back`, and other values pick `straight`.
    check_jump_rl_dir(wk);
    const s8 d = me(wk).jpdir;
    wk->routine_no[2] = d == 1 ? forward : d == 2 ? back : straight;
    wk->routine_no[3] = 0;
}

s32 nm_16000(WORK* wk) {
    choose_jump(wk, 21, 23, 22);
    return chain(wk, {FG, FG2, SA, SP, TA, LP});
}

s32 nm_17000(WORK* wk) {
    choose_jump(wk, 24, 26, 25);
    // choose_jump leaves cg_type at 255, so on the call that starts the jump these three are
    // skipped.
    if (wk->cg_type != 255 && chain(wk, {FG, FG2, SA})) return 1;
    // A high jump entered by a cancel offers no special move, unless the
    // rules allow it.
    if (me(wk).high_jump_flag && !(me(wk).spmv_ng_flag & 0x00800000)) return 0;
    return chain(wk, {SP, TA});
}

s32 nm_18000(WORK* wk) {
    // Air moves need sub-step 0 or 1 and a height above 0. From sub-step 2 on, or at height 0, the
    // frame type alone decides.
    if (wk->routine_no[3] < 2 && height_of(wk) > 0 && chain(wk, {FG, FG2, SA, SP, TA, TH, NA, CC, WJ, AJ})) return 1;
    return jumping_cg_type_check(wk);
}

// The guard-type step of the guard states.
s32 nm_27_cg_type_check(WORK* wk) {
    if (wk->routine_no[3] == 0 || me(wk).sa_stop_flag == 1) return 0;
    switch (wk->cg_type) {
    // State 29 goes to 37 and the other guard states to 36. Plain set_state is used here, so the
    // new state's checks wait for the next call.
    case 0x40: return set_state(wk, wk->routine_no[2] == 29 ? 37 : 36, 0);
    case 1: return check_defense_kind(wk);
    case 2:
        // Held on its frame while the threat lasts.
        if (check_em_catt(wk) && check_defense_kind(wk) == 0) {
            // Going back by cgd_type before char_move_z makes the animation read the same entry
            // again and not move on. The hold ends once check_em_catt gives 0.
            wk->cg_ix = static_cast<s16>(wk->cg_ix - wk->cgd_type);
            char_move_z(wk);
        }
        return 0;
    default: return 0;
    }
}

s32 nm_27000(WORK* wk) {
    if (wk->cg_type == 255) return TO_nm_01000(wk);
    if (AS(wk) || attacks(wk) || chain(wk, {TB, DS, JR})) return 1;
    // While the lever points back (2) the fighter stays in the guard; crouching and walking are
    // offered for the other directions.
    if (cmd(wk).lever_dir != 2 && chain(wk, {CR, WK})) return 1;
    return nm_27_cg_type_check(wk);
}

s32 nm_29000(WORK* wk) {
    if (wk->cg_type == 255) return TO_nm_09000(wk);
    if (AS(wk) || attacks(wk) || chain(wk, {TB, DS, JR})) return 1;
    if (cmd(wk).lever_dir != 2 && SU(wk)) return 1;
    return nm_27_cg_type_check(wk);
}

s32 nm_31000(WORK* wk) {
    if (wk->routine_no[3] == 0) return 0;
    switch (wk->cg_type) {
    case 255: return to_free_end(wk);
    case 0x40: return to_free(wk);
    // Frame type 0 opens attacks, but no walk, dash or jump and no cancels. Other types make the
    // fighter wait.
    case 0: return chain(wk, {FG, FG2, SA, SP, TA, TH, LP, NA});
    default: return 0;
    }
}

s32 nm_34000(WORK* wk) {
    if (wk->routine_no[3] == 0) return 0;
    // The frame type is tested before the sub-step, so an animation that ends leads to the jump
    // state 18 at sub-step 1 even from sub-step 3 on.
    if (wk->cg_type == 0x40 || wk->cg_type == 255) return TO_nm_18000_01(wk);
    if (wk->routine_no[3] >= 3) return to_free(wk);
    return 0;
}

// The standing animation goes on into state 1 without a restart.
void free_ends_standing(WORK* wk) {
    wk->routine_no[2] = 1;
    // Sub-step 1 is written only if animation 0 of table 0 is already playing; with another
    // animation the state begins at sub-step 0.
    wk->routine_no[3] = wk->now_koc == 0 && wk->char_index == 0 ? 1 : 0;
}

s32 nm_36000(WORK* wk) {
    if (wk->cg_type == 255) {
        free_ends_standing(wk);
    } else if (me(wk).player_number == 8 && wk->now_koc == 0 && wk->char_index == 36) {
        // For this character animation 36 is replaced by animation 0 at once. Sub-step 1 then
        // tells state 1 that its animation is already running.
        exset_char_move_init(wk, 0, 0);
        wk->routine_no[2] = 1;
        wk->routine_no[3] = 1;
    }
    return nm_01000(wk);
}

s32 nm_37000(WORK* wk) {
    if (wk->cg_type == 255) {
        wk->routine_no[2] = 9;
        wk->routine_no[3] = 0;
    }
    return nm_09000(wk);
}

s32 nm_39000(WORK* wk) {
    if (wk->cg_type == 255) free_ends_standing(wk);
    return nm_01000(wk);
}

s32 nm_40000(WORK* wk) {
    // Only the sub-step moves on; returning 0 reports that no other state was entered.
    if (wk->routine_no[3] >= 1 && wk->cg_type == 255) wk->routine_no[3] = 9;
    return 0;
}

// jumping_cg_type_check from sub-step `from` on.
s32 cg_type_check_from(WORK* wk, s16 from) { return wk->routine_no[3] >= from ? jumping_cg_type_check(wk) : 0; }
// Up to the given sub-step the frame type is ignored: at sub-step 3 this returns 0, at 4 it reads
// the type.
s32 nm_42000(WORK* wk) { return cg_type_check_from(wk, 4); }
s32 nm_47000(WORK* wk) { return cg_type_check_from(wk, 4); }
s32 nm_48000(WORK* wk) { return jumping_cg_type_check(wk); }
s32 nm_55000(WORK* wk) { return cg_type_check_from(wk, 2); }
s32 nm_57000(WORK* wk) { return cg_type_check_from(wk, 3); }

s32 nm_45000(WORK* wk) {
    // Sub-step 3 is the one that offers attacks; if none fires, the frame type is still read
    // below.
    if (wk->routine_no[3] == 3 && chain(wk, {FG, FG2, SA, SP, TA, TH, NA, CC})) return 1;
    switch (wk->cg_type) {
    case 255: return to_free_end(wk);
    case 0x40: return to_free(wk);
    default: return jumping_cg_type_check(wk);
    }
}

s32 nm_51000(WORK*) { return 0; }

s32 nm_52000(WORK* wk) { return chain(wk, {FG, FG2, SA, SP}); }

// A setter: the state, then the chain of `chain`'s state at once.
s32 set_and_run(WORK* wk, s16 state, s16 sub, Check chain) {
    // The check may move the fighter on again, so after TO_nm_01000 routine_no[2] need not be 1.
    // The result is 1 either way, since the state did change. The parameter `chain` hides the
    // function of the same name in this body.
    set_state(wk, state, sub);
    chain(wk);
    return 1;
}

using StateCheck = s32 (*)(WORK*);
// Indexed by routine_no[2]. States with the same exits share a check, such as 3, 4 and 11 to 15. A
// new state also needs its size raised in kTableSizes.
constexpr StateCheck plpnm_xxxxx[59] = {
    nm_00000, nm_01000, nm_02000, nm_03000, nm_03000, nm_05000, nm_05000, nm_07000, nm_08000, nm_09000,
    nm_10000, nm_03000, nm_03000, nm_03000, nm_03000, nm_03000, nm_16000, nm_17000, nm_18000, nm_18000,
    nm_18000, nm_18000, nm_18000, nm_18000, nm_18000, nm_18000, nm_18000, nm_27000, nm_27000, nm_29000,
    nm_27000, nm_31000, nm_31000, nm_31000, nm_34000, nm_34000, nm_36000, nm_37000, nm_18000, nm_39000,
    nm_40000, nm_40000, nm_42000, nm_42000, nm_42000, nm_45000, nm_45000, nm_47000, nm_48000, nm_48000,
    nm_48000, nm_51000, nm_52000, nm_52000, nm_51000, nm_55000, nm_55000, nm_57000, nm_55000};

// ---- Damage states ----

void tsukamarenai(WORK* wk) { me(wk).tsukamarenai_flag = 7; }

// The revival super art starts out of the stun.
void revive(WORK* wk) {
    if (me(wk).py) me(wk).py->flag = 0;
    execute_super_arts(wk);
}

s32 dm_00000(WORK* wk) {
    // Damage state 24 shares this check and is turned away by the first test, so it has no exit
    // here.
    if (wk->routine_no[2] != 0 || wk->routine_no[3] != 2) return 0;
    if (check_sa_type_rebirth(wk)) {
        revive(wk);
        return 1;
    }
    // Leaving sub-step 2 means the revival is asked for once and not again on later calls.
    ++wk->routine_no[3];
    return 0;
}

s32 dm_04000(WORK* wk) {
    if (wk->cg_type != 255 && wk->cg_type != 0x40) return 0;
    // The order decides the exit: a collapse beats a stun, and a stun beats going free. State 19
    // stays in the damage family because routine_no[1] is not touched.
    if (setup_kuzureochi(wk)) return 1;
    if (stunned(wk)) {
        wk->routine_no[2] = 19;
        wk->routine_no[3] = 0;
        return 1;
    }
    tsukamarenai(wk);
    return wk->cg_type == 255 ? to_free_end(wk) : to_free(wk);
}

s32 dm_08000(WORK* wk) {
    if (wk->cg_type == 0x40) {
        tsukamarenai(wk);
        return TO_nm_36000(wk);
    }
    if (wk->cg_type == 255) {
        tsukamarenai(wk);
        return TO_nm_01000(wk);
    }
    return 0;
}

s32 dm_17000(WORK* wk) {
    if (wk->routine_no[3] != 3) return 0;
    wk->routine_no[1] = 0;
    wk->routine_no[2] = 23;
    wk->routine_no[3] = 2;
    // cg_type was not cleared above, so this reads the current frame type and may replace state 23
    // at once. Sub-step 2 keeps nm_18000 from offering air moves.
    jumping_cg_type_check(wk);
    return 1;
}

s32 dm_18000(WORK* wk) {
    if (wk->cg_type == 0x40) {
        if (stunned(wk)) {
            wk->routine_no[2] = 19;
            wk->routine_no[3] = 0;
            return 1;
        }
        tsukamarenai(wk);
        return TO_nm_36000(wk);
    }
    if (wk->cg_type != 255) return 0;
    // The revival is tried before dead_flag is read, so it takes the place of state 16.
    if (wk->vital_new < 0 && check_sa_type_rebirth(wk)) {
        revive(wk);
        return 1;
    }
    // routine_no[1] is unchanged, so 16 and 1 are damage states here, not normal ones.
    wk->routine_no[2] = me(wk).dead_flag ? 16 : 1;
    wk->routine_no[3] = 0;
    wk->cg_type = 0;
    return 1;
}

s32 dm_25000(WORK* wk) {
    PLW& p = me(wk);
    if (p.sa_stop_flag == 1 || !p.py) return 0;
    // The count is lowered before the test, so a time of 3 frees the fighter on the third call. It
    // stands still while sa_stop_flag is 1.
    if (--p.py->time > 0) return 0;
    TO_nm_36000(wk);
    set_char_move_init(wk, 0, 47);
    return 1;
}

constexpr StateCheck plpdm_xxxxx[32] = {dm_00000, dm_04000, dm_04000, dm_04000, dm_04000, dm_04000, dm_04000,
                                        dm_04000, dm_08000, dm_08000, dm_08000, dm_08000, dm_04000, dm_04000,
                                        dm_18000, dm_18000, dm_04000, dm_17000, dm_18000, dm_18000, dm_18000,
                                        dm_18000, dm_18000, dm_18000, dm_00000, dm_25000, dm_18000, dm_18000,
                                        dm_18000, dm_18000, dm_18000, dm_18000};

// The order is that of routine_no[1]: 0 normal, 1 damage, 2 catch, 3 caught, 4 attack. set_state
// relies on 0 being normal.
constexpr StateCheck process_ndcca[5] = {process_normal, process_damage, process_catch, process_caught,
                                         process_attack};

// What was logged of bad routine numbers, per fighter.
struct BadStateLog {
    static constexpr u32 kKept = 16;
    u32 count;
    struct {
        u8 table;
        s16 value;
    } seen[kKept];
};
BadStateLog g_bad_state[2];

// The handlers' tables the values index.
constexpr const char* kTableNames[5] = {"plmain_lv_02", "plpnm_lv_00", "plpdm_xxxxx", "", "plpat_lv_00"};
// Indexed by BadStateTable and kept by hand: 5, 59 and 32 must match process_ndcca, plpnm_xxxxx
// and plpdm_xxxxx, or state_in_table would let a read past the end through or refuse a real state.
constexpr s16 kTableSizes[5] = {5, 59, 32, 0, 16};

}  // namespace

void check_lever_data(WORK* wk) {
    if (wk->routine_no[0] != 4 || me(wk).sa_stop_flag == 1) return;
    if (!state_in_table(wk, kFamily, wk->routine_no[1])) return;
    process_ndcca[wk->routine_no[1]](wk);
}

s32 process_normal(WORK* wk) {
    if (!state_in_table(wk, kNormalState, wk->routine_no[2])) return 0;
    return plpnm_xxxxx[wk->routine_no[2]](wk);
}

s32 process_damage(WORK* wk) {
    // From sub-step 1 on the state's own check runs. Sub-step 0 is the moment the reaction was
    // taken, the only time a guard can still change below.
    if (wk->routine_no[3] != 0) {
        if (!state_in_table(wk, kDamageState, wk->routine_no[2])) return 0;
        return plpdm_xxxxx[wk->routine_no[2]](wk);
    }
    // A guard just taken becomes a parry when the rules say so.
    if ((me(wk).spmv_ng_flag & 0x01000000) || wk->routine_no[2] < 4 || wk->routine_no[2] > 7) return 0;
    wk->routine_no[1] = 0;
    // Adding 27 maps guard states 4 to 7 onto normal states 31 to 34. The sub-step is still 0, so
    // the new state starts from its beginning.
    wk->routine_no[2] = static_cast<s16>(wk->routine_no[2] + 27);
    if (wk->operator_ == 0) Next_Be_Free(wk);
    // Raises the stop to a size of at least 4 and keeps its sign: 0 and 2 become 4, -2 becomes -4,
    // while 9 and -6 stay.
    if (wk->dm_stop >= 0 && wk->dm_stop < 4) wk->dm_stop = 4;
    else if (wk->dm_stop < 0 && wk->dm_stop > -4) wk->dm_stop = -4;
    return 1;
}

s32 process_catch(WORK* wk) {
    if (wk->routine_no[3] == 0) return 0;
    if (wk->cg_type == 255) return to_free_end(wk);
    if (wk->cg_type == 0x40) return to_free(wk);
    return 0;
}

s32 process_caught(WORK*) { return 0; }

s32 process_attack(WORK* wk) {
    // At sub-step 0 the only exits are the cancels cg_cancel still allows.
    if (wk->routine_no[3] == 0) return check_cg_cancel_data(wk);
    if (check_ashimoto_ex(wk)) return 1;
    PLW& p = me(wk);
    // The timer stands still during hit stop. It is lowered before the next test, so a timer of 1
    // outside hit stop runs out without offering a move.
    if (p.cancel_timer && wk->hit_stop == 0) --p.cancel_timer;
    if (p.cancel_timer && chain(wk, {FG, FG2, SA, SP, TA, TH, LP})) return 1;
    if (wk->routine_no[2] < 16 && check_full_gauge_attack(wk, 1)) {
        wk->cg_cancel = 0;
        return 1;
    }
    if (wk->routine_no[2] == 3 && check_sankaku_tobi(wk)) return 1;
    if (check_cg_cancel_data(wk)) return 1;
    // Above the ground the frame type does not end an attack, except for a fighter with bs2_on_car
    // set.
    if (height_of(wk) != 0 && !p.bs2_on_car) return 0;
    return jumping_cg_type_check(wk);
}

// Tries the cancels the current frame allows, from the highest bit of cg_cancel down. Bits 0x40
// (super art), 0x20 (special), 0x02 (dash) and 0x01 (high jump) also need meoshi_hit_flag; 0x10,
// 0x08 and 0x04 work without it.
s32 check_cg_cancel_data(WORK* wk) {
    if (wk->cg_cancel == 0) return 0;
    PLW& p = me(wk);
    const bool hit = wk->meoshi_hit_flag != 0;
    if (hit) {
        // Values 0 to 7 count as normal attacks; a bit in 0xF8 marks another kind.
        const bool normal = (wk->kind_of_waza & 0xF8) == 0;
        if ((p.spmv_ng_flag2 & 0x40) && normal) {
            const bool kept = wk->routine_no[1] == 4 && ((p.player_number == 18 && wk->routine_no[2] == 17) ||
                                                         (p.player_number == 7 && wk->routine_no[2] == 25));
            // The bits are cleared in the work itself, so the ban holds until cg_cancel is written
            // anew. A value of 0x70 becomes 0x10, which leaves only the 0x10 cancel.
            if (!kept) wk->cg_cancel &= static_cast<u8>(~0x60);
        }
        if ((p.spmv_ng_flag2 & 0x80) && !normal) wk->cg_cancel &= static_cast<u8>(~0x40);
        if (wk->cg_cancel & 0x40) {
            if (FG(wk) || (p.player_number != 14 && FG2(wk)) || SA(wk)) {
                wk->cg_cancel = 0;
                return 1;
            }
        }
        if ((wk->cg_cancel & 0x20) && chain(wk, {SP, TA})) return 1;
    }
    if ((wk->cg_cancel & 0x10) && check_renda_cancel(wk)) return 1;
    if ((wk->cg_cancel & 0x08) && check_meoshi_cancel(wk)) return 1;
    // The buttons held must differ from those of the current attack, so an attack does not chain
    // into itself.
    if ((wk->cg_cancel & 0x04) && (cmd(wk).sw_now & 0x770) != p.current_attack && NA(wk)) return 1;
    if (!hit) return 0;
    if ((wk->cg_cancel & 0x02) && DS(wk)) return 1;
    if ((wk->cg_cancel & 0x01) && !(p.spmv_ng_flag & 0x00400000) && check_hijump_only(wk)) {
        // nm_17000 reads this flag to withhold special moves from the cancelled jump.
        p.high_jump_flag = 1;
        return 1;
    }
    return 0;
}

s32 jumping_cg_type_check(WORK* wk) {
    const u8 t = wk->cg_type;
    // Other frame types leave before guard_flag and the chain data are cleared. For these five
    // both are cleared even if no move fires afterwards.
    if (t != 0x40 && t != 3 && t != 7 && t != 2 && t != 255) return 0;
    me(wk).guard_flag = 0;
    clear_chainex_check(wk->id);
    const bool low = crouching(wk);
    switch (t) {
    case 0x40:
        if (low) return TO_nm_37000(wk);
        // With 0x40 the posture picks the state: below 14 gives 36, 14 to 31 gives 38, and 32 or
        // more was sent to 37 above.
        return wk->pat_status < 14 ? TO_nm_36000(wk) : TO_nm_38000(wk);
    // Type 3 opens attacks and movement, 7 attacks alone, and 2 attacks and a jump.
    case 3: return attacks(wk) || chain(wk, {TB, DS, JR}) || (low ? SU(wk) : chain(wk, {CR, WK}));
    case 7: return attacks(wk);
    case 2: return attacks(wk) || JR(wk);
    default: return low ? TO_nm_09000(wk) : TO_nm_01000(wk);
    }
}

void jumping_guard_type_check(WORK* wk) {
    const u8 t = wk->cg_type;
    // The same five types as in jumping_cg_type_check, but here only the guard ends and the state
    // stays.
    if (t == 7 || t == 3 || t == 2 || t == 0x40 || t == 255) me(wk).guard_flag = 0;
}

void set_new_jpdir(WORK* wk) {
    const CMD_WORK& c = cmd(wk);
    // A neutral lever keeps the direction stored earlier.
    if ((c.sw_new & 0x1) && c.lever_dir) me(wk).jpdir = static_cast<s8>(c.lever_dir);
}

void check_jump_rl_dir(WORK* wk) {
    // A nonzero result means no turn. Otherwise the facing takes rl_waza, and both stored
    // directions are mirrored with it because 1 and 2 are relative to the facing: a forward jump
    // (1) becomes a backward one (2).
    if (check_rl_flag(wk)) return;
    wk->rl_flag = wk->rl_waza;
    CMD_WORK& c = cmd(wk);
    PLW& p = me(wk);
    c.lever_dir = static_cast<u8>(lvdir_conv[c.lever_dir & 3]);
    p.jpdir = static_cast<s8>(lvdir_conv[p.jpdir & 3]);
}

s32 TO_nm_01000(WORK* wk) { return set_and_run(wk, 1, 0, nm_01000); }
// Runs nm_01000 and not nm_36000, whose tests on char_index would still see the animation of the
// old state.
s32 TO_nm_36000(WORK* wk) { return set_and_run(wk, 36, 0, nm_01000); }
s32 TO_nm_09000(WORK* wk) { return set_and_run(wk, 9, 0, nm_09000); }
s32 TO_nm_37000(WORK* wk) { return set_and_run(wk, 37, 0, nm_09000); }
// No check runs here. Sub-step 1 leaves the air moves of nm_18000 open for the next call.
s32 TO_nm_38000(WORK* wk) { return set_state(wk, 38, 1); }

s32 TO_nm_18000_01(WORK* wk) { return set_and_run(wk, 18, 1, nm_18000); }

bool state_in_table(WORK* wk, BadStateTable table, s16 v) {
    // Must be asked before a value indexes a handler table; on false the caller has to give up, as
    // the value is then only logged.
    if (v >= 0 && v < kTableSizes[table]) return true;
    bad_state_entry(wk, table, v);
    return false;
}

bool first_bad_entry(const WORK* wk, BadStateTable table, s16 v) {
    BadStateLog& log = g_bad_state[wk->id & 1];
    for (u32 i = 0; i < log.count; ++i)
        if (log.seen[i].table == table && log.seen[i].value == v) return false;
    // Past the kept values the log stays quiet rather than repeating.
    if (log.count == BadStateLog::kKept) return false;
    // Asking also records: the first call for a pair returns true, and the next with the same pair
    // returns false.
    log.seen[log.count++] = {table, v};
    return true;
}

void bad_state_entry(const WORK* wk, BadStateTable table, s16 v) {
    if (!first_bad_entry(wk, table, v)) return;
    // Handled apart because this case has a message of its own and no name in kTableNames.
    if (table == kGuardAnimation)
        flLogOut("data error: fighter %d character %d: table 0 animation %d has no frame of type 1\n", wk->id,
                 me(wk).player_number, v);
    else
        flLogOut("data error: fighter %d: %s has no entry %d\n", wk->id, kTableNames[table], v);
}

void clear_bad_state_log() {
    // After this a pair reported before is reported again.
    for (BadStateLog& log : g_bad_state) log = BadStateLog{};
}
