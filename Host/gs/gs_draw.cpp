// The span kernels. A primitive is drawn a row at a time: the texels of
// the row are fetched (and filtered) into an array, the texture function
// combines them with the vertex colour, and one pass over the row tests,
// blends and writes four pixels at a time in vector registers. Each stage
// picks its variant per primitive, so the per-pixel loops carry only
// well-predicted branches. gs_reference.cpp is the per-pixel yardstick
// these must match bit for bit.
#include <algorithm>
#include <array>
#include <utility>

#include "Host/gs/gs_raster.h"

namespace gsi {
namespace {

// Integer vectors (GCC/Clang vector extensions: the same lane arithmetic
// on any machine).
typedef u32 v4u __attribute__((vector_size(16)));
typedef s32 v4s __attribute__((vector_size(16)));
typedef u8 v16u8 __attribute__((vector_size(16)));
typedef s16 v8s16 __attribute__((vector_size(16)));
typedef u16 v8u16 __attribute__((vector_size(16)));
typedef s32 v8s32 __attribute__((vector_size(32)));
typedef u64 v2u64 __attribute__((vector_size(16)));

inline v4u load4(const void* p) {
    v4u v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store4(void* p, v4u v) { std::memcpy(p, &v, sizeof v); }
inline v8u16 load8(const u64* p) {
    v8u16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline v4u mask4(v4s m) { return reinterpret_cast<v4u>(m); }

// Bytes of two pixels as 16-bit lanes, and back.
inline v8u16 widenLo(v4u v) {
    const v16u8 b = reinterpret_cast<v16u8>(v);
    return reinterpret_cast<v8u16>(
        __builtin_shufflevector(b, v16u8{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}
inline v8u16 widenHi(v4u v) {
    const v16u8 b = reinterpret_cast<v16u8>(v);
    return reinterpret_cast<v8u16>(
        __builtin_shufflevector(b, v16u8{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
}
// The low byte of each lane.
template <class V>
inline v4u narrow(V lo, V hi) {
    return reinterpret_cast<v4u>(__builtin_shufflevector(reinterpret_cast<v16u8>(lo), reinterpret_cast<v16u8>(hi), 0,
                                                         2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30));
}
inline v8s16 clamp255(v8s16 v) {
    v = v < 0 ? 0 : v;
    return v > 255 ? 255 : v;
}
// Each 16-bit lane clamped to [0, 255], as bytes.
inline v4u packSat(v8s16 lo, v8s16 hi) {
#if defined(__SSE2__)
    return reinterpret_cast<v4u>(__builtin_ia32_packuswb128(lo, hi));
#else
    return narrow(clamp255(lo), clamp255(hi));
#endif
}
template <class V>
inline V alphas(V v) {
    return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7);
}

// Four pixels of 32-bit channels, each clamped to 0-255, as bytes.
inline v4u packBytes(v4s a, v4s b, v4s c, v4s d) {
#if defined(__SSE2__)
    return reinterpret_cast<v4u>(
        __builtin_ia32_packuswb128(__builtin_ia32_packssdw128(a, b), __builtin_ia32_packssdw128(c, d)));
#else
    const v4s px[4] = {a, b, c, d};
    v4u out;
    for (int p = 0; p < 4; ++p) {
        u32 w = 0;
        for (int k = 0; k < 4; ++k) w |= static_cast<u32>(px[p][k] < 0 ? 0 : px[p][k] > 255 ? 255 : px[p][k]) << (8 * k);
        out[p] = w;
    }
    return out;
#endif
}

// floor(a b / 65536) per lane.
inline v8s16 mulhi(v8s16 a, v8s16 b) {
#if defined(__SSE2__)
    return __builtin_ia32_pmulhw128(a, b);
#else
    return __builtin_convertvector(
        (__builtin_convertvector(a, v8s32) * __builtin_convertvector(b, v8s32)) >> 16, v8s16);
#endif
}

// Span scratch. Loops go four pixels at a time and the frame passes work
// on groups of four or eight from x & ~3 or x & ~7, so arrays have room
// before and after.
constexpr u32 kSpan = 2048;
constexpr u32 kPad = 8;
alignas(16) u32 s_texBuf[kSpan + 2 * kPad], s_colBuf[kSpan + 2 * kPad], s_zBuf[kSpan + 2 * kPad];
u32* const s_tex = s_texBuf + kPad;
u32* const s_col = s_colBuf + kPad;
u32* const s_z = s_zBuf + kPad;
alignas(16) u32 s_vcol[kSpan + kPad];
s32 s_tu[kSpan + kPad], s_tv[kSpan + kPad];
alignas(16) double s_su[kSpan], s_sv[kSpan];  // S/Q and T/Q in 1/16 texels
u32 s_ucol0[kSpan + 2 * kPad], s_ucol1[kSpan + 2 * kPad];
// Per column: how many texels from it lie side by side in memory (up to 32).
u8 s_run[kSpan + 2 * kPad];
// Bilinear weights (sixteenths) towards the second column and row, one
// per colour channel.
alignas(16) u64 s_wu[kSpan + 2 * kPad];
// Bilinear sprites filter along u once per texel row: the distinct texel
// columns of the sprite in the order its pixels use them (s_lcol, offsets
// in the row), each pixel's two of them (s_j0, s_j1), a texel row's texels
// at those columns (s_lrow) and two rows filtered along u, unshifted, four
// 16-bit channels a pixel (s_h).
u32 s_lcol[2 * kSpan + 2 * kPad];
u8 s_lrun[2 * kSpan + 2 * kPad];
u16 s_j0[kSpan + kPad], s_j1[kSpan + kPad];
bool s_grun[kSpan / 4 + kPad];  // per group of four: its first columns run on
alignas(16) u32 s_lrow[2 * kSpan + 2 * kPad];
alignas(16) u64 s_h[2][kSpan + kPad];
constexpr u64 kLanes = 0x0001000100010001;

// ---- bilinear filter ---------------------------------------------------

// First along u, then along v; the sums are those of the 2-D weights
// (16 - fu)(16 - fv) ... fu fv, which total 256. wu: pixels 0-1 and 2-3.
inline v4u lerp4(v4u c00, v4u c10, v4u c01, v4u c11, v8u16 wuLo, v8u16 wuHi, v8u16 wvLo, v8u16 wvHi) {
    auto half = [](v8u16 a, v8u16 b, v8u16 c, v8u16 d, v8u16 wu, v8u16 wv) {
        const v8u16 top = a * (16 - wu) + b * wu, bottom = c * (16 - wu) + d * wu;
        return (top * (16 - wv) + bottom * wv) >> 8;
    };
    return narrow(half(widenLo(c00), widenLo(c10), widenLo(c01), widenLo(c11), wuLo, wvLo),
                  half(widenHi(c00), widenHi(c10), widenHi(c01), widenHi(c11), wuHi, wvHi));
}

// ---- texel fetch -------------------------------------------------------

// Sprites: u depends only on x, v only on the row, so column offsets are
// made once per sprite and row bases once per row.
using SpriteNearestFn = void (*)(const Tex&, u32 n, u32 rb, u32* out);
// How a bilinear sprite's pixels take their two columns: any two, the
// next two along (pixel i: i and i + 1), or two neighbours (j and j + 1),
// in most groups of four running on through the group (j + k and
// j + k + 1 for pixel k, as in a copy scaled by 4/3; s_grun).
enum ColumnPairs { kAnyPair, kLinear, kNeighbours, kGroupRuns };
using FilterRowFn = void (*)(const Tex&, u32 n, u32 m, ColumnPairs pairs, u32 rb, u64* h);
using GenericFn = void (*)(const Tex&, u32 n, u32* out);  // from s_tu / s_tv

// 4-bit texels two at a time: the colours of byte b's two (low nibble
// first), made from the palette when a large sprite needs them.
alignas(16) u64 s_pairs[256];
u32 s_pairsSerial = 0;  // the palette they were made from (Tex::palSerial); 0 none
bool s_usePairs = false;

void makePairs(const Tex& t) {
    if (s_pairsSerial == t.palSerial) return;
    for (u32 b = 0; b < 256; ++b) s_pairs[b] = t.pal[b & 15] | u64{t.pal[b >> 4]} << 32;
    s_pairsSerial = t.palSerial;
}

// Texel formats whose groups of side-by-side texels load at once.
constexpr bool loadsRuns(TexKind k) { return k == kT32 || k == kT24 || k == kT8 || k == kT4; }

// The texels at column offsets cols[0, n) of the row at rb; runs[i]: how
// many texels from column i lie side by side. A run of four or more loads
// in groups of four, the last group ending where the run ends; texels
// apart load one by one.
template <TexKind K>
inline void fetchRow(const Tex& t, u32 n, u32 rb, const u32* cols, const u8* runs, u32* out) {
    const u32 mask = t.buf.mask;
    if constexpr (!loadsRuns(K)) {
        for (u32 i = 0; i < n; ++i) out[i] = texelAt<K>(t, (rb + cols[i]) & mask);
        return;
    }
    for (u32 i = 0; i < n;) {
        u32 a = (rb + cols[i]) & mask;
        u32 r = runs[i];
        if constexpr (K == kT4) {
            if (r >= 4 && s_usePairs && (a & 1) != 0) {
                // From an odd nibble: the first alone, then pairs.
                out[i++] = t.pal[ld4(a++)];
                --r;
            }
        }
        if (r < 4) {
            // Texels apart: four at a time while four remain.
            const u32 k1 = i + 4 <= n ? 4 : 1;
            for (u32 k = 0; k < k1; ++k) out[i + k] = texelAt<K>(t, (rb + cols[i + k]) & mask);
            i += k1;
            continue;
        }
        // Four texels from column i + k of the run (k <= r - 4).
        auto four = [&](u32 k) {
            if constexpr (K == kT4) {
                // Four nibbles from an even or an odd one: two or three bytes.
                const u32 b = a + k;
                const u8* p = g_mem + (b >> 1);
                const u32 w = (p[0] | u32{p[1]} << 8 | ((b & 1) ? u32{p[2]} << 16 : 0)) >> ((b & 1) * 4);
                store4(out + i + k,
                       v4u{t.pal[w & 15], t.pal[(w >> 4) & 15], t.pal[(w >> 8) & 15], t.pal[(w >> 12) & 15]});
            } else if constexpr (K == kT8) {
                const u8* p = g_mem + a + k;
                store4(out + i + k, v4u{t.pal[p[0]], t.pal[p[1]], t.pal[p[2]], t.pal[p[3]]});
            } else if constexpr (K == kT24) {
                const v4u c = load4(g_mem + a + 4 * k) & 0xFFFFFF;
                const v4u zero = t.aem ? mask4(c == 0) : v4u{};
                store4(out + i + k, c | (~zero & t.ta0));
            } else {
                store4(out + i + k, load4(g_mem + a + 4 * k));
            }
        };
        if (K == kT4 && s_usePairs) {
            // Two texels a byte, from an even nibble.
            const u8* p = g_mem + (a >> 1);
            u32 k = 0;
            for (; k + 4 <= r; k += 4)
                store4(out + i + k, reinterpret_cast<v4u>(v2u64{s_pairs[p[k / 2]], s_pairs[p[k / 2 + 1]]}));
            for (; k + 2 <= r; k += 2) std::memcpy(out + i + k, &s_pairs[p[k / 2]], 8);
            if (k < r) out[i + k] = t.pal[p[k / 2] & 15];
        } else {
            for (u32 k = 0; k + 4 <= r; k += 4) four(k);
            if (r % 4 != 0) four(r - 4);
        }
        i += r;
    }
}

template <TexKind K>
void spriteNearest(const Tex& t, u32 n, u32 rb, u32* out) {
    fetchRow<K>(t, n, rb, s_ucol0, s_run, out);
}

// The fetched texel row (s_lrow) filtered along u into h: for pixel i,
// texel j0 (16 - fu) + texel j1 fu per channel.
template <ColumnPairs P>
void pairRow(u32 n, u64* h) {
    for (u32 i = 0; i < n; i += 4) {
        v4u c0, c1;
        if (P == kLinear) {
            c0 = load4(s_lrow + i);
            c1 = load4(s_lrow + i + 1);
        } else if (P == kGroupRuns && s_grun[i / 4]) {
            c0 = load4(s_lrow + s_j0[i]);
            c1 = load4(s_lrow + s_j0[i] + 1);
        } else if (P != kAnyPair) {
            // Each pixel's two texels in one load, then split.
            u64 p[4];
            for (u32 k = 0; k < 4; ++k) std::memcpy(&p[k], s_lrow + s_j0[i + k], 8);
            const v4u a = reinterpret_cast<v4u>(v2u64{p[0], p[1]}), b = reinterpret_cast<v4u>(v2u64{p[2], p[3]});
            c0 = __builtin_shufflevector(a, b, 0, 2, 4, 6);
            c1 = __builtin_shufflevector(a, b, 1, 3, 5, 7);
        } else {
            c0 = v4u{s_lrow[s_j0[i]], s_lrow[s_j0[i + 1]], s_lrow[s_j0[i + 2]], s_lrow[s_j0[i + 3]]};
            c1 = v4u{s_lrow[s_j1[i]], s_lrow[s_j1[i + 1]], s_lrow[s_j1[i + 2]], s_lrow[s_j1[i + 3]]};
        }
        const v8u16 wuLo = load8(s_wu + i), wuHi = load8(s_wu + i + 2);
        const v8u16 lo = widenLo(c0) * (16 - wuLo) + widenLo(c1) * wuLo;
        const v8u16 hi = widenHi(c0) * (16 - wuHi) + widenHi(c1) * wuHi;
        std::memcpy(h + i, &lo, sizeof lo);
        std::memcpy(h + i + 2, &hi, sizeof hi);
    }
}

// One texel row (row base rb) filtered along u into h; `m` columns are
// fetched.
template <TexKind K>
void filterRow(const Tex& t, u32 n, u32 m, ColumnPairs pairs, u32 rb, u64* h) {
    fetchRow<K>(t, m, rb, s_lcol, s_lrun, s_lrow);
    switch (pairs) {
        case kLinear: pairRow<kLinear>(n, h); break;
        case kGroupRuns: pairRow<kGroupRuns>(n, h); break;
        case kNeighbours: pairRow<kNeighbours>(n, h); break;
        default: pairRow<kAnyPair>(n, h); break;
    }
}

// Two filtered rows blended along v: (h0 (16 - fv) + h1 fv) >> 8, the
// sums of the 2-D weights, which total 256, so at most 255 and the
// saturating pack is the narrowing. Four pixels.
inline v4u blend4(const u64* h0, const u64* h1, v8u16 wv) {
    const v8u16 lo = (load8(h0) * (16 - wv) + load8(h1) * wv) >> 8;
    const v8u16 hi = (load8(h0 + 2) * (16 - wv) + load8(h1 + 2) * wv) >> 8;
    return packSat(reinterpret_cast<v8s16>(lo), reinterpret_cast<v8s16>(hi));
}

// The result's bits outside `keep` are those of `set`.
void blendRows(u32 n, const u64* h0, const u64* h1, u32 fv, u32 keep, u32 set, u32* out) {
    const v8u16 wv = v8u16{} + static_cast<u16>(fv);
    for (u32 i = 0; i < n; i += 4) {
        store4(out + i, (blend4(h0 + i, h1 + i, wv) & keep) | set);
    }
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
    for (u32 i = 0; i < n; i += 4) {
        v4u c00, c10, c01, c11;
        alignas(16) u64 wu[4], wv[4];
        for (u32 k = 0; k < 4; ++k) {
            const s32 uu = s_tu[i + k] - 8, vv = s_tv[i + k] - 8;
            const s32 u0 = wrapc(t.wu, uu >> 4), u1 = wrapc(t.wu, (uu >> 4) + 1);
            const s32 v0 = wrapc(t.wv, vv >> 4), v1 = wrapc(t.wv, (vv >> 4) + 1);
            const u32 r0 = t.buf.rowBase(static_cast<u32>(v0)), r1 = t.buf.rowBase(static_cast<u32>(v1));
            const u32 a = t.buf.col[u0], b = t.buf.col[u1];
            c00[k] = texelAt<K>(t, (r0 + a) & m);
            c10[k] = texelAt<K>(t, (r0 + b) & m);
            c01[k] = texelAt<K>(t, (r1 + a) & m);
            c11[k] = texelAt<K>(t, (r1 + b) & m);
            wu[k] = static_cast<u64>(uu & 15) * kLanes;
            wv[k] = static_cast<u64>(vv & 15) * kLanes;
        }
        store4(out + i, lerp4(c00, c10, c01, c11, load8(wu), load8(wu + 2), load8(wv), load8(wv + 2)));
    }
}

constexpr SpriteNearestFn kSpriteNearest[5] = {spriteNearest<kT32>, spriteNearest<kT24>, spriteNearest<kT16>,
                                               spriteNearest<kT8>, spriteNearest<kT4>};
constexpr FilterRowFn kFilterRow[5] = {filterRow<kT32>, filterRow<kT24>, filterRow<kT16>, filterRow<kT8>,
                                       filterRow<kT4>};
constexpr GenericFn kGenericNearest[5] = {genericNearest<kT32>, genericNearest<kT24>, genericNearest<kT16>,
                                          genericNearest<kT8>, genericNearest<kT4>};
constexpr GenericFn kGenericBilinear[5] = {genericBilinear<kT32>, genericBilinear<kT24>, genericBilinear<kT16>,
                                           genericBilinear<kT8>, genericBilinear<kT4>};

// ---- colour combine (TFX) ----------------------------------------------

// Products of channels fit 16 bits; >> 7 leaves at most 508.
inline v8s16 mul7(v8u16 a, v8u16 b) { return clamp255(reinterpret_cast<v8s16>((a * b) >> 7)); }

template <u32 Tfx, bool Tcc>
void combineT(u32 n, const u32* tex, const u32* vcol, u32 fcol, u32* out) {
    const v4u flat = v4u{} + fcol;
    for (u32 i = 0; i < n; i += 4) {
        const v4u t = load4(tex + i), f = vcol ? load4(vcol + i) : flat;
        auto rgb = [](v8u16 tc, v8u16 fc) {
            if constexpr (Tfx == 0) return mul7(fc, tc);
            else if constexpr (Tfx == 1) return reinterpret_cast<v8s16>(tc);
            else return clamp255(mul7(fc, tc) + reinterpret_cast<v8s16>(alphas(fc)));
        };
        const v4u c = narrow(rgb(widenLo(t), widenLo(f)), rgb(widenHi(t), widenHi(f)));
        const v4u fa = f >> 24, ta = t >> 24;
        v4u a = fa;
        if constexpr (Tcc && Tfx == 0) {
            a = c >> 24;
        } else if constexpr (Tcc && Tfx == 2) {
            const v4u sum = ta + fa;
            a = sum > 255 ? 255 : sum;
        } else if constexpr (Tcc) {
            a = ta;
        }
        store4(out + i, (c & 0xFFFFFF) | (a << 24));
    }
}

using CombineFn = void (*)(u32 n, const u32* tex, const u32* vcol, u32 fcol, u32* out);
constexpr CombineFn kCombine[4][2] = {{combineT<0, false>, combineT<0, true>},
                                      {combineT<1, false>, combineT<1, true>},
                                      {combineT<2, false>, combineT<2, true>},
                                      {combineT<3, false>, combineT<3, true>}};

// ---- blending ----------------------------------------------------------

enum BlendKind : u32 { kNoBlend, kAnyBlend, kAlphaBlend };  // kAlphaBlend: (Cs - Cd) As >> 7 + Cd

// What the alphas a primitive's pixels can reach the tests and the blend
// with allow. none: each fails the alpha test, which then writes nothing,
// so the primitive draws nothing. alpha80: every pixel written has alpha
// 0x80, where the alpha blend (Cs - Cd) 0x80 >> 7 + Cd is the source
// itself. ate: some fail the alpha test (else the test is none).
struct SourceAlpha {
    bool none, alpha80, ate;
};

SourceAlpha sourceAlpha(const Draw& d, const AlphaSet& alphas) {
    AlphaSet pass = AlphaSet::range(d.aLo, d.aHi);
    if (d.aInvert) pass = ~pass;
    const bool ate = d.ate && !(alphas & ~pass).empty();
    const AlphaSet written = ate && d.afail == 0 ? alphas & pass : alphas;
    AlphaSet other80;
    other80.add(0x80);
    return SourceAlpha{written.empty(), (written & ~other80).empty(), ate};
}

// The alphas of a primitive of vertex colour fcol after the texture
// function; Gouraud shading gives any.
AlphaSet primitiveAlphas(const Draw& d, u32 fcol) {
    const u32 fa = fcol >> 24;
    AlphaSet out;
    if (d.gouraud) return AlphaSet::all();
    if (!d.tme || !d.tcc) {
        out.add(fa);
    } else if (d.tfx == 1 || d.tfx == 3 || (d.tfx == 0 && fa == 0x80) || (d.tfx == 2 && fa == 0)) {
        out = d.tex.alphas;
    } else {
        // Each alpha through the function, or, for many, the range
        // between the least's and the greatest's (it rises with the alpha).
        auto f = [&](u32 ta) {
            const u32 a = d.tfx == 0 ? (fa * ta) >> 7 : ta + fa;
            return a > 255 ? 255 : a;
        };
        if (d.tex.alphas.count() <= 8) {
            d.tex.alphas.each([&](u32 ta) { out.add(f(ta)); });
        } else {
            out = AlphaSet::range(static_cast<s32>(f(d.tex.alphas.least())), static_cast<s32>(f(d.tex.alphas.greatest())));
        }
    }
    return out;
}

BlendKind blendKind(const Draw& d, const SourceAlpha& sa) {
    if (!d.abe) return kNoBlend;
    if (d.sa == 0 && d.sb == 1 && d.sc == 0 && d.sd == 1) return sa.alpha80 ? kNoBlend : kAlphaBlend;
    return kAnyBlend;
}

// The operand selectors as lane masks, made once per row.
struct Blender {
    v8s16 aS, aD, bS, bD, dS, dD, cS, cD, fix;
    v4u adKeep, ad80;  // 24-bit frames read Ad as 0x80
    bool clamp, pabe;

    explicit Blender(const Draw& d) {
        auto m = [](bool on) { return on ? ~v8s16{} : v8s16{}; };
        aS = m(d.sa == 0), aD = m(d.sa == 1), bS = m(d.sb == 0), bD = m(d.sb == 1);
        dS = m(d.sd == 0), dD = m(d.sd == 1), cS = m(d.sc == 0), cD = m(d.sc == 1);
        fix = v8s16{} + static_cast<s16>(d.fix);
        ad80 = v4u{} + (d.adOr ? 0x80000000u : 0u);
        adKeep = v4u{} + (d.adOr ? 0x00FFFFFFu : 0xFFFFFFFFu);
        clamp = d.clamp;
        pabe = d.pabe;
    }

    // Four source colours over four destination colours (32-bit);
    // RGB from the blend, alpha from the source.
    // Plain: COLCLAMP on, no PABE, a frame with alpha.
    template <BlendKind K, bool Plain = false>
    v4u blend(v4u c, v4u dst) const {
        const v4u cd32 = Plain ? dst : (dst & adKeep) | ad80;
        auto half = [&](v8s16 cs, v8s16 cd) {
            v8s16 a, b, dv, cc;
            if constexpr (K == kAlphaBlend) {
                a = cs, b = cd, dv = cd, cc = alphas(cs);
            } else {
                a = (cs & aS) | (cd & aD);
                b = (cs & bS) | (cd & bD);
                dv = (cs & dS) | (cd & dD);
                cc = (alphas(cs) & cS) | (alphas(cd) & cD) | fix;
            }
            // floor((A - B) C / 128): (A - B) << 7 and C << 2 fit 16 bits.
            return mulhi((a - b) << 7, cc << 2) + dv;
        };
        const v8s16 lo = half(reinterpret_cast<v8s16>(widenLo(c)), reinterpret_cast<v8s16>(widenLo(cd32)));
        const v8s16 hi = half(reinterpret_cast<v8s16>(widenHi(c)), reinterpret_cast<v8s16>(widenHi(cd32)));
        // Without COLCLAMP each channel keeps its low 8 bits.
        v4u r = ((Plain || clamp ? packSat(lo, hi) : narrow(lo, hi)) & 0xFFFFFF) | (c & 0xFF000000);
        if (!Plain && pabe) {
            const v4u plain = mask4(reinterpret_cast<v4s>(c) >= 0);  // alpha below 0x80: not blended
            r = (r & ~plain) | (c & plain);
        }
        return r;
    }
};

// ---- per-pixel tests and the write -------------------------------------

using FrameFn = void (*)(const Draw&, u32 y, u32 x0, u32 n, const u32* col, const u32* zarr);

// A cache line holds two rows of a block, and the next block along a row
// lies elsewhere in the page, which the hardware does not guess: while a
// row is drawn, the lines of the same pixels two rows on are asked for
// (inside the drawing loops: a loop of nothing but these is dropped).
inline void prefetchAt(const Buf& b, u32 rb, u32 x) { __builtin_prefetch(g_mem + b.at(rb, x), 1); }

// 16-bit frames go a pixel at a time (32-bit ones, below, four at a time).
template <ZKind Z, bool Ate, bool ZTest, bool Blend>
void frame16(const Draw& d, u32 y, u32 x0, u32 n, const u32* col, const u32* zarr) {
    // Locals, so that stores into local memory do not force reloads.
    const Buf fb = d.fb, zb = d.zb;
    const u32 fbRow = fb.rowBase(y);
    const u32 zRow = Z != kZNone ? zb.rowBase(y) : 0;
    const bool date = d.date, zgreater = d.zgreater, zwrite = d.zwrite, readDst = d.readDst;
    const u32 afail = d.afail, datm = d.datm, keep0 = d.keep, keepRgb = d.keepRgb, fba = d.fba;
    const Blender blender(d);
    for (u32 i = 0; i < n; ++i) {
        const u32 x = x0 + i;
        u32 c = col[i];
        u32 keep = keep0;
        bool zw = zwrite, fw = true;
        if constexpr (Ate) {
            if (!alphaPass(d, c >> 24)) {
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
        const u32 dst = readDst ? ld16(fa) : 0;
        if (date && ((dst >> 15) & 1) != datm) continue;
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
        if constexpr (Blend) {
            const u32 dc = ((dst & 0x1F) << 3) | ((dst & 0x3E0) << 6) | ((dst & 0x7C00) << 9) |
                           ((dst & 0x8000) ? 0x80000000u : 0);
            c = blender.blend<kAnyBlend>(v4u{} + c, v4u{} + dc)[0];
        }
        const u32 out = ((c >> 3) & 0x1F) | ((c >> 6) & 0x3E0) | ((c >> 9) & 0x7C00) | ((((c >> 24) | fba) & 0x80) << 8);
        st16(fa, (out & ~keep) | (dst & keep));
    }
}

template <ZKind Z>
inline v4u loadZ(u32 za) {
    if constexpr (Z == kZ16) {
        u64 q;
        std::memcpy(&q, g_mem + za, 8);
        const v8u16 h = reinterpret_cast<v8u16>(v2u64{q, 0});
        return reinterpret_cast<v4u>(__builtin_shufflevector(h, v8u16{}, 0, 8, 1, 9, 2, 10, 3, 11));
    } else {
        return load4(g_mem + za);
    }
}

template <ZKind Z>
inline void storeZ(u32 za, v4u v) {
    if constexpr (Z == kZ16) {
        // Values up to 0xFFFF: biased into the signed pack's range and back.
#if defined(__SSE2__)
        const v4s b = reinterpret_cast<v4s>(v) - 0x8000;
        const v8s16 p = __builtin_ia32_packssdw128(b, b) ^ static_cast<s16>(-0x8000);
#else
        const v8u16 h = reinterpret_cast<v8u16>(v);
        const v8u16 p = __builtin_shufflevector(h, h, 0, 2, 4, 6, 0, 2, 4, 6);
#endif
        const u64 q = reinterpret_cast<v2u64>(p)[0];
        std::memcpy(g_mem + za, &q, 8);
    } else {
        store4(g_mem + za, v);
    }
}

// z >= zd or z > zd per lane. 16- and 24-bit depths compare as signed,
// z >= zd as z > zd - 1: bias 1 for GEQUAL, 0 for GREATER.
template <ZKind Z>
inline v4u depthPass(v4u z, v4u zd, bool greater, v4s bias) {
    if constexpr (Z == kZ32) {
        return greater ? mask4(z > zd) : mask4(z >= zd);
    } else {
        return mask4(reinterpret_cast<v4s>(z) > reinterpret_cast<v4s>(zd) - bias);
    }
}

// 32-bit (and 24-bit) frames: four pixels at a time. A group of four from
// a multiple of four lies in one block row in every layout, so its frame
// and depth values are one contiguous load and store; lanes outside the
// span keep what memory holds.
// Plain: no destination alpha test, FBA, PABE or 24-bit frame, and
// COLCLAMP on, as the program draws nearly everything.
template <ZKind Z, bool Ate, bool ZTest, BlendKind B, bool Plain>
void frame32(const Draw& d, u32 y, u32 x0, u32 n, const u32* col, const u32* zarr) {
    const Buf fb = d.fb, zb = d.zb;
    const u32 fbRow = fb.rowBase(y);
    const u32 zRow = Z != kZNone ? zb.rowBase(y) : 0;
    const u32 g0 = x0 & ~3u, s = x0 - g0, m = (n + s + 3) & ~3u;  // lanes j = x - g0 in [0, m)
    const u32* colJ = col - s;
    const u32* zJ = zarr - s;
    const bool date = d.date, zgreater = d.zgreater;
    const v4u datm = v4u{} + d.datm, keep0 = v4u{} + d.keep, fbaBits = v4u{} + (d.fba << 24);
    const v4u zwOn = v4u{} + (d.zwrite ? 0xFFFFFFFF : 0);
    // What a failed alpha test still writes.
    const v4u failFb = v4u{} + (d.afail == 1 || d.afail == 3 ? 0xFFFFFFFF : 0);
    const v4u failZ = v4u{} + (d.afail == 2 ? 0xFFFFFFFF : 0);
    const v4u failRgb = v4u{} + (d.afail == 3 ? 0xFF000000 : 0);
    const v4s zBias = v4s{} + (zgreater ? 0 : 1);
    const v4s aLo1 = v4s{} + (d.aLo - 1), aHi1 = v4s{} + (d.aHi + 1);
    const v4u aInv = v4u{} + (d.aInvert ? 0xFFFFFFFF : 0);
    const Blender blender(d);
    const v4s lane = {0, 1, 2, 3};
    const s32 first = static_cast<s32>(s), end = static_cast<s32>(s + n);
    // Nothing tested or blended: whole groups are the colours themselves
    // but for the bits kept.
    constexpr bool kSets = Plain && B == kNoBlend && Z == kZNone && !Ate;
    const bool keepsBits = d.keep != 0;
    const u32 fbAhead = fb.rowBase(y + 2), zAhead = Z != kZNone ? zb.rowBase(y + 2) : 0;
    for (u32 j = 0; j < m; j += 4) {
        const u32 x = g0 + j;
        prefetchAt(fb, fbAhead, x);
        if constexpr (Z != kZNone) prefetchAt(zb, zAhead, x);
        if (kSets && j >= s && j + 4 <= s + n) {
            u8* p = g_mem + fb.at(fbRow, x);
            const v4u c = load4(colJ + j);
            store4(p, keepsBits ? (c & ~keep0) | (load4(p) & keep0) : c);
            continue;
        }
        v4u ok = ~v4u{};
        if (j == 0 || j + 4 > s + n) {
            const v4s jj = lane + static_cast<s32>(j);
            ok = mask4(jj >= first) & mask4(jj < end);
        }
        const v4u c = load4(colJ + j);
        v4u ap = ~v4u{};
        if constexpr (Ate) {
            const v4s a = reinterpret_cast<v4s>(c >> 24);
            ap = (mask4(a > aLo1) & mask4(aHi1 > a)) ^ aInv;
        }
        const u32 fa = fb.at(fbRow, x);
        const v4u dst = load4(g_mem + fa);
        if (!Plain && date) ok &= mask4((dst >> 31) == datm);
        v4u cur = dst;
        if constexpr (Z != kZNone) {
            const u32 za = zb.at(zRow, x);
            const v4u zraw = loadZ<Z>(za), z = load4(zJ + j);
            const v4u zd = Z == kZ24 ? (zraw & 0xFFFFFF) : zraw;
            if constexpr (ZTest) ok &= depthPass<Z>(z, zd, zgreater, zBias);
            const v4u zw = ok & zwOn & (ap | failZ);
            const v4u znew = Z == kZ24 ? ((zraw & 0xFF000000) | z) : z;
            storeZ<Z>(za, (znew & zw) | (zraw & ~zw));
            cur = load4(g_mem + fa);  // the depth buffer may be the frame's memory
        }
        const v4u fw = ok & (ap | failFb);
        v4u src = c;
        if constexpr (B != kNoBlend) src = blender.blend<B, Plain>(c, dst);
        const v4u keep = keep0 | (~ap & failRgb);
        if constexpr (!Plain) src |= fbaBits;
        store4(g_mem + fa, (((src & ~keep) | (dst & keep)) & fw) | (cur & ~fw));
    }
}

// No lane set.
inline bool none(v4u m) {
#if defined(__SSE2__)
    return __builtin_ia32_movmskps(reinterpret_cast<__attribute__((vector_size(16))) float>(m)) == 0;
#else
    return (m[0] | m[1] | m[2] | m[3]) == 0;
#endif
}

// Sprites, plain, with depth written to memory apart from the frame, and
// a failed alpha test writing nothing, as the program draws its cells:
// eight pixels at a time from a multiple of eight (one block row in every
// layout, so one load and store each of frame and depth), and a group
// where no pixel passes the tests is left as it is. A sprite has one
// depth, zarr[0].
template <ZKind Z, bool Ate, bool ZTest, BlendKind B>
void frameLean(const Draw& d, u32 y, u32 x0, u32 n, const u32* col, const u32* zarr) {
    const Buf fb = d.fb, zb = d.zb;
    const u32 fbRow = fb.rowBase(y), zRow = zb.rowBase(y);
    const u32 fbAhead = fb.rowBase(y + 2), zAhead = zb.rowBase(y + 2);
    const u32 g0 = x0 & ~7u, s = x0 - g0, m = (n + s + 7) & ~7u;  // lanes j = x - g0 in [0, m)
    const u32* colJ = col - s;
    const v4u z = v4u{} + zarr[0];
    // Biased into signed 16-bit lanes, as the 16-bit depths are compared.
    const v8s16 zs = v8s16{} + static_cast<s16>(zarr[0] ^ 0x8000);
    const v4u keep = v4u{} + d.keep;
    const bool zgreater = d.zgreater;
    const v4s zBias = v4s{} + (zgreater ? 0 : 1);
    const v4s aLo1 = v4s{} + (d.aLo - 1), aHi1 = v4s{} + (d.aHi + 1);
    const v4u aInv = v4u{} + (d.aInvert ? 0xFFFFFFFF : 0);
    // A test with no upper bound (GEQUAL, GREATER) compares once.
    const bool lowOnly = d.aHi >= 255 && !d.aInvert;
    const Blender blender(d);
    const v4s lane = {0, 1, 2, 3};
    const s32 first = static_cast<s32>(s), end = static_cast<s32>(s + n);
    auto alphaOk = [&](v4u c) {
        const v4s a = reinterpret_cast<v4s>(c >> 24);
        return lowOnly ? mask4(a > aLo1) : (mask4(a > aLo1) & mask4(aHi1 > a)) ^ aInv;
    };
    for (u32 j = 0; j < m; j += 8) {
        const u32 x = g0 + j;
        prefetchAt(fb, fbAhead, x);
        prefetchAt(zb, zAhead, x);
        v4u ok0 = ~v4u{}, ok1 = ~v4u{};
        if (j == 0 || j + 8 > s + n) {
            const v4s j0 = lane + static_cast<s32>(j), j1 = j0 + 4;
            ok0 = mask4(j0 >= first) & mask4(j0 < end);
            ok1 = mask4(j1 >= first) & mask4(j1 < end);
        }
        const v4u c0 = load4(colJ + j), c1 = load4(colJ + j + 4);
        if constexpr (Ate) {
            ok0 &= alphaOk(c0);
            ok1 &= alphaOk(c1);
            if (none(ok0 | ok1)) continue;
        }
        u8* zp = g_mem + zb.at(zRow, x);
        if constexpr (Z == kZ16) {
            // Eight 16-bit depths: compared and chosen as biased signed values.
            v8s16 zd;
            std::memcpy(&zd, zp, 16);
            const v8s16 zdb = zd ^ static_cast<s16>(-0x8000);
            v8s16 ok = reinterpret_cast<v8s16>(__builtin_shufflevector(reinterpret_cast<v8s16>(ok0),
                                                                        reinterpret_cast<v8s16>(ok1), 0, 2, 4, 6, 8,
                                                                        10, 12, 14));
            if constexpr (ZTest) {
                ok &= zgreater ? reinterpret_cast<v8s16>(zs > zdb) : ~reinterpret_cast<v8s16>(zdb > zs);
                // Each lane's mask twice is its 32-bit mask.
                ok0 = reinterpret_cast<v4u>(__builtin_shufflevector(ok, ok, 0, 0, 1, 1, 2, 2, 3, 3));
                ok1 = reinterpret_cast<v4u>(__builtin_shufflevector(ok, ok, 4, 4, 5, 5, 6, 6, 7, 7));
            }
            const v8s16 out = ((zs & ok) | (zdb & ~ok)) ^ static_cast<s16>(-0x8000);
            std::memcpy(zp, &out, 16);
        } else {
            const v4u zraw0 = load4(zp), zraw1 = load4(zp + 16);
            if constexpr (ZTest) {
                ok0 &= depthPass<Z>(z, Z == kZ24 ? (zraw0 & 0xFFFFFF) : zraw0, zgreater, zBias);
                ok1 &= depthPass<Z>(z, Z == kZ24 ? (zraw1 & 0xFFFFFF) : zraw1, zgreater, zBias);
            }
            const v4u zn0 = Z == kZ24 ? ((zraw0 & 0xFF000000) | z) : z;
            const v4u zn1 = Z == kZ24 ? ((zraw1 & 0xFF000000) | z) : z;
            store4(zp, (zn0 & ok0) | (zraw0 & ~ok0));
            store4(zp + 16, (zn1 & ok1) | (zraw1 & ~ok1));
        }
        if constexpr (ZTest) {
            if (none(ok0 | ok1)) continue;
        }
        u8* fp = g_mem + fb.at(fbRow, x);
        const v4u dst0 = load4(fp), dst1 = load4(fp + 16);
        v4u src0 = c0, src1 = c1;
        if constexpr (B != kNoBlend) {
            src0 = blender.blend<B, true>(c0, dst0);
            src1 = blender.blend<B, true>(c1, dst1);
        }
        store4(fp, dst0 ^ ((src0 ^ dst0) & ok0 & ~keep));
        store4(fp + 16, dst1 ^ ((src1 ^ dst1) & ok1 & ~keep));
    }
}

template <size_t I>
constexpr FrameFn frameAt() {
    constexpr u32 Kind = I / 48;  // 0 32-bit, 1 32-bit plain, 2 16-bit, 3 plain with depth apart
    constexpr size_t J = I % 48;
    constexpr ZKind Z = static_cast<ZKind>(J / 12);
    constexpr bool Ate = (J / 6) % 2 != 0, ZTest = (J / 3) % 2 != 0;
    constexpr BlendKind B = static_cast<BlendKind>(J % 3);
    if constexpr (Kind == 2)
        return frame16<Z, Ate, ZTest, B != kNoBlend>;
    else if constexpr (Kind == 3 && Z != kZNone)
        return frameLean<Z, Ate, ZTest, B>;
    else
        return frame32<Z, Ate, ZTest, B, Kind != 0>;
}
template <size_t... I>
constexpr std::array<FrameFn, sizeof...(I)> frameTable(std::index_sequence<I...>) {
    return {frameAt<I>()...};
}
// Index: frame kind * 48 + Z kind * 12 + alpha test * 6 + depth test * 3 + blend kind.
constexpr std::array<FrameFn, 192> kFrame = frameTable(std::make_index_sequence<192>{});

// depthApart: a sprite's depth writes cannot reach its frame.
FrameFn pickFrame(const Draw& d, const SourceAlpha& sa, bool depthApart = false) {
    const bool zt = d.zk != kZNone && d.ztest;
    const bool ate = sa.ate;
    const BlendKind blend = blendKind(d, sa);
    const bool plain = d.fk == kFb32 && !d.date && d.fba == 0 && (blend == kNoBlend || (d.clamp && !d.pabe));
    const bool lean = depthApart && d.zwrite && (!ate || d.afail == 0);
    const u32 kind = d.fk == kFb16 ? 2 : plain ? (lean ? 3 : 1) : 0;
    return kFrame[kind * 48 + static_cast<u32>(d.zk) * 12 + (ate ? 6u : 0u) + (zt ? 3u : 0u) + blend];
}

// The pass that sets pixels (kFrame[48]: plain, nothing tested, blended or
// written to depth) fused with the v blend of two filtered rows, so a
// scaled copy's pixels go to the frame with no row in between. From a
// multiple of four; the blend's bits outside keepC are those of setC.
void setBlendedRow(const Draw& d, u32 y, u32 x0, u32 n, const u64* h0, const u64* h1, u32 fv, u32 keepC, u32 setC) {
    const Buf fb = d.fb;
    const u32 fbRow = fb.rowBase(y), ahead = fb.rowBase(y + 2);
    const v8u16 wv = v8u16{} + static_cast<u16>(fv);
    // A pixel is (blend & k1) | s1 | (what it held & keep).
    const v4u keep = v4u{} + d.keep, k1 = v4u{} + (keepC & ~d.keep), s1 = v4u{} + (setC & ~d.keep);
    auto row = [&]<bool KeepsBits>() {
        auto four = [&](u32 i, u8* p) {
            const v4u c = (blend4(h0 + i, h1 + i, wv) & k1) | s1;
            store4(p, KeepsBits ? c | (load4(p) & keep) : c);
        };
        u32 i = 0;
        if (((x0 & 4) != 0) && n >= 4) {
            four(0, g_mem + fb.at(fbRow, x0));
            i = 4;
        }
        // Eight pixels from a multiple of eight lie side by side.
        for (; i + 8 <= n; i += 8) {
            prefetchAt(fb, ahead, x0 + i);
            u8* p = g_mem + fb.at(fbRow, x0 + i);
            four(i, p);
            four(i + 4, p + 16);
        }
        for (; i < n; i += 4) {
            u8* p = g_mem + fb.at(fbRow, x0 + i);
            const v4u c = (blend4(h0 + i, h1 + i, wv) & k1) | s1 | (load4(p) & keep);
            const v4u ok = mask4(v4s{0, 1, 2, 3} + static_cast<s32>(i) < static_cast<s32>(n));
            store4(p, (c & ok) | (load4(p) & ~ok));
        }
    };
    if (d.keep != 0) row.template operator()<true>();
    else row.template operator()<false>();
}

// ---- fills -------------------------------------------------------------

// What the sprite can write: frame [flo, fhi), and depth unless kZNone.
struct WriteReach {
    u32 flo, fhi, zlo = 0, zhi = 0;
    WriteReach(const Draw& d, const SpriteCover& s) {
        const u32 x1 = static_cast<u32>(s.px1), y0 = static_cast<u32>(s.py0), y1 = static_cast<u32>(s.py1);
        reach(d.fb, x1, y0, y1, &flo, &fhi);
        if (d.zk != kZNone) reach(d.zb, x1, y0, y1, &zlo, &zhi);
    }
    // Depth writes cannot reach the frame.
    bool depthApart() const {
        return fhi <= kGsLocalMemorySize && zhi <= kGsLocalMemorySize && apart(flo, fhi, zlo, zhi);
    }
};

// What the texture's texels can reach.
void textureReach(const Tex& t, u32* lo, u32* hi) {
    // The last column and row a coordinate can wrap to: clamps end at hi, repeats at the mask.
    auto last = [](const Wrap& w) { return static_cast<u32>(w.andm == 2047 ? w.hi : (w.andm | w.orm)); };
    reach(t.buf, last(t.wu) + 1, 0, last(t.wv) + 1, lo, hi);
}

// Whether the sprite's writes cannot reach its texture, so that texels
// fetched for one row still hold for the next.
bool textureStays(const Draw& d, const WriteReach& w) {
    u32 tlo, thi;
    textureReach(d.tex, &tlo, &thi);
    return thi <= kGsLocalMemorySize && w.fhi <= kGsLocalMemorySize && w.zhi <= kGsLocalMemorySize &&
           apart(tlo, thi, w.flo, w.fhi) && apart(tlo, thi, w.zlo, w.zhi);
}

// A flat sprite that sets its pixels whatever they hold: no test and no
// blend, and depth (if written) in memory of its own.
bool setsPixels(const Draw& d, const WriteReach& w, const SourceAlpha& sa) {
    if (d.tme || blendKind(d, sa) != kNoBlend || sa.ate || d.date || d.ztest) return false;
    return d.zk == kZNone || w.depthApart();
}

// Sets every pixel of [x0, x1) x [y0, y1) of a 32- or 16-bit buffer to
// value, but for the bits in keep, a page at a time: a whole page is
// 8 KiB in a row, and in the others a block row (8 or 16 pixels) is 32
// bytes in a row.
void fillRect(const Buf& b, bool is16, u32 x0, u32 x1, u32 y0, u32 y1, u32 value, u32 keep) {
    const u32 blockW = is16 ? 16 : 8, pageW = 64, pageH = 1u << b.hShift;
    const u32 rep = is16 ? 0x10001u : 1u;
    const v4u pattern = v4u{} + (value & ~keep) * rep, kept = v4u{} + keep * rep;
    auto put = [&](u8* p) {
        if (keep == 0) store4(p, pattern);
        else store4(p, (load4(p) & kept) | pattern);
    };
    auto one = [&](u32 rb, u32 x) {
        const u32 a = b.at(rb, x);
        if (is16) st16(a, (value & ~keep) | (ld16(a) & keep));
        else st32(a, (value & ~keep) | (ld32(a) & keep));
    };
    for (u32 py = y0 & ~(pageH - 1); py < y1; py += pageH) {
        const u32 ya = py > y0 ? py : y0, yb = py + pageH < y1 ? py + pageH : y1;
        for (u32 px = x0 & ~(pageW - 1); px < x1; px += pageW) {
            const u32 xa = px > x0 ? px : x0, xb = px + pageW < x1 ? px + pageW : x1;
            if (xa == px && xb == px + pageW && ya == py && yb == py + pageH && px + pageW <= 2048) {
                const u32 a = b.at(b.rowBase(py), px);
                if (a + 8192 <= kGsLocalMemorySize) {
                    for (u32 k = 0; k < 8192; k += 16) put(g_mem + a + k);
                    continue;
                }
            }
            for (u32 y = ya; y < yb; ++y) {
                const u32 rb = b.rowBase(y);
                u32 x = xa;
                for (; x < xb && (x & (blockW - 1)) != 0; ++x) one(rb, x);
                for (; x + blockW <= xb; x += blockW) {
                    u8* p = g_mem + b.at(rb, x);
                    put(p);
                    put(p + 16);
                }
                for (; x < xb; ++x) one(rb, x);
            }
        }
    }
}

// A flat fill waits for the next primitive: the picture copy sets every
// pixel of the frame clear just before it, so that clear need not be
// drawn. Anything else that touches local memory draws it first.
struct PendingFill {
    bool on = false;
    Buf fb;
    FbKind fk = kFb32;
    u32 x0 = 0, x1 = 0, y0 = 0, y1 = 0, value = 0, keep = 0;
    u32 lo = 0, hi = 0;  // the memory it reaches
};
PendingFill s_fill;

bool sameBuf(const Buf& a, const Buf& b) {
    return a.base == b.base && a.pageRow == b.pageRow && a.hShift == b.hShift && a.mask == b.mask && a.col == b.col &&
           a.row == b.row;
}

// Whether the sprite sets every pixel of the waiting fill to values that
// do not depend on what the pixels held, and reads none of them.
bool overwritesFill(const Draw& d, const SpriteCover& s, const WriteReach& w, const SourceAlpha& sa) {
    const PendingFill& f = s_fill;
    if (d.fk != f.fk || !sameBuf(d.fb, f.fb) || d.keep != f.keep) return false;
    if (static_cast<u32>(s.px0) > f.x0 || static_cast<u32>(s.px1) < f.x1 || static_cast<u32>(s.py0) > f.y0 ||
        static_cast<u32>(s.py1) < f.y1)
        return false;
    if (blendKind(d, sa) != kNoBlend || d.date || (sa.ate && d.afail != 1) || (d.zk != kZNone && d.ztest))
        return false;
    if (f.hi > kGsLocalMemorySize) return false;
    if (d.zk != kZNone && (w.zhi > kGsLocalMemorySize || !apart(w.zlo, w.zhi, f.lo, f.hi))) return false;
    if (!d.tme) return true;
    u32 lo, hi;
    textureReach(d.tex, &lo, &hi);
    return hi <= kGsLocalMemorySize && apart(lo, hi, f.lo, f.hi);
}

}  // namespace

void flushFill() {
    if (!s_fill.on) return;
    s_fill.on = false;
    const PendingFill& f = s_fill;
    fillRect(f.fb, f.fk == kFb16, f.x0, f.x1, f.y0, f.y1, f.value, f.keep);
}

void discardFill() { s_fill.on = false; }

// ---- sprites -----------------------------------------------------------

void drawSpriteFast(const Draw& d, const SpriteCover& s, const Vertex& b) {
    const u32 n = static_cast<u32>(s.px1 - s.px0);
    const u32 fcol = b.rgba;
    const SourceAlpha sa = sourceAlpha(d, primitiveAlphas(d, fcol));
    if (sa.none) return;
    const WriteReach reachW(d, s);
    const FrameFn frame = pickFrame(d, sa, d.zk != kZNone && reachW.depthApart());
    const u32 z = b.z < d.zmax ? b.z : d.zmax;
    for (u32 i = 0; i < n; ++i) s_z[i] = z;

    if (s_fill.on) {
        if (overwritesFill(d, s, reachW, sa)) discardFill();
        else flushFill();
    }
    if (setsPixels(d, reachW, sa)) {
        const u32 x0 = static_cast<u32>(s.px0), x1 = static_cast<u32>(s.px1);
        const u32 y0 = static_cast<u32>(s.py0), y1 = static_cast<u32>(s.py1);
        const u32 c = fcol | d.fba << 24;
        const bool is16 = d.fk == kFb16;
        const u32 value =
            is16 ? ((c >> 3) & 0x1F) | ((c >> 6) & 0x3E0) | ((c >> 9) & 0x7C00) | ((c >> 16) & 0x8000) : c;
        if (d.zk == kZNone) {
            s_fill = PendingFill{true, d.fb, d.fk, x0, x1, y0, y1, value, d.keep, 0, 0};
            reach(d.fb, x1, y0, y1, &s_fill.lo, &s_fill.hi);
            return;
        }
        fillRect(d.fb, is16, x0, x1, y0, y1, value, d.keep);
        fillRect(d.zb, d.zk == kZ16, x0, x1, y0, y1, z, d.zk == kZ24 ? 0xFF000000 : 0);
        return;
    }
    const u32 px0 = static_cast<u32>(s.px0);
    if (!d.tme) {
        for (u32 i = 0; i < n; ++i) s_col[i] = fcol;
        for (s32 py = s.py0; py < s.py1; ++py) frame(d, static_cast<u32>(py), px0, n, s_col, s_z);
        return;
    }

    const Tex& t = d.tex;
    s_usePairs = t.kind == kT4 && n * static_cast<u32>(s.py1 - s.py0) >= 256;
    if (s_usePairs) makePairs(t);
    s32 fuAny = 0;  // bilinear with every weight zero is the nearest texel
    for (u32 i = 0; i < n; ++i) {
        const s32 u = static_cast<s32>((s.us + static_cast<s64>(i) * s.du) >> 32);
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
    const u32 step = t.kind == kT8 || t.kind == kT4 ? 1 : t.kind == kT16 ? 2 : 4;  // bytes, nibbles for 4-bit
    // Per column, how many texels from it lie side by side in memory
    // (offsets a texel apart, so in one block row: at most 32).
    auto runs = [step](const u32* cols, u32 count, u8* run) {
        if (count == 0) return;
        run[count - 1] = 1;
        for (u32 i = count - 1; i-- > 0;)
            run[i] = cols[i + 1] == cols[i] + step ? static_cast<u8>(std::min(run[i + 1] + 1, 32)) : 1;
    };
    runs(s_ucol0, n, s_run);
    // The bilinear columns, each once: a pixel's two are mostly those of
    // the pixel before or the next ones along.
    u32 m = 0;
    bool linear = true, neighbours = true;
    if (t.bilinear) {
        auto index = [&m](u32 c) -> u16 {
            if (m > 0 && s_lcol[m - 1] == c) return static_cast<u16>(m - 1);
            if (m > 1 && s_lcol[m - 2] == c) return static_cast<u16>(m - 2);
            s_lcol[m] = c;
            return static_cast<u16>(m++);
        };
        for (u32 i = 0; i < n; ++i) {
            s_j0[i] = index(s_ucol0[i]);
            if (s_ucol1[i] == s_ucol0[i]) {
                // A clamped edge: a texel (16 - fu) + itself fu is it 16
                // times, as with the next column at weight 0, so the pair
                // stays neighbours (past the last column, what the row
                // holds there counts for nothing).
                s_j1[i] = static_cast<u16>(s_j0[i] + 1);
                s_wu[i] = 0;
            } else {
                s_j1[i] = index(s_ucol1[i]);
            }
            linear = linear && s_j0[i] == i && s_j1[i] == i + 1;
            neighbours = neighbours && s_j1[i] == s_j0[i] + 1;
        }
        for (u32 i = n; i < n + kPad; ++i) s_j0[i] = s_j1[i] = 0;
        for (u32 j = m; j < m + kPad; ++j) s_lcol[j] = s_lcol[0];
        runs(s_lcol, m, s_lrun);
    }
    u32 runGroups = 0;
    if (t.bilinear && neighbours && !linear) {
        for (u32 i = 0; i < n; i += 4) {
            bool run = true;
            for (u32 k = 1; k < 4 && i + k < n; ++k) run = run && s_j0[i + k] == s_j0[i] + k;
            s_grun[i / 4] = run;
            runGroups += run;
        }
    }
    const ColumnPairs pairs = linear                  ? kLinear
                              : 2 * runGroups > n / 4 ? kGroupRuns
                              : neighbours            ? kNeighbours
                                                      : kAnyPair;
    // Modulating by 0x80 is the decal; decal with the texture's alpha is the texel itself.
    const u32 tfx = (d.tfx == 0 && fcol == 0x80808080) ? 1 : d.tfx;
    const CombineFn combine = (tfx == 1 && d.tcc) ? nullptr : kCombine[tfx][d.tcc];
    // The decal with the vertex's alpha goes with the filter's last pass.
    const bool decalA = tfx == 1 && !d.tcc;
    const SpriteNearestFn nearest = kSpriteNearest[t.kind];
    const FilterRowFn filter = kFilterRow[t.kind];
    // While the sprite's writes cannot reach its texture, texel rows
    // fetched (and filtered) for one row hold for the next.
    const bool stays = s.py1 - s.py0 > 1 && textureStays(d, reachW);
    u64 key[2] = {~0ull, ~0ull};  // the row base each of s_h holds
    // What s_tex holds: the row bases and the weight it was made of.
    struct RowKey {
        u64 rb0, rb1, fv;
        bool operator==(const RowKey&) const = default;
    };
    constexpr RowKey kNone{~0ull, ~0ull, ~0ull};
    RowKey last = kNone;
    // A plain pass that sets pixels takes the blended rows at once.
    const bool fused = t.bilinear && frame == kFrame[48] && (px0 & 3) == 0 && (decalA || !combine);
    for (s32 py = s.py0; py < s.py1; ++py) {
        if (!stays) {
            key[0] = key[1] = ~0ull;
            last = kNone;
        }
        const s32 v = static_cast<s32>((s.vs + static_cast<s64>(py - s.py0) * s.dv) >> 32);
        RowKey row;
        if (t.bilinear && (fuAny != 0 || ((v - 8) & 15) != 0)) {
            const s32 vv = v - 8;
            const u32 rb0 = t.buf.rowBase(static_cast<u32>(wrapc(t.wv, vv >> 4)));
            const u32 rb1 = t.buf.rowBase(static_cast<u32>(wrapc(t.wv, (vv >> 4) + 1)));
            const u32 fv = static_cast<u32>(vv & 15);
            row = RowKey{rb0, rb1, fv};
            if (row != last || fused) {
                // The filtered row of rb0, then (when it weighs) that of rb1, in the other buffer.
                const int a = key[0] == rb0 ? 0 : key[1] == rb0 ? 1 : key[0] == rb1 ? 1 : 0;
                if (key[a] != rb0) {
                    filter(t, n, m, pairs, rb0, s_h[a]);
                    key[a] = rb0;
                }
                if (fv != 0 && key[1 - a] != rb1) {
                    filter(t, n, m, pairs, rb1, s_h[1 - a]);
                    key[1 - a] = rb1;
                }
                if (fused) {
                    setBlendedRow(d, static_cast<u32>(py), px0, n, s_h[a], s_h[fv != 0 ? 1 - a : a], fv,
                                  decalA ? 0xFFFFFF : ~0u, decalA ? fcol & 0xFF000000 : 0);
                    last = row;
                    continue;
                }
                if (decalA) {
                    blendRows(n, s_h[a], s_h[fv != 0 ? 1 - a : a], fv, 0xFFFFFF, fcol & 0xFF000000, s_col);
                } else {
                    blendRows(n, s_h[a], s_h[fv != 0 ? 1 - a : a], fv, ~0u, 0, s_tex);
                    if (combine) combine(n, s_tex, nullptr, fcol, s_col);
                }
            }
        } else {
            // Here floor(v / 16) is also the bilinear first row.
            const u32 rb = t.buf.rowBase(static_cast<u32>(wrapc(t.wv, v >> 4)));
            row = RowKey{rb, ~0ull, ~0ull};
            if (row != last) {
                nearest(t, n, rb, s_tex);
                if (combine) combine(n, s_tex, nullptr, fcol, s_col);
            }
        }
        last = row;
        frame(d, static_cast<u32>(py), px0, n, combine ? s_col : s_tex, s_z);
    }
}

// ---- triangles ---------------------------------------------------------

void drawTriangleFast(const Draw& d, const Triangle& t) {
    flushFill();
    const SourceAlpha sa = sourceAlpha(d, primitiveAlphas(d, t.flat));
    if (sa.none) return;
    const FrameFn frame = pickFrame(d, sa);
    const CombineFn combine = d.tme ? kCombine[d.tfx][d.tcc] : nullptr;
    const GenericFn fetch = d.tme ? (d.tex.bilinear ? kGenericBilinear : kGenericNearest)[d.tex.kind] : nullptr;
    const s64 zmax = d.zmax;
    // Attributes step by their x gradient along a row: (ref + dx gx + dy gy)
    // summed exactly in 64 bits.
    auto rowStart = [](const Plane& p, s64 dx0, s64 dy) { return p.ref + dx0 * p.gx + dy * p.gy; };

    for (s64 py = t.by0; py <= t.by1; ++py) {
        s64 lo, hi;
        if (!t.span(py, &lo, &hi)) continue;
        const u32 n = static_cast<u32>(hi - lo + 1);
        const s64 dx0 = lo - t.bx0, dy = py - t.by0;
        s64 za = rowStart(t.pz, dx0, dy);
        for (u32 i = 0; i < n; ++i, za += t.pz.gx) {
            const s64 zv = za >> 16;
            s_z[i] = static_cast<u32>(zv < 0 ? 0 : zv > zmax ? zmax : zv);
        }
        if (d.gouraud) {
            s64 ch[4];
            bool fits = true;  // every value of the row in 32 bits
            for (int k = 0; k < 4; ++k) {
                ch[k] = rowStart(t.pc[k], dx0, dy);
                const s64 last = ch[k] + static_cast<s64>(n + 4) * t.pc[k].gx;  // the loop's last group runs past n
                fits = fits && ch[k] > -(s64{1} << 30) && ch[k] < (s64{1} << 30) && last > -(s64{1} << 30) &&
                       last < (s64{1} << 30);
            }
            if (fits) {
                // Four channels a pixel in 32-bit lanes; the saturating packs
                // clamp to 0-255.
                v4s acc = {static_cast<s32>(ch[0]), static_cast<s32>(ch[1]), static_cast<s32>(ch[2]),
                           static_cast<s32>(ch[3])};
                const v4s step = {static_cast<s32>(t.pc[0].gx), static_cast<s32>(t.pc[1].gx),
                                  static_cast<s32>(t.pc[2].gx), static_cast<s32>(t.pc[3].gx)};
                for (u32 i = 0; i < n; i += 4) {
                    v4s px[4];
                    for (v4s& v : px) {
                        v = acc >> 16;
                        acc += step;
                    }
                    store4(s_vcol + i, packBytes(px[0], px[1], px[2], px[3]));
                }
            } else {
                for (u32 i = 0; i < n; ++i) {
                    s_vcol[i] = clampCh(ch[0] >> 16) | (clampCh(ch[1] >> 16) << 8) | (clampCh(ch[2] >> 16) << 16) |
                                (clampCh(ch[3] >> 16) << 24);
                    for (int k = 0; k < 4; ++k) ch[k] += t.pc[k].gx;
                }
            }
        }
        const u32* vcol = d.gouraud ? s_vcol : nullptr;
        if (d.tme) {
            if (d.fst) {
                s64 ua = rowStart(t.pu, dx0, dy), va = rowStart(t.pv, dx0, dy);
                for (u32 i = 0; i < n; ++i, ua += t.pu.gx, va += t.pv.gx) {
                    s_tu[i] = Triangle::clampUv((ua >> 16) - 8);
                    s_tv[i] = Triangle::clampUv((va >> 16) - 8);
                }
            } else {
                // The divisions first, in a loop of their own that runs two
                // lanes at a time.
                const Triangle::StRow row = t.stRow(dx0, dy);
                for (u32 i = 0; i < n; ++i) {
                    const double fi = static_cast<double>(i), q = t.qAt(row, fi);
                    s_su[i] = t.sOverQ(row, fi, q);
                    s_sv[i] = t.tOverQ(row, fi, q);
                }
                for (u32 i = 0; i < n; ++i) {
                    s_tu[i] = fix16(s_su[i]);
                    s_tv[i] = fix16(s_sv[i]);
                }
            }
            fetch(d.tex, n, s_tex);
            combine(n, s_tex, vcol, t.flat, s_col);
        } else if (vcol) {
            for (u32 i = 0; i < n; ++i) s_col[i] = vcol[i];
        } else {
            for (u32 i = 0; i < n; ++i) s_col[i] = t.flat;
        }
        frame(d, static_cast<u32>(py), static_cast<u32>(lo), n, s_col, s_z);
    }
}

}  // namespace gsi
