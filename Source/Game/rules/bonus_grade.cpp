/*
 * Stores a bonus stage's outcome in the side's final record for the current play type, unless its
 * Round_Operator is 0.
 */
#include "Source/Game/rules/bonus_grade.h"

#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/grade.h"
#include "Source/Game/stages/bg_work.h"

namespace {
constexpr s16 kBonusWon = 20;
}

void grade_makeup_bonus_parameter(s16 pl) {
    if (Round_Operator[pl & 1] == 0) return;
    JUDGE_FINAL& f = judge_final[pl & 1][Play_Type & 1];
    // The ball stage packs two results into 0 to 3: both equal to 20 give 2 + 1 = 3.
    if (bg_w.stage == kBonusStageCar)
        f.vs_cpu_grade[kGradeSlotCar] = Bonus_Game_result;
    else if (bg_w.stage == kBonusStageBall)
        f.vs_cpu_grade[kGradeSlotBall] =
            static_cast<s16>(2 * (Bonus_Game_ex_result == kBonusWon) + (Bonus_Game_result == kBonusWon));
}
