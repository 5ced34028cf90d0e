/*
 * Calls the spawners of effect kinds that are not built yet and checks that they refuse cleanly. A
 * table gives every spawner one common call form, and a single test walks it, looking at the
 * return value, the record in not_built_calls and the work counter frwctr. Both are globals, so
 * the fixture sets them before each test and puts them back after it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/pending_effects.h"
#include "Source/Game/endings/pending_endings.h"
#include "Source/Game/screen_effects/pending_widgets.h"

namespace {

// The spawners differ in their arguments, so captureless lambdas bring them to one signature;
// those that need no parent work ignore wk.
struct Refusal {
    const char* name;  // the kind the spawner must answer for
    s32 (*spawn)(WORK* wk);
};

const Refusal kRefusals[] = {
    // Screen widgets.
    {"62", [](WORK* w) { return effect_62_init(w, 1); }},
    {"80", [](WORK* w) { return effect_80_init(w, 1, 1, 1); }},
    {"98", [](WORK*) { return effect_98_init(1, 1, 1, 1); }},
    {"43", [](WORK*) { return effect_43_init(1, 1); }},
    {"59", [](WORK* w) { return effect_59_init(w, 1, 1, 1); }},
    {"99", [](WORK*) { return effect_99_init(1, 1, 1, 1, 1, 1); }},
    {"L1", [](WORK*) { return effect_L1_init(1); }},
    {"M3", [](WORK* w) { return effect_M3_init(w, 1); }},
    {"49", [](WORK*) { return effect_49_init(1); }},
    {"95", [](WORK*) { return effect_95_init(1); }},
    {"A9", [](WORK*) { return effect_A9_init(1, 1, 1, 1); }},
    {"A6", [](WORK* w) { return effect_A6_init(w); }},
    {"B8", [](WORK*) { return effect_B8_init(1, 1); }},
    // Endings and the opening.
    {"G7", [](WORK*) { return effect_G7_init(); }},
    {"B0", [](WORK*) { return effect_B0_init(); }},
    {"F2", [](WORK*) { return effect_F2_init(); }},
    {"H1", [](WORK*) { return effect_H1_init(); }},
    {"E9", [](WORK*) { return effect_E9_init(); }},
    {"E6", [](WORK*) { return effect_E6_init(1); }},
    {"H6", [](WORK*) { return effect_H6_init(1, "#", 1, 1, 1); }},
    {"36", [](WORK*) { return effect_36_init(1); }},
    {"F6", [](WORK*) { return effect_F6_init(1); }},
    {"E1", [](WORK*) { return effect_E1_init(1, 1); }},
};

class PendingSpawners : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ctr_ = frwctr;
        // The counter starts at its full value, so a refusal cannot come from a lack of works, and
        // a spawner that took one would show as a lower count.
        frwctr = static_cast<s16>(kEffectWorks);
        not_built_calls = {};
        std::memset(&wk_, 0, sizeof(wk_));
        wk_.id = 1;
    }
    void TearDown() override {
        frwctr = saved_ctr_;
        not_built_calls = {};
    }
    WORK wk_;
    s16 saved_ctr_ = 0;
};

TEST_F(PendingSpawners, EachRefusesForItsOwnKindWithoutTakingAWork) {
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.name);
        // Taken anew for each row, so that every spawner must add exactly one call, whatever the
        // rows before it added.
        const u32 before = not_built_calls.count;
        EXPECT_EQ(r.spawn(&wk_), -1);
        EXPECT_EQ(not_built_calls.count, before + 1);
        // The recorded id is turned back into a name, which catches a spawner that refuses under
        // another kind's id.
        EXPECT_EQ(effect_name(not_built_calls.last_id), r.name);
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    }
}

// The empty kind F5 answers 0, the ending's text reset keeps nothing yet.
TEST_F(PendingSpawners, TheEmptyKindAndTheTextResetTakeNoWork) {
    EXPECT_EQ(effect_F5_init(), 0);
    effect_F9_init(7);
    // Unlike the kinds in the table, these two must not be counted as refusals.
    EXPECT_EQ(not_built_calls.count, 0u);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

}  // namespace
