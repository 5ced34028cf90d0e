#pragma once
// The memory-card work the game flow reads and clears.
#include "UlmSDK/common/types.h"

struct _VM_W {
    u8 Access;   // a card operation runs
    u8 Request;  // a card operation is asked for
    u8 Connect[2];  // per card port, non-zero when a card is in
};

extern _VM_W vm_w;
