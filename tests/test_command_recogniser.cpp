// The command recogniser: per-frame flags of command slots for input
// words, frame by frame; the restarts other parts use; the red-parry
// windows the set-up builds.
#include <algorithm>
#include <string>

#include "Source/Game/rules/cmd_move.h"
#include "Source/Game/rules/waza_init.h"
#include "cmd_fixture.h"

namespace {

using V = std::vector<s16>;

struct FlagCase {
    const char* name;
    s16 character;
    s16 slot;
    std::vector<u16> words;
    V flags;  // after each frame
};

class CommandRecogniser : public CommandInput {
protected:
    void expectCases(const std::vector<FlagCase>& cases, s16 height = 0) {
        for (const FlagCase& c : cases) {
            resetCommandInput();
            omop_b_block_ix[0] = omop_r_block_ix[0] = 1;
            fighter(c.character, 0, height);
            EXPECT_EQ(flags(c.slot, c.words), c.flags) << c.name;
        }
    }
};

TEST_F(CommandRecogniser, TheDashRisesOnItsSecondPressRenewsAndIsCancelledByBackOrDown) {
    expectCases({
        // Lifetime 8, seen on 7 frames; each change to forward alone renews it.
        {"dash", 11, 0, {F, 0, F, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"renewed", 11, 0, {F, 0, F, 0, F, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 7, 6, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"renewal window over", 11, 0, cat({{F, 0, F}, hold(0, 7), {F}}), {0, 0, 7, 6, 5, 4, 3, 2, 1, 0, 0}},
        {"back alone cancels", 11, 0, {F, 0, F, B, 0}, {0, 0, 7, 0, 0}},
        {"down alone cancels", 11, 0, {F, 0, F, 0, D}, {0, 0, 7, 6, 0}},
        {"down-back is no cancel word", 11, 0, {F, 0, F, DB}, {0, 0, 7, 6}},
        {"neutral too late", 11, 0, cat({{F}, hold(F, 7), {0, F}}), V(10, 0)},
        {"back dash", 11, 1, {B, 0, B, 0}, {0, 0, 7, 6}},
    });
}

TEST_F(CommandRecogniser, AWindowOfWFramesTestsItsStepOnWPlusOneFrames) {
    // Down, down-forward within 10 frames, forward within 10 (slot 29 of
    // character 11, lifetime 12). The first step's window 0 tests it anew
    // every frame.
    expectCases({
        {"down-forward on the last frame of its window", 11, 29, cat({hold(D, 10), {DF, F}}), cat_flags(V(11, 0), {11})},
        {"one frame late", 11, 29, cat({hold(D, 11), {DF, F}}), V(13, 0)},
        {"after a long neutral", 11, 29, cat({hold(0, 20), {D, DF, F, F}}), cat_flags(V(22, 0), {11, 10})},
        {"forward on the last frame of its window", 11, 29, cat({{D}, hold(DF, 10), {F}}), cat_flags(V(11, 0), {11})},
        {"forward a frame late", 11, 29, cat({{D}, hold(DF, 11), {F}}), V(13, 0)},
    });
}

TEST_F(CommandRecogniser, AChargeCompletesOnTheReleaseFrameAndAddsUpShortReleases) {
    // Character 9's slot 28: down charged 43 frames, then up pressed.
    expectCases({
        {"43 held, released to up-forward", 9, 28, cat({hold(DB, 43), {UF}}), cat_flags(V(43, 0), {11})},
        {"42 held is not charged", 9, 28, cat({hold(DB, 42), {UF}}), V(43, 0)},
        {"held on without limit", 9, 28, cat({hold(D, 300), {U}}), cat_flags(V(300, 0), {11})},
        {"30, 5 released, 13 more", 9, 28, cat({hold(DF, 30), hold(0, 5), hold(D, 13), {U}}),
         cat_flags(V(48, 0), {11})},
        {"30, 5 released, 12 more", 9, 28, cat({hold(DF, 30), hold(0, 5), hold(D, 12), {U}}), V(48, 0)},
        {"released too long", 9, 28, cat({hold(D, 30), hold(0, 43), hold(D, 13), {U}}), V(87, 0)},
    });
}

TEST_F(CommandRecogniser, ALeverChangeStepFirstRunsTheFrameAfterItIsLoaded) {
    // Down, neutral, down (slot 13, lifetime 4): had either wait step run
    // on the frame it was loaded, the lever change would have restarted it.
    expectCases({
        {"down, neutral, down", 11, 13, {D, 0, D, D, D}, {0, 0, 3, 2, 1}},
        {"a button is no neutral", 11, 13, {D, LP, D}, {0, 0, 0}},
        {"up alone cancels it", 11, 13, {D, 0, D, U}, {0, 0, 3, 0}},
    });
}

TEST_F(CommandRecogniser, AParryTapRaisesItsSlotForItsLifetimeByTheOption) {
    struct Case {
        s16 option;
        std::vector<u16> words;
        s32 seen;  // frames with a non-zero flag
        s16 first;
    };
    const Case cases[] = {
        {1, cat({{0, F}, hold(0, 20)}), 10, 10}, {0, cat({{0, F}, hold(0, 20)}), 8, 8},
        {3, cat({{0, F}, hold(0, 20)}), 14, 14}, {1, cat({{0}, hold(F, 20)}), 6, 10},
        // From a held direction there is no tap.
        {1, cat({hold(D, 3), hold(F, 5)}), 0, 0},
    };
    for (const Case& c : cases) {
        resetCommandInput();
        omop_b_block_ix[0] = c.option;
        fighter(11);
        const V f = flags(3, c.words);
        EXPECT_EQ(std::count_if(f.begin(), f.end(), [](s16 v) { return v != 0; }), c.seen) << c.option;
        EXPECT_EQ(*std::max_element(f.begin(), f.end()), c.first) << c.option;
        EXPECT_EQ(wcp[0].reset[3], 11 + blok_b_omake[c.option]);
    }
    expectCases({
        // Released: the whole lifetime; held: cleared on the sixth frame.
        {"released", 11, 3, {0, F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"held", 11, 3, {0, F, F, F, F, F, F, F}, {0, 10, 9, 8, 7, 6, 5, 0}},
        {"back clears it", 11, 3, {0, F, UB}, {0, 10, 0}},
        {"another direction clears it", 11, 3, {0, F, 0, D}, {0, 10, 9, 0}},
        // In the lockout a second tap clears the flag and raises nothing;
        // once it is over and the lever neutral a tap rises again.
        {"second tap in the lockout", 11, 3, cat({{0, F, 0, F}, hold(0, 18), {F}}), cat_flags({0, 10, 9, 0}, V(19, 0))},
        {"a tap after the lockout", 11, 3, cat({{0, F, 0}, hold(0, 22), {F}}),
         cat_flags({0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, cat_flags(V(14, 0), {10}))},
        // The anti-jump parry answers the same tap with its own lifetime.
        {"slot 12 with slot 3", 11, 12, {0, F, 0, 0, 0, 0, 0, 0}, {0, 5, 4, 3, 2, 1, 0, 0}},
        {"down parry", 11, 4, {0, D, 0}, {0, 10, 9}},
        {"air parries stay down on the ground", 11, 5, {0, F, 0, F, 0, 0}, V(6, 0)},
        {"air down parry on the ground", 11, 6, {0, D, 0, D, 0, 0}, V(6, 0)},
    });
}

TEST_F(CommandRecogniser, AForwardTapRaisesBothForwardParriesAndInTheAirTheAirParries) {
    fighter(11);
    frame(0);
    frame(F);
    EXPECT_EQ(wcp[0].waza_flag[3], 10);
    EXPECT_EQ(wcp[0].waza_flag[12], 5);
    EXPECT_EQ(wcp[0].waza_flag[5], 0);

    const auto airborne = [this] {
        resetCommandInput();
        omop_b_block_ix[0] = 1;
        fighter(11, 0, 40);
        frame(0);
    };
    airborne();
    frame(D);
    EXPECT_EQ(wcp[0].waza_flag[6], 7);
    EXPECT_EQ(wcp[0].waza_flag[4], 10);

    airborne();
    frame(F);
    EXPECT_EQ(wcp[0].waza_flag[5], 7);
    EXPECT_EQ(wcp[0].waza_flag[3], 10);
    // A down tap while the air forward parry is in its lockout: the air
    // down parry's own flag is cleared at once; the forward ones clear.
    frame(0);
    frame(D);
    EXPECT_EQ(wcp[0].waza_flag[6], 0);
    EXPECT_EQ(wcp[0].waza_flag[4], 10);
    EXPECT_EQ(wcp[0].waza_flag[5], 0);
    EXPECT_EQ(wcp[0].waza_flag[12], 0);
    EXPECT_EQ(wcp[0].waza_flag[3], 0);
}

TEST_F(CommandRecogniser, TheRedParryWindowsComeFromTheParryLifetimesAndTheirOption) {
    struct Case {
        s16 b_option, r_option;
        s16 grdb_high[2], grdb_low[2], air[2];
    };
    // Validities 11, 11 and 8 with the parry option 1, 9, 9 and 6 with 0.
    const Case cases[] = {
        {1, 1, {9, 8}, {9, 8}, {6, 5}},
        {1, 0, {10, 9}, {10, 9}, {7, 6}},
        {1, 3, {7, 6}, {7, 6}, {4, 3}},
        {0, 2, {6, 5}, {6, 5}, {3, 2}},
        // Out-of-range options read the nearest end of their tables.
        {7, -4, {14, 13}, {14, 13}, {11, 10}},
    };
    for (const Case& c : cases) {
        resetCommandInput();
        omop_b_block_ix[1] = c.b_option;
        omop_r_block_ix[1] = c.r_option;
        fighter(11, 0, 0, 1);
        const std::string at = std::to_string(c.b_option) + "/" + std::to_string(c.r_option);
        for (s32 k = 0; k < 2; ++k) {
            EXPECT_EQ(grdb[1][k][0], c.grdb_high[k]) << at;
            EXPECT_EQ(grdb[1][k][1], c.grdb_low[k]) << at;
            EXPECT_EQ(grdb2[1][k], c.air[k]) << at;
            EXPECT_EQ(grdb[0][k][0], 0) << at;
        }
    }
    // Other slots change nothing.
    make_red_blocking_time(0, 12, 40);
    make_red_blocking_time(2, 3, 40);
    EXPECT_EQ(grdb[0][0][0], 0);
}

TEST_F(CommandRecogniser, RecoveryAndRapidPresses) {
    std::vector<u16> punches;  // presses on frames 0, 2 and 4, then one each 4 frames
    for (int t = 0; t < 26; ++t) punches.push_back((t % 2 == 0 && (t <= 4 || t % 4 == 0)) ? LP : 0);
    expectCases({
        // Lifetime 2: seen on one frame.
        {"recovery tap", 11, 7, {0, D, 0, 0, 0}, {0, 1, 0, 0, 0}},
        {"recovery from a held lever", 11, 7, {F, DF, 0}, {0, 0, 0}},
        {"rapid punches", 11, 8, punches,
         {0, 0, 0, 0, 6, 5, 4, 3, 2, 1, 6, 5, 4, 3, 2, 1, 6, 5, 4, 3, 2, 1, 6, 5, 4, 3}},
        {"two presses are not enough", 11, 8, {LP, 0, LP, 0, 0}, V(5, 0)},
        {"rapid punches, long window", 11, 9, {LP, 0, MP, 0, HP, 0}, {0, 0, 0, 0, 10, 9}},
        {"kicks do not count for punches", 11, 8, {LK, 0, MK, 0, HK}, V(5, 0)},
        {"rapid kicks", 11, 10, {LK, 0, LK, 0, LK}, {0, 0, 0, 0, 6}},
    });
    // No press in the renewal period: it runs out.
    std::vector<u16> three = {LP, 0, LP, 0, LP};
    expectCases({{"not renewed", 11, 8, cat({three, hold(0, 7)}), {0, 0, 0, 0, 6, 5, 4, 3, 2, 1, 0, 0}}});
}

TEST_F(CommandRecogniser, ARotationTakesTheFourDirectionsAloneInAnyOrder) {
    // Character 6's slot 28, lifetime 12.
    expectCases({
        {"up, back, down, forward", 6, 28, {U, B, D, F, 0}, {0, 0, 0, 11, 10}},
        {"diagonals do not count", 6, 28, {U, UB, DB, DF, F}, V(5, 0)},
        {"a gap of 13 frames forgets", 6, 28, cat({{U, B, D}, hold(DF, 13), {F}}), V(17, 0)},
        {"a gap of 12 keeps them", 6, 28, cat({{U, B, D}, hold(DF, 12), {F}}), cat_flags(V(15, 0), {11})},
    });
}

TEST_F(CommandRecogniser, DuringTheFreezeNothingIsRecognisedWhileTheWordsRunOn) {
    fighter(11);
    for (u16 w : {D, DF, F}) frame(w, 0, true);
    EXPECT_EQ(wcp[0].waza_flag[29], 0);
    EXPECT_EQ(t_pl_lvr[0].left_cnt, 2);
    EXPECT_EQ(wcp[0].sw_new, F);
    frame(F);
    EXPECT_EQ(wcp[0].waza_flag[29], 0);
    // The steps stood still: the motion entered after the freeze counts.
    for (u16 w : {D, DF, F}) frame(w);
    EXPECT_EQ(wcp[0].waza_flag[29], 11);
}

TEST_F(CommandRecogniser, AnEmptySlotNeverRises) {
    fighter(0);
    for (s16 slot : {20, 21, 22}) ASSERT_EQ(wcp[0].waza_flag[slot], 0) << slot;
    const std::vector<u16> moves = {D, DF, F | LP, 0, D, DF, F, D, DF, F | LK, 0, F, D, DF, F | HP, 0, B, DB, D, DF, F};
    for (int round = 0; round < 4; ++round)
        for (u16 w : moves) {
            frame(w);
            for (s16 slot : {20, 21, 22}) ASSERT_EQ(wcp[0].waza_flag[slot], 0) << slot;
        }
    EXPECT_EQ(waza_work[0][20].w_type, 21);
}

TEST_F(CommandRecogniser, RestartsStartTheStepsOverAndOnlyTheSingleRestartsClearFlags) {
    fighter(11);
    for (u16 w : std::vector<u16>{F, 0, F, 0}) frame(w);
    ASSERT_EQ(wcp[0].waza_flag[0], 6);
    // Forward pressed and left: slot 28 waits on its second step for down.
    ASSERT_EQ(waza_work[0][28].w_ptr, pl_cmd[11][28] + 20);
    ASSERT_EQ(wcp[0].waza_flag[40], -1);
    waza_compel_all_init2(&plw[0].wu);
    EXPECT_EQ(waza_work[0][28].w_type, 0);
    EXPECT_EQ(waza_work[0][0].w_type, 0);
    EXPECT_EQ(wcp[0].waza_flag[0], 6);
    EXPECT_EQ(wcp[0].waza_flag[40], -1);
    frame(0);
    // The flag ran on; slot 28 waits for forward again.
    EXPECT_EQ(wcp[0].waza_flag[0], 5);
    EXPECT_EQ(waza_work[0][28].w_type, 27);

    dash_flag_clear(0);
    EXPECT_EQ(wcp[0].waza_flag[0], 0);
    EXPECT_EQ(waza_work[0][0].w_type, 1);
    EXPECT_EQ(waza_work[0][0].w_ptr, pl_cmd[11][0] + 16);
    waza_work[0][2].w_type = 0;
    wcp[0].waza_flag[2] = 3;
    hi_jump_flag_clear(0);
    EXPECT_EQ(wcp[0].waza_flag[2], 0);
    EXPECT_EQ(waza_work[0][2].w_type, 25);
}

}  // namespace
