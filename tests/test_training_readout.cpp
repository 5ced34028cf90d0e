// The training damage readout, the button pictures and the save/load title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/sa_screen.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/stages/bg_family.h"
#include "sheet_fixture.h"

namespace {

// Every test starts from cleared readout data with the display switched on. Training_ID 0 makes
// the code fill and draw tr_data[1], so most tests look at that record. The switches are globals,
// so TearDown puts them back for the tests that follow.
class TrainingReadoutTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        Training_Disp_Work_Clear();
        Training_ID = 0;  // the readout of side 1
        Disp_Attack_Data = 1;
        sa_pa_flag = 0;
    }
    void TearDown() override {
        Disp_Attack_Data = 0;
        sa_pa_flag = 0;
        SheetTest::TearDown();
    }

    // The readout's textured quads whose top edge is at y.
    static std::vector<Quad> rowAt(f32 y, bool digitsOnly) {
        // The exact comparison of floats works because the expected tops are whole pixels. With
        // digitsOnly, a quad counts only if its v starts at 200.5, the strip of the digits, which
        // leaves out the label on the same line. Sorting by x makes front() the leftmost quad and
        // back() the units digit, whatever the order of drawing.
        std::vector<Quad> out;
        for (const Quad& q : texturedQuads())
            if (q.y0() == y && (!digitsOnly || q.v0() == 200.5f)) out.push_back(q);
        std::sort(out.begin(), out.end(), [](const Quad& a, const Quad& b) { return a.x0() < b.x0(); });
        return out;
    }
    // The digits of the number drawn with its top at y, left to right.
    static std::string number(f32 y) {
        std::string s;
        // The digits lie 11 texels apart, starting at u 0.5: a quad at u 55.5 gives 55 / 11 = 5,
        // the character '5'. Rounding absorbs small float errors.
        for (const Quad& q : rowAt(y, true)) s += static_cast<char>('0' + std::lround((q.u0() - 0.5f) / 11.0f));
        return s;
    }
};

// One call of Training_Damage_Set and the three fields expected right after it. total is the
// running sum, while shown and comboShown are what the display gets, at most 999.
struct DamageStep {
    s16 damage;
    u8 chip;
    s16 shown;       // damage
    s16 total;       // total_damage
    s16 comboShown;  // disp_total_damage
};

TEST_F(TrainingReadoutTest, DamageSetKeepsLastAndComboDamage) {
    const DamageStep steps[] = {
        {1200, 0, 999, 1200, 999},  // both capped for the display
        {0, 0, 999, 1200, 999},     // no damage changes nothing
    };
    // The total runs 100, 150, then the chip hit puts it to 0 while its own 30 is still shown. The
    // next hit therefore gives 20, not 170.
    const DamageStep chipAfterCombo[] = {
        {100, 0, 100, 100, 100}, {50, 0, 50, 150, 150},
        {30, 1, 30, 0, 30},  // a chip hit shows itself and restarts the total
        {20, 0, 20, 20, 20},
    };
    // Clearing first keeps the two tables independent of each other. The record of the other side
    // is checked at the end to show that the hits did not touch it.
    auto play = [](const DamageStep* s, size_t n) {
        Training_Disp_Work_Clear();
        for (size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            Training_Damage_Set(s[i].damage, 1, s[i].chip);
            const TRAINING_DATA& d = tr_data[1];
            EXPECT_EQ(d.damage, s[i].shown);
            EXPECT_EQ(d.total_damage, s[i].total);
            EXPECT_EQ(d.disp_total_damage, s[i].comboShown);
        }
        EXPECT_EQ(tr_data[0].damage, 0);
    };
    play(steps, std::size(steps));
    play(chipAfterCombo, std::size(chipAfterCombo));
}

// The record follows Training_ID alone: ID 1 writes tr_data[0], and ID 0 writes tr_data[1] in the
// tests around this one.
TEST_F(TrainingReadoutTest, DamageGoesToTheReadoutOfTheOtherSide) {
    Training_ID = 1;
    Training_Damage_Set(40, 0, 0);
    EXPECT_EQ(tr_data[0].damage, 40);
    EXPECT_EQ(tr_data[1].damage, 0);
}

