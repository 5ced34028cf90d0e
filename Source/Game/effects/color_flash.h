#pragma once
// The fighter colour flash (D9, run list 6): every frame it writes a colour
// code of its kind's sequence into one of the fighter's two colour
// overrides, until one of its kind's end tests ends it; then the override
// is 0 again.
#include "UlmSDK/common/types.h"

struct WORK;

// A step of a sequence: frames, colour code; frames 0 ends the list.
struct ColorFlashPair {
    u16 frames, code;
};
// Flag bits: 1 writes extra_col (else extra_col_2); 2 timed by `life`
// (counted on fight frames outside hit stop); 4 ends when struck again or
// at the posture's mark; 8 only while the super art runs; 16 ends when the
// move changes.
struct ColorFlashKind {
    u16 flags;
    u16 life;
    const ColorFlashPair* seq_1p;
    const ColorFlashPair* seq_2p;
};
constexpr s16 kColorFlashKinds = 11;
extern const ColorFlashKind color_table_index[kColorFlashKinds];

// A flash of kind 0..10 on the fighter. 0, or -1 for another kind or a
// full pool.
s32 effect_D9_init(WORK* wk, s16 kind);
void effect_D9_move(WORK* wk);
