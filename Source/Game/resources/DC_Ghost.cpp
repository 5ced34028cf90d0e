/*
 * Matrix calls work on the caller's matrix or the shared cmtx, and textured quads go straight to
 * the ppg writers in call order. Flat polygons and shadows are held back instead: njdp2d_sort
 * links them into a list by depth, and njdp2d_draw walks that list, draws it and empties it.
 * njdp2d_init must run before the first request. The palette and texture calls only pass their
 * arguments on to other modules.
 */
#include "Source/Game/resources/DC_Ghost.h"

#include <cstring>

#include "Host/vu0/libvu0.h"
#include "Source/Common/PPGFile.h"
#include "Source/Common/PPGWork.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/PS2/ps2Draw.h"
#include "UlmSDK/ps2/flps2file.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/ps2Quad.h"

MTX cmtx;
NJDP2D_W njdp2d_w;
WORK* njdp2d_kage_work[kNjdp2dEntries];

namespace {

MTX* target(MTX* mtx) { return mtx != nullptr ? mtx : &cmtx; }
const MTX* target(const MTX* mtx) { return mtx != nullptr ? mtx : &cmtx; }

VERTEX_ST vertexOf(const NJS_TEX_VERTEX& p) { return VERTEX_ST{p.x, p.y, p.z, p.u, p.v}; }

}  // namespace

void njUnitMatrix(MTX* mtx) {
    sceVu0FMATRIX m;
    sceVu0UnitMatrix(m);
    std::memcpy(target(mtx)->m, m, sizeof m);
}

void njGetMatrix(MTX* m) { *m = cmtx; }

void njSetMatrix(MTX* md, const MTX* ms) { *target(md) = *ms; }

// Multiplies rows 0 to 2 and leaves the translation in row 3 alone: with x moved to 100 and then a
// scale of 0.5, a point at 10 lands on 105.
void njScale(MTX* mtx, f32 x, f32 y, f32 z) {
    MTX& m = *target(mtx);
    const f32 s[3] = {x, y, z};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) m.m[r][c] *= s[r];
}

// The move passes through the scale already in the matrix: after a scale of 2 in x, a move of 10
// shifts the origin by 20.
void njTranslate(MTX* mtx, f32 x, f32 y, f32 z) {
    MTX& m = *target(mtx);
    for (int c = 0; c < 4; ++c) m.m[3][c] = x * m.m[0][c] + y * m.m[1][c] + z * m.m[2][c] + m.m[3][c];
}

// Rolled objects draw unrotated.
void njRotateZ(MTX*, s32) {}

void njCalcPoint(const MTX* mtx, const NJS_POINT3* ps, NJS_POINT3* pd) {
    const MTX& m = *target(mtx);
    // Read in full before pd is written, so ps and pd may be the same point.
    const f32 x = ps->x, y = ps->y, z = ps->z;
    pd->x = x * m.m[0][0] + y * m.m[1][0] + z * m.m[2][0] + m.m[3][0];
    pd->y = x * m.m[0][1] + y * m.m[1][1] + z * m.m[2][1] + m.m[3][1];
    pd->z = x * m.m[0][2] + y * m.m[1][2] + z * m.m[2][2] + m.m[3][2];
}

void njCalcPoints(const MTX* mtx, const NJS_POINT3* ps, NJS_POINT3* pd, s32 num) {
    for (s32 i = 0; i < num; ++i) njCalcPoint(mtx, &ps[i], &pd[i]);
}

void njSetBackColor(u32 c0, u32 c1, u32 c2) { flSetRenderState(FLRENDER_BACKCOLOR, c0 | c1 | c2); }

void njColorBlendingMode(s32, s32) { flSetRenderState(FLRENDER_ALPHABLENDMODE, 50); }

void njDrawTexture(const NJS_TEX_VERTEX* polygon, s32, s32 tex) {
    VERTEX_ST v[4];
    for (int i = 0; i < 4; ++i) v[i] = vertexOf(polygon[i]);
    ppgWriteQuadWithST_B(v, polygon[0].col, nullptr, tex, -1);
}

void njDrawSprite(const NJS_TEX_VERTEX* polygon, s32, s32 tex) {
    if (getVX9toFullScreenDrawFlag()) {
        // Corner 0 must be the upper left and corner 3 the lower right. A quad starting at x 384
        // is skipped, one ending at x 0 is still drawn.
        if (polygon[0].x >= 384.0f || polygon[3].x < 0.0f || polygon[0].y >= 224.0f || polygon[3].y < 0.0f) return;
    }
    VERTEX_ST v[4];
    for (int i = 0; i < 4; ++i) v[i] = vertexOf(polygon[i]);
    ppgWriteQuadWithST_B2(v, polygon[0].col, nullptr, tex, -1);
}

