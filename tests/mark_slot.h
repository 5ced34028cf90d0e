#pragma once
// The sprite group slot the hit and body marks draw from.
#include "UlmSDK/common/types.h"

inline constexpr s16 kMarkSlot = 14;
