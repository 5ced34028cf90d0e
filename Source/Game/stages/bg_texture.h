#pragma once
// The stage textures and animated tiles: a stage's file becomes one texture
// list per screen (chip (r, k) of screen s is texture 100 + 64s + 8r + k),
// a list of animated-tile textures, the special full-screen layer and, on
// stage 7, a floor set; the animated tiles swap a chip's texture for others
// in turn.
#include "Source/Common/PPGFile.h"
#include "UlmSDK/common/types.h"

// One animated tile: screen, read and start position of its script, frames
// left, the chip texture replaced and the texture shown instead.
struct RW_DAT {
    u8 bg_num;
    const s16* rwd_ptr;
    const s16* brw_ptr;
    s16 rw_cnt;
    s16 rwgbix;
    s16 gbix;
};

constexpr s32 kRwEntries = 20;

extern PPG_LIST ppgBgList[4];
extern PPG_LIST ppgRwBgList;
extern PPG_LIST ppgAkeList;
// Stage 7's floor strips: three textures, each with its own palette.
extern PPG_LIST ppgFloorList;
extern PPG_TEXTURE ppgFloorTex;
extern PPG_PALETTE ppgFloorPal;

extern RW_DAT rw_dat[kRwEntries];
extern u8 rw_num;
extern u8 rw_bg_flag[4];
// The special drawing mode: 0 none, 1 stage 3, 2 stage 10, 3 stage 19,
// 4 stage 7, 5 and 6 endings with swaps, 7 endings with tiles.
extern u8 tokusyu_stage;
// Set while an ending background is loaded: screen 3 is then ordinary.
extern u8 ending_flag;
extern s8 stage_flash, stage_ftimer;
extern s8 liro_ix, liro_timer;
extern s32 liro_ix_plus;
extern s32 rw_gbix[13];
extern const u32* rw3col_ptr;
extern u8 bg_priority[4];
extern s32 bgPalCodeOffset[8];
// The 8 x 8 maps of the shown screens, for the ending scripts.
extern const u16* scr_bcm[4];

// The textures stage 3's sequences replace.
extern const s16 stage03rw_data_tbl[13];

// The texture lists of the screens, reset; handles still held are released
// first.
void Bg_TexInit();
// Loads the current stage's screens from its memory keys.
void Bg_Texture_Load_EX();
// Switches on the screens the current stage uses.
void bg_stage_screens_on();
// Sets up the current stage's animated tiles and special mode.
void Bg_Kakikae_Set();
// Tile entry i from a tile row: the script's first pair is read.
void bg_rw_entry_set(s32 i, u32 screen, u32 replaced, const s16* script);
// One frame of tile entry i.
void bg_rw_entry_step(s32 i);
// One frame of every animated tile.
void bgRWWorkUpdate();
// Releases the stage textures and switches the screens off.
void Bg_Close();
// Texture records started on a file, from texture `first`: the present
// textures (bit 31 - j of `mask` for texture first + j) take the next
// chunks from `accnum` on; the new access number.
s32 bg_load_masked(PPG_TEXTURE* tex, u32 mask, s32 first, s32 accnum);
// `count` textures from `first`, all present.
s32 bg_load_all(PPG_TEXTURE* tex, s32 count, s32 first, s32 accnum);
// A list with palettes of its own: its palette block 0 and `count`
// textures from `first`, all present, started on the file.
s32 bg_load_own_palette(PPG_LIST* list, void* adrs, u32 size, s32 first, s32 count, s32 accnum);
