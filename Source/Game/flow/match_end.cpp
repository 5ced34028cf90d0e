/*
 * Runs the scenes that follow a fight, one step per call, with G_No[2] as the step and G_Timer or
 * Cover_Timer carrying waits from call to call. A scene hands over by writing a new scene number
 * and step, through Set_G_No or directly into G_No[1] and G_No[2]. The ranking display nested in
 * Game06 keeps its own step in G_No[3]. The bonus stage runs its fight logic through Bonus_Sub,
 * whose result ends the stage.
 */
#include "Source/Game/flow/match_end.h"

#include <cstring>

#include "Source/Game/resources/MMTMCNT.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/round_effects.h"
#include "Source/Game/endings/challenger_ending.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/next_opponent.h"
#include "Source/Game/frontend/result_screens.h"
#include "Source/Game/frontend/ranking_screen.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/presentation/bonus_displays.h"
#include "Source/Game/presentation/bonus_drivers.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/presentation/tally_displays.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/rules/grade_work.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_stop.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/resources/texcash.h"

namespace {

// A ranking page lists five places; Rank_Type is the first place of one.
constexpr s16 kRankPagePlaces = 5;

// The loser may continue.
void offerContinue() {
    // The mask keeps the index at 0 or 1; the three zeroes restart the side's entry steps.
    u8* e = E_Number[LOSER & 1];
    e[0] = 1;
    e[1] = e[2] = e[3] = 0;
}

// On to the fight scene, out of any bonus stage.
void toFight() {
    G_No[1] = 2;
    G_No[2] = 0;
    Bonus_Game_Flag = 0;
}

// The screens before the next fight hand over to it, or to a bonus stage.
void toNextFight() {
    // A nonzero Bonus_Type picks scene 9, the bonus stage; both branches then share the same entry
    // state.
    if (Bonus_Type)
        Set_G_No(9, 0, 0);
    else
        toFight();
    Set_E_No(4);
}

// Step 0 of the bonus stage: resets the round state behind a covered screen and arms the wait that
// Game09_load counts down.
void Game09_start() {
    BG_Draw_System();
    Switch_Screen(0);
    System_all_clear_Level_B();
    Bonus_Game_Flag = Bonus_Type;
    Game_difficulty = 15;
    Game_timer = 0;
    Game_pause = 0;
    Demo_Time_Stop = 0;
    for (u8& c : C_No) c = 0;
    ++G_No[2];
    G_Timer = 19;
    Round_num = 0;
    Allow_a_battle_f = 0;
    Time_in_Time = 60;
    init_slow_flag();
    clear_hit_queue();
    Clear_Pcon();
    bbbs_com_initialize();
    ca_check_flag = 1;
    Bonus_Game_Work = 20;
    Bonus_Game_result = Bonus_Game_ex_result = 0;
    bg_work_clear();
    win_lose_work_clear();
    // The ball stage gives the computer side character 12; otherwise it gets the same character as
    // the player.
    My_char[COM_id & 1] = Bonus_Type == kBonusStageBall ? 12 : My_char[Player_id & 1];
}

// Waits for the timer and then the stage data, starts the stage's opening effects and runs the
// first Bonus_Sub.
void Game09_load() {
    BG_Draw_System();
    Switch_Screen(1);
    // With 19 set by Game09_start, 18 calls return here and the 19th goes on.
    if (--G_Timer > 0) return;
    if (!Check_LDREQ_Queue_BG(bg_w.stage)) {
        // One tick is put back, so the next call counts to 0 and asks the load queue again.
        G_Timer = 1;
        return;
    }
    ++G_No[2];
    Clear_Flash_No();
    // The last two effects share one number within a branch, 180 for the ball stage and 120
    // otherwise; change them together.
    if (Bonus_Type == kBonusStageBall) {
        makeup_bonus_game_level(COM_id);
        effect_35_init(60, 5);
        effect_J2_init(120);
        effect_35_init(180, 7);
        effect_58_init(6, 180, 161);
    } else {
        effect_35_init(60, 6);
        effect_35_init(120, 7);
        effect_58_init(6, 120, 161);
    }
    TATE00();
    Switch_Screen_Init();
    Bonus_Sub();
}

}  // namespace

