#pragma once
// The background files of the demo disc, drawn from the description of
// stage_backgrounds.h: the stage files (chips of 128 x 128, 4-bit), their
// colour files, the special full-screen layer, the non-fight backgrounds
// and the endings' backgrounds. Each screen tells its layer apart: the far
// one a sky naming its stage and screen in large figures, a middle one
// buildings in a band, the base one a floor band, clear where a farther
// screen shows; each has ruler ticks every 32 map pixels and a post of its
// screen's own colour at map x 508..515 (kPostColour).
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/stage_backgrounds.h"
#include "tools/ppg/ppg_writer.h"

namespace disc {

constexpr u32 kChipSide = 128;
// The post's colour of screen s (0xRRGGBB, as the colour files hold it
// in 5 bits a channel: 0xF8 is full).
constexpr u32 kPostColour[3] = {0xF800F8u, 0x00F8F8u, 0xF8F800u};
constexpr u32 kPostLeft = 508, kPostRight = 516;
// Palette entries of the pictures.
enum : u8 {
    kClear = 0,
    kSky,
    kText,
    kBuilding,
    kWindow,
    kFloor,
    kStripe,
    kRuler,
    kPost,
    kNumber,  // a rewrite texture's number
    kPanel,
    kColours = 16
};

// One 128 x 128 chip: its entries row by row, and the palette offset its
// cell table gives (-1: no cell table).
struct ChipPicture {
    std::vector<u8> texels = std::vector<u8>(kChipSide * kChipSide, kClear);
    s32 palette = -1;
};

// A 4-bit texture of w x h texels (palette entries 0..15), zlib, no cells.
ppgw::Texture texture4(u32 w, u32 h, const std::vector<u8>& texels);
// 0xAARRGGBB as the colour files hold it (red bits 10-14, bit 15 opaque).
u16 colour1555(u32 argb);

// A chip's 4-bit texture chunk, zlib, with one cell over the whole chip
// when it has a palette offset.
std::vector<u8> chipChunk(const ChipPicture& chip);
// A stream of the chips' chunks, then `tail` chunks, then the end.
std::vector<u8> chipStream(const std::vector<ChipPicture>& chips, const std::vector<std::vector<u8>>& tail = {});
// A palette chunk of `count` 16-colour palettes (0xAARRGGBB each).
std::vector<u8> paletteChunk16(const std::vector<u32>& colours, u16 count);

// The 16 colours of screen s (0xAARRGGBB, entry 0 clear).
std::vector<u32> screenColours(u32 screen);

// The stage file of stage st: each used screen's present chips in mask
// order (cell palette = screen), the rewrite textures, and on stage 7 the
// floor set (a palette chunk of three palettes, three 4-bit 128 x 128
// textures).
std::vector<u8> stageFile(const StageBackgrounds& d, u32 stage);
// Screen s's 16 colours as a palette of 64 in the file layout (red bits
// 10-14), laid out for a 4-bit chip's reading.
std::vector<u16> screenPalette(u32 screen);
// The colour file of a stage: one palette of 64 colours (the file layout,
// red bits 10-14) per screen 0..2, from palette 300 on.
std::vector<u8> stageColourFile();
// The special full-screen layer: a palette chunk of three palettes and
// three 4-bit 128 x 256 textures, clear but for a frame and a label.
std::vector<u8> specialLayerFile();
// The non-fight backgrounds: chunk k is the chip that etc_cnv names k.
std::vector<u8> etcBackgroundFile(const StageBackgrounds& d);
// Ending e's background: each screen's present chips by its two mask
// words, the rewrite textures, then its extras and their palette chunk.
std::vector<u8> endingFile(const StageBackgrounds& d, u32 ending);

}  // namespace disc
