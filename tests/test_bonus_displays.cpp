// The bonus games' displays: score, result marks, ball counter and the
// level in small and large letters; and their pictures on the demo disc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/bonus_displays.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/se_request.h"
#include "Source/Game/stages/bg_work.h"
#include "demo_disc.h"
#include "effect_object_fixture.h"
#include "tools/disc/bonus_display_set.h"
#include "tools/disc/tally_set.h"

namespace {

constexpr s16 kScore = 16, kMarks = 111, kSmallLevel = 170, kBallCounter = 179, kLargeLevel = 192;

// Fixture for displays that live as works in list 4. A test spawns one through its init function,
// finds it by id with firstOf, moves it with run() and reads the sprites it lists in its conn
// table.
class BonusDisplayTest : public EffectObjectTest {
protected:
    void SetUp() override {
        EffectObjectTest::SetUp();
        clearFlags();
        std::memset(Score, 0, sizeof Score);
        std::memset(Continue_Coin, 0, sizeof Continue_Coin);
        Bonus_Game_result = 0;
        Bonus_Game_Work = 20;
        Bonus_Stage_Level = 0;
        for (BG_LAYER& l : bg_w.bgw) l = BG_LAYER{};
        // Layers 1 and 2 get different positions, so the x and y a display ends with tell which
        // layer's camera it follows: 600 and 30 or 512 and 40.
        bg_pos_whole(bg_w.bgw[1].wxy[0], 600);
        bg_pos_whole(bg_w.bgw[1].wxy[1], 30);
        bg_pos_whole(bg_w.bgw[2].wxy[0], 512);
        bg_pos_whole(bg_w.bgw[2].wxy[1], 40);
        std::memset(&thrower_, 0, sizeof thrower_);
        // Side 1 throws by default, so the human whose score is shown is side 0. The zeroed
        // rl_flag is the unmirrored facing.
        thrower_.id = 1;
        sound_request_calls = {};
    }
    void TearDown() override {
        clearFlags();
        sound_request_calls = {};
        EffectObjectTest::TearDown();
    }
    // Run before and after each test because these globals are shared, and a flag left set would
    // end or freeze the displays of the next test.
    static void clearFlags() {
        std::memset(Suicide, 0, sizeof Suicide);
        Break_Into = 0;
        Game_pause = 0;
        EXE_flag = 0;
    }
    static void run(int frames = 1) {
        for (int f = 0; f < frames; ++f) move_effect_work(4);
    }
    // Reads only the sprites the display counts as shown, so the length of the result is checked
    // along with the pictures.
    static std::vector<u16> shown(WORK* wk) {
        std::vector<u16> out;
        for (s16 i = 0; i < conn(wk).num_of_conn; ++i) out.push_back(conn(wk).conn[i].chr);
        return out;
    }
    // The marks' sprites, all twenty.
    static std::vector<u16> marks(WORK* wk) {
        std::vector<u16> out;
        for (s16 i = 0; i < 20; ++i) out.push_back(conn(wk).conn[i].chr);
        return out;
    }
    // The expected row: the first lit marks have the picture on and the rest off. 32484 is the
    // dark mark and 32488 the fully lit one, with the steps of the turn between them; on can name
    // such a step.
    static std::vector<u16> marksLit(s16 lit, u16 on = 32488, u16 off = 32484) {
        std::vector<u16> out(20, off);
        for (s16 i = 0; i < lit; ++i) out[i] = on;
        return out;
    }
    WORK thrower_;
};

TEST_F(BonusDisplayTest, TheScoreOfTheOtherSideShowsItsDigitsOnesAtTheRightOneMoreEveryThreeFrames) {
    Score[0][0] = 1234;
    Continue_Coin[0] = 2;
    ASSERT_EQ(effect_16_init(&thrower_, 0), 0);  // the thrower is side 1: the score is side 0's
    WORK* wk = firstOf(4, kScore);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->type, 0);
    EXPECT_EQ(wk->position_z, 67);
    EXPECT_EQ(wk->my_family, 3);
    EXPECT_EQ(wk->my_col_code, 73);
    EXPECT_EQ(wk->my_mts, 14);
    run();
    EXPECT_EQ(wk->disp_flag, 1);
    EXPECT_EQ(wk->position_x, 512);  // layer 2's camera
    EXPECT_EQ(wk->position_y, 40);
    for (int f = 2; f <= 13; ++f) {
        run();
        // The first digit comes in frame 4 and the fourth in frame 13, (13 - 1) / 3 = 4, which is
        // the whole of 1236.
        EXPECT_EQ(conn(wk).num_of_conn, (f - 1) / 3) << f;
    }
    // Pictures are 32474 plus the digit. The score 1234 and two continues make 1236, so from the
    // ones up the digits are 6, 3, 2 and 1.
    EXPECT_EQ(shown(wk), (std::vector<u16>{32480, 32477, 32476, 32475}));
    for (s16 i = 0; i < 4; ++i) {
        EXPECT_EQ(conn(wk).conn[i].nx, -64 - 16 * i);
        EXPECT_EQ(conn(wk).conn[i].ny, 164);
    }
    // Counted up: it follows the score every frame.
    Score[0][0] = 98765;
    run();
    EXPECT_EQ(shown(wk), (std::vector<u16>{32481, 32480, 32481, 32482, 32483}));  // and the two continues
    Score[0][0] = 0;
    Continue_Coin[0] = 0;
    run();
    EXPECT_EQ(conn(wk).num_of_conn, 0);

