// The stage record and its background task, the drawing families and
// their matrices, and the positional services over them.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Host/kernel/host_trace.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_y_sitei.h"
#include "Source/Game/stages/bg_zoom.h"
#include "bg_fixture.h"
#include "console_fixture.h"

namespace {

// Runs the world point (x, y) at depth 0 through the family's current matrix and returns where it
// lands on screen. The matrix must be built first, by scr_calc, a family move or neutral_families;
// otherwise the result reflects what an earlier call left there.
NJS_POINT3 onScreen(s16 family, f32 x, f32 y) {
    const NJS_POINT3 p{x, y, 0.0f};
    NJS_POINT3 q;
    njCalcPoint(&BgMATRIX[family], &p, &q);
    return q;
}

// Gives each test a cleared stage record, loaded layers and a camera at rest on x 512, and clears
// the flow globals the tests write, since those outlive a single test.
class StageModel : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        resetGameRecords();
        bg_fixture::stageLoadLayers();
        Frame_Zoom_X = Frame_Zoom_Y = 1.0f;
        // One test below writes 2 into three of these numbers to get a repeated set-up that keeps
        // its textures. Zeroing them keeps that case out of the other tests.
        std::memset(G_No, 0, sizeof G_No);
        // The fighters stand inside the camera's margins around x 512, so
        // the camera holds still.
        for (s16 side = 0; side < 2; ++side) {
            const s16 x = side ? 572 : 452;
            plw[side].wu.scr_mv_x = x;
            xy_set_pos(plw[side].wu.xyz[0], x);
        }
    }
    void TearDown() override {
        std::memset(G_No, 0, sizeof G_No);
        Game_pause = 0;
        Bonus_Game_Flag = 0;
        resetGameRecords();
        ConsoleTest::TearDown();
    }
    // A fight's set-up on `stage`: the work cleared, the task's three
    // set-up steps run.
    static void setUpStage(s8 stage, s8 area = 0) {
        // The stage and area go in before the clear, which keeps both; the first TATE00 then reads
        // them to pick its tables. Three calls bring bg_routine to 3, where it stays on later
        // calls.
        bg_w.stage = stage;
        bg_w.area = area;
        bg_work_clear();
        for (int i = 0; i < 3; ++i) TATE00();
    }
};

TEST_F(StageModel, TheTaskSetsUpInThreeStepsAndRunsTheScriptFromTheSecond) {
    bg_w.stage = 3;
    bg_work_clear();
    BG_LAYER& l0 = bg_w.bgw[0];
    // Step 0 only initialises: the layers' cameras stand at 0.
    TATE00();
    EXPECT_EQ(bg_w.bg_routine, 1);
    // A layer's position is its camera less pos_offset. The camera is still at 0, so 0 - 192 =
    // -192; once it is anchored at 512 the same sum gives 320.
    EXPECT_EQ(l0.position_x, -192);
    EXPECT_EQ(l0.r_no_0, 0);
    // Step 1 runs the script: the layers are anchored and placed.
    bg_w.quake_y_index = 5;
    TATE00();
    EXPECT_EQ(bg_w.bg_routine, 2);
    EXPECT_EQ(l0.r_no_0, 1);
    EXPECT_EQ(l0.wxy[0].disp.pos, 512);
    EXPECT_EQ(l0.position_x, 320);
    // Step 2 runs it again; neither counts the shake down.
    TATE00();
    EXPECT_EQ(bg_w.bg_routine, 3);
    // The camera height is 0 here, so position_y shows the shake table's entry by itself. The
    // index is still 5 because the countdown starts with the next call.
    EXPECT_EQ(l0.position_y, quake_y_tbl[5]);
    EXPECT_EQ(bg_w.quake_y_index, 5);
    // Step 3 and after: the script, then the shake counts down.
    bg_w.quake_x_index = 0;
    // The entry is read before the index drops: this call places the layer with entry 5 and leaves
    // 4 behind. The x index is at 0 and stays there, so the countdown does not go below zero.
    TATE00();
    EXPECT_EQ(bg_w.bg_routine, 3);
    EXPECT_EQ(l0.position_y, quake_y_tbl[5]);
    EXPECT_EQ(l0.position_x, 320);
    EXPECT_EQ(bg_w.quake_y_index, 4);
    EXPECT_EQ(bg_w.quake_x_index, 0);
}

