/*
 * Drives the winner, loser, continue and game over scenes with step counters: M_No for the first
 * two, Cont_No and GO_No for the others. Each scene function clears its own end flag, runs at most
 * one step and returns the flag, so the caller repeats it until it answers 1. Winner and loser
 * share one sequence of five steps and part ways only in the second step and the opening. Slides
 * started here report their arrival through the shared Next_Step, so a step that starts one must
 * be followed by a step that waits for it.
 */
#include "Source/Game/frontend/result_screens.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/screen_effects/eff58.h"
#include "Source/Game/screen_effects/eff76.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/MMTMCNT.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/screen_effects/pending_widgets.h"
#include "Source/Game/screen_effects/slide_targets.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_etc.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"

u8 M_No[4];
s16 M_Timer;
u8 WIN_X;
s16 Cont_Timer;
u8 CONTINUE_X, GAME_OVER_X;

const u8 PL_Color_Data[20] = {0, 5, 0, 0, 5, 3, 0, 4, 4, 5, 0, 5, 0, 0, 0, 4, 4, 0, 3, 0};

u8 Result_Background(s16 c) { return c >= 0 && c < 20 ? PL_Color_Data[c] : 0; }

namespace {

constexpr u16 kResultTune = 55, kContinueTune = 58, kGameOverTune = 59, kResultsTune = 54;
constexpr s16 kNameEntry = 2, kRunOver = 3;
// Speeds are 16.16 fixed point: 14 pixels a step, so a slide of 458 pixels takes about 33 steps.
constexpr s32 kPanelSpeed = 14 << 16;
constexpr s16 kLayer2Slide = -384;
// The acceleration has the opposite sign to the speed and so brakes it: 0x800 is 1/32 of a pixel
// per step, against 16 pixels.
constexpr s32 kLayer2Speed = -16 << 16, kLayer2Accel = 0x800;

// Timer comes before direction here, the reverse of Order_Command: result(45, 1, 30, 4) gives slot
// 45 order 1 with direction 4 and timer 30.
void result(u8 slot, u8 order, u8 timer = 1, u8 dir = 0) {
    effect_76_init(slot);
    Order_Command(slot, order, dir, timer);
}

void next() { ++M_No[0]; }

void Win_1st(bool winner) {
    Front_Log("screen %s %d", winner ? "winner" : "loser", Winner_id);
    Switch_Screen(0);
    Play_Mode = 1;
    Replay_Status[0] = Replay_Status[1] = 0;
    next();
    M_No[1] = 0;
    Game_pause = 0;
    BGM_Request(kResultTune);
    Cover_Timer = 23;
    All_Clear_Suicide();
    base_y_pos = 40;
    for (u8& u : Unsubstantial_BG) u = 0;
    System_all_clear_Level_B();
    Purge_mmtm_area(4);
    Make_texcash_of_list(4);
    load_any_texture_patnum(32560, 12);
    Setup_BG(0, 512, 0);
    // Winner_id picks the character on the loser screen too, so both screens get the same
    // background.
    bg_etc_write(Result_Background(My_char[Winner_id & 1]));
    Setup_BG(2, 768, 0);
    Setup_BG(1, 512, 0);
    Setup_BG(3, 704, 0);
    if (Play_Type == 0) Last_Selected_EM[Winner_id & 1] = 1;
    pulpul_stop();
}

void Win_2nd() {
    Switch_Screen(0);
    next();
    result(55, 1);
    for (u8 slot : {53, 52, 43, 58, 44}) result(slot, 3);
    result(45, 1, 30, 4);
    result(56, 6);
    const s16 w = Winner_id & 1;
    // The Continue_Coin count is added into the score's low digits: 12300 with a count of 2 gives
    // 12302. The remainder keeps the index within 0 to 2.
    WGJ_Score = Score[w][Play_Type % 3] + Continue_Coin[w];
    // Set before the effect_L1 objects are created; Setup_Wins_OBJ below sets it again, from
    // VS_Win_Record when Mode_Type is 1.
    WGJ_Win = Win_Record[w];
    for (u8 kind = 1; kind <= 6; ++kind) effect_L1_init(kind);
    Setup_Wins_OBJ();
    effect_B8_init(WINNER, 60);
}

void Lose_2nd() {
    Switch_Screen(0);
    next();
    result(55, 1);
    for (u8 slot : {64, 54, 57}) result(slot, 3);
    result(45, 1, 30, 4);
    effect_B8_init(WINNER, 60);
}

// The opening wipe; the winner screen also slides layer 2 in and reloads
// the winner's files in arcade.
void opening(bool winner) {
    // The first call only prepares the wipe and leaves; later calls advance it until it reports
    // done, and the rest of the function then runs once.
    if (M_No[1] == 0) {
        Switch_Screen(0);
        Clear_Flash_No();
        Switch_Screen_Init();
        M_No[1] = 1;
        return;
    }
    if (!Switch_Screen_Revival(1)) return;
    next();
    M_No[1] = 0;
    M_Timer = 90;
    Forbid_Break = -1;
    Ignore_Entry[LOSER & 1] = 0;
    if (!winner) return;
    // The target is relative to where the layer stands now: from 768 it would be 384.
    Target_BG_X[2] = static_cast<s16>(bg_w.bgw[2].wxy[0].disp.pos + kLayer2Slide);
    Offset_BG_X[2] = 0;
    bg_mvxy.a[0].sp = kLayer2Speed;
    bg_mvxy.d[0].sp = kLayer2Accel;
    effect_58_init(kSceneSharedSlide, 20, 2);
    Next_Step = 0;
    if (Mode_Type == 0) Push_LDREQ_Queue_Player(Winner_id & 1, My_char[Winner_id & 1]);
}

// The 90 frames set by opening can't be cut short, as Scene_Cut is not read here. Forbid_Break
// stays -1 until the count reaches 0.
void Win_4th() {
    if (--M_Timer != 0) return;
    next();
    M_No[1] = 0;
    M_Timer = 170;
    Forbid_Break = 0;
}

// Waits 170 frames, the last 9 of them with the music fading in arcade. A skip jumps straight to
// those 9, so both ways out get the same tail. M_No[1] marks the tail as begun; without it a held
// skip would set the timer back to 9 each frame and the screen would not end.
void Win_5th() {
    if (M_No[1] == 0) {
        if (Scene_Cut) M_Timer = 9;
        if (M_Timer < 10) {
            M_Timer = 9;
            M_No[1] = 1;
            if (Mode_Type == 0) SsBgmFadeOut(4096);
        }
    }
    if (--M_Timer != 0) return;
    next();
    WIN_X = 1;
}

void step(bool winner) {
    switch (M_No[0]) {
        case 0: Win_1st(winner); return;
        case 1: winner ? Win_2nd() : Lose_2nd(); return;
        case 2: opening(winner); return;
        case 3: Win_4th(); return;
        case 4: Win_5th(); return;
        // The scene functions clear WIN_X on each call, so it is set again here. An end that
        // Loser_Scene answered with 0 because of Break_Into is therefore reported by a later call.
        default: WIN_X = 1; return;
    }
}

// Layers 3 and 1 slide right (the panels come in); Next_Step tells when
// they have arrived.
void panelSlide(s16 dx3) {
    // Layer 3's distance is the caller's, 458 for the continue screen and 466 for the game over,
    // while layer 1 moves 458 for both.
    Target_BG_X[3] = static_cast<s16>(bg_w.bgw[3].wxy[0].disp.pos + dx3);
    Target_BG_X[1] = static_cast<s16>(bg_w.bgw[1].wxy[0].disp.pos + 458);
    Offset_BG_X[3] = Offset_BG_X[1] = 0;
    bg_mvxy.a[0].sp = kPanelSpeed;
    bg_mvxy.d[0].sp = 0;
    // Must be cleared before the next step reads it, or the 1 left by an earlier slide would end
    // the wait at once.
    Next_Step = 0;
}

bool completedRun() { return Break_Com[Winner_id & 1][0] != 0; }

// Either side counts, so one player's name entry holds up the other's continue and game over
// screens.
bool nameEntryRuns() { return E_Number[0][0] == kNameEntry || E_Number[1][0] == kNameEntry; }

void Setup_Continue_OBJ() {
    effect_49_init(0);
    effect_49_init(1);
    for (s16 place : {4, 8, 1, 2}) effect_95_init(place);
    for (u8 slot = 59; slot <= 63; ++slot) result(slot, 3);
}

// Starts the slide and its objects, waits for the arrival, then holds for 20 frames before the
// scene's next stage.
void Continue_1st() {
    switch (Cont_No[1]) {
        case 0:
            Front_Log("screen continue");
            ++Cont_No[1];
            panelSlide(458);
            effect_58_init(kScenePlace, 1, 3);
            effect_58_init(kScenePlace, 1, 1);
            Setup_Continue_OBJ();
            effect_A9_init(55, 0, 19, 0);
            BGM_Request(kContinueTune);
            result(56, 3);
            Suicide[2] = 1;
            effect_58_init(16, 5, 2);
            return;
        case 1:
            if (!Next_Step) return;
            ++Cont_No[1];
            Cont_Timer = 20;
            return;
        default:
            // A timer of 1 makes the decrement below reach 0 in this same frame; the game over's
            // skips work the same way.
            if (Scene_Cut) Cont_Timer = 1;
            if (--Cont_Timer != 0) return;
            ++Cont_No[0];
            Cont_No[1] = 0;
            Continue_Count_Down[LOSER & 1] = 0;
            return;
    }
}

void Setup_Result_OBJ() {
    result(50, 3);
    result(51, 3);
    for (u8 kind = 7; kind <= 14; ++kind) effect_L1_init(kind);
}

// The same three steps as Continue_1st, but the hold is 420 frames and counts on G_Timer.
void GameOver_1st() {
    switch (GO_No[1]) {
        case 0:
            Front_Log("screen game-over");
            ++GO_No[1];
            Unsubstantial_BG[3] = 1;
            panelSlide(466);
            effect_A9_init(32, 5, 18, 0);
            BGM_Request(kGameOverTune);
            effect_58_init(kScenePlace, 1, 3);
            effect_58_init(kScenePlace, 1, 1);
            effect_58_init(15, 5, 2);
            effect_58_init(16, 5, 2);
            if (completedRun()) result(56, 3);
            return;
        case 1:
            if (!Next_Step) return;
            ++GO_No[1];
            G_Timer = 420;
            return;
        default:
            if (Scene_Cut) G_Timer = 1;
            if (--G_Timer != 0) return;
            ++GO_No[0];
            GO_No[1] = 0;
            return;
    }
}

// Fades out, swaps the objects while the picture is covered, fades in, lets a name entry finish,
// and then holds the results. The steps go from 0 straight to 2, and step 7 is handled by the
// default case.
void GameOver_2nd() {
    switch (GO_No[1]) {
        case 0:
            Forbid_Break = 0;
            FadeInit();
            GO_No[1] = 2;
            return;
        case 2:
            if (!FadeOut(1, 8, 8)) return;
            GO_No[1] = 3;
            Cover_Timer = 5;
            Suicide[3] = 1;
            Suicide[2] = 0;
            if (completedRun()) {
                Setup_BG(0, 512, 0);
                bg_etc_write(Result_Background(My_char[Winner_id & 1]));
            }
            Setup_Result_OBJ();
            result(65, 3);
            return;
        case 3:
            // FadeOut goes on being called while Cover_Timer counts from 5 to 0; the fifth call
            // here prepares the fade-in.
            FadeOut(1, 8, 8);
            if (--Cover_Timer > 0) return;
            GO_No[1] = 4;
            Forbid_Break = -1;
            FadeInit();
            return;
        case 4:
            if (!FadeIn(1, 8, 8)) return;
            Forbid_Break = 0;
            BGM_Request(kResultsTune);
            Ignore_Entry[LOSER & 1] = 0;
            // A name entry still running sends the scene through step 5, which holds until neither
            // side is in it. Both routes then wait 60 frames in step 6.
            if (nameEntryRuns()) {
                GO_No[1] = 5;
                return;
            }
            GO_No[1] = 6;
            G_Timer = 60;
            return;
        case 5:
            if (nameEntryRuns()) return;
            GO_No[1] = 6;
            G_Timer = 60;
            return;
        case 6:
            if (--G_Timer != 0) return;
            GO_No[1] = 7;
            G_Timer = static_cast<s16>(Result_Timer[Player_id & 1]);
            return;
        default:
            if (Scene_Cut) G_Timer = 1;
            // Ends at 0 or below, so a Result_Timer of 0 finishes on the first call, where the !=
            // 0 test used in the other waits would count on past zero.
            if (--G_Timer > 0) return;
            ++GO_No[0];
            SsBgmFadeOut(546);
            GAME_OVER_X = 1;
            return;
    }
}

}  // namespace

