/*
 * Checks how render settings turn into Graphics Synthesizer register values and when a changed
 * setting costs a packet. Settings enter through flSetRenderState or wrappers such as
 * setBlendMode, and many collect as bit fields in flSystemRenderOperation. The flPS2Calc functions
 * and flPS2SetTextureRegister take such a word and give registers, which the tests compare bit by
 * bit. The texture tests first write records straight into the flTexture and flPalette tables, and
 * a handle then names them by number. Settings and tables are globals, so the order of calls
 * inside a test matters.
 */
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "Source/Game/resources/SYS_sub2.h"
#include "Source/Game/resources/UlmUtil.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "started_console.h"

namespace {

using RenderStateTest = StartedConsoleTest;

// Packets offered to the lists by `f`.
template <typename F>
u32 packetsFrom(F f) {
    // The counter is never reset here, only compared with itself; the unsigned difference stays
    // right even if it wraps between the two reads.
    u32 before = flDebugAQNum;
    f();
    return flDebugAQNum - before;
}

TEST_F(RenderStateTest, ChangesQueueOnlyWhenTheFieldChanges) {
    // Puts the field at a known value first, so that the next line is a true repeat and must cost
    // nothing.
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
    // The clear colour is only stored, in FrameClearColor; setting it queues no packet.
    EXPECT_EQ(packetsFrom([] { flSetRenderState(FLRENDER_BACKCOLOR, 0xFF000000); }), 0u);
    EXPECT_EQ(flPs2State.FrameClearColor, 0xFF000000u);
    EXPECT_EQ(packetsFrom([] { flSetRenderState(200, 1); }), 0u);
}

TEST_F(RenderStateTest, AlphaRegisterFromTheOperationWord) {
    // ALPHA = A | B << 2 | C << 4 | D << 6 | FIX << 32; A, B, D: 0 Cs,
    // 1 Cd, 2 zero; C: 0 As, 1 Ad, 2 FIX.
    struct Case {
        // The operation word: source factor in bits 0-3, destination factor in bits 4-7, operation
        // in bits 10-11 (0 add, 1 subtract, 2 reverse subtract), blending on in bit 24. So
        // 0x1000822 is reverse subtract with factors 2 and 2.
        u32 word;
        bool valid;
        u64 alpha;
    };
    // Reading one row: 0x44 is A 0, B 1, C 0, D 1, which gives (Cs - Cd) x As + Cd. Where C is 2
    // the factor is FIX, and 0x80 there stands for 1.0, so 0x68 with FIX 0x80 comes to Cs x 1 +
    // Cd.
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
        // A word outside the table has no ALPHA value to compare, so only its refusal is checked.
        if (c.valid) {
            EXPECT_EQ(flPS2CalcAlpha(c.word), c.alpha) << std::hex << c.word;
        }
    }
}

TEST_F(RenderStateTest, TestAndZbufRegisters) {
    struct Z {
        u32 code, ztst;
    };
    // The depth code sits in bits 12-14 of the word and ZTST in bits 17-18 of TEST. The hardware
    // knows just never, always, greater-or-equal and greater (0 to 3), so codes 2 and 4 to 7 fall
    // back to always. Codes 1 and 3 become greater and greater-or-equal, in keeping with
    // flPS2ConvScreenFZ, which makes a smaller Z a larger stored one.
    for (Z z : {Z{0, 0}, Z{1, 3}, Z{2, 1}, Z{3, 2}, Z{4, 1}, Z{5, 1}, Z{6, 1}, Z{7, 1}}) {
        u64 t = flPS2CalcTest(z.code << 12);
        EXPECT_EQ((t >> 17) & 3, z.ztst) << z.code;
        // Bit 16 enables the depth test and stays set even for code 0, where ZTST itself rejects
        // the pixels.
        EXPECT_EQ((t >> 16) & 1, 1u);
    }
    struct A {
        u32 code, atst;
    };
    // The alpha compare code comes from bits 19-21 of the word and lands in ATST, bits 1-3. The
    // two numberings differ: code 4 becomes 6, greater.
    for (A a : {A{0, 0}, A{1, 2}, A{2, 4}, A{3, 3}, A{4, 6}, A{5, 7}, A{6, 5}, A{7, 1}})
        EXPECT_EQ((flPS2CalcTest(a.code << 19) >> 1) & 7, a.atst) << a.code;
    struct R {
        u32 ref, aref;
    };
    // The reference is halved and rounded down, because 128 is full alpha on this hardware: 200
    // gives 100 and 3 gives 1. The two ends are exceptions: 255 gives 128, not 127, and 1 stays 1
    // instead of dropping to 0.
    for (R r : {R{255, 128}, R{1, 1}, R{3, 1}, R{4, 2}, R{0, 0}, R{200, 100}}) {
        // The reference is not part of the word passed to flPS2CalcTest; it is read from the
        // render state, so it must be set before the call.
        flSetRenderState(FLRENDER_ALPHAREF, r.ref);
        EXPECT_EQ((flPS2CalcTest(0) >> 4) & 0xFF, r.aref) << r.ref;
    }
    // 224 is the depth buffer's base in pages of 32 blocks, that is block 7168, and 0xA is its
    // 16-bit format. Bit 0x8000 of the word allows depth writes; without it bit 32, the write
    // mask, is set.
    EXPECT_EQ(flPS2CalcZbuf(0x8000), 224u | 0xAull << 24);
    EXPECT_EQ(flPS2CalcZbuf(0), 224u | 0xAull << 24 | 1ull << 32);
}