TEST_F(StageModel, NothingRunsWhileTheDebugStopHoldsTheGame) {
    setUpStage(3);
    // This and the shake index give the step something to change: a scroll record that differs
    // from the handed-over shift, and a countdown. Without them the comparisons would pass even if
    // the step ran.
    Scrn_Move_Set(1, 77, 5);
    bg_w.quake_x_index = 9;
    for (u8 pause : {0x80, 0x81}) {
        Game_pause = pause;
        const BG_WORK before = bg_w;
        BG_PARAM shift[kBgRecords];
        std::memcpy(shift, bg_prm, sizeof shift);
        TATE00();
        EXPECT_EQ(std::memcmp(&before, &bg_w, sizeof bg_w), 0) << int(pause);
        EXPECT_EQ(std::memcmp(shift, bg_prm, sizeof shift), 0) << int(pause);
    }
    // A pause without the stop bit runs the step.
    Game_pause = 1;
    TATE00();
    EXPECT_EQ(bg_w.quake_x_index, 8);
    // The step read shake entry 9 before counting down to 8, and its hand-over replaced the 77 set
    // above. The shift is stored unsigned, hence the cast back to s16.
    EXPECT_EQ(static_cast<s16>(bg_prm[1].bg_h_shift), 320 + quake_x_tbl[9]);
}

TEST_F(StageModel, TheSetUpTakesEachTableByStageOrByBackground) {
    // Stages 4 and 17 both show background 4 and so tell the two kinds of table apart. Their scno,
    // scrno, speeds and limits agree, so those go by background; base_y (48 against 40) and opaque
    // (0x40 against 0x80) differ, so those go by stage.
    struct Case {
        s8 stage;
        s16 bg_index;
        u8 scno, scrno;
        s16 base_y;
        u8 opaque;
        s32 speed0x, speed0y;
        s16 limits1[4];
    } cases[] = {
        {0, 0, 2, 2, 40, 0x80, 0xE000, 0xA000, {272, 752, 240, 240}},
        {4, 4, 2, 1, 48, 0x40, 0xA000, 0xC000, {272, 752, 240, 240}},
        {17, 4, 2, 1, 40, 0x80, 0xA000, 0xC000, {272, 752, 240, 240}},
        {7, 7, 3, 2, 40, 0xA0, 0x9000, 0xE000, {271, 752, 192, 192}},
        {20, 20, 2, 2, 40, 0x80, 0x8000, 0xE000, {452, 572, 184, 184}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stage));
        // The whole record is replaced because bg_work_clear leaves some fields alone, and a value
        // from the previous case could pass for this one's.
        bg_w = BG_WORK{};
        bg_w.stage = c.stage;
        bg_work_clear();
        TATE00();
        EXPECT_EQ(bg_w.bg_index, c.bg_index);
        EXPECT_EQ(bg_w.scno, c.scno);
        EXPECT_EQ(bg_w.scrno, c.scrno);
        EXPECT_EQ(base_y_pos, c.base_y);
        EXPECT_EQ(bg_w.bg_opaque, c.opaque);
        EXPECT_EQ(bg_w.bgw[0].speed_x, c.speed0x);
        EXPECT_EQ(bg_w.bgw[0].speed_y, c.speed0y);
        EXPECT_EQ(bg_w.bgw[1].speed_x, 0x10000);
        const BG_LAYER& b = bg_w.bgw[1];
        EXPECT_EQ((std::vector<s16>{b.l_limit2, b.r_limit2, b.y_limit, b.y_limit2}),
                  (std::vector<s16>(c.limits1, c.limits1 + 4)));
        EXPECT_EQ(b.max_x_limit, 8 * 0x10000);
        EXPECT_EQ(bg_w.pos_offset, 192);
        EXPECT_EQ(bg_w.max_x, 8);
        EXPECT_EQ(bg_w.frame_deff, 64);
    }
    const BG_LAYER& l0 = bg_w.bgw[0];
    bg_w.stage = 0;
    bg_work_clear();
    TATE00();
    EXPECT_EQ((std::vector<s16>{l0.l_limit2, l0.r_limit2, l0.y_limit, l0.y_limit2}),
              (std::vector<s16>{272, 692, 240, 240}));
}

