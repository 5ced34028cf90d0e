// Stand-ins for the seven projectile kinds with behaviour of their own
// (2, 6, 7, 11, 13, 14, 15) until they are built: each is placed by its
// row at the set-up and leaves in its first running frame, as kind 4 does.
#include "Source/Game/effects/projectile.h"

void tama_special_setup(WORK* wk, const TAMA_DATA* row) { tama_place_by_row(wk, row); }

void kotp_02000(WORK* wk, const TAMA_DATA*) { tama_remove(wk); }
void kotp_06000(WORK* wk, const TAMA_DATA*) { tama_remove(wk); }
void kotp_07000(WORK* wk, const TAMA_DATA*) { tama_remove(wk); }
void kotp_11000(WORK* wk, const TAMA_DATA*) { tama_remove(wk); }
void kotp_13000(WORK* wk, const TAMA_DATA*) { tama_remove(wk); }
void kotp_14000(WORK* wk, const TAMA_DATA*) { tama_remove(wk); }
void kotp_15000(WORK* wk, const TAMA_DATA*) { tama_remove(wk); }
