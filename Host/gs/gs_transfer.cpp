// Image transfers: host to local (IMAGE data or HWREG), local to host
// (hostGsReadImage) and local to local (done at once).
#include <algorithm>

#include "Host/gs/gs_internal.h"

namespace gsi {
namespace {

u32 bytesPerPixel(u32 psm) {
    switch (layoutOf(psm)) {
        case kL32: return (psm == GS_PSMCT24 || psm == GS_PSMZ24) ? 3 : 4;
        case kL16: return 2;
        case kL8: return 1;
        default: return 0;  // 4-bit: two pixels a byte
    }
}

void openRect(Xfer& t, u32 bp, u32 bw, u32 psm, u32 sx, u32 sy) {
    const u64 r = g_chip.trxreg;
    t.buf = makeBuf(bp, bw, psm);
    t.psm = psm;
    t.bytes = bytesPerPixel(psm);
    t.sx = sx;
    t.sy = sy;
    t.w = r & 0xFFF;
    t.h = (r >> 32) & 0xFFF;
    t.x = t.y = 0;
    t.npend = 0;
    t.active = t.w != 0 && t.h != 0;
    t.rb = t.buf.rowBase(sy & 2047);
}

// Steps to the next pixel of the rectangle; false once it is complete.
bool advance(Xfer& t) {
    if (++t.x < t.w) return true;
    t.x = 0;
    if (++t.y >= t.h) {
        t.active = false;
        return false;
    }
    t.rb = t.buf.rowBase((t.sy + t.y) & 2047);
    return true;
}

u32 get(Xfer& t) {
    const u32 v = readRaw(t.buf, t.psm, t.rb, (t.sx + t.x) & 2047);
    advance(t);
    return v;
}

// Host to local: each feed writes what it brings of the rectangle, by
// bands and rows. Inside a block the pixels are row-major, so a block row
// (32 bytes in 32- and 16-bit, 16 in 8- and 4-bit) is bytes in a row on
// both sides: a row is a copy per block row, and where the columns are
// whole blocks and the feed holds a band of block rows, each block is
// written at once from its rows of the stream.

// Moves the rectangle on by `n` pixels of the current row.
void step(Xfer& t, u32 n) {
    t.x += n - 1;
    advance(t);
}

// Moves the rectangle on by `rows` whole rows from the start of one.
void down(Xfer& t, u32 rows) {
    t.y += rows;
    if (t.y >= t.h) t.active = false;
    else t.rb = t.buf.rowBase((t.sy + t.y) & 2047);
}

// Bands of whole block rows from `p` (the current row on, `n` bytes) while
// the feed holds them; `kRow` bytes a block row, addresses in nibbles for
// 4-bit (`kShift` 1). Returns the bytes taken.
template <u32 kBlockW, u32 kBlockH, u32 kRow, u32 kShift = 0>
size_t storeBands(Xfer& t, const u8* p, size_t n) {
    if (t.x != 0 || ((t.sx | t.w) & (kBlockW - 1)) != 0) return 0;
    const size_t stride = size_t{t.w / kBlockW} * kRow, band = stride * kBlockH;
    size_t used = 0;
    while (t.active && ((t.sy + t.y) & (kBlockH - 1)) == 0 && t.h - t.y >= kBlockH && n - used >= band) {
        const u8* src = p + used;
        for (u32 bx = 0; bx < t.w; bx += kBlockW, src += kRow) {
            u8* d = g_mem + (t.buf.at(t.rb, (t.sx + bx) & 2047) >> kShift);
            for (u32 r = 0; r < kBlockH; ++r) std::memcpy(d + r * kRow, src + r * stride, kRow);
        }
        used += band;
        down(t, kBlockH);
    }
    return used;
}

// Pixels [x, x + n) of the current row, `kBpp` bytes each, from `src`,
// `kRun` pixels to a block row.
template <u32 kRun, u32 kBpp>
void storeRow(const Xfer& t, const u8* src, u32 n) {
    for (u32 x = t.sx + t.x; n != 0;) {
        const u32 cx = x & 2047, run = std::min(kRun - (cx & (kRun - 1)), n);
        u8* d = g_mem + t.buf.at(t.rb, cx);
        if (run == kRun) std::memcpy(d, src, kRun * kBpp);
        else std::memcpy(d, src, size_t{run} * kBpp);
        src += size_t{run} * kBpp;
        x += run;
        n -= run;
    }
}

// 24-bit: three bytes a pixel into the low bytes of its word; the top
// byte stays.
void store24(const Xfer& t, const u8* src, u32 n) {
    for (u32 x = t.sx + t.x; n != 0;) {
        const u32 cx = x & 2047, run = std::min(8 - (cx & 7), n);
        u8* d = g_mem + t.buf.at(t.rb, cx);
        for (u32 k = 0; k < run; ++k) std::memcpy(d + 4 * k, src + 3 * k, 3);
        src += 3 * run;
        x += run;
        n -= run;
    }
}

using StoreRow = void (*)(const Xfer&, const u8*, u32);
using StoreBands = size_t (*)(Xfer&, const u8*, size_t);
size_t noBands(Xfer&, const u8*, size_t) { return 0; }

// Whole pixels of `kBpp` bytes; a pixel split between two feeds waits in
// pend.
template <u32 kBpp, StoreRow kStore, StoreBands kBands>
void feed(Xfer& t, const u8* p, size_t n) {
    size_t i = 0;
    if (t.npend != 0) {
        while (t.npend < kBpp && i < n) t.pend[t.npend++] = p[i++];
        if (t.npend < kBpp) return;
        t.npend = 0;
        kStore(t, t.pend, 1);
        step(t, 1);
    }
    while (t.active && n - i >= kBpp) {
        i += kBands(t, p + i, n - i);
        if (!t.active || n - i < kBpp) break;
        const u32 run = static_cast<u32>(std::min<size_t>(t.w - t.x, (n - i) / kBpp));
        kStore(t, p + i, run);
        i += size_t{run} * kBpp;
        step(t, run);
    }
    while (t.active && i < n) t.pend[t.npend++] = p[i++];
}

// 4-bit: pixels [x, x + n) of the current row from nibble `s` of `src`
// (low nibble first). When the row and the stream start at the same half
// byte the block rows' bytes are copied, else each byte is made of two
// halves of the stream's.
void storeRow4(const Xfer& t, const u8* src, size_t s, u32 n) {
    u32 x = t.sx + t.x;
    if (((x ^ s) & 1) == 0) {
        if (x & 1) {
            st4(t.buf.at(t.rb, x++ & 2047), src[s++ >> 1] >> 4);
            --n;
        }
        const u8* q = src + (s >> 1);
        while (n >= 2) {
            const u32 cx = x & 2047, run = std::min(32 - (cx & 31), n & ~1u);
            u8* d = g_mem + (t.buf.at(t.rb, cx) >> 1);
            if (run == 32) std::memcpy(d, q, 16);
            else std::memcpy(d, q, run >> 1);
            q += run >> 1;
            x += run;
            n -= run;
        }
        if (n != 0) st4(t.buf.at(t.rb, x & 2047), *q & 15);
        return;
    }
    auto nibble = [src](size_t k) { return (src[k >> 1] >> ((k & 1) * 4)) & 15u; };
    while (n != 0) {
        const u32 cx = x & 2047;
        u32 run = std::min(32 - (cx & 31), n);
        u32 a = t.buf.at(t.rb, cx);  // in nibbles; odd where cx is
        x += run;
        n -= run;
        if (a & 1) {
            st4(a++, nibble(s++));
            --run;
        }
        // The row at a whole byte, the stream inside one.
        const u8* q = src + (s >> 1);
        const u32 whole = run >> 1;
        for (u32 k = 0; k < whole; ++k) g_mem[(a >> 1) + k] = static_cast<u8>((q[k] >> 4) | (q[k + 1] << 4));
        s += 2 * whole;
        if (run & 1) st4(a + 2 * whole, nibble(s++));
    }
}

// 4-bit: two pixels a byte, so no pixel is ever split between feeds; a
// byte's high half is dropped when the rectangle ends after its low one.
void feed4(Xfer& t, const u8* p, size_t n) {
    for (size_t s = 0; t.active && s < 2 * n;) {
        if ((s & 1) == 0) s += 2 * storeBands<32, 16, 16, 1>(t, p + s / 2, n - s / 2);
        if (!t.active || s == 2 * n) break;
        const u32 run = static_cast<u32>(std::min<size_t>(t.w - t.x, 2 * n - s));
        storeRow4(t, p, s, run);
        s += run;
        step(t, run);
    }
}

void copyLocal() {
    const Chip& g = g_chip;
    const u64 b = g.bitbltbuf, p = g.trxpos, r = g.trxreg;
    const u32 spsm = (b >> 24) & 0x3F, dpsm = (b >> 56) & 0x3F;
    const Buf src = makeBuf(b & 0x3FFF, (b >> 16) & 0x3F, spsm);
    const Buf dst = makeBuf((b >> 32) & 0x3FFF, (b >> 48) & 0x3F, dpsm);
    const u32 sx = p & 0x7FF, sy = (p >> 16) & 0x7FF, dx = (p >> 32) & 0x7FF, dy = (p >> 48) & 0x7FF;
    const u32 w = r & 0xFFF, h = (r >> 32) & 0xFFF;
    const bool fast32 = layoutOf(spsm) == kL32 && spsm == dpsm && spsm != GS_PSMCT24 && spsm != GS_PSMZ24;
    // Rectangles that neither wrap nor overlap copy in any order: whole
    // pages (8 KiB in a row) when they start and end on pages, else runs.
    bool apartRects = false;
    if (fast32 && w && h && sx + w <= 2048 && dx + w <= 2048 && sy + h <= 2048 && dy + h <= 2048) {
        u32 slo, shi, dlo, dhi;
        reach(src, sx + w, sy, sy + h, &slo, &shi);
        reach(dst, dx + w, dy, dy + h, &dlo, &dhi);
        apartRects = shi <= kGsLocalMemorySize && dhi <= kGsLocalMemorySize && apart(slo, shi, dlo, dhi);
    }
    if (apartRects && ((sx | dx | w) & 63) == 0 && ((sy | dy | h) & 31) == 0) {
        for (u32 y = 0; y < h; y += 32) {
            const u32 srb = src.rowBase(sy + y), drb = dst.rowBase(dy + y);
            for (u32 x = 0; x < w; x += 64) std::memcpy(g_mem + dst.at(drb, dx + x), g_mem + src.at(srb, sx + x), 8192);
        }
        return;
    }
    for (u32 y = 0; y < h; ++y) {
        const u32 srb = src.rowBase((sy + y) & 2047), drb = dst.rowBase((dy + y) & 2047);
        if (fast32) {
            // By runs that stay in one block row on both sides; pixel by
            // pixel inside, as the copy goes when the rectangles overlap.
            for (u32 x = 0; x < w;) {
                const u32 run = std::min({8 - ((sx + x) & 7), 8 - ((dx + x) & 7), w - x});
                const u32 sa = src.at(srb, sx + x), da = dst.at(drb, dx + x);
                if (apartRects) std::memcpy(g_mem + da, g_mem + sa, size_t{run} * 4);
                else for (u32 k = 0; k < run; ++k) st32(da + 4 * k, ld32(sa + 4 * k));
                x += run;
            }
        } else {
            for (u32 x = 0; x < w; ++x) writeRaw(dst, dpsm, drb, dx + x, readRaw(src, spsm, srb, sx + x));
        }
    }
}

}  // namespace

void transferStart(u32 dir) {
    flushFill();
    Chip& g = g_chip;
    const u64 b = g.bitbltbuf, p = g.trxpos;
    switch (dir) {
        case 0:
            openRect(g.wr, (b >> 32) & 0x3FFF, (b >> 48) & 0x3F, (b >> 56) & 0x3F, (p >> 32) & 0x7FF, (p >> 48) & 0x7FF);
            break;
        case 1: openRect(g.rd, b & 0x3FFF, (b >> 16) & 0x3F, (b >> 24) & 0x3F, p & 0x7FF, (p >> 16) & 0x7FF); break;
        case 2: copyLocal(); break;
        default: break;
    }
}

void transferFeed(const u8* p, size_t n) {
    flushFill();
    Xfer& t = g_chip.wr;
    if (!t.active) return;
    switch (layoutOf(t.psm)) {
        case kL32:
            if (t.bytes == 3) feed<3, store24, noBands>(t, p, n);
            else feed<4, storeRow<8, 4>, storeBands<8, 8, 32>>(t, p, n);
            break;
        case kL16: feed<2, storeRow<16, 2>, storeBands<16, 8, 32>>(t, p, n); break;
        case kL8: feed<1, storeRow<16, 1>, storeBands<16, 16, 16>>(t, p, n); break;
        default: feed4(t, p, n); break;
    }
}

}  // namespace gsi

using namespace gsi;

void hostGsReadImage(u128* dst, u32 qwc) {
    flushFill();
    Xfer& t = g_chip.rd;
    u8* out = reinterpret_cast<u8*>(dst);
    const size_t n = size_t{qwc} * 16;
    for (size_t i = 0; i < n; ++i) {
        if (t.npend == 0) {
            if (!t.active) {
                out[i] = 0;
                continue;
            }
            if (t.bytes == 0) {
                const u32 lo = get(t);
                const u32 hi = t.active ? get(t) : 0;
                t.pend[0] = static_cast<u8>(lo | hi << 4);
                t.npend = 1;
            } else {
                const u32 v = get(t);
                // Kept reversed so that the next byte out is pend[npend - 1].
                for (u32 k = 0; k < t.bytes; ++k) t.pend[t.bytes - 1 - k] = static_cast<u8>(v >> (8 * k));
                t.npend = t.bytes;
            }
        }
        out[i] = t.pend[--t.npend];
    }
}
