/*
 * Decodes a headerless stream of operations: back-references, literal runs, fills and ramps, until
 * the expected size is reached. Input goes through Reader after a has() test, and output is
 * written after a room() test, made directly or inside match(). Source bytes left over once the
 * output is full are ignored, so a size of 0 succeeds without reading anything.
 */
#include "Source/Compress/Lz77/decLZ77.h"

#include <cstring>

namespace {

// The reads do not test the end themselves: has(n) must have succeeded for the bytes about to be
// taken.
struct Reader {
    const u8* p;
    const u8* end;
    bool has(size_t n) const { return static_cast<size_t>(end - p) >= n; }
    u32 byte() { return *p++; }
    u32 be16() {
        u32 v = (static_cast<u32>(p[0]) << 8) | p[1];
        p += 2;
        return v;
    }
};

}  // namespace

s32 decLZ77withSizeCheck(const u8* src, u8* dst, s32 size, s32 srcSize) {
    if (size < 0 || srcSize < 0) return 0;
    Reader in{src, src + srcSize};
    u8* out = dst;
    u8* const outEnd = dst + size;
    // Damaged data: an operation that would cross the expected size or reach
    // before the output, or a stream that runs out, ends the decoding.
    auto room = [&](u32 n) { return static_cast<size_t>(outEnd - out) >= n; };
    auto match = [&](u32 distance, u32 length, u8 add) {
        if (!room(length) || static_cast<size_t>(out - dst) < distance) return false;
        const u8* from = out - distance;
        // Copied one byte at a time in ascending order because source and output may overlap. With
        // distance 1 and add 2, a last byte of 10 continues as 12, 14, 16, each step reading the
        // byte just written.
        for (u32 i = 0; i < length; ++i) out[i] = static_cast<u8>(from[i] + add);
        out += length;
        return true;
    };

    while (out < outEnd) {
        if (!in.has(1)) return 0;
        u32 b = in.byte();
        if (b < 0x80) {
            if (!in.has(1)) return 0;
            // Bytes 0x12 0x34 give w = 0x1234: length 4, distance 0x123 = 291. A zero field stands
            // for the value one past its largest, 16 or 2048.
            u32 w = (b << 8) | in.byte();
            u32 length = w & 0x0F;
            u32 distance = (w >> 4) & 0x7FF;
            if (!match(distance ? distance : 2048, length ? length : 16, 0)) return 0;
        } else if (b >= 0xC0) {
            if (!in.has(2)) return 0;
            u32 distance = ((b & 0x3F) << 8) | in.byte();
            u32 l = in.byte();
            u32 length = l & 0x7F;
            u8 add = 0;
            if (l & 0x80) {
                if (!in.has(1)) return 0;
                add = static_cast<u8>(in.byte());
            }
            if (!match(distance ? distance : 16384, length ? length : 128, add)) return 0;
        } else if (b == 0x81 || b == 0x82) {
            u32 n;
            if (b == 0x81) {
                if (!in.has(1)) return 0;
                n = in.byte();
                if (n == 0) n = 256;
            } else {
                if (!in.has(2)) return 0;
                n = in.be16();
                if (n == 0) n = 65536;
            }
            if (!in.has(n) || !room(n)) return 0;
            std::memcpy(out, in.p, n);
            in.p += n;
            out += n;
        } else if (b == 0x83 || b == 0x84) {
            if (!in.has(b == 0x83 ? 2 : 3)) return 0;
            u8 v = static_cast<u8>(in.byte());
            u32 n = b == 0x83 ? in.byte() : in.be16();
            if (n == 0) n = b == 0x83 ? 256 : 65536;
            if (!room(n)) return 0;
            std::memset(out, v, n);
            out += n;
        } else if (b == 0x85 || b == 0x86) {
            if (!in.has(b == 0x85 ? 3 : 4)) return 0;
            u32 v = in.byte();
            u32 d = in.byte();
            u32 n = b == 0x85 ? in.byte() : in.be16();
            if (n == 0) n = b == 0x85 ? 256 : 65536;
            if (!room(n)) return 0;
            // A ramp that wraps modulo 256: v = 250 and d = 3 give 250, 253, 0, 3.
            for (u32 i = 0; i < n; ++i) out[i] = static_cast<u8>(v + i * d);
            out += n;
        }
        // 0x80 and 0x87-0xBF produce nothing.
    }
    return 1;
}
