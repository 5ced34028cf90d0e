/*
 * Turns chunk streams of packed textures and palettes into handles of the graphics library. A
 * texture record passes through three stages: the first indexes the stream's texture chunks, the
 * second ties a texture number to the next chunk, and the third decodes that chunk and creates its
 * handle; a palette record is filled in one call. Tables and decode buffers share the heap in
 * ppg_w, so ppg_Initialize has to run first. A null record usually means the one in the current
 * list. Damaged streams and failed allocations stop the program, and a record closes once a check
 * finds no handle left in it.
 */
#include "Source/Common/PPGFile.h"

#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "Host/kernel/host_fatal.h"
#include "Source/Compress/ppgDecompress.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/texcash.h"
#include "UlmSDK/ps2/flps2file.h"
#include "UlmSDK/ps2/flps2vram.h"

PPG_WORK ppg_w;
// Highest colour index for each value of the low two bits of c_mode; ppgSetupPalChunk adds one to
// get the colours per palette, so mode 1 gives 64.
const u8 pplColorModeWidth[4] = {15, 63, 255, 0};

PPG_TEXTURE ppgBgTex[4];
PPG_TEXTURE ppgRwBgTex, ppgAkeTex, ppgAkaneTex;
PPG_PALETTE ppgAkePal, ppgAkanePal;
PPG_TEXTURE ppgScrTex;
PPG_PALETTE ppgScrPal, ppgScrPalFace, ppgScrPalShot, ppgScrPalOpt;
PPG_TEXTURE ppgOpnBgTex, ppgTitleTex, ppgWarTex, ppgVorLogoTex;
PPG_PALETTE ppgWarPal, ppgAdxPal, ppgVorLogoPal;

