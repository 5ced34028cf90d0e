#pragma once
// The sound engine's once-per-frame service.
#include "UlmSDK/common/types.h"

s32 vseExecServer();
