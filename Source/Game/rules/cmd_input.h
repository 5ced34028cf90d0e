#pragma once
// A fighter's command input: the lever bookkeeping, the command work's
// set-up and the recogniser's entry points.
#include "UlmSDK/common/types.h"

struct WORK;

// Points the fighter at its side's command work and sets up its slots
// for its character; the lever words and counters run on.
void cmd_init(WORK* wk);
// This frame's lever bookkeeping, then the command slots advance.
void waza_check(WORK* wk);
// A test observer called after each side's recognition pass, before the
// fighter takes a found move (which may clear its flag within the frame).
void set_waza_check_observer(void (*observer)(s16 side));
// The bookkeeping alone (the super-art freeze): the slots stand still.
void key_thru(WORK* wk);
// The side's word cut to its 12 bits.
u16 processed_lvbt(u16 word);

// The lever bookkeeping of the side's fighter for this frame: the
// facing-relative words, the two-button flags, edges and counters.
void sw_pick_up(s16 side);
