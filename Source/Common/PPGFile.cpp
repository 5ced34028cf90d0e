#include "Source/Common/PPGFile.h"

void* ppgHeapArea;
s32 ppgHeapAreaSize;

void ppgWorkInitializeApprication() {}

void ppg_Initialize(void* lcmAdrs, s32 lcmSize) {
    ppgHeapArea = lcmAdrs;
    ppgHeapAreaSize = lcmSize;
}
