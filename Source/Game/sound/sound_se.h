#pragma once
// Single sound effects requested by the game flow.
#include "UlmSDK/common/types.h"

// Plays effect `code`; silent until the effect table exists.
void Sound_SE(s16 code);
