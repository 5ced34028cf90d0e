#include "Source/Game/presentation/bonus_drivers.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/rules/rules.h"

s16 Bonus_Stage_RNO[4];

namespace {

s16 g_play_steps;

// The games are not played yet: each is over a fixed time after play
// begins.
void countPlay() {
    if (!Allow_a_battle_f || g_play_steps >= kBonusPlaySteps) return;
    if (++g_play_steps == kBonusPlaySteps) Bonus_Stage_RNO[0] = 2;
}

}  // namespace

void bbbs_com_execute(WORK*) { countPlay(); }

void bbbs_com_execute2(WORK* wk) {
    xy_set_pos(wk->xyz[0], kHiddenCarSideX);
    countPlay();
}

void bbbs_com_reset() {
    g_play_steps = 0;
    for (s16& r : Bonus_Stage_RNO) r = 0;
}
