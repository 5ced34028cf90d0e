#include "Source/Game/frontend/demo_fight.h"

#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/frontend/warning.h"
#include "Source/Game/resources/MMTMCNT.h"
#include "Source/Game/rules/grade_work.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/screen_effects/eff58.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/stages/bg_work.h"

const s8 Demo_PL_Play_Data[4][2] = {{15, 19}, {11, 18}, {2, 16}, {12, 8}};
const s8 Demo_Stage_Play_Data[4][2] = {{15, 19}, {11, 18}, {2, 16}, {12, 8}};
const u8 Arts_Rnd_Demo_Data[8] = {0, 0, 0, 1, 1, 1, 2, 2};
const s8 Demo_PL_Data[4] = {0, 1, 0, 1};

namespace {
constexpr s16 kFirstFightFrames = 1200;
constexpr s16 kSecondFightFrames = 1800;
constexpr s16 kAfterDecision = 90;
constexpr s16 kFreeze = 16;
constexpr s8 kCoverAfter = 23;
constexpr u16 kFadeOut = 2048;

// The fight frame of a demonstration.
void fight() { Game02(); }

// Step 5 of both: the frozen fight; true when its frames are over and the
// closing wipe and the music's fade have started.
bool freezeOver() {
    fight();
    if (--D_Timer > 0) return false;
    Switch_Screen_Init();
    SsBgmFadeOut(kFadeOut);
    return true;
}

// Step 6 of both: the fight under the closing wipe; true once it is shut.
bool closed() {
    fight();
    if (Switch_Screen(0) == 0) return false;
    Cover_Timer = kCoverAfter;
    BGM_Stop();
    return true;
}

// The time is up: the fight freezes for kFreeze frames.
void freeze(s32 demo) {
    Game_pause = 1;
    D_Timer = kFreeze;
    Front_Log("demo %d time-up", demo);
}

// The fight behind the cover until Cover_Timer runs out; true on the step
// the reveal starts.
bool coverRunOut() {
    Switch_Screen(1);
    fight();
    if (--Cover_Timer > 0) return false;
    Switch_Screen_Init();
    return true;
}

// The fight while the reveal runs; true once it is done, the time set.
bool revealed(s16 frames) {
    fight();
    if (Switch_Screen_Revival(0) == 0) return false;
    D_Timer = frames;
    Stop_SG = 0;
    return true;
}

void firstSetUp() {
    Game_pause = 0;
    Demo_Time_Stop = 0;
    Before_Select_Sub();
    Setup_Select_Demo_PL();
    Setup_Demo_Arts();
    Weak_PL = static_cast<s8>(random_16() & 1);
    for (s16 side = 0; side < 2; ++side) {
        Clear_Break_Com(side);
        grade_check_work_1st_init(side, 0);
        grade_check_work_1st_init(side, 1);
    }
}

// The steps both demonstrations share: from `first` the cover running out
// and the reveal, whose end starts the fight's count of `frames`; steps 5
// and 6 the freeze and the closing wipe. True when `step` was one of them.
bool sharedStep(u8& step, u8 first, s16 frames) {
    if (step == first) {
        if (coverRunOut()) ++step;
    } else if (step == first + 1) {
        if (revealed(frames)) ++step;
    } else if (step == 5) {
        if (freezeOver()) step = 6;
    } else if (step == 6) {
        if (closed()) step = 7;
    } else {
        return false;
    }
    return true;
}
}  // namespace

s32 Play_Demo() {
    Next_Demo = 0;
    if (D_No[0] == 0)
        Demo00();
    else
        Demo01();
    return Next_Demo;
}

void Demo01() {
    u8& step = D_No[1];
    if (step >= 2) Play_Game = 1;
    if (sharedStep(step, 2, kFirstFightFrames)) return;
    switch (step) {
        case 0:
            Switch_Screen(1);
            Front_Log("screen demo 1");
            firstSetUp();
            Game01();
            step = 1;
            break;
        case 1:
            Game01();
            if (Demo_Time_Stop == 0) break;
            G_No[2] = 0;
            step = 2;
            break;
        case 4:
            // A knockout does not end it: only the time does.
            fight();
            if (--D_Timer == 1) {
                Stop_Combo = 1;
                Disappear_LOGO = 1;
            }
            if (D_Timer > 0) break;
            freeze(1);
            Demo_Time_Stop = 1;
            step = 5;
            break;
        default:
            Next_Demo = 1;
            break;
    }
}

void Demo00() {
    u8& step = D_No[1];
    Play_Game = 1;
    const u8 before = step;
    if (sharedStep(step, 1, kSecondFightFrames)) {
        // The next pass's select takes the next script.
        if (before == 6 && step == 7) Select_Demo_Index = static_cast<u8>((Select_Demo_Index + 1) & 3);
        return;
    }
    switch (step) {
        case 0:
            Switch_Screen(1);
            Front_Log("screen demo 2");
            Purge_texcash_of_list(3);
            Make_texcash_of_list(3);
            G_No[2] = 0;
            Game_pause = 0;
            Conclusion_Flag = 0;
            appear_type = 1;
            Control_Time = 2048;
            Round_Level = 7;
            Weak_PL = static_cast<s8>(random_16() & 1);
            step = 1;
            break;
        case 3: {
            fight();
            // The count moves on at 1: a round decided first waits 90 more.
            const bool timeUp = --D_Timer <= 1;
            if (!timeUp && Conclusion_Flag == 0) break;
            Stop_Combo = 1;
            if (!timeUp) D_Timer = kAfterDecision;
            step = 4;
            break;
        }
        case 4:
            fight();
            if (--D_Timer > 0) break;
            freeze(2);
            Disappear_LOGO = 1;
            step = 5;
            break;
        default:
            Switch_Screen(1);
            Next_Demo = 1;
            break;
    }
}

void Setup_Demo_PL() {
    const s8* row = Demo_PL_Play_Data[Demo_PL_Index & 3];
    My_char[0] = static_cast<u8>(row[0]);
    My_char[1] = static_cast<u8>(row[1]);
    init_omop();
}

void Setup_Demo_Arts() {
    for (s16 side = 0; side < 2; ++side) Super_Arts[side] = static_cast<s8>(Arts_Rnd_Demo_Data[random_16() & 7]);
    Player_Color[0] = Player_Color[1] = 0;
}

void Setup_Demo_Stage() {
    const s16 r = random_16();
    bg_w.area = 0;
    bg_w.stage = Demo_Stage_Play_Data[Demo_Stage_Index & 3][r & 1];
    ++Demo_Stage_Index;
    if (++Demo_PL_Index >= 4) Demo_PL_Index = Demo_Stage_Index = 0;
}

void Setup_Select_Demo_PL() {
    Set_Operator(0, 0);
    Set_Operator(1, 0);
    Set_Operator(Demo_PL_Data[Select_Demo_Index & 3], 1);
}
