/*
 * Translates small mode numbers into render-state values through lookup tables and passes them to
 * flSetRenderState. It also keeps one view record, from which appViewMatrix builds the viewport
 * matrix. The mode numbers index the tables directly, so callers must stay within each table's
 * length.
 */
#include "Source/Game/resources/UlmUtil.h"

#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2render.h"

APP_VIEW appView;

namespace {
const u32 kZOperation[7] = {0, 1, 2, 3, 4, 5, 6};
const u32 kBlendOperation[3] = {0, 0x400, 0x800};
const u32 kBlendSource[10] = {0, 1, 4, 5, 2, 3, 8, 9, 6, 7};
// The same codes as kBlendSource, in the same order, shifted up four bits so that the two can be
// combined with OR.
const u32 kBlendDestination[10] = {0, 0x10, 0x40, 0x50, 0x20, 0x30, 0x80, 0x90, 0x60, 0x70};
const u32 kFilterMode[2] = {0x10000, 0};
const u32 kTexAdrsMode[3] = {0x20000, 0, 0x40000};
}  // namespace

void setZ_Operation(s32 op) { flSetRenderState(FLRENDER_ZOPE, kZOperation[op]); }
void setBlendOperation(s32 op) { flSetRenderState(FLRENDER_BLENDOPE, kBlendOperation[op]); }
void setBlendSource(s32 src, s32 dst) {
    flSetRenderState(FLRENDER_ALPHABLENDMODE, kBlendSource[src] | kBlendDestination[dst]);
}
void setBlendMode(s32 op, s32 src, s32 dst) {
    setBlendSource(src, dst);
    setBlendOperation(op);
}
void setFilterMode(s32 mode) { flSetRenderState(FLRENDER_TEXTUREFILTER, kFilterMode[mode]); }
void setTexAdrsMode(s32 mode) { flSetRenderState(FLRENDER_TEXTUREADDRESSING, kTexAdrsMode[mode]); }
void setBackGroundColor(u32 color) { flSetRenderState(FLRENDER_BACKCOLOR, color); }

// Flag 0 sets the full state; other values reset only blending, filter and alpha reference. The
// blend call below yields 2 | 0x30 = 0x32 as the blend mode.
void initRenderState(s32 flag) {
    if (flag == 0) {
        flSetRenderState(FLRENDER_AMBIENT, 0);
        flSetRenderState(FLRENDER_LIGHTING, 512);
        flSetRenderState(FLRENDER_MATERIAL, 2);
        flSetRenderState(FLRENDER_FOGCOLOR, 0x80FFFFFF);
        flSetRenderStateF(FLRENDER_FOGSTART, 20000.0f);
        flSetRenderStateF(FLRENDER_FOGEND, 30000.0f);
        flSetRenderState(FLRENDER_ALPHATEST, 4);
        flSetRenderState(FLRENDER_ZWRITE, 1);
        flSetRenderState(FLRENDER_ZOPE, 1);
    }
    setBlendMode(0, 4, 5);
    setFilterMode(1);
    flSetRenderState(FLRENDER_ALPHAREF, 0);
}

void render_start() { flBeginRender(); }
void render_end() { flEndRender(); }

// Stores the parameters only; the matrix keeps its old contents until appViewMatrix runs.
void appViewSetItems(const VIEW_PARAM* prm) { appView.prm = *prm; }
void appViewGetItems(VIEW_PARAM* prm) { *prm = appView.prm; }

void appViewMatrix() {
    const VIEW_PARAM& p = appView.prm;
    flmatMakeViewport(&appView.mtx, static_cast<s32>(p.x0), static_cast<s32>(p.y0), static_cast<s32>(p.x1),
                      static_cast<s32>(p.y1), p.ne, p.fa);
}
