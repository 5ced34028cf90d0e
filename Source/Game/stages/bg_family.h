#pragma once
// The matrices of the drawing families, from a family's coordinates (y up)
// to the 384 x 224 game picture.
#include "Source/Game/resources/DC_Ghost.h"
#include "UlmSDK/common/types.h"

constexpr s32 kBgFamilies = 9;

extern MTX BgMATRIX[kBgFamilies];
// The vertical screen offset of the current scene.
extern s16 base_y_pos;

// Every family back to the unscrolled, unzoomed stage view.
void bg_family_neutral();