TEST_F(StageModel, LayersPastTheScrollingOnesKeepWhatTheSetUpDoesNotTouch) {
    // Markers go into layers 2 and 4, past the two that scroll. bg_work_clear is not called here
    // because it zeroes r_no_0 in every layer and would wipe the 3; the fixture's reset record
    // already starts at step 0.
    bg_w.bgw[2].l_limit2 = 99;
    bg_w.bgw[4].r_no_0 = 3;
    bg_w.stage = 0;
    TATE00();
    // Background 0 scrolls two layers: the third keeps its limits and its
    // routine step; every layer gets its family.
    EXPECT_EQ(bg_w.bgw[2].l_limit2, 99);
    EXPECT_EQ(bg_w.bgw[4].r_no_0, 3);
    for (s16 i = 0; i < kBgLayers; ++i) EXPECT_EQ(bg_w.bgw[i].fam_no, i);
    // Nothing placed scroll record 2 on background 0; a bonus stage places
    // its layer 2 from the camera without the shake.
    EXPECT_EQ(bg_pos[2].scr_x.word_pos.h, 0);
    bg_w.stage = 20;
    bg_w.bg_routine = 0;
    TATE00();
    EXPECT_EQ(bg_w.bgw[2].position_x, -192);
    // The scroll record takes the layer's x as it is and its y plus 16. The family record, one
    // number higher, takes the negated x, 192, and 768 less the y, which is 0 here.
    EXPECT_EQ(bg_pos[2].scr_x.word_pos.h, -192);
    EXPECT_EQ(bg_pos[2].scr_y.word_pos.h, 16);
    EXPECT_EQ(fm_pos[3].family_x.word_pos.h, 192);
    EXPECT_EQ(fm_pos[3].family_y.word_pos.h, 768);
}

TEST_F(StageModel, TheReSetUpKeepsTheTexturesButRebuildsTheTiles) {
    bg_w.stage = 7;
    bg_work_clear();
    TATE00();
    EXPECT_EQ(Screen_Switch_Buffer, 7);
    const u16 handle = ppgGetUsingTextureHandle(&ppgBgTex[0], 132);
    // Zero handles on both sides would make the later equality pass with no texture loaded.
    ASSERT_NE(handle, 0);
    // A planted value that the rebuild must overwrite with 6. The three numbers on the next line
    // make the coming set-up a repeated one, which leaves the loaded textures in place.
    rw_dat[0].rw_cnt = 1;
    G_No[1] = G_No[2] = G_No[3] = 2;
    bg_work_clear();
    TATE00();
    EXPECT_EQ(ppgGetUsingTextureHandle(&ppgBgTex[0], 132), handle);
    EXPECT_EQ(rw_dat[0].rw_cnt, 6);
    // The set-up switched the screens off; only a load switches them on.
    EXPECT_EQ(Screen_Switch_Buffer, 0);
}

TEST_F(StageModel, ARoundRestartPutsEveryCameraOnItsAnchorWithNoZoom) {
    setUpStage(0);
    for (BG_LAYER& l : bg_w.bgw) {
        // The anchors, 300 and 7, differ from both cameras below, whose values also carry fraction
        // bits, so the checks show that the whole part and the fraction are both replaced.
        l.pos_x_work = 300;
        l.pos_y_work = 7;
        l.xy[0].cal = l.wxy[0].cal = 0x1234567;
        l.xy[1].cal = l.wxy[1].cal = 0x89ABC;
    }
    zoom_add = 40;
    scr_sc = 1.6f;
    scrn_adgjust_x = scrn_adgjust_y = 5;
    bg_w.bg_f_x = bg_w.bg_f_y = 50;
    bg_w.chase_flag = 0x11;
    bg_w.compel_flag = bg_w.frame_flag = 1;
    bg_w.scr_stop = bg_w.bg2_sp_x = bg_w.bg2_sp_x2 = 3;
    compel_bg_init_position();
    EXPECT_EQ(zoom_add, 64);
    EXPECT_EQ(scr_sc, 1.0f);
    EXPECT_EQ(scrn_adgjust_x, 0);
    EXPECT_EQ(scrn_adgjust_y, 0);
    EXPECT_EQ(bg_w.bg_f_x, 64);
    EXPECT_EQ(bg_w.bg_f_y, 64);
    EXPECT_EQ(bg_w.compel_flag + bg_w.frame_flag + bg_w.scr_stop + bg_w.bg2_sp_x + bg_w.bg2_sp_x2, 0);
    EXPECT_EQ(bg_w.chase_flag, 0x11);
    for (const BG_LAYER& l : bg_w.bgw) {
        EXPECT_EQ(l.xy[0].cal, 300 << 16);
        EXPECT_EQ(l.wxy[0].cal, 300 << 16);
        EXPECT_EQ(l.xy[1].cal, 7 << 16);
        EXPECT_EQ(l.wxy[1].cal, 7 << 16);
        EXPECT_EQ(l.old_pos_x, 300);
    }
}

