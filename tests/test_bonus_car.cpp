// The car bonus game's car and parts, on the car's set as the boot installs
// it: a hidden holder fighter and the player; hits are scripted by writing
// a part's or the car's damage fields between frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/bonus_car.h"
#include "Source/Game/presentation/car_floor.h"
#include "Source/Game/rules/damage_tables.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/rules.h"
#include "effect_object_fixture.h"
#include "fight_log_on.h"

namespace {

// The test output taken so far, one line after another.
std::string takenOutput() {
    std::string s;
    // Each line gets its own line break, so a search for a message cannot match across two joined
    // lines.
    for (const std::string& line : hostTakeTestOutput()) s += line + "\n";
    return s;
}

class BonusCarTest : public EffectObjectTest {
protected:
    void SetUp() override {
        EffectObjectTest::SetUp();
        clearGlobals();
        EXE_flag = 0;
        Game_pause = 0;
        for (s16 side = 0; side < 2; ++side) {
            WORK& w = plw[side].wu;
            w.work_id = 1;
            w.id = side;
            w.be_flag = 1;
            // Each fighter targets the other: side ^ 1 turns 0 into 1 and 1 into 0.
            w.target_adrs = &plw[side ^ 1].wu;
        }
        plw[0].wu.operator_ = 1;
        plw[0].player_number = 2;
        // The car stands at x 448, so 200 puts the player on its left, the side that tests start
        // from unless they move the player.
        xy_set_pos(plw[0].wu.xyz[0], 200);
        ASSERT_EQ(effect_C2_init(&plw[1].wu, 0), 0);
        // The car is reached through the link that its init leaves in the holder. Any test that
        // builds another car must read the link again, because this pointer still names the old
        // work.
        car = static_cast<WORK*>(plw[1].wu.my_effadrs);
        ASSERT_NE(car, nullptr);
    }
    void TearDown() override {
        // What the car wrote is the boot's again for the next test.
        effect_work_init();
        clearGlobals();
        EffectObjectTest::TearDown();
    }
    // The fighters and what the car writes, as the boot leaves them.
    static void clearGlobals() {
        // Clearing the fighters also drops the holder's link to the car, so this belongs before a
        // car is made or after the works are reset.
        std::memset(static_cast<void*>(plw), 0, sizeof plw);
        std::memset(Score, 0, sizeof Score);
        std::memset(bs2_floor, 0, sizeof bs2_floor);
        std::memset(bs2_hosei, 0, sizeof bs2_hosei);
        Time_Over = Time_Stop = 0;
        Bonus_Game_result = 0;
        bs2_current_damage = 0;
    }
    // Finds the first part of this kind in run list 1, or null once it has ended.
    WORK* part(s16 kind) {
        for (WORK* wk : worksOf(1, kCarPartEffect))
            if (wk->type == kind) return wk;
        return nullptr;
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // One frame is one pass over run list 1, which holds the car and its parts. The hit
            // queue is emptied afterwards so that entries do not pile up over the hundreds of
            // frames some tests run.
            move_effect_work(1);
            clear_hit_queue();
        }
    }
    // A blow on part `kind` as the hit judgement leaves it.
    void hitPart(s16 kind, s16 damage, s16 level = 0, s8 rl = 1, s16 stop = 0) {
        WORK* p = part(kind);
        // A failed assertion here leaves only this helper; the calling test goes on without a
        // blow.
        ASSERT_NE(p, nullptr);
        p->dm_vital = damage;
        p->dm_attlv = level;
        p->dm_rl = rl;
        p->dm_stop = stop;
        // Setting step 1 with sub-step 0 is what makes the part take up the damage fields on its
        // next move, so they are filled in first.
        p->routine_no[1] = 1;
        p->routine_no[2] = 0;
    }
    void hitCar(s16 damage, s16 level = 0, s16 stop = 0) {
        car->dm_vital = damage;
        car->dm_attlv = level;
        car->dm_stop = stop;
        car->routine_no[1] = 1;
        car->routine_no[2] = 0;
    }
    // Breaks the body and waits until the car is down again for its
    // second phase.
    void liftAndLand() {
        // The body starts with 400 points, so 500 breaks it in a single blow.
        hitCar(500);
        // The limit of 400 frames keeps a car that never comes down from hanging the test; the
        // assertions below then report it.
        for (int i = 0; i < 400 && !(car->dir_timer == 1 && car->dir_old == 0); ++i) frame();
        ASSERT_EQ(car->dir_timer, 1);
        ASSERT_EQ(car->dir_old, 0);
    }
    u32 score() const { return Score[0][2]; }
    WORK* car = nullptr;
};

