#pragma once
// The normal-attack selection's height test, also read by the animation
// engine and the hit resolution.
#include "UlmSDK/common/types.h"

struct WORK;

// 1 when the fighter falls too low for an air action; 0 until the fighters
// fall.
s32 hikusugi_check(WORK* wk);
struct HikusugiCheckCalls {
    u32 count;
    WORK* wk;
};
extern HikusugiCheckCalls hikusugi_check_calls;
