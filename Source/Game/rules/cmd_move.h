#pragma once
// The command recogniser: each of a fighter's 56 command slots runs its
// descriptor's steps over the fighter's lever words once a frame.
#include "UlmSDK/common/types.h"

// Advances the side's slots with this frame's lever words (already
// brought up to date), then counts the raised flags down.
void cmd_move(s16 side);
