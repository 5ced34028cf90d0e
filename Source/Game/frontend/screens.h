#pragma once
// The front end's screens as the game flow calls them: each once per logic
// step until it returns non-zero. Until the real screens exist each shows
// its name on a backdrop colour of its own and is done after a fixed
// number of steps.
#include "UlmSDK/common/types.h"

// Steps each stand-in screen lasts.
constexpr s16 kSelectSteps = 120;
constexpr s16 kResultSteps = 120;
constexpr s16 kGameOverSteps = 120;

// Backdrop colours (0xAARRGGBB) of the stand-in screens.
constexpr u32 kSelectColour = 0xFF106060u;
constexpr u32 kResultColour = 0xFF505010u;
constexpr u32 kGameOverColour = 0xFF303030u;

// The maker logo and the attract title with the opening (title.cpp).
s32 VORKAN_Logo();
u8 Title();
// The title after start (title.cpp): 1 from its (kDashHold + 2)nd call.
u8 Title_At_a_Dash();
// Draws the title logo: type 0 zooming in, 1 at full scale. Returns 0.
s32 TITLE_Move(u16 type);
// Character select. In real play the test options select, arts and stage
// skip the screen: the stand-in then picks both sides' fighters, arts,
// colours, the stage and the opponent.
s32 Select_Player();
// Until the opponent choice exists: the computer side's fighter and the
// stage as the stand-in gives them, their files queued.
void Select_Stand_In_Opponent();

// The screens after a fight: winner, loser, next opponent, after the bonus
// stage, the special challenger's announcement, game over; continue ends
// once no side is offered a continue any more.
s32 Winner_Scene();
s32 Loser_Scene();
s32 Next_CPU();
s32 After_Bonus();
s32 Next_Kv();
s32 Game_Over();
s32 Continue_Scene();
// Whether a bonus stage comes next (sets Bonus_Type 0, 20 or 21); only the
// test option's, so far.
s32 Check_Bonus_Stage();

// The fight a bonus stage came in place of, kept by Check_Bonus_Stage
// (kept 1) until After_Bonus sets it up again: its stage and the
// computer side's character.
struct FightBeforeBonus {
    s8 stage;
    u8 com_char;
    u8 kept;
};
extern FightBeforeBonus Fight_Before_Bonus;

// Queues the files of the fight's stage. The screens before a fight close
// the stage before and release its files with their purge lists; the
// stand-ins release only the stage's file, so the next load reads its own.
void queue_stage_files(s8 stage);

// Shows a stand-in screen's name on its backdrop (nothing on steps that do
// not draw).
void Show_Screen_Name(const char* name, u32 backdrop);
