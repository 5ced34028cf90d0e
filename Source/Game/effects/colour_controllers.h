#pragma once
// The per-character controllers of list 6 that write the colour RAM before
// the fighters are drawn: character 0's glowing palette cycle (J7),
// character 16's super-art colours and power-up (L8), and character 18's
// transformation into its opponent and back (K7).
#include <array>

#include "Source/Game/effects/eff_work.h"
#include "UlmSDK/common/types.h"

struct WORK;

// One step of a palette cycle: shown `frames` + 1 steps; a set restart
// flag sends the next step back to entry 1. A null colour set ends the
// table.
struct J7_CYCLE_ENTRY {
    u16 frames;
    u16 restart;
    const u16* colours;  // 64 source colours, the first 48 used
};
constexpr s32 kJ7ColourSets = 12;
constexpr s32 kJ7Entries = 21;
constexpr s32 kJ7Colours = 48;
// Per colour family the 12 glow steps, in the source layout (ours).
using J7ColourSets = std::array<std::array<std::array<u16, 64>, kJ7ColourSets>, 2>;
extern const J7ColourSets pl00_color_set;
// Entries 0..20 show sets 00, 01 .. 11, 10 .. 02; the last restarts.
using J7Cycle = std::array<J7_CYCLE_ENTRY, kJ7Entries + 1>;
extern const J7Cycle pl00_L_0, pl00_R_0, pl00_L_1, pl00_R_1;
// Per colour choice the tables of palette p and of p + 8.
extern const J7_CYCLE_ENTRY* const pl00_cctbl[16][2];

// J7's work: the tables and colour-RAM palettes of p and p + 8, the frames
// left of the entry shown, its index and the restart flag.
struct EFF_WORK_J7 {
    EFF_WORK e;
    const J7_CYCLE_ENTRY* table[2];
    s16 palette[2];
    s16 frames;
    s16 index;
    s16 restart;
};

// L8's work: the 12 colours of palette p it wrote over.
constexpr s32 kL8Colours = 12;
struct EFF_WORK_L8 {
    EFF_WORK e;
    u16 saved[kL8Colours];
};
extern const u16 pl17_0_00[kL8Colours];
// The fighter's move locks while the power-up lasts, per side.
extern u32 spmv_ng_save[2];

// K7's work: the fighter's own character and character-set row while it
// is transformed, and the colour mode and code it gets back.
struct EFF_WORK_K7 {
    EFF_WORK e;
    s16 own_player;
    s16 own_charset;
    s16 col_mode;
    s16 col_code;
};

// For a side that plays and chose character 0; 0 (doing nothing) for any
// other, -1 for a colour choice past the table or a full pool.
s32 effect_J7_init(WORK* wk);
void effect_J7_move(WORK* wk);
// Entry `ix` of both tables into their palettes, p + 8's first when the
// work faces left: the second load's frames and flag stay.
void get_new_color_data(EFF_WORK_J7* j, s16 ix);
// One step of the cycle.
void check_new_color_data(EFF_WORK_J7* j);

// For character 16 only; -1 otherwise or with a full pool.
s32 effect_L8_init(WORK* wk);
void effect_L8_move(WORK* wk);
void save_old_color_data(EFF_WORK_L8* l);
void get_new_color_data_L8(const EFF_WORK_L8* l);
void load_old_color_data(const EFF_WORK_L8* l);
// True while the fighter's super art runs and the work is not told to end.
bool check_new_color_data_L8(const EFF_WORK_L8* l);

// -1 under the debug test flag or with a full pool; the fighter's
// metamor_index names the work.
s32 effect_K7_init(WORK* wk);
void effect_K7_move(WORK* wk);
// The transformation's sub-states, driven by the fighter's frame types.
void K7_move_type_0(EFF_WORK_K7* k);
// Whether the fighter may be turned back now.
bool K7_mt0_rebirth_check(const WORK* fighter);
// Turns a transformed fighter back at once (the round reset).
void K7_muriyari_metamor_rebirth(WORK* wk);

// Their works fit a pool slot.
static_assert(sizeof(EFF_WORK_J7) <= sizeof(EFF_SLOT) && alignof(EFF_WORK_J7) <= alignof(EFF_SLOT));
static_assert(sizeof(EFF_WORK_L8) <= sizeof(EFF_SLOT) && alignof(EFF_WORK_L8) <= alignof(EFF_SLOT));
static_assert(sizeof(EFF_WORK_K7) <= sizeof(EFF_SLOT) && alignof(EFF_WORK_K7) <= alignof(EFF_SLOT));
