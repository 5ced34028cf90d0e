#pragma once
// Display buffers, VSync and flip.
#include "UlmSDK/common/types.h"

extern s32 flWidth;
extern s32 flHeight;
extern s32 flPS2FlipCancelFlag;
// Drawing-environment packets, one per displayed buffer, and the
// frame-start template (20 quadwords).
extern u128* flPs2Db[2];
extern u128 flPs2DrawStart[20];

void flPS2InitRenderBuff(s32 fbdepth, s32 zbdepth, s32 inter_mode, s32 video_mode, s32 dispw);
void flPS2SwapDBuff(s32 dbi, s32 irq_type);
s32 flPS2VSyncCallback(s32);
s32 flFlip(u32 flag);
void flmwFlip();
void flmwFlipSub();
s32 flPS2CheckDbChangeFlag();
void flPS2DrawPreparation();
void flAdjustScreen(s32 x, s32 y);
