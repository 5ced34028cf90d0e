/*
 * Builds TIM2, APX, BMP and PIC files in memory, each returned as a byte vector. The little-endian
 * formats reserve a zeroed header and patch its fields by offset with putLE16 and putLE32, while
 * pic appends big-endian fields in file order and passes its pixels through encodeRow. No writer
 * checks its input, so pixel buffers and level sizes must already agree with the stated
 * dimensions.
 */
#include "tools/imagewriters/image_writers.h"

#include <cstring>

namespace imgw {
namespace {

// Overwrites in place, so the buffer must already reach at + 1; bits of x above the low 16 are
// dropped.
void putLE16(std::vector<u8>& v, size_t at, u32 x) {
    v[at] = static_cast<u8>(x);
    v[at + 1] = static_cast<u8>(x >> 8);
}
void putLE32(std::vector<u8>& v, size_t at, u32 x) {
    putLE16(v, at, x & 0xFFFF);
    putLE16(v, at + 2, x >> 16);
}
void pushBE16(std::vector<u8>& v, u32 x) {
    v.push_back(static_cast<u8>(x >> 8));
    v.push_back(static_cast<u8>(x));
}
void pushBE32(std::vector<u8>& v, u32 x) {
    pushBE16(v, x >> 16);
    pushBE16(v, x & 0xFFFF);
}
void append(std::vector<u8>& v, const std::vector<u8>& bytes) { v.insert(v.end(), bytes.begin(), bytes.end()); }
// Pads relative to the start of the whole buffer; a size that is already a multiple stays as it
// is.
void padTo(std::vector<u8>& v, size_t align) { v.resize((v.size() + align - 1) / align * align, 0); }
size_t roundUp(size_t n, size_t align) { return (n + align - 1) / align * align; }

// One row of one packet; `channels` bytes per value starting at `first`.
void encodeRow(std::vector<u8>& out, const u8* row, u16 width, size_t bpp, size_t first, size_t channels) {
    auto value = [&](size_t x) { return row + x * bpp + first; };
    // Compares all channels of a value, so a colour run ignores alpha and an alpha run ignores
    // colour.
    auto same = [&](size_t a, size_t b) { return std::memcmp(value(a), value(b), channels) == 0; };
    size_t x = 0;
    while (x < width) {
        size_t run = 1;
        while (x + run < width && run < 0xFFFF && same(x, x + run)) ++run;
        if (run >= 2) {
            if (run <= 128) {
                // Runs of 2 to 128 take the count bytes 129 to 255, which leaves 128 free to mark
                // the long form and 0 to 127 for literals.
                out.push_back(static_cast<u8>(run + 127));
            } else {
                out.push_back(128);
                pushBE16(out, static_cast<u32>(run));
            }
            out.insert(out.end(), value(x), value(x) + channels);
            x += run;
            continue;
        }
        // A literal run stops before a value that equals its successor, so that pair can open a
        // repeat run. For A B B, n stays 1: A goes out as count byte 0, then B B as 129.
        size_t n = 1;
        while (x + n < width && n < 128 && !(x + n + 1 < width && same(x + n, x + n + 1))) ++n;
        out.push_back(static_cast<u8>(n - 1));
        for (size_t i = 0; i < n; ++i) out.insert(out.end(), value(x + i), value(x + i) + channels);
        x += n;
    }
}

}  // namespace

std::vector<u8> pattern(size_t n, u8 seed) {
    std::vector<u8> v(n);
    // i * 7 alone repeats every 256 bytes; the i >> 8 term shifts each further block by 3.
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<u8>(seed + i * 7 + (i >> 8) * 3);
    return v;
}

std::vector<u8> tim2(const Tim2Picture& pic, u8 version, u8 alignment) {
    const size_t align = alignment == 1 ? 128 : 16;
    const size_t mip = pic.levels.size();
    // The level size table starts at byte 64 with 4 bytes each: four levels end at 80, and 96 has
    // room for up to eight.
    const size_t header = roundUp(mip <= 1 ? 48 : mip <= 4 ? 80 : 96, align);
    std::vector<u8> f(16, 0);
    std::memcpy(f.data(), "TIM2", 4);
    f[4] = version;
    f[5] = alignment;
    putLE16(f, 6, 1);
    padTo(f, align);

    const size_t pic0 = f.size();
    f.resize(pic0 + header, 0);
    size_t imageSize = 0;
    // Each level is counted with its padding, matching the padTo after each append below; the two
    // must change together.
    for (const auto& level : pic.levels) imageSize += roundUp(level.size(), align);
    const size_t entry = pic.clutType == 1 ? 2 : pic.clutType == 2 ? 3 : pic.clutType == 3 ? 4 : 0;
    const size_t clutSize = pic.clut.empty() ? 0 : roundUp(pic.clut.size(), align);
    putLE32(f, pic0 + 0, static_cast<u32>(header + imageSize + clutSize));
    putLE32(f, pic0 + 4, static_cast<u32>(clutSize));
    putLE32(f, pic0 + 8, static_cast<u32>(imageSize));
    putLE16(f, pic0 + 12, static_cast<u32>(header));
    // An entry size of 0, meaning no colour table, also avoids dividing by zero.
    putLE16(f, pic0 + 14, entry ? static_cast<u32>(pic.clut.size() / entry) : 0);
    f[pic0 + 17] = static_cast<u8>(mip);
    f[pic0 + 18] = pic.clutType;
    f[pic0 + 19] = pic.imageType;
    putLE16(f, pic0 + 20, pic.width);
    putLE16(f, pic0 + 22, pic.height);
    if (mip > 1) {
        for (size_t i = 0; i < mip; ++i) putLE32(f, pic0 + 64 + 4 * i, static_cast<u32>(pic.levels[i].size()));
    }
    for (const auto& level : pic.levels) {
        append(f, level);
        padTo(f, align);
    }
    append(f, pic.clut);
    padTo(f, align);
    return f;
}

std::vector<u8> apx(const ApxImage& img) {
    std::vector<u8> f(32, 0);
    size_t pixels = 0;
    for (const auto& level : img.levels) pixels += level.size();
    // Sums the bytes of every level, without the colour tables; both follow the 32-byte header
    // unpadded.
    putLE32(f, 4, static_cast<u32>(pixels));
    putLE16(f, 12, img.bits);
    putLE16(f, 14, img.width);
    putLE16(f, 16, img.height);
    putLE16(f, 18, static_cast<u32>(img.levels.size()));
    putLE16(f, 20, img.clutBits);
    putLE16(f, 22, static_cast<u32>(img.tables.size()));
    for (const auto& level : img.levels) append(f, level);
    for (const auto& table : img.tables) append(f, table);
    return f;
}

std::vector<u8> bmp24(u32 width, u32 height, const std::vector<u8>& rgb) {
    // BMP rows are padded to 4 bytes: a width of 3 gives 9 bytes of pixels and a stride of 12.
    const size_t stride = roundUp(static_cast<size_t>(width) * 3, 4);
    const size_t offset = 54;
    std::vector<u8> f(offset + stride * height, 0);
    f[0] = 'B';
    f[1] = 'M';
    putLE32(f, 2, static_cast<u32>(f.size()));
    putLE32(f, 10, offset);
    putLE32(f, 14, 40);
    putLE32(f, 18, width);
    putLE32(f, 22, height);
    putLE16(f, 26, 1);
    putLE16(f, 28, 24);
    putLE32(f, 34, static_cast<u32>(stride * height));
    for (u32 y = 0; y < height; ++y) {
        // A positive BMP height means rows run bottom to top, so file row 0 takes the last source
        // row; the inner loop turns RGB into BGR.
        const u8* src = rgb.data() + static_cast<size_t>(height - 1 - y) * width * 3;
        u8* dst = f.data() + offset + y * stride;
        for (u32 x = 0; x < width; ++x) {
            dst[x * 3 + 0] = src[x * 3 + 2];
            dst[x * 3 + 1] = src[x * 3 + 1];
            dst[x * 3 + 2] = src[x * 3 + 0];
        }
    }
    return f;
}

std::vector<u8> pic(u16 width, u16 height, bool alpha, const std::vector<u8>& pixels) {
    std::vector<u8> f;
    pushBE32(f, 0x5380F634);
    pushBE32(f, 0x406D70A4);  // format version 3.71
    f.resize(88, 0);          // comment
    append(f, {'P', 'I', 'C', 'T'});
    pushBE16(f, width);
    pushBE16(f, height);
    pushBE32(f, 0x3F800000);  // pixel ratio 1.0
    pushBE16(f, 3);           // both fields
    pushBE16(f, 0);
    if (alpha) {
        // Two chained packets, the first byte 1 announcing another: colour (mask 0xE0), then alpha
        // (0x10), both 8-bit mixed run-length. The encodeRow calls below must keep this order.
        append(f, {0x01, 0x08, 0x02, 0xE0, 0x00, 0x08, 0x02, 0x10});
    } else {
        append(f, {0x00, 0x08, 0x02, 0xE0});
    }
    const size_t bpp = alpha ? 4 : 3;
    for (u16 y = 0; y < height; ++y) {
        const u8* row = pixels.data() + static_cast<size_t>(y) * width * bpp;
        encodeRow(f, row, width, bpp, 0, 3);
        if (alpha) encodeRow(f, row, width, bpp, 3, 1);
    }
    return f;
}

}  // namespace imgw
