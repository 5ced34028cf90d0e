/*
 * Turns the hits a side takes into queued windows, slides the oldest one in and credits its points
 * to the other side. Once per step combo_cont_main runs combo_control, which spots an event or the
 * end of a combo and calls combo_window_push, then combo_window_trans, which moves the front
 * window through slide, payment and hold. The two halves share a ring of five windows per side.
 * hit_num, sa_kind and first_attack are shared by both sides, so they must be set just before the
 * push that reads them, and the combo records may be cleared only after it.
 */
#include "Source/Game/rules/combo_window.h"

#include <algorithm>
#include <cstring>

#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/score_disp.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/plw_combo.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/sound_req.h"

// Ring state per side: cst_read is the window on screen, cst_write the next slot to fill. Equal
// cursors mean either empty or full, and cmb_stock tells which.
s8 cmb_stock[2];
u8 cst_write[2];
u8 cst_read[2];
COMBO_STOCK cmst_buff[2][kComboStockMax];
u8 end_flag[2];
s16 score_calc[2][12];
s8 bonus_pts[2];
s8 rever_attack[2];
s8 sarts_finish_flag[2];
s8 first_attack;
s16 hit_num;
u8 sa_kind;
s8 last_hit_time;
ComboWindowDrawn combo_drawn[2];
u32 combo_best_sound_requests;

