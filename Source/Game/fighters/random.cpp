/*
 * Draws numbers by stepping an index through a constant table, so the same starting index gives
 * the same sequence again. The public draws all go through next, which pairs one index with one
 * table. The _com draws step their own index while Play_Mode is non-zero and the base index
 * otherwise; in that second case they share a stream with the plain draws, and the order of calls
 * decides who gets which value.
 */
#include "Source/Game/fighters/random.h"

#include <cstddef>

#include "Source/Game/flow/game_globals.h"

s16 Random_ix16;
s16 Random_ix32;
s16 Random_ix16_ex;
s16 Random_ix32_ex;
s16 Random_ix16_com;
s16 Random_ix32_com;
s16 Random_ix16_ex_com;
s16 Random_ix32_ex_com;
s16 Random_ix16_bg;

namespace {

// The groups of sixteen entries in reverse order, each group kept as it is.
template <size_t N>
constexpr std::array<s16, N> reverse_groups(const std::array<s16, N>& t) {
    // Any other length would lose its tail in the division and leave zeros at the end of out.
    static_assert(N % 16 == 0);
    std::array<s16, N> out{};
    // With 64 entries there are four groups: out[0] takes t[48], which is 13 in kTbl16, and
    // out[63] takes t[15].
    for (size_t g = 0; g < N / 16; ++g)
        for (size_t i = 0; i < 16; ++i) out[g * 16 + i] = t[(N / 16 - 1 - g) * 16 + i];
    return out;
}

constexpr std::array<s16, 64> kTbl16 = {
    3, 8, 6, 9, 14, 13, 9, 5, 10, 14, 1, 7, 4, 15, 2, 0,
    12, 15, 5, 13, 6, 3, 11, 8, 0, 3, 11, 10, 1, 7, 11, 4,
    5, 4, 13, 2, 11, 9, 7, 10, 1, 6, 12, 9, 14, 0, 15, 2,
    13, 1, 15, 8, 0, 6, 14, 3, 12, 8, 4, 5, 10, 2, 7, 12,
};

constexpr std::array<s16, 128> kTbl32 = {
    27, 4, 17, 6, 31, 10, 29, 2, 25, 19, 11, 22, 5, 15, 6, 20,
    24, 18, 4, 26, 19, 11, 30, 0, 21, 7, 10, 27, 1, 24, 16, 6,
    15, 5, 29, 17, 1, 23, 18, 2, 13, 22, 31, 16, 13, 3, 21, 30,
    17, 22, 0, 26, 3, 19, 10, 23, 14, 30, 19, 29, 13, 8, 2, 9,
    9, 25, 4, 12, 28, 20, 2, 14, 27, 9, 7, 18, 27, 1, 31, 14,
    4, 8, 29, 8, 24, 28, 7, 16, 3, 11, 15, 6, 20, 28, 25, 12,
    13, 23, 25, 10, 22, 8, 18, 21, 12, 1, 24, 31, 0, 3, 26, 7,
    20, 5, 5, 15, 14, 0, 11, 28, 16, 26, 9, 17, 21, 30, 12, 23,
};

constexpr std::array<s16, 16> kTbl16Ex = {9, 0, 5, 12, 3, 14, 7, 10, 1, 15, 6, 11, 2, 8, 13, 4};

constexpr std::array<s16, 32> kTbl32Ex = {
    16, 24, 5, 22, 10, 27, 14, 1, 20, 8, 29, 3, 26, 11, 18, 0,
    31, 15, 28, 7, 12, 23, 4, 30, 9, 19, 2, 25, 13, 17, 21, 6,
};

// The index is advanced before it is read; the mask also folds an index
// that came in negative or too large back into the table.
template <size_t N>
s16 next(s16& ix, const std::array<s16, N>& tbl) {
    // The mask N - 1 wraps an index correctly only when N is a power of two.
    static_assert((N & (N - 1)) == 0);
    // From index 0 the first draw reads entry 1, which is 8 in kTbl16; index 63 of 64 goes on to
    // 0.
    ix = static_cast<s16>((ix + 1) & static_cast<s32>(N - 1));
    return tbl[static_cast<size_t>(ix)];
}

}  // namespace

constinit const std::array<s16, 64> random_tbl_16 = kTbl16;
constinit const std::array<s16, 128> random_tbl_32 = kTbl32;
constinit const std::array<s16, 16> random_tbl_16_ex = kTbl16Ex;
constinit const std::array<s16, 32> random_tbl_32_ex = kTbl32Ex;
constinit const std::array<s16, 64> random_tbl_16_com = reverse_groups(kTbl16);
constinit const std::array<s16, 128> random_tbl_32_com = reverse_groups(kTbl32);
// A single group of sixteen reads the same after reversal, so the base table serves as it is.
constinit const std::array<s16, 16> random_tbl_16_ex_com = kTbl16Ex;
constinit const std::array<s16, 32> random_tbl_32_ex_com = reverse_groups(kTbl32Ex);
constinit const std::array<s16, 64> random_tbl_16_bg = reverse_groups(kTbl16);

s16 random_16() { return next(Random_ix16, random_tbl_16); }
s16 random_32() { return next(Random_ix32, random_tbl_32); }
s16 random_16_ex() { return next(Random_ix16_ex, random_tbl_16_ex); }
s16 random_32_ex() { return next(Random_ix32_ex, random_tbl_32_ex); }
s16 random_16_bg() { return next(Random_ix16_bg, random_tbl_16_bg); }

// Play_Mode is tested at each draw, so a change of mode switches streams and leaves the other
// index where it stood.
s16 random_16_com() { return Play_Mode ? next(Random_ix16_com, random_tbl_16_com) : random_16(); }
s16 random_32_com() { return Play_Mode ? next(Random_ix32_com, random_tbl_32_com) : random_32(); }
s16 random_16_ex_com() { return Play_Mode ? next(Random_ix16_ex_com, random_tbl_16_ex_com) : random_16_ex(); }
s16 random_32_ex_com() { return Play_Mode ? next(Random_ix32_ex_com, random_tbl_32_ex_com) : random_32_ex(); }
