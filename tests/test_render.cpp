#include <fstream>
#include <iterator>

#include "Source/Game/resources/SYS_sub2.h"
#include "Source/Game/resources/UlmUtil.h"
#include "UlmSDK/ps2/flps2render.h"
#include "started_console.h"

namespace {

using RenderStateTest = StartedConsoleTest;

// Packets offered to the lists by `f`.
template <typename F>
u32 packetsFrom(F f) {
    u32 before = flDebugAQNum;
    f();
    return flDebugAQNum - before;
}

TEST_F(RenderStateTest, ChangesQueueOnlyWhenTheFieldChanges) {
    flSetRenderState(FLRENDER_ALPHABLENDMODE, 0x32);
    EXPECT_EQ(packetsFrom([] { flSetRenderState(FLRENDER_ALPHABLENDMODE, 0x32); }), 0u);
    EXPECT_EQ(packetsFrom([] { flSetRenderState(FLRENDER_ALPHABLENDMODE, 0x12); }), 1u);
    EXPECT_EQ(packetsFrom([] { flSetRenderState(FLRENDER_ZOPE, 1); }), 1u);
    EXPECT_EQ(packetsFrom([] { flSetRenderState(FLRENDER_ZOPE, 1); }), 0u);
    EXPECT_EQ(packetsFrom([] { flSetRenderState(FLRENDER_ALPHAREF, 7); }), 1u);
    EXPECT_EQ(packetsFrom([] { flSetRenderState(FLRENDER_ALPHAREF, 7); }), 0u);
    // The texture filter queues every time.
    EXPECT_EQ(packetsFrom([] { flSetRenderState(FLRENDER_TEXTUREFILTER, 0); }), 1u);
    EXPECT_EQ(packetsFrom([] { flSetRenderState(FLRENDER_TEXTUREFILTER, 0); }), 1u);
    // Addressing and mipmap mode wait for the next texture set-up.
    EXPECT_EQ(packetsFrom([] { flSetRenderState(FLRENDER_TEXTUREADDRESSING, 0x20000); }), 0u);
    EXPECT_EQ(packetsFrom([] { flSetRenderState(FLRENDER_BACKCOLOR, 0xFF000000); }), 0u);
    EXPECT_EQ(flPs2State.FrameClearColor, 0xFF000000u);
    EXPECT_EQ(packetsFrom([] { flSetRenderState(200, 1); }), 0u);
}

TEST_F(RenderStateTest, AlphaRegisterFromTheOperationWord) {
    // ALPHA = A | B << 2 | C << 4 | D << 6 | FIX << 32; A, B, D: 0 Cs,
    // 1 Cd, 2 zero; C: 0 As, 1 Ad, 2 FIX.
    struct Case {
        u32 word;
        bool valid;
        u64 alpha;
    };
    const Case cases[] = {
        {0x0000032, true, 0xA8 | 0x80ull << 32},  // blending off: Cs, 0, FIX, 0
        {0x1000032, true, 0x44},                  // add, As / 1 - As: (Cs - Cd) x As + Cd
        {0x1000010, true, 0x6A | 0x80ull << 32},  // add 0, 1: Cd
        {0x1000011, true, 0x68 | 0x80ull << 32},  // add 1, 1: Cs + Cd
        {0x1000412, false, 0},                    // subtract 2, 1: not in the table
        {0x1000822, true, 0x81},                  // reverse subtract 2, 2: (Cd - Cs) x As
        {0x1000823, false, 0},                    // reverse subtract 3, 2: not in the table
        {0x1000830, true, 0x46},                  // reverse subtract from 0 is add 0, 3
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flPS2AlphaValid(c.word), c.valid) << std::hex << c.word;
        if (c.valid) {
            EXPECT_EQ(flPS2CalcAlpha(c.word), c.alpha) << std::hex << c.word;
        }
    }
}

