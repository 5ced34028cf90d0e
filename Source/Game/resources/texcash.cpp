/*
 * Keeps the caches of 16 x 16 and 32 x 32 picture cells that are unpacked into texture pages, one
 * cache for each slot. A plain slot finds a cell by code and palette and frees it when its life
 * runs out. A slot with mode bit 0x2000 also caches whole patterns: each pattern entry maps the
 * cells it uses, each cell's time counts the entries sharing it, and the cell is freed when the
 * last of them expires. For those slots init_texcash_before_process must rebuild the free and used
 * lists before patterns are built, and texture_cash_update does the ageing. The table from
 * tpuFreeTable is shared scratch, valid only until the next makeup_tpu_free.
 */
#include "Source/Game/resources/texcash.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Host/kernel/ee_memory.h"
#include "Source/Common/PPGWork.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2file.h"

u8* texcash_melt_buffer;
u8* tpu_free;
MTS_WORK mts[kTexcashSlots];
MTS_OK mts_ok[kTexcashSlots];
s16 mts_ob_curr_stage;

// Page counts, first texture index, cell lives and mode of each slot. Slot 9, with 4 small-cell
// and 34 large-cell pages, gets 4 * 256 + 34 * 64 = 3200 cells.
const MTS_BASE mts_base[kTexcashSlots] = {
    {0, 0, 0, 0, 0, 0, 0x0000, 0},      {1, 1, 20, 0, 0, 8, 0x1012, 1},
    {2, 4, 30, 8, 8, 8, 0x1011, 1},     {3, 6, 40, 20, 20, 9, 0x2011, 1},
    {3, 6, 50, 20, 20, 9, 0x2011, 1},   {1, 4, 60, 2, 2, 9, 0x2012, 1},
    {1, 5, 70, 0, 0, 8, 0x1011, 1},     {1, 1, 80, 12, 12, 9, 0x2012, 1},
    {2, 8, 1200, 16, 16, 9, 0x1012, 1}, {4, 34, 500, 20, 20, 9, 0x1021, 1},
    {4, 8, 80, 4, 4, 9, 0x1011, 1},     {1, 2, 1000, 0, 0, 8, 0x1011, 1},
    {1, 0, 1020, 10, 10, 9, 0x1012, 1}, {1, 6, 1030, 2, 2, 8, 0x2012, 1},
    {2, 6, 1100, 4, 4, 8, 0x2012, 1},   {1, 2, 1120, 2, 2, 8, 0x1011, 1},
    {1, 2, 960, 2, 2, 8, 0x1011, 1},    {1, 1, 1140, 2, 2, 8, 0x1012, 1},
    {1, 1, 1100, 0, 0, 8, 0x1014, 1},   {1, 1, 1100, 0, 0, 8, 0x1014, 1},
    {1, 1, 1100, 0, 0, 8, 0x1014, 1},   {1, 1, 1100, 0, 0, 8, 0x1014, 1},
    {1, 1, 1100, 0, 0, 8, 0x1014, 1},   {1, 1, 1100, 0, 0, 8, 0x1014, 1},
};

// Page counts that replace those of slot 7, one row for each stage: 16 x 16 pages, then 32 x 32
// pages.
const u8 mts_OB_page[22][2] = {
    {1, 1}, {1, 3}, {1, 2}, {1, 1}, {1, 2}, {1, 1}, {1, 2}, {1, 2}, {1, 2}, {1, 1}, {1, 1},
    {1, 2}, {1, 1}, {1, 1}, {1, 1}, {1, 2}, {1, 2}, {1, 4}, {1, 2}, {1, 4}, {1, 1}, {1, 2},
};

