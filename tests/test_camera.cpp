// The fight's camera: the fighters' camera codes, the base layer's follow
// rules and height, the chase, the zoom and the parallax layers, on
// fighters and layers set by hand.
#include <vector>

#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_y_sitei.h"
#include "Source/Game/stages/bg_zoom.h"
#include "records_fixture.h"
#include "fixed_point.h"

namespace {

class Camera : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // Background 0's base layer and its parallax layer 0, the camera on
        // the stage's start.
        bg_w.pos_offset = 192;
        bg_w.max_x = 8;
        bg_w.bg_f_x = bg_w.bg_f_y = 64;
        BG_LAYER& b = bg_w.bgw[1];
        b.fam_no = 1;
        b.speed_x = b.speed_y = kOne;
        b.l_limit2 = 272;
        b.r_limit2 = 752;
        b.y_limit2 = 240;
        b.pos_x_work = 512;
        b.xy[0].cal = b.wxy[0].cal = b.chase_xy[0].cal = whole(512);
        b.position_x = b.abs_x = 320;
        BG_LAYER& l0 = bg_w.bgw[0];
        l0.speed_x = 0x8000;
        l0.speed_y = 0xC000;
        l0.pos_x_work = 400;
        l0.y_limit2 = 240;
        bgw_ptr = &b;
        fighter(0, 0, 470, 0);
        fighter(1, 2, 554, 0);
    }
    void TearDown() override {
        bg_stop = 0;
        y_sitei_flag = 0;
        y_sitei_pos = 0;
        Bonus_Game_Flag = 0;
        RecordsTest::TearDown();
    }
    static void fighter(s16 side, s16 character, s16 x, s16 y) {
        PLW& p = plw[side];
        p.player_number = character;
        p.scr_pos_set_flag = 1;
        xy_set_pos(p.wu.xyz[0], x);
        xy_set_pos(p.wu.xyz[1], y);
        p.wu.scr_mv_x = x;
        p.wu.scr_mv_y = y;
    }
    static BG_LAYER& base() { return bg_w.bgw[1]; }
    static s16 cameraX() { return base().wxy[0].disp.pos; }
    // One step of the base layer's follow and the parallax layer 0.
    static void follow() {
        bgw_ptr = &base();
        bg_base_x_move_check();
        bg_base_y_move_check();
        bgw_ptr = &bg_w.bgw[0];
        bg_move_common();
        bgw_ptr = &base();
    }
    static void codes(u16 c1, u16 c2) {
        plw[0].wu.cg_zoom = c1;
        plw[1].wu.cg_zoom = c2;
        check_cg_zoom();
    }
};

TEST_F(Camera, TheCodesAskForACentreAHeightAndAZoom) {
    fighter(0, 0, 470, 30);
    fighter(1, 2, 554, 90);
    codes(0x0205, 0x2009);
    EXPECT_EQ(zoom_request_flag, 0x0101);
    EXPECT_EQ(scr_req_x, 470);
    EXPECT_EQ(zoom_request_level, 9);
    // The camera stopped: each fighter's own request also asks about the
    // other, so 0x0105/0x0209 become 0x2109/0x1209.
    bg_stop = 1;
    codes(0x0105, 0x0209);
    EXPECT_EQ(zoom_request_flag, 0x1101);
    EXPECT_EQ(scr_req_x, 554);
    EXPECT_EQ(scr_req_y, 30);
    EXPECT_EQ(zoom_req_flag_old, 0x0101);
    bg_stop = 0;
    // The floor on the first fighter: no x request for either, height 0.
    codes(0x4000, 0x0200);
    EXPECT_EQ(zoom_request_flag, 0x1000);
    EXPECT_EQ(scr_req_y, 0);
    // 0x8000 has no meaning: a code with it asks for nothing.
    codes(0x8200, 0x0000);
    EXPECT_EQ(zoom_request_flag, 0);
    // A held fighter is followed at its holder's place.
    plw[1].scr_pos_set_flag = 0;
    plw[1].tsukamare_f = 1;
    codes(0, 0);
    EXPECT_EQ(plw[1].wu.scr_mv_x, 470);
    EXPECT_EQ(plw[1].wu.scr_mv_y, 30);
}

