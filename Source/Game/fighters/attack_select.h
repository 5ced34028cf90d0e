#pragma once
// The normal-attack selection: its height test, also read by the animation
// engine and the hit resolution, and the neutral chains' normal-attack
// check.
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

// A normal attack for the pressed buttons; it fires only as the attack
// checks' record asks (attack_check.h).
s32 check_nm_attack(WORK* wk);
