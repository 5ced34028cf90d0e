#include "Source/Game/effects/fighter_effects.h"

#include "Source/Game/anim/work.h"

void effect_work_list_init(s16, s16) {}
void effect_work_kill(s16, s16) {}
void clear_my_shell_ix(WORK* wk) {
    for (s16& s : wk->shell_ix) s = -1;
}
s32 effect_00_init(WORK*) { return 0; }
s32 effect_01_init(WORK*, s16) { return 0; }
s32 effect_K5_init(WORK*) { return 0; }
s32 effect_J7_init(WORK*) { return 0; }
s32 effect_E5_init(WORK*) { return 0; }
s32 effect_E3_init(WORK*) { return 0; }
s32 effect_E4_init(WORK*) { return 0; }
s32 effect_C9_init(WORK*, s16) { return 0; }
s32 effect_33_init(WORK*) { return 0; }
void K7_muriyari_metamor_rebirth(WORK*) {}
