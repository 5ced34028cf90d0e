/*
 * Runs a fighter's attack, one step per call. Player_attack prepares the shared fields, then
 * dispatches on routine_no[2]: states 0 to 15 go to the common handlers here, higher ones to the
 * character's own table. A handler keeps its progress in routine_no[3], usually start, wait for
 * take-off, flight and landing. It moves on when the animation shows a frame with a certain
 * cg_type, and the selected move in PLW::as supplies the animation and speed rows. For jump
 * attacks, a small watcher also decides when the fighter may go back to the normal jump.
 */
#include "Source/Game/fighters/plattack.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/effects/fighter_timed.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_extra_attack.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/plnormal.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/car_floor.h"
#include "Source/Game/rules/grade_counters.h"

namespace {

constexpr u8 cjdr_hits_type3[8] = {255, 255, 255, 255, 255, 255, 255, 255};
constexpr u8 cjdr_defense_type3[8] = {255, 255, 255, 255, 255, 255, 255, 255};
constexpr u8 cjdr_karaburi_type3[8] = {255, 255, 255, 255, 255, 255, 255, 255};
// get_cjdR picks one of eight entries; check_ja_nmj_dummy_RTNM counts the value down, one per
// call.
constexpr u8 cjdr_blocking_type0[8] = {16, 7, 18, 9, 20, 11, 20, 11};
constexpr u8 cjdr_blocking_type1[8] = {17, 8, 19, 10, 21, 12, 21, 12};
constexpr u8 cjdr_blocking_type2[8] = {18, 9, 20, 11, 22, 13, 22, 13};

// Frame types the attack data signals with.
constexpr u8 kTakeOff = 1, kMark = 20, kFree = 0x40;

PLW& me(const WORK* wk) { return plw[wk->id & 1]; }
PLW& em(const WORK* wk) { return plw[(wk->id + 1) & 1]; }
// Returns a reference, so assigning to sub(wk) changes the state's step.
s16& sub(WORK* wk) { return wk->routine_no[3]; }
bool in_air(const WORK* wk) { return !on_floor(wk); }

// An attack state entered without a selected move plays row 0.
constexpr PLW_ATTACK_SELECT kNoRow{};
const PLW_ATTACK_SELECT& row(const WORK* wk) {
    const PLW_ATTACK_SELECT* as = me(wk).as;
    return as ? *as : kNoRow;
}

// The frame type of the frame just shown, consumed when it is `t`.
bool took(WORK* wk, u8 t) {
    if (wk->cg_type != t) return false;
    // Zeroing the type makes a signal count once: a second test for it in the same call fails.
    wk->cg_type = 0;
    return true;
}

void face(WORK* wk) { wk->rl_flag = wk->rl_waza; }
void face_and_lever(WORK* wk) {
    face(wk);
    setup_lvdir_after_autodir(wk);
}
void anim(WORK* wk, s16 table) { set_char_move_init(wk, table, row(wk).char_ix); }
// Goes through u16 so that the index is not sign-extended: -1 becomes 65535, not a 32-bit value
// with all bits set.
void motion_row(WORK* wk) { setup_mvxy_data(wk, static_cast<u32>(static_cast<u16>(row(wk).data_ix))); }

// Step 0 of the states that land, face the wanted way and turn the lever
// with it, and take the cancel timer.
void facing_start(WORK* wk, s16 table) {
    sub(wk) = 1;
    hoken_muriyari_chakuchi(wk);
    face_and_lever(wk);
    get_cancel_timer(wk);
    anim(wk, table);
}

// Animates; a take-off frame adds the speed once and goes airborne.
void animate_to_take_off(WORK* wk) {
    char_move(wk);
    if (!took(wk, kTakeOff)) return;
    add_mvxy_speed(wk);
    sub(wk) = 2;
}

// Steps 1-3 of a move that takes off on type 1, flies and lands.
void take_off_fly_land(WORK* wk) {
    // The number passed to jumping_union_process is the step to enter on landing, here 3, where
    // the animation simply plays on.
    switch (sub(wk)) {
    case 1: animate_to_take_off(wk); return;
    case 2: jumping_union_process(wk, 3); return;
    case 3: char_move(wk); return;
    default: return;
    }
}

// States 0 and 4: a type-20 frame hands over to `next`.
void hand_over(WORK* wk, s16 next, s8 scr) {
    PLW& p = me(wk);
    if (sub(wk) == 0) {
        facing_start(wk, 4);
        return;
    }
    if (sub(wk) != 1) return;
    char_move(wk);
    if (!took(wk, kMark)) return;
    // Only the state changes. The step stays 1, so the next state skips its start and carries on
    // with the animation already running.
    wk->routine_no[2] = next;
    p.scr_pos_set_flag = scr;
}

// Jump starts of a jump attack or air throw made on the floor: the jump of
// the posture, the motion only while rising below `low`.
void rise_below(WORK* wk, s16 low) {
    // With low at 16, a fighter rising at height 15 is moved and stays in this step; at height 16,
    // or once it stops rising, step 2 takes over. The animation does not advance in here.
    if (wk->mvxy.a[1].sp > 0 && height_of(wk) < low) {
        add_mvxy_speed(wk);
        cal_mvxy_speed(wk);
        return;
    }
    sub(wk) = 2;
}

void throw_window(WORK* wk) {
    PLW& p = me(wk);
    if (p.cat_break_ok_timer) p.cat_break_reserve = 1;
}

using Handler = void (*)(WORK*);

// A row for every character.
struct DelayRows {
    const u8* row[20];
};
// Gives the three uniform tables the same shape as cjdr_blocking_table, so get_cjdR can reach all
// four through one pointer type.
constexpr DelayRows everyone(const u8* r) {
    DelayRows t{};
    for (const u8*& p : t.row) p = r;
    return t;
}
constexpr DelayRows kHitsRows = everyone(cjdr_hits_type3);
constexpr DelayRows kDefenseRows = everyone(cjdr_defense_type3);
constexpr DelayRows kKaraburiRows = everyone(cjdr_karaburi_type3);

}  // namespace

