#pragma once
// The boot notice: its pictures are loaded in the boot task's first step
// and released unseen two frames after the automatic load.
#include "Source/Common/PPGFile.h"
#include "UlmSDK/common/types.h"

// The done flag the notice and the maker logo return; cleared every call.
extern s32 Next_Demo;

// The notice's pictures in palette 0 of file 12, and the same textures in
// palette 1 (the middleware logo's).
extern PPG_LIST ppgWarList, ppgAdxList;

// Loads file 12 into textures 590-593 and both palettes; a file that cannot
// be read logs and stops for ever.
void Warning_Init();
// 0 on the first call, 1 on the second, which releases set 590.
s32 Warning();
