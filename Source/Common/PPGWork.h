#pragma once
// Textured quad writers and the cache textures.
#include "UlmSDK/common/types.h"

// Texel-order table in the scratch pad.
extern u8* dctex_linear;

void ppgMakeConvTableTexDC();
