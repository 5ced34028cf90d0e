/*
 * Three controllers alter a fighter for a time: J7 cycles a glow on character 0, L8 swaps in
 * twelve colours during character 16's super art, and K7 turns a fighter into its opponent and
 * back. Each init checks the fighter and takes a pool work bound to it; each move function is a
 * state machine on routine_no[0] whose last state frees the work. J7 and L8 write colour RAM
 * directly, at palette 16 times the side and at the other facing 8 further on. K7 leaves colours
 * to the metamor_color functions and keeps the fighter's own character for the way back.
 */
#include "Source/Game/effects/colour_controllers.h"

#include <algorithm>
#include <array>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/meta_col.h"
#include "Source/Game/rules/rules.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {

// Glow step s of a family: colour 0 stays clear; the others a ramp from
// dark to light that every step brightens (violet for family 0, gold for
// family 1), so each colour differs from step to step.
constexpr J7ColourSets makeColourSets() {
    J7ColourSets sets{};
    for (u32 f = 0; f < 2; ++f)
        for (u32 s = 0; s < kJ7ColourSets; ++s)
            for (u32 c = 1; c < 64; ++c) {
                // Colours 47 to 63 share the top level, 31. Colour 24 has level 24 * 31 / 47 = 15;
                // in family 0 at step 0 that gives red 7, green 3 and blue 11, packed as 0x9C6B.
                const u32 level = std::min<u32>(c, 47) * 31 / 47;
                const u32 r = f == 0 ? level / 2 + 2 * s : level * 3 / 4 + 2 * s;
                const u32 g = f == 0 ? level / 4 + s : level / 2 + 2 * s;
                const u32 b = f == 0 ? level * 3 / 4 + 2 * s : level / 4 + s;
                // Late steps pass five bits, as 31 * 3 / 4 + 2 * 11 = 45 does, and without the
                // limit would spill into the next channel.
                sets[f][s][c] = static_cast<u16>(0x8000 | std::min<u32>(r, 31) << 10 | std::min<u32>(g, 31) << 5 |
                                                 std::min<u32>(b, 31));
            }
    return sets;
}

}  // namespace

constexpr J7ColourSets pl00_color_set = makeColourSets();

namespace {

// Sets 00 .. 11, then 10 .. 02, four frames each; the last restarts.
constexpr J7Cycle makeCycle(s32 family) {
    J7Cycle t{};
    for (s32 i = 0; i < kJ7Entries; ++i) {
        // Past the peak the index folds back: with 12 sets, entry 12 takes set 22 - 12 = 10. The
        // way down stops at set 2 because the restart goes on with entry 1.
        const s32 set = i < kJ7ColourSets ? i : 2 * (kJ7ColourSets - 1) - i;
        t[i] = {4, static_cast<u16>(i == kJ7Entries - 1), pl00_color_set[family][set].data()};
    }
    t[kJ7Entries] = {0, 0, nullptr};
    return t;
}

}  // namespace

// Both facings cycle alike.
constexpr J7Cycle pl00_L_0 = makeCycle(0), pl00_R_0 = makeCycle(0);
constexpr J7Cycle pl00_L_1 = makeCycle(1), pl00_R_1 = makeCycle(1);

// Rows by colour choice, columns by facing; choice 1 alone takes the gold family.
const J7_CYCLE_ENTRY* const pl00_cctbl[16][2] = {
    {pl00_L_0.data(), pl00_R_0.data()}, {pl00_L_1.data(), pl00_R_1.data()}, {pl00_L_0.data(), pl00_R_0.data()},
    {pl00_L_0.data(), pl00_R_0.data()}, {pl00_L_0.data(), pl00_R_0.data()}, {pl00_L_0.data(), pl00_R_0.data()},
    {pl00_L_0.data(), pl00_R_0.data()}, {pl00_L_0.data(), pl00_R_0.data()}, {pl00_L_0.data(), pl00_R_0.data()},
    {pl00_L_0.data(), pl00_R_0.data()}, {pl00_L_0.data(), pl00_R_0.data()}, {pl00_L_0.data(), pl00_R_0.data()},
    {pl00_L_0.data(), pl00_R_0.data()}, {pl00_L_0.data(), pl00_R_0.data()}, {pl00_L_0.data(), pl00_R_0.data()},
    {pl00_L_0.data(), pl00_R_0.data()},
};

