#include "Source/Game/flow/entry.h"

#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/score_disp.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/name_input.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/presentation/challenger.h"
#include "Source/Game/rules/grade_work.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_se.h"

u8 E_No[4];
s16 E_Timer;
u8 Cont_No[4];
s16 ENTRY_X;
const u8 DE_X[2] = {2, 27};
s16 Insert_Y;
s8 Personal_Timer[2];
u8 Continue_Count_Down[2];
u8 Ignore_Entry[2];
u8 Naming_Cut[2];
s16 F_Timer[2];
u8 end_name_cut[2];

namespace {

constexpr u8 kPromptPalette = 9;

const char* const kPressStart[2] = {"   PRESS 1P START", "   PRESS 2P START"};
const char kContinue[] = "     CONTINUE?";
const char kPleaseWait[] = "    PLEASE WAIT";
const char kGameOver[] = "     GAME OVER";

bool promptsOn() { return save_w[1].extra_option.contents[3][5] != 0; }

void prompt(u16 x, u16 y, const char* text) {
    if (promptsOn()) SSPutStr(x, y, kPromptPalette, text);
}

u16 swNow(s16 side) { return side == 0 ? p1sw_0 : p2sw_0; }
u16 swLast(s16 side) { return side == 0 ? p1sw_1 : p2sw_1; }

// A side that joins fresh starts its grading; one that continues keeps it.
void startGrade(s16 side) {
    if (Continue_Coin[side] == 0) grade_check_work_1st_init(side, 0);
}

void setState(s16 side, u8 s0, u8 s1) {
    E_Number[side][0] = s0;
    E_Number[side][1] = s1;
    E_Number[side][2] = E_Number[side][3] = 0;
}

void clearE_No(u8 scene) {
    E_No[0] = scene;
    E_No[1] = E_No[2] = E_No[3] = 0;
}

void toSelect() {
    G_No[1] = 1;
    G_No[2] = G_No[3] = 0;
    clearE_No(2);
}

// The attract prompt: 50 frames on, 30 off.
void Entry_00() {
    bool show = false;
    switch (E_No[1]) {
        case 1:
            E_No[1] = 2;
            E_Timer = 50;
            show = true;
            break;
        case 2:
            if (--E_Timer <= 0) {
                E_No[1] = 3;
                E_Timer = 30;
            } else {
                show = true;
            }
            break;
        case 3:
            if (--E_Timer <= 0) {
                E_No[1] = 2;
                E_Timer = 50;
                show = true;
            }
            break;
        default:
            return;
    }
    if (!show) return;
    prompt(15, static_cast<u16>(Insert_Y), "PRESS START BUTTON");
    if (G_No[1] == 3 || G_No[1] == 5) {
        prompt(5, 0, "PRESS 1P START");
        prompt(30, 0, "PRESS 2P START");
    }
}

void Entry_01_Sub(s16 side) {
    E_No[2] = 2;
    Request_G_No = 1;
    Set_Operator(side, 1);
    Set_Operator(side ^ 1, 0);
    Champion = static_cast<s8>(side);
    Ignore_Entry[0] = Ignore_Entry[1] = 0;
    startGrade(side);
}

void Entry_01() {
    switch (E_No[2]) {
        case 0:
            E_No[2] = 1;
            E_No[1] = 1;
            Break_Into = 0;
            break;
        case 1:
            Entry_00();
            if (const s16 side = New_Start_Side(); side >= 0) Entry_01_Sub(side);
            break;
        case 2:
            if (Request_E_No) E_No[2] = 3;
            break;
        default:
            clearE_No(2);
            for (s16 pl = 0; pl < 2; ++pl) {
                F_No1[pl] = F_No2[pl] = F_No3[pl] = 0;
                for (u8& e : E_Number[pl]) e = 0;
            }
            break;
    }
}

void Entry_02() {
    if (E_No[1] == 0) E_No[1] = 1;
    Entry_Main_Sub(0, 2);
    Entry_Main_Sub(1, 2);
}

void firstHalf(s16 kind) {
    if (E_No[2] == 0) E_No[2] = 1;
    Entry_Main_Sub(0, kind);
    Entry_Main_Sub(1, kind);
}

// Waits out the announcement, then for the load queue to stop.
bool announceDone() {
    if (--E_Timer > 0) return false;
    if (Check_LDREQ_Break() == 0) return true;
    E_Timer = 1;
    return false;
}

void Entry_03_2nd() {
    if (E_No[2] == 0) {
        if (announceDone()) {
            E_No[2] = 1;
            Switch_Screen_Init();
        }
        return;
    }
    if (Switch_Screen(1) == 0) return;
    Cover_Timer = 23;
    toSelect();
    Set_Operator(New_Challenger, 1);
    Sel_Arts_Complete[Champion] = -1;
    startGrade(New_Challenger);
}

void Entry_03() {
    if (E_No[1] == 0)
        firstHalf(4);
    else
        Entry_03_2nd();
}

void Entry_04_2nd() {
    switch (E_No[2]) {
        case 0:
            if (announceDone()) {
                E_No[2] = 1;
                Switch_Screen_Init();
            }
            break;
        case 1:
            if (Switch_Screen(0) == 0) break;
            Cover_Timer = 23;
            if (E_No[3] == 255)  // the human beaten in the match in play may continue
                setState(Loser_id, 1, 0);
            else
                Correct_BI_Data();
            G_No[1] = 1;
            G_No[2] = G_No[3] = 0;
            clearE_No(2);
            Game_pause = 0;
            Set_Operator(New_Challenger, 1);
            startGrade(New_Challenger);
            break;
        default:
            break;
    }
}

void Entry_04() {
    if (E_No[1] == 0) {
        if (Game_pause != kGamePaused) firstHalf(5);
    } else {
        Entry_04_2nd();
    }
}

void handOver(s16 scene) {
    G_No[1] = 1;
    G_No[2] = G_No[3] = 0;
    clearE_No(2);
    for (s16 pl = 0; pl < 2; ++pl)
        if (E_07_Flag[pl]) {
            Set_Operator(pl, 1);
            startGrade(pl);
        }
    E_07_Flag[0] = E_07_Flag[1] = 0;
    if (scene == 6) {
        Fade_Flag = 0;
        if (E_Number[LOSER][0] == 5) setState(LOSER, 1, 0);
    }
    if (scene == 8 || scene == 10)
        for (s16 pl = 0; pl < 2; ++pl) Request_Disp_Rank[pl][0] = Request_Disp_Rank[pl][1] = -1;
}

// The second half of the post-fight scenes; kind is the scene's break-in kind.
void postFight2nd(s16 scene, s16 kind) {
    for (s16 pl = 0; pl < 2; ++pl)
        if (E_07_Flag[pl] == 0) Entry_Main_Sub(pl, kind);
    switch (E_No[2]) {
        case 0:
            if (scene == 7 && --E_Timer > 0) break;
            if ((scene == 8 || scene == 10) && E_Number[LOSER][0] == 8 && E_Number[LOSER][1] == 1)
                Clear_Personal_Data(LOSER);
            E_No[2] = 1;
            Switch_Screen_Init();
            break;
        case 1:
            if (Switch_Screen(1) == 0) break;
            Cover_Timer = 23;
            if (scene == 6)
                E_No[2] = 2;
            else
                handOver(scene);
            break;
        default:
            Switch_Screen(1);
            handOver(scene);
            break;
    }
}

void Entry_06() {
    if (E_No[1] == 0)
        firstHalf(7);
    else
        postFight2nd(6, 7);
}

void Entry_07() {
    if (E_No[1] == 0)
        firstHalf(8);
    else
        postFight2nd(7, 8);
}

void Entry_08() {
    if (E_No[1] == 0)
        firstHalf(9);
    else
        postFight2nd(8, 9);
}

void Entry_10_1st() {
    switch (E_No[2]) {
        case 0:
            E_No[2] = 1;
            return;
        case 1:
            E_No[2] = 2;
            Setup_Final_Grade();
            if (Check_Ranking(WINNER)) {
                setState(WINNER, 2, 0);
                for (s16 i = 0; i < 4; ++i) Request_Disp_Rank[WINNER][i] = Rank_In[WINNER][i];
            } else {
                setState(WINNER, 8, 0);
            }
            break;
        default:
            break;
    }
    Entry_Main_Sub(0, 10);
    Entry_Main_Sub(1, 10);
}

void Entry_10() {
    if (E_Number[0][0] == 99 && E_Number[1][0] == 99) {
        cpExitTask(kEntrySlot);
        return;
    }
    if (E_No[1] == 0)
        Entry_10_1st();
    else
        postFight2nd(10, 10);
}

void (*const kEntryScenes[11])() = {Entry_00, Entry_01, Entry_02, Entry_03, Entry_04, Entry_03,
                                    Entry_06, Entry_07, Entry_08, Entry_03, Entry_10};

void Entry_Common_Sub(s16 side, s16 kind) {
    if (Ck_Break_Into(swNow(side), swLast(side), side)) {
        Break_Into_Sub(side, kind);
        return;
    }
    if (Request_Break[side])
        Flash_Please(side);
    else
        Flash_Start(side);
}

void Loser_Scene_Sub(s16 side, s16 kind) {
    if (Ck_Break_Into(swNow(side), swLast(side), side)) {
        Break_Into_Sub(side, kind);
        return;
    }
    if (Request_Break[0] == 0 && Request_Break[1] == 0) Flash_Start(side);
}

void nameEntry(s16 side) {
    u8* e = E_Number[side];
    switch (e[1]) {
        case 0:
            e[1] = 1;
            Personal_Timer[side] = 30;
            break;
        case 1:
            if (--Personal_Timer[side] <= 0) {
                e[1] = 2;
                Naming_Init(side);
            }
            break;
        default:
            if (Forbid_Break == 1) break;
            if (New_Start(swNow(side), swLast(side))) {
                Game_pause = 0;
                Naming_Cut[side] = 1;
                Request_Break[side] = 1;
            }
            if (Name_Input(side) == 0) break;
            Name_In_Sub(side);
            if (Naming_Cut[side]) {
                // Clearing the side's data would drop the break-in the cut asked for.
                Clear_Personal_Data(side);
                Request_Break[side] = 1;
                break;
            }
            e[2] = e[3] = 0;
            e[0] = 8;
            e[1] = E_No[0] == 8 ? 1 : 0;
            break;
    }
}

}  // namespace

