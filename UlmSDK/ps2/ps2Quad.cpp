/*
 * Turns the quads, strips and sprites of 2-D drawing into GS packets and queues them for DMA. The
 * four render calls first show their input to ps2QuadTap, if one is set. The _A and _B forms then
 * copy the corners into flVertex arrays and go through ps2QuadTexture or ps2QuadSolid, while _A2
 * and _Ax send two opposite corners as a sprite. Each packet is built in system temporary memory,
 * and screen positions add the 2-D offset kept in flPs2State.
 */
#include "UlmSDK/ps2/ps2Quad.h"

#include <bit>

#include "Host/gs/libgraph.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2packet.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/flps2vram.h"

Ps2QuadTap ps2QuadTap;

namespace {

// RGBAQ of a 0xAARRGGBB colour already halved, with the divisor `q`.
u64 rgbaq(u32 argb, f32 q) {
    // Red moves to the low byte and blue to the third: 0x80402010 gives 0x80102040 in the low
    // word. A divisor of 1.0 puts 0x3F800000 in the high word.
    u64 r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF, a = argb >> 24;
    return r | g << 8 | b << 16 | a << 24 | static_cast<u64>(std::bit_cast<u32>(q)) << 32;
}

u64 st(f32 s, f32 t) {
    return static_cast<u64>(std::bit_cast<u32>(s)) | static_cast<u64>(std::bit_cast<u32>(t)) << 32;
}


// The integer part of x + 0.5, as a whole pixel.
s32 half(f32 v) { return static_cast<s32>(v + 0.5f); }

u32 depthOf(f32 z) { return static_cast<u32>(flPS2ConvScreenFZ(z)); }

// A packet's registers as 64-bit words after its two header quadwords.
struct Writer {
    u64* w;
    void put(u64 v) { *w++ = v; }
};

s32 sprite(const flVec3& a, const f32* ta, const flVec3& b, const f32* tb, u32 col) {
    const FL_PS2_STATE& s = flPs2State;
    auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(80, 16));
    // Four quadwords follow the DMA tag: the GIF tag and three of data holding the six 64-bit
    // registers listed below. With the tag itself that makes the 80 bytes requested.
    flPS2DmaAddEndTag(q, 4, 1);
    flPS2DmaSetVifCodes(q, 0, kVifDirectHL | 4);
    q[1].lo = gsGifTagLo(1, 1, 0, 0, kGifReglist, 6);
    // XYZ2 comes after ST for each corner because writing it is what submits the vertex, with the
    // colour and coordinates set by then.
    q[1].hi = GS_PRIM | GS_RGBAQ << 4 | GS_ST << 8 | GS_XYZ2 << 12 | GS_ST << 16 | GS_XYZ2 << 20;
    Writer out{reinterpret_cast<u64*>(q + 2)};
    u32 z = depthOf(a.z);
    out.put(0x56);
    out.put(rgbaq(flPS2ConvColor(col, 0), 1.0f));
    out.put(st(ta[0], ta[1]));
    out.put(flPS2PacketXYZ16((s.D2dOffsetX + half(a.x)) * 16, (s.D2dOffsetY + half(a.y)) * 16, z));
    out.put(st(tb[0], tb[1]));
    out.put(flPS2PacketXYZ16((s.D2dOffsetX + half(b.x)) * 16, (s.D2dOffsetY + half(b.y)) * 16, z));
    flPS2DmaQueuePacket(4, q, q);
    return 1;
}

// A strip packet's head: END tag, PRIM by A+D, then a register-list tag of
// `num` loops over `regs` (`nreg` of them); `data_qw` quadwords follow it.
u128* stripPacket(u32 data_qw, u64 prim, u32 num, u64 regs, u32 nreg) {
    auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(static_cast<s32>((4 + data_qw) * 16), 16));
    // The count covers all but the DMA tag itself. Four textured vertices need 6 data quadwords,
    // so 10 are allocated and 9 counted. PRIM gets its own tag because the register list repeats
    // for each vertex, and a PRIM write there would restart the strip.
    flPS2DmaAddEndTag(q, static_cast<s32>(data_qw + 3), 1);
    flPS2DmaSetVifCodes(q, kVifFlushA, kVifDirectHL | (data_qw + 3));
    q[1].lo = gsGifTagLo(1, 1, 0, 0, kGifPacked, 1);
    q[1].hi = GIF_AD;
    q[2].lo = prim;
    q[2].hi = GS_PRIM;
    q[3].lo = gsGifTagLo(num, 1, 0, 0, kGifReglist, nreg);
    q[3].hi = regs;
    return q;
}

}  // namespace