// The thresholds are shares of the full points and differ by slot. For slot 0 with 400 points the
// first is 90%: 361 left is level 0 and 360 is level 1. Slot 4 with 500 points starts at 80%, so
// 400 left is level 1. Level 7 needs 0 points or fewer, and a negative rest counts the same as 0.
TEST(BonusCarLevels, ABreakLevelCountsTheThresholdsAtOrAboveTheHitPointsLeft) {
    const struct Case {
        s16 slot, v, h, level;
    } cases[] = {
        {0, 400, 400, 0}, {0, 400, 361, 0}, {0, 400, 360, 1}, {0, 400, 280, 2}, {0, 400, 200, 3},
        {0, 400, 120, 4}, {0, 400, 80, 5},  {0, 400, 40, 6},  {0, 400, 1, 6},   {0, 400, 0, 7},
        {0, 400, -9, 7},  {3, 300, 271, 0}, {3, 300, 270, 1}, {3, 300, 240, 2}, {3, 300, 210, 3},
        {3, 300, 150, 4}, {3, 300, 90, 5},  {3, 300, 30, 6},  {3, 300, 29, 6},  {4, 500, 401, 0},
        {4, 500, 400, 1}, {4, 500, 350, 2}, {4, 500, 250, 3}, {4, 500, 150, 4}, {4, 500, 100, 5},
        {4, 500, 50, 6},  {4, 500, 0, 7},   {0, 1600, 1440, 1}, {0, 1600, 320, 5}, {0, 1600, 160, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.h));
        EXPECT_EQ(car_break_level(c.slot, c.v, c.h), c.level);
    }
}

TEST_F(BonusCarTest, ItSpawnsSevenPartsAndSharesEachSlotsLevelAmongItsKinds) {
    EXPECT_EQ(car->routine_no[0], 1);
    EXPECT_EQ(car->cg_number, 9);
    EXPECT_EQ(countOf(1, kCarPartEffect), 7);
    // Slot 0 is the body; the parts draw on slots 3, 4 and 5, and the other slots stay at 0.
    const s16 full[8] = {400, 0, 0, 300, 500, 500, 0, 0};
    for (s16 i = 0; i < 8; ++i) EXPECT_EQ(car->shell_ix[i], full[i]) << i;
    // 150 of 500 is 30%, which is level 4 for this slot. Kinds 1, 4 and 6 all read slot 4, while
    // kinds 3 and 5 keep their own slots and stay at level 0.
    car->shell_ix[4] = 150;
    frame();
    EXPECT_EQ(car->cmwk[1], 4);
    EXPECT_EQ(car->cmwk[4], 4);
    EXPECT_EQ(car->cmwk[6], 4);
    EXPECT_EQ(car->cmwk[5], 0);
    EXPECT_EQ(car->cmwk[3], 0);
}

