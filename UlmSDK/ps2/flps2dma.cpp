/*
 * Builds DMA tags and image-load packets and runs two ring lists of packets that go out on the
 * VIF1 channel. New packets go to the list picked by SystemIndex, either as an entry of their own
 * or chained onto the tag that ended the previous packet. flPS2DmaSend swaps the lists and starts
 * the first entry of the filled one; after that the interrupt handler starts each following entry.
 * flPS2DmaInitControl has to run first, with channel_id already set in the control block.
 */
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2packet.h"

#include "Host/dma/libdma.h"
#include "Host/gs/libgraph.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/eekernel.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2etc.h"

FLPS2DmaControl flPs2VIF1Control;
s32 flPS2GsIntcHandleID;
u32 flDebugAQNum;
u32 flDebugDINum;
u32 flDebugEndRenderTime;
u32 flPS2DmaDroppedNum;

namespace {

// 0x70000 bytes are 0x7000 quadwords, which fits both the 16-bit count of a DMA tag and the 15-bit
// loop count of a GIF tag.
constexpr u32 kSliceBytes = 0x70000;

// The id goes in bits 28-30 and the interrupt request in bit 31: qwc 3, id 7, irq 1 gives
// 0xF0000003. The upper half is cleared, so VIF codes have to be written after the tag.
u128* setTag(u128* tag, s32 qwc, u32 id, u32 addr, s32 irq) {
    u32 w0 = (static_cast<u32>(qwc) & 0xFFFF) | (id << 28) | (irq == 1 ? 0x80000000u : 0);
    tag->lo = w0 | (static_cast<u64>(addr) << 32);
    tag->hi = 0;
    return tag + 1;
}

// The address word of a REF/REFE tag: the physical address with its top
// bits cleared, bit 31 marking the scratch pad.
u32 refAddress(u32 data_adrs) {
    u32 a = data_adrs & 0x0FFFFFFF;
    if ((data_adrs >> 28) == 7) a |= 0x80000000u;
    return a;
}

u32* queueWords(FLPS2DmaControl* d, int k) {
    return static_cast<u32*>(flPS2GetSystemBuffAdrs(d->dma_queue_handle[k]));
}

u32* tagWords(u32 phys) { return static_cast<u32*>(eePtr(phys)); }

sceDmaChan* channel(const FLPS2DmaControl* d) { return flPs2State.DmaChan[d->channel_id]; }

void startEntry(FLPS2DmaControl* d, u32 entry) {
    sceDmaChan* c = channel(d);
    // TTE sends the VIF codes in each tag's upper half down the channel; TIE lets a tag's bit 31
    // raise the interrupt that moves the list on.
    c->chcr |= D_CHCR_TTE | D_CHCR_TIE;
    // DMA reads main memory, so packet data still in the data cache is written back first.
    FlushCache(0);
    sceDmaSend(c, eePtr(entry & 0x0FFFFFFF));
}

u32 bytesPerRow(s32 w, s32 dpsm) {
    switch (dpsm) {
        case 0x14: return static_cast<u32>(w) / 2;
        case 0x13: return static_cast<u32>(w);
        case 0x02: case 0x0A: return static_cast<u32>(w) * 2;
        default: return static_cast<u32>(w) * 4;
    }
}

}  // namespace

u128* flPS2DmaAddCntTag(u128* tag, s32 qwc, s32 irq) { return setTag(tag, qwc, 1, 0, irq); }
u128* flPS2DmaAddRefTag(u128* tag, s32 qwc, u32 data_adrs, s32 irq) {
    return setTag(tag, qwc, 3, refAddress(data_adrs), irq);
}
u128* flPS2DmaAddRefeTag(u128* tag, s32 qwc, u32 data_adrs, s32 irq) {
    return setTag(tag, qwc, 0, refAddress(data_adrs), irq);
}
u128* flPS2DmaAddEndTag(u128* tag, s32 qwc, s32 irq) { return setTag(tag, qwc, 7, 0, irq); }

u128* flPS2VIF1CodeAddDirectHL(u128* tag, s32 qwc) {
    tag->lo = 0;
    tag->hi = static_cast<u64>(kVifDirectHL | (static_cast<u32>(qwc) & 0xFFFF)) << 32;
    return tag + 1;
}

