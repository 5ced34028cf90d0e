#pragma once
// The round call: ROUND and its numeral (or FINAL ROUND), then the call to
// fight; it sets Next_Step when the fight may begin.
#include "UlmSDK/common/types.h"

struct WORK;

void effect_B2_init();
