#pragma once
// The thrower's family: its throw animation drives both fighters. The
// frame types of that animation deal the damage, turn the thrower and hand
// both fighters their next states; its catch-position rows place the
// partner (pl_caught); its registers cmyd and cmmd carry the escape window,
// the partner's animation and recovery window, and the states after.
#include "Source/Game/fighters/lever_check.h"
#include "UlmSDK/common/types.h"

struct WORK;

// The family handler, once per frame outside hit stop.
void Player_catch(WORK* wk);
// The throw escape, after the thrower's state ran: both fighters back to
// the normal family in their escape states.
void check_nagenuke(WORK* wk, WORK* tk);
// The frame-type actions of the throw animation (types below 10).
void catch_cg_type_check(WORK* wk);
// The running throw's end beyond the base layer's limits; 1 when it ended.
s32 cat07_running_check(WORK* wk);
// set_char_move_init, then the escape window from the high byte of cmyd koc,
// which keeps only its low byte.
void set_char_move_init_ca(WORK* wk, s16 koc, s16 index);
// Takes a throw's (or a landing's) pending damage and stun over.
void subtract_cu_vital(WORK* wk);

// A number from character data that names no entry of a throw table: one
// data-error line per fighter, table and number.
void throw_data_error(const WORK* wk, BadStateTable table, const char* name, s16 v);
