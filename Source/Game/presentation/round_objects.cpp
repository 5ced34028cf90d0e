#include "Source/Game/presentation/round_objects.h"

#include "Source/Game/flow/Manage.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/presentation/bonus_drivers.h"
#include "Source/Game/stages/bg_center.h"

s16 Appear_end;
u8 Appear_Kv;
u8 win_pause_go;
u8 Pause_Hit_Marks;
s8 request_message;
s8 message_index;
u8 Event_Judge_Gals;
s8 Fade_Half_Flag;

namespace {
// A work of effect `number`, null when the pool is full.
WORK* take(s16 number) {
    const s16 slot = pull_effect_kind(number);
    return slot < 0 ? nullptr : effect_work(slot);
}
// Where the stand-ins keep their slot and timer.
s16& orderSlot(WORK* wk) { return wk->old_rno[0]; }
s16& framesLeft(WORK* wk) { return wk->old_rno[1]; }
}  // namespace

// The objects are not drawn yet: each does at once what the round manager
// waits for, so a match runs to its end.
// The victory poses hold the stage's entrance flag while they run.
void appear_work_clear() {
    Appear_end = 0;
    Appear_free[0] = Appear_free[1] = 0;
    bg_stop = 0;
    bg_app_stop = 0;
}
s16 effect_84_init() { return take(84) ? 0 : -1; }
void effect_84_move(WORK* wk) {
    if (Suicide[0]) {
        push_effect_work(wk);
        return;
    }
    // The message ends as soon as it is asked for, and the judges' display
    // is done at once.
    if (request_message) request_message = 0;
    Event_Judge_Gals = 0;
}
void effect_B2_init() { Next_Step = 1; }
void effect_92_init(s16, s16) {}
void effect_G0_init(s16 slot, s16, u32, s16) {
    if (slot < 0 || slot >= static_cast<s16>(kOrderSlots)) return;
    if (WORK* wk = take(160)) orderSlot(wk) = slot;
}
void effect_G0_move(WORK* wk) {
    if (Suicide[2]) {
        push_effect_work(wk);
        return;
    }
    // The line is in place at once.
    const s16 slot = orderSlot(wk);
    if (slot >= 0 && slot < static_cast<s16>(kOrderSlots)) Order_Dir[slot] = 0;
}
void effect_76_init(s16) {}
void effect_81_init(s16) {}
void effect_58_init(s16, s16, s16) {}

void bbbs_com_initialize() { bbbs_com_reset(); }
s16 makeup_bonus_game_level(s16) { return 0; }
s16 effect_35_init(s16 timer, s16 kind) {
    // The stage's scenery signals nothing.
    if (kind >= 0 && kind <= 4) return 0;
    WORK* wk = take(35);
    if (!wk) return -1;
    wk->type = static_cast<u8>(kind);
    framesLeft(wk) = timer > 0 ? timer : 1;
    return 0;
}
void effect_35_move(WORK* wk) {
    if (--framesLeft(wk) > 0) return;
    Next_Step = 1;
    push_effect_work(wk);
}
void effect_J2_init(s16) {}
