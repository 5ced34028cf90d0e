/*
 * Draws textured quads from the current or a given picture set, and keeps cache textures whose
 * images live in main memory. The quad writers resolve texture and palette numbers into one code,
 * texture handle in the low 16 bits and palette handle in the high 16, and end in ppgWriteQuadOnly
 * or ppgWriteQuadOnly2. For cache textures, ppgSetupTexChunkSeqs builds the record,
 * ppgRenewDotDataSeqs writes cells into the memory image and marks it changed, and
 * ppgRenewTexChunkSeqs then copies marked images to their textures. The cell writer reads its
 * pixel order from dctex_linear, so ppgMakeConvTableTexDC has to fill that table first.
 */
#include "Source/Common/PPGWork.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Host/kernel/host_fatal.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2file.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "UlmSDK/ps2/ps2Quad.h"

// Table of 1024 s16 values (2048 bytes), one for each pixel of a 32x32 cell in row order. It is
// accessed by memcpy, so the bytes need no s16 alignment. While it is null, neither the table nor
// any cell is written.
u8* dctex_linear;

namespace {

// Screen area in the units of the vertex positions; ppgWriteQuadUseTrans drops quads and cells
// wholly outside it.
constexpr f32 kPictureW = 384.0f;
constexpr f32 kPictureH = 224.0f;

PPG_TEXTURE* texOf(PPG_TEXTURE* t) { return t != nullptr ? t : ppg_w.cur != nullptr ? ppg_w.cur->tex : nullptr; }

// With corners set, only vertices 0 and 3 are taken and 1 and 2 stay zero, so callers of the
// two-corner writers need not fill them.
seqsQuad quadOf(const VERTEX_ST* pos, u32 texCode, bool corners) {
    seqsQuad q{};
    for (int i = 0; i < 4; ++i) {
        if (corners && i != 0 && i != 3) continue;
        q.v[i] = flVec3{pos[i].x, pos[i].y, pos[i].z};
        q.t[i][0] = pos[i].s;
        q.t[i][1] = pos[i].t;
    }
    q.texCode = texCode;
    return q;
}

// The handle entry of texture number `tix`, null when none.
const PPG_HANDLE* entryOf(const PPG_TEXTURE* tex, s32 tix) {
    if (tex == nullptr || !tex->be || tex->handle == nullptr) return nullptr;
    // Subtracted in 64 bits so that extreme numbers can't overflow. With ixNum1st 100, number 103
    // is entry 3 and number 99 gives -1, hence null.
    const s64 i = static_cast<s64>(tix) - tex->ixNum1st;
    return i >= 0 && i < tex->total ? &tex->handle[i] : nullptr;
}

// Palette `cix` of the set counted from 0, the current one for cix < 0.
u16 paletteFromZero(const PPG_LIST* tb, s32 cix) {
    // Unlike texture numbers, cix is not reduced by the set's ixNum1st; it indexes the handle
    // table directly.
    if (cix < 0) return ppg_w.hanPal;
    const PPG_PALETTE* p = tb->pal;
    if (p == nullptr || !p->be || p->handle == nullptr || cix >= p->total) return 0;
    return p->handle[cix];
}

// The texture code of number `tix` of the set for the _B writers; 0 when
// the number has no texture.
u32 codeOf(const PPG_LIST* tb, s32 tix, s32 cix) {
    // A negative tix takes both current handles and ignores cix.
    if (tix < 0) return ppg_w.hanTex | static_cast<u32>(ppg_w.hanPal) << 16;
    const PPG_HANDLE* e = entryOf(tb->tex, tix);
    if (e == nullptr || e->handle == 0) return 0;
    // Bit 14 marks an indexed texture; the others carry palette 0 whatever cix says.
    const u16 pal = (e->state & 0x4000) ? paletteFromZero(tb, cix) : 0;
    return e->handle | static_cast<u32>(pal) << 16;
}

s16 twiddled(u32 i) {
    s16 v;
    std::memcpy(&v, dctex_linear + 2 * i, 2);
    return v;
}

// Bit k of v moves to bit 2k.
u32 spread(u32 v) {
    // For example 5 (binary 101) becomes 17 (binary 10001). Bits above bit 7 are dropped.
    u32 r = 0;
    for (u32 k = 0; k < 8; ++k) r |= ((v >> k) & 1u) << (2 * k);
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// Quad writers

s32 ppgWriteQuadOnly(const VERTEX_ST* pos, u32 col, u32 texCode) {
    flSetRenderState(FLRENDER_TEXSTAGE0, texCode);
    ps2SeqsRenderQuadInit_A();
    const seqsQuad q = quadOf(pos, texCode, false);
    const s32 r = ps2SeqsRenderQuad_A(&q, col);
    ps2SeqsRenderQuadEnd();
    return r;
}

// Two-corner form of ppgWriteQuadOnly: it hands over vertices 0 and 3 alone and draws through
// ps2SeqsRenderQuad_A2.
s32 ppgWriteQuadOnly2(const VERTEX_ST* pos, u32 col, u32 texCode) {
    flSetRenderState(FLRENDER_TEXSTAGE0, texCode);
    ps2SeqsRenderQuadInit_A();
    const seqsQuad q = quadOf(pos, texCode, true);
    const s32 r = ps2SeqsRenderQuad_A2(&q, col);
    ps2SeqsRenderQuadEnd();
    return r;
}

s32 ppgWriteQuadWithST_A(const VERTEX_ST* pos, u32 col) {
    return ppgWriteQuadOnly(pos, col, ppg_w.hanTex | static_cast<u32>(ppg_w.hanPal) << 16);
}

s32 ppgWriteQuadWithST_A2(const VERTEX_ST* pos, u32 col) {
    return ppgWriteQuadOnly2(pos, col, ppg_w.hanTex | static_cast<u32>(ppg_w.hanPal) << 16);
}

s32 ppgWriteQuadWithST_B(const VERTEX_ST* pos, u32 col, PPG_LIST* tb, s32 tix, s32 cix) {
    if (tb == nullptr) tb = ppg_w.cur;
    if (tb == nullptr) return ppgWriteQuadWithST_A(pos, col);
    const u32 code = codeOf(tb, tix, cix);
    // Only the texture half is tested, since the current handles can pair a palette with texture
    // 0, which makes the whole code nonzero with nothing to draw.
    if ((code & 0xFFFF) == 0) return 0;
    return ppgWriteQuadOnly(pos, col, code);
}

s32 ppgWriteQuadWithST_B2(const VERTEX_ST* pos, u32 col, PPG_LIST* tb, s32 tix, s32 cix) {
    if (tb == nullptr) tb = ppg_w.cur;
    if (tb == nullptr) return ppgWriteQuadWithST_A2(pos, col);
    const u32 code = codeOf(tb, tix, cix);
    if ((code & 0xFFFF) == 0) return 0;
    return ppgWriteQuadOnly2(pos, col, code);
}

// Draws a picture between corner pos[0] (top left) and pos[3] (bottom right), either whole or cell
// by cell from the table behind its chunk header. Returns 0 when the picture is off screen or
// lacks a texture or palette table, otherwise 1, even if each cell was clipped away. cix picks the
// palette of a whole picture; pal is added to each cell's own palette number instead.
s32 ppgWriteQuadUseTrans(const VERTEX_ST* pos, u32 col, PPG_LIST* tb, s32 tix, s32 cix, s32 flip, s32 pal) {
    const VERTEX_ST& p0 = pos[0];
    const VERTEX_ST& p3 = pos[3];
    if (p0.x >= kPictureW || p3.x < 0.0f || p0.y >= kPictureH || p3.y < 0.0f) return 0;
    if (tb == nullptr) tb = ppg_w.cur;
    if (tb == nullptr) {
        ppgWriteQuadWithST_A2(pos, col);
        return 1;
    }
    const PPG_TEXTURE* tex = tb->tex;
    const PPG_HANDLE* e = entryOf(tex, tix);
    if (e == nullptr || e->handle == 0) return 0;
    const bool indexed = (e->state & 0x4000) != 0;
    if (indexed && (tb->pal == nullptr || tb->pal->handle == nullptr)) return 0;

    // Memory images and numbers without a chunk have no cell table.
    const PPG_HEADER* ppg = nullptr;
    if (tex->srcAdrs != nullptr && tex->offset != nullptr && !(tex->flags & 0x80) && !(e->state & 0x8000) &&
        (e->state & 0xFFFu) < tex->textures)
        ppg = reinterpret_cast<const PPG_HEADER*>(tex->srcAdrs + tex->offset[e->state & 0xFFF]);
    const u32 cells = ppg != nullptr ? plReadBE16(ppg->transNums) : 0;

    if (cells == 0 || ppg->width == 0 || ppg->height == 0) {
        const u16 pl = indexed ? paletteFromZero(tb, cix) : 0;
        VERTEX_ST q[4] = {p0, {}, {}, p3};
        // The whole texture is mapped and the s and t in pos are ignored. Bit 0 of flip mirrors s,
        // bit 1 mirrors t.
        switch (flip) {
            case 0: q[0].s = 0; q[0].t = 0; q[3].s = 1; q[3].t = 1; break;
            case 1: q[0].s = 1; q[0].t = 0; q[3].s = 0; q[3].t = 1; break;
            case 2: q[0].s = 0; q[0].t = 1; q[3].s = 1; q[3].t = 0; break;
            default: q[0].s = 1; q[0].t = 1; q[3].s = 0; q[3].t = 0; break;
        }
        ppgWriteQuadOnly2(q, col, e->handle | static_cast<u32>(pl) << 16);
        return 1;
    }

    const u32 W = ppg->width, H = ppg->height;
    const f32 fw = static_cast<f32>(W), fh = static_cast<f32>(H);
    const f32 wq = p3.x - p0.x, hq = p3.y - p0.y;
    // Shifts the coordinates by half a screen pixel, but by no more than one texel, as width
    // counts 16-pixel units. For a 64-texel picture (fw 4) drawn 64 wide, this is min(0.0078,
    // 0.0156), half a texel.
    const f32 sadd = std::min(0.5f / wq, 1.0f / (16.0f * fw));
    const f32 tadd = std::min(0.5f / hq, 1.0f / (16.0f * fh));
    // The cell table starts right after the 16-byte header, three bytes a cell: palette number,
    // position, size.
    const u8* entry = reinterpret_cast<const u8*>(ppg) + 16;
    for (u32 n = 0; n < cells; ++n, entry += 3) {
        u16 pl = 0;
        if (indexed) pl = ppgGetUsingPaletteHandle(tb->pal, entry[0] + pal);
        // Position counts cells row by row, and the size nibbles hold width and height less one.
        // With W = 16, position 0x15 (21) is column 5, row 1, and size 0x10 is 2 wide, 1 high.
        const u32 cx = entry[1] % W, cy = entry[1] / W;
        const u32 w = (entry[2] >> 4) + 1u, h = (entry[2] & 15u) + 1u;
        VERTEX_ST q[4] = {};
        if (flip & 1) {
            q[3].x = p0.x + static_cast<f32>(W - cx) * wq / fw;
            // Subtracted as floats because cx + w can exceed W, which would wrap in unsigned
            // arithmetic. Mirroring turns columns 0 to 1 of a picture 4 wide into columns 3 to 4.
            q[0].x = p0.x + (static_cast<f32>(W) - static_cast<f32>(cx + w)) * wq / fw;
            q[3].s = static_cast<f32>(cx) / fw - sadd;
            q[0].s = static_cast<f32>(cx + w) / fw - sadd;
        } else {
            q[0].x = p0.x + static_cast<f32>(cx) * wq / fw;
            q[3].x = p0.x + static_cast<f32>(cx + w) * wq / fw;
            q[0].s = sadd + static_cast<f32>(cx) / fw;
            q[3].s = sadd + static_cast<f32>(cx + w) / fw;
        }
        if (flip & 2) {
            q[3].y = p0.y + static_cast<f32>(H - cy) * hq / fh;
            q[0].y = p0.y + (static_cast<f32>(H) - static_cast<f32>(cy + h)) * hq / fh;
            q[3].t = static_cast<f32>(cy) / fh - tadd;
            q[0].t = static_cast<f32>(cy + h) / fh - tadd;
        } else {
            q[0].y = p0.y + static_cast<f32>(cy) * hq / fh;
            q[3].y = p0.y + static_cast<f32>(cy + h) * hq / fh;
            q[0].t = tadd + static_cast<f32>(cy) / fh;
            q[3].t = tadd + static_cast<f32>(cy + h) / fh;
        }
        q[0].z = p0.z;
        q[3].z = p3.z;
        if (q[0].x < kPictureW && q[3].x >= 0.0f && q[0].y < kPictureH && q[3].y >= 0.0f)
            ppgWriteQuadOnly2(q, col, e->handle | static_cast<u32>(pl) << 16);
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Cache textures

s32 ppgSetupTexChunkSeqs(PPG_TEXTURE* tch, const PPG_HEADER* ppg, void* adrs, s32 ixNum1st, s32 ixNums,
                         u32 attribute) {
    // Sets up ixNums textures of one format, taken from the header ppg, over consecutive images at
    // adrs. The record keeps that pointer, so the buffer needs ixNums times pitch times height
    // bytes and must outlive the record. The code relies on hostFatalStop not returning.
    tch = texOf(tch);
    if (tch == nullptr) hostFatalStop("ppgSetupTexChunkSeqs: no texture record");
    if (tch->be) hostFatalStop("ppgSetupTexChunkSeqs: the record is already set up");
    plContext ctx;
    ppgSetupContextFromPPG(ppg, &ctx);
    const u32 bytes = static_cast<u32>(ctx.pitch) * static_cast<u32>(ctx.height);
    if (ixNums < 0 || ixNums > 0xFFFF) hostFatalStop("ppgSetupTexChunkSeqs: bad number of textures");
    if (adrs == nullptr && ixNums != 0) hostFatalStop("ppgSetupTexChunkSeqs: no images");
    auto* images = static_cast<u8*>(adrs);
    if (images != nullptr) std::memset(images, 0, static_cast<size_t>(ixNums) * bytes);
    tch->be = 0;
    tch->flags = 0x80;
    tch->arCnt = tch->arInit = 0;
    tch->total = tch->textures = tch->accnum = static_cast<u16>(ixNums);
    tch->ixNum1st = ixNum1st;
    tch->offset = nullptr;
    tch->srcAdrs = images;
    // The size of one image, not of the whole buffer; the renew functions use it as the stride
    // between images.
    tch->srcSize = bytes;
    tch->handle = static_cast<PPG_HANDLE*>(ppgMallocF(static_cast<u32>(ixNums) * sizeof(PPG_HANDLE)));
    if (tch->handle == nullptr) {
        flLogOut("%s", "テクスチャハンドル記憶領域が確保できませんでした。\n");
        hostFatalStop("ppgSetupTexChunkSeqs: no room for the handle table");
    }
    const u16 state = (ppg->pixel & 3) < 2 ? 0x4000 : 0;
    // Each entry gets handle 0 and its indexed bit before any texture is created.
    for (s32 i = 0; i < ixNums; ++i) tch->handle[i] = PPG_HANDLE{0, state};
    for (s32 i = 0; i < ixNums; ++i) {
        ctx.ptr = images + static_cast<size_t>(i) * bytes;
        const u32 th = flCreateTextureHandle(&ctx, attribute);
        if (th == 0) {
            for (s32 k = 0; k < i; ++k) flReleaseTextureHandle(tch->handle[k].handle);
            ppgFree(tch->handle);
            tch->handle = nullptr;
            flLogOut("%s", "テクスチャハンドルの取得に失敗しました。\n");
            hostFatalStop("ppgSetupTexChunkSeqs: no texture handle");
        }
        tch->handle[i].handle = static_cast<u16>(th);
    }
    // Set last, because entryOf finds nothing in a record while be is 0.
    tch->be = 1;
    return 1;
}

void ppgRenewDotDataSeqs(PPG_TEXTURE* tch, s32 gix, const void* srcRam, u32 code, u32 size) {
    tch = texOf(tch);
    // Only memory images take cells; a stream record's source is its file.
    if (tch == nullptr || !(tch->flags & 0x80)) return;
    const PPG_HANDLE* found = entryOf(tch, gix);
    if (found == nullptr || found->handle == 0) return;
    PPG_HANDLE& e = tch->handle[found - tch->handle];
    // Tells ppgRenewTexChunkSeqs to copy this image on its next call.
    e.state |= 0x2000;

    u32 bpp, side, x, y;
    // The byte size alone gives both cell side and pixel width: 512 is 16 x 16 x 2. Other sizes
    // write nothing.
    switch (size) {
        case 2048: bpp = 2; side = 32; break;
        case 1024: bpp = 1; side = 32; break;
        case 512: bpp = 2; side = 16; break;
        case 256: bpp = 1; side = 16; break;
        case 128: bpp = 2; side = 8; break;
        case 64: bpp = 1; side = 8; break;
        default: return;
    }
    if (side == 32) {
        // Large cells lie in an 8 by 8 grid: code 10 is column 2, row 1, so x = 64, y = 32.
        x = (code & 7) * 32;
        y = ((code >> 3) & 7) * 32;
    } else {
        // Cells of 16 and 8 pixels share a 16-pixel grid, an 8-pixel one filling the top left
        // quarter of its place. Code 0x23 gives x = 48, y = 32.
        x = (code & 15) * 16;
        y = (code >> 4) * 16;
    }
    if (srcRam == nullptr || dctex_linear == nullptr || tch->srcAdrs == nullptr) return;
    // Images are addressed as 256 pixels a row.
    const u32 row = 256 * bpp;
    // A cell outside the image is not written.
    if (static_cast<u64>(y + side) * row > tch->srcSize) return;
    u8* image = tch->srcAdrs + static_cast<size_t>(found - tch->handle) * tch->srcSize;
    const auto* src = static_cast<const u8*>(srcRam);
    // side is a power of two, so this works as a mask that keeps reads within the side * side
    // source pixels whatever the table holds.
    const u32 last = side * side - 1;
    for (u32 ty = 0; ty < side; ++ty) {
        u8* out = image + static_cast<size_t>(y + ty) * row + static_cast<size_t>(x) * bpp;
        for (u32 tx = 0; tx < side; ++tx, out += bpp) {
            // The table row is always 32 entries long, also for smaller cells, whose indices are
            // the low part of the same interleaved order.
            const u32 at = static_cast<u32>(static_cast<u16>(twiddled(ty * 32 + tx))) & last;
            std::memcpy(out, src + static_cast<size_t>(at) * bpp, bpp);
        }
    }
}

// Copies only images marked as changed and clears their marks. Returns 0 for a record that isn't
// set up; one that isn't a memory image needs no copy and returns 1.
s32 ppgRenewTexChunkSeqs(PPG_TEXTURE* tch) {
    tch = texOf(tch);
    if (tch == nullptr || !tch->be || tch->handle == nullptr) return 0;
    if (!(tch->flags & 0x80) || tch->srcAdrs == nullptr) return 1;
    for (u32 i = 0; i < tch->total; ++i) {
        PPG_HANDLE& e = tch->handle[i];
        if (!(e.state & 0x2000)) continue;
        e.state &= static_cast<u16>(~0x2000u);
        if (e.handle == 0) continue;
        plContext ctx{};
        if (!flLockTexture(nullptr, e.handle, &ctx, 3)) continue;
        const u32 room = static_cast<u32>(ctx.pitch) * static_cast<u32>(ctx.height);
        // The count is in 64-byte units and limited to the smaller of image and locked texture, so
        // a 65536-byte image takes 1024 units.
        flPS2_Mem_move64(tch->srcAdrs + static_cast<size_t>(i) * tch->srcSize, ctx.ptr,
                         std::min(tch->srcSize, room) / 64);
        flUnlockTexture(e.handle);
    }
    return 1;
}

void ppgMakeConvTableTexDC() {
    if (dctex_linear == nullptr) return;
    s16 seed[32], seedAdd[16];
    // Column bits go to the odd bits of the index, row bits to the even ones. Each j fills two
    // rows, 2j and 2j + 1, which differ only in bit 0. Column 3 of row 2 gives 10 + 4 = 14; the
    // last pixel gives 1023.
    for (u32 i = 0; i < 32; ++i) seed[i] = static_cast<s16>(spread(i) << 1);
    for (u32 j = 0; j < 16; ++j) seedAdd[j] = static_cast<s16>(spread(j) << 2);
    for (u32 j = 0; j < 16; ++j) {
        for (u32 i = 0; i < 32; ++i) {
            const s16 even = static_cast<s16>(seed[i] + seedAdd[j]);
            const s16 odd = static_cast<s16>(even + 1);
            std::memcpy(dctex_linear + 2 * (j * 64 + i), &even, 2);
            std::memcpy(dctex_linear + 2 * (j * 64 + 32 + i), &odd, 2);
        }
    }
}
