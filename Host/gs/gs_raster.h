#pragma once
// Shared by the rasteriser's two paths, the span kernels (gs_draw.cpp) and
// the per-pixel reference (gs_reference.cpp): a primitive's decoded state,
// the pixels it covers and the fixed-point arithmetic of its attributes.
// Both paths take these from here, so they can differ only in how they
// fetch, combine, test, blend and write pixels.
//
// Conventions: coverage and attributes (colour, Z, texture coordinates)
// are taken at pixel centres (+0.5); triangles use the top-left rule; a
// sprite covers [x0, x1) x [y0, y1). Texture coordinates reach the
// samplers in 1/16 texel less half a texel, because the program addresses
// texel centres (UVs from 0.5): nearest takes their floor, bilinear blends
// around them less another half texel, so 1:1 copies are exact either way
// and a 2x enlargement repeats every texel twice.
#include <climits>

#include "Host/gs/gs_internal.h"

namespace gsi {

enum FbKind { kFb32, kFb24, kFb16 };
enum ZKind { kZNone, kZ32, kZ24, kZ16 };
enum TexKind { kT32, kT24, kT16, kT8, kT4 };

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

// A set of alphas 0-255 (bit a of word a / 64).
struct AlphaSet {
    u64 w[4] = {};
    void add(u32 a) { w[(a >> 6) & 3] |= u64{1} << (a & 63); }
    bool has(u32 a) const { return (w[(a >> 6) & 3] >> (a & 63)) & 1; }
    bool empty() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    u32 count() const {
        return static_cast<u32>(__builtin_popcountll(w[0]) + __builtin_popcountll(w[1]) + __builtin_popcountll(w[2]) +
                                __builtin_popcountll(w[3]));
    }
    // The least and the greatest alpha of a set that is not empty.
    u32 least() const {
        for (u32 k = 0; k < 4; ++k)
            if (w[k] != 0) return k * 64 + static_cast<u32>(__builtin_ctzll(w[k]));
        return 0;
    }
    u32 greatest() const {
        for (u32 k = 4; k-- > 0;)
            if (w[k] != 0) return k * 64 + 63 - static_cast<u32>(__builtin_clzll(w[k]));
        return 0;
    }
    // Every alpha from lo to hi.
    static AlphaSet range(s32 lo, s32 hi) {
        AlphaSet r;
        lo = lo < 0 ? 0 : lo;
        hi = hi > 255 ? 255 : hi;
        for (s32 k = 0; k < 4; ++k) {
            // Bits [a, b] of word k.
            const s32 a = lo > 64 * k ? lo - 64 * k : 0, b = hi < 64 * k + 63 ? hi - 64 * k : 63;
            if (a <= b) r.w[k] = (~u64{0} >> (63 - b)) & (~u64{0} << a);
        }
        return r;
    }
    static AlphaSet all() { return range(0, 255); }
    AlphaSet operator&(const AlphaSet& o) const {
        return AlphaSet{{w[0] & o.w[0], w[1] & o.w[1], w[2] & o.w[2], w[3] & o.w[3]}};
    }
    AlphaSet operator~() const { return AlphaSet{{~w[0], ~w[1], ~w[2], ~w[3]}}; }
    template <class F>
    void each(F f) const {
        for (u32 k = 0; k < 4; ++k)
            for (u64 m = w[k]; m != 0; m &= m - 1) f(k * 64 + static_cast<u32>(__builtin_ctzll(m)));
    }
};

struct Tex {
    TexKind kind;
    Buf buf;
    Wrap wu, wv;
    bool bilinear;
    u32 ta0, ta1;  // alphas from TEXA, in bits 24-31
    bool aem;
    u32 w, h;  // 2^TW, 2^TH
    const u32* pal;
    u32 palSerial;    // a new number whenever the decoded palette is made again
    AlphaSet alphas;  // the alphas its texels can have
};

struct Draw {
    FbKind fk;
    ZKind zk;  // kZNone when depth is neither tested nor written
    Buf fb;
    u32 keep, keepRgb;  // frame bits kept (native format); with AFAIL RGB_ONLY
    Buf zb;
    bool ztest, zgreater, zwrite;
    u32 zmax;
    // Alpha test: passes when aLo <= As <= aHi, inverted for NOTEQUAL.
    bool ate;
    s32 aLo, aHi;
    bool aInvert;
    u32 afail;
    bool date;
    u32 datm;
    bool abe, pabe, clamp;
    u32 sa, sb, sc, sd, fix;  // blend selectors (0 source, 1 destination, 2 zero / FIX)
    u32 adOr;                 // 0x80: the frame has no alpha (24-bit), Ad reads 0x80
    u32 fba;
    bool readDst;
    bool tme, fst, tcc, gouraud;
    u32 tfx;
    Tex tex;
    s32 scx0, scx1, scy0, scy1;  // inclusive
    s32 ox, oy;
};

// False when the primitive can draw nothing (ZTST NEVER, an alpha test
// that always fails and writes nothing).
bool setupDraw(Draw& d, u32 attr, const Vertex& last);

inline bool alphaPass(const Draw& d, u32 a) {
    const s32 v = static_cast<s32>(a);
    return (v >= d.aLo && v <= d.aHi) != d.aInvert;
}

inline u32 expand16(const Tex& t, u32 c) {
    const u32 rgb = ((c & 0x1F) << 3) | ((c & 0x3E0) << 6) | ((c & 0x7C00) << 9);
    const u32 a = (c & 0x8000) ? t.ta1 : (t.aem && (c & 0x7FFF) == 0) ? 0 : t.ta0;
    return rgb | a;
}

// The texel at local memory address `a` (nibbles for 4-bit) as 32-bit colour.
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

// ---- sprites -----------------------------------------------------------

// The pixels [px0, px1) x [py0, py1) a sprite covers, and its texture
// coordinates: u at column px0 + i is (us + i du) >> 32, v at row py0 + r
// is (vs + r dv) >> 32, in 1/16 texel less half a texel.
struct SpriteCover {
    s32 px0, px1, py0, py1;
    s64 us, du, vs, dv;
};
bool coverSprite(const Draw& d, const Vertex& a, const Vertex& b, SpriteCover* s);  // false: no pixel

// ---- triangles ---------------------------------------------------------

// An integer attribute over the triangle, with 16 fraction bits, at the
// centre of pixel (rx + dx, ry + dy): (ref + dx gx + dy gy) >> 16.
struct Plane {
    s64 ref, gx, gy;
    s64 at(s64 dx, s64 dy) const { return (ref + dx * gx + dy * gy) >> 16; }
};
struct PlaneF {
    double ref, gx, gy;
};

inline u32 clampCh(s64 v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<u32>(v); }

// 1/16 texels for a per-pixel S/Q.
inline s32 fix16(double v) {
    if (!(v > -1e8)) return v != v ? 0 : -100000000;
    if (v >= 1e8) return 100000000;
    s32 t = static_cast<s32>(v);
    if (t > v) --t;
    return t;
}

struct Triangle {
    s64 bx0, bx1, by0, by1;  // bounding box in pixels, inside the scissor; (bx0, by0) is the reference pixel
    struct Edge {
        s64 dx, dy, t, x, y;  // from vertex (x, y); inside when the edge function >= t
    } e[3];
    u32 flat;  // the last vertex's colour
    Plane pz, pc[4], pu, pv;
    PlaneF ps, pt, pq;
    double uScale, vScale;