TEST_F(Camera, BothTablesPickAFighterTheirMiddleOrNothing) {
    fighter(0, 0, 400, 20);
    fighter(1, 2, 600, 100);
    // Rows: the first fighter's code, columns the second's: 0, own,
    // opponent, both, floor, other. 1 and 2 the fighter, m between, 0 the
    // floor, - nothing.
    const u16 xs[6] = {0, 0x200, 0x2000, 0x2200, 0x4000, 0x8000};
    const u16 ys[6] = {0, 0x100, 0x1000, 0x1100, 0x4000, 0x8000};
    const char* wantX[6] = {"-21m--", "1m111-", "22m21-", "m21mm-", "------", "------"};
    const char* wantY[6] = {"-21m0-", "1m110-", "22m20-", "m21m0-", "000000", "------"};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            SCOPED_TRACE(testing::Message() << r << "," << c);
            codes(xs[r], xs[c]);
            const char gotX = !(zoom_request_flag & 0x0100) ? '-' : scr_req_x == 400 ? '1' : scr_req_x == 600 ? '2'
                              : scr_req_x == 500                            ? 'm'
                                                                            : '?';
            EXPECT_EQ(gotX, wantX[r][c]);
            codes(ys[r], ys[c]);
            const char gotY = !(zoom_request_flag & 0x1000) ? '-' : scr_req_y == 20 ? '1' : scr_req_y == 100 ? '2'
                              : scr_req_y == 60                             ? 'm'
                              : scr_req_y == 0                              ? '0'
                                                                            : '?';
            EXPECT_EQ(gotY, wantY[r][c]);
        }
}

TEST_F(Camera, TheBaseLayerFollowsTheFightersPastItsMargins) {
    struct Case {
        const char* what;
        s16 x1, x2;
        u8 wall1, wall2;
        s16 moved;
    } cases[] = {
        {"both inside the margins", 420, 610, 0, 0, 0},
        // Character 0 is 32 wide: its edge at screen x 10 wants 54.
        {"an edge at screen x 10", 362, 500, 0, 0, -6},
        {"a step of one pixel", 415, 500, 0, 0, 0},
        {"a step of two", 414, 500, 0, 0, -1},
        {"an edge past the right margin", 500, 700, 0, 0, 6},
        // Both at the margins on either side: to the point between them.
        {"apart, to the right", 360, 704, 0, 0, 6},
        {"apart, the left one at its wall", 360, 704, 2, 0, 0},
        {"apart, to the left", 330, 674, 0, 0, -6},
        {"apart, the right one at its wall", 330, 674, 0, 1, 0},
        {"crossed over, to the left", 674, 330, 0, 0, -6},
        {"crossed over, the right one at its wall", 674, 330, 1, 0, 0},
        {"both at the left", 330, 340, 0, 0, -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        base().xy[0].cal = base().wxy[0].cal = whole(512);
        fighter(0, 0, c.x1, 0);
        fighter(1, 2, c.x2, 0);
        plw[0].micchaku_flag = c.wall1;
        plw[1].micchaku_flag = c.wall2;
        bg_w.scr_stop = 3;
        follow();
        EXPECT_EQ(cameraX(), 512 + c.moved);
        EXPECT_EQ(base().xy[0].disp.pos, 512 + c.moved);
        EXPECT_EQ(bg_w.bg2_sp_x2, c.moved);
        EXPECT_EQ(base().chase_xy[0].disp.pos, cameraX());
    }
}

TEST_F(Camera, TheCameraHoldsAtItsLimitsWithNoFraction) {
    for (auto [start, x1, x2, held] : {std::tuple<s16, s16, s16, s16>{754, 900, 940, 752}, {275, 90, 120, 272}}) {
        base().xy[0].cal = base().wxy[0].cal = whole(start) | 0x8000;
        fighter(0, 0, x1, 0);
        fighter(1, 2, x2, 0);
        follow();
        EXPECT_EQ(base().wxy[0].cal, whole(held));
        EXPECT_EQ(base().xy[0].cal, whole(held));
    }
    // Stopped, the camera stays where it is.
    bg_stop = 1;
    fighter(0, 0, 900, 0);
    follow();
    EXPECT_EQ(cameraX(), 272);
}

TEST_F(Camera, TheCameraRisesWithTheHigherFighterUpToItsCeiling) {
    fighter(0, 0, 470, 100);
    fighter(1, 2, 554, 40);
    follow();
    EXPECT_EQ(base().xy[1].disp.pos, 21);
    EXPECT_EQ(bg_w.bg2_sp_y, 21);
    fighter(0, 0, 470, 400);
    bg_w.scr_stop = static_cast<s16>(0x8003);
    follow();
    EXPECT_EQ(base().xy[1].cal, whole(240));
    EXPECT_EQ(base().wxy[1].cal, whole(240));
    EXPECT_EQ(bg_w.scr_stop, 3);
    // Low again, the camera is back on the floor; a forced height wins.
    fighter(0, 0, 470, 10);
    follow();
    EXPECT_EQ(base().xy[1].cal, 0);
    Bg_Y_Sitei(1, 100);
    follow();
    EXPECT_EQ(base().xy[1].disp.pos, 21);
}

TEST_F(Camera, ParallaxLayersMoveByTheirFactors) {
    fighter(0, 0, 500, 120);
    fighter(1, 2, 760, 0);
    for (int i = 0; i < 10; ++i) follow();
    const s16 moved = static_cast<s16>(cameraX() - 512);
    ASSERT_GT(moved, 0);
    const BG_LAYER& l0 = bg_w.bgw[0];
    EXPECT_EQ(l0.wxy[0].cal, moved * 0x8000 + whole(400));
    EXPECT_EQ(l0.xy[0].cal, l0.wxy[0].cal);
    // 56 * 1.75 = 98 up on the base layer, 0.75 of that on layer 0.
    EXPECT_EQ(base().xy[1].disp.pos, 56);
    EXPECT_EQ(l0.xy[1].cal, 56 * 0xC000);
}

TEST_F(Camera, AChaseTowardsARequestEndsAStepShortAndTheReturnLandsOnTheCamera) {
    fighter(0, 0, 470, 0);
    fighter(1, 2, 554, 0);
    // The first fighter's cell centres the camera on it: 21 steps of 2 from 512.
    plw[0].wu.cg_zoom = 0x0200;
    check_cg_zoom();
    ASSERT_EQ(scr_req_x, 470);
    std::vector<s16> xs;
    for (int i = 0; i < 8; ++i) {
        bg_chase_move();
        xs.push_back(base().chase_xy[0].disp.pos);
    }
    EXPECT_EQ(bg_w.chase_flag & 0x0F, 1);
    EXPECT_EQ(bg_w.old_chase_flag, 1);
    // -2 x (2, 3, 4, 5, 6): 40 of 42 pixels, then it stays.
    EXPECT_EQ(xs, (std::vector<s16>{508, 502, 494, 484, 472, 472, 472, 472}));
    EXPECT_EQ(bg_w.bg2_sp_x2, 472 - 512);
    // A new target restarts from the view's centre.
    fighter(0, 0, 512 + 84, 0);
    check_cg_zoom();
    bg_chase_move();
    EXPECT_EQ(chase_x, 596);
    EXPECT_EQ(base().chase_xy[0].disp.pos, 512 + 8);
    // The request ends: back to the camera, exactly, after six steps.
    plw[0].wu.cg_zoom = 0;
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(bg_w.chase_flag, 0);
        check_cg_zoom();
        bg_chase_move();
    }
    EXPECT_EQ(bg_w.chase_flag, 0);
    EXPECT_EQ(base().chase_xy[0].cal, whole(512));
}

