#include "Source/Game/presentation/tally_displays.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/Manage.h"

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

// Not drawn yet: each does at once what the round manager waits for.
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
