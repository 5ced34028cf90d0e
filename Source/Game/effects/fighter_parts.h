#pragma once
// What is drawn as part of a fighter's body: its separately drawn parts
// (01, spawned at the round's set-up by fighter_effects), the short
// animations attached to a fighter or an object (03) and the vanishing
// fade (L0).
#include <array>

#include "UlmSDK/common/types.h"

struct WORK;

// One kind of attached animation.
struct PLEF_DATA {
    s16 hx, hy, hz;  // offsets from the owner, hx by the facing
    u8 sel_pri;      // hz is the priority itself
    u8 sel_rl;       // take the facing the owner had at the spawn
    s16 color;
    u8 sel_col;  // color | 0x2000 is the code, else it is added
    u8 dspf;     // the first disp_flag
    u8 ichi;     // follows the owner every frame
    u8 mts;
    s16 chix;  // animation of _plef_char_table
};
constexpr s16 kPlefKinds = 165;
extern const std::array<PLEF_DATA, kPlefKinds> plef_data;

// A part's colour mode and code by its record's selectors.
extern const s16 parts_colmd_table[2];
constexpr s16 kPartsColcdCodes = 14;
extern const s16 parts_colcd_table[kPartsColcdCodes];

// Part `type` of the fighter `my_master`: it follows the fighter's frame
// and plays its own sequence of the character set's overlap-part records.
void effect_01_move(WORK* wk);
// Loads the part's record for sequence index `index`; a record past the
// table is logged and hides the part until the frame names another.
void get_new_parts_data(WORK* wk, const WORK* fighter, s16 index);
// The part's disp_flag by its record's rule and the fighter's.
void set_parts_disp_flag(WORK* wk, const WORK* fighter, u8 rule);

// Attached animation `kind` (a row of plef_data) at the owner: 0, or -1
// when the pool is full or the kind names no row.
s32 effect_03_init(WORK* owner, s16 kind);
void effect_03_move(WORK* wk);

// Hides the fighter for `frames` counted frames and fades it back in; the
// spawn's frame is the first counted.
s32 effect_L0_init(WORK* fighter, s16 frames);
void effect_L0_move(WORK* wk);

// The data faults logged once per value (colour selectors outside their
// tables), forgotten at each run's start.
void fighter_parts_log_clear();
