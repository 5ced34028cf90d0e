#pragma once
// Pad driver: the controller libraries and their I/O-processor modules.
#include "UlmSDK/common/types.h"

s32 flPS2PADModuleInit();
s32 tarPADInit();
void tarPADDestroy();
