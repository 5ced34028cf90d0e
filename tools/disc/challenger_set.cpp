#include "tools/disc/challenger_set.h"

#include <string>

#include "tools/disc/text_pictures.h"

namespace disc {

namespace {

// The opening steps' patterns, then the picture's, all the set's own.
static_assert(kChallengerPicture <= kChallengerLastPattern);

// Drawn at double size from its spot at the bottom of the screen: 144 x
// 96 here fills most of the screen.
constexpr s32 kHalfWidth = 72, kTop = 100, kBottom = 4;

void push(std::vector<PlacedChip>* chips, const std::vector<PlacedChip>& more) {
    chips->insert(chips->end(), more.begin(), more.end());
}

// A fighter in a guard, one fist raised, of solid cells {left, top},
// centred on x `at`.
void figure(std::vector<PlacedChip>* chips, s32 at) {
    static const s32 kCells[][2] = {
        {-8, 74},  {0, 74},   {-8, 66},  {0, 66},                       // head
        {-12, 56}, {-4, 56},  {4, 56},   {-12, 48}, {-4, 48}, {4, 48},  // chest
        {-12, 40}, {-4, 40},  {4, 40},                                  // belly
        {-20, 56}, {-20, 48}, {-24, 40},                                // the lowered arm
        {12, 56},  {20, 64},  {20, 72},                                 // the raised arm
        {-12, 32}, {-16, 24}, {-20, 16},                                // legs apart
        {4, 32},   {8, 24},   {12, 16},
    };
    for (const auto& c : kCells) chips->push_back({at + c[0], c[1], kCellFill});
}

std::vector<TrsChip> challenger() {
    std::vector<PlacedChip> chips;
    // Front to back: the first chip is drawn in front.
    push(&chips, textChipsCentred("HERE COMES", TextStyle::Small, 0, kTop - 6));
    push(&chips, textChipsCentred("CHAR", TextStyle::Small, 38, 68));
    push(&chips, textChipsCentred("17", TextStyle::Large, 38, 50));
    figure(&chips, -34);
    outlineBox(&chips, -kHalfWidth, kTop, kHalfWidth, kBottom);
    // A dark plate of solid cloth cells behind it all.
    fillBox(&chips, -kHalfWidth, kTop, kHalfWidth, kBottom, kCellClothFill);
    return chipList(chips);
}

// The steps before the last open the frame from the middle.
std::vector<TrsChip> opening(u32 step) {
    std::vector<PlacedChip> chips;
    const s32 half = 8 * (((kHalfWidth / 8) * static_cast<s32>(step) + 7) / 8);
    outlineBox(&chips, -half, kTop, half, kBottom);
    return chipList(chips);
}

}  // namespace

std::vector<DrawnAnimation> challengerAnimations() {
    std::vector<BuiltinFrame> frames;
    for (u32 step = 1; step < kChallengerSteps; ++step) frames.push_back({0, 2, kChallengerFirstPattern + step - 1});
    frames.push_back({255, 1, kChallengerPicture});
    return {{"_sel_pl_char_table", kChallengerAnimation, frames}};
}

const std::vector<std::pair<u32, std::vector<TrsChip>>>& challengerPictures() {
    static const auto k = [] {
        std::vector<std::pair<u32, std::vector<TrsChip>>> out;
        for (u32 step = 1; step < kChallengerSteps; ++step)
            out.emplace_back(kChallengerFirstPattern + step - 1, opening(step));
        out.emplace_back(kChallengerPicture, challenger());
        return out;
    }();
    return k;
}

}  // namespace disc
