#pragma once
// Quad, strip and sprite packets of the 2-D drawing.
#include "UlmSDK/common/types.h"

struct flVec3 {
    f32 x, y, z;
};

struct flVertex {
    f32 vec[4];  // x, y, z, w
    u32 c;       // 0xAARRGGBB
    f32 t[2];    // u, v
};

struct seqsQuad {
    flVec3 v[4];
    f32 t[4][2];
    u32 texCode;
};

struct seqsSprite {
    flVec3 v[2];
    f32 t[2][2];
    u32 vtxColor;
    u32 texCode;
    u32 id;
};

void ps2SeqsRenderQuadInit_A();
void ps2SeqsRenderQuadInit_B();
void ps2SeqsRenderQuadEnd();
s32 ps2SeqsRenderQuad_A(const seqsQuad* spr, u32 col);
s32 ps2SeqsRenderQuad_B(const seqsQuad* spr, u32 col);
s32 ps2SeqsRenderQuad_A2(const seqsQuad* spr, u32 col);
s32 ps2SeqsRenderQuad_Ax(const seqsSprite* spr);
s32 ps2QuadTexture(const flVertex* ptr, u32 num);
s32 ps2QuadSolid(const flVertex* ptr, u32 num);

// Sees every quad as it is drawn, with the texture word in force (texture
// handle low, palette handle high); set by tests.
using Ps2QuadTap = void (*)(const seqsQuad& q, u32 col, u32 texWord, bool textured);
extern Ps2QuadTap ps2QuadTap;