    // Kind 1 of the other side, see-through over kind 0.
    thrower_.id = 0;
    ASSERT_EQ(effect_16_init(&thrower_, 1), 0);
    // The kind 0 work is still in the list, so firstOf could return that one; the last of this id
    // is the work just made.
    WORK* over = worksOf(4, kScore).back();
    EXPECT_EQ(over->type, 1);
    EXPECT_EQ(over->position_z, 29);
    EXPECT_EQ(over->my_clear_level, 128);
}

TEST_F(BonusDisplayTest, TheScoreDigitsDropLeadingZerosAndHoldATooLargeValueToEightPlaces) {
    const struct Case {
        u32 value;
        std::vector<u16> digits;  // ones first
    } cases[] = {
        {0, {}},
        {7, {7}},
        {10000000, {0, 0, 0, 0, 0, 0, 0, 1}},
        {100000155, {9, 9, 9, 9, 9, 9, 9, 9}},  // the capped score and continues
    };
    EFF_WORK_CONN c{};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        // Kind 1 starts at x 176 where kind 0 starts at -64; both go 16 to the left for each
        // higher place.
        const s16 n = score_bunkai_eff16(&c, 1, k.value);
        ASSERT_EQ(n, static_cast<s16>(k.digits.size()));
        for (s16 i = 0; i < n; ++i) {
            EXPECT_EQ(c.conn[i].chr, 32474 + k.digits[i]);
            EXPECT_EQ(c.conn[i].nx, 176 - 16 * i);
        }
    }
}

TEST_F(BonusDisplayTest, TheMarksCountUpThenLightOnlyWhileTheResultRisesAndTurnBackForGoodOnceItFalls) {
    ASSERT_EQ(effect_B1_init(&thrower_, 1), 0);
    WORK* wk = firstOf(4, kMarks);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->position_z, 8);
    EXPECT_EQ(conn(wk).conn[19].nx, -172);
    EXPECT_EQ(conn(wk).conn[19].ny, 36);
    run();
    EXPECT_EQ(conn(wk).num_of_conn, 0);
    // A pause holds the count.
    Game_pause = 1;
    run(9);
    EXPECT_EQ(conn(wk).num_of_conn, 0);
    Game_pause = 0;
    // Twenty marks need 60 frames at three for each mark, and each one makes its sound as it
    // appears, hence 20 requests.
    run(60);
    EXPECT_EQ(conn(wk).num_of_conn, 20);
    EXPECT_EQ(sound_request_calls.count, 20u);
    EXPECT_EQ(sound_request_calls.number, 167);
    EXPECT_EQ(marks(wk), marksLit(0));

    // Four steps of two frames light a mark.
    Bonus_Game_result = 3;
    // All three marks turn together. After seven frames they are on the third step, 32484 + 3 =
    // 32487, and the eighth frame completes them.
    run(7);
    EXPECT_EQ(marks(wk), marksLit(3, 32487));
    run();
    EXPECT_EQ(marks(wk), marksLit(3));
    // A result past the marks lights them all and touches nothing past them.
    const EFF_WORK_CONN_PART after = conn(wk).conn[40];
    Bonus_Game_result = 25;
    run(8);
    EXPECT_EQ(marks(wk), marksLit(20));
    EXPECT_EQ(std::memcmp(&conn(wk).conn[40], &after, sizeof after), 0);

    // The tally lowers it: the marks above turn back, and stay back.
    Bonus_Game_result = 1;
    run(8);
    EXPECT_EQ(marks(wk), marksLit(1));
    // A result that rises again after a fall lights nothing more, so the row stays at one mark
    // although 6 is asked for. A further fall, to 0 below, is still followed.
    Bonus_Game_result = 6;
    run(10);
    EXPECT_EQ(marks(wk), marksLit(1));
    Bonus_Game_result = 0;
    run(8);
    EXPECT_EQ(marks(wk), marksLit(0));
}

