#pragma once
// What the fighters read of the camera: its centre (bg_pos), the screen
// edges derived from it and the camera's hold for an entrance or a pose
// (bg_work).
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/common/types.h"

// Half the view's width.
constexpr s16 kHalfView = 192;

// Right and left screen edges in stage x: the centre + 192 and - 192.
extern s16 scrr;
extern s16 scrl;
// Sets scrr and scrl from the camera centre.
void set_scrrrl();
