#pragma once
// The state-specific input checks of a fighter; none choose a state yet.
struct WORK;

void check_lever_data(WORK* wk);