TEST_F(BonusCarTest, APartPassesHalfTheBlowToItsSlotAndAQuarterToTheBodyOnceBroken) {
    for (s16 kind : {1, 4, 6}) {
        SCOPED_TRACE(kind);
        car->shell_ix[4] = 500;
        frame();
        hitPart(kind, 100);
        frame(2);
        // Half of 100 comes off the slot, 500 - 50 = 450, still above the first threshold of 400,
        // so the body loses nothing.
        EXPECT_EQ(car->shell_ix[4], 450);
        EXPECT_EQ(car->shell_ix[0], 400);
        EXPECT_EQ(bs2_current_damage, kind);
        // The pause lets the reaction run out before the next blow is written over it.
        frame(30);
        car->shell_ix[4] = 150;  // level 4
        frame();
        hitPart(kind, 100);
        frame(2);
        EXPECT_EQ(car->shell_ix[4], 100);
        // The slot again loses 50, and at this level the body loses a quarter of the blow as well:
        // 400 - 25 = 375.
        EXPECT_EQ(car->shell_ix[0], 375);
        // The body is refilled because the next kind expects it at 400 again.
        car->shell_ix[0] = 400;
        frame(30);
    }
    // A slot at 0 lets every further hit through whole (halved) to the body.
    car->shell_ix[3] = 0;
    frame();
    hitPart(3, 100);
    frame(2);
    // The empty slot stays at 0 instead of going negative, and the body takes the 50: 400 - 50 =
    // 350.
    EXPECT_EQ(car->shell_ix[3], 0);
    EXPECT_EQ(car->shell_ix[0], 350);
}

TEST_F(BonusCarTest, AfterTheClockHasRunOutABlowDoesNoDamage) {
    Time_Over = 1;
    hitPart(4, 100);
    frame(2);
    EXPECT_EQ(car->shell_ix[4], 500);
    EXPECT_EQ(car->routine_no[1], 1);  // the car still reacts
    // The lift is expected to come about with the clock run out too, so the check after it covers
    // the second phase's points.
    liftAndLand();
    hitCar(300);
    frame();
    EXPECT_EQ(car->shell_ix[0], kCarSecondVital);
}

TEST_F(BonusCarTest, APartScoresEachLevelItPassedAndTheFirstPhaseBodyNone) {
    FightLogOn on;
    car->shell_ix[4] = 250;  // level 3 in one blow's time
    frame();
    // A blow of 0 damage is enough: the part compares its slot's level with the last one it
    // recorded and scores the difference.
    hitPart(4, 0);
    frame(2);
    // One award for each of levels 1, 2 and 3, though all three were passed at once.
    EXPECT_EQ(score(), static_cast<u32>(Score_Data[6] + Score_Data[6] + Score_Data[7]));
    EXPECT_NE(takenOutput().find("bonus car part 4 level 3"), std::string::npos);
    // Kind 1 shares the slot but scores nothing.
    frame(30);
    hitPart(1, 0);
    frame(2);
    EXPECT_EQ(score(), static_cast<u32>(Score_Data[6] + Score_Data[6] + Score_Data[7]));
    // The level is recorded even for a kind that scores nothing.
    EXPECT_EQ(part(1)->vital_old, 3);
    // The body's first-phase levels are recorded, not scored: at its next
    // blow, as its level is taken after the blow's frame.
    frame(30);
    // 400 - 200 leaves 50%, which is level 3 for the body.
    hitCar(200);
    frame(30);
    EXPECT_EQ(car->cmwk[0], 3);
    hitCar(0);
    frame();
    EXPECT_EQ(car->vital_old, 3);
    EXPECT_EQ(score(), static_cast<u32>(Score_Data[6] + Score_Data[6] + Score_Data[7]));
}

