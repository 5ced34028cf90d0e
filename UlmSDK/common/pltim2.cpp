/*
 * Reads a TIM2 image in place: the first picture's headers are parsed into a Picture, the sizes
 * they claim are checked against the given length, and only then is a context filled or an address
 * returned. Each public function parses the image anew, so nothing is kept between calls. Returned
 * addresses point into the caller's image and last only as long as it does. Refused and Bad both
 * end a call with 0 or a null pointer, Bad having logged its reason first.
 */
#include "UlmSDK/common/pltim2.h"

#include <cstring>

#include "UlmSDK/ps2/flps2file.h"

namespace {

constexpr size_t kFileHeader = 16;
constexpr size_t kPictureHeader = 48;
constexpr size_t kLevelTable = kPictureHeader + 16;
constexpr u32 kMaxLevels = 7;

enum class Check { Ok, Refused, Bad };

struct Picture {
    const u8* base;
    size_t len;
    u32 align;
    size_t data;  // first level's pixels
    u32 clutSize, imageSize;
    u32 clutColours;
    u32 mipmaps, clutType, imageType;
    u32 width, height;
};

// Works in 64 bits so that a 32-bit size near its limit cannot wrap: 80 becomes 128 for align 128
// and stays 80 for align 16.
u64 roundUp(u64 n, u32 align) { return (n + align - 1) / align * align; }

Check bad(const char* where, const char* what) {
    flLogOut("data error: %s: %s", where, what);
    return Check::Bad;
}

// File header and the first picture's header. A header that the format
// does not allow is refused quietly; one cut short is logged.
Check readHeader(Picture& p, const void* file, size_t len, const char* where) {
    const u8* b = static_cast<const u8*>(file);
    if (len < kFileHeader) return bad(where, "image shorter than the TIM2 file header");
    if (std::memcmp(b, "TIM2", 4) != 0) return Check::Refused;
    const u8 version = b[4], alignByte = b[5];
    if (version != 3 && !(version == 4 && alignByte <= 1)) return Check::Refused;
    if (plReadLE16(b + 6) != 1) return Check::Refused;
    p.base = b;
    p.len = len;
    p.align = alignByte == 1 ? 128 : 16;
    // The picture header starts at the first aligned offset after the 16-byte file header, so at
    // 16 or at 128.
    const size_t pic = p.align;
    if (len < pic + kPictureHeader) return bad(where, "image shorter than the TIM2 picture header");
    const u8* h = b + pic;
    p.clutSize = plReadLE32(h + 4);
    p.imageSize = plReadLE32(h + 8);
    p.clutColours = plReadLE16(h + 14);
    p.mipmaps = h[17];
    p.clutType = h[18];
    p.imageType = h[19];
    p.width = plReadLE16(h + 20);
    p.height = plReadLE16(h + 22);
    // Two to four levels lengthen the header to 80 bytes, more to 96. With align 16 a one-level
    // picture's pixels start at 16 + 48 = 64, with align 128 at 128 + 128 = 256.
    const u32 header = p.mipmaps <= 1 ? 48 : p.mipmaps <= 4 ? 80 : 96;
    p.data = pic + roundUp(header, p.align);
    return Check::Ok;
}

// Bytes per pixel, 0 for 4-bit; -1 for an image type the format lacks.
s32 bytesPerPixel(u32 imageType) {
    switch (imageType) {
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        case 4: return 0;
        case 5: return 1;
        default: return -1;
    }
}

// A 64 by 64 picture of 4-bit pixels has 2048 bytes at level 0 and 512 at level 1, as both sides
// halve with each level.
u64 levelBytes(const Picture& p, u32 level) {
    const u64 w = p.width >> level, h = p.height >> level;
    const s32 bpp = bytesPerPixel(p.imageType);
    return bpp == 0 ? w * h / 2 : w * h * static_cast<u64>(bpp);
}

// Adds up the sizes stored in the header's table for the levels before this one, not those from
// levelBytes. Level 0 does not touch the table, which a one-level header need not have. The level
// count must already be capped by kMaxLevels, or the reads could leave the header.
u64 levelOffset(const Picture& p, u32 level) {
    u64 off = p.data;
    for (u32 i = 0; i < level; ++i) off += roundUp(plReadLE32(p.base + p.align + kLevelTable + 4 * i), p.align);
    return off;
}

// Everything the pixel side needs: a level count the format allows, a
// known image type, no level below one pixel, all levels inside the image.
Check checkLevels(const Picture& p, const char* where) {
    // The order matters: the count has to be 1 to 7 before mipmaps - 1 can serve as a shift, and
    // the header has to fit before levelOffset reads its table.
    if (p.mipmaps > kMaxLevels) return Check::Refused;
    if (p.mipmaps == 0) return bad(where, "TIM2 picture without levels");
    if (bytesPerPixel(p.imageType) < 0) return bad(where, "unknown TIM2 image type");
    if ((p.width >> (p.mipmaps - 1)) == 0 || (p.height >> (p.mipmaps - 1)) == 0)
        return bad(where, "TIM2 level smaller than one pixel");
    if (p.data > p.len) return bad(where, "TIM2 pixel data starts past the end of the image");
    for (u32 i = 0; i < p.mipmaps; ++i)
        if (levelOffset(p, i) + levelBytes(p, i) > p.len) return bad(where, "TIM2 pixel data runs past the end of the image");
    return Check::Ok;
}

}  // namespace

