#pragma once
// The attack command checks the neutral chains and the cancel check call.
// The move selection does not exist yet: a check fires only when a test
// asks it to, putting the fighter into attack state 0 as a chosen move
// would.
#include "UlmSDK/common/types.h"

struct WORK;

// Full-gauge moves; `cancel` 1 accepts the button of the running attack.
s32 check_full_gauge_attack(WORK* wk, s16 cancel);
s32 check_full_gauge_attack2(WORK* wk, s16 cancel);
s32 check_super_arts_attack(WORK* wk);
s32 check_special_attack(WORK* wk);
// The taunt.
s32 check_chouhatsu(WORK* wk);
s32 check_catch_attack(WORK* wk);
s32 check_leap_attack(WORK* wk);
s32 check_renda_cancel(WORK* wk);
s32 check_meoshi_cancel(WORK* wk);
// Starts the fighter's super art.
void execute_super_arts(WORK* wk);

// The checks' calls in order (normal attack included), for tests: the
// first kLogged kept; a check whose bit is in `fire` fires.
enum AttackCheckId : u8 {
    kCheckFG,
    kCheckFG2,
    kCheckSA,
    kCheckSP,
    kCheckTA,
    kCheckTH,
    kCheckLP,
    kCheckRenda,
    kCheckMeoshi,
    kCheckNA,
    kCheckFGCancel,  // check_full_gauge_attack with `cancel` 1
};
struct AttackCheckCalls {
    static constexpr u32 kLogged = 32;
    u32 count;
    u8 log[kLogged];
    u32 fire;
};
extern AttackCheckCalls attack_check_calls;
// Records the call; when the test asks, sets attack state 0 and returns 1.
s32 attack_check_called(WORK* wk, AttackCheckId id);
