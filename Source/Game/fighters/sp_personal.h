#pragma once
// The personal actions (the taunts of slot 14): small power-ups for the
// rest of the round, granted on the frame types of each character's
// animation. The handlers are declared with the other own moves.
#include "UlmSDK/common/types.h"

struct WORK;

// Character 9's stun-recovery factors in percent by `tk_success`.
extern const s16 pl09_tk_table[14];

// The stun record's recovery per frame times n / 100, toward zero.
void multiply_stun_recovery(WORK* wk, s16 n);
