/*
 * Manages GS video memory for textures and palettes as a list of nodes ordered by address, with a
 * copy of the pixels kept in main memory. Creating a handle fills a record, converts the pixels
 * into that copy and, unless the mode is on demand, places and uploads it. flReloadTexture brings
 * absent records back, first into a gap and otherwise by evicting others. Uploads are queued
 * packets, and each batch must be closed by flPS2VramTransEnd. flPS2VramInit has to run first,
 * since records, nodes and counters are shared globals.
 */
#include "UlmSDK/ps2/flps2vram.h"

#include <cstring>

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_fatal.h"
#include "UlmSDK/common/memmgr.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2file.h"

// Handle numbers are the index plus one, so 0 can mean "no texture" or "no palette" in a handle
// word.
flTextureRec flTexture[kTextureHandles];
flTextureRec flPalette[kPaletteHandles];
// Pool for the list. A node with tbp 0 is free, which requires that nothing is ever placed at
// block 0.
flVramNode flVramControl[kVramNodes];
// Lowest-addressed node. The searches depend on addresses rising along child.
flVramNode* flVramList;
s32 flVramNum;
flVramStaticArea flVramStatic[3];
s32 flVramStaticNum;
u32 flDebugRTNum;
u32 flCTH;

namespace {

// One past the last 256-byte block of video memory.
constexpr s32 kVramEnd = static_cast<s32>(kVramBlocks);

[[noreturn]] void assertStop(const char* log) {
    flLogOut("%s", log);
    hostFatalStop("assertion failed: flps2vram");
}

// Bytes of one level of `w` x `h` pixels in a storage format; 0 for a
// format outside the table. 24-bit counts 4 bytes, as the chip stores it.
u32 levelBytes(u32 format, u32 w, u32 h) {
    switch (format) {
        case 0x00: case 0x01: return w * h * 4;
        case 0x02: case 0x0A: return w * h * 2;
        case 0x13: return w * h;
        case 0x14: return w * h / 2;
        default: return 0;
    }
}

// A 24-bit copy holds 4-byte words, so it goes up as 32-bit words into the
// same layout; the chip reads it as 24-bit, alpha from TEXA.
u32 uploadFormat(u32 format) { return format == 0x01 ? 0x00 : format; }

// Page size in pixels (log2) of a storage format.
void pageShape(u32 format, u32* pw, u32* ph) {
    // Each shape covers the same 8192-byte page: 64 x 32 at 4 bytes, 64 x 64 at 2, 128 x 64 at 1
    // and 128 x 128 at half a byte.
    switch (format) {
        case 0x02: case 0x0A: *pw = 6; *ph = 6; break;
        case 0x13: *pw = 7; *ph = 6; break;
        case 0x14: *pw = 7; *ph = 7; break;
        default: *pw = 6; *ph = 5; break;
    }
}

// Rounds up to the next power and stays within 1 to 10: 256 gives 8, 1024 gives 10, and a size of
// 1 also gives 1.
s16 log2Size(s32 v) {
    s16 n = 1;
    while (n < 10 && (1 << n) < v) ++n;
    return n;
}

// Modes 1 and 4 are not uploaded at creation but by the first flReloadTexture that names them.
// evictRecord sets mode 4, so an immediate record becomes on demand once it has been pushed out.
bool onDemand(u32 mode) { return mode == 1 || mode == 4; }

// 33 aligned to 32 gives 64; an alignment of 1 or less leaves the value alone.
s32 alignUp(s32 v, s32 align) { return align > 1 ? (v + align - 1) / align * align : v; }
s32 nodeEnd(const flVramNode* n) { return n->tbp + n->block_size; }

// Node references are the index plus one; 0 gives null and stands for the place before the list's
// head.
flVramNode* nodeOf(s32 index) { return index > 0 ? &flVramControl[index - 1] : nullptr; }
s32 indexOf(const flVramNode* n) { return n ? static_cast<s32>(n - flVramControl) + 1 : 0; }

flTextureRec* textureOf(u32 num) { return num >= 1 && num <= kTextureHandles ? &flTexture[num - 1] : nullptr; }
flTextureRec* paletteOf(u32 num) { return num >= 1 && num <= kPaletteHandles ? &flPalette[num - 1] : nullptr; }
// Returns null both for a number out of range and for a record not in use.
flTextureRec* usedTexture(u32 num) {
    flTextureRec* r = textureOf(num);
    return r && r->be_flag ? r : nullptr;
}
flTextureRec* usedPalette(u32 num) {
    flTextureRec* r = paletteOf(num);
    return r && r->be_flag ? r : nullptr;
}

// Tells whether a record belongs to the handle words being loaded, so that loading one part of a
// request cannot evict another.
bool inRequest(const flTextureRec* rec, const u32* list, s32 count) {
    for (s32 i = 0; i < count; ++i) {
        if (rec == textureOf(list[i] & 0xFFFF) || rec == paletteOf(list[i] >> 16)) return true;
    }
    return false;
}

u8* copyOf(const flTextureRec* rec) {
    return rec->mem_handle ? static_cast<u8*>(flPS2GetSystemBuffAdrs(rec->mem_handle)) : nullptr;
}

// Load-image packets for every level from `src`, one after another in the
// temporary buffer so that the batch's end-of-load packet joins them.
void transLevels(const flTextureRec* rec, const u8* src) {
    u32 w = static_cast<u32>(rec->width), h = static_cast<u32>(rec->height);
    u32 offset = 0;
    for (u32 n = 0; n < rec->tex_num; ++n) {
        // The transfer moves whole quadwords, so a 4 x 4 level at 4 bits, 8 bytes, is sent as 16.
        const u32 bytes = (levelBytes(rec->format, w, h) + 15) & ~15u;
        // A level halved down to zero width or height has no bytes and gets no packet.
        if (bytes != 0) {
            const s32 adrs = flPS2GetVramTransAdrs(rec, static_cast<s32>(n));
            auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(flPS2VIF1CalcLoadImageSize(static_cast<s32>(bytes)), 16));
            u128* last = flPS2VIF1MakeLoadImage(q, 1, src + offset, static_cast<s32>(bytes), adrs,
                                                static_cast<s32>(w / 64), static_cast<s32>(uploadFormat(rec->format)), 0, 0,
                                                static_cast<s32>(w), static_cast<s32>(h));
            flPS2DmaAddQueue2(0, 0x10000000u | (eePhys(q) & 0x0FFFFFFF), eePhys(last), &flPs2VIF1Control);
        }
        offset += levelBytes(rec->format, w, h);
        w >>= 1;
        h >>= 1;
    }
}

