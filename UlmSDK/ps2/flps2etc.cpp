#include "UlmSDK/ps2/flps2etc.h"

#include <cstring>

#include "Host/kernel/ee_memory.h"
#include "UlmSDK/common/memmgr.h"
#include "UlmSDK/common/plcommon.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2dma.h"

u32 flDebugSysMem[4096];
u32 flDebugSysMemHandleNum;
u32 flDebugSysMemEtc;
u32 flDebugSysMemTexture;
u32 flDebugSysMemClay;
u32 flDebugSysMemMotion;

namespace {

// The byte counter of one kind; kinds outside 1..4 are not summed.
u32* kindCounter(u32 type) {
    switch (type) {
        case 1: return &flDebugSysMemEtc;
        case 2: return &flDebugSysMemTexture;
        case 3: return &flDebugSysMemClay;
        case 4: return &flDebugSysMemMotion;
        default: return nullptr;
    }
}

}  // namespace

u32 flPS2GetSystemMemoryHandle(s32 len, s32 type) {
    u32 handle = mflRegisterS(len);
    if (handle == 0) {
        flCompact();
        handle = mflRegister(len);
        if (handle == 0) flPS2SystemError(0, "ERROR flPS2GetSystemMemoryHandle flps2etc");
    }
    flDebugSysMem[handle - 1] = static_cast<u32>(type);
    ++flDebugSysMemHandleNum;
    if (u32* c = kindCounter(static_cast<u32>(type))) *c += static_cast<u32>(len);
    return handle;
}

s32 flPS2ReleaseSystemMemory(u32 handle) {
    // The accounting follows only a live handle, so a refused release
    // changes nothing.
    if (handle != 0 && handle <= static_cast<u32>(sysmemmgr.cnt) && sysmemblock[handle - 1].len != 0) {
        if (u32* c = kindCounter(flDebugSysMem[handle - 1])) *c -= sysmemblock[handle - 1].len;
        flDebugSysMem[handle - 1] = 0;
        --flDebugSysMemHandleNum;
    }
    return mflRelease(handle);
}

void* flPS2GetSystemBuffAdrs(u32 handle) { return mflRetrieve(handle); }

void* flCompact() {
    // Blocks the list in flight reads must not move: let it finish first.
    flPS2DmaTerminate();
    void* front = mflCompact();
    flPS2ClayRetouchMaterialTag();
    return front;
}

void flPS2ClayRetouchMaterialTag() {}

void flPS2SystemTmpBuffInit() {
    flPs2State.SystemTmpBuffHandle[0] = flPS2GetSystemMemoryHandle(static_cast<s32>(kSystemTmpBuffSize), 1);
    flPs2State.SystemTmpBuffHandle[1] = flPS2GetSystemMemoryHandle(static_cast<s32>(kSystemTmpBuffSize), 1);
    flPS2SystemTmpBuffFlush();
}

void flPS2SystemTmpBuffFlush() {
    FL_PS2_STATE& st = flPs2State;
    st.SystemTmpBuffStartAdrs = eePhys(flPS2GetSystemBuffAdrs(st.SystemTmpBuffHandle[st.SystemIndex]));
    st.SystemTmpBuffNow = st.SystemTmpBuffStartAdrs;
    st.SystemTmpBuffEndAdrs = st.SystemTmpBuffStartAdrs + kSystemTmpBuffSize;
}

void* flPS2GetSystemTmpBuff(s32 len, s32 align) {
    FL_PS2_STATE& st = flPs2State;
    // Worked in 64 bits: a huge length or a negative one (taken as huge)
    // fails the check instead of wrapping past it.
    const u64 a = align > 0 ? static_cast<u64>(align) : 1;
    const u64 start = (static_cast<u64>(st.SystemTmpBuffNow) + a - 1) & ~(a - 1);
    const u64 end = start + static_cast<u32>(len);
    if (end > st.SystemTmpBuffEndAdrs) {
        flPS2DmaWait();
        flPS2SystemError(0, "ERROR flPS2GetSystemTmpBuff flps2etc");
    }
    st.SystemTmpBuffNow = static_cast<u32>(end);
    return eePtr(static_cast<u32>(start));
}

void flMemset(void* dst, u32 pat, u32 size) { plMemset(dst, pat, size); }

void flMemcpy(void* dst, const void* src, u32 size) {
    u8* d = static_cast<u8*>(dst);
    const u8* s = static_cast<const u8*>(src);
    for (u32 i = 0; i < size; ++i) d[i] = s[i];
}

// One quadword at a time, loaded whole before it is stored, in ascending
// order as the 128-bit loop does.
void flPS2_Mem_move16_16A(const void* src, void* dst, u32 n) {
    const u8* s = static_cast<const u8*>(src);
    u8* d = static_cast<u8*>(dst);
    for (u32 i = 0; i < n; ++i) {
        u128 q;
        std::memcpy(&q, s + 16 * static_cast<size_t>(i), 16);
        std::memcpy(d + 16 * static_cast<size_t>(i), &q, 16);
    }
}

void flPS2_Mem_move64(const void* src, void* dst, u32 n) {
    const u8* s = static_cast<const u8*>(src);
    u8* d = static_cast<u8*>(dst);
    for (u32 i = 0; i < n; ++i) {
        u128 q[4];
        std::memcpy(q, s + 64 * static_cast<size_t>(i), 64);
        std::memcpy(d + 64 * static_cast<size_t>(i), q, 64);
    }
}

void flPS2_Clear_Mem16_16A(void* adrs, u32 n) { std::memset(adrs, 0, 16 * static_cast<size_t>(n)); }
