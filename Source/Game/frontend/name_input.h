#pragma once
// The ranking name-entry screen.
#include "UlmSDK/common/types.h"

// One step of side pl's name entry; non-zero when the name is complete.
// Until the screen exists the entry completes at once with the name held.
s32 Name_Input(s16 pl);
