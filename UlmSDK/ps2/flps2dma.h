#pragma once
// Packet lists of DMA channel 1.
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
    u32 old_endtag;
};

extern FLPS2DmaControl flPs2VIF1Control;
extern s32 flPS2GsIntcHandleID;

void flPS2DmaInitControl(FLPS2DmaControl* dma_ptr, u32 queue_size, s32 (*handler)(s32));
s32 flPS2DmaInterrupt(s32 ch);
s32 IntGsStoreImageHandler(s32 cause);
void flPS2DmaSend();
s32 flPS2DmaWait();
s32 flPS2DmaTerminate();
