/*
 * Turns an object's pattern number into textured chips. A transfer finds the pattern's chip list
 * in its loaded group file, gets each cell from a texture-cache slot (unpacking it on a miss),
 * sends the corners through cmtx and stores visible chips in seqs_w. seqsInitialize supplies the
 * chip buffer once; each drawing phase then runs seqsBeforeProcess, the transfers and
 * seqsAfterProcess, which draws. mlt_obj_melt2 with mlt_obj_disp is the other path, where a whole
 * group is unpacked beforehand. PrioBase carries depth from object to object.
 */
#include "Source/Game/resources/MTRANS.h"

#include <cstring>
#include <string>

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_fatal.h"
#include "Source/Common/PPGFile.h"
#include "Source/Common/PPGWork.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/LzExt.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "UlmSDK/ps2/flps2file.h"
#include "UlmSDK/ps2/flps2render.h"

// Indexed by two flip bits: bit 0 gives 0x8000, the horizontal flip, and bit 1 gives 0x4000, the
// vertical one.
const u16 flptbl[4] = {0, 0x8000, 0x4000, 0xC000};

namespace {

// Level 0 is full light and level 15 black, in steps of 0x11. Kinds 2, 3 and 4 keep red, green or
// blue at full: kind 2 at level 5 gives 0xFFAAAA.
constexpr u32 brightOf(s32 kind, s32 level) {
    const u32 c = 0xFFu - 0x11u * static_cast<u32>(level);
    const u32 r = kind == 2 ? 0xFFu : c;
    const u32 g = kind == 3 ? 0xFFu : c;
    const u32 b = kind == 4 ? 0xFFu : c;
    return r << 16 | g << 8 | b;
}

struct BrightTable {
    u32 v[4][16];
};

constexpr BrightTable makeBright() {
    BrightTable t{};
    for (s32 k = 0; k < 4; ++k)
        for (s32 l = 0; l < 16; ++l) t.v[k][l] = brightOf(k + 1, l);
    return t;
}

constexpr BrightTable kBright = makeBright();

}  // namespace

// Row 0 holds kind 1, so setBright looks up kind - 1.
const u32 bright_type[4][16] = {
#define ROW(k)                                                                                                 \
    {kBright.v[k][0], kBright.v[k][1], kBright.v[k][2],  kBright.v[k][3],  kBright.v[k][4],  kBright.v[k][5],  \
     kBright.v[k][6], kBright.v[k][7], kBright.v[k][8],  kBright.v[k][9],  kBright.v[k][10], kBright.v[k][11], \
     kBright.v[k][12], kBright.v[k][13], kBright.v[k][14], kBright.v[k][15]}
    ROW(0), ROW(1), ROW(2), ROW(3)
#undef ROW
};

// The colour without alpha, set by setBright for the object; seqsStoreChip adds the alpha for each
// chip, so setBright must come before the chips.
s32 curr_bright;
SEQS_WORK seqs_w;
// The depth at which the next object of each layer starts. It creeps up as objects are drawn, and
// appSetupTempPriority puts it back to PrioBaseOriginal.
f32 PrioBase[128];
f32 PrioBaseOriginal[128];