namespace {

// The three tables lie end to end behind the cells of a pattern slot; the assert stops the build
// if any of their sizes changes.
constexpr u32 kPatcashTablesSize = sizeof(PATCASH_LIST) + sizeof(TPU_FREE) + sizeof(TPU_USED);
static_assert(kPatcashTablesSize == 21012);
constexpr u32 kPageTexels = 256 * 256;

// A stop with a log line; the text also shows on the error screen.
[[noreturn]] void logStop(const char* line, const char* screen) {
    flLogOut("%s", line);
    flPS2SystemError(0, "%s", screen);
}

// The key error names the slot, its keys and the keys in use (number and
// kind); the text is cut to fit the error screen's message.
[[noreturn]] void keyError(s16 ix) {
    char text[512];
    s32 n = std::snprintf(text, sizeof text, "TEXCASH KEY ERROR SLOT %d KEY0 %d KEY1 %d KEYS", ix, mts_ok[ix].key0,
                          mts_ok[ix].key1);
    // snprintf returns the length it wanted, so n can pass the space left; the loop stops within
    // 16 characters of the end, before the remaining size could go wrong.
    for (s16 k = 1; k < kRamcntKeys && n > 0 && n < static_cast<s32>(sizeof text) - 16; ++k) {
        const RCKEY_WORK& rk = rckey_work[k];
        if (!rk.use) continue;
        n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), " %d:%d/%d", k, rk.type, rk.group_num);
    }
    flPS2SystemError(0, "%s", text);
}

bool keysValid(s16 ix) { return Test_ramcnt_key(mts_ok[ix].key0) && Test_ramcnt_key(mts_ok[ix].key1); }

bool slotIndexOk(s16 ix) { return ix >= 0 && ix < static_cast<s16>(kTexcashSlots); }

// A cell is free when its code is kTexcashFreeCell. The palette in state is left as it was, since
// lookups overwrite it when they claim the cell.
void resetCells(MTS_WORK& m) {
    for (s32 i = 0; i < m.mltnum16; ++i) m.mltcsh16[i] = MTS_CELL{0, m.mltcsh16[i].state, kTexcashFreeCell};
    for (s32 i = 0; i < m.mltnum32; ++i) m.mltcsh32[i] = MTS_CELL{0, m.mltcsh32[i].state, kTexcashFreeCell};
}

// The free-cell counts are low-water marks and start high so that the first count replaces them.
// mincg is a high-water mark in spite of its name and starts at 0.
void resetStatistics(s16 ix) {
    mts_ok[ix].mincg = 0;
    mts_ok[ix].min16 = mts_ok[ix].min32 = 32767;
}

// Plain-slot lookup over one table.
s32 lookupPlain(MTS_WORK* mt, MTS_CELL* cells, s32 count, s32 life, u32 code, s16 palt, s32* ret, const char* line,
                const char* screen) {
    // The first free cell is only remembered, because a match may lie beyond it; claiming at once
    // would store the same cell twice.
    s32 freeAt = -1;
    for (s32 i = 0; i < count; ++i) {
        MTS_CELL& c = cells[i];
        if (c.cs == code && c.state == palt) {
            c.time = static_cast<s16>(life);
            *ret = i;
            return 0;
        }
        if (freeAt < 0 && c.cs == kTexcashFreeCell) freeAt = i;
    }
    // There is no eviction: a full table with no match is a fatal stop.
    if (freeAt < 0) {
        char log[160];
        std::snprintf(log, sizeof log, line, mt->id);
        char scr[96];
        std::snprintf(scr, sizeof scr, screen, mt->id);
        logStop(log, scr);
    }
    cells[freeAt] = MTS_CELL{static_cast<s16>(life), palt, code};
    *ret = freeAt;
    // 1 means the cell was newly claimed and does not hold this picture yet; 0 above means it was
    // found and its life renewed.
    return 1;
}

// Pattern-slot lookup while a pattern entry is being built.
s32 lookupBuild(MTS_CELL* cells, s32 count, u16* used, s32& usedCount, u16* freeList, s32& freeCount, u32 code,
                s16 palt, s32* ret, s16& patCount, PATCASH_MAP* map, s32 (*mapSet)(PATCASH_MAP*, s32),
                const char* line, const char* screen) {
    // Only cells on the used list can match, so the lists must agree with the cell table, as
    // init_texcash_2nd leaves them.
    for (s32 j = 0; j < usedCount; ++j) {
        const s32 n = used[j];
        MTS_CELL& c = cells[n];
        if (c.cs == code && c.state == palt) {
            *ret = n;
            // The map reports a cell as new only once for each pattern. A pattern that uses one
            // cell three times therefore adds 1 to patCount and 1 to the cell's time, matching the
            // single drop made when it expires.
            if (mapSet(map, n)) {
                patCount = static_cast<s16>(patCount + 1);
                c.time = static_cast<s16>(c.time + 1);
            }
            return 0;
        }
    }
    if (usedCount >= count || freeCount <= 0) logStop(line, screen);
    // The free list is a stack filled from the highest cell down, so the lowest free cell is taken
    // first.
    const s32 n = freeList[--freeCount];
    used[usedCount++] = static_cast<u16>(n);
    // Time starts at 1 for the pattern being built; here it is a count of users, not a life in
    // frames.
    cells[n] = MTS_CELL{1, palt, code};
    mapSet(map, n);
    patCount = static_cast<s16>(patCount + 1);
    *ret = n;
    return 1;
}

