/*
 * Spawns select widget 52, handing over the slot before the player id.
 */
#include "Source/Game/screen_effects/select_widgets.h"

#include "Source/Game/anim/work.h"

s32 effect_52_init(s16 pl_id, s16 dir_old) { return select_spawned(take_select_widget(52, dir_old, pl_id)); }