namespace {

// 16 is the smallest unit mmHeapInitialize accepts, and also what each block pays for its header.
constexpr s32 kPpgUnit = 16;
// The chunk index of a handle's state word has 12 bits.
constexpr u32 kMaxTextureChunks = 0x1000;

const char kNoTexture[] = "テクスチャデータが見つかりませんでした。\n";
const char kTooManyAssigns[] = "ハンドル取得処理がテクスチャチャンクに格納されているデータ数以上に呼ばれました。\n";
const char kSourceLost[] = "テクスチャチャンクデータが既に失われています。\n";
const char kNoTexDecodeRoom[] = "テクスチャデータ展開領域が確保できませんでした。\n";
const char kTexDecodeFailed[] = "テクスチャデータの解凍に失敗しました。\n";
const char kNoTexHandle[] = "テクスチャハンドルの取得に失敗しました。\n";
const char kNoPalDecodeRoom[] = "パレットデータ解凍領域の確保に失敗しました。\n";
const char kPalDecodeFailed[] = "パレットデータの解凍に失敗しました。\n";
const char kNoPalHandle[] = "パレットハンドルの取得に失敗しました。\n";
const char kNoPalHandleDir[] = "パレットハンドルの取得に失敗しました。( dir )\n";
const char kCmpDecodeFailed[] = "圧縮データの解凍に失敗しました。\n";
const char kNoHandleTable[] = "テクスチャハンドル記憶領域が確保できませんでした。\n";
const char kNoOffsetTable[] = "テクスチャデータオフセットテーブルの記憶領域が確保できませんでした。\n";

// The log line (when the failure has one), then the endless loop.
[[noreturn]] void ppgStop(const char* line, const std::string& why) {
    if (line != nullptr) flLogOut("%s", line);
    hostFatalStop(why.c_str());
}

[[noreturn]] void damagedStream(const char* who, u64 at) {
    flLogOut("チャンクデータが不正です。オフセット：%llu\n", static_cast<unsigned long long>(at));
    hostFatalStop((std::string(who) + ": damaged chunk stream at offset " + std::to_string(at)).c_str());
}

// The result is still null when there is no current list or the list has no texture, so callers
// have to test it.
PPG_TEXTURE* texOf(PPG_TEXTURE* t) { return t != nullptr ? t : ppg_w.cur != nullptr ? ppg_w.cur->tex : nullptr; }
PPG_PALETTE* palOf(PPG_PALETTE* p) { return p != nullptr ? p : ppg_w.cur != nullptr ? ppg_w.cur->pal : nullptr; }

bool tagIs(const u8* chunk, const char* tag) { return std::memcmp(chunk, tag, 4) == 0; }

enum class Walk { End, Stopped, Damaged };

// Visits the chunks of a stream up to "pEND"; `visit` returns true to stop
// at a chunk. A chunk under 16 bytes, one running past the data, a texture
// chunk whose cell table runs past the chunk, or no "pEND" within the data
// make the stream damaged, with `*bad` the offset of the faulty chunk.
template <typename Visit>
Walk walkChunks(const u8* src, u32 size, u64* bad, Visit&& visit) {
    // With no source the size counts as 0, so the first bound test reports damage at offset 0 and
    // nothing is read.
    if (src == nullptr) size = 0;
    u64 at = 0;
    for (;;) {
        *bad = at;
        // The end tag needs just its own four bytes, so it may close the data without a length
        // field. `at` has 64 bits, so adding a 32-bit length to it cannot wrap.
        if (at + 4 > size) return Walk::Damaged;
        const u8* c = src + at;
        if (tagIs(c, "pEND")) return Walk::End;
        if (at + 8 > size) return Walk::Damaged;
        const u32 len = plReadBE32(c + 4);
        if (len < 16 || at + len > size) return Walk::Damaged;
        // The cell table follows the 16-byte header with three bytes an entry: 10 entries need a
        // chunk of at least 46 bytes.
        if (tagIs(c, "pTEX") && 16u + 3u * plReadBE16(c + 14) > len) return Walk::Damaged;
        if (visit(static_cast<u32>(at), c)) return Walk::Stopped;
        // Chunks start on 4-byte boundaries relative to the stream: a length of 18 moves on by 20.
        // As a length is at least 16, the walk always advances and must end.
        at += (static_cast<u64>(len) + 3) & ~u64{3};
    }
}

// Offset of the num-th chunk tagged `tag`, -1 when "pEND" comes first.
s64 findChunk(const char* who, const u8* src, u32 size, const char* tag, s32 num) {
    if (num < 0) return -1;
    s32 seen = 0;
    u32 found = 0;
    u64 bad = 0;
    Walk w = walkChunks(src, size, &bad, [&](u32 at, const u8* c) {
        if (!tagIs(c, tag)) return false;
        // `num` counts from 0 among chunks of this tag only: 2 skips two matches and stops at the
        // third.
        if (seen++ < num) return false;
        found = at;
        return true;
    });
    if (w == Walk::Damaged) damagedStream(who, bad);
    return w == Walk::Stopped ? static_cast<s64>(found) : -1;
}

// Stored multi-byte pixels and colours are big-endian: turned per 32-bit
// word or per 16-bit unit.
void turnBytes(u8* p, u32 len, bool words) {
    // Bytes 11 22 33 44 become 44 33 22 11 as a word, or 22 11 44 33 as two units. A remainder too
    // short for a whole unit is left as it is.
    if (words) {
        for (u32 i = 0; i + 4 <= len; i += 4) {
            std::swap(p[i], p[i + 3]);
            std::swap(p[i + 1], p[i + 2]);
        }
    } else {
        for (u32 i = 0; i + 2 <= len; i += 2) std::swap(p[i], p[i + 1]);
    }
}

// Derives the mask from the width: 5 bits give 31, and a width of 0 gives an empty mask.
void setChannel(s32* l, s32* s, s32* m, s32 bits, s32 shift) {
    *l = bits;
    *s = shift;
    *m = bits ? (1 << bits) - 1 : 0;
}

// The colour fields of a layout code; false for an unknown code.
bool setLayout(plPixelFormat* pf, u16 form) {
    *pf = plPixelFormat{};
    // The reset above matters for 0x0565, which sets no alpha fields, and for an unknown code,
    // which sets none at all.
    switch (form) {
        case 0x8888:
            setChannel(&pf->rl, &pf->rs, &pf->rm, 8, 16);
            setChannel(&pf->gl, &pf->gs, &pf->gm, 8, 8);
            setChannel(&pf->bl, &pf->bs, &pf->bm, 8, 0);
            setChannel(&pf->al, &pf->as, &pf->am, 8, 24);
            return true;
        case 0x4444:
            setChannel(&pf->rl, &pf->rs, &pf->rm, 4, 8);
            setChannel(&pf->gl, &pf->gs, &pf->gm, 4, 4);
            setChannel(&pf->bl, &pf->bs, &pf->bm, 4, 0);
            setChannel(&pf->al, &pf->as, &pf->am, 4, 12);
            return true;
        case 0x0565:
            setChannel(&pf->rl, &pf->rs, &pf->rm, 5, 11);
            setChannel(&pf->gl, &pf->gs, &pf->gm, 6, 5);
            setChannel(&pf->bl, &pf->bs, &pf->bm, 5, 0);
            return true;
        case 0x1555:
            setChannel(&pf->rl, &pf->rs, &pf->rm, 5, 10);
            setChannel(&pf->gl, &pf->gs, &pf->gm, 5, 5);
            setChannel(&pf->bl, &pf->bs, &pf->bm, 5, 0);
            setChannel(&pf->al, &pf->as, &pf->am, 1, 15);
            return true;
        default:
            return false;
    }
}

// Frees the two tables without releasing the handles in them, so no entry may still hold one. It
// also serves a half-built record, because freeing null does nothing.
void dropTexTables(PPG_TEXTURE* t) {
    ppgFree(t->handle);
    ppgFree(t->offset);
    t->handle = nullptr;
    t->offset = nullptr;
    t->be = 0;
}

// Zero entries mark handles that were not created, which lets a set-up that failed midway be
// undone. The table therefore has to be zeroed before the first handle is made.
void releasePalHandles(PPG_PALETTE* p) {
    if (p->handle != nullptr)
        for (u32 i = 0; i < p->total; ++i)
            if (p->handle[i] != 0) {
                flReleasePaletteHandle(p->handle[i]);
                p->handle[i] = 0;
            }
    ppgFree(p->handle);
    p->handle = nullptr;
    p->be = 0;
}

// One handle per palette: palette i starts at i x `step` and its handle
// reads a window of `ctx.pitch` bytes; where the window runs past the
// `avail` bytes of colour data the entries are zero. False when a handle
// cannot be had.
bool createPalHandles(PPG_PALETTE* p, plContext ctx, const u8* colours, u32 step, u64 avail) {
    // The window can be wider than the step. Two palettes of 64 two-byte colours lie 128 bytes
    // apart in 256 bytes of data, yet each handle reads 512. Palette 1 starts at 128, so 128 bytes
    // are copied into the tail and the other 384 are zero.
    const u32 window = static_cast<u32>(ctx.pitch);
    // Room for the widest window, 256 colours of four bytes.
    std::array<u8, 256 * 4> tail{};
    for (u32 i = 0; i < p->total; ++i) {
        const u64 start = static_cast<u64>(i) * step;
        if (start + window <= avail) {
            ctx.ptr = const_cast<u8*>(colours + start);
        } else {
            tail.fill(0);
            if (start < avail) std::memcpy(tail.data(), colours + start, static_cast<size_t>(avail - start));
            ctx.ptr = tail.data();
        }
        const u32 h = flCreatePaletteHandle(&ctx, 0);
        // Handles already made stay in the table; both callers then hand them to
        // releasePalHandles.
        if (h == 0) return false;
        p->handle[i] = static_cast<u16>(h);
    }
    return true;
}

void purgeIfSet(PPG_TEXTURE* t) {
    if (t->be) ppgPurgeTextureFromVRAM(t);
}

void purgeIfSet(PPG_PALETTE* p) {
    if (p->be) ppgPurgePaletteFromVRAM(p);
}

// These two palettes belong to colQon_w and are purged along with several of the groups in
// ppgPurgeFromVRAM.
void purgeGhosts() {
    purgeIfSet(&colQon_w.palDC);
    purgeIfSet(&colQon_w.palVX9);
}

}  // namespace

