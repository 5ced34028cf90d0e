/*
 * Keeps the current render states and turns them into GS register packets. flSetRenderState is the
 * entry point: it updates the operation word, the state word or a plain global, and for the states
 * the GS must know at once it queues a packet through one of the send functions. The flPS2Calc
 * functions derive register values from the operation word without queuing anything. Texture
 * registers take a longer path, from the handle's records through a template packet to
 * flPS2psAddQueue. Packets live in the per-frame temporary buffer, so they are built anew for each
 * send.
 */
#include "UlmSDK/ps2/flps2render.h"

#include <bit>
#include <cstring>

#include "Host/gs/libgraph.h"
#include "UlmSDK/common/flmatrix.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2packet.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2file.h"
#include "UlmSDK/ps2/flps2vram.h"

u32 flAlphaRefValue;
u32 flFogColor;
u32 flMipmapL;
u32 flMipmapK;
u32 flAmbientColor;
u32 flFadeColor;
f32 flFogStart;
f32 flFogEnd;
u32 flPs2FBA;

namespace {

// Operation-word fields.
constexpr u32 kBlendFactors = 0xFF;
// Bits 10 and 11; shifted down they give the op column of kBlendTable.
constexpr u32 kBlendOp = 0xC00;
constexpr u32 kZTest = 0x7000;
constexpr u32 kZWrite = 0x8000;
constexpr u32 kPointFilter = 0x10000;
constexpr u32 kAddressing = 0x60000;
// Bits 19 to 21, the comparison code that flPS2CalcTest translates.
constexpr u32 kAlphaTest = 0x380000;
constexpr u32 kMipmap = 0xC00000;
constexpr u32 kBlendOn = 0x1000000;

// ALPHA selectors: A, B and D pick Cs, Cd or 0; C picks As, Ad or FIX.
enum : u8 { Cs = 0, Cd = 1, Z0 = 2 };
enum : u8 { As = 0, Ad = 1, FIX = 2 };

// op, src and dst are the search key; a, b, c, d and fix are the fields of the GS ALPHA register,
// which blends as (A - B) * C / 128 + D. A fix of 0x80 therefore multiplies by one.
struct BlendRow {
    u8 op, src, dst, a, b, c, d, fix;
};

// Factor codes are 0 zero, 1 one, 2 source alpha, 3 its inverse, 4 destination alpha, 5 its
// inverse; op 0 adds, 1 subtracts, 2 subtracts in reverse. Row {0, 2, 3} is ordinary transparency,
// (Cs - Cd) * As + Cd. Adding with source alpha on both factors has no row, because the single GS
// equation cannot weight both colours that way.
constexpr BlendRow kBlendTable[] = {
    {0, 0, 0, Z0, Z0, FIX, Z0, 0x80}, {0, 0, 1, Z0, Z0, FIX, Cd, 0x80}, {0, 0, 2, Cd, Z0, As, Z0, 0},
    {0, 0, 3, Z0, Cd, As, Cd, 0},     {0, 0, 4, Cd, Z0, Ad, Z0, 0},     {0, 0, 5, Z0, Cd, Ad, Cd, 0},
    {0, 1, 0, Cs, Z0, FIX, Z0, 0x80}, {0, 1, 1, Cs, Z0, FIX, Cd, 0x80}, {0, 1, 2, Cd, Z0, As, Cs, 0},
    {0, 1, 3, Z0, Cd, As, Cs, 0},     {0, 1, 4, Cd, Z0, Ad, Cs, 0},     {0, 1, 5, Z0, Cd, Ad, Cs, 0},
    {0, 2, 0, Cs, Z0, As, Z0, 0},     {0, 2, 1, Cs, Z0, As, Cd, 0},     {0, 2, 3, Cs, Cd, As, Cd, 0},
    {0, 3, 0, Z0, Cs, As, Cs, 0},     {0, 3, 2, Cd, Cs, As, Cs, 0},     {0, 4, 0, Cs, Z0, Ad, Z0, 0},
    {0, 4, 1, Cs, Z0, Ad, Cd, 0},     {0, 4, 5, Cs, Cd, Ad, Cd, 0},     {0, 5, 0, Z0, Cs, Ad, Cs, 0},
    {0, 5, 4, Cd, Cs, Ad, Cs, 0},
    {1, 0, 0, Z0, Z0, FIX, Z0, 0x80}, {1, 0, 1, Z0, Cd, FIX, Z0, 0x80}, {1, 0, 2, Z0, Cd, As, Z0, 0},
    {1, 0, 4, Z0, Cd, Ad, Z0, 0},     {1, 1, 0, Z0, Z0, FIX, Cs, 0x80}, {1, 1, 1, Cs, Cd, FIX, Z0, 0x80},
    {1, 2, 0, Cs, Z0, As, Z0, 0},     {1, 2, 2, Cs, Cd, As, Z0, 0},     {1, 3, 0, Z0, Cs, As, Cs, 0},
    {1, 4, 0, Cs, Z0, Ad, Z0, 0},     {1, 4, 4, Cs, Cd, Ad, Z0, 0},     {1, 5, 0, Z0, Cs, Ad, Cs, 0},
    {2, 1, 0, Z0, Cs, FIX, Z0, 0x80}, {2, 1, 1, Cd, Cs, FIX, Z0, 0x80}, {2, 2, 0, Z0, Cs, As, Z0, 0},
    {2, 2, 2, Cd, Cs, As, Z0, 0},     {2, 4, 0, Z0, Cs, Ad, Z0, 0},     {2, 4, 4, Cd, Cs, Ad, Z0, 0},
};

const BlendRow* findBlend(u32 word) {
    // A word ending in 0x32 has source factor 2 and destination factor 3.
    u32 op = (word & kBlendOp) >> 10, src = word & 0xF, dst = (word >> 4) & 0xF;
    // Reverse subtract from a zero source is the same as adding.
    if (op == 2 && src == 0) op = 0;
    for (const BlendRow& r : kBlendTable)
        if (r.op == op && r.src == src && r.dst == dst) return &r;
    return nullptr;
}

u64 alphaValue(u8 a, u8 b, u8 c, u8 d, u8 fix) {
    return static_cast<u64>(a) | static_cast<u64>(b) << 2 | static_cast<u64>(c) << 4 | static_cast<u64>(d) << 6 |
           static_cast<u64>(fix) << 32;
}

// Maps a 0 to 255 reference onto the GS scale, where 128 is full alpha: 200 becomes 100, and 255
// or more becomes 128. A reference of 1 stays 1 instead of halving to 0, so a nonzero threshold
// never turns into zero.
u32 alphaRef(u32 v) {
    if (v >= 255) return 128;
    if (v == 0) return 0;
    return v / 2 > 0 ? v / 2 : 1;
}


// A register packet for one context (flag 0 or 1) or both (flag 2),
// queued as kind 0. `cache1`/`cache2` receive the value written.
void sendContextRegister(u64 value, u32 reg1, u32 reg2, s32 flag, u64* cache1, u64* cache2) {
    // The packet is a DMA tag, a GIF tag and one quadword per register, hence regs + 2 in the
    // allocation. The tag and the DIRECT code count only what follows the first quadword, hence
    // regs + 1. Both contexts take 4 quadwords, or 64 bytes.
    u32 regs = flag == 2 ? 2 : 1;
    auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(static_cast<s32>((regs + 2) * 16), 16));
    flPS2DmaAddEndTag(q, static_cast<s32>(regs + 1), 1);
    flPS2DmaSetVifCodes(q, kVifFlushA, kVifDirect | (regs + 1));
    q[1].lo = gsGifTagLo(regs, 1, 0, 0, kGifPacked, 1);
    q[1].hi = GIF_AD;
    if (flag == 2) {
        flPS2PacketAD(&q[2], value, reg1);
        flPS2PacketAD(&q[3], value, reg2);
        if (cache1) *cache1 = value;
        if (cache2) *cache2 = value;
    } else {
        flPS2PacketAD(&q[2], value, flag == 0 ? reg1 : reg2);
        // Only the chosen context's cached value changes; the other still describes what its own
        // register was last sent.
        u64* cache = flag == 0 ? cache1 : cache2;
        if (cache) *cache = value;
    }
    flPS2DmaQueuePacket(0, q, q);
}