TEST_F(StageModel, ClearingTheWorkRestartsTheTaskAndEveryRoutineWithTheScenesOff) {
    setUpStage(3);
    win_sp_flag = 3;
    bg_stop = 1;
    akebono_flag = sa_pa_flag = sa_scene_flag = bg_app = bg_app_stop = 1;
    bg_w.compel_flag = bg_w.bg_r_1 = bg_w.bg_r_2 = 1;
    for (BG_LAYER& l : bg_w.bgw) l.r_no_0 = l.r_no_1 = l.r_no_2 = 2;
    bg_work_clear();
    EXPECT_EQ(bg_w.bg_routine + bg_w.bg_r_1 + bg_w.bg_r_2 + bg_w.compel_flag, 0);
    EXPECT_EQ(win_sp_flag + bg_stop + akebono_flag + sa_pa_flag + sa_scene_flag + bg_app + bg_app_stop, 0);
    for (const BG_LAYER& l : bg_w.bgw) EXPECT_EQ(l.r_no_0 + l.r_no_1 + l.r_no_2, 0);
    EXPECT_EQ(bg_w.bgw[1].wxy[0].disp.pos, 512);  // the cameras stay until the set-up
}

TEST_F(StageModel, AStageOrAreaPastTheTablesStopsWithALogLine) {
    // Each pair breaks one bound of one index, 22 and -1 for the stage, 3 and -1 for the area, and
    // keeps the other index valid.
    for (auto [stage, area] : {std::pair<s8, s8>{22, 0}, {-1, 0}, {3, 3}, {3, -1}}) {
        bg_w.stage = stage;
        bg_w.area = area;
        bg_work_clear();
        const std::string m = fatalMessage([] { TATE00(); });
        EXPECT_NE(m.find("stage " + std::to_string(stage) + " area " + std::to_string(area)), std::string::npos) << m;
    }
    EXPECT_EQ(count(log(), "is outside the stage tables"), 4u);
}

TEST_F(StageModel, TheSetUpSwitchesTheForcedHeightOffAndClearsTheRecords) {
    // Record 5 is past the layers that stage 0 scrolls, so the hand-over does not write it and a
    // zero there comes from the clearing.
    Bg_Y_Sitei(1, 90);
    Scrn_Move_Set(5, 10, 10);
    Family_Set_W(5, 10, 10);
    setUpStage(0);
    EXPECT_EQ(y_sitei_flag, 0);
    EXPECT_EQ(y_sitei_pos, 0);
    EXPECT_EQ(bg_pos[5].scr_x.long_pos, 0);
    EXPECT_EQ(fm_pos[5].family_x.long_pos, 0);
}

TEST_F(StageModel, TheViewMatrixPutsTheShiftAtTheLeftAndBottomEdges) {
    Scrn_Pos_Init();
    Zoomf_Init();
    scr_calc(0);
    auto expectAt = [](s16 family, f32 x, f32 y, f32 sx, f32 sy) {
        const NJS_POINT3 q = onScreen(family, x, y);
        EXPECT_FLOAT_EQ(q.x, sx) << x << "," << y;
        EXPECT_FLOAT_EQ(q.y, sy) << x << "," << y;
    };
    // World y grows upwards and screen y downwards. With no shift the origin lands at the bottom
    // left, (0, 224), and (384, 224) at the top right, (384, 0).
    expectAt(1, 0, 0, 0, 224);
    expectAt(1, 384, 224, 384, 0);
    // The same as the neutral view of family 0.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(BgMATRIX[1].m[r][c], BgMATRIX[0].m[r][c]);
    scr_sc = 2.0f;
    scr_calc(0);
    // The zoom scales about the screen's top left corner. Unzoomed, the point lies at (192, 224 -
    // 112) = (192, 112); doubled, that is (384, 224).
    expectAt(1, 192, 112, 384, 224);
    Zoomf_Init();
    // The shift is signed.
    bg_prm[2] = {static_cast<u16>(-100), static_cast<u16>(-16)};
    // Scroll record 2 builds family 3, one number higher. The -100 is stored as 65436, so a view
    // that read it unsigned would miss the left edge by 65536.
    scr_calc(2);
    expectAt(3, -100, -16, 0, 224);
}

