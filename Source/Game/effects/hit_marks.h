#pragma once
// The marks where a blow met its target, on run list 2: the hit and guard
// sparks (02) that also sound and shake, the struck fighter's damage mark
// (A7), the parry flash (C7) and the flash of a parry that met a guarded
// blow (F8). Each plays one animation of `_ef01_char_table` and frees
// itself two frames after it ends.
#include "UlmSDK/common/types.h"

struct WORK;

// A row of `hmdt`: the mark, its sound and shake and the rows a guard
// takes instead.
struct HIT_MARK_DATA {
    u16 se;      // sound, 0 silent
    u8 hits;     // animation, 0 none (sound and shake only)
    u8 deff;     // the row of a guarded blow
    u8 kezu;     // the row of a guarded blow with chip power
    u8 fsin;     // a further variant, unread
    u8 status;   // option bits
    u8 quake;    // row of gqdt
    u8 dir;      // the animation turns with the attack's direction
    u8 col;      // colour hcct[col]
    u8 myhix;    // row of explem
    u8 emhix;    // first index of explem2
};
// A fixed spot: the animation and the offset from the mark's work.
struct HIT_MARK_POS {
    u16 chix;
    s16 hx, hy;
};

constexpr s16 kHitMarkRows = 146;
extern const HIT_MARK_DATA hmdt[kHitMarkRows];
extern const HIT_MARK_POS explem[4];
extern const HIT_MARK_POS explem2[2][20];
// {delay, strength} of a mark's screen shake.
extern const s16 gqdt[19][2];
extern const s16 hcct[6];
// By attack direction: the animation offset, negative for a mirrored mark.
extern const s8 hit_mark_dir_table[16];
// {x, y} of a parry flash from the parrying fighter, by parry kind and
// character; x toward the fighter's front.
extern const s16 paring_mark_data[3][20][2];
extern const s16 paring_b_mark_data[3][20][2];

// The attacking work's spark: `mark` is kept, `kind` 1 a hit and 2 a
// guard, `facing` the facing a row may take. 0, or -1 with the pool full.
s32 effect_02_init(WORK* wk, s16 mark, s16 kind, s16 facing);
// The struck fighter's damage mark, of its `hm_dm_side` row. 0, or -1 for
// a work that is not a fighter, one without an opponent, or a full pool.
s32 effect_A7_init(WORK* wk);
// The parrying fighter's flash of parry kind 0..2. 0, or -1 for another
// kind or a full pool.
s32 effect_C7_init(WORK* fighter, s16 kind);
s32 effect_F8_init(WORK* fighter, s16 kind);

void effect_02_move(WORK* wk);
void effect_A7_move(WORK* wk);
void effect_C7_move(WORK* wk);
void effect_F8_move(WORK* wk);

// The mark's sound against `target`: character 13 hears 280 for the guard
// sounds 266 and 267. Kept in Last_Called_SE.
void gorax_guard_se_check(WORK* wk, WORK* target, u16 code);
// Submits a parry flash for drawing (the master is not used).
void effc7_sort_push(WORK* wk, WORK* master);