void clearNode(flVramNode* n) { *n = flVramNode{}; }

flVramNode* takeFreeNode() {
    // Null means that the node pool is used up, which can happen while video memory still has
    // room.
    for (flVramNode& n : flVramControl)
        if (n.tbp == 0) return &n;
    return nullptr;
}

// Links record and node in both directions. The node repeats the address, size and mode, so that
// the searches can work on the list alone.
void placeRecord(flVramNode* n, flTextureRec* rec, s32 tbp) {
    rec->tbp = static_cast<s16>(tbp);
    rec->vram_on_flag = 1;
    rec->wkVram = n;
    n->tex_ptr = rec;
    n->desc = rec->desc;
    n->flag = rec->flag;
    n->tbp = static_cast<s16>(tbp);
    n->block_size = rec->block_size;
    n->block_align = rec->block_align;
}

// The memory copy and the old tbp stay, and only vram_on_flag tells that the address no longer
// holds. The caller has to unlink or reuse the node.
void evictRecord(flTextureRec* rec) {
    rec->vram_on_flag = 0;
    rec->wkVram = nullptr;
    rec->flag = 4;
}

// First fit, then eviction; a part that cannot be placed stops the program.
void reloadOne(flTextureRec* rec, const u32* list, s32 count) {
    // Only -1 means no gap; 0 is a valid answer, the place at the head of the list.
    s32 at = flPS2SearchVramSpace(rec->block_size, rec->block_align);
    s32 ok;
    if (at != -1) {
        ok = flPS2AddVramList(at, rec);
    } else {
        // The request list goes along so that the search spares its members.
        at = flPS2SearchVramChange(rec, list, count);
        if (at == -1) flPS2SystemError(0, "ERROR flPS2ReloadTexture flps2vram");
        ok = flPS2RewriteVramList(at, rec);
    }
    // A zero here means flPS2AddVramList found no free node.
    if (!ok) assertStop("Not Reload Texture @flReloadTexture");
}

// The synthesizer's channel layout and bytes per pixel of a storage format.
s32 formatBytes(u32 format) {
    // The 4-bit format gives 0, which callers use as the sign for two pixels per byte.
    switch (format) {
        case 0x00: case 0x01: return 4;
        case 0x02: case 0x0A: return 2;
        case 0x13: return 1;
        default: return 0;
    }
}

void fillLockContext(flTextureRec* rec, plContext* c, u32 flag) {
    rec->lock_flag = static_cast<u8>(flag);
    // Bit 1 of desc marks the record as locked until flPS2UnlockTexture clears it. It is set
    // before desc is copied, so the caller's context shows it too.
    rec->desc |= 2;
    c->desc = rec->desc;
    c->width = rec->width;
    c->height = rec->height;
    void* buf = copyOf(rec);
    // A record without its own copy gets temporary memory of the same size for the caller to fill.
    if (buf == nullptr) {
        // Compact through flCompact, which lets the packet list in flight
        // finish before blocks move.
        if (mflGetFreeSpace() < static_cast<s32>(rec->size)) flCompact();
        buf = mflTemporaryUse(static_cast<s32>(rec->size));
    }
    // Kept as a physical address, from which unlocking finds the temporary buffer again when there
    // is no memory handle.
    rec->lock_ptr = eePhys(buf);
    c->ptr = buf;
    c->bitdepth = formatBytes(rec->format);
    // Format 0x01 is stored in 4-byte words but has the channel layout of 24-bit colour, so 3 is
    // passed for it.
    if (c->bitdepth >= 2) plSetSynthesizerPixelFormat(&c->pixelformat, rec->format == 0x01 ? 3 : c->bitdepth);
    // A 64-pixel row takes 32 bytes at 4 bits per pixel and 256 bytes at 32 bits.
    c->pitch = c->bitdepth == 0 ? c->width / 2 : c->width * c->bitdepth;
}

