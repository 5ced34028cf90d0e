/*
 * Sets up the two frame buffers and the depth buffer, and swaps the frame buffers at a VSync.
 * flFlip ends a frame: it queues the debug output, waits for the previous list to finish drawing,
 * requests the swap and waits for it, then sends the list just built and opens the next one. The
 * swap itself runs in the VSync callback, which shares the request flag and the counters in
 * flPs2State with the main program. A list is therefore drawn into the hidden buffer and seen
 * after the following swap.
 */
#include "UlmSDK/ps2/flps2disp.h"

#include <cstring>

#include "Host/dma/libdma.h"
#include "Host/gs/libgraph.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/eekernel.h"
#include "Host/middleware/adx.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "UlmSDK/MiddleWare/PS2/flAdx.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2packet.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2file.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/flps2vram.h"

s32 flWidth;
s32 flHeight;
// Number of coming flips that leave the picture as it is; each such flip takes one off.
s32 flPS2FlipCancelFlag;
u128* flPs2Db[2];
u128 flPs2DrawStart[20];

namespace {

// Bytes of a buffer: the whole pages it touches in both directions.
u32 bufferBytes(u32 w, u32 h, u32 page_w, u32 page_h, u32 bytes_per_pixel) {
    // 512 by 448 at 4 bytes with 64 by 32 pages gives 0xE0000 bytes; at 2 bytes with 64 by 64
    // pages it gives 0x70000.
    return ((w + page_w - 1) / page_w) * page_w * ((h + page_h - 1) / page_h) * page_h * bytes_per_pixel;
}



void buildDrawEnvironment(int i) {
    FL_PS2_STATE& st = flPs2State;
    u128* q = flPs2Db[i];
    // Environment 0 draws into buffer 1 and the other way round, as flPS2SwapDBuff shows the
    // buffer that has the index itself. Both choices must change together, or drawing would be
    // visible.
    u32 draw = i == 0 ? st.FrameBuffAdrs1 : st.FrameBuffAdrs0;
    flPS2DmaAddEndTag(q, 9, 0);
    q[1].lo = gsGifTagLo(8, 1, 0, 0, kGifPacked, 1);
    q[1].hi = GIF_AD;
    u64 frame = (draw / 32) | static_cast<u64>(flWidth / 64) << 16 | static_cast<u64>(st.FrameBuffForm) << 24 |
                static_cast<u64>(1) << 32;
    u64 zbuf = (st.ZBuffAdrs / 32) | static_cast<u64>(st.ZBuffForm & 0xF) << 24;
    // Offsets are in sixteenths of a pixel: 1792 is stored as 28672.
    u64 xyoff = static_cast<u64>(st.D2dOffsetX * 16) | static_cast<u64>(st.D2dOffsetY * 16) << 32;
    flPS2PacketAD(&q[2], frame, GS_FRAME_1);
    flPS2PacketAD(&q[3], frame, GS_FRAME_2);
    flPS2PacketAD(&q[4], zbuf, GS_ZBUF_1);
    flPS2PacketAD(&q[5], zbuf, GS_ZBUF_2);
    flPS2PacketAD(&q[6], xyoff, GS_XYOFFSET_1);
    flPS2PacketAD(&q[7], xyoff, GS_XYOFFSET_2);
    flPS2PacketAD(&q[8], st.FrameBitDepth == 2 ? 1 : 0, GS_DTHE);
    flPS2PacketAD(&q[9], 1, GS_COLCLAMP);
}

// Packs the dither matrix as 3-bit two's complement values, 4 bits apart. The first row -4, 2, -3,
// 3 becomes 4, 2, 5, 3 and so 0x3524 in the low 16 bits.
u64 dimx() {
    static const int m[4][4] = {{-4, 2, -3, 3}, {0, -2, 1, -1}, {-3, 3, -4, 2}, {1, -1, 0, -2}};
    u64 v = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) v |= static_cast<u64>(m[r][c] & 7) << (r * 16 + c * 4);
    return v;
}

