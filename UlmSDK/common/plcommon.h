#pragma once
// Byte routines shared by the image readers and the relocatable memory, the
// pixel-format context and the report buffer.
#include "UlmSDK/common/types.h"

// For each channel: length in bits (0: absent), lowest bit, mask after the shift.
struct plPixelFormat {
    s32 rl, rs, rm;
    s32 gl, gs, gm;
    s32 bl, bs, bm;
    s32 al, as, am;
};

// desc: 4 indexed pixels; 4|0x10 4-bit indices, first pixel in the low
// nibble; 2 handed out by a lock; 0 direct colour.
struct plContext {
    u32 desc;
    s32 width;
    s32 height;
    s32 pitch;
    void* ptr;
    s32 bitdepth;  // bytes per pixel; 0 for 4-bit indices
    plPixelFormat pixelformat;
};

void plMemset(void* dst, u32 pat, u32 size);
// Overlap-safe byte copy: backwards when dst starts inside the source.
void plMemmove(void* dst, const void* src, u32 size);

// One context per level of a mipmapped picture: sizes halve from level to
// level; `bpp` 0 means 4-bit indices, and `desc` marks indexed pictures.
void plSetLevelContexts(plContext* ctx, u32 levels, u32 width, u32 height, s32 bpp, u32 desc);

extern char plReportMessage[2048];
// Formats into plReportMessage only; nothing shows it.
s32 plReport(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The synthesizer's own channel layouts for 4-, 3- and 2-byte pixels.
void plSetSynthesizerPixelFormat(plPixelFormat* pf, s32 bytes);
// Red, green, blue (and alpha) as 8-bit channels at the given lowest bits;
// a negative alpha position leaves alpha out.
void plSetRGB8PixelFormat(plPixelFormat* pf, s32 rs, s32 gs, s32 bs, s32 as);

// Position of linear entry `index` in the synthesizer's CLUT order: within
// every 32 entries, 8-15 and 16-23 change places.
u32 plCLUTIndex(u32 index);

// Little- and big-endian fields of a file image; callers check the bounds.
u16 plReadLE16(const u8* p);
u32 plReadLE32(const u8* p);
void plWriteLE16(u8* p, u16 v);
void plWriteLE32(u8* p, u32 v);
u16 plReadBE16(const u8* p);
u32 plReadBE32(const u8* p);