// Finds a cell of a pattern that is already cached. Nothing is claimed here, so a miss means map
// and cells disagree and is a fatal stop.
s32 lookupCached(const MTS_CELL* cells, s32 count, const u16* list, s32 listCount, u32 code, s16 palt,
                 const char* line, const char* screen) {
    for (s32 j = 0; j < listCount; ++j) {
        const s32 n = list[j];
        if (n < count && cells[n].cs == code && cells[n].state == palt) return n;
    }
    logStop(line, screen);
}

}  // namespace

// j is a position in the list of live entries, not an index into patt; out of range gives null.
PATCASH* patcash_adr(PATCASH_LIST* padr, s32 j) {
    if (padr == nullptr || j < 0 || j >= padr->kazu) return nullptr;
    return eePtrT<PATCASH>(padr->adr[j]);
}

// Addresses are stored through eePhys and must be read back with eePtrT.
void patcash_append(PATCASH_LIST* padr, PATCASH* cp) {
    if (padr->kazu >= kPatcashEntries) logStop("ＣＧキャッシュバッファが一杯になりました。\n", "CG CACHE BUFFER FULL");
    padr->adr[padr->kazu++] = eePhys(cp);
}

// Marks every slot as not made without giving back memory or textures, so it belongs before the
// first make_texcash_work; purge_texcash_work is what frees a slot.
void init_texcash_1st() {
    for (u32 i = 0; i < kTexcashSlots; ++i) {
        mts_ok[i] = MTS_OK{0, 0, 32767, 32767, 0, 0};
        mts[i].mode = static_cast<s16>(0xFFFF);
    }
}

