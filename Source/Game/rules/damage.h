#pragma once
// Damage of a hit. The hit resolution does not exist yet, so a trade, a
// damage state or a parry's chip damage subtracts nothing.
struct WORK;

void subtract_dm_vital(WORK* wk);
void subtract_dm_vital_aiuchi(WORK* wk);
