// The demonstrations' set-up: the pairs, the art and stage draws, the side
// the select script drives and the draw that picks the weak side.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/demo_fight.h"
#include "Source/Game/stages/bg_work.h"
#include "sheet_fixture.h"

namespace {

class DemoSetUp : public SheetTest {
protected:
    // The random index from which the next draw of random_16 is `want`
    // (and the index `after` draws later is the one the draw leaves).
    static s16 indexDrawing(s16 want, s16 mask) {
        for (s16 k = 0; k < 64; ++k)
            if ((random_tbl_16[static_cast<size_t>((k + 1) & 63)] & mask) == want) return k;
        ADD_FAILURE() << "no draw gives " << want;
        return 0;
    }
};

TEST_F(DemoSetUp, EachDrawValueGivesItsSuperArtWithWeightsThreeThreeAndTwo) {
    constexpr s8 kArt[8] = {0, 0, 0, 1, 1, 1, 2, 2};
    for (s16 v = 0; v < 8; ++v) {
        SCOPED_TRACE(v);
        // Side 0's draw first, then side 1's.
        Random_ix16 = indexDrawing(v, 7);
        Player_Color[0] = Player_Color[1] = 3;
        Setup_Demo_Arts();
        EXPECT_EQ(Super_Arts[0], kArt[v]);
        EXPECT_EQ(Player_Color[0], 0);
        EXPECT_EQ(Player_Color[1], 0);
        Random_ix16 = static_cast<s16>((indexDrawing(v, 7) + 63) & 63);
        Setup_Demo_Arts();
        EXPECT_EQ(Super_Arts[1], kArt[v]);
    }
}

TEST_F(DemoSetUp, TheStageIsEitherOfTheRowsPairByTheDrawAndTheRowsAdvanceTogether) {
    struct Case {
        u8 row;
        s8 even, odd;
    };
    const Case cases[] = {{0, 15, 19}, {1, 11, 18}, {2, 2, 16}, {3, 12, 8}};
    for (const Case& c : cases) {
        for (s16 parity = 0; parity < 2; ++parity) {
            SCOPED_TRACE(testing::Message() << int{c.row} << " " << parity);
            Demo_PL_Index = Demo_Stage_Index = c.row;
            Random_ix16 = indexDrawing(parity, 1);
            Setup_Demo_Stage();
            EXPECT_EQ(bg_w.stage, parity ? c.odd : c.even);
            EXPECT_EQ(bg_w.area, 0);
            const u8 next = c.row == 3 ? 0 : c.row + 1;
            EXPECT_EQ(Demo_PL_Index, next);
            EXPECT_EQ(Demo_Stage_Index, next);
        }
    }
}

TEST_F(DemoSetUp, EachRowGivesItsPairAndTheScriptDrivesItsSideAlone) {
    const u8 pairs[4][2] = {{15, 19}, {11, 18}, {2, 16}, {12, 8}};
    const s16 scripted[4] = {0, 1, 0, 1};
    for (u8 row = 0; row < 4; ++row) {
        SCOPED_TRACE(int{row});
        Demo_PL_Index = row;
        Setup_Demo_PL();
        EXPECT_EQ(My_char[0], pairs[row][0]);
        EXPECT_EQ(My_char[1], pairs[row][1]);
        Select_Demo_Index = row;
        plw[0].wu.operator_ = plw[1].wu.operator_ = 1;
        Setup_Select_Demo_PL();
        for (s16 side = 0; side < 2; ++side) {
            EXPECT_EQ(plw[side].wu.operator_, side == scripted[row] ? 1 : 0) << side;
            EXPECT_EQ(Operator_Status[side], side == scripted[row] ? 1 : 0) << side;
        }
    }
}

// The first demonstration draws both arts after the reset before select,
// then the weak side; the second draws the weak side at its start.
TEST_F(DemoSetUp, TheWeakSideIsTheDrawAfterTheArtsInTheFirstAndTheFirstDrawInTheSecond) {
    for (s16 weak = 0; weak < 2; ++weak) {
        SCOPED_TRACE(weak);
        // The reset before select starts the draws from the system timer.
        system_timer = static_cast<u32>((indexDrawing(weak, 1) + 62) & 63);
        std::memset(D_No, 0, sizeof D_No);
        D_No[0] = 1;
        G_No[2] = 0;
        Weak_PL = static_cast<s8>(weak ^ 1);
        s8 art0 = 0, art1 = 0;
        s16 third = 0;
        frame([&] {
            Random_ix16 = static_cast<s16>(system_timer & 63);
            art0 = static_cast<s8>(Arts_Rnd_Demo_Data[random_16() & 7]);
            art1 = static_cast<s8>(Arts_Rnd_Demo_Data[random_16() & 7]);
            third = static_cast<s16>(random_16() & 1);
            Play_Demo();
        });
        ASSERT_EQ(third, weak);
        EXPECT_EQ(D_No[1], 1);
        EXPECT_EQ(Super_Arts[0], art0);
        EXPECT_EQ(Super_Arts[1], art1);
        EXPECT_EQ(Weak_PL, weak);

        std::memset(D_No, 0, sizeof D_No);
        Random_ix16 = indexDrawing(weak, 1);
        Weak_PL = static_cast<s8>(weak ^ 1);
        frame([] { Play_Demo(); });
        EXPECT_EQ(Weak_PL, weak);
        EXPECT_EQ(D_No[1], 1);
    }
}

}  // namespace
