#include "Source/Game/fighters/pl_families.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/plw.h"

namespace {
PLW& fighter(WORK* wk) { return plw[wk->id & 1]; }
}  // namespace

// No throw is played yet: thrower and victim let go on their next frame.
void Player_catch(WORK* wk) {
    fighter(wk).tsukami_f = 0;
    TO_nm_01000(wk);
}

void Player_caught(WORK* wk) {
    fighter(wk).tsukamare_f = 0;
    TO_nm_01000(wk);
}

void subtract_cu_vital(WORK*) {}
