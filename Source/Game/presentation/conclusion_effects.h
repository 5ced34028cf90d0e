#pragma once
// The winner message of a round and the special knockout finish.
#include "UlmSDK/common/types.h"

// Kind 5 the human won, 6 the computer won, 7 + character number in versus;
// end_index is its Message_Suicide entry. 0 when spawned.
s32 effect_56_init(s16 kind, s16 end_index);

// The special knockout finish object: kind 0 ordinary, 1 character 14's
// finish, which concludes the round as a knockout with its centre message.
void effect_D3_init(s16 kind);
// The finish objects asked for since the boot.
struct FinishObjectCalls {
    u32 count;
    s16 kind;  // the last one's
};
extern FinishObjectCalls effect_D3_calls;
