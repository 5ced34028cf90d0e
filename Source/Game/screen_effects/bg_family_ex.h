#pragma once
// How the screens hand a layer they placed to the drawing side.
#include "UlmSDK/common/types.h"

// The layer's position from its camera into its scroll and family records;
// nothing is handed over until the screens' layers are built.
s16 Bg_Family_Set_Ex(s16 layer);
