#include "Source/Game/fighters/player_control_bonus.h"

#include "Source/Game/rules/rules.h"

s16 bs_scrrrl[2][2];

namespace {
// Steps of bonus play before the stand-in game reports it over.
constexpr s16 kBonusPlaySteps = 600;
s16 g_bonus_steps;

s32 bonusPlay() {
    if (!Allow_a_battle_f) {
        g_bonus_steps = 0;
        return 0;
    }
    return ++g_bonus_steps >= kBonusPlaySteps ? 1 : 0;
}
}  // namespace

// No bonus game is played yet: it ends with result 0 a fixed time after
// play begins.
s32 Player_control_bonus() { return bonusPlay(); }
s32 Player_control_bonus2() { return bonusPlay(); }
