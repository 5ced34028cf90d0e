#pragma once
// The object work at the head of every fighter and effect work.
#include "UlmSDK/common/types.h"

struct WORK {
    u8 operator_;  // 1 human-operated, 0 computer
};
