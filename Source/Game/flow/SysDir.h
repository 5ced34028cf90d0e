#pragma once
// Fight-rule parameters from the system direction and the extra options.
#include "UlmSDK/common/types.h"

// The head-up display at all, and the round clock.
extern s16 omop_cockpit;
extern s16 omop_round_timer;
// Per side: the vitality, stun and super-art gauges are shown.
extern s16 omop_vt_bar_disp[2];
extern s16 omop_st_bar_disp[2];
extern s16 omop_sa_bar_disp[2];
