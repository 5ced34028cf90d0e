#pragma once
// The fight frames counted from the run's first fight set-up, which the
// fight test options print by, and the fight-log option: one line
// "fight-log F EVENT" per fight event.
#include "UlmSDK/common/types.h"

// At each fight set-up: counting starts with the run's first; with
// fight-log the "fight C0 C1 stage S" event.
void fight_frames_set_up();
// Once per frame, before its logic steps.
void fight_frames_step();
// Fight frames since the run's first fight set-up (0 before it).
u32 fight_frames();
// fight-log is on: an event that costs work to put into words may skip it.
bool fight_log_on();
// An event line, when fight-log is on; printf-style.
void fight_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// After each logic step: a "state" event for each fighter whose family,
// state or animation changed, then a "gauge SIDE STORE H" event for each
// side whose super-art stocks or units changed, then "vital SIDE V" for
// each fighter whose vitality changed and "dead SIDE" for one knocked out.
void fight_log_fighters();
// A bonus game's fighter control reports the game over: "bonus car over"
// or "bonus ball over".
void fight_log_bonus_over(bool car);
// Back to the run's start (no fight seen, nothing logged).
void fight_log_reset();