// Calling it for a slot that is already made changes nothing while both memory keys are valid; a
// lost key is a fatal stop.
void make_texcash_work(s16 ix) {
    // Slot 0 stands for "no slot" and is never made.
    if (!slotIndexOk(ix) || ix == 0) return;
    MTS_OK& ok = mts_ok[ix];
    if (ok.be) {
        if (keysValid(ix)) return;
        keyError(ix);
    }
    MTS_WORK& m = mts[ix];
    const MTS_BASE& b = mts_base[ix];
    s32 p16 = b.p16, p32 = b.p32;
    if (ix == 7) {
        s32 stage = bg_w.stage;
        // A stage outside the table takes the first row.
        if (stage < 0 || stage >= 22) stage = 0;
        p16 = mts_OB_page[stage][0];
        p32 = mts_OB_page[stage][1];
        mts_ob_curr_stage = static_cast<s16>(stage);
    }
    // A page is 256 x 256 texels, so it holds 256 small cells or 64 large ones.
    m.mltnum16 = p16 * 256;
    m.mltnum32 = p32 * 64;
    m.mltnum = p16 + p32;
    m.mltgidx16 = b.gix;
    // The large-cell pages follow the small ones: slot 2 starts at 30 with two small pages, so its
    // large pages start at 32.
    m.mltgidx32 = b.gix + p16;
    m.mltcshtime16 = b.life16;
    m.mltcshtime32 = b.life32;
    m.ext = (b.mode & 0x2000) ? 1 : 0;

    const u32 cellBytes = static_cast<u32>(m.mltnum16 + m.mltnum32) * sizeof(MTS_CELL);
    const u32 size0 = cellBytes + (m.ext ? kPatcashTablesSize : 0);
    // One block holds the small cells, the large cells and, for pattern slots, the three tables,
    // in that order.
    ok.key0 = Pull_ramcnt_key(size0, static_cast<u8>(b.type), 0, 0);
    auto* base0 = static_cast<u8*>(Get_ramcnt_address(ok.key0));
    m.mltcsh16 = reinterpret_cast<MTS_CELL*>(base0);
    m.mltcsh32 = reinterpret_cast<MTS_CELL*>(base0 + static_cast<size_t>(m.mltnum16) * sizeof(MTS_CELL));
    if (m.ext) {
        u8* p = base0 + cellBytes;
        // Pattern entries with time 0 count as free, so the tables must be zeroed before
        // init_texcash_2nd reads them.
        std::memset(p, 0, kPatcashTablesSize);
        m.cpat = reinterpret_cast<PATCASH_LIST*>(p);
        m.tpf = reinterpret_cast<TPU_FREE*>(p + sizeof(PATCASH_LIST));
        m.tpu = reinterpret_cast<TPU_USED*>(p + sizeof(PATCASH_LIST) + sizeof(TPU_FREE));
    } else {
        m.cpat = nullptr;
        m.tpf = nullptr;
        m.tpu = nullptr;
    }
    m.mltbuf = texcash_melt_buffer;

    // Mode bit 0x4 means two bytes for each texel, otherwise one. A 3-page slot takes 196608 bytes
    // at one byte.
    const u32 bpt = (b.mode & 0x4) ? 2 : 1;
    ok.key1 = Pull_ramcnt_key(bpt * static_cast<u32>(m.mltnum) * kPageTexels, static_cast<u8>(b.type), 0, 0);
    m.attribute = b.attribute;
    m.id = static_cast<u8>(ix);
    mlt_obj_trans_init(&m, b.mode, static_cast<u8*>(Get_ramcnt_address(ok.key1)));
    ok.be = 1;
    // Must follow mlt_obj_trans_init, which marks the cells free; the lists are sorted by that
    // mark.
    if (m.ext) init_texcash_2nd(ix);
    m.mode = static_cast<s16>(b.mode & 0xFF);
    resetStatistics(ix);
}

// Gives back both memory blocks and the texture. The pointers are cleared because they point into
// the freed block; ext stays set, so be or cpat has to be tested before the tables are used.
void purge_texcash_work(s16 ix) {
    if (!slotIndexOk(ix)) return;
    MTS_OK& ok = mts_ok[ix];
    if (!ok.be) return;
    if (!keysValid(ix)) keyError(ix);
    Push_ramcnt_key_original(ok.key0);
    Push_ramcnt_key_original(ok.key1);
    ppgReleaseTextureHandle(&mts[ix].tex, -1);
    ok.be = 0;
    ok.key0 = ok.key1 = 0;
    mts[ix].mltcsh16 = mts[ix].mltcsh32 = nullptr;
    mts[ix].cpat = nullptr;
    mts[ix].tpf = nullptr;
    mts[ix].tpu = nullptr;
}

// Empties a slot but keeps its memory and texture. Slots with mode bit 0x20, here slot 9, keep
// their cells.
void clear_texcash_work(s16 ix) {
    if (!slotIndexOk(ix) || !mts_ok[ix].be || (mts_base[ix].mode & 0x20)) return;
    MTS_WORK& m = mts[ix];
    resetCells(m);
    if (m.ext) {
        std::memset(m.cpat, 0, sizeof(PATCASH_LIST));
        std::memset(m.tpf, 0, sizeof(TPU_FREE));
        std::memset(m.tpu, 0, sizeof(TPU_USED));
        init_texcash_2nd(ix);
    }
    resetStatistics(ix);
}

void Clear_texcash_work() {
    for (s16 i = 1; i < static_cast<s16>(kTexcashSlots); ++i) clear_texcash_work(i);
}

s16 get_my_trans_mode(s16 ix) {
    if (!slotIndexOk(ix) || !mts_ok[ix].be) return -1;
    return mts[ix].mode;
}

