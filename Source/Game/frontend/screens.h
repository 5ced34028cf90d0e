#pragma once
// The front end's screens as the game flow calls them: each once per logic
// step until it returns non-zero. The test options' quick select is the one
// stand-in left: it shows its name on a backdrop colour of its own and is
// done after a fixed number of steps.
#include "UlmSDK/common/types.h"

// Steps the quick select lasts, and its backdrop colour (0xAARRGGBB).
constexpr s16 kSelectSteps = 120;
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
// Queues the files of the fight's stage after releasing the stage files in
// memory, so the load reads its own; the quick select also closes the
// stage shown before.
void queue_stage_files(s8 stage);
// The same with the screen's background kept open: the screens that queue
// the fight while they still show.
void queue_stage_files_open(s8 stage);

// Shows the quick select's name on its backdrop (nothing on steps that do
// not draw).
void Show_Screen_Name(const char* name, u32 backdrop);