const u16 pl17_0_00[kL8Colours] = {0x0000, 0xFEEA, 0xFE49, 0xFDC7, 0xFD64, 0xF902,
                                   0xF480, 0xFD24, 0xFCE4, 0xFC83, 0xEC42, 0xDC00};
u32 spmv_ng_save[2];

namespace {

// Needs no null or type test, because the three inits bind their works to fighters alone.
PLW& fighterOf(const WORK* wk) { return *reinterpret_cast<PLW*>(reinterpret_cast<const EFF_WORK*>(wk)->my_master); }
s16 sideOf(const WORK* wk) { return reinterpret_cast<const EFF_WORK*>(wk)->master_id & 1; }
bool isFighter(const WORK* wk) { return wk != nullptr && wk->work_id == 1; }
bool superArtRuns(const PLW& p) { return p.sa != nullptr && p.sa->ok == -1; }
bool inState(const WORK& f, s16 family, s16 state) { return f.routine_no[1] == family && f.routine_no[2] == state; }

// A work of effect `number` bound to the fighter, null with a full pool.
template <class T>
T* takeFor(s16 number, WORK* fighter) {
    return reinterpret_cast<T*>(pull_bound_effect(number, fighter));
}

// Palette p of side s, and its other facing.
s16 sidePalette(s16 side) { return static_cast<s16>(16 * (side & 1)); }

// J7: entry `ix` of table `t` into colour-RAM palette `pal`.
void loadEntry(EFF_WORK_J7* j, const J7_CYCLE_ENTRY* t, s16 pal, s16 ix) {
    const J7_CYCLE_ENTRY& e = t[ix];
    j->frames = static_cast<s16>(e.frames);
    j->restart = static_cast<s16>(e.restart);
    for (s32 c = 0; c < kJ7Colours; ++c) ColorRAM[pal][c] = palConvSrcToRam(e.colours[c]);
}

void restartCycle(EFF_WORK_J7* j) {
    // Zero frames make the next check load at once, and the raised restart sends it to entry 1.
    j->frames = 0;
    j->index = 0;
    j->restart = 1;
}

}  // namespace

void get_new_color_data(EFF_WORK_J7* j, s16 ix) {
    // The second load's frames and flag are the ones kept.
    const s32 first = j->e.wu.rl_flag ? 0 : 1;
    // Both facings are loaded each time, so a turn needs no reload. With rl_flag set table 1 comes
    // last and gives the timing.
    loadEntry(j, j->table[first], j->palette[first], ix);
    loadEntry(j, j->table[1 - first], j->palette[1 - first], ix);
}

void check_new_color_data(EFF_WORK_J7* j) {
    // The count is lowered before the test, so a value of 4 holds an entry for five calls: the one
    // that loads it and four that count down to 0.
    if (--j->frames >= 0) return;
    s16 next = j->restart ? s16{1} : static_cast<s16>(j->index + 1);
    // A table that ends without a restart starts over.
    if (j->table[0][next].colours == nullptr || j->table[1][next].colours == nullptr) next = 1;
    j->index = next;
    get_new_color_data(j, next);
}

