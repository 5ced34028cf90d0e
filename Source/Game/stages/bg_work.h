#pragma once
// The stage record of a fight: which stage and background show, the
// camera's chase, zoom and shake state and the seven layers; and the
// background task that sets it up and runs it once per logic step.
#include "UlmSDK/common/types.h"

// A 16.16 camera position: `pos` is the integer part.
union BG_POS {
    s32 cal;
    struct {
        u16 low;
        s16 pos;
    } disp;
};
// The whole pixel v, fraction 0.
inline void bg_pos_whole(BG_POS& p, s16 v) { p.cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(v)) << 16); }

// One scrolling plane of the stage.
struct BG_LAYER {
    s8 be_flag, disp_flag;
    s16 fam_no;  // drawing family; the layer index at set-up
    s16 r_no_0, r_no_1, r_no_2;  // the stage script's steps: 0 init, 1 move
    // Left edge and bottom of the view on this layer this frame, shake
    // included.
    s16 position_x, position_y;
    // Parallax factors, 16.16, against the base layer (1.0 moves with it).
    s32 speed_x, speed_y;
    BG_POS xy[2];   // the camera
    BG_POS wxy[2];  // the working camera; x of it is what others read
    s16 old_pos_x;  // camera x at the start of the frame's move
    s32 zuubun;
    s16 u_line;
    s16 pos_x_work, pos_y_work;  // the anchor: the camera at the stage's start
    s8 rewrite_flag;
    BG_POS hos_xy[2];
    BG_POS chase_xy[2];  // the camera while a chase runs
    s16 free;
    s16 frame_deff;
    s16 r_limit, r_limit2, l_limit, l_limit2;  // the camera x stays in l_limit2..r_limit2
    s16 y_limit, y_limit2;                      // y_limit2: the highest camera y
    s32 max_x_limit;
    s16 abs_x, abs_y;  // copies of position_x / position_y
};

constexpr s32 kBgLayers = 7;
constexpr s32 kStages = 22;
constexpr s32 kBackgrounds = 22;
constexpr s32 kAreas = 3;

struct BG_WORK {
    s8 bg_routine;  // the task's step: 0, 1, 2 set-up, 3 running
    s8 bg_r_1, bg_r_2;
    s8 stage;  // 0 to 21; 20 and 21 the bonus stages
    s8 area;   // 0 to 2
    s8 compel_flag;
    u8 scno;   // scrolling layers
    u8 scrno;  // texture screens
    s16 bg2_sp_x, bg2_sp_y;  // base camera minus its anchor
    s16 scr_stop;
    s8 frame_flag;
    s8 chase_flag;  // low nibble x chase (1 towards, 2 back), high nibble y
    s8 old_chase_flag;
    s8 old_frame_flag;
    s16 pos_offset;  // half the view's width
    // Shake indexes, counted down once per step; whoever shakes writes them.
    s16 quake_x_index, quake_y_index;
    s16 bg_f_x, bg_f_y;  // zoom step, 64 none
    s16 bg2_sp_x2, bg2_sp_y2;
    s16 frame_deff;
    s16 center_x, center_y;
    s16 bg_index;  // the background: layers, factors, limits, script
    s8 frame_vol;
    s16 max_x;     // the camera's largest x step
    u8 bg_opaque;  // nothing reads it
    BG_LAYER bgw[kBgLayers];  // 1 is the base layer
};
extern BG_WORK bg_w;
// The layer the running layer routine works on.
extern BG_LAYER* bgw_ptr;

// The special scenes' flags, cleared by bg_work_clear.
extern u8 win_sp_flag;
extern s16 bg_stop;  // the camera holds still
extern s8 akebono_flag;  // the special full-screen layer shows
extern s8 sa_pa_flag;    // a super-art background panel covers the stage
extern s8 sa_scene_flag;  // the fourth super-art scene
extern s8 bg_app;         // the stage's entrance scene runs
extern s8 bg_app_stop;    // the camera holds for an entrance or a pose

// Per background index.
extern const u8 use_scr[kBackgrounds];
extern const u8 use_real_scr[kBackgrounds];
extern const s32 msp[kBackgrounds][3][2];
extern const s16 limit_tbl3[kBackgrounds][3][4];
// Per stage and area: the background index.
extern const s8 bg_index_tbl[kStages][kAreas];
// Per stage.
extern const u8 stage_opaque[kStages];
// Per stage: non-zero where screen 0, 1, 2 is used (generated with the
// disc, beside the tables of bg_tex_tables.h).
extern const u8 stage_bgw_number[kStages][3];

// The background task's step.
void TATE00();
// The task and every layer routine back to their starts, the scenes' flags
// off.
void bg_work_clear();
// A round restart: no zoom, every camera back on its anchor.
void compel_bg_init_position();
// Every layer on its index's family, at rest, without anchor or camera.
void bg_layers_reset();
// The task's first two steps.
void bg_initialize();
void akebono_initialize();
