// The entrance vehicles with their parts and the flags they give the
// entrances, the running animals and the companion's runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/kernel/host_trace.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/presentation/entrance_vehicles.h"
#include "Source/Game/sound/sound_se.h"
#include "entrance_fixture.h"
#include "fixed_point.h"

namespace {

// Drives the entrance vehicles, the running animals and the companion's runs and checks their
// courses and timing. A vehicle shares two flags per side with the entrances: Appear_car_stop
// turns 1 when it has stopped, and demo_car_flag is 1 from the door's opening until the vehicle is
// gone. Its part is a second work that follows it and ends with it. Vehicles and companion runs
// live in list 3 and the animals in list 4, so each fixture's pass() runs only its own list.
constexpr s16 kCar = 125, kCarPart = 126, kVan = 225, kVanPart = 226, kAnimal = 220, kRun = 228;
// The view reaches kHalf to either side of its centre. Starting positions are given from these
// edges, so a work beyond them starts out of sight.
constexpr s16 kLeftEdge = EntranceTest::kCentre - EntranceTest::kHalf;
constexpr s16 kRightEdge = EntranceTest::kCentre + EntranceTest::kHalf;

class VehiclesTest : public EntranceTest {
protected:
    void SetUp() override {
        EntranceTest::SetUp();
        sound_se_calls = {};
        Demo_Flag = 0;
        // Both flags start at 1 so that a spawner which clears one can be told from a spawner
        // which leaves it alone.
        for (s16 s = 0; s < 2; ++s) Appear_car_stop[s] = demo_car_flag[s] = 1;
        hostTraceEnable(true);
    }
    void TearDown() override {
        // The trace is switched on for each test in SetUp, so it is switched off here and does not
        // keep recording in the tests that follow.
        hostTraceEnable(false);
        Demo_Flag = 0;
        EntranceTest::TearDown();
    }
    static void pass() { move_effect_work(3); }
};

// The car comes from the left when side and flip are equal and from the right when they differ.
// The sound follows the side alone: side 1 with flip 1 starts on the left and still plays 1076.
TEST_F(VehiclesTest, TheVehicleComesFromTheSideOfItsFighterXorFlipAndStopsAtItsMark) {
    const struct Case {
        bool van;
        s16 side, flip;
        s16 start, goal;  // from the origin
        u16 sound;
    } cases[] = {
        {false, 0, 0, -320, -192, 308}, {false, 0, 1, 320, 192, 308},   {false, 1, 0, 320, 192, 1076},
        {false, 1, 1, -320, -192, 1076}, {true, 0, 0, -320, -168, 308}, {true, 1, 0, 320, 168, 1076},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.van ? "van" : "car") << " side " << c.side << " flip " << c.flip);
        effect_work_init();
        sound_se_calls = {};
        ASSERT_EQ(c.van ? effect_M5_init(&fighter(c.side)) : effect_C5_init(&fighter(c.side), c.flip), 0);
        WORK* wk = only(3, c.van ? kVan : kCar);
        ASSERT_NE(wk, nullptr);
        WORK* part = only(3, c.van ? kVanPart : kCarPart);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(X(wk), kOrigin + c.start);
        EXPECT_EQ(wk->rl_flag, c.start < 0 ? 1 : 0);
        EXPECT_EQ(wk->my_col_code, fighter(c.side).my_col_code + (c.van ? 4 : 6));
        EXPECT_EQ(wk->position_z, 57);
        EXPECT_EQ(part->position_z, 56);
        EXPECT_EQ(demo_car_flag[c.side], 0);
        // The van leaves the stop flag alone.
        EXPECT_EQ(Appear_car_stop[c.side], c.van ? 1 : 0);
        // The van leaves this flag at 1, which would end the wait for the stop at its first pass.
        // Clearing it makes the car and the van cases run the same way.
        Appear_car_stop[c.side] = 0;
        // It starts on the first pass on which logic runs.
        Game_pause = 1;
        pass();
        EXPECT_EQ(wk->disp_flag, 0);
        EXPECT_EQ(sound_se_calls.count, 0u);
        Game_pause = 0;
        pass();
        EXPECT_EQ(wk->disp_flag, 1);
        EXPECT_EQ(sound_se_calls.code, static_cast<s16>(c.sound));
        // The 40 passes count from the one that showed the vehicle, which has already run.
        EXPECT_EQ(runUntil(3, 60, [&] { return Appear_car_stop[c.side] == 1; }), 40);
        // The 40 frames' course is driven for 39: the stop frame does not
        // move, so it stops one frame's way short of its mark.
        const s16 short_by = static_cast<s16>(c.goal > 0 ? X(wk) - (kOrigin + c.goal) : (kOrigin + c.goal) - X(wk));
        // The difference is taken so that it is positive while the mark is still ahead, from
        // either direction. A car coming from the left must stop 1 to 8 pixels left of kOrigin -
        // 192.
        EXPECT_GT(short_by, 0);
        EXPECT_LE(short_by, 8);
        EXPECT_EQ(X(part), X(wk));
        EXPECT_EQ(wk->char_index, c.van ? 104 : 9);
        // The vehicle changes to its stopping animation in the pass in which it stops. The part is
        // checked one pass later, as it follows the vehicle's state.
        pass();
        EXPECT_EQ(part->char_index, c.van ? 106 : 11);
    }
}

