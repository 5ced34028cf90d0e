#pragma once
// A cell of the demo texture groups, unpacked to its texels row by row (the
// stored order is twiddled).
#include <gtest/gtest.h>

#include <vector>

#include "Source/Game/resources/LzExt.h"
#include "tools/disc/texgroup_file.h"

inline std::vector<u8> cellRows(u16 cell, u32 side) {
    const std::vector<u8>& c = disc::texGroupCells().at(cell);
    const s32 n = static_cast<s32>(side * side);
    std::vector<u8> stored(static_cast<size_t>(n + kLzExtMargin));
    EXPECT_EQ(lz_ext_p6_fx(c.data() + 1, stored.data(), n, static_cast<u32>(c.size() - 1)), 1);
    std::vector<u8> rows(side * side);
    for (u32 i = 0; i < side * side; ++i) {
        u32 x = 0, y = 0;
        for (u32 b = 0; b < 16; ++b) {
            if (b & 1) x |= ((i >> b) & 1) << (b / 2);
            else y |= ((i >> b) & 1) << (b / 2);
        }
        rows[y * side + x] = stored[i];
    }
    return rows;
}
