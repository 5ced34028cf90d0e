// The ranking name entry frame by frame: letters chosen and erased, the
// hold repeat, the time limits, the cut, rejected names, the place shown
// and both sides at once.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/frontend/name_input.h"
#include "sheet_fixture.h"
#include "pad_bits.h"

namespace {

constexpr u16 kPunch = 0x10;
using Name = std::array<s8, 4>;
constexpr Name kDefaultName = {12, 10, 25, 44};

class NameEntry : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        for (s16 side = 0; side < 2; ++side) {
            for (s8& r : Rank_In[side]) r = -1;
            Naming_Cut[side] = 0;
            Name_00[side] = 0;
            name_wk[side] = NAME_WK{};
            PLsw[side][0] = PLsw[side][1] = 0;
        }
        std::memset(rank_name_w, 0, sizeof rank_name_w);
        Rank_In[0][0] = 0;
        last[0] = last[1] = 0;
    }
    // One frame of side 0 with its pad word `w` (side 1 too when it has
    // a place); side 0's result.
    s16 call(u16 w = 0, u16 w1 = 0) {
        s16 r = 0;
        frame([&] {
            // The loop latched the idle pads; the scripted words replace them.
            PLsw[0][1] = last[0];
            PLsw[1][1] = last[1];
            PLsw[0][0] = last[0] = w;
            PLsw[1][0] = last[1] = w1;
            r = Name_Input(0);
            if (Rank_In[1][0] >= 0) side1 = Name_Input(1);
        });
        return r;
    }
    // The first call and step 0: the letters take input from the next frame.
    void start() {
        call();
        call();
        ASSERT_EQ(name_wk[0].r_no_0, 1);
    }
    // A press of `w`, then its release.
    void press(u16 w) {
        call(w);
        call();
    }
    // Idle frames until side 0 finishes; false past `limit`.
    bool finish(int limit = 200) {
        for (int i = 0; i < limit; ++i)
            if (call()) return true;
        return false;
    }
    static Name stored(s16 side) {
        Name n;
        std::memcpy(n.data(), rank_name_w[side], 4);
        return n;
    }
    s16 side1 = 0;
    u16 last[2] = {0, 0};
};

TEST_F(NameEntry, AnAttackAtOnceStoresTheDefaultName) {
    start();
    EXPECT_EQ(name_wk[0].code[0], 46);  // the end mark under the cursor
    call(kPunch);
    EXPECT_EQ(name_wk[0].r_no_0, 6);
    // The close: 121 frames after the step that stored the name.
    call();
    EXPECT_EQ(stored(0), kDefaultName);
    int frames = 0;
    while (!call() && frames < 200) ++frames;
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(end_no_cut, 0);
}

TEST_F(NameEntry, ThreeLettersStoreTheirCodesWithTheEndMark) {
    start();
    for (int k = 0; k < 3; ++k) {
        press(kRight);
        press(kPunch);
        for (int i = 0; i < 11; ++i) call();  // the pause after a letter
    }
    ASSERT_TRUE(finish());
    EXPECT_EQ(stored(0), (Name{0, 1, 2, 46}));
}

// A held direction moves at the press, 18 frames on and every 5 frames;
// 46 goes right to 0.
TEST_F(NameEntry, AHeldRightRepeatsAndWraps) {
    start();
    std::vector<int> moves;
    s16 was = name_wk[0].code[0];
    for (int f = 0; f < 30; ++f) {
        call(kRight);
        if (name_wk[0].code[0] != was) moves.push_back(f);
        was = name_wk[0].code[0];
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 18, 23, 28}));
    EXPECT_EQ(name_wk[0].code[0], 3);  // 46 -> 0, 1, 2, 3
}

