#pragma once
// Damage of a hit. The hit resolution does not exist yet, so a trade
// subtracts nothing.
struct WORK;

void subtract_dm_vital_aiuchi(WORK* wk);
