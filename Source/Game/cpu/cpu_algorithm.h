#pragma once
// The computer opponent's word for its fighter; it holds still until the
// opponent engine exists.
#include "UlmSDK/common/types.h"

struct WORK;

u16 cpu_algorithm(WORK* wk);
// Puts the side's computer control back into its free mode; there is no
// mode to leave yet, so only the calls are kept.
void Next_Be_Free(WORK* wk);
struct NextBeFreeCalls {
    u32 count;
    WORK* wk;
};
extern NextBeFreeCalls next_be_free_calls;
