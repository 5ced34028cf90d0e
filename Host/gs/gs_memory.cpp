// Local memory: 256-byte blocks, 32 to a page. Pages lie row-major by
// buffer width; inside a page the blocks follow a Z-order of (block x,
// block y), so block-aligned rectangles fill the lowest block numbers;
// pixels inside a block are row-major.
#include <algorithm>

#include "Host/gs/gs_internal.h"
#include "Host/kernel/host_fatal.h"

namespace gsi {
namespace {

// Page and block geometry per layout (shifts of the pixel sizes).
struct Geometry {
    u32 pageW, pageH, blockW, blockH, unitsPerPixelShift;  // units: bytes, nibbles for 4-bit
};
constexpr Geometry kGeo[4] = {
    {6, 5, 3, 3, 2},  // 32-bit: page 64x32, block 8x8, grid 8x4
    {6, 6, 4, 3, 1},  // 16-bit: page 64x64, block 16x8, grid 4x8
    {7, 6, 4, 4, 0},  // 8-bit: page 128x64, block 16x16, grid 8x4
    {7, 7, 5, 4, 0},  // 4-bit (nibbles): page 128x128, block 32x16, grid 4x8
};

// Block numbers interleave x and y bits starting with x; the grid is
// either 8x4 (x0 y0 x1 y1 x2) or 4x8 (x0 y0 x1 y1 y2).
constexpr u32 zorderX(u32 bx, bool wide) {
    return (bx & 1) | ((bx & 2) << 1) | (wide ? (bx & 4) << 2 : 0);
}
constexpr u32 zorderY(u32 by, bool wide) {
    return ((by & 1) << 1) | ((by & 2) << 2) | (wide ? 0 : (by & 4) << 2);
}

constexpr LayoutTables makeTables() {
    LayoutTables t{};
    for (u32 l = 0; l < 4; ++l) {
        const Geometry& g = kGeo[l];
        const bool wide = (g.pageW - g.blockW) == 3;  // 8 blocks across
        const u32 blockUnits = l == kL4 ? 512 : 256;
        const u32 pageUnits = blockUnits * 32;
        const u32 rowUnits = (1u << g.blockW) << g.unitsPerPixelShift;
        for (u32 x = 0; x < 2048; ++x) {
            const u32 bx = (x >> g.blockW) & ((1u << (g.pageW - g.blockW)) - 1);
            t.col[l][x] = (x >> g.pageW) * pageUnits + zorderX(bx, wide) * blockUnits +
                          ((x & ((1u << g.blockW) - 1)) << g.unitsPerPixelShift);
        }
        for (u32 y = 0; y < (1u << g.pageH); ++y) {
            const u32 by = (y >> g.blockH) & ((1u << (g.pageH - g.blockH)) - 1);
            t.row[l][y] = zorderY(by, wide) * blockUnits + (y & ((1u << g.blockH) - 1)) * rowUnits;
        }
    }
    return t;
}

}  // namespace

constinit const LayoutTables kLayout = makeTables();
alignas(64) u8 g_mem[kGsLocalMemorySize];

Layout layoutOf(u32 psm) {
    switch (psm) {
        case GS_PSMCT16: case GS_PSMCT16S: case GS_PSMZ16: case GS_PSMZ16S: return kL16;
        case GS_PSMT8: return kL8;
        case GS_PSMT4: return kL4;
        default: return kL32;
    }
}

Buf makeBuf(u32 bp, u32 bw, u32 psm) {
    const Layout l = layoutOf(psm);
    const Geometry& g = kGeo[l];
    const u32 widthPx = bw * 64;
    u32 pagesPerRow = (widthPx + (1u << g.pageW) - 1) >> g.pageW;
    if (pagesPerRow == 0) pagesPerRow = 1;
    Buf b;
    const u32 blockUnits = l == kL4 ? 512 : 256;
    b.base = bp * blockUnits;
    b.pageRow = pagesPerRow * blockUnits * 32;
    b.hShift = g.pageH;
    b.hMask = (1u << g.pageH) - 1;
    b.wShift = g.pageW;
    b.pageUnits = blockUnits * 32;
    b.mask = l == kL4 ? kGsLocalMemorySize * 2 - 1 : kMemMask;
    b.col = kLayout.col[l];
    b.row = kLayout.row[l];
    return b;
}

void reach(const Buf& b, u32 x1, u32 y0, u32 y1, u32* lo, u32* hi) {
    const u32 lastRow = b.base + ((y1 - 1) >> b.hShift) * b.pageRow;
    const u32 end = std::max(lastRow + b.pageRow, lastRow + (((x1 - 1) >> b.wShift) + 1) * b.pageUnits);
    const u32 nibbles = b.mask == kMemMask ? 0 : 1;  // 4-bit buffers count in nibbles
    *lo = (b.base + (y0 >> b.hShift) * b.pageRow) >> nibbles;
    *hi = (end + nibbles) >> nibbles;
}

u32 readRaw(const Buf& b, u32 psm, u32 rb, u32 x) {
    const u32 a = b.at(rb, x);
    switch (psm) {
        case GS_PSMCT24: case GS_PSMZ24: return ld32(a) & 0xFFFFFF;
        case GS_PSMCT16: case GS_PSMCT16S: case GS_PSMZ16: case GS_PSMZ16S: return ld16(a);
        case GS_PSMT8: return g_mem[a];
        case GS_PSMT4: return ld4(a);
        default: return ld32(a);
    }
}

void writeRaw(const Buf& b, u32 psm, u32 rb, u32 x, u32 v) {
    const u32 a = b.at(rb, x);
    switch (psm) {
        case GS_PSMCT24: case GS_PSMZ24: st32(a, (ld32(a) & 0xFF000000) | (v & 0xFFFFFF)); break;
        case GS_PSMCT16: case GS_PSMCT16S: case GS_PSMZ16: case GS_PSMZ16S: st16(a, v); break;
        case GS_PSMT8: g_mem[a] = static_cast<u8>(v); break;
        case GS_PSMT4: st4(a, v); break;
        default: st32(a, v); break;
    }
}

}  // namespace gsi

