#pragma once
// The opening's background: the layer routines of each background step
// (0..91), picture assignment to the layers' blocks, the families the
// scene objects are drawn in, and the drawing of the visible blocks.
#include <array>
#include <span>

#include "Source/Game/fighters/mvxy.h"
#include "Source/Game/frontend/opening.h"
#include "UlmSDK/common/types.h"

constexpr s32 kOpeningPictures = 91;
constexpr u32 kOpeningFirstTexture = 602;  // picture p is texture 601 + p
constexpr s32 kBg0Steps = 94;

// The resident pictures 34..91, ended by -1.
extern const s16 optsr_tbl[59];
extern const s16 op_quake_y_tbl0[16];
extern const s16 op_bg0_0005_tbl[16];
extern const u32 ot_bg0_0004_tbl[6];
extern const u32 ot_bg0_0015_tbl[6];
// The motion records by family: x speed and acceleration in 16.16.
extern WORK_MVXY op_bg_mvxy[3];
// The layer records the running routine works on.
extern OP_BG_LAYER* opw_ptr;

using OpBgRoutine = void (*)(s16 step);
extern const std::array<OpBgRoutine, kBg0Steps> op_bg0_move_jp;
// The steps of each layer-0 routine, as op_bg0_move_jp is built from them.
struct OpBgStepList {
    OpBgRoutine routine;
    std::span<const u8> steps;
};
std::span<const OpBgStepList> op_bg0_step_lists();

// Layer 0's pictures of op_bg0_0001 by step: columns 1 and 2 of row 0.
enum class Bg0Pictures : u8 {
    Pair,        // left, right with the flip bits
    None,        // the previous step's pictures stay
    PairBlack,   // the pair, both blocks coloured black
    LeftOnly,    // left in column 1, column 2 emptied (no release)
    EmptyFirst,  // both blocks emptied (no release), then the pair
};
struct Bg0PictureRow {
    u8 steps[4];  // 0 ends the list
    u8 left, right;
    u16 hv;
    Bg0Pictures kind;
};
std::span<const Bg0PictureRow> op_bg0_0001_pictures();

// Runs the layer routines of step `step` for layers 0, 1 and 2; a step
// outside 0..93 runs nothing.
void op_bg_move(s16 step);
void op_bg0_move(s16 step);
void op_bg1_move(s16 step);
void op_bg2_move(s16 step);

// Picture p (1..91) into block (column, row) of `layer` with the blend
// value; the variants flip it. A picture outside 1..91 changes nothing.
void oh_bg_blk_w(s16 layer, s16 p, s16 column, s16 row, s32 blend);
void oh_bg_blk_wh(s16 layer, s16 p, s16 column, s16 row, s32 blend);
void oh_bg_blk_wv(s16 layer, s16 p, s16 column, s16 row, s32 blend);
void oh_bg_blk_whv(s16 layer, s16 p, s16 column, s16 row, s32 blend);
// Releases the texture the block holds when p replaces another picture
// and neither is resident.
void oh_reload_tex(s16 layer, s16 p, s16 column, s16 row);
// 1 when picture p stays loaded for the whole movie.
s32 oh_tsr_ck(s16 p);

void op_scrn_pos_set2(s16 layer);
void Bg_Family_Set_op();
void OPBG_Trans();
