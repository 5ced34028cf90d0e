#pragma once
// The text label of the fight pause's and the in-fight menus (effect 10):
// a string of the score font, or a pad button's picture, at a cell; it
// follows its cursor and the option work every step.
#include "UlmSDK/common/types.h"

struct WORK;

constexpr s16 kButtonStringGroups = 8, kButtonStrings = 12;
// The label texts by group; null past a group's last text. Group 5 holds
// the pad buttons, drawn as their pictures.
extern const char* const button_string_data[kButtonStringGroups][kButtonStrings];
// 1 for the groups whose text is the option work's value of the label's row.
extern const u8 Contents_Check_Data[kButtonStringGroups];

// Label `text` of `group` on menu row `row` of cursor `id`, dying with
// kill group `death_type`, at cell (pos_x, pos_y); shown at once. 0, or -1
// when no work was taken (a full pool, or a group, text or row outside
// the tables, which is logged).
s32 effect_10_init(s16 id, s16 group, s16 row, s16 text, s16 death_type, s16 pos_x, s16 pos_y);
void effect_10_move(WORK* wk);