// Builds the template that opens each frame. A sprite over the whole screen clears it first, under
// a full scissor; the frame's own scissor, test and depth settings follow, so they cannot crop the
// clear. Entries 3, 6 and 9 to 14 hold placeholders that flPS2DrawPreparation fills, so a change
// in their order has to be made there too.
void buildDrawStart() {
    FL_PS2_STATE& st = flPs2State;
    u128* q = flPs2DrawStart;
    flPS2DmaAddEndTag(q, 19, 1);
    flPS2DmaSetVifCodes(q, kVifFlushA, kVifDirectHL | 19);
    q[1].lo = gsGifTagLo(18, 1, 0, 0, kGifPacked, 1);
    q[1].hi = GIF_AD;
    flPS2PacketAD(&q[2], 0, GS_FBA_1);
    flPS2PacketAD(&q[3], 0, GS_SCISSOR_1);
    flPS2PacketAD(&q[4], 0x30003, GS_TEST_1);
    flPS2PacketAD(&q[5], 6, GS_PRIM);
    flPS2PacketAD(&q[6], 0, GS_RGBAQ);
    flPS2PacketAD(&q[7], flPS2PacketXYZ(st.D2dOffsetX, st.D2dOffsetY, 0), GS_XYZ2);
    flPS2PacketAD(&q[8], flPS2PacketXYZ(st.D2dOffsetX + flWidth, st.D2dOffsetY + flHeight, 0), GS_XYZ2);
    flPS2PacketAD(&q[9], 0, GS_SCISSOR_1);
    flPS2PacketAD(&q[10], 0, GS_SCISSOR_2);
    flPS2PacketAD(&q[11], 0, GS_TEST_1);
    flPS2PacketAD(&q[12], 0, GS_TEST_2);
    flPS2PacketAD(&q[13], 0, GS_ZBUF_1);
    flPS2PacketAD(&q[14], 0, GS_ZBUF_2);
    flPS2PacketAD(&q[15], 0, GS_FBA_1);
    flPS2PacketAD(&q[16], 0, GS_FBA_2);
    flPS2PacketAD(&q[17], 0, GS_PABE);
    flPS2PacketAD(&q[18], 1, GS_PRMODECONT);
    flPS2PacketAD(&q[19], dimx(), GS_DIMX);
}

}  // namespace

// The screen size and pixel formats are fixed here. The two depths, in bytes per pixel, only size
// the buffers, and a frame depth of 2 also turns dithering on.
void flPS2InitRenderBuff(s32 fbdepth, s32 zbdepth, s32 inter_mode, s32 video_mode, s32) {
    FL_PS2_STATE& st = flPs2State;
    st.FrameBitDepth = static_cast<u32>(fbdepth);
    st.ZBuffBitDepth = static_cast<u32>(zbdepth);
    st.InterlaceMode = static_cast<u32>(inter_mode);
    st.VideoMode = static_cast<u32>(video_mode);
    st.ScreenAdjustX = st.ScreenAdjustY = 0;
    flWidth = 512;
    st.MAGH = 4;
    sceGsResetGraph(0, 1, 2, 0);
    st.ScreenDispX = 636;
    st.ScreenDispY = 50;
    flHeight = 448;
    st.DispWidth = flWidth;
    st.DispHeight = flHeight;
    st.FrameBuffForm = GS_PSMCT32;
    st.FrameBuffPageX = 64;
    st.FrameBuffPageY = 32;
    st.ZBuffForm = GS_PSMZ16S;
    st.ZBuffPageX = 64;
    st.ZBuffPageY = 64;
    st.ZBuffMax = 65535.0f;
    u32 fb = bufferBytes(512, 448, st.FrameBuffPageX, st.FrameBuffPageY, st.FrameBitDepth);
    u32 zb = bufferBytes(512, 448, st.ZBuffPageX, st.ZBuffPageY, st.ZBuffBitDepth);
    st.FrameBuffAdrs0 = flPS2GetStaticVramArea(fb);
    st.FrameBuffAdrs1 = flPS2GetStaticVramArea(fb);
    st.ZBuffAdrs = flPS2GetStaticVramArea(zb);
    // Centres the screen in the chip's 4096 by 4096 drawing space: 512 by 448 starts at 1792,
    // 1824.
    st.D2dOffsetX = 2048 - flWidth / 2;
    st.D2dOffsetY = 2048 - flHeight / 2;
    st.ScreenOffsetX = st.ScreenOffsetY = 0;
    flPS2InitRenderState();
    st.Dbi = 0;
    // The swap packets go out by DMA, so they live in console memory.
    for (int i = 0; i < 2; ++i) {
        flPs2Db[i] = static_cast<u128*>(eeMemalign(64, 10 * sizeof(u128)));
        buildDrawEnvironment(i);
    }
    buildDrawStart();
    // Installed last, since the callback may send the packets built above.
    sceGsSyncVCallback(flPS2VSyncCallback);
}

