#include "tools/disc/round_call_set.h"

#include <string>

#include "tools/disc/text_pictures.h"

namespace disc {

namespace {

constexpr const char* kTable = "_etc_char_table";

// Patterns of the resident group that holds 29344.
constexpr u32 kBlank = 30115, kRound = 30116, kLine = 30117, kFinal = 30118, kFight = 30119, kOutlineLarge = 30120,
              kOutlineFinal = 30121, kNumeral1 = 30122, kVanish1 = 30129;
constexpr u32 kNumerals = 7, kVanishSteps = 3;

// The words' letters stand a little apart. A word is drawn 32 left of the
// centre with its numeral 112 right of it, or 96 left with the second word
// 80 right: each word begins 52 left of its spot and a numeral ends 28
// left of its own, so both lines come out about centred.
constexpr s32 kAdvance = 28, kWordLeft = -52, kNumeralLeft = -48;
// The letters' tops, so a line of them is centred on its spot's height.
constexpr s32 kTop = 14;

s32 centredLeft(const std::string& text, s32 advance) {
    return -(advance * static_cast<s32>(text.size() - 1) + textWidth("A", TextStyle::Large)) / 2;
}

std::vector<TrsChip> word(const std::string& text, TextStyle style, s32 advance, s32 left) {
    return chipList(textChips(text, style, left, kTop, advance));
}

std::vector<TrsChip> fight(TextStyle style, s32 advance) {
    return word("FIGHT", style, advance, centredLeft("FIGHT", advance));
}

// The outline thickened by a second copy a pixel to the side.
std::vector<TrsChip> thickOutline() {
    const s32 left = centredLeft("FIGHT", kAdvance);
    std::vector<PlacedChip> chips = textChips("FIGHT", TextStyle::Outline, left, kTop, kAdvance);
    for (const PlacedChip& c : textChips("FIGHT", TextStyle::Outline, left + 1, kTop, kAdvance)) chips.push_back(c);
    return chipList(chips);
}

// A bar of solid cells above the letters and one below, across the screen.
std::vector<TrsChip> line() {
    std::vector<PlacedChip> chips;
    for (s32 x = -168; x < 168; x += 8) {
        chips.push_back({x, kTop + 12, kCellFill});
        chips.push_back({x, -kTop - 4, kCellFill});
    }
    return chipList(chips);
}

// The vanishing letters move apart.
s32 vanishAdvance(u32 step) { return kAdvance + 10 * static_cast<s32>(step + 1); }

}  // namespace

std::vector<DrawnAnimation> roundCallAnimations() {
    DrawnAnimation words{kTable, 2, {}};
    for (u32 p : {kBlank, kRound, kLine, kFinal, kFight, kOutlineLarge, kOutlineFinal}) words.frames.push_back({0, 1, p});
    DrawnAnimation numerals{kTable, 3, {}};
    for (u32 n = 0; n < kNumerals; ++n) numerals.frames.push_back({0, 1, kNumeral1 + n});
    DrawnAnimation vanish{kTable, 4, {{0, 4, kFight}}};
    for (u32 s = 0; s < kVanishSteps; ++s) vanish.frames.push_back({0, 4, kVanish1 + s});
    vanish.frames.push_back({255, 1, kBlank});
    return {words, numerals, vanish};
}

const std::vector<std::pair<u32, std::vector<TrsChip>>>& roundCallPictures() {
    static const auto k = [] {
        std::vector<std::pair<u32, std::vector<TrsChip>>> out = {
            {kBlank, {}},
            {kRound, word("ROUND", TextStyle::Large, kAdvance, kWordLeft)},
            {kLine, line()},
            {kFinal, word("FINAL", TextStyle::Large, kAdvance, kWordLeft)},
            {kFight, fight(TextStyle::Large, kAdvance)},
            {kOutlineLarge, fight(TextStyle::Outline, kAdvance)},
            {kOutlineFinal, thickOutline()},
        };
        for (u32 n = 0; n < kNumerals; ++n)
            out.emplace_back(kNumeral1 + n, word(std::to_string(n + 1), TextStyle::Large, kAdvance, kNumeralLeft));
        for (u32 s = 0; s < kVanishSteps; ++s)
            out.emplace_back(kVanish1 + s, fight(s == 0 ? TextStyle::Large : TextStyle::Outline, vanishAdvance(s)));
        return out;
    }();
    return k;
}

}  // namespace disc