// The total is a signed 16-bit number. After 32 hits of 999 it is 31968, and the 33rd would make
// 32967, over 32767, so from there on it must stay at 0x7FFF. The shown value has its own cap of
// 999.
TEST_F(TrainingReadoutTest, AnEndlessComboHoldsItsTotalInsteadOfWrapping) {
    for (int n = 0; n < 400; ++n) Training_Damage_Set(999, 0, 0);
    EXPECT_EQ(tr_data[1].total_damage, 0x7FFF);
    EXPECT_EQ(tr_data[1].disp_total_damage, 999);
}

TEST_F(TrainingReadoutTest, ClearLeavesEveryFieldZeroButTheBlinkSwitch) {
    // The starting values are all positive, so a field left uncleared cannot cancel another one in
    // the sum below.
    tr_data[0] = TRAINING_DATA{5, 6, 1, 9, 10, 11, 12};
    Training_Disp_Work_Clear();
    for (const TRAINING_DATA& d : tr_data) {
        EXPECT_EQ(d.max_hitcombo + d.new_max_flag + d.frash_flag + d.damage + d.total_damage + d.disp_total_damage, 0);
        EXPECT_EQ(d.frash_switch, 2);
    }
}

TEST_F(TrainingReadoutTest, ReadoutDrawsThreeLinesWithTheirShadows) {
    tr_data[1].max_hitcombo = 12;
    tr_data[1].damage = 105;
    tr_data[1].disp_total_damage = 999;
    Training_Data_Disp();
    // Three labels drawn twice make 6 quads. The numbers 105, 999 and 12 have 3 + 3 + 2 = 8
    // digits, also drawn twice, which makes 16.
    EXPECT_EQ(texturedQuads().size(), 6u + 16u);

    // Labels: texture 4 strips, front at X (+1), shadow one pixel right and down.
    const f32 labelV[3] = {176.5f, 184.5f, 192.5f};
    const f32 lineY[3] = {48, 58, 68};
    const f32 labelX[3] = {208, 209, 209};
    for (int line = 0; line < 3; ++line)
        for (int i = 0; i < 2; ++i) {
            // i is 0 for the front and 1 for the shadow, which lies one pixel lower and so forms a
            // row of its own. The label is the leftmost quad of its row.
            const std::vector<Quad> row = rowAt(lineY[line] + i, false);
            ASSERT_FALSE(row.empty());
            const Quad& label = row.front();
            EXPECT_FLOAT_EQ(label.x0(), labelX[line] + i);
            EXPECT_FLOAT_EQ(label.v0(), labelV[line]);
            EXPECT_EQ(label.texture(), texHandle(4));
            EXPECT_EQ(label.z(), PrioBase[i == 0 ? 2 : 16]);
        }
    EXPECT_EQ(number(48), "105");
    EXPECT_EQ(number(49), "105");
    EXPECT_EQ(number(58), "999");
    EXPECT_EQ(number(68), "12");
    // The units digit sits at X + 158, in colour set 7 (front) and 8 (shadow).
    EXPECT_FLOAT_EQ(rowAt(48, true).back().x0(), 366.0f);
    EXPECT_EQ(rowAt(48, true).back().col, bigger_col_tbl[7][0]);
    EXPECT_EQ(rowAt(49, true).back().col, bigger_col_tbl[8][0]);
    EXPECT_EQ(rowAt(48, true).back().palette(), palHandle(ppgScrPal, 13));
}

// Training_ID 1 shows tr_data[0] at the left of the screen, its label at x 8 instead of 208. With
// sa_pa_flag set only the shadow changes its depth, from PrioBase[16] to PrioBase[30]; the front
// stays at 2.
TEST_F(TrainingReadoutTest, ReadoutOfSideZeroAndTheShadowBehindASuperArtScene) {
    Training_ID = 1;
    sa_pa_flag = 1;
    Training_Data_Disp();
    const std::vector<Quad> front = rowAt(48, false), shadow = rowAt(49, false);
    ASSERT_FALSE(front.empty());
    ASSERT_FALSE(shadow.empty());
    EXPECT_FLOAT_EQ(front.front().x0(), 8.0f);
    EXPECT_EQ(front.front().z(), PrioBase[2]);
    EXPECT_EQ(shadow.front().z(), PrioBase[30]);
}

