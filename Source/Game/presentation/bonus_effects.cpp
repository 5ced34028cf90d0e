#include "Source/Game/presentation/bonus_effects.h"

u32 Disp_Score_Buff[2];
u8 Disp_Bonus_Contents;

// The objects are not drawn yet.
void effect_08_init(s16, s16, s16, s16, s16) {}
void effect_14_init(s16, s16, s16, s16) { Disp_Bonus_Contents = 0; }
