/*
 * Defines the shared fight-state variables, all zero at program start.
 */
#include "Source/Game/rules/fight_state.h"

u16 vital_inc_timer;
u16 vital_dec_timer;
s16 sag_inc_timer[2];
u8 gauge_stop_flag[2];
u8 cmb_all_stock;
u8 cmb_calc_now[2];
s16 paring_ctr_ori[2];
