/*
 * Checks what the display code hands to the GS: register writes inside queued packets, the
 * privileged display registers and the pixels finally shown. A test sets state, flips or calls a
 * drawing function, then finds the packet through the VIF1 queue and compares it quadword by
 * quadword. The queue remembers the last packet added, so the helpers that look it up have to run
 * right after the call that queued it. Colours go in as ARGB words and come out with red in the
 * lowest byte.
 */
#include <bit>
#include <vector>

#include "Source/Game/flow/UlmMain.h"
#include "Source/PS2/ps2Draw.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/ps2Quad.h"
#include "started_console.h"

namespace {

class DisplayTest : public StartedConsoleTest {
public:
    // Set in the constructor, so it holds before SetUp and the test body run, though not yet while
    // the base class is being constructed.
    DisplayTest() { reads_pixels_ = true; }
};

struct Reg {
    u32 addr;
    u64 value;
};

// q points past the DMA tag and the GIF tag, at the first register write: the register number is
// the high half of the quadword, its value the low half. The packet's own length is not looked at
// here; the callers pin it down through the GIF tag's loop count.
void expectAdRegisters(const u128* q, const std::vector<Reg>& regs) {
    for (size_t i = 0; i < regs.size(); ++i) {
        EXPECT_EQ(q[i].hi, regs[i].addr) << "register " << i;
        EXPECT_EQ(q[i].lo, regs[i].value) << "register " << i;
    }
}

TEST_F(DisplayTest, FrameStartPacketClearsToTheClearColour) {
    // Context 1 moves away from the start-up values; context 2 keeps them.
    flSetRenderState(FLRENDER_ALPHATEST, 4);
    flSetRenderState(FLRENDER_ALPHAREF, 200);
    flSetRenderState(FLRENDER_ZOPE, 1);
    flSetRenderState(FLRENDER_ZWRITE, 0);
    // The rectangle reaches outside the 512 x 448 picture on three sides: -10 is clipped to 0, 600
    // to 511 and 500 to 447, while the top edge 20 stays. The second SCISSOR_1 write below shows
    // the result.
    flPS2SendRenderState_SCISSOR(-10, 20, 600, 500, 0);
    flPS2SetClearColor(0xFF102030);
    flFlip(0);
    ASSERT_EQ(queuedEntries(), 1u);
    const u128* q = packetOf(entry(0));
    EXPECT_EQ(entry(0) >> 28, 0u);
    // An END tag (7) with the interrupt bit and 0x13 = 19 quadwords: one GIF tag and 18 register
    // writes. The tag's own quadword is not counted, so the packet takes 20 in all.
    EXPECT_EQ(q[0].lo, 0xF0000013ull);
    EXPECT_EQ(q[0].hi, 0x5100001313000000ull);
    EXPECT_EQ(q[1].lo, gsGifTagLo(18, 1, 0, 0, kGifPacked, 1));
    EXPECT_EQ(q[1].hi, static_cast<u64>(GIF_AD));
    // TEST: ATE | ATST << 1 | AREF << 4 | ZTE << 16 | ZTST << 17. Context 1:
    // alpha greater (ATST 6), reference 200 halved, depth code 1 (ZTST 3);
    // context 2 from the start word: alpha always (1), reference 0, depth
    // code 3 (ZTST 2).
    constexpr u64 kTest1 = 1 | 6 << 1 | 100 << 4 | 1 << 16 | 3 << 17;
    constexpr u64 kTest2 = 1 | 1 << 1 | 1 << 16 | 2 << 17;
    // ZBUF: the depth buffer at block 7168, format 0x3A's low bits, ZMSK.
    constexpr u64 kZbuf = 7168 / 32 | 0xAull << 24;
    // The order matters. The clearing sprite is drawn with a full-size scissor and with alpha and
    // depth tests that always pass (0x30003); only after it do the frame's own scissor and tests
    // follow. With those set first, rows 0 to 19 would keep their old picture. The corners span
    // 1792 to 2304 and 1824 to 2272, which is 512 x 448.
    expectAdRegisters(q + 2, {
                                 {GS_FBA_1, 0},
                                 {GS_SCISSOR_1, 511ull << 16 | 447ull << 48},
                                 {GS_TEST_1, 0x30003},
                                 {GS_PRIM, 6},
                                 {GS_RGBAQ, 0xFF302010},
                                 {GS_XYZ2, 1792 * 16 | static_cast<u64>(1824 * 16) << 16},
                                 {GS_XYZ2, 2304 * 16 | static_cast<u64>(2272 * 16) << 16},
                                 {GS_SCISSOR_1, 511ull << 16 | 20ull << 32 | 447ull << 48},
                                 {GS_SCISSOR_2, 511ull << 16 | 447ull << 48},
                                 {GS_TEST_1, kTest1},
                                 {GS_TEST_2, kTest2},
                                 {GS_ZBUF_1, kZbuf | 1ull << 32},
                                 {GS_ZBUF_2, kZbuf},
                                 {GS_FBA_1, 0},
                                 {GS_FBA_2, 0},
                                 {GS_PABE, 0},
                                 {GS_PRMODECONT, 1},
                             });
    // Dither rows -4 2 -3 3 / 0 -2 1 -1 / -3 3 -4 2 / 1 -1 0 -2, 3 bits each.
    EXPECT_EQ(q[19].hi, static_cast<u64>(GS_DIMX));
    // The first row, -4 2 -3 3, is 4 2 5 3 as 3-bit two's complement; with the leftmost entry in
    // the lowest nibble that reads 0x3524, the low 16 bits.
    EXPECT_EQ(q[19].lo, 0x6071'2435'7160'3524ull);
}

TEST_F(DisplayTest, SwapPacketsPointDrawingAtTheOtherBuffer) {
    const FL_PS2_STATE& s = flPs2State;
    // Addresses count blocks of 256 bytes. A 512 x 448 frame of 4-byte pixels takes 3584 of them,
    // so the second frame follows the first directly; the depth buffer at 2 bytes a pixel takes
    // 1792, which puts the textures at 7168 + 1792 = 8960.
    EXPECT_EQ(s.FrameBuffAdrs0, 0u);
    EXPECT_EQ(s.FrameBuffAdrs1, 3584u);
    EXPECT_EQ(s.ZBuffAdrs, 7168u);
    EXPECT_EQ(s.TextureStartAdrs, 8960u);
    for (int i = 0; i < 2; ++i) {
        const u128* q = flPs2Db[i];
        EXPECT_EQ(q[0].lo, 0x70000009ull);
        EXPECT_EQ(q[1].lo, gsGifTagLo(8, 1, 0, 0, kGifPacked, 1));
        // FRAME counts in units of 32 blocks, so 3584 becomes 112. Packet 0 draws into the second
        // buffer and packet 1 into the first. The 8 is the width in units of 64 pixels, and bit 32
        // is the write mask that protects the lowest red bit.
        u64 frame = (i == 0 ? 112u : 0u) | 8ull << 16 | 1ull << 32;
        u64 zbuf = 224 | 0xAull << 24;
        // The offset centres the picture in the 4096 x 4096 drawing space: (4096 - 512) / 2 = 1792
        // and (4096 - 448) / 2 = 1824, in sixteenths of a pixel.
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

// The frame base sits in the low 9 bits, in the same units of 32 blocks that FRAME uses.
u64 dispfbFbp() { return hostGsPrivRead(GS_DISPFB2) & 0x1FF; }

TEST_F(DisplayTest, SwapProgramsTheDisplayAndScreenAdjustMovesIt) {
    flFlip(0);
    EXPECT_EQ(flPs2State.Dbi, 1);
    EXPECT_EQ(dispfbFbp(), 3584u / 32);
    EXPECT_EQ(hostGsPrivRead(GS_PMODE), 0x7F27u);
    EXPECT_EQ(hostGsPrivRead(GS_SMODE2), 1u);
    // DISPLAY2 packs x, y, the horizontal magnification less 1, and the width and height less 1.
    // Magnification 4 means 5 clocks a pixel, so 512 pixels take 2560 clocks and the width field
    // holds 2559.
    u64 d2 = hostGsPrivRead(GS_DISPLAY2);
    EXPECT_EQ(d2 & 0xFFF, 636u);
    EXPECT_EQ((d2 >> 12) & 0x7FF, 50u);
    EXPECT_EQ((d2 >> 23) & 0xF, 4u);
    EXPECT_EQ((d2 >> 32) & 0xFFF, 2559u);
    EXPECT_EQ((d2 >> 44) & 0x7FF, 447u);
    EXPECT_EQ((hostGsPrivRead(GS_DISPLAY1) >> 12) & 0x7FF, 51u);
    // One horizontal step is 4 clocks, so 3 steps add 12. The vertical 5 is kept as 4, and both
    // circuits move down by those 4 lines, staying one line apart. The registers are read after
    // another flip.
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
    // The flag is a count of flips to hold back: two flips leave Dbi alone, and the third swaps
    // again.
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
        // Puts something into the current buffer first, so that a flip which failed to start the
        // other one afresh would show up in the fill position checked below.
        flPS2GetSystemTmpBuff(1000, 16);
        flFlip(0);
        // Indexed by the buffer now in use. The two passes fill both elements only because
        // SystemIndex alternates from flip to flip.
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
// Queues one picture copy at h by v percent and reads back where its last sprite lies. Sizes are
// put back to 100 for later copies, but the copy stays switched on.
Rect copyRect(u8 h, u8 v) {
    Disp_Size_H = h;
    Disp_Size_V = v;
    VX9toPS2DrawOn();
    VX9toPS2Draw();
    // The low 28 bits of the queue word are the packet's address; the bits above hold its kind.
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
    // 90% of 512 is 460.8 and 95% of 448 is 425.6, both cut to whole pixels: 460 x 425. The
    // margins are halved and cut too: (512 - 460) / 2 = 26, (448 - 425) / 2 = 11.5, so 11.
    Rect small = copyRect(90, 95);
    EXPECT_EQ(small.x0 - 1792, 26);
    EXPECT_EQ(small.y0 - 1824, 11);
    EXPECT_EQ(small.x1 - small.x0, 460);
    EXPECT_EQ(small.y1 - small.y0, 425);
}

TEST_F(DisplayTest, NoCopyWhileSwitchedOff) {
    VX9toPS2DrawOff();
    flFlip(0);
    // Taken after the flip, because the flip itself queues the frame-start packet and moves the
    // fill position.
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
    // The screen adjust moves it: 10 steps left are 40 clocks, 8 pixels of
    // 5 clocks; 6 down are 6 lines. Black comes in where it left.
    flAdjustScreen(-10, 6);
    // One flip is enough here: the move is made in the display registers and the pixels already
    // drawn are shown again at the new place.
    flFlip(0);
    hostGsShownPicture(&pic);
    EXPECT_EQ(pic[5 * 512], 0u);
    EXPECT_EQ(pic[6 * 512], 0x80996632u);
    EXPECT_EQ(pic[6 * 512 + 503], 0x80996632u);
    // The picture's last column, 511, now shows at 503, so the 8 columns from 504 on are black.
    EXPECT_EQ(pic[6 * 512 + 504], 0u);
    EXPECT_EQ(pic[447 * 512 + 503], 0x80996632u);
}

TEST_F(DisplayTest, CopyEdgesSampleTheFirstAndLastTexels) {
    flFlip(0);
    // A 384 x 224 picture whose red is the column and green the row.
    const u32 w = 384, h = 224;
    auto* px = static_cast<u32*>(eeMemalign(16, w * h * 4));
    // Red leaves out bit 0, which drawing never writes, and blue carries bit 8 of the column.
    // Column 383 (0x17F) gives red 0x7E and blue 1, which tells it from column 127 with the same
    // red.
    for (u32 y = 0; y < h; ++y)
        for (u32 x = 0; x < w; ++x) px[y * w + x] = (x & 0xFE) | (x >> 8) << 16 | y << 8 | 0x80000000u;
    const FL_PS2_STATE& s = flPs2State;
    // The load has to land in the buffer that will be drawn into when this frame's list runs,
    // after the next flip. Dbi is 1 after the first flip, so with no flips held back that is
    // FrameBuffAdrs1; a held flip changes the parity.
    u32 draw = ((s.Dbi + flPS2FlipCancelFlag) & 1) ? s.FrameBuffAdrs1 : s.FrameBuffAdrs0;
    // One allocation for the load and its end packet, since the end packet has to follow the load
    // directly.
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
    // The first of these flips sends the list with the load and the copy, the second shows the
    // buffer they drew into.
    flFlip(0);
    flFlip(0);
    std::vector<u32> pic;
    hostGsShownPicture(&pic);
    // Height doubles from 224 to 448, so rows 0 and 1 both show source row 0, row 200 shows 100
    // and row 447 shows 223. Sampling past an edge would bring in a neighbouring texel at column 0
    // or 511.
    for (u32 y : {0u, 1u, 200u, 447u}) {
        EXPECT_EQ(pic[y * 512] & 0xFFFFFF, px[(y / 2) * w] & 0xFFFFFF) << y;
        EXPECT_EQ(pic[y * 512 + 511] & 0xFFFFFF, px[(y / 2) * w + 383] & 0xFFFFFF) << y;
    }
    VX9toPS2DrawOff();
    // The load packet refers to the pixels by address and does not copy them, so they are released
    // only after the picture has been drawn and read.
    eeFree(px);
}

// Strips: five vertices with fractional positions and their own depths,
// colours and divisors.
const flVertex kStrip[5] = {
    {{10.3f, 20.6f, 0.5f, 1.0f}, 0xFF804020, {0.25f, 0.5f}},
    {{40.5f, 21.4f, -1.0f, 0.5f}, 0x10FFFFFF, {1.0f, 0.5f}},
    {{10.7f, 50.5f, 1.0f, 2.0f}, 0x00000000, {0.25f, 1.0f}},
    {{40.0f, 50.0f, 0.0f, 1.0f}, 0x80808080, {1.0f, 1.0f}},
    {{70.49f, 20.0f, 0.25f, 1.0f}, 0x12345678, {2.0f, 0.0f}},
};
// Per vertex in 1/16 pixel: the textured strip's X and Y ((1792 or 1824 +
// the integer part of the coordinate + 0.5) x 16), the solid strip's (the
// integer part of (1792 or 1824 + the coordinate) x 16) and the solid
// strip's own depth ((1 - z) x 65535 / 2).
struct StripVertex {
    u32 tx, ty, sx, sy, sz;
};
// First vertex, x 10.3 and y 20.6: the textured strip rounds to whole pixels, (1792 + 10) x 16 =
// 28832 and (1824 + 21) x 16 = 29520; the solid one keeps sixteenths, 1802.3 x 16 = 28836 and
// 1844.6 x 16 = 29513. Depth 0.5 gives 0.5 x 32767.5 = 16383. Fractions are cut off.
const StripVertex kStripWant[5] = {
    {28832, 29520, 28836, 29513, 16383}, {29328, 29520, 29320, 29526, 65535}, {28848, 30000, 28843, 29992, 0},
    {29312, 29984, 29312, 29984, 32767}, {29792, 29504, 29799, 29504, 24575},
};

u32 lo32(u64 v) { return static_cast<u32>(v); }
u32 hi32(u64 v) { return static_cast<u32>(v >> 32); }

// The last packet queued, its kind and the temporary-buffer bytes it took.
struct Queued {
    const u128* q;
    u32 kind, bytes;
};
template <typename F>
Queued queue(F f) {
    // The byte count is a plain difference of fill positions, so f must not flip, which would
    // switch buffers. It must also queue a packet, or the word read afterwards is that of an
    // earlier one.
    u32 before = flPs2State.SystemTmpBuffNow;
    f();
    u32 word = flPs2VIF1Control.old_queue_data;
    return {static_cast<const u128*>(eePtr(word & 0x0FFFFFFF)), word >> 28, flPs2State.SystemTmpBuffNow - before};
}

TEST_F(DisplayTest, TexturedStripTakesTheFirstVertexsColourAndDepth) {
    flFlip(0);
    // Vertex data: 3 registers of 8 bytes each, padded to whole quadwords.
    struct Case {
        // A vertex takes 24 bytes: 3 vertices are 72 bytes, 4.5 quadwords padded to 5; 4 are
        // exactly 6; 5 are 7.5, padded to 8.
        u32 num, data_qw;
    };
    for (Case c : {Case{3, 5}, Case{4, 6}, Case{5, 8}}) {
        SCOPED_TRACE(c.num);
        Queued p = queue([&] { EXPECT_EQ(ps2QuadTexture(kStrip, c.num), 1); });
        const u128* q = p.q;
        EXPECT_EQ(p.kind, 4u);
        // Ahead of the vertex data come four quadwords: the DMA tag, a GIF tag, the PRIM write and
        // the GIF tag for the vertices. The DMA count leaves out its own tag, hence data_qw + 3.
        EXPECT_EQ(p.bytes, (4 + c.data_qw) * 16);
        EXPECT_EQ(lo32(q[0].lo), 0xF0000000u | (c.data_qw + 3));
        EXPECT_EQ(q[0].hi, static_cast<u64>(0x51000000u | (c.data_qw + 3)) << 32 | 0x13000000u);
        // Triangle strip (4) with texturing (0x10) and blending (0x40).
        EXPECT_EQ(q[2].lo, 0x54u);
        EXPECT_EQ(q[2].hi, static_cast<u64>(GS_PRIM));
        EXPECT_EQ(q[3].lo, gsGifTagLo(c.num, 1, 0, 0, kGifReglist, 3));
        EXPECT_EQ(q[3].hi, GS_RGBAQ | GS_ST << 4 | static_cast<u64>(GS_XYZ2) << 8);
        const u64* w = reinterpret_cast<const u64*>(q + 4);
        // Colour and depth are the same for all i although the vertices differ, because vertex 0
        // supplies both. Its alpha 0xFF becomes 0x80, which the GS takes as 1.0.
        for (u32 i = 0; i < c.num; ++i) {
            const flVertex& v = kStrip[i];
            // 0xFF804020 with every channel halved, as R, G, B, A bytes.
            EXPECT_EQ(lo32(w[3 * i]), 0x80102040u) << i;
            EXPECT_EQ(hi32(w[3 * i]), std::bit_cast<u32>(v.vec[3])) << i;
            EXPECT_EQ(lo32(w[3 * i + 1]), std::bit_cast<u32>(v.t[0])) << i;
            EXPECT_EQ(hi32(w[3 * i + 1]), std::bit_cast<u32>(v.t[1])) << i;
            EXPECT_EQ(w[3 * i + 2] & 0xFFFF, kStripWant[i].tx) << i;
            EXPECT_EQ((w[3 * i + 2] >> 16) & 0xFFFF, kStripWant[i].ty) << i;
            EXPECT_EQ(hi32(w[3 * i + 2]), 16383u) << i;  // the first vertex's z 0.5
        }
    }
}

TEST_F(DisplayTest, SolidStripTakesTheFirstColourAndEachVertexsDepth) {
    flFlip(0);
    for (u32 num : {3u, 4u, 5u}) {
        SCOPED_TRACE(num);
        Queued p = queue([&] { EXPECT_EQ(ps2QuadSolid(kStrip, num), 1); });
        const u128* q = p.q;
        EXPECT_EQ(p.kind, 4u);
        // Two 8-byte registers make one quadword a vertex, so an odd count needs no padding here.
        EXPECT_EQ(p.bytes, (4 + num) * 16);
        EXPECT_EQ(lo32(q[0].lo), 0xF0000000u | (num + 3));
        EXPECT_EQ(q[0].hi, static_cast<u64>(0x51000000u | (num + 3)) << 32 | 0x13000000u);
        // The textured strip's value without the texture bit.
        EXPECT_EQ(q[2].lo, 0x44u);
        EXPECT_EQ(q[3].lo, gsGifTagLo(num, 1, 0, 0, kGifReglist, 2));
        EXPECT_EQ(q[3].hi, GS_RGBAQ | static_cast<u64>(GS_XYZ2) << 4);
        const u64* w = reinterpret_cast<const u64*>(q + 4);
        for (u32 i = 0; i < num; ++i) {
            // 0xFF804020 with only alpha halved.
            EXPECT_EQ(lo32(w[2 * i]), 0x80204080u) << i;
            EXPECT_EQ(hi32(w[2 * i]), std::bit_cast<u32>(kStrip[i].vec[3])) << i;
            EXPECT_EQ(w[2 * i + 1] & 0xFFFF, kStripWant[i].sx) << i;
            EXPECT_EQ((w[2 * i + 1] >> 16) & 0xFFFF, kStripWant[i].sy) << i;
            EXPECT_EQ(hi32(w[2 * i + 1]), kStripWant[i].sz) << i;
        }
    }
}

// The quads pass their corners on as strips with divisor 1.0.
TEST_F(DisplayTest, QuadsAreFourVertexStrips) {
    flFlip(0);
    seqsQuad quad{};
    for (int i = 0; i < 4; ++i) {
        quad.v[i] = {kStrip[i].vec[0], kStrip[i].vec[1], kStrip[i].vec[2]};
        quad.t[i][0] = kStrip[i].t[0];
        quad.t[i][1] = kStrip[i].t[1];
    }
    // The pointer stays good while the second quad is queued, because both packets go into the
    // same temporary buffer with no flip between them.
    const u64* tex = reinterpret_cast<const u64*>(queue([&] { ps2SeqsRenderQuad_A(&quad, 0xFF804020); }).q + 4);
    const u64* solid = reinterpret_cast<const u64*>(queue([&] { ps2SeqsRenderQuad_B(&quad, 0xFF804020); }).q + 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tex[3 * i], 0x80102040u | static_cast<u64>(std::bit_cast<u32>(1.0f)) << 32) << i;
        EXPECT_EQ(hi32(tex[3 * i + 2]), 16383u) << i;
        EXPECT_EQ(solid[2 * i], 0x80204080u | static_cast<u64>(std::bit_cast<u32>(1.0f)) << 32) << i;
        EXPECT_EQ(hi32(solid[2 * i + 1]), kStripWant[i].sz) << i;
    }
}

}  // namespace
