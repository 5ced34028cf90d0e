#pragma once
// Debug text overlay, system information, load meter and the fatal error
// screen.
#include "UlmSDK/common/types.h"

struct flDebugStrCell {
    u16 x, y;   // pixels
    u32 code;
    u32 col;    // 0xAARRGGBB, every channel halved
};

constexpr u32 kDebugStrCells = 4800;

extern u32 flDebugTrueTime[4];
extern u32 flDebugFlag;
extern u32 flDebugStrHan;
extern u32 flDebugStrCtr;
extern u32 flDebugStrCol;
extern u32 flDebugStrX;
extern u32 flDebugStrY;
extern u32 flhDebugStr;

void flPS2DebugInit();
s32 flPrintL(s32 posi_x, s32 posi_y, const char* format, ...) __attribute__((format(printf, 3, 4)));
s32 flPrintColor(u32 col);
s32 flSetDebugMode(u32 flag);
void flPS2DebugStrClear();
s32 flPS2DebugStrDisp();
void flPS2DispSystemInfo(s32 x, s32 y);
void flPS2DrawProbar();
void flPS2LoadCheckFlush();
f64 flGetSystemTime();
s32 flBeginRender();
s32 flEndRender();
// The fatal error screen; does not return.
[[noreturn]] void flPS2SystemError(s32 error_level, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
