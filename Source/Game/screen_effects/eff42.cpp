#include "Source/Game/screen_effects/select_widgets.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/screen_effects/widget_channel.h"

namespace {
constexpr s16 kTimerKind = 42;
// Frames of the display step before the countdown may run.
constexpr s16 kStartDelay = 10;
// The display step: its own command value; 0 (not a WAIT) shows at once.
constexpr u8 kOrderDisplay = 3, kOrderSlideOut = 2;
}  // namespace

s32 effect_42_init(s16 type) {
    if (Present_Mode == 4 || Present_Mode == 5) return 0;
    WORK* wk = take_select_widget(kTimerKind, type, 0);
    if (wk != nullptr) {
        wk->type = static_cast<u8>(type);
        wk->rl_waza = static_cast<s8>(Select_Timer);
        wk->dir_timer = kStartDelay;
    }
    return select_spawned(wk);
}

void effect_42_move(WORK* wk) {
    const u8 slot = static_cast<u8>(wk->dir_old);
    switch (Order[slot]) {
        case kOrderWait:
        case kOrderSlideIn:
            // Shown in place (the slide is not drawn): the display follows.
            if (widget_delay_done(wk)) Order[slot] = kOrderDisplay;
            break;
        case kOrderDisplay:
            if (wk->routine_no[0] != 0 || --wk->dir_timer != 0) break;
            wk->routine_no[0] = 1;
            Time_Stop = 0;
            break;
        case kOrderSlideOut:
        case kOrderKill:
            if (widget_delay_done(wk)) push_effect_work(wk);
            break;
        default:
            break;
    }
}
