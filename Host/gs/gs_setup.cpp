// A primitive's set-up, shared by both rasteriser paths: the registers
// decoded once, the palette, the pixels a sprite or a triangle covers and
// its attribute planes. drawPrimitive hands the result to the span kernels
// or, when asked, to the per-pixel reference.
#include <algorithm>
#include <cmath>
#include <utility>

#include "Host/gs/gs_raster.h"

namespace gsi {
namespace {

bool s_reference = false;

// Palette decoded to 32-bit colour (TEXA applied to 16-bit entries),
// rebuilt when the CLUT, TEXA or the palette fields change.
u32 s_pal[256];
AlphaSet s_palAlphas;  // the alphas among them
u32 s_palSerial = 0;   // counts the palettes made
struct PalKey {
    bool valid;
    u32 version, csa, cpsm16, entries;
    u64 texa;
} s_palKey;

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
    s_palAlphas = AlphaSet{};
    for (u32 i = 0; i < entries; ++i) {
        const u32 raw = g.clut[(csa * 16 + i) & 511];
        s_pal[i] = is16 ? expand16(t, raw & 0xFFFF) : raw;
        s_palAlphas.add(s_pal[i] >> 24);
    }
    s_palKey = key;
    ++s_palSerial;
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
    t.palSerial = 0;
    t.alphas = AlphaSet{};
    switch (t.kind) {
        case kT32: t.alphas = AlphaSet::all(); break;
        case kT16: t.alphas.add(t.ta1 >> 24); [[fallthrough]];
        case kT24:
            t.alphas.add(t.ta0 >> 24);
            if (t.aem) t.alphas.add(0);
            break;
        default:
            t.pal = palette(t, (t0 >> 56) & 0x1F, (t0 >> 51) & 0xF, t.kind == kT8 ? 256 : 16);
            t.palSerial = s_palSerial;
            t.alphas = s_palAlphas;
            break;
    }

