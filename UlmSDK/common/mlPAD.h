#pragma once
// Pad layer.
#include "UlmSDK/common/types.h"

s32 flPADInitialize();
void flPADDestroy();
void flPADGetALL();