TEST_F(RenderStateTest, TestAndZbufRegisters) {
    struct Z {
        u32 code, ztst;
    };
    for (Z z : {Z{0, 0}, Z{1, 3}, Z{2, 1}, Z{3, 2}, Z{4, 1}, Z{5, 1}, Z{6, 1}, Z{7, 1}}) {
        u64 t = flPS2CalcTest(z.code << 12);
        EXPECT_EQ((t >> 17) & 3, z.ztst) << z.code;
        EXPECT_EQ((t >> 16) & 1, 1u);
    }
    struct A {
        u32 code, atst;
    };
    for (A a : {A{0, 0}, A{1, 2}, A{2, 4}, A{3, 3}, A{4, 6}, A{5, 7}, A{6, 5}, A{7, 1}})
        EXPECT_EQ((flPS2CalcTest(a.code << 19) >> 1) & 7, a.atst) << a.code;
    struct R {
        u32 ref, aref;
    };
    for (R r : {R{255, 128}, R{1, 1}, R{3, 1}, R{4, 2}, R{0, 0}, R{200, 100}}) {
        flSetRenderState(FLRENDER_ALPHAREF, r.ref);
        EXPECT_EQ((flPS2CalcTest(0) >> 4) & 0xFF, r.aref) << r.ref;
    }
    EXPECT_EQ(flPS2CalcZbuf(0x8000), 224u | 0xAull << 24);
    EXPECT_EQ(flPS2CalcZbuf(0), 224u | 0xAull << 24 | 1ull << 32);
}

TEST_F(RenderStateTest, ConversionsAndScissor) {
    EXPECT_EQ(flPS2ConvColor(0xFF804020, 0), 0x80402010u);
    EXPECT_EQ(flPS2ConvColor(0xFF804020, 1), 0x80804020u);
    EXPECT_EQ(flPS2ConvScreenFZ(-1.0f), 65535.0f);
    EXPECT_EQ(flPS2ConvScreenFZ(0.0f), 32767.5f);
    EXPECT_EQ(flPS2ConvScreenFZ(1.0f), 0.0f);
    flPS2SendRenderState_SCISSOR(-10, 20, 600, 500, 0);
    const s32* r = flPs2State.RenderSCISSORValue1;
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[1], 20);
    EXPECT_EQ(r[2], 511);
    EXPECT_EQ(r[3], 447);
    EXPECT_EQ(flPs2State.RenderSCISSORStatus1, 511ull << 16 | 20ull << 32 | 447ull << 48);
}

TEST_F(RenderStateTest, UnsupportedBlendIsLoggedAndTheNextChangeRecomputesIt) {
    setBlendMode(0, 0, 0);
    flFlip(0);
    setBlendOperation(2);
    setBlendSource(4, 4);  // factors (2, 2) under reverse subtract
    setBlendMode(0, 4, 5);  // as every frame starts
    flFlip(0);
    EXPECT_EQ(hostGsRegister(GS_ALPHA_1), flPS2CalcAlpha(0x1000032));
    EXPECT_EQ(flSystemRenderOperation & 0xCFF, 0x32u);
    std::ifstream log(save() / "ulmout.txt");
    std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("blend operation 2 with factors 2, 3 is not supported"), std::string::npos) << all;
}

TEST_F(RenderStateTest, WrappersWriteTheirTableValues) {
    setFilterMode(1);
    EXPECT_EQ(flSystemRenderOperation & 0x10000, 0u);
    setFilterMode(0);
    EXPECT_EQ(flSystemRenderOperation & 0x10000, 0x10000u);
    initRenderState(0);
    EXPECT_EQ(flSystemRenderOperation & 0xFF, 0x32u);
    EXPECT_EQ(flSystemRenderOperation & 0xC00, 0u);
    EXPECT_EQ(flFogColor, 0x80FFFFFFu);
    EXPECT_EQ(flFogStart, 20000.0f);
    EXPECT_EQ(flAlphaRefValue, 0u);
    EXPECT_EQ((flSystemRenderOperation >> 19) & 7, 4u);
    EXPECT_EQ((flSystemRenderOperation >> 12) & 7, 1u);
    EXPECT_EQ(flSystemRenderOperation & 0x8000, 0x8000u);
    setTexAdrsMode(0);
    EXPECT_EQ(flSystemRenderOperation & 0x60000, 0x20000u);
    setTexAdrsMode(2);
    EXPECT_EQ(flSystemRenderOperation & 0x60000, 0u);
}

TEST(DisplaySizeTest, PackAndUnpack) {
    EXPECT_EQ(dspwhPack(100, 100), 0);
    EXPECT_EQ(dspwhPack(85, 90), 0xFA);
    u8 x, y;
    dspwhUnpack(0xFA, &x, &y);
    EXPECT_EQ(x, 85);
    EXPECT_EQ(y, 90);
    Correct_X[0] = 7;
    EXPECT_EQ(Setup_Disp_Size(), 3);
    EXPECT_EQ(Correct_X[0], 7);
    EXPECT_EQ(Correct_X[3], 0);
    EXPECT_EQ(Screen_Zoom_X, 1.0f);
}

}  // namespace
