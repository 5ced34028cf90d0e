/*
 * Spawns select widget 75 with `id` in dir_step; the third argument is ignored.
 */
#include "Source/Game/screen_effects/select_widgets.h"

#include "Source/Game/anim/work.h"

s32 effect_75_init(s16 dir_old, s16 id, s16) {
    WORK* wk = take_select_widget(75, dir_old, 0);
    if (wk != nullptr) wk->dir_step = id;
    return select_spawned(wk);
}
