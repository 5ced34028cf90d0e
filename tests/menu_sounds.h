#pragma once
// The sound codes the menus ask for: a value moved, a row decided, the
// cursor moved.
#include "UlmSDK/common/types.h"

inline constexpr u16 kDirMove = 343, kSelected = 98, kCursorMove = 96;