// Rebuilds the lists from the cells and pattern entries themselves. With 256 free small cells,
// x16_free runs from 255 down to 0, so the pop in lookupBuild yields cell 0.
void init_texcash_2nd(s16 ix) {
    MTS_WORK& m = mts[ix];
    if (!m.ext || m.cpat == nullptr) return;
    TPU_FREE& f = *m.tpf;
    TPU_USED& u = *m.tpu;
    f.x16 = f.x32 = u.x16 = u.x32 = 0;
    for (s32 n = m.mltnum16 - 1; n >= 0; --n) {
        if (m.mltcsh16[n].cs == kTexcashFreeCell)
            f.x16_free[f.x16++] = static_cast<u16>(n);
        else
            u.x16_used[u.x16++] = static_cast<u16>(n);
    }
    for (s32 n = m.mltnum32 - 1; n >= 0; --n) {
        if (m.mltcsh32[n].cs == kTexcashFreeCell)
            f.x32_free[f.x32++] = static_cast<u16>(n);
        else
            u.x32_used[u.x32++] = static_cast<u16>(n);
    }
    PATCASH_LIST& l = *m.cpat;
    // Entries whose time reached 0 drop out of the list here, which is also what makes room for
    // patcash_append.
    l.kazu = 0;
    for (s32 i = 0; i < kPatcashEntries; ++i)
        if (l.patt[i].time != 0) l.adr[l.kazu++] = eePhys(&l.patt[i]);
}

// Needed before patterns are built: cells freed by texture_cash_update are not pushed onto the
// free list until this rebuild.
void init_texcash_before_process() {
    for (s16 i = 1; i < static_cast<s16>(kTexcashSlots); ++i)
        if (mts_ok[i].be && mts[i].ext) init_texcash_2nd(i);
}

void texture_cash_update() {
    for (s16 ix = 0; ix < static_cast<s16>(kTexcashSlots); ++ix) {
        if (!mts_ok[ix].be) continue;
        MTS_WORK& m = mts[ix];
        if (!m.ext) {
            // With both lives 0 the cells never age and stay until the slot is cleared or purged.
            if (m.mltcshtime16 + m.mltcshtime32 != 0) mlt_obj_trans_update(&m);
        } else {
            PATCASH_LIST& l = *m.cpat;
            for (s32 j = 0; j < l.kazu; ++j) {
                PATCASH* p = eePtrT<PATCASH>(l.adr[j]);
                // An entry that already expired waits for the next rebuild.
                if (p == nullptr || p->time <= 0) continue;
                if (--p->time != 0) continue;
                // Turns the expired entry's map back into a cell list in the shared table, which
                // the next two steps read.
                makeup_tpu_free(m.mltnum16 / 256, m.mltnum32 / 64, &p->map);
                const TPU_USED& t = *tpuFreeTable();
                // The counts were taken while the pattern was built. If the map gives other
                // numbers, dropping users by it would free cells that other patterns still use.
                if (t.x16 != p->x16 || t.x32 != p->x32) {
                    char text[96];
                    std::snprintf(text, sizeof text, "MAPPING MISS SLOT %d x16 %d/%d x32 %d/%d", ix, t.x16, p->x16,
                                  t.x32, p->x32);
                    flPS2SystemError(0, "%s", text);
                }
                update_with_tpu_free(m.mltcsh16, m.mltcsh32);
            }
        }
        search_texcash_free_area(ix);
    }
}

// Takes the counts after this update's expiries, so the marks show how near each slot came to
// filling up.
void search_texcash_free_area(s16 ix) {
    MTS_WORK& m = mts[ix];
    MTS_OK& ok = mts_ok[ix];
    s32 free16 = 0, free32 = 0;
    for (s32 i = 0; i < m.mltnum16; ++i) free16 += m.mltcsh16[i].cs == kTexcashFreeCell;
    for (s32 i = 0; i < m.mltnum32; ++i) free32 += m.mltcsh32[i].cs == kTexcashFreeCell;
    if (free16 < ok.min16) ok.min16 = static_cast<s16>(free16);
    if (free32 < ok.min32) ok.min32 = static_cast<s16>(free32);
    if (m.ext && m.cpat->kazu > ok.mincg) ok.mincg = m.cpat->kazu;
}