s32 effect_J7_init(WORK* wk) {
    note_fighter_effect("J7", wk);
    if (!isFighter(wk)) return 0;
    const s16 side = wk->id & 1;
    // Both are tested because K7 can give a fighter player_number 0 while My_char still names the
    // side's own character. Another character is no failure, hence 0 and not -1.
    if (reinterpret_cast<const PLW*>(wk)->player_number != 0 || My_char[side] != 0) return 0;
    const s8 choice = Player_Color[side];
    // The choice becomes a row of pl00_cctbl, which has 16.
    if (choice < 0 || choice > 15) {
        flLogOut("data error: colour choice %d of side %d is outside 0-15; no palette cycle\n", choice, side);
        return -1;
    }
    EFF_WORK_J7* j = takeFor<EFF_WORK_J7>(197, wk);
    if (j == nullptr) return -1;
    j->e.wu.type = static_cast<u8>(choice);
    return 0;
}

void effect_J7_move(WORK* wk) {
    EFF_WORK_J7* j = reinterpret_cast<EFF_WORK_J7*>(wk);
    PLW& p = fighterOf(wk);
    const WORK& f = p.wu;
    wk->rl_flag = f.rl_flag;
    switch (wk->routine_no[0]) {
        case 0:
            // No colour is written until the fighter gives the sign, by torv_ccch_go or by
            // reaching state 1 of family 0.
            if (!p.torv_ccch_go && !inState(f, 0, 1)) return;
            j->table[0] = pl00_cctbl[wk->type & 15][0];
            j->table[1] = pl00_cctbl[wk->type & 15][1];
            j->palette[0] = sidePalette(sideOf(wk));
            j->palette[1] = static_cast<s16>(j->palette[0] + 8);
            restartCycle(j);
            wk->routine_no[0] = 1;
            check_new_color_data(j);
            return;
        case 1:
            if (wk->dead_f == 1) {
                wk->routine_no[0] = 3;
                return;
            }
            if (f.vital_new < 0) {
                wk->routine_no[0] = 2;
                wk->routine_no[1] = 0;
                return;
            }
            if (EXE_flag == 0 && Game_pause == 0) check_new_color_data(j);
            return;
        case 2:
            switch (wk->routine_no[1]) {
                case 0:
                    restartCycle(j);
                    // Entry 0, which the running loop skips, is held from here until the fighter
                    // has entered and left state 21 of family 4. State 1 then goes on with entry
                    // 1.
                    get_new_color_data(j, 0);
                    wk->routine_no[1] = 1;
                    return;
                case 1:
                    if (inState(f, 4, 21)) wk->routine_no[1] = 2;
                    return;
                default:
                    if (inState(f, 4, 21)) return;
                    wk->routine_no[0] = 1;
                    wk->routine_no[1] = 0;
                    return;
            }
        default:
            push_effect_work(wk);
            return;
    }
}

// The colours are kept in RAM format, so load_old_color_data writes them back without conversion,
// and this one copy serves both facings.
void save_old_color_data(EFF_WORK_L8* l) {
    const s16 p = sidePalette(sideOf(&l->e.wu));
    for (s32 c = 0; c < kL8Colours; ++c) l->saved[c] = ColorRAM[p][c];
}

void get_new_color_data_L8(const EFF_WORK_L8* l) {
    const s16 p = sidePalette(sideOf(&l->e.wu));
    for (s32 c = 0; c < kL8Colours; ++c) ColorRAM[p][c] = ColorRAM[p + 8][c] = palConvSrcToRam(pl17_0_00[c]);
}

void load_old_color_data(const EFF_WORK_L8* l) {
    const s16 p = sidePalette(sideOf(&l->e.wu));
    for (s32 c = 0; c < kL8Colours; ++c) ColorRAM[p][c] = ColorRAM[p + 8][c] = l->saved[c];
}

// True while the new colours are to stay. The super art must already run when L8 is spawned, or
// the second move call undoes everything.
bool check_new_color_data_L8(const EFF_WORK_L8* l) {
    return superArtRuns(fighterOf(&l->e.wu)) && l->e.wu.dead_f == 0;
}

