/*
 * Holds the stage record and the task that drives it. TATE00 is called once per step and goes
 * through three set-up steps, counted by bg_routine, before it settles into running the
 * background's script and counting the shake down. bg_initialize picks the background from stage
 * and area, and that index then selects the layer counts, factors, limits and script.
 * bg_work_clear sends the task back to its first step, while compel_bg_init_position only returns
 * the cameras to their anchors and the zoom to none.
 */
#include "Source/Game/stages/bg_work.h"

#include <cstdio>

#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_trace.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_scripts.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_trace.h"
#include "Source/Game/stages/bg_y_sitei.h"
#include "Source/Game/stages/bg_zoom.h"
#include "UlmSDK/ps2/flps2file.h"

BG_WORK bg_w;
BG_LAYER* bgw_ptr = &bg_w.bgw[0];

u8 win_sp_flag;
s16 bg_stop;
s8 akebono_flag;
s8 sa_pa_flag;
s8 sa_scene_flag;
s8 bg_app;
s8 bg_app_stop;

const u8 use_scr[kBackgrounds] = {2, 2, 3, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2};
// The number of screens with textures does not exceed the number of scrolling layers in use_scr,
// but it can be smaller: background 1 scrolls two layers and loads one.
const u8 use_real_scr[kBackgrounds] = {2, 1, 3, 2, 1, 2, 1, 2, 2, 2, 2, 1, 2, 2, 3, 2, 2, 2, 2, 1, 2, 1};

namespace {
constexpr s32 k1 = 0x10000;
}  // namespace

// Rows are layers 0 to 2, each with an x and a y factor. Layer 1 is the base and has 1.0 for every
// background; 0xC000 is 0.75, so such a layer moves 3 pixels for 4 of the camera. bg_initialize
// reads only the first use_scr rows.
const s32 msp[kBackgrounds][3][2] = {
    {{0xE000, 0xA000}, {k1, k1}, {0, 0}},           {{0xC000, 0xF000}, {k1, k1}, {0xA000, k1}},
    {{0xD000, 0xD000}, {k1, k1}, {0x8000, 0xD000}}, {{0xC000, 0xC000}, {k1, k1}, {0xA000, k1}},
    {{0xA000, 0xC000}, {k1, k1}, {0xA000, k1}},     {{0x8000, 0xF000}, {k1, k1}, {0x8000, 0xB000}},
    {{0xF000, 0xE000}, {k1, k1}, {0, 0}},           {{0x9000, 0xE000}, {k1, k1}, {0x9000, 0xE000}},
    {{0x1000, 0xE800}, {k1, k1}, {0x3000, 0xE000}}, {{0x8000, k1}, {k1, k1}, {0, 0}},
    {{k1, k1}, {k1, k1}, {0, 0}},                   {{0xC000, 0xF000}, {k1, k1}, {0, 0}},
    {{0x8000, 0xE000}, {k1, k1}, {0, 0}},           {{0xC000, 0xE000}, {k1, k1}, {0, 0}},
    {{0xC000, 0xF000}, {k1, k1}, {0, 0}},           {{0x8000, 0xF000}, {k1, k1}, {0x8000, 0xB000}},
    {{0xC000, 0xE000}, {k1, k1}, {0, 0}},           {{0xC000, 0xE000}, {k1, k1}, {0, 0}},
    {{0xC000, 0xF000}, {k1, k1}, {0x8000, 0xB000}}, {{0xF000, 0xE000}, {k1, k1}, {0, 0}},
    {{0x8000, 0xE000}, {k1, k1}, {0, 0}},           {{0x8000, 0xE000}, {k1, k1}, {0, 0}},
};

