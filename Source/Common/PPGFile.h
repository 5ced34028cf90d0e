#pragma once
// Texture and palette files and their picture sets.
#include "UlmSDK/common/types.h"

// The range of the texture-file heap (kept until the heap itself exists).
extern void* ppgHeapArea;
extern s32 ppgHeapAreaSize;

void ppgWorkInitializeApprication();
void ppg_Initialize(void* lcmAdrs, s32 lcmSize);
