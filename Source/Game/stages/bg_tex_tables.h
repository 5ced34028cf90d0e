#pragma once
// The tables that tie the stage, screen and ending background files of the
// disc to their screens: which chips each file holds, the screen maps, the
// priorities and the animated tiles. They are generated with the disc from
// its manifest, so the files and the tables agree.
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/common/types.h"

constexpr s32 kBgRwRows = 20;
constexpr s32 kEtcBackgrounds = 7;
constexpr s32 kEndings = 20;
constexpr s32 kEdRwRows = 40;
constexpr s16 kTileScriptEnd = -1;

// One animated tile: its screen, the chip texture it replaces and its
// script of {duration, texture} pairs ended by kTileScriptEnd.
struct BG_RW_ROW {
    u32 screen;
    u32 replaced;
    const s16* script;
};

// Per stage and screen slot i (the i-th used screen): bit 31 - j set =
// texture 132 + 64s + j is in the stage's file.
extern const u32 bgtex_stage_gbix[kStages][3];
// Per stage: draw priorities of screens 0, 1, 2, most significant byte
// first.
extern const u32 stage_priority[kStages];
// Per stage: the 8 x 8 map of each used screen.
extern const u16* const bg_map_tbl[kStages][3];
// Per stage: animated-tile textures in the file.
extern const u8 rewrite_scr[kStages];
extern const BG_RW_ROW bgrw_data_tbl[kBgRwRows];
// Per stage: rows of bgrw_data_tbl, ended by -1.
extern const s8 bgrw_on[kStages][8];
// The special sequences of stages 3 and 19: records of a duration and 13
// (stage 3) or 4 (stage 19) textures, ended by kTileScriptEnd; the tints
// of stage 3's records.
extern const s16 rw30[];
extern const s16 rw31[];
extern const u32 rw30col[];
extern const u32 rw31col[];
extern const s16 rw190[];
extern const s16 rw191[];
extern const s16 rw192[];

// Non-fight screen backgrounds, by screen background n: the file texture
// of the 1st, 2nd, ... present chip, and the map.
extern const u8 etcBgGixCnvTable[kEtcBackgrounds][16];
extern const u16* const bg_map_tbl2[kEtcBackgrounds];

// Ending backgrounds, by ending: archive file, two mask words per screen
// (bit 31 - j of word w = texture 100 + 64s + 32w + j), maps, animated-tile
// textures, tile rows (first row or -1, count) and the priorities of
// screens 0..3.
extern const u16 bgtex_ending_file[kEndings];
extern const u32 bgtex_ending_gbix[kEndings][6];
extern const u16* const ending_map_tbl[kEndings][3];
extern const u16 ending_rewrite_scr[kEndings];
extern const s8 edrw_num[kEndings][2];
extern const BG_RW_ROW edrw_data_tbl[kEdRwRows];
extern const u32 ending_priority;
