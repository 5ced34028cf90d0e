#include "Source/Game/endings/challenger_ending.h"

#include "Source/Game/frontend/screens.h"

s8 End_PL;

namespace {
// Steps the stand-in ending lasts.
constexpr s16 kEndingSteps = 300;
s16 g_ending_steps;
}  // namespace

void Ending_init() { g_ending_steps = 0; }

// Until the endings exist: the ending's name for a fixed time.
s32 Ending_main(s16) {
    Show_Screen_Name("ENDING", 0xFF202040u);
    if (g_ending_steps < kEndingSteps) ++g_ending_steps;
    return g_ending_steps >= kEndingSteps ? 1 : 0;
}
