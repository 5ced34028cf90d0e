#pragma once
// Where the scene commands' layer slides stop: per layer, the camera x
// Target_BG_X[n] + Offset_BG_X[n], written by the screen that starts a
// slide.
#include "UlmSDK/common/types.h"

constexpr s16 kSlideLayers = 6;
extern s16 Target_BG_X[kSlideLayers];
extern s16 Offset_BG_X[kSlideLayers];
