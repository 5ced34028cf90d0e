#pragma once
// What the stage, non-fight and ending background files of the demo disc
// hold, in one description that both the files and the game's tables
// (bg_tex_tables.h) are written from: the screens of each stage, which
// chips each screen's file holds, the animated tiles and special
// sequences, the non-fight backgrounds' chip order and the endings' masks.
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"

namespace disc {

constexpr u32 kBgStages = 22, kEtcBgs = 7, kBgEndings = 20, kBgRwRows = 20, kEdRwRows = 40;
constexpr s16 kScriptEnd = -1;
// Chip texture numbers: chip j (0..63, row-major) of screen s is 100 + 64s + j.
constexpr u32 chipTexture(u32 screen, u32 j) { return 100 + 64 * screen + j; }

// One animated tile: its stage, screen, the chip it replaces and its
// script of {duration, texture} pairs ended by kScriptEnd.
struct TileRow {
    u32 stage, screen, replaced;
    std::vector<s16> script;
};

struct StageBackgrounds {
    // By stage: used screens, the first of them, the mask of each used
    // screen (bit 31 - j: chip 32 + j of rows 4..7), rewrite textures.
    u8 screens[kBgStages] = {};
    u8 first[kBgStages] = {};
    u32 masks[kBgStages][3] = {};
    u8 rewrite[kBgStages] = {};
    std::vector<TileRow> rows;        // bgrw_data_tbl
    std::vector<s8> on[kBgStages];    // rows of each stage
    // Stage 3's sequences (records of a duration and 13 textures) and
    // their tints; stage 19's (a duration and 4 textures).
    std::vector<s16> rw30, rw31, rw190, rw191, rw192;
    std::vector<u32> rw30col, rw31col;
    // Non-fight backgrounds: the file chunk of each present chip in mask
    // order, and the masks (game constants).
    u8 etc_cnv[kEtcBgs][16] = {};
    u32 etc_mask[kEtcBgs] = {};
    // Endings: screens, two mask words per screen (bit 31 - j of word w:
    // chip 32w + j), rewrite textures, extra textures of the special list.
    u8 ending_screens[kBgEndings] = {};
    u32 ending_masks[kBgEndings][6] = {};
    u16 ending_rewrite[kBgEndings] = {};
    u32 ending_priority = 0;
};

// The textures stage 3's sequences replace, and stage 19's.
extern const u16 kStage3Replaced[13];
extern const u16 kStage19Replaced[4];

// The demo disc's description.
const StageBackgrounds& demoBackgrounds();

// The extra textures ending e loads into the special list (numbers).
std::vector<u32> endingExtras(u32 ending);
// The first texture number of stage st's rewrite textures.
u32 rewriteBase(const StageBackgrounds& d, u32 stage);
// Screen s of stage st is used and chip j (32..63) is in its file.
bool stageHasChip(const StageBackgrounds& d, u32 stage, u32 screen, u32 j);

// False with `why` when a script of records of `recordWords` halfwords
// (the first a duration) has no record before its end marker, a duration
// below 1, a record cut short or no end marker.
bool checkTileScript(const std::vector<s16>& script, u32 recordWords, std::string* why);
// Every script and sequence checked, every tile on a used screen of its
// stage, replacing a chip there with chips of that screen or rewrite
// textures of its stage.
bool checkBackgrounds(const StageBackgrounds& d, std::string* error);

// The C++ source of the tables of bg_tex_tables.h and stage_bgw_number.
// False with `error` when checkBackgrounds fails.
bool stageBackgroundTablesSource(const StageBackgrounds& d, std::string* source, std::string* error);

}  // namespace disc
