#include "Source/Game/flow/challenger.h"

#include <algorithm>

#include "Source/Game/flow/Manage.h"
#include "Source/Game/endings/challenger_ending.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/rules/challenger_grade.h"
#include "Source/Game/rules/grade.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/sound_req.h"

const u8 BIC_SA_Data[2][4] = {{3, 5, 7, 9}, {1, 1, 1, 1}};

namespace {

constexpr s16 kLevelStep = 40;
constexpr u16 kRecordMax = 999;

bool isHuman(s16 side) { return plw[side & 1].wu.operator_ != 0; }


void countRecord(u16& record) {
    if (++record >= 1000) record = kRecordMax;
}


void countSuperArtFinish(s16 side) {
    ++Super_Arts_Finish[side];
    ++Stage_SA_Finish;
}

}  // namespace

void Update_Level_Control() {
    if (!isHuman(Winner_id)) {
        Control_Time = Control_Time > kLevelStep ? static_cast<s16>(Control_Time - kLevelStep) : 0;
    } else if (!isHuman(Loser_id)) {
        const s32 raised = Control_Time + kLevelStep;
        Control_Time = static_cast<s16>(raised > Limit_Time ? Limit_Time : raised);
    }
}

void Update_VS_Data() {
    if (!Match_Decided(Winner_id)) {
        Score[Loser_id & 1][0] = Stock_Score[Loser_id & 1];
        return;
    }
    WINNER = Winner_id;
    LOSER = Loser_id;
    Stock_My_char[LOSER] = My_char[LOSER];
    Stock_Player_Color[LOSER] = Player_Color[LOSER];
    if (Play_Type != 0) return;

    if (isHuman(WINNER)) {
        SC_Personal_Time[WINNER] = Control_Time;
        Stage_Continue[WINNER] = 0;
        for (s8& r : Request_Disp_Rank[LOSER]) r = -1;
        Stock_Com_Color[WINNER] = 0xFFFF;
        Stock_Com_Arts[WINNER] = -1;
        s16& index = VS_Index[WINNER];
        if (index >= 0 && index < 10) EM_History[WINNER][index] = static_cast<u8>(EM_id);
        Result_Timer[WINNER] += 30;
        if (EM_id == kSpecialChallenger) {
            // The challenger is fought between two ladder fights: the index stays.
            Break_Com[WINNER][kSpecialChallenger] = static_cast<s8>(index);
        } else {
            ++index;
            if (EM_id >= 0 && EM_id < 20) Break_Com[WINNER][EM_id] = 1;
        }
        if (PL_Wins[LOSER] != 0) {
            Straight_Counter[WINNER] = 0;
            Straight_Flag[WINNER] = 1;
        }
        if (Round_Level < 7) ++Round_Level;
    } else {
        Score[LOSER][0] = Stage_Stock_Score[LOSER];
        SC_Personal_Time[LOSER] = Control_Time;
        Win_Record[LOSER] = 0;
        Straight_Counter[LOSER] = 0;
        Straight_Flag[LOSER] = 1;
    }
}

void Ck_Win_Record() {
    if (!Match_Decided(Winner_id)) return;
    const s16 w = Winner_id & 1;
    if (Mode_Type == 1) {
        countRecord(VS_Win_Record[w]);
    } else if (Mode_Type == 0 && Play_Type == 1) {
        Win_Record[w ^ 1] = 0;
        countRecord(Win_Record[w]);
        Stock_Win_Record[w] = Win_Record[w];
    }
}

void Update_BI_Term() {
    // Only the human's finishes count: the stage counters are single and are
    // taken back from the human's run when the stage is abandoned.
    if (Play_Type != 0 || !isHuman(Winner_id)) return;
    const s16 w = Winner_id & 1;
    if (plw[w].sa_healing) {
        countSuperArtFinish(w);
    } else if (plw[w].wu.vital_new == plw[w].wu.vitality) {
        ++Perfect_Finish[w];
        ++Stage_Perfect_Finish;
        if (Round_Result & (kResultSuperArt | kResultSuperArtEx)) countSuperArtFinish(w);
    } else if (Round_Result & kResultCheap) {
        ++Cheap_Finish[w];
        ++Stage_Cheap_Finish;
    } else if (Round_Result & (kResultSuperArt | kResultSuperArtEx)) {
        countSuperArtFinish(w);
    }
}

