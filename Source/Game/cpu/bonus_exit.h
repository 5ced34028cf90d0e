#pragma once
// The computer side's exit condition, reset when a bonus stage starts.
#include "UlmSDK/common/types.h"

extern s16 Exit_No;
