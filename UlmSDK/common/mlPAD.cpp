#include "UlmSDK/common/mlPAD.h"

#include "UlmSDK/ps2/ps2PAD.h"

s32 flPADInitialize() { return tarPADInit(); }
void flPADDestroy() { tarPADDestroy(); }
// The pad records come with the pad layer; nothing is read yet.
void flPADGetALL() {}
