/*
 * Runs the throwing fighter's states while it holds its partner. Each frame Player_catch sets the
 * flags, runs the handler picked by routine_no[2] and then tests for an escape. The handlers step
 * through routine_no[3], advance the animation and treat its cg_type as a command: types from 10
 * up are read by the single states, the lower ones mostly by catch_cg_type_check. A handled type
 * is overwritten so that it does not act a second time. The moving throws keep their place in the
 * move table in mvxy.index.
 */
#include "Source/Game/fighters/pl_catch.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/hit_marks.h"
#include "Source/Game/fighters/attack_check.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/damage.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/hit_resolve.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {

// The low bit of id picks the record, so wk has to be one of the two fighters.
PLW& me(const WORK* wk) { return plw[wk->id & 1]; }
WORK& opponent(const WORK* wk) { return plw[(wk->id + 1) & 1].wu; }
s16& sub(WORK* wk) { return wk->routine_no[3]; }
bool is_fighter(const WORK* wk) { return wk && wk->work_id == 1; }
// The held partner, when it is a fighter (only fighters take throw damage).
WORK* partner(const WORK* wk) { return is_fighter(wk->hit_adrs) ? wk->hit_adrs : nullptr; }
PLW& as_fighter(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }
s16 first_row(const WORK* wk) { return me(wk).as ? me(wk).as->data_ix : 0; }

// The motion row counter of the moving throws: the row last loaded (or
// the next one, once advanced).
u16& counter(WORK* wk) { return wk->mvxy.index; }
void load_row(WORK* wk) { setup_mvxy_data(wk, counter(wk)); }
void load_row_and_advance(WORK* wk) {
    // Kept in a local because loading writes the index itself. The counter moves on even when the
    // row was refused.
    const u16 row = counter(wk);
    setup_mvxy_data(wk, row);
    counter(wk) = static_cast<u16>(row + 1);
}
void add_row_and_advance(WORK* wk) {
    const u16 row = counter(wk);
    add_to_mvxy_data(wk, row);
    counter(wk) = static_cast<u16>(row + 1);
}

// Sub-step 0 of every catching state: the throw animation, then sub-step 1.
bool started(WORK* wk, s16 index) {
    // True tells the caller that the animation began in this call, so it is not advanced in the
    // same frame.
    if (sub(wk) != 0) return false;
    set_char_move_init_ca(wk, 2, index);
    sub(wk) = 1;
    return true;
}

void animate(WORK* wk) {
    char_move(wk);
    catch_cg_type_check(wk);
}

// Later frames neither advance the animation nor act on its frame types.
void Catch_00000(WORK* wk) { started(wk, wk->char_index); }

void Catch_01000(WORK* wk) {
    if (!started(wk, wk->char_index)) animate(wk);
}

void Catch_02000(WORK* wk) {
    const WORK* tk = wk->hit_adrs;
    // The animations lie in a run by partner weight: char_index 40 with weight_level 2 plays 42.
    // Without a partner the first one is used.
    if (!started(wk, static_cast<s16>(wk->char_index + (tk ? tk->weight_level : 0)))) animate(wk);
}

void Catch_03000(WORK* wk) {
    if (started(wk, wk->char_index)) return;
    char_move(wk);
    // Has to come before catch_cg_type_check, which clears type 7 and switches to the next state;
    // the motion loaded here goes along into that state.
    if (wk->cg_type == 7) setup_mvxy_data(wk, static_cast<u32>(static_cast<u16>(first_row(wk))));
    catch_cg_type_check(wk);
}

void Catch_04000(WORK* wk) {
    if (sub(wk) == 0) {
        reset_mvxy_data(wk);
        // Set separately, since the reset leaves the index as it was. With data_ix 12, type 20
        // loads row 12 and type 30 loads row 13.
        counter(wk) = static_cast<u16>(first_row(wk));
        started(wk, wk->char_index);
        return;
    }
    switch (sub(wk)) {
    case 1:
        char_move(wk);
        if (wk->cg_type == 20) {
            wk->cg_type = 0;
            load_row_and_advance(wk);
            sub(wk) = 2;
        }
        break;
    case 2:
        jumping_union_process(wk, 1);
        if (wk->cg_type == 30) {
            wk->cg_type = 0;
            load_row(wk);
            sub(wk) = 3;
        }
        break;
    case 3: jumping_union_process(wk, 4); break;
    default: char_move(wk); break;
    }
    catch_cg_type_check(wk);
}

