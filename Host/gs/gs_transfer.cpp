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

void put(Xfer& t, u32 v) {
    writeRaw(t.buf, t.psm, t.rb, (t.sx + t.x) & 2047, v);
    advance(t);
}

u32 get(Xfer& t) {
    const u32 v = readRaw(t.buf, t.psm, t.rb, (t.sx + t.x) & 2047);
    advance(t);
    return v;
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
    if (t.bytes == 0) {
        for (size_t i = 0; i < n && t.active; ++i) {
            put(t, p[i] & 15);
            if (t.active) put(t, p[i] >> 4);
        }
        return;
    }
    const u32 bpp = t.bytes;
    size_t i = 0;
    if (bpp != 3) {
        // Whole pixels, a block row's run (32 bytes, 16 for 8-bit) at a time:
        // a run is bytes in a row on both sides.
        const u32 blockW = bpp == 4 ? 8 : 16;
        while (t.npend == 0 && n - i >= bpp && t.active) {
            const u32 x = (t.sx + t.x) & 2047;
            const u32 run = std::min({blockW - (x & (blockW - 1)), t.w - t.x, static_cast<u32>((n - i) / bpp)});
            std::memcpy(g_mem + t.buf.at(t.rb, x), p + i, size_t{run} * bpp);
            i += size_t{run} * bpp;
            t.x += run - 1;
            advance(t);
        }
    }
    while (i < n && t.active) {
        u32 v = 0;
        if (t.npend == 0 && n - i >= bpp) {
            std::memcpy(&v, p + i, bpp);  // little-endian host
            i += bpp;
        } else {
            t.pend[t.npend++] = p[i++];
            if (t.npend < bpp) continue;
            std::memcpy(&v, t.pend, bpp);
            t.npend = 0;
        }
        put(t, v);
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
