/*
 * Works out where each of 16 sound banks lies in SPU memory and remembers an address per bank for
 * its header table. A map holds a tag, a page count and pages of 16 bank sizes; choosing a page
 * lays its banks end to end from the top address. The map itself is not copied, so it must outlive
 * its use here.
 */
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlMemMap.h"

#include <cstring>

#include "UlmSDK/MiddleWare/PS2/VorSndEng/eflSifRpc.h"
#include "UlmSDK/common/plcommon.h"

SPU_MAP_STATE flSpuMap;
u32 PhdAddr[16];

namespace {

// Picks one byte, lowest first: byte 1 of 0x51750 is 0x17.
constexpr u8 le(u32 v, int byte) { return static_cast<u8>(v >> (8 * byte)); }
constexpr u32 kSystemBank = 1343776, kPlayerBank = 0x51750;

}  // namespace

// Bank 0 the system effects, banks 1 and 2 the two sides.
const u8 SpuMap[80] = {
    'S', 'P', 'U', 'M', 'A', 'P', 'D', 'T', 1, 0, 0, 0, 0, 0, 0, 0,
    le(kSystemBank, 0), le(kSystemBank, 1), le(kSystemBank, 2), le(kSystemBank, 3),
    le(kPlayerBank, 0), le(kPlayerBank, 1), le(kPlayerBank, 2), le(kPlayerBank, 3),
    le(kPlayerBank, 0), le(kPlayerBank, 1), le(kPlayerBank, 2), le(kPlayerBank, 3),
};

s32 flSpuMapInit(const u8* pMap, u32 size) {
    if (pMap == nullptr || size < 8 || std::memcmp(pMap, "SPUMAPDT", 8) != 0) return -1;
    SPU_MAP_STATE& m = flSpuMap;
    m.pSpuMap = pMap;
    m.MapSize = size;
    m.CurrPage = 0;
    m.SpuTopAddr = kSpuTopAddr;
    for (int b = 0; b < 16; ++b) {
        m.CurrMap.BankAddr[b] = kSpuTopAddr;
        m.CurrMap.BankSize[b] = 0;
    }
    flSpuMapChgPage(0);
    return 0;
}

s32 flSpuMapChgPage(u32 page) {
    SPU_MAP_STATE& m = flSpuMap;
    // Init accepts a map of 8 bytes, so the header's length is checked before its page count is
    // read.
    if (m.pSpuMap == nullptr || m.MapSize < kSpuMapHeaderSize) return -1;
    // Summed in 64 bits, so a huge page number cannot wrap round and pass the size test.
    const u64 end = kSpuMapHeaderSize + (static_cast<u64>(page) + 1) * kSpuMapPageSize;
    if (page >= plReadLE32(m.pSpuMap + 8) || end > m.MapSize) return -1;
    m.CurrPage = page;
    const u8* sizes = m.pSpuMap + kSpuMapHeaderSize + page * kSpuMapPageSize;
    // With SpuMap, bank 1 starts 1343776 bytes above the top address and bank 2 at 1677424; the
    // empty banks 3 to 15 share the end, 2011072.
    u64 addr = m.SpuTopAddr;
    for (int b = 0; b < 16; ++b) {
        const u32 size = plReadLE32(sizes + 4 * b);
        m.CurrMap.BankAddr[b] = static_cast<u32>(addr);
        m.CurrMap.BankSize[b] = size;
        // A bank has to end below kSpuMemSize; reaching it exactly already fails.
        if (addr + size >= kSpuMemSize) {
            vsePrint("(ERR)", "アドレスが変\n");
            return -1;
        }
        addr += size;
    }
    return 0;
}

u32 flSpuMapGetBankAddr(u32 bank) { return bank < 16 ? flSpuMap.CurrMap.BankAddr[bank] : 0; }

s32 mlMemMapInit(const u8* pSpuMemMap, u32 size) {
    const s32 r = flSpuMapInit(pSpuMemMap, size);
    if (r < 0) return r;
    // Cleared only once the map is accepted; a refused one leaves the old addresses standing.
    std::memset(PhdAddr, 0, sizeof PhdAddr);
    return 0;
}

u32 mlMemMapGetBankAddr(u32 bank) { return flSpuMapGetBankAddr(bank); }

s32 mlMemMapSetPhdAddr(s32 bank, u32 addr) {
    if (bank < 0 || bank >= 16) return -1;
    PhdAddr[bank] = addr;
    return 0;
}

// 0 stands both for a bank out of range and for one with no address set.
u32 mlMemMapGetPhdAddr(s32 bank) { return bank >= 0 && bank < 16 ? PhdAddr[bank] : 0; }
