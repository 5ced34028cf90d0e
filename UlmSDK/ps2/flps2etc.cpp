/*
 * Hands out system memory by handle with a byte count per kind, runs a temporary buffer for packet
 * data, and turns image files into textures. Allocation can fall back on compaction, which first
 * lets the DMA lists finish. The texture loaders read a file into a separate heap block, describe
 * it in a texture record, copy the pixels into handle memory in the layout the GS side expects,
 * and then create the handle. Palette images do the same again for their palette and return both
 * numbers in one value.
 */
#include "UlmSDK/ps2/flps2etc.h"

#include <strings.h>

#include <cstring>
#include <vector>

#include "Host/kernel/ee_memory.h"
#include "UlmSDK/common/memmgr.h"
#include "UlmSDK/common/plcommon.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2file.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "UlmSDK/common/plapx.h"
#include "UlmSDK/common/plbmp.h"
#include "UlmSDK/common/plpic.h"
#include "UlmSDK/common/pltim2.h"

// The kind of each live block, at index handle - 1; set back to 0 on release.
u32 flDebugSysMem[4096];
u32 flDebugSysMemHandleNum;
u32 flDebugSysMemEtc;
u32 flDebugSysMemTexture;
u32 flDebugSysMemClay;
u32 flDebugSysMemMotion;

namespace {

// The byte counter of one kind; kinds outside 1..4 are not summed.
u32* kindCounter(u32 type) {
    switch (type) {
        case 1: return &flDebugSysMemEtc;
        case 2: return &flDebugSysMemTexture;
        case 3: return &flDebugSysMemClay;
        case 4: return &flDebugSysMemMotion;
        default: return nullptr;
    }
}

}  // namespace

// Tries mflRegisterS first and compacts only when that fails. Since compaction can move blocks, an
// address taken from a handle before this call has to be fetched again after it.
u32 flPS2GetSystemMemoryHandle(s32 len, s32 type) {
    u32 handle = mflRegisterS(len);
    if (handle == 0) {
        flCompact();
        handle = mflRegister(len);
        if (handle == 0) flPS2SystemError(0, "ERROR flPS2GetSystemMemoryHandle flps2etc");
    }
    flDebugSysMem[handle - 1] = static_cast<u32>(type);
    ++flDebugSysMemHandleNum;
    if (u32* c = kindCounter(static_cast<u32>(type))) *c += static_cast<u32>(len);
    return handle;
}

s32 flPS2ReleaseSystemMemory(u32 handle) {
    // The accounting follows only a live handle, so a refused release
    // changes nothing.
    if (handle != 0 && handle <= static_cast<u32>(sysmemmgr.cnt) && sysmemblock[handle - 1].len != 0) {
        // The kind and length are read while the handle is still live, before mflRelease below.
        if (u32* c = kindCounter(flDebugSysMem[handle - 1])) *c -= sysmemblock[handle - 1].len;
        flDebugSysMem[handle - 1] = 0;
        --flDebugSysMemHandleNum;
    }
    return mflRelease(handle);
}

void* flPS2GetSystemBuffAdrs(u32 handle) { return mflRetrieve(handle); }

void* flCompact() {
    // Blocks the list in flight reads must not move: let it finish first.
    flPS2DmaTerminate();
    void* front = mflCompact();
    flPS2ClayRetouchMaterialTag();
    return front;
}

void flPS2ClayRetouchMaterialTag() {}

// One buffer for each value of SystemIndex, matching the two DMA lists, so that new data does not
// overwrite what the sent list is still reading.
void flPS2SystemTmpBuffInit() {
    flPs2State.SystemTmpBuffHandle[0] = flPS2GetSystemMemoryHandle(static_cast<s32>(kSystemTmpBuffSize), 1);
    flPs2State.SystemTmpBuffHandle[1] = flPS2GetSystemMemoryHandle(static_cast<s32>(kSystemTmpBuffSize), 1);
    flPS2SystemTmpBuffFlush();
}

