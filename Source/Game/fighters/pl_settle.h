#pragma once
// The round's settle as the fighter control reaches it. Until the settle
// exists a round ends only by the test option: its side wins by
// knockout a fixed number of fight steps after the fight begins.
#include "UlmSDK/common/types.h"

struct WORK;

// 1 when the round ended by time this frame (nothing else runs).
s32 time_over_check();
void settle_check();
// Phase 2: the settled round's poses.
void plcnt_die();
// The special finish objects and round-result bits of a just-decided round.
void settle_result_bits();
// 1 when the fighter's super art is the revival kind and ready; no art is
// stocked yet.
s32 check_sa_type_rebirth(WORK* wk);
