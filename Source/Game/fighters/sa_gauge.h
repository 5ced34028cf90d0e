#pragma once
// Super-art gauge gain.
#include "UlmSDK/common/types.h"

struct WORK;

// Gain at an attack's start (fighter or its projectile); the gauge does not
// fill yet, so only the call is kept.
void add_sp_arts_gauge_init(WORK* wk);
struct AddSpArtsGaugeInitCalls {
    u32 count;
    WORK* wk;
};
extern AddSpArtsGaugeInitCalls add_sp_arts_gauge_init_calls;

// Gains for a parry and for a throw escape; nothing yet.
void add_sp_arts_gauge_paring(WORK* wk);
void add_sp_arts_gauge_nagenuke(WORK* wk);

// The super-art gauge's upkeep of a fighter each frame; the gauge gains
// and spends nothing yet.
void about_gauge_process(WORK* wk);