void flPS2DmaSetVifCodes(u128* tag, u32 code0, u32 code1) { tag->hi = code0 | (static_cast<u64>(code1) << 32); }

void flPS2DmaInitControl(FLPS2DmaControl* dma_ptr, u32 queue_size, s32 (*handler)(s32)) {
    dma_ptr->queue_size = queue_size;
    for (int i = 0; i < 2; ++i) {
        dma_ptr->dma_queue_handle[i] = flPS2GetSystemMemoryHandle(static_cast<s32>(queue_size * 4), 1);
        dma_ptr->queue_ctr[i] = 0;
        dma_ptr->queue_ptr0[i] = 0;
        dma_ptr->queue_ptr1[i] = 0;
    }
    dma_ptr->now_adrs = 0;
    dma_ptr->old_queue_data = 0;
    dma_ptr->old_endtag = 0;
    dma_ptr->handleID = AddDmacHandler(static_cast<int>(dma_ptr->channel_id), handler, 0);
    dma_ptr->dma_normal_mode_status = 0;
    EnableDmac(static_cast<int>(dma_ptr->channel_id));
    flPS2GsIntcHandleID = AddIntcHandler(INTC_GS, IntGsStoreImageHandler, 0);
}

// The top four bits of data_adrs hold the packet's kind. A joined packet uses no list entry, so
// queue_ctr counts chains, not packets. Type 2 never joins the packet before it; type 1 may join,
// but then forgets the end tag so that the next packet starts a new entry.
s32 flPS2DmaAddQueue2(s32 type, u32 data_adrs, u32 endtag_adrs, FLPS2DmaControl* dma_ptr) {
    ++flDebugAQNum;
    if (data_adrs == 0) flPS2SystemError(0, "ERROR flPS2DmaAddQueue2 flps2dma");
    FLPS2DmaControl* d = dma_ptr;
    if (type != 2 && d->old_queue_data != 0 && d->old_endtag != 0) {
        u32* old = tagWords(d->old_endtag);
        u32 kind = d->old_queue_data >> kDmaKindShift;
        u32 id = (old[0] >> 28) & 7;
        bool joined = false;
        if (kind == 1 && id == 0) {
            u32 qwc = old[0] & 0xFFFF;
            if (qwc == 0) flPS2SystemError(0, "ERROR flPS2DmaAddQueue2 flps2dma");
            // REFE becomes REF (id 3), so the chain reads on from the quadword after this tag. Bit
            // 31 is cleared as well, so no interrupt is requested at the join.
            old[0] = qwc + 0x30000000;
            joined = true;
        } else if ((kind == 0 || kind == 3 || kind == 4 || kind == 5) && id == 7) {
            // END becomes NEXT (id 2) with the new packet as its target: 0xF0000003 turns into
            // 0x20000003, which also drops the interrupt request.
            old[0] = (old[0] & 0xFFFF) + 0x20000000;
            old[1] = data_adrs & 0x0FFFFFFF;
            joined = true;
        }
        if (joined) {
            if (type == 1) {
                d->old_queue_data = d->old_endtag = 0;
            } else {
                d->old_queue_data = data_adrs;
                d->old_endtag = endtag_adrs;
            }
            return 0;
        }
    }
    int k = flPs2State.SystemIndex;
    if (d->queue_ctr[k] >= d->queue_size) {
        d->old_queue_data = d->old_endtag = 0;
        ++flPS2DmaDroppedNum;
        return -1;
    }
    queueWords(d, k)[d->queue_ptr0[k]] = data_adrs;
    d->queue_ptr0[k] = (d->queue_ptr0[k] + 1) % d->queue_size;
    ++d->queue_ctr[k];
    d->old_queue_data = data_adrs;
    d->old_endtag = endtag_adrs;
    return 0;
}

s32 flPS2DmaQueuePacket(u32 kind, const void* packet, const void* endtag) {
    return flPS2DmaAddQueue2(0, (kind << kDmaKindShift) | eePhys(packet), eePhys(endtag), &flPs2VIF1Control);
}

