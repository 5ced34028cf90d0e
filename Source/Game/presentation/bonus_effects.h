#pragma once
// The bonus stages' result labels and digit displays.
#include "UlmSDK/common/types.h"

// The values the two digit displays show.
extern u32 Disp_Score_Buff[2];
// Set while the bonus contents display is up.
extern u8 Disp_Bonus_Contents;
// A result label: kind 7 bonus, 6 perfect.
void effect_08_init(s16 kind, s16 x, s16 y, s16 colour, s16 priority);
// A digit display of Disp_Score_Buff[kind]; the contents display goes down.
void effect_14_init(s16 kind, s16 x, s16 y, s16 colour);
