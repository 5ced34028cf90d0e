#pragma once
// The computer opponent's word for its fighter, once per logic frame.
#include "UlmSDK/common/types.h"

struct WORK;

// The word of a computer-operated side; recorded into its pad word while a
// replay is recorded.
u16 cpu_algorithm(WORK* wk);
// The frame step: 0 and nothing moves while the round is not running.
u16 CPU_Sub(WORK* wk);
// Ends whatever runs and puts the side back into its free mode. The
// fighters' damage processing and the transformation controller call it
// too; the calls are counted for their tests.
void Next_Be_Free(WORK* wk);
struct NextBeFreeCalls {
    u32 count;
    WORK* wk;
};
extern NextBeFreeCalls next_be_free_calls;

// The bookkeeping of every frame: the opponent's attacks, the charge
// counters and the lever history.
void Check_At_Count(WORK* wk);
void Check_Store_Lv(WORK* wk);
void Store_LR_Sub(WORK* wk);
void Shift_Resume_Lv(WORK* wk);

// The cpu-log and cpu-idle test options, read again at each fight's set-up.
void cpu_test_options_fight_start();
// Whether cpu-log is on; the choices print their own lines through it.
bool cpu_log_on();