// No setup or closing work is needed, since each draw call queues a complete packet.
void ps2SeqsRenderQuadInit_A() {}
void ps2SeqsRenderQuadInit_B() {}
void ps2SeqsRenderQuadEnd() {}

s32 ps2QuadTexture(const flVertex* ptr, u32 num) {
    const FL_PS2_STATE& s = flPs2State;
    u128* q = stripPacket((3 * num + 1) / 2, 0x54, num, GS_RGBAQ | GS_ST << 4 | GS_XYZ2 << 8, 3);
    Writer out{reinterpret_cast<u64*>(q + 4)};
    // Colour and depth come from the first vertex for the whole strip, so num must be at least 1.
    u32 col = flPS2ConvColor(ptr[0].c, 0);
    u32 z = depthOf(ptr[0].vec[2]);
    for (u32 i = 0; i < num; ++i) {
        const flVertex& v = ptr[i];
        out.put(rgbaq(col, v.vec[3]));
        out.put(st(v.t[0], v.t[1]));
        out.put(flPS2PacketXYZ16((s.D2dOffsetX + half(v.vec[0])) * 16, (s.D2dOffsetY + half(v.vec[1])) * 16, z));
    }
    // Three words per vertex leave half a quadword over when num is odd: 3 vertices make 9 words
    // in 5 quadwords, and this fills the tenth.
    if ((3 * num) & 1) out.put(0);
    flPS2DmaQueuePacket(4, q, q);
    return 1;
}

// Two words per vertex always fill whole quadwords, so no padding is needed. Unlike the textured
// strip, each vertex has its own depth and keeps its fraction of a pixel, but the colour is still
// the first vertex's.
s32 ps2QuadSolid(const flVertex* ptr, u32 num) {
    const FL_PS2_STATE& s = flPs2State;
    u128* q = stripPacket(num, 0x44, num, GS_RGBAQ | GS_XYZ2 << 4, 2);
    Writer out{reinterpret_cast<u64*>(q + 4)};
    u32 col = flPS2ConvColor(ptr[0].c, 1);
    for (u32 i = 0; i < num; ++i) {
        const flVertex& v = ptr[i];
        out.put(rgbaq(col, v.vec[3]));
        // The strip truncates after scaling to 1/16 pixel.
        s32 x16 = static_cast<s32>((static_cast<f32>(s.D2dOffsetX) + flPS2ConvScreenFX(v.vec[0])) * 16.0f);
        s32 y16 = static_cast<s32>((static_cast<f32>(s.D2dOffsetY) + flPS2ConvScreenFY(v.vec[1])) * 16.0f);
        out.put(flPS2PacketXYZ16(x16, y16, depthOf(v.vec[2])));
    }
    flPS2DmaQueuePacket(4, q, q);
    return 1;
}

s32 ps2SeqsRenderQuad_A(const seqsQuad* spr, u32 col) {
    if (ps2QuadTap != nullptr) ps2QuadTap(*spr, col, flCTH, true);
    flVertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = flVertex{{spr->v[i].x, spr->v[i].y, spr->v[i].z, 1.0f}, col, {spr->t[i][0], spr->t[i][1]}};
    return ps2QuadTexture(v, 4);
}

s32 ps2SeqsRenderQuad_B(const seqsQuad* spr, u32 col) {
    if (ps2QuadTap != nullptr) ps2QuadTap(*spr, col, 0, false);
    flVertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = flVertex{{spr->v[i].x, spr->v[i].y, spr->v[i].z, 1.0f}, col, {0, 0}};
    return ps2QuadSolid(v, 4);
}

s32 ps2SeqsRenderQuad_A2(const seqsQuad* spr, u32 col) {
    if (ps2QuadTap != nullptr) ps2QuadTap(*spr, col, flCTH, true);
    return sprite(spr->v[0], spr->t[0], spr->v[3], spr->t[3], col);
}

s32 ps2SeqsRenderQuad_Ax(const seqsSprite* spr) {
    if (ps2QuadTap != nullptr) {
        // The tap expects a quad, so the two corners go to indices 0 and 3, the pair _A2 draws
        // from; corners 1 and 2 stay zero.
        seqsQuad q{};
        q.v[0] = spr->v[0];
        q.v[3] = spr->v[1];
        q.t[0][0] = spr->t[0][0];
        q.t[0][1] = spr->t[0][1];
        q.t[3][0] = spr->t[1][0];
        q.t[3][1] = spr->t[1][1];
        q.texCode = spr->texCode;
        ps2QuadTap(q, spr->vtxColor, flCTH, true);
    }
    return sprite(spr->v[0], spr->t[0], spr->v[1], spr->t[1], spr->vtxColor);
}