// Shows the winner until Winner_Scene reports its end, then branches on Mode_Type: a menu after a
// replay, the versus result, or the next opponent.
void Game03() {
    BG_Draw_System();
    move_effect_work(4);
    move_effect_work(5);
    // The match is over: a recording keeps the run it had open.
    Flush_Replay_Buff();
    Clear_Replay_Mode();
    switch (G_No[2]) {
        case 0:
            if (!Winner_Scene()) break;
            if (Mode_Type == 5) {
                // Step 5 has no case here, so the scene only keeps its background and effects
                // moving while the menu runs.
                G_No[2] = 5;
                Start_Menu(kMenuAfterReplay);
            } else if (Mode_Type == 1) {
                G_No[2] = 1;
                Rep_Game_Infor[10].play_type = 1;
                Rep_Game_Infor[10].winner = static_cast<u8>(Winner_id);
                Switch_Screen_Init();
            } else {
                // The special challenger's scene is entered at its step 3.
                if (Battle_Kv[WINNER & 1])
                    Set_G_No(11, 3, 0);
                else
                    Set_G_No(5, 0, 0);
                Set_E_No(9);
                Cover_Timer = 24;
                // Only a losing side with its operator flag set gets the offer.
                if (Round_Operator[LOSER & 1]) offerContinue();
            }
            break;
        case 1:
            if (!Switch_Screen(1)) break;
            ++G_No[2];
            Set_E_No(1, 2, 2, 0);
            Request_E_No = 0;
            Start_Menu(kMenuModes);
            // Written after Start_Menu, so this step stands whatever the start put in r_no.
            task[kMenuSlot].r_no[1] = kMenuVersusResult;
            Cursor_Y_Pos[0][0] = Cursor_Y_Pos[1][0] = 0;
            G_Timer = 4;
            break;
        case 2:
            Switch_Screen(1);
            // From 4, the fourth call in this step moves on to scene 12.
            if (--G_Timer == 0) {
                Cover_Timer = 10;
                Set_G_No(12, 0, 0);
            }
            break;
        default:
            break;
    }
    BG_move();
}

// Plays the loser's scene at step 0, then goes to the continue scene, or parks at step 5 with a
// menu when Mode_Type is 5.
void Game04() {
    BG_Draw_System();
    move_effect_work(4);
    move_effect_work(5);
    if (G_No[2] == 0 && Loser_Scene()) {
        if (Mode_Type == 5) {
            G_No[2] = 5;
            Start_Menu(kMenuAfterReplay);
        } else {
            Set_G_No(7, 0, 0);
            Set_E_No(7);
            // Cleared before scene 7 first runs, so no continue step is left over from an earlier
            // run.
            std::memset(Cont_No, 0, sizeof Cont_No);
            offerContinue();
        }
    }
    BG_move();
}

// Next-opponent scene. Next_CPU is still called while the screen closes, so the picture goes on
// moving until Switch_Screen reports it is done.
void Game05() {
    BG_Draw_System();
    Basic_Sub();
    Setup_Play_Type();
    switch (G_No[2]) {
        case 0:
            ++G_No[2];
            std::memset(SC_No, 0, sizeof SC_No);
            // Must follow the memset, which would wipe the 6; with a bonus stage due, Next_CPU
            // thus starts from step 6 instead of 0.
            if (Check_Bonus_Stage()) SC_No[0] = 6;
            Stop_Combo = 0;
            init_slow_flag();
            pulpul_stop();
            break;
        case 1:
            if (Next_CPU()) {
                ++G_No[2];
                Switch_Screen_Init();
            }
            break;
        default:
            Next_CPU();
            if (!Switch_Screen(0)) break;
            Cover_Timer = 24;
            Purge_texcash_of_list(3);
            Make_texcash_of_list(3);
            // Skipped when a bonus stage comes first; Game10 makes this call after that stage.
            if (Bonus_Type == 0) Game01_Sub();
            BGM_Stop();
            toNextFight();
            break;
    }
    BG_move();
}

