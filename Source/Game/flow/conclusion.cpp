#include "Source/Game/flow/conclusion.h"

#include "Source/Game/flow/Manage.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/challenger.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/fight_music.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/presentation/conclusion_effects.h"
#include "Source/Game/rules/grade_judges.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/conclusion_sounds.h"
#include "Source/Game/sound/sound_req.h"

u16 Round_Result;
s8 Perfect_Flag;
s8 Disp_Win_Name;
u8 Perfect_Counter[2];
u8 Stage_Time_Finish[2];
u32 Perfect_Bonus[2];
u32 Vital_Bonus[2];
u32 Time_Bonus[2];
u32 Complete_Bonus;
const u32 Comp_Bonus_Data[11] = {30000, 40000, 50000, 60000, 70000, 80000,
                                 90000, 100000, 110000, 120000, 130000};

namespace {

constexpr u32 kPerfectBonus = 50000;
constexpr u32 kVersusCompletion = 30000;
constexpr u8 kStraightMax = 11;

}  // namespace

void Set_Next_Mark(s16 side, u8 mark) {
    if (PL_Wins[side] < 4) win_type[side][PL_Wins[side]] = mark;
}

void add_capped_score(u32& score, u32 points) {
    // The final grade's bonus may have put the score past the cap: it stays.
    if (score >= kScoreCap) return;
    u64 sum = static_cast<u64>(score) + points;
    score = sum > kScoreCap ? kScoreCap : static_cast<u32>(sum);
}

void Check_Conclusion_Type() {
    if (Play_Type == 1) return;
    switch (Conclusion_Type) {
    case 0:
        chkComWins();
        break;
    case 1:
        Lost_Round[Player_id & 1] += 1;
        Stage_Lost_Round += 1;
        break;
    case 2:
        if (plw[0].wu.vital_new != plw[1].wu.vital_new) {
            Stage_Time_Finish[Winner_id & 1] += 1;
            chkComWins();
        }
        break;
    default:
        break;
    }
}

void chkComWins() {
    if (Round_Operator[Winner_id & 1] != 0) return;
    Lost_Round[Loser_id & 1] += 1;
    Stage_Lost_Round += 1;
}

void Judge_Winner() {
    grade_makeup_judgement_gals();
    s16 g0 = judge_gals[0].grade;
    s16 g1 = judge_gals[1].grade;
    if (g0 != g1) {
        Winner_id = g0 > g1 ? 0 : 1;
        Loser_id = static_cast<s8>(Winner_id ^ 1);
    } else if (Play_Type == 1) {
        Winner_id = Champion;
        Loser_id = static_cast<s8>(Champion ^ 1);
    } else {
        Winner_id = Player_id;
        Loser_id = COM_id;
    }
}

void Setup_Win_Mark() {
    s32 side = Winner_id & 1;
    if (Round_Result & kResultCheap) {
        Set_Next_Mark(side, 7);
        SsRequest(121);
    } else if (Round_Result & kResultSuperArt) {
        Control_Music_Fade(150);
        Set_Next_Mark(side, 4);
    } else if (Round_Result & kResultSuperArtEx) {
        // The settle check may have dropped the music already for this finish.
        if (Shin_Rashe_BGM) {
            Shin_Rashe_BGM = 0;
        } else {
            Control_Music_Fade(150);
        }
        Set_Next_Mark(side, 4);
    } else {
        Set_Next_Mark(side, 1);
        SsRequest(121);
    }
    SsRequest(140);
    Finish_SE();
}

void Check_Perfect(s16 PL_id) {
    if (Training_Mode()) return;
    s32 side = PL_id & 1;
    if (plw[side].wu.vital_new != plw[side].wu.vitality) return;
    Perfect_Flag = 1;
    Perfect_Counter[Winner_id & 1] += 1;
    Round_Result |= kResultPerfect;
    Set_Next_Mark(side, 3);
}

void setFinishType() {
    s32 w = Winner_id & 1;
    if (Play_Type == 0 && Mode_Type == 0 && PL_Wins[w] >= Battle_Number_Now() && VS_Index[w] >= 9 &&
        Round_Operator[w] != 0) {
        u8& entry = E_Number[Loser_id & 1][0];
        if (entry != 2) entry = 99;
    }
    Update_BI_Term();
}

void Pool_Score(s16 PL_id) {
    s32 w = Winner_id & 1;
    if (Perfect_Flag) Perfect_Bonus[w] += kPerfectBonus;
    // A side that won a double knockout has vitality below 0; it earns nothing
    // rather than wrapping the unsigned bonus.
    s32 vital = plw[PL_id & 1].wu.vital_new;
    if (vital > 0 && Max_vitality > 0) Vital_Bonus[w] += static_cast<u32>(vital * 100 / Max_vitality) * 500;
    if (save_w[Present_Mode].Time_Limit == -1) {
        Time_Bonus[w] = 0;
    } else if (Counter_hi > 0) {
        Time_Bonus[w] += static_cast<u32>(Counter_hi) * 300;
    }
}

u32 Setup_Comp_Bonus() {
    s32 w = Winner_id & 1;
    bool loser_scored = PL_Wins[Loser_id & 1] != 0;
    if (Play_Type == 1) return loser_scored ? 0 : kVersusCompletion;
    if (loser_scored) {
        Straight_Counter[w] = 0;
        return 0;
    }
    if (Straight_Counter[w] < kStraightMax) Straight_Counter[w] += 1;
    return Comp_Bonus_Data[Straight_Counter[w] - 1];
}

u32 Additional_Bonus(s16 PL_id) {
    s32 w = Winner_id & 1;
    Complete_Bonus = Setup_Comp_Bonus();
    u32& score = Score[PL_id & 1][Play_Type & 1];
    add_capped_score(score, Perfect_Bonus[w]);
    add_capped_score(score, Vital_Bonus[w]);
    add_capped_score(score, Time_Bonus[w]);
    add_capped_score(score, Complete_Bonus);
    return Complete_Bonus;
}

s32 Check_Disp_Winner() {
    s32 shown = 1;
    if (Training_Mode()) {
        shown = 0;
    } else if (!Match_Decided(Winner_id) && Conclusion_Type == 0) {
        shown = 0;
    }
    Disp_Win_Name = static_cast<s8>(shown);
    return shown;
}

void Disp_Winner() {
    if (Play_Type == 1) {
        effect_56_init(static_cast<s16>(7 + plw[Winner_id & 1].player_number), 1);
        SsRequest(141);
    } else if (Winner_id == Player_id) {
        effect_56_init(5, 1);
        SsRequest(141);
    } else {
        effect_56_init(6, 1);
        SsRequest(142);
    }
}
