#include "UlmSDK/ps2/flps2dma.h"

#include "Host/kernel/eekernel.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2etc.h"

FLPS2DmaControl flPs2VIF1Control;
s32 flPS2GsIntcHandleID;

void flPS2DmaInitControl(FLPS2DmaControl* dma_ptr, u32 queue_size, s32 (*handler)(s32)) {
    dma_ptr->queue_size = queue_size;
    for (int i = 0; i < 2; ++i) {
        dma_ptr->dma_queue_handle[i] = flPS2GetSystemMemoryHandle(queue_size * 4, 1);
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

// The list itself is sent with the graphics chip; until then nothing is
// queued, so every wait is over at once.
s32 flPS2DmaInterrupt(s32) { return 0; }
s32 IntGsStoreImageHandler(s32) { return 0; }
void flPS2DmaSend() { flPs2State.SystemIndex ^= 1; }
s32 flPS2DmaWait() { return 1; }
s32 flPS2DmaTerminate() { return 0; }