namespace {

// Assembled from single bytes because records can start at odd addresses; the low byte comes
// first.
u16 rd16(const u8* p) { return static_cast<u16>(p[0] | p[1] << 8); }
u32 rd32(const u8* p) { return static_cast<u32>(p[0]) | p[1] << 8 | p[2] << 16 | static_cast<u32>(p[3]) << 24; }

TRS_CHIP readChip(const u8* p) {
    return TRS_CHIP{static_cast<s16>(rd16(p)), static_cast<s16>(rd16(p + 2)), rd16(p + 4), rd16(p + 6)};
}
void writeChip(u8* p, const TRS_CHIP& c) {
    const u16 w[4] = {static_cast<u16>(c.x), static_cast<u16>(c.y), c.attr, c.code};
    for (int i = 0; i < 4; ++i) {
        p[i * 2] = static_cast<u8>(w[i]);
        p[i * 2 + 1] = static_cast<u8>(w[i] >> 8);
    }
}

// A loaded texture group seen as one bounded byte range.
struct GroupFile {
    u16 g = 0;
    u8* file = nullptr;
    u32 size = 0;
    u32 trs = 0;     // trans table offset in the file
    u32 tex = 0;     // texture table offset
    u32 records = 0; // patterns in the trans table
};

// One pattern's chip list.
struct TransRecord {
    u8* chips = nullptr;  // first TRS_CHIP
    u32 count = 0;
};

// A packed cell.
struct CellRef {
    u8 wh = 0;
    const u8* dat = nullptr;
    u32 datLen = 0;
};

void badTrans(u16 g) { flLogOut("トランスデータが不正です。グループ番号：%d\n", g); }

[[noreturn]] void groupNotLoaded(u16 g) {
    flLogOut("トランスデータが有効ではありません。グループ番号：%d\n", g);
    hostFatalStop(std::string("trans data of group " + std::to_string(g) + " is not loaded").c_str());
}

// Group 0 stands for no picture, and pattern numbers beyond the table fall into it too.
u16 groupOf(u16 cg) { return cg < kSpritePatterns ? obj_group_table[cg] : 0; }

// False for a file whose tables lie outside it (after the log line).
bool openGroup(u16 g, GroupFile& f) {
    const TEXGRP_LDS& lds = texgrplds[g];
    f.g = g;
    f.file = static_cast<u8*>(Get_ramcnt_address(lds.key));
    f.size = Get_size_data_ramcnt_key(lds.key);
    // The two table fields hold absolute addresses, so the file's own address is taken off to get
    // offsets.
    const u32 base = eePhys(f.file);
    f.trs = lds.trans_table - base;
    f.tex = lds.texture_table - base;
    // A table address below the base would wrap to a huge offset, hence the comparisons with base.
    // The upper bound of the texture table is left to cellOf.
    if (lds.trans_table < base || lds.texture_table < base || f.trs > f.size || f.size - f.trs < 4) {
        badTrans(g);
        return false;
    }
    // The chip records follow the offset table directly, so the first offset also gives the
    // table's length: 40 means 10 records. Requiring it to fit in the file makes each offset in
    // the table readable.
    const u32 first = rd32(f.file + f.trs);
    f.records = first / 4;
    if (f.records == 0 || first > f.size - f.trs) {
        badTrans(g);
        return false;
    }
    return true;
}

bool recordAt(const GroupFile& f, u32 i, TransRecord& r) {
    if (i >= f.records) return false;
    // Added in 64 bits, so that a damaged offset cannot wrap round and pass the bound below.
    const u64 at = static_cast<u64>(f.trs) + rd32(f.file + f.trs + i * 4);
    if (at + 2 > f.size) return false;
    r.count = rd16(f.file + at);
    if (at + 2 + static_cast<u64>(r.count) * 8 > f.size) return false;
    r.chips = f.file + at + 2;
    return true;
}

bool recordOf(const GroupFile& f, u16 cg, TransRecord& r) {
    // Records count from the group's first pattern: with first 100, pattern 103 is record 3.
    const u16 first = texgrpdat[f.g].num_of_1st;
    if (cg < first || !recordAt(f, static_cast<u32>(cg - first), r)) {
        badTrans(f.g);
        return false;
    }
    return true;
}

bool cellOf(const GroupFile& f, u16 code, CellRef& c) {
    if (f.tex > f.size || f.size - f.tex < 4) return false;
    // The count comes from the file like that of the records, but nothing has bounded it yet, so
    // the next line also checks that this entry lies inside the file.
    const u32 cells = rd32(f.file + f.tex) / 4;
    if (code >= cells || f.tex + static_cast<u64>(code + 1) * 4 > f.size) return false;
    const u64 at = static_cast<u64>(f.tex) + rd32(f.file + f.tex + code * 4u);
    if (at + 1 > f.size) return false;
    c.wh = f.file[at];
    c.dat = f.file + at + 1;
    // Everything up to the end of the file, as the packed length is not stored; the unpacker stops
    // at this bound.
    c.datLen = static_cast<u32>(f.size - at - 1);
    return true;
}

// The cell's first byte packs width, height and a size code: 0x93 is 32 wide, 32 high, code 3.
s32 cellWidth(u8 wh) { return (wh >> 5 & 7) * 8; }
s32 cellHeight(u8 wh) { return (wh >> 2 & 7) * 8; }
s32 cellSize(u8 wh) { return wh & 3; }
// Code 0 holds 64 texels, code 1 holds 256 and code 3 holds 1024.
s32 cellTexels(s32 s) { return (s + 1) * (s + 1) * 64; }

// Every chip's cell of a record exists in the file.
bool cellsValid(const GroupFile& f, const TransRecord& r) {
    for (u32 i = 0; i < r.count; ++i) {
        CellRef c;
        if (!cellOf(f, readChip(r.chips + i * 8).code, c)) return false;
    }
    return true;
}

// The kinds of cached transfer.
enum class Kind { Fx, Vx9, Rgb };

// An Rgb cell is unpacked to final colours and needs no palette; Vx9 adds the chip's own number to
// the object's, while Fx uses the object's for the whole pattern.
s32 paletteOfKind(Kind k, const WORK* wk, const TRS_CHIP& e) {
    if (k == Kind::Rgb) return 0;
    return k == Kind::Vx9 ? wk->colcd + (e.attr & 0x1FF) : wk->colcd;
}

// Rgb cells depend on the palette they were unpacked with, so its number becomes part of the cache
// key; the others share one state. The sum wraps at 512: 510 + 4 gives 2.
s16 colourStateOf(Kind k, const WORK* wk, const TRS_CHIP& e) {
    return k == Kind::Rgb ? static_cast<s16>((wk->colcd + (e.attr & 0x1FF)) & 0x1FF) : 0;
}

// Unpacks a cell into the slot's buffer and writes it into its page; false
// when the packed data is damaged, in which case a blank cell is written so
// the cache never keeps garbage.
bool unpackCell(MTS_WORK* mt, Kind k, const CellRef& c, s16 state, s32 page, s32 part) {
    const s32 n = cellTexels(cellSize(c.wh));
    const s32 bytes = k == Kind::Rgb ? n * 2 : n;
    bool ok;
    if (k == Kind::Rgb)
        ok = lz_ext_p6_cx(c.dat, reinterpret_cast<u16*>(mt->mltbuf), n, ColorRAM[state], c.datLen) != 0;
    else
        ok = lz_ext_p6_fx(c.dat, mt->mltbuf, n, c.datLen) != 0;
    if (!ok) std::memset(mt->mltbuf, 0, static_cast<size_t>(bytes));
    njReLoadTexturePartNumG(page, mt->mltbuf, static_cast<u32>(part), static_cast<u32>(bytes));
    return ok;
}

// Places chips: the running position, flips, the chip store.
struct ChipWalk {
    WORK* wk;
    MTS_WORK* mt;
    u16 flip;
    s32 x = 0, y = 0;

