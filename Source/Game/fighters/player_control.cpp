#include "Source/Game/fighters/player_control.h"

#include "Host/kernel/host_test_options.h"
#include "Host/kernel/host_trace.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/rules/rules.h"

u16 players_timer;
s16 pcon_rno[4];
u8 pcon_dp_flag;

namespace {
// Fight steps before the test option's winner knocks the other side out.
constexpr s16 kRoundSteps = 300;
s16 g_fight_steps;
// The test option's winning side, read when a fight begins; -1 none.
s8 g_round_winner = -1;

// The settle check as the test option decides it.
void settleByOption() {
    if (g_round_winner < 0 || ++g_fight_steps < kRoundSteps) return;
    Winner_id = g_round_winner;
    Loser_id = static_cast<s8>(Winner_id ^ 1);
    Conclusion_Type = 0;
    Conclusion_Flag = 1;
    pcon_rno[0] = 2;
}
}  // namespace

// The fighters do not move yet: their entrances end at once, and so do
// their finishing poses once the round is settled.
void Player_control() {
    pulpul_scene = 1;
    hostTrace("Player_control");
    if (Game_pause) return;
    if (pcon_rno[0] == 0) {
        if (Allow_a_battle_f && pcon_rno[1] == 1) {
            // The fight begins.
            pcon_rno[0] = 1;
            pcon_rno[1] = 0;
            g_fight_steps = 0;
            const auto winner = hostTestOption("round-winner");
            g_round_winner = winner ? static_cast<s8>((*winner)[0] - '0') : -1;
        } else {
            if (pcon_rno[1] == 0) pcon_rno[1] = 1;
            Appear_end = 2;
        }
    }
    if (pcon_rno[0] == 1 && !Conclusion_Flag) settleByOption();
    if (Conclusion_Flag) complete_victory_pause();
}
void reqPlayerDraw() { hostTrace("reqPlayerDraw"); }
void set_kizetsu_status(s16) {}
void set_super_arts_status(s16) {}
void erase_extra_plef_work() {}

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