TEST_F(VehiclesTest, TheStoppedVehicleLetsItsFighterOutThenDrivesBackAndIsFreedWithItsPart) {
    for (u8 demo : {0, 1}) {
        SCOPED_TRACE(int{demo});
        effect_work_init();
        Demo_Flag = demo;
        ASSERT_EQ(effect_C5_init(&fighter(0), 0), 0);
        WORK* wk = only(3, kCar);
        WORK* part = only(3, kCarPart);
        // Lines recorded during the spawn are thrown away, so only the requests made on the drive
        // in are counted.
        hostTraceTake();
        runUntil(3, 60, [&] { return Appear_car_stop[0] == 1; });
        std::vector<std::string> trace;
        for (const std::string& line : hostTraceTake())
            if (line.rfind("SsRequestPan", 0) == 0) trace.push_back(line);
        // The stop sends a sound request only when Demo_Flag is set; otherwise no such line may
        // appear.
        EXPECT_EQ(trace.size(), demo ? 1u : 0u);
        if (demo) {
            EXPECT_EQ(trace[0], "SsRequestPan(309, 64)");
        }
        // Having stopped does not yet mean that the fighter may get out. The door flag stays 0 for
        // another 24 passes, so an entrance has to wait for the right one of the two flags.
        EXPECT_EQ(demo_car_flag[0], 0);
        const s16 stop = X(wk);
        // The door opens on the stop's type-2 frame.
        EXPECT_EQ(runUntil(3, 60, [&] { return demo_car_flag[0] == 1; }), 24);
        EXPECT_EQ(X(wk), stop);
        // Its driver's head has gone by then.
        runUntil(3, 10, [&] { return part->routine_no[0] >= 3; });
        EXPECT_EQ(part->disp_flag, 0);
        const int ready = runUntil(3, 120, [&] { return wk->routine_no[0] == 3; });
        EXPECT_GT(ready, 0);
        EXPECT_EQ(X(wk), stop);
        // It waits 20 frames, then drives back the way it came.
        EXPECT_EQ(runUntil(3, 40, [&] { return wk->routine_no[0] == 4; }), 21);
        EXPECT_EQ(wk->mvxy.a[0].sp, -2 * kOne);
        EXPECT_EQ(wk->mvxy.d[0].sp, -kOne / 16);
        EXPECT_EQ(demo_car_flag[0], 1);
        // The door flag falls back to 0 when the vehicle is hidden, 50 passes into the drive back,
        // while the stop flag stays 1.
        EXPECT_EQ(runUntil(3, 80, [&] { return demo_car_flag[0] == 0; }), 50);
        EXPECT_LT(X(wk), stop - 150);
        EXPECT_EQ(wk->disp_flag, 0);
        EXPECT_EQ(Appear_car_stop[0], 1);
        pass();
        pass();
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    }
}

// 15 and 17 are the neighbours of the one character that matters. Side 0 is set to 16 in each
// round to show that only the other side's fighter is looked at.
TEST_F(VehiclesTest, ThePartPlaysItsOtherTurnOnlyAgainstCharacter16) {
    for (s16 opponent : {15, 16, 17}) {
        SCOPED_TRACE(opponent);
        effect_work_init();
        plw[1].player_number = opponent;
        plw[0].player_number = 16;  // the vehicle's own side does not count
        ASSERT_EQ(effect_C5_init(&fighter(0), 1), 0);
        WORK* part = only(3, kCarPart);
        EXPECT_EQ(part->char_index, 10);
        // The spawn sets the stop flag to 0, so the 1 left by the previous round does not end this
        // wait early.
        runUntil(3, 60, [&] { return Appear_car_stop[0] == 1; });
        pass();
        EXPECT_EQ(part->char_index, opponent == 16 ? 19 : 11);
    }
}