// Work area for flPS2SendTextureRegister: DMA tag, GIF tag and six registers. It can be refilled
// on the next call because flPS2psAddQueue queues a copy, not this array.
u128 g_texTemplate[8];

void logUnsupportedBlend(u32 word) {
    flLogOut("flSetRenderState: blend operation %u with factors %u, %u is not supported", (word & kBlendOp) >> 10,
             word & 0xF, (word >> 4) & 0xF);
}

// With an unsupported combination nothing is queued and the GS keeps its previous ALPHA, while the
// operation word keeps the new bits. The register catches up once a later change makes the
// combination valid, which matters when factors and operation are set one after the other.
void sendAlphaCtx1() {
    if (!flPS2SendRenderState_ALPHA(flSystemRenderOperation, 0)) logUnsupportedBlend(flSystemRenderOperation);
}

// Replaces the bits of `mask` in the operation word; true when they changed.
bool changeOperation(u32 mask, u32 bits) {
    u32 next = (flSystemRenderOperation & ~mask) | (bits & mask);
    if (next == flSystemRenderOperation) return false;
    flSystemRenderOperation = next;
    return true;
}

void setStateBits(u32 mask, u32 bits) { flSystemRenderState = (flSystemRenderState & ~mask) | (bits & mask); }

}  // namespace