TEST_F(RenderStateTest, ConversionsAndScissor) {
    // Mode 0 halves all four channels and mode 1 only the alpha. 0xFF becomes 0x80 rather than
    // 0x7F, as with the alpha reference.
    EXPECT_EQ(flPS2ConvColor(0xFF804020, 0), 0x80402010u);
    EXPECT_EQ(flPS2ConvColor(0xFF804020, 1), 0x80804020u);
    // The result is (1 - z) x 32767.5, so the range -1 to 1 is turned round onto 65535 to 0.
    EXPECT_EQ(flPS2ConvScreenFZ(-1.0f), 65535.0f);
    EXPECT_EQ(flPS2ConvScreenFZ(0.0f), 32767.5f);
    EXPECT_EQ(flPS2ConvScreenFZ(1.0f), 0.0f);
    // The rectangle is cut to the 512 x 448 screen: left -10 becomes 0, right 600 becomes 511 and
    // bottom 500 becomes 447. The stored values run left, top, right, bottom, while the register
    // packs left, right, top, bottom, 16 bits each.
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
    // Reverse subtract with (2, 2) is in the table, so the state is still supported at this point.
    setBlendSource(4, 4);  // factors (2, 2) under reverse subtract
    // Going from reverse subtract (2, 2) to add (2, 3) passes through reverse subtract (2, 3),
    // which is not in the table. That step is what the log line below names; the change of
    // operation that follows must compute ALPHA again, or the register would keep an outdated
    // value.
    setBlendMode(0, 4, 5);  // as every frame starts
    flFlip(0);
    EXPECT_EQ(hostGsRegister(GS_ALPHA_1), flPS2CalcAlpha(0x1000032));
    // 0xCFF keeps the two factors and the operation: factors 0x32, operation 0.
    EXPECT_EQ(flSystemRenderOperation & 0xCFF, 0x32u);
    std::ifstream log(save() / "ulmout.txt");
    std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("blend operation 2 with factors 2, 3 is not supported"), std::string::npos) << all;
}

// A resident record of the test's own: level 0 of w x h (log2 tw, th) in
// `format` with `bitdepth`, `levels` levels at block `tbp`.
flTextureRec& resident(flTextureRec& r, s16 w, s16 tw, s16 h, s16 th, u32 format, u32 bitdepth, s16 tbp,
                       u32 levels) {
    // The whole record is cleared first, so nothing an earlier case left in a reused slot can
    // reach the result.
    r = flTextureRec{};
    r.be_flag = 1;
    r.vram_on_flag = 1;
    r.width = w;
    r.height = h;
    r.tw = tw;
    r.th = th;
    r.format = format;
    r.bitdepth = bitdepth;
    r.tbp = tbp;
    r.tex_num = levels;
    return r;
}

flTextureRec& texture(u32 n, s16 w, s16 tw, s16 h, s16 th, u32 format, u32 bitdepth, s16 tbp, u32 levels = 1) {
    // Texture numbers count from 1, so number n is table entry n - 1 and 0 names no entry. The
    // reference handed back lets a case alter single fields, such as vram_on_flag, afterwards.
    flTextureRec& r = resident(flTexture[n - 1], w, tw, h, th, format, bitdepth, tbp, levels);
    r.desc = format == 0x13 ? 4 : format == 0x14 ? 0x14 : 0;
    return r;
}

flTextureRec& palette(u32 n, u32 format, u32 bitdepth, s16 tbp) {
    // Palettes are numbered from 1 as well, and each is described here as 16 x 16 entries, also
    // when it serves 4-bit indices.
    return resident(flPalette[n - 1], 16, 4, 16, 4, format, bitdepth, tbp, 1);
}

