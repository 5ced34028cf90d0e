#pragma once
// The fighter-bound effects the fighter set-up asks for. The works of
// each round's set-up (01, K5) are taken; the other spawners make nothing
// yet and answer as a full pool does. The marks (02, A7), the colour
// flash (D9), the after-images (E5), the box display (00) and the colour
// controllers have files of their own and log here too.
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
// A work of effect `number` bound to `owner` (its master links: a fighter's
// own, else the owner's master), null when the pool is full.
struct EFF_WORK;
EFF_WORK* pull_bound_effect(s16 number, WORK* owner);
// Those links, on a work already taken.
void link_effect_owner(EFF_WORK* e, WORK* owner);

// Part `part` (0..3) of the fighter, drawn on its own (fighter_parts).
s32 effect_01_init(WORK* wk, s16 part);
// The box glide; none in the car game.
s32 effect_K5_init(WORK* wk);
// (The box glide's move: effects/box_glide.h.)
// (The training controllers E3, E4: presentation/training_controllers.h.)
// (The judges C9 and character 6's companion 33: presentation/judges.h.)
// (The dust generator G6 and the camera stop I3: effects/fighter_timed.h;
// character 12's ball: effects/ball_projectile.h; projectiles:
// effects/projectile.h; the colour and transformation controllers:
// effects/colour_controllers.h.)
