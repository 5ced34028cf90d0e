#pragma once
// zlib's inflate over a fixed heap of its own.
#include <zlib.h>

#include "Source/Common/MemMan.h"
#include "UlmSDK/common/types.h"

struct ZLIB_WORK {
    z_stream info;
    s32 state;        // the last result of inflate
    MEMMAN_OBJ mobj;  // every byte zlib takes comes from here
};

extern ZLIB_WORK zlib;

// A null buffer stops the program.
void zlib_Initialize(void* tempAdrs, s32 tempSize);
void* zlib_Malloc(void* opaque, u32 items, u32 size);
void zlib_Free(void* opaque, void* adrs);
// Bytes produced, 0 on failure. Reads at most srcSize bytes and writes at
// most dstSize.
s32 zlib_Decompress(const void* srcBuff, s32 srcSize, void* dstBuff, s32 dstSize);
