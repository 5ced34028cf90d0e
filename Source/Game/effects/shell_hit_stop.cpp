/*
 * Copies one hit stop value to a work's live projectiles, overwriting what they had left.
 */
#include "Source/Game/effects/shell_hit_stop.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/shell_list.h"

SetupShellHitStopCalls setup_shell_hit_stop_calls;

void setup_shell_hit_stop(WORK* wk, s16 tm, s16 fl) {
    ++setup_shell_hit_stop_calls.count;
    setup_shell_hit_stop_calls.wk = wk;
    setup_shell_hit_stop_calls.tm = tm;
    setup_shell_hit_stop_calls.fl = fl;
    for (s16 i = 0; i < 8; ++i) {
        WORK* shell = nullptr;
        if (!get_my_shell_ix(wk, i, &shell)) continue;
        // Super-art signs share the projectile list, and a non-zero fl leaves their hit stop
        // untouched.
        if (fl && shell->id == 41) continue;
        shell->hit_stop = tm;
    }
}
