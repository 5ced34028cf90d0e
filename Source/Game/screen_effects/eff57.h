#pragma once
// Page titles and the menu frame (effect 57): commanded like the labels,
// but any new command interrupts the one running, and only KILL ends them.
#include "UlmSDK/common/types.h"

struct WORK;

// The two pictures: a page title, and the menu frame.
constexpr s16 kMenuTitle = 63, kMenuFrame = 69;
// The command showing the frame (its form from Order_Dir).
constexpr u8 kOrderWall = 5;

// The stand-in's title text of page title `id`.
const char* menu_title_name(s16 id);
// The frame's band colour (ARGB) in `form`.
u32 menu_frame_colour(s16 form);

// Title `id` or the frame (picture `char_ix`) in slot `dir_old` of layer
// `target_bg`; hidden until its command acts. 0, or -1 when no work was
// taken.
s32 effect_57_init(s16 dir_old, s16 id, s16 target_bg, s16 char_ix, s16 option);
void effect_57_move(WORK* wk);
