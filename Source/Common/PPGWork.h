#pragma once
// Textured quad writers over the picture sets, and the cache textures:
// records whose pixels live as memory images, written cell by cell and
// uploaded when changed.
#include "Source/Common/PPGFile.h"
#include "UlmSDK/common/types.h"

// A corner: position in the 384 x 224 game picture, depth, texture
// coordinates (0..1 across the texture). Writers take four corners in the
// order top-left, top-right, bottom-left, bottom-right; the two-corner
// writers use only 0 and 3.
struct VERTEX_ST {
    f32 x, y, z;
    f32 s, t;
};

// Texel-order table in the scratch pad: 1,024 s16 entries, read as 32 rows
// of 32, each the twiddled index of its texel.
extern u8* dctex_linear;

// The texture code: texture handle low, palette handle high.
s32 ppgWriteQuadOnly(const VERTEX_ST* pos, u32 col, u32 texCode);
s32 ppgWriteQuadOnly2(const VERTEX_ST* pos, u32 col, u32 texCode);
// With the current handles.
s32 ppgWriteQuadWithST_A(const VERTEX_ST* pos, u32 col);
s32 ppgWriteQuadWithST_A2(const VERTEX_ST* pos, u32 col);
// Texture number `tix` of the set (null: the current one); `cix` the
// palette (from 0) of an indexed texture, < 0 the current palette.
s32 ppgWriteQuadWithST_B(const VERTEX_ST* pos, u32 col, PPG_LIST* tb, s32 tix, s32 cix);
s32 ppgWriteQuadWithST_B2(const VERTEX_ST* pos, u32 col, PPG_LIST* tb, s32 tix, s32 cix);
// A sprite, cell by cell through its chunk's cell table when it has one;
// `flip` bit 0 mirrors horizontally, bit 1 vertically; `pal` is added to
// each cell's palette offset. 0 skipped, 1 drawn.
s32 ppgWriteQuadUseTrans(const VERTEX_ST* pos, u32 col, PPG_LIST* tb, s32 tix, s32 cix, s32 flip, s32 pal);

// `ixNums` blank images of the size and format of `ppg` at `adrs`, each a
// texture of its own.
s32 ppgSetupTexChunkSeqs(PPG_TEXTURE* tch, const PPG_HEADER* ppg, void* adrs, s32 ixNum1st, s32 ixNums,
                         u32 attribute);
// One twiddled cell of `size` bytes into the image of texture number `gix`,
// at the place `code` names.
void ppgRenewDotDataSeqs(PPG_TEXTURE* tch, s32 gix, const void* srcRam, u32 code, u32 size);
// Uploads the images changed since the last call.
s32 ppgRenewTexChunkSeqs(PPG_TEXTURE* tch);
void ppgMakeConvTableTexDC();