// Finishes creation once the pixels are in the memory copy. An immediate part is placed and
// uploaded now. If no gap fits, nothing is evicted: the part turns on demand and waits for
// flReloadTexture. It counts as created either way.
s32 createPart(flTextureRec* rec, u32 word, u32 flag, s32* counter) {
    if (!onDemand(flag)) {
        if (flPS2GetVramFreeArea(1, &word)) {
            flPS2VramTrans(rec);
            flPS2VramTransEnd();
        } else {
            rec->flag = 4;
        }
    }
    ++*counter;
    return 1;
}

void releaseRecord(flTextureRec* rec) {
    // Order matters: DMA is ended first, because queued uploads were built from the copy about to
    // be released. The node must go before the record is cleared, since wkVram is the only way to
    // reach it.
    flPS2DmaTerminate();
    if (rec->wkVram) flPS2PushVramWork(rec->wkVram);
    if (rec->mem_handle) flPS2ReleaseSystemMemory(rec->mem_handle);
    *rec = flTextureRec{};
}

// Scales an 8-bit channel to `len` bits and puts it at `shift`.
u32 putChannel(u32 c8, s32 len, s32 shift, s32 mask) {
    if (len <= 0 || len > 8) return 0;
    // Keeps the channel's top bits: 255 into 5 bits at shift 10 gives 31 << 10, or 0x7C00. A
    // length of 0 or above 8 contributes nothing.
    return ((c8 >> (8 - len)) & static_cast<u32>(mask)) << shift;
}

u32 getChannel(u32 v, s32 len, s32 shift, s32 mask) {
    if (len <= 0 || len > 8) return 0;
    // The inverse fills the low bits with zeros, so a 5-bit 31 comes back as 248, not 255.
    return ((v >> shift) & static_cast<u32>(mask)) << (8 - len);
}

}  // namespace

// Empties the list, the node pool, the static areas and both record tables. TextureStartAdrs is
// left as it is, so it has to be set elsewhere.
void flPS2VramInit() {
    flCTH = 1;
    std::memset(flVramStatic, 0, sizeof flVramStatic);
    flVramStaticNum = 0;
    flVramList = nullptr;
    flVramNum = 0;
    for (flVramNode& n : flVramControl) clearNode(&n);
    // Start-up may run again on the same records (tests): no number and no
    // copy survives it, as the counters are cleared with it.
    for (flTextureRec& r : flTexture) r = flTextureRec{};
    for (flTextureRec& r : flPalette) r = flTextureRec{};
    flDebugRTNum = 0;
}

// Takes a fixed area from the bottom of texture memory by moving TextureStartAdrs up, and returns
// its first block. The whole list is evicted beforehand, because nodes placed from the old start
// would overlap the new area. Evicted textures return through flReloadTexture.
u32 flPS2GetStaticVramArea(u32 bytes) {
    if (flVramStaticNum >= 3) flPS2SystemError(0, "ERROR flPS2GetStaticVramArea flpsvram");
    while (flVramList) flPS2PushVramWork(flVramList);
    // Rounds up to 256-byte blocks and then to pages of 32 blocks: 10000 bytes are 40 blocks and
    // take 64.
    u32 blocks = (bytes + 255) / 256;
    blocks = (blocks + 31) & ~31u;
    flVramStaticArea* area = nullptr;
    for (flVramStaticArea& a : flVramStatic)
        if (!a.be_flag) {
            area = &a;
            break;
        }
    u32 base = flPs2State.TextureStartAdrs;
    area->be_flag = 1;
    area->tbp = static_cast<s16>(base);
    area->block_size = blocks;
    ++flVramStaticNum;
    flPs2State.TextureStartAdrs = base + blocks;
    return base;
}

// Finds a level's first block by adding the blocks of the levels before it. For a 256 x 256
// texture at 8 bits, level 1 starts 256 blocks after tbp and level 2 at 320. Returns -1 for a
// level or format the record does not have.
s32 flPS2GetVramTransAdrs(const flTextureRec* rec, s32 level) {
    if (level < 0 || static_cast<u32>(level) >= rec->tex_num) return -1;
    if (levelBytes(rec->format, 2, 2) == 0) return -1;
    s32 adrs = rec->tbp;
    u32 w = static_cast<u32>(rec->width), h = static_cast<u32>(rec->height);
    for (s32 n = 0; n < level; ++n) {
        u32 bytes = levelBytes(rec->format, w, h);
        adrs += static_cast<s32>((bytes + 255) / 256);
        w >>= 1;
        h >>= 1;
    }
    return adrs;
}

