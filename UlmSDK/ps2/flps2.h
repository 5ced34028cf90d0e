/*
 * Declares the one record of display, frame timing, DMA and system memory state that start-up
 * fills and the flip and debug code share, along with the heap sizes and the start-up calls.
 */
#pragma once
// Platform state and start-up.
#include "UlmSDK/common/types.h"

struct sceDmaChan;

struct FL_PS2_STATE {
    u32 VideoMode;
    u32 InterlaceMode;
    u32 DisplayMode;
    s32 DispWidth;
    s32 DispHeight;
    u32 MAGH;
    u32 FrameBitDepth;
    u32 FrameBuffForm;
    u32 FrameBuffPageX;
    u32 FrameBuffPageY;
    u32 FrameBuffAdrs0;
    u32 FrameBuffAdrs1;
    u32 ZBuffBitDepth;
    u32 ZBuffForm;
    u32 ZBuffPageX;
    u32 ZBuffPageY;
    u32 ZBuffAdrs;
    f32 ZBuffMax;
    u32 TextureStartAdrs;
    s32 Oddeven;
    // Index of the frame buffer on display, 0 or 1; drawing goes to the other one.
    s32 Dbi;
    // Irq_count must exceed this before a swap: 0 allows it at the first VSync, 1 at the second.
    s32 FrameCount;
    // Copied to FrameCount at the next swap, so a new rate starts with a new picture.
    s32 FrameCountNext;
    s32 Irq_count;
    // 1 asks the VSync callback for a swap; the callback sets it back to 0.
    s32 Db_change_enable;
    u32 FrameClearColor;
    s32 D2dOffsetX;
    s32 D2dOffsetY;
    s32 ScreenOffsetX;
    s32 ScreenOffsetY;
    s32 ScreenDispX;
    s32 ScreenDispY;
    s32 ScreenAdjustX;
    s32 ScreenAdjustY;
    sceDmaChan* DmaChan[10];
    s32 NowVu1Code;
    s32 NowVu1Size;
    u32 system_memory_start;  // physical address
    s32 system_memory_size;
    u32 SystemStatus;
    s32 SystemIndex;
    u32 SystemTmpBuffStartAdrs;  // physical addresses
    u32 SystemTmpBuffEndAdrs;
    u32 SystemTmpBuffNow;
    u32 SystemTmpBuffHandle[2];
    u64 RenderTESTStatus1;
    u64 RenderTESTStatus2;
    u64 RenderZBUFStatus1;
    u64 RenderZBUFStatus2;
    u64 RenderSCISSORStatus1;
    s32 RenderSCISSORValue1[4];
    u64 RenderSCISSORStatus2;
    s32 RenderSCISSORValue2[4];
};

extern FL_PS2_STATE flPs2State;

// The allocation pair of the image readers.
extern void* (*plmalloc)(size_t);
extern void (*plfree)(void*);

extern u32 flSystemRenderState;
extern u32 flSystemRenderOperation;
extern s32 flCTNum;
extern s32 flPTNum;
extern s32 flClayNum;

// 24 MiB for the frame heap and 10 MiB for the system heap.
constexpr u32 kFrameMemorySize = 0x1800000;
constexpr u32 kSystemMemorySize = 0xA00000;
constexpr s32 kSystemMemoryHandles = 4096;

s32 flInitialize();
s32 system_work_init();
s32 system_hard_init();
s32 flPS2IopModuleLoad(const char* fname, s32 args, const char* argp, s32 type);
void flPS2VramFullClear();
void flInitPhaseStarted();
void flInitPhaseFinished();