TEST_F(BonusDisplayTest, MarksAreMirroredByTheThrowersFacingAndOneTurnedBackHalfLitStopsUnlit) {
    thrower_.rl_flag = 1;
    ASSERT_EQ(effect_B1_init(&thrower_, 0), 0);
    WORK* wk = firstOf(4, kMarks);
    EXPECT_EQ(wk->position_z, 67);
    EXPECT_EQ(conn(wk).conn[0].nx, 172);
    EXPECT_EQ(conn(wk).conn[9].nx, 10);
    run(61);
    EXPECT_EQ(conn(wk).num_of_conn, 20);
    EXPECT_EQ(sound_request_calls.count, 0u);  // only kind 1 sounds
    Bonus_Game_result = 2;
    // Four frames are two of the four steps, so the marks stand at 32486 when the result drops to
    // 0.
    run(4);
    EXPECT_EQ(marks(wk), marksLit(2, 32486));
    Bonus_Game_result = 0;
    for (int f = 0; f < 10; ++f) {
        run();
        // Checked in every frame: a mark that went on turning past dark would show a picture below
        // 32484, which belongs to the score's digits.
        for (u16 chr : marks(wk)) EXPECT_GE(chr, 32484);
    }
    EXPECT_EQ(marks(wk), marksLit(0));
}

// The digits start at 32464, so 20 ends as 32464 for the ones and 32464 + 2 = 32466 for the tens.
// Below zero counts as 0 and above 99 as 99.
TEST_F(BonusDisplayTest, TheBallCounterCountsUpToTheBallsLeftAndShowsThemTensAfterOnes) {
    struct Case {
        s16 thrower_facing, work;
        s16 ones_x;
        u16 ones, tens;
    } cases[] = {
        {0, 20, 153, 32464, 32466},
        {1, 7, -141, 32471, 32464},
        {0, 150, 153, 32473, 32473},  // held to 99
        {0, -3, 153, 32464, 32464},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        effect_work_init();
        thrower_.rl_flag = static_cast<s8>(c.thrower_facing);
        Bonus_Game_Work = c.work;
        ASSERT_EQ(effect_H9_init(&thrower_), 0);
        WORK* wk = firstOf(4, kBallCounter);
        EXPECT_EQ(wk->position_z, 9);
        run();
        EXPECT_EQ(shown(wk), (std::vector<u16>{32464, 32464, 32488}));
        EXPECT_EQ(conn(wk).conn[0].nx, c.ones_x);
        s16 most = 0;
        // The count rises by one every three frames, so the largest, 99, needs 297 frames after
        // the first; 320 covers it. The highest number seen is kept to show that the count never
        // overshoots.
        for (int f = 0; f < 320; ++f) {
            run();
            const s16 n = static_cast<s16>((conn(wk).conn[1].chr - 32464) * 10 + conn(wk).conn[0].chr - 32464);
            most = std::max(most, n);
        }
        EXPECT_LE(most, std::clamp<s16>(c.work, 0, 99));
        EXPECT_EQ(conn(wk).conn[0].chr, c.ones);
        EXPECT_EQ(conn(wk).conn[1].chr, c.tens);
    }
    // The throws lower it while it counts: it stops there and follows.
    effect_work_init();
    Bonus_Game_Work = 20;
    ASSERT_EQ(effect_H9_init(&thrower_), 0);
    WORK* wk = firstOf(4, kBallCounter);
    // After 16 frames the counter stands at (16 - 1) / 3 = 5, far from the 20 it is counting to,
    // so the drop to 4 falls in the middle of the count.
    run(16);
    EXPECT_EQ(conn(wk).conn[0].chr, 32469);
    Bonus_Game_Work = 4;
    run();
    EXPECT_EQ(conn(wk).conn[0].chr, 32468);
    Bonus_Game_Work = 3;
    run();
    EXPECT_EQ(conn(wk).conn[0].chr, 32467);
}

