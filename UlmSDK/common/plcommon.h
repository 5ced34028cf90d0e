#pragma once
// Byte routines shared by the image readers and the relocatable memory.
#include "UlmSDK/common/types.h"

void plMemset(void* dst, u32 pat, u32 size);
// Overlap-safe byte copy: backwards when dst starts inside the source.
void plMemmove(void* dst, const void* src, u32 size);
