/*
 * Takes a work for a next-opponent plate or label and counts down the plate movement of the
 * human's side.
 */
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/screen_effects/select_widgets.h"

namespace {
constexpr s16 kPlateKind = 140;
constexpr s16 kPlate = 0;
}  // namespace

s32 effect_E0_init(s16 direction, s16 dm_vital, s16) {
    WORK* wk = take_effect_work(kPlateKind);
    if (wk == nullptr) return -1;
    wk->direction = direction;
    wk->dm_vital = dm_vital;
    return 0;
}

void effect_E0_move(WORK* wk) {
    const s16 p = Player_id & 1;
    // Each plate work takes one off, so the counter falls by the number of plates per frame.
    if (wk->dm_vital != kPlate || Moving_Plate[p] == 0) return;
    if (--Moving_Plate_Counter[p] <= 0) Moving_Plate[p] = 0;
}