    // Offsets run from the previous chip, not from the object's origin, so a chip that is not
    // drawn must still be stepped over.
    void step(const TRS_CHIP& e) {
        x = flip & 0x8000 ? x + e.x : x - e.x;
        y = flip & 0x4000 ? y - e.y : y + e.y;
    }
    // A flip also moves the anchor to the opposite edge: a chip 16 wide at x -16 covers -16 to 0,
    // and its mirror at x 16 is stored from 0 and covers 0 to 16.
    void store(s32 w, s32 h, s32 base, s32 cell, s32 attr) const {
        const s32 ox = flip & 0x8000 ? x - w : x;
        const s32 oy = flip & 0x4000 ? y + h : y;
        seqsStoreChip(static_cast<f32>(ox), static_cast<f32>(oy), w, h, base, cell, attr, wk->my_clear_level, mt->id);
    }
};

void setBright(const WORK* wk) {
    const s32 t = wk->my_bright_type, l = wk->my_bright_level;
    // Kinds and levels outside the table draw unlit.
    curr_bright = t >= 1 && t <= 4 && l >= 0 && l <= 15 ? static_cast<s32>(bright_type[t - 1][l]) : 0xFFFFFF;
}

// Keeps any z inside the 128 entries of PrioBase.
s32 prioOf(s32 z) { return z < 0 ? 0 : z > 127 ? 127 : z; }

// The group and chip list of the object's pattern; false when nothing is
// to be drawn.
bool beginTransfer(WORK* wk, GroupFile& f, TransRecord& r) {
    const u16 g = groupOf(wk->cg_number);
    if (g == 0) return false;
    // A missing group stops the program, whereas a damaged file or record only logs and skips the
    // object.
    if (!texgrplds[g].ok) groupNotLoaded(g);
    return openGroup(g, f) && recordOf(f, wk->cg_number, r);
}

// Marks the slot so that seqsAfterProcess renews and draws it, and hands the depth reached on to
// the layer's next object. Skipped when the object is dropped.
void finishTransfer(MTS_WORK* mt, WORK* wk) {
    if (mt->id < kTexcashSlots) seqs_w.up[mt->id] = 1;
    appRenewTempPriority(prioOf(wk->position_z));
}

// A damaged cell met half-way: the object's chips so far are taken back.
void dropObject(u16 sprFrom, u16 g) {
    // Chips past the count are never drawn and get overwritten by the next object.
    seqs_w.sprTotal = sprFrom;
    badTrans(g);
}

void transCached(MTS_WORK* mt, WORK* wk, s32 base_y, Kind k) {
    // Must come first: the texel writes and the handle lookups below pass a null list and rely on
    // the current one.
    ppgSetupCurrentDataList(&mt->texList);
    GroupFile f;
    TransRecord r;
    if (!beginTransfer(wk, f, r)) return;
    // Checked before the cache or the chip list is touched, so the loop below can use cellOf
    // without testing its answer.
    if (!cellsValid(f, r)) {
        badTrans(f.g);
        return;
    }
    // The picture's flip and the object's facing cancel each other where both are set.
    ChipWalk walk{wk, mt, flptbl[(wk->cg_flip ^ wk->rl_flag) & 3]};
    setBright(wk);
    mlt_obj_matrix(wk, base_y);

    // Pattern-cache slots: the pattern is looked up first; a cached one
    // names its cells without a search of the whole slot.
    PATCASH* cp = nullptr;
    bool cached = false;
    if (mt->ext) {
        // Rgb patterns carry the object's colour code in the upper half, since the same pattern in
        // other colours uses other cells.
        const u32 pcode =
            wk->cg_number | (k == Kind::Rgb ? static_cast<u32>(static_cast<u16>(wk->colcd)) << 16 : 0u);
        PATCASH_LIST* pl = mt->cpat;
        const s16 hit = check_patcash_ex_trans(pl, pcode);
        if (hit < 0) {
            // A new entry starts with empty counts and an empty map, and is then passed to the
            // _ext_2 calls along with each cell.
            cp = &pl->patt[get_free_patcash_index(pl)];
            patcash_append(pl, cp);
            cp->cg = pcode;
            cp->x16 = cp->x32 = 0;
            std::memset(&cp->map, 0, sizeof cp->map);
        } else {
            cached = true;
            cp = patcash_adr(pl, hit);
            // The divisions turn cell counts into page counts: 512 small cells are 2 pages.
            makeup_tpu_free(mt->mltnum16 / 256, mt->mltnum32 / 64, &cp->map);
        }
        // Set on a hit and on a miss alike, so each use restarts the entry's time.
        cp->curr_disp = 1;
        cp->time = static_cast<s16>(mt->mltcshtime16);
    }

    // A damaged cell still takes its place in the cache (blank), so the
    // cache stays whole; the object's chips are taken back at the end.
    bool damaged = false;
    const u16 sprFrom = seqs_w.sprTotal;
    for (u32 i = 0; i < r.count; ++i) {
        const TRS_CHIP e = readChip(r.chips + i * 8);
        walk.step(e);
        CellRef c;
        cellOf(f, e.code, c);
        const s32 s = cellSize(c.wh);
        // Size code 2 has no buffer in either page set; the chip is left out, but its step above
        // already counts.
        if (s == 2) continue;
        // The group sits in the upper half, so equal cell numbers of two groups stay apart: group
        // 5, cell 0x12 is 0x50012.
        const u32 code = static_cast<u32>(f.g) << 16 | e.code;
        const s16 state = colourStateOf(k, wk, e);
        const bool big = s == 3;
        s32 cell = 0;
        // Becomes 1 when the slot hands out a cell that still has to be unpacked; for a cached
        // pattern it stays 0 and nothing is unpacked.
        s32 res = 0;
        if (cached)
            cell = big ? get_mltbuf32_ext(mt, code, state) : get_mltbuf16_ext(mt, code, state);
        else if (cp != nullptr)
            res = big ? get_mltbuf32_ext_2(mt, code, state, &cell, cp) : get_mltbuf16_ext_2(mt, code, state, &cell, cp);
        else
            res = big ? get_mltbuf32(mt, code, state, &cell) : get_mltbuf16(mt, code, state, &cell);
        if (res == 1) {
            // A page holds 256 small or 64 large cells: small cell 300 is part 44 of the second
            // page.
            const s32 page = big ? mt->mltgidx32 + (cell >> 6) : mt->mltgidx16 + (cell >> 8);
            if (!unpackCell(mt, k, c, state, page, big ? cell & 63 : cell & 255)) damaged = true;
        }
        // The chip's own flip and the object's cancel when both are set; 0x2000 tells
        // seqsStoreChip to use the large grid.
        const s32 attr = paletteOfKind(k, wk, e) | ((e.attr ^ walk.flip) & 0xC000) | (big ? 0x2000 : 0);
        walk.store(cellWidth(c.wh), cellHeight(c.wh), big ? mt->mltgidx32 : mt->mltgidx16, cell, attr);
    }
    if (damaged) {
        dropObject(sprFrom, f.g);
        return;
    }
    finishTransfer(mt, wk);
}

}  // namespace

