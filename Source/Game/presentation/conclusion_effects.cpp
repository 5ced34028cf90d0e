/*
 * Plays a centre message in two phases. The flash walks a table of colour and frame pairs through
 * the shared ci_ variables; the hold redraws one fixed colour each move until the end flag given
 * at init is set. The flag is not looked at during the flash.
 */
#include "Source/Game/presentation/conclusion_effects.h"

#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/sc_sub.h"

const u8 ci_color_tbl[26] = {21, 2, 22, 2, 21, 2, 20, 2, 21, 2, 22, 2, 21,
                             2,  20, 2, 21, 2, 22, 2, 21, 2, 20, 2, 20, 255};
const u8 bonus_ci_color_tbl[6] = {20, 12, 20, 12, 20, 255};
const u8* ci_pointer;
u8 ci_col;
u8 ci_timer;

namespace {

constexpr s16 kMessage = 56;
constexpr u8 kHeldColour = 20, kLastPair = 255;
constexpr u8 kNames = 7;

enum : s16 { kFirst = 0, kFlashing = 1, kHolding = 2 };

void readPair() {
    ci_col = ci_pointer[0];
    ci_timer = ci_pointer[1];
    ci_pointer += 2;
}

void drawIn(const WORK* wk, u8 colour) {
    // Types from 7 up select a name: type 9 passes 2 to nw_set.
    if (wk->type < kNames)
        ci_set(wk->type, colour);
    else
        nw_set(static_cast<u8>(wk->type - kNames), colour);
}

}  // namespace

s32 effect_56_init(s16 kind, s16 end_index) {
    if (end_index < 0 || end_index > 3) return -1;
    WORK* wk = take_effect_work(kMessage);
    if (!wk) return -1;
    fight_log("message %d", kind);
    wk->type = static_cast<u8>(kind);
    wk->charset_id = static_cast<u8>(end_index);
    return 0;
}

void effect_56_move(WORK* wk) {
    switch (wk->routine_no[0]) {
    case kFirst:
        // Both tables flash for 24 moves before their 255 pair.
        ci_pointer = car_game_stage() ? bonus_ci_color_tbl : ci_color_tbl;
        readPair();
        wk->routine_no[0] = kFlashing;
        [[fallthrough]];
    case kFlashing:
        drawIn(wk, ci_col);
        if (ci_timer > 1) {
            --ci_timer;
            return;
        }
        readPair();
        // ci_pointer now stands past the table's end, so the state must change before another
        // read.
        if (ci_timer == kLastPair) wk->routine_no[0] = kHolding;
        return;
    default:
        if (Message_Suicide[wk->charset_id & 3]) {
            push_effect_work(wk);
            return;
        }
        drawIn(wk, kHeldColour);
        return;
    }
}