const u8* const (&cjdr_hits_table)[20] = kHitsRows.row;
const u8* const (&cjdr_defense_table)[20] = kDefenseRows.row;
const u8* const (&cjdr_karaburi_table)[20] = kKaraburiRows.row;
const u8* const cjdr_blocking_table[20] = {
    cjdr_blocking_type0, cjdr_blocking_type1, cjdr_blocking_type1, cjdr_blocking_type1, cjdr_blocking_type0,
    cjdr_blocking_type2, cjdr_blocking_type1, cjdr_blocking_type0, cjdr_blocking_type1, cjdr_blocking_type1,
    cjdr_blocking_type1, cjdr_blocking_type0, cjdr_blocking_type1, cjdr_blocking_type2, cjdr_blocking_type0,
    cjdr_blocking_type1, cjdr_blocking_type1, cjdr_blocking_type1, cjdr_blocking_type2, cjdr_blocking_type1};

void Attack_00000(WORK* wk) {
    // Cleared on each call before hand_over, so the flag becomes 1 only on the frame that passes
    // to state 4.
    me(wk).scr_pos_set_flag = 0;
    hand_over(wk, 4, 1);
}

// Second link of the chain from state 0 to 4 to 1; its type-20 frame gives scr_pos_set_flag back
// as 0.
void Attack_04000(WORK* wk) { hand_over(wk, 1, 0); }

void Attack_01000(WORK* wk) {
    // Like states 0 and 4 at the start, but it loads the speed row as well, ready for the take-off
    // frame.
    if (sub(wk) == 0) {
        facing_start(wk, 4);
        motion_row(wk);
        return;
    }
    take_off_fly_land(wk);
}

void Attack_02000(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        facing_start(wk, 4);
        motion_row(wk);
        return;
    case 1: animate_to_take_off(wk); return;
    // The same frame type serves twice: in step 1 it starts the slide, here it ends it. The
    // fall-through moves and animates in one call, and the step stays 2 after the stop.
    case 2:
        // Slides until a type-1 frame stops it.
        cal_mvxy_speed(wk);
        add_mvxy_speed(wk);
        [[fallthrough]];
    case 3:
        char_move(wk);
        if (took(wk, kTakeOff)) reset_mvxy_data(wk);
        return;
    default: return;
    }
}

