/*
 * Builds the super-art and EX signs in two halves that meet only at the pattern numbers. The frame
 * lists name a pattern for each frame, and signPictures() pairs those same numbers with chip
 * lists. Each picture is gathered as placed chips by word, frame and rays, then turned into its
 * final form by chipList.
 */
#include "tools/disc/sign_pictures.h"

#include <cstring>
#include <string>

namespace disc {

namespace {

constexpr s32 kLetterStep = 18, kLetterWidth = 15;

// The cell follows the letter's place in kSignLetters, so c must occur there: strchr gives null
// for other letters.
u16 letterCell(char c) { return static_cast<u16>(kCellSignLetter0 + (std::strchr(kSignLetters, c) - kSignLetters)); }

// The word centred on the sign's spot, its letters' tops at y 11.
void word(std::vector<PlacedChip>* chips, const std::string& w) {
    // The last letter has no gap after it: SUPER spans 18 * 5 - 3 = 87, so left is -43.
    const s32 left = -(kLetterStep * static_cast<s32>(w.size()) - (kLetterStep - kLetterWidth)) / 2;
    for (size_t i = 0; i < w.size(); ++i) chips->push_back({left + kLetterStep * static_cast<s32>(i), 11, letterCell(w[i])});
}

// Bars above and below from -half to half, closed at the ends when `ends`.
void frame(std::vector<PlacedChip>* chips, s32 half, bool ends) {
    // A half that is a multiple of 8 makes the bars end exactly at half.
    for (s32 x = -half; x < half; x += 8) {
        chips->push_back({x, 20, kCellSignBar});
        chips->push_back({x, -12, kCellSignBar});
    }
    if (!ends) return;
    // Three bars a side fill the rows between 20 and -12.
    for (s32 top : {12, 4, -4}) {
        chips->push_back({-half, top, kCellSignBar});
        chips->push_back({half - 8, top, kCellSignBar});
    }
}

// Two pieces out from each corner of the frame.
void rays(std::vector<PlacedChip>* chips, s32 half) {
    // With half 56, the upper right pieces sit at (56, 28) and (64, 36).
    for (s32 sx : {-1, 1})
        for (s32 sy : {-1, 1})
            for (s32 k = 1; k <= 2; ++k)
                chips->push_back({sx > 0 ? half + 8 * (k - 1) : -half - 8 * k, sy > 0 ? 20 + 8 * k : -12 - 8 * k,
                                  kCellSignBar});
}

// An open picture leaves out w and draws bars 16 shorter on each side, without ends.
std::vector<TrsChip> picture(const std::string& w, s32 half, bool open, bool withRays) {
    std::vector<PlacedChip> chips;
    if (!open) word(&chips, w);
    frame(&chips, open ? half - 16 : half, !open);
    if (withRays) rays(&chips, half);
    return chipList(chips);
}

constexpr s32 kSuperHalf = 56, kExHalf = 32;

}  // namespace

std::vector<BuiltinFrame> superSignFrames() {
    return {{0, 4, kSignOpening}, {0, 4, kSignWord}, {1, 8, kSignWord}, {2, 8, kSignWord},
            {4, 6, kSignRays},    {0, 6, kSignWord}, {255, 1, kSignWord}};
}

std::vector<BuiltinFrame> exSignFrames() { return {{0, 4, kExOpening}, {0, 16, kExWord}, {255, 1, kExWord}}; }

const std::vector<std::pair<u32, std::vector<TrsChip>>>& signPictures() {
    static const std::vector<std::pair<u32, std::vector<TrsChip>>> k = {
        {kSignOpening, picture("SUPER", kSuperHalf, true, false)},
        {kSignWord, picture("SUPER", kSuperHalf, false, false)},
        {kSignRays, picture("SUPER", kSuperHalf, false, true)},
        {kExOpening, picture("EX", kExHalf, true, false)},
        {kExWord, picture("EX", kExHalf, false, false)},
    };
    return k;
}

}  // namespace disc