s32 flPS2GetVramSize() {
    s32 total = 0;
    for (const flVramNode* n = flVramList; n; n = n->child) {
        if (n->tbp == 0) flPS2SystemError(0, "ERROR flPS2GetVramSize flps2vram 1");
        // Adds up occupied blocks only; gaps between nodes and static areas are not counted.
        total += n->block_size;
    }
    return total;
}

// ---------------------------------------------------------------------------
// Numbers and descriptions

u32 flPS2GetTextureHandle() {
    // The number is not reserved here. The record becomes used when its description sets be_flag,
    // so a second call before that returns the same number.
    for (u32 i = 0; i < kTextureHandles; ++i)
        if (!flTexture[i].be_flag) return i + 1;
    flPS2SystemError(0, "ERROR flPS2GetTextureHandle flps2vram");
}

u32 flPS2GetPaletteHandle() {
    // The number comes back in the high half, ready to be used as a handle word without a texture
    // part.
    for (u32 i = 0; i < kPaletteHandles; ++i)
        if (!flPalette[i].be_flag) return (i + 1) << 16;
    flPS2SystemError(0, "ERROR flPS2GetPaletteHandle flps2vram");
}

// A description that ends early frees the number again, so that no
// half-filled record stays in use.
s32 flPS2GetTextureInfoFromContext(const plContext* bits, s32 bnum, u32 th, u32 flag) {
    flTextureRec* rec = textureOf(th & 0xFFFF);
    if (rec == nullptr) flPS2SystemError(0, "ERROR flPS2GetTextureInfoFromContext flps2vram");
    if (bnum >= 2) {
        // Seven levels at most, as the GS has address fields for six levels beyond the base.
        if (bnum >= 8) assertStop("Not supported mipmap texture @flPS2GetTextureInfoFromContext");
        // Each level must be exactly half the previous one: 256 x 128 has to be followed by 128 x
        // 64.
        for (s32 i = 1; i < bnum; ++i)
            if (bits[i].width * 2 != bits[i - 1].width || bits[i].height * 2 != bits[i - 1].height)
                assertStop("Not supported mipmap texture @flPS2GetTextureInfoFromContext");
    }
    *rec = flTextureRec{};
    rec->be_flag = 1;
    rec->flag = flag;
    // Size, depth and flags come from the first context; further contexts are only checked for
    // their dimensions.
    rec->desc = bits->desc;
    rec->width = static_cast<s16>(bits->width);
    rec->height = static_cast<s16>(bits->height);
    rec->tex_num = static_cast<u32>(bnum < 1 ? 1 : bnum);
    switch (bits->bitdepth) {
        case 4: rec->format = 0x00; break;
        case 3: rec->format = 0x01; break;
        case 2: rec->format = 0x02; break;
        case 1: rec->format = 0x13; break;
        case 0: rec->format = 0x14; break;
        default: assertStop("Not supported texture bit depth @flPS2GetTextureInfoFromContext");
    }
    rec->bitdepth = static_cast<u32>(bits->bitdepth);
    // Accepts powers of two from 32 to 1024. v & (v - 1) clears the lowest set bit, so 64 gives 0
    // and passes while 96 gives 64 and fails.
    auto supported = [](s32 v) { return v >= 32 && v <= 1024 && (v & (v - 1)) == 0; };
    if (!supported(bits->width)) {
        flLogOut("Not supported width...%d @flPS2GetTextureInfoFromContext", bits->width);
        *rec = flTextureRec{};
        return 0;
    }
    if (!supported(bits->height)) {
        flLogOut("Not supported height...%d @flPS2GetTextureInfoFromContext", bits->height);
        *rec = flTextureRec{};
        return 0;
    }
    rec->tw = log2Size(bits->width);
    rec->th = log2Size(bits->height);
    u32 pw, ph;
    pageShape(rec->format, &pw, &ph);
    u32 w = static_cast<u32>(bits->width), h = static_cast<u32>(bits->height);
    u32 blocks = 0, size = 0;
    for (u32 n = 0; n < rec->tex_num; ++n) {
        // Each level is rounded up to whole pages. A 64 x 64 level in 32-bit pixels spans 1 x 2
        // pages, or 64 blocks; a 32 x 32 level in 8-bit pixels still takes a full page of 32.
        blocks += ((w + (1u << pw) - 1) >> pw) * ((h + (1u << ph) - 1) >> ph) * 32;
        size += levelBytes(rec->format, w, h);
        w >>= 1;
        h >>= 1;
    }
    rec->block_size = static_cast<s16>(blocks);
    rec->block_align = 32;
    // Exact bytes of all levels, used for the copy in main memory, unlike the page-rounded
    // block_size.
    rec->size = size;
    return 1;
}

