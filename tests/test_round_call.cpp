// The round call: its frames counted from the controller's first, the
// deciding round's words, a challenger's break-in and the refusals that
// must not hold the round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/presentation/round_call.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_work.h"
#include "effect_object_fixture.h"
#include "fight_log_on.h"

namespace {

constexpr s16 kController = 112, kLetters = 113, kNumeral = 119, kLine = 186, kOutline = 215;
// The screen centre on the call's layer: 256 - 192 + 192.
constexpr s16 kCallCentre = 256;

class RoundCallTest : public EffectObjectTest {
protected:
    void SetUp() override {
        EffectObjectTest::SetUp();
        bg_w.pos_offset = 192;
        saved_ = save_w[0];
        Present_Mode = 0;
        Play_Type = 0;
        setting(1);
        Round_num = 0;
        Break_Into = 0;
        Next_Step = 0;
        sound_se_calls = {};
    }
    void TearDown() override {
        save_w[0] = saved_;
        Break_Into = 0;
        effect_work_init();
        EffectObjectTest::TearDown();
    }
    static void setting(u8 s) { save_w[0].Battle_Number[0] = save_w[0].Battle_Number[1] = s; }
    // One pass of the call's lists, as a fight step runs them.
    static void frame() {
        move_effect_work(3);
        move_effect_work(4);
    }
    // The call's work of effect number `id`, on list 3 or 4.
    static WORK* find(s16 id) {
        WORK* wk = firstOf(3, id);
        return wk ? wk : firstOf(4, id);
    }
    // The animation a work plays and the step it shows.
    static s16 anim(const WORK* wk) { return wk->char_index; }
    static s16 step(const WORK* wk) { return static_cast<s16>(wk->cg_ix / wk->cgd_type + 1); }
    static s16 x(const WORK* wk) { return xy_pos(wk->xyz[0]); }
    _SAVE_W saved_{};
};

TEST_F(RoundCallTest, TheCallRunsItsFramesAndLetsTheFightBeginAfterTheVanishingLetters) {
    const FightLogOn log;
    ASSERT_EQ(effect_B2_init(), 0);
    const auto spawned = hostTakeTestOutput();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_NE(spawned[0].find(" round-call 1"), std::string::npos) << spawned[0];
    EXPECT_EQ(spawned[0].find("final"), std::string::npos);
    WORK* b2 = find(kController);
    WORK* b3 = find(kLetters);
    WORK* b9 = find(kNumeral);
    ASSERT_NE(b2, nullptr);
    ASSERT_NE(b3, nullptr);
    ASSERT_NE(b9, nullptr);
    EXPECT_EQ(bg_w.bgw[3].position_x, 64);

    int f = 0;
    auto to = [&](int frame_no) {
        while (f < frame_no) {
            frame();
            ++f;
        }
    };
    to(3);
    EXPECT_EQ(b2->routine_no[0], 1);
    EXPECT_EQ(find(kLine), nullptr);
    to(4);
    // The line, the word ROUND with its sound and numeral 1, at zero height.
    WORK* i6 = find(kLine);
    ASSERT_NE(i6, nullptr);
    const s16 code = b2->dir_old;
    EXPECT_TRUE(code == 128 || code == 130 || code == 132 || code == 134) << code;
    EXPECT_EQ(sound_se_calls.code, code);
    EXPECT_EQ(anim(b3), 2);
    EXPECT_EQ(step(b3), 2);
    EXPECT_EQ(x(b3), kCallCentre - 32);
    EXPECT_EQ(anim(b9), 3);
    EXPECT_EQ(step(b9), 1);
    EXPECT_EQ(x(b9), kCallCentre + 112);
    EXPECT_EQ(anim(i6), 2);
    EXPECT_EQ(step(i6), 3);
    EXPECT_EQ(b3->my_mr.y, 0);
    to(10);
    EXPECT_EQ(b3->my_mr.y, 60);
    to(11);
    EXPECT_EQ(b2->routine_no[0], 3);
    for (const WORK* w : {b3, b9, i6}) EXPECT_EQ(w->my_mr.y, 63);
    to(75);
    EXPECT_EQ(b2->routine_no[0], 3);
    EXPECT_EQ(step(b3), 2);
    to(76);
    // The fight letters, flat; the round's numeral and line hide.
    EXPECT_EQ(b2->routine_no[0], 4);
    EXPECT_EQ(step(b3), 5);
    EXPECT_EQ(x(b3), kCallCentre);
    EXPECT_EQ(b3->my_mr.x, 63);
    EXPECT_EQ(b3->my_mr.y, 0);
    to(77);
    EXPECT_EQ(b9->disp_flag, 0);
    EXPECT_EQ(i6->disp_flag, 0);
    to(86);
    EXPECT_EQ(b3->my_mr.y, 0);
    EXPECT_EQ(find(kOutline), nullptr);
    to(87);
    WORK* l5 = find(kOutline);
    ASSERT_NE(l5, nullptr);
    EXPECT_EQ(find(kNumeral), nullptr);
    EXPECT_EQ(find(kLine), nullptr);
    EXPECT_EQ(l5->routine_no[1], 0);  // first runs in the next frame
    to(88);
    EXPECT_EQ(l5->my_mr.x, 127);
    EXPECT_EQ(step(l5), 6);
    EXPECT_EQ(b3->my_mr.y, 6);
    sound_se_calls = {};
    to(90);
    EXPECT_EQ(sound_se_calls.count, 0u);
    to(91);
    EXPECT_EQ(sound_se_calls.code, code + 1);
    to(97);
    EXPECT_EQ(b2->routine_no[0], 5);
    to(98);
    EXPECT_EQ(b2->routine_no[0], 6);
    EXPECT_EQ(b3->my_mr.y, 63);
    to(101);
    EXPECT_EQ(step(l5), 6);
    to(102);
    EXPECT_EQ(l5->my_mr.x, 63);
    EXPECT_EQ(step(l5), 7);
    to(105);
    EXPECT_EQ(rf_b2_flag, 0);
    to(106);
    EXPECT_EQ(rf_b2_flag, 1);
    EXPECT_EQ(b2->routine_no[0], 6);
    to(107);
    EXPECT_EQ(b2->routine_no[0], 7);
    EXPECT_EQ(rf_b2_flag, 0);
    to(108);
    EXPECT_EQ(b3->extra_col, 0);
    // Seventeen colours from the flash table's second entry on, on the
    // controller and both letter objects: palettes 89-91, 82-94, then 82,
    // with bit 0x2000.
    const s16 flash[17] = {0x2059, 0x205A, 0x205B, 0x2052, 0x2053, 0x2054, 0x2055, 0x2056, 0x2057,
                           0x2058, 0x2059, 0x205A, 0x205B, 0x205C, 0x205D, 0x205E, 0x2052};
    for (int n = 1; n <= 17; ++n) {
        to(108 + n);
        SCOPED_TRACE(f);
        const s16 want = flash[n - 1];
        EXPECT_EQ(b2->extra_col, want);
        EXPECT_EQ(b3->extra_col, want);
        EXPECT_EQ(l5->extra_col, want);
    }
    to(131);
    EXPECT_EQ(b2->routine_no[0], 7);
    to(132);
    EXPECT_EQ(b2->routine_no[0], 8);
    EXPECT_EQ(anim(b3), 4);
    EXPECT_EQ(step(b3), 1);
    EXPECT_EQ(b3->extra_col, 0);
    EXPECT_EQ(l5->disp_flag, 0);
    hostTakeTestOutput();

    // The vanishing letters end on a held frame: the controller sees their
    // signal in the next frame and lets the fight begin in the one after.
    int end = 0;
    while (b3->cg_type != 255 && f < 400) to(f + 1), end = f;
    ASSERT_EQ(b3->cg_type, 255);
    EXPECT_GT(end, 132);
    EXPECT_EQ(rf_b2_flag, 1);
    EXPECT_EQ(Next_Step, 0);
    to(end + 1);
    EXPECT_EQ(Next_Step, 0);
    EXPECT_EQ(find(kOutline), nullptr);
    to(end + 2);
    EXPECT_EQ(Next_Step, 1);
    EXPECT_EQ(b3->disp_flag, 0);
    const auto begun = hostTakeTestOutput();
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_NE(begun[0].find(" fight-begins 1"), std::string::npos) << begun[0];
    to(end + 4);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

// Setting s (1-3) makes round 2s the deciding one: FINAL far left, ROUND
// right of it, the deciding sound; the outline's sound stays the first
// code's neighbour.
TEST_F(RoundCallTest, TheDecidingRoundShowsFinalRound) {
    const struct Case {
        u8 setting, round;
        bool final;
    } cases[] = {{0, 0, false}, {0, 4, false}, {2, 0, false}, {2, 3, false}, {2, 4, true}, {1, 2, true}, {3, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << int(c.setting) << " round " << int(c.round));
        effect_work_init();
        setting(c.setting);
        Round_num = c.round;
        const FightLogOn log;
        ASSERT_EQ(effect_B2_init(), 0);
        const auto out = hostTakeTestOutput();
        ASSERT_EQ(out.size(), 1u);
        const std::string want = " round-call " + std::to_string(c.round + 1) + (c.final ? " final" : "");
        EXPECT_NE(out[0].find(want), std::string::npos) << out[0];
        WORK* b2 = find(kController);
        WORK* b3 = find(kLetters);
        WORK* b9 = find(kNumeral);
        ASSERT_NE(b9, nullptr);
        EXPECT_EQ(b2->type, c.final ? 1 : 0);
        for (int f = 0; f < 4; ++f) frame();
        EXPECT_EQ(sound_se_calls.code, c.final ? 138 : b2->dir_old);
        EXPECT_EQ(step(b3), c.final ? 4 : 2);
        EXPECT_EQ(x(b3), c.final ? kCallCentre - 96 : kCallCentre - 32);
        EXPECT_EQ(anim(b9), c.final ? 2 : 3);
        EXPECT_EQ(step(b9), c.final ? 2 : c.round + 1);
        EXPECT_EQ(x(b9), c.final ? kCallCentre + 80 : kCallCentre + 112);
        for (int f = 4; f < 91; ++f) frame();
        EXPECT_EQ(sound_se_calls.code, b2->dir_old + 1);
    }
}

// A break-in at frame 50: the controller holds, its children go, the
// fight is not let begin; two frames after it clears the controller goes.
TEST_F(RoundCallTest, ABreakInCancelsTheCall) {
    ASSERT_EQ(effect_B2_init(), 0);
    WORK* b2 = find(kController);
    for (int f = 1; f < 50; ++f) frame();
    ASSERT_NE(find(kLine), nullptr);
    Break_Into = 1;
    const s16 slot = effect_slot_of(b2);
    for (int f = 50; f < 80; ++f) {
        frame();
        ASSERT_EQ(b2->routine_no[0], 100) << f;
    }
    EXPECT_EQ(find(kLetters), nullptr);
    EXPECT_EQ(find(kNumeral), nullptr);
    EXPECT_EQ(find(kLine), nullptr);
    Break_Into = 0;
    frame();
    EXPECT_TRUE(effect_slot_taken(slot));
    frame();
    EXPECT_FALSE(effect_slot_taken(slot));
    for (int f = 0; f < 200; ++f) frame();
    EXPECT_EQ(Next_Step, 0);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

// Nothing the pool refuses can hold the round: a refused controller lets
// the fight begin itself, a missing outline or letter object counts as
// having signalled.
TEST_F(RoundCallTest, RefusalsDoNotHoldTheRound) {
    {
        const FightLogOn log;
        fillPool(3);
        EXPECT_EQ(effect_B2_init(), -1);
        EXPECT_EQ(Next_Step, 1);
        const auto out = hostTakeTestOutput();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_NE(out[0].find(" fight-begins 1"), std::string::npos) << out[0];
    }
    // Room for the controller alone, or for every work but the outline.
    for (const bool letters : {false, true}) {
        SCOPED_TRACE(letters ? "no outline" : "no letters");
        effect_work_init();
        Next_Step = 0;
        if (!letters)
            while (frwctr > 1) pull_effect_work(3);
        ASSERT_EQ(effect_B2_init(), 0);
        int f = 0;
        if (letters) {
            ASSERT_NE(find(kLetters), nullptr);
            for (; f < 86; ++f) frame();
            fillPool(3);
        } else {
            ASSERT_EQ(find(kLetters), nullptr);
            ASSERT_EQ(find(kNumeral), nullptr);
        }
        while (Next_Step == 0 && f < 400) {
            frame();
            ++f;
        }
        EXPECT_EQ(Next_Step, 1);
        EXPECT_EQ(find(kOutline), nullptr);
        EXPECT_LT(f, letters ? 200 : 140) << "the call waited for a refused object";
    }
}

}  // namespace