TEST_F(StageModel, TheHandOverTakesTheScrollRecordWithTheZoomAdjustment) {
    Scrn_Pos_Init();
    Scrn_Move_Set(1, 100, 20);
    Scrn_Renew();
    Irl_Family();
    Irl_Scrn();
    EXPECT_EQ(bg_prm[1].bg_h_shift, 100);
    EXPECT_EQ(bg_prm[1].bg_v_shift, 36);
    scrn_adgjust_x = 3;
    scrn_adgjust_y = 5;
    Irl_Scrn();
    // The adjustment adds to x and takes from y: 100 + 3 = 103 and 36 - 5 = 31, where 36 is the 20
    // set above plus 16. A family record gets no 16: -50 + 3 = -47 and 700 - 5 = 695.
    EXPECT_EQ(bg_prm[1].bg_h_shift, 103);
    EXPECT_EQ(bg_prm[1].bg_v_shift, 31);
    Family_Set_W(2, -50, 700);
    Irl_Family();
    Irl_Scrn();
    EXPECT_EQ(static_cast<s16>(end_prm[2].bg_h_shift), -47);
    EXPECT_EQ(end_prm[2].bg_v_shift, 695);
    Zoomf_Init();
}

TEST_F(StageModel, TheMaskCopiesToItsBufferAtOnce) {
    Bg_On_R(0xF);
    Bg_Off_R(7);
    EXPECT_EQ(Screen_Switch, 8);
    EXPECT_EQ(Screen_Switch_Buffer, 8);
    Bg_On_W(1);
    Bg_Off_W(8);
    EXPECT_EQ(Screen_Switch_Buffer, 1);
}

TEST_F(StageModel, EachStageAndEndingComputesItsOwnFamilies) {
    // Finds which families a call builds: it blanks every matrix, makes the call, then lists those
    // whose corner element is no longer 0. A built view has a nonzero corner, while a skipped
    // family still reads 0.
    auto computed = [](auto run) {
        for (MTX& m : BgMATRIX) std::memset(&m, 0, sizeof m);
        run();
        std::vector<int> out;
        for (int f = 0; f < kBgFamilies; ++f)
            if (BgMATRIX[f].m[3][3] != 0.0f) out.push_back(f);
        return out;
    };
    bg_w.stage = 8;
    EXPECT_EQ(computed(Family_Move), (std::vector<int>{3, 6, 7}));
    bg_w.stage = 0;
    EXPECT_EQ(computed(Family_Move), (std::vector<int>{}));
    end_w.type = 1;
    EXPECT_EQ(computed(Ending_Family_Move), (std::vector<int>{4}));
    end_w.type = 10;
    EXPECT_EQ(computed(Ending_Family_Move), (std::vector<int>{1, 2, 3, 4, 6}));
    // An ending's family is placed by its own record.
    Scrn_Pos_Init();
    Family_Set_W(2, 40, 0);
    Irl_Family();
    Irl_Scrn();
    end_w.type = 0;
    Ending_Family_Move();
    EXPECT_FLOAT_EQ(onScreen(2, 40, 0).x, 0.0f);
    // Family 8 has no record of its own to build from.
    EXPECT_EQ(computed([] { scr_calc2(7); }), (std::vector<int>{}));
    end_w.type = 0;
    // computed leaves the families it did not build zeroed, so the neutral views are put back.
    neutral_families();
}

