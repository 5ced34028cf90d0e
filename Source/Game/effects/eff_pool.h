#pragma once
// The effect pool's free counts.
#include "UlmSDK/common/types.h"

extern s16 frwctr;
extern s16 frwctr_min;
