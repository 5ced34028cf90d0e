// The rasteriser. A primitive is set up once (buffers, tests, blend,
// texture), then drawn a span at a time in stages over small arrays:
// texel fetch, colour combine, per-pixel tests and the write. Each stage
// picks its variant per primitive, so the per-pixel loops carry only
// well-predicted branches.
//
// Conventions: coverage and attributes (colour, Z, texture coordinates)
// are taken at pixel centres (+0.5); triangles use the top-left rule; a
// sprite covers [x0, x1) x [y0, y1). The sample point is the texture
// coordinate less half a texel, because the program addresses texel
// centres (UVs from 0.5): nearest takes floor of it, bilinear blends
// around it less another half texel, so 1:1 copies are exact either way
// and a 2x enlargement repeats every texel twice.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <utility>

#include "Host/gs/gs_internal.h"

namespace gsi {
namespace {

enum FbKind { kFb32, kFb24, kFb16 };
enum ZKind { kZNone, kZ32, kZ24, kZ16 };
enum TexKind { kT32, kT24, kT16, kT8, kT4 };

constexpr u32 kSpan = 2048;

// Texture coordinate wrap in one branch-free form:
// clamp to [lo, hi], then AND, then OR.
struct Wrap {
    s32 lo, hi, andm, orm;
};
inline s32 wrapc(const Wrap& w, s32 c) {
    c = c < w.lo ? w.lo : c;
    c = c > w.hi ? w.hi : c;
    return (c & w.andm) | w.orm;
}

struct Tex {
    TexKind kind;
    Buf buf;
    Wrap wu, wv;
    bool bilinear;
    u32 ta0, ta1;  // alphas from TEXA, in bits 24-31
    bool aem;
    u32 w, h;      // 2^TW, 2^TH
    const u32* pal;
};

struct Draw;
using FragFn = void (*)(const Draw&, u32 y, u32 x0, u32 n, const u32* col, const u32* zarr);

struct Draw {
    Buf fb;
    u32 keep, keepRgb;  // frame bits kept (native format); with AFAIL RGB_ONLY
    Buf zb;
    bool ztest, zgreater, zwrite;
    u32 zmax;
    bool ate;
    u32 afail;
    u8 apass[256];      // alpha test result per source alpha
    u32 apassMask[256];  // the same as lane masks
    bool date;
    u32 datm;
    bool abe, pabe, clamp;
    u32 blendIndex, fixC;  // blend operand selectors, FIX when C selects it
    u32 adOr;              // 0x80: the frame has no alpha (24-bit), Ad reads 0x80
    u32 fba;
    bool readDst;
    bool tme, fst, tcc, gouraud;
    u32 tfx;
    Tex tex;
    s32 scx0, scx1, scy0, scy1;  // inclusive
    s32 ox, oy;
    FragFn frag;
};

// Integer vectors (GCC/Clang vector extensions: the same lane arithmetic
// on any machine) for the span loops that blend and filter.
typedef u32 v4u __attribute__((vector_size(16)));
typedef s32 v4s __attribute__((vector_size(16)));
typedef u8 v16u8 __attribute__((vector_size(16)));
typedef s16 v8s16 __attribute__((vector_size(16)));
typedef u16 v8u16 __attribute__((vector_size(16)));

inline v4u load4(const u32* p) {
    v4u v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Bytes of two pixels as 16-bit lanes, and back.
inline v8u16 widenLo(v16u8 b) {
    return reinterpret_cast<v8u16>(
        __builtin_shufflevector(b, v16u8{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}
inline v8u16 widenHi(v16u8 b) {
    return reinterpret_cast<v8u16>(
        __builtin_shufflevector(b, v16u8{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
}
inline v4u narrow(v8u16 lo, v8u16 hi) {
    return reinterpret_cast<v4u>(__builtin_shufflevector(reinterpret_cast<v16u8>(lo), reinterpret_cast<v16u8>(hi), 0,
                                                         2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30));
}

// Span scratch; colour spans are read four at a time by the vector loops.
// The frame stage works on groups of four pixels from x & ~3, so these
// have room before and after the span.
constexpr u32 kPad = 4;
alignas(16) u32 s_texBuf[kSpan + 2 * kPad], s_colBuf[kSpan + 2 * kPad], s_zBuf[kSpan + 2 * kPad];
u32* const s_tex = s_texBuf + kPad;
u32* const s_col = s_colBuf + kPad;
u32* const s_z = s_zBuf + kPad;
alignas(16) u32 s_vcol[kSpan];
s32 s_tu[kSpan], s_tv[kSpan];
u32 s_ucol0[kSpan], s_ucol1[kSpan];

// Palette decoded to 32-bit colour (TEXA applied to 16-bit entries),
// rebuilt when the CLUT, TEXA or the palette fields change.
u32 s_pal[256];
struct PalKey {
    bool valid;
    u32 version, csa, cpsm16, entries;
    u64 texa;
} s_palKey;

inline u32 expand16(const Tex& t, u32 c) {
    const u32 rgb = ((c & 0x1F) << 3) | ((c & 0x3E0) << 6) | ((c & 0x7C00) << 9);
    const u32 a = (c & 0x8000) ? t.ta1 : (t.aem && (c & 0x7FFF) == 0) ? 0 : t.ta0;
    return rgb | a;
}

template <TexKind K>
inline u32 texelAt(const Tex& t, u32 a) {
    if constexpr (K == kT32) {
        return ld32(a);
    } else if constexpr (K == kT24) {
        const u32 c = ld32(a) & 0xFFFFFF;
        return c | ((t.aem && c == 0) ? 0 : t.ta0);
    } else if constexpr (K == kT16) {
        return expand16(t, ld16(a));
    } else if constexpr (K == kT8) {
        return t.pal[g_mem[a]];
    } else {
        return t.pal[ld4(a)];
    }
}

// The four texels of each bilinear sample, gathered by the fetch loops,
// and the weights (sixteenths) towards the second column and row, one
// per colour channel.
alignas(16) u32 s_t00[kSpan], s_t10[kSpan], s_t01[kSpan], s_t11[kSpan];
alignas(16) u64 s_wu[kSpan], s_wv[kSpan];
constexpr u64 kLanes = 0x0001000100010001;

inline v8u16 load8(const u64* p) {
    v8u16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// First along u, then along v; the sums are those of the 2-D weights
// (16 - fu)(16 - fv) ... fu fv, which total 256.
void lerpSpan(u32 n, u32* out) {
    for (u32 i = 0; i < n; i += 4) {
        const v16u8 c00 = reinterpret_cast<v16u8>(load4(s_t00 + i)), c10 = reinterpret_cast<v16u8>(load4(s_t10 + i));
        const v16u8 c01 = reinterpret_cast<v16u8>(load4(s_t01 + i)), c11 = reinterpret_cast<v16u8>(load4(s_t11 + i));
        auto half = [](v8u16 a, v8u16 b, v8u16 c, v8u16 d, v8u16 wu, v8u16 wv) {
            const v8u16 top = a * (16 - wu) + b * wu, bottom = c * (16 - wu) + d * wu;
            return (top * (16 - wv) + bottom * wv) >> 8;
        };
        const v8u16 lo = half(widenLo(c00), widenLo(c10), widenLo(c01), widenLo(c11), load8(s_wu + i), load8(s_wv + i));
        const v8u16 hi =
            half(widenHi(c00), widenHi(c10), widenHi(c01), widenHi(c11), load8(s_wu + i + 2), load8(s_wv + i + 2));
        const v4u r = narrow(lo, hi);
        std::memcpy(out + i, &r, sizeof r);
    }
}

// ---- texel fetch -------------------------------------------------------

// Sprites: u depends only on x, v only on the row, so column offsets are
// made once per sprite and row bases once per row.
using SpriteNearestFn = void (*)(const Tex&, u32 n, u32 rb, u32* out);
using SpriteBilinearFn = void (*)(const Tex&, u32 n, u32 rb0, u32 rb1, u32 fv, u32* out);
using GenericFn = void (*)(const Tex&, u32 n, u32* out);  // from s_tu / s_tv

template <TexKind K>
void spriteNearest(const Tex& t, u32 n, u32 rb, u32* out) {
    const u32 mask = t.buf.mask;
    for (u32 i = 0; i < n; ++i) out[i] = texelAt<K>(t, (rb + s_ucol0[i]) & mask);
}

template <TexKind K>
void spriteBilinear(const Tex& t, u32 n, u32 rb0, u32 rb1, u32 fv, u32* out) {
    const u32 mask = t.buf.mask;
    for (u32 i = 0; i < n; ++i) {
        const u32 c0 = s_ucol0[i], c1 = s_ucol1[i];
        s_t00[i] = texelAt<K>(t, (rb0 + c0) & mask);
        s_t10[i] = texelAt<K>(t, (rb0 + c1) & mask);
        s_t01[i] = texelAt<K>(t, (rb1 + c0) & mask);
        s_t11[i] = texelAt<K>(t, (rb1 + c1) & mask);
    }
    const u64 wv = fv * kLanes;
    for (u32 i = 0; i < n; ++i) s_wv[i] = wv;
    lerpSpan(n, out);
}

template <TexKind K>
void genericNearest(const Tex& t, u32 n, u32* out) {
    for (u32 i = 0; i < n; ++i) {
        const s32 u = wrapc(t.wu, s_tu[i] >> 4), v = wrapc(t.wv, s_tv[i] >> 4);
        out[i] = texelAt<K>(t, t.buf.at(t.buf.rowBase(static_cast<u32>(v)), static_cast<u32>(u)));
    }
}

template <TexKind K>
void genericBilinear(const Tex& t, u32 n, u32* out) {
    const u32 m = t.buf.mask;
    for (u32 i = 0; i < n; ++i) {
        const s32 uu = s_tu[i] - 8, vv = s_tv[i] - 8;
        const s32 u0 = wrapc(t.wu, uu >> 4), u1 = wrapc(t.wu, (uu >> 4) + 1);
        const s32 v0 = wrapc(t.wv, vv >> 4), v1 = wrapc(t.wv, (vv >> 4) + 1);
        const u32 r0 = t.buf.rowBase(static_cast<u32>(v0)), r1 = t.buf.rowBase(static_cast<u32>(v1));
        const u32 c0 = t.buf.col[u0], c1 = t.buf.col[u1];
        s_t00[i] = texelAt<K>(t, (r0 + c0) & m);
        s_t10[i] = texelAt<K>(t, (r0 + c1) & m);
        s_t01[i] = texelAt<K>(t, (r1 + c0) & m);
        s_t11[i] = texelAt<K>(t, (r1 + c1) & m);
        s_wu[i] = static_cast<u64>(uu & 15) * kLanes;
        s_wv[i] = static_cast<u64>(vv & 15) * kLanes;
    }
    lerpSpan(n, out);
}

constexpr SpriteNearestFn kSpriteNearest[5] = {spriteNearest<kT32>, spriteNearest<kT24>, spriteNearest<kT16>,
                                               spriteNearest<kT8>, spriteNearest<kT4>};
constexpr SpriteBilinearFn kSpriteBilinear[5] = {spriteBilinear<kT32>, spriteBilinear<kT24>,
                                                 spriteBilinear<kT16>, spriteBilinear<kT8>, spriteBilinear<kT4>};
constexpr GenericFn kGenericNearest[5] = {genericNearest<kT32>, genericNearest<kT24>, genericNearest<kT16>,
                                          genericNearest<kT8>, genericNearest<kT4>};
constexpr GenericFn kGenericBilinear[5] = {genericBilinear<kT32>, genericBilinear<kT24>, genericBilinear<kT16>,
                                           genericBilinear<kT8>, genericBilinear<kT4>};

// ---- colour combine (TFX) ----------------------------------------------

inline u32 mul7(u32 a, u32 b) {
    const u32 v = (a * b) >> 7;
    return v > 255 ? 255 : v;
}

template <u32 Tfx, bool Tcc>
void combineT(u32 n, const u32* tex, const u32* vcol, u32 fcol, u32* out) {
    for (u32 i = 0; i < n; ++i) {
        const u32 f = vcol ? vcol[i] : fcol, t = tex[i];
        const u32 fr = f & 0xFF, fg = (f >> 8) & 0xFF, fb = (f >> 16) & 0xFF, fa = f >> 24;
        const u32 tr = t & 0xFF, tg = (t >> 8) & 0xFF, tb = (t >> 16) & 0xFF, ta = t >> 24;
        u32 r, g, b, a;
        if constexpr (Tfx == 0) {  // modulate
            r = mul7(fr, tr);
            g = mul7(fg, tg);
            b = mul7(fb, tb);
            a = Tcc ? mul7(fa, ta) : fa;
        } else if constexpr (Tfx == 1) {  // decal
            r = tr;
            g = tg;
            b = tb;
            a = Tcc ? ta : fa;
        } else {  // highlight, highlight2
            r = mul7(fr, tr) + fa;
            g = mul7(fg, tg) + fa;
            b = mul7(fb, tb) + fa;
            r = r > 255 ? 255 : r;
            g = g > 255 ? 255 : g;
            b = b > 255 ? 255 : b;
            if constexpr (Tfx == 2) {
                a = Tcc ? (ta + fa > 255 ? 255 : ta + fa) : fa;
            } else {
                a = Tcc ? ta : fa;
            }
        }
        out[i] = r | (g << 8) | (b << 16) | (a << 24);
    }
}

using CombineFn = void (*)(u32 n, const u32* tex, const u32* vcol, u32 fcol, u32* out);
constexpr CombineFn kCombine[4][2] = {{combineT<0, false>, combineT<0, true>},
                                      {combineT<1, false>, combineT<1, true>},
                                      {combineT<2, false>, combineT<2, true>},
                                      {combineT<3, false>, combineT<3, true>}};

// ---- per-pixel tests and the write -------------------------------------

inline bool alphaPass(u32 atst, u32 a, u32 ref) {
    switch (atst) {
        case 0: return false;
        case 1: return true;
        case 2: return a < ref;
        case 3: return a <= ref;
        case 4: return a == ref;
        case 5: return a >= ref;
        case 6: return a > ref;
        default: return a != ref;
    }
}

// ((A - B) * C >> 7) + D on 16-bit lanes (two pixels, four channels).
// C is split into sixteenths so that every product fits 16 bits:
// floor((A - B) C / 128) = floor((X + floor(Y / 16)) / 8) with
// X = (A - B) (C >> 4), Y = (A - B) (C & 15).
inline v8s16 blendLanes(v8s16 a, v8s16 b, v8s16 d, v8s16 c, bool clamp) {
    const v8s16 diff = a - b;
    const v8s16 t = diff * (c >> 4) + ((diff * (c & 15)) >> 4);
    v8s16 v = (t >> 3) + d;
    if (clamp) {
        const v8s16 hi = v > 255, lo = v < 0;
        v = (v & ~hi) | (hi & 255);
        return v & ~lo;
    }
    return v & 0xFF;
}

// out[i] = colour i blended over dc[i] (destination as 32-bit colour);
// RGB from the blend, alpha from the source. The operand selectors are
// template arguments (0 source, 1 destination, 2 zero; C: 0 As, 1 Ad,
// 2 FIX).
template <u32 SA, u32 SB, u32 SC, u32 SD>
void blendSpan(const Draw& d, u32 n, const u32* col, const u32* dc, u32* out) {
    const v8s16 fix = v8s16{} + static_cast<s16>(d.fixC);
    const bool clamp = d.clamp, pabe = d.pabe, ad80 = d.adOr != 0;
    auto widen = [](v16u8 b, bool high) { return reinterpret_cast<v8s16>(high ? widenHi(b) : widenLo(b)); };
    auto alphas = [](v8s16 v) { return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7); };
    auto half = [&](v8s16 cs, v8s16 cd) {
        auto pick = [&](u32 sel) { return sel == 0 ? cs : sel == 1 ? cd : v8s16{}; };
        const v8s16 c = SC == 0 ? alphas(cs) : SC == 1 ? alphas(cd) : fix;
        return blendLanes(pick(SA), pick(SB), pick(SD), c, clamp);
    };
    for (u32 i = 0; i < n; i += 4) {
        const v4u c = load4(col + i);
        v4u dd = load4(dc + i);
        if (ad80) dd = (dd & 0xFFFFFF) | 0x80000000;  // 24-bit frames read Ad as 0x80
        const v16u8 cb = reinterpret_cast<v16u8>(c), db = reinterpret_cast<v16u8>(dd);
        const v8s16 rl = half(widen(cb, false), widen(db, false));
        const v8s16 rh = half(widen(cb, true), widen(db, true));
        v4u r = (narrow(reinterpret_cast<v8u16>(rl), reinterpret_cast<v8u16>(rh)) & 0xFFFFFF) | (c & 0xFF000000);
        if (pabe) {
            const v4u plain = reinterpret_cast<v4u>((c & 0x80000000) == 0);
            r = (r & ~plain) | (c & plain);
        }
        std::memcpy(out + i, &r, sizeof r);
    }
}

using BlendFn = void (*)(const Draw&, u32 n, const u32* col, const u32* dc, u32* out);
template <size_t I>
constexpr BlendFn blendAt() {
    return blendSpan<I / 27, I / 9 % 3, I / 3 % 3, I % 3>;
}
template <size_t... I>
constexpr std::array<BlendFn, sizeof...(I)> blendTable(std::index_sequence<I...>) {
    return {blendAt<I>()...};
}
// Index: ((A * 3 + B) * 3 + C) * 3 + D.
constexpr std::array<BlendFn, 81> kBlend = blendTable(std::make_index_sequence<81>{});

// 16-bit frames go a pixel at a time (32-bit ones, below, four at a
// time; 24-bit is 32-bit with the alpha byte kept). The features that
// cost most when idle are template switches.
template <FbKind F, ZKind Z, bool Ate, bool ZTest>
void fragments(const Draw& d, u32 y, u32 x0, u32 n, const u32* col, const u32* zarr) {
    // Locals, so that stores into local memory do not force reloads.
    const Buf fb = d.fb, zb = d.zb;
    const u32 fbRow = fb.rowBase(y);
    const u32 zRow = Z != kZNone ? zb.rowBase(y) : 0;
    const bool date = d.date, zgreater = d.zgreater, zwrite = d.zwrite, readDst = d.readDst;
    const u32 afail = d.afail, datm = d.datm, keep0 = d.keep, keepRgb = d.keepRgb, fba = d.fba;
    const u8* apass = d.apass;
    for (u32 i = 0; i < n; ++i) {
        const u32 x = x0 + i;
        const u32 c = col[i];
        const u32 as = c >> 24;
        u32 keep = keep0;
        bool zw = zwrite, fw = true;
        if constexpr (Ate) {
            if (!apass[as]) {
                if (afail == 0) continue;
                if (afail == 1) {
                    zw = false;
                } else if (afail == 2) {
                    fw = false;
                } else {
                    zw = false;
                    keep = keepRgb;
                }
            }
        }
        const u32 fa = fb.at(fbRow, x);
        u32 dst = 0;
        if (readDst) dst = F == kFb16 ? ld16(fa) : ld32(fa);
        if (date && ((dst >> (F == kFb16 ? 15 : 31)) & 1) != datm) continue;
        if constexpr (Z != kZNone) {
            const u32 za = zb.at(zRow, x);
            const u32 z = zarr[i];
            if constexpr (ZTest) {
                const u32 zd = Z == kZ16 ? ld16(za) : Z == kZ24 ? (ld32(za) & 0xFFFFFF) : ld32(za);
                if (zgreater ? z <= zd : z < zd) continue;
            }
            if (zw) {
                if constexpr (Z == kZ16) {
                    st16(za, z);
                } else if constexpr (Z == kZ24) {
                    st32(za, (ld32(za) & 0xFF000000) | z);
                } else {
                    st32(za, z);
                }
            }
        }
        if constexpr (Ate) {
            if (!fw) continue;
        }
        if constexpr (F == kFb16) {
            const u32 out = ((c >> 3) & 0x1F) | ((c >> 6) & 0x3E0) | ((c >> 9) & 0x7C00) | (((as | fba) & 0x80) << 8);
            st16(fa, (out & ~keep) | (dst & keep));
        } else {
            st32(fa, ((c | (fba << 24)) & ~keep) | (dst & keep));
        }
    }
}

// With blending, the pixel loop runs the tests and gathers the
// destination, the vector loop blends the whole span and a last loop
// stores it. Tests here select values rather than branch: texture alpha
// and depth vary from pixel to pixel, and mispredictions would cost more
// than the work they skip.
u32 s_addr[kSpan], s_dstN[kSpan], s_dc[kSpan], s_blend[kSpan];
u8 s_write[kSpan];  // 0 no frame write, 1 write, 2 RGB only

template <FbKind F, ZKind Z, bool Ate, bool ZTest>
void blendFragments(const Draw& d, u32 y, u32 x0, u32 n, const u32* col, const u32* zarr) {
    const Buf fb = d.fb, zb = d.zb;
    const u32 fbRow = fb.rowBase(y);
    const u32 zRow = Z != kZNone ? zb.rowBase(y) : 0;
    const bool zgreater = d.zgreater;
    const u32 datm = d.datm, keep0 = d.keep, keepRgb = d.keepRgb, fba = d.fba;
    const u32 noDate = d.date ? 0 : 1, zwOn = d.zwrite ? 1 : 0;
    // What a failed alpha test still writes.
    const u32 failFb = (d.afail == 1 || d.afail == 3) ? 1 : 0, failZ = d.afail == 2 ? 1 : 0;
    const u32 failRgb = d.afail == 3 ? 1 : 0;
    const u8* apass = d.apass;
    for (u32 i = 0; i < n; ++i) {
        const u32 c = col[i];
        const u32 ap = Ate ? apass[c >> 24] : 1;
        const u32 fa = fb.at(fbRow, x0 + i);
        const u32 dst = F == kFb16 ? ld16(fa) : ld32(fa);
        const u32 dok = (((dst >> (F == kFb16 ? 15 : 31)) & 1) == datm) | noDate;
        u32 zok = 1;
        if constexpr (Z != kZNone) {
            const u32 za = zb.at(zRow, x0 + i);
            const u32 z = zarr[i];
            const u32 raw = Z == kZ16 ? ld16(za) : ld32(za);
            const u32 zd = Z == kZ24 ? (raw & 0xFFFFFF) : raw;
            if constexpr (ZTest) zok = zgreater ? (z > zd) : (z >= zd);
            const u32 zw = zok & dok & zwOn & (ap | failZ);
            if constexpr (Z == kZ16) {
                st16(za, zw ? z : raw);
            } else if constexpr (Z == kZ24) {
                st32(za, zw ? ((raw & 0xFF000000) | z) : raw);
            } else {
                st32(za, zw ? z : raw);
            }
        }
        const u32 fw = zok & dok & (ap | failFb);
        s_write[i] = static_cast<u8>(fw * (1 + ((ap ^ 1) & failRgb)));  // 0 none, 1 write, 2 RGB only
        s_addr[i] = fa;
        s_dstN[i] = dst;
        if constexpr (F == kFb16)
            s_dc[i] = ((dst & 0x1F) << 3) | ((dst & 0x3E0) << 6) | ((dst & 0x7C00) << 9) |
                      ((dst & 0x8000) ? 0x80000000u : 0);
    }
    kBlend[d.blendIndex](d, n, col, F == kFb16 ? s_dc : s_dstN, s_blend);
    for (u32 i = 0; i < n; ++i) {
        const u32 w = s_write[i], a = s_addr[i];
        const u32 keep = w == 2 ? keepRgb : keep0;
        const u32 c = s_blend[i], dst = s_dstN[i];
        // Pixels not written get back what memory holds now.
        if constexpr (F == kFb16) {
            const u32 out = ((c >> 3) & 0x1F) | ((c >> 6) & 0x3E0) | ((c >> 9) & 0x7C00) | ((((c >> 24) | fba) & 0x80) << 8);
            const u32 cur = ld16(a);
            st16(a, w ? (out & ~keep) | (dst & keep) : cur);
        } else {
            const u32 cur = ld32(a);
            st32(a, w ? ((c | (fba << 24)) & ~keep) | (dst & keep) : cur);
        }
    }
}

// 32-bit frames: four pixels at a time. A group of four from a multiple
// of four lies in one block row in every layout, so its frame and depth
// values are one contiguous load and store; lanes outside the span keep
// what memory holds.
alignas(16) u32 s_dstJ[kSpan + 2 * kPad], s_fwJ[kSpan + 2 * kPad], s_rgbJ[kSpan + 2 * kPad];
alignas(16) u32 s_blendJ[kSpan + 2 * kPad];

inline v4u mask4(v4s m) { return reinterpret_cast<v4u>(m); }

template <ZKind Z>
inline v4u loadZ(u32 za) {
    if constexpr (Z == kZ16) {
        u16 h[4];
        std::memcpy(h, g_mem + za, 8);
        return v4u{h[0], h[1], h[2], h[3]};
    } else {
        v4u v;
        std::memcpy(&v, g_mem + za, 16);
        return v;
    }
}

template <ZKind Z>
inline void storeZ(u32 za, v4u v) {
    if constexpr (Z == kZ16) {
        const u16 h[4] = {static_cast<u16>(v[0]), static_cast<u16>(v[1]), static_cast<u16>(v[2]),
                          static_cast<u16>(v[3])};
        std::memcpy(g_mem + za, h, 8);
    } else {
        std::memcpy(g_mem + za, &v, 16);
    }
}

template <ZKind Z, bool Ate, bool ZTest, bool Blend>
void fragments32(const Draw& d, u32 y, u32 x0, u32 n, const u32* col, const u32* zarr) {
    const Buf fb = d.fb, zb = d.zb;
    const u32 fbRow = fb.rowBase(y);
    const u32 zRow = Z != kZNone ? zb.rowBase(y) : 0;
    const u32 g0 = x0 & ~3u, s = x0 - g0, m = (n + s + 3) & ~3u;  // lanes j = x - g0 in [0, m)
    const u32* colJ = col - s;
    const u32* zJ = zarr - s;
    const bool date = d.date, zgreater = d.zgreater;
    const u32 datm = d.datm, keep0 = d.keep, fbaBits = d.fba << 24;
    const u32 zwOn = d.zwrite ? 0xFFFFFFFF : 0;
    // What a failed alpha test still writes.
    const u32 failFb = (d.afail == 1 || d.afail == 3) ? 0xFFFFFFFF : 0, failZ = d.afail == 2 ? 0xFFFFFFFF : 0;
    const u32 failRgb = d.afail == 3 ? 0xFFFFFFFF : 0;
    const u32* apass = d.apassMask;
    const v4u lane = {0, 1, 2, 3};
    for (u32 j = 0; j < m; j += 4) {
        const u32 x = g0 + j;
        const v4u jj = lane + j;
        v4u ok = mask4(jj >= s) & mask4(jj < s + n);
        const v4u c = load4(colJ + j);
        v4u ap = ok | ~ok;
        if constexpr (Ate) ap = v4u{apass[c[0] >> 24], apass[c[1] >> 24], apass[c[2] >> 24], apass[c[3] >> 24]};
        const u32 fa = fb.at(fbRow, x);
        v4u dst;
        std::memcpy(&dst, g_mem + fa, 16);
        if (date) ok &= mask4((dst >> 31) == datm);
        if constexpr (Z != kZNone) {
            const u32 za = zb.at(zRow, x);
            const v4u zraw = loadZ<Z>(za), z = load4(zJ + j);
            const v4u zd = Z == kZ24 ? (zraw & 0xFFFFFF) : zraw;
            if constexpr (ZTest) ok &= zgreater ? mask4(z > zd) : mask4(z >= zd);
            const v4u zw = ok & zwOn & (ap | failZ);
            const v4u znew = Z == kZ24 ? ((zraw & 0xFF000000) | z) : z;
            storeZ<Z>(za, (znew & zw) | (zraw & ~zw));
        }
        const v4u fw = ok & (ap | failFb);
        const v4u keep = (v4u{} + keep0) | (~ap & failRgb & 0xFF000000);
        if constexpr (Blend) {
            std::memcpy(s_dstJ + kPad + j, &dst, 16);
            std::memcpy(s_fwJ + kPad + j, &fw, 16);
            std::memcpy(s_rgbJ + kPad + j, &keep, 16);
        } else {
            v4u cur;
            std::memcpy(&cur, g_mem + fa, 16);  // after any depth store to the same memory
            const v4u out = ((((c | fbaBits) & ~keep) | (dst & keep)) & fw) | (cur & ~fw);
            std::memcpy(g_mem + fa, &out, 16);
        }
    }
    if constexpr (Blend) {
        kBlend[d.blendIndex](d, m, colJ, s_dstJ + kPad, s_blendJ + kPad);
        for (u32 j = 0; j < m; j += 4) {
            const u32 fa = fb.at(fbRow, g0 + j);
            const v4u b = load4(s_blendJ + kPad + j), dst = load4(s_dstJ + kPad + j);
            const v4u fw = load4(s_fwJ + kPad + j), keep = load4(s_rgbJ + kPad + j);
            v4u cur;
            std::memcpy(&cur, g_mem + fa, 16);
            const v4u out = ((((b | fbaBits) & ~keep) | (dst & keep)) & fw) | (cur & ~fw);
            std::memcpy(g_mem + fa, &out, 16);
        }
    }
}

template <size_t I>
constexpr FragFn fragAt() {
    constexpr FbKind F = ((I >> 5) & 1) ? kFb16 : kFb32;
    constexpr ZKind Z = static_cast<ZKind>((I >> 3) & 3);
    constexpr bool Ate = ((I >> 2) & 1) != 0, Blend = ((I >> 1) & 1) != 0, ZTest = (I & 1) != 0;
    if constexpr (F == kFb32)
        return fragments32<Z, Ate, ZTest, Blend>;
    else if constexpr (Blend)
        return blendFragments<F, Z, Ate, ZTest>;
    else
        return fragments<F, Z, Ate, ZTest>;
}
template <size_t... I>
constexpr std::array<FragFn, sizeof...(I)> fragTable(std::index_sequence<I...>) {
    return {fragAt<I>()...};
}
// Index: 16-bit frame << 5 | Z kind << 3 | alpha test << 2 | blend << 1 | depth test.
constexpr std::array<FragFn, 64> kFrag = fragTable(std::make_index_sequence<64>{});

// ---- set-up ------------------------------------------------------------

Wrap makeWrap(u32 mode, u32 size, u32 mn, u32 mx) {
    switch (mode) {
        case 0: return Wrap{INT_MIN, INT_MAX, static_cast<s32>(size - 1), 0};
        case 1: return Wrap{0, static_cast<s32>(size - 1), 2047, 0};
        case 2: return Wrap{static_cast<s32>(mn), static_cast<s32>(mx), 2047, 0};
        default: return Wrap{INT_MIN, INT_MAX, static_cast<s32>(mn), static_cast<s32>(mx)};
    }
}

const u32* palette(const Tex& t, u32 csa, u32 cpsm, u32 entries) {
    const Chip& g = g_chip;
    const u32 is16 = (cpsm == GS_PSMCT16 || cpsm == GS_PSMCT16S) ? 1 : 0;
    const PalKey key{true, g.clutVersion, csa, is16, entries, g.texa};
    const PalKey& k = s_palKey;
    if (k.valid && k.version == key.version && k.csa == key.csa && k.cpsm16 == key.cpsm16 &&
        k.entries == key.entries && k.texa == key.texa)
        return s_pal;
    for (u32 i = 0; i < entries; ++i) {
        const u32 raw = g.clut[(csa * 16 + i) & 511];
        s_pal[i] = is16 ? expand16(t, raw & 0xFFFF) : raw;
    }
    s_palKey = key;
    return s_pal;
}

void setupTexture(Draw& d, const Context& c, const Vertex& last) {
    const Chip& g = g_chip;
    const u64 t0 = c.tex0;
    const u32 tbp = t0 & 0x3FFF, tbw = (t0 >> 14) & 0x3F, psm = (t0 >> 20) & 0x3F;
    const u32 tw = std::min<u32>((t0 >> 26) & 0xF, 10), th = std::min<u32>((t0 >> 30) & 0xF, 10);
    d.tcc = (t0 >> 34) & 1;
    d.tfx = (t0 >> 35) & 3;
    Tex& t = d.tex;
    u32 layoutPsm;
    switch (psm) {
        case GS_PSMCT24: case GS_PSMZ24: t.kind = kT24; layoutPsm = GS_PSMCT32; break;
        case GS_PSMCT16: case GS_PSMZ16: t.kind = kT16; layoutPsm = GS_PSMCT16; break;
        case GS_PSMCT16S: case GS_PSMZ16S: t.kind = kT16; layoutPsm = GS_PSMCT16S; break;
        case GS_PSMT8: t.kind = kT8; layoutPsm = GS_PSMT8; break;
        case GS_PSMT4: t.kind = kT4; layoutPsm = GS_PSMT4; break;
        default: t.kind = kT32; layoutPsm = GS_PSMCT32; break;
    }
    t.buf = makeBuf(tbp, tbw, layoutPsm);
    t.w = 1u << tw;
    t.h = 1u << th;
    const u64 cl = c.clamp;
    t.wu = makeWrap(cl & 3, t.w, (cl >> 4) & 0x3FF, (cl >> 14) & 0x3FF);
    t.wv = makeWrap((cl >> 2) & 3, t.h, (cl >> 24) & 0x3FF, (cl >> 34) & 0x3FF);
    t.ta0 = static_cast<u32>(g.texa & 0xFF) << 24;
    t.ta1 = static_cast<u32>((g.texa >> 32) & 0xFF) << 24;
    t.aem = (g.texa >> 15) & 1;
    t.pal = nullptr;
    if (t.kind == kT8 || t.kind == kT4)
        t.pal = palette(t, (t0 >> 56) & 0x1F, (t0 >> 51) & 0xF, t.kind == kT8 ? 256 : 16);

    // Filter: the level of detail only picks magnification or minification;
    // with LCM 0 it uses the exponent of the last vertex's Q.
    const u64 t1 = c.tex1;
    s32 lod = static_cast<s32>(static_cast<u32>((t1 >> 32) & 0xFFF) << 20) >> 20;  // K, 1/16 units
    if (!(t1 & 1) && !d.fst && std::isfinite(last.q) && last.q != 0.0f)
        lod += (-std::ilogb(last.q) * (1 << ((t1 >> 19) & 3))) * 16;
    const u32 mmin = (t1 >> 6) & 7;
    t.bilinear = lod <= 0 ? ((t1 >> 5) & 1) != 0 : (mmin == 1 || mmin == 4 || mmin == 5);
}

bool setupDraw(Draw& d, u32 attr, const Vertex& last) {
    const Chip& g = g_chip;
    const PrimFields pf = decodePrim(attr);
    const Context& c = g.ctx[pf.ctxt];
    const TestFields tf = decodeTest(c.test);

    if (tf.zte && tf.ztst == 0) return false;
    if (tf.ate && tf.atst == 0 && tf.afail == 0) return false;

    const u64 fr = c.frame;
    const u32 fpsm = (fr >> 24) & 0x3F;
    const u32 fbmsk = static_cast<u32>(fr >> 32);
    FbKind fk;
    u32 fbLayoutPsm;
    if (layoutOf(fpsm) == kL16) {
        fk = kFb16;
        fbLayoutPsm = GS_PSMCT16;
        d.keep = ((fbmsk >> 3) & 0x1F) | (((fbmsk >> 11) & 0x1F) << 5) | (((fbmsk >> 19) & 0x1F) << 10) |
                 ((fbmsk >> 31) << 15);
        d.keepRgb = d.keep | 0x8000;
    } else {
        fk = (fpsm == GS_PSMCT24 || fpsm == GS_PSMZ24) ? kFb24 : kFb32;
        fbLayoutPsm = GS_PSMCT32;
        d.keep = fk == kFb24 ? (fbmsk | 0xFF000000) : fbmsk;
        d.keepRgb = fbmsk | 0xFF000000;
    }
    d.fb = makeBuf((fr & 0x1FF) * 32, (fr >> 16) & 0x3F, fbLayoutPsm);

    const u64 zr = c.zbuf;
    ZKind zk;
    switch ((zr >> 24) & 0xF) {
        case 1: zk = kZ24; d.zmax = 0xFFFFFF; break;
        case 2: case 0xA: zk = kZ16; d.zmax = 0xFFFF; break;
        default: zk = kZ32; d.zmax = 0xFFFFFFFF; break;
    }
    d.zb = makeBuf((zr & 0x1FF) * 32, (fr >> 16) & 0x3F, zk == kZ16 ? GS_PSMZ16 : GS_PSMZ32);
    d.zwrite = !((zr >> 32) & 1);
    d.ztest = tf.zte && tf.ztst >= 2;
    d.zgreater = tf.ztst == 3;

    // An alpha test that always fails only redirects the writes.
    d.ate = tf.ate && tf.atst != 1;
    d.afail = tf.afail;
    if (d.ate && tf.atst == 0 && tf.afail == 1) {
        d.ate = false;
        d.zwrite = false;
    }
    if (d.ate)
        for (u32 a = 0; a < 256; ++a) {
            d.apass[a] = alphaPass(tf.atst, a, tf.aref);
            d.apassMask[a] = d.apass[a] ? 0xFFFFFFFF : 0;
        }
    if (!d.ztest && !d.zwrite) zk = kZNone;
    d.date = tf.date && fk != kFb24;
    d.datm = tf.datm;

    const u64 al = c.alpha;
    const u32 sa = al & 3, sb = (al >> 2) & 3, sc = (al >> 4) & 3, sd = (al >> 6) & 3, fix = (al >> 32) & 0xFF;
    // Cs * FIX 0x80 >> 7 + 0 is the source itself.
    d.abe = pf.abe && !(sa == 0 && sb == 2 && sc == 2 && sd == 2 && fix == 0x80);
    // Reserved selectors (3) read as zero.
    d.blendIndex = ((std::min<u32>(sa, 2) * 3 + std::min<u32>(sb, 2)) * 3 + std::min<u32>(sc, 2)) * 3 + std::min<u32>(sd, 2);
    d.fixC = sc == 2 ? fix : 0;
    d.adOr = fk == kFb24 ? 0x80 : 0;
    d.pabe = g.pabe & 1;
    d.clamp = g.colclamp & 1;
    d.fba = (c.fba & 1) ? 0x80 : 0;
    d.readDst = d.abe || d.date || d.keep != 0 || (d.ate && d.afail == 3);

    d.tme = pf.tme;
    d.fst = pf.fst;
    d.gouraud = pf.iip;
    if (d.tme) setupTexture(d, c, last);

    const u64 sci = c.scissor;
    d.scx0 = sci & 0x7FF;
    d.scx1 = (sci >> 16) & 0x7FF;
    d.scy0 = (sci >> 32) & 0x7FF;
    d.scy1 = (sci >> 48) & 0x7FF;
    d.ox = c.xyoffset & 0xFFFF;
    d.oy = (c.xyoffset >> 32) & 0xFFFF;
    const bool zt = zk != kZNone && d.ztest;
    d.frag = kFrag[(fk == kFb16 ? 32u : 0u) | static_cast<u32>(zk) << 3 | (d.ate ? 4u : 0u) | (d.abe ? 2u : 0u) |
                   (zt ? 1u : 0u)];
    return true;
}

// ---- fixed-point helpers -----------------------------------------------

using s128 = __int128;

inline s64 clamp64(s128 v, s64 lim) { return v < -lim ? -lim : v > lim ? lim : static_cast<s64>(v); }

inline s128 floorDiv(s128 a, s128 b) {  // b > 0
    s128 q = a / b;
    if ((a % b) != 0 && a < 0) --q;
    return q;
}

constexpr s64 kCoordLim = s64{1} << 56;

// A texture coordinate of a vertex in 1/16 texels with 32 fraction bits.
s64 fixFromST(float s, float q, u32 size) {
    const double v = static_cast<double>(s) / static_cast<double>(q) * static_cast<double>(size) * 16.0 * 4294967296.0;
    if (v != v) return 0;
    if (v <= -static_cast<double>(kCoordLim)) return -kCoordLim;
    if (v >= static_cast<double>(kCoordLim)) return kCoordLim;
    return static_cast<s64>(std::floor(v));
}

// 1/16 texels for a per-pixel S/Q.
inline s32 fix16(double v) {
    if (!(v > -1e8)) return v != v ? 0 : -100000000;
    if (v >= 1e8) return 100000000;
    s32 t = static_cast<s32>(v);
    if (t > v) --t;
    return t;
}

// ---- sprites -----------------------------------------------------------

void drawSprite(Draw& d, const Vertex& a, const Vertex& b) {
    const s32 x0 = a.x - d.ox, x1 = b.x - d.ox, y0 = a.y - d.oy, y1 = b.y - d.oy;
    s32 px0 = (std::min(x0, x1) + 7) >> 4, px1 = (std::max(x0, x1) + 7) >> 4;
    s32 py0 = (std::min(y0, y1) + 7) >> 4, py1 = (std::max(y0, y1) + 7) >> 4;
    px0 = std::max(px0, d.scx0);
    px1 = std::min(px1, d.scx1 + 1);
    py0 = std::max(py0, d.scy0);
    py1 = std::min(py1, d.scy1 + 1);
    if (px0 >= px1 || py0 >= py1) return;
    const u32 n = static_cast<u32>(px1 - px0);
    const u32 fcol = b.rgba;
    const u32 z = std::min(b.z, d.zmax);
    for (u32 i = 0; i < n; ++i) s_z[i] = z;

    if (!d.tme) {
        for (u32 i = 0; i < n; ++i) s_col[i] = fcol;
        for (s32 py = py0; py < py1; ++py) d.frag(d, static_cast<u32>(py), static_cast<u32>(px0), n, s_col, s_z);
        return;
    }

    // u(px) = U0 + (16 px + 8 - x0) (U1 - U0) / (x1 - x0) - 1/2, likewise v.
    s64 ua, ub, va, vb;
    if (d.fst) {
        ua = static_cast<s64>(a.u) << 32;
        ub = static_cast<s64>(b.u) << 32;
        va = static_cast<s64>(a.v) << 32;
        vb = static_cast<s64>(b.v) << 32;
    } else {
        ua = fixFromST(a.s, a.q, d.tex.w);
        ub = fixFromST(b.s, b.q, d.tex.w);
        va = fixFromST(a.t, a.q, d.tex.h);
        vb = fixFromST(b.t, b.q, d.tex.h);
    }
    s64 us = ua, du = 0, vs = va, dv = 0;
    constexpr s64 kHalfTexel = s64{8} << 32;
    if (x1 != x0) {
        const s32 sx = x1 > x0 ? 1 : -1;
        us = clamp64(ua + floorDiv(s128(px0 * 16 + 8 - x0) * (ub - ua) * sx, (x1 - x0) * sx), kCoordLim);
        du = clamp64(floorDiv(s128(ub - ua) * 16 * sx, (x1 - x0) * sx), s64{1} << 48);
    }
    if (y1 != y0) {
        const s32 sy = y1 > y0 ? 1 : -1;
        vs = clamp64(va + floorDiv(s128(py0 * 16 + 8 - y0) * (vb - va) * sy, (y1 - y0) * sy), kCoordLim);
        dv = clamp64(floorDiv(s128(vb - va) * 16 * sy, (y1 - y0) * sy), s64{1} << 48);
    }

    us -= kHalfTexel;
    vs -= kHalfTexel;
    const Tex& t = d.tex;
    s32 fuAny = 0;  // bilinear with every weight zero is the nearest texel
    for (u32 i = 0; i < n; ++i) {
        const s32 u = static_cast<s32>((us + static_cast<s64>(i) * du) >> 32);
        if (t.bilinear) {
            const s32 uu = u - 8;
            s_ucol0[i] = t.buf.col[wrapc(t.wu, uu >> 4)];
            s_ucol1[i] = t.buf.col[wrapc(t.wu, (uu >> 4) + 1)];
            s_wu[i] = static_cast<u64>(uu & 15) * kLanes;
            fuAny |= uu & 15;
        } else {
            s_ucol0[i] = t.buf.col[wrapc(t.wu, u >> 4)];
        }
    }
    // Modulating by 0x80 is the decal; decal with the texture's alpha is the texel itself.
    const u32 tfx = (d.tfx == 0 && fcol == 0x80808080) ? 1 : d.tfx;
    const CombineFn combine = (tfx == 1 && d.tcc) ? nullptr : kCombine[tfx][d.tcc];
    const SpriteNearestFn nearest = kSpriteNearest[t.kind];
    const SpriteBilinearFn bilinear = kSpriteBilinear[t.kind];
    for (s32 py = py0; py < py1; ++py) {
        const s32 v = static_cast<s32>((vs + static_cast<s64>(py - py0) * dv) >> 32);
        if (t.bilinear && (fuAny != 0 || ((v - 8) & 15) != 0)) {
            const s32 vv = v - 8;
            bilinear(t, n, t.buf.rowBase(static_cast<u32>(wrapc(t.wv, vv >> 4))),
                     t.buf.rowBase(static_cast<u32>(wrapc(t.wv, (vv >> 4) + 1))), static_cast<u32>(vv & 15), s_tex);
        } else {
            // Here floor(v / 16) is also the bilinear first row.
            nearest(t, n, t.buf.rowBase(static_cast<u32>(wrapc(t.wv, v >> 4))), s_tex);
        }
        if (combine) combine(n, s_tex, nullptr, fcol, s_col);
        d.frag(d, static_cast<u32>(py), static_cast<u32>(px0), n, combine ? s_col : s_tex, s_z);
    }
}

// ---- triangles ---------------------------------------------------------

// An integer attribute over the triangle, with 16 fraction bits, at the
// centre of pixel (px, py): (ref + (px - rx) gx + (py - ry) gy) >> 16.
struct Plane {
    s64 ref, gx, gy;
    s64 at(s64 dx, s64 dy) const { return (ref + dx * gx + dy * gy) >> 16; }
};
struct PlaneF {
    double ref, gx, gy;
};

struct TriSetup {
    s64 X[3], Y[3], area;
    s64 rx, ry;                     // reference pixel
    s64 e20ref, e01ref;             // barycentric numerators at the reference pixel
    s64 e20x, e20y, e01x, e01y;     // their steps per pixel
};

Plane makePlane(const TriSetup& s, s64 a0, s64 a1, s64 a2) {
    const s128 d1 = a1 - a0, d2 = a2 - a0;
    const s128 nref = d1 * s.e20ref + d2 * s.e01ref;
    const s128 nx = d1 * s.e20x + d2 * s.e01x, ny = d1 * s.e20y + d2 * s.e01y;
    Plane p;
    p.ref = clamp64((s128(a0) << 16) + floorDiv(nref * 65536, s.area), s64{1} << 50);
    p.gx = clamp64(floorDiv(nx * 65536, s.area), s64{1} << 48);
    p.gy = clamp64(floorDiv(ny * 65536, s.area), s64{1} << 48);
    return p;
}

PlaneF makePlaneF(const TriSetup& s, double a0, double a1, double a2) {
    const double d1 = a1 - a0, d2 = a2 - a0, ar = static_cast<double>(s.area);
    PlaneF p;
    p.ref = a0 + (d1 * static_cast<double>(s.e20ref) + d2 * static_cast<double>(s.e01ref)) / ar;
    p.gx = (d1 * static_cast<double>(s.e20x) + d2 * static_cast<double>(s.e01x)) / ar;
    p.gy = (d1 * static_cast<double>(s.e20y) + d2 * static_cast<double>(s.e01y)) / ar;
    return p;
}

inline u32 clampCh(s64 v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<u32>(v); }

void drawTriangle(Draw& d, const Vertex& va, const Vertex& vb, const Vertex& vc) {
    const Vertex* v[3] = {&va, &vb, &vc};
    const u32 flat = vc.rgba;  // flat shading takes the last vertex
    TriSetup s;
    for (int i = 0; i < 3; ++i) {
        s.X[i] = v[i]->x - d.ox;
        s.Y[i] = v[i]->y - d.oy;
    }
    s.area = (s.X[1] - s.X[0]) * (s.Y[2] - s.Y[0]) - (s.Y[1] - s.Y[0]) * (s.X[2] - s.X[0]);
    if (s.area == 0) return;
    if (s.area < 0) {
        std::swap(v[1], v[2]);
        std::swap(s.X[1], s.X[2]);
        std::swap(s.Y[1], s.Y[2]);
        s.area = -s.area;
    }
    const s64 minX = std::min({s.X[0], s.X[1], s.X[2]}), maxX = std::max({s.X[0], s.X[1], s.X[2]});
    const s64 minY = std::min({s.Y[0], s.Y[1], s.Y[2]}), maxY = std::max({s.Y[0], s.Y[1], s.Y[2]});
    const s64 bx0 = std::max<s64>((minX + 7) >> 4, d.scx0), bx1 = std::min<s64>((maxX - 8) >> 4, d.scx1);
    const s64 by0 = std::max<s64>((minY + 7) >> 4, d.scy0), by1 = std::min<s64>((maxY - 8) >> 4, d.scy1);
    if (bx0 > bx1 || by0 > by1) return;

    // Edge a->b at the centre of pixel (px, py): C + A px with
    // E = dx (16 py + 8 - Ya) - dy (16 px + 8 - Xa); inside when E >= t.
    struct Edge {
        s64 dx, dy, t;
    } e[3];
    for (int k = 0; k < 3; ++k) {
        const int a = k, b = (k + 1) % 3;
        e[k].dx = s.X[b] - s.X[a];
        e[k].dy = s.Y[b] - s.Y[a];
        const bool topLeft = e[k].dy < 0 || (e[k].dy == 0 && e[k].dx > 0);
        e[k].t = topLeft ? 0 : 1;
    }

    s.rx = bx0;
    s.ry = by0;
    // Barycentric numerators at the reference pixel's centre: E20 weighs
    // vertex 1, E01 vertex 2.
    auto edgeAt = [&](int a, int b, s64 px, s64 py) {
        return (s.X[b] - s.X[a]) * (py - s.Y[a]) - (s.Y[b] - s.Y[a]) * (px - s.X[a]);
    };
    s.e20ref = edgeAt(2, 0, s.rx * 16 + 8, s.ry * 16 + 8);
    s.e01ref = edgeAt(0, 1, s.rx * 16 + 8, s.ry * 16 + 8);
    s.e20x = -16 * (s.Y[0] - s.Y[2]);
    s.e20y = 16 * (s.X[0] - s.X[2]);
    s.e01x = -16 * (s.Y[1] - s.Y[0]);
    s.e01y = 16 * (s.X[1] - s.X[0]);

    const Plane pz = makePlane(s, v[0]->z, v[1]->z, v[2]->z);
    Plane pc[4];
    if (d.gouraud) {
        for (int ch = 0; ch < 4; ++ch)
            pc[ch] = makePlane(s, (v[0]->rgba >> (8 * ch)) & 0xFF, (v[1]->rgba >> (8 * ch)) & 0xFF,
                               (v[2]->rgba >> (8 * ch)) & 0xFF);
    }
    Plane pu{}, pv{};
    PlaneF ps{}, pt{}, pq{};
    double uScale = 0, vScale = 0;
    if (d.tme) {
        if (d.fst) {
            pu = makePlane(s, v[0]->u, v[1]->u, v[2]->u);
            pv = makePlane(s, v[0]->v, v[1]->v, v[2]->v);
        } else {
            ps = makePlaneF(s, v[0]->s, v[1]->s, v[2]->s);
            pt = makePlaneF(s, v[0]->t, v[1]->t, v[2]->t);
            pq = makePlaneF(s, v[0]->q, v[1]->q, v[2]->q);
            uScale = static_cast<double>(d.tex.w) * 16.0;
            vScale = static_cast<double>(d.tex.h) * 16.0;
        }
    }
    const CombineFn combine = d.tme ? kCombine[d.tfx][d.tcc] : nullptr;
    const GenericFn fetch = d.tme ? (d.tex.bilinear ? kGenericBilinear : kGenericNearest)[d.tex.kind] : nullptr;
    const s64 zmax = d.zmax;

    for (s64 py = by0; py <= by1; ++py) {
        s64 lo = bx0, hi = bx1;
        for (const Edge& ed : e) {
            // Only edge k's own vertex a enters C; recomputed per row.
            const int k = static_cast<int>(&ed - e);
            const s64 C = ed.dx * (py * 16 + 8 - s.Y[k]) - ed.dy * (8 - s.X[k]);
            const s64 A = -16 * ed.dy;
            if (A > 0) {
                lo = std::max<s64>(lo, static_cast<s64>(-floorDiv(-(ed.t - C), A)));
            } else if (A < 0) {
                hi = std::min<s64>(hi, static_cast<s64>(floorDiv(C - ed.t, -A)));
            } else if (C < ed.t) {
                hi = lo - 1;
            }
        }
        if (lo > hi) continue;
        const u32 n = static_cast<u32>(hi - lo + 1);
        const s64 dx0 = lo - s.rx, dy = py - s.ry;
        for (u32 i = 0; i < n; ++i) {
            const s64 zv = pz.at(dx0 + i, dy);
            s_z[i] = static_cast<u32>(zv < 0 ? 0 : zv > zmax ? zmax : zv);
        }
        if (d.gouraud) {
            for (u32 i = 0; i < n; ++i) {
                const s64 dxi = dx0 + i;
                s_vcol[i] = clampCh(pc[0].at(dxi, dy)) | (clampCh(pc[1].at(dxi, dy)) << 8) |
                            (clampCh(pc[2].at(dxi, dy)) << 16) | (clampCh(pc[3].at(dxi, dy)) << 24);
            }
        }
        const u32* vcol = d.gouraud ? s_vcol : nullptr;
        if (d.tme) {
            if (d.fst) {
                for (u32 i = 0; i < n; ++i) {
                    s_tu[i] = static_cast<s32>(std::clamp<s64>(pu.at(dx0 + i, dy) - 8, -100000000, 100000000));
                    s_tv[i] = static_cast<s32>(std::clamp<s64>(pv.at(dx0 + i, dy) - 8, -100000000, 100000000));
                }
            } else {
                const double fdy = static_cast<double>(dy), fdx = static_cast<double>(dx0);
                const double s0 = ps.ref + fdy * ps.gy + fdx * ps.gx;
                const double t0 = pt.ref + fdy * pt.gy + fdx * pt.gx;
                const double q0 = pq.ref + fdy * pq.gy + fdx * pq.gx;
                for (u32 i = 0; i < n; ++i) {
                    const double fi = static_cast<double>(i);
                    const double q = q0 + fi * pq.gx;
                    s_tu[i] = fix16((s0 + fi * ps.gx) / q * uScale - 8.0);
                    s_tv[i] = fix16((t0 + fi * pt.gx) / q * vScale - 8.0);
                }
            }
            fetch(d.tex, n, s_tex);
            combine(n, s_tex, vcol, flat, s_col);
        } else if (vcol) {
            for (u32 i = 0; i < n; ++i) s_col[i] = vcol[i];
        } else {
            for (u32 i = 0; i < n; ++i) s_col[i] = flat;
        }
        d.frag(d, static_cast<u32>(py), static_cast<u32>(lo), n, s_col, s_z);
    }
}

}  // namespace

void drawReset() { s_palKey = PalKey{}; }

void drawPrimitive(u32 type) {
    Chip& g = g_chip;
    const u32 attr = (g.prmodecont & 1) ? static_cast<u32>(g.prim) : static_cast<u32>(g.prmode);
    const u32 nv = type == 0 ? 1 : (type == 6 || type == 1 || type == 2) ? 2 : 3;
    Draw d;
    if (!setupDraw(d, attr, g.vq[nv - 1])) return;
    switch (type) {
        case 0: {  // a point: the pixel a one-pixel sprite at its position covers
            Vertex b = g.vq[0];
            b.x += 16;
            b.y += 16;
            drawSprite(d, g.vq[0], b);
            break;
        }
        case 3: case 4: case 5: drawTriangle(d, g.vq[0], g.vq[1], g.vq[2]); break;
        case 6: drawSprite(d, g.vq[0], g.vq[1]); break;
        default: break;  // lines are not drawn
    }
}

}  // namespace gsi