// Game over, then the ranking page if there is one, then a break-in, an automatic save or the way
// out of play.
void Game06() {
    BG_Draw_System();
    Basic_Sub_Ex();
    // A side breaking in stops the scene at once: neither the step below nor BG_move runs.
    if (Break_Into) return;
    switch (G_No[2]) {
        case 0:
            ++G_No[2];
            Game_pause = 0;
            Stock_Com_Color[Player_id & 1] = 0xFFFF;
            Stock_Com_Arts[Player_id & 1] = -1;
            Last_Player_id = 255;
            Control_Time = 481;
            Set_E_No(8);
            std::memset(GO_No, 0, sizeof GO_No);
            make_texcash_work(13);
            break;
        case 1:
            if (!Game_Over()) break;
            G_Timer = 60;
            // Step 2 shows the ranking and needs G_No[3] at 0 for Disp_Ranking to begin with its
            // setup. Without a page, step 3 waits out the 60 calls instead.
            G_No[2] = Check_Disp_Ranking() ? 2 : 3;
            break;
        case 2:
            if (!Disp_Ranking()) break;
            ++G_No[2];
            // One tick lets step 3 pass on its first call, as the ranking has already taken its
            // time.
            G_Timer = 1;
            break;
        case 3:
            if (--G_Timer != 0) break;
            ++G_No[2];
            // Both sides' requests are dropped once shown, so Check_Disp_Ranking finds nothing
            // until a new one is made.
            Clear_Disp_Ranking(0);
            Clear_Disp_Ranking(1);
            Switch_Screen_Init();
            break;
        case 4: {
            if (!Switch_Screen(1)) break;
            Cover_Timer = 24;
            Forbid_Break = 0;
            Clear_Flash_No();
            Clear_Personal_Data(LOSER);
            grade_check_work_1st_init(LOSER, 0);
            grade_check_work_1st_init(LOSER, 1);
            // A waiting break-in goes before saving: this path leaves for scene 1 without copying
            // the ranking into the save set.
            if (Request_Break[0] || Request_Break[1]) {
                Request_Break_Sub(0);
                Request_Break_Sub(1);
                Set_G_No(1, 0, 0);
                Set_E_No(2);
                break;
            }
            _SAVE_W& set = save_w[Present_Mode];
            std::memcpy(set.Ranking, Ranking_Data, sizeof set.Ranking);
            if (!set.Auto_Save) {
                // Step 6 falls to the default case, which leaves play on the next call.
                G_No[2] = 6;
                break;
            }
            G_No[2] = 5;
            G_No[3] = 0;
            G_Timer = 4;
            Pause_ID = static_cast<u8>(Player_id);
            // The menus open on the backdrop first (the clear before it,
            // so the menu frame stays), then the save's mode from its start.
            cpReadyTask(kMenuSlot, Menu_Task);
            System_all_clear_Level_B();
            Menu_Init(&task[kMenuSlot]);
            // Set after Menu_Init so that the auto-save mode is what remains in the task.
            task[kMenuSlot].r_no[0] = kMenuAutoSave;
            task[kMenuSlot].r_no[1] = 0;
            Forbid_Reset = 1;
            make_texcash_work(12);
            Unsubstantial_BG[0] = 1;
            Copy_Check_w();
            cpExitTask(kSaverSlot);
            break;
        }
        case 5:
            // The fade runs for four calls; then G_No[3] becomes 1 and this step idles until
            // G_No[2] is changed from outside this function.
            if (G_No[3] != 0) break;
            FadeOut(1, 255, 8);
            if (--G_Timer == 0) G_No[3] = 1;
            break;
        // Way out of play: resets the demo steps, restarts the entry task and clears the system's
        // work.
        default:
            Switch_Screen(1);
            G_No[0] = 1;
            Set_G_No(99, 0, 0);
            Set_E_No(0, 99, 0, 0);
            std::memset(D_No, 0, sizeof D_No);
            Get_Demo_Index = 0;
            Combo_Demo_Flag = 0;
            cpReadyTask(kEntrySlot, Entry_Task);
            Purge_mmtm_area(5);
            Make_texcash_of_list(5);
            System_all_clear_Level_B();
            break;
    }
    BG_move();
}

// Does nothing without a request, and also leaves the side out when Ck_Break_Into returns 0.
void Request_Break_Sub(s16 side) {
    if (!Request_Break[side]) return;
    if (!Ck_Break_Into(0, 0, side)) return;
    Set_Operator(side, 1);
}

// Looks from list 3 down to 0, so the highest-numbered list with a request wins. A request in list
// 2 returns 10, the index of that list's first record.
s16 Disp_Rank_Sub(s16 side) {
    for (s16 i = 3; i >= 0; --i)
        if (Request_Disp_Rank[side][i] >= 0) return static_cast<s16>(kRankPagePlaces * i);
    return -1;
}

