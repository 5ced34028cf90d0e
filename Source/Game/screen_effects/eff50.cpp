/*
 * Takes a select widget of kind 50, stores its direction and dm_vital, and leaves each later step
 * to select_group_ended.
 */
#include "Source/Game/screen_effects/select_widgets.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_work.h"

s32 effect_50_init(s16 pl_id, s16 direction, s16 dm_vital) {
    WORK* wk = take_select_widget(50, 0, pl_id);
    if (wk != nullptr) {
        wk->direction = direction;
        wk->dm_vital = dm_vital;
    }
    return select_spawned(wk);
}

void effect_50_move(WORK* wk) { select_group_ended(wk); }
