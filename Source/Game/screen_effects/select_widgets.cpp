/*
 * Holds the select screen's shared state and the step its commanded widgets have in common.
 * select_widget_step looks at the group flag first, then obeys the command in routine_no[0], and
 * the movers act on what it returns.
 */
#include "Source/Game/screen_effects/select_widgets.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/screen_effects/widget_channel.h"

s8 Complete_Face;
s8 Face_Move;
s8 Select_Arts[2];
s8 Move_Super_Arts[2];
s8 Moving_Plate[2];
s8 Moving_Plate_Counter[2];
s8 OK_Priority[2];
u8 Plate_Disposal_No[2][3];

WORK* take_select_widget(s16 kind, s16 slot, s16 side) {
    // The select widgets follow the group flag, not a menu owner's.
    WORK* wk = take_widget_work(kind, slot, 0);
    if (wk != nullptr) eff(wk).master_id = side;
    return wk;
}

u8 select_widget_step(WORK* wk) {
    if (Suicide[kSelectGroup]) {
        push_effect_work(wk);
        // Tells the caller that the work is back in the pool and must not be used again.
        return kWidgetGone;
    }
    // Copied before widget_finish ends the command, so the return value can still name it.
    const u8 command = static_cast<u8>(wk->routine_no[0]);
    if (command == kOrderWait) {
        widget_wait(wk);
        return 0;
    }
    if (command == kOrderKill) return EFF57_KILL(wk) ? kWidgetGone : 0;
    if (!widget_delay_done(wk)) return 0;
    widget_finish(wk);
    return command;
}

void select_plain_move(WORK* wk) { select_widget_step(wk); }

void select_name_move(WORK* wk) {
    const u8 acted = select_widget_step(wk);
    if (acted != kOrderSlideIn && acted != kOrderSuddenly) return;
    u8& left = Select_Start[eff(wk).master_id & 1];
    // Stops at 0, since the unsigned count would wrap to 255.
    if (left > 0) --left;
}

bool select_group_ended(WORK* wk) {
    if (Suicide[kSelectGroup] == 0) return false;
    push_effect_work(wk);
    return true;
}

s32 select_spawned(const WORK* wk) { return wk == nullptr ? -1 : 0; }
