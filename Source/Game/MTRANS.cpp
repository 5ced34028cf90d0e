#include "Source/Game/MTRANS.h"

#include <cstring>

f32 PrioBase[128];
f32 PrioBaseOriginal[128];
void* seqsBuffer;

s32 seqsGetUseMemorySize() { return kSeqsChipMax * kSeqsChipSize; }

void seqsInitialize(void* adrs) { seqsBuffer = adrs; }

// No chips are stored yet, so there is nothing to reset or draw.
void seqsBeforeProcess() {}
void seqsAfterProcess() {}

void appSetupBasePriority() {
    for (s32 i = 0; i < 128; ++i) PrioBaseOriginal[i] = static_cast<f32>(i * 512 + 1) / 65535.0f;
}

void appSetupTempPriority() { std::memcpy(PrioBase, PrioBaseOriginal, sizeof PrioBase); }