s32 effect_L8_init(WORK* wk) {
    note_fighter_effect("L8", wk);
    if (!isFighter(wk) || reinterpret_cast<const PLW*>(wk)->player_number != 16) return -1;
    return takeFor<EFF_WORK_L8>(218, wk) ? 0 : -1;
}

void effect_L8_move(WORK* wk) {
    EFF_WORK_L8* l = reinterpret_cast<EFF_WORK_L8*>(wk);
    PLW& p = fighterOf(wk);
    const s16 side = sideOf(wk);
    switch (wk->routine_no[0]) {
        case 0:
            // Saving comes first: after the next call the palette holds the new colours and the
            // old ones are gone. spmv_ng_flag is likewise saved before its bits are raised.
            save_old_color_data(l);
            get_new_color_data_L8(l);
            p.att_plus = 14;
            spmv_ng_save[side] = p.spmv_ng_flag;
            p.spmv_ng_flag |= 0x30;
            wk->routine_no[0] = 1;
            return;
        case 1:
            if (check_new_color_data_L8(l)) return;
            load_old_color_data(l);
            p.att_plus = 8;
            // The whole word goes back as saved, not just the two raised bits.
            p.spmv_ng_flag = spmv_ng_save[side];
            wk->routine_no[0] = 2;
            return;
        default:
            push_effect_work(wk);
            return;
    }
}

namespace {

// The fighter as it was before the transformation, but for its character.
void clearTransformation(EFF_WORK_K7* k, PLW& p) {
    // Reads the colour mode and code from the K7 work, so callers run this before they free it.
    p.metamorphose = p.metamor_over = 0;
    p.att_plus = p.def_plus = 8;
    p.wu.my_col_mode = k->col_mode;
    p.wu.my_col_code = k->col_code;
    p.wu.disp_flag = 1;
}

}  // namespace

s32 effect_K7_init(WORK* wk) {
    note_fighter_effect("K7", wk);
    if (test_flag || !isFighter(wk)) return -1;
    EFF_WORK_K7* k = takeFor<EFF_WORK_K7>(207, wk);
    if (k == nullptr) return -1;
    k->e.wu.type = 0;
    k->col_mode = 0x4200;
    k->col_code = static_cast<s16>(wk->id == 1 ? 0x2010 : 0x2000);
    // The newest K7 owns the fighter: an older one finds another index in effect_K7_move and ends.
    reinterpret_cast<PLW*>(wk)->metamor_index = k->e.wu.myself;
    return 0;
}

bool K7_mt0_rebirth_check(const WORK* fighter) {
    const PLW& p = *reinterpret_cast<const PLW*>(fighter);
    // The fighter must be in family 0. With pcon_dp_flag up it must also be in state 1 with
    // routine_no[3] past 0; otherwise a guard_flag of 3 or hit stop holds the return back.
    if (fighter->routine_no[1] != 0) return false;
    if (pcon_dp_flag) return fighter->routine_no[2] == 1 && fighter->routine_no[3] != 0;
    return p.guard_flag != 3 && fighter->hit_stop == 0;
}

