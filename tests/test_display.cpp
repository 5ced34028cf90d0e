#include <vector>

#include "Source/Game/flow/UlmMain.h"
#include "Source/PS2/ps2Draw.h"
#include "UlmSDK/ps2/flps2render.h"
#include "started_console.h"

namespace {

using DisplayTest = StartedConsoleTest;

struct Reg {
    u32 addr;
    u64 value;
};

void expectAdRegisters(const u128* q, const std::vector<Reg>& regs) {
    for (size_t i = 0; i < regs.size(); ++i) {
        EXPECT_EQ(q[i].hi, regs[i].addr) << "register " << i;
        EXPECT_EQ(q[i].lo, regs[i].value) << "register " << i;
    }
}

TEST_F(DisplayTest, FrameStartPacketClearsToTheClearColour) {
    flPS2SetClearColor(0xFF102030);
    flFlip(0);
    ASSERT_EQ(queuedEntries(), 1u);
    const u128* q = packetOf(entry(0));
    EXPECT_EQ(entry(0) >> 28, 0u);
    EXPECT_EQ(q[0].lo, 0xF0000013ull);
    EXPECT_EQ(q[0].hi, 0x5100001313000000ull);
    EXPECT_EQ(q[1].lo, gsGifTagLo(18, 1, 0, 0, kGifPacked, 1));
    EXPECT_EQ(q[1].hi, static_cast<u64>(GIF_AD));
    const FL_PS2_STATE& s = flPs2State;
    expectAdRegisters(q + 2, {
                                 {GS_FBA_1, 0},
                                 {GS_SCISSOR_1, 511ull << 16 | 447ull << 48},
                                 {GS_TEST_1, 0x30003},
                                 {GS_PRIM, 6},
                                 {GS_RGBAQ, 0xFF302010},
                                 {GS_XYZ2, 1792 * 16 | static_cast<u64>(1824 * 16) << 16},
                                 {GS_XYZ2, 2304 * 16 | static_cast<u64>(2272 * 16) << 16},
                                 {GS_SCISSOR_1, s.RenderSCISSORStatus1},
                                 {GS_SCISSOR_2, s.RenderSCISSORStatus2},
                                 {GS_TEST_1, s.RenderTESTStatus1},
                                 {GS_TEST_2, s.RenderTESTStatus2},
                                 {GS_ZBUF_1, s.RenderZBUFStatus1},
                                 {GS_ZBUF_2, s.RenderZBUFStatus2},
                                 {GS_FBA_1, 0},
                                 {GS_FBA_2, 0},
                                 {GS_PABE, 0},
                                 {GS_PRMODECONT, 1},
                             });
    // Dither rows -4 2 -3 3 / 0 -2 1 -1 / -3 3 -4 2 / 1 -1 0 -2, 3 bits each.
    EXPECT_EQ(q[19].hi, static_cast<u64>(GS_DIMX));
    EXPECT_EQ(q[19].lo, 0x6071'2435'7160'3524ull);
}

TEST_F(DisplayTest, SwapPacketsPointDrawingAtTheOtherBuffer) {
    const FL_PS2_STATE& s = flPs2State;
    EXPECT_EQ(s.FrameBuffAdrs0, 0u);
    EXPECT_EQ(s.FrameBuffAdrs1, 3584u);
    EXPECT_EQ(s.ZBuffAdrs, 7168u);
    EXPECT_EQ(s.TextureStartAdrs, 8960u);
    for (int i = 0; i < 2; ++i) {
        const u128* q = flPs2Db[i];
        EXPECT_EQ(q[0].lo, 0x70000009ull);
        EXPECT_EQ(q[1].lo, gsGifTagLo(8, 1, 0, 0, kGifPacked, 1));
        u64 frame = (i == 0 ? 112u : 0u) | 8ull << 16 | 1ull << 32;
        u64 zbuf = 224 | 0xAull << 24;
        u64 xyoff = 1792 * 16 | static_cast<u64>(1824 * 16) << 32;
        expectAdRegisters(q + 2, {{GS_FRAME_1, frame},
                                  {GS_FRAME_2, frame},
                                  {GS_ZBUF_1, zbuf},
                                  {GS_ZBUF_2, zbuf},
                                  {GS_XYOFFSET_1, xyoff},
                                  {GS_XYOFFSET_2, xyoff},
                                  {GS_DTHE, 0},
                                  {GS_COLCLAMP, 1}});
    }
}

u64 dispfbFbp() { return hostGsPrivRead(GS_DISPFB2) & 0x1FF; }

TEST_F(DisplayTest, SwapProgramsTheDisplayAndScreenAdjustMovesIt) {
    flFlip(0);
    EXPECT_EQ(flPs2State.Dbi, 1);
    EXPECT_EQ(dispfbFbp(), 3584u / 32);
    EXPECT_EQ(hostGsPrivRead(GS_PMODE), 0x7F27u);
    EXPECT_EQ(hostGsPrivRead(GS_SMODE2), 1u);
    u64 d2 = hostGsPrivRead(GS_DISPLAY2);
    EXPECT_EQ(d2 & 0xFFF, 636u);
    EXPECT_EQ((d2 >> 12) & 0x7FF, 50u);
    EXPECT_EQ((d2 >> 23) & 0xF, 4u);
    EXPECT_EQ((d2 >> 32) & 0xFFF, 2559u);
    EXPECT_EQ((d2 >> 44) & 0x7FF, 447u);
    EXPECT_EQ((hostGsPrivRead(GS_DISPLAY1) >> 12) & 0x7FF, 51u);
    flAdjustScreen(3, 5);
    EXPECT_EQ(flPs2State.ScreenAdjustX, 3);
    EXPECT_EQ(flPs2State.ScreenAdjustY, 4);
    flFlip(0);
    EXPECT_EQ(hostGsPrivRead(GS_DISPLAY2) & 0xFFF, 636u + 12);
    EXPECT_EQ((hostGsPrivRead(GS_DISPLAY2) >> 12) & 0x7FF, 54u);
    EXPECT_EQ((hostGsPrivRead(GS_DISPLAY1) >> 12) & 0x7FF, 55u);
}

TEST_F(DisplayTest, FlipCancelHoldsBackTwoSwaps) {
    flFlip(0);
    int dbi = flPs2State.Dbi;
    flPS2FlipCancelFlag = 2;
    u64 vsyncs = eeVSyncCount();
    flFlip(0);
    flFlip(0);
    EXPECT_EQ(flPs2State.Dbi, dbi);
    EXPECT_EQ(eeVSyncCount(), vsyncs + 2);  // each still waited for a VSync
    flFlip(0);
    EXPECT_EQ(flPs2State.Dbi, dbi ^ 1);
}

TEST_F(DisplayTest, EachFlipStartsTheOtherTemporaryBufferAfresh) {
    u32 start[2];
    for (int i = 0; i < 2; ++i) {
        flPS2GetSystemTmpBuff(1000, 16);
        flFlip(0);
        start[flPs2State.SystemIndex] = flPs2State.SystemTmpBuffStartAdrs;
        EXPECT_EQ(flPs2State.SystemTmpBuffStartAdrs,
                  eePhys(flPS2GetSystemBuffAdrs(flPs2State.SystemTmpBuffHandle[flPs2State.SystemIndex])));
        // Only the frame-start packet is in it.
        EXPECT_EQ(flPs2State.SystemTmpBuffNow, flPs2State.SystemTmpBuffStartAdrs + 320);
        EXPECT_EQ(flPs2State.SystemTmpBuffEndAdrs, flPs2State.SystemTmpBuffStartAdrs + 0x80000);
    }
    EXPECT_NE(start[0], start[1]);
}

// The copy's last sprite corners, in whole pixels.
struct Rect {
    s32 x0, y0, x1, y1;
};
Rect copyRect(u8 h, u8 v) {
    Disp_Size_H = h;
    Disp_Size_V = v;
    VX9toPS2DrawOn();
    VX9toPS2Draw();
    const u128* q = static_cast<const u128*>(eePtr(flPs2VIF1Control.old_queue_data & 0x0FFFFFFF));
    auto corner = [](u64 xyz, s32* x, s32* y) {
        *x = static_cast<s32>(xyz & 0xFFFF) / 16;
        *y = static_cast<s32>((xyz >> 16) & 0xFFFF) / 16;
    };
    Rect r;
    corner(q[19].hi, &r.x0, &r.y0);
    corner(q[20].hi, &r.x1, &r.y1);
    Disp_Size_H = Disp_Size_V = 100;
    return r;
}

TEST_F(DisplayTest, PictureCopyIsScaledAndCentred) {
    Rect full = copyRect(100, 100);
    EXPECT_EQ(full.x0, 1792);
    EXPECT_EQ(full.y0, 1824);
    EXPECT_EQ(full.x1, 2304);
    EXPECT_EQ(full.y1, 2272);
    Rect small = copyRect(90, 95);
    EXPECT_EQ(small.x0 - 1792, 26);
    EXPECT_EQ(small.y0 - 1824, 11);
    EXPECT_EQ(small.x1 - small.x0, 460);
    EXPECT_EQ(small.y1 - small.y0, 425);
}

TEST_F(DisplayTest, NoCopyWhileSwitchedOff) {
    VX9toPS2DrawOff();
    flFlip(0);
    u32 used = flPs2State.SystemTmpBuffNow;
    u32 aq = flDebugAQNum;
    VX9toPS2Draw();
    EXPECT_EQ(flPs2State.SystemTmpBuffNow, used);
    EXPECT_EQ(flDebugAQNum, aq);
}

TEST_F(DisplayTest, ShownPictureIsTheClearedBuffer) {
    std::vector<u32> pic;
    flPS2SetClearColor(0x80336699);
    // Queued by the first flip, drawn after the second, shown at the third.
    flFlip(0);
    flFlip(0);
    flFlip(0);
    hostGsShownPicture(&pic);
    ASSERT_EQ(pic.size(), 512u * 448u);
    // 0xAABBGGRR; the lowest red bit is never written (FBMSK 1), and was 0.
    EXPECT_EQ(pic[0], 0x80996632u);
    EXPECT_EQ(pic[511 + 447 * 512], 0x80996632u);
}

TEST_F(DisplayTest, CopyEdgesSampleTheFirstAndLastTexels) {
    flFlip(0);
    // A 384 x 224 picture whose red is the column and green the row.
    const u32 w = 384, h = 224;
    auto* px = static_cast<u32*>(eeMemalign(16, w * h * 4));
    for (u32 y = 0; y < h; ++y)
        for (u32 x = 0; x < w; ++x) px[y * w + x] = (x & 0xFE) | (x >> 8) << 16 | y << 8 | 0x80000000u;
    const FL_PS2_STATE& s = flPs2State;
    u32 draw = ((s.Dbi + flPS2FlipCancelFlag) & 1) ? s.FrameBuffAdrs1 : s.FrameBuffAdrs0;
    s32 bytes = flPS2VIF1CalcLoadImageSize(static_cast<s32>(w * h * 4)) + flPS2VIF1CalcEndLoadImageSize();
    auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(bytes, 16));
    u128* last = flPS2VIF1MakeLoadImage(q, 1, px, static_cast<s32>(w * h * 4), static_cast<s32>(draw), 8, 0, 0, 0,
                                        static_cast<s32>(w), static_cast<s32>(h));
    u128* end = q + flPS2VIF1CalcLoadImageSize(static_cast<s32>(w * h * 4)) / 16;
    flPS2VIF1MakeEndLoadImage(end, 1);
    flPS2DmaAddQueue2(0, (1u << 28) | eePhys(q), eePhys(last), &flPs2VIF1Control);
    flPS2DmaQueuePacket(0, end, end);
    sys_w.screen_mode = 0;  // nearest
    VX9toPS2DrawOn();
    VX9toPS2Draw();
    flFlip(0);
    flFlip(0);
    std::vector<u32> pic;
    hostGsShownPicture(&pic);
    for (u32 y : {0u, 1u, 200u, 447u}) {
        EXPECT_EQ(pic[y * 512] & 0xFFFFFF, px[(y / 2) * w] & 0xFFFFFF) << y;
        EXPECT_EQ(pic[y * 512 + 511] & 0xFFFFFF, px[(y / 2) * w + 383] & 0xFFFFFF) << y;
    }
    VX9toPS2DrawOff();
    eeFree(px);
}

}  // namespace