// Starts the buffer of the current SystemIndex from its beginning, which ends the life of whatever
// was handed out from it before. It has to come after the index is swapped, or it would reset the
// buffer of the list just sent.
void flPS2SystemTmpBuffFlush() {
    FL_PS2_STATE& st = flPs2State;
    st.SystemTmpBuffStartAdrs = eePhys(flPS2GetSystemBuffAdrs(st.SystemTmpBuffHandle[st.SystemIndex]));
    st.SystemTmpBuffNow = st.SystemTmpBuffStartAdrs;
    st.SystemTmpBuffEndAdrs = st.SystemTmpBuffStartAdrs + kSystemTmpBuffSize;
}

// Moves a pointer forward; pieces are not freed one by one but all together at the next flush.
// Align has to be a power of two, and zero or less counts as 1. With the pointer at 0x1004, align
// 16 and len 0x20, the piece starts at 0x1010 and the pointer moves to 0x1030.
void* flPS2GetSystemTmpBuff(s32 len, s32 align) {
    FL_PS2_STATE& st = flPs2State;
    // Worked in 64 bits: a huge length or a negative one (taken as huge)
    // fails the check instead of wrapping past it.
    const u64 a = align > 0 ? static_cast<u64>(align) : 1;
    const u64 start = (static_cast<u64>(st.SystemTmpBuffNow) + a - 1) & ~(a - 1);
    const u64 end = start + static_cast<u32>(len);
    if (end > st.SystemTmpBuffEndAdrs) {
        flPS2DmaWait();
        flPS2SystemError(0, "ERROR flPS2GetSystemTmpBuff flps2etc");
    }
    st.SystemTmpBuffNow = static_cast<u32>(end);
    return eePtr(static_cast<u32>(start));
}

void flMemset(void* dst, u32 pat, u32 size) { plMemset(dst, pat, size); }

// Copies upwards byte by byte, so overlapping ranges come out right only when dst lies below src.
void flMemcpy(void* dst, const void* src, u32 size) {
    u8* d = static_cast<u8*>(dst);
    const u8* s = static_cast<const u8*>(src);
    for (u32 i = 0; i < size; ++i) d[i] = s[i];
}

// One quadword at a time, loaded whole before it is stored, in ascending
// order as the 128-bit loop does.
void flPS2_Mem_move16_16A(const void* src, void* dst, u32 n) {
    const u8* s = static_cast<const u8*>(src);
    u8* d = static_cast<u8*>(dst);
    for (u32 i = 0; i < n; ++i) {
        u128 q;
        std::memcpy(&q, s + 16 * static_cast<size_t>(i), 16);
        std::memcpy(d + 16 * static_cast<size_t>(i), &q, 16);
    }
}

// The count n is in blocks of 64 bytes, and the source comes first, the reverse of flMemcpy.
void flPS2_Mem_move64(const void* src, void* dst, u32 n) {
    const u8* s = static_cast<const u8*>(src);
    u8* d = static_cast<u8*>(dst);
    for (u32 i = 0; i < n; ++i) {
        u128 q[4];
        std::memcpy(q, s + 64 * static_cast<size_t>(i), 64);
        std::memcpy(d + 64 * static_cast<size_t>(i), q, 64);
    }
}

// The count n is in quadwords, so n = 4 clears 64 bytes.
void flPS2_Clear_Mem16_16A(void* adrs, u32 n) { std::memset(adrs, 0, 16 * static_cast<size_t>(n)); }