TEST_F(TrainingReadoutTest, ReadoutDrawsNothingWhenOffOrOnANonDrawingStep) {
    Disp_Attack_Data = 0;
    // Clearing the current list first shows that the call selects ppgScrList even when the readout
    // is off.
    ppg_w.cur = nullptr;
    Training_Data_Disp();
    EXPECT_EQ(ppg_w.cur, &ppgScrList);
    Disp_Attack_Data = 1;
    No_Trans = 1;
    tr_data[1].new_max_flag = 5;
    Training_Data_Disp();
    // The list of quads is looked at once, after both calls, so it covers the switched-off case
    // and the non-drawing step together.
    EXPECT_TRUE(quads.empty());
    EXPECT_EQ(tr_data[1].frash_switch, 2);  // nor does the blink move
}

// The flag flips on frames 2, 4 and so on up to 40, which is 20 changes. That is an even number,
// so it ends at 0 again. The loop runs to frame 60 to see that the plain colours stay afterwards.
TEST_F(TrainingReadoutTest, ANewRecordBlinksTwentyTimesEverySecondFrame) {
    tr_data[1].max_hitcombo = 7;
    tr_data[1].new_max_flag = 20;
    tr_data[1].frash_switch = 2;
    tr_data[1].frash_flag = 0;
    u8 lastFlag = 0;
    s32 toggles = 0;
    for (s32 f = 1; f <= 60; ++f) {
        SCOPED_TRACE(f);
        // Without this the quads of earlier frames would still be in the rows, and the size checks
        // below would fail.
        clearDrawn();
        Training_Data_Disp();
        const TRAINING_DATA& d = tr_data[1];
        if (d.frash_flag != lastFlag) {
            ++toggles;
            EXPECT_EQ(f % 2, 0);
            lastFlag = d.frash_flag;
        }
        // Sets by frame in each blink: plain, just lit (set 0), lit, just dimmed.
        s32 set = 7, pal = 13;
        // Frame 1 is plain (set 7), frame 2 has just lit (set 0), frames 3 and 4 use set 9, and
        // frame 5 is plain again. The shadow takes the set after the front's.
        if (f <= 40 && f % 4 != 1) {
            set = f % 4 == 2 ? 0 : 9;
            pal = 30;
        }
        const std::vector<Quad> front = rowAt(68, true), shadow = rowAt(69, true);
        ASSERT_EQ(front.size(), 1u);
        ASSERT_EQ(shadow.size(), 1u);
        EXPECT_EQ(front[0].col, bigger_col_tbl[set][0]);
        EXPECT_EQ(shadow[0].col, bigger_col_tbl[set + 1][0]);
        EXPECT_EQ(front[0].palette(), palHandle(ppgScrPal, pal));
    }
    EXPECT_EQ(toggles, 20);
    EXPECT_EQ(tr_data[1].new_max_flag, 0);
    EXPECT_EQ(tr_data[1].frash_flag, 0);
}

struct AlphaCase {
    u8 cl;
    u32 col;
};

TEST_F(TrainingReadoutTest, ButtonImageInTheObjectMatrixWithAlphaFromItsClearLevel) {
    // The alpha is 255 minus the clear level: 100 gives 155, which is 0x9B, and 255 gives a fully
    // transparent picture.
    for (const AlphaCase c : {AlphaCase{255, 0x00FFFFFF}, {0, 0xFFFFFFFF}, {100, 0x9BFFFFFF}}) {
        SCOPED_TRACE(static_cast<int>(c.cl));
        clearDrawn();
        njUnitMatrix(nullptr);
        njTranslate(nullptr, 100.0f, 200.0f, 0.0f);
        // The flipped y makes object space point up: the top is at 200 - 20 = 180, and the bottom,
        // 32 lower in the object, at 200 - (20 - 32) = 212.
        njScale(nullptr, 1.0f, -1.0f, 1.0f);
        dispButtonImage(10, 20, 12, 32, 32, c.cl, 8);
        const std::vector<Quad> q = texturedQuads();
        ASSERT_EQ(q.size(), 1u);
        EXPECT_EQ(q[0].col, c.col);
        EXPECT_EQ(q[0].texWord, texWord(5, ppgScrPalShot, 0));
        EXPECT_FLOAT_EQ(q[0].x0(), 110.0f);
        EXPECT_FLOAT_EQ(q[0].y0(), 180.0f);
        EXPECT_FLOAT_EQ(q[0].x1(), 142.0f);
        EXPECT_FLOAT_EQ(q[0].y1(), 212.0f);
        EXPECT_EQ(q[0].z(), PrioBase[12]);
        // Texture 5 is 256 x 128: u over 256, v over 128.
        EXPECT_FLOAT_EQ(q[0].t[0][0], 0.5f);
        EXPECT_FLOAT_EQ(q[0].t[0][1], 0.0f);
        EXPECT_FLOAT_EQ(q[0].t[3][0], 224.0f / 256.0f);
        EXPECT_FLOAT_EQ(q[0].t[3][1], 1.0f);
    }
}