TEST_F(BonusDisplayTest, TheSmallLevelShowsAfterSixtyFramesByTheThrowersFacing) {
    Bonus_Stage_Level = 3;
    thrower_.rl_flag = 1;
    ASSERT_EQ(effect_H0_init(&thrower_), 0);
    WORK* wk = firstOf(4, kSmallLevel);
    run(60);
    EXPECT_EQ(wk->disp_flag, 0);
    run();
    EXPECT_EQ(wk->disp_flag, 1);
    // The numeral comes before the word. Its picture lies level + 1 past the word's: 32489 + 1 + 3
    // = 32493. The large letters follow the same rule from 32454.
    EXPECT_EQ(shown(wk), (std::vector<u16>{32493, 32489}));
    EXPECT_EQ(conn(wk).conn[0].nx, -104);
    EXPECT_EQ(conn(wk).conn[1].nx, -148);
    EXPECT_EQ(wk->position_x, 512);
}

TEST_F(BonusDisplayTest, TheLargeLevelShowsAfterItsDelayForSixtyFramesAndEndsOnABreakIn) {
    Bonus_Stage_Level = 4;
    // Takes a delay and no owner, so this display depends on neither the thrower's side nor the
    // facing.
    ASSERT_EQ(effect_J2_init(120), 0);
    WORK* wk = firstOf(4, kLargeLevel);
    EXPECT_EQ(wk->my_family, 2);
    EXPECT_EQ(wk->position_z, 27);
    for (int f = 1; f <= 120; ++f) {
        run();
        ASSERT_EQ(wk->disp_flag, 0) << f;
    }
    // Shown in frames 121 to 180 and freed in 181, with no hidden frames in between.
    for (int f = 1; f <= 60; ++f) {
        run();
        ASSERT_EQ(countOf(4, kLargeLevel), 1) << f;
        ASSERT_EQ(wk->disp_flag, 1) << f;
    }
    EXPECT_EQ(shown(wk), (std::vector<u16>{32459, 32454}));
    EXPECT_EQ(wk->position_x, 600);  // layer 1's camera
    EXPECT_EQ(wk->position_y, 30);
    run();
    EXPECT_EQ(countOf(4, kLargeLevel), 0);

    effect_work_init();
    ASSERT_EQ(effect_J2_init(120), 0);
    // Ten frames into its time on screen, so the work vanishing in the next frame is due to the
    // break-in and not to its own end.
    run(130);
    Break_Into = 1;
    run();
    EXPECT_EQ(countOf(4, kLargeLevel), 0);
}