namespace {

// The address holds only until the next allocation that compacts, so callers take it after
// allocating.
u8* copyOf(const flTextureRec& rec) { return static_cast<u8*>(flPS2GetSystemBuffAdrs(rec.mem_handle)); }

// Bytes of one level in the record's storage (24-bit keeps 4-byte room).
u32 storageBytes(u32 format, u32 w, u32 h) {
    switch (format) {
        case 0x02: case 0x0A: return w * h * 2;
        case 0x13: return w * h;
        case 0x14: return w * h / 2;
        default: return w * h * 4;
    }
}

// Bytes a level's pixels take in the image file.
u32 fileBytes(s32 bitdepth, u32 w, u32 h) { return bitdepth == 0 ? w * h / 2 : w * h * static_cast<u32>(bitdepth); }

// 24-bit pixels are kept as 4-byte words (alpha byte 0).
void widenRgb(u8* dst, const u8* src, u32 n) {
    for (u32 i = 0; i < n; ++i) {
        dst[i * 4] = src[i * 3];
        dst[i * 4 + 1] = src[i * 3 + 1];
        dst[i * 4 + 2] = src[i * 3 + 2];
        dst[i * 4 + 3] = 0;
    }
}

using ImageFn = u32 (*)(void*, size_t, u32);

// Reads the whole file into a heap block that nothing else can move or
// overlap while the texture is built from it.
u32 fromFile(const char* file, u32 flag, ImageFn build) {
    s32 len = flFileLength(file);
    if (len <= 0) return 0;
    void* image = eeMalloc(static_cast<size_t>(len));
    if (!image) return 0;
    u32 result = flFileRead(file, image, len) ? build(image, static_cast<size_t>(len), flag) : 0;
    eeFree(image);
    return result;
}

// The calls that differ between the two palette formats, so that fromIndexedImage can serve both.
struct IndexedReader {
    s32 (*levels)(void*, size_t);
    s32 (*contexts)(plContext*, void*, size_t);
    void* (*pixels)(void*, s32, size_t);
    s32 (*palette)(plContext*, void*, size_t);
    void* (*paletteData)(void*, size_t);
    bool reorder;     // the table is in linear order and goes into CLUT order
    s32 level_bias;   // added to the reader's count to give the levels
};

void* apxFirstPalette(void* file, size_t len) { return plAPXGetPaletteAddressFromImage(file, 0, len); }

// Returns the texture number in the low half and the palette number in the high half: texture 3
// with palette 5 gives 0x00050003. Images without a palette return the texture number alone, and
// failure returns 0.
u32 fromIndexedImage(const IndexedReader& r, void* image, size_t len, u32 flag) {
    u32 th = flPS2GetTextureHandle();
    s32 levels = r.levels(image, len) + r.level_bias;
    plContext ctx[7] = {};
    // The level count is checked before the reader fills ctx, which has room for 7.
    if (levels < 1 || levels > 7 || !r.contexts(ctx, image, len)) return 0;
    for (s32 n = 0; n < levels; ++n) {
        ctx[n].ptr = r.pixels(image, n, len);
        if (!ctx[n].ptr) return 0;
    }
    if (!flPS2GetTextureInfoFromContext(ctx, levels, th, flag)) return 0;
    flTextureRec& rec = flTexture[th - 1];
    rec.mem_handle = flPS2GetSystemMemoryHandle(static_cast<s32>(rec.size), 2);
    u8* copy = copyOf(rec);
    u32 w = static_cast<u32>(rec.width), h = static_cast<u32>(rec.height), offset = 0;
    for (s32 n = 0; n < levels; ++n) {
        if (ctx[0].bitdepth == 3)
            widenRgb(copy + offset, static_cast<const u8*>(ctx[n].ptr), w * h);
        else
            std::memcpy(copy + offset, ctx[n].ptr, fileBytes(ctx[0].bitdepth, w, h));
        if (ctx[0].bitdepth == 4) flPS2ConvertAlpha(copy + offset, static_cast<s32>(w), static_cast<s32>(h));
        // Steps by the stored size, not the file size, since widened pixels take more room. A
        // 64x32 image at one byte a pixel puts its levels at 0, 2048 and 2560.
        offset += storageBytes(rec.format, w, h);
        w >>= 1;
        h >>= 1;
    }
    flPS2CreateTextureHandle(th, flag);
    // Only formats 0x13 and 0x14 index a palette.
    if (rec.format != 0x13 && rec.format != 0x14) return th;

    u32 pth = flPS2GetPaletteHandle();
    plContext pal{};
    if (!r.palette(&pal, image, len) || !(pal.ptr = r.paletteData(image, len)) ||
        !flPS2GetPaletteInfoFromContext(&pal, pth, flag)) {
        // The texture already exists at this point, so it is released rather than left without its
        // palette.
        flReleaseTextureHandle(th);
        return 0;
    }
    flTextureRec& prec = flPalette[(pth >> 16) - 1];
    prec.mem_handle = flPS2GetSystemMemoryHandle(static_cast<s32>(prec.size), 2);
    u8* pcopy = copyOf(prec);
    s32 entries = prec.width * prec.height;
    // CLUT order differs from linear order for 256 entries but not for 16, so smaller tables are
    // copied as they are.
    if (r.reorder && pal.width == 256) {
        plContext to{};
        to.width = 256;
        to.height = 1;
        to.bitdepth = pal.bitdepth;
        to.ptr = pcopy;
        plSetSynthesizerPixelFormat(&to.pixelformat, pal.bitdepth);
        flPS2ConvertContext(&pal, &to, 0, 1);
    } else {
        std::memcpy(pcopy, pal.ptr, static_cast<size_t>(entries * pal.bitdepth));
        if (pal.bitdepth == 4) flPS2ConvertAlpha(pcopy, prec.width, prec.height);
    }
    flPS2CreatePaletteHandle(pth, flag);
    return th | pth;
}

// The record of one level of 24-bit (BMP, PIC RGB) or 32-bit (PIC RGBA)
// pixels, described; 0 when the records refuse its size.
u32 describeTrueColour(const plContext* ctx, u32 flag) {
    u32 th = flPS2GetTextureHandle();
    return flPS2GetTextureInfoFromContext(ctx, 1, th, flag) ? th : 0;
}

// The described record `th` gets its copy, filled.
u32 fromTrueColour(u32 th, const plContext* ctx, u32 flag, void (*fill)(const plContext&, u8*, void*, size_t),
                   void* image, size_t len) {
    flTextureRec& rec = flTexture[th - 1];
    rec.mem_handle = flPS2GetSystemMemoryHandle(static_cast<s32>(rec.size), 2);
    fill(*ctx, copyOf(rec), image, len);
    flPS2CreateTextureHandle(th, flag);
    return th;
}

// BMP rows run from the bottom up and store blue first, so row 0 of a 4-row image comes from file
// row 3 and bytes 0 and 2 of each pixel change places. The source steps by pitch because rows are
// padded to 4 bytes: 5 pixels use 15 bytes but take 16.
void fillBmp(const plContext& ctx, u8* out, void* image, size_t len) {
    const u8* rows = static_cast<const u8*>(plBMPGetPixelAddressFromImage(image, len));
    for (s32 y = 0; y < ctx.height; ++y) {
        const u8* src = rows + static_cast<size_t>(ctx.height - 1 - y) * static_cast<size_t>(ctx.pitch);
        u8* dst = out + static_cast<size_t>(y) * static_cast<size_t>(ctx.width) * 4;
        for (s32 x = 0; x < ctx.width; ++x) {
            dst[x * 4] = src[x * 3 + 2];
            dst[x * 4 + 1] = src[x * 3 + 1];
            dst[x * 4 + 2] = src[x * 3];
            dst[x * 4 + 3] = 0;
        }
    }
}

}  // namespace