TEST_F(VehiclesTest, APartWhoseVehicleIsGoneGoesWithIt) {
    ASSERT_EQ(effect_M5_init(&fighter(1)), 0);
    pass();
    pass();
    // Freeing the vehicle directly gives the part no notice. It must find out for itself and go
    // within a single pass.
    push_effect_work(only(3, kVan));
    pass();
    EXPECT_TRUE(works(3, kVanPart).empty());
    // A full list refuses the vehicle and makes no part.
    leaveFree(0);
    EXPECT_EQ(effect_C5_init(&fighter(0), 0), -1);
}

class AnimalsTest : public EntranceTest {
protected:
    static void pass() { move_effect_work(4); }
};

TEST_F(AnimalsTest, AnAnimalOutsideTheSevenSpawnsNothing) {
    // The valid animals are 0 to 6, so -1 and 7 test both ends of the range.
    for (s16 bad : {-1, 7, 255}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(effect_M0_init(1, bad), -1);
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    }
}

// Animals 1, 3 and 5 start on the edge they are already running towards and are soon out of view.
// Animals 0 and 6 start on the opposite edge and cross the whole view, while 2 and 4 begin at or
// near the centre with no speed.
TEST_F(AnimalsTest, MiceStartOnTheEdgeTheyRunOffAndCatsAndTheCompanionCrossTheView) {
    const struct Case {
        s16 animal, rl;
        s16 start;
        s32 speed;
    } cases[] = {
        {0, 1, kLeftEdge, 7 * kOne / 2},   {0, 0, kRightEdge, -7 * kOne / 2},
        {6, 1, kLeftEdge, 9 * kOne / 2},   {6, 0, kRightEdge, -9 * kOne / 2},
        {1, 1, kRightEdge, 3 * kOne},      {1, 0, kLeftEdge, -3 * kOne},
        {3, 1, kRightEdge, 3 * kOne},      {5, 0, kLeftEdge, -3 * kOne},
        {2, 1, kCentre, 0},                  {4, 1, kCentre - 48, 0},
        {4, 0, kCentre + 48, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "animal " << c.animal << " rl " << c.rl);
        effect_work_init();
        ASSERT_EQ(effect_M0_init(c.rl, c.animal), 0);
        WORK* wk = only(4, kAnimal);
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(wk->my_col_code, 58);
        pass();
        pass();
        EXPECT_EQ(wk->disp_flag, 1);
        // After two passes the animal is shown but still stands at its start, so its course begins
        // later than its appearance.
        EXPECT_EQ(X(wk), c.start);
        EXPECT_EQ(wk->mvxy.a[0].sp, c.speed);
        EXPECT_EQ(wk->position_z, 27);
        // Each leaves on its own.
        bool crossed = false;
        const int gone = runUntil(4, 1000, [&] {
            if (works(4, kAnimal).empty()) return true;
            // Twice kHalf is the full width of the view, so the animal must have gone past the far
            // edge at some time before it was freed.
            if (c.animal == 0 || c.animal == 6) crossed = crossed || std::abs(X(wk) - c.start) > 2 * kHalf;
            return false;
        });
        EXPECT_GT(gone, 0);
        if (c.animal == 0 || c.animal == 6) {
            EXPECT_TRUE(crossed);
        }
    }
}

// In the first round both fighters are character 7 and the colours must come from side 0, so the
// first side wins a tie. In the second round only side 1 is 7.
TEST_F(AnimalsTest, TheCompanionTakesTheColoursOfWhicheverFighterIsCharacter7) {
    for (s16 side : {0, 1}) {
        SCOPED_TRACE(side);
        effect_work_init();
        plw[0].player_number = side == 0 ? 7 : 2;
        plw[1].player_number = 7;
        ASSERT_EQ(effect_M0_init(0, 6), 0);
        pass();
        EXPECT_EQ(only(4, kAnimal)->my_col_code, fighter(side).my_col_code);
    }
}

class CompanionRunTest : public EntranceTest {
protected:
    static void pass() { move_effect_work(3); }
};