struct TexRegs {
    u64 texA, tex1, tex0, clamp, mip1, mip2;
};

TexRegs texRegs(u32 th, u32 ope, s32* result = nullptr) {
    // Starts from zero, so a register the call does not write compares as 0, as the expected mip1
    // and mip2 of one-level textures do.
    TexRegs r{};
    s32 ok = flPS2SetTextureRegister(th, &r.texA, &r.tex1, &r.tex0, &r.clamp, &r.mip1, &r.mip2, ope);
    if (result) *result = ok;
    return r;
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
    // Alpha compare code 4 is greater, as TestAndZbufRegisters shows. With the reference at 0,
    // only pixels whose alpha is above 0 pass.
    EXPECT_EQ((flSystemRenderOperation >> 19) & 7, 4u);
    EXPECT_EQ((flSystemRenderOperation >> 12) & 7, 1u);
    EXPECT_EQ(flSystemRenderOperation & 0x8000, 0x8000u);
    // The wrappers' indices are not the factor and operation codes.
    struct Blend {
        s32 src, dst;
        u32 factors;
    };
    // Example: indices 2 and 3 stand for factor codes 4 and 5, packed as 4 | 5 << 4 = 0x54.
    for (Blend b : {Blend{0, 0, 0x00}, Blend{1, 1, 0x11}, Blend{2, 3, 0x54}, Blend{3, 2, 0x45}, Blend{4, 5, 0x32},
                    Blend{5, 4, 0x23}}) {
        setBlendSource(b.src, b.dst);
        EXPECT_EQ(flSystemRenderOperation & 0xFF, b.factors) << b.src << ", " << b.dst;
    }
    // Zero comes last, so it has to clear a field that holds 2 and cannot pass by being left
    // alone.
    for (u32 op : {1u, 2u, 0u}) {
        setBlendOperation(static_cast<s32>(op));
        EXPECT_EQ((flSystemRenderOperation >> 10) & 3, op);
    }
    for (u32 op : {6u, 0u, 3u}) {
        setZ_Operation(static_cast<s32>(op));
        EXPECT_EQ((flSystemRenderOperation >> 12) & 7, op);
    }
    // Addressing: 0 clamps to the texture's size; 1 and 2 both repeat. Each
    // mode starts from the other kind, so a mode that did nothing shows.
    texture(10, 128, 7, 32, 5, 0, 4, 9216);
    struct Adrs {
        s32 mode;
        u32 before, field;
        u64 clamp;
    };
    // Mode 2 in both directions is the region clamp, whose upper limits at bits 14 and 34 hold the
    // texture's width and height, here 128 and 32.
    const Adrs modes[] = {{0, 0, 0x20000, 2 | 2 << 2 | 128ull << 14 | 32ull << 34},
                          {1, 0x20000, 0, 0},
                          {2, 0x20000, 0, 0}};
    for (const Adrs& m : modes) {
        flSetRenderState(FLRENDER_TEXTUREADDRESSING, m.before);
        setTexAdrsMode(m.mode);
        EXPECT_EQ(flSystemRenderOperation & 0x60000, m.field) << m.mode;
        EXPECT_EQ(texRegs(10, flSystemRenderOperation).clamp, m.clamp) << m.mode;
    }
}

