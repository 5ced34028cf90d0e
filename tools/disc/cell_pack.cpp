/*
 * Packs texels by a greedy search of the 256 before them, and reorders a square cell from rows
 * into twiddled order.
 */
#include "tools/disc/cell_pack.h"

#include <algorithm>

namespace disc {

std::vector<u8> packCell(const std::vector<u8>& t) {
    std::vector<u8> out;
    const size_t n = t.size();
    size_t i = 0;
    while (i < n) {
        // The longest copy within reach; a short one when it fits a byte.
        size_t best = 0, bestDist = 0;
        const size_t maxLen = std::min<size_t>(65, n - i);
        // Distances rise, so among equal lengths the nearest stays. A copy may overlap its own
        // output: five texels of 7 become the literal 7 and 0x42, distance 1 with length 4.
        for (size_t d = 1; d <= std::min<size_t>(256, i); ++d) {
            size_t len = 0;
            while (len < maxLen && t[i + len - d] == t[i + len]) ++len;
            if (len > best || (len == best && len >= 2 && len <= 5 && d <= 16 && bestDist > 16)) {
                best = len;
                bestDist = d;
            }
        }
        if (best >= 2) {
            if (best <= 5 && bestDist <= 16) {
                out.push_back(static_cast<u8>(0x40 | (bestDist - 1) << 2 | (best - 2)));
            } else {
                // Distance 20 and length 10 give 19 * 64 + 8 = 0x4C8, written as 0x84, 0xC8.
                const u32 v = static_cast<u32>(bestDist - 1) << 6 | static_cast<u32>(best - 2);
                out.push_back(static_cast<u8>(0x80 | v >> 8));
                out.push_back(static_cast<u8>(v));
            }
            i += best;
        } else {
            out.push_back(static_cast<u8>(t[i] & 63));
            ++i;
        }
    }
    return out;
}

// side must be a power of two up to 256, with side * side texels in rows. i = 6 reads column 1,
// row 2.
std::vector<u8> twiddledCell(const std::vector<u8>& rows, u32 side) {
    std::vector<u8> out(static_cast<size_t>(side) * side);
    for (u32 i = 0; i < out.size(); ++i) {
        u32 x = 0, y = 0;
        for (u32 k = 0; k < 8; ++k) {
            y |= ((i >> (2 * k)) & 1) << k;
            x |= ((i >> (2 * k + 1)) & 1) << k;
        }
        out[i] = rows[static_cast<size_t>(y) * side + x];
    }
    return out;
}

}  // namespace disc
