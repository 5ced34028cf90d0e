/*
 * Decides whether a bonus stage comes next and steps the screens before and after it.
 * Check_Bonus_Stage records the choice in Bonus_Type and requests the files, and the Next_Bonus_
 * steps then lead through the panel. SC_No[0] counts the screens and SC_No[1] the steps within
 * one, so a step that moves to the next screen has to leave SC_No[1] at 0. After_Bonus runs one
 * step per call, first its own covering steps and then the ones shared with the next-opponent
 * screens.
 */
#include <optional>
#include <string>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/next_opponent.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/frontend/select_exit.h"
#include "Source/Game/resources/MMTMCNT.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/screen_effects/eff58.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/stages/bg_etc.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_work.h"

namespace {
constexpr u16 kChoiceTune = 57;
constexpr s16 kBonusSound = 160;
// The extra option "BONUS STAGE": page 0, item 5.
constexpr s16 kBonusOptionPage = 0, kBonusOptionItem = 5;
constexpr u8 kBallThrower = 12;

s16 pl() { return Player_id & 1; }
s16 com() { return COM_id & 1; }

bool playedThrough(s16 p, u8 stage) {
    // The s8 array holds the mark 128 as -128: test the byte.
    return (static_cast<u8>(Completion_Bonus[p][stage - kBonusStageCar]) & 0x80) != 0;
}

// The test option forces its stage after the first won fight until it is
// played through.
u8 forcedStage(s16 p) {
    const std::optional<std::string> kind = hostTestOption("bonus-stage");
    if (!kind || VS_Index[p] != 1) return 0;
    // Any value other than "ball" selects the car stage.
    const u8 stage = *kind == "ball" ? kBonusStageBall : kBonusStageCar;
    return playedThrough(p, stage) ? 0 : stage;
}

}  // namespace

u8 Check_Bonus_Type() {
    Setup_ID();
    if (Mode_Type != 0) return 0;
    const s16 p = pl();
    // The test option comes ahead of the menu's setting, so it works even with BONUS STAGE off.
    if (const u8 forced = forcedStage(p)) return forced;
    if (save_w[Present_Mode].extra_option.contents[kBonusOptionPage][kBonusOptionItem] == 0) return 0;
    // The ball stage is open from VS_Index 6 on and the car stage at 3 to 5. A car stage not
    // played through by then is no longer offered: at 6 with the ball stage done the answer is 0.
    if (VS_Index[p] >= 6 && !playedThrough(p, kBonusStageBall)) return kBonusStageBall;
    if (VS_Index[p] >= 3 && VS_Index[p] <= 5 && !playedThrough(p, kBonusStageCar)) return kBonusStageCar;
    return 0;
}

s32 Check_Bonus_Stage() {
    Bonus_Type = Check_Bonus_Type();
    if (Bonus_Type == 0) return 0;
    const s16 p = pl(), c = com();
    bg_w.stage = static_cast<s8>(Bonus_Type);
    bg_w.area = 0;
    // The car stage gives the other side the player's own character. This has to be set before the
    // load request below, which passes My_char[c] on.
    My_char[c] = Bonus_Type == kBonusStageBall ? kBallThrower : My_char[p];
    Setup_Com_Color();
    purge_player_texture(c);
    Push_LDREQ_Queue_Player(c, My_char[c]);
    queue_stage_files_open(bg_w.stage);
    // The mark 1 lacks the 0x80 bit, so playedThrough stays false and the stage can be chosen
    // again until that bit is set.
    Completion_Bonus[p][Bonus_Type - kBonusStageCar] = 1;
    return 1;
}

void Next_Bonus_1st() {
    ++SC_No[0];
    const s16 p = pl();
    Slide_Layer_3(458, 4 << 16, 0);
    if (VS_Index[p]) Setup_History_OBJ(p);
    Setup_Next_Stage(60);
    BGM_Request(kChoiceTune);
    Result_Object(56, kOrderSuddenly, 0, 1);
    Choice_Slide_Commands();
    Start_Load_Wait();
    Front_Log("screen bonus %d", Bonus_Type);
}

