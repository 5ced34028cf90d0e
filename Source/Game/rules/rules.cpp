/*
 * Defines the shared fight-rule state and paces the knockout slow motion, which set_EXE_flag
 * counts down by one per call outside a pause.
 */
#include "Source/Game/rules/rules.h"

#include <algorithm>

#include "Host/kernel/host_trace.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"

s16 EXE_flag;
s8 Allow_a_battle_f;
s8 Conclusion_Flag;
s8 Conclusion_Type;
u32 Score[2][3];
s16 Round_Level;
u8 paring_counter[2];
u8 paring_bonus_r[2];

s16 SLOW_timer;
s16 SLOW_flag;
const s8 slow_timer_to_flag[32] = {1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3,
                                   3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

void init_slow_flag() { EXE_flag = SLOW_flag = SLOW_timer = 0; }

void set_conclusion_slow() {
    SLOW_timer = 95;
    fight_log("slow");
}

void set_EXE_flag() {
    hostTrace("set_EXE_flag");
    if (Game_pause) return;
    if (SLOW_timer) {
        --SLOW_timer;
        // The first step gives 94 / 8 = 11, so flag 3 and one logic step in 4; below 64 the flag
        // is 2, below 48 it is 1.
        SLOW_flag = SLOW_timer ? slow_timer_to_flag[std::min(SLOW_timer / 8, 31)] : 0;
        if (!SLOW_timer) fight_log("slow-end");
    }
    EXE_flag = static_cast<s16>(Game_timer % (SLOW_flag + 1));
}
