#pragma once
// The stage zoom.
#include "UlmSDK/common/types.h"

// The zoom step: 64 none, smaller zooms in.
extern u16 zoom_add;
// 64 / zoom_add.
extern f32 scr_sc;
// The screen shift that keeps the zoom centre in place.
extern s16 scrn_adgjust_x;
extern s16 scrn_adgjust_y;

// No zoom.
void Zoomf_Init();
