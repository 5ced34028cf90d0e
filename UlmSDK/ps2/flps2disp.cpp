#include "UlmSDK/ps2/flps2disp.h"

#include "Host/gs/libgraph.h"
#include "Host/kernel/ee_time.h"
#include "Host/middleware/adx.h"
#include "UlmSDK/MiddleWare/PS2/flAdx.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2etc.h"

s32 flWidth;
s32 flHeight;
s32 flPS2FlipCancelFlag;

// Sizes and the VSync handshake; the buffers and packets come with the
// graphics chip.
void flPS2InitRenderBuff(s32 fbdepth, s32 zbdepth, s32 inter_mode, s32 video_mode, s32) {
    FL_PS2_STATE& st = flPs2State;
    st.FrameBitDepth = static_cast<u32>(fbdepth);
    st.ZBuffBitDepth = static_cast<u32>(zbdepth);
    st.InterlaceMode = static_cast<u32>(inter_mode);
    st.VideoMode = static_cast<u32>(video_mode);
    st.ScreenAdjustX = st.ScreenAdjustY = 0;
    flWidth = st.DispWidth = 512;
    flHeight = st.DispHeight = 448;
    st.MAGH = 4;
    st.ScreenDispX = 636;
    st.ScreenDispY = 50;
    st.ZBuffMax = 65535.0f;
    st.D2dOffsetX = 2048 - flWidth / 2;
    st.D2dOffsetY = 2048 - flHeight / 2;
    st.ScreenOffsetX = st.ScreenOffsetY = 0;
    st.Dbi = 0;
    sceGsSyncVCallback(flPS2VSyncCallback);
}

void flPS2SwapDBuff(s32, s32) {}

s32 flPS2VSyncCallback(s32) {
    FL_PS2_STATE& st = flPs2State;
    st.Irq_count += 1;
    if (st.FrameCount < st.Irq_count && st.Db_change_enable == 1) {
        st.FrameCount = st.FrameCountNext;
        st.Db_change_enable = 0;
        st.Dbi ^= 1;
        flPS2SwapDBuff(st.Dbi, 0);
    }
    flmwVSyncCallback();
    return 0;
}

s32 flPS2CheckDbChangeFlag() { return flPs2State.Db_change_enable != 0; }

s32 flFlip(u32) {
    flPS2DmaWait();
    ADXM_ExecMain();
    if (flPS2FlipCancelFlag > 0)
        --flPS2FlipCancelFlag;
    else
        flPs2State.Db_change_enable = 1;
    sceGsSyncV(0);
    while (flPS2CheckDbChangeFlag()) sceGsSyncV(0);
    eeTimerWriteMode(0, 0x83);
    eeTimerWriteCount(0, 0);
    flPs2State.Irq_count = 0;
    flPS2DmaSend();
    flPS2SystemTmpBuffFlush();
    flPs2State.NowVu1Code = -1;
    flPs2State.NowVu1Size = 0;
    return 1;
}