// Picks the loader from the three characters after the last dot, ignoring case; further characters
// are not looked at. A name with no dot or another extension gives 0.
u32 flCreateTextureFromFile(const char* file, u32 flag) {
    const char* dot = std::strrchr(file, '.');
    if (!dot) return 0;
    auto is = [&](const char* ext) { return ::strncasecmp(dot + 1, ext, 3) == 0; };
    if (is("apx")) return flCreateTextureFromApx(file, flag);
    if (is("tm2")) return flCreateTextureFromTim2(file, flag);
    if (is("bmp")) return flCreateTextureFromBMP(file, flag);
    if (is("pic")) return flCreateTextureFromPIC(file, flag);
    return 0;
}

u32 flCreateTextureFromApx(const char* file, u32 flag) { return fromFile(file, flag, flCreateTextureFromApx_mem); }
u32 flCreateTextureFromTim2(const char* file, u32 flag) { return fromFile(file, flag, flCreateTextureFromTim2_mem); }
u32 flCreateTextureFromBMP(const char* file, u32 flag) { return fromFile(file, flag, flCreateTextureFromBMP_mem); }
u32 flCreateTextureFromPIC(const char* file, u32 flag) { return fromFile(file, flag, flCreateTextureFromPIC_mem); }

u32 flCreateTextureFromTim2_mem(void* image, size_t len, u32 flag) {
    // The reader's count is one less than the number of levels, hence the bias of 1, and its
    // palette is copied without reordering.
    static const IndexedReader tim2{plTIM2GetMipmapTextureNum, plTIM2SetContextFromImage,
                                    plTIM2GetPixelAddressFromImage, plTIM2SetPaletteContextFromImage,
                                    plTIM2GetPaletteAddressFromImage, false, 1};
    return fromIndexedImage(tim2, image, len, flag);
}