    // Filter: the level of detail only picks magnification or minification;
    // with LCM 0 it uses the exponent of the last vertex's Q.
    const u64 t1 = c.tex1;
    s32 lod = static_cast<s32>(static_cast<u32>((t1 >> 32) & 0xFFF) << 20) >> 20;  // K, 1/16 units
    if (!(t1 & 1) && !d.fst && std::isfinite(last.q) && last.q != 0.0f)
        lod += (-std::ilogb(last.q) * (1 << ((t1 >> 19) & 3))) * 16;
    const u32 mmin = (t1 >> 6) & 7;
    t.bilinear = lod <= 0 ? ((t1 >> 5) & 1) != 0 : (mmin == 1 || mmin == 4 || mmin == 5);
    // Filtered texels lie between the least and the greatest alpha.
    if (t.bilinear && !t.alphas.empty())
        t.alphas = AlphaSet::range(static_cast<s32>(t.alphas.least()), static_cast<s32>(t.alphas.greatest()));
}

// The alpha test as a range of passing alphas: NEVER, ALWAYS, LESS,
// LEQUAL, EQUAL, GEQUAL, GREATER, NOTEQUAL.
void setupAlphaTest(Draw& d, u32 atst, s32 ref) {
    static constexpr struct {
        s32 loRef, lo, hiRef, hi;  // bound = (uses ref ? ref : 0) + offset
        bool invert;
    } kTests[8] = {{0, 1, 0, 0, false},   {0, 0, 0, 255, false}, {0, 0, 1, -1, false}, {0, 0, 1, 0, false},
                   {1, 0, 1, 0, false},   {1, 0, 0, 255, false}, {1, 1, 0, 255, false}, {1, 0, 1, 0, true}};
    const auto& t = kTests[atst & 7];
    d.aLo = t.loRef * ref + t.lo;
    d.aHi = t.hiRef * ref + t.hi;
    d.aInvert = t.invert;
}

}  // namespace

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
    u32 fbLayoutPsm;
    if (layoutOf(fpsm) == kL16) {
        d.fk = kFb16;
        fbLayoutPsm = GS_PSMCT16;
        d.keep = ((fbmsk >> 3) & 0x1F) | (((fbmsk >> 11) & 0x1F) << 5) | (((fbmsk >> 19) & 0x1F) << 10) |
                 ((fbmsk >> 31) << 15);
        d.keepRgb = d.keep | 0x8000;
    } else {
        d.fk = (fpsm == GS_PSMCT24 || fpsm == GS_PSMZ24) ? kFb24 : kFb32;
        fbLayoutPsm = GS_PSMCT32;
        d.keep = d.fk == kFb24 ? (fbmsk | 0xFF000000) : fbmsk;
        d.keepRgb = fbmsk | 0xFF000000;
    }
    d.fb = makeBuf((fr & 0x1FF) * 32, (fr >> 16) & 0x3F, fbLayoutPsm);

    const u64 zr = c.zbuf;
    switch ((zr >> 24) & 0xF) {
        case 1: d.zk = kZ24; d.zmax = 0xFFFFFF; break;
        case 2: case 0xA: d.zk = kZ16; d.zmax = 0xFFFF; break;
        default: d.zk = kZ32; d.zmax = 0xFFFFFFFF; break;
    }
    d.zb = makeBuf((zr & 0x1FF) * 32, (fr >> 16) & 0x3F, d.zk == kZ16 ? GS_PSMZ16 : GS_PSMZ32);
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
    setupAlphaTest(d, tf.atst, static_cast<s32>(tf.aref));
    if (!d.ztest && !d.zwrite) d.zk = kZNone;
    d.date = tf.date && d.fk != kFb24;
    d.datm = tf.datm;

    const u64 al = c.alpha;
    // Reserved selectors (3) read as zero.
    d.sa = std::min<u32>(al & 3, 2);
    d.sb = std::min<u32>((al >> 2) & 3, 2);
    d.sc = std::min<u32>((al >> 4) & 3, 2);
    d.sd = std::min<u32>((al >> 6) & 3, 2);
    d.fix = d.sc == 2 ? (al >> 32) & 0xFF : 0;
    // Cs * FIX 0x80 >> 7 + 0 is the source itself.
    d.abe = pf.abe && !(d.sa == 0 && d.sb == 2 && d.sc == 2 && d.sd == 2 && d.fix == 0x80);
    d.adOr = d.fk == kFb24 ? 0x80 : 0;
    d.pabe = g.pabe & 1;
    d.clamp = g.colclamp & 1;
    d.fba = (c.fba & 1) ? 0x80 : 0;
    d.readDst = d.abe || d.date || d.keep != 0 || (d.ate && d.afail == 3);

    d.tme = pf.tme;
    d.fst = pf.fst;
    d.gouraud = pf.iip;
    d.tcc = false;
    d.tfx = 0;
    if (d.tme) setupTexture(d, c, last);

    const u64 sci = c.scissor;
    d.scx0 = sci & 0x7FF;
    d.scx1 = (sci >> 16) & 0x7FF;
    d.scy0 = (sci >> 32) & 0x7FF;
    d.scy1 = (sci >> 48) & 0x7FF;
    d.ox = c.xyoffset & 0xFFFF;
    d.oy = (c.xyoffset >> 32) & 0xFFFF;
    return true;
}

// ---- fixed-point helpers -----------------------------------------------