// Builds cmtx for the object: the family's background matrix, the move to its place and layer
// depth, then scale. Scaling after the move leaves the position itself unscaled. A family out of
// range uses the first matrix.
void mlt_obj_matrix(WORK* wk, s32 base_y) {
    const s32 fam = wk->my_family >= 0 && wk->my_family < kBgFamilies ? wk->my_family : 0;
    njSetMatrix(nullptr, &BgMATRIX[fam]);
    njTranslate(nullptr, static_cast<f32>(wk->position_x), static_cast<f32>(wk->position_y + base_y),
                PrioBase[prioOf(wk->position_z)]);
    if (wk->my_mr_flag)
        njScale(nullptr, static_cast<f32>(wk->my_mr.x + 1) / 64.0f, static_cast<f32>(wk->my_mr.y + 1) / 64.0f, 1.0f);
    if (wk->my_roll_flag) {
        // The two scales undo each other (0.6 x 1.6666666 is about 1), and as njRotateZ does
        // nothing, the object keeps its shape.
        njScale(nullptr, 0.6f, 0.46666667f, 1.0f);
        njRotateZ(nullptr, wk->rl_flag ? wk->my_roll.now : -wk->my_roll.now);
        njScale(nullptr, 1.6666666f, 2.142857f, 1.0f);
    }
}