void Attack_03000(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        get_cancel_timer(wk);
        // From the floor, the fighter needs a jump speed chosen by its posture. Already airborne,
        // it keeps the speed and facing it has.
        if (!in_air(wk)) {
            hoken_muriyari_chakuchi(wk);
            face_and_lever(wk);
            Normal_18000_init_unit(wk, wk->pat_status);
        }
        anim(wk, 4);
        return;
    case 1:
        rise_below(wk, 16);
        if (sub(wk) != 2) return;
        [[fallthrough]];
    case 2:
        jumping_union_process(wk, 3);
        // Landing has changed the step to 3, and a landed fighter must not be sent back into the
        // jump.
        if (sub(wk) != 2) return;
        check_ja_nmj_dummy_RTNM(wk);
        if (wk->cg_type == kFree) {
            if (!(me(wk).spmv_ng_flag & 0x00100000) && ja_nmj_rno_change(wk)) {
                // On in the normal jump from where it is.
                wk->routine_no[1] = 0;
                // Step 1 joins the normal jump after its start, so the flight goes on with the
                // present speed and height; ja_nmj_rno_change has already chosen the jump state.
                sub(wk) = 1;
            }
            // Cleared even when the change is refused. The watcher then raises the signal again on
            // a later call, so the attempt repeats until landing.
            wk->cg_type = 0;
        }
        return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void Attack_05000(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        face(wk);
        anim(wk, 5);
        // Started in the air, it skips the take-off and is already flying; from the floor it is
        // set down and waits for the type-1 frame.
        if (in_air(wk)) {
            sub(wk) = 2;
            char_move_wca(wk);
        } else {
            hoken_muriyari_chakuchi(wk);
        }
        me(wk).cancel_timer = 0;
        return;
    case 1:
        animate_to_take_off(wk);
        // True only on the call in which the fighter leaves the floor, so the effect is made once,
        // and an airborne start has none.
        if (sub(wk) == 2) effect_G6_init(wk, wk->weight_level);
        return;
    default: take_off_fly_land(wk); return;
    }
}

void Attack_06000(WORK* wk) {
    me(wk).scr_pos_set_flag = 0;
    Attack_07000(wk);
}

void Attack_07000(WORK* wk) {
    if (sub(wk) == 0) {
        sub(wk) = 1;
        hoken_muriyari_chakuchi(wk);
        get_cancel_timer(wk);
        anim(wk, 5);
    } else if (sub(wk) == 1) {
        char_move(wk);
    }
    // Tested after both branches, so a mark on the very first frame also turns the fighter. No
    // turn is made at the start itself.
    if (took(wk, kMark)) face(wk);
}

