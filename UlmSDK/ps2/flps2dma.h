#pragma once
// Packet lists of DMA channel 1, DMA tags and image-load packets.
#include "UlmSDK/common/types.h"

struct FLPS2DmaControl {
    u32 channel_id;
    u32 queue_size;
    s32 handleID;
    u32 dma_queue_handle[2];
    u32 queue_ctr[2];
    u32 queue_ptr0[2];
    u32 queue_ptr1[2];
    u32 now_adrs;
    u32 dma_normal_mode_status;
    u32 old_queue_data;
    u32 old_endtag;  // physical address
};

extern FLPS2DmaControl flPs2VIF1Control;
extern s32 flPS2GsIntcHandleID;
extern u32 flDebugAQNum;
extern u32 flDebugDINum;
extern u32 flDebugEndRenderTime;
// Packets dropped this frame because the list was full; logged once per flip.
extern u32 flPS2DmaDroppedNum;

constexpr u32 kDmaKindShift = 28;

u128* flPS2DmaAddCntTag(u128* tag, s32 qwc, s32 irq);
u128* flPS2DmaAddRefTag(u128* tag, s32 qwc, u32 data_adrs, s32 irq);
u128* flPS2DmaAddRefeTag(u128* tag, s32 qwc, u32 data_adrs, s32 irq);
u128* flPS2DmaAddEndTag(u128* tag, s32 qwc, s32 irq);
u128* flPS2VIF1CodeAddDirectHL(u128* tag, s32 qwc);
// The two VIF codes in the upper half of a tag.
void flPS2DmaSetVifCodes(u128* tag, u32 code0, u32 code1);

void flPS2DmaInitControl(FLPS2DmaControl* dma_ptr, u32 queue_size, s32 (*handler)(s32));
s32 flPS2DmaAddQueue2(s32 type, u32 data_adrs, u32 endtag_adrs, FLPS2DmaControl* dma_ptr);
s32 flPS2DmaInterrupt(s32 ch);
s32 IntGsStoreImageHandler(s32 cause);
void flPS2DmaSend();
s32 flPS2DmaWait();
s32 flPS2DmaTerminate();
// Queues a packet of `kind` whose first quadword is at `packet` and whose
// last tag is at `endtag` (native pointers) on the VIF1 list.
s32 flPS2DmaQueuePacket(u32 kind, const void* packet, const void* endtag);

s32 flPS2VIF1CalcLoadImageSize(s32 size);
s32 flPS2VIF1CalcEndLoadImageSize();
u128* flPS2VIF1MakeLoadImage(u128* buff_ptr, s32 irq, const void* data_ptr, s32 size, s32 dbp, s32 dbw, s32 dpsm,
                             s32 x, s32 y, s32 w, s32 h);
u128* flPS2VIF1MakeEndLoadImage(u128* buff_ptr, s32 irq);
