#pragma once
// Display size packing and the screen position corrections.
#include "UlmSDK/common/types.h"

extern s16 Correct_X[4];
extern s16 Correct_Y[4];
extern f32 Screen_Zoom_X;
extern f32 Screen_Zoom_Y;
extern const s16 Adjust_XY_Data[4][2];

u8 dspwhPack(u8 xdsp, u8 ydsp);
void dspwhUnpack(u8 src, u8* xdsp, u8* ydsp);
s32 Setup_Disp_Size();
void setup_pos_remake_key();
