/*
 * Swaps a side's palettes for a transformation and puts them back. metamor_color_store must save
 * the normal colours before metamor_color_trans or metamor_color_copy overwrites them, or
 * metamor_color_restore would bring back the changed ones.
 */
#include "Source/Game/resources/meta_col.h"

#include <cstring>

#include "Source/Game/resources/color3rd.h"

// By side, then by group of eight palettes, in the file's colour layout.
u16 hi_meta[2][2][64];
u16 metamor_original[2][5][64];
// The third of the four extra palettes that a type 1 colour file gives each side.
const s16 mcs_sel_tbl[2] = {504, 508};

namespace {
constexpr size_t kPalette = sizeof ColorRAM[0];
s32 base(s16 s) { return 16 * (s & 1); }
}  // namespace

void metamor_color_store(s16 s) {
    s &= 1;
    for (s32 i = 0; i < 4; ++i) std::memcpy(metamor_original[s][i], ColorRAM[base(s) + i], kPalette);
    std::memcpy(metamor_original[s][4], ColorRAM[mcs_sel_tbl[s]], kPalette);
}

void metamor_color_trans(s16 s) {
    s &= 1;
    for (s32 c = 0; c < 64; ++c) {
        ColorRAM[base(s)][c] = palConvSrcToRam(hi_meta[s][0][c]);
        ColorRAM[base(s) + 8][c] = palConvSrcToRam(hi_meta[s][1][c]);
    }
    palUpdateGhostVX9(base(s), 1);
    palUpdateGhostVX9(base(s) + 8, 1);
}

void metamor_color_copy(s16 s) {
    s &= 1;
    const s16 o = static_cast<s16>(1 - s);
    // Rows are contiguous, so one copy moves six palettes. The first of each group is left to
    // metamor_color_trans.
    std::memcpy(ColorRAM[base(s) + 1], ColorRAM[base(o) + 1], 6 * kPalette);
    std::memcpy(ColorRAM[base(s) + 9], ColorRAM[base(o) + 9], 6 * kPalette);
    std::memcpy(ColorRAM[mcs_sel_tbl[s]], ColorRAM[mcs_sel_tbl[o]], kPalette);
    palUpdateGhostVX9(base(s) + 1, 6);
    palUpdateGhostVX9(base(s) + 9, 6);
    palUpdateGhostVX9(mcs_sel_tbl[s], 1);
}

void metamor_color_restore(s16 s) {
    s &= 1;
    for (s32 i = 0; i < 4; ++i) {
        std::memcpy(ColorRAM[base(s) + i], metamor_original[s][i], kPalette);
        // The second group is rebuilt from the same saved palettes, as the store keeps just the
        // first group's.
        std::memcpy(ColorRAM[base(s) + 8 + i], metamor_original[s][i], kPalette);
    }
    std::memcpy(ColorRAM[mcs_sel_tbl[s]], metamor_original[s][4], kPalette);
    palUpdateGhostVX9(base(s), 4);
    palUpdateGhostVX9(base(s) + 8, 4);
    palUpdateGhostVX9(mcs_sel_tbl[s], 1);
}