namespace {

using s128 = __int128;

inline s64 clamp64(s128 v, s64 lim) { return v < -lim ? -lim : v > lim ? lim : static_cast<s64>(v); }

template <class T>
inline T floorDiv(T a, T b) {  // b > 0
    T q = a / b;
    if ((a % b) != 0 && a < 0) --q;
    return q;
}

// floor(a / b) for b > 0, in 64 bits when a fits them.
inline s128 floorDiv128(s128 a, s64 b) {
    if (a >= INT64_MIN && a <= INT64_MAX) return floorDiv<s64>(static_cast<s64>(a), b);
    return floorDiv<s128>(a, b);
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

}  // namespace

bool coverSprite(const Draw& d, const Vertex& a, const Vertex& b, SpriteCover* s) {
    const s32 x0 = a.x - d.ox, x1 = b.x - d.ox, y0 = a.y - d.oy, y1 = b.y - d.oy;
    s->px0 = std::max((std::min(x0, x1) + 7) >> 4, d.scx0);
    s->px1 = std::min((std::max(x0, x1) + 7) >> 4, d.scx1 + 1);
    s->py0 = std::max((std::min(y0, y1) + 7) >> 4, d.scy0);
    s->py1 = std::min((std::max(y0, y1) + 7) >> 4, d.scy1 + 1);
    s->us = s->du = s->vs = s->dv = 0;
    if (s->px0 >= s->px1 || s->py0 >= s->py1) return false;
    if (!d.tme) return true;

    // u(px) = U0 + (16 px + 8 - x0) (U1 - U0) / (x1 - x0) - 1/2, likewise v.
    // Where u falls from pixel to pixel (a mirrored sprite) it is sampled as
    // the mirror image of a rising one: + 1/2, and nearest takes the texel
    // before an edge it lands on. So a 1:1 mirrored cell, its UVs its end
    // texels' centres from t1 - 1/2 down, shows texel t1 - 1 - i at pixel i
    // as the hardware's sampling at the pixel's corner does, not the next
    // texel along; UVs on the end texels' edges (t1 down) show the same.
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
    auto axis = [](s32 p0, s32 c0, s32 c1, s64 ta, s64 tb, s64* start, s64* step) {
        *start = ta;
        *step = 0;
        if (c1 == c0) return;
        const s32 sg = c1 > c0 ? 1 : -1;
        const s64 len = s64{c1 - c0} * sg;
        *start = clamp64(ta + floorDiv128(s128(p0 * 16 + 8 - c0) * (tb - ta) * sg, len), kCoordLim);
        *step = clamp64(floorDiv128(s128(tb - ta) * 16 * sg, len), s64{1} << 48);
    };
    axis(s->px0, x0, x1, ua, ub, &s->us, &s->du);
    axis(s->py0, y0, y1, va, vb, &s->vs, &s->dv);
    constexpr s64 kHalfTexel = s64{8} << 32;
    const s64 falling = kHalfTexel - (d.tex.bilinear ? 0 : 1);
    s->us += s->du < 0 ? falling : -kHalfTexel;
    s->vs += s->dv < 0 ? falling : -kHalfTexel;
    return true;
}

namespace {

struct TriSetup {
    s64 area;
    s64 e20ref, e01ref;          // barycentric numerators at the reference pixel
    s64 e20x, e20y, e01x, e01y;  // their steps per pixel
};

Plane makePlane(const TriSetup& s, s64 a0, s64 a1, s64 a2) {
    const s128 d1 = a1 - a0, d2 = a2 - a0;
    const s128 nref = d1 * s.e20ref + d2 * s.e01ref;
    const s128 nx = d1 * s.e20x + d2 * s.e01x, ny = d1 * s.e20y + d2 * s.e01y;
    Plane p;
    p.ref = clamp64((s128(a0) << 16) + floorDiv128(nref * 65536, s.area), s64{1} << 50);
    p.gx = clamp64(floorDiv128(nx * 65536, s.area), s64{1} << 48);
    p.gy = clamp64(floorDiv128(ny * 65536, s.area), s64{1} << 48);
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

}  // namespace

bool setupTriangle(const Draw& d, const Vertex& va, const Vertex& vb, const Vertex& vc, Triangle* t) {
    const Vertex* v[3] = {&va, &vb, &vc};
    t->flat = vc.rgba;  // flat shading takes the last vertex
    s64 X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        X[i] = v[i]->x - d.ox;
        Y[i] = v[i]->y - d.oy;
    }
    TriSetup s;
    s.area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (s.area == 0) return false;
    if (s.area < 0) {
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        s.area = -s.area;
    }
    const s64 minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    const s64 minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    t->bx0 = std::max<s64>((minX + 7) >> 4, d.scx0);
    t->bx1 = std::min<s64>((maxX - 8) >> 4, d.scx1);
    t->by0 = std::max<s64>((minY + 7) >> 4, d.scy0);
    t->by1 = std::min<s64>((maxY - 8) >> 4, d.scy1);
    if (t->bx0 > t->bx1 || t->by0 > t->by1) return false;

    // Edge a->b at the centre of pixel (px, py):
    // E = dx (16 py + 8 - Ya) - dy (16 px + 8 - Xa); inside when E >= t.
    for (int k = 0; k < 3; ++k) {
        const int a = k, b = (k + 1) % 3;
        Triangle::Edge& e = t->e[k];
        e.dx = X[b] - X[a];
        e.dy = Y[b] - Y[a];
        e.x = X[a];
        e.y = Y[a];
        const bool topLeft = e.dy < 0 || (e.dy == 0 && e.dx > 0);
        e.t = topLeft ? 0 : 1;
    }

