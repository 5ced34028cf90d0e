#pragma once
// The entrance routines, by entrance kind, and the per-side bookkeeping
// they share with the dispatcher.
#include "UlmSDK/common/types.h"

#include "Source/Game/presentation/appear_tables.h"

struct WORK;

struct AppearSideState {
    s16 steps = 0;        // steps run so far
    bool counted = false;  // this side's 1 is in Appear_end
    bool alone = false;    // the pool refused the vehicle or kind 37's companion
};
extern AppearSideState appear_side[2];

using AppearRoutine = void (*)(WORK*);
extern const AppearRoutine appear_jmp_tbl[kAppearKinds];

// Adds this side's 1 to Appear_end.
void appear_count(WORK* wk);

// By background index: which of kind 16's two entrances plays.
extern const s16 smoke_check[22];
// By random_16: the animals of kind 29.
extern const u8 animal_decide_tbl[16];
void animal_decide(WORK* wk);
// Against character 7 its companion animal runs through.
void vuk_appear_check(WORK* wk);