using namespace gsi;

// A read of what a run without pixel work never drew would see stale
// memory: stop instead, so no check passes on pixels nobody drew.
static void requirePixels() {
    if (!g_pixelWork) hostFatal(kNoPixels);
}

u8* hostGsLocalMemory() {
    requirePixels();
    flushFill();
    return g_mem;
}

u32 hostGsReadPixel(u32 bp, u32 bw, u32 psm, u32 x, u32 y) {
    requirePixels();
    flushFill();
    const Buf b = makeBuf(bp, bw, psm);
    return readRaw(b, psm, b.rowBase(y & 2047), x);
}

void hostGsWritePixel(u32 bp, u32 bw, u32 psm, u32 x, u32 y, u32 value) {
    flushFill();
    const Buf b = makeBuf(bp, bw, psm);
    writeRaw(b, psm, b.rowBase(y & 2047), x, value);
}

namespace {

// Where the host's view of the raster sits: the display position the
// start-up programs (DISPLAY's DX in video clocks, DY in lines of the
// interlaced frame). A display moved from it moves the shown picture.
constexpr s32 kViewDx = 636, kViewDy = 50;

// a / b to the nearest whole number, halves away from zero (b > 0).
s32 nearest(s32 a, s32 b) { return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b); }

// The shown picture's offset in pixels and rows from the display
// register: MAGH + 1 clocks a pixel, MAGV + 1 lines a row. A display never
// programmed (no width) shows the buffer where it is.
void shownOffset(s32* sx, s32* sy) {
    const u64 d = g_chip.priv[GS_DISPLAY2];
    *sx = *sy = 0;
    if (((d >> 32) & 0xFFF) == 0) return;
    const s32 dx = static_cast<s32>(d & 0xFFF), dy = static_cast<s32>((d >> 12) & 0x7FF);
    const s32 magh = static_cast<s32>((d >> 23) & 0xF), magv = static_cast<s32>((d >> 27) & 0x3);
    *sx = std::clamp(nearest(dx - kViewDx, magh + 1), -s32{kGsShownWidth}, s32{kGsShownWidth});
    *sy = std::clamp(nearest(dy - kViewDy, magv + 1), -s32{kGsShownHeight}, s32{kGsShownHeight});
}

// `n` pixels of buffer row `rb` from x as 0xAABBGGRR words.
void shownRun(u32* o, const Buf& b, u32 rb, u32 x, u32 n, bool is16) {
    if (!is16) {
        // A block row's 8 pixels are 32 bytes in a row.
        for (u32 i = 0; i < n;) {
            const u32 run = std::min(8 - ((x + i) & 7), n - i);
            std::memcpy(o + i, g_mem + b.at(rb, x + i), size_t{run} * 4);
            i += run;
        }
        return;
    }
    for (u32 i = 0; i < n; ++i) {
        const u32 c = ld16(b.at(rb, x + i));
        o[i] = ((c & 0x1F) << 3) | ((c & 0x3E0) << 6) | ((c & 0x7C00) << 9) | ((c & 0x8000) ? 0x80000000u : 0);
    }
}

}  // namespace

void hostGsShownPicture(std::vector<u32>* out) {
    requirePixels();
    flushFill();
    const u64 d = g_chip.priv[GS_DISPFB2];
    const u32 fbp = d & 0x1FF, fbw = (d >> 9) & 0x3F, psm = (d >> 15) & 0x1F;
    const u32 dbx = (d >> 32) & 0x7FF, dby = (d >> 43) & 0x7FF;
    const Buf b = makeBuf(fbp * 32, fbw, psm);
    const bool is16 = layoutOf(psm) == kL16;
    s32 sx, sy;
    shownOffset(&sx, &sy);
    // Moved, the picture leaves black where no part of the buffer's region
    // comes: columns [x0, x1) and rows [y0, y1) show it.
    const u32 x0 = static_cast<u32>(std::max(sx, 0));
    const u32 x1 = static_cast<u32>(std::min<s32>(kGsShownWidth, kGsShownWidth + sx));
    const u32 y0 = static_cast<u32>(std::max(sy, 0));
    const u32 y1 = static_cast<u32>(std::min<s32>(kGsShownHeight, kGsShownHeight + sy));
    out->resize(size_t{kGsShownWidth} * kGsShownHeight);
    u32* o = out->data();
    for (u32 y = 0; y < kGsShownHeight; ++y, o += kGsShownWidth) {
        if (y < y0 || y >= y1 || x0 >= x1) {
            std::memset(o, 0, size_t{kGsShownWidth} * 4);
            continue;
        }
        const u32 rb = b.rowBase((dby + y - static_cast<u32>(sy)) & 2047);
        std::memset(o, 0, size_t{x0} * 4);
        shownRun(o + x0, b, rb, dbx + x0 - static_cast<u32>(sx), x1 - x0, is16);
        std::memset(o + x1, 0, size_t{kGsShownWidth - x1} * 4);
    }
}
