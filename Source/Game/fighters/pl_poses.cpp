#include "Source/Game/fighters/pl_poses.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/player_control.h"

// Until the poses exist each ends at once (step 9, which the settle waits
// for) and the fighter keeps its animation.
namespace {
void ended_pose(WORK* wk) {
    if (wk->routine_no[3] == 0) {
        wk->routine_no[3] = 9;
        return;
    }
    if (wk->routine_no[3] == 1 || wk->routine_no[3] == 9) char_move(wk);
}
}  // namespace

void win_player(WORK* wk) { ended_pose(wk); }

// A knockout's loser lies as it fell.
void lose_player(WORK* wk) {
    if (pcon_rno[1] == 0 || pcon_rno[1] == 4) return;
    ended_pose(wk);
}
