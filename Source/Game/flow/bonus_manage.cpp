/*
 * Runs the two bonus stages, from set-up through play to the score tally, as a state machine
 * called once per frame. C_No[1] picks the step, C_No[2] and C_No[3] the phases inside it, and
 * C_Timer is the one wait counter they share, so a phase change must also load the timer. The ball
 * game takes steps 1 to 5, with 3 only after a perfect, and the car takes 6 to 9. The final score
 * is worked out when play ends; the tally then pays it out bit by bit, and a skip writes it at
 * once.
 */
#include "Source/Game/flow/bonus_manage.h"

#include <algorithm>
#include <iterator>

#include "Source/Game/flow/Manage.h"
#include "Source/Game/frontend/select.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/fight_music.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/presentation/bonus_effects.h"
#include "Source/Game/presentation/center_messages.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/presentation/tally_displays.h"
#include "Source/Game/rules/bonus_grade.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_se.h"

s16 Bonus_Game_Work;
// In the ball game a count of balls, which the tally runs down to 0; in the car game a grade,
// where 3 and 2 earn a base award and 0 earns nothing.
s16 Bonus_Game_result;
s16 Bonus_Game_ex_result;
s8 Bonus_Game_Complete;
// The ball count as it stood when play ended. The perfect test and the skip read this copy,
// because the tally uses up Bonus_Game_result.
s16 Stock_Bonus_Game_Result;
s16 Bonus_Stage_Level;
// Bit 1 is the all-balls perfect and bit 2 the extra one, so 3 means both.
u8 PB_Status;
// Row is the perfect kind, column the stage level: at level 2 all balls give 50000 and the extra
// 40000.
const u32 Ball_Perfect_PTS[2][5] = {
    {20000, 30000, 50000, 80000, 120000},
    {10000, 20000, 40000, 80000, 160000},
};
u32 Bonus_Score;
// Car game only: the base award plus the points for the seconds left, shown at once when the tally
// is skipped.
u32 Bonus_Score_Plus;
u32 Final_Bonus_Score;

namespace {

constexpr u32 kUnitPoints = 1000;
constexpr s16 kPerfectCount = 20;
constexpr u16 kEndFade = 546;

// Returns a reference, so callers change the score itself; the mask keeps the index at 0 or 1.
u32& playerScore() { return Score[Player_id & 1][0]; }

// The level indexes the perfect table; a stray value must not read past it.
s16 level() { return std::clamp<s16>(Bonus_Stage_Level, 0, 4); }

// A timer already at 0 still ends its wait instead of wrapping around.
bool countDown() { return --C_Timer <= 0; }

bool carStage() { return Bonus_Type == kBonusStageCar; }

// Only the car runs against the clock; in the ball game Counter_hi still
// holds the fight clock's seconds and must not end play.
void runClock() {
    if (carStage()) bcount_cont_main();
}

// Ball game points: a unit for each ball, none for a negative count.
u32 ballPoints(s16 balls) { return static_cast<u32>(std::max<s16>(balls, 0)) * kUnitPoints; }

// The points of perfect line `kind` (0 all balls, 1 the extra) at this level.
u32 perfectPoints(s16 kind) { return Ball_Perfect_PTS[kind][level()]; }

void showResultLine(u32 value) {
    effect_08_init(7, 0, 1, 15, 0);
    Disp_Score_Buff[0] = value;
    effect_14_init(0, 35, 11, 15);
}

// Raises the shown bonus and the player's real score together, so the score is already paid while
// the line counts up.
void countUnit() {
    Bonus_Score += kUnitPoints;
    add_capped_score(playerScore(), kUnitPoints);
    Disp_Score_Buff[0] = Bonus_Score;
    Sound_SE(100);
}

// Leaves C_No[1] to the caller. The timer of 30 is only a default, which the ball game shortens
// after a perfect.
void playEnded() {
    C_No[2] = C_No[3] = 0;
    C_Timer = 30;
    Allow_a_battle_f = 0;
    Forbid_Break = kNoBreakIn;
}

// Called every frame until the wait is over; only then does it move to step `sub`, so the fade and
// the Suicide[5] value are issued once.
void toEnd(u8 sub, u8 suicide) {
    if (Cut_Cut_C_Timer() != 0) return;
    C_No[1] = sub;
    C_No[2] = C_No[3] = 0;
    C_Timer = 10;
    Forbid_Break = 0;
    Suicide[5] = suicide;
    Check_Fade_Out_BGM(kEndFade);
}

using Step = void (*)();
// Steps 6 and 9 reuse the functions of 1 and 5. Game_Manage_12_1 moves on by adding 1, so the play
// step must directly follow each intro: 2 after 1, 7 after 6.
const Step Bonus_Jmp_Tbl[10] = {
    Game_Manage_12_0, Game_Manage_12_1, Game_Manage_12_2, Game_Manage_12_3, Game_Manage_12_4,
    Game_Manage_12_5, Game_Manage_12_1, Game_Manage_12_7, Game_Manage_12_8, Game_Manage_12_5,
};

}  // namespace