// Side 0 is asked first and decides the page for both; side 1's request counts only when side 0
// has none.
s32 Check_Disp_Ranking() {
    for (s16 side = 0; side < 2; ++side) {
        const s16 page = Disp_Rank_Sub(side);
        if (page < 0) continue;
        Rank_Type = static_cast<s8>(page);
        for (s16 s = 0; s < 2; ++s) {
            // Dividing turns the page back into its list, 15 / 5 = 3. A side without a place there
            // is marked 255.
            const s8 row = Rank_In[s][page / kRankPagePlaces];
            Present_Rank[s] = row >= 0 ? static_cast<u8>(row) : 255;
        }
        return 1;
    }
    return 0;
}

// Returns 0 while the display runs and 1 once Ranking reports its end; Game06 calls it again until
// then.
s32 Disp_Ranking() {
    switch (G_No[3]) {
        case 0:
            ++G_No[3];
            Switch_Screen_Init();
            BGM_Request(57);
            return 0;
        case 1:
            if (!Switch_Screen(1)) return 0;
            Cover_Timer = 24;
            ++G_No[3];
            std::memset(D_No, 0, sizeof D_No);
            D_No[0] = 1;
            // The old runs' data is wiped only after Switch_Screen has reported the change done.
            for (s16 side = 0; side < 2; ++side) {
                Clear_Personal_Data(side);
                grade_check_work_1st_init(side, 0);
                grade_check_work_1st_init(side, 1);
            }
            return 0;
        case 2:
            Switch_Screen(1);
            Ranking();
            // Cover_Timer starts at 24, so Ranking gets 24 calls before the screen is switched
            // back on.
            if (--Cover_Timer <= 0) {
                ++G_No[3];
                Switch_Screen_Init();
            }
            return 0;
        case 3:
            Ranking();
            if (Switch_Screen_Revival(1)) {
                ++G_No[3];
                Forbid_Break = 0;
            }
            return 0;
        default:
            if (!Ranking()) return 0;
            BGM_Stop();
            return 1;
    }
}

// Runs the continue scene; its end leads to scene 6, the game over. Until then this function
// changes no step.
void Game07() {
    BG_Draw_System();
    Basic_Sub();
    if (G_No[2] == 0 && Continue_Scene()) {
        G_No[1] = 6;
        G_No[2] = 0;
    }
    BG_move();
}

// Ending of a won run: records the final result, plays the ending, fades out, then resets both
// sides and goes to game over.
void Game08() {
    switch (G_No[2]) {
        case 0:
            Switch_Screen(0);
            ++G_No[2];
            Game_pause = 0;
            Final_Result_id = WGJ_Target = static_cast<u8>(WINNER);
            WGJ_Win = Win_Record[WINNER & 1];
            grade_final_grade_bonus();
            // Read after grade_final_grade_bonus, so anything that call adds to the score is
            // counted. Setup_Final_Grade fills the same fields for the loser.
            WGJ_Score = Continue_Coin[WINNER & 1] + Score[WINNER & 1][0];
            Purge_mmtm_area(6);
            cpExitTask(kMenuSlot);
            cpExitTask(kPauseSlot);
            break;
        case 1:
            // The fade is requested only once the ending is over, and again on later calls until
            // it is accepted.
            if (Ending_main(End_PL) && Request_Fade(9)) ++G_No[2];
            break;
        case 2:
            if (!Check_Fade_Complete_SP()) break;
            ++G_No[2];
            G_Timer = 10;
            Suicide[4] = 1;
            break;
        default:
            if (--G_Timer != 0) break;
            G_No[1] = 6;
            G_No[2] = 0;
            Set_E_No(8);
            for (s16 side = 0; side < 2; ++side) {
                Clear_Personal_Data(side);
                Set_Operator(side, 0);
            }
            Player_Number = Last_Player_id = 255;
            Purge_mmtm_area(6);
            System_all_clear_Level_B();
            break;
    }
    move_effect_work(4);
}