void njDrawPolygon2D(const NJS_POLYGON2D* p, s32, f32 pri, u32 attr) {
    if (!(attr & 0x20)) return;
    f32 pos[8];
    for (int i = 0; i < 4; ++i) {
        pos[i * 2] = p->p[i].x;
        pos[i * 2 + 1] = p->p[i].y;
    }
    njdp2d_sort(pos, pri, p->col[0], 0);
}

// Leaves the entries' old contents in place. A zeroed head does not mean an empty list: entry 0
// would be linked to itself and the walk in njdp2d_draw would never end.
void njdp2d_init() {
    njdp2d_w.ix1st = -1;
    njdp2d_w.total = 0;
    std::memset(njdp2d_kage_work, 0, sizeof njdp2d_kage_work);
}

void njdp2d_sort(const f32* pos, f32 pri, u32 col, s32 flag) {
    NJDP2D_W& w = njdp2d_w;
    if (w.total >= kNjdp2dEntries) {
        flLogOut("２Ｄポリゴンの表示要求がバッファをオーバーしました\n");
        return;
    }
    s16 ix = w.total;
    NJDP2D_PRIM& p = w.prim[ix];
    if (flag == 0) {
        for (int i = 0; i < 4; ++i) {
            p.v[i].x = pos[i * 2];
            p.v[i].y = pos[i * 2 + 1];
            p.v[i].z = pri;
        }
        p.type = 0;
    } else {
        // A shadow fills only v[0]: z is the sort key and y carries the single float of pos, which
        // njdp2d_draw hands to shadow_drawing.
        p.v[0].z = pri;
        p.v[0].y = pos[0];
        p.type = 1;
    }
    p.col = col;
    p.next = -1;
    // Decreasing depth; equal depths keep the order of their requests.
    if (w.ix1st < 0) {
        w.ix1st = ix;
    } else if (w.prim[w.ix1st].v[0].z < pri) {
        p.next = w.ix1st;
        w.ix1st = ix;
    } else {
        // Stops at the last entry not nearer than the new one: with 0.9, 0.5, 0.5 queued, a new
        // 0.7 goes after 0.9 and a new 0.5 after both others.
        s32 at = w.ix1st;
        while (w.prim[at].next >= 0 && w.prim[w.prim[at].next].v[0].z >= pri) at = w.prim[at].next;
        p.next = w.prim[at].next;
        w.prim[at].next = ix;
    }
    w.total = static_cast<s16>(w.total + 1);
}

void njdp2d_sort_kage(WORK* wk, f32 bsy, f32 pri) {
    // The entry this request takes links the work by its own index.
    const s16 ix = njdp2d_w.total;
    // With the queue full there is no place to keep the work; njdp2d_sort then logs and drops the
    // request.
    if (ix < kNjdp2dEntries) njdp2d_kage_work[ix] = wk;
    njdp2d_sort(&bsy, pri, static_cast<u32>(ix), 1);
}

void njdp2d_draw() {
    ps2SeqsRenderQuadInit_B();
    setZ_Operation(1);
    for (s32 ix = njdp2d_w.ix1st; ix >= 0; ix = njdp2d_w.prim[ix].next) {
        const NJDP2D_PRIM& p = njdp2d_w.prim[ix];
        if (p.type == 0) {
            seqsQuad q{};
            for (int i = 0; i < 4; ++i) q.v[i] = {p.v[i].x, p.v[i].y, p.v[i].z};
            ps2SeqsRenderQuad_B(&q, p.col);
        } else if (p.type == 1 && p.col < static_cast<u32>(kNjdp2dEntries) && njdp2d_kage_work[p.col] != nullptr) {
            shadow_drawing(njdp2d_kage_work[p.col], static_cast<s16>(p.v[0].y));
        }
    }
    // Requests last for one draw, so whatever should stay on the screen is queued again before the
    // next.
    njdp2d_init();
    ps2SeqsRenderQuadEnd();
}

void njSetPaletteBankNumG(s32, s32 bank) { ppgSetupCurrentPaletteNumber(nullptr, bank); }

void njSetPaletteMode(s32) {}

void njSetPaletteData(s32 offset, s32 count, const u16* data) {
    palCopyGhostDC(offset, count, data);
    palUpdateGhostDC();
}

s32 njReLoadTexturePartNumG(s32 gix, const void* srcAdrs, u32 ofs, u32 size) {
    ppgRenewDotDataSeqs(nullptr, gix, srcAdrs, ofs, size);
    return 1;
}