s32 flPS2GetPaletteInfoFromContext(const plContext* bits, u32 th, u32 flag) {
    flTextureRec* rec = paletteOf(th >> 16);
    if (rec == nullptr) flPS2SystemError(0, "ERROR flPS2GetPaletteInfoFromContext flps2vram");
    *rec = flTextureRec{};
    // A refusal here or below leaves the record cleared, so the number is free again.
    if (bits->height != 1) {
        flLogOut("Supported only 1 palette. Unallocatable. @flCreatePaletteHandle");
        return 0;
    }
    switch (bits->bitdepth) {
        case 4: rec->format = 0x00; break;
        case 3: rec->format = 0x01; break;
        case 2: rec->format = 0x02; break;
        default:
            flLogOut("Not supported texture bit depth @flCreatePaletteHandle");
            *rec = flTextureRec{};
            return 0;
    }
    rec->bitdepth = static_cast<u32>(bits->bitdepth);
    // 256 colours are stored as a 16 x 16 image. Any other width is treated as 16 colours in 8 x
    // 2.
    if (bits->width == 256) {
        rec->width = rec->height = 16;
    } else {
        rec->width = 8;
        rec->height = 2;
    }
    rec->desc = bits->desc;
    rec->flag = flag;
    rec->be_flag = 1;
    rec->tw = log2Size(rec->width);
    rec->th = log2Size(rec->height);
    rec->tex_num = 1;
    // Four blocks are 1024 bytes, enough for 256 entries of 4 bytes; 16-colour palettes reserve
    // the same.
    rec->block_size = 4;
    rec->block_align = 1;
    rec->size = levelBytes(rec->format, static_cast<u32>(rec->width), static_cast<u32>(rec->height));
    return 1;
}

// ---------------------------------------------------------------------------
// Pixel conversion

void flPS2ConvertContext(const plContext* src, const plContext* dst, u32 direction, u32 type) {
    // Converts pixel by pixel, taking channel positions from both pixel formats. Direction 0 goes
    // to the GS form and 1 comes back from it; type 1 is a 256-colour palette. The destination's
    // size sets the pixel count, so the source must hold at least as many.
    const plPixelFormat& s = src->pixelformat;
    const plPixelFormat& d = dst->pixelformat;
    const u8* in = static_cast<const u8*>(src->ptr);
    u8* out = static_cast<u8*>(dst->ptr);
    const u32 sb = static_cast<u32>(src->bitdepth), db = static_cast<u32>(dst->bitdepth);
    const u32 count = static_cast<u32>(dst->width) * static_cast<u32>(dst->height);
    for (u32 i = 0; i < count; ++i) {
        // The reordering by plCLUTIndex applies to the GS side only: to the read index when coming
        // back, and to the write index when going there.
        const u32 si = (type == 1 && direction == 1) ? plCLUTIndex(i) : i;
        const u32 di = (type == 1 && direction == 0) ? plCLUTIndex(i) : i;
        const u8* p = in + static_cast<size_t>(si) * sb;
        u32 v = 0;
        // Depths other than 2, 3 and 4 bytes leave v at 0.
        if (sb == 4) {
            std::memcpy(&v, p, 4);
        } else if (sb == 3) {
            v = p[0] | p[1] << 8 | static_cast<u32>(p[2]) << 16;
        } else if (sb == 2) {
            v = static_cast<u32>(p[0] | p[1] << 8);
        }
        u32 a = getChannel(v, s.al, s.as, s.am);
        // Only 32-bit sources have their alpha rescaled between 255 and the GS's 128. Going there
        // 255 becomes 128, 200 becomes 100 and 1 stays 1, so faint pixels do not vanish. Coming
        // back 128 becomes 255 and 100 becomes 200.
        if (sb == 4) {
            if (direction == 0)
                a = a == 255 ? 128 : a == 0 ? 0 : (a / 2 > 0 ? a / 2 : 1);
            else
                a = a == 128 ? 255 : a * 2;
        }
        // Each channel is widened to 8 bits and then cut to the target length, so formats of
        // different depth can be combined.
        const u32 o = putChannel(getChannel(v, s.rl, s.rs, s.rm), d.rl, d.rs, d.rm) |
                      putChannel(getChannel(v, s.gl, s.gs, s.gm), d.gl, d.gs, d.gm) |
                      putChannel(getChannel(v, s.bl, s.bs, s.bm), d.bl, d.bs, d.bm) | putChannel(a, d.al, d.as, d.am);
        u8* q = out + static_cast<size_t>(di) * db;
        if (db == 4) {
            std::memcpy(q, &o, 4);
        } else if (db == 3) {
            // Writes three separate bytes, low byte first, so that the neighbouring pixel is not
            // touched.
            q[0] = static_cast<u8>(o);
            q[1] = static_cast<u8>(o >> 8);
            q[2] = static_cast<u8>(o >> 16);
        } else if (db == 2) {
            const u16 h = static_cast<u16>(o);
            std::memcpy(q, &h, 2);
        }
    }
}

