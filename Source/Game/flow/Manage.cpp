/*
 * Runs a match as a state machine, stepped by Game_Management, with C_No[0] as the state and
 * C_No[1] and C_No[2] as the steps inside it. State 0 sets the match up, 1 opens a round, 2 waits
 * for its end and 3 rules on it. States 4, 5 and 6 play out the judges, the double knockout and
 * the win; 7 pays the bonuses. State 8 goes back to 1 for another round or on to 9 or 10, which
 * hand over to another scene through G_No. The states share C_Timer and Cover_Timer, so a step
 * loads the timer that the next one counts down.
 */
#include "Source/Game/flow/Manage.h"

#include <initializer_list>
#include <iterator>

#include "Source/Game/resources/color3rd.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/round_effects.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/effects/sa_screen.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/challenger.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/fight_music.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/score_disp.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/result_screens.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/presentation/center_messages.h"
#include "Source/Game/presentation/challenger.h"
#include "Source/Game/presentation/judges.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/presentation/round_call.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/screen_effects/eff76.h"
#include "Source/Game/presentation/tally_displays.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/rules/defense.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/grade_work.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/sound/sound_stop.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"

// Set once the judges' scene has covered the screen. Game_Manage_9th reads it to decide whether
// the music must be faded before the next round.
s8 judge_flag;
u8 C_No[4];
s8 Disp_Cockpit;
// Rounds won by each side; a double knockout that is not sent to the judges adds one to both.
u8 PL_Wins[2];
u8 Round_num;
s8 MANAGE_X;
s8 Complete_Victory;
// Holds the last step of Game_Manage_2_4 until it is non-zero; Clear_Round_Decision takes it back
// to 0 for the next round.
s8 Next_Step;
u8 Message_Suicide[4];
u8 Final_Play_Type[2];
s8 Battle_Kv[2];
s8 Break_Into_CPU;
s8 Loser_id;
s8 EXE_obroll;
s8 Reserve_Cut;
// Raised only when the judges have settled the round, and lowered again by Clear_Round_Decision.
s8 Complete_Judgement;
s16 Battle_Country;
s16 Kv_Country;

