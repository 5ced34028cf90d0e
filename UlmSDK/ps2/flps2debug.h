#pragma once
// Debug text overlay and the fatal error screen.
#include "UlmSDK/common/types.h"

extern u32 flDebugTrueTime[4];

void flPS2DebugInit();
// Drawing of the system information and of the frame's debug text.
void flPS2DispSystemInfo(s32 x, s32 y);
s32 flPS2DebugStrDisp();
s32 flBeginRender();
s32 flEndRender();
// The fatal error screen; does not return.
[[noreturn]] void flPS2SystemError(s32 error_level, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