s32 Check_BI_Grade(s16 pl) {
    const JUDGE_FINAL& run = judge_final[pl & 1][0];
    const s16 fights = VS_Index[pl & 1] < 16 ? VS_Index[pl & 1] : 16;
    for (s16 i = 0; i < fights; ++i)
        if (run.vs_cpu_grade[i] < 9) return 0;
    return 1;
}

s32 Check_Break_Into_CPU(s16 pl) {
    pl &= 1;
    Break_Into_CPU = 0;
    Battle_Kv[pl] = 0;
    const u8 rounds = std::min<u8>(Battle_Number_Now(), 3);
    if (Round_Result & kResultJudged) return 0;
    if (Break_Com[pl][kSpecialChallenger] != 0) return 0;
    if (Continue_Coin[pl] != 0) return 0;
    if (VS_Index[pl] != 7 && VS_Index[pl] != 8) return 0;
    if (Straight_Flag[pl] != 0) return 0;
    if (judge_final[Player_id & 1][0].sp_point < 2) return 0;
    if (Super_Arts_Finish[pl] < BIC_SA_Data[0][rounds]) return 0;
    if (!Check_BI_Grade(pl)) return 0;
    Break_Into_CPU = 2;
    Battle_Kv[pl] = 1;
    return 1;
}

s32 Judge_Next_Disposal() {
    if (Training_Mode()) return 0;
    return PL_Wins[0] == PL_Wins[1] && PL_Wins[0] >= Battle_Number_Now();
}

s32 Check_Entry_Again() {
    if (Battle_Kv[Winner_id & 1]) return 0;
    if (Play_Type == 1) return 1;
    // The human's ladder decides; WINNER may still name the computer after a
    // lost match.
    return VS_Index[Player_id & 1] < 6;
}

void Loser_Sub() {
    Set_Operator(LOSER, 0);
    Sel_PL_Complete[LOSER] = 0;
    Sel_Arts_Complete[LOSER] = 0;
    if (Play_Type == 0) {
        if (Round_Level > 0) --Round_Level;
        ++Stage_Continue[LOSER];
    }
}

void Be_Continue() {
    if (Mode_Type != 0) return;
    Continue_Count_Down[LOSER] = 0;
    Continue_Count[LOSER] = 9;
    E_Number[LOSER][0] = 5;
    E_Number[LOSER][1] = E_Number[LOSER][2] = E_Number[LOSER][3] = 0;
}

void Quick_Entry() {
    if (Check_Entry_Again()) {
        Forbid_Break = 0;
        Extra_Break = 0;
    }
    if (!Match_Decided(Winner_id)) return;
    if (isHuman(LOSER)) {
        Loser_Sub();
        if (Mode_Type != 0) {
            Set_Operator(LOSER, 1);
        }
        Be_Continue();
    }
    if (Play_Type == 1) {
        const s16 w = Winner_id & 1;
        const s16 grade = judge_item[w][1].grade;
        if (grade > Best_Grade[w]) Best_Grade[w] = static_cast<s8>(grade);
    }
}

void Check_Naming(s16 pl) {
    if (Mode_Type != 0) return;
    const u8 state = E_Number[pl & 1][0];
    if (state == 2 || state == 3) return;
    for (s8& r : Rank_In[pl & 1]) r = -1;
}

s32 Check_Ending_Sub() { return VS_Index[WINNER & 1] >= 10; }

s32 Check_Ending() {
    if (Play_Type == 1 || !Check_Ending_Sub()) return 0;
    const s16 w = WINNER & 1;
    const u8 chara = My_char[w];
    G_No[1] = 8;
    G_No[2] = 0;
    E_No[0] = 10;
    Break_Com[w][0] = 1;
    Extra_Break = 0;
    Pause_ID = static_cast<u8>(w);
    End_PL = static_cast<s8>(chara);
    Set_Operator(w, 0);
    SsBgmControl(0, 0);
    Control_Time = 481;
    Ending_init();
    Stock_My_char[w] = chara;
    Stock_Player_Color[w] = Player_Color[w];

    // Runs under changed rules earn nothing.
    if (Direction_Working[Present_Mode] == 0 && !Check_Extra_Setting() && chara < 20) {
        for (s16 set = 1; set <= 4; ++set) {
            save_w[set].PL_Color[0][chara] = 1;
            save_w[set].PL_Color[1][chara] = 1;
        }
        if (chara == 0) save_w[Present_Mode].Extra_Option = 1;
    }
    return 1;
}