// The _ext forms run the same code as the plain ones; whether the pattern cache is used depends on
// mt->ext, not on the function called.
void mlt_obj_trans(MTS_WORK* mt, WORK* wk, s32 base_y) { transCached(mt, wk, base_y, Kind::Fx); }
void mlt_obj_trans_ext(MTS_WORK* mt, WORK* wk, s32 base_y) { transCached(mt, wk, base_y, Kind::Fx); }
void mlt_obj_trans_vx9(MTS_WORK* mt, WORK* wk, s32 base_y) { transCached(mt, wk, base_y, Kind::Vx9); }
void mlt_obj_trans_vx9_ext(MTS_WORK* mt, WORK* wk, s32 base_y) { transCached(mt, wk, base_y, Kind::Vx9); }
void mlt_obj_trans_rgb(MTS_WORK* mt, WORK* wk, s32 base_y) { transCached(mt, wk, base_y, Kind::Rgb); }
void mlt_obj_trans_rgb_ext(MTS_WORK* mt, WORK* wk, s32 base_y) { transCached(mt, wk, base_y, Kind::Rgb); }

// Draws a pattern whose chips mlt_obj_melt2 has converted: their codes name page cells directly,
// so there is no cache lookup and no unpacking.
void mlt_obj_disp(MTS_WORK* mt, WORK* wk, s32 base_y) {
    ppgSetupCurrentDataList(&mt->texList);
    GroupFile f;
    TransRecord r;
    if (!beginTransfer(wk, f, r)) return;
    // Page-form cells must lie in the slot's pages.
    for (u32 i = 0; i < r.count; ++i) {
        const TRS_CHIP e = readChip(r.chips + i * 8);
        if (!(e.attr & 0x1000)) continue;
        if (e.code >= (e.attr & 0x2000 ? mt->mltnum32 : mt->mltnum16)) {
            badTrans(f.g);
            return;
        }
    }
    ChipWalk walk{wk, mt, flptbl[(wk->cg_flip ^ wk->rl_flag) & 3]};
    setBright(wk);
    mlt_obj_matrix(wk, base_y);
    for (u32 i = 0; i < r.count; ++i) {
        const TRS_CHIP e = readChip(r.chips + i * 8);
        walk.step(e);
        // An entry never converted to page form (a skipped cell) has no
        // place in the pages.
        if (!(e.attr & 0x1000)) continue;
        // Sizes are stored as eighths less one: 0 is 8 texels and 3 is 32.
        const s32 w = (e.attr >> 10 & 3) * 8 + 8;
        const s32 h = (e.attr >> 8 & 3) * 8 + 8;
        const s32 base = e.attr & 0x2000 ? mt->mltgidx32 : mt->mltgidx16;
        // The chip's low four bits are added to the object's: colour code 0x12 and chip value 3
        // give palette 2 + 3 = 5. The mask also keeps the flips and the large-cell bit.
        const s32 attr = (wk->colcd & 15) + ((e.attr ^ walk.flip) & 0xE00F);
        walk.store(w, h, base, e.code, attr);
    }
    finishTransfer(mt, wk);
}

