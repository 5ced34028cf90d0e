#include "Source/Game/fighters/body_range.h"

#include <cstdlib>
#include <cstring>

#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/pl_facing.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/flow/game_globals.h"

s16 get_em_body_range(WORK* wk) {
    const s16 x = xy_pos(wk->xyz[0]);
    // A human in the car game measures against the car's push box.
    s16 box_x = 0, width = 0;
    if (Bonus_Game_Flag == kCarGame && wk->work_id == 1 && wk->operator_ && car_push_box(wk, &box_x, &width)) {
        const s32 centre = box_x + width / 2;
        return static_cast<s16>(std::abs(x - centre) - width / 2);
    }
    const WORK* em = wk->target_adrs;
    s32 range = std::abs(x - xy_pos(em->xyz[0]));
    if (em->hosei_adrs) {
        // The set's tables carry no alignment promise.
        s16 dx;
        std::memcpy(&dx, &em->hosei_adrs[1][0], sizeof dx);
        range += dx;
    }
    return static_cast<s16>(range);
}
