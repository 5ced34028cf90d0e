#pragma once
// The front end's screens as the game flow calls them: each once per logic
// step until it returns non-zero. Until the real screens exist each shows
// its name on a backdrop colour of its own and is done after a fixed
// number of steps.
#include "UlmSDK/common/types.h"

// Steps each stand-in screen lasts.
constexpr s16 kSelectSteps = 120;

// Backdrop colours (0xAARRGGBB) of the stand-in screens.
constexpr u32 kSelectColour = 0xFF106060u;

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
// Queues the files of the fight's stage. The screens before a fight close
// the stage before and release its files with their purge lists; the
// stand-ins release only the stage's file, so the next load reads its own.
void queue_stage_files(s8 stage);
// The same with the screen's background kept open: the screens that queue
// the fight while they still show.
void queue_stage_files_open(s8 stage);

// Shows a stand-in screen's name on its backdrop (nothing on steps that do
// not draw).
void Show_Screen_Name(const char* name, u32 backdrop);
