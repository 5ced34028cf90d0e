#pragma once
// Object frames turned into sprite chips: the walk of a pattern's chip
// list through the object's texture-cache slot, the chip list of a drawing
// phase and the depths of the 128 draw priorities.
#include "UlmSDK/common/types.h"
#include "UlmSDK/ps2/ps2Quad.h"

struct WORK;
struct MTS_WORK;

// One chip of a pattern's trans record (little-endian in the group file).
// attr: bit 15 horizontal flip, bit 14 vertical flip. Packed form: low
// 9 bits a palette offset; code the cell's index in the texture table.
// Page form: bit 13 a 32 x 32 cell, bit 12 converted, bits 10-11 width / 8
// - 1, bits 8-9 height / 8 - 1, low 4 bits a palette offset; code the cell
// number in the slot.
struct TRS_CHIP {
    s16 x;
    s16 y;
    u16 attr;
    u16 code;
};
static_assert(sizeof(TRS_CHIP) == 8);

// A packed cell: `wh` then the packed texels. wh bits 5-7 width / 8,
// bits 2-4 height / 8, bits 0-1 size code s (cell (s + 1) x 8 square).
struct TEX_CELL {
    u8 wh;
    u8 dat[1];
};

// Flip bits of an object by cg_flip XOR rl_flag.
extern const u16 flptbl[4];
// Colours 0xRRGGBB by brightness kind 1..4 and level 0..15.
extern const u32 bright_type[4][16];
// The colour of the object being transferred.
extern s32 curr_bright;

// Transfer of one object's current frame, by the slot's drawing kind.
void mlt_obj_trans(MTS_WORK* mt, WORK* wk, s32 base_y);
void mlt_obj_trans_ext(MTS_WORK* mt, WORK* wk, s32 base_y);
void mlt_obj_trans_vx9(MTS_WORK* mt, WORK* wk, s32 base_y);
void mlt_obj_trans_vx9_ext(MTS_WORK* mt, WORK* wk, s32 base_y);
void mlt_obj_trans_rgb(MTS_WORK* mt, WORK* wk, s32 base_y);
void mlt_obj_trans_rgb_ext(MTS_WORK* mt, WORK* wk, s32 base_y);
void mlt_obj_disp(MTS_WORK* mt, WORK* wk, s32 base_y);

// The current matrix for an object: its family's matrix, its position and
// priority depth, its zoom.
void mlt_obj_matrix(WORK* wk, s32 base_y);
// Height of pattern cg above its origin; 0 without a loaded group.
s16 getObjectHeight(u16 cg);
// Fills a slot's pages with every cell of the group holding pattern cg and
// rewrites the group's trans records to page form.
void mlt_obj_melt2(MTS_WORK* mt, u16 cg);
// Rewrites the unconverted entries of records i .. n - 1 that use cell
// cods with palette bits atrs. `size` is the number of bytes from trstbl to
// the file's end. 0, the records before it rewritten, at a record that no
// longer lies inside them (the rewrites of records that share bytes with
// the table can move one).
s32 search_trsptr(u8* trstbl, u32 size, s32 i, s32 n, u16 cods, u16 atrs, u16 codd, u16 atrd);
// One coloured rectangle through the 2-D polygon queue.
void draw_box(f64 px, f64 py, f64 sx, f64 sy, u32 col, u32 attr, s16 prio);

constexpr s32 kSeqsChipMax = 1024;
constexpr s32 kSeqsChipSize = 52;
static_assert(sizeof(seqsSprite) == kSeqsChipSize);

struct SEQS_WORK {
    seqsSprite* chip;
    u16 sprTotal;  // chips stored since the last reset
    u16 sprMax;    // most chips drawn at once since start-up
    s8 up[24];     // per slot: drawn from since the last reset
};
extern SEQS_WORK seqs_w;

// The depth of each priority in the current frame, and at start-up.
extern f32 PrioBase[128];
extern f32 PrioBaseOriginal[128];

s32 seqsGetUseMemorySize();
void seqsInitialize(void* adrs);
void seqsBeforeProcess();
// x, y: the chip's top-left corner in object space (y up). Always 1.
s32 seqsStoreChip(f32 x, f32 y, s32 w, s32 h, s32 gix, s32 code, s32 attr, s32 alpha, s32 id);
void seqsAfterProcess();
void appSetupBasePriority();
void appSetupTempPriority();
void appRenewTempPriority_1_Chip();
void appRenewTempPriority(s32 z);
