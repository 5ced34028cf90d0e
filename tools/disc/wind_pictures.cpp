#include "tools/disc/wind_pictures.h"

namespace disc {

namespace {

constexpr const char* kTable = "_effD4_char_table";
constexpr u32 kBlowPhases = 4, kClosePhases = 3;
constexpr u32 kPictures = kBlowPhases + kClosePhases;
static_assert(kWindFirstPattern + kPictures - 1 <= kWindLastPattern);

u32 blowPattern(u32 phase) { return kWindFirstPattern + phase; }
u32 closePattern(u32 phase) { return kWindFirstPattern + kBlowPhases + phase; }

// Rows of gusts from the floor up, each a curl with a wisp trailing it;
// the rows shift by the phase so the wind is seen to move.
constexpr s32 kRowTop[5] = {24, 44, 64, 84, 104};

std::vector<PlacedChip> gustRow(s32 top, s32 shift) {
    const s32 left = -40 + shift;
    return {{left, top, kCellWindGust}, {left + 18, top - 4, kCellWindWisp}, {left + 30, top, kCellWindGust},
            {left + 48, top - 4, kCellWindWisp}};
}

std::vector<TrsChip> blowing(u32 phase) {
    std::vector<PlacedChip> chips;
    for (u32 r = 0; r < 5; ++r) {
        // Alternate rows lean the other way, so the column reads as a swirl.
        const s32 shift = static_cast<s32>((phase * 6 + r * 9) % 24) - (r & 1 ? 12 : 0);
        for (const PlacedChip& c : gustRow(kRowTop[r], shift)) chips.push_back(c);
    }
    return chipList(chips);
}

std::vector<TrsChip> closing(u32 phase) {
    // Three rows, then the lowest two, then a last wisp.
    std::vector<PlacedChip> chips;
    if (phase == 2) return chipList({{-4, 28, kCellWindWisp}});
    const u32 rows = phase == 0 ? 3 : 2;
    for (u32 r = 0; r < rows; ++r) {
        const s32 top = kRowTop[r];
        chips.push_back({-20 + 8 * static_cast<s32>(r), top, kCellWindGust});
        chips.push_back({4, top - 4, kCellWindWisp});
    }
    return chipList(chips);
}

}  // namespace

std::vector<DrawnAnimation> windAnimations() {
    std::vector<BuiltinFrame> blow, close;
    for (u32 p = 0; p < kBlowPhases; ++p) blow.push_back({0, 4, blowPattern(p)});
    for (u32 p = 0; p < kClosePhases; ++p) close.push_back({0, 4, closePattern(p)});
    close.push_back({255, 1, closePattern(kClosePhases - 1)});
    return {{kTable, 0, blow}, {kTable, 1, close}};
}

const std::vector<std::pair<u32, std::vector<TrsChip>>>& windPictures() {
    static const auto k = [] {
        std::vector<std::pair<u32, std::vector<TrsChip>>> out;
        for (u32 p = 0; p < kBlowPhases; ++p) out.emplace_back(blowPattern(p), blowing(p));
        for (u32 p = 0; p < kClosePhases; ++p) out.emplace_back(closePattern(p), closing(p));
        return out;
    }();
    return k;
}

}  // namespace disc