TEST_F(BonusCarTest, TheSecondPhaseBodyScoresItsLevelsAndStepsItsPicture) {
    liftAndLand();
    EXPECT_EQ(car->shell_ix[0], kCarSecondVital);
    EXPECT_EQ(car->char_index, kCarStages);
    const u32 before = score();
    const s16 kinds[6] = {8, 9, 10, 18, 11, 12};
    // Measured against 1600 points these are 90, 70, 50, 30, 20 and 10 percent, the exact
    // thresholds of levels 1 to 6. The array above gives the score record for each level.
    const s16 left[6] = {1440, 1120, 800, 480, 320, 160};
    u32 want = before;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // In this phase the body takes a blow whole, so the damage is just the gap to the next
        // threshold: from 1440 to 1120 it is 320.
        hitCar(static_cast<s16>(car->shell_ix[0] - left[i]));
        frame();
        want += static_cast<u32>(Score_Data[kinds[i]]);
        EXPECT_EQ(score(), want);
        EXPECT_EQ(car->cg_number, kCarStageSprite + i + 1);
        frame(5);
    }
    // The sixth level reaches the last record: knocked away.
    hitCar(static_cast<s16>(car->shell_ix[0] - left[5]));
    frame();
    EXPECT_EQ(score(), want + static_cast<u32>(Score_Data[kinds[5]]));
    EXPECT_EQ(car->routine_no[0], 2);
    EXPECT_EQ(car->dir_old, 1);
    // The clock stops as soon as the car is knocked away.
    EXPECT_EQ(Time_Stop, 1);
}

TEST_F(BonusCarTest, TheResultTellsWhetherEveryPartBrokeAndWhetherTheCarWent) {
    for (const bool allParts : {true, false}) {
        SCOPED_TRACE(allParts);
        if (!allParts) {
            // The second pass needs a fresh car in its first phase, so the works are reset, the
            // result is cleared and the pointer is taken again from the holder.
            effect_work_init();
            Bonus_Game_result = 0;
            ASSERT_EQ(effect_C2_init(&plw[1].wu, 0), 0);
            car = static_cast<WORK*>(plw[1].wu.my_effadrs);
        }
        FightLogOn on;
        // With slots 3, 4 and 5 at 0, every part is at level 7 when the body lifts.
        if (allParts) car->shell_ix[3] = car->shell_ix[4] = car->shell_ix[5] = 0;
        frame();
        liftAndLand();
        // Bit 0 is settled at the lift and says that every part was broken.
        EXPECT_EQ(Bonus_Game_result, allParts ? 1 : 0);
        hitCar(2000);
        frame(2);
        EXPECT_EQ(car->routine_no[0], 2);
        EXPECT_EQ(car->routine_no[1], 9);
        // Knocking the car away adds bit 1: 1 + 2 = 3 with all parts broken, and 2 without.
        EXPECT_EQ(Bonus_Game_result, allParts ? 3 : 2);
        const std::string out = takenOutput();
        EXPECT_NE(out.find("bonus car lifted"), std::string::npos);
        EXPECT_NE(out.find(std::string("bonus car knocked-away result ") + (allParts ? "3" : "2")), std::string::npos);
    }
}

