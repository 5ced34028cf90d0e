#pragma once
// The resolution of the judgement's records.
#include "UlmSDK/common/types.h"

// Settles a thrown entry with its thrower.
void set_caught_status(s16 ix);
// Settles a struck entry with its attacker.
void set_struck_status(s16 ix);
// After a resolution: freezes and flags of a trade.
void check_result_extra();