namespace {

// Moves on one step inside the state. Unlike toState it leaves C_No[2] alone.
void next() { ++C_No[1]; }

// The sub-step goes back to 0, so the new state never starts in the middle of a step. C_Timer is
// not touched: a caller may load it before or after this call, and a state that counts it at once
// depends on that.
void toState(u8 state, u8 sub = 0) {
    C_No[0] = state;
    C_No[1] = sub;
    C_No[2] = 0;
}

void clearSeparateAreas() {
    for (s16 side = 0; side < 2; ++side)
        for (s16 i = 0; i < 3; ++i) Separate_Area[side][i] = Shell_Separate_Area[side][i] = 0;
}

// The winner's next round mark.
void markWin(u8 mark) { Set_Next_Mark(Winner_id & 1, mark); }

// Must run once for a won round, after Winner_id is final. The count goes up before the level and
// versus updates, so they run with this round included.
void winCounted() {
    ++PL_Wins[Winner_id];
    Update_Level_Control();
    Update_VS_Data();
}

// Spawns a label at `slot` with this delay and direction.
void tallyLabel(u8 slot, u8 delay, u8 dir) {
    Order[slot] = 1;
    Order_Timer[slot] = delay;
    Order_Dir[slot] = dir;
    effect_76_init(slot);
}

// Order starts at 0 here, where a label starts at 1; Game_Manage_8_1 later sets the value slots to
// 1 together. Order_Dir is not written, so a caller that needs it sets it itself.
void tallyValue(u8 slot, u8 delay, u32 value, s16 line) {
    Order[slot] = 0;
    effect_G0_init(slot, delay, value, line);
}

// Runs for a single step at the start of a match. Later rounds re-enter at state 1, so what is
// reset here lasts over the whole match.
void Game_Manage_1st() {
    Switch_Screen(0);
    EXE_obroll = 0;
    // The two bonus stages are run by state 11, and other stages go to the round opening in state
    // 1. The state is written first, so this function is already left behind on the next step.
    C_No[0] = bg_w.stage == kBonusStageCar || bg_w.stage == kBonusStageBall ? 11 : 1;
    C_No[1] = C_No[2] = C_No[3] = 0;
    win_pause_go = 0;
    appear_work_clear();
    win_sp_flag = 0;
    BGM_No[0] = BGM_No[1] = 0;
    Appear_Kv = 0;
    Clear_1Stage_Work();
    All_Clear_Suicide();
    for (s16 side = 0; side < 2; ++side) {
        if (plw[side].wu.operator_) {
            Round_Operator[side] = 1;
            // Written only for a side with an operator; the other side keeps its earlier value.
            Final_Play_Type[side] = Play_Type;
        } else {
            Round_Operator[side] = 0;
        }
        Battle_Kv[side] = 0;
    }
    if (Play_Type == 0) {
        Control_Time = SC_Personal_Time[Player_id & 1];
        paring_ctr_vs[0][Player_id & 1] = 0;
        paring_ctr_ori[Player_id & 1] = 0;
        Stage_Stock_Score[Player_id & 1] = Score[Player_id & 1][0];
        // The loop variable is a reference, so the -1 lands in the computer side's row of the
        // table itself.
        for (s8& r : Request_Disp_Rank[COM_id & 1]) r = -1;
        Break_Into_CPU = EM_id == kSpecialChallenger ? 2 : 0;
    }
    eff_hit_flag_clear();
    Check_Stage_BGM();
    Pause_Family_On();
    Fade_Flag = 0;
    Clear_Flash_No();
    vandel_flag = 0;
    grade_check_work_stage_init(0);
    grade_check_work_stage_init(1);
    // Training starts its menu in place of the pause task, and Game_Manage_2_1 later waits for
    // that menu.
    if (Training_Mode()) {
        Start_Menu(kMenuTraining);
        Set_Operator(New_Challenger & 1, 0);
        Lever_LR[0] = Lever_LR[1] = 0;
    } else {
        cpReadyTask(kPauseSlot, Pause_Task);
    }
}

void Game_Manage_2_0() {
    Switch_Screen(0);
    request_message = 0;
    SA_shadow_on = 0;
    // With Demo_Flag 0 both the covered wait and the screen revival are left out.
    if (Demo_Flag == 0) {
        C_No[1] = 2;
        return;
    }
    if (--Cover_Timer >= 1) return;
    if (Wait_Seek_Time()) {
        C_No[1] = 1;
        Switch_Screen_Init();
    } else {
        // Keeps the timer at its last count, so Wait_Seek_Time is asked again on the next step and
        // the timer doesn't run further down.
        Cover_Timer = 1;
    }
}

void Game_Manage_2_1() {
    // Sub-step 0 uncovers the screen. Training then needs sub-step 1, which waits until the menu
    // task has reached its waiting state.
    if (C_No[2] == 0) {
        if (Switch_Screen_Revival(0) == 0) return;
        if (Training_Mode())
            C_No[2] = 1;
        else
            C_No[1] = 2;
        return;
    }
    if (task[kMenuSlot].r_no[0] != kMenuTrainingWait) return;
    C_No[1] = 2;
    // Game_Manage_2_4 switches on the same sub-step and must find 0, or it would skip its opening
    // fade.
    C_No[2] = 0;
}

void Game_Manage_2_2() {
    Suicide[0] = Suicide[6] = 0;
    for (u8& m : Message_Suicide) m = 0;
    // A negative result leaves C_No[1] as it is, so the whole step is tried again next time and
    // the resets below wait for a success.
    if (effect_84_init() < 0) return;
    C_No[1] = 3;
    Forbid_Break = 0;
    Extra_Break = 0;
    Clear_Round_Decision();
    Pause_Hit_Marks = 0;
    count_end = 0;
    sag_inc_timer[0] = sag_inc_timer[1] = 0;
    CP_No[0][0] = CP_No[1][0] = 0;
    for (s16 side = 0; side < 2; ++side) {
        // Keeps the score each side has as the round opens.
        Stock_Score[side] = Score[side][0];
        grade_check_work_round_init(side);
    }
}

void Game_Manage_2_3() {
    // Both entrances and the background's own one must be over before the fight's state is looked
    // at.
    if (Appear_end < 2 || bg_app != 0) return;
    appear_work_clear();
    win_sp_flag = 0;
    if (pcon_rno[0] == 0 && pcon_rno[1] == 1) {
        C_No[1] = 4;
        effect_B2_init();
    }
}

void Game_Manage_2_4() {
    switch (C_No[2]) {
        case 0:
            // Only the first round has the fade; later rounds go straight to waiting for
            // Next_Step.
            if (Round_num != 0) {
                C_No[2] = 3;
                break;
            }
            C_No[2] = 1;
            // Sub-step 1 runs three times, so with the call below FadeOut is asked four times in
            // all. Break-ins stay forbidden until sub-step 2.
            C_Timer = 3;
            Forbid_Break = 1;
            FadeInit();
            FadeOut(0, 255, 8);
            Disp_Cockpit = 1;
            if (Training_Mode()) {
                Score[0][2] = Score[1][2] = 0;
                Game_pause = 0;
                Clear_Pcon();
                appear_type = 0;
                erase_extra_plef_work();
                compel_bg_init_position();
                win_lose_work_clear();
            }
            break;
        case 1:
            FadeOut(0, 255, 8);
            if (--C_Timer == 0) {
                C_No[2] = 2;
                Clear_Flash_No();
            }
            break;
        case 2:
            C_No[2] = 3;
            Forbid_Break = 0;
            break;
        default: {
            // The fight opens here: state 2 takes over and Allow_a_battle_f goes up in the same
            // step.
            if (!Next_Step) break;
            toState(2);
            Allow_a_battle_f = 1;
            vital_inc_timer = 50;
            vital_dec_timer = 40;
            sag_inc_timer[0] = sag_inc_timer[1] = 0;
            const s16 pl = Player_id & 1;
            if (Play_Type == 0 && Demo_Flag && Final_Boss_Fight() && !Boss_Introduced()) {
                // Adds the top bit and keeps the lower ones. The stage music is then checked a
                // second time for this match, after the mark is in.
                Introduce_Boss[pl][1] = static_cast<s8>(Introduce_Boss[pl][1] | 0x80);
                Check_Stage_BGM();
            }
            if (Demo_Flag == 0) effect_58_init(10, 60, 0);
            break;
        }
    }
}

void Game_Manage_2nd() {
    switch (C_No[1]) {
        case 0: Game_Manage_2_0(); break;
        case 1: Game_Manage_2_1(); break;
        case 2: Game_Manage_2_2(); break;
        case 3: Game_Manage_2_3(); break;
        default: Game_Manage_2_4(); break;
    }
}

// With Demo_Flag 0 the manager stays in this state whatever Conclusion_Flag says, so no ruling
// follows.
void Game_Manage_3rd() {
    if (Demo_Flag == 0 || !Conclusion_Flag) return;
    toState(3);
    Forbid_Break = kNoBreakIn;  // until the round is settled
    Allow_a_battle_f = 0;
    count_end = 1;
    Check_Conclusion_Type();
}

// Turns the kind of ending into a state: 0 is a plain win, 1 a double knockout, and the rest a
// time-out. Wins are counted here, except for rounds sent to the judges, which state 4 counts
// itself.
void Game_Manage_4th() {
    switch (Conclusion_Type) {
        case 0:
            toState(6);
            Setup_Win_Mark();
            Check_Perfect(Winner_id);
            setFinishType();
            winCounted();
            Ck_Win_Record();
            break;
        case 1:
            SsRequest(121);
            SsRequest(139);
            // A result of 1 sends the double knockout to the judges, and neither side is given a
            // mark or a win yet.
            if (Judge_Next_Disposal() == 1) {
                toState(4);
                break;
            }
            toState(5);
            Round_Result |= kResultDrawKo;
            setFinishType();
            for (s16 side = 0; side < 2; ++side) {
                Set_Next_Mark(side, 5);
                ++PL_Wins[side];
            }
            // Both counts have just gone up. With two wins needed, 1-0 becomes 2-1, so side 0 has
            // the match and is made Winner_id although nobody won the round.
            if (Match_Decided(0) || Match_Decided(1)) {
                Winner_id = Match_Decided(0) ? 0 : 1;
                Loser_id = static_cast<s8>(Winner_id ^ 1);
                Update_VS_Data();
                Ck_Win_Record();
            }
            break;
        default:
            SsRequest(143);
            // Equal vitality goes to the judges. Training never does, and takes the ordinary win
            // path even when level.
            if (plw[0].wu.vital_new == plw[1].wu.vital_new && !Training_Mode()) {
                toState(4);
                break;
            }
            toState(6);
            Round_Result |= kResultTimeWin;
            setFinishType();
            markWin(1);
            Check_Perfect(Winner_id);
            winCounted();
            Ck_Win_Record();
            break;
    }
}

// Winner_id is chosen in step 3, while the result bit, the mark and the win are only entered in
// the last step, after the screen has come back.
void Game_Manage_5th() {
    switch (C_No[1]) {
        case 0:
            if (!Complete_Victory) break;
            next();
            C_Timer = 30;
            Event_Judge_Gals = 0;
            break;
        case 1:
            if (!Button_Cut_EX(&C_Timer, 10)) break;
            next();
            request_center_message(3);
            SsRequest(154);
            break;
        case 2:
            if (request_message) break;
            next();
            C_Timer = 30;
            break;
        case 3:
            if (!Button_Cut_EX(&C_Timer, 10)) break;
            next();
            Judge_Winner();
            chkComWins();
            Stop_Combo = 1;
            Switch_Screen_Init();
            SsBgmFadeOut(2048);
            break;
        case 4:
            if (!Switch_Screen(0)) break;
            next();
            // The next step runs five times with the screen covered; the calls to Switch_Screen
            // there keep it so. The scene is rearranged in this step, under that cover.
            Cover_Timer = 5;
            Suicide[6] = 1;
            judge_flag = 1;
            effect_J4_init(255);
            compel_bg_init_position();
            Clear_Pcon();
            appear_type = 3;
            break;
        case 5:
            Switch_Screen(0);
            if (--Cover_Timer != 0) break;
            next();
            pcon_rno[1] = 3;
            pcon_rno[2] = 1;
            Clear_Flash_No();
            Switch_Screen_Init();
            break;
        case 6:
            if (!Switch_Screen_Revival(0)) break;
            next();
            C_Timer = 60;
            Stop_SG = 0;
            BGM_No[0] = 3;
            BGM_Timer[0] = 1;
            break;
        default:
            if (--C_Timer != 0) break;
            if (!Wait_Seek_Time()) {
                // A timer of 1 reaches 0 again on the next step, which repeats the question. Left
                // at 0 it would go negative and miss the test above.
                C_Timer = 1;
                break;
            }
            // Enters state 6 at step 7, where the judges are raised, not at its start. That state
            // later returns to step 0 and plays the normal win.
            toState(6, 7);
            C_Timer = 30;
            Fade_Half_Flag = 1;
            Complete_Judgement = 1;
            Round_Result |= kResultJudged;
            markWin(6);
            setFinishType();
            Check_Perfect(Winner_id);
            winCounted();
            break;
    }
}

void Game_Manage_6th() {
    if (C_No[1] == 0) {
        if (!Complete_Victory) return;
        C_No[1] = 1;
        C_Timer = 60;
        pcon_rno[1] = 3;
        pcon_rno[2] = 0;
        grade_makeup_round_para_dko();
        if (!Training_Mode() && omop_cockpit) {
            effect_58_init(6, 1, static_cast<s16>(Winner_id + 100));
            // The wins already include this round, so the mark's index is one less: a first win
            // gives 0.
            for (s16 side = 0; side < 2; ++side) effect_92_init(side, static_cast<s16>(PL_Wins[side] - 1));
        }
        return;
    }
    if (--C_Timer != 0) return;
    if (Training_Mode()) {
        toState(12);
        End_Training = 1;
        return;
    }
    toState(7);
    ++Round_num;
    Quick_Entry();
}

// Steps 0 to 3 show the win, 4 to 6 add the perfect message, and 7 to 9 are entered only after a
// judges' decision and lead back to step 0.
void Game_Manage_7th() {
    switch (C_No[1]) {
        case 0:
            if (!Complete_Victory) break;
            next();
            C_Timer = 1;
            grade_makeup_round_parameter(Winner_id);
            if (!Training_Mode() && omop_cockpit) {
                effect_58_init(6, 1, static_cast<s16>(Winner_id + 100));
                effect_92_init(Winner_id, static_cast<s16>(PL_Wins[Winner_id] - 1));
            }
            break;
        case 1:
            if (--C_Timer != 0) break;
            next();
            C_Timer = 10;
            break;
        case 2:
            if (!Button_Cut_EX(&C_Timer, 32767)) break;
            if (cmb_all_stock || cmb_calc_now[0] || cmb_calc_now[1]) {
                // Holds the step until the combo counters are empty, by asking again each time the
                // timer runs out.
                C_Timer = 1;
                break;
            }
            next();
            if (Check_Disp_Winner()) {
                Disp_Winner();
                C_Timer = 90;
            } else {
                C_Timer = 50;
            }
            if (plw[Winner_id].wu.operator_ == 0 && !Perfect_Flag) Check_Fade_Out_BGM(182);
            break;
        case 3:
            if (--C_Timer != 0) break;
            Message_Suicide[1] = 1;
            if (Training_Mode()) {
                toState(12);
                End_Training = 1;
            } else if (Perfect_Flag) {
                C_No[1] = 4;
                C_Timer = 10;
            } else {
                toState(7);
                Event_Judge_Gals = -1;
            }
            break;
        case 4:
            if (--C_Timer != 0) break;
            next();
            Request_Perfect_Message();
            break;
        case 5:
            if (request_message) break;
            next();
            C_Timer = 6;
            Event_Judge_Gals = -1;
            break;
        case 6:
            if (Scene_Cut) C_Timer = 1;
            if (--C_Timer == 0) toState(7);
            break;
        case 7:
            if (--C_Timer != 0) break;
            next();
            Event_Judge_Gals = judges_to_raise();
            break;
        case 8:
            if (Event_Judge_Gals != 0) break;
            next();
            C_Timer = 30;
            Ck_Win_Record();
            break;
        default:
            // Complete_Victory is still set from the judges' state, so step 0 goes straight on.
            if (--C_Timer == 0) C_No[1] = 0;
            break;
    }
}

// Each row comes five counts after the one before. Without a perfect the delays are 1 for label
// 74, 6 for 78, 11 for 79 and 16 for 75. With one, label 76 takes 6 and the later rows move to 11,
// 16 and 21. Values share their label's delay, and dir and line close up in the same way.
void Game_Manage_81_0() {
    Check_Fade_Out_BGM(546);
    C_No[2] = 1;
    C_Timer = 20;
    Forbid_Break = kNoBreakIn;
    u8 delay = 1, dir = 0;
    s16 line = 0;
    tallyLabel(74, delay, dir++);
    delay += 5;
    if (Perfect_Flag) {
        tallyLabel(76, delay, dir++);
        tallyValue(81, delay, Perfect_Bonus[Winner_id], line++);
        delay += 5;
    }
    tallyLabel(78, delay, dir++);
    tallyValue(83, delay, Vital_Bonus[Winner_id], line++);
    delay += 5;
    tallyLabel(79, delay, dir++);
    tallyValue(84, delay, Time_Bonus[Winner_id], line++);
    delay += 5;
    tallyLabel(75, delay, dir);
    tallyValue(80, delay, Complete_Bonus, line);
    // tallyValue leaves this unset. Game_Manage_8_1 waits for it to read 0 before going on, so it
    // must be 1 from the start.
    Order_Dir[80] = 1;
}

void Game_Manage_8_1() {
    switch (C_No[2]) {
        case 0:
            Game_Manage_81_0();
            break;
        case 1:
            if (Order_Dir[80] != 0) break;
            C_No[2] = 2;
            C_Timer = 20;
            break;
        case 2:
            if (Scene_Cut) C_Timer = 1;
            if (--C_Timer != 0) break;
            C_No[2] = 3;
            Stop_Update_Score = 0;
            // Raised again for a second wait: the last sub-step goes on only when it has returned
            // to 0.
            Order_Dir[80] = 1;
            for (u8 slot : {81, 83, 84, 80}) Order[slot] = 1;
            Sound_SE(100);
            break;
        default:
            if (Order_Dir[80] != 0) break;
            C_No[1] = 2;
            C_No[2] = 0;
            C_Timer = 50;
            break;
    }
}

void Game_Manage_8th() {
    switch (C_No[1]) {
        case 0: {
            ++Round_num;
            Quick_Entry();
            Stop_Update_Score = 1;
            const bool computer = plw[Winner_id].wu.operator_ == 0;
            // A computer winner gets no score or bonus and only a wait of 30, but modes 1 and 5
            // treat it like a person.
            if (computer && Mode_Type != 1 && Mode_Type != 5) {
                C_No[1] = 3;
                C_Timer = 30;
                if (Match_Decided(Winner_id)) {
                    grade_makeup_stage_parameter(WINNER);
                    grade_makeup_stage_parameter(LOSER);
                }
                break;
            }
            Pool_Score(Winner_id);
            if (!Match_Decided(Winner_id)) {
                C_No[1] = 3;
                // The round is won but not the match, so the tally is left out and the wait ends
                // on the next step.
                C_Timer = 1;
                break;
            }
            C_No[1] = 1;
            Additional_Bonus(WINNER);
            grade_makeup_stage_parameter(WINNER);
            grade_makeup_stage_parameter(LOSER);
            Check_Break_Into_CPU(WINNER);
            break;
        }
        case 1:
            Game_Manage_8_1();
            break;
        case 2:
            // The loser's side asking to break in ends the wait at once, as a scene cut does: with
            // Winner_id 0, side 1 is looked at.
            if (Request_Break[(Winner_id ^ 1) & 1] || Scene_Cut) C_Timer = 1;
            if (--C_Timer != 0) break;
            if (Check_Entry_Again()) Forbid_Break = 0;
            Disp_Cockpit = 0;
            Suicide[2] = 1;
            gauge_stop_flag[0] = gauge_stop_flag[1] = 1;
            toState(8);
            C_Timer = 30;
            break;
        default:
            if (Scene_Cut) C_Timer = 1;
            if (--C_Timer == 0) toState(8);
            break;
    }
}

// Repeats until the screen is covered, then sets up the next round. C_No[0] becomes 1 and not 0,
// which keeps the match totals, and Game_Manage_2_0 counts down the Cover_Timer loaded here.
void Game_Manage_9_2() {
    if (!Switch_Screen(0)) return;
    BGM_No[0] = 1;
    BGM_Timer[0] = 1;
    G_No[2] = 5;
    G_No[3] = 0;
    G_Timer = 4;
    Cover_Timer = 5;
    C_No[0] = 1;
    C_No[1] = C_No[2] = C_No[3] = 0;
    Suicide[0] = Suicide[6] = 1;
    judge_flag = 0;
}

void Game_Manage_9th() {
    switch (C_No[1]) {
        case 0:
            if (Match_Decided(Winner_id)) {
                toState(9);
                C_Timer = 75;
                cpExitTask(kPauseSlot);
                // Replaces state 9 chosen above. The timer of 75 then goes unread, as state 10
                // loads its own.
                if (Play_Type == 0 && plw[WINNER].wu.operator_ && Battle_Kv[WINNER]) toState(10);
                break;
            }
            C_No[1] = 1;
            C_Timer = 60;
            Stop_Combo = 1;
            BGM_Timer[1] = 1;
            break;
        case 1:
            if (Scene_Cut) C_Timer = 1;
            // Wins still undecided lead here: after the pause the cover starts, and its first step
            // is taken in the same call.
            if (--C_Timer > 0) break;
            C_No[1] = 2;
            Game_pause = 1;
            Switch_Screen_Init();
            if (judge_flag) SsBgmFadeOut(2048);
            Game_Manage_9_2();
            break;
        default:
            Game_Manage_9_2();
            break;
    }
}

// Ends the match. The clean-up waits until the screen is covered, because it removes the effects
// and stops the sound, and only then is the next scene written.
void Game_Manage_10th() {
    if (C_No[1] == 0) {
        if (!Button_Cut_EX(&C_Timer, 32767)) return;
        C_No[1] = 1;
        Cover_Timer = 25;
        pulpul_stop();
        Stop_Combo = 1;
        Game_pause = 1;
        Switch_Screen_Init();
        return;
    }
    if (!Switch_Screen(0)) return;
    effect_work_quick_init();
    judge_flag = 0;
    spu_all_off();
    Check_Naming(0);
    Check_Naming(1);
    Clear_Pcon();
    appear_type = 1;
    Continue_Coin2[WINNER & 1] = 0;
    for (u8& m : M_No) m = 0;
    // The new scene starts at its first sub-step whichever branch below names it.
    G_No[2] = G_No[3] = 0;
    // A computer winner leads to scene 4, except in modes 1 and 5, which go on to scene 3 as after
    // a person's win.
    if (Mode_Type != 1 && Mode_Type != 5 && plw[WINNER].wu.operator_ == 0) {
        G_No[1] = 4;
        Set_E_No(6);
        E_07_Flag[0] = E_07_Flag[1] = 0;
        Clear_Flash_No();
        return;
    }
    G_No[1] = 3;
    Set_E_No(5);
    Check_Ending();
    Continue_Coin2[WINNER & 1] = 0;
    Clear_Flash_No();
}

// Steps 1 and 2 wait 90 and then 60 counts before the screen is covered. G_No changes only when
// the cover is complete.
void Game_Manage_11th() {
    switch (C_No[1]) {
        case 0:
            Forbid_Break = kNoBreakIn;
            EM_Rank = 2;
            Kv_Country = Battle_Country;
            C_Timer = 90;
            effect_81_init(30);
            next();
            break;
        case 1:
            if (--C_Timer != 0) break;
            next();
            C_Timer = 60;
            break;
        case 2:
            if (--C_Timer == 0) next();
            break;
        case 3:
            Switch_Screen_Init();
            next();
            break;
        default:
            if (!Switch_Screen(0)) break;
            G_No[1] = 11;
            G_No[2] = G_No[3] = 0;
            Set_E_No(9);
            effect_work_kill_mod_plcol();
            Cover_Timer = 21;
            break;
    }
}

// The round manager rests here after a training round.
void Game_Manage_13th() {}

using State = void (*)();
// The index is one less than the number in the name: toState(6) runs Game_Manage_7th. Reordering
// the entries would change the meaning of every toState call.
const State Management_Jmp_Tbl[13] = {
    Game_Manage_1st,  Game_Manage_2nd, Game_Manage_3rd, Game_Manage_4th,  Game_Manage_5th,
    Game_Manage_6th,  Game_Manage_7th, Game_Manage_8th, Game_Manage_9th,  Game_Manage_10th,
    Game_Manage_11th, Game_Manage_12th, Game_Manage_13th,
};

}  // namespace

