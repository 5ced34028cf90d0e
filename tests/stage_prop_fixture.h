#pragma once
// The stage props with steps of their own: each test from a fresh pool
// and stage with the full-screen flags down and the random index kept;
// the works of a run list in order, and one move that tells whether the
// prop was drawn where its draw call places it.
#include <gtest/gtest.h>

#include <vector>

#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "anim_fixture.h"
#include "effect_lists.h"
#include "kept_globals.h"
#include "stage_fixture.h"
#include "fixed_point.h"

// A position no prop is placed at, to tell whether a move placed it.
inline constexpr s16 kUnset = -4321;

// Record `i` of a props list.
inline const s16* recordAt(const s16* list, s32 i) { return list + i * kPropRecordWords; }

// The works of the props' run list.
inline std::vector<WORK*> props() { return runListWorks(4); }

// One move by the work's effect number; whether it was placed for drawing,
// which must be `dx` right of its x.
inline bool movedAndPlaced(WORK* wk, s16 dx) {
    wk->position_x = kUnset;
    effmovejptbl[wk->id](wk);
    if (wk->position_x == kUnset) return false;
    EXPECT_EQ(wk->position_x, xy_pos(wk->xyz[0]) + dx);
    return true;
}

// One move by the work's effect number; whether it was placed for drawing.
inline bool drawnOnce(WORK* wk) {
    wk->position_x = kUnset;
    effmovejptbl[wk->id](wk);
    return wk->position_x != kUnset;
}

// The next random_16 comes out with these low bits.
inline void nextRandom(s16 mask, s16 bits) {
    for (s16 ix = 0; ix < 64; ++ix) {
        Random_ix16 = ix;
        if ((random_16() & mask) == bits) {
            Random_ix16 = ix;
            return;
        }
    }
    FAIL() << "no such random entry";
}

// The script step a work's current frame is at, counted from 1.
inline s16 scriptStep(const WORK* wk) { return static_cast<s16>(wk->cg_ix / wk->cgd_type + 1); }

// A stage-prop work placed as a record says, drawn through the props' slot.
inline void expectPlacedProp(const WORK* wk, s16 family, s16 colour, s16 x, s16 y, s16 priority, s16 animation) {
    EXPECT_EQ(wk->work_id, 16);
    EXPECT_EQ(wk->cgromtype, 1);
    EXPECT_EQ(wk->my_col_mode, 0x4200);
    EXPECT_EQ(wk->my_mts, 7);
    EXPECT_EQ(wk->my_family, family);
    EXPECT_EQ(wk->my_col_code, colour);
    EXPECT_EQ(wk->xyz[0].cal, whole(x));
    EXPECT_EQ(wk->xyz[1].cal, whole(y));
    EXPECT_EQ(wk->position_z, priority);
    EXPECT_EQ(wk->my_priority, priority);
    EXPECT_EQ(wk->char_index, animation);
}

// One move of a prop drawn one pixel right of its x (the `_r` draw call).
inline bool moveOnceDrawnRight(WORK* wk) { return movedAndPlaced(wk, 1); }

class StagePropTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        freshStage();
        kept_.keep(vandel_flag);
        kept_.keep(akebono_flag);
        kept_.keep(Random_ix16);
        vandel_flag = 0;
        copy_char_base_data();
        effect_work_init();
        bg_w.quake_y_index = 0;
    }
    void TearDown() override {
        kept_.restore();
        freshStage();
        AnimTest::TearDown();
    }
    KeptGlobals kept_;
};