void Entry_Task(_TASK*) {
    if (Pause || nowSoftReset()) return;
    const s32 steps = sysFF > 0 ? sysFF : 1;
    for (s32 i = 0; i < steps; ++i) {
        No_Trans = i != steps - 1;
        letter_counter = 0;
        letter_ptr = 0;
        if (E_No[0] < 11) kEntryScenes[E_No[0]]();
        if (task[kEntrySlot].condition == TASK_FREE) return;
    }
}

void Entry_Main_Sub(s16 PL_id, s16 Jump_Index) {
    const s16 side = PL_id;
    u8* e = E_Number[side];
    ENTRY_X = 0;
    switch (e[0]) {
        case 0:
            if (Ignore_Entry[LOSER & 1]) return;
            if (E_No[0] == 8 || E_No[0] == 10) {
                e[0] = 99;
                return;
            }
            if (plw[side].wu.operator_) return;
            Entry_Common_Sub(side, Jump_Index);
            return;
        case 1:
            if (Ck_Break_Into(swNow(side), swLast(side), side)) Break_Into_Sub(side, Jump_Index);
            if (Request_Break[side]) {
                for (s16 i = 0; i < 4; ++i) e[i] = 0;
                return;
            }
            if (e[0] == 1 && E_07_Flag[side ^ 1] == 0) Entry_Continue_Sub(side);
            return;
        case 2:
            nameEntry(side);
            return;
        case 3:
            if (E_No[0] != 8 && E_No[0] != 2) return;
            if (e[1] == 0) {
                setState(side, 2, 2);
                Naming_Init(side);
            } else {
                setState(side, 8, E_No[0] == 2 ? 0 : 1);
            }
            return;
        case 5:
            Loser_Scene_Sub(side, Jump_Index);
            return;
        case 8:
            if (e[1] == 0)
                In_Game_Sub(side);
            else
                In_Over_Sub(side);
            return;
        default:
            return;
    }
}

