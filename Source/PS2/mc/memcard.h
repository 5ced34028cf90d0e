#pragma once
// The memory-card library and the save screens' font layer.
#include "UlmSDK/common/types.h"

void MemcardInit();
void KnjFlush();