// Hops: each type 22 loads, each type 20 adds the next motion row.
void hop_rows(WORK* wk) {
    // A type 22 row replaces the current speeds, while a type 20 row is summed onto them.
    if (wk->cg_type == 22) {
        wk->cg_type = 0;
        load_row_and_advance(wk);
    } else if (wk->cg_type == 20) {
        wk->cg_type = 0;
        add_row_and_advance(wk);
    }
}

void Catch_05000(WORK* wk) {
    if (started(wk, wk->char_index)) return;
    switch (sub(wk)) {
    case 1:
        char_move(wk);
        hop_rows(wk);
        // Type 1 switches back and forth between steps 1 and 2, so one animation can alternate
        // between them as often as it needs. Type 22 is read in step 1 only.
        if (wk->cg_type == 1) {
            wk->cg_type = 0;
            sub(wk) = 2;
        }
        break;
    case 2:
        jumping_union_process(wk, 1);
        if (wk->cg_type == 20) {
            wk->cg_type = 0;
            add_row_and_advance(wk);
        } else if (wk->cg_type == 1) {
            wk->cg_type = 0;
            sub(wk) = 1;
        }
        break;
    default: char_move(wk); break;
    }
    catch_cg_type_check(wk);
}

void Catch_06000(WORK* wk) {
    if (sub(wk) == 0) {
        wk->dir_timer = 10;
        started(wk, wk->char_index);
        return;
    }
    // Fires once, on the tenth frame after the start; the test for a positive timer keeps it from
    // counting on below 0.
    if (wk->dir_timer > 0 && --wk->dir_timer == 0) pp_pulpara_maltrevo(wk);
    char_move(wk);
    if (wk->cg_type == 20) {
        wk->cg_type = 0;
        nise_combo_work(wk, &opponent(wk), 14);
    }
    catch_cg_type_check(wk);
}

// The run goes through its steps in order: wait for type 30, run until past the layer's limits,
// spend ten frames in step 3, wait until the opponent is held at an edge, then finish in step 5.
void Catch_07000(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        reset_mvxy_data(wk);
        counter(wk) = static_cast<u16>(first_row(wk));
        wk->dir_timer = 10;
        started(wk, wk->char_index);
        return;
    case 1:
        char_move(wk);
        if (wk->cg_type == 30) {
            wk->cg_type = 0;
            load_row_and_advance(wk);
            sub(wk) = 2;
            // The fighter may already be beyond the limits; then the run is skipped and the
            // following row is loaded at once.
            cat07_running_check(wk);
        }
        break;
    case 2:
        // Moving before accelerating lets the row's starting speed count in full on the first
        // frame.
        add_mvxy_speed(wk);
        cal_mvxy_speed(wk);
        char_move(wk);
        // The check has just changed the animation and the step, so the frame types are not looked
        // at in this frame.
        if (cat07_running_check(wk)) return;
        break;
    case 3:
        jumping_union_process(wk, 6);
        // The step is tested again because jumping_union_process may have changed it, and that
        // choice must not be overwritten.
        if (--wk->dir_timer <= 0 && sub(wk) == 3) sub(wk) = 4;
        return;
    case 4:
        jumping_union_process(wk, 6);
        // Either edge will do, as any non-zero micchaku_flag passes.
        if (sub(wk) == 4 && as_fighter(&opponent(wk)).micchaku_flag) {
            char_move_z(wk);
            sub(wk) = 5;
        }
        break;
    case 5: jumping_union_process(wk, 6); return;
    default: char_move(wk); return;
    }
    catch_cg_type_check(wk);
}

void Catch_08000(WORK* wk) {
    if (started(wk, wk->char_index)) return;
    animate(wk);
    if (wk->cg_type != 50) return;
    // Type 50 leaves the throw family for family 4, state 23, entered at sub-step 1 so that its
    // step 0 is not run.
    wk->routine_no[1] = 4;
    wk->routine_no[2] = 23;
    sub(wk) = 1;
}

using Handler = void (*)(WORK*);
// Indexed by routine_no[2]; the bound in Player_catch must change together with the size.
constexpr Handler plpca_lv_00[9] = {Catch_00000, Catch_01000, Catch_02000, Catch_03000, Catch_04000,
                                    Catch_05000, Catch_06000, Catch_07000, Catch_08000};

