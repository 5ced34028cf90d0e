#pragma once
// The banks' places in the sound processor's 2 MiB, laid out from a map
// image, and each bank's header in main memory.
#include "UlmSDK/common/types.h"

// "SPUMAPDT", u32 pages, u32 0, then per page 16 u32 bank sizes.
constexpr u32 kSpuMapHeaderSize = 16;
constexpr u32 kSpuMapPageSize = 64;
constexpr u32 kSpuTopAddr = 0x5020;
constexpr u32 kSpuMemSize = 0x200000;

struct SPU_MAP {
    u32 BankAddr[16];
    u32 BankSize[16];
    u32 EEA_Addr[2];
};
struct SPU_MAP_STATE {
    const u8* pSpuMap;
    u32 MapSize;  // bytes of the image, for the bounds of its pages
    u32 CurrPage;
    u32 SpuTopAddr;
    SPU_MAP CurrMap;
};
extern SPU_MAP_STATE flSpuMap;
// Per bank its header's physical address, 0 none.
extern u32 PhdAddr[16];

// The program's own map: one page.
extern const u8 SpuMap[80];

// 0, or -1 for an image without the tag (nothing changes then).
s32 flSpuMapInit(const u8* pMap, u32 size);
// 0, or -1 for a page the image does not hold or a bank that reaches past
// the memory (the banks before it and it laid out).
s32 flSpuMapChgPage(u32 page);
u32 flSpuMapGetBankAddr(u32 bank);
s32 mlMemMapInit(const u8* pSpuMemMap, u32 size);
u32 mlMemMapGetBankAddr(u32 bank);
s32 mlMemMapSetPhdAddr(s32 bank, u32 addr);
u32 mlMemMapGetPhdAddr(s32 bank);
