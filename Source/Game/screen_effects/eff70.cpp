#include "Source/Game/screen_effects/select_widgets.h"

#include "Source/Game/anim/work.h"

namespace {
// Frames from the spawn to the end of the face's entrance.
constexpr s16 kEntrance = 10;
}  // namespace

s32 effect_70_init(s16 id) {
    WORK* wk = take_select_widget(70, 0, 0);
    if (wk != nullptr) {
        wk->dir_step = id;
        wk->dir_timer = kEntrance;
    }
    return select_spawned(wk);
}

void effect_70_move(WORK* wk) {
    if (select_group_ended(wk)) return;
    if (wk->routine_no[0] != 0 || --wk->dir_timer != 0) return;
    wk->routine_no[0] = 1;
    --Complete_Face;
}
