#pragma once
// The menu item label (effect 61), the reference widget of the command
// channel, and the menu cursor (effect 04).
#include "UlmSDK/common/types.h"

struct WORK;

constexpr s16 kMenuLetters = 66;
// The label texts; '^' and '#' show as blanks.
extern const char* const Menu_Letter_Data[kMenuLetters];
// Each label's resting place, relative to its layer's camera.
extern const s16 Slide_Pos_Data_61[kMenuLetters][2];

// Label `char_ix` on row `cursor_index`, following cursor `master`, in
// slot `dir_old` of owner `master_player`; hidden until its command acts.
// 0, or -1 when no work was taken.
s32 effect_61_init(s16 master, u8 dir_old, s16 sync_bg, s16 master_player, s16 char_ix, s16 cursor_index,
                   u16 letter_type);
void effect_61_move(WORK* wk);

// The cursor of kill group `death_type`: it draws nothing (the labels'
// palette shows the row) and lives until the group's flag is set.
s32 effect_04_init(s16 death_type, s16 cg_type, s16 sync_bg, s16 priority);
void effect_04_move(WORK* wk);
