#pragma once
// The request tables of the sound banks and the echo server.
#include "UlmSDK/common/types.h"

// The request table of each bank (physical addresses).
extern u32 gpTsb[16];

s32 mlTsbInit();
s32 mlTsbExecServer();
s32 mlTsbStopAll();
// 0, or -1 for a bank outside 0..15.
s32 mlTsbSetBankAddr(s32 bank, u32 addr);