void Game_Manage_12th() {
    if (C_No[1] < std::size(Bonus_Jmp_Tbl)) Bonus_Jmp_Tbl[C_No[1]]();
    // Written after the step, so the car's counter shows what this frame's step left in it.
    if (carStage()) bcounter_write();
}

void Game_Manage_12_0() {
    Suicide[0] = Suicide[5] = Suicide[6] = 0;
    // On failure C_No[1] is still 0, so the whole step is tried again on the next call.
    if (effect_84_init() < 0) return;
    C_No[1] = 1;
    Extra_Break = 0;
    request_message = 0;
    Clear_Round_Decision();
    for (s16 side = 0; side < 2; ++side) Round_Operator[side] = plw[side].wu.operator_ ? 1 : 0;
    CP_No[0][0] = CP_No[1][0] = 0;
    for (u8& m : Message_Suicide) m = 0;
    Stock_Score[Player_id & 1] = playerScore();
    if (!carStage()) return;
    // Replaces the 1 set above: the car game has its own intro entry and also needs its clock set
    // up.
    C_No[1] = 6;
    Time_Stop = 1;
    Time_Over = 0;
    Exit_No = 0;
    Unit_Of_Timer = 0;
    bcount_cont_init();
}

void Game_Manage_12_1() {
    runClock();
    if (!Next_Step) return;
    ++C_No[1];
    C_No[2] = C_No[3] = 0;
    Allow_a_battle_f = 1;
    Disp_Bonus_Contents = 0;
}

void Game_Manage_12_2() {
    runClock();
    if (!Bonus_Game_Complete) return;
    C_No[1] = 3;
    playEnded();
    Completion_Bonus[Player_id & 1][1] = static_cast<s8>(128);
    // Must precede Setup_Final_Score and Check_Bonus_Perfect, which both test the stocked count.
    Stock_Bonus_Game_Result = Bonus_Game_result;
    Bonus_Score = 0;
    Final_Bonus_Score = Setup_Final_Score(kBonusStageBall);
    effect_58_init(6, 10, 169);
    grade_makeup_bonus_parameter(Player_id);
    // Also fills PB_Status, which the tally relies on. A perfect keeps step 3 for its message;
    // otherwise step 4 follows with the timer of 30 from playEnded.
    if (Check_Bonus_Perfect())
        C_Timer = 20;
    else
        C_No[1] = 4;
    cpExitTask(kPauseSlot);
}

void Game_Manage_12_3() {
    switch (C_No[2]) {
        case 0:
            if (Cut_Cut_C_Timer() != 0) break;
            C_No[2] = 1;
            C_Timer = 10;
            Request_Perfect_Message();
            break;
        case 1:
            // Held until request_message is back to 0; there is no time limit on this wait.
            if (request_message) break;
            C_No[2] = 2;
            C_Timer = 6;
            break;
        case 2:
            if (!countDown()) break;
            C_No[2] = 3;
            C_Timer = 20;
            break;
        default:
            if (Cut_Cut_C_Timer() != 0) break;
            C_No[1] = 4;
            C_No[2] = C_No[3] = 0;
            C_Timer = 30;
            break;
    }
}

