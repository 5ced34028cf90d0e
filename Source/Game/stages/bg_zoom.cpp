#include "Source/Game/stages/bg_zoom.h"

f32 scr_sc = 1.0f;
