/*
 * Each flash is a pool work that steps through a list of frame and colour pairs and writes the
 * current code into an override field of the work it is bound to. effect_D9_init checks the kind
 * and notes the target's state at that moment. effect_D9_move loads the kind's flags and life,
 * runs until ends() finds one of the kind's conditions met, and clears the override on the call
 * after that. The second side's sequences are derived from the first's at compile time, but for
 * one.
 */
#include "Source/Game/effects/color_flash.h"

#include <array>
#include <cstddef>

#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"

namespace {

// N steps and a closing {0, 0} pair, by which effect_D9_move knows to wrap.
template <size_t N>
using Seq = std::array<ColorFlashPair, N + 1>;

// The second player's colours are the first player's 16 on.
template <size_t M>
constexpr std::array<ColorFlashPair, M> second(const std::array<ColorFlashPair, M>& first) {
    std::array<ColorFlashPair, M> s = first;
    // The closing pair is left out, so its code stays 0. 0x2001 becomes 0x2011; kind 5 cannot use
    // this, as 0x21F6 would become 0x2206 and not 0x21FA.
    for (size_t i = 0; i + 1 < M; ++i) s[i].code = static_cast<u16>(s[i].code + 16);
    return s;
}

constexpr Seq<4> coltbl_000_1P = {{{1, 0x2000}, {2, 0x2001}, {1, 0x2003}, {2, 0x2001}, {0, 0}}};
constexpr Seq<2> coltbl_001_1P = {{{2, 0x2000}, {2, 0x2001}, {0, 0}}};
constexpr Seq<2> coltbl_002_1P = {{{2, 0x2000}, {2, 0x2002}, {0, 0}}};
// A single step is a steady colour: the index wraps straight back to it, and 999 only sets how
// often it is reloaded.
constexpr Seq<1> coltbl_003_1P = {{{999, 0x2003}, {0, 0}}};
constexpr Seq<2> coltbl_004_1P = {{{2, 0x2000}, {2, 0x2004}, {0, 0}}};
constexpr Seq<2> coltbl_005_1P = {{{1, 0x21F6}, {2, 0x2000}, {0, 0}}};
constexpr Seq<2> coltbl_006_1P = {{{99, 0x2006}, {99, 0x2006}, {0, 0}}};
constexpr Seq<4> coltbl_007_1P = {{{1, 0x2003}, {2, 0x2000}, {1, 0x2003}, {2, 0x2000}, {0, 0}}};
constexpr Seq<3> coltbl_008_1P = {{{2, 0x2000}, {2, 0x2001}, {2, 0x2001}, {0, 0}}};
constexpr Seq<1> coltbl_009_1P = {{{52, 0x2005}, {0, 0}}};
constexpr Seq<1> coltbl_010_1P = {{{999, 0x2005}, {0, 0}}};

constexpr Seq<4> coltbl_000_2P = second(coltbl_000_1P);
constexpr Seq<2> coltbl_001_2P = second(coltbl_001_1P);
constexpr Seq<2> coltbl_002_2P = second(coltbl_002_1P);
constexpr Seq<1> coltbl_003_2P = second(coltbl_003_1P);
constexpr Seq<2> coltbl_004_2P = second(coltbl_004_1P);
// Kind 5's is its own.
constexpr Seq<2> coltbl_005_2P = {{{1, 0x21FA}, {2, 0x2010}, {0, 0}}};
constexpr Seq<2> coltbl_006_2P = second(coltbl_006_1P);
constexpr Seq<4> coltbl_007_2P = second(coltbl_007_1P);
constexpr Seq<3> coltbl_008_2P = second(coltbl_008_1P);
constexpr Seq<1> coltbl_009_2P = second(coltbl_009_1P);
constexpr Seq<1> coltbl_010_2P = second(coltbl_010_1P);

// The work's own fields: `type` the kind; old_rno 0 flags, 1 life, 2 pair,
// 3 frames left, 4 colour; dm_count_up, pat_status, kind_of_waza the
// fighter's at the spawn.
enum : u8 { kFlags, kLife, kPair, kLeft, kColour };

WORK* fighterOf(WORK* wk) { return reinterpret_cast<EFF_WORK*>(wk)->my_master; }

const ColorFlashPair* sequence(const WORK* wk) {
    const ColorFlashKind& k = color_table_index[wk->type];
    return reinterpret_cast<const EFF_WORK*>(wk)->master_id == 0 ? k.seq_1p : k.seq_2p;
}

// Reads the flags stored by state 0, so it holds from state 1 on. The run and the final clearing
// both go through it and so touch the same field.
s16& override_of(WORK* wk, WORK* f) { return (wk->old_rno[kFlags] & 1) ? f->extra_col : f->extra_col_2; }

// Only a fighter can be read as a PLW; on another target a flash with flag 8 ends at its first
// test.
bool superArtRuns(const WORK* f) {
    if (f->work_id != 1) return false;
    const PLW_SUPER_ARTS* sa = reinterpret_cast<const PLW*>(f)->sa;
    return sa != nullptr && sa->ok == -1;
}

// The end tests in flag order 2, 4, 8, 16.
bool ends(WORK* wk, const WORK* f) {
    const u16 flags = static_cast<u16>(wk->old_rno[kFlags]);
    if (flags & 2) {
        // With life 24 the 24th counted frame leaves 0 and still shows; the 25th gives -1 and ends
        // the flash.
        if (EXE_flag == 0 && Game_pause == 0 && f->hit_stop < 1) --wk->old_rno[kLife];
        if (wk->old_rno[kLife] < 0) return true;
    }
    if (flags & 4) {
        if (f->dm_count_up != wk->dm_count_up) return true;
        // The status noted at the spawn decides: for 0 or 32 a nonzero cg_type ends the flash, for
        // others a height under 1.
        if (wk->pat_status == 0 || wk->pat_status == 32) {
            if (f->cg_type != 0) return true;
        } else if (xy_pos(f->xyz[1]) < 1) {
            return true;
        }
    }
    if ((flags & 8) && !superArtRuns(f)) return true;
    if ((flags & 16) && f->kind_of_waza != wk->kind_of_waza) return true;
    return false;
}

}  // namespace

