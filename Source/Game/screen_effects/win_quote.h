#pragma once
// The win-quote choice, kept with a replay so that playback shows the same
// quotes.
#include "UlmSDK/common/types.h"

// The chosen quote.
extern s16 mes_already;
// The last two general choices (0 to 7).
extern s16 old_mes_no2;
extern s16 old_mes_no3;
// The last choice made for one character.
extern s16 old_mes_no_pl;