void Attack_08000(WORK* wk) {
    WORK_MVXY& m = wk->mvxy;
    switch (sub(wk)) {
    case 0: {
        sub(wk) = 1;
        if (!in_air(wk)) {
            face(wk);
            wk->xyz[1].cal = 0;
            // The rows of the jumps by posture, 12 read as 10.
            s32 r = (((static_cast<s32>(wk->pat_status) - 20) / 2) & 3) + 9;
            // Posture 20 gives row 9, 22 gives 10 and 24 gives 11; 26 gives 12 and is turned into
            // 10.
            if (r == 12) r = 10;
            setup_mvxy_data(wk, static_cast<u32>(r));
        }
        get_cancel_timer(wk);
        anim(wk, 4);
        // From here on index holds the next speed row to use, not the one loaded above.
        m.index = static_cast<u16>(row(wk).data_ix);
        return;
    }
    case 1:
        char_move(wk);
        if (took(wk, kTakeOff)) {
            sub(wk) = 2;
        } else if (took(wk, kMark)) {
            // Kept in a local so that the increment builds on the row used, whatever
            // setup_mvxy_data leaves in index. With data_ix 40, the first mark loads row 40 and
            // the second row 41.
            const u16 next = m.index;
            setup_mvxy_data(wk, next);
            m.index = static_cast<u16>(next + 1);
        }
        return;
    case 2:
        jumping_union_process(wk, 3);
        // In flight a mark adds its row to the present speed instead of replacing it, and only
        // while the landing has not yet changed the step.
        if (sub(wk) == 2 && took(wk, kMark)) {
            const u16 next = m.index;
            add_to_mvxy_data(wk, next);
            m.index = static_cast<u16>(next + 1);
        }
        return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void Attack_09000(WORK* wk) {
    if (sub(wk) == 0) {
        sub(wk) = 1;
        hoken_muriyari_chakuchi(wk);
        get_cancel_timer(wk);
        anim(wk, 5);
        motion_row(wk);
        if (took(wk, kMark)) face(wk);
        return;
    }
    if (sub(wk) == 1) {
        // Differs from the shared take-off step in that marks turn the fighter while it is still
        // on the floor.
        char_move(wk);
        if (took(wk, kMark)) face(wk);
        if (!took(wk, kTakeOff)) return;
        add_mvxy_speed(wk);
        sub(wk) = 2;
        return;
    }
    take_off_fly_land(wk);
}

void Attack_10000(WORK* wk) {
    PLW& p = me(wk);
    WORK_MVXY& m = wk->mvxy;
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        hoken_muriyari_chakuchi(wk);
        face(wk);
        p.cancel_timer = 0;
        anim(wk, 5);
        motion_row(wk);
        // Length of the hang in step 3, set in advance because that step only counts it down.
        wk->dir_timer = 3;
        if (took(wk, kMark)) sub(wk) = 2;
        grade_add_leap_attack(wk->id);
        return;
    case 1:
        char_move(wk);
        if (!took(wk, kMark)) return;
        sub(wk) = 2;
        [[fallthrough]];
    case 2: {
        jumping_union_process(wk, 4);
        const u8 result = wk->hf.b.player;
        // Goes on flying until the attack has a result; if it lands first, the result no longer
        // matters.
        if (sub(wk) != 2 || result == 0) return;
        // A hit is tested first: it quarters the forward speed, 400 becoming 100, and leaves the
        // vertical speed alone.
        if (result & 0x03) {
            m.a[0].sp /= 4;
            sub(wk) = 4;
        } else if (result & 0x30) {
            // Guarded: it hangs, then falls.
            m.a[0].sp /= 4;
            m.a[1].sp = 0;
            sub(wk) = 3;
        } else if (result & 0xC0) {
            // Thrown back at half speed, 400 becoming -200, and falling at once without the hang.
            m.a[0].sp = -(m.a[0].sp / 2);
            m.a[1].sp = 0;
            sub(wk) = 4;
        }
        return;
    }
    case 3:
        // From 3, two calls return with the fighter held still, and the third falls through into
        // the drop.
        if (--wk->dir_timer > 0) return;
        sub(wk) = 4;
        [[fallthrough]];
    case 4: jumping_union_process(wk, 5); return;
    case 5: char_move(wk); return;
    default: return;
    }
}

void Attack_14000(WORK* wk) {
    PLW& p = me(wk);
    p.scr_pos_set_flag = 0;
    if (sub(wk) == 0) {
        sub(wk) = 1;
        hoken_muriyari_chakuchi(wk);
        face_and_lever(wk);
        anim(wk, 4);
        // Opens the window before throw_window runs below, so the reserve is already made on the
        // first call.
        p.cat_break_ok_timer = 6;
    } else if (sub(wk) == 1) {
        char_move(wk);
    }
    throw_window(wk);
}

void Attack_15000(WORK* wk) {
    PLW& p = me(wk);
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        if (!in_air(wk)) {
            wk->xyz[1].cal = 0;
            face_and_lever(wk);
            Normal_18000_init_unit(wk, wk->pat_status);
        }
        p.cat_break_ok_timer = 6;
        anim(wk, 4);
        break;
    case 1:
        // The height below 0 never holds: it flies from its next frame.
        rise_below(wk, 0);
        if (sub(wk) != 2) break;
        [[fallthrough]];
    case 2: jumping_union_process(wk, 3); break;
    // Leaves without reaching throw_window: once landed, the air throw makes no further reserve.
    case 3: char_move(wk); return;
    default: return;
    }
    throw_window(wk);
}

namespace {
// Indexed by routine_no[2]; states 11 to 13 share the handler of state 0.
constexpr Handler plpat_lv_00[16] = {Attack_00000, Attack_01000, Attack_02000, Attack_03000,
                                     Attack_04000, Attack_05000, Attack_06000, Attack_07000,
                                     Attack_08000, Attack_09000, Attack_10000, Attack_00000,
                                     Attack_00000, Attack_00000, Attack_14000, Attack_15000};

}  // namespace

