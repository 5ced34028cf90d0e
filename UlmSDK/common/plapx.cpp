/*
 * Reads the header of an APX image into a local record, checks it against the image length, and
 * returns counts, contexts or addresses inside the image. Each public call parses the header
 * afresh, so no state is kept between calls. Pixel levels follow the header one after another,
 * while colour tables are located through the header's pixel size field.
 */
#include "UlmSDK/common/plapx.h"

#include "UlmSDK/ps2/flps2file.h"

namespace {

constexpr size_t kHeader = 32;
constexpr u32 kMaxLevels = 7;

struct Apx {
    u32 pixelSize;
    u32 depth, width, height, levels;
    u32 clutDepth, tables;
};

bool readHeader(Apx& a, const void* file, size_t len, const char* where) {
    if (len < kHeader) {
        flLogOut("data error: %s: image shorter than the APX header", where);
        return false;
    }
    const u8* b = static_cast<const u8*>(file);
    a.pixelSize = plReadLE32(b + 4);
    a.depth = plReadLE16(b + 12);
    a.width = plReadLE16(b + 14);
    a.height = plReadLE16(b + 16);
    a.levels = plReadLE16(b + 18);
    a.clutDepth = plReadLE16(b + 20);
    a.tables = plReadLE16(b + 22);
    return true;
}

bool knownDepth(u32 depth) { return depth == 32 || depth == 24 || depth == 16 || depth == 8 || depth == 4; }

// Multiplies before dividing by 8, so 4-bit pixels work: 16 x 8 at depth 4 is 64 bytes.
u64 levelBytes(const Apx& a, u32 level) {
    return static_cast<u64>(a.width >> level) * (a.height >> level) * a.depth / 8;
}

// For a 64 x 32 picture at depth 8 the levels start at 32, 2080 and 2592. Passing the level count
// itself gives the end of the last level, 2720 for three levels.
u64 levelOffset(const Apx& a, u32 level) {
    u64 off = kHeader;
    for (u32 i = 0; i < level; ++i) off += levelBytes(a, i);
    return off;
}

bool checkLevels(const Apx& a, size_t len, const char* where) {
    const char* fault = nullptr;
    // The level count is tested first because later tests shift by levels - 1, which would be an
    // invalid shift for a count of 0.
    if (a.levels == 0 || a.levels > kMaxLevels) {
        fault = "APX level count out of range";
    } else if (!knownDepth(a.depth)) {
        // Halving must leave at least one pixel each way: a width of 8 allows four levels, while a
        // fifth would give 8 >> 4 = 0.
        fault = "unknown APX pixel depth";
    } else if ((a.width >> (a.levels - 1)) == 0 || (a.height >> (a.levels - 1)) == 0) {
        fault = "APX level smaller than one pixel";
    } else if (levelOffset(a, a.levels) > len) {
        fault = "APX pixel data runs past the end of the image";
    }
    if (fault) flLogOut("data error: %s: %s", where, fault);
    return !fault;
}

// Entries of one table, 0 for a pixel depth without tables.
u32 tableEntries(const Apx& a) { return a.depth == 8 ? 256 : a.depth == 4 ? 16 : 0; }
// 24-bit entries have a size here so that table addresses can be computed, although
// plAPXSetPaletteContextFromImage refuses them.
u32 entryBytes(const Apx& a) { return a.clutDepth == 32 ? 4 : a.clutDepth == 24 ? 3 : a.clutDepth == 16 ? 2 : 0; }

}  // namespace

// Returns the header's count unchecked, so it can exceed kMaxLevels; plAPXSetContextFromImage does
// the range check.
s32 plAPXGetMipmapTextureNum(void* file, size_t len) {
    Apx a;
    return readHeader(a, file, len, "plAPXGetMipmapTextureNum") ? static_cast<s32>(a.levels) : 0;
}

s32 plAPXGetPaletteNum(void* file, size_t len) {
    Apx a;
    return readHeader(a, file, len, "plAPXGetPaletteNum") ? static_cast<s32>(a.tables) : 0;
}

