/*
 * Fills and empties the table of texture groups in memory. Queue installs, direct loads and the
 * select-screen load each leave a group's entry with the key of its memory block and the physical
 * addresses of its cell lists and cells, with ok set last. Purging a group clears ok and hands the
 * key back. For fighter files the key's type also tells which side uses the block, so both sides
 * can share one copy.
 */
#include "Source/Game/resources/texgroup.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_fatal.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/texcash.h"
#include "UlmSDK/ps2/flps2file.h"

TEXGRP_LDS texgrplds[kTexGroups];
const u8 lpt_seldat[3] = {3, 4, 5};
u8 omSelObjNowOnMemoryType = 255;

namespace {

[[noreturn]] void refuseGroupFile(u16 row, const char* what) {
    flLogOut("テクスチャグループのファイルが不正です。ファイル番号：%d\n", texgrpdat[row].apfn);
    hostFatalStop(std::string("texture group file " + std::to_string(texgrpdat[row].apfn) + ": " + what).c_str());
}

// Little-endian and byte by byte, so the offset needs no alignment.
u32 readU32(const u8* p) { return static_cast<u32>(p[0]) | p[1] << 8 | p[2] << 16 | static_cast<u32>(p[3]) << 24; }
u16 readU16(const u8* p) { return static_cast<u16>(p[0] | p[1] << 8); }
void writeU16(u8* p, u16 v) {
    p[0] = static_cast<u8>(v);
    p[1] = static_cast<u8>(v >> 8);
}

void markLoaded(u16 grp, s16 key, u16 row) {
    TEXGRP_LDS& lds = texgrplds[grp];
    u32 file = eePhys(Get_ramcnt_address(key));
    lds.key = key;
    lds.texture_table = file + texgrpdat[row].to_tex;
    lds.trans_table = file;
    lds.ok = 1;
}

// The set at the header's offset is checked and installed into the
// character's slot; a refused set leaves the group loaded and its slot
// empty.
void installCharset(u16 row, u8* file, u32 size, s16 character) {
    const TEXGRP_DATA& d = texgrpdat[row];
    // Must precede the subtraction below, which would wrap for an offset past the end.
    if (d.to_chd > size) refuseGroupFile(row, "header outside the file");
    if (character < 0 || character >= 20) refuseGroupFile(row, "no character queued for the side");
    const u32 slot = static_cast<u32>(plid_data[character]);
    if (charset_install(file + d.to_chd, size - d.to_chd, slot))
        parabora_own_table[character] = char_init_data[slot].prot;
    else
        parabora_own_table[character] = 0;
}

// Character 14: the list of pattern 166 drops its first chip, which passes
// its offsets on to the second.
void fixPattern166(u16 row, u8* file, u32 size) {
    // Entries 0 to 166 take 4 bytes each, so the table needs at least 668 bytes.
    if (size < 167 * 4) refuseGroupFile(row, "cell-list table too short");
    u32 ofs = readU32(file + 166 * 4);
    if (ofs > size || size - ofs < 2) refuseGroupFile(row, "pattern 166 outside the file");
    u8* rec = file + ofs;
    u16 count = readU16(rec);
    // A 2-byte count precedes the 8-byte chips, and the merge needs two of them.
    if (count < 2 || (size - ofs - 2) / 8 < count) refuseGroupFile(row, "pattern 166 list out of range");
    u8* first = rec + 2;
    u8* second = rec + 10;
    // The merged chip is built in the first place, then the rest close up: with 5 chips, 3 (24
    // bytes) move down by 8 and the count becomes 4.
    writeU16(first, static_cast<u16>(readU16(first) + readU16(second)));
    writeU16(first + 2, static_cast<u16>(readU16(first + 2) + readU16(second + 2)));
    std::memcpy(first + 4, second + 4, 4);
    std::memmove(second, second + 8, static_cast<size_t>(count - 2) * 8);
    writeU16(rec, static_cast<u16>(count - 1));
}

}  // namespace

u16 texgrp_group_of_row(u16 row) {
    // A first pattern of 0 is looked up as pattern 1.
    u16 first = texgrpdat[row].num_of_1st;
    return obj_group_table[first == 0 ? 1 : first];
}

