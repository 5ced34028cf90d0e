/*
 * Spawns a select-screen widget of kind 206 and keeps dm_vital in its work.
 */
#include "Source/Game/screen_effects/select_widgets.h"

#include "Source/Game/anim/work.h"

s32 effect_K6_init(s16 pl_id, s16 dir_old, s16 dm_vital, s16) {
    WORK* wk = take_select_widget(206, dir_old, pl_id);
    if (wk != nullptr) wk->dm_vital = dm_vital;
    return select_spawned(wk);
}