u8 Winner_Scene() {
    if (Break_Into) return 0;
    WIN_X = 0;
    Scene_Cut = static_cast<u8>(Cut_Cut_Cut());
    step(true);
    return WIN_X;
}

u8 Loser_Scene() {
    WIN_X = 0;
    Scene_Cut = static_cast<u8>(Cut_Cut_Loser());
    step(false);
    if (Break_Into) return 0;
    return WIN_X;
}

void Setup_Wins_OBJ() {
    const s16 w = Winner_id & 1;
    WGJ_Win = Mode_Type == 1 ? VS_Win_Record[w] : Win_Record[w];
    // Without a win no object is made. One win uses slots 46 and 48, more wins use 47 and 49.
    if (WGJ_Win == 0) return;
    effect_L1_init(0);
    const bool one = WGJ_Win == 1;
    result(one ? 46 : 47, 3);
    result(one ? 48 : 49, 3);
}

u8 Continue_Scene() {
    CONTINUE_X = 0;
    switch (Cont_No[0]) {
        case 0: Continue_1st(); break;
        case 1:
            if (Continue_Count[LOSER & 1] < 0) ++Cont_No[0];
            break;
        case 2:
            // The answer doubles as the length of the last wait: 60 ends the scene on the 60th
            // call from here, 1 on the next call, and 0 asks again next frame.
            Cont_Timer = Check_Exit_Continue();
            if (Cont_Timer != 0) ++Cont_No[0];
            break;
        case 3:
            if (--Cont_Timer > 0) break;
            ++Cont_No[0];
            CONTINUE_X = 1;
            break;
        default: CONTINUE_X = 1; break;
    }
    return CONTINUE_X;
}

// A running name entry is tested first and blocks the exit. Otherwise the other side decides:
// state 0 gives 60 frames; kRunOver gives 1, provided the loser is at kRunOver or 0 as well; other
// states give 0.
s16 Check_Exit_Continue() {
    if (nameEntryRuns()) return 0;
    const u8 other = E_Number[(LOSER & 1) ^ 1][0];
    if (other == 0) return 60;
    if (other != kRunOver) return 0;
    const u8 loser = E_Number[LOSER & 1][0];
    return loser == kRunOver || loser == 0 ? 1 : 0;
}

u8 Game_Over() {
    GAME_OVER_X = 0;
    Scene_Cut = static_cast<u8>(Cut_Cut_Loser());
    switch (GO_No[0]) {
        case 0: GameOver_1st(); break;
        case 1: GameOver_2nd(); break;
        default: GAME_OVER_X = 1; break;
    }
    // The step has already run by now, so the timers go on during a break-in and only the answer
    // is held back.
    return Break_Into ? 0 : GAME_OVER_X;
}
