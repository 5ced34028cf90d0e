/*
 * Defines the win-quote choices, which start at zero.
 */
#include "Source/Game/screen_effects/win_quote.h"

s16 mes_already;
s16 old_mes_no2;
s16 old_mes_no3;
s16 old_mes_no_pl;
