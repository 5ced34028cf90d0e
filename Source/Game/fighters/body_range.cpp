#include "Source/Game/fighters/body_range.h"

#include <cstdlib>
#include <cstring>

#include "Source/Game/anim/work.h"

// The car bonus stage measures against the car's push box instead; that
// comes with the car game.
s16 get_em_body_range(WORK* wk) {
    const WORK* em = wk->target_adrs;
    s32 range = std::abs(xy_pos(wk->xyz[0]) - xy_pos(em->xyz[0]));
    if (em->hosei_adrs) {
        // The set's tables carry no alignment promise.
        s16 x;
        std::memcpy(&x, &em->hosei_adrs[1][0], sizeof x);
        range += x;
    }
    return static_cast<s16>(range);
}