// Each row gives the lowest and highest camera x, then y_limit and y_limit2. On background 0 the
// base layer can travel from 272 to 752, which is 480 pixels.
const s16 limit_tbl3[kBackgrounds][3][4] = {
    {{272, 692, 240, 240}, {272, 752, 240, 240}, {209, 756, 240, 240}},
    {{333, 695, 240, 240}, {272, 764, 240, 240}, {393, 634, 240, 240}},
    {{333, 695, 240, 240}, {272, 748, 240, 240}, {393, 634, 240, 240}},
    {{333, 695, 240, 240}, {272, 760, 240, 240}, {393, 634, 240, 240}},
    {{333, 695, 240, 240}, {272, 752, 240, 240}, {393, 634, 240, 240}},
    {{272, 752, 240, 240}, {272, 752, 240, 240}, {272, 752, 240, 240}},
    {{268, 754, 240, 240}, {268, 754, 240, 240}, {268, 754, 240, 240}},
    {{335, 704, 192, 192}, {271, 752, 192, 192}, {399, 640, 192, 192}},
    {{268, 744, 240, 240}, {268, 744, 240, 240}, {268, 744, 240, 240}},
    {{268, 754, 240, 240}, {268, 754, 240, 240}, {268, 754, 240, 240}},
    {{333, 695, 240, 240}, {272, 760, 240, 240}, {393, 634, 240, 240}},
    {{333, 695, 240, 240}, {272, 764, 240, 240}, {393, 634, 240, 240}},
    {{268, 754, 240, 240}, {268, 754, 240, 240}, {268, 754, 240, 240}},
    {{360, 687, 227, 227}, {268, 760, 227, 227}, {419, 628, 227, 227}},
    {{333, 695, 240, 240}, {272, 752, 240, 240}, {393, 634, 240, 240}},
    {{270, 760, 240, 240}, {262, 760, 240, 240}, {270, 760, 240, 240}},
    {{333, 695, 232, 232}, {276, 754, 232, 232}, {393, 634, 232, 232}},
    {{272, 752, 240, 240}, {272, 752, 240, 240}, {272, 752, 240, 240}},
    {{272, 752, 240, 240}, {272, 752, 240, 240}, {272, 752, 240, 240}},
    {{268, 754, 240, 240}, {274, 752, 240, 240}, {268, 754, 240, 240}},
    {{452, 572, 184, 184}, {452, 572, 184, 184}, {452, 572, 184, 184}},
    {{452, 572, 184, 184}, {452, 572, 184, 184}, {452, 572, 184, 184}},
};

// Stage 17 shares background 4; the other stages use the background of their own number, whatever
// the area.
const s8 bg_index_tbl[kStages][kAreas] = {
    {0, 0, 0},    {1, 1, 1},    {2, 2, 2},    {3, 3, 3},    {4, 4, 4},    {5, 5, 5},    {6, 6, 6},    {7, 7, 7},
    {8, 8, 8},    {9, 9, 9},    {10, 10, 10}, {11, 11, 11}, {12, 12, 12}, {13, 13, 13}, {14, 14, 14}, {15, 15, 15},
    {16, 16, 16}, {4, 4, 4},    {18, 18, 18}, {19, 19, 19}, {20, 20, 20}, {21, 21, 21},
};

const u8 stage_opaque[kStages] = {0x80, 0x80, 0x20, 0x80, 0x40, 0x80, 0x80, 0xA0, 0x80, 0x80, 0x80,
                                  0x80, 0x80, 0x80, 0x20, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};

