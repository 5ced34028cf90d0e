#pragma once
// The forced camera height a move asks of the stage camera.
#include "UlmSDK/common/types.h"

extern s16 y_sitei_flag;
extern s16 y_sitei_pos;

// Asks for camera height `pos` while `on_off` is set (the height is 0 when
// it is not).
void Bg_Y_Sitei(s16 on_off, s16 pos);
