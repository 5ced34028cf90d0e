// The per-pixel reference rasteriser: each pixel taken on its own through
// the sampler, the colour combine, the tests, the blend and the write, in
// the plainest arithmetic. It is the yardstick of the span kernels: the
// tests draw the same primitives both ways and compare local memory.
#include "Host/gs/gs_raster.h"

namespace gsi {
namespace {

// Each coordinate is wrapped before it is used as an address, so u and v may arrive negative or
// past the texture's edge. The neighbours of a bilinear sample wrap one by one.
u32 texel(const Tex& t, s32 u, s32 v) {
    const u32 a = t.buf.at(t.buf.rowBase(static_cast<u32>(wrapc(t.wv, v))), static_cast<u32>(wrapc(t.wu, u)));
    switch (t.kind) {
        case kT32: return texelAt<kT32>(t, a);
        case kT24: return texelAt<kT24>(t, a);
        case kT16: return texelAt<kT16>(t, a);
        case kT8: return texelAt<kT8>(t, a);
        default: return texelAt<kT4>(t, a);
    }
}

u32 channel(u32 c, u32 k) { return (c >> (8 * k)) & 0xFF; }

// (u, v) in 1/16 texel, less half a texel.
u32 sample(const Tex& t, s32 u, s32 v) {
    // The arithmetic shift floors, so -1 gives texel -1 for the wrap to resolve, not texel 0.
    if (!t.bilinear) return texel(t, u >> 4, v >> 4);
    // With u = 44, uu is 36: texel 2 weighs 12 and texel 3 weighs 4. With u = 4, uu is -4: u0 is
    // -1 and fu 12, so the fraction stays in 0-15 left of zero too.
    const s32 uu = u - 8, vv = v - 8;
    const s32 u0 = uu >> 4, v0 = vv >> 4, fu = uu & 15, fv = vv & 15;
    const u32 c00 = texel(t, u0, v0), c10 = texel(t, u0 + 1, v0);
    const u32 c01 = texel(t, u0, v0 + 1), c11 = texel(t, u0 + 1, v0 + 1);
    u32 out = 0;
    for (u32 k = 0; k < 4; ++k) {
        const u32 top = channel(c00, k) * (16 - fu) + channel(c10, k) * fu;
        const u32 bottom = channel(c01, k) * (16 - fu) + channel(c11, k) * fu;
        // The four weights sum to 256, so four equal texels come back unchanged and no channel
        // carries into the next.
        out |= ((top * (16 - fv) + bottom * fv) >> 8) << (8 * k);
    }
    return out;
}

u32 sat(u32 v) { return v > 255 ? 255 : v; }

// Texture function: modulate, decal, highlight, highlight 2.
u32 combine(const Draw& d, u32 t, u32 f) {
    const u32 fa = f >> 24, ta = t >> 24;
    u32 out = 0;
    for (u32 k = 0; k < 3; ++k) {
        const u32 fc = channel(f, k), tc = channel(t, k);
        // 0x80 is the factor one: 200 * 128 >> 7 is 200, while 200 * 255 >> 7 is 398 and
        // saturates.
        const u32 c = d.tfx == 1 ? tc : d.tfx == 0 ? sat(fc * tc >> 7) : sat(sat(fc * tc >> 7) + fa);
        out |= c << (8 * k);
    }
    u32 a = fa;
    // Without TCC the texel's alpha is ignored and the fragment's passes through.
    if (d.tcc) a = d.tfx == 0 ? sat(fa * ta >> 7) : d.tfx == 2 ? sat(ta + fa) : ta;
    return out | a << 24;
}

// ((A - B) C >> 7) + D on each colour channel; alpha is the source's.
u32 blend(const Draw& d, u32 cs, u32 cd) {
    // With PABE, a source whose alpha is below 0x80 replaces the destination unblended.
    if (d.pabe && !(cs >> 31)) return cs;
    const u32 ops[3] = {cs, cd, 0};
    const s32 c = d.sc == 0 ? static_cast<s32>(cs >> 24) : d.sc == 1 ? static_cast<s32>(cd >> 24) : static_cast<s32>(d.fix);
    u32 out = cs & 0xFF000000;
    for (u32 k = 0; k < 3; ++k) {
        const s32 a = static_cast<s32>(channel(ops[d.sa], k)), b = static_cast<s32>(channel(ops[d.sb], k));
        // Signed on purpose: A - B may be negative, and the shift then rounds down, so -1 * 1 >> 7
        // is -1.
        s32 v = ((a - b) * c >> 7) + static_cast<s32>(channel(ops[d.sd], k));
        // Unclamped results wrap: 260 becomes 4, and -1 becomes 255.
        v = d.clamp ? (v < 0 ? 0 : v > 255 ? 255 : v) : (v & 0xFF);
        out |= static_cast<u32>(v) << (8 * k);
    }
    return out;
}

// The low three bits of each colour are dropped and not refilled by from16, so 0xFF returns as
// 0xF8; alpha returns as 0 or 0x80.
u32 to16(u32 c) { return ((c >> 3) & 0x1F) | ((c >> 6) & 0x3E0) | ((c >> 9) & 0x7C00) | ((c >> 16) & 0x8000); }
u32 from16(u32 c) {
    return ((c & 0x1F) << 3) | ((c & 0x3E0) << 6) | ((c & 0x7C00) << 9) | ((c & 0x8000) ? 0x80000000u : 0);
}

// The tests come before the writes they guard, and depth is stored before the frame. z must
// already be limited to d.zmax, since the 24-bit store ORs it in unmasked; both callers see to
// that.
void pixel(const Draw& d, u32 x, u32 y, u32 c, u32 z) {
    bool zw = d.zwrite, fw = true;
    u32 keep = d.keep;
    if (d.ate && !alphaPass(d, c >> 24)) {
        // A failed alpha test may still write: 1 the frame only, 2 depth only, 3 colour without
        // depth, under the keepRgb mask.
        switch (d.afail) {
            case 0: return;
            case 1: zw = false; break;
            case 2: fw = false; break;
            default: zw = false; keep = d.keepRgb; break;
        }
    }
    const bool is16 = d.fk == kFb16;
    const u32 fa = d.fb.at(d.fb.rowBase(y), x);
    const u32 dst = is16 ? ld16(fa) : ld32(fa);
    if (d.date && ((dst >> (is16 ? 15 : 31)) & 1) != d.datm) return;
    if (d.zk != kZNone) {
        const u32 za = d.zb.at(d.zb.rowBase(y), x);
        const u32 zd = d.zk == kZ16 ? ld16(za) : d.zk == kZ24 ? ld32(za) & 0xFFFFFF : ld32(za);
        // Equal depth fails only under the "greater" test.
        if (d.ztest && (d.zgreater ? z <= zd : z < zd)) return;
        if (zw) {
            if (d.zk == kZ16) st16(za, z);
            else if (d.zk == kZ24) st32(za, (ld32(za) & 0xFF000000) | z);
            else st32(za, z);
        }
    }
    if (!fw) return;
    if (d.abe) {
        const u32 cd = is16 ? from16(dst) : d.fk == kFb24 ? (dst & 0xFFFFFF) | 0x80000000 : dst;
        c = blend(d, c, cd);
    }
    // Applied after the blend, which therefore sees the alpha as it was before FBA.
    c |= d.fba << 24;
    // The mask is in the frame's own format, so the colour is converted first and the kept bits
    // come from the raw pixel.
    if (is16) st16(fa, (to16(c) & ~keep) | (dst & keep));
    else st32(fa, (c & ~keep) | (dst & keep));
}

u32 shade(const Draw& d, u32 f, s32 u, s32 v) { return d.tme ? combine(d, sample(d.tex, u, v), f) : f; }

}  // namespace

void drawSpriteReference(const Draw& d, const SpriteCover& s, const Vertex& b) {
    const u32 z = b.z < d.zmax ? b.z : d.zmax;
    for (s32 py = s.py0; py < s.py1; ++py) {
        // Computed afresh from the start for each row, so no error builds up. A step of 16 << 32
        // is one texel: from 8 << 32, row 3 gives 56, texel 3.
        const s32 v = static_cast<s32>((s.vs + static_cast<s64>(py - s.py0) * s.dv) >> 32);
        for (s32 px = s.px0; px < s.px1; ++px) {
            const s32 u = static_cast<s32>((s.us + static_cast<s64>(px - s.px0) * s.du) >> 32);
            pixel(d, static_cast<u32>(px), static_cast<u32>(py), shade(d, b.rgba, u, v), z);
        }
    }
}

void drawTriangleReference(const Draw& d, const Triangle& t) {
    for (s64 py = t.by0; py <= t.by1; ++py) {
        s64 lo, hi;
        if (!t.span(py, &lo, &hi)) continue;
        const s64 dy = py - t.by0;
        // S, T and Q start at the span's first pixel and are stepped by px - lo; the other
        // attributes count from the bounding box corner. The two origins must not be mixed.
        const Triangle::StRow row = t.stRow(lo - t.bx0, dy);
        for (s64 px = lo; px <= hi; ++px) {
            const s64 dx = px - t.bx0;
            const u32 f = d.gouraud ? t.rgba(dx, dy) : t.flat;
            s32 u = 0, v = 0;
            if (d.tme && d.fst) {
                u = t.u(dx, dy);
                v = t.v(dx, dy);
            } else if (d.tme) {
                // Q is interpolated and divided by at each pixel. If it reaches zero, fix16 turns
                // the infinity or NaN into a bounded coordinate.
                const double fi = static_cast<double>(px - lo), q = t.qAt(row, fi);
                u = t.sAt(row, fi, q);
                v = t.tAt(row, fi, q);
            }
            pixel(d, static_cast<u32>(px), static_cast<u32>(py), shade(d, f, u, v), t.z(dx, dy, d.zmax));
        }
    }
}

}  // namespace gsi