namespace {

// {base, rate per further hit} by row: rows 0..3 two kinds each, rows 4..11
// a group of eight.
constexpr u16 combo_score_tbl[12][2] = {
    {300, 200},   {500, 400},   {1000, 600},  {1000, 600},  {2000, 800},  {3000, 600},
    {4000, 800},  {5000, 1000}, {6000, 2000}, {8000, 2000}, {9000, 3000}, {10000, 4000},
};
// Both tables are indexed by window kind 0..6: slide steps of the message, then hold frames after
// payment. Kind 5 carries no points line, so its hold comes from kMessageOnlyHold instead.
constexpr u8 cmb_window_move_tbl[7] = {12, 16, 20, 16, 12, 10, 12};
constexpr u8 cmb_window_time_tbl[7] = {28, 40, 60, 60, 50, 50, 24};
constexpr s16 kMessageOnlyHold = 36;
constexpr s16 kPointsDelay = 8;
// The largest amount the four digits of a window can show, as they count hundreds.
constexpr u32 kPointsLimit = 999'900;
constexpr u32 kFirstHitPoints = 1'500;
constexpr u16 kBestComboSound = 156;

// Cell column of a line after n slide steps: side 0's windows enter from
// the right edge of the 48-cell picture, side 1's from the left.
constexpr u8 pos_after(s16 PL, s32 n) { return static_cast<u8>(PL == 0 ? 47 - (n - 1) : n - 1); }

s16 scorer(s16 PL) { return static_cast<s16>(1 - PL); }
// Reads the counters as one flat run, the same layout damage.cpp fills: kind 37 is
// kind_of[4][2][1], since 4*8 + 2*2 + 1 = 37.
s16 kind_count(s16 PL, s32 k) { return (&combo_type[PL].kind_of[0][0][0])[k]; }
// Masking with 63 folds the high kinds down, so 100 counts as 36 and passes, while 70 counts as 6
// and does not.
bool super_art_class(s32 k) { return (k & 63) >= 32; }
bool knocked_out(s16 PL) { return Conclusion_Flag && Conclusion_Type == 0 && Loser_id == PL; }
u8 finish_kind(s32 k) { return (k & 63) < 48 ? 2 : 3; }
// Reads sa_kind, so the caller has to set it before pushing a window of kind 2 or 3.
u32 finish_points() { return sa_kind == 2 ? 20'000 : 30'000; }

bool score_shown(s16 PLS) { return Mode_Type == 1 || plw[PLS].wu.operator_ != 0; }

// Forgets side PL's finished combo. Call it after the push, because SCORE_CALCULATION reads the
// counters and bonus units cleared here.
void combo_hensuu_clear(s16 PL) {
    combo_type[PL] = PLW_COMBO{};
    combo_rp_clear_check(PL);
    std::memset(calc_hit[PL], 0, sizeof calc_hit[PL]);
    std::memset(score_calc[PL], 0, sizeof score_calc[PL]);
    bonus_pts[PL] = 0;
    hit_num = 0;
    tr_data[PL].total_damage = 0;
}

// For a single hit that ends the fight: there is no combo window, so the finish gets a window of
// its own, kind 3, worth just the finish points.
void super_arts_finish_check(s16 PL) {
    const s32 k = combo_type[PL].new_dm;
    if (!knocked_out(PL) || !super_art_class(k)) return;
    sa_kind = finish_kind(k);
    combo_window_push(PL, 3);
}

// Closes a combo of two or more hits: gathers the bonus units, picks the window kind, pushes and
// clears. Units are priced later by SCORE_CALCULATION at the rate of the last row hit.
void check_and_set_combo(s16 PL) {
    hit_num = std::min<s16>(combo_type[PL].total, 99);
    training_disp_data_set(PL, hit_num);
    // The combo that began with the fight's first hit earns two units, and the state moves to 3 so
    // no later combo can claim them.
    if ((first_attack == 1 || first_attack == 2) && first_attack - 1 == PL) {
        first_attack = 3;
        bonus_pts[PL] += 2;
    }
    // The side dealing this combo is still in the move that was latched as a reversal, which adds
    // one unit.
    if (rever_attack[scorer(PL)] == 1) bonus_pts[PL] += 1;
    s32 lowest = -1;
    // The search stops at the lowest kind from 32 to 71 that landed. Finding none leaves window
    // kind 0.
    for (s32 k = 32; k < 72 && lowest < 0; ++k)
        if (kind_count(PL, k) != 0) lowest = k;
    s16 kind = 0;
    if (lowest >= 0) {
        kind = 1;
        // Kind 2 needs both a knock-out and a deciding hit of the super-art class, as a super art
        // earlier in the combo is not enough. It adds sa_kind units here and the flat finish
        // points in the push.
        if (knocked_out(PL) && sarts_finish_flag[PL]) {
            kind = 2;
            sa_kind = finish_kind(lowest);
            bonus_pts[PL] += sa_kind;
        }
    }
    combo_window_push(PL, kind);
    combo_hensuu_clear(PL);
}

void end_window(s16 PL) {
    cst_read[PL] = static_cast<u8>((cst_read[PL] + 1) % kComboStockMax);
    --cmb_stock[PL];
}

void draw_message(s16 PL, const COMBO_STOCK& w, u8 n) {
    combo_drawn[PL].message = n;
    combo_message_set(static_cast<u8>(PL), static_cast<u8>(w.kind), pos_after(PL, n), n, w.hit_hi, w.hit_low);
}

void draw_points(s16 PL, const COMBO_STOCK& w, u8 cells, u8 step) {
    combo_drawn[PL].pts_cells = cells;
    combo_drawn[PL].pts_step = step;
    combo_pts_set(static_cast<u8>(PL), pos_after(PL, step), cells, w.pts_digit, w.first_digit);
}

// The hold: the window ends, undrawn, on the frame its time runs out.
bool hold(s16 PL, COMBO_STOCK& w, bool paused) {
    // The count drops before the test, so a hold of 60 draws on 59 frames and ends on the 60th.
    // The false result tells the caller not to draw the points line of a window that has left the
    // queue.
    if (!paused && --w.timer[1] == 0) {
        end_window(PL);
        return false;
    }
    draw_message(PL, w, w.x_posnum[0]);
    return true;
}

// Runs once per window, since moving to routine 2 leaves the state that calls it.
void pay_window(s16 PL, COMBO_STOCK& w) {
    w.timer[1] = cmb_window_time_tbl[w.kind];
    SCORE_PLUS(scorer(PL), w.pts);
    if (score_shown(scorer(PL))) Score_Sub();
    w.routine_num = 2;
}

void slide_with_points(s16 PL, COMBO_STOCK& w, bool paused) {
    u8& end = end_flag[PL];
    // move[1] is one more than the cells of the points line, so this is its full length.
    const u8 whole = static_cast<u8>(w.move[1] - 1);
    switch (w.routine_num) {
        case 0:
            // end_flag belongs to the side, not to the window, so the bits left by the previous
            // window must go first.
            end = 0;
            w.move[0] = cmb_window_move_tbl[w.kind];
            w.x_posnum[0] = w.x_posnum[1] = 0;
            w.timer[0] = kPointsDelay;
            w.routine_num = 1;
            return;
        case 1:
            // Step 0 has no column: pos_after would give 48 for side 0 and 255 for side 1.
            if (w.x_posnum[0] != 0) draw_message(PL, w, w.x_posnum[0]);
            if (!paused && !(end & 1)) {
                if (w.x_posnum[0] < w.move[0]) ++w.x_posnum[0];
                else end |= 1;
            }
            if (end & 2) {
                draw_points(PL, w, whole, w.x_posnum[1]);
            } else {
                // From 8 the delay falls below zero on the ninth unpaused frame, when the points
                // line takes its first step. It is first drawn a frame later.
                if (!paused) --w.timer[0];
                if (w.timer[0] < 0) {
                    // The line runs two cells on after it is whole.
                    if (w.x_posnum[1] < w.move[1] + 2) {
                        if (w.x_posnum[1] != 0) draw_points(PL, w, std::min(w.x_posnum[1], whole), w.x_posnum[1]);
                        if (!paused) ++w.x_posnum[1];
                    } else {
                        end |= 2;
                        draw_points(PL, w, whole, w.x_posnum[1]);
                    }
                }
            }
            // Payment waits for message and points line, whichever arrives last. With a 12-step
            // message and 1600 points (move[1] is 7), the message is in on frame 13, the points
            // line on frame 18, and frame 18 pays.
            if (!paused && end == 3) pay_window(PL, w);
            return;
        default:
            if (hold(PL, w, paused)) draw_points(PL, w, whole, w.x_posnum[1]);
            return;
    }
}

void slide_message_only(s16 PL, COMBO_STOCK& w, bool paused) {
    switch (w.routine_num) {
        case 0:
            w.move[0] = cmb_window_move_tbl[w.kind];
            // Starts at step 1 because this path draws without testing for step 0.
            w.x_posnum[0] = 1;
            w.routine_num = 1;
            return;
        case 1:
            if (!paused) {
                if (w.x_posnum[0] < w.move[0]) {
                    ++w.x_posnum[0];
                } else {
                    w.timer[1] = kMessageOnlyHold;
                    w.routine_num = 2;
                }
            }
            draw_message(PL, w, w.x_posnum[0]);
            return;
        default:
            hold(PL, w, paused);
            return;
    }
}

}  // namespace

