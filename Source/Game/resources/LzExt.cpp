/*
 * Decodes a byte stream whose tokens are chosen by the top two bits: a literal, a short or long
 * copy of earlier output, or a packed run. One template serves both outputs, with the map turning
 * each texel into an index or a colour.
 */
#include "Source/Game/resources/LzExt.h"

namespace {

// T is u8 (texel indices) or u16 (colours); `pal` maps a texel to T.
template <typename T, typename Map>
s32 unpack(const u8* src, T* dst, s32 len, u32 srcSize, Map pal) {
    if (src == nullptr || dst == nullptr) return 0;
    const u8* end = src + srcSize;
    s32 out = 0;
    while (out < len) {
        if (src >= end) return 0;
        const u8 b = *src++;
        switch (b & 0xC0) {
            case 0x00:
                dst[out++] = pal(b);
                break;
            case 0x40:
            case 0x80: {
                s32 length, distance;
                if ((b & 0xC0) == 0x40) {
                    // 0x47 gives length 3 + 2 = 5 and distance 1 + 1 = 2.
                    length = (b & 3) + 2;
                    distance = ((b & 0x3F) >> 2) + 1;
                } else {
                    if (src >= end) return 0;
                    const u8 e = *src++;
                    // The bytes 0x81 0x43 give v = 0x143, so length 3 + 2 = 5 and distance 5 + 1 =
                    // 6.
                    const s32 v = ((b & 0x3F) << 8) | e;
                    length = (e & 0x3F) + 2;
                    distance = (v >> 6) + 1;
                }
                // A copy from before the first texel is a damaged cell.
                if (distance > out) return 0;
                // Goes forward one element at a time, since source and target may overlap:
                // distance 1 repeats the last texel. The longest copy, 65, begun at len - 1 ends
                // 64 past len, which is the margin. Copied colours are already mapped.
                for (s32 i = 0; i < length; ++i, ++out) dst[out] = dst[out - distance];
                break;
            }
            default: {
                const s32 k = (b & 15) + 2;
                if (end - src < k) return 0;
                // The token's two high texel bits are shared by the run: 0xD0 followed by 0x3A
                // yields texels 0x13 and 0x1A.
                const u8 hi = b & 0x30;
                for (s32 i = 0; i < k; ++i) {
                    const u8 p = *src++;
                    dst[out++] = pal(static_cast<u8>(hi | (p >> 4)));
                    dst[out++] = pal(static_cast<u8>(hi | (p & 15)));
                }
                break;
            }
        }
    }
    return 1;
}

}  // namespace

s32 lz_ext_p6_fx(const u8* src, u8* dst, s32 len, u32 srcSize) {
    return unpack(src, dst, len, srcSize, [](u8 t) { return t; });
}

s32 lz_ext_p6_cx(const u8* src, u16* dst, s32 len, const u16* pal, u32 srcSize) {
    if (pal == nullptr) return 0;
    return unpack(src, dst, len, srcSize, [pal](u8 t) { return pal[t & 63]; });
}
