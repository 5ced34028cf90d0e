#pragma once
// The works of a run list, and one move of a stage prop with where it was
// placed for drawing, for the stage props' fixtures.
#include <gtest/gtest.h>

#include <vector>

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"

inline std::vector<WORK*> runListWorks(s16 list) {
    std::vector<WORK*> out;
    walk_effect_list(list, false, [&](WORK* wk) {
        out.push_back(wk);
        return true;
    });
    return out;
}

// One move by the work's effect number; whether it was placed for drawing,
// which must be `dx` right of its x and at its y.
inline bool movedAndPlaced(WORK* wk, s16 dx) {
    constexpr s16 kUnset = -4321;
    wk->position_x = kUnset;
    effmovejptbl[wk->id](wk);
    if (wk->position_x == kUnset) return false;
    EXPECT_EQ(wk->position_x, xy_pos(wk->xyz[0]) + dx);
    return true;
}