void combo_cont_init() {
    for (s16 PL = 0; PL < 2; ++PL) {
        cmb_stock[PL] = 0;
        cst_read[PL] = cst_write[PL] = 0;
        rever_attack[PL] = 0;
        bonus_pts[PL] = 0;
        sarts_finish_flag[PL] = 0;
        cmb_calc_now[PL] = 0;
        combo_type[PL] = PLW_COMBO{};
        remake_power[PL] = PLW_COMBO{};
        std::memset(calc_hit[PL], 0, sizeof calc_hit[PL]);
        std::memset(score_calc[PL], 0, sizeof score_calc[PL]);
        end_flag[PL] = 0;
        combo_drawn[PL] = ComboWindowDrawn{};
    }
    first_attack = 0;
    hit_num = 0;
    sa_kind = 0;
    cmb_all_stock = 0;
    last_hit_time = 0;
    std::memset(static_cast<void*>(cmst_buff), 0, sizeof cmst_buff);
}

void combo_cont_main() {
    // Cleared before the early returns, so a frame that draws nothing reports nothing.
    combo_drawn[0] = combo_drawn[1] = ComboWindowDrawn{};
    if (Stop_Combo) {
        // The attract loop's fights start every frame from clear records.
        if (Demo_Flag == 0) combo_cont_init();
        return;
    }
    if (Demo_Flag == 0) return;
    // Any pause stops detection, but the windows are still drawn. Whether they also move is
    // decided by bit 0x80 in combo_window_trans.
    if (Game_pause != 0) {
        combo_window_trans(0);
        combo_window_trans(1);
    } else {
        // The side handled first alternates with the timer's parity. If both sides take their
        // first hit on the same frame, the one handled first claims first_attack, so a fixed order
        // would favour one side.
        const s16 first = (Game_timer & 1) ? 0 : 1;
        combo_control(first);
        combo_window_trans(first);
        combo_control(static_cast<s16>(1 - first));
        combo_window_trans(static_cast<s16>(1 - first));
    }
    cmb_all_stock = static_cast<u8>(cmb_stock[0] + cmb_stock[1]);
}

