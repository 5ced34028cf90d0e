#pragma once
// The stage zoom.
#include "UlmSDK/common/types.h"

// 64 / zoom step; 1.0 is no zoom.
extern f32 scr_sc;
