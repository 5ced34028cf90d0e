/*
 * Plain helpers for the image readers and the block manager: byte fills and copies, endian access,
 * channel layouts and per-level contexts. Apart from plReport, which overwrites one shared buffer
 * on each call, they work only on what the caller passes.
 */
#include "UlmSDK/common/plcommon.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

// Only the low byte of pat is used.
void plMemset(void* dst, u32 pat, u32 size) {
    u8* d = static_cast<u8*>(dst);
    for (u32 i = 0; i < size; ++i) d[i] = static_cast<u8>(pat);
}

void plMemmove(void* dst, const void* src, u32 size) {
    u8* d = static_cast<u8*>(dst);
    const u8* s = static_cast<const u8*>(src);
    // Compared as integers: the two ranges need not be parts of one object.
    const uintptr_t da = reinterpret_cast<uintptr_t>(d);
    const uintptr_t sa = reinterpret_cast<uintptr_t>(s);
    // With dst 4 bytes above src and size 16, a forward copy would overwrite source bytes 4 to 15
    // before reading them.
    if (da > sa && da - sa < size) {
        for (u32 i = size; i > 0; --i) d[i - 1] = s[i - 1];
    } else {
        for (u32 i = 0; i < size; ++i) d[i] = s[i];
    }
}

char plReportMessage[2048];

s32 plReport(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    // Longer text is cut to 2047 characters plus the terminator.
    std::vsnprintf(plReportMessage, sizeof plReportMessage, format, ap);
    va_end(ap);
    return 1;
}

// Any other size leaves the format all zero, which is what indexed pictures get.
void plSetSynthesizerPixelFormat(plPixelFormat* pf, s32 bytes) {
    *pf = plPixelFormat{};
    if (bytes == 2) {
        *pf = plPixelFormat{5, 0, 31, 5, 5, 31, 5, 10, 31, 1, 15, 1};
    } else if (bytes == 3) {
        plSetRGB8PixelFormat(pf, 0, 8, 16, -1);
    } else if (bytes == 4) {
        plSetRGB8PixelFormat(pf, 0, 8, 16, 24);
    }
}

void plSetRGB8PixelFormat(plPixelFormat* pf, s32 rs, s32 gs, s32 bs, s32 as) {
    *pf = plPixelFormat{8, rs, 255, 8, gs, 255, 8, bs, 255, 0, 0, 0};
    if (as >= 0) {
        pf->al = 8;
        pf->as = as;
        pf->am = 255;
    }
}

u32 plCLUTIndex(u32 index) {
    const u32 bits = index & 0x18;
    // Exactly one of bits 3 and 4 is set, and the XOR swaps them: 8 becomes 16, 20 becomes 12.
    // Applying it twice restores the index.
    if (bits == 0x08 || bits == 0x10) return index ^ 0x18;
    return index;
}

u16 plReadLE16(const u8* p) { return static_cast<u16>(p[0] | p[1] << 8); }
// The top byte is widened to u32 before the shift so it never lands in the sign bit of an int.
u32 plReadLE32(const u8* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<u32>(p[3]) << 24; }
void plWriteLE16(u8* p, u16 v) {
    p[0] = static_cast<u8>(v);
    p[1] = static_cast<u8>(v >> 8);
}
void plWriteLE32(u8* p, u32 v) {
    plWriteLE16(p, static_cast<u16>(v));
    plWriteLE16(p + 2, static_cast<u16>(v >> 16));
}
u16 plReadBE16(const u8* p) { return static_cast<u16>(p[0] << 8 | p[1]); }
u32 plReadBE32(const u8* p) { return static_cast<u32>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

// Leaves ptr untouched. The caller must ensure that no level shrinks to zero.
void plSetLevelContexts(plContext* ctx, u32 levels, u32 width, u32 height, s32 bpp, u32 desc) {
    for (u32 i = 0; i < levels; ++i) {
        plContext& c = ctx[i];
        c.width = static_cast<s32>(width >> i);
        c.height = static_cast<s32>(height >> i);
        c.bitdepth = bpp;
        c.desc = desc;
        c.pitch = bpp == 0 ? c.width / 2 : c.width * bpp;
        plSetSynthesizerPixelFormat(&c.pixelformat, bpp >= 2 ? bpp : 0);
    }
}
