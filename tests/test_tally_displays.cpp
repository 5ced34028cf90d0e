// The tally's displays: the bonus text blocks and numbers with their
// perfect flash, the round bonus list's score lines through the round
// manager's tally, and the bonus stages' notices and scenery pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/fight_music.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/presentation/bonus_effects.h"
#include "Source/Game/presentation/tally_displays.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "demo_disc.h"
#include "effect_object_fixture.h"
#include "sheet_fixture.h"
#include "tools/disc/bonus_display_set.h"
#include "tools/disc/tally_set.h"

namespace {

// --- text blocks and numbers, drawn on the score-screen sheet ---

class TallyTextTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        effect_work_init();
        std::memset(Suicide, 0, sizeof Suicide);
        PB_Status = 0;
        Disp_Score_Buff[0] = Disp_Score_Buff[1] = 0;
    }
    void TearDown() override {
        std::memset(Suicide, 0, sizeof Suicide);
        PB_Status = 0;
        SheetTest::TearDown();
    }
    // The palettes the block (screen left of cell 24) and the number drew
    // in this frame; 0 where nothing was drawn, -1 for a mix.
    struct Colours {
        s32 block = 0, number = 0;
    };
    Colours colours(const std::vector<Quad>& quads) {
        Colours c;
        for (const Quad& q : quads) {
            s32& at = q.x0() < 8.0f * 24 ? c.block : c.number;
            s32 pal = -1;
            for (s32 p = 0; p < 32; ++p)
                if (q.palette() == palHandle(ppgScrPal, p)) pal = p;
            at = at == 0 || at == pal ? pal : -1;
        }
        return c;
    }
};

TEST_F(TallyTextTest, BlockAndNumberFlashTheirRowsOnlyWithThePerfectStatusAndEndOnANegativeFlag) {
    for (u8 status : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "status " << int{status});
        effect_work_init();
        Suicide[5] = 0;
        PB_Status = status;
        Disp_Score_Buff[1] = 160000;
        // The perfect label of the second line (row 1) and its points: the
        // first frame is drawn at the spawn.
        Colours c = colours(drawn([] {
            ASSERT_EQ(effect_08_init(6, 0, 5, 26, 1), 0);
            ASSERT_EQ(effect_14_init(1, 35, 15, 26), 0);
        }));
        EXPECT_EQ(c.block, 26);
        EXPECT_EQ(c.number, 26);
        Suicide[5] = 1;
        // The frame that starts the flash keeps colour 26; row 1's pairs
        // then alternate 26 and 30, 2 frames each, until its end colour 26
        // stays.
        const std::vector<s32> flash = {26, 26, 26, 30, 30, 26, 26, 30, 30, 26, 26, 30, 30, 26, 26,
                                        30, 30, 26, 26, 30, 30, 26, 26, 26, 26, 26, 26, 26, 26, 26};
        const std::vector<s32> want = status & 3 ? flash : std::vector<s32>(30, 26);
        for (size_t f = 0; f < want.size(); ++f) {
            SCOPED_TRACE(f);
            c = colours(drawn([] { move_effect_work(4); }));
            EXPECT_EQ(c.block, want[f]);
            EXPECT_EQ(c.number, want[f]);
        }
        Suicide[5] = 0x80;
        EXPECT_TRUE(drawn([] { move_effect_work(4); }).empty());
        EXPECT_EQ(countOf(4, 8) + countOf(4, 14), 0);
    }
}