// Flags add up: 7 is 1 + 2 + 4, so kind 1 writes extra_col and ends after 24 counted frames, at a
// new hit or at the posture's mark, whichever is first.
const ColorFlashKind color_table_index[kColorFlashKinds] = {
    {8, 0, coltbl_000_1P.data(), coltbl_000_2P.data()},   {7, 24, coltbl_001_1P.data(), coltbl_001_2P.data()},
    {7, 30, coltbl_002_1P.data(), coltbl_002_2P.data()},  {5, 0, coltbl_003_1P.data(), coltbl_003_2P.data()},
    {7, 18, coltbl_004_1P.data(), coltbl_004_2P.data()},  {18, 24, coltbl_005_1P.data(), coltbl_005_2P.data()},
    {17, 24, coltbl_006_1P.data(), coltbl_006_2P.data()}, {2, 10, coltbl_007_1P.data(), coltbl_007_2P.data()},
    {8, 0, coltbl_008_1P.data(), coltbl_008_2P.data()},   {19, 52, coltbl_009_1P.data(), coltbl_009_2P.data()},
    {17, 24, coltbl_010_1P.data(), coltbl_010_2P.data()},
};

s32 effect_D9_init(WORK* wk, s16 kind) {
    note_fighter_effect("D9", wk, kind);
    if (wk == nullptr || kind < 0 || kind >= kColorFlashKinds) return -1;
    const s16 slot = pull_effect_kind(139);
    if (slot < 0) return -1;
    EFF_WORK* e = reinterpret_cast<EFF_WORK*>(effect_work(slot));
    // A target that is not a fighter is read as an EFF_WORK and passes on its own master's side
    // and player, so the flash takes that side's colours.
    const bool fighter = wk->work_id == 1;
    e->my_master = wk;
    e->master_work_id = wk->work_id;
    e->master_id = fighter ? wk->id : reinterpret_cast<const EFF_WORK*>(wk)->master_id;
    e->master_player = fighter ? reinterpret_cast<const PLW*>(wk)->player_number
                               : reinterpret_cast<const EFF_WORK*>(wk)->master_player;
    e->master_priority = wk->my_priority;
    WORK& m = e->wu;
    m.type = static_cast<u8>(kind);
    m.dm_count_up = wk->dm_count_up;
    m.dm_attribute = wk->dm_attribute;
    m.pat_status = wk->pat_status;
    m.kind_of_waza = wk->kind_of_waza;
    return 0;
}

void effect_D9_move(WORK* wk) {
    WORK* f = fighterOf(wk);
    switch (wk->routine_no[0]) {
        case 0: {
            const ColorFlashKind& k = color_table_index[wk->type];
            wk->old_rno[kFlags] = static_cast<s16>(k.flags);
            wk->old_rno[kLife] = static_cast<s16>(k.life);
            wk->old_rno[kPair] = 0;
            wk->old_rno[kLeft] = 0;
            wk->routine_no[0] = 1;
            return;
        }
        case 1: {
            if (wk->dead_f == 1 || f == nullptr || ends(wk, f)) {
                wk->routine_no[0] = 2;
                return;
            }
            // The sequence steps every frame, paused or not.
            if (--wk->old_rno[kLeft] < 1) {
                // The index moves before it is read, so a flash opens with pair 1 and reaches pair
                // 0 after the wrap. Kind 0 shows 0x2001 for 2 frames, 0x2003 for 1, 0x2001 for 2
                // and 0x2000 for 1, then repeats.
                const ColorFlashPair* seq = sequence(wk);
                if (seq[++wk->old_rno[kPair]].frames == 0) wk->old_rno[kPair] = 0;
                wk->old_rno[kLeft] = static_cast<s16>(seq[wk->old_rno[kPair]].frames);
                wk->old_rno[kColour] = static_cast<s16>(seq[wk->old_rno[kPair]].code);
            }
            override_of(wk, f) = wk->old_rno[kColour];
            return;
        }
        default:
            if (f != nullptr) override_of(wk, f) = 0;
            push_effect_work(wk);
            return;
    }
}