// Steps by routine_no[1]: 0 takes the opponent's character, 1 its colours, 2 waits out the super
// art, 3 waits for a moment to turn back, 4 restores the fighter's own character and 5 passes to
// state 2 of effect_K7_move. Step 9 does nothing, so the work then stays until it is killed or
// replaced.
void K7_move_type_0(EFF_WORK_K7* k) {
    WORK& wk = k->e.wu;
    PLW& p = fighterOf(&wk);
    WORK& f = p.wu;
    const s16 side = sideOf(&wk);
    switch (wk.routine_no[1]) {
        case 0: {
            // cg_type serves as the animation's cue: 20 here for the change of data, 30 in step 1
            // for the change of colours.
            if (f.cg_type != 20 || f.target_adrs == nullptr) return;
            const PLW& o = *reinterpret_cast<const PLW*>(f.target_adrs);
            // Kept before both are overwritten below; step 4 puts them back.
            k->own_player = p.player_number;
            k->own_charset = f.charset_id;
            p.player_number = o.player_number;
            f.charset_id = o.wu.charset_id;
            // The other side's number here, the fighter's own in step 4.
            set_base_data_metamorphose(&f, static_cast<s16>(side ^ 1));
            p.att_plus = 10;
            p.def_plus = 6;
            if (f.operator_ == 0) Next_Be_Free(&f);
            wk.routine_no[1] = 1;
            return;
        }
        case 1:
            if (f.cg_type != 30) return;
            metamor_color_trans(side);
            metamor_color_copy(side);
            p.metamorphose = 1;
            wk.routine_no[1] = 2;
            [[fallthrough]];
        case 2:
            if (p.dead_flag) {
                wk.routine_no[1] = 9;
                return;
            }
            if (superArtRuns(p)) return;
            wk.routine_no[1] = 3;
            p.metamor_over = 1;
            [[fallthrough]];
        case 3:
            if (!K7_mt0_rebirth_check(&f)) return;
            // With pcon_rno[0] at another value the fighter does not turn back here: it keeps the
            // taken character and the work parks in step 9.
            if (pcon_rno[0] != 1) {
                wk.routine_no[1] = 9;
                return;
            }
            wk.routine_no[1] = 4;
            // The fighter is forced into state 33 of family 4; step 4 waits there for cue 30.
            f.routine_no[1] = 4;
            f.routine_no[2] = 33;
            f.routine_no[3] = 0;
            // Cleared so that a 30 left from the earlier animation does not pass for step 4's cue.
            f.cg_type = 0;
            f.cg_hit_ix = 0;
            f.cg_ja = f.hit_ix_table ? f.hit_ix_table[0] : WORK_BOX_SET{};
            set_jugde_area(&f);
            return;
        case 4:
            if (f.cg_type != 30) return;
            p.player_number = k->own_player;
            f.charset_id = static_cast<u8>(k->own_charset);
            set_base_data_metamorphose(&f, side);
            metamor_color_restore(side);
            if (f.operator_ == 0) Next_Be_Free(&f);
            wk.routine_no[1] = 5;
            return;
        case 5:
            wk.routine_no[0] = 2;
            return;
        default:
            return;
    }
}

void effect_K7_move(WORK* wk) {
    EFF_WORK_K7* k = reinterpret_cast<EFF_WORK_K7*>(wk);
    PLW& p = fighterOf(wk);
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            return;
        case 1:
            // Tested ahead of the pause check, so a kill or a replacement takes effect in a pause
            // too. This path resets colours and factors but does not write player_number or the
            // charset.
            if (wk->dead_f || p.metamor_index != wk->myself) {
                metamor_color_restore(sideOf(wk));
                clearTransformation(k, p);
                wk->routine_no[0] = 3;
                return;
            }
            if (EXE_flag == 0 && Game_pause == 0) K7_move_type_0(k);
            return;
        case 2:
            clearTransformation(k, p);
            push_effect_work(wk);
            return;
        default:
            push_effect_work(wk);
            return;
    }
}

// Turns the fighter back at once, without a cue and without the K7 work's saved values: the
// character comes from My_char and the charset from plid_data. Before metamorphose is set, or
// after it is cleared, the call does nothing.
void K7_muriyari_metamor_rebirth(WORK* wk) {
    PLW& p = *reinterpret_cast<PLW*>(wk);
    if (!p.metamorphose) return;
    const s16 side = wk->id & 1;
    // As the round's set-up: a character past the table plays 0.
    const s16 own = My_char[side] < 20 ? My_char[side] : 0;
    p.player_number = own;
    wk->charset_id = static_cast<u8>(plid_data[own]);
    set_base_data_metamorphose(wk, side);
    metamor_color_restore(side);
    p.metamor_over = p.metamorphose = 0;
}
