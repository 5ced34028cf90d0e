#pragma once
// Text pictures: a word or number in the glyphs of the texture groups'
// text cells (kTextGlyphs), for the pictures the round's presentation
// shows (its words, numerals, notices and digits).
#include <string>
#include <vector>

#include "tools/disc/texgroup_file.h"

namespace disc {

enum class TextStyle : u8 {
    Large,    // letters 20 x 28, 24 apart
    Outline,  // the large letters, outlined
    Small,    // letters 10 x 14, 12 apart
};

// The text's width in pixels: its letters and the gaps between them (a
// space takes a letter's place).
s32 textWidth(const std::string& text, TextStyle style);
// Its letters' height.
s32 textHeight(TextStyle style);
// The chips of `text` with its first letter's top-left at (left, top), y
// up, its letters `advance` apart (0: the style's own); lower case is drawn
// in capitals and a character outside kTextGlyphs as '?'.
std::vector<PlacedChip> textChips(const std::string& text, TextStyle style, s32 left, s32 top, s32 advance = 0);
// The same centred on x `centreX`, at the style's own advance.
std::vector<PlacedChip> textChipsCentred(const std::string& text, TextStyle style, s32 centreX, s32 top);
// A picture of `text` centred on its spot.
std::vector<TrsChip> textPicture(const std::string& text, TextStyle style);

}  // namespace disc