// ---------------------------------------------------------------------------
// Heap and current selection

void ppg_Initialize(void* lcmAdrs, s32 lcmSize) {
    // Running this again rebuilds the heap as empty, so tables and buffers handed out before would
    // no longer be tracked and freeing them would stop the program.
    if (lcmAdrs == nullptr) hostFatalStop("ppg_Initialize: no buffer for the PPG heap");
    mmHeapInitialize(&ppg_w.mm, lcmAdrs, lcmSize, kPpgUnit, "- ppg -");
}

// Tables are taken with flag 0 and decode buffers with flag 1, so within one large gap they grow
// from opposite ends.
void* ppgMallocF(u32 size) { return mmAlloc(&ppg_w.mm, size, 0); }
void* ppgMallocR(u32 size) { return mmAlloc(&ppg_w.mm, size, 1); }
void ppgFree(void* adrs) { mmFree(&ppg_w.mm, adrs); }
void* ppgPullDecBuff(u32 size) { return ppgMallocR(size); }
void ppgPushDecBuff(void* adrs) { ppgFree(adrs); }

// Stores the pointer alone, so the list has to outlive its use as the current selection.
void ppgSetupCurrentDataList(PPG_LIST* dlist) { ppg_w.cur = dlist; }

void ppgSetupCurrentPaletteNumber(PPG_PALETTE* pal, s32 num) {
    pal = palOf(pal);
    if (pal == nullptr || !pal->be || pal->handle == nullptr) return;
    // `num` is a plain index from 0 here, not offset by ixNum1st as in ppgGetUsingPaletteHandle. A
    // number out of range keeps the previous selection.
    if (num >= 0 && num < pal->total) ppg_w.hanPal = pal->handle[num];
}

// ---------------------------------------------------------------------------
// Pixel contexts

void ppgSetupContextFromPPG(const PPG_HEADER* ppg, plContext* bits) {
    *bits = plContext{};
    // Sizes are stored in units of 16 pixels: a width byte of 8 means 128 pixels.
    bits->width = ppg->width * 16;
    bits->height = ppg->height * 16;
    // The low two bits of `pixel` choose the depth: 0 is a 4-bit index, 1 an 8-bit index, 2 two
    // bytes and 3 four bytes. `bitdepth` counts bytes, hence 0 for the 4-bit case, whose pitch is
    // half the width: 128 pixels take 64 bytes.
    switch (ppg->pixel & 3) {
        case 0:
            bits->desc = 4u | ((ppg->pixel & 0x20) ? 0x20u : 0x10u);
            bits->bitdepth = 0;
            bits->pitch = bits->width / 2;
            break;
        case 1:
            bits->desc = 4;
            bits->bitdepth = 1;
            bits->pitch = bits->width;
            break;
        default:
            bits->bitdepth = (ppg->pixel & 3) == 2 ? 2 : 4;
            bits->pitch = bits->width * bits->bitdepth;
            setLayout(&bits->pixelformat, plReadBE16(ppg->formARGB));
            break;
    }
}

void ppgSetupContextFromPPL(const PPL_HEADER* ppl, plContext* bits) {
    *bits = plContext{};
    const u16 form = plReadBE16(ppl->formARGB);
    // Every mode but 0 gets 256 entries, even where the palette has fewer colours;
    // createPalHandles fills what the data does not cover.
    bits->width = (ppl->c_mode & 3) == 0 ? 16 : 256;
    bits->height = 1;
    bits->bitdepth = form == 0x8888 ? 4 : 2;
    bits->pitch = bits->width * bits->bitdepth;
    if (!setLayout(&bits->pixelformat, form)) setLayout(&bits->pixelformat, 0x8888);
}

