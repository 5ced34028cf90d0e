#pragma once
// A side's combo records: the hits of the running combo (combo_type, for
// the combo window and the stun scaling) and those counted for the damage
// scaling (remake_power).
#include "UlmSDK/common/types.h"

struct PLW_COMBO {
    s16 total;   // hits counted
    s16 new_dm;  // kind_of_waza of the last hit
    s16 req_f;
    s16 old_r;
    // Hits by kind_of_waza: group kind / 8, strength (kind / 2) & 3, bit 0.
    s16 kind_of[10][4][2];
};
// Read as one array of 80 by kind_of_waza.
static_assert(sizeof(PLW_COMBO::kind_of) == 80 * sizeof(s16));

extern PLW_COMBO combo_type[2];
extern PLW_COMBO remake_power[2];
// Per defending side, hits by kind_of_waza group, for the combo window.
extern s16 calc_hit[2][10];

// Clears side PL's damage-scaling record, except while it is in the
// recoverable air hit (damage state 17) past its start and before its
// recovery step, which clears it there itself.
void combo_rp_clear_check(s16 PL);
