#include "Source/Game/flow/SysDir.h"

// Until the rule parameters are built before each fight, everything shows.
s16 omop_cockpit = 1;
s16 omop_round_timer = 1;
s16 omop_vt_bar_disp[2] = {1, 1};
s16 omop_st_bar_disp[2] = {1, 1};
s16 omop_sa_bar_disp[2] = {1, 1};