void Init_texgrplds_work() { std::memset(texgrplds, 0, sizeof texgrplds); }

void q_ldreq_texture_group_install(LDREQ_WORK* req) {
    u16 row = req->ix;
    u8* file = static_cast<u8*>(Get_ramcnt_address(req->key));
    u32 size = texgrpdat[row].use;
    // A file refused here stops the program with its group still unloaded.
    if (texgrpdat[row].ix1st == 1) {
        // Ids from 2 up use side 0's queued character.
        s16 id = req->id < 2 ? req->id : 0;
        installCharset(row, file, size, plt_req[id]);
        if (row == 15) fixPattern166(row, file, size);
    }
    markLoaded(req->group, req->key, row);
}

s32 texgrp_request_loaded_group(LDREQ_WORK* req) {
    const TEXGRP_DATA& d = texgrpdat[req->ix];
    RCKEY_WORK& key = rckey_work[req->lds->key];
    // Outside fighter groups the key just takes the new request's kind.
    if (d.ix1st == 0) {
        key.type = req->kokey;
        return 1;
    }
    u8 k = key.type;
    // Kind 3 is side 0's and 4 is side 1's. A request from the opposite side turns either into 5,
    // shared; 3 requested again by id 0 stays 3 and stops below.
    if ((k == 4 && req->id == 0) || (k == 3 && req->id != 0)) k = 5;
    key.type = k;
    if (k == 5) return 1;
    flLogOut("二重転送が発生しました。ファイル番号：%d\n", d.apfn);
    hostFatalStop(std::string("the same side loaded texture group file " + std::to_string(d.apfn) + " twice").c_str());
}

s32 load_any_texture_grpnum(u16 grp, u8 kokey) {
    // 0 also means already loaded, so callers can't read it as a failure.
    if (grp == 0 || texgrplds[grp].ok) return 0;
    s16 key = load_it_use_any_key(texgrpdat[grp].apfn, kokey, static_cast<u8>(grp));
    if (key == 0) return 0;
    markLoaded(grp, key, grp);
    return 1;
}

s32 load_any_texture_patnum(u16 patnum, u8 kokey) { return load_any_texture_grpnum(obj_group_table[patnum], kokey); }

void purge_texture_group(u16 grp) {
    TEXGRP_LDS& lds = texgrplds[grp];
    if (!lds.ok) return;
    // With ok cleared, a second purge returns early and the key is not pushed twice.
    lds.ok = 0;
    Push_ramcnt_key(lds.key);
}

void purge_texture_group_of_this(u16 patnum) { purge_texture_group(obj_group_table[patnum]); }

void purge_player_texture(s16 id) {
    u8 other = lpt_seldat[(id + 1) & 1];
    // Shared keys pass to the other side before the purge. For id 0, kind 5 becomes 4 and only
    // kind 3 is purged, so the opponent keeps its file.
    for (u32 k = 1; k < 64; ++k)
        if (rckey_work[k].use && rckey_work[k].type == 5) rckey_work[k].type = other;
    Purge_memory_of_kind_of_key(lpt_seldat[id]);
}

s16 reservMemKeySelObj() {
    s16 key = Pull_ramcnt_key(551 * kSectorSize, 13, 0, 0);
    // checkSelObjFileLoaded takes its key from kSelObjGroup's entry, so this reservation has to
    // come first.
    texgrplds[obj_group_table[27104]].key = key;
    return key;
}

void checkSelObjFileLoaded() {
    // Both languages use the one reserved block, so a change of language overwrites it.
    if (omSelObjNowOnMemoryType == static_cast<u8>(mpp_w.language)) return;
    u16 row = mpp_w.language == 0 ? kSelObjGroup : kSelObjRowOther;
    TEXGRP_LDS& lds = texgrplds[kSelObjGroup];
    load_it_use_this_key(texgrpdat[row].apfn, lds.key);
    u32 file = eePhys(Get_ramcnt_address(lds.key));
    lds.texture_table = file + texgrpdat[row].to_tex;
    lds.trans_table = file;
    lds.ok = 1;
    omSelObjNowOnMemoryType = static_cast<u8>(mpp_w.language);
    // Cells cached from the previous language's file would otherwise still be drawn.
    Clear_texcash_work();
}
