#include "Source/Game/effects/shell_hit_stop.h"

SetupShellHitStopCalls setup_shell_hit_stop_calls;

void setup_shell_hit_stop(WORK* wk, s16 tm, s16 fl) {
    ++setup_shell_hit_stop_calls.count;
    setup_shell_hit_stop_calls.wk = wk;
    setup_shell_hit_stop_calls.tm = tm;
    setup_shell_hit_stop_calls.fl = fl;
}