s32 get_mltbuf16(MTS_WORK* mt, u32 code, s16 palt, s32* ret) {
    return lookupPlain(mt, mt->mltcsh16, mt->mltnum16, mt->mltcshtime16, code, palt, ret,
                       "ＣＧキャッシュが一杯になりました。１６×１６ : %d\n", "CG CACHE FULL 16x16 : %d");
}

s32 get_mltbuf32(MTS_WORK* mt, u32 code, s16 palt, s32* ret) {
    return lookupPlain(mt, mt->mltcsh32, mt->mltnum32, mt->mltcshtime32, code, palt, ret,
                       "ＣＧキャッシュが一杯になりました。３２×３２ : %d\n", "CG CACHE FULL 32x32 : %d");
}

// The entry must start with an empty map and zero counts, or bits left from an earlier pattern
// would keep cells from being counted. The slot must be a pattern slot, as tpu and tpf are null
// otherwise.
s32 get_mltbuf16_ext_2(MTS_WORK* mt, u32 code, s16 palt, s32* ret, PATCASH* cp) {
    return lookupBuild(mt->mltcsh16, mt->mltnum16, mt->tpu->x16_used, mt->tpu->x16, mt->tpf->x16_free, mt->tpf->x16,
                       code, palt, ret, cp->x16, &cp->map, x16_mapping_set,
                       "ＣＧキャッシュが一杯になりました。×１６　ＥＸＴ２\n", "CG CACHE FULL x16 EXT2");
}

s32 get_mltbuf32_ext_2(MTS_WORK* mt, u32 code, s16 palt, s32* ret, PATCASH* cp) {
    return lookupBuild(mt->mltcsh32, mt->mltnum32, mt->tpu->x32_used, mt->tpu->x32, mt->tpf->x32_free, mt->tpf->x32,
                       code, palt, ret, cp->x32, &cp->map, x32_mapping_set,
                       "ＣＧキャッシュが一杯になりました。×３２　ＥＸＴ２\n", "CG CACHE FULL x32 EXT2");
}

// The shared table must already hold this pattern's cells, made from its map by makeup_tpu_free.
s32 get_mltbuf16_ext(MTS_WORK* mt, u32 code, s16 palt) {
    const TPU_USED& t = *tpuFreeTable();
    return lookupCached(mt->mltcsh16, mt->mltnum16, t.x16_used, t.x16, code, palt, "ＣＧ展開エラー　１６×１６\n",
                        "CG UNPACK ERROR 16x16");
}

s32 get_mltbuf32_ext(MTS_WORK* mt, u32 code, s16 palt) {
    const TPU_USED& t = *tpuFreeTable();
    return lookupCached(mt->mltcsh32, mt->mltnum32, t.x32_used, t.x32, code, palt, "ＣＧ展開エラー　３２×３２\n",
                        "CG UNPACK ERROR 32x32");
}

// Returns a position in the live list, the one patcash_adr takes, or -1 when the pattern is not
// cached.
s16 check_patcash_ex_trans(PATCASH_LIST* padr, u32 cg) {
    for (s32 j = 0; j < padr->kazu; ++j) {
        const PATCASH* p = eePtrT<PATCASH>(padr->adr[j]);
        if (p != nullptr && p->cg == cg) return static_cast<s16>(j);
    }
    return -1;
}

// Returns an index into patt, not into the live list. The entry stays free until its time is set,
// so a second call before that gives the same index.
s16 get_free_patcash_index(PATCASH_LIST* padr) {
    for (s32 i = 0; i < kPatcashEntries; ++i)
        if (padr->patt[i].time == 0) return static_cast<s16>(i);
    logStop("ＣＧキャッシュバッファが一杯になりました。\n", "CG CACHE BUFFER FULL");
}

// Returns 1 only when the bit was clear. Cell 300 goes to row 1, word 2, bit 12.
s32 x16_mapping_set(PATCASH_MAP* map, s32 n) {
    if (n < 0 || n >= kTpuCells16) return 0;
    u16& w = map->x16_map[n >> 8][(n & 255) >> 4];
    const u16 bit = static_cast<u16>(1u << (n & 15));
    if (w & bit) return 0;
    w = static_cast<u16>(w | bit);
    return 1;
}