// Handles at most one event per call, in order of priority: reversal, parry, first hit, then the
// end of a combo. Each early return leaves the remaining conditions standing for the next call.
void combo_control(s16 PL) {
    PLW& p = plw[PL];
    const WORK& wu = p.wu;
    const PLW_COMBO& cb = combo_type[PL];
    // Each round takes its own record of the deciding hit.
    if (pcon_dp_flag == 0) {
        last_hit_time = 0;
        sarts_finish_flag[PL] = 0;
    }
    // A non-zero result means the combo is still going on, whatever the function's name suggests:
    // the code below waits while it is set.
    cmb_calc_now[PL] = check_combo_end(PL) ? 1 : 0;
    if (rever_attack[PL] == 0 && wu.routine_no[1] == 4 && wu.old_rno[1] == 1 && pcon_dp_flag == 0 &&
        wu.routine_no[2] >= 16) {
        // The latch holds until routine_no[1] leaves 4, so one move gives one window. Here PL is
        // the side that acts, hence the push under the other side's key, which sends the points to
        // PL.
        rever_attack[PL] = 1;
        combo_window_push(scorer(PL), 5);
        grade_add_reversal(PL);
        return;
    }
    if (rever_attack[PL] && wu.routine_no[1] != 4) rever_attack[PL] = 0;
    if (paring_bonus_r[PL]) {
        paring_bonus_r[PL] = 0;
        combo_window_push(scorer(PL), 6);
        return;
    }
    if (cb.total == 0) return;
    if (first_attack == 0) {
        first_attack = static_cast<s8>(PL + 1);
        combo_window_push(PL, 4);
        return;
    }
    // Judges the deciding hit once. Without last_hit_time, further hits on the beaten fighter
    // would overwrite whether a super art decided the round.
    if (pcon_dp_flag && last_hit_time == 0) {
        sarts_finish_flag[PL] = super_art_class(cb.new_dm) ? 1 : 0;
        last_hit_time = 1;
    }
    if (cmb_calc_now[PL]) return;
    // One hit is no combo: it updates the training readout, may earn the finish window, and is
    // then forgotten.
    if (cb.total == 1) {
        training_disp_data_set(PL, 1);
        super_arts_finish_check(PL);
        combo_hensuu_clear(PL);
        first_attack = 3;
        return;
    }
    check_and_set_combo(PL);
}

// Rows 0..3 pair up kinds 0..7, and rows 4..11 take the groups of eight from kind 8 to 71. hit is
// the running count across rows, so later rows are paid at a higher count.
u32 SCORE_CALCULATION(s16 PL) {
    s16* rows = score_calc[PL];
    for (s32 r = 0; r < 4; ++r) rows[r] = static_cast<s16>(kind_count(PL, 2 * r) + kind_count(PL, 2 * r + 1));
    for (s32 j = 0; j < 8; ++j) rows[4 + j] = calc_hit[PL][1 + j];
    s16 hit = 0;
    u32 score = 0;
    s32 last = -1;
    for (s32 r = 0; r < 12; ++r) {
        const s16 h = rows[r];
        if (h == 0) continue;
        last = r;
        hit = static_cast<s16>(hit + h);
        score += combo_score_tbl[r][0];
        // One hit in row 0 and two in row 1 give 300 + (500 + 400 * 2) = 1600. Two bonus units
        // then add 400 * 2, making 2400.
        if (h != 1) score += static_cast<u32>(combo_score_tbl[r][1] * (hit - 1));
    }
    // Bonus units of a combo with no scoring row (kinds 72..79 only) add nothing.
    if (bonus_pts[PL] != 0 && last >= 0) score += static_cast<u32>(combo_score_tbl[last][1] * bonus_pts[PL]);
    return score;
}