// ---------------------------------------------------------------------------
// Texture records

s32 ppgSetupTexChunk_1st(PPG_TEXTURE* tch, void* adrs, u32 size, s32 ixNum1st, s32 ixNums, s32 ar, s32 arcnt) {
    tch = texOf(tch);
    if (tch == nullptr) hostFatalStop("ppgSetupTexChunk_1st: no texture record");
    // Setting up a live record again would overwrite its table pointers and lose both the heap
    // blocks and the handles in them.
    if (tch->be) hostFatalStop("ppgSetupTexChunk_1st: the record is already set up");
    tch->be = 0;
    tch->textures = 0;
    tch->accnum = 0;
    tch->ixNum1st = ixNum1st;
    tch->total = static_cast<u16>(ixNums);
    tch->flags = ar != 0 ? 1 : 0;
    tch->arCnt = 0;
    // Kept as the reload value: while bit 0 of `flags` is set, the third stage copies it into
    // arCnt on each call.
    tch->arInit = static_cast<s16>(arcnt);
    tch->offset = nullptr;
    tch->handle = nullptr;
    tch->srcAdrs = static_cast<u8*>(adrs);
    tch->srcSize = size;

    // `total` has 16 bits. A count outside that range skips the allocation, so it ends in the same
    // stop as a full heap.
    if (ixNums >= 0 && ixNums <= 0xFFFF)
        tch->handle = static_cast<PPG_HANDLE*>(ppgMallocF(static_cast<u32>(ixNums) * sizeof(PPG_HANDLE)));
    if (tch->handle == nullptr) {
        dropTexTables(tch);
        ppgStop(kNoHandleTable, "ppgSetupTexChunk_1st: no room for the handle table");
    }
    // 0x8000 marks a number with no chunk yet; the second stage overwrites it and the third
    // refuses an entry that still has it.
    for (s32 i = 0; i < ixNums; ++i) tch->handle[i] = PPG_HANDLE{0, 0x8000};

    const u8* src = tch->srcAdrs;
    u32 count = 0;
    u64 bad = 0;
    // More texture chunks than a state word can index count as damage.
    Walk w = walkChunks(src, size, &bad, [&](u32, const u8* c) {
        if (tagIs(c, "pTEX")) ++count;
        return count > kMaxTextureChunks;
    });
    // The visitor stops only at the 4097th texture chunk, as indices 0 to 0xFFF are all the state
    // word can hold. `bad` is then the offset of that chunk.
    if (w != Walk::End) {
        dropTexTables(tch);
        damagedStream("ppgSetupTexChunk_1st", bad);
    }
    if (count == 0) {
        dropTexTables(tch);
        ppgStop(kNoTexture, "ppgSetupTexChunk_1st: the stream holds no texture");
    }
    tch->textures = static_cast<u16>(count);
    tch->offset = static_cast<u32*>(ppgMallocF(count * sizeof(u32)));
    if (tch->offset == nullptr) {
        dropTexTables(tch);
        ppgStop(kNoOffsetTable, "ppgSetupTexChunk_1st: no room for the offset table");
    }
    u32 n = 0;
    // The first walk reached the end tag over the same bytes, so this one finds exactly `count`
    // chunks and its result needs no test.
    walkChunks(src, size, &bad, [&](u32 at, const u8* c) {
        if (tagIs(c, "pTEX")) tch->offset[n++] = at;
        return false;
    });
    tch->accnum = 0;
    // Set last, once both tables exist, because the other calls take it as leave to read the
    // record.
    tch->be = 1;
    return 1;
}

s32 ppgSetupTexChunk_1st_Accnum(PPG_TEXTURE* tch, u16 accnum) {
    tch = texOf(tch);
    // Moves the point from which the second stage hands out chunks: setting 0 makes the next call
    // take the first chunk again. The bound is tested there, not here.
    if (tch != nullptr) tch->accnum = accnum;
    return 0;
}

namespace {

// The handle entry of texture number `ixNum`; a record not set up or a
// number outside it is a fault of the caller.
PPG_HANDLE* entryOf(PPG_TEXTURE* tch, s32 ixNum, const char* who) {
    if (tch == nullptr || !tch->be || tch->handle == nullptr)
        hostFatalStop((std::string(who) + ": the texture record is not set up").c_str());
    // The subtraction is done in 64 bits so that extreme numbers cannot overflow. With ixNum1st
    // 100 and a total of 4, number 102 is entry 2 and 104 is refused.
    const s64 i = static_cast<s64>(ixNum) - tch->ixNum1st;
    if (i < 0 || i >= tch->total)
        hostFatalStop((std::string(who) + ": texture number " + std::to_string(ixNum) + " is outside the record")
                          .c_str());
    return &tch->handle[i];
}

}  // namespace