void Continue_Score_Sub(s16 side) {
    const u8 s = E_Number[side][0];
    if ((s == 1 || s == 5) && Continue_Coin[side] < 99) ++Continue_Coin[side];
}

static s32 acceptBreak(s16 side) {
    Game_pause = 1;
    New_Challenger = static_cast<s8>(side);
    Champion = static_cast<s8>(side ^ 1);
    ENTRY_X = 1;
    return 1;
}

s32 Ck_Break_Into(u16 Sw_0, u16 Sw_1, s16 PL_id) {
    const s16 side = PL_id;
    if (E_No[0] != 10 && Request_Break[side ^ 1]) return 0;
    const bool allowed = Forbid_Break == 0 && Extra_Break == 0;
    if (Request_Break[side]) {
        if (!allowed) return 0;
        Request_Break[side] = 0;
        return acceptBreak(side);
    }
    if (!New_Start(Sw_0, Sw_1)) return 0;
    Continue_Score_Sub(side);
    if (allowed) return acceptBreak(side);
    Request_Break[side] = 1;
    return 0;
}

s32 Ck_Break_Into_SP(u16 Sw_0, u16 Sw_1, s16 PL_id) {
    if (!New_Start(Sw_0, Sw_1)) return 0;
    New_Challenger = static_cast<s8>(PL_id);
    Champion = static_cast<s8>(PL_id ^ 1);
    ENTRY_X = 1;
    return 1;
}