void flPS2DmaSend() {
    FLPS2DmaControl* d = &flPs2VIF1Control;
    int k = flPs2State.SystemIndex;
    // Swapped before the start because the transfer, and its interrupt, can finish inside
    // sceDmaSend, and the handler finds the sent list at SystemIndex ^ 1. An empty list is swapped
    // too.
    flPs2State.SystemIndex ^= 1;
    d->old_queue_data = d->old_endtag = 0;
    if (d->queue_ctr[k] == 0) return;
    u32 entry = queueWords(d, k)[d->queue_ptr1[k]];
    d->now_adrs = entry;
    if ((entry >> kDmaKindShift) >= 6) return;
    startEntry(d, entry);
}

s32 flPS2DmaInterrupt(s32 ch) {
    FLPS2DmaControl* d = &flPs2VIF1Control;
    if (static_cast<u32>(ch) != d->channel_id) return 0;
    sceDmaChan* c = channel(d);
    u32 chcr = c->chcr;
    if (chcr & D_CHCR_STR) return 0;
    u32 mode = chcr & D_CHCR_MOD_MASK;
    if (mode == D_CHCR_MOD_CHAIN) {
        // The upper half of CHCR keeps the top bits of the last tag read, so bit 31 is that tag's
        // interrupt request. A queued packet whose last tag lacks it leaves the list standing
        // here.
        if (!(chcr & D_CHCR_TIE) || !(chcr & 0x80000000u)) return 0;
    } else if (mode == 0) {
        if (!(d->dma_normal_mode_status & 1)) return 0;
    } else {
        return 0;
    }
    ++flDebugDINum;
    int k = flPs2State.SystemIndex ^ 1;
    --d->queue_ctr[k];
    d->queue_ptr1[k] = (d->queue_ptr1[k] + 1) % d->queue_size;
    // Compared only after the advance, so a full list is not taken for an empty one: with 4
    // entries in a list of 4 both indexes start at 0, and they meet again after the fourth
    // transfer.
    if (d->queue_ptr1[k] == d->queue_ptr0[k]) {
        flDebugEndRenderTime = eeTimerReadCount(0);
        return 0;
    }
    u32 entry = queueWords(d, k)[d->queue_ptr1[k]];
    d->now_adrs = entry;
    if ((entry & 0x0FFFFFFF) == 0 || (entry >> kDmaKindShift) >= 6) return 0;
    startEntry(d, entry);
    return 0;
}

// The read-back has no caller in this program; the GS interrupt handler is
// installed but never raised.
s32 IntGsStoreImageHandler(s32) { return 0; }

s32 flPS2DmaWait() {
    FLPS2DmaControl* d = &flPs2VIF1Control;
    // Transfers finish inside sceDmaSend, so the sent list is empty here
    // unless an entry could not be started.
    if (d->queue_ctr[flPs2State.SystemIndex ^ 1] != 0) {
        int k = flPs2State.SystemIndex ^ 1;
        d->queue_ctr[k] = 0;
        d->queue_ptr1[k] = d->queue_ptr0[k];
    }
    // Before start-up there is no channel to wait for.
    if (sceDmaChan* c = channel(d))
        while (sceDmaSync(c, 1, 0) != 0) {
        }
    return 1;
}

// Returns 1 only when the list being filled had to be sent. The earlier list is waited for first,
// since flPS2DmaSend would make it the list to fill; the temporary buffer is reset last because it
// follows the swapped SystemIndex.
s32 flPS2DmaTerminate() {
    FLPS2DmaControl* d = &flPs2VIF1Control;
    if (d->queue_ctr[0] == 0 && d->queue_ctr[1] == 0) return 0;
    flPS2DmaWait();
    if (d->queue_ctr[flPs2State.SystemIndex] == 0) return 0;
    flPS2DmaSend();
    flPS2DmaWait();
    flPS2SystemTmpBuffFlush();
    flPS2FlipCancelFlag = 2;
    return 1;
}

