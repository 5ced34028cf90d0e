/*
 * Collects up to 100 polygons in a fixed array, linked by index into depth order as each request
 * arrives. njdp2d_draw walks the links, submits the solid quads and empties the queue. Palette
 * data is passed straight on to the ghost palette routines.
 */
#include "Source/Game/DC_Ghost.h"

#include "Source/Game/UlmUtil.h"
#include "Source/Game/color3rd.h"
#include "UlmSDK/ps2/flps2file.h"
#include "UlmSDK/ps2/ps2Quad.h"

NJDP2D_W njdp2d_w;

void njdp2d_init() {
    // Needed before the first request: 0 is a valid index, so only a negative head means an empty
    // list.
    njdp2d_w.ix1st = -1;
    njdp2d_w.total = 0;
}

void njdp2d_sort(const f32* pos, f32 pri, u32 col, s32 flag) {
    NJDP2D_W& w = njdp2d_w;
    if (w.total >= 100) {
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
        // Only depth and one y are stored; the other vertex fields keep old contents.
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
        // Stops at the last entry not below pri: 0.5 put into 0.8, 0.5, 0.2 lands before 0.2.
        s32 at = w.ix1st;
        while (w.prim[at].next >= 0 && w.prim[w.prim[at].next].v[0].z >= pri) at = w.prim[at].next;
        p.next = w.prim[at].next;
        w.prim[at].next = ix;
    }
    w.total = static_cast<s16>(w.total + 1);
}

void njdp2d_draw() {
    ps2SeqsRenderQuadInit_B();
    setZ_Operation(1);
    for (s32 ix = njdp2d_w.ix1st; ix >= 0; ix = njdp2d_w.prim[ix].next) {
        const NJDP2D_PRIM& p = njdp2d_w.prim[ix];
        // Shadows are submitted by the objects' draw requests, which do not
        // exist yet.
        if (p.type != 0) continue;
        seqsQuad q{};
        for (int i = 0; i < 4; ++i) q.v[i] = {p.v[i].x, p.v[i].y, p.v[i].z};
        ps2SeqsRenderQuad_B(&q, p.col);
    }
    njdp2d_init();
    ps2SeqsRenderQuadEnd();
}

void njSetPaletteData(s32 offset, s32 count, const u16* data) {
    palCopyGhostDC(offset, count, data);
    palUpdateGhostDC();
}
