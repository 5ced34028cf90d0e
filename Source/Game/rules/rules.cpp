#include "Source/Game/rules/rules.h"

s16 EXE_flag;
s8 Allow_a_battle_f;
s8 Conclusion_Flag;
u32 Score[2][3];
