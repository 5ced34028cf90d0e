// A texture group file installed as the load queue installs it, then the
// group's patterns drawn through the texture cache the way objects draw
// (their cells unpacked), a small group's cells melted into a page slot and
// drawn from there, and every pattern's height read. The first byte picks
// the group's row in the table; the rest is the file, in a memory key of
// the length the program's size table gives it. The file's character set
// goes to charset_install, which charset_check's fuzzer covers.
#include <cstdint>
#include <cstring>
#include <string>

#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "fuzz/fuzz_console.h"

namespace {

// Slots of each drawing kind: indexed, indexed with the ghost palettes,
// direct colour, the same three with the pattern cache, and the page slot.
constexpr s16 kSlotFx = 6, kSlotVx9 = 1, kSlotRgb = 18, kSlotFxExt = 3, kSlotVx9Ext = 13, kSlotPages = 9;
constexpr s16 kDrawSlots[] = {kSlotFx, kSlotVx9, kSlotRgb, kSlotFxExt, kSlotVx9Ext};
// Groups of up to this many patterns are melted into the page slot too.
constexpr u32 kMeltPatterns = 300;
constexpr u32 kDrawPatterns = 128;

// The character whose load set reads each row (-1 none).
s16 characterOfRow[kTexGroups];

void findCharacters() {
    for (s16& c : characterOfRow) c = -1;
    for (s16 ix = 0; ix < 20; ++ix) {
        const LDREQ_SET& s = ldreq_ix[ix];
        for (s16 r = s.first; r < s.first + s.count; ++r)
            if (ldreq_tbl[r].type == LDREQ_TEX && characterOfRow[ldreq_tbl[r].ix] < 0) characterOfRow[ldreq_tbl[r].ix] = ix;
    }
}

WORK object(u16 cg, s16 slot, u32 n) {
    WORK wk{};
    wk.cg_number = cg;
    wk.my_mts = slot;
    wk.position_x = 192;
    wk.position_y = 112;
    wk.position_z = 40;
    wk.colcd = static_cast<s16>(n & 0x1FF);
    wk.cg_flip = static_cast<s8>(n & 1);
    wk.rl_flag = static_cast<s8>(n >> 1 & 1);
    return wk;
}

void draw(MTS_WORK* mt, WORK* wk) {
    switch (mt->mode) {
        case 17: mlt_obj_trans(mt, wk, 0); break;
        case 18: mlt_obj_trans_vx9(mt, wk, 0); break;
        case 20: mlt_obj_trans_rgb(mt, wk, 0); break;
        default: mlt_obj_disp(mt, wk, 0); break;
    }
}

// One drawing phase of one object, from an empty cache.
void drawOne(s16 slot, u16 cg, u32 n, int times) {
    fuzz::fatalOrNone([&] {
        clear_texcash_work(slot);
        for (int t = 0; t < times; ++t) {
            seqsBeforeProcess();
            WORK wk = object(cg, slot, n);
            draw(&mts[slot], &wk);
        }
    });
}

// An accepted set's tables lie inside the file, from the set's header on.
void checkSet(u32 slot, u32 chd, u32 len) {
    const CharsetSummary& s = charset_summary[slot];
    if (!s.accepted) return;
    fuzz::require(chd <= len);
    for (u32 w = 0; w < kCharsetWords; ++w) fuzz::require(u64{chd} + s.offset[w] + s.extent[w] <= len);
}

// A large group draws every stride-th pattern, from a start the input's
// length picks, so an input costs about as much as a small group's.
void drawGroup(u16 row, u16 group, size_t size) {
    const u16 first = texgrpdat[row].num_of_1st == 0 ? 1 : texgrpdat[row].num_of_1st;
    u32 n = 0;
    while (first + n < kSpritePatterns && obj_group_table[first + n] == group) ++n;
    const u32 stride = (n + kDrawPatterns - 1) / kDrawPatterns;
    for (u32 i = static_cast<u32>(size % stride); i < n; i += stride) {
        const s16 slot = kDrawSlots[i % std::size(kDrawSlots)];
        // A cached pattern is drawn a second time from the cache.
        drawOne(slot, static_cast<u16>(first + i), i, mts[slot].ext ? 2 : 1);
    }
    appSetupTempPriority();
    // The melt rewrites every list once per cell it places: the large
    // groups' would take seconds an input.
    if (n > kMeltPatterns) {
        fuzz::dropFrame();
        return;
    }
    fuzz::fatalOrNone([&] { mlt_obj_melt2(&mts[kSlotPages], first); });
    for (u32 i = 0; i < n; ++i) {
        drawOne(kSlotPages, static_cast<u16>(first + i), i, 1);
        getObjectHeight(static_cast<u16>(first + i));
    }
    seqsBeforeProcess();
    appSetupTempPriority();
    fuzz::dropFrame();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::bootConsole();
    findCharacters();
    hostSetFatalMode(HostFatalMode::Throw);
    for (s16 slot : kDrawSlots) make_texcash_work(slot);
    make_texcash_work(kSlotPages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > (4u << 20)) return 0;
    const u16 row = data[0] % kTexGroups;
    const TEXGRP_DATA& d = texgrpdat[row];
    if (d.apfn == 0xFFFF) return 0;
    const u32 len = fsGetFileSize(d.apfn);
    if (len == 0) return 0;
    const fuzz::Held before = fuzz::Held::now();

    const u16 group = texgrp_group_of_row(row);
    const s16 character = characterOfRow[row];
    const u32 slot = character >= 0 ? static_cast<u32>(plid_data[character]) : 0;
    {
        // The request as the queue holds it once the file is read.
        fuzz::KeyFile file(data + 1, size - 1, len, lpt_seldat[0], static_cast<u8>(group));
        LDREQ_WORK req{};
        req.type = LDREQ_TEX;
        req.id = 0;
        req.ix = static_cast<u8>(row);
        req.key = file.key();
        req.kokey = lpt_seldat[0];
        req.group = static_cast<u8>(group);
        req.lds = &texgrplds[group];
        req.lds->key = file.key();
        plt_req[0] = character;
        const std::string stop = fuzz::fatalOrNone([&] { q_ldreq_texture_group_install(&req); });
        if (!stop.empty()) {
            fuzz::require(stop.rfind("texture group file " + std::to_string(d.apfn) + ": ", 0) == 0);
            fuzz::require(!texgrplds[group].ok);
        } else {
            fuzz::require(texgrplds[group].ok && texgrplds[group].key == file.key());
            if (d.ix1st == 1 && character >= 0) checkSet(slot, d.to_chd, len);
            drawGroup(row, group, size);
        }
        // The key, let go, takes its group with it.
    }
    fuzz::require(!texgrplds[group].ok);
    texgrplds[group] = TEXGRP_LDS{};
    if (d.ix1st == 1 && character >= 0) {
        charset_summary[slot] = CharsetSummary{};
        charset_refused[slot] = false;
        std::memset(&char_init_data[slot], 0, sizeof(CHARSET_HEADER));
        parabora_own_table[character] = 0;
    }
    plt_req[0] = 0;
    fuzz::require(fuzz::Held::now() == before);
    return 0;
}
