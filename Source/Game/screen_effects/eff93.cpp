/*
 * Clears Face_Move after a set number of frames: the spawner stores the count, the mover runs it
 * down and frees the work.
 */
#include "Source/Game/screen_effects/select_widgets.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"

s32 effect_93_init(s16 move_type, s16 time) {
    WORK* wk = take_select_widget(93, 0, 0);
    if (wk != nullptr) {
        wk->direction = move_type;
        wk->dir_timer = time;
    }
    return select_spawned(wk);
}

void effect_93_move(WORK* wk) {
    if (--wk->dir_timer != 0) return;
    Face_Move = 0;
    push_effect_work(wk);
}