void Break_Into_Sub(s16 side, s16 kind) {
    switch (kind) {
        case 0:
        case 1:
        case 2:
        case 3:
            Break_Into_02(side);
            break;
        case 4:
        case 6:
            Break_Into_04(side);
            break;
        case 5:
            Break_Into_05(side);
            break;
        case 7:
            Break_Into_07(side);
            break;
        case 8:
            Break_Into_08(side);
            break;
        case 9:
            Break_Into_09(side);
            break;
        case 10:
            Break_Into_10(side);
            break;
        default:
            break;
    }
}

void Break_Into_02(s16 side) {
    Set_Operator(side, 1);
    for (u8& e : E_Number[side]) e = 0;
    startGrade(side);
    Select_Timer = 0x30;
    Unit_Of_Timer = 50;
}

static void announce() {
    effect_A2_init();
    sound_all_off();
    Sound_SE(182);
    Request_LDREQ_Break();
}

void Break_Into_04(s16 side) {
    Break_Into = 1;
    E_No[1] += 1;
    E_No[2] = 0;
    E_Timer = 150;
    for (u8& e : E_Number[side]) e = 0;
    announce();
}

void Break_Into_05(s16 side) {
    Break_Into = 1;
    Stop_Combo = 1;
    E_No[1] += 1;
    E_No[2] = 0;
    for (u8& e : E_Number[side]) e = 0;
    const s16 champ = Champion & 1;
    // Champion now names the challenger's opponent, so the decision of the match in play
    // tells whether the computer already beat the human: then no announcement, and the
    // loser may continue. WINNER and LOSER are only written once a match is over.
    if (Play_Type == 0 && Conclusion_Flag && plw[Winner_id & 1].wu.operator_ == 0) {
        E_Timer = 1;
        E_No[3] = side == Loser_id ? 0 : 255;
        Stop_Update_Score = 1;
        cpExitTask(kPauseSlot);
        return;
    }
    E_Timer = 150;
    if (Conclusion_Flag == 0) Score[champ][0] = Stage_Stock_Score[champ];
    announce();
    Stop_Update_Score = 1;
    cpExitTask(kPauseSlot);
}

static void joinAfterFight(s16 side, s16 kind) {
    for (u8& e : E_Number[side]) e = 0;
    E_07_Flag[side] = 1;
    if (E_07_Flag[0] && E_07_Flag[1]) return;
    E_No[1] += 1;
    E_No[2] = 0;
    Break_Into = 1;
    if (kind == 8) E_Timer = Continue_Count[side ^ 1] < 0 ? 10 : 60;
    if (kind == 9 || kind == 10) Champion = New_Challenger;
}

void Break_Into_07(s16 side) { joinAfterFight(side, 7); }
void Break_Into_08(s16 side) { joinAfterFight(side, 8); }
void Break_Into_09(s16 side) { joinAfterFight(side, 9); }
void Break_Into_10(s16 side) { joinAfterFight(side, 10); }

void Flash_Start(s16 side) {
    switch (F_No1[side]) {
        case 0:
            F_No0[side] = F_No2[side] = F_No3[side] = 0;
            F_Timer[side] = 1;
            F_No1[side] = (E_No[0] == 6 && side == LOSER) ? 3 : 1;
            break;
        case 1:
            if (--F_Timer[side] <= 0) {
                F_No1[side] = 2;
                F_Timer[side] = 50;
                prompt(DE_X[side], 0, kPressStart[side]);
            }
            break;
        case 2:
            if (--F_Timer[side] <= 0) {
                F_No1[side] = 1;
                F_Timer[side] = 30;
            } else {
                prompt(DE_X[side], 0, kPressStart[side]);
            }
            break;
        default:
            prompt(DE_X[side], 0, kContinue);
            break;
    }
}