bool flPS2AlphaValid(u32 render_state) { return !(render_state & kBlendOn) || findBlend(render_state) != nullptr; }

u64 flPS2CalcAlpha(u32 render_state) {
    // Blending off is written as Cs * 0x80 / 128 + 0, the plain source colour, which packs to
    // 0x80000000A8.
    if (!(render_state & kBlendOn)) return alphaValue(Cs, Z0, FIX, Z0, 0x80);
    const BlendRow* r = findBlend(render_state);
    return r ? alphaValue(r->a, r->b, r->c, r->d, r->fix) : 0;
}

u64 flPS2CalcTest(u32 render_state) {
    // Translates the state's comparison order (never, less, equal, less-equal, greater, not-equal,
    // greater-equal, always) into the GS order. Code 4, greater, becomes GS code 6.
    static const u8 atst[8] = {0, 2, 4, 3, 6, 7, 5, 1};
    u32 acode = (render_state & kAlphaTest) >> 19;
    u32 zcode = (render_state & kZTest) >> 12;
    // Stored depth grows as z shrinks (see flPS2ConvScreenFZ), so the tests are greater for code 1
    // and greater-equal for code 3. Code 0 never passes and the remaining codes always pass.
    u32 ztst = zcode == 0 ? 0 : zcode == 1 ? 3 : zcode == 3 ? 2 : 1;
    // Both the alpha and the depth test stay enabled; switching one off is expressed by its
    // "always" code.
    return 1 | static_cast<u64>(atst[acode]) << 1 | static_cast<u64>(alphaRef(flAlphaRefValue)) << 4 |
           static_cast<u64>(1) << 16 | static_cast<u64>(ztst) << 17;
}

u64 flPS2CalcZbuf(u32 render_state) {
    const FL_PS2_STATE& st = flPs2State;
    // The base address goes from 256-byte blocks to the 32-block pages the register counts in. Bit
    // 32 is a write mask, so it is set when kZWrite is clear.
    return (st.ZBuffAdrs / 32) | static_cast<u64>(st.ZBuffForm & 0xF) << 24 |
           static_cast<u64>((render_state & kZWrite) ? 0 : 1) << 32;
}

s32 flPS2SendRenderState_ALPHA(u32 render_state, s32 flag) {
    if (!flPS2AlphaValid(render_state)) return 0;
    // No cache is passed, so ALPHA has no remembered value in flPs2State, unlike TEST and ZBUF.
    sendContextRegister(flPS2CalcAlpha(render_state), GS_ALPHA_1, GS_ALPHA_2, flag, nullptr, nullptr);
    return 1;
}

s32 flPS2SendRenderState_TEST(u32 render_state, s32 flag) {
    sendContextRegister(flPS2CalcTest(render_state), GS_TEST_1, GS_TEST_2, flag, &flPs2State.RenderTESTStatus1,
                        &flPs2State.RenderTESTStatus2);
    return 1;
}

s32 flPS2SendRenderState_ZBUF(u32 render_state, s32 flag) {
    sendContextRegister(flPS2CalcZbuf(render_state), GS_ZBUF_1, GS_ZBUF_2, flag, &flPs2State.RenderZBUFStatus1,
                        &flPs2State.RenderZBUFStatus2);
    return 1;
}

