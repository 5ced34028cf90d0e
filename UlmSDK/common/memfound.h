#pragma once
// Frame memory: one block handed out from both ends, never freed.
#include "UlmSDK/common/types.h"

struct FMS {
    u8* memoryblock;
    u8* basecap[2];
    u8* frame[2];
    s32 align;
};

struct FMS_FRAME {
    u8* pFrame;
    s32 heapnum;
};

extern FMS flFMS;

s32 fmsInitialize(FMS* lp, void* memory_ptr, s32 memsize, s32 memalign);
void* fmsAllocMemory(FMS* lp, u32 bytes, s32 heapnum);
s32 fmsGetFrame(FMS* lp, s32 heapnum, FMS_FRAME* frame);
u32 fmsCalcSpace(FMS* lp);

void* flAllocMemory(s32 bytes);
void* flAllocMemoryS(s32 bytes);
s32 flGetFrame(FMS_FRAME* frame);
u32 flGetSpace();
