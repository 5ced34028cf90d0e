#pragma once
// zlib's allocator on a fixed heap.
#include "UlmSDK/common/types.h"

// The range of the inflate heap (kept until the heap itself exists).
extern void* zlibHeapArea;
extern s32 zlibHeapAreaSize;

void zlib_Initialize(void* tempAdrs, s32 tempSize);