namespace {

constexpr u8 kDebugStop = 0x80;

// bg_index must have been set by bg_initialize, so the first set-up step runs no script.
void run_script() { ta_move_tbl[bg_w.bg_index](); }

void ta0_init00() {
    bg_w.bg_routine = 1;
    bg_initialize();
}
// The special layer waits for this second step because its position is worked out from pos_offset,
// which bg_initialize sets.
void ta0_init01() {
    bg_w.bg_routine = 2;
    akebono_initialize();
    run_script();
}
void ta0_init02() {
    bg_w.bg_routine = 3;
    run_script();
}
// The script runs before the countdown, so a shake index of 1 still acts in this step and is 0 in
// the next.
void ta0_move() {
    run_script();
    if (bg_w.quake_x_index > 0) --bg_w.quake_x_index;
    if (bg_w.quake_y_index > 0) --bg_w.quake_y_index;
}

// The tables have 22 stages and three areas: a stage work outside them
// is a fault of whoever chose it.
void check_stage() {
    // Checked before bg_initialize uses the two values as indexes into its tables.
    if (bg_w.stage >= 0 && bg_w.stage < kStages && bg_w.area >= 0 && bg_w.area < kAreas) return;
    char line[96];
    std::snprintf(line, sizeof line, "bg_initialize: stage %d area %d is outside the stage tables", bg_w.stage,
                  bg_w.area);
    flLogOut("%s\n", line);
    hostFatalStop(line);
}

}  // namespace

void TATE00() {
    hostTrace("TATE00");
    // The trace shows the shake the step's positions took, before the
    // running step counts it down.
    s16 qx = bg_w.quake_x_index, qy = bg_w.quake_y_index;
    // The debug stop holds the routine and the screen updates below, but the trace line is still
    // written.
    if (!(Game_pause & kDebugStop)) {
        switch (bg_w.bg_routine) {
            case 0: ta0_init00(); break;
            case 1: ta0_init01(); break;
            case 2: ta0_init02(); break;
            default: ta0_move(); break;
        }
        // After the first two set-up steps the indexes are read again, because bg_initialize has
        // just cleared them and the values taken above are out of date.
        if (bg_w.bg_routine < 3) {
            qx = bg_w.quake_x_index;
            qy = bg_w.quake_y_index;
        }
        Scrn_Renew();
        Irl_Family();
        Irl_Scrn();
    }
    stage_trace_step(qx, qy);
}

void bg_work_clear() {
    bg_w.bg_routine = bg_w.bg_r_1 = bg_w.bg_r_2 = 0;
    bg_w.compel_flag = 0;
    win_sp_flag = 0;
    bg_stop = 0;
    akebono_flag = sa_pa_flag = sa_scene_flag = 0;
    bg_app = bg_app_stop = 0;
    // r_no_0 is cleared here and not in bg_layers_reset, so a set-up alone does not send a layer's
    // first step counter back to 0.
    for (BG_LAYER& l : bg_w.bgw) l.r_no_0 = l.r_no_1 = l.r_no_2 = 0;
}

void compel_bg_init_position() {
    bg_w.compel_flag = 0;
    Zoomf_Init();
    bg_w.bg_f_x = bg_w.bg_f_y = 64;
    bg_w.scr_stop = 0;
    bg_w.frame_flag = 0;
    bg_w.bg2_sp_x = bg_w.bg2_sp_x2 = 0;
    // The camera and the working camera both take the anchor as a whole pixel, and old_pos_x
    // follows so that the jump does not count as movement. An anchor of 512 is stored as
    // 0x02000000.
    for (BG_LAYER& l : bg_w.bgw) {
        bg_pos_whole(l.xy[0], l.pos_x_work);
        bg_pos_whole(l.wxy[0], l.pos_x_work);
        bg_pos_whole(l.xy[1], l.pos_y_work);
        bg_pos_whole(l.wxy[1], l.pos_y_work);
        l.old_pos_x = l.pos_x_work;
    }
}

// This wipes the anchors too, so compel_bg_init_position needs them set again after it.
void bg_layers_reset() {
    for (s16 i = 0; i < kBgLayers; ++i) {
        BG_LAYER& l = bg_w.bgw[i];
        l.fam_no = i;
        l.r_no_1 = l.r_no_2 = 0;
        l.speed_x = l.speed_y = 0;
        l.xy[0].cal = l.xy[1].cal = l.wxy[0].cal = l.wxy[1].cal = 0;
        l.hos_xy[0].cal = l.hos_xy[1].cal = 0;
        l.zuubun = 0;
        l.pos_x_work = l.pos_y_work = 0;
        l.rewrite_flag = 0;
    }
}

