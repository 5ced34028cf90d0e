/*
 * Turns a string into placed glyph cells: each character's index in kTextGlyphs is added to its
 * style's first cell, its position in the string sets its x, and textPicture passes the result to
 * chipList.
 */
#include "tools/disc/text_pictures.h"

#include <cctype>
#include <cstring>

namespace disc {

namespace {

s32 styleAdvance(TextStyle style) { return style == TextStyle::Small ? 12 : 24; }
s32 letterWidth(TextStyle style) { return style == TextStyle::Small ? 10 : 20; }

u16 firstCell(TextStyle style) {
    switch (style) {
    case TextStyle::Outline: return kCellTextEdge0;
    case TextStyle::Small: return kCellTextSmall0;
    default: return kCellText0;
    }
}

// The null character is tested first because strchr would match the terminator, one past the last
// glyph; it becomes '?' (37), while 'a' gives 10.
u16 glyphIndex(char c) {
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const char* at = up ? std::strchr(kTextGlyphs, up) : nullptr;
    if (!at) at = std::strchr(kTextGlyphs, '?');
    return static_cast<u16>(at - kTextGlyphs);
}

}  // namespace

// Empty text returns early, since size() - 1 would wrap; "KO" in Large is 24 + 20 = 44.
s32 textWidth(const std::string& text, TextStyle style) {
    if (text.empty()) return 0;
    return styleAdvance(style) * static_cast<s32>(text.size() - 1) + letterWidth(style);
}

s32 textHeight(TextStyle style) { return style == TextStyle::Small ? 14 : 28; }

std::vector<PlacedChip> textChips(const std::string& text, TextStyle style, s32 left, s32 top, s32 advance) {
    const s32 step = advance ? advance : styleAdvance(style);
    std::vector<PlacedChip> chips;
    for (size_t i = 0; i < text.size(); ++i) {
        // No chip, but i still counts the space, so later letters keep their places.
        if (text[i] == ' ') continue;
        chips.push_back({left + step * static_cast<s32>(i), top,
                         static_cast<u16>(firstCell(style) + glyphIndex(text[i]))});
    }
    return chips;
}

std::vector<PlacedChip> textChipsCentred(const std::string& text, TextStyle style, s32 centreX, s32 top) {
    return textChips(text, style, centreX - textWidth(text, style) / 2, top);
}

// With y up, Large letters run from 14 down to -14.
std::vector<TrsChip> textPicture(const std::string& text, TextStyle style) {
    return chipList(textChipsCentred(text, style, 0, textHeight(style) / 2));
}

}  // namespace disc
