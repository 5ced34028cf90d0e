/*
 * Gives callers numbered modes in place of raw render-state values, and a shared view that is set
 * first and turned into a matrix by a separate call.
 */
#pragma once
// Render-state wrappers, the view record and the frame's drawing bracket.
#include "UlmSDK/common/flmatrix.h"
#include "UlmSDK/common/types.h"

struct VIEW_PARAM {
    f32 x0, y0, x1, y1, ne, fa;
};

// mtx is derived from prm, so call appViewMatrix after changing prm.
struct APP_VIEW {
    flMatrix mtx;
    VIEW_PARAM prm;
};

extern APP_VIEW appView;

void initRenderState(s32 flag);
void setZ_Operation(s32 op);
void setBlendOperation(s32 op);
void setBlendSource(s32 src, s32 dst);
void setBlendMode(s32 op, s32 src, s32 dst);
void setFilterMode(s32 mode);
void setTexAdrsMode(s32 mode);
void setBackGroundColor(u32 color);
void render_start();
void render_end();
void appViewSetItems(const VIEW_PARAM* prm);
void appViewGetItems(VIEW_PARAM* prm);
void appViewMatrix();