void bg_initialize() {
    check_stage();
    // 7 is the bits of screens 0, 1 and 2; akebono_initialize handles screen 3.
    Bg_Off_R(7);
    Family_Init();
    Scrn_Pos_Init();
    Zoomf_Init();
    bg_w.bg_opaque = stage_opaque[bg_w.stage];
    // Cleared before the textures load, because that load switches on the screens the stage uses.
    Screen_Switch = Screen_Switch_Buffer = 0;
    bg_disp_off = 0;
    bg_w.bg_index = bg_index_tbl[bg_w.stage][bg_w.area];
    bg_w.scno = use_scr[bg_w.bg_index];
    // Bg_Texture_Load_EX loops over scrno, so this has to be set before it is called.
    bg_w.scrno = use_real_scr[bg_w.bg_index];
    y_sitei_flag = 0;
    y_sitei_pos = 0;
    // The fight's re-set-up keeps the textures it has.
    if (!(G_No[1] == 2 && G_No[2] == 2 && G_No[3] == 2)) Bg_Texture_Load_EX();
    // This also runs when the textures are kept, so the tile scripts start again from their first
    // pair.
    Bg_Kakikae_Set();
    bg_w.pos_offset = 192;
    // Must come before the loop below, which fills in factors that this call sets to 0.
    bg_layers_reset();
    bg_w.scr_stop = 0;
    bg_w.frame_flag = 0;
    bg_w.bg_f_x = bg_w.bg_f_y = 64;
    bg_w.bg2_sp_x = bg_w.bg2_sp_x2 = 0;
    bg_w.max_x = 8;
    bg_w.chase_flag = bg_w.old_chase_flag = 0;
    bg_w.quake_x_index = bg_w.quake_y_index = 0;
    bg_w.frame_deff = 64;
    for (s16 i = 0; i < bg_w.scno && i < 3; ++i) {
        BG_LAYER& l = bg_w.bgw[i];
        l.speed_x = msp[bg_w.bg_index][i][0];
        l.speed_y = msp[bg_w.bg_index][i][1];
        l.rewrite_flag = 0;
        l.pos_y_work = 0;
        l.wxy[1].disp.pos = l.xy[1].disp.pos = 0;
        const s16* lim = limit_tbl3[bg_w.bg_index][i];
        l.l_limit2 = lim[0];
        l.r_limit2 = lim[1];
        l.y_limit = lim[2];
        l.y_limit2 = lim[3];
        l.frame_deff = 0;
        // The largest x step of this layer in 16.16: a factor of 0xC000 times 8 is 0x60000, or 6
        // pixels. The product is formed unsigned, where overflow is defined.
        l.max_x_limit = static_cast<s32>(static_cast<u32>(l.speed_x) * static_cast<u32>(bg_w.max_x));
    }
    base_y_pos = bg_w.stage == 4 ? 48 : 40;
    // Backgrounds 20 and 21 scroll two layers, so the loop above has not reached layer 2 and it is
    // placed separately here.
    if (bg_w.stage >= 20) {
        bg_pos_hosei_sub3(2);
        Bg_Family_Set_appoint(2);
    }
    bg_pos_hosei2();
    Bg_Family_Set();
}

void akebono_initialize() {
    BG_LAYER& l = bg_w.bgw[3];
    l.xy[0].cal = l.wxy[0].cal = 16 << 16;
    l.xy[1].cal = l.wxy[1].cal = 0;
    // With the usual pos_offset of 192 this is 0.
    l.position_x = static_cast<s16>(192 - bg_w.pos_offset);
    l.position_y = 0;
    Bg_Family_Set_appoint(3);
    l.r_no_2 = l.r_no_1 = 0;
    l.fam_no = 3;
    // 8 is the bit of screen 3: the layer is placed but starts hidden.
    Bg_Off_R(8);
}