// Same scheme with 64 cells to a row and 8 to a byte: cell 100 goes to row 1, byte 4, bit 4.
s32 x32_mapping_set(PATCASH_MAP* map, s32 n) {
    if (n < 0 || n >= kTpuCells32) return 0;
    u8& w = map->x32_map[n >> 6][(n & 63) >> 3];
    const u8 bit = static_cast<u8>(1u << (n & 7));
    if (w & bit) return 0;
    w = static_cast<u8>(w | bit);
    return 1;
}

// Reverses the two mapping functions and lists the set cells in rising order: row 1, word 2, bit
// 12 gives 256 + 32 + 12 = 300. It overwrites whatever the shared table held.
void makeup_tpu_free(s32 rows16, s32 rows32, const PATCASH_MAP* map) {
    TPU_USED& t = *tpuFreeTable();
    t.x16 = t.x32 = 0;
    for (s32 r = 0; r < rows16 && r < 4; ++r)
        for (s32 w = 0; w < 16; ++w)
            for (s32 b = 0; b < 16; ++b)
                if (map->x16_map[r][w] & (1u << b)) t.x16_used[t.x16++] = static_cast<u16>(r * 256 + w * 16 + b);
    for (s32 r = 0; r < rows32 && r < 10; ++r)
        for (s32 k = 0; k < 8; ++k)
            for (s32 b = 0; b < 8; ++b)
                if (map->x32_map[r][k] & (1u << b)) t.x32_used[t.x32++] = static_cast<u16>(r * 64 + k * 8 + b);
}

void mlt_obj_trans_init(MTS_WORK* mt, s32 mode, u8* adrs) {
    const bool direct = (mode & 7) == 4;
    PPG_HEADER h{};
    std::memcpy(h.magic, "pTEX", 4);
    h.width = 16;
    h.height = 16;
    h.compress = 0;
    h.pixel = direct ? 0x82 : 0x81;
    h.formARGB[0] = 0x15;
    h.formARGB[1] = 0x55;
    mt->texList.tex = &mt->tex;
    // Low mode bits 2 and 4 choose the VX9 palette and no palette; other values take the DC one.
    mt->texList.pal = (mode & 7) == 2 ? palGetChunkGhostVX9() : direct ? nullptr : palGetChunkGhostDC();
    mt->tex.be = 0;
    ppgSetupTexChunkSeqs(&mt->tex, &h, adrs, mt->mltgidx16, mt->mltnum, mt->attribute);
    if (!(mode & 0x20)) resetCells(*mt);
}

void mlt_obj_trans_update(MTS_WORK* mt) {
    auto age = [](MTS_CELL* cells, s32 count) {
        for (s32 i = 0; i < count; ++i) {
            MTS_CELL& c = cells[i];
            // Time 0 marks a free cell or one stored with life 0; skipping it keeps the latter and
            // stops the count going below 0. A cell of life 8 is freed on the eighth update after
            // its last lookup.
            if (c.time == 0) continue;
            c.time = static_cast<s16>(c.time - 1);
            if (c.time == 0) c.cs = kTexcashFreeCell;
        }
    };
    age(mt->mltcsh16, mt->mltnum16);
    age(mt->mltcsh32, mt->mltnum32);
}

// Takes one user off each listed cell. A cell shared by two patterns goes from 2 to 1 and stays;
// the second expiry brings it to 0 and frees it.
void update_with_tpu_free(MTS_CELL* mc16, MTS_CELL* mc32) {
    const TPU_USED& t = *tpuFreeTable();
    auto drop = [](MTS_CELL* cells, const u16* list, s32 count, const char* what) {
        for (s32 j = 0; j < count; ++j) {
            MTS_CELL& c = cells[list[j]];
            c.time = static_cast<s16>(c.time - 1);
            // Below 0 means more patterns let go of the cell than ever claimed it, so the counts
            // can no longer be relied on and the program stops.
            if (c.time < 0) {
                char text[64];
                std::snprintf(text, sizeof text, "CACHE MISS %s : %3d", what, list[j]);
                flPS2SystemError(0, "%s", text);
            }
            if (c.time == 0) c.cs = kTexcashFreeCell;
        }
    };
    drop(mc16, t.x16_used, t.x16, "x16");
    drop(mc32, t.x32_used, t.x32, "x32");
}
