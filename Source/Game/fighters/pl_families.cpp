#include "Source/Game/fighters/pl_families.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/rules/damage.h"

namespace {
PLW& fighter(WORK* wk) { return plw[wk->id & 1]; }
}  // namespace

// No damage states exist yet: the hit is taken over and the fighter
// stands again at once.
void Player_damage(WORK* wk) {
    if (wk->routine_no[3] != 0) return;
    subtract_dm_vital(wk);
    set_hit_stop_hit_quake(wk);
    TO_nm_01000(wk);
}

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

s32 setup_kuzureochi(WORK*) { return 0; }