    // Barycentric numerators at the reference pixel's centre: E20 weighs
    // vertex 1, E01 vertex 2.
    const s64 rx = t->bx0 * 16 + 8, ry = t->by0 * 16 + 8;
    s.e20ref = (X[0] - X[2]) * (ry - Y[2]) - (Y[0] - Y[2]) * (rx - X[2]);
    s.e01ref = (X[1] - X[0]) * (ry - Y[0]) - (Y[1] - Y[0]) * (rx - X[0]);
    s.e20x = -16 * (Y[0] - Y[2]);
    s.e20y = 16 * (X[0] - X[2]);
    s.e01x = -16 * (Y[1] - Y[0]);
    s.e01y = 16 * (X[1] - X[0]);

    t->pz = makePlane(s, v[0]->z, v[1]->z, v[2]->z);
    if (d.gouraud) {
        for (int ch = 0; ch < 4; ++ch)
            t->pc[ch] = makePlane(s, (v[0]->rgba >> (8 * ch)) & 0xFF, (v[1]->rgba >> (8 * ch)) & 0xFF,
                                  (v[2]->rgba >> (8 * ch)) & 0xFF);
    }
    if (d.tme) {
        if (d.fst) {
            t->pu = makePlane(s, v[0]->u, v[1]->u, v[2]->u);
            t->pv = makePlane(s, v[0]->v, v[1]->v, v[2]->v);
        } else {
            t->ps = makePlaneF(s, v[0]->s, v[1]->s, v[2]->s);
            t->pt = makePlaneF(s, v[0]->t, v[1]->t, v[2]->t);
            t->pq = makePlaneF(s, v[0]->q, v[1]->q, v[2]->q);
            t->uScale = static_cast<double>(d.tex.w) * 16.0;
            t->vScale = static_cast<double>(d.tex.h) * 16.0;
        }
    }
    return true;
}

bool Triangle::span(s64 py, s64* lo, s64* hi) const {
    s64 l = bx0, h = bx1;
    for (const Edge& ed : e) {
        const s64 C = ed.dx * (py * 16 + 8 - ed.y) - ed.dy * (8 - ed.x);
        const s64 A = -16 * ed.dy;
        if (A > 0) {
            l = std::max<s64>(l, -floorDiv<s64>(C - ed.t, A));
        } else if (A < 0) {
            h = std::min<s64>(h, floorDiv<s64>(C - ed.t, -A));
        } else if (C < ed.t) {
            return false;
        }
    }
    *lo = l;
    *hi = h;
    return l <= h;
}

void drawReset() {
    discardFill();
    s_palKey = PalKey{};
    s_reference = false;
}

bool g_pixelWork = true;

void drawPrimitive(u32 type) {
    if (!g_pixelWork) return;
    Chip& g = g_chip;
    const u32 attr = (g.prmodecont & 1) ? static_cast<u32>(g.prim) : static_cast<u32>(g.prmode);
    const u32 nv = type == 0 ? 1 : (type == 6 || type == 1 || type == 2) ? 2 : 3;
    Draw d;
    if (!setupDraw(d, attr, g.vq[nv - 1])) return;
    Vertex b;
    switch (type) {
        case 0:  // a point: the pixel a one-pixel sprite at its position covers
            b = g.vq[0];
            b.x += 16;
            b.y += 16;
            break;
        case 6: b = g.vq[1]; break;
        case 3: case 4: case 5: {
            Triangle t{};
            if (!setupTriangle(d, g.vq[0], g.vq[1], g.vq[2], &t)) return;
            (s_reference ? drawTriangleReference : drawTriangleFast)(d, t);
            return;
        }
        default: return;  // lines are not drawn
    }
    SpriteCover s;
    if (coverSprite(d, g.vq[0], b, &s)) (s_reference ? drawSpriteReference : drawSpriteFast)(d, s, b);
}

}  // namespace gsi

void hostGsUseReference(bool on) {
    gsi::flushFill();
    gsi::s_reference = on;
}

void hostGsSetPixelWork(bool on) {
    gsi::flushFill();
    gsi::g_pixelWork = on;
}
