#pragma once
// Fight-rule state the round manager sets and waits on.
#include "UlmSDK/common/types.h"

// The gauges' timers and freeze flags.
extern u16 vital_inc_timer;
extern u16 vital_dec_timer;
extern s16 sag_inc_timer[2];
extern u8 gauge_stop_flag[2];
// Non-zero while the combo display is still counting.
extern u8 cmb_all_stock;
extern u8 cmb_calc_now[2];
// The original parry counter of each side.
extern s16 paring_ctr_ori[2];
