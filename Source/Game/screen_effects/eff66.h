#pragma once
// The panel and window widgets of the menus and the pause.
#include "UlmSDK/common/types.h"

// A widget on command slot `slot`; the work's index, -1 when none was spawned.
s16 effect_66_init(s16 slot, s16 kind, s16 owner, s16 layer, s16 picture, s16 picture2, s16 option);