TEST_F(TallyTextTest, TheNumberShowsItsBufferAsItChangesAndTheFirstRowFlashesToItsOtherColour) {
    PB_Status = 1;
    Disp_Bonus_Contents = 1;
    Disp_Score_Buff[0] = 7;
    ASSERT_EQ(effect_14_init(0, 35, 11, 15), 0);
    EXPECT_EQ(Disp_Bonus_Contents, 0);
    const size_t one = drawn([] { move_effect_work(4); }).size();
    Disp_Score_Buff[0] = 12345;
    EXPECT_EQ(drawn([] { move_effect_work(4); }).size(), 5 * one);
    Suicide[5] = 1;
    // The start frame keeps colour 15; row 0's pairs then alternate 30 and
    // 15, 2 frames each, until its end colour 15 stays.
    const std::vector<s32> want = {15, 30, 30, 15, 15, 30, 30, 15, 15, 30, 30, 15, 15,
                                   30, 30, 15, 15, 30, 30, 15, 15, 15, 15, 15, 15, 15};
    for (size_t f = 0; f < want.size(); ++f) EXPECT_EQ(colours(drawn([] { move_effect_work(4); })).number, want[f]) << f;
}

TEST_F(TallyTextTest, KindsAndRowsOutsideTheirTablesDoNothing) {
    Disp_Bonus_Contents = 1;
    const s16 bad08[][2] = {{6, 2}, {6, -1}, {8, 0}, {-1, 0}};  // kind, row
    for (const auto& b : bad08) EXPECT_EQ(effect_08_init(b[0], 0, 1, 15, b[1]), -1) << b[0] << " " << b[1];
    for (s16 kind : {-1, 2}) EXPECT_EQ(effect_14_init(kind, 35, 11, 15), -1) << kind;
    EXPECT_EQ(Disp_Bonus_Contents, 1);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

// --- score lines and notices, run without drawing ---

class TallyWorksTest : public EffectObjectTest {
protected:
    void SetUp() override {
        EffectObjectTest::SetUp();
        std::memset(Order, 0, sizeof Order);
        std::memset(Order_Dir, 0, sizeof Order_Dir);
        std::memset(Suicide, 0, sizeof Suicide);
        for (BG_LAYER& l : bg_w.bgw) l = BG_LAYER{};
        bg_pos_whole(bg_w.bgw[1].wxy[0], 600);
        bg_pos_whole(bg_w.bgw[1].xy[1], 40);
        Perfect_Flag = 0;
        Next_Step = 0;
        Break_Into = 0;
        Game_pause = 0;
        EXE_flag = 0;
        Country = 4;
        Bonus_Game_result = Bonus_Game_ex_result = 0;
        for (s16& r : pcon_rno) r = 0;
        bootFlowState();
    }
    void TearDown() override {
        Country = 4;
        bootFlowState();
        EffectObjectTest::TearDown();
    }
    // The round manager's steps and the music fade as the boot leaves them.
    static void bootFlowState() {
        Music_Fade = 0;
        std::memset(C_No, 0, sizeof C_No);
    }
    static EFF_WORK_CONN& line(WORK* wk) { return *reinterpret_cast<EFF_WORK_CONN*>(wk); }
    static std::vector<u16> sprites(WORK* wk) {
        std::vector<u16> out;
        for (s16 i = 0; i < line(wk).num_of_conn; ++i) out.push_back(line(wk).conn[i].chr);
        return out;
    }
};

// The slide from target + 416: -1.5 a frame, 2.5 faster each frame; its
// 19th step passes the target.
constexpr int kSlideSteps = 19;

TEST_F(TallyWorksTest, AScoreLineSlidesInLandsOnItsPlaceFlashesAndClearsItsSlotTwice) {
    struct Case {
        u32 value;
        std::vector<u16> digits;  // ones first
    } cases[] = {{0, {0}}, {123456, {6, 5, 4, 3, 2, 1}}, {1000000, {9, 9, 9, 9, 9, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        effect_work_init();
        Order[81] = 0;
        Order_Dir[81] = 1;
        ASSERT_EQ(effect_G0_init(81, 3, c.value, 1), 0);
        WORK* wk = firstOf(4, 160);
        ASSERT_NE(wk, nullptr);
        std::vector<u16> want;
        for (u16 d : c.digits) want.push_back(static_cast<u16>(27159 + d));
        EXPECT_EQ(sprites(wk), want);
        for (s16 i = 0; i < line(wk).num_of_conn; ++i) EXPECT_EQ(line(wk).conn[i].nx, 40 - 8 * i);
        EXPECT_EQ(wk->my_family, 2);
        EXPECT_EQ(wk->my_col_code, 82);
        EXPECT_EQ(wk->my_mts, 14);
        EXPECT_EQ(wk->position_z, 5);
        const s32 target = (600 + 136) * 0x10000;
        EXPECT_EQ(wk->xyz[0].cal, target + 416 * 0x10000);
        // Hidden for the delay's three frames, then visible at the start.
        for (int f = 1; f <= 3; ++f) {
            move_effect_work(4);
            EXPECT_EQ(wk->disp_flag, f == 3 ? 1 : 0) << f;
        }
        s32 x = wk->xyz[0].cal, speed = -0x18000;
        for (int step = 1; step <= kSlideSteps; ++step) {
            SCOPED_TRACE(step);
            EXPECT_EQ(Order_Dir[81], 1);
            move_effect_work(4);
            x += speed;
            speed -= 0x28000;
            EXPECT_EQ(wk->xyz[0].cal, step < kSlideSteps ? x : target);
            EXPECT_NE(wk->cg_number, 0);
        }
        EXPECT_EQ(Order_Dir[81], 0);
        EXPECT_EQ(wk->position_x, 736);
        EXPECT_EQ(wk->position_y, 40 + 120);  // line 1 of the set without a perfect
        for (int f = 0; f < 5; ++f) move_effect_work(4);
        EXPECT_EQ(sprites(wk), want);
        // The flash: raised by ten on the frame Order shows 1, three frames
        // each way, four times; then Order cleared, and the next frame
        // Order_Dir again.
        Order[81] = 1;
        Order_Dir[81] = 1;
        std::vector<u16> raised;
        for (u16 s : want) raised.push_back(static_cast<u16>(s + 10));
        for (int f = 0; f < 24; ++f) {
            SCOPED_TRACE(f);
            move_effect_work(4);
            EXPECT_EQ(sprites(wk), f / 3 % 2 == 0 ? raised : want);
            EXPECT_EQ(Order[81], 1);
        }
        move_effect_work(4);
        EXPECT_EQ(Order[81], 0);
        EXPECT_EQ(Order_Dir[81], 1);
        move_effect_work(4);
        EXPECT_EQ(Order_Dir[81], 0);
        EXPECT_EQ(wk->xyz[0].cal, target);
        // Ended by its group: hidden at once, freed two frames later.
        const s16 slot = effect_slot_of(wk);
        Suicide[2] = 1;
        move_effect_work(4);
        EXPECT_EQ(wk->disp_flag, 0);
        move_effect_work(4);
        EXPECT_TRUE(effect_slot_taken(slot));
        move_effect_work(4);
        EXPECT_FALSE(effect_slot_taken(slot));
        Suicide[2] = 0;
    }
}

TEST_F(TallyWorksTest, APerfectRoundMovesTheLinesToTheirSecondSetAndBadSlotsOrLinesDoNothing) {
    Perfect_Flag = 1;
    for (s16 l = 0; l < 4; ++l) ASSERT_EQ(effect_G0_init(80, 1, 5, l), 0);
    move_effect_work(4);
    std::vector<s16> ys;
    for (const WORK* wk : runListWorks(4)) ys.push_back(wk->position_y);
    EXPECT_EQ(ys, (std::vector<s16>{40 + 136, 40 + 120, 40 + 104, 40 + 88}));
    effect_work_init();
    EXPECT_EQ(effect_G0_init(148, 1, 5, 0), -1);
    EXPECT_EQ(effect_G0_init(-1, 1, 5, 0), -1);
    EXPECT_EQ(effect_G0_init(80, 1, 5, 4), -1);
    EXPECT_EQ(effect_G0_init(80, 1, 5, -1), -1);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

// The round manager's tally of a won match, each frame its step and then
// the effects as the fight step runs them.
TEST_F(TallyWorksTest, TheRoundManagersTallyWaitsForTheCompletionLineToLandAndToFinishItsFlash) {
    for (s8 perfect : {0, 1}) {
        SCOPED_TRACE(int{perfect});
        effect_work_init();
        Perfect_Flag = perfect;
        Winner_id = 0;
        Music_Fade = 1;  // no music fade to start
        Vital_Bonus[0] = 12000;
        Time_Bonus[0] = 3400;
        Perfect_Bonus[0] = 20000;
        Complete_Bonus = 123456;
        Scene_Cut = 0;
        C_No[0] = 7;
        C_No[1] = 1;
        C_No[2] = C_No[3] = 0;
        // The completion line comes after the heading and the other lines,
        // five frames apart from a delay of 1.
        const int delay = 16 + 5 * perfect;
        const int lands = delay - 1 + kSlideSteps, flashes = lands + 21, flashed = flashes + 25;
        std::vector<int> steps;  // the frames C_No[2] moves on
        int frame = 0;
        for (; frame < 200 && C_No[1] == 1; ++frame) {
            const u8 before = C_No[2];
            Game_Management();
            if (C_No[2] != before) steps.push_back(frame);
            move_effect_work(4);
            if (frame == lands) {
                EXPECT_EQ(Order_Dir[80], 0);
            }
            if (frame == flashes) {
                EXPECT_EQ(Order[80], 1);
            }
        }
        EXPECT_EQ(steps, (std::vector<int>{0, lands + 1, flashes, flashed + 1}));
        EXPECT_EQ(frame - 1, flashed + 1);
        EXPECT_EQ(C_No[1], 2);
        EXPECT_EQ(countOf(4, 160), 3 + perfect);
        std::vector<std::vector<u16>> lines;
        for (WORK* wk : worksOf(4, 160)) lines.push_back(sprites(wk));
        const std::vector<u16> completion{27165, 27164, 27163, 27162, 27161, 27160};
        EXPECT_NE(std::find(lines.begin(), lines.end(), completion), lines.end());
        // Each line cleared its slot's command; the perfect slot has no
        // line without a perfect.
        for (u8 slot : {83, 84, 80}) EXPECT_EQ(Order[slot], 0) << int{slot};
        EXPECT_EQ(Order[81], perfect ? 0 : 1);
    }
}

// --- notices and scenery ---

TEST_F(TallyWorksTest, TheCarResultShowsOnlyForResultsTwoAndThreeAndTheNoticesReportAfterShowing) {
    struct Case {
        s16 result;
        s16 kind;  // the notice shown, -1 none
    } cases[] = {{0, -1}, {1, -1}, {2, 11}, {3, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        effect_work_init();
        Next_Step = 0;
        Bonus_Game_result = c.result;
        ASSERT_EQ(effect_35_init(60, 10), 0);
        if (c.kind < 0) {
            EXPECT_EQ(Next_Step, 1);
            EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
            continue;
        }
        WORK* wk = firstOf(4, 35);
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(wk->type, c.kind);
        EXPECT_EQ(wk->my_col_code, 300);
        const s16 slot = effect_slot_of(wk);
        // Hidden for the delay, shown for the duration at the camera plus
        // the record's offset (frames 60-119), then gone with Next_Step.
        for (int f = 1; f < 120; ++f) {
            SCOPED_TRACE(f);
            move_effect_work(4);
            EXPECT_EQ(wk->disp_flag, f >= 60 ? 1 : 0);
            EXPECT_EQ(Next_Step, 0);
        }
        EXPECT_EQ(wk->my_col_code, 73);
        EXPECT_EQ(wk->char_index, 12);
        EXPECT_EQ(obj_group_table[wk->cg_number], 34);
        EXPECT_EQ(wk->position_x, 600);
        EXPECT_EQ(wk->position_y, 40 + 118);
        move_effect_work(4);
        EXPECT_EQ(Next_Step, 1);
        EXPECT_FALSE(effect_slot_taken(slot));
    }
}

TEST_F(TallyWorksTest, TheStartNoticesTakeTheirRegionsWordingAndOnlyTheCallToStartReports) {
    struct Case {
        u8 country;
        s16 kind, shown;
        bool reports;
    } cases[] = {{4, 5, 9, false}, {4, 7, 8, true}, {1, 5, 5, false}, {8, 7, 7, true}, {4, 6, 6, false}};
    std::vector<u16> patterns;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "country " << int{c.country} << " kind " << c.kind);
        effect_work_init();
        Country = c.country;
        Next_Step = 0;
        ASSERT_EQ(effect_35_init(1, c.kind), 0);
        WORK* wk = firstOf(4, 35);
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(wk->type, c.shown);
        move_effect_work(4);
        EXPECT_EQ(wk->disp_flag, 1);
        EXPECT_EQ(wk->position_y, 40 + eff35_data_tbl[c.shown][1]);
        patterns.push_back(wk->cg_number);
        for (int f = 0; f < 60; ++f) move_effect_work(4);
        EXPECT_EQ(countOf(4, 35), 0);
        EXPECT_EQ(Next_Step, c.reports ? 1 : 0);
    }
    // Each notice shows a picture of its own.
    for (size_t a = 0; a < patterns.size(); ++a)
        for (size_t b = a + 1; b < patterns.size(); ++b) EXPECT_NE(patterns[a], patterns[b]) << a << " " << b;
    EXPECT_EQ(effect_35_init(1, 12), -1);
    EXPECT_EQ(effect_35_init(1, -1), -1);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

TEST_F(TallyWorksTest, ThePassingPicturesCrossThenPauseCyclingFromTheSecondPauseAndStopWhilePaused) {
    struct Case {
        s16 kind;
        s32 speed;
        const s16* pauses;
    } cases[] = {{2, -0x78000, eff35_03_b}, {3, 0x5C000, eff35_03_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        effect_work_init();
        ASSERT_EQ(effect_35_init(2, c.kind), 0);
        WORK* wk = firstOf(4, 35);
        ASSERT_NE(wk, nullptr);
        move_effect_work(4);
        EXPECT_EQ(wk->disp_flag, 0);
        move_effect_work(4);
        ASSERT_EQ(wk->disp_flag, 1);
        const s32 start = eff35_data_tbl[c.kind][0] * 0x10000;
        EXPECT_EQ(wk->xyz[0].cal, start);
        EXPECT_EQ(wk->position_y, eff35_data_tbl[c.kind][1]);
        const s16 step = wk->cg_number;
        // Held while paused.
        Game_pause = 1;
        move_effect_work(4);
        EXPECT_EQ(wk->xyz[0].cal, start);
        Game_pause = 0;
        for (int pass = 0; pass < 5; ++pass) {
            SCOPED_TRACE(pass);
            // Kind 2 until it has left x 416, kind 3 until it reaches 769.
            int frames = 0;
            s32 x = start;
            do {
                x += c.speed;
                ++frames;
            } while (c.kind == 2 ? (x >> 16) >= 416 : (x >> 16) < 769);
            for (int f = 1; f < frames; ++f) move_effect_work(4);
            EXPECT_EQ(wk->disp_flag, 1);
            move_effect_work(4);
            EXPECT_EQ(wk->disp_flag, 0);
            EXPECT_EQ(wk->cg_number, step);  // the same picture, not played on
            const s16 pause = c.pauses[(pass + 1) % 4];
            for (int f = 1; f < pause; ++f) move_effect_work(4);
            EXPECT_EQ(wk->disp_flag, 0);
            move_effect_work(4);
            EXPECT_EQ(wk->disp_flag, 1);
            EXPECT_EQ(wk->xyz[0].cal, start);
        }
        Break_Into = 1;
        move_effect_work(4);
        EXPECT_EQ(countOf(4, 35), 0);
        Break_Into = 0;
    }
}

TEST_F(TallyWorksTest, TheOnlookerCheersAGoodBallGameFromItsTurningFrameAndTheCratesStay) {
    struct Case {
        s16 result, ex;
        bool cheers;
    } cases[] = {{9, 9, false}, {10, 0, true}, {0, 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.result << " " << c.ex);
        effect_work_init();
        for (s16& r : pcon_rno) r = 0;
        Bonus_Game_result = c.result;
        Bonus_Game_ex_result = c.ex;
        ASSERT_EQ(effect_35_init(2, 4), 0);
        ASSERT_EQ(effect_35_init(2, 0), 0);
        WORK* onlooker = firstOf(4, 35);
        ASSERT_EQ(onlooker->type, 4);
        for (int f = 0; f < 30; ++f) move_effect_work(4);
        EXPECT_EQ(onlooker->char_index, 7);
        // Still while the settle is not far enough.
        pcon_rno[0] = 2;
        pcon_rno[2] = 2;
        std::vector<u8> types;
        for (int f = 0; f < 120; ++f) {
            move_effect_work(4);
            types.push_back(onlooker->cg_type);
        }
        EXPECT_EQ(onlooker->char_index, 7);
        EXPECT_NE(std::find(types.begin(), types.end(), 9), types.end());  // it passes its turning frame
        pcon_rno[2] = 3;
        // It turns on the frame its animation reaches type 9, which a copy
        // played one frame ahead shows.
        bool turned = false;
        for (int f = 0; f < 240; ++f) {
            WORK ahead = *onlooker;
            char_move(&ahead);
            const bool wasSeven = onlooker->char_index == 7;
            move_effect_work(4);
            if (wasSeven && onlooker->char_index == 8) {
                turned = true;
                EXPECT_EQ(ahead.cg_type, 9) << f;
            }
            if (wasSeven && c.cheers && ahead.cg_type == 9) {
                EXPECT_EQ(onlooker->char_index, 8) << f;
            }
        }
        EXPECT_EQ(turned, c.cheers);
        EXPECT_EQ(onlooker->char_index, c.cheers ? 8 : 7);
        EXPECT_EQ(countOf(4, 35), 2);  // the crate stays too
    }
}

// --- the disc ---

// The groups that hold them: the digits in the select-screen objects (both
// language files), which the round's tally draws through texture-cache
// slot 14; the bonus pictures in group 34, which both bonus stages load.
TEST(TallyDisc, TheDigitsAndBonusPicturesAreInTheirGroupsFiles) {
    std::vector<std::pair<u32, std::vector<disc::TrsChip>>> digits, bonus;
    for (auto& p : disc::tallyPictures()) (p.first < disc::kBonusGroupFirst ? digits : bonus).push_back(p);
    ASSERT_EQ(digits.size(), 20u);
    for (const auto& [cg, chips] : digits) {
        EXPECT_GE(cg, 27159u);
        EXPECT_LE(cg, 27178u);
    }
    for (const auto& [cg, chips] : bonus) EXPECT_LT(cg, disc::kBonusDisplayFirst);
    for (u16 row : {kSelObjGroup, kSelObjRowOther, static_cast<u16>(34)}) {
        const TEXGRP_DATA& g = texgrpdat[row];
        const std::vector<u8>& f = demoDiscFiles()[g.apfn];
        ASSERT_EQ(f.size(), static_cast<size_t>(appFileSizes[g.apfn]));
        auto rd = [&](u32 at, u32 n) {
            u32 v = 0;
            for (u32 i = 0; i < n; ++i) v |= static_cast<u32>(f[at + i]) << (8 * i);
            return v;
        };
        for (const auto& [cg, chips] : row == 34 ? bonus : digits) {
            SCOPED_TRACE(testing::Message() << "row " << row << " pattern " << cg);
            const u32 at = rd(4 * (cg - g.num_of_1st), 4);
            ASSERT_EQ(rd(at, 2), chips.size());
            for (size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(rd(at + 2 + 8 * static_cast<u32>(i) + 6, 2), chips[i].code);
        }
    }
}

}  // namespace
