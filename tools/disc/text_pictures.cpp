#include "tools/disc/text_pictures.h"

#include <cctype>
#include <cstring>

namespace disc {

namespace {

s32 advance(TextStyle style) { return style == TextStyle::Small ? 12 : 24; }
s32 letterWidth(TextStyle style) { return style == TextStyle::Small ? 10 : 20; }

u16 firstCell(TextStyle style) {
    switch (style) {
    case TextStyle::Outline: return kCellTextEdge0;
    case TextStyle::Small: return kCellTextSmall0;
    default: return kCellText0;
    }
}

u16 glyphIndex(char c) {
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const char* at = up ? std::strchr(kTextGlyphs, up) : nullptr;
    if (!at) at = std::strchr(kTextGlyphs, '?');
    return static_cast<u16>(at - kTextGlyphs);
}

}  // namespace

s32 textWidth(const std::string& text, TextStyle style) {
    if (text.empty()) return 0;
    return advance(style) * static_cast<s32>(text.size() - 1) + letterWidth(style);
}

s32 textHeight(TextStyle style) { return style == TextStyle::Small ? 14 : 28; }

std::vector<PlacedChip> textChips(const std::string& text, TextStyle style, s32 left, s32 top) {
    std::vector<PlacedChip> chips;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        chips.push_back({left + advance(style) * static_cast<s32>(i), top,
                         static_cast<u16>(firstCell(style) + glyphIndex(text[i]))});
    }
    return chips;
}

std::vector<TrsChip> textPicture(const std::string& text, TextStyle style) {
    return chipList(textChips(text, style, -textWidth(text, style) / 2, textHeight(style) / 2));
}

}  // namespace disc
