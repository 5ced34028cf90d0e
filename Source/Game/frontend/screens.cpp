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

}  // namespace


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

s32 Select_Player() {
    // The test options' quick select: today's picks without the screen.
    const bool quick = hostTestOption("select") || hostTestOption("arts") || hostTestOption("stage");
    if (Demo_Flag && quick) return timedScreen(S_No[0], "CHARACTER SELECT", kSelectColour, kSelectSteps, pickFighters);
    return Select_Screen();
}
