#pragma once
// The entrance scenes of a match's first round.
// Until the entrances exist a fighter is placed as for a later round.
#include "UlmSDK/common/types.h"

struct WORK;

void appear_data_init_set(WORK* wk);
// One frame of a fighter's entrance (normal state 0); the entrance ends
// at once, as the entrance script would when done.
void appear_player(WORK* wk);

// Each side's entrance handshake with its props and the stage script (0
// busy; the phases 1 and 2 mean what each user makes of them).
extern s8 Appear_free[2];
// 1 for the home fighter of a mirror match.
extern s8 Appear_hv[2];
// The boss stage's answer of torv_appear_check: 0 stages the ceremony.
extern u8 Torv_Appear_Flag;
// 1 when the boss's opening ceremony is not staged. Until the entrances
// exist it always is not; tests may answer in its place.
u8 torv_appear_check();
extern u8 (*torv_appear_double)();