TEST_F(RenderStateTest, TextureRegistersOfAHandle) {
    // TEX0: TBP0 | TBW << 14 | PSM << 20 | TW << 26 | TH << 30 | TCC << 34,
    // indexed: CBP << 37 | CPSM << 51 | CLD << 61.
    texture(10, 256, 8, 64, 6, 0, 4, 9216);      // 32-bit
    texture(11, 128, 7, 32, 5, 1, 3, 9216);      // 24-bit
    texture(12, 64, 6, 64, 6, 0x13, 1, 9600);    // 8-bit indices
    palette(3, 1, 3, 8960);                      // 24-bit entries
    texture(13, 32, 5, 32, 5, 0x14, 0, 9700);    // 4-bit indices
    palette(4, 2, 2, 8964);                      // 16-bit entries
    // Levels lie one after another in 256-byte blocks. Level 0 takes 256 x 256 x 4 / 256 = 1024
    // blocks, which puts level 1 at 9216 + 1024 = 10240, and each further level takes a quarter of
    // the one before.
    texture(14, 256, 8, 256, 8, 0, 4, 9216, 4);  // 4 levels
    texture(15, 512, 9, 512, 9, 2, 2, 8960, 7);  // 7 levels, 16-bit
    flMipmapL = 1;
    flMipmapK = 2;
    constexpr u32 kNearest = 0x10000, kClamp = 0x20000;
    // TA1 is the alpha of 16-bit texels whose alpha bit is set, and 0x80 makes it full. TA0 covers
    // a clear alpha bit and 24-bit colour, so it is 0x80 only in the 24-bit cases.
    constexpr u64 kTA1 = 0x80ull << 32;
    struct Case {
        const char* what;
        // The handle holds the texture number in its low 16 bits and the palette number in the
        // high 16. The operation word gives nearest filtering in bit 16, clamping in bit 17 and
        // the mipmap mode in bits 22-23.
        u32 th, ope;
        TexRegs want;
    };
    const Case cases[] = {
        {"32-bit, repeat, bilinear", 10, 0,
         {kTA1, 0x60, 9216 | 4ull << 14 | 8ull << 26 | 6ull << 30 | 1ull << 34, 0, 0, 0}},
        // A mipmap mode means nothing for a one-level texture.
        {"32-bit, mipmap mode, one level", 10, kNearest | 3u << 22,
         {kTA1, 0, 9216 | 4ull << 14 | 8ull << 26 | 6ull << 30 | 1ull << 34, 0, 0, 0}},
        {"24-bit, clamp, nearest", 11, kNearest | kClamp,
         {0x80 | kTA1, 0, 9216 | 2ull << 14 | 1ull << 20 | 7ull << 26 | 5ull << 30 | 1ull << 34,
          2 | 2 << 2 | 128ull << 14 | 32ull << 34, 0, 0}},
        // TA0 follows the palette's depth, not the indices'.
        {"8-bit indices, 24-bit palette", 12 | 3u << 16, 0,
         {0x80 | kTA1, 0x60,
          9600 | 1ull << 14 | 0x13ull << 20 | 6ull << 26 | 6ull << 30 | 1ull << 34 | 8960ull << 37 | 1ull << 51 |
              2ull << 61,
          0, 0, 0}},
        {"4-bit indices, 16-bit palette, clamp", 13 | 4u << 16, kClamp,
         {kTA1, 0x60,
          9700 | 1ull << 14 | 0x14ull << 20 | 5ull << 26 | 5ull << 30 | 1ull << 34 | 8964ull << 37 | 2ull << 51 |
              2ull << 61,
          2 | 2 << 2 | 32ull << 14 | 32ull << 34, 0, 0}},
        // Direct colour ignores the palette half of the word.
        {"32-bit, stray palette number", 10 | 0xFFFFu << 16, 0,
         {kTA1, 0x60, 9216 | 4ull << 14 | 8ull << 26 | 6ull << 30 | 1ull << 34, 0, 0, 0}},
        // MXL 3, MMAG 1, MMIN 4, L 1, K 2 x 16; levels at 9216 + 1024,
        // + 256, + 64 blocks, widths 128, 64, 32 (at least 1 x 64).
        {"4 levels, nearest-level mode, bilinear", 14, 1u << 22,
         {kTA1, 3 << 2 | 1 << 5 | 4 << 6 | 1 << 19 | 32ull << 32,
          9216 | 4ull << 14 | 8ull << 26 | 8ull << 30 | 1ull << 34, 0,
          10240 | 2ull << 14 | 10496ull << 20 | 1ull << 34 | 10560ull << 40 | 1ull << 54, 0}},
        // 16-bit 512 x 512: levels at 8960 + 2048, + 512, + 128, + 32, + 8,
        // + 2 blocks; widths 4, 2, 1, 1, 1, 1 (at least 1 x 64).
        {"7 levels, blend mode, nearest", 15, kNearest | 2u << 22,
         {kTA1, 6 << 2 | 3 << 6 | 1 << 19 | 32ull << 32,
          8960 | 8ull << 14 | 2ull << 20 | 9ull << 26 | 9ull << 30 | 1ull << 34, 0,
          11008 | 4ull << 14 | 11520ull << 20 | 2ull << 34 | 11648ull << 40 | 1ull << 54,
          11680 | 1ull << 14 | 11688ull << 20 | 1ull << 34 | 11690ull << 40 | 1ull << 54}},
        {"7 levels, blend mode, bilinear", 15, 3u << 22,
         {kTA1, 6 << 2 | 1 << 5 | 5 << 6 | 1 << 19 | 32ull << 32,
          8960 | 8ull << 14 | 2ull << 20 | 9ull << 26 | 9ull << 30 | 1ull << 34, 0,
          11008 | 4ull << 14 | 11520ull << 20 | 2ull << 34 | 11648ull << 40 | 1ull << 54,
          11680 | 1ull << 14 | 11688ull << 20 | 1ull << 34 | 11690ull << 40 | 1ull << 54}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s32 ok = 0;
        TexRegs r = texRegs(c.th, c.ope, &ok);
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(r.texA, c.want.texA);
        EXPECT_EQ(r.tex1, c.want.tex1);
        EXPECT_EQ(r.tex0, c.want.tex0);
        EXPECT_EQ(r.clamp, c.want.clamp);
        EXPECT_EQ(r.mip1, c.want.mip1);
        EXPECT_EQ(r.mip2, c.want.mip2);
    }
    // Both are globals that go into TEX1 for textures with several levels, so they are put back to
    // zero.
    flMipmapL = flMipmapK = 0;
}

TEST_F(RenderStateTest, TextureRegistersRefuseBadAndMisplacedRecords) {
    const std::string bad1 = "ERROR flPS2SetTextureRegister flps2render 1";
    const std::string bad2 = "ERROR flPS2SetTextureRegister flps2render 2";
    struct Case {
        const char* what;
        std::function<void()> setUp;
        u32 th;
        std::string fatal;  // empty: returns `result`
        s32 result;
    };
    // Palette 3 is resident, but a handle of plain 12 carries palette number 0. Cases that need a
    // different palette record overwrite this one after calling the lambda.
    auto indexed = [] {
        texture(12, 64, 6, 64, 6, 0x13, 1, 9600);
        palette(3, 0, 4, 8960);
    };
    // There are three outcomes. A number out of range (textures 1 to 256, palettes 1 to 1088), a
    // record with a base but no resident flag, or one lying over the depth or frame buffer is
    // fatal. A record with base 0 and the flag off just returns 0. Anything else returns 1.
    const Case cases[] = {
        {"texture number 0", [] {}, 0, bad1, 0},
        {"texture number 257", [] {}, 257, bad1, 0},
        {"not in video memory", [] { texture(10, 64, 6, 64, 6, 0, 4, 0).vram_on_flag = 0; }, 10, "", 0},
        {"resident flag off", [] { texture(10, 64, 6, 64, 6, 0, 4, 9216).vram_on_flag = 0; }, 10, bad1, 0},
        {"over the depth buffer", [] { texture(10, 64, 6, 64, 6, 0, 4, 7168); }, 10, bad1, 0},
        {"last texture number", [] { texture(256, 64, 6, 64, 6, 0, 4, 9216); }, 256, "", 1},
        {"palette number 0", indexed, 12, bad2, 0},
        {"palette number 1089", indexed, 12 | 1089u << 16, bad2, 0},
        {"last palette number", [&] { indexed(); palette(1088, 0, 4, 8964); }, 12 | 1088u << 16, "", 1},
        {"palette not in video memory", [&] { indexed(); palette(3, 0, 4, 0).vram_on_flag = 0; }, 12 | 3u << 16, "", 0},
        {"palette resident flag off", [&] { indexed(); palette(3, 0, 4, 8960).vram_on_flag = 0; }, 12 | 3u << 16,
         bad2, 0},
        {"palette over the frame buffer", [&] { indexed(); palette(3, 0, 4, 3584); }, 12 | 3u << 16, bad2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        // Neither 0 nor 1, so a call that never stored its result cannot pass for one that did.
        s32 result = -1;
        EXPECT_EQ(fatalMessage([&] { texRegs(c.th, 0, &result); }), c.fatal);
        if (c.fatal.empty()) {
            EXPECT_EQ(result, c.result);
        }
    }
}

TEST(DisplaySizeTest, PackAndUnpack) {
    EXPECT_EQ(dspwhPack(100, 100), 0);
    // Each size is kept as its distance below 100 in four bits: 100 - 85 = 15 gives the high digit
    // F and 100 - 90 = 10 the low digit A. Sizes from 85 to 100 therefore fit, and 100 by 100
    // packs to 0.
    EXPECT_EQ(dspwhPack(85, 90), 0xFA);
    u8 x, y;
    dspwhUnpack(0xFA, &x, &y);
    EXPECT_EQ(x, 85);
    EXPECT_EQ(y, 90);
    // Entry 0 is marked to show that Setup_Disp_Size leaves it alone; the entry it returns, 3, is
    // the one found at zero.
    Correct_X[0] = 7;
    EXPECT_EQ(Setup_Disp_Size(), 3);
    EXPECT_EQ(Correct_X[0], 7);
    EXPECT_EQ(Correct_X[3], 0);
    EXPECT_EQ(Screen_Zoom_X, 1.0f);
}

}  // namespace