TEST_F(Camera, AHeightRequestChasesUpAndBack) {
    fighter(0, 0, 470, 63);
    plw[0].wu.cg_zoom = 0x0100;
    for (int i = 0; i < 6; ++i) {
        check_cg_zoom();
        bg_chase_move();
        EXPECT_EQ(bg_w.chase_flag, 0x10);  // set again every step
    }
    EXPECT_EQ(base().chase_xy[1].disp.pos, 60);
    EXPECT_EQ(bg_w.bg2_sp_y, 60);
    plw[0].wu.cg_zoom = 0;
    for (int i = 0; i < 6; ++i) {
        check_cg_zoom();
        bg_chase_move();
    }
    EXPECT_EQ(bg_w.chase_flag, 0);
    EXPECT_EQ(base().chase_xy[1].cal, 0);
    // No chase in a bonus stage.
    Bonus_Game_Flag = 20;
    plw[0].wu.cg_zoom = 0x0100;
    check_cg_zoom();
    bg_chase_move();
    EXPECT_EQ(bg_w.chase_flag, 0);
}

TEST_F(Camera, AZoomRequestStepsInAndOutOnePerFrame) {
    plw[0].wu.cg_zoom = 0x0204;
    std::vector<u16> steps;
    for (int i = 0; i < 6; ++i) {
        check_cg_zoom();
        zoom_ud_check();
        steps.push_back(zoom_add);
    }
    EXPECT_EQ(steps, (std::vector<u16>{63, 62, 61, 60, 60, 60}));
    EXPECT_EQ(bg_w.bg_f_x, 60);
    EXPECT_EQ(bg_w.frame_flag, 1);
    EXPECT_FLOAT_EQ(scr_sc, 64.0f / 60.0f);
    // The request inside the limits zooms about the bottom middle.
    EXPECT_EQ(bg_w.center_x, 192);
    EXPECT_EQ(bg_w.center_y, 224);
    plw[0].wu.cg_zoom = 0;
    for (int i = 0; i < 4; ++i) {
        check_cg_zoom();
        zoom_ud_check();
    }
    EXPECT_EQ(bg_w.bg_f_x, 64);
    EXPECT_EQ(bg_w.frame_flag, 0);
    EXPECT_EQ(zoom_add, 64);
    EXPECT_EQ(scr_sc, 1.0f);
    EXPECT_EQ(scrn_adgjust_x, 0);
    EXPECT_EQ(scrn_adgjust_y, 0);
}