s8 Game_Management() {
    // A break-in freezes the manager, music control included, and MANAGE_X keeps its last value
    // although 0 is returned.
    if (Break_Into) return 0;
    // Cleared before the state runs, so an earlier step's value is not returned again.
    MANAGE_X = 0;
    // The writers only use listed states; an unknown one runs nothing.
    if (C_No[0] < std::size(Management_Jmp_Tbl)) Management_Jmp_Tbl[C_No[0]]();
    // The music runs after the state, so a BGM_No or BGM_Timer written in this step is already in
    // place.
    BGM_Fade_Sub();
    BGM_Control();
    return MANAGE_X;
}

// Returns 1 when the caller may go on. In Play_Mode 3 outside training it counts calls: a
// Lag_Timer of 3 gives 0, 0 and then 1. Other modes never wait.
s32 Wait_Seek_Time() {
    if (Play_Mode == 3 && !Training_Mode()) {
        clearSeparateAreas();
        if (--Lag_Timer != 0) return 0;
        // Loads the length of the next wait as this one ends, so the list is used up one entry per
        // finished wait and the waits must come in the list's order. Without a list the next call
        // passes at once. An entry of 0 would take 256 calls to come round to 0.
        Lag_Timer = static_cast<s8>(Lag_Ptr ? *Lag_Ptr++ : 1);
        return 1;
    }
    if (Play_Mode == 1) clearSeparateAreas();
    return 1;
}