// Rewrites the chips of records i to n - 1 that use cell cods with low bits atrs, so that a cell
// shared by several chips is unpacked once. Returns 0 as soon as a record reaches outside the
// table's bytes.
s32 search_trsptr(u8* trstbl, u32 size, s32 i, s32 n, u16 cods, u16 atrs, u16 codd, u16 atrd) {
    for (s32 j = i; j < n; ++j) {
        // The rewrites may have moved a record whose bytes share the table's.
        if (static_cast<u64>(j) * 4 + 4 > size) return 0;
        const u64 at = rd32(trstbl + j * 4);
        if (at + 2 > size) return 0;
        u8* rec = trstbl + at;
        const u16 count = rd16(rec);
        if (at + 2 + static_cast<u64>(count) * 8 > size) return 0;
        for (u16 k = 0; k < count; ++k) {
            u8* p = rec + 2 + k * 8;
            TRS_CHIP e = readChip(p);
            // Chips already converted are passed over, because their code is a page cell that
            // might happen to equal cods.
            if ((e.attr & 0x1000) || e.code != cods || (e.attr & 15) != atrs) continue;
            e.code = codd;
            // Each chip keeps its own two flip bits; the rest comes from the new attribute.
            e.attr = static_cast<u16>((e.attr & 0xC000) | (atrd & 0x3FFF));
            writeChip(p, e);
        }
    }
    return 1;
}

// Unpacks a group's cells into the slot's pages and rewrites the chip lists in the loaded file
// itself. Afterwards transCached must not be used on those patterns, as it would read the page
// cells as numbers of packed cells.
void mlt_obj_melt2(MTS_WORK* mt, u16 cg) {
    ppgSetupCurrentDataList(&mt->texList);
    const u16 g = groupOf(cg);
    if (g == 0) return;
    if (!texgrplds[g].ok) groupNotLoaded(g);
    GroupFile f;
    if (!openGroup(g, f)) return;
    // Every record and cell is checked before any entry is rewritten.
    for (u32 j = 0; j < f.records; ++j) {
        TransRecord r;
        if (!recordAt(f, j, r)) {
            badTrans(g);
            return;
        }
        for (u32 k = 0; k < r.count; ++k) {
            const TRS_CHIP e = readChip(r.chips + k * 8);
            CellRef c;
            // Chips converted by an earlier call no longer name a cell of the file, so they are
            // not looked up.
            if (!(e.attr & 0x1000) && !cellOf(f, e.code, c)) {
                badTrans(g);
                return;
            }
        }
    }
    // Next free small and large cell. Both start from 0 on each call, so a second group put in the
    // same slot overwrites the first.
    s32 c16 = 0, c32 = 0;
    for (u32 j = 0; j < f.records; ++j) {
        TransRecord r;
        recordAt(f, j, r);
        for (u32 k = 0; k < r.count; ++k) {
            u8* p = r.chips + k * 8;
            TRS_CHIP e = readChip(p);
            if (e.attr & 0x1000) continue;
            CellRef c;
            cellOf(f, e.code, c);
            const s32 s = cellSize(c.wh);
            if (s == 2) continue;
            const bool big = s == 3;
            // A reference, so that the increment at the end of the loop advances the right
            // counter.
            s32& next = big ? c32 : c16;
            if (next >= (big ? mt->mltnum32 : mt->mltnum16)) {
                // Cells past the pages stay packed and are not drawn.
                flLogOut("ページが一杯になりました。グループ番号：%d\n", g);
                ppgRenewTexChunkSeqs(nullptr);
                return;
            }
            const s32 page = big ? mt->mltgidx32 + (next >> 6) : mt->mltgidx16 + (next >> 8);
            if (!unpackCell(mt, Kind::Fx, c, 0, page, big ? next & 63 : next & 255)) badTrans(g);
            // The inverse of the size reading in mlt_obj_disp: 32 by 16 gives 3 << 10 | 1 << 8 =
            // 0xD00.
            const u16 sizeBits = static_cast<u16>(((cellWidth(c.wh) / 8 - 1) & 3) << 10 | ((cellHeight(c.wh) / 8 - 1) & 3) << 8);
            const u16 pal = e.attr & 3;
            const u16 nattr = static_cast<u16>((e.attr & 0xC000) | (big ? 0x3000 : 0x1000) | sizeBits | pal);
            // Marked as converted first so that the search passes over this chip; the search still
            // needs the old code, so the final one is written afterwards.
            e.attr |= 0x1000;
            writeChip(p, e);
            if (!search_trsptr(f.file + f.trs, f.size - f.trs, static_cast<s32>(j), static_cast<s32>(f.records), e.code,
                               pal, static_cast<u16>(next), nattr)) {
                badTrans(g);
                ppgRenewTexChunkSeqs(nullptr);
                return;
            }
            e.code = static_cast<u16>(next);
            e.attr = nattr;
            writeChip(p, e);
            next += 1;
        }
    }
    ppgRenewTexChunkSeqs(nullptr);
}