// Each display ends on its dead_f: hidden at once, freed two frames later
// (the large letters at once); a full pool refuses each.
TEST_F(BonusDisplayTest, EachDisplayEndsOnItsDeadFlagAndAFullPoolRefusesIt) {
    const struct Case {
        const char* what;
        s16 id;
        int frames_left;  // runs after the one that sees dead_f
        std::function<s32(WORK*)> spawn;
    } cases[] = {
        {"16", kScore, 2, [](WORK* t) { return effect_16_init(t, 0); }},
        {"B1", kMarks, 2, [](WORK* t) { return effect_B1_init(t, 1); }},
        {"H0", kSmallLevel, 2, [](WORK* t) { return effect_H0_init(t); }},
        {"H9", kBallCounter, 2, [](WORK* t) { return effect_H9_init(t); }},
        {"J2", kLargeLevel, 0, [](WORK*) { return effect_J2_init(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        ASSERT_EQ(c.spawn(&thrower_), 0);
        // The large level is spawned without a delay and lives for 60 frames, so after 100 it
        // would be gone before dead_f is set. The others get 100 so that the small level is past
        // its 60 hidden frames.
        run(c.id == kLargeLevel ? 30 : 100);
        WORK* wk = firstOf(4, c.id);
        ASSERT_NE(wk, nullptr);
        wk->dead_f = 1;
        run();
        if (c.frames_left) {
            EXPECT_EQ(wk->disp_flag, 0);
            // Runs up to the last frame in which the work must still exist; one more run then has
            // to free it. The large level skips this, being freed in the frame that sees the flag.
            run(c.frames_left - 1);
            EXPECT_EQ(countOf(4, c.id), 1);
            run();
        }
        EXPECT_EQ(countOf(4, c.id), 0);

        effect_work_init();
        fillPool(4);
        // The init functions report failure with -1 when no work is free, and 0 when one was made.
        EXPECT_EQ(c.spawn(&thrower_), -1);
    }
    // The marks also end on the general end flag.
    effect_work_init();
    ASSERT_EQ(effect_B1_init(&thrower_, 0), 0);
    Suicide[0] = 1;
    // One frame to see the flag and two until the work is freed, the same as for dead_f.
    run(3);
    EXPECT_EQ(countOf(4, kMarks), 0);
}

// --- the disc ---

// Group 34, which both bonus stages load, holds the displays' patterns and
// their pictures; the group's other pictures lie below them.
TEST(BonusDisplayDisc, GroupThirtyFourHoldsTheDisplaysPictures) {
    const TEXGRP_DATA& g = texgrpdat[34];
    EXPECT_EQ(g.num_of_1st, disc::kBonusGroupFirst);
    for (u32 p = disc::kBonusDisplayFirst; p <= disc::kBonusDisplayLast; ++p) EXPECT_EQ(obj_group_table[p], 34) << p;
    // The tally's pictures may share this group, so each one that falls inside it has to stay
    // below the first display picture.
    for (const auto& [p, chips] : disc::tallyPictures())
        if (p >= disc::kBonusGroupFirst) {
            EXPECT_LT(p, disc::kBonusDisplayFirst);
        }

    const std::vector<u8>& f = demoDiscFiles()[g.apfn];
    // Reads n bytes as a little-endian number: the bytes 0x34 0x12 give 0x1234.
    auto rd = [&](u32 at, u32 n) {
        u32 v = 0;
        for (u32 i = 0; i < n; ++i) v |= static_cast<u32>(f[at + i]) << (8 * i);
        return v;
    };
    const auto& pictures = disc::bonusDisplayPictures();
    // Large numerals 1-5 and word, ball and score digits, five mark steps,
    // small word and numerals.
    EXPECT_EQ(pictures.size(), 1u + 5 + 20 + 5 + 1 + 5);
    for (const auto& [p, chips] : pictures) {
        SCOPED_TRACE(p);
        ASSERT_GE(p, disc::kBonusDisplayFirst);
        ASSERT_LE(p, disc::kBonusDisplayLast);
        // The file opens with 4-byte offsets, one for each pattern counted from the group's first.
        // Each leads to a 2-byte chip count and then 8-byte chips whose code is in the last two
        // bytes, so chip 1's code is at + 2 + 8 + 6 = + 16.
        const u32 at = rd(4 * (p - g.num_of_1st), 4);
        ASSERT_EQ(rd(at, 2), chips.size());
        for (size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(rd(at + 2 + 8 * static_cast<u32>(i) + 6, 2), chips[i].code);
    }
    // The group it swapped with starts where it did, the two as large.
    EXPECT_EQ(texgrpdat[44].num_of_1st, 31357u);
    EXPECT_EQ(std::count(obj_group_table, obj_group_table + kSpritePatterns, 34),
              std::count(obj_group_table, obj_group_table + kSpritePatterns, 44));
}

}  // namespace
