#include "UlmSDK/common/plcommon.h"

#include <cstdint>

void plMemset(void* dst, u32 pat, u32 size) {
    u8* d = static_cast<u8*>(dst);
    for (u32 i = 0; i < size; ++i) d[i] = static_cast<u8>(pat);
}

void plMemmove(void* dst, const void* src, u32 size) {
    u8* d = static_cast<u8*>(dst);
    const u8* s = static_cast<const u8*>(src);
    // Compared as integers: the two ranges need not be parts of one object.
    const uintptr_t da = reinterpret_cast<uintptr_t>(d);
    const uintptr_t sa = reinterpret_cast<uintptr_t>(s);
    if (da > sa && da - sa < size) {
        for (u32 i = size; i > 0; --i) d[i - 1] = s[i - 1];
    } else {
        for (u32 i = 0; i < size; ++i) d[i] = s[i];
    }
}
