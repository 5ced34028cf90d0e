#pragma once
// The arcade difficulty clock that the computer opponent's levels read.
#include "UlmSDK/common/types.h"

extern s16 Control_Time;