s32 plTIM2GetMipmapTextureNum(void* file, size_t len) {
    Picture p;
    if (readHeader(p, file, len, "plTIM2GetMipmapTextureNum") != Check::Ok) return 0;
    if (p.mipmaps == 0) {
        bad("plTIM2GetMipmapTextureNum", "TIM2 picture without levels");
        return 0;
    }
    // A one-level picture gives 0 just as a refused one does, so the result alone cannot tell them
    // apart.
    return static_cast<u8>(p.mipmaps - 1);
}

s32 plTIM2SetContextFromImage(plContext* ctx, void* file, size_t len) {
    constexpr const char* where = "plTIM2SetContextFromImage";
    Picture p;
    if (readHeader(p, file, len, where) != Check::Ok) return 0;
    if (checkLevels(p, where) != Check::Ok) return 0;
    const s32 bpp = bytesPerPixel(p.imageType);
    // The refusals have returned by now, so they leave ctx untouched. A 4-bit picture passes 0
    // bytes per pixel and is marked by the last argument.
    plSetLevelContexts(ctx, p.mipmaps, p.width, p.height, bpp,
                       p.imageType == 5 ? 4u : p.imageType == 4 ? 0x14u : 0u);
    return 1;
}

s32 plTIM2SetPaletteContextFromImage(plContext* ctx, void* file, size_t len) {
    constexpr const char* where = "plTIM2SetPaletteContextFromImage";
    Picture p;
    if (readHeader(p, file, len, where) != Check::Ok) return 0;
    if (p.mipmaps > kMaxLevels) return 0;
    if (p.clutType < 1 || p.clutType > 3) return 0;
    if (p.imageType != 4 && p.imageType != 5) return 0;
    const u32 entries = p.imageType == 5 ? 256 : 16;
    if (p.clutColours != entries) return 0;
    if (p.clutType == 2) {
        // The synthesizer has no 24-bit colour tables.
        bad(where, "24-bit TIM2 colour tables are not supported");
        return 0;
    }
    if (checkLevels(p, where) != Check::Ok) return 0;
    const s32 bpe = p.clutType == 3 ? 4 : 2;
    // The colour table follows the pixels, whose total length is the header's imageSize, not a sum
    // over the level table.
    const u64 off = p.data + static_cast<u64>(p.imageSize);
    // 256 entries of 4 bytes need 1024 bytes and 16 entries of 2 bytes need 32; a larger table
    // passes.
    if (p.clutSize < entries * bpe) {
        bad(where, "TIM2 colour table smaller than its entries");
        return 0;
    }
    if (off + p.clutSize > p.len) {
        bad(where, "TIM2 colour table runs past the end of the image");
        return 0;
    }
    ctx->desc = 0;
    ctx->width = static_cast<s32>(entries);
    ctx->height = 1;
    ctx->bitdepth = bpe;
    ctx->pitch = ctx->width * bpe;
    plSetSynthesizerPixelFormat(&ctx->pixelformat, bpe);
    return 1;
}

void* plTIM2GetPixelAddressFromImage(void* file, s32 level, size_t len) {
    constexpr const char* where = "plTIM2GetPixelAddressFromImage";
    Picture p;
    if (readHeader(p, file, len, where) != Check::Ok) return nullptr;
    if (checkLevels(p, where) != Check::Ok) return nullptr;
    if (level < 0 || static_cast<u32>(level) >= p.mipmaps) return nullptr;
    return static_cast<u8*>(file) + levelOffset(p, static_cast<u32>(level));
}

void* plTIM2GetPaletteAddressFromImage(void* file, size_t len) {
    constexpr const char* where = "plTIM2GetPaletteAddressFromImage";
    Picture p;
    if (readHeader(p, file, len, where) != Check::Ok) return nullptr;
    // A picture without a colour table is no data error, hence null without a log line. The
    // table's type and entry count are not checked here, only in plTIM2SetPaletteContextFromImage.
    if (p.clutSize == 0) return nullptr;
    const u64 off = p.data + static_cast<u64>(p.imageSize);
    if (off + p.clutSize > p.len) {
        bad(where, "TIM2 colour table runs past the end of the image");
        return nullptr;
    }
    return static_cast<u8*>(file) + off;
}
