#pragma once
// The fight gauges' state: life bars, stun and super-art gauges; the combo
// display's entries come with the combo window.
#include "Source/Game/rules/combo_window.h"
#include "UlmSDK/common/types.h"

// Life bars back to full; per step update and drawing.
void vital_cont_init();
void vital_cont_main();
// Super-art gauges from the fighters' arts; full (demonstration); per step.
void spgauge_cont_init();
void spgauge_cont_demo_init();
void spgauge_cont_main();
// Stun gauges: set-up, per step, cleared to empty.
void stngauge_cont_init();
void stngauge_cont_main();
void stngauge_work_clear();
// The super-art gauge display's repair after a use of side `id`'s gauge;
// the display does not keep its own count yet, so nothing.
void sag_bug_fix(s16 id);
