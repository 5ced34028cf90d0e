#pragma once
// The fight's head-up gauges: life bars, stun and super-art gauges, and the
// combo display that comes with the combo window.
#include "Source/Game/rules/combo_window.h"
#include "Source/Game/rules/life_stun_gauges.h"
#include "Source/Game/rules/sa_gauge_disp.h"