s32 flPS2SendRenderState_SCISSOR(s32 dx, s32 dy, s32 dw, s32 dh, s32 flag) {
    FL_PS2_STATE& st = flPs2State;
    s32 x0 = dx > 0 ? dx : 0, y0 = dy > 0 ? dy : 0;
    // The right and bottom edges are cut to the screen and stored inclusive. With flWidth 640, dx
    // 600 and dw 100, dw becomes 40 and x1 is 639.
    if (x0 + dw > flWidth) dw = flWidth - x0;
    if (y0 + dh > flHeight) dh = flHeight - y0;
    s32 x1 = x0 + dw - 1, y1 = y0 + dh - 1;
    u64 v = static_cast<u64>(x0 & 0x7FF) | static_cast<u64>(x1 & 0x7FF) << 16 | static_cast<u64>(y0 & 0x7FF) << 32 |
            static_cast<u64>(y1 & 0x7FF) << 48;
    const s32 rect[4] = {x0, y0, x1, y1};
    // Flag 0 updates the first rectangle, 1 the second and 2 both, the same choice
    // sendContextRegister makes for the registers.
    if (flag != 1) std::memcpy(st.RenderSCISSORValue1, rect, sizeof rect);
    if (flag != 0) std::memcpy(st.RenderSCISSORValue2, rect, sizeof rect);
    sendContextRegister(v, GS_SCISSOR_1, GS_SCISSOR_2, flag, &st.RenderSCISSORStatus1, &st.RenderSCISSORStatus2);
    return 1;
}

s32 flPS2SendRenderState_FOGCOL(u32 fogcol) {
    // FOGCOL exists once for both contexts, so the packet is built here instead of in
    // sendContextRegister.
    auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(48, 16));
    flPS2DmaAddEndTag(q, 2, 1);
    flPS2DmaSetVifCodes(q, kVifFlushA, kVifDirectHL | 2);
    q[1].lo = gsGifTagLo(1, 1, 0, 0, kGifPacked, 1);
    q[1].hi = GIF_AD;
    // Swaps to red in the low byte and drops alpha: 0x00FF8040 becomes 0x4080FF.
    u64 v = ((fogcol >> 16) & 0xFF) | ((fogcol >> 8) & 0xFF) << 8 | static_cast<u64>(fogcol & 0xFF) << 16;
    flPS2PacketAD(&q[2], v, GS_FOGCOL);
    flPS2DmaQueuePacket(0, q, q);
    return 1;
}

s32 flPS2SendRenderState_TEX1(u32 render_state, s32 flag) {
    // 0x60 sets linear filtering for magnification (bit 5) and minification (bit 6); 0 is nearest
    // for both.
    u64 v = (render_state & kPointFilter) ? 0 : 0x60;
    // Any nonzero flag picks context 2 alone; there is no "both" here.
    sendContextRegister(v, GS_TEX1_1, GS_TEX1_2, flag == 0 ? 0 : 1, nullptr, nullptr);
    return 1;
}

void flPS2SetClearColor(u32 color) { flPs2State.FrameClearColor = color; }

