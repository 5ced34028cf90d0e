#pragma once
// For the tests of the stage props with steps of their own: a fixture
// with the props' animation sets and an empty pool, the works of the
// props' run list in order, and one move that tells whether the prop was
// drawn (submitted one pixel right of its x, as the props' draw call
// places it).
#include <gtest/gtest.h>

#include <vector>

#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "anim_fixture.h"
#include "kept_globals.h"
#include "stage_fixture.h"

// No full-screen scene on; the flags a test may set are kept.
class StagePropTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        freshStage();
        kept_.keep(vandel_flag);
        kept_.keep(akebono_flag);
        vandel_flag = 0;
        copy_char_base_data();
        effect_work_init();
    }
    void TearDown() override {
        kept_.restore();
        freshStage();
        AnimTest::TearDown();
    }
    KeptGlobals kept_;
};

// The works of a run list, in order.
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

namespace stage_prop_test {

inline std::vector<WORK*> props() { return runListWorks(4); }

inline bool moveOnce(WORK* wk) { return movedAndPlaced(wk, 1); }

// A whole pixel position in 16.16.
inline s32 whole(s16 v) { return static_cast<s32>(static_cast<u32>(static_cast<u16>(v)) << 16); }

}  // namespace stage_prop_test
