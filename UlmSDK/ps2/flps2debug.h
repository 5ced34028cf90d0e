#pragma once
// Debug text overlay and the fatal error screen.
#include "UlmSDK/common/types.h"

void flPS2DebugInit();
// The fatal error screen; does not return.
[[noreturn]] void flPS2SystemError(s32 error_level, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
