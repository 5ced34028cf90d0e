// The routines of the character special objects that move their objects
// themselves or talk to their owners.
#include "Source/Game/effects/special_objects.h"

// Until each is built, a routine frees its work.
void eff09_1000(WORK* wk) { eff09::release(wk); }
void eff09_3000(WORK* wk) { eff09::release(wk); }
void eff09_4000(WORK* wk) { eff09::release(wk); }
void eff09_7000(WORK* wk) { eff09::release(wk); }
void eff09_11000(WORK* wk) { eff09::release(wk); }
void eff09_12000(WORK* wk) { eff09::release(wk); }
void eff09_13000(WORK* wk) { eff09::release(wk); }
void eff09_18000(WORK* wk) { eff09::release(wk); }
void eff09_19000(WORK* wk) { eff09::release(wk); }
void eff09_20000(WORK* wk) { eff09::release(wk); }
void eff09_21000(WORK* wk) { eff09::release(wk); }
void eff09_22000(WORK* wk) { eff09::release(wk); }
void eff09_23000(WORK* wk) { eff09::release(wk); }
void eff09_24000(WORK* wk) { eff09::release(wk); }
void eff09_25000(WORK* wk) { eff09::release(wk); }
void eff09_26000(WORK* wk) { eff09::release(wk); }
void eff09_27000(WORK* wk) { eff09::release(wk); }
