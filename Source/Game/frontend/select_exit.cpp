/*
 * Carries the game from a finished character selection to a fight. Check_Exit runs one step per
 * call, chosen by Exit_No, and a step moves on by writing the next number. Steps 0 to 6 are the
 * main path, with 2 passed over when both sides are human; 7 to 9 are a detour through the
 * handicap screen that rejoins at step 1. Battle_Country carries the stage between steps, and
 * Exit_Timer sets how long the versus panel stays. The load-wait functions share one frame
 * counter, so a wait begins with Start_Load_Wait.
 */
#include <algorithm>
#include <iterator>

#include "Source/Game/cpu/cpu.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/next_opponent.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/frontend/select.h"
#include "Source/Game/frontend/select_exit.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/eff58.h"
#include "Source/Game/screen_effects/eff76.h"
#include "Source/Game/screen_effects/pending_widgets.h"
#include "Source/Game/screen_effects/select_widgets.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_texture.h"
#include "UlmSDK/ps2/flps2file.h"

u8 Exit_No;
s16 Exit_Timer;
s16 S_Timer;

// Both rows have 32 entries, so a random number masked with 31 is a valid index. Repeats weight
// the draw: stage 2 fills two places in each row, stage 9 only one. Stage 17 is in neither row.
const u8 Random_Stage_Data[2][32] = {
    {14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 2, 3, 4, 5, 6, 7, 8, 11, 12, 15, 16, 19, 0},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 2, 3, 4, 5, 6, 7, 8, 11, 12, 15, 16, 19, 0},
};

namespace {
constexpr u8 kClosedSlots[] = {4, 7, 8};
constexpr s16 kPanelFrames = 180;
constexpr s16 kPanelLayer = 2;
// The load wait says once what it still waits for.
constexpr s32 kLoadWaitReport = 600;
// Counts the frames of the current wait up from 0; -1 means that its end has already been logged.
s32 Load_Wait_Frames;


// A negative Sel_Arts_Complete means the side has finished. A side without an operator never holds
// the exit back.
bool choosing(s16 side) { return plw[side].wu.operator_ && Sel_Arts_Complete[side] >= 0; }
bool bothHuman() { return plw[0].wu.operator_ && plw[1].wu.operator_; }

void Exit_1st() {
    if (choosing(0) || choosing(1)) return;
    Go_Away_Red_Lines();
    for (u8 slot : kClosedSlots) Order_Command(slot, 4, 0, 1);
    Setup_Training_Difficulty();
    // The handicap screen itself leads on to step 1, so Exit_2nd runs on both routes.
    Exit_No = Mode_Type == 1 && save_w[Present_Mode].Handicap ? 7 : 1;
    if (Demo_Flag == 1) Set_E_No(3, 0, 0, 0);
}

void Exit_2nd() {
    S_No[1] = 0;
    // With two humans the pairing is known, so the stage is chosen and its files are queued at
    // once. Otherwise step 2 must first wait for Select_CPU_First.
    if (!bothHuman()) {
        Last_My_char[Player_id & 1] = My_char[Player_id & 1];
        Time_Stop = 2;
        std::fill(std::begin(SC_No), std::end(SC_No), u8{0});
        Exit_No = 2;
        return;
    }
    Exit_No = 3;
    Last_My_char[0] = My_char[0];
    Last_My_char[1] = My_char[1];
    Battle_Country = Setup_Battle_Country();
    bg_w.stage = static_cast<s8>(Battle_Country);
    bg_w.area = 0;
    queue_stage_files_open(bg_w.stage);
}

void Exit_3rd() {
    if (!Select_CPU_First()) return;
    Exit_No = 3;
    S_No[1] = 0;
    Suicide[3] = 1;
    EM_Rank = VS_Index[Player_id & 1] >= 9 ? 1 : 0;
}

void appear(u8 slot) { Order_Command(slot, 3, 0, 1); }

void Exit_4th() {
    FadeInit();
    FadeIn(0, 4, 8);
    Exit_No = 4;
    Forbid_Break = 0;
    Suicide[0] = 1;
    Menu_Suicide[0] = 1;
    bgPalCodeOffset[0] = kVersusPaletteOffset;
    BGM_Request(kVersusTune);
    Exit_Timer = kPanelFrames;
    effect_58_init(17, 2, 0);
    if (!bothHuman()) {
        for (s16 s = 0; s < 2; ++s) {
            const u8 side = static_cast<u8>(s);
            effect_K6_init(s, static_cast<s16>(35 + s), 35, kPanelLayer);
            appear(static_cast<u8>(35 + side));
            effect_39_init(s, static_cast<s16>(17 + s), My_char[s], kPanelLayer, 0);
            appear(static_cast<u8>(17 + side));
            effect_K6_init(s, static_cast<s16>(29 + s), 29, kPanelLayer);
            appear(static_cast<u8>(29 + side));
        }
    } else if (Win_Record[Champion & 1] != 0) {
        for (u8 slot : {u8{72}, u8{73}}) {
            effect_76_init(slot);
            appear(slot);
        }
    }
    effect_43_init(2, kPanelLayer);
    Order_Command(42, 2, 5, 1);
    Start_Load_Wait();
    Front_Log("screen versus");
}

void Exit_5th() {
    // The panel's 180 frames already run during the fade: if the fade takes 20 calls here, 160 are
    // left for Exit_Load_Wait.
    --Exit_Timer;
    if (!FadeIn(0, 4, 8)) return;
    Exit_No = 5;
    // Exit_Load_Wait decrements before it tests, so 1 lets it pass on the first frame with all
    // loads ready.
    if (Exit_Timer < 0) Exit_Timer = 1;
}

void Exit_6th() { Exit_Load_Wait(Select_Loads_Open(Battle_Country)); }

void Exit_7th() {
    // Exit_2nd writes the stage only for two humans, so this covers the other route too. Exit_No
    // stays at 6, and further calls repeat the same writes.
    bg_w.stage = static_cast<s8>(Battle_Country);
    bg_w.area = 0;
    SEL_PL_X = 1;
}
}  // namespace

