#include "Source/Game/fighters/pl_facing.h"

#include "Source/Game/fighters/plw.h"
#include "Source/Game/rules/cmd_work.h"

void set_rl_waza(WORK* wk) {
    const WORK& other = plw[(wk->id + 1) & 1].wu;
    const s32 d = xy_pos(wk->xyz[0]) - xy_pos(other.xyz[0]);
    // At the same x each takes the opposite of the other's, so the pair
    // keeps facing as before.
    if (d == 0) wk->rl_waza = static_cast<s8>(other.rl_waza ? 0 : 1);
    else wk->rl_waza = d < 0 ? 1 : 0;
}

s32 check_ukemi_flag(WORK* wk) { return wcp[wk->id & 1].waza_flag[7]; }

s32 check_rl_on_car(WORK*) { return 0; }

void check_extra_jump_timer(WORK*) {}