s32 ppgSetupTexChunk_2nd(PPG_TEXTURE* tch, s32 ixNum) {
    tch = texOf(tch);
    if (tch == nullptr || !tch->be) hostFatalStop("ppgSetupTexChunk_2nd: the texture record is not set up");
    // Chunks are dealt out in the order of the calls, not by texture number: calls for 12 and then
    // 10 on a new record give them chunks 0 and 1.
    if (tch->accnum >= tch->textures) ppgStop(kTooManyAssigns, "ppgSetupTexChunk_2nd: no texture chunk left");
    PPG_HANDLE* e = entryOf(tch, ixNum, "ppgSetupTexChunk_2nd");
    e->state = tch->accnum;
    tch->accnum = static_cast<u16>(tch->accnum + 1);
    if (tch->srcAdrs == nullptr) ppgStop(kSourceLost, "ppgSetupTexChunk_2nd: the stream was released");
    const auto* ppg = reinterpret_cast<const PPG_HEADER*>(tch->srcAdrs + tch->offset[e->state & 0xFFF]);
    // Marks textures with indexed pixels, 4 or 8 bits each. The chunk index stays in the low 12
    // bits, which is why readers mask with 0xFFF.
    if ((ppg->pixel & 3) < 2) e->state |= 0x4000;
    // The return value is the chunk the next call will take, not the one just assigned.
    return tch->accnum;
}

s32 ppgSetupTexChunk_3rd(PPG_TEXTURE* tch, s32 ixNum, u32 attribute) {
    tch = texOf(tch);
    // Done before the early return below, so the counter is reloaded even when the texture already
    // has its handle.
    if (tch != nullptr && (tch->flags & 1)) tch->arCnt = tch->arInit;
    PPG_HANDLE* e = entryOf(tch, ixNum, "ppgSetupTexChunk_3rd");
    // A repeated call keeps the existing handle and its attribute. It comes before the source
    // test, so it also succeeds after the stream was released.
    if (e->handle != 0) return 1;
    if (tch->srcAdrs == nullptr) ppgStop(kSourceLost, "ppgSetupTexChunk_3rd: the stream was released");
    const u32 chunk = e->state & 0xFFFu;
    if ((e->state & 0x8000) || tch->offset == nullptr || chunk >= tch->textures)
        hostFatalStop(("ppgSetupTexChunk_3rd: texture number " + std::to_string(ixNum) + " has no chunk").c_str());

    const u8* c = tch->srcAdrs + tch->offset[chunk];
    const auto* ppg = reinterpret_cast<const PPG_HEADER*>(c);
    plContext ctx;
    ppgSetupContextFromPPG(ppg, &ctx);
    // The walk of the first stage keeps the cell table within the chunk.
    const u32 head = 16u + 3u * plReadBE16(ppg->transNums);
    // The stored size covers header and cell table: 1000 bytes with 10 cells leave 1000 - 46 = 954
    // bytes of packed data.
    const s32 encoded = static_cast<s32>(plReadBE32(ppg->fileSize) - head);
    // A 256 x 256 texture with 4-bit pixels has a pitch of 128 and so decodes to 32768 bytes. The
    // decoder has to return exactly this number, or the data counts as broken.
    const u32 decoded = static_cast<u32>(ctx.pitch) * static_cast<u32>(ctx.height);

    auto* buf = static_cast<u8*>(ppgPullDecBuff(decoded));
    if (buf == nullptr) ppgStop(kNoTexDecodeRoom, "ppgSetupTexChunk_3rd: no room to decode the texture");
    if (ppgDecompress(ppg->compress, c + head, encoded, buf, static_cast<s32>(decoded), encoded) !=
        static_cast<s32>(decoded)) {
        ppgPushDecBuff(buf);
        ppgStop(kTexDecodeFailed, "ppgSetupTexChunk_3rd: the texture data cannot be decoded");
    }
    // Bit 2 of `pixel` says the bytes are already in host order, and indexed pixels have nothing
    // to turn. Just the decoded copy is changed, so the chunk needs no mark and can be decoded
    // again later.
    if (!(ppg->pixel & 4) && (ppg->pixel & 3) >= 2) turnBytes(buf, decoded, plReadBE16(ppg->formARGB) == 0x8888);
    ctx.ptr = buf;
    const u32 th = flCreateTextureHandle(&ctx, attribute);
    // The buffer goes back before the handle is tested, so both outcomes leave the heap as it was
    // before the decode.
    ppgPushDecBuff(buf);
    if (th == 0) ppgStop(kNoTexHandle, "ppgSetupTexChunk_3rd: no texture handle");
    e->handle = static_cast<u16>(th);
    return 1;
}

// ---------------------------------------------------------------------------
// Palette records

