#include "Source/PS2/mc/save_screen.h"

#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/task.h"

namespace {
constexpr u16 kSaverSlot = 6;
}

void SaveInit(s32, s32) { Forbid_Reset = 1; }

// No card is read yet: the screen ends at once as one with no card data.
s32 SaveMove() {
    task[kSaverSlot].timer = 0;
    return -1;
}