// Sends the starting registers, so the operation word, the screen size and the depth buffer fields
// must be set before. ALPHA, TEST, ZBUF and SCISSOR go to both contexts because later calls from
// flSetRenderState update only context 1.
s32 flPS2InitRenderState() {
    flInitPhaseStarted();
    u32 w = flSystemRenderOperation;
    flPS2SendRenderState_ALPHA(w, 2);
    flPS2SendRenderState_TEST(w, 2);
    flPS2SendRenderState_ZBUF(w, 2);
    flPS2SendRenderState_SCISSOR(0, 0, flWidth, flHeight, 2);
    flPS2SendRenderState_FOGCOL(flFogColor);
    flPS2SendRenderState_TEX1(w, 0);
    flPs2FBA = 0;
    flPS2INITMATRIX = flMatrix{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
    flInitPhaseFinished();
    return 1;
}

// Computes the six texture registers without queuing them. The low half of th is the texture
// number and the high half the palette number. A record that was never placed gives 0, but an
// evicted one still has its old tbp and ends in flPS2SystemError, so flReloadTexture must run
// first.
s32 flPS2SetTextureRegister(u32 th, u64* texA, u64* tex1, u64* tex0, u64* clamp, u64* miptbp1, u64* miptbp2,
                            u32 render_ope) {
    const FL_PS2_STATE& st = flPs2State;
    u32 tnum = th & 0xFFFF;
    if (tnum == 0 || tnum > kTextureHandles) flPS2SystemError(0, "ERROR flPS2SetTextureRegister flps2render 1");
    const flTextureRec& tex = flTexture[tnum - 1];
    if (tex.tbp == 0) return 0;
    if (!tex.vram_on_flag || static_cast<u32>(tex.tbp) < st.TextureStartAdrs)
        flPS2SystemError(0, "ERROR flPS2SetTextureRegister flps2render 1");
    const flTextureRec* pal = nullptr;
    // Bit 2 of desc marks a texture whose pixels index a palette, which makes the high half of th
    // mandatory.
    if (tex.desc & 4) {
        u32 pnum = th >> 16;
        if (pnum == 0 || pnum > kPaletteHandles) flPS2SystemError(0, "ERROR flPS2SetTextureRegister flps2render 2");
        pal = &flPalette[pnum - 1];
        if (pal->tbp == 0) return 0;
        if (!pal->vram_on_flag || static_cast<u32>(pal->tbp) < st.TextureStartAdrs)
            flPS2SystemError(0, "ERROR flPS2SetTextureRegister flps2render 2");
    }
    bool nearest = (render_ope & kPointFilter) != 0;
    u32 mip = (render_ope & kMipmap) >> 22;
    // A single-level texture ignores the mipmap state.
    if (mip == 0 || tex.tex_num == 1) {
        *tex1 = nearest ? 0 : 0x60;
    } else {
        u32 mmag = nearest ? 0 : 1;
        // Mipmap code 1 samples the nearest level, other codes blend two levels; nearest or linear
        // filtering within a level follows the point-filter bit. flMipmapK is then scaled by 16
        // because the register's K has 4 fraction bits.
        u32 mmin = mip == 1 ? (nearest ? 2 : 4) : (nearest ? 3 : 5);
        *tex1 = static_cast<u64>((tex.tex_num - 1) & 7) << 2 | static_cast<u64>(mmag) << 5 |
                static_cast<u64>(mmin) << 6 | static_cast<u64>(flMipmapL & 3) << 19 |
                static_cast<u64>((flMipmapK * 16) & 0xFFF) << 32;
    }
    // An indexed texture takes its alpha from the palette entries, so the palette's depth decides.
    // 24-bit colours carry no alpha and get 0x80, fully opaque. For 16-bit colours the alpha bit
    // chooses between 0 and 0x80.
    u32 depth = pal ? pal->bitdepth : tex.bitdepth;
    *texA = static_cast<u64>(depth == 3 ? 0x80 : 0) | static_cast<u64>(0x80) << 32;
    // Buffer width counts units of 64 texels with a minimum of 1, so a 32-texel texture still gets
    // 1.
    u32 tbw = static_cast<u32>(tex.width) / 64;
    if (tbw == 0) tbw = 1;
    u64 t0 = static_cast<u64>(tex.tbp & 0x3FFF) | static_cast<u64>(tbw & 0x3F) << 14 |
             static_cast<u64>(tex.format & 0x3F) << 20 | static_cast<u64>(tex.tw & 0xF) << 26 |
             static_cast<u64>(tex.th & 0xF) << 30 | static_cast<u64>(1) << 34;
    // The 2 at bit 61 makes the GS load its palette buffer when TEX0 is written; without it the
    // old colours would stay in use.
    if (pal)
        t0 |= static_cast<u64>(pal->tbp & 0x3FFF) << 37 | static_cast<u64>(pal->format & 0xF) << 51 |
              static_cast<u64>(2) << 61;
    *tex0 = t0;
    // Addressing 0 repeats the texture; otherwise both axes use region clamp.
    if ((render_ope & kAddressing) == 0)
        *clamp = 0;
    else
        *clamp = 2 | 2 << 2 | static_cast<u64>(tex.width & 0x3FF) << 14 | static_cast<u64>(tex.height & 0x3FF) << 34;
    *miptbp1 = *miptbp2 = 0;
    if (tex.tex_num >= 2) {
        u32 levels = tex.tex_num - 1 > 6 ? 6 : tex.tex_num - 1;
        for (u32 n = 1; n <= levels; ++n) {
            u64 adrs = static_cast<u64>(flPS2GetVramTransAdrs(&tex, static_cast<s32>(n))) & 0x3FFF;
            u32 w = (static_cast<u32>(tex.width) >> n) / 64;
            u64 bw = w == 0 ? 1 : w;
            // MIPTBP1 holds levels 1 to 3 and MIPTBP2 levels 4 to 6, each in 20 bits: 14 of
            // address and 6 of width. Level 5 lands in slot 1 of the second register, at bit 20.
            u32 slot = (n - 1) % 3;
            u64* reg = n <= 3 ? miptbp1 : miptbp2;
            *reg |= adrs << (slot * 20) | bw << (14 + slot * 20);
        }
    }
    return 1;
}

s32 flPS2SendTextureRegister(u32 th) {
    u128* q = g_texTemplate;
    u64 texA, tex1, tex0, clamp, mip1, mip2;
    // Nothing is queued when the texture or its palette has never been placed.
    if (!flPS2SetTextureRegister(th, &texA, &tex1, &tex0, &clamp, &mip1, &mip2, flSystemRenderOperation)) return 0;
    flPS2DmaAddEndTag(q, 7, 1);
    q[1].lo = gsGifTagLo(6, 1, 0, 0, kGifPacked, 1);
    q[1].hi = GIF_AD;
    flPS2PacketAD(&q[2], texA, GS_TEXA);
    flPS2PacketAD(&q[3], tex1, GS_TEX1_1);
    flPS2PacketAD(&q[4], tex0, GS_TEX0_1);
    flPS2PacketAD(&q[5], clamp, GS_CLAMP_1);
    flPS2PacketAD(&q[6], mip1, GS_MIPTBP1_1);
    flPS2PacketAD(&q[7], mip2, GS_MIPTBP2_1);
    return flPS2psAddQueue(q);
}

s32 flPS2psAddQueue(const u128* dma_data) {
    // The tag's count leaves out the tag itself, so one is added to copy the whole packet: 7 gives
    // 8 quadwords.
    u32 n = (static_cast<u32>(dma_data[0].lo) & 0x7FFF) + 1;
    auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(static_cast<s32>(n * 16), 16));
    flPS2_Mem_move16_16A(dma_data, q, n);
    // Sets the tag's interrupt request bit in the copy; the caller's data stays unchanged.
    q[0].lo |= 0x80000000u;
    flPS2DmaSetVifCodes(q, kVifFlushA, kVifDirectHL | (n - 1));
    flPS2DmaQueuePacket(4, q, q);
    return 1;
}

