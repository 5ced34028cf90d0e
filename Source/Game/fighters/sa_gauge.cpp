#include "Source/Game/fighters/sa_gauge.h"

AddSpArtsGaugeInitCalls add_sp_arts_gauge_init_calls;

void add_sp_arts_gauge_init(WORK* wk) {
    ++add_sp_arts_gauge_init_calls.count;
    add_sp_arts_gauge_init_calls.wk = wk;
}
void about_gauge_process(WORK*) {}
void add_sp_arts_gauge_paring(WORK*) {}
void add_sp_arts_gauge_nagenuke(WORK*) {}
