#pragma once
// The camera's follow, chase and zoom: the chase's state, and the steps
// that the fighters' control and the stage scripts call. Until the camera
// follows the fighters the steps ask for nothing and keep no zoom.
#include "Source/Game/fighters/mvxy.h"
#include "UlmSDK/common/types.h"

// The chase targets and the motion that takes the camera there.
extern s16 chase_x, chase_y;
extern WORK_MVXY bg_mvxy;

// Decodes both fighters' camera codes into this frame's requests.
void check_cg_zoom();
// One zoom step towards the request.
void zoom_ud_check();