void Player_attack(WORK* wk) {
    PLW& p = me(wk);
    clear_frame_flags(p);
    p.guard_flag = 3;
    check_em_tk_power_off(wk, &em(wk).wu);
    const s16 state = wk->routine_no[2];
    // Has to run before the dispatch, because the handlers raise the step in their first call and
    // the reset would then be missed.
    if (sub(wk) == 0) {
        p.caution_flag = 1;
        p.dm_vital_backup = 0;
        p.dm_vital_use = 0;
        p.total_att_hit_ok = 0;
        p.hsjp_ok = 0;
        if (state >= 0 && state < 16) clear_chainex_check(wk->id);
    } else {
        pp_pulpara_remake_at(wk);
    }
    jumping_guard_type_check(wk);
    if (state < 0) {
        bad_state_entry(wk, kAttackState, state);
    } else if (state < 16) {
        // The common states drop these two super art fields; a character's own states leave them
        // as they are.
        if (p.sa) p.sa->saeff_ok = p.sa->saeff_mp = 0;
        plpat_lv_00[state](wk);
    } else if (p.player_number >= 0 && p.player_number < 20) {
        plxx_extra_attack_table[p.player_number](wk);
    }
    // Drawing depth relative to the opponent. With its my_priority at 32, the result is 29
    // normally, 33 for cg_prio 1, and 25 for 2 or 3.
    s16 z = static_cast<s16>(em(wk).wu.my_priority - 3);
    if (wk->cg_prio == 1) z = static_cast<s16>(z + 4);
    else if (wk->cg_prio == 2 || wk->cg_prio == 3) z = static_cast<s16>(z - 4);
    wk->next_z = z;
}

void get_cancel_timer(WORK* wk) { me(wk).cancel_timer = me(wk).tc_1st_flag ? 0 : 2; }

// Puts the fighter on the floor at once: height 0, or the car's floor when it stands on the car in
// that bonus game.
void hoken_muriyari_chakuchi(WORK* wk) {
    const s16 floor = Bonus_Game_Flag == kCarGame && me(wk).bs2_on_car ? bs2_floor[2] : 0;
    // The height's whole part sits in the upper 16 bits, so 40 is stored as 2621440 and any
    // fraction is lost. The unsigned steps avoid shifting a negative number.
    wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(floor)) << 16);
}

s32 ja_nmj_rno_change(WORK* wk) {
    const u8 ps = wk->pat_status;
    // Only the even postures 14 to 30 have a jump state: 14 gives 18, 20 gives 21 and 30 gives 26.
    // Anything else leaves the state untouched.
    if (ps < 14 || ps > 30 || (ps & 1)) return 0;
    wk->routine_no[2] = static_cast<s16>(18 + (ps - 14) / 2);
    return 1;
}

void check_ja_nmj_dummy_RTNM(WORK* wk) {
    PLW& p = me(wk);
    if (height_of(wk) <= 0) {
        p.ja_nmj_rno = 0;
        return;
    }
    const bool active = wk->cg_ja.atix != 0 || wk->cg_ja.caix != 0;
    const bool live = active && wk->att_hit_ok != 0;
    // Stages: 0 waits for an attack box, 1 lasts while it can still hit, 2 counts the delay, 3
    // releases. An attack that becomes live again goes back to 1, which suits moves with several
    // hits; reaching the floor resets to 0.
    switch (p.ja_nmj_rno) {
    case 0:
        if (active) p.ja_nmj_rno = 1;
        return;
    case 1:
        if (live) return;
        // Read once at the end of the active time, so the delay depends on how the attack ended. A
        // value of 9 means nine calls of stage 2.
        p.ja_nmj_cnt = get_cjdR(wk);
        p.ja_nmj_rno = 2;
        return;
    case 2:
        if (live) {
            p.ja_nmj_rno = 1;
            return;
        }
        if (--p.ja_nmj_cnt == 0) p.ja_nmj_rno = 3;
        return;
    // The release waits until the boxes are gone and no other frame signal is pending, so it does
    // not overwrite one.
    case 3:
        if (live) p.ja_nmj_rno = 1;
        else if (!active && wk->cg_type == 0) wk->cg_type = kFree;
        return;
    default: return;
    }
}

u8 get_cjdR(WORK* wk) {
    const u8 result = wk->hf.b.player;
    // Bits 1 and 2 of the move's kind choose the pair, the result chooses within it. Kind 2 with
    // result 0x80 gives index 3, which for character 0 is 9 in the blocking table.
    const u32 ix = (wk->kind_of_waza & 6u) + ((result & 0xA2) ? 1u : 0u);
    s16 ch = me(wk).player_number;
    if (ch < 0 || ch >= 20) ch = 0;
    const u8* const* table = cjdr_karaburi_table;
    // An attack that can still hit, or has no result, takes the karaburi row. So does a result
    // matching none of the masks, because the pointer starts there.
    if (wk->att_hit_ok || result == 0) table = cjdr_karaburi_table;
    else if (result & 0x03) table = cjdr_hits_table;
    else if (result & 0xC0) table = cjdr_blocking_table;
    else if (result & 0x30) table = cjdr_defense_table;
    return table[ch][ix];
}
