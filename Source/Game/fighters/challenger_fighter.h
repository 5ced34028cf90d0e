#pragma once
// Fighter values the run records read that the fighter record does not carry
// yet; they move into PLW once the fighters provide them.
#include "UlmSDK/common/types.h"

// Per side: non-zero after the super-art finish it marks.
extern u8 Fighter_SA_Healing[2];