void Start_Load_Wait() { Load_Wait_Frames = 0; }

bool Loads_Ready(const SelectLoads& loads) {
    if (!loads.done()) {
        // Testing for equality keeps the report to one per wait while the count runs on.
        if (++Load_Wait_Frames == kLoadWaitReport)
            flLogOut("the fight's loads still wait after %d frames:%s%s%s%s", kLoadWaitReport,
                     loads.fighters ? "" : " fighters", loads.stage ? "" : " stage", loads.music ? "" : " music",
                     loads.sound ? "" : " sound-data");
        return false;
    }
    if (Load_Wait_Frames >= 0) {
        Front_Log("loads-done");
        Load_Wait_Frames = -1;
    }
    return true;
}

void Exit_Load_Wait(const SelectLoads& loads) {
    if (!Loads_Ready(loads)) return;
    // Scene_Cut ends the panel on this frame, but it cannot skip the loads, because the check
    // above returns first.
    if (Scene_Cut) Exit_Timer = 1;
    if (--Exit_Timer > 0) return;
    Exit_No = 6;
    Start_Load_Wait();
    init_omop();
    Front_Log("select-end");
}

bool SelectLoads::done() const { return fighters && stage && music && sound; }

SelectLoads Select_Loads_Open(s16 stage) {
    // The values are positional and must follow the field order of SelectLoads, or the log would
    // name the wrong load.
    return {Check_PL_Load() != 0, Check_LDREQ_Queue_BG(stage) != 0, bgm_tune_over() != 0, sndCheckVTransStatus(0) != 0};
}

s8 Clamped_VS_Stage() { return std::clamp<s8>(VS_Stage, 0, 20); }

s16 Setup_Battle_Country() {
    if (Mode_Type == 1) {
        const s8 stage = Clamped_VS_Stage();
        return stage == 20 ? Random_Stage_Data[1][random_32() & 31] : stage;
    }
    if (My_char[0] == 17 && My_char[1] == 17) return Random_Stage_Data[0][random_32() & 31];
    // The newcomer's character gives the stage unless it is 17: newcomer 17 against champion 5
    // gives stage 5.
    const u8 newcomer = My_char[New_Challenger & 1];
    return newcomer != 17 ? newcomer : My_char[Champion & 1];
}

void Check_Exit() {
    switch (Exit_No) {
        case 0: Exit_1st(); break;
        case 1: Exit_2nd(); break;
        case 2: Exit_3rd(); break;
        case 3: Exit_4th(); break;
        case 4: Exit_5th(); break;
        case 5: Exit_6th(); break;
        case 6: Exit_7th(); break;
        case 7: Handicap_1st(); break;
        case 8: Handicap_2nd(); break;
        default: Handicap_3rd(); break;
    }
}
