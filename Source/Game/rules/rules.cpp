#include "Source/Game/rules/rules.h"

#include "Host/kernel/host_trace.h"

s16 EXE_flag;
s8 Allow_a_battle_f;
s8 Conclusion_Flag;
s8 Conclusion_Type;
u32 Score[2][3];
s16 Round_Level;
u8 paring_counter[2];
u8 paring_bonus_r[2];

// No slow motion exists yet: the fight logic runs on every step.
void init_slow_flag() { EXE_flag = 0; }
void set_EXE_flag() {
    EXE_flag = 0;
    hostTrace("set_EXE_flag");
}
