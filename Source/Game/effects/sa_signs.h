#pragma once
// The signs a super art or an EX move shows beside its fighter while the
// fighter stays in its attack family. The super-art sign (41) also charges
// the move to the fighter's super-art record at its animation's mark 1,
// makes the side's gauge flash, and flashes the fighter at mark 4; under
// process 1 it drops to the ground at mark 1 and goes to the view's centre
// at mark 2. The EX sign (I7) only shows itself.
#include <array>

#include "UlmSDK/common/types.h"

struct WORK;

// A super-art sign: offset {x, y} from the fighter, animation of the
// built-in set, what it charges (0 nothing, 1 the super art, 2 the
// full-gauge move) and its placement process (0 follows, 1 moves).
struct SaSignRow {
    s16 x, y, animation, gauge, process;
};
// An EX sign: offset, animation, and whether it follows its fighter.
struct ExSignRow {
    s16 x, y, animation, follow;
};
constexpr s16 kSignRows = 69;
extern const std::array<SaSignRow, kSignRows> sa_sign_data;
extern const std::array<ExSignRow, kSignRows> ex_sign_data;

// Sign `sign` (a row) beside the fighter, in run list 3: the super-art
// sign is also entered in the fighter's projectile list. 0; -1 when the
// pool is full, the row does not exist or the owner is no fighter (logged).
s32 effect_41_init(WORK* fighter, s16 sign);
s32 effect_I7_init(WORK* fighter, s16 sign);
void effect_41_move(WORK* wk);
void effect_I7_move(WORK* wk);

// The super-art sign's placement processes (by its row's process), run in
// every frame's tail.
void eff41_process_00(WORK* wk, WORK* fighter);
void eff41_process_01(WORK* wk, WORK* fighter);
// Charges the sign's move by its row's gauge kind: the record's claim is
// marked spent (the gauge code pays it) and the grade counts it.
void gauge_minus(WORK* wk, WORK* fighter);
// The EX sign's place by its row, and its depth: the fighter's less 4.
void effI7_pos_hosei(WORK* wk, WORK* fighter);