TEST_F(Camera, ALevelPast63ZoomsAs63DoesAndComesBackToNone) {
    for (u16 level : {63, 200}) {
        SCOPED_TRACE(level);
        Zoomf_Init();
        bg_w.bg_f_x = bg_w.bg_f_y = 64;
        bg_w.frame_flag = 0;
        zoom_request_flag = 0;
        plw[0].wu.cg_zoom = level;
        int frames = 0;
        for (; frames < 100 && bg_w.bg_f_x != 1; ++frames) {
            check_cg_zoom();
            zoom_ud_check();
        }
        EXPECT_EQ(frames, 63);
        EXPECT_EQ(zoom_add, 1);
        EXPECT_FLOAT_EQ(scr_sc, 64.0f);
        plw[0].wu.cg_zoom = 0;
        for (int i = 0; i < 100 && bg_w.bg_f_x != 64; ++i) {
            check_cg_zoom();
            zoom_ud_check();
        }
        EXPECT_EQ(zoom_add, 64);
        EXPECT_EQ(scr_sc, 1.0f);
    }
}

TEST_F(Camera, TheZoomHoldsForEntrancesAndBonusStages) {
    plw[0].wu.cg_zoom = 4;
    check_cg_zoom();
    for (auto hold : {+[] { bg_app = 1; }, +[] { Bonus_Game_Flag = 21; }, +[] { bg_app_stop = 1; }}) {
        hold();
        zoom_ud_check();
        EXPECT_EQ(bg_w.bg_f_x, 64);
        bg_app = bg_app_stop = 0;
        Bonus_Game_Flag = 0;
    }
    // Held by an entrance only before it has zoomed.
    bg_w.bg_f_x = 60;
    zoom_add = 60;
    bg_app_stop = 1;
    plw[0].wu.cg_zoom = 0;
    check_cg_zoom();
    zoom_ud_check();
    EXPECT_EQ(bg_w.bg_f_x, 61);
    bg_app_stop = 0;
}

TEST_F(Camera, TheZoomPrimitivesKeepTheirEndValuesAndShifts) {
    Zoom_Value_Set(64);
    EXPECT_EQ(scr_sc, 1.0f);
    Zoom_Value_Set(96);
    EXPECT_FLOAT_EQ(scr_sc, 64.0f / 96.0f);
    zoom_add = 1;
    Frame_Up(192, 224, 1);
    EXPECT_EQ(zoom_add, 1);
    EXPECT_EQ(scr_sc, 64.0f);
    zoom_add = 0xFFC0;
    Frame_Down(192, 224, 1);
    EXPECT_EQ(scr_sc, 1.0f / 1023.0f);
    struct Case {
        u16 z;
        s16 x, y, ax, ay;
    } cases[] = {
        {60, 192, 224, 12, 15},
        {32, 192, 224, 96, 122},
        // Cut to 16 bits before the shift and to nine after it.
        {1, 2000, 224, (static_cast<u16>(2000 * 63) >> 6) & 0x1FF, (static_cast<u16>(245 * 63) >> 6) & 0x1FF},
        {68, 192, 224, -12, -15},
        // A vertical -20 is stored as -19.
        {69, 0, 235, 0, -19},
    };
    for (const Case& c : cases) {
        zoom_add = c.z;
        Frame_Adgjust(c.x, c.y);
        EXPECT_EQ(scrn_adgjust_x, c.ax) << c.z;
        EXPECT_EQ(scrn_adgjust_y, c.ay) << c.z;
    }
    Zoomf_Init();
}

}  // namespace
