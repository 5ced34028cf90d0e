#pragma once
// The fighter-bound effects the fighter set-up asks for. The works of
// each round's set-up (00, 01, K5, E5, J7) are taken; the other spawners
// make nothing yet and answer as a full pool does. The marks (02, A7) and
// the colour flash (D9) have files of their own and log here too.
#include "Source/Game/effects/eff_list.h"
#include "Source/Game/effects/shell_list.h"
#include "UlmSDK/common/types.h"

struct WORK;

// The spawners' calls in order, for tests: the first kLogged kept.
struct FighterEffectCalls {
    static constexpr u32 kLogged = 32;
    struct Call {
        const char* effect;
        s16 side;
        s16 arg;
    };
    u32 count;
    Call log[kLogged];
};
extern FighterEffectCalls fighter_effect_calls;
// Keeps one call of a spawner.
void note_fighter_effect(const char* effect, const WORK* wk, s16 arg = 0);

// The box display, taken only while switch 18 or 23 shows boxes.
s32 effect_00_init(WORK* wk);
// The elemental marks of a fighter hit by fire, thunder or ice.
void setup_accessories(WORK* wk, s16 data);
// Part `part` (0..3) of the fighter, drawn on its own.
s32 effect_01_init(WORK* wk, s16 part);
// The box glide; none in the car game.
s32 effect_K5_init(WORK* wk);
// Character 0's palette cycle, for a side that chose character 0.
s32 effect_J7_init(WORK* wk);
// The after-image manager.
s32 effect_E5_init(WORK* wk);
// Their moves: each ends when told to (dead_f). (The box glide's move:
// effects/box_glide.h.)
void effect_00_move(WORK* wk);
void effect_01_move(WORK* wk);
void effect_E5_move(WORK* wk);
void effect_J7_move(WORK* wk);
s32 effect_E3_init(WORK* wk);
s32 effect_E4_init(WORK* wk);
s32 effect_C9_init(WORK* wk, s16 k);
s32 effect_33_init(WORK* wk);
// The dust at a fighter's feet, variant `kind` (a landing passes its
// weight level).
void effect_G6_init(WORK* wk, s16 kind);
// The background-stop controller.
void effect_I3_init(WORK* wk, s16 kind);
// Restores a transformed fighter at once.
void K7_muriyari_metamor_rebirth(WORK* wk);
// The special moves' spawners; no effect work is free yet, so each
// answers -1. Character 12's ball; the transformation controller (a test
// may stand a double in for it); the fighter controller with its value;
// character 16's colour controller. (Projectiles: effects/projectile.h.)
s32 effect_D7_init(WORK* wk);
s32 effect_K7_init(WORK* wk);
extern s32 (*effect_K7_double)(WORK* wk);
s32 effect_L0_init(WORK* wk, s16 value);
s32 effect_L8_init(WORK* wk);
