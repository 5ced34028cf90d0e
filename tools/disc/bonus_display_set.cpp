/*
 * Builds, on the first call, a list that pairs pattern numbers with chip pictures for the level,
 * the score, the ball counter and the marks. Words and digits are rendered from text, while the
 * marks are put together from placed cells. The list is a function-local static, so the returned
 * reference stays valid.
 */
#include "tools/disc/bonus_display_set.h"

#include <string>

#include "tools/disc/text_pictures.h"

namespace disc {

namespace {

// Each numbered base starts a run that must not reach the next: the large numerals take 32455 to
// 32459, the ball digits 32464 to 32473.
constexpr u32 kLargeWord = 32454, kLargeNumeral0 = 32455, kBallDigit0 = 32464, kScoreDigit0 = 32474;
constexpr u32 kMark0 = 32484, kSmallWord = 32489, kSmallNumeral0 = 32490;
// Levels 0 to 4 read as 1 to 5.
constexpr u32 kLevels = 5;
// The marks take 32484 to 32488, so a sixth step would land on kSmallWord.
constexpr u32 kMarkSteps = 5;
constexpr const char* kLevelWord = "LEVEL";

std::string digit(u32 d) { return std::string(1, static_cast<char>('0' + d)); }

// A mark lighting: an empty ring, then a ball filling quarter by quarter,
// then the whole ball.
std::vector<TrsChip> markPicture(u32 step) {
    std::vector<PlacedChip> c;
    if (step + 1 == kMarkSteps) {
        c.push_back({-8, 8, kCellObjectDisc});
        return chipList(c);
    }
    const s32 quarters[3][2] = {{-8, 0}, {0, 0}, {0, 8}};
    // The early return above keeps step at 3 or less for valid steps, which matches the three rows
    // of quarters; step 0 adds none and leaves the bare ring.
    for (u32 q = 0; q < step; ++q) c.push_back({quarters[q][0], quarters[q][1], kCellBodyPebble});
    c.push_back({-8, 8, kCellObjectRing});
    return chipList(c);
}

}  // namespace

const std::vector<std::pair<u32, std::vector<TrsChip>>>& bonusDisplayPictures() {
    static const auto k = [] {
        std::vector<std::pair<u32, std::vector<TrsChip>>> out;
        out.emplace_back(kLargeWord, textPicture(kLevelWord, TextStyle::Outline));
        out.emplace_back(kSmallWord, textPicture(kLevelWord, TextStyle::Small));
        for (u32 l = 0; l < kLevels; ++l) {
            out.emplace_back(kLargeNumeral0 + l, textPicture(digit(l + 1), TextStyle::Outline));
            out.emplace_back(kSmallNumeral0 + l, textPicture(digit(l + 1), TextStyle::Small));
        }
        for (u32 d = 0; d < 10; ++d) {
            out.emplace_back(kBallDigit0 + d, textPicture(digit(d), TextStyle::Small));
            out.emplace_back(kScoreDigit0 + d, textPicture(digit(d), TextStyle::Small));
        }
        for (u32 s = 0; s < kMarkSteps; ++s) out.emplace_back(kMark0 + s, markPicture(s));
        return out;
    }();
    return k;
}

}  // namespace disc