// Passes the float's bits unchanged, which the fog start and end cases turn back into a float.
s32 flSetRenderStateF(s32 func, f32 value) { return flSetRenderState(func, std::bit_cast<u32>(value)); }

// States in the state word and the plain globals are only stored. Those in the operation word
// queue a packet only if their bits changed, apart from the filter, which always does, and
// addressing and mipmap, which never do. Packets sent from here address context 1. The result is 1
// even for a func without a case.
s32 flSetRenderState(s32 func, u32 value) {
    switch (func) {
        // The value is merged unmasked, so it must hold nothing outside the cull bits 0x60.
        case FLRENDER_CULL: setStateBits(0x60, 0); flSystemRenderState |= value; break;
        case FLRENDER_LIGHTING:
            // Accepts multiples of 0x100 from 0x100 to 0x800; other values clear the field.
            setStateBits(0xF00, (value >= 0x100 && value <= 0x800 && (value & 0xFF) == 0) ? value : 0);
            break;
        case FLRENDER_SPECULAR:
            setStateBits(0x1C, (value >= 4 && value <= 0x18 && (value & 3) == 0) ? value : 0);
            break;
        case FLRENDER_TEXSTAGE0:
            // The reload must come first: flPS2SendTextureRegister stops the program on a texture
            // that has been evicted from video memory.
            flReloadTexture(1, &value);
            flPS2SendTextureRegister(value);
            flCTH = value;
            break;
        case FLRENDER_SCISSOR: setStateBits(0x80, value == 1 ? 0x80 : 0); break;
        case FLRENDER_BLENDOPE:
            // The value comes already in place at bits 10 and 11, whereas alpha test and depth
            // codes are plain numbers shifted in by their cases.
            if (changeOperation(kBlendOp, value)) sendAlphaCtx1();
            break;
        case FLRENDER_AMBIENT: flAmbientColor = value; break;
        case FLRENDER_FOGCOLOR:
            if (flFogColor != value) {
                flFogColor = value;
                flPS2SendRenderState_FOGCOL(value);
            }
            break;
        case FLRENDER_FOGSTART: flFogStart = std::bit_cast<f32>(value); break;
        case FLRENDER_FOGEND: flFogEnd = std::bit_cast<f32>(value); break;
        case FLRENDER_FOGENABLE: setStateBits(0x8000, value == 0x8000 ? 0x8000 : 0); break;
        case FLRENDER_BACKCOLOR: flPS2SetClearColor(value); break;
        case FLRENDER_MATERIAL: setStateBits(3, value == 2 ? 2 : 0); break;
        case FLRENDER_SHADER: setStateBits(0xFF000000u, 0); flSystemRenderState |= value; break;
        case FLRENDER_ALPHABLENDMODE:
            if (changeOperation(kBlendFactors, value)) sendAlphaCtx1();
            break;
        case FLRENDER_ALPHATEST:
            if (changeOperation(kAlphaTest, value << 19)) flPS2SendRenderState_TEST(flSystemRenderOperation, 0);
            break;
        case FLRENDER_ALPHAREF:
            // The reference is not part of the operation word, so changeOperation cannot detect
            // its change.
            if (flAlphaRefValue != value) {
                flAlphaRefValue = value;
                flPS2SendRenderState_TEST(flSystemRenderOperation, 0);
            }
            break;
        case FLRENDER_ALPHABLENDENABLE:
            if (changeOperation(kBlendOn, value ? kBlendOn : 0)) sendAlphaCtx1();
            break;
        case FLRENDER_UVSCROLL: setStateBits(0x4000, value ? 0x4000 : 0); break;
        case FLRENDER_TEXTUREFILTER:
            changeOperation(kPointFilter, value == 0x10000 ? kPointFilter : 0);
            flPS2SendRenderState_TEX1(flSystemRenderOperation, 0);
            break;
        // Addressing only reaches the GS through CLAMP, which is written with the next texture
        // stage.
        case FLRENDER_TEXTUREADDRESSING: changeOperation(kAddressing, value == 0x20000 ? 0x20000 : 0); break;
        case FLRENDER_FADECOLORENABLE: setStateBits(0x20000, value == 1 ? 0x20000 : 0); break;
        case FLRENDER_FADECOLOR: flFadeColor = value; break;
        case FLRENDER_MIPMAPARG1: flMipmapL = value; break;
        case FLRENDER_MIPMAPARG2: flMipmapK = value; break;
        case FLRENDER_MIPMAPFILTER: changeOperation(kMipmap, value); break;
        case FLRENDER_ZWRITE:
            if (changeOperation(kZWrite, value == 1 ? kZWrite : 0)) flPS2SendRenderState_ZBUF(flSystemRenderOperation, 0);
            break;
        case FLRENDER_ZOPE:
            if (changeOperation(kZTest, value << 12)) flPS2SendRenderState_TEST(flSystemRenderOperation, 0);
            break;
        default: break;  // no effect
    }
    return 1;
}