TEST_F(TrainingReadoutTest, ButtonImageInScreenPixelsFollowsTheFrameZoom) {
    Frame_Zoom_X = 2.0f;
    Frame_Zoom_Y = 1.5f;
    // Position and size are both zoomed: the right edge is (10 + 32) * 2 = 84 and the bottom (20 +
    // 16) * 1.5 = 54. The priority 40.7 loses its fraction and picks PrioBase[40].
    dispButtonImage2(10, 20, 40.7f, 32, 16, 0, 1);
    const std::vector<Quad> q = texturedQuads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_FLOAT_EQ(q[0].x0(), 20.0f);
    EXPECT_FLOAT_EQ(q[0].y0(), 30.0f);
    EXPECT_FLOAT_EQ(q[0].x1(), 84.0f);
    EXPECT_FLOAT_EQ(q[0].y1(), 54.0f);
    EXPECT_EQ(q[0].z(), PrioBase[40]);
    EXPECT_FLOAT_EQ(q[0].t[0][0], 63.0f / 256.0f);
    EXPECT_FLOAT_EQ(q[0].t[3][1], 32.0f / 128.0f);
}

TEST_F(TrainingReadoutTest, SaveLoadTitleIsThreeStripsInOneLine) {
    const MTX saved = BgMATRIX[0];
    njUnitMatrix(&BgMATRIX[0]);
    njTranslate(&BgMATRIX[0], 0.0f, 224.0f, 0.0f);
    njScale(&BgMATRIX[0], 1.0f, -1.0f, 1.0f);
    WORK wk{};
    wk.position_x = 192;
    wk.position_y = 100;
    wk.position_z = 10;
    wk.my_clear_level = 55;
    dispSaveLoadTitle(&wk);
    // Put back before the first ASSERT, which could otherwise leave the test with the changed
    // matrix in place.
    BgMATRIX[0] = saved;
    const std::vector<Quad> q = texturedQuads();
    ASSERT_EQ(q.size(), 3u);
    // The strips are stacked in the texture, 36 texels apart, but stand side by side on the
    // screen, each 128 wide. Together they are 384 wide, centred on position_x 192. The clear
    // level 55 gives alpha 200, which is 0xC8.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(q[k].texWord, texWord(6, ppgScrPalOpt, 0));
        EXPECT_EQ(q[k].col, 0xC8FFFFFFu);
        EXPECT_FLOAT_EQ(q[k].x0(), 128.0f * k);
        EXPECT_FLOAT_EQ(q[k].x1(), 128.0f * k + 128.0f);
        EXPECT_FLOAT_EQ(q[k].y0(), 136.0f);
        EXPECT_FLOAT_EQ(q[k].y1(), 172.0f);
        EXPECT_EQ(q[k].z(), PrioBase[10]);
        EXPECT_FLOAT_EQ(q[k].t[0][0], 0.0f);
        EXPECT_FLOAT_EQ(q[k].t[3][0], 1.0f);
        EXPECT_FLOAT_EQ(q[k].t[0][1], (0.5f + 36.0f * k) / 128.0f);
        EXPECT_FLOAT_EQ(q[k].t[3][1], (36.5f + 36.0f * k) / 128.0f);
    }
}

TEST_F(TrainingReadoutTest, PicturesDrawNothingOnANonDrawingStep) {
    No_Trans = 1;
    WORK wk{};
    // Clear level 0 would make these pictures fully opaque, so it is No_Trans that keeps them
    // away.
    dispButtonImage(0, 0, 1, 32, 32, 0, 0);
    dispButtonImage2(0, 0, 1, 32, 32, 0, 0);
    dispSaveLoadTitle(&wk);
    EXPECT_TRUE(quads.empty());
}

}  // namespace
