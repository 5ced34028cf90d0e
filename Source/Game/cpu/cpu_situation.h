#pragma once
// Recognition of the opponent's play.
#include "UlmSDK/common/types.h"

struct WORK;

// The thresholds of the opponent's idling and crouching.
s8 Setup_Next_Stand_Timer(WORK* wk);
void Setup_Next_Squat_Timer();