void Flash_Please(s16 side) {
    if (E_No[0] == 6 || E_No[0] == 8) return;
    switch (F_No3[side]) {
        case 0:
            F_No3[side] = 1;
            F_No1[side] = 0;
            F_Timer[side] = 1;
            break;
        case 1:
            if (--F_Timer[side] <= 0) {
                F_No3[side] = 2;
                F_Timer[side] = 50;
                prompt(DE_X[side], 0, kPleaseWait);
            }
            break;
        default:
            if (--F_Timer[side] <= 0) {
                F_No3[side] = 1;
                F_Timer[side] = 30;
            } else {
                prompt(DE_X[side], 0, kPleaseWait);
            }
            break;
    }
}

static void stepCount(s16 side) {
    if (--Continue_Count[side] < 0)
        Setup_Next_Step(side);
    else
        Personal_Timer[side] = 60;
}

void Entry_Continue_Sub(s16 side) {
    if (Continue_Count_Down[side] == 0) {
        prompt(DE_X[side], 0, kContinue);
        Disp_Personal_Count(static_cast<u8>(side), Continue_Count[side]);
    }
    u8* e = E_Number[side];
    if (e[1] == 0) {
        if (Continue_Count_Down[side] == 0) {
            e[1] = 1;
            Personal_Timer[side] = 60;
        }
        return;
    }
    if (e[1] != 1) return;
    if (Check_Count_Cut(side, 8)) {
        Continue_Cut[side] = 1;
        stepCount(side);
    } else if (--Personal_Timer[side] <= 0) {
        stepCount(side);
    }
}

void Setup_Next_Step(s16 side) {
    E_Number[side][1] = E_Number[side][2] = E_Number[side][3] = 0;
    for (s8& b : Break_Com[side]) b = 0;
    Setup_Final_Grade();
    const bool ranked = Check_Ranking(side) != 0;
    const bool otherFree = E_Number[side ^ 1][0] == 0;
    if (ranked)
        for (s16 i = 0; i < 4; ++i) Request_Disp_Rank[side][i] = Rank_In[side][i];
    if (E_No[0] == 7) {
        if (ranked)
            setState(side, otherFree ? 3 : 2, 0);
        else if (otherFree)
            setState(side, 3, 1);
        else
            setState(side, 8, 0);
    } else {
        setState(side, ranked ? 2 : 8, 0);
    }
}

void In_Game_Sub(s16 side) {
    u8* e = E_Number[side];
    switch (e[2]) {
        case 0:
            e[2] = 1;
            Personal_Timer[side] = 30;
            break;
        case 1:
            if (--Personal_Timer[side] <= 0) {
                e[2] = 2;
                Personal_Timer[side] = 60;
            }
            break;
        case 2:
            prompt(DE_X[side], 0, kGameOver);
            if (--Personal_Timer[side] <= 0) {
                e[2] = 3;
                Personal_Timer[side] = 30;
            }
            break;
        default:
            if (--Personal_Timer[side] > 0) break;
            if (E_No[0] == 8 || E_No[0] == 10) {
                e[0] = 99;
            } else {
                Clear_Personal_Data(side);
                Clear_Flash_No();
            }
            break;
    }
}

void In_Over_Sub(s16 side) {
    if (E_Number[side][2] == 0) E_Number[side][2] = 1;
    prompt(DE_X[side], 0, kGameOver);
}

void Naming_Init(s16 side) {
    Naming_Cut[side] = 0;
    Name_00[side] = 0;
    name_wk[side].r_no_0 = name_wk[side].r_no_1 = 0;
    end_name_cut[side] = 0;
}

void Name_In_Sub(s16 side) {
    for (s16 p = 0; p < 4; ++p) {
        const s8 place = Rank_In[side][p];
        // 255 (cleared) reads as -1 here too.
        if (place < 0 || place >= 5) continue;
        for (s16 i = 0; i < 3; ++i) Ranking_Data[place + 5 * p].name[i] = static_cast<u8>(rank_name_w[side][i]);
    }
}

static u8 takeBack(u8 total, u8 stage) { return total > stage ? static_cast<u8>(total - stage) : 0; }

void Correct_BI_Data() {
    const s16 pl = Player_id & 1;
    Super_Arts_Finish[pl] = takeBack(Super_Arts_Finish[pl], Stage_SA_Finish);
    Lost_Round[pl] = takeBack(Lost_Round[pl], Stage_Lost_Round);
    Perfect_Finish[pl] = takeBack(Perfect_Finish[pl], Stage_Perfect_Finish);
    Cheap_Finish[pl] = takeBack(Cheap_Finish[pl], Stage_Cheap_Finish);
}