void setup_catch_process_flags(WORK* wk) {
    PLW& p = me(wk);
    clear_frame_flags(p);
    p.guard_flag = 3;
    // Together with the partner's tsukamare_f this makes check_damage_hosei treat the two as a
    // throwing pair.
    p.tsukami_f = 1;
    p.atemi_flag = 0;
    p.caution_flag = 0;
    if (p.sa) p.sa->saeff_ok = p.sa->saeff_mp = 0;
    p.cancel_timer = 0;
    p.hsjp_ok = 0;
    p.high_jump_flag = 0;
}

// The partner's recovery window at a damage frame of type 3.
void open_recovery(PLW& t) {
    // Without a backup_ok_timer the window stays closed. An earlier success is cleared so that it
    // cannot count for this throw.
    t.uot_cd_ok_flag = t.backup_ok_timer ? 1 : 0;
    t.ukemi_ok_timer = t.backup_ok_timer;
    t.ukemi_success = 0;
}

}  // namespace

void Player_catch(WORK* wk) {
    setup_catch_process_flags(wk);
    check_em_tk_power_off(wk, &opponent(wk));
    // Tested before the handler runs, since the handler moves sub-step 0 on to 1.
    if (sub(wk) == 0) pp_pulpara_catch(wk);
    const s16 state = wk->routine_no[2];
    if (state >= 0 && state < 9) plpca_lv_00[state](wk);
    else throw_data_error(wk, kCatchState, "plpca_lv_00", state);
    // Comes after the state, so an escape overrides whatever step the handler has just chosen.
    check_nagenuke(wk, wk->hit_adrs);
    // cg_prio 1 puts the thrower at the partner's priority + 1 and other non-zero values at - 3:
    // with 20, that is 21 or 17. At cg_prio 0 next_z is left alone.
    if (opponent(wk).routine_no[2] != 3 && wk->cg_prio)
        wk->next_z = static_cast<s16>(opponent(wk).my_priority + (wk->cg_prio == 1 ? 1 : -3));
}

void check_nagenuke(WORK* wk, WORK* tk) {
    if (!is_fighter(tk)) return;
    PLW& t = as_fighter(tk);
    // A throw marked with hazusenai_flag cannot be escaped unless cat_break_reserve is set.
    if (t.hazusenai_flag && !t.cat_break_reserve) return;
    // The handler may have left family 2 in this very frame; then it is too late to escape.
    if (me(wk).cat_break_ok_timer == 0 || wk->routine_no[1] != 2 || !check_nagenuke_cmd(tk)) return;
    wk->routine_no[1] = 0;
    // Each fighter's state depends on its own height, so one can take the low state (below 9)
    // while the other takes the high one.
    wk->routine_no[2] = height_of(wk) < 9 ? 48 : 50;
    sub(wk) = 0;
    wk->hit_stop = wk->dm_stop = 0;
    tk->routine_no[1] = 0;
    tk->routine_no[2] = height_of(tk) < 9 ? 47 : 49;
    tk->routine_no[3] = 0;
    tk->hit_stop = 1;
    tk->dm_stop = 0;
    fight_log("escape %d", tk->id & 1);
}

void catch_cg_type_check(WORK* wk) {
    if (wk->cg_type >= 10) return;
    WORK* tk = partner(wk);
    switch (wk->cg_type) {
    case 2:
        wk->cg_type = 0;
        if (tk) {
            setup_catch_atthit(wk, tk);
            add_combo_work(wk, tk);
        }
        grade_add_clean_hits(wk);
        fight_log("throw %d", wk->id & 1);
        break;
    case 3:
        // Type 4 has no case below, so the damage is dealt once however long the frame is shown.
        wk->cg_type = 4;
        if (!tk) break;
        subtract_cu_vital(tk);
        set_catch_hit_mark_pos(wk, tk);
        effect_02_init(wk, 0, 1, wk->rl_flag);
        pp_pulpara_remake_at_hit(wk);
        pp_pulpara_hit(wk, wk->kind_of_waza);
        pp_pulpara_remake_dm_all(tk, tk->dm_kind_of_waza);
        open_recovery(as_fighter(tk));
        break;
    // Deals damage as type 3 does, but without marks and with the recovery window closed.
    case 5:
        wk->cg_type = 0;
        if (!tk) break;
        subtract_cu_vital(tk);
        as_fighter(tk).ukemi_ok_timer = 0;
        as_fighter(tk).uot_cd_ok_flag = as_fighter(tk).ukemi_success = 0;
        break;
    case 6:
        wk->cg_type = 0;
        wk->rl_flag = static_cast<s8>(!wk->rl_flag);
        break;
    case 7:
        wk->cg_type = 0;
        wk->routine_no[1] = wk->cmmd.koc;
        wk->routine_no[2] = wk->cmmd.ix;
        wk->routine_no[3] = wk->cmmd.pat;
        break;
    case 8:
        wk->cg_type = 0;
        if (wk->hit_adrs) {
            // set_char_move_init_ca has already cut koc down to its low byte; with the escape
            // window still in the high byte this would be no valid family.
            wk->hit_adrs->routine_no[1] = wk->cmyd.koc;
            wk->hit_adrs->routine_no[2] = wk->cmyd.ix;
            wk->hit_adrs->routine_no[3] = wk->cmyd.pat;
        }
        grade_add_nml_nage(wk);
        break;
    case 9:
        grade_add_nml_nage(wk);
        wk->cg_type = 0;
        break;
    default: break;
    }
}

