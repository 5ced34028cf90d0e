#pragma once
// The copy of the finished 384 x 224 picture over the whole draw buffer.
#include "UlmSDK/common/types.h"

extern s32 VX9toPS2DrawFlag;
extern s32 FilterMode;

void VX9toPS2DrawOn();
void VX9toPS2DrawOff();
s32 getVX9toFullScreenDrawFlag();
void VX9toPS2Draw();