void Game_Manage_12_4() {
    // The skip ends at sub-phase 3, where the perfect points are already paid. Bonus_Cut_Sub sets
    // C_No[3] to 99, which also fails this test, so a skip cannot repeat.
    const bool skippable = C_No[2] < 3 || (C_No[2] == 3 && C_No[3] < 3);
    if (skippable && Bonus_Cut_Sub()) return;
    switch (C_No[2]) {
        case 0:
            if (!countDown()) break;
            C_No[2] = 1;
            C_Timer = 20;
            showResultLine(Bonus_Score);
            break;
        case 1:
            if (!countDown()) break;
            C_No[2] = 2;
            C_Timer = 1;
            Bonus_Score = 0;
            break;
        case 2:
            if (!countDown()) break;
            // With no balls and no extra perfect there is nothing to count, so the tally goes
            // straight to its closing wait.
            if (Bonus_Game_result == 0 && !(PB_Status & 2)) {
                C_No[2] = 4;
                C_Timer = 30;
                break;
            }
            // The extra perfect alone still shows its lines.
            if (Bonus_Game_result != 0) {
                // One ball per pass, three calls apart: a result of 3 pays 1000 three times, and
                // the pass that reaches 0 goes on to phase 3.
                countUnit();
                if (--Bonus_Game_result > 0) {
                    C_Timer = 3;
                    break;
                }
            }
            Bonus_Game_result = 0;
            C_No[2] = 3;
            if (PB_Status) {
                C_No[3] = 1;
                C_Timer = 10;
            } else {
                C_No[3] = 0;
                C_Timer = 20;
            }
            break;
        case 3:
            switch (C_No[3]) {
                case 0:
                    if (!countDown()) break;
                    C_No[2] = 4;
                    C_Timer = 30;
                    Bonus_Game_result = Stock_Bonus_Game_Result;
                    break;
                case 1:
                    if (!countDown()) break;
                    C_No[3] = 2;
                    C_Timer = 10;
                    Disp_Bonus_Perfect();
                    break;
                case 2:
                    if (!countDown()) break;
                    C_No[3] = 3;
                    C_Timer = 40;
                    // Perfect points are paid in one sum, not counted up. They match what
                    // Setup_Final_Score added, so a full tally and a skipped one end on the same
                    // score.
                    if (PB_Status & 1) add_capped_score(playerScore(), perfectPoints(0));
                    if (PB_Status & 2) add_capped_score(playerScore(), perfectPoints(1));
                    Flash_Bonus_Perfect();
                    break;
                default:
                    // Also reached with C_No[3] at 99 after a skip, then with a timer of 90.
                    if (!countDown()) break;
                    C_No[2] = 4;
                    C_Timer = 30;
                    break;
            }
            break;
        default:
            toEnd(5, 1);
            break;
    }
}

void Game_Manage_12_5() {
    switch (C_No[2]) {
        case 0:
            if (!countDown()) break;
            C_No[2] = 1;
            C_Timer = 20;
            break;
        case 1:
            // A timer of 1 makes the countDown on the next line end the wait in this same call.
            if (Scene_Cut) C_Timer = 1;
            if (countDown()) C_No[2] = 2;
            break;
        default:
            MANAGE_X = 1;
            break;
    }
}

void Game_Manage_12_7() {
    runClock();
    // Nonzero only on the call that first sees the time-over; later calls return 0, and the step
    // still waits for Bonus_Game_Complete.
    if (Check_Time_Over() == 1) return;
    if (!Bonus_Game_Complete) return;
    C_No[1] = 8;
    playEnded();
    Completion_Bonus[Player_id & 1][0] = static_cast<s8>(128);
    Final_Bonus_Score = Setup_Final_Score(kBonusStageCar);
    grade_makeup_bonus_parameter(Player_id);
    effect_58_init(6, 10, 169);
}

// Uses C_No[2] as its own phase: 0 watches the clock, 1 holds the message for 60 calls and 2 does
// nothing more. playEnded resets it for the tally.
s32 Check_Time_Over() {
    switch (C_No[2]) {
        case 0:
            if (!Time_Over) return 0;
            C_No[2] = 1;
            C_Timer = 60;
            request_center_message(2);
            SsRequest(143);
            return 1;
        case 1:
            if (!countDown()) return 0;
            C_No[2] = 2;
            Game_pause = 0;
            Suicide[5] = 1;
            return 0;
        default:
            return 0;
    }
}

void Game_Manage_12_8() {
    if (C_No[2] >= 1 && C_No[2] <= 3 && Bonus_Cut_Sub()) return;
    switch (C_No[2]) {
        case 0:
            switch (C_No[3]) {
                case 0:
                    Next_Step = 0;
                    // If the effect cannot start, the phase stays at 0 and tries again on the next
                    // call.
                    if (effect_35_init(60, 10) < 0) break;
                    C_No[3] = 1;
                    break;
                case 1:
                    if (!Next_Step) break;
                    C_No[3] = 2;
                    C_Timer = 20;
                    break;
                default:
                    // The timer starts at 20 and a cut counts only below 11, so the earliest it
                    // can end this wait is the eleventh call.
                    if (C_Timer < 11 && Scene_Cut) C_Timer = 1;
                    if (!countDown()) break;
                    C_No[2] = 1;
                    C_No[3] = 0;
                    C_Timer = 30;
                    break;
            }
            break;
        case 1:
            if (!countDown()) break;
            C_No[2] = 2;
            C_Timer = 20;
            add_capped_score(playerScore(), Bonus_Score);
            showResultLine(Bonus_Score);
            // Phase 99 falls to the default case, so a result of 0 passes over the seconds and
            // just waits, in line with Setup_Final_Score.
            if (Bonus_Game_result == 0) {
                C_No[2] = 99;
                C_Timer = 120;
            }
            break;
        case 2:
            if (!countDown()) break;
            C_No[2] = 3;
            C_Timer = 1;
            break;
        case 3:
            if (!countDown()) break;
            // No seconds were left to take: nothing is counted, as in the
            // final score.
            if (Counter_hi <= 0) {
                bcounter_down(0);
                C_No[2] = 4;
                C_Timer = 3;
                break;
            }
            // The call that gets 0 back still pays its unit below before phase 4 takes over.
            if (bcounter_down(0) == 0) C_No[2] = 4;
            countUnit();
            C_Timer = 3;
            break;
        case 4:
            if (!countDown()) break;
            C_No[2] = 5;
            C_Timer = 30;
            break;
        default:
            toEnd(9, 0x80);
            break;
    }
}

