#include "Host/gs/libgraph.h"

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_trace.h"

namespace {
std::vector<HostGsImageLoad> g_loads;

u32 bytesPerPixelTimes2(u32 psm) {
    switch (psm) {
        case 0: return 8;      // 32-bit
        case 1: return 6;      // 24-bit
        case 2: case 0xA: return 4;  // 16-bit
        case 0x13: return 2;   // 8-bit
        case 0x14: return 1;   // 4-bit
        default: return 8;
    }
}
}  // namespace

int sceGsResetGraph(int mode, int inter, int omode, int ffmode) {
    hostTrace("sceGsResetGraph(%d, %d, %d, %d)", mode, inter, omode, ffmode);
    return 0;
}

void sceGsResetPath() { hostTrace("sceGsResetPath"); }

int sceGsSyncV(int) { return eeVSyncWait(); }

int (*sceGsSyncVCallback(int (*func)(int)))(int) {
    hostTrace("sceGsSyncVCallback(%s)", func ? "handler" : "0");
    return eeSetVSyncHandler(func);
}

int sceGsSyncPath(int mode, u16) {
    hostTrace("sceGsSyncPath(%d)", mode);
    return 0;
}

int sceGsSetDefLoadImage(sceGsLoadImage* lp, short dbp, short dbw, short dpsm, short x, short y, short w,
                         short h) {
    *lp = sceGsLoadImage{static_cast<u32>(dbp), static_cast<u32>(dbw), static_cast<u32>(dpsm),
                         static_cast<u32>(x),   static_cast<u32>(y),   static_cast<u32>(w),
                         static_cast<u32>(h)};
    return 0;
}

int sceGsExecLoadImage(sceGsLoadImage* lp, const u128* src) {
    size_t bytes = static_cast<size_t>(lp->w) * lp->h * bytesPerPixelTimes2(lp->dpsm) / 2;
    const u8* p = reinterpret_cast<const u8*>(src);
    bool zero = true;
    for (size_t i = 0; i < bytes && zero; ++i) zero = p[i] == 0;
    g_loads.push_back(HostGsImageLoad{*lp, eePhys(src), zero});
    hostTrace("sceGsExecLoadImage(%u, %u, %ux%u)", lp->x, lp->y, lp->w, lp->h);
    return 0;
}

const std::vector<HostGsImageLoad>& hostGsImageLoads() { return g_loads; }
void hostGsReset() { g_loads.clear(); }
