/*
 * Holds both sides' combo records; a side's damage-scaling record is emptied whole, and PL counts
 * by its low bit.
 */
#include "Source/Game/rules/plw_combo.h"

#include "Source/Game/fighters/plw.h"

PLW_COMBO combo_type[2];
PLW_COMBO remake_power[2];
s16 calc_hit[2][10];

void combo_rp_clear_check(s16 PL) {
    const WORK& wu = plw[PL & 1].wu;
    if (wu.routine_no[1] == 1 && wu.routine_no[2] == 17 && wu.routine_no[3] != 0 && wu.routine_no[3] != 3) return;
    remake_power[PL & 1] = PLW_COMBO{};
}