void Next_Bonus_2nd() {
    switch (SC_No[1]) {
        case 0:
            Check_Auto_Cut();
            // Holds here on each call until Next_Step is non-zero; the sound is then started once,
            // since SC_No[1] has moved on.
            if (Next_Step == 0) break;
            SC_No[1] = 1;
            S_Timer = 90;
            effect_58_init(kSceneSound, 5, kBonusSound);
            break;
        default:
            if (!Choice_Fade_Count(false)) break;
            ++SC_No[0];
            SC_No[1] = 0;
            break;
    }
}

void Next_Bonus_3rd() {
    // Replaces the character set by Check_Bonus_Stage with the stage's own number, before
    // Next_CPU_4th runs in the same call.
    if (SC_No[1] == 0) My_char[com()] = Bonus_Type;
    if (SC_No[1] <= 2) {
        Next_CPU_4th();
        // The panel's own last step goes to its load wait; this one holds
        // for the bonus characters' files.
        return;
    }
    if (!Panel_Hold_Done()) return;
    // While the files are not ready, SC_No stays where it is and the load is tested again on a
    // later call.
    if (!Check_PL_Load()) {
        S_Timer = 1;
        return;
    }
    SC_No[0] = 11;
    SC_No[1] = 0;
}

void After_Bonus_1st() {
    Switch_Screen(0);
    ++SC_No[0];
    Cover_Timer = 23;
    All_Clear_Suicide();
    System_all_clear_Level_B();
    base_y_pos = 40;
    bg_etc_write(2);
    Setup_Virtual_BG(0, 256, 0);
    Setup_BG(2, 768, 0);
    Setup_BG(1, 512, 0);
    Setup_BG(3, 704, 0);
    Unsubstantial_BG[0] = 1;
    Start_Load_Wait();
}

namespace {
void After_Bonus_2nd() {
    switch (SC_No[1]) {
        case 0:
            Switch_Screen(0);
            Purge_mmtm_area(7);
            Purge_com_player_from_mm();
            Make_texcash_of_list(7);
            Result_Object(55, kOrderSuddenly, 0, 1);
            Result_Object(56, kOrderSuddenly, 0, 1);
            SC_No[1] = 1;
            [[fallthrough]];
        case 1:
            Switch_Screen(0);
            // Starts at 23 from After_Bonus_1st. Case 0 falls through to here, so its call counts
            // too, and the 23rd call is the one that moves on.
            if (--Cover_Timer > 0) break;
            Clear_Flash_No();
            Switch_Screen_Init();
            SC_No[1] = 2;
            break;
        default:
            if (!Switch_Screen_Revival(1)) break;
            ++SC_No[0];
            SC_No[1] = 0;
            S_Timer = 30;
            BGM_Request(kChoiceTune);
            // Both locks are lifted only once the screen is fully back; until then each call
            // leaves at the break above.
            Forbid_Break = 0;
            Ignore_Entry[LOSER & 1] = 0;
            break;
    }
}
}  // namespace

s32 After_Bonus() {
    // While a break-in is pending no step runs and SC_No keeps its place.
    if (Break_Into) return 0;
    Scene_Cut = static_cast<u8>(Cut_Cut_Cut());
    // Cleared before the step runs, so a non-zero return value comes from this call's step and not
    // from an earlier one.
    SEL_CPU_X = 0;
    switch (SC_No[0]) {
        case 0:
            After_Bonus_1st();
            Front_Log("screen after-bonus");
            break;
        case 1: After_Bonus_2nd(); break;
        case 2: Next_CPU_1st(); break;
        case 3: Next_CPU_2nd(); break;
        case 4: Next_CPU_3rd(); break;
        case 5: Next_CPU_4th(); break;
        case 6: Wait_Load_Complete2(); break;
        // Three values share one function, so Next_Bonus_End is called for the whole stretch from
        // 7 to 9.
        case 7:
        case 8:
        case 9: Next_Bonus_End(); break;
        default: Wait_Load_Complete3(); break;
    }
    Time_Over = 0;
    return SEL_CPU_X;
}