s32 ppgSetupPalChunk(PPG_PALETTE* pch, void* adrs, u32 size, s32 ixNum1st, s32 num) {
    pch = palOf(pch);
    if (pch == nullptr) hostFatalStop("ppgSetupPalChunk: no palette record");
    if (pch->be) hostFatalStop("ppgSetupPalChunk: the record is already set up");
    pch->be = 0;
    pch->c_mode = 0;
    pch->total = 0;
    pch->ixNum1st = ixNum1st;
    pch->srcAdrs = static_cast<u8*>(adrs);
    pch->srcSize = size;
    pch->handle = nullptr;

    const s64 at = findChunk("ppgSetupPalChunk", pch->srcAdrs, size, "pPAL", num);
    // A missing palette is an ordinary result, not a stop: the record stays closed, with no table
    // allocated.
    if (at < 0) return -1;
    u8* c = pch->srcAdrs + at;
    auto* ppl = reinterpret_cast<PPL_HEADER*>(c);
    pch->c_mode = ppl->c_mode & 3;
    pch->total = plReadBE16(ppl->palettes);
    const u32 colours = pplColorModeWidth[pch->c_mode] + 1u;
    plContext ctx;
    ppgSetupContextFromPPL(ppl, &ctx);
    const u32 bytes = static_cast<u32>(ctx.bitdepth);
    pch->handle = static_cast<u16*>(ppgMallocF(pch->total * 2u));
    if (pch->handle == nullptr) ppgStop(kNoHandleTable, "ppgSetupPalChunk: no room for the handle table");
    for (u32 i = 0; i < pch->total; ++i) pch->handle[i] = 0;

    // The distance between palettes follows the real colour count, not the context's 256 entries:
    // 64 colours of two bytes give 128.
    const u32 step = colours * bytes;
    const u32 decoded = pch->total * step;
    const s32 encoded = static_cast<s32>(plReadBE32(ppl->fileSize) - 16);
    u8* data = c + 16;
    u8* buf = nullptr;
    // Methods 1 and 2 decode into a buffer of their own. With the other values `out` is the
    // chunk's data itself, so source and destination are the same and the later byte turn happens
    // inside the stream.
    const u8 method = ppl->compress & 3;
    if (method == 1 || method == 2) {
        buf = static_cast<u8*>(ppgPullDecBuff(decoded));
        if (buf == nullptr) {
            releasePalHandles(pch);
            ppgStop(kNoPalDecodeRoom, "ppgSetupPalChunk: no room to decode the palettes");
        }
    }
    u8* out = buf != nullptr ? buf : data;
    if (ppgDecompress(method, data, encoded, out, static_cast<s32>(decoded), encoded) != static_cast<s32>(decoded)) {
        // `buf` may be null here, which the heap's free ignores.
        ppgPushDecBuff(buf);
        releasePalHandles(pch);
        ppgStop(kPalDecodeFailed, "ppgSetupPalChunk: the palette data cannot be decoded");
    }
    // Stored colours are turned where they lie and marked so, so a second
    // set-up of the same data leaves them alone.
    if (!(ppl->c_mode & 4)) {
        turnBytes(out, decoded, plReadBE16(ppl->formARGB) == 0x8888);
        // A decoded copy is thrown away while its packed source stays as stored. Marking the chunk
        // in that case would leave the colours unturned at the next set-up.
        if (buf == nullptr) ppl->c_mode |= 4;
    }
    if (!createPalHandles(pch, ctx, out, step, decoded)) {
        ppgPushDecBuff(buf);
        releasePalHandles(pch);
        ppgStop(kNoPalHandle, "ppgSetupPalChunk: no palette handle");
    }
    // Kept until every handle is made, because createPalHandles points its context into this
    // buffer.
    ppgPushDecBuff(buf);
    pch->be = 1;
    return 1;
}

// The variant for colours that lie apart from their header. Palettes are spaced by the full pitch
// here, so a 64-colour mode still takes 256 entries for each, and no window runs past the data.
s32 ppgSetupPalChunkDir(PPG_PALETTE* pch, PPL_HEADER* ppl, void* adrs, s32 ixNum1st) {
    pch = palOf(pch);
    if (pch == nullptr) hostFatalStop("ppgSetupPalChunkDir: no palette record");
    if (pch->be) hostFatalStop("ppgSetupPalChunkDir: the record is already set up");
    pch->be = 0;
    pch->ixNum1st = ixNum1st;
    pch->srcAdrs = nullptr;
    pch->handle = nullptr;
    pch->c_mode = ppl->c_mode & 3;
    pch->total = plReadBE16(ppl->palettes);
    plContext ctx;
    ppgSetupContextFromPPL(ppl, &ctx);
    // Holds the bytes of a single palette, not of the whole block.
    pch->srcSize = static_cast<u32>(ctx.pitch);
    if (adrs == nullptr && pch->total != 0) hostFatalStop("ppgSetupPalChunkDir: no colour data");
    pch->handle = static_cast<u16*>(ppgMallocF(pch->total * 2u));
    if (pch->handle == nullptr) ppgStop(kNoHandleTable, "ppgSetupPalChunkDir: no room for the handle table");
    for (u32 i = 0; i < pch->total; ++i) pch->handle[i] = 0;
    const u32 step = static_cast<u32>(ctx.pitch);
    auto* data = static_cast<u8*>(adrs);
    // The mark is set in the header while the bytes are turned in `adrs`, so the two have to stay
    // together: the same header with freshly loaded colours would leave those unturned.
    if (!(ppl->c_mode & 4)) {
        turnBytes(data, pch->total * step, plReadBE16(ppl->formARGB) == 0x8888);
        ppl->c_mode |= 4;
    }
    if (!createPalHandles(pch, ctx, data, step, static_cast<u64>(pch->total) * step)) {
        releasePalHandles(pch);
        ppgStop(kNoPalHandleDir, "ppgSetupPalChunkDir: no palette handle");
    }
    pch->be = 1;
    return 1;
}