    // The covered pixels [lo, hi] of row py; false when there are none.
    bool span(s64 py, s64* lo, s64* hi) const;
    u32 z(s64 dx, s64 dy, u32 zmax) const {
        const s64 v = pz.at(dx, dy);
        return static_cast<u32>(v < 0 ? 0 : v > zmax ? zmax : v);
    }
    u32 rgba(s64 dx, s64 dy) const {
        return clampCh(pc[0].at(dx, dy)) | (clampCh(pc[1].at(dx, dy)) << 8) | (clampCh(pc[2].at(dx, dy)) << 16) |
               (clampCh(pc[3].at(dx, dy)) << 24);
    }
    // U and V (UV addressing), less half a texel.
    s32 u(s64 dx, s64 dy) const { return clampUv(pu.at(dx, dy) - 8); }
    s32 v(s64 dx, s64 dy) const { return clampUv(pv.at(dx, dy) - 8); }
    static s32 clampUv(s64 v) { return static_cast<s32>(v < -100000000 ? -100000000 : v > 100000000 ? 100000000 : v); }

    // S/Q and T/Q addressing: S, T and Q at the start of a row's span
    // (dx0 from the reference pixel), then i pixels along it.
    struct StRow {
        double s, t, q;
    };
    StRow stRow(s64 dx0, s64 dy) const {
        const double fdy = static_cast<double>(dy), fdx = static_cast<double>(dx0);
        return StRow{ps.ref + fdy * ps.gy + fdx * ps.gx, pt.ref + fdy * pt.gy + fdx * pt.gx,
                     pq.ref + fdy * pq.gy + fdx * pq.gx};
    }
    double qAt(const StRow& r, double fi) const { return r.q + fi * pq.gx; }
    double sOverQ(const StRow& r, double fi, double q) const { return (r.s + fi * ps.gx) / q * uScale - 8.0; }
    double tOverQ(const StRow& r, double fi, double q) const { return (r.t + fi * pt.gx) / q * vScale - 8.0; }
    s32 sAt(const StRow& r, double fi, double q) const { return fix16(sOverQ(r, fi, q)); }
    s32 tAt(const StRow& r, double fi, double q) const { return fix16(tOverQ(r, fi, q)); }
};
// False when the triangle has no area or no pixel inside the scissor.
bool setupTriangle(const Draw& d, const Vertex& va, const Vertex& vb, const Vertex& vc, Triangle* t);

// ---- the two paths -----------------------------------------------------

void drawSpriteFast(const Draw& d, const SpriteCover& s, const Vertex& b);
void drawTriangleFast(const Draw& d, const Triangle& t);
void drawSpriteReference(const Draw& d, const SpriteCover& s, const Vertex& b);
void drawTriangleReference(const Draw& d, const Triangle& t);

}  // namespace gsi
