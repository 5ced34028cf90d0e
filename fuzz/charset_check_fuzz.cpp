// The character-set check on arbitrary bytes: it never reads outside the
// input, and every row an accepted set's summary counts lies inside it.
// Every animation of an accepted set is then played for 300 frames on an
// object work and, on a fighter slot, on a fighter, reading nothing outside
// the input either.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "Host/kernel/ee_memory.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/charset_check.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/rules/cmd_work.h"
#include "fuzz/fuzz_support.h"

namespace {

// Bytes per row of the tables that are not offset tables.
constexpr u32 kRowBytes[kCharsetWords] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 12, 0, 16, 8, 8, 16, 32, 32, 8, 8, 32, 8, 16, 48};

constexpr int kFrames = 300;

void inside(u64 end, u64 len) {
    if (end > len) std::abort();
}

void checkSummary(const CharsetSummary& s, u32 len) {
    for (u32 w = 0; w < kCharsetWords; ++w) {
        inside(u64{s.offset[w]} + s.extent[w], len);
        if (kRowBytes[w]) inside(u64{s.offset[w]} + u64{s.rows[w]} * kRowBytes[w], len);
        else inside(u64{s.offset[w]} + 4 * u64{s.rows[w]}, len);
    }
    for (u32 t = 0; t < kAnimTables; ++t) {
        if (s.start[t].size() != s.rows[kAnimTableWord[t]]) std::abort();
        for (size_t a = 0; a < s.start[t].size(); ++a) {
            if (s.start[t][a] < 8 || s.records[t][a] == 0) std::abort();
            inside(u64{s.start[t][a]} + 4 * u64{s.records[t][a]} * s.record_words[t][a], len);
        }
    }
}

template <class T, size_t N>
void clear(T (&rows)[N]) {
    std::memset(static_cast<void*>(rows), 0, sizeof rows);
}

// The engine's state shared across works, as at boot, so that an input
// found failing fails again alone.
void resetEngine() {
    clear(plw);
    clear(wcp);
    clear(super_arts);
    clear(piyori_type);
    att_req = 0;
    Random_ix16 = Random_ix32 = 0;
}

// The work's table pointers moved from the installed arena copy to `exact`,
// a block of the set's length alone, so a read past the set is caught.
template <class T>
void rebase(T*& p, const u8* arena, const u8* exact) {
    if (p) p = reinterpret_cast<T*>(const_cast<u8*>(exact + (reinterpret_cast<const u8*>(p) - arena)));
}

void rebaseTables(WORK* wk, const u8* arena, const u8* exact) {
    for (u32*& t : wk->char_table) rebase(t, arena, exact);
    rebase(wk->se_random_table, arena, exact);
    rebase(wk->step_xy_table, arena, exact);
    rebase(wk->move_xy_table, arena, exact);
    rebase(wk->overlap_char_tbl, arena, exact);
    rebase(wk->olc_ix_table, arena, exact);
    rebase(wk->rival_catch_tbl, arena, exact);
    rebase(wk->hit_ix_table, arena, exact);
    rebase(wk->body_adrs, arena, exact);
    rebase(wk->hand_adrs, arena, exact);
    rebase(wk->catch_adrs, arena, exact);
    rebase(wk->caught_adrs, arena, exact);
    rebase(wk->attack_adrs, arena, exact);
    rebase(wk->hosei_adrs, arena, exact);
    rebase(wk->att_ix_table, arena, exact);
}

// A fighter's box and partner rows, which the hit checks read, lie whole
// inside the set too. (An object's may not: with no box-set row, a box
// table without a whole row still gets a pointer.)
template <class T>
void wholeRow(const T* p, const u8* exact, u32 len) {
    if (!p) return;
    const u8* b = reinterpret_cast<const u8*>(p);
    if (b < exact || b + sizeof(T) > exact + len) std::abort();
}

void rowsInside(const WORK* wk, const u8* exact, u32 len) {
    if (wk->work_id != 1) return;
    wholeRow(wk->h_bod, exact, len);
    wholeRow(wk->h_han, exact, len);
    wholeRow(wk->h_cat, exact, len);
    wholeRow(wk->h_cau, exact, len);
    wholeRow(wk->h_att, exact, len);
    wholeRow(wk->h_hos, exact, len);
    wholeRow(wk->curr_rca, exact, len);
}

void playAll(WORK* wk, const CharsetSummary& s, const u8* exact, u32 len) {
    for (u32 t = 0; t < kAnimTables; ++t)
        for (size_t a = 0; a < s.start[t].size(); ++a) {
            set_char_move_init(wk, static_cast<s16>(t), static_cast<s16>(a));
            rowsInside(wk, exact, len);
            for (int f = 0; f < kFrames; ++f) {
                char_move(wk);
                rowsInside(wk, exact, len);
            }
        }
}

// Installs the accepted set into `slot` as the game holds one, in the
// arena, and plays it.
void play(const u8* data, u32 len, u32 slot) {
    u8* arena = static_cast<u8*>(eeMalloc(len));
    if (!arena) std::abort();
    std::memcpy(arena, data, len);
    if (!charset_install(arena, len, slot)) std::abort();
    // The installed bytes (the header now physical addresses, which the
    // engine never reads through a work).
    std::unique_ptr<u8[]> exact(new u8[len]);
    std::memcpy(exact.get(), arena, len);
    const CharsetSummary& s = charset_summary[slot];

    resetEngine();
    auto obj = std::make_unique<EFF_WORK>();
    obj->wu.work_id = 16;
    obj->wu.rl_flag = 1;
    obj->wu.charset_id = static_cast<u8>(slot);
    set_char_base_data(&obj->wu);
    rebaseTables(&obj->wu, arena, exact.get());
    playAll(&obj->wu, s, exact.get(), len);

    if (charset_slot_is_fighter(slot)) {
        resetEngine();
        PLW& p = plw[0];
        p.wu.work_id = 1;
        p.wu.rl_flag = 1;
        p.wu.charset_id = static_cast<u8>(slot);
        p.wu.target_adrs = &plw[1].wu;
        p.py = &piyori_type[0];
        p.sa = &super_arts[0];
        p.cp = &wcp[0];
        set_char_base_data(&p.wu);
        rebaseTables(&p.wu, arena, exact.get());
        playAll(&p.wu, s, exact.get(), len);
        resetEngine();
    }
    charset_summary[slot] = CharsetSummary{};
    std::memset(&char_init_data[slot], 0, sizeof(CHARSET_HEADER));
    eeFree(arena);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const u32 len = static_cast<u32>(size);
    // A fighter's slot, the fix-up slot and a built-in set's slot.
    for (u32 slot : {1u, 20u, 11u}) {
        CharsetCheck c = charset_check(data, len, slot);
        if (c.summary.accepted) {
            checkSummary(c.summary, len);
            play(data, len, slot);
        } else if (c.message.rfind("data error: charset ", 0) != 0) {
            std::abort();
        }
    }
    return 0;
}
