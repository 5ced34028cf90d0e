#pragma once
// The debug switches.
#include "UlmSDK/common/types.h"

// 0 "SLOW" and 1 "FAST" are the rates of the debug frame keys.
extern s8 Debug_w[72];
