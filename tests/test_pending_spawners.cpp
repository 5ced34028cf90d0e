#include <gtest/gtest.h>

#include <cstring>

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/pending_effects.h"
#include "Source/Game/endings/pending_endings.h"
#include "Source/Game/presentation/pending_objects.h"

namespace {

struct Refusal {
    const char* name;  // the kind the spawner must answer for
    s32 (*spawn)(WORK* wk);
};

const Refusal kRefusals[] = {
    {"03", [](WORK* w) { return effect_03_init(w, 110); }},
    {"09", [](WORK* w) { return effect_09_init(w, 1); }},
    {"09", [](WORK* w) { return effect_09_init2(w, 25); }},
    {"C0", [](WORK* w) { return effect_C0_init(w); }},
    {"C7", [](WORK* w) { return effect_C7_init(w, 2); }},
    {"F8", [](WORK* w) { return effect_F8_init(w, 0); }},
    {"D0", [](WORK* w) { return effect_D0_init(w); }},
    {"D1", [](WORK* w) { return effect_D1_init(w); }},
    {"34", [](WORK* w) { return effect_34_init(w); }},
    {"47", [](WORK* w) { return effect_47_init(w); }},
    {"73", [](WORK* w) { return effect_73_init(w); }},
    {"F0", [](WORK* w) { return effect_F0_init(w); }},
    {"41", [](WORK* w) { return effect_41_init(w, 3); }},
    {"I7", [](WORK* w) { return effect_I7_init(w, 3); }},
    {"G3", [](WORK* w) { return effect_G3_init(w, 1); }},
    {"G4", [](WORK* w) { return effect_G4_init(w, 0); }},
    {"L7", [](WORK* w) { return effect_L7_init(w); }},
    {"77", [](WORK* w) { return effect_77_init(w, 1); }},
    {"D5", [](WORK* w) { return effect_D5_init(w); }},
    {"D6", [](WORK* w) { return effect_D6_init(w, 13, 960, -64, 8); }},
    {"K8", [](WORK* w) { return effect_K8_init(w, 0); }},
    {"K9", [](WORK* w) { return effect_K9_init(w, 0); }},
    {"37", [](WORK* w) { return effect_37_init(w, 2, 1); }},
    {"M8", [](WORK* w) { return effect_M8_init(w, 1); }},
    {"G7", [](WORK*) { return effect_G7_init(); }},
};

class PendingSpawners : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ctr_ = frwctr;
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
        const u32 before = not_built_calls.count;
        EXPECT_EQ(r.spawn(&wk_), -1);
        EXPECT_EQ(not_built_calls.count, before + 1);
        EXPECT_EQ(effect_name(not_built_calls.last_id), r.name);
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    }
}

// The setters answer 0 as they always do, and write nothing yet.
TEST_F(PendingSpawners, SettersOfLaterKindsLeaveTheWorkAlone) {
    s32 (*const setters[])(WORK*, s16) = {&setup_after_images, &erase_after_images,
                                          &setup_ase_extra, &setup_koishi_extra};
    WORK before;
    std::memcpy(&before, &wk_, sizeof(WORK));
    for (auto* set : setters) {
        EXPECT_EQ(set(&wk_, 2), 0);
        EXPECT_EQ(std::memcmp(&before, &wk_, sizeof(WORK)), 0);
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    }
    EXPECT_EQ(not_built_calls.count, 0u);
}

}  // namespace
