#include "Source/Game/fighters/pl_settle.h"

#include "Host/kernel/host_test_options.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"

namespace {
// Fight steps before the test option's winner knocks the other side out.
constexpr s16 kRoundSteps = 300;
s16 g_fight_steps;
// The option's winning side, -1 none.
s8 g_round_winner_side = -1;
}  // namespace

s32 time_over_check() { return 0; }

void settle_check() {
    if (pcon_rno[0] != 1) return;
    if (!Conclusion_Flag) {
        if (g_fight_steps == 0) {
            // The option's winner is read when a fight begins.
            const auto winner = hostTestOption("round-winner");
            g_round_winner_side = winner ? static_cast<s8>((*winner)[0] - '0') : -1;
        }
        if (g_round_winner_side < 0 || ++g_fight_steps < kRoundSteps) return;
        Winner_id = g_round_winner_side;
        Loser_id = static_cast<s8>(Winner_id ^ 1);
        Conclusion_Type = 0;
        Conclusion_Flag = 1;
    }
    // Decided, by the option or by the round's clock.
    g_fight_steps = 0;
    pcon_dp_flag = 1;
    pcon_rno[0] = 2;
}

void plcnt_die() {
    move_player_work();
    if (Conclusion_Flag) complete_victory_pause();
}

void settle_result_bits() {}
s32 check_sa_type_rebirth(WORK*) { return 0; }
