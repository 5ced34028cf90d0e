/*
 * Declares the render state interface: the state codes, the globals behind some of them, the
 * functions that queue register packets, and pure helpers for register values, screen positions
 * and colours. Drawing code normally goes through flSetRenderState, which keeps the stored words
 * and the GS in step. Calling a send function directly changes the registers but not the operation
 * word.
 */
#pragma once
// Render states: the operation word, its register packets, the texture
// registers of a handle and the screen conversions.
#include "UlmSDK/common/types.h"

// Codes for flSetRenderState. How the value is read depends on the code: a flag, a number, a
// colour, raw float bits or bits already in place. Codes without a case there, such as
// FLRENDER_VIEW, are accepted and change nothing.
enum _FLSETRENDERSTATE {
    FLRENDER_CULL = 0,
    FLRENDER_LIGHTING = 1,
    FLRENDER_SPECULAR = 2,
    FLRENDER_WRAP = 3,
    FLRENDER_TEXSTAGE0 = 4,
    FLRENDER_TEXSTAGE1 = 5,
    FLRENDER_TEXSTAGE2 = 6,
    FLRENDER_TEXSTAGE3 = 7,
    FLRENDER_TEXOPE0 = 8,
    FLRENDER_TEXOPE1 = 9,
    FLRENDER_TEXOPE2 = 10,
    FLRENDER_TEXOPE3 = 11,
    FLRENDER_SCISSOR = 12,
    FLRENDER_BLENDOPE = 13,
    FLRENDER_AMBIENT = 14,
    FLRENDER_FOGCOLOR = 15,
    FLRENDER_FOGSTART = 16,
    FLRENDER_FOGEND = 17,
    FLRENDER_FOGENABLE = 18,
    FLRENDER_FLIP = 19,
    FLRENDER_BACKCOLOR = 20,
    FLRENDER_MATERIAL = 21,
    FLRENDER_VIEW = 22,
    FLRENDER_PROJ = 23,
    FLRENDER_VIEWPORT = 24,
    FLRENDER_UVSCRMATRIX = 25,
    FLRENDER_WORLD0 = 26,
    FLRENDER_MATERIAL0 = 58,
    FLRENDER_LIGHT0 = 90,
    FLRENDER_LIGHT1 = 91,
    FLRENDER_LIGHT2 = 92,
    FLRENDER_SHADER = 93,
    FLRENDER_ALPHABLENDMODE = 94,
    FLRENDER_ALPHATEST = 95,
    FLRENDER_ALPHAREF = 96,
    FLRENDER_ALPHABLENDENABLE = 97,
    FLRENDER_UVSCROLL = 98,
    FLRENDER_TEXTUREFILTER = 99,
    FLRENDER_TEXTUREADDRESSING = 100,
    FLRENDER_RENDERTARGET = 101,
    FLRENDER_FADECOLORENABLE = 102,
    FLRENDER_FADECOLOR = 103,
    FLRENDER_MIPMAPBIAS = 104,
    FLRENDER_MIPMAPARG1 = 105,
    FLRENDER_MIPMAPARG2 = 106,
    FLRENDER_MIPMAPFILTER = 107,
    FLRENDER_ZWRITE = 108,
    FLRENDER_ZOPE = 109,
};

// Assigning this directly does not reach the GS; it is read when the TEST register is next
// calculated.
extern u32 flAlphaRefValue;
extern u32 flFogColor;
extern u32 flMipmapL;
extern u32 flMipmapK;
extern u32 flAmbientColor;
extern u32 flFadeColor;
extern f32 flFogStart;
extern f32 flFogEnd;
extern u32 flPs2FBA;

s32 flSetRenderState(s32 func, u32 value);
// The same with a float value (fog start and end).
s32 flSetRenderStateF(s32 func, f32 value);
s32 flPS2InitRenderState();
// Flag 0 is context 1, flag 1 context 2 and flag 2 both. Returns 0, with nothing queued, for an
// unsupported blend.
s32 flPS2SendRenderState_ALPHA(u32 render_state, s32 flag);
s32 flPS2SendRenderState_TEST(u32 render_state, s32 flag);
s32 flPS2SendRenderState_ZBUF(u32 render_state, s32 flag);
s32 flPS2SendRenderState_SCISSOR(s32 dx, s32 dy, s32 dw, s32 dh, s32 flag);
s32 flPS2SendRenderState_FOGCOL(u32 fogcol);
s32 flPS2SendRenderState_TEX1(u32 render_state, s32 flag);
void flPS2SetClearColor(u32 color);
s32 flPS2SetTextureRegister(u32 th, u64* texA, u64* tex1, u64* tex0, u64* clamp, u64* miptbp1, u64* miptbp2,
                            u32 render_ope);
s32 flPS2SendTextureRegister(u32 th);
s32 flPS2psAddQueue(const u128* dma_data);

// Register values the operation word stands for (0 for an unsupported
// blend combination, see flPS2AlphaValid).
u64 flPS2CalcAlpha(u32 render_state);
// True whenever blending is off, whatever the factors.
bool flPS2AlphaValid(u32 render_state);
u64 flPS2CalcTest(u32 render_state);
u64 flPS2CalcZbuf(u32 render_state);

s16 flPS2ConvScreenX(s32 x);
s16 flPS2ConvScreenY(s32 y);
f32 flPS2ConvScreenFX(f32 x);
f32 flPS2ConvScreenFY(f32 y);
// Expects z between -1 and 1; the larger z is, the smaller the depth.
f32 flPS2ConvScreenFZ(f32 z);
u32 flPS2ConvColor(u32 c, s32 type);
