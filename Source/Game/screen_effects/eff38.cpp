/*
 * Takes a select widget of kind 38 and, if one was free, stores its character and play status.
 */
#include "Source/Game/screen_effects/select_widgets.h"

#include "Source/Game/anim/work.h"

s32 effect_38_init(s16 pl_id, s16 dir_old, s16 your_char, s16 play_status, s16) {
    WORK* wk = take_select_widget(38, dir_old, pl_id);
    if (wk != nullptr) {
        wk->dir_step = your_char;
        wk->type = static_cast<u8>(play_status);
    }
    return select_spawned(wk);
}
