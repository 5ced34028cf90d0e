#pragma once
// The motion the damage states share: the push-back of a recoil and its
// slide smoke, position-correction requests, launches and flight, the
// landing with its quick stand, the juggle timer, the air guard's path,
// the switch into the recoverable air state and the collapse.
#include "UlmSDK/common/types.h"

struct WORK;

// Picks the push-back row of a hit (or a guard) by impact and weight.
void select_dm_step_tbl(WORK* wk, bool guard);
// One push-back entry: moves by it (along dm_rl) when `move` is non-zero,
// then advances; at the row's end the pointer stops and pushes are 0.
void add_dm_step_tbl(WORK* wk, s16 move);
// The slide smoke of what is left of the push-back row.
void setup_smoke_type(WORK* wk);
void set_dm_hos_flag_grd(WORK* wk);
void set_dm_hos_flag_sky(WORK* wk);
void get_sky_dm_timer(WORK* wk);
void clear_sky_dm_timer(WORK* wk);
void buttobi_add_y_check(WORK* wk);
// The y speed that brings the fighter to `y1` in the flight time of its
// air animation `char_ix` at its attack level.
void set_flight_speed_y(WORK* wk, s16 char_ix, s16 y1);
// One airborne frame; on landing step `n`, x speed / `v` and the landing
// work.
void first_flight_union(WORK* wk, s16 n, s16 v);
// A slide along the floor until the animation's frame type says it lands.
void first_TtktV_union(WORK* wk, s16 n, s16 v);
// The landing frame's type: 5 may quick-stand (result 1), 5 and 2 step, 1 moves.
s32 buttobi_chakuchi_cg_type_check(WORK* wk);
// 1 when an air guard is too low to stay in the air.
s32 remake_initial_speeds(WORK* wk);
// 1 when the fighter switched to the recoverable air state.
s32 setup_kuuchuu_nmdm(WORK* wk);
// 1 when a fighter without vitality collapses.
s32 setup_kuzureochi(WORK* wk);
void check_dmpat_to_dmpat(WORK* wk);
