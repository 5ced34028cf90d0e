#include "Source/Game/frontend/screens.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "Host/kernel/host_test_options.h"

#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MMTMCNT.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/select.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/adx_tunes.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2debug.h"

namespace {

// The debug text grid is 64 columns of 8 pixels.
constexpr s32 kColumns = 64;
constexpr s32 kNameRow = 27;

// step 0 starts the screen (and runs onStart), 1 counts D_Timer down.
s32 timedScreen(u8& step, const char* name, u32 backdrop, s16 steps, void (*onStart)() = nullptr) {
    if (step == 0) {
        step = 1;
        D_Timer = steps;
        if (onStart) onStart();
    }
    Show_Screen_Name(name, backdrop);
    if (D_Timer > 0) --D_Timer;
    return D_Timer == 0 ? 1 : 0;
}

// The fighters of the stand-in select: characters 1 to 19 may be chosen,
// and the opponent is never 0, the final boss.
constexpr u8 kChars[2] = {11, 2};
constexpr s8 kArts[2] = {0, 1};
constexpr s8 kColours[2] = {0, 1};
constexpr s8 kStage = 2;

// Both sides' fighters and the stage, and their files queued.
void setFighters(const u8 (&chars)[2], const s8 (&arts)[2], const s8 (&colours)[2], s8 stage) {
    for (s16 side = 0; side < 2; ++side) {
        My_char[side] = chars[side];
        Super_Arts[side] = arts[side];
        Player_Color[side] = colours[side];
    }
    bg_w.stage = stage;
    // Each side's fighter files anew: a side's earlier fighter goes first,
    // since a side may not hold one group twice.
    for (s16 side = 0; side < 2; ++side) {
        purge_player_texture(side);
        Push_LDREQ_Queue_Player(side, My_char[side]);
    }
    // The stage's files with them, as the versus screen queues them.
    queue_stage_files(bg_w.stage);
}

void pickFighters() {
    const std::optional<std::string> stage = hostTestOption("stage");
    u8 chars[2] = {kChars[0], kChars[1]};
    int picked[2];
    std::string error;
    if (const auto select = hostTestOption("select"); select && hostParseSelectChoice(*select, picked, &error))
        for (s16 side = 0; side < 2; ++side) chars[side] = static_cast<u8>(picked[side]);
    s8 arts[2] = {kArts[0], kArts[1]};
    if (const auto chosen = hostTestOption("arts"); chosen && hostParseArtsChoice(*chosen, picked, &error))
        for (s16 side = 0; side < 2; ++side) arts[side] = static_cast<s8>(picked[side]);
    setFighters(chars, arts, kColours, stage ? static_cast<s8>(std::stoi(*stage)) : kStage);
    // Confirmed: a new run draws its opponents, a continuing player keeps
    // the rest of its ladder.
    for (s16 side = 0; side < 2; ++side) {
        if (!plw[side].wu.operator_) continue;
        if (Continue_Coin[side] == 0) {
            Clear_Break_Com(side);
            Initialize_EM_Candidate(side);
        } else {
            Check_Same_CPU(side);
        }
    }
    Setup_ID();
    if (Training_Mode()) {
        // New characters: no recording, the menu opens on its first row.
        Record_Data_Tr = 0;
        Training_Cursor = 0;
        Default_Training_Data(0);
    }
    // Chosen: the entry task now watches for a challenger.
    Request_E_No = 1;
    // The opponent of a one-player game is the computer side's fighter.
    EM_id = static_cast<s8>(My_char[COM_id & 1]);
    init_omop();
}

// The demonstration fight: two computer sides on the stand-in select's
// stage; demonstration j fights characters 2j and 2j + 1, so ten of them
// show every character.
constexpr u8 kDemoFights = 10;
constexpr u8 kDemoCharacters = 20;
constexpr s8 kDemoArts[2] = {0, 0};
constexpr s8 kDemoColours[2] = {0, 1};
// Steps the fight goes on once a round is decided.
constexpr s16 kDemoAfterDecision = 90;

void setupDemoFight() {
    const u8 j = Demo_Fight_Count % kDemoFights;
    Demo_Fight_Count = static_cast<u8>((j + 1) % kDemoFights);
    const u8 chars[2] = {static_cast<u8>((2 * j) % kDemoCharacters), static_cast<u8>((2 * j + 1) % kDemoCharacters)};
    Set_Operator(0, 0);
    Set_Operator(1, 0);
    setFighters(chars, kDemoArts, kDemoColours, kStage);
    init_omop();
    Game_pause = 0;
    Conclusion_Flag = 0;
    appear_type = 1;
    Control_Time = 2048;
    Round_Level = 7;
    Game01_Sub();
    // The fight's texture caches and hit-mark colours, as select leaves them.
    set_hitmark_color();
    Purge_texcash_of_list(3);
    Make_texcash_of_list(3);
    G_No[2] = 0;
}

// What the fight leaves that the attract screens after it would still
// move, draw or read: its objects, the head-up display, the pause watch.
void endDemoFight() {
    Stop_Combo = 1;
    System_all_clear_Level_B();
    cpExitTask(kPauseSlot);
    Disp_Cockpit = 0;
    Allow_a_battle_f = 0;
    Game_pause = 0;
    for (PLW& p : plw) p.wu.disp_flag = 0;
}

}  // namespace

u8 Demo_Fight_Count;

void queue_stage_files(s8 stage) {
    Bg_Close();
    queue_stage_files_open(stage);
}

void queue_stage_files_open(s8 stage) {
    constexpr u8 kStageFileKind = 18;
    Purge_memory_of_kind_of_key(kStageFileKind);
    Push_LDREQ_Queue_BG(stage);
}

void Show_Screen_Name(const char* name, u32 backdrop) {
    if (No_Trans) return;
    njSetBackColor(backdrop, 0, 0);
    const s32 len = static_cast<s32>(std::strlen(name));
    flPrintL(len < kColumns ? (kColumns - len) / 2 : 0, kNameRow, "%s", name);
}

s32 Play_Demo() {
    // Step 1 fights until the time is up, step 2 for the steps after a
    // decision; the count includes the loading.
    if (D_No[1] == 0) {
        D_No[1] = 1;
        D_Timer = kDemoSteps;
        setupDemoFight();
    }
    Show_Screen_Name("DEMONSTRATION", kDemoColour);
    Play_Game = 1;
    Game02();
    // The deciding step is not one of the steps after it.
    if (D_No[1] == 1 && Conclusion_Flag) {
        D_No[1] = 2;
        D_Timer = std::min<s16>(D_Timer, kDemoAfterDecision + 1);
    }
    if (--D_Timer > 0) return 0;
    endDemoFight();
    return 1;
}

s32 Ranking() {
    return timedScreen(D_No[1], Rank_Type == 0 ? "RANKING 1-5" : "RANKING 6-10", kRankingColour, kRankingSteps);
}

s32 Select_Player() {
    // The test options' quick select: today's picks without the screen.
    const bool quick = hostTestOption("select") || hostTestOption("arts") || hostTestOption("stage");
    if (Demo_Flag && quick) return timedScreen(S_No[0], "CHARACTER SELECT", kSelectColour, kSelectSteps, pickFighters);
    return Select_Screen();
}
