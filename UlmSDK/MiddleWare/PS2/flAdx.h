#pragma once
// Streaming-middleware set-up and its per-frame and VSync entries.
#include "UlmSDK/common/types.h"

void flAdxModuleInit();
void flAdxInitialize(const char* host_root, const char* disc_root);
void flAdxControll(s32 mode);
void flmwVSyncCallback();
