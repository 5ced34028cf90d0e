#pragma once
// Plain files of the disc directory and the debug log.
#include "UlmSDK/common/types.h"

extern s32 bflLogOutFirst;

s32 flFileRead(const char* name, void* buffer, s32 size);
s32 flFileWrite(const char* name, const void* buffer, s32 size);
s32 flFileAppend(const char* name, const void* buffer, s32 size);
s32 flFileLength(const char* name);
s32 flLogOut(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Logs the line, then stops; the stop's message is the line without its
// line end.
[[noreturn]] void flLogOutStop(const char* line);
