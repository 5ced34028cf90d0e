/*
 * Drives two independent pooled effects, each a state machine on routine_no[0]. The banner grows
 * by one width step a move, starts flashing shortly before full width, holds, then wipes out; its
 * colour state lives in globals, so one banner can run at a time. The picture waits hidden,
 * accelerates to a stop point fixed when it appears, rests, and accelerates on until it is out of
 * range.
 */
#include "Source/Game/presentation/challenger.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/perfect_disp.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/wrap_math.h"

// Eleven groups of four pairs: two flashes, then a hold of 18, 32, eight of
// 4 and a last, long one.
const u8 hnc_color_tbl[88] = {
    21, 2, 22, 1, 21, 2, 20, 18,  21, 2, 22, 1, 21, 2, 20, 32,  21, 2, 22, 1, 21, 2, 20, 4,
    21, 2, 22, 1, 21, 2, 20, 4,   21, 2, 22, 1, 21, 2, 20, 4,   21, 2, 22, 1, 21, 2, 20, 4,
    21, 2, 22, 1, 21, 2, 20, 4,   21, 2, 22, 1, 21, 2, 20, 4,   21, 2, 22, 1, 21, 2, 20, 4,
    21, 2, 22, 1, 21, 2, 20, 4,   21, 2, 22, 1, 21, 2, 20, 255,
};
u8 hnc_end_timer;
u8 hnc_pointer, hnc_col, hnc_timer;

namespace {

constexpr s16 kBanner = 102, kPicture = 81;
constexpr u8 kWhite = 20;
constexpr s16 kColourFrom = 18, kFullWidth = 23;
constexpr u8 kHold = 143;
constexpr s16 kSlot = 14;
// Index 86, the start of the final pair; the pointer stops there.
constexpr s16 kLastPair = sizeof hnc_color_tbl - 2;

// The debug stop and the pause menu set bit 7; a break-in's hold does not.
bool paused() { return Game_pause >= 128; }

void readPair(u8 at) {
    hnc_pointer = at;
    hnc_col = hnc_color_tbl[at];
    hnc_timer = hnc_color_tbl[at + 1];
}

// The last pair is held rather than read past.
void colourStep() {
    if (paused()) return;
    // The caller draws before stepping, so a pair with count 2 is drawn twice and one with count 1
    // once.
    if (hnc_timer >= 2) {
        --hnc_timer;
        return;
    }
    if (hnc_pointer < kLastPair) readPair(static_cast<u8>(hnc_pointer + 2));
}

void widen(WORK* wk) {
    if (wk->direction < kFullWidth) ++wk->direction;
}

s16 width(const WORK* wk) { return wk->direction; }

void setSpeed(WORK* wk) {
    // The whole part sits in the upper 16 bits: a speed of 14 with 1 added per step.
    wk->mvxy.a[0].sp = 14 << 16;
    wk->mvxy.d[0].sp = 1 << 16;
}

}  // namespace

s32 effect_A2_init() {
    WORK* wk = take_effect_work(kBanner);
    if (!wk) return -1;
    wk->direction = 1;
    hnc_end_timer = 0;
    Switch_Priority_76();
    fight_log("banner");
    return 0;
}

void effect_A2_move(WORK* wk) {
    if (!paused()) ++hnc_end_timer;
    // Taken before widen, so a move draws the width reached by the move before it.
    const u8 w = static_cast<u8>(width(wk));
    switch (wk->routine_no[0]) {
    case 0:
        Disp_PERFECT = 0;
        wk->routine_no[0] = 1;
        return;
    case 1:
        hnc_set(w, kWhite);
        if (paused()) return;
        widen(wk);
        // Unpaused, the width reaches 18 on move 18, and the first table colour is drawn on move
        // 19 while the banner is still growing to 23.
        if (width(wk) >= kColourFrom) {
            wk->routine_no[0] = 2;
            readPair(0);
        }
        return;
    case 2:
        hnc_set(w, hnc_col);
        if (!paused()) {
            widen(wk);
            if (width(wk) >= kFullWidth) wk->routine_no[0] = 3;
        }
        colourStep();
        return;
    case 3:
        hnc_set(w, hnc_col);
        // Measured from the banner's start, not from full width: without a pause, move 143 ends
        // the hold, move 144 prepares the wipe and move 145 begins it.
        if (!paused() && hnc_end_timer >= kHold) wk->routine_no[0] = 4;
        colourStep();
        return;
    case 4:
        hnc_wipeinit(hnc_col);
        if (!paused()) wk->routine_no[0] = 5;
        return;
    default:
        if (hnc_wipeout(hnc_col)) {
            push_effect_work(wk);
            return;
        }
        colourStep();
        return;
    }
}

s32 effect_81_init(s16 timer) {
    Appear_Kv = 1;
    WORK* wk = take_effect_work(kPicture);
    if (!wk) return -1;
    wk->cgromtype = 1;
    wk->my_col_code = 8336;
    wk->my_family = 2;
    wk->char_table[0] = _sel_pl_char_table;
    set_char_move_init2(wk, 0, 16, 8, 0);
    wk->position_z = wk->my_priority = 8;
    wk->my_mts = kSlot;
    wk->my_trans_mode = get_my_trans_mode(kSlot);
    wk->my_mr_flag = 1;
    wk->my_mr = {127, 127};
    wk->dir_timer = timer;
    wk->disp_flag = 0;
    return 0;
}

void effect_81_move(WORK* wk) {
    const BG_LAYER& layer = bg_w.bgw[1];
    switch (wk->routine_no[0]) {
    case 0:
        // The decrement comes first, so a timer of 5 shows the picture on the fifth move, and 0 or
        // 1 on the first.
        if (--wk->dir_timer > 0) break;
        wk->disp_flag = 1;
        xy_set_pos(wk->xyz[0], add16(layer.xy[0].disp.pos, -416));
        xy_set_pos(wk->xyz[1], add16(layer.xy[1].disp.pos, -24));
        // old_rno[0] serves as the stop x, 400 to the right of the start. Both are read from the
        // layer once, so later scrolling does not shift the target.
        wk->old_rno[0] = add16(layer.xy[0].disp.pos, -16);
        setSpeed(wk);
        wk->routine_no[0] = 1;
        break;
    case 1:
        add_x_sub(wk);
        // Stops where it first reaches or passes its point.
        if (add16(xy_pos(wk->xyz[0]), -wk->old_rno[0]) >= 0) {
            // The position is not snapped back, so the picture may rest a little past its point.
            // The speed is left as it is, and state 3 leaves with the speed gained on the way in.
            wk->routine_no[0] = 2;
            wk->dir_timer = 39;
        }
        break;
    case 2:
        if (--wk->dir_timer <= 0) wk->routine_no[0] = 3;
        break;
    case 3:
        add_x_sub(wk);
        // my_family is 2, so this passes 1, the index of the layer that placed the picture.
        if (Ck_Range_Out_S(wk, static_cast<s16>(wk->my_family - 1), 240)) {
            wk->disp_flag = 0;
            wk->routine_no[0] = 4;
        }
        break;
    default:
        // Reached one move after disp_flag was cleared; returning here skips the sort request
        // below.
        all_cgps_put_back();
        push_effect_work(wk);
        return;
    }
    wk->position_x = xy_pos(wk->xyz[0]);
    wk->position_y = add16(xy_pos(wk->xyz[1]), base_y_pos - 1);
    sort_push_request4(wk);
}