// ---------------------------------------------------------------------------
// Blob chunks

s32 ppgSetupCmpChunk(void* srcAdrs, s32 num, void* dstAdrs, u32 srcSize, u32 dstSize) {
    const auto* src = static_cast<const u8*>(srcAdrs);
    const s64 at = findChunk("ppgSetupCmpChunk", src, srcSize, "pCMP", num);
    if (at < 0) return -1;
    const auto* ppx = reinterpret_cast<const PPX_HEADER*>(src + at);
    const s32 encoded = static_cast<s32>(plReadBE32(ppx->fileSize) - 16);
    // The size has to fit both the destination and the decoder's signed argument. The tests run
    // left to right, so the decoder is reached only when they have all passed.
    const u32 expected = plReadBE32(ppx->expSize);
    // A blob larger than the destination's room is refused before a byte is written.
    if (expected > dstSize || expected > 0x7FFFFFFFu || (dstAdrs == nullptr && expected != 0) ||
        ppgDecompress(ppx->compress, src + at + 16, encoded, dstAdrs, static_cast<s32>(expected), encoded) !=
            static_cast<s32>(expected))
        ppgStop(kCmpDecodeFailed, "ppgSetupCmpChunk: the blob cannot be decoded");
    return 1;
}

// ---------------------------------------------------------------------------
// Release and queries

s32 ppgReleaseTextureHandle(PPG_TEXTURE* tch, s32 ixNum) {
    tch = texOf(tch);
    if (tch == nullptr || !tch->be || tch->handle == nullptr) return 0;
    auto drop = [&](PPG_HANDLE& e) {
        if (e.handle != 0) {
            flReleaseTextureHandle(e.handle);
            e.handle = 0;
        }
        if (tch->flags & 0x80) e.state = 0;
    };
    // A negative number releases every handle, while one outside the record releases nothing.
    // Either way the check at the end may close the record.
    if (ixNum < 0) {
        for (u32 i = 0; i < tch->total; ++i) drop(tch->handle[i]);
    } else {
        const s64 i = static_cast<s64>(ixNum) - tch->ixNum1st;
        if (i >= 0 && i < tch->total) drop(tch->handle[i]);
    }
    // Returns 0 once the last handle is gone. The tables are then freed too, and the record has to
    // start again from the first stage.
    return ppgCheckTextureDataBe(tch);
}

s32 ppgReleasePaletteHandle(PPG_PALETTE* pch, s32 ixNum) {
    pch = palOf(pch);
    if (pch == nullptr || !pch->be || pch->handle == nullptr) return 0;
    // Zeroing the entry makes a second release of the same number harmless and lets the check
    // below see it as empty.
    auto drop = [](u16& h) {
        if (h != 0) {
            flReleasePaletteHandle(h);
            h = 0;
        }
    };
    if (ixNum < 0) {
        for (u32 i = 0; i < pch->total; ++i) drop(pch->handle[i]);
    } else {
        const s64 i = static_cast<s64>(ixNum) - pch->ixNum1st;
        if (i >= 0 && i < pch->total) drop(pch->handle[i]);
    }
    return ppgCheckPaletteDataBe(pch);
}

// More than a query: a record without a single handle loses its tables and is closed. That
// includes one that has passed the first stage but not yet the third, so calling this between the
// stages undoes the set-up.
s32 ppgCheckTextureDataBe(PPG_TEXTURE* tch) {
    tch = texOf(tch);
    if (tch == nullptr) return 0;
    if (tch->be) {
        bool held = false;
        for (u32 i = 0; tch->handle != nullptr && i < tch->total; ++i) held |= tch->handle[i].handle != 0;
        if (!held) dropTexTables(tch);
    }
    return tch->be;
}

s32 ppgCheckPaletteDataBe(PPG_PALETTE* pch) {
    pch = palOf(pch);
    if (pch == nullptr) return 0;
    if (pch->be) {
        bool held = false;
        for (u32 i = 0; pch->handle != nullptr && i < pch->total; ++i) held |= pch->handle[i] != 0;
        // Closing the record lets ppgSetupPalChunk accept it again.
        if (!held) {
            ppgFree(pch->handle);
            pch->handle = nullptr;
            pch->be = 0;
        }
    }
    return pch->be;
}

// Forgets the stream without freeing it. Existing handles stay usable, but the third stage stops
// for a number that has none yet, and a record holding no handle is closed at once.
void ppgTexSrcDataReleased(PPG_TEXTURE* tex) {
    tex = texOf(tex);
    if (tex == nullptr) return;
    tex->srcAdrs = nullptr;
    tex->srcSize = 0;
    ppgCheckTextureDataBe(tex);
}

void ppgPalSrcDataReleased(PPG_PALETTE* pal) {
    pal = palOf(pal);
    if (pal == nullptr) return;
    pal->srcAdrs = nullptr;
    pal->srcSize = 0;
    ppgCheckPaletteDataBe(pal);
}

