#pragma once
// The training and replay menus' text label (effect A3): a score-font
// string drawn enlarged at a pixel, following cursor 0 and, for the value
// kinds, the training settings the menus edit.
#include "UlmSDK/common/types.h"

struct WORK;

constexpr s16 kLetterKindsA3 = 23, kLettersA3 = 8;
// The strings by row kind; null past a kind's last string. '$' is a
// half-width gap.
extern const char* const Letter_Data_A3[kLetterKindsA3][kLettersA3];
// 1 for the kinds whose string is the training setting of the label's row.
extern const u8 Contents_Check_Data_A3[kLetterKindsA3];

// Label `text` of row kind `kind` on menu row `row` (99: a heading of no
// row) for player `id` and settings page `buff`, dying with kill group
// `death_type`, at pixel (pos_x, pos_y); shown at once. 0, or -1 when no
// work was taken (a full pool, or a kind, text, row or page outside the
// tables, which is logged).
s32 effect_A3_init(s16 id, s16 kind, s16 row, s16 text, s16 death_type, s16 pos_x, s16 pos_y, s16 buff);
void effect_A3_move(WORK* wk);
