#pragma once
// The winner message of a round.
#include "UlmSDK/common/types.h"

// Kind 5 the human won, 6 the computer won, 7 + character number in versus;
// end_index is its Message_Suicide entry. 0 when spawned.
s32 effect_56_init(s16 kind, s16 end_index);

