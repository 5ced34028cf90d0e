#pragma once
// Hit stop handed from a work to its live projectiles.
#include "UlmSDK/common/types.h"

struct WORK;

// Sets hit_stop = tm on each live projectile of the work (not those of
// effect 41 when fl is non-zero).
void setup_shell_hit_stop(WORK* wk, s16 tm, s16 fl);
// The last call, for the script commands' tests.
struct SetupShellHitStopCalls {
    u32 count;
    WORK* wk;
    s16 tm;
    s16 fl;
};
extern SetupShellHitStopCalls setup_shell_hit_stop_calls;
