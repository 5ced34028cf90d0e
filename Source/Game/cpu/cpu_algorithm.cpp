#include "Source/Game/cpu/cpu_algorithm.h"

u16 cpu_algorithm(WORK*) { return 0; }

NextBeFreeCalls next_be_free_calls;

void Next_Be_Free(WORK* wk) {
    ++next_be_free_calls.count;
    next_be_free_calls.wk = wk;
}
