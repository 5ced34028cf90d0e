#pragma once
// The round's settle: the fighters' state decides when the round is over
// (time over, knockout, double knockout, the judges' restart, character
// 14's special finish) and the settle sequences play its end until the
// round manager takes over.
#include "UlmSDK/common/types.h"

struct WORK;

// 1 when the round's winner is character 14.
extern s8 rashe_wins;

// 1 when the round ended by time this frame (nothing else runs).
s32 time_over_check();
// 1 when no pending damage reaches a fighter's vitality.
s32 will_die();
// After both fighters moved: a knockout or double knockout ends the round.
void settle_check();
// Phase 2 with settle type `type` at its step 0.
void setup_settle_rno(s16 type);
// Phase 2: the settled round's sequence.
void plcnt_die();
// The special finish object and round-result bits of a just-decided round.
void settle_result_bits();
// 1 when the fighter's super art is the revival kind and stocked.
s32 check_sa_type_rebirth(WORK* wk);
// Revives a fighter with the revival stocked: 1 when it did.
s32 check_sa_resurrection(WORK* wk);
// Fighter pl lies on the ground / stands in the neutral state.
s32 nekorobi_check(s16 pl);
s32 footwork_check(s16 pl);
void setup_rashe_wins();

// The round-winner test option: called first in every fight step; 300
// steps into the round the other side takes a killing hit.
void settle_test_hit();
// A step outside the fight: the option counts the next round afresh.
void settle_test_rest();