void combo_window_push(s16 PL, s16 KIND) {
    const s16 PLS = scorer(PL);
    u32 score = 0;
    if (KIND <= 2) {
        score = SCORE_CALCULATION(PL);
        grade_max_combo_check(PLS, hit_num);
    }
    switch (KIND) {
        case 2: score += finish_points(); break;
        case 3: score = finish_points(); break;
        case 4:
            score = kFirstHitPoints;
            grade_get_first_attack(PLS);
            break;
        case 5: score = 0; break;
        case 6: score = paring_counter[PLS] * 100u; break;
        default: break;
    }
    if (score >= 1'000'000) score = kPointsLimit;
    // With the ring full, the points are paid at once and no window is shown, so no waiting window
    // is overwritten.
    if (cmb_stock[PL] == kComboStockMax) {
        SCORE_PLUS(PLS, score);
        if (score_shown(PLS)) Score_Sub();
        return;
    }
    ++cmb_stock[PL];
    COMBO_STOCK& w = cmst_buff[PL][cst_write[PL]];
    w = COMBO_STOCK{};
    w.routine_num = 0;
    const u8 hits = static_cast<u8>(hit_num & 0xFF);
    w.hit_hi = static_cast<u8>(hits / 10);
    w.hit_low = static_cast<u8>(hits - 10 * w.hit_hi);
    w.kind = static_cast<s8>(KIND);
    w.pts_flag = KIND != 5 && (Mode_Type == 1 || Mode_Type == 5 || plw[PLS].wu.operator_ != 0) ? 1 : 0;
    w.pts = score;
    u32 rest = score, divisor = 100'000;
    w.first_digit = -1;
    // Splits from the top digit down. For 1600 the digits from index 3 to 0 are 0, 0, 1, 6,
    // first_digit is 1 and move[1] is 7. For 0 points first_digit stays -1 and move[1] is 5.
    for (s32 i = 3; i >= 0; --i) {
        w.pts_digit[i] = static_cast<s8>(rest / divisor);
        rest -= static_cast<u32>(w.pts_digit[i]) * divisor;
        divisor /= 10;
        if (w.first_digit < 0 && w.pts_digit[i] != 0) w.first_digit = static_cast<s8>(i);
    }
    w.move[1] = static_cast<u8>(w.first_digit + 6);
    cst_write[PL] = static_cast<u8>((cst_write[PL] + 1) % kComboStockMax);
    fight_log("combo %d kind %d hits %d points %u", PLS, KIND, KIND <= 2 ? hit_num : 0, score);
}

void combo_window_trans(s16 PL) {
    combo_drawn[PL] = ComboWindowDrawn{};
    if (cmb_stock[PL] == 0) return;
    // The trainee's own windows are dropped unseen.
    if (Mode_Type == 3 && PL == Training_ID) {
        end_window(PL);
        return;
    }
    // Only the oldest window moves. Later ones keep routine 0 until end_window brings them to the
    // front.
    COMBO_STOCK& w = cmst_buff[PL][cst_read[PL]];
    const bool paused = (Game_pause & 0x80) != 0;
    if (w.pts_flag) slide_with_points(PL, w, paused);
    else slide_message_only(PL, w, paused);
}

void SCORE_PLUS(s16 PL, u32 PTS) {
    add_capped_score(Score[PL][2], PTS);
    add_capped_score(Score[PL][Play_Type], PTS);
    fight_log("score %d +%u", PL, PTS);
}

void training_disp_data_set(s16 PL, s16 hnum) {
    TRAINING_DATA& tr = tr_data[PL];
    const u8 h = static_cast<u8>(hnum & 0xFF);
    // Equalling the maximum changes nothing, so the sound and the flags answer only to a longer
    // combo.
    if (tr.max_hitcombo >= h) return;
    if (Disp_Attack_Data) {
        if (PL != Champion) {
            SsRequest(kBestComboSound);
            ++combo_best_sound_requests;
        }
        tr.new_max_flag = 20;
        tr.frash_switch = 2;
    }
    tr.frash_flag = 0;
    tr.max_hitcombo = h >= 100 ? 99 : h;
}