// Adds up the vertical steps and keeps the highest point: steps 40, 30, -20 reach 40, 70, 50 and
// give 70. Gives 0 when nothing rises above the origin, and also for a group that is not loaded,
// where drawing would stop.
s16 getObjectHeight(u16 cg) {
    const u16 g = groupOf(cg);
    if (g == 0 || !texgrplds[g].ok) return 0;
    GroupFile f;
    TransRecord r;
    if (!openGroup(g, f) || !recordOf(f, cg, r)) return 0;
    s32 sum = 0, top = 0;
    for (u32 i = 0; i < r.count; ++i) {
        sum += readChip(r.chips + i * 8).y;
        if (sum > top) top = sum;
    }
    return static_cast<s16>(top);
}

void draw_box(f64 px, f64 py, f64 sx, f64 sy, u32 col, u32 attr, s16 prio) {
    const f32 x = static_cast<f32>(px), y = static_cast<f32>(py);
    const NJS_POINT3 ps[2] = {{x, y, 0.0f}, {x + static_cast<f32>(sx), y + static_cast<f32>(sy), 0.0f}};
    NJS_POINT3 pd[2];
    // Only two opposite corners go through cmtx and the other two are built from them, so the box
    // stays upright.
    njCalcPoints(nullptr, ps, pd, 2);
    NJS_POINT2 pt[4] = {{pd[0].x, pd[0].y}, {pd[1].x, pd[0].y}, {pd[0].x, pd[1].y}, {pd[1].x, pd[1].y}};
    u32 cols[4] = {col, col, col, col};
    NJS_POLYGON2D poly{pt, cols};
    const s32 p = prioOf(prio);
    njDrawPolygon2D(&poly, 4, PrioBase[p], attr);
    appRenewTempPriority(p);
}

// ---------------------------------------------------------------------------
// The chip list

s32 seqsGetUseMemorySize() { return kSeqsChipMax * kSeqsChipSize; }

// The buffer must hold seqsGetUseMemorySize() bytes and outlive the drawing, since only its
// address is kept.
void seqsInitialize(void* adrs) {
    if (adrs == nullptr) hostFatalStop("seqsInitialize: no chip buffer");
    seqs_w.chip = static_cast<seqsSprite*>(adrs);
    seqs_w.sprMax = 0;
}

void seqsBeforeProcess() {
    seqs_w.sprTotal = 0;
    std::memset(seqs_w.up, 0, sizeof seqs_w.up);
}