// Allocates the memory copy and fills it level by level. The record must already be described, as
// its size, format and level count are used here.
s32 flPS2ConvertTextureFromContext(const plContext* bits, u32 th) {
    flTextureRec* rec = textureOf(th & 0xFFFF);
    rec->mem_handle = flPS2GetSystemMemoryHandle(static_cast<s32>(rec->size), 2);
    u8* copy = copyOf(rec);
    u32 w = static_cast<u32>(rec->width), h = static_cast<u32>(rec->height);
    u32 offset = 0;
    for (u32 n = 0; n < rec->tex_num; ++n) {
        const plContext& from = bits[n];
        switch (from.bitdepth) {
            case 4: case 3: case 2: {
                plContext to{};
                to.width = static_cast<s32>(w);
                to.height = static_cast<s32>(h);
                to.bitdepth = from.bitdepth == 3 ? 4 : from.bitdepth;  // 24-bit kept as words
                to.ptr = copy + offset;
                // The layout follows the source depth, not to.bitdepth, so 24-bit pixels keep
                // their 24-bit channel positions inside 4-byte words.
                plSetSynthesizerPixelFormat(&to.pixelformat, from.bitdepth);
                flPS2ConvertContext(&from, &to, 0, 0);
                break;
            }
            // Indexed pixels have no channels to convert and are copied as they are.
            case 1: case 0: std::memcpy(copy + offset, from.ptr, levelBytes(rec->format, w, h)); break;
            default: flLogOut("Not supported texture bit depth @flPS2ConvertTextureFromContext"); break;
        }
        // Levels follow each other without padding, which is the layout transLevels reads.
        offset += levelBytes(rec->format, w, h);
        w >>= 1;
        h >>= 1;
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Creation, lock, unlock, release and purge

s32 flPS2CreateTextureHandle(u32 th, u32 flag) {
    // The palette half of the word is cut off, so only the texture itself is placed.
    return createPart(textureOf(th & 0xFFFF), th & 0xFFFF, flag, &flCTNum);
}

s32 flPS2CreatePaletteHandle(u32 th, u32 flag) {
    return createPart(paletteOf(th >> 16), th & 0xFFFF0000u, flag, &flPTNum);
}

// With pixels the image is converted, copied and handed to createPart. Without them space in video
// memory and an unfilled copy are reserved for a later lock and unlock. In that case a missing gap
// stops the program, whatever the mode. Returns 0 when the description is refused.
u32 flCreateTextureHandle(plContext* bits, u32 flag) {
    const u32 th = flPS2GetTextureHandle();
    if (!flPS2GetTextureInfoFromContext(bits, 1, th, flag)) return 0;
    flTextureRec* rec = &flTexture[th - 1];
    if (bits->ptr) {
        flPS2ConvertTextureFromContext(bits, th);
        flPS2CreateTextureHandle(th, flag);
        return th;
    }
    if (!flPS2GetVramFreeArea(1, &th))
        assertStop("Coundn't allocate texture. Need to call Compact function. @flCreateTextureHandle");
    rec->mem_handle = flPS2GetSystemMemoryHandle(static_cast<s32>(rec->size), 2);
    ++flCTNum;
    return th;
}

// Works like flCreateTextureHandle but returns the plain palette number, which a caller has to
// shift into the high half to build a handle word.
u32 flCreatePaletteHandle(plContext* bits, u32 flag) {
    const u32 th = flPS2GetPaletteHandle();
    if (!flPS2GetPaletteInfoFromContext(bits, th, flag)) return 0;
    flTextureRec* rec = &flPalette[(th >> 16) - 1];
    if (bits->ptr) {
        rec->mem_handle = flPS2GetSystemMemoryHandle(static_cast<s32>(rec->size), 2);
        plContext to{};
        to.width = rec->width == 16 ? 256 : 16;  // never more than the copy holds
        to.height = 1;
        to.bitdepth = bits->bitdepth;
        to.ptr = copyOf(rec);
        plSetSynthesizerPixelFormat(&to.pixelformat, bits->bitdepth);
        // Only 256-colour palettes are reordered for the GS; 16-colour ones keep their order.
        flPS2ConvertContext(bits, &to, 0, to.width == 256 ? 1 : 0);
        flPS2CreatePaletteHandle(th, flag);
        return th >> 16;
    }
    u32 word = th;
    if (!flPS2GetVramFreeArea(1, &word))
        assertStop("Coundn't allocate texture. Need to call Compact function. @flCreatePaletteHandle");
    rec->mem_handle = flPS2GetSystemMemoryHandle(static_cast<s32>(rec->size), 2);
    ++flPTNum;
    return th >> 16;
}

s32 flReleaseTextureHandle(u32 texture_handle) {
    flTextureRec* rec = usedTexture(texture_handle);
    // Releasing a number that is not in use, for example a second time, ends in flPS2SystemError.
    if (rec == nullptr) flPS2SystemError(0, "ERROR flReleaseTextureHandle flps2vram");
    releaseRecord(rec);
    --flCTNum;
    return 1;
}

s32 flReleasePaletteHandle(u32 palette_handle) {
    flTextureRec* rec = usedPalette(palette_handle);
    if (rec == nullptr) flPS2SystemError(0, "ERROR flReleasePaletteHandle flps2vram");
    releaseRecord(rec);
    --flPTNum;
    return 1;
}

// Gives the caller the main memory copy to edit. Changes reach video memory only through
// flUnlockTexture. Returns 0 for a number not in use.
s32 flLockTexture(const void*, u32 th, plContext* lpcontext, u32 flag) {
    flTextureRec* rec = usedTexture(th);
    if (rec == nullptr) return 0;
    fillLockContext(rec, lpcontext, flag);
    return 1;
}

s32 flLockPalette(const void*, u32 th, plContext* lpcontext, u32 flag) {
    flTextureRec* rec = usedPalette(th);
    if (rec == nullptr) return 0;
    fillLockContext(rec, lpcontext, flag);
    // Replaces the stored 16 x 16 or 8 x 2 shape with a single row of colours, so the pitch is
    // recomputed as well.
    lpcontext->width = rec->width == 16 ? 256 : 16;
    lpcontext->height = 1;
    lpcontext->pitch = lpcontext->width * lpcontext->bitdepth;
    return 1;
}

void flPS2UnlockTexture(flTextureRec* rec) {
    rec->desc &= ~2u;
    // A record that has never been locked has no new pixels to send.
    if (rec->lock_ptr == 0) return;
    // The copy may have moved by compaction since the lock: fetch it again.
    const u8* src = rec->mem_handle ? copyOf(rec) : static_cast<const u8*>(eePtr(rec->lock_ptr));
    // An on-demand record is dropped from video memory, so that the next flReloadTexture uploads
    // the edited copy. If it stayed resident, that call would skip it and the old pixels would be
    // drawn.
    if (onDemand(rec->flag)) {
        if (rec->wkVram) flPS2PushVramWork(rec->wkVram);
        return;
    }
    // An immediate record is resident; the guard keeps a hand-made one safe.
    if (!rec->vram_on_flag) return;
    // An immediate record keeps its place and is uploaded over the old pixels at once.
    transLevels(rec, src);
    flPS2VramTransEnd();
    ++flDebugRTNum;
}

s32 flUnlockTexture(u32 th) {
    flTextureRec* rec = usedTexture(th);
    if (rec == nullptr) return 0;
    flPS2UnlockTexture(rec);
    return 1;
}

s32 flUnlockPalette(u32 th) {
    flTextureRec* rec = usedPalette(th);
    if (rec == nullptr) return 0;
    flPS2UnlockTexture(rec);
    return 1;
}

// Frees only the video memory. The handle and the memory copy stay, and the texture is on demand
// from then on.
void flPS2PurgeTextureFromVRAM(u32 th) {
    flTextureRec* rec = usedTexture(th);
    if (rec == nullptr) hostFatalStop("assertion failed: flps2vram");
    if (rec->vram_on_flag) flPS2PushVramWork(rec->wkVram);
}

void flPS2PurgePaletteFromVRAM(u32 th) {
    flTextureRec* rec = usedPalette(th);
    if (rec == nullptr) hostFatalStop("assertion failed: flps2vram");
    if (rec->vram_on_flag) flPS2PushVramWork(rec->wkVram);
}

// ---------------------------------------------------------------------------
// Residency

s32 flReloadTexture(s32 count, const u32* texlist) {
    // Counts textures and palettes separately, so one handle word can add 2.
    s32 uploads = 0;
    for (s32 i = 0; i < count; ++i) {
        flTextureRec* parts[2] = {textureOf(texlist[i] & 0xFFFF), paletteOf(texlist[i] >> 16)};
        for (flTextureRec* rec : parts) {
            // Skips an absent half of the word and parts already resident, so naming a handle
            // twice uploads it once.
            if (rec == nullptr || rec->vram_on_flag) continue;
            reloadOne(rec, texlist, count);
            flPS2VramTrans(rec);
            ++uploads;
            ++flDebugRTNum;
        }
    }
    // One closing packet serves the whole batch, and none is queued when nothing was uploaded.
    if (uploads) flPS2VramTransEnd();
    return uploads;
}

// Places the missing parts of the listed handles in free gaps without evicting or uploading
// anything. The caller has to queue the transfer itself.
s32 flPS2GetVramFreeArea(s32 count, const u32* texlist) {
    for (s32 i = 0; i < count; ++i) {
        flTextureRec* parts[2] = {textureOf(texlist[i] & 0xFFFF), paletteOf(texlist[i] >> 16)};
        for (flTextureRec* rec : parts) {
            if (rec == nullptr || rec->vram_on_flag) continue;
            const s32 at = flPS2SearchVramSpace(rec->block_size, rec->block_align);
            if (at == -1 || !flPS2AddVramList(at, rec)) return 0;
        }
    }
    return 1;
}

// Returns the node after which a part fits, 0 for the start of texture memory, or -1 when there is
// no gap. flPS2AddVramList takes the result directly and computes the same aligned address from
// it.
s32 flPS2SearchVramSpace(s32 size, s32 align) {
    const s32 start = static_cast<s32>(flPs2State.TextureStartAdrs);
    const flVramNode* n = flVramList;
    if (n == nullptr) return 0;
    // Checks the gap in front of the first node, which opens when the former head has been
    // removed.
    if (n->tbp != start && n->tbp - start >= size) return 0;
    for (; n; n = n->child) {
        // The part would start at the aligned end of this node. If it ends at 100 and alignment is
        // 32, that is 128; with the next node at 200 there are 72 blocks, enough for 64.
        const s32 cand = alignUp(nodeEnd(n), align);
        if (n->child) {
            if (n->child->tbp > cand && n->child->tbp - cand >= size) return indexOf(n);
            continue;
        }
        if (nodeEnd(n) >= kVramEnd) return -1;
        // After the last node the limit is the end of video memory.
        return cand + size <= kVramEnd ? indexOf(n) : -1;
    }
    return -1;
}

// Looks for neighbouring nodes whose removal gives enough room and returns the first of them. Pass
// 0 considers only on-demand nodes; pass 1 also takes immediate ones. Members of the current
// request are spared in both.
s32 flPS2SearchVramChange(const flTextureRec* rec, const u32* texlist, s32 count) {
    const s32 size = rec->block_size, align = rec->block_align > 0 ? rec->block_align : 1;
    for (int pass = 0; pass < 2; ++pass) {
        auto evictable = [&](const flVramNode* n) {
            return (pass == 1 || onDemand(n->flag)) && !inRequest(n->tex_ptr, texlist, count);
        };
        const flVramNode* n = flVramList;
        while (n) {
            // flPS2RewriteVramList reuses this node's own address, so the address has to satisfy
            // the new part's alignment already.
            if (!evictable(n) || n->tbp % align != 0) {
                n = n->child;
                continue;
            }
            const flVramNode* next = n->child;
            const flVramNode* resume = n->child;
            bool found = false;
            for (;;) {
                if (next == nullptr) {
                    // When the run reaches the end of the list, the free space behind the last
                    // node counts as well.
                    found = kVramEnd - n->tbp >= size;
                    break;
                }
                // Measures from the first node to the next one kept, so gaps between the evicted
                // nodes are included.
                if (next->tbp - n->tbp >= size) {
                    found = true;
                    break;
                }
                // A node that must stay ends the run. The search resumes behind it, as no run can
                // cross it.
                if (!evictable(next)) {
                    resume = next->child;
                    break;
                }
                next = next->child;
            }
            if (found) return indexOf(n);
            n = resume;
        }
    }
    return -1;
}

// Inserts a node after the given one, or at the head for 0, and ties the record to it. Returns 0
// when the pool is empty. The caller must have checked that the part fits, since only the start
// address is tested here.
s32 flPS2AddVramList(s32 node, flTextureRec* rec) {
    flVramNode* prev = nodeOf(node);
    flVramNode* n = takeFreeNode();
    if (n == nullptr) return 0;
    const s32 start = static_cast<s32>(flPs2State.TextureStartAdrs);
    const s32 base = prev ? alignUp(nodeEnd(prev), rec->block_align) : start;
    if (base < start) flPS2SystemError(0, "ERROR flPS2AddVramList flps2vram 1");
    if (base >= kVramEnd) flPS2SystemError(0, "ERROR flPS2AddVramList flps2vram 2");
    n->parent = prev;
    n->child = prev ? prev->child : flVramList;
    // Both directions have to be kept, because flPS2PushVramWork unlinks a node through parent and
    // child.
    if (n->child) n->child->parent = n;
    if (prev)
        prev->child = n;
    else
        flVramList = n;
    placeRecord(n, rec, base);
    ++flVramNum;
    return 1;
}

// Gives the node's address to a new record. Following nodes are evicted until the distance to the
// next one covers the block size; the node itself stays in the list, so flVramNum does not change
// for it.
s32 flPS2RewriteVramList(s32 node, flTextureRec* rec) {
    flVramNode* n = nodeOf(node);
    if (n == nullptr) return flPS2AddVramList(0, rec);
    while (n->child && n->child->tbp - n->tbp < rec->block_size) flPS2PushVramWork(n->child);
    // The former owner must be marked as evicted before placeRecord overwrites tex_ptr, or it
    // would still count as resident.
    if (n->tex_ptr) evictRecord(n->tex_ptr);
    placeRecord(n, rec, n->tbp);
    return 1;
}

// Takes a node out of the list, marks its record as evicted and returns the node to the pool.
void flPS2PushVramWork(flVramNode* node) {
    if (node->parent)
        node->parent->child = node->child;
    else if (flVramList == node)
        flVramList = node->child;
    if (node->child) node->child->parent = node->parent;
    // Has to precede clearNode, which wipes the pointer to the record.
    if (node->tex_ptr) evictRecord(node->tex_ptr);
    clearNode(node);
    --flVramNum;
}

// Queues the upload of the memory copy. The record must have been placed, since the target
// addresses derive from its tbp.
void flPS2VramTrans(flTextureRec* rec) { transLevels(rec, copyOf(rec)); }

// Queues the end-of-load packet; call it once after the last upload of a batch.
void flPS2VramTransEnd() {
    auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(flPS2VIF1CalcEndLoadImageSize(), 16));
    flPS2VIF1MakeEndLoadImage(q, 1);
    flPS2DmaAddQueue2(0, eePhys(q) & 0x0FFFFFFF, eePhys(q), &flPs2VIF1Control);
}