// Starting the random index once at each of its 64 positions covers the whole table, so the 32
// runs are an exact count and not an estimate. A draw gives either all five works or none.
TEST_F(CompanionRunTest, TheVictoryRunHappensOnHalfTheDraws) {
    int runs = 0;
    for (s16 ix = 0; ix < 64; ++ix) {
        effect_work_init();
        Random_ix16 = ix;
        EXPECT_EQ(effect_M8_init(&fighter(0), 1), 0);
        const size_t n = works(3, kRun).size();
        EXPECT_TRUE(n == 0 || n == 5) << n;
        runs += n == 5;
    }
    EXPECT_EQ(runs, 32);
}

TEST_F(CompanionRunTest, TheVictoryRunsLeaderAndFourFollowersComeInFromBehind) {
    const struct Case {
        s8 rl;
        s16 x;
        s32 speed;
    } cases[] = {{1, kLeftEdge - 48, 9 * kOne / 2}, {0, kRightEdge + 48, -9 * kOne / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.rl});
        effect_work_init();
        fighter(0).rl_flag = c.rl;
        place(fighter(0), 500, 20);
        // Looks for an index whose next draw allows the run. The draw is read at index + 1,
        // wrapped to 0 to 63, so the test looks one place ahead in the same way.
        Random_ix16 = 0;
        while (effm8_random_tbl[random_tbl_16[(Random_ix16 + 1) & 63]] == 0) ++Random_ix16;
        // The low byte 1 asks for the victory run. The high byte is set as well to show that it
        // has no influence.
        ASSERT_EQ(effect_M8_init(&fighter(0), 0x0101), 0);
        const std::vector<WORK*> w = works(3, kRun);
        ASSERT_EQ(w.size(), 5u);
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(X(w[k]), c.x);
            EXPECT_EQ(Y(w[k]), 15);
            EXPECT_EQ(w[k]->mvxy.a[0].sp, c.speed);
            EXPECT_EQ(w[k]->position_z, 38);
            // The leader, first in the list, gets animation 52 and the four followers get 55. The
            // order of the list therefore matters for the delays below.
            EXPECT_EQ(w[k]->char_index, k == 0 ? 52 : 55);
            EXPECT_EQ(w[k]->disp_flag, 0);
        }
        // Holds the first pass in which each was seen; 0 means never and would fail the
        // comparison. The last follower is due at pass 112, so the loop of 120 passes is long
        // enough.
        int shown[5] = {};
        for (int f = 1; f <= 120; ++f) {
            pass();
            for (size_t k = 0; k < 5; ++k)
                if (!shown[k] && w[k]->disp_flag) shown[k] = f;
        }
        const int expected[5] = {1, 24, 56, 72, 112};
        for (size_t k = 0; k < 5; ++k) EXPECT_EQ(shown[k], expected[k]) << k;
        EXPECT_GT(runUntil(3, 400, [] { return works(3, kRun).empty(); }), 0);
    }
}

TEST_F(CompanionRunTest, TheEntranceRunComesThroughScriptEntry57SitsThenRunsOff) {
    for (s16 side : {0, 1}) {
        SCOPED_TRACE(side);
        effect_work_init();
        // The parameter's low byte alone chooses.
        effinit_exec(&fighter(side), 57, 0x100);
        WORK* wk = only(3, kRun);
        ASSERT_NE(wk, nullptr);
        // The two places lie 136 pixels to either side of 512: 512 + 136 = 648 and 512 - 136 =
        // 376.
        EXPECT_EQ(X(wk), side == 1 ? 648 : 376);
        EXPECT_EQ(wk->mvxy.a[0].sp, side == 1 ? 9 * kOne / 2 : -9 * kOne / 2);
        EXPECT_EQ(wk->rl_flag, fighter(side).rl_flag ^ 1);
        EXPECT_EQ(wk->position_z, 41);
        pass();
        EXPECT_EQ(wk->disp_flag, 1);
        EXPECT_EQ(wk->char_index, 54);
        // The place is kept because the companion must not move during the wait and the sit, 100
        // passes in all. Only then does it change to its running animation.
        const s16 x = X(wk);
        // 60 frames' wait, then its 40-step sit to the end.
        EXPECT_EQ(runUntil(3, 200, [&] { return wk->char_index == 52; }), 60 + 40);
        EXPECT_EQ(X(wk), x);
        EXPECT_GT(runUntil(3, 400, [] { return works(3, kRun).empty(); }), 0);
    }
}

}  // namespace