s16 flPS2ConvScreenX(s32 x) { return static_cast<s16>(x - flPs2State.ScreenOffsetX); }

s16 flPS2ConvScreenY(s32 y) {
    s32 v = y - flPs2State.ScreenOffsetY;
    // In interlace mode 0 vertical positions are halved: y 300 with offset 100 gives 100.
    if (flPs2State.InterlaceMode == 0) v /= 2;
    return static_cast<s16>(v);
}

f32 flPS2ConvScreenFX(f32 x) { return x - static_cast<f32>(flPs2State.ScreenOffsetX); }

f32 flPS2ConvScreenFY(f32 y) {
    f32 v = y - static_cast<f32>(flPs2State.ScreenOffsetY);
    if (flPs2State.InterlaceMode == 0) v *= 0.5f;
    return v;
}

// Reverses depth: z -1 gives ZBuffMax, 0 half of it and 1 gives 0.
f32 flPS2ConvScreenFZ(f32 z) { return (1.0f - z) * flPs2State.ZBuffMax / 2.0f; }

u32 flPS2ConvColor(u32 c, s32 type) {
    u32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        u32 ch = (c >> shift) & 0xFF;
        // Alpha is halved for each type because GS alpha counts 128 as one; the colour bytes are
        // halved only for type 0. 255 becomes 128, so 0xFFFFFFFF with a nonzero type gives
        // 0x80FFFFFF.
        if (type == 0 || shift == 24) ch = (ch + 1) / 2;
        out |= ch << shift;
    }
    return out;
}