// ctx must have room for one entry per level. Nothing is written to it when the image is refused.
s32 plAPXSetContextFromImage(plContext* ctx, void* file, size_t len) {
    constexpr const char* where = "plAPXSetContextFromImage";
    Apx a;
    if (!readHeader(a, file, len, where) || !checkLevels(a, len, where)) return 0;
    // Depth 4 gives 0 here, which plSetLevelContexts takes as 4-bit indices.
    const s32 bpp = static_cast<s32>(a.depth / 8);
    plSetLevelContexts(ctx, a.levels, a.width, a.height, bpp, a.depth == 8 ? 4u : a.depth == 4 ? 0x14u : 0u);
    return 1;
}

s32 plAPXSetPaletteContextFromImage(plContext* ctx, void* file, size_t len) {
    constexpr const char* where = "plAPXSetPaletteContextFromImage";
    Apx a;
    if (!readHeader(a, file, len, where)) return 0;
    const char* fault = nullptr;
    const u32 entries = tableEntries(a), bpe = entryBytes(a);
    if (entries == 0) {
        fault = "APX picture without colour-table indices";
    } else if (a.clutDepth == 24) {
        // The synthesizer has no 24-bit colour tables.
        fault = "24-bit APX colour tables are not supported";
    } else if (bpe == 0) {
        fault = "unknown APX colour-table depth";
    } else if (a.tables == 0) {
        fault = "APX picture without colour tables";
    } else if (kHeader + static_cast<u64>(a.pixelSize) + entries * bpe > len) {
        // Only the first table is checked, as this context describes just one. The sum is 64-bit,
        // so a huge pixelSize cannot wrap past the test.
        fault = "APX colour table runs past the end of the image";
    }
    if (fault) {
        flLogOut("data error: %s: %s", where, fault);
        return 0;
    }
    ctx->desc = 0;
    ctx->width = static_cast<s32>(entries);
    ctx->height = 1;
    ctx->bitdepth = static_cast<s32>(bpe);
    // 256 entries of 4 bytes give a pitch of 1024.
    ctx->pitch = ctx->width * ctx->bitdepth;
    plSetSynthesizerPixelFormat(&ctx->pixelformat, ctx->bitdepth);
    return 1;
}

void* plAPXGetPixelAddressFromImage(void* file, s32 level, size_t len) {
    constexpr const char* where = "plAPXGetPixelAddressFromImage";
    Apx a;
    if (!readHeader(a, file, len, where) || !checkLevels(a, len, where)) return nullptr;
    // A level outside the picture returns null without a log line, unlike the header faults.
    if (level < 0 || static_cast<u32>(level) >= a.levels) return nullptr;
    return static_cast<u8*>(file) + levelOffset(a, static_cast<u32>(level));
}

void* plAPXGetPaletteAddressFromImage(void* file, s32 n, size_t len) {
    constexpr const char* where = "plAPXGetPaletteAddressFromImage";
    Apx a;
    if (!readHeader(a, file, len, where)) return nullptr;
    // Zero covers both a depth without tables and an unknown entry depth, so one test refuses
    // both.
    const u64 table = static_cast<u64>(tableEntries(a)) * entryBytes(a);
    const char* fault = nullptr;
    if (table == 0) {
        fault = "APX picture without colour tables";
    } else if (n < 0 || static_cast<u32>(n) >= a.tables) {
        // The sign is tested before the cast, since a negative n would turn into a large unsigned
        // number.
        fault = "APX colour table number out of range";
    } else if (kHeader + static_cast<u64>(a.pixelSize) + (static_cast<u64>(n) + 1) * table > len) {
        fault = "APX colour table runs past the end of the image";
    }
    if (fault) {
        flLogOut("data error: %s: %s", where, fault);
        return nullptr;
    }
    return static_cast<u8*>(file) + kHeader + a.pixelSize + static_cast<u64>(n) * table;
}
