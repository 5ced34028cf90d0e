#include "Source/Game/screen_effects/select_widgets.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/flow/game_globals.h"

s32 effect_69_init(s16 dir_old) {
    // The training sets have no timer: no plates 3 and 4 beside it.
    if ((dir_old == 3 || dir_old == 4) && (Present_Mode == 4 || Present_Mode == 5)) return 0;
    return select_spawned(take_select_widget(69, dir_old, 0));
}