// irq_type 1 is for calls from the main program; in an interrupt handler the cache has to be
// flushed with the i variant instead.
void flPS2SwapDBuff(s32 dbi, s32 irq_type) {
    FL_PS2_STATE& st = flPs2State;
    if (irq_type == 1)
        FlushCache(0);
    else
        iFlushCache(0);
    sceDmaChan* gif = st.DmaChan[2];
    // With tag transfer on, the upper half of each chain tag would reach the chip as if it were
    // packet data.
    gif->chcr &= ~(D_CHCR_TTE | D_CHCR_TIE);
    sceDmaSend(gif, flPs2Db[dbi]);
    while (sceDmaSync(gif, 1, 0) != 0) {
    }
    u64 dx = static_cast<u64>(st.ScreenDispX + st.ScreenAdjustX * static_cast<s32>(st.MAGH));
    u64 dy = static_cast<u64>(st.ScreenDispY + st.ScreenAdjustY);
    hostGsPrivWrite(GS_SMODE2, 1);
    hostGsPrivWrite(GS_PMODE, 0x7F27);
    u32 fbp = (dbi == 0 ? st.FrameBuffAdrs0 : st.FrameBuffAdrs1) / 32;
    u64 dispfb = fbp | static_cast<u64>(flWidth / 64) << 9 | static_cast<u64>(st.FrameBuffForm) << 15;
    hostGsPrivWrite(GS_DISPFB1, dispfb);
    hostGsPrivWrite(GS_DISPFB2, dispfb);
    // Width and height are stored minus 1. 2559 stands for 2560 clock units, and a MAGH of 4
    // spends five units on a pixel, which makes 512 pixels.
    auto display = [&](u64 y) {
        return (dx & 0xFFF) | (y & 0x7FF) << 12 | static_cast<u64>(st.MAGH & 0xF) << 23 | static_cast<u64>(2559) << 32 |
               static_cast<u64>(st.DispHeight - 1) << 44;
    };
    hostGsPrivWrite(GS_DISPLAY1, display(dy + 1));
    hostGsPrivWrite(GS_DISPLAY2, display(dy));
    hostGsPrivWrite(GS_EXTWRITE, 0);
}

s32 flPS2VSyncCallback(s32) {
    FL_PS2_STATE& st = flPs2State;
    st.Irq_count += 1;
    // A FrameCount of 1 rejects the first VSync after a flip (1 < 1 fails) and accepts the second,
    // which halves the picture rate. Without a request the old picture stays up, however many
    // VSyncs pass.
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

void flmwFlipSub() {
    if (flPS2FlipCancelFlag > 0)
        --flPS2FlipCancelFlag;
    else
        flPs2State.Db_change_enable = 1;
}

void flmwFlip() {
    ADXM_ExecMain();
    vseExecServer();
    flmwFlipSub();
    // A cancelled flip has set no request, so it waits for this one VSync and skips the loop.
    sceGsSyncV(0);
    // Only a VSync can clear the flag, so the spin waits VSyncs.
    while (flPS2CheckDbChangeFlag()) sceGsSyncV(0);
}

void flPS2DrawPreparation() {
    FL_PS2_STATE& st = flPs2State;
    u128* q = flPs2DrawStart;
    q[3].lo = static_cast<u64>(0) | static_cast<u64>(flWidth - 1) << 16 | static_cast<u64>(0) << 32 |
              static_cast<u64>(flHeight - 1) << 48;
    q[6].lo = flPS2PacketRGBA(st.FrameClearColor);
    q[9].lo = st.RenderSCISSORStatus1;
    q[10].lo = st.RenderSCISSORStatus2;
    q[11].lo = st.RenderTESTStatus1;
    q[12].lo = st.RenderTESTStatus2;
    q[13].lo = st.RenderZBUFStatus1;
    q[14].lo = st.RenderZBUFStatus2;
    // Queues a copy, because the template is patched again for the next frame while the chip may
    // still be reading this one.
    auto* block = static_cast<u128*>(flPS2GetSystemTmpBuff(sizeof flPs2DrawStart, 16));
    std::memcpy(block, flPs2DrawStart, sizeof flPs2DrawStart);
    flPS2DmaQueuePacket(0, block, block);
}

s32 flFlip(u32 flag) {
    flDebugTrueTime[2] = eeTimerReadCount(0);
    if (flag == 0) flPS2DispSystemInfo(2, 0);
    flPS2DebugStrDisp();
    flDebugTrueTime[3] = eeTimerReadCount(0);
    // The previous list must be finished before the swap, or a half-drawn picture would be shown.
    flPS2DmaWait();
    flmwFlip();
    // Restarts the frame clock, so the time stamps and flGetSystemTime count from this flip.
    eeTimerWriteMode(0, 0x83);
    eeTimerWriteCount(0, 0);
    flPs2State.Irq_count = 0;
    if (flPS2DmaDroppedNum != 0) {
        flLogOut("flPS2DmaAddQueue2: packet list full, %u packets dropped", flPS2DmaDroppedNum);
        flPS2DmaDroppedNum = 0;
    }
    flPS2DmaSend();
    flPS2SystemTmpBuffFlush();
    // Takes its block from the temporary buffer, so it has to come after the flush that readies
    // the buffer for the next frame.
    flPS2DrawPreparation();
    flPs2State.NowVu1Code = -1;
    flPs2State.NowVu1Size = 0;
    return 1;
}

// Takes effect at the next buffer swap. The vertical shift is lowered to an even number: 3 becomes
// 2 and -3 becomes -4.
void flAdjustScreen(s32 x, s32 y) {
    flPs2State.ScreenAdjustX = x;
    flPs2State.ScreenAdjustY = y & ~1;
}