// Each started slice takes the 8 quadwords that flPS2VIF1MakeLoadImage writes: 0x100000 bytes make
// 3 slices, so 384 bytes. Size 0 gives 0.
s32 flPS2VIF1CalcLoadImageSize(s32 size) {
    u32 slices = static_cast<u32>(size) / kSliceBytes + (static_cast<u32>(size) % kSliceBytes ? 1 : 0);
    return static_cast<s32>(slices * 128);
}

s32 flPS2VIF1CalcEndLoadImageSize() { return 64; }

// Returns the last REFE tag, the end tag to queue the packet with, or null for size 0. A 512x512
// image at 4 bytes a pixel has 2048-byte rows, so its slices carry 224, 224 and 64 rows. Size is
// counted in whole quadwords, and rows match bytes when the row size divides 0x70000.
u128* flPS2VIF1MakeLoadImage(u128* buff_ptr, s32 irq, const void* data_ptr, s32 size, s32 dbp, s32 dbw, s32 dpsm,
                             s32 x, s32 y, s32 w, s32 h) {
    if (dbw == 0) dbw = 1;
    u32 remaining = static_cast<u32>(size);
    u32 slices = remaining / kSliceBytes + (remaining % kSliceBytes ? 1 : 0);
    s32 rows_per_slice = slices <= 1 ? h : static_cast<s32>(kSliceBytes / bytesPerRow(w, dpsm));
    u32 data = eePhys(data_ptr);
    s32 row = y;
    s32 rows = rows_per_slice < h ? rows_per_slice : h;
    u128* q = buff_ptr;
    u128* last = nullptr;
    for (u32 s = 0; s < slices; ++s) {
        bool final_slice = s + 1 == slices;
        u32 bytes = final_slice ? remaining : kSliceBytes;
        u32 qw = bytes / 16;
        flPS2DmaAddCntTag(q, 6, 0);
        flPS2DmaSetVifCodes(q, kVifFlushA, kVifDirectHL | 6);
        q[1].lo = gsGifTagLo(4, 0, 0, 0, kGifPacked, 1);
        q[1].hi = GIF_AD;
        q[2].lo = static_cast<u64>(dbp & 0x3FFF) << 32 | static_cast<u64>(dbw & 0x3F) << 48 |
                  static_cast<u64>(dpsm & 0x3F) << 56;
        q[2].hi = GS_BITBLTBUF;
        q[3].lo = static_cast<u64>(x & 0x7FF) << 32 | static_cast<u64>(row & 0x7FF) << 48;
        q[3].hi = GS_TRXPOS;
        q[4].lo = static_cast<u64>(w & 0xFFF) | static_cast<u64>(rows & 0xFFF) << 32;
        q[4].hi = GS_TRXREG;
        // Writing TRXDIR starts the transfer, so the buffer, position and size registers come
        // before it.
        q[5].lo = 0;
        q[5].hi = GS_TRXDIR;
        q[6].lo = gsGifTagLo(qw, 1, 0, 0, kGifImage, 0);
        q[6].hi = 0;
        last = q + 7;
        if (!final_slice) {
            flPS2DmaAddRefTag(last, static_cast<s32>(qw), data, 0);
        } else {
            flPS2DmaAddRefeTag(last, static_cast<s32>(qw), data, irq);
        }
        flPS2DmaSetVifCodes(last, 0, kVifDirectHL | qw);
        q += 8;
        data += bytes;
        remaining -= bytes;
        row += rows;
        rows = rows_per_slice < (y + h - row) ? rows_per_slice : (y + h - row);
    }
    return last;
}

// Flushes the GS texture buffer so that drawing after the load does not sample old texels. The
// returned END tag is one that flPS2DmaAddQueue2 can chain from.
u128* flPS2VIF1MakeEndLoadImage(u128* buff_ptr, s32 irq) {
    u128* q = buff_ptr;
    flPS2DmaAddEndTag(q, 3, irq);
    q[1].lo = 0;
    q[1].hi = static_cast<u64>(kVifDirectHL | 2) << 32;
    q[2].lo = gsGifTagLo(1, 1, 0, 0, kGifPacked, 1);
    q[2].hi = GIF_AD;
    q[3].lo = 0;
    q[3].hi = GS_TEXFLUSH;
    return q;
}
