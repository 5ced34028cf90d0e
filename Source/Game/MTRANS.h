#pragma once
// Sprite chips of a drawing phase and the depths of the 128 draw
// priorities.
#include "UlmSDK/common/types.h"

constexpr s32 kSeqsChipMax = 1024;
constexpr s32 kSeqsChipSize = 52;

// The depth of each priority in the current frame, and at start-up.
extern f32 PrioBase[128];
extern f32 PrioBaseOriginal[128];
// The chip buffer given at start-up.
extern void* seqsBuffer;

s32 seqsGetUseMemorySize();
void seqsInitialize(void* adrs);
void seqsBeforeProcess();
void seqsAfterProcess();
void appSetupBasePriority();
void appSetupTempPriority();
