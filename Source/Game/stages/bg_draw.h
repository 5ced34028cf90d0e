#pragma once
// The drawing of a background screen: the chips of its 8 x 8 map that the
// view can touch, as textured quads at the screen's depth, with the
// animated tiles and the special modes of stages 3, 7, 10, 19 and the
// endings.
#include "Source/Common/PPGFile.h"
#include "Source/Common/PPGWork.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "UlmSDK/common/types.h"

// The quad of the chip being drawn and of a sheared strip.
extern VERTEX_ST scrDrawPos[4];
extern NJS_TEX_VERTEX bgpoly[4];

// Screen n for this frame; leaves family n + 1's matrix in BgMATRIX.
void scr_trans(s16 n);
// The chips screen n's view can touch this frame: x from xx[0] below
// xx[1], y likewise, in steps of 128.
void bgVisibleWindow(s16 n, s32* xx, s32* yy);
void bgDrawOneScreen(s16 bgnum, s32 gixbase, const s32* xx, const s32* yy, s32 ofsPal, PPG_LIST* curDataList);
void bgDrawOneChip(s32 x, s32 y, s32 xs, s32 ys, s32 gbix, u32 vtxCol, s32 ofsPal);
void ppgCalScrPosition(s32 x, s32 y, s32 xs, s32 ys);
void bgAkebonoDraw();
void scr_trans_sub2(s32 x, s32 y, s32 suzi);