s32 seqsStoreChip(f32 x, f32 y, s32 w, s32 h, s32 gix, s32 code, s32 attr, s32 alpha, s32 id) {
    const NJS_POINT3 ps[2] = {{x, y, 0.0f}, {x + static_cast<f32>(w), y - static_cast<f32>(h), 0.0f}};
    NJS_POINT3 pd[2];
    njCalcPoint(nullptr, &ps[0], &pd[0]);
    njCalcPoint(nullptr, &ps[1], &pd[1]);
    // Corner 0 must come out as the upper left on the screen, so the matrix has to turn y over.
    // Written as a negated test, it also drops corners that are not numbers.
    if (!(pd[0].x < 384.0f && pd[1].x >= 0.0f && pd[0].y < 224.0f && pd[1].y >= 0.0f)) return 1;
    if (seqs_w.sprTotal >= kSeqsChipMax) {
        flLogOut("ＯＢＪの破片が予定数を越えてしまいました");
        hostFatalStop("more than 1024 sprite chips in one drawing phase");
    }
    seqsSprite& c = seqs_w.chip[seqs_w.sprTotal];
    c.v[0] = {pd[0].x, pd[0].y, pd[0].z};
    c.v[1] = {pd[1].x, pd[1].y, pd[1].z};
    s32 u, v, tex;
    if (!(attr & 0x2000)) {
        // Small cells lie 16 to a row: code 0x123 is at u 48, v 32 on the second page. Large ones
        // lie 8 to a row: code 75 is at u 96, v 32 on the second page.
        u = (code & 15) * 16;
        v = (code >> 4 & 15) * 16;
        tex = gix + (code >> 8);
    } else {
        u = (code & 7) * 32;
        v = (code >> 3 & 7) * 32;
        tex = gix + (code >> 6);
    }
    const u32 texHandle = ppgGetUsingTextureHandle(nullptr, tex);
    const u32 palHandle = ppgGetUsingPaletteHandle(nullptr, attr & 0x1FF);
    // A page or palette the list does not hold would stop the drawing on
    // the error screen: such a chip is dropped like a clipped one.
    const bool indexed = ppg_w.cur != nullptr && ppg_w.cur->pal != nullptr;
    if (texHandle == 0 || (indexed && palHandle == 0)) return 1;
    c.texCode = texHandle;
    // Moves the matrix one small depth step for the next chip; this chip's corners are already
    // computed. Dropped chips return earlier and use no step.
    appRenewTempPriority_1_Chip();

    const f32 fw = static_cast<f32>(w), fh = static_cast<f32>(h);
    // Screen pixels per texel, which picks the sampling offset below; a zero width is kept out of
    // the division.
    const f32 rx = w != 0 ? (c.v[1].x - c.v[0].x) / fw : 0.0f;
    if (attr & 0x8000) {
        const f32 o = rx <= 1.5f ? 0.68f : 0.34f;
        // A flipped chip swaps its left and right texture edges. At u 48 and width 16, drawn 1:1,
        // corner 0 gets 63.32 and corner 1 gets 47.32; unflipped they get 48.5 and 64.5.
        c.t[1][0] = (static_cast<f32>(u) - o) / 256.0f;
        c.t[0][0] = (static_cast<f32>(u) + fw - o) / 256.0f;
    } else {
        const f32 o = rx <= 1.0f ? 0.5f : 0.0f;
        c.t[0][0] = (static_cast<f32>(u) + o) / 256.0f;
        c.t[1][0] = (static_cast<f32>(u) + fw + o) / 256.0f;
    }
    const f32 ry = h != 0 ? (c.v[1].y - c.v[0].y) / fh : 0.0f;
    if (attr & 0x4000) {
        const f32 o = ry <= 1.5f ? 0.68f : 0.34f;
        c.t[1][1] = (static_cast<f32>(v) - o) / 256.0f;
        c.t[0][1] = (static_cast<f32>(v) + fh - o) / 256.0f;
    } else {
        const f32 o = ry <= 1.0f ? 0.5f : 0.0f;
        c.t[0][1] = (static_cast<f32>(v) + o) / 256.0f;
        c.t[1][1] = (static_cast<f32>(v) + fh + o) / 256.0f;
    }
    // The texture handle takes the lower 16 bits and the palette handle the upper, so a texture
    // handle must fit in 16 bits.
    c.texCode |= palHandle << 16;
    // A clear level of 0 gives alpha 255, and 255 gives alpha 0.
    c.vtxColor = static_cast<u32>(curr_bright) | static_cast<u32>(255 - alpha) << 24;
    c.id = static_cast<u32>(id);
    // Raised last, so the early returns above leave this entry free for the next chip.
    seqs_w.sprTotal = static_cast<u16>(seqs_w.sprTotal + 1);
    return 1;
}

void seqsAfterProcess() {
    if (seqs_w.sprTotal == 0) return;
    for (u32 i = 0; i < kTexcashSlots; ++i)
        if (seqs_w.up[i] && ppgRenewTexChunkSeqs(&mts[i].tex) == 0) seqs_w.up[i] = 0;
    if (seqs_w.sprTotal > seqs_w.sprMax) seqs_w.sprMax = seqs_w.sprTotal;
    ps2SeqsRenderQuadInit_A();
    // No stored chip has code 0, because a zero texture handle is dropped when storing, so the
    // first one drawn sets the texture.
    u32 last = 0;
    for (u32 i = 0; i < seqs_w.sprTotal; ++i) {
        const seqsSprite& c = seqs_w.chip[i];
        if (c.id >= kTexcashSlots || !seqs_w.up[c.id]) continue;
        if (c.texCode != last) {
            flSetRenderState(FLRENDER_TEXSTAGE0, c.texCode);
            last = c.texCode;
        }
        ps2SeqsRenderQuad_Ax(&c);
    }
    ps2SeqsRenderQuadEnd();
}

void appSetupBasePriority() {
    // Layers lie 512 / 65535 apart, from 1 / 65535 up to 65025 / 65535 for layer 127, which leaves
    // room for about 512 chip steps between neighbours.
    for (s32 i = 0; i < 128; ++i) PrioBaseOriginal[i] = static_cast<f32>(i * 512 + 1) / 65535.0f;
}

// Undoes the creep of earlier objects; appSetupBasePriority must have filled the originals first.
void appSetupTempPriority() { std::memcpy(PrioBase, PrioBaseOriginal, sizeof PrioBase); }

void appRenewTempPriority_1_Chip() { njTranslate(nullptr, 0.0f, 0.0f, 1.0f / 65536.0f); }

void appRenewTempPriority(s32 z) {
    MTX m;
    njGetMatrix(&m);
    // Row 3, column 2 is the depth the chips have reached: after 10 kept chips at unit depth scale
    // the layer starts 10 / 65536 further on, so the next object does not share their depths.
    PrioBase[prioOf(z)] = m.m[3][2];
}