TEST_F(StageModel, AnObjectMovesWithItsFamilysCamera) {
    setUpStage(3);
    scr_calc(1);
    // Family 2 follows layer 1, whose left edge is 320 after the set-up: 600 - 320 = 280.
    EXPECT_FLOAT_EQ(onScreen(2, 600, 0).x, 280.0f);
    // The hand-over put the view's bottom 16 below the floor line.
    EXPECT_FLOAT_EQ(onScreen(2, 600, 16).y, 224.0f);
    Pause_Family_On();
    EXPECT_FLOAT_EQ(onScreen(8, 600, 0).x, 600.0f);
    EXPECT_FLOAT_EQ(onScreen(8, 600, 0).y, 224.0f);
    neutral_families();
}

TEST_F(StageModel, TheShakeTablesFlipEveryEntryAndGrowAsTheyRunOut) {
    // Entries switch sign from one index to the next: 6 gives 1 and 2, 7 gives -2 and -3. Index
    // 200 is even yet gives -15, because an index past the end reads the last entry; a negative
    // index gives 0.
    struct Case {
        s16 index, x, y;
    } cases[] = {{0, 0, 0},       {1, -1, -1},    {2, 1, 1},      {6, 1, 2},      {7, -2, -3},
                 {60, 10, 13},    {61, -11, -11}, {76, 14, 14},   {77, -15, -15}, {128, 15, 15},
                 {129, -15, -15}, {200, -15, -15}, {255, -15, -15}, {-3, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(quake_x_at(c.index), c.x) << c.index;
        EXPECT_EQ(quake_y_at(c.index), c.y) << c.index;
    }
}

TEST_F(StageModel, AShakeMovesEveryLayerButNotTheCamera) {
    setUpStage(3);
    bg_w.quake_x_index = 2;
    std::vector<s16> x0, x1;
    for (int i = 0; i < 3; ++i) {
        TATE00();
        x0.push_back(bg_w.bgw[0].position_x);
        x1.push_back(bg_w.bgw[1].position_x);
    }
    EXPECT_EQ(x0, (std::vector<s16>{321, 319, 320}));
    EXPECT_EQ(x1, (std::vector<s16>{321, 319, 320}));
    EXPECT_EQ(get_center_position(), 512);
    // A writer's byte past the table reads its last entry.
    bg_w.quake_y_index = 200;
    TATE00();
    EXPECT_EQ(bg_w.bgw[1].position_y, -15);
    // The index itself is not clamped. It counts down from 200 by one, so the layer keeps the last
    // entry's -15 until the count is back inside the table.
    EXPECT_EQ(bg_w.quake_y_index, 199);
}

TEST_F(StageModel, TheCameraCentreAndHeightComeFromTheBaseLayer) {
    // The planted values differ so that each service shows its source: the centre comes from wxy,
    // 600 and not 500, while the height comes from xy.
    bg_w.bgw[1].wxy[0].disp.pos = 600;
    bg_w.bgw[1].xy[0].disp.pos = 500;
    bg_w.bgw[1].xy[1].disp.pos = 21;
    EXPECT_EQ(get_center_position(), 600);
    EXPECT_EQ(get_height_position(), 21);
    Bonus_Game_Flag = 20;
    EXPECT_EQ(get_center_position(), 600);
    Bonus_Game_Flag = 21;
    EXPECT_EQ(get_center_position(), 512);
}

TEST_F(StageModel, AnObjectLeavesTheViewPast192PixelsAndItsMargin) {
    WORK w{};
    // The 2 passed below is a layer index, not a family number, which would be one higher. With
    // the centre at 500 the edges 308 and 692 still count as inside; a margin of 20 moves the
    // right one to 712.
    bg_w.bgw[2].wxy[0].disp.pos = 500;
    struct Case {
        s16 x, margin;
        s32 out;
    } cases[] = {{692, 0, 0}, {693, 0, 1}, {308, 0, 0}, {307, 0, 1}, {712, 20, 0}, {713, 20, 1}};
    for (const Case& c : cases) {
        xy_set_pos(w.xyz[0], c.x);
        EXPECT_EQ(Ck_Range_Out_S(&w, 2, c.margin), c.out) << c.x << " " << c.margin;
    }
}

TEST_F(StageModel, AStagePlacedObjectFollowsItsLineOnlyWhenItHasOne) {
    WORK w{};
    xy_set_pos(w.xyz[0], 700);
    xy_set_pos(w.xyz[1], 30);
    suzi_sync_pos_set(&w);
    EXPECT_EQ(w.position_x, 700);
    EXPECT_EQ(w.position_y, 30);
    w.sync_suzi = 1;
    // sync_suzi by itself is not enough: suzi_offset is still null from the zeroed work, so the
    // object keeps its plain position.
    suzi_sync_pos_set(&w);  // no line to follow
    EXPECT_EQ(w.position_x, 700);
    u16 line = 600;
    w.suzi_offset = &line;
    suzi_sync_pos_set(&w);
    EXPECT_EQ(w.position_x, 612);
    suzi_offset_set(&w);
    EXPECT_EQ(w.suzi_offset, &line);
}

TEST_F(StageModel, TheHandOverTouchesOnlyTheScrollingLayersRecords) {
    Scrn_Pos_Init();
    Family_Init();
    bg_w.scno = 2;
    bg_w.pos_offset = 192;
    for (s16 i = 0; i < kBgLayers; ++i) {
        bg_w.bgw[i].position_x = static_cast<s16>(100 + i);
        bg_w.bgw[i].position_y = static_cast<s16>(10 + i);
    }
    Bg_Family_Set();
    for (s16 i = 0; i < kBgRecords; ++i) {
        const bool touched = i < 2;
        EXPECT_EQ(bg_pos[i].scr_x.word_pos.h, touched ? 100 + i : 0) << i;
        EXPECT_EQ(bg_pos[i].scr_y.word_pos.h, touched ? 10 + i + 16 : 0) << i;
        // Layer n fills family n + 1, so families 1 and 2 are the touched ones. Layer 1 at (101,
        // 11) gives family 2 the values -101 and 768 - 11 = 757.
        const bool family = i == 1 || i == 2;
        EXPECT_EQ(fm_pos[i].family_x.word_pos.h, family ? -(100 + i - 1) : 0) << i;
        EXPECT_EQ(fm_pos[i].family_y.word_pos.h, family ? 768 - (10 + i - 1) : 0) << i;
    }
    // The raised form lifts the scroll y by 8.
    Bg_Family_Set_2_appoint(0);
    EXPECT_EQ(bg_pos[0].scr_y.word_pos.h, 10 + 8 + 16);
    EXPECT_EQ(fm_pos[1].family_y.word_pos.h, 768 - 18);
    // The special layer's family stands at the view's left edge.
    bg_w.bgw[3].position_x = 0;
    ake_Family_Set2();
    EXPECT_EQ(fm_pos[4].family_x.word_pos.h, 192 - 512);
    EXPECT_EQ(fm_pos[4].family_y.word_pos.h, 768);
}

TEST_F(StageModel, PositionsWrapAt16Bits) {
    bg_w.scno = 2;
    bg_w.pos_offset = 192;
    bg_w.bgw[0].wxy[0].disp.pos = -32700;
    bg_w.bgw[0].xy[1].disp.pos = 32767;
    bg_w.quake_y_index = 2;
    bg_pos_hosei2();
    // -32700 - 192 = -32892, which wraps to 32644 in 16 bits. In y, 32767 plus shake entry 2,
    // which is 1, wraps to -32768.
    EXPECT_EQ(bg_w.bgw[0].position_x, 32644);
    EXPECT_EQ(bg_w.bgw[0].position_y, -32768);
    EXPECT_EQ(bg_w.bgw[0].abs_x, 32644);
    // Without the chase: the working camera; without the shake either.
    bg_w.chase_flag = 0x11;
    bg_w.bgw[0].chase_xy[0].disp.pos = 1000;
    bg_pos_hosei2();
    // The chase flag makes the chase camera the source: 1000 - 192 = 808. bg_pos_hosei_sub2 goes
    // back to the working camera despite the flag, and bg_pos_hosei_sub3 also leaves out the
    // shake, so y stays at 32767.
    EXPECT_EQ(bg_w.bgw[0].position_x, 808);
    bg_pos_hosei_sub2(0);
    EXPECT_EQ(bg_w.bgw[0].position_x, 32644);
    bg_pos_hosei_sub3(0);
    EXPECT_EQ(bg_w.bgw[0].position_y, 32767);
}

}  // namespace