// Bonus stage from reset to exit. Bonus_Sub goes on running in the opening and closing steps, so
// the stage never freezes behind a screen change.
void Game09() {
    switch (G_No[2]) {
        case 0:
            Game09_start();
            break;
        case 1:
            Game09_load();
            break;
        case 2:
            Bonus_Sub();
            if (Switch_Screen_Revival(1)) {
                ++G_No[2];
                Forbid_Break = 0;
            }
            break;
        case 3:
            // A nonzero round-manager result ends the stage.
            if (!Bonus_Sub()) break;
            ++G_No[2];
            Cover_Timer = 24;
            Stop_Combo = 1;
            Switch_Screen_Init();
            break;
        case 4:
            Bonus_Sub();
            if (!Switch_Screen(0)) break;
            ++G_No[2];
            G_Timer = 3;
            SE_All_Off();
            Clear_Flash_No();
            effect_work_kill_mod_plcol();
            break;
        default:
            Switch_Screen(0);
            Bonus_Sub();
            // Three more calls run before the works are cleared and scene 10 takes over.
            if (--G_Timer != 0) break;
            Cover_Timer = 24;
            Suicide[0] = 1;
            System_all_clear_Level_B();
            Set_G_No(10, 0, 0);
            Set_E_No(9);
            break;
    }
    BG_move();
}

// The order matters: timing and player control run before Game_Management, which can therefore see
// this step's completion flag. The hit check comes last, so its hits cannot change the result
// returned here.
s8 Bonus_Sub() {
    mpp_w.inGame = 1;
    Scene_Cut = static_cast<u8>(Cut_Cut_Cut());
    Bonus_Game_Complete = 0;
    // Only the value kGamePaused stops the timer; other nonzero pause values let it count.
    if (Game_pause != kGamePaused) ++Game_timer;
    set_EXE_flag();
    Time_Control();
    Bonus_Game_Complete =
        static_cast<s8>(Bonus_Type == kBonusStageBall ? Player_control_bonus() : Player_control_bonus2());
    TATE00();
    const s8 r = Game_Management();
    BG_Draw_System();
    reqPlayerDraw();
    Basic_Sub_Ex();
    hit_check_main_process();
    return r;
}

// Scene after the bonus stage. It prepares the fight with Game01_Sub, which Game05 left out when
// the stage was due.
void Game10() {
    BG_Draw_System();
    Basic_Sub();
    Setup_Play_Type();
    switch (G_No[2]) {
        case 0:
            Switch_Screen(0);
            ++G_No[2];
            std::memset(SC_No, 0, sizeof SC_No);
            Stop_Combo = 0;
            init_slow_flag();
            break;
        case 1:
            if (After_Bonus()) {
                ++G_No[2];
                Switch_Screen_Init();
            }
            break;
        default:
            After_Bonus();
            if (!Switch_Screen(0)) break;
            Cover_Timer = 24;
            Game01_Sub();
            BGM_Stop();
            // Not toNextFight, which would enter the bonus stage again if Bonus_Type were still
            // set.
            toFight();
            Set_E_No(4);
            Purge_texcash_of_list(3);
            Make_texcash_of_list(3);
            break;
    }
    BG_move();
}

// Special challenger's scene with two entries: step 0 starts at once, while step 3, used by
// Game03, first waits for a screen switch at step 4 and then joins step 1.
void Game11() {
    BG_Draw_System();
    Basic_Sub();
    Setup_Play_Type();
    switch (G_No[2]) {
        case 0:
        case 3:
            Switch_Screen(0);
            ++G_No[2];
            std::memset(SC_No, 0, sizeof SC_No);
            Stop_Combo = 0;
            // Cleared on both entries, so toNextFight picks the fight unless a bonus stage is set
            // later.
            Bonus_Type = 0;
            init_slow_flag();
            // The step is already incremented, so 4 means the entry was step 3.
            if (G_No[2] == 4) Switch_Screen_Init();
            break;
        case 1:
            if (Next_Kv()) {
                ++G_No[2];
                Switch_Screen_Init();
            }
            break;
        case 2:
            Next_Kv();
            if (!Switch_Screen(0)) break;
            Cover_Timer = 24;
            Game01_Sub();
            BGM_Stop();
            Purge_texcash_of_list(3);
            Make_texcash_of_list(3);
            toNextFight();
            break;
        default:
            if (!Switch_Screen(0)) break;
            G_No[2] = 1;
            Cover_Timer = 24;
            break;
    }
    BG_move();
}