s32 cat07_running_check(WORK* wk) {
    const s16 x = xy_pos(wk->xyz[0]);
    const BG_LAYER& layer = bg_w.bgw[1];
    // The run may go 64 pixels past either limit: with limits 100 and 500 it continues for x from
    // 36 to 564.
    if (x >= layer.l_limit2 - 64 && x <= layer.r_limit2 + 64) return 0;
    char_move_cmja(wk);
    load_row_and_advance(wk);
    sub(wk) = 3;
    return 1;
}

void set_char_move_init_ca(WORK* wk, s16 koc, s16 index) {
    set_char_move_init(wk, koc, index);
    // Taken as unsigned so that the high byte shifts down without a sign: 0x1E04 gives a window of
    // 30 and leaves koc 4, while 0xC802 is held at 127 and leaves 2.
    const u16 k = static_cast<u16>(wk->cmyd.koc);
    // The timer is a signed byte: a longer window is held at 127 frames
    // rather than turning negative.
    me(wk).cat_break_ok_timer = static_cast<s8>((k >> 8) > 127 ? 127 : k >> 8);
    wk->cmyd.koc = static_cast<s16>(k & 0xFF);
}

void subtract_cu_vital(WORK* wk) {
    PLW& p = me(wk);
    // Remembered here because dm_vital may be set to 0 below, and the call after the block still
    // depends on whether there was damage.
    const bool damaged = wk->dm_vital != 0;
    if (damaged && p.dead_flag == 0) {
        Additinal_Score_DM(wk->dmg_adrs, wk->dm_ten_ix);
        add_sp_arts_gauge_hit_dm(wk);
        // Score and gauge have been credited by now; only the loss of vitality is cancelled.
        if (omop_vital_ix[wk->id & 1] == 5) wk->dm_vital = 0;
        wk->vital_new = static_cast<s16>(wk->vital_new - wk->dm_vital);
        if (wk->dm_nodeathattack && wk->vital_new < 0) wk->vital_new = 0;
        // Defeat needs a value below 0: vitality 10 survives damage of 10 with 0 left, while 11
        // ends it. With dm_nodeathattack set, the value has already been raised to 0.
        if (wk->vital_new < 0) {
            wk->vital_new = -1;
            p.dead_flag = 1;
            dead_voice_flag = 1;
            // The flag keeps the slow motion from being started a second time.
            if (round_slow_flag == 0) {
                set_conclusion_slow();
                round_slow_flag = 1;
            }
        } else if (p.py && p.py->flag == 0) {
            // Stun builds up only on a fighter that survives and is not yet stunned. With 50
            // stored, 20 added and a limit of 64, the sum of 70 sets the flag and the stored 50
            // stays.
            const s32 now = p.py->now.quantity.h + wk->dm_piyo;
            if (now >= p.py->genkai) {
                p.py->now.timer = 0;
                p.py->flag = 1;
            } else {
                p.py->now.quantity.h = static_cast<s16>(now);
            }
        }
    }
    if (damaged) pp_pulpara_remake_dm_all(wk, wk->dm_kind_of_waza);
    if (Mode_Type == 3 && Training_ID != (wk->id & 1))
        Training_Damage_Set(wk->dm_vital, static_cast<s16>(wk->dm_piyo), wk->kezurare_flag);
    // Cleared so that a later type 3 or 5 frame does not deal the same damage again.
    wk->dm_vital = 0;
    wk->dm_piyo = 0;
}

void throw_data_error(const WORK* wk, BadStateTable table, const char* name, s16 v) {
    if (first_bad_entry(wk, table, v))
        flLogOut("data error: fighter %d character %d: %s has no entry %d\n", wk->id, me(wk).player_number, name, v);
}