void ppgSourceDataReleased(PPG_LIST* dlist) {
    if (dlist == nullptr) dlist = ppg_w.cur;
    if (dlist == nullptr) return;
    // The null tests are needed: a null record passed on would make the callee pick the current
    // list's record, which may belong to another list.
    if (dlist->tex != nullptr) ppgTexSrcDataReleased(dlist->tex);
    if (dlist->pal != nullptr) ppgPalSrcDataReleased(dlist->pal);
}

// Unlike entryOf, this answers 0 for a closed record, a number outside it or a texture without a
// handle, so it can be used to probe.
u16 ppgGetUsingTextureHandle(PPG_TEXTURE* tch, s32 ixNums) {
    tch = texOf(tch);
    if (tch == nullptr || !tch->be || tch->handle == nullptr) return 0;
    const s64 i = static_cast<s64>(ixNums) - tch->ixNum1st;
    return i >= 0 && i < tch->total ? tch->handle[i].handle : 0;
}

u16 ppgGetUsingPaletteHandle(PPG_PALETTE* pch, s32 ixNums) {
    pch = palOf(pch);
    if (pch == nullptr || !pch->be || pch->handle == nullptr) return 0;
    const s64 i = static_cast<s64>(ixNums) - pch->ixNum1st;
    return i >= 0 && i < pch->total ? pch->handle[i] : 0;
}

s32 ppgCheckTextureNumber(PPG_TEXTURE* tex, s32 num) { return ppgGetUsingTextureHandle(tex, num) != 0 ? 1 : 0; }

// ---------------------------------------------------------------------------
// Video memory

void ppgPurgeTextureFromVRAM(PPG_TEXTURE* tex) {
    tex = texOf(tex);
    if (tex == nullptr || !tex->be || tex->handle == nullptr) return;
    for (u32 i = 0; i < tex->total; ++i)
        if (tex->handle[i].handle != 0) flPS2PurgeTextureFromVRAM(tex->handle[i].handle);
}

void ppgPurgePaletteFromVRAM(PPG_PALETTE* pal) {
    pal = palOf(pal);
    if (pal == nullptr || !pal->be || pal->handle == nullptr) return;
    for (u32 i = 0; i < pal->total; ++i)
        if (pal->handle[i] != 0) flPS2PurgePaletteFromVRAM(pal->handle[i]);
}

// Each type names a fixed group of records, and closed ones are skipped. An unknown type does
// nothing.
void ppgPurgeFromVRAM(s32 type) {
    switch (type) {
        case 0:
            purgeIfSet(&ppgScrTex);
            purgeIfSet(&ppgScrPal);
            purgeIfSet(&ppgScrPalFace);
            purgeIfSet(&ppgScrPalShot);
            purgeIfSet(&ppgScrPalOpt);
            break;
        case 1:
            purgeIfSet(&ppgWarTex);
            purgeIfSet(&ppgWarPal);
            purgeIfSet(&ppgAdxPal);
            break;
        case 2:
            purgeIfSet(&ppgOpnBgTex);
            purgeIfSet(&ppgVorLogoTex);
            purgeIfSet(&ppgVorLogoPal);
            purgeGhosts();
            break;
        case 3:
            purgeIfSet(&ppgTitleTex);
            break;
        case 4:
            for (PPG_TEXTURE& t : ppgBgTex) purgeIfSet(&t);
            purgeGhosts();
            purgeIfSet(&ppgAkeTex);
            purgeIfSet(&ppgAkePal);
            purgeIfSet(&ppgAkaneTex);
            purgeIfSet(&ppgAkanePal);
            break;
        case 5:
            // Starts at 1, so slot 0 is left out of this purge.
            for (u32 i = 1; i < kTexcashSlots; ++i) purgeIfSet(&mts[i].tex);
            purgeGhosts();
            break;
        default:
            break;
    }
}

// Clears the marks without releasing handles or freeing tables. On a record still in use this
// would lose both, since the next set-up passes its test and overwrites the pointers.
void ppgWorkInitializeApprication() {
    for (PPG_TEXTURE& t : ppgBgTex) t.be = 0;
    for (PPG_TEXTURE* t : {&ppgRwBgTex, &ppgAkeTex, &ppgAkaneTex, &ppgScrTex, &ppgOpnBgTex, &ppgTitleTex, &ppgWarTex,
                           &ppgVorLogoTex})
        t->be = 0;
    for (PPG_PALETTE* p : {&ppgAkePal, &ppgAkanePal, &ppgScrPal, &ppgScrPalFace, &ppgScrPalShot, &ppgScrPalOpt,
                           &ppgWarPal, &ppgAdxPal, &ppgVorLogoPal})
        p->be = 0;
    for (MTS_WORK& m : mts) m.tex.be = 0;
    colQon_w.palDC.be = 0;
    colQon_w.palVX9.be = 0;
}

bool ppgCountChunks(const void* src, u32 size, u32* textures, u32* palettes) {
    *textures = *palettes = 0;
    u64 bad = 0;
    // The visitor never stops the walk, so the result is either the end tag or damage. On damage,
    // or with a null source, it returns false and the counts cover just the chunks before the
    // fault.
    return walkChunks(static_cast<const u8*>(src), size, &bad, [&](u32, const u8* c) {
               if (tagIs(c, "pTEX")) ++*textures;
               else if (tagIs(c, "pPAL")) ++*palettes;
               return false;
           }) == Walk::End;
}
