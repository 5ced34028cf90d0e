#pragma once
// What the fighters read of the camera: its centre, the screen edges
// derived from it and the entrance scene's hold.
#include "UlmSDK/common/types.h"

// The camera centre x in stage coordinates. The camera does not scroll
// yet, so it is the neutral matrix's centre, 192.
s16 get_center_position();

// Half the view's width.
constexpr s16 kHalfView = 192;

// Right and left screen edges in stage x: the centre + 192 and - 192.
extern s16 scrr;
extern s16 scrl;
// Sets scrr and scrl from the camera centre.
void set_scrrrl();

// Non-zero while an entrance or a victory pose holds the camera; the
// fighters' screen-edge correction is skipped meanwhile.
extern s8 bg_app_stop;