TEST_F(BonusCarTest, ThePlayerOnTheCarSinksItAndItsHitsStopNothing) {
    plw[0].bs2_on_car = 1;
    frame();
    EXPECT_EQ(car->char_index, kCarIdleOn);
    frame(40);
    // Picture 18 is where the car rests with the player on it, and picture 9 is its rest without.
    EXPECT_EQ(car->cg_number, 18);
    const struct Case {
        s8 on, rl;
        s16 level, anim, stop;
    } cases[] = {
        {1, 0, 0, 87, 0}, {1, 1, 0, 86, 0}, {1, 1, 1, 88, 0}, {1, 0, 3, 91, 0},
        {0, 1, 0, 80, 5}, {0, 0, 1, 83, 5}, {0, 1, 2, 84, 5}, {0, 0, 3, 85, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        plw[0].bs2_on_car = c.on;
        // Changing the flag starts a sinking or rising animation, so the car is given time to rest
        // before it is struck.
        frame(40);
        EXPECT_EQ(car->cg_number, c.on ? 18 : 9);
        hitPart(4, 0, c.level, c.rl, 10);
        frame(2);
        EXPECT_EQ(car->char_index, c.anim);
        // The part's stop of 10 reaches the car as 5, and one has been counted off by the time it
        // is read, leaving 4. With the player on the car it is 0.
        EXPECT_EQ(car->hit_stop, c.stop > 0 ? c.stop - 1 : 0);
        EXPECT_EQ(car->routine_no[1], 1);
    }
    // Stepping off starts the standing-free idle.
    plw[0].bs2_on_car = 1;
    frame(40);
    plw[0].bs2_on_car = 0;
    frame();
    EXPECT_EQ(car->char_index, kCarIdle);
    frame(40);
    EXPECT_EQ(car->cg_number, 9);
}

TEST_F(BonusCarTest, PartFourRunsFirstWhileThePlayerIsRightOfTheCar) {
    // Reads the kinds in run order, which is the order the parts are moved in.
    auto order = [] {
        std::vector<int> kinds;
        for (WORK* wk : worksOf(1, kCarPartEffect)) kinds.push_back(wk->type);
        return kinds;
    };
    EXPECT_EQ(order(), (std::vector<int>{3, 4, 5, 6, 7, 1, 2}));
    frame();
    // The player is at 200, left of the car, so part 5 is moved ahead of part 4; at 700 the two
    // change back.
    EXPECT_EQ(order(), (std::vector<int>{3, 5, 4, 6, 7, 1, 2}));
    xy_set_pos(plw[0].wu.xyz[0], 700);
    frame();
    EXPECT_EQ(order(), (std::vector<int>{3, 4, 5, 6, 7, 1, 2}));
    // A second frame on the same side must not swap them again.
    frame();
    EXPECT_EQ(order(), (std::vector<int>{3, 4, 5, 6, 7, 1, 2}));
}

TEST_F(BonusCarTest, TheCarsTopAndPushAreaFollowThePlayersRowsAndThePhase) {
    for (s16 ch : {0, 2, 18}) {
        SCOPED_TRACE(ch);
        plw[0].player_number = ch;
        frame();
        // Both spans are centred on the car at 448: the top runs from 360 to 536, and the push
        // area reaches two pixels further on each side.
        EXPECT_EQ(bs2_floor[0], 448 - 88);
        EXPECT_EQ(bs2_floor[1], 448 + 88);
        EXPECT_EQ(bs2_floor[2], 72);
        EXPECT_EQ(bs2_hosei[0], 448 - 90);
        EXPECT_EQ(bs2_hosei[1], 448 + 90);
        // The car's push box row is picked by the player's character, so it has to follow a change
        // of player number.
        EXPECT_EQ(car->h_hos, &car->hosei_adrs[get_sel_hosei_tbl_ix(ch)]);
    }
    liftAndLand();
    frame();
    // In the second phase the car sits lower, and its top drops from 72 to 56.
    EXPECT_EQ(bs2_floor[2], 56);
    EXPECT_EQ(bs2_hosei[2], 56);
}

TEST_F(BonusCarTest, TheLastBlowKnocksTheCarAwayByItsLevelAndThePlayersSide) {
    const struct Case {
        s16 level, x;
        s16 anim;
        bool minus;  // x speed negated
    } cases[] = {{0, 700, 92, false}, {1, 700, 93, false}, {3, 700, 95, false},
                 {0, 200, 96, true},  {2, 200, 98, true},  {3, 200, 99, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        // The car is put straight into its knocked-away routine, so one car can serve all cases
        // without being broken each time.
        car->routine_no[0] = 2;
        car->routine_no[1] = 0;
        car->hit_stop = 0;
        car->dm_attlv = c.level;
        xy_set_pos(plw[0].wu.xyz[0], c.x);
        frame();
        EXPECT_EQ(car->routine_no[1], 9);
        // The animation is 92 plus the level with the player on the right and 96 plus the level on
        // the left: level 2 from the left is 98.
        EXPECT_EQ(car->char_index, c.anim);
        // The table holds whole pixels and the speed has 8 fraction bits, hence the shift.
        const s32 vx = c2_last_bomb[c.level][0] << 8;
        EXPECT_EQ(car->mvxy.a[0].sp, c.minus ? -vx : vx);
        EXPECT_EQ(car->mvxy.a[1].sp, c2_last_bomb[c.level][2] << 8);
        // Only bit 1 is tested, as bit 0 depends on the parts.
        EXPECT_EQ(Bonus_Game_result & 2, 2);
    }
    // It flies, lands on its floor at 64, slides on along its flight by
    // whole pixels on the landing's frame types 2 and 1, and stays.
    const s16 start = xy_pos(car->xyz[0]);
    // The flight continues from the loop's last case, level 3 with the player on the left.
    for (int i = 0; i < 200 && car->routine_no[2] == 0; ++i) frame();
    ASSERT_EQ(car->routine_no[2], 1);
    EXPECT_EQ(xy_pos(car->xyz[1]), 64);
    const s16 landed = xy_pos(car->xyz[0]);
    frame(200);
    EXPECT_EQ(car->routine_no[2], 2);
    const s16 slid = static_cast<s16>(xy_pos(car->xyz[0]) - landed);
    EXPECT_GE(std::abs(slid), 4);
    // The slide must go the same way as the flight, whichever sign that has.
    EXPECT_EQ(slid > 0, landed > start);
}

TEST_F(BonusCarTest, APartWhoseCarIsGoneEndsAndLeavesTheSlotsNewWorkAlone) {
    frame();
    const s16 slot = car->myself;
    // The car's slot is freed while its parts still refer to it.
    push_effect_work(car);
    // Taken again, even under the car's number.
    ASSERT_EQ(pull_effect_scratch(kCarEffect), slot);
    WORK* again = effect_work(slot);
    frame(3);
    EXPECT_EQ(countOf(1, kCarPartEffect), 0);
    // The slot holds a live work with the same effect number, so the parts have to tell that it is
    // not their car. Zeros here show that none of them wrote to it.
    for (s16 v : again->routine_no) EXPECT_EQ(v, 0);
    for (s16 v : again->shell_ix) EXPECT_EQ(v, 0);
}

TEST_F(BonusCarTest, ACarMarkedDeadFreesItselfItsPartsAndItsHoldersLink) {
    frame();
    car->dead_f = 1;
    // The car and its parts go through their ending over several frames, not at once.
    frame(6);
    EXPECT_EQ(countOf(1, kCarEffect), 0);
    EXPECT_EQ(countOf(1, kCarPartEffect), 0);
    // The holder's link is cleared too, so that nothing reaches a freed work through it.
    EXPECT_EQ(plw[1].wu.my_effadrs, nullptr);
}

TEST_F(BonusCarTest, PosesAndIndexesOutsideTheirTablesReadTheirRestingRows) {
    frame();
    WORK* p = part(4);
    // Picture 40 and the positions 13 and 7 are planted as values beyond the tables.
    car->cg_number = 40;
    car->old_pos[0] = 13;
    car->old_pos[1] = 7;
    // The part is moved by itself because a whole frame would also run the car, which could
    // replace the planted values.
    effect_C3_move(p);
    EXPECT_EQ(p->scr_mv_x, 9);
    // Kind 4 reads table 3, one less than its number. The bad picture falls back to picture 9, the
    // car's rest, which is row 8.
    EXPECT_EQ(p->cg_number, car_parts[3][0][8][0]);
    EXPECT_EQ(p->position_x, 448);
    EXPECT_EQ(p->position_y, 0);
    car->old_pos[0] = 3;
    car->old_pos[1] = 6;
    effect_C3_move(p);
    // Indexes inside the tables do shift the part, here by -3 on both axes, which shows that the
    // zero offsets above came from the fallback.
    EXPECT_EQ(p->position_x, 448 - 3);
    EXPECT_EQ(p->position_y, -3);
}

}  // namespace
