#include "Source/Game/rules/plw_combo.h"

PLW_COMBO combo_type[2];
PLW_COMBO remake_power[2];
s16 calc_hit[2][10];

void combo_rp_clear_check(s16) {}
