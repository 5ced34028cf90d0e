/*
 * Runs two pooled effects that keep their progress in the work's routine_no and dir_timer. The
 * first waits for request_message, starts a centre message on its next move, counts the frames,
 * then raises the message's end flag and clears the request and the pause. The second blinks a
 * victory mark through timed pairs and hands win_type over to flash_win_type when done.
 */
#include "Source/Game/presentation/center_messages.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/conclusion_effects.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/sc_sub.h"

const u8 Time_Data[5] = {80, 90, 50, 50, 50};
const u8 Rewrite_Mark_Data[13][2] = {{255, 2}, {0, 2}, {255, 2}, {0, 2}, {255, 2}, {0, 2}, {255, 2},
                                     {0, 2},   {255, 2}, {0, 2}, {255, 2}, {0, 3}, {255, 99}};

namespace {

constexpr s16 kServer = 84, kMark = 92;
constexpr u8 kShown = 255, kLastPair = 99;
constexpr u8 kMarkPalette = 7, kMarkRow = 26, kMarkY = 4;


// The message of a request; the server keeps the end flag it gave the
// message, so a request made meanwhile, or a kind past 4, cannot leave the
// message waiting for a flag never set.
void startMessage(WORK* wk) {
    switch (message_index) {
    case 0:
    case 1:
    case 2:
        Game_pause = 1;
        wk->type = 0;
        // The previous move already loaded dir_timer from Time_Data; this replaces it.
        if (message_index == 2 && car_game_stage()) wk->dir_timer = 90;
        break;
    case 3: wk->type = 3; break;
    default: wk->type = 2; break;
    }
    // Only the kind is clamped: index 7 shows kind 4 and ends by flag 2, the type chosen above.
    const s16 kind = message_index >= 0 && message_index <= 3 ? message_index : 4;
    effect_56_init(kind, wk->type);
}

}  // namespace

s16 effect_84_init() { return take_effect_work(kServer) ? 0 : -1; }

void effect_84_move(WORK* wk) {
    if (Suicide[0]) {
        push_effect_work(wk);
        return;
    }
    switch (wk->routine_no[0]) {
    case 0: {
        if (!request_message) return;
        wk->routine_no[0] = 1;
        wk->routine_no[1] = 0;
        const s8 r = request_message;
        // A request outside 0-4 takes entry 1, 90 frames, which keeps the read inside the table.
        wk->dir_timer = Time_Data[r >= 0 && r < 5 ? r : 1];
        return;
    }
    default:
        if (wk->routine_no[1] == 0) {
            startMessage(wk);
            wk->routine_no[1] = 1;
            return;
        }
        if (--wk->dir_timer > 0) return;
        Message_Suicide[wk->type & 3] = 1;
        dead_voice_request();
        request_message = 0;
        Game_pause = 0;
        wk->routine_no[0] = wk->routine_no[1] = 0;
        return;
    }
}

s32 effect_92_init(s16 side, s16 slot) {
    if (side < 0 || side > 1 || slot < 0 || slot > 3) return -1;
    WORK* wk = take_effect_work(kMark);
    if (!wk) return -1;
    eff(wk).master_id = side;
    wk->dir_step = slot;
    // The first move's decrement reaches 0 and loads pair 0 at once.
    wk->dir_timer = 1;
    sync_win_type[side][slot] = win_type[side][slot];
    return 0;
}

void effect_92_move(WORK* wk) {
    const s16 side = eff(wk).master_id & 1, slot = wk->dir_step & 3;
    if (wk->routine_no[0] != 0) {
        flash_win_type[side][slot] = win_type[side][slot];
        fight_log("mark %d %d %d", side, slot, win_type[side][slot]);
        push_effect_work(wk);
        return;
    }
    if (--wk->dir_timer == 0) {
        // Pairs 0-10 last 2 moves each and pair 11 lasts 3, so pair 12 loads on move 26. Its 99 is
        // a marker, not a wait: move 27 ends the effect.
        const s16 pair = wk->routine_no[1] < 13 ? wk->routine_no[1]++ : 12;
        wk->type = Rewrite_Mark_Data[pair][0];
        wk->dir_timer = Rewrite_Mark_Data[pair][1];
        if (wk->dir_timer == kLastPair) wk->routine_no[0] = 1;
    }
    if (wk->type != kShown) return;
    const u8 kind = win_type[side][slot];
    scfont_sqput(vmark_tbl[side * 4 + slot], kMarkY, kMarkPalette, 0, static_cast<u8>(2 * kind), kMarkRow, 2, 1, 2);
}
