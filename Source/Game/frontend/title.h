#pragma once
// The maker logo, the attract title with the opening movie before it, the
// title after start, and the part lists both logos are drawn from.
#include "Source/Common/PPGFile.h"
#include "UlmSDK/common/types.h"

// Frame counter of the logo's animation and of the title hold.
extern s16 op_timer0;
// The logo's texture with its 32 palette banks, and the title's texture.
extern PPG_LIST ppgVorLogoList, ppgTitleList;

// Part lists: eight floats a part (texture left, top, right, bottom as
// fractions; dx, dy, width, height in pixels), -1 ending the list.
extern const f32 vorlogo00[];  // the animated logo
extern const f32 vorlogo01[];  // the still logo
extern const f32 title00[];
extern const f32* const vorlogo[2];
extern const f32* const title[2];

// Frames the title after start holds before it may move on: it returns 1
// on its (kDashHold + 2)nd call.
constexpr s16 kDashHold = 30;
// Frames the attract title holds the finished logo with the copyright.
constexpr s16 kTitleHold = 300;

// Draws a part list with texture `indexG` of the current list at (x, y)
// scaled by (zx, zy), all corners at PrioBase[prio]; nothing on a step
// that must not draw.
void Put_char(const f32* ptr, u32 indexG, u16 prio, s16 x, s16 y, f32 zx, f32 zy);

// Loads file 75 into texture 600 and its palette banks; a file that cannot
// be read logs and stops for ever.
void VORLOGO_Init();
// Mode 0: one animation frame (1 while it runs, 0 once 61 frames have
// been shown or while paused); any other mode the still logo (0).
s32 VORLOGO_Move(u16 mode);
// Loads file 78 into texture 601 and arms the zoom-in; logs and stops for
// ever when the file cannot be read.
void TITLE_Init();
// One frame of the attract's opening and title: 1 once the title is held.
s32 opening_demo();