TEST_F(NameEntry, EraseAtTheFirstPositionRestartsTheLetterTimeNotTheOverallOne) {
    start();
    press(kLeft);
    ASSERT_EQ(name_wk[0].code[0], 45);
    for (int i = 0; i < 100; ++i) call();
    call(kPunch);
    EXPECT_EQ(name_wk[0].r_no_0, 0);
    const s16 overall = name_limit_timer[0];
    call();
    EXPECT_EQ(name_wk[0].r_no_0, 1);
    EXPECT_EQ(name_wk[0].timer, 1200);
    EXPECT_EQ(name_limit_timer[0], overall);
    EXPECT_EQ(name_wk[0].code[0], 45);
    EXPECT_EQ(overall, 1800 - 103);  // counted in the letter frames only
}

// The overall limit closes the entry mid-letter (two letters have put the
// letter time past it): the rest fills with 44; the pauses after the
// letters do not count.
TEST_F(NameEntry, TheOverallLimitFillsTheRest) {
    start();
    int letter_frames = 0;
    for (u16 w : {kRight, kPunch, u16{0}, kPunch}) {
        call(w);
        ++letter_frames;
        while (name_wk[0].r_no_0 % 2 == 0) call();
    }
    while (name_wk[0].r_no_0 != 6 && letter_frames < 3000) {
        call();
        ++letter_frames;
    }
    EXPECT_EQ(letter_frames, 1801);
    ASSERT_TRUE(finish());
    EXPECT_EQ(stored(0), (Name{0, 0, 44, 44}));
}

TEST_F(NameEntry, ACutClosesWithWhatWasEntered) {
    start();
    press(kRight);
    press(kPunch);
    Naming_Cut[0] = 1;
    ASSERT_TRUE(finish());
    EXPECT_EQ(stored(0), (Name{0, 44, 44, 44}));
}

TEST_F(NameEntry, ARejectedNameOrACodeOutsideTheTableIsReplaced) {
    start();
    name_wk[0].code[0] = 26;  // "000", a row of the rejected names
    for (int k = 0; k < 3; ++k) {
        press(kPunch);
        for (int i = 0; i < 11; ++i) call();
    }
    ASSERT_TRUE(finish());
    EXPECT_EQ(stored(0), (Name{12, 10, 25, 46}));

    SetUp();
    start();
    press(kRight);
    press(kPunch);
    for (int i = 0; i < 11; ++i) call();
    name_wk[0].code[1] = 90;
    press(kPunch);
    for (int i = 0; i < 11; ++i) call();
    name_wk[0].code[2] = 1;
    press(kPunch);
    ASSERT_TRUE(finish());
    EXPECT_EQ(stored(0), (Name{0, 44, 1, 46}));
}

TEST_F(NameEntry, BothSidesEnterInOneFrameAndASideWithoutAPlaceEndsAtOnce) {
    Rank_In[1][2] = 3;
    Rank_In[1][0] = 4;  // the best place: the fourth of the score list
    call();
    EXPECT_EQ(name_wk[1].rank_in, 3);
    EXPECT_EQ(name_wk[1].status, 10);
    call();
    call(kPunch, kRight);
    call(0, 0);
    call(0, kPunch);
    EXPECT_EQ(stored(0), kDefaultName);
    EXPECT_EQ(name_wk[1].end_flag[0], 1);
    EXPECT_EQ(name_wk[1].code[1], 0);

    for (s8& r : Rank_In[0]) r = -1;
    std::memset(rank_name_w[0], 7, 4);
    EXPECT_EQ(call(), 1);
    EXPECT_EQ(rank_name_w[0][0], 7);
}

// The place and its suffix: the fifth shows the fourth's.
TEST_F(NameEntry, TheFifthPlaceShowsTheFourthsSuffix) {
    auto suffix = [this](s8 place) {
        SetUp();
        Rank_In[0][0] = place;
        const std::vector<Quad> q = drawn([] {
            Name_Input(0);
        });
        for (const Quad& k : q)
            if (k.x0() == 80.0f && k.y0() == 0.0f) return std::array<f32, 2>{k.u0(), k.v0()};
        ADD_FAILURE() << "no suffix at cell 10 for place " << int(place);
        return std::array<f32, 2>{};
    };
    const auto first = suffix(0), fourth = suffix(3), fifth = suffix(4);
    EXPECT_NE(first, fourth);
    EXPECT_EQ(fourth, fifth);
}

}  // namespace
