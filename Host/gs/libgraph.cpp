/*
 * Implements the libgraph calls on top of the host's GS and timing code. An image load is first
 * described in a sceGsLoadImage, then executed: the upload is recorded in g_loads, its transfer
 * registers are written, and its pixels follow as GIF IMAGE packets. The records fill up to a
 * fixed limit and stay until hostGsReset clears them along with the chip. The reset and path calls
 * only leave a trace, while the vertical sync calls hand over to the kernel's time code.
 */
#include "Host/gs/libgraph.h"

#include <algorithm>
#include <cstring>

#include "Host/gs/gs.h"

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_trace.h"

namespace {
std::vector<HostGsImageLoad> g_loads;

// Doubled so that 4-bit pixels, half a byte each, stay whole numbers; the caller halves the
// product. A 16x16 4-bit image gives 256 * 1 / 2 = 128 bytes.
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
    // Room for all the records at the first, so that a long run neither
    // grows them nor allocates per upload.
    if (g_loads.capacity() < kHostGsImageLoadRecords) g_loads.reserve(kHostGsImageLoadRecords);
    // Once the records are full, later uploads go unrecorded but still reach the chip.
    if (g_loads.size() < kHostGsImageLoadRecords) {
        bool zero = true;
        // Stops at the first non-zero byte; an upload of no bytes counts as zero.
        for (size_t i = 0; i < bytes && zero; ++i) zero = p[i] == 0;
        g_loads.push_back(HostGsImageLoad{*lp, eePhys(src), zero});
    }

    // The upload itself goes through the chip: transfer registers by A+D,
    // then the pixels as IMAGE data.
    u128 head[5];
    head[0] = u128{gsGifTagLo(4, 0, 0, 0, kGifPacked, 1), GIF_AD};
    head[1] = u128{u64(lp->dbp & 0x3FFF) << 32 | u64(lp->dbw & 0x3F) << 48 | u64(lp->dpsm & 0x3F) << 56, GS_BITBLTBUF};
    head[2] = u128{u64(lp->x & 0x7FF) << 32 | u64(lp->y & 0x7FF) << 48, GS_TRXPOS};
    head[3] = u128{u64(lp->w & 0xFFF) | u64(lp->h & 0xFFF) << 32, GS_TRXREG};
    // Must come last: writing the direction starts the transfer, which takes its rectangle from
    // the three registers before it.
    head[4] = u128{0, GS_TRXDIR};
    hostGsGifWrite(head, 5);
    const size_t full = bytes / 16, qwc = (bytes + 15) / 16;
    for (size_t done = 0; done < qwc;) {
        // A GIF tag's loop count has 15 bits, so longer images are split, and only the last tag
        // ends the packet.
        const u32 chunk = static_cast<u32>(std::min<size_t>(qwc - done, 0x7FFF));
        const u128 tag{gsGifTagLo(chunk, done + chunk == qwc, 0, 0, kGifImage, 0), 0};
        hostGsGifWrite(&tag, 1);
        // For 100 bytes, full is 6 and qwc 7: six quadwords go straight from the source and the
        // last 4 bytes through tail, padded with zeros.
        const u32 whole = static_cast<u32>(std::min<size_t>(full - std::min(full, done), chunk));
        if (whole) hostGsGifWrite(src + done, whole);
        if (whole < chunk) {
            // The source ends inside its last quadword: send that part only.
            u128 tail{0, 0};
            std::memcpy(&tail, p + (done + whole) * 16, bytes - (done + whole) * 16);
            hostGsGifWrite(&tail, 1);
        }
        done += chunk;
    }
    hostTrace("sceGsExecLoadImage(%u, %u, %ux%u)", lp->x, lp->y, lp->w, lp->h);
    return 0;
}

const std::vector<HostGsImageLoad>& hostGsImageLoads() { return g_loads; }
void hostGsReset() {
    g_loads.clear();
    hostGsChipReset();
}
