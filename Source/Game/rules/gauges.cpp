#include "Source/Game/rules/gauges.h"

// The gauges' own state comes with the fight rules; the head-up display
// draws from fixed values until then.
void vital_cont_init() {}
void vital_cont_main() {}
void spgauge_cont_init() {}
void spgauge_cont_demo_init() {}
void spgauge_cont_main() {}
void stngauge_cont_init() {}
void stngauge_cont_main() {}
void stngauge_work_clear() {}
void sag_bug_fix(s16) {}
