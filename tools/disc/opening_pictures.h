#pragma once
// The pictures of the attract screens on the demo disc: the maker logo
// (file 75), the opening's 91 background pictures (file 1154) and their
// 16 palettes (file 1084), and the title card (file 78's picture kind
// "title").
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/canvas.h"

namespace disc {

constexpr u32 kLogoBanks = 32;         // 0-30 the animation, 31 the still logo
constexpr u32 kOpeningPictures = 91;   // pictures 1..91
constexpr u32 kOpeningResident = 34;   // 34..91 stay loaded for the movie
constexpr u32 kOpeningPalettes = 16;

// One 256 x 256 8-bit texture in the bands the logo's part lists read,
// each showing "MAKER" and its band's number, and a palette chunk of 32
// banks: 0-30 the animated colours from black to full, 31 the still logo's.
std::vector<u8> makerLogoFile();
// Picture p (1..91) as palette entries: "OP" and p large on a backdrop,
// in a frame; the resident ones with a band across their foot.
std::vector<u8> openingPictureTexels(u32 p);
// The palette (0..15, from ghost palette 300 on) picture p's cell chooses.
u32 openingPaletteOf(u32 p);
// 91 4-bit 256 x 256 textures, each with one cell choosing its palette.
std::vector<u8> openingPicturesFile();
// 16 palettes of 64 colours in the colour-file layout.
std::vector<u8> openingColourFile();
// Over a card of at least 384 x 192: that corner, which the title logo
// shows, framed and with the word "TITLE" between its bars and its ramp.
void titleCorner(Canvas& c);

}  // namespace disc