u32 flCreateTextureFromApx_mem(void* image, size_t len, u32 flag) {
    static const IndexedReader apx{plAPXGetMipmapTextureNum, plAPXSetContextFromImage, plAPXGetPixelAddressFromImage,
                                   plAPXSetPaletteContextFromImage, apxFirstPalette, true, 0};
    return fromIndexedImage(apx, image, len, flag);
}

u32 flCreateTextureFromBMP_mem(void* image, size_t len, u32 flag) {
    plContext ctx{};
    if (!plBMPSetContextFromImage(&ctx, image, len) || ctx.bitdepth != 3) return 0;
    // Checked before a record is taken, because fillBmp uses this address without testing it.
    if (!plBMPGetPixelAddressFromImage(image, len)) return 0;
    const u32 th = describeTrueColour(&ctx, flag);
    return th ? fromTrueColour(th, &ctx, flag, fillBmp, image, len) : 0;
}

u32 flCreateTextureFromPIC_mem(void* image, size_t len, u32 flag) {
    plContext ctx{};
    if (!plPICSetContextFromImage(&ctx, image, len) || (ctx.bitdepth != 3 && ctx.bitdepth != 4)) return 0;
    // The record's size limits come before the decoded pixels' buffer, which
    // the header's sizes alone would make up to 16 GiB; a file whose packets
    // break gives its number back.
    const u32 th = describeTrueColour(&ctx, flag);
    if (th == 0) return 0;
    std::vector<u8> px(static_cast<size_t>(ctx.width) * static_cast<size_t>(ctx.height) *
                       static_cast<size_t>(ctx.bitdepth));
    // A second context describes the decoded rows, which are packed with no padding, while ctx
    // keeps the description used for the record.
    plContext out = ctx;
    out.ptr = px.data();
    out.pitch = ctx.width * ctx.bitdepth;
    if (!plPICDecodeImage(&out, image, len)) {
        // Clearing the record frees the number that describeTrueColour took.
        flTexture[th - 1] = flTextureRec{};
        return 0;
    }
    if (ctx.bitdepth == 4) {
        // Halved in the decoded buffer, so the copy into the record can be a plain one.
        flPS2ConvertAlpha(px.data(), ctx.width, ctx.height);
        return fromTrueColour(
            th, &ctx, flag, [](const plContext&, u8* dst, void* decoded, size_t n) { std::memcpy(dst, decoded, n); },
            px.data(), px.size());
    }
    return fromTrueColour(
        th, &ctx, flag, [](const plContext&, u8* dst, void* decoded, size_t n) {
            widenRgb(dst, static_cast<const u8*>(decoded), static_cast<u32>(n / 3));
        },
        px.data(), px.size());
}

// Maps alpha from 0-255 to the GS range, where 128 is opaque. Only 255 becomes 128, and a nonzero
// alpha never drops to 0: 254 gives 127, and 1 stays 1. Pixels must be 4 bytes each and pass
// through once, since a second pass would turn 128 into 64.
void flPS2ConvertAlpha(void* pixels, s32 width, s32 height) {
    u8* p = static_cast<u8*>(pixels);
    for (s32 i = 0; i < width * height; ++i) {
        u8& a = p[i * 4 + 3];
        a = a >= 255 ? 128 : a == 0 ? 0 : (a / 2 > 0 ? a / 2 : 1);
    }
}