// Releases the first step of states 4, 5 and 6, which wait for this flag.
void complete_victory_pause() { Complete_Victory = 1; }

// The number is cut to s8, so it must stay within 127. Game_Manage_5th and Game_Manage_7th wait
// for request_message to return to 0.
void request_center_message(s16 Kind_of_Message) {
    request_message = 1;
    message_index = static_cast<s8>(Kind_of_Message);
}

void Request_Perfect_Message() {
    request_center_message(4);
    effect_58_init(6, 1, 155);
    effect_58_init(6, 60, 156);
}

u8 Battle_Number_Now() { return save_w[Present_Mode].Battle_Number[Play_Type & 1]; }
// The setting holds one less than the wins needed: 0 is a single round, 1 needs two wins.
u8 Rounds_To_Win() { return static_cast<u8>(Battle_Number_Now() + 1); }
bool Match_Decided(s16 side) { return PL_Wins[side & 1] >= Rounds_To_Win(); }

// Runs before each round's fight. If Complete_Victory stayed set, the next round's ending would
// not wait for the victory pause.
void Clear_Round_Decision() {
    Complete_Victory = 0;
    Conclusion_Flag = 0;
    Perfect_Flag = 0;
    Round_Result = 0;
    Reserve_Cut = 0;
    Next_Step = 0;
    judge_flag = 0;
    Stop_Combo = 0;
    if (Demo_Flag) Stop_SG = 0;
    Complete_Judgement = 0;
    Music_Fade = 0;
}

// Match totals, cleared by Game_Manage_1st and not between rounds, so bonuses and finish counts
// survive until the match is settled.
void Clear_1Stage_Work() {
    for (s16 side = 0; side < 2; ++side) {
        Vital_Bonus[side] = 0;
        Time_Bonus[side] = 0;
        Perfect_Bonus[side] = 0;
        Perfect_Counter[side] = 0;
    }
    Stage_SA_Finish = 0;
    Stage_Lost_Round = 0;
    Stage_Perfect_Finish = 0;
    Stage_Cheap_Finish = 0;
    Stage_Time_Finish[0] = Stage_Time_Finish[1] = 0;
    Disp_Cockpit = 0;
}