// Works on a copy of the player's score, so it must run before the tally pays anything. For 20
// balls and 20 extras at level 2 it adds 20000 + 50000 + 40000 = 110000; for car grade 3 with 12
// seconds left, 50000 + 12000 = 62000.
u32 Setup_Final_Score(u16 Type) {
    u32 bonus = 0;
    if (Type == kBonusStageBall) {
        bonus = ballPoints(Bonus_Game_result);
        if (Stock_Bonus_Game_Result >= kPerfectCount) bonus += perfectPoints(0);
        if (Bonus_Game_ex_result >= kPerfectCount) bonus += perfectPoints(1);
    } else {
        // Sets the globals too: Game_Manage_12_8 pays Bonus_Score as the base award, and the skip
        // shows Bonus_Score_Plus.
        Bonus_Score = Bonus_Game_result == 3 ? 50000 : Bonus_Game_result == 2 ? 30000 : 0;
        // A result of 0 goes straight to the end wait and counts no seconds.
        const u32 seconds = Bonus_Game_result != 0 && Counter_hi > 0 ? static_cast<u32>(Counter_hi) : 0;
        Bonus_Score_Plus = Bonus_Score + seconds * kUnitPoints;
        bonus = Bonus_Score_Plus;
    }
    u32 score = playerScore();
    add_capped_score(score, bonus);
    return score;
}

u8 Check_Bonus_Perfect() {
    PB_Status = 0;
    if (Stock_Bonus_Game_Result >= kPerfectCount) PB_Status |= 1;
    if (Bonus_Game_ex_result >= kPerfectCount) PB_Status |= 2;
    return PB_Status;
}

void Disp_Bonus_Perfect() {
    // Each line has its own colour; a second line sits four rows lower.
    const s16 colour[2] = {15, 26};
    s16 row = 5;
    for (s16 kind = 0; kind < 2; ++kind) {
        // The row moves only after a drawn line, so the extra perfect alone sits at row 5, while
        // with both it sits at row 9.
        if (!(PB_Status & (1 << kind))) continue;
        effect_08_init(6, 0, row, colour[kind], kind);
        Disp_Score_Buff[kind] = perfectPoints(kind);
        effect_14_init(kind, 35, static_cast<s16>(row + 10), colour[kind]);
        row = static_cast<s16>(row + 4);
    }
    Sound_SE(static_cast<s16>(102 + Winner_id));
}

void Flash_Bonus_Perfect() {
    if (PB_Status != 0) Suicide[5] = 1;
}

// Returns 1 when it took the skip, and the caller must then leave its step for this frame, since
// phase and timer have been replaced.
s32 Bonus_Cut_Sub() {
    if (!Scene_Cut) return 0;
    Sound_SE(100);
    Bonus_Game_result = 0;
    // Assigned, not added, so the result is right however many units the tally had already paid.
    playerScore() = std::min(Final_Bonus_Score, kScoreCap);
    const bool contents = Disp_Bonus_Contents != 0;
    if (carStage()) {
        bcounter_down(1);
        if (!contents) showResultLine(Bonus_Score_Plus);
        C_No[2] = 4;
    } else {
        // Takes the stocked count, as Bonus_Game_result was cleared above.
        if (!contents) showResultLine(ballPoints(Stock_Bonus_Game_Result));
        Disp_Bonus_Perfect();
        Flash_Bonus_Perfect();
        C_No[2] = 3;
    }
    // In the ball game 99 selects the default sub-phase of phase 3; the car's phase 4 does not
    // look at it. Either way the finished lines stay for 90 calls before the closing wait.
    C_No[3] = 99;
    C_Timer = 90;
    return 1;
}
