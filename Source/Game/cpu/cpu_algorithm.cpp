#include "Source/Game/cpu/cpu_algorithm.h"

// No computer opponent yet: a computer side presses nothing, so it stands
// idle in every mode and takes every hit.
u16 cpu_algorithm(WORK*) { return 0; }

NextBeFreeCalls next_be_free_calls;

void Next_Be_Free(WORK* wk) {
    ++next_be_free_calls.count;
    next_be_free_calls.wk = wk;
}
