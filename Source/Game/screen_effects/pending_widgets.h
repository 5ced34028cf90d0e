#pragma once
// The screen widgets not built yet: each spawner keeps its call and answers
// as the pool-full path does (-1, no work taken), so a screen shows nothing
// of them.
// The select screen's widgets are built: select_widgets.h.
#include "Source/Game/screen_effects/select_widgets.h"
#include "UlmSDK/common/types.h"

struct WORK;

// The band under a title.
s32 effect_62_init(WORK* mwk, s16 id);
// A ranking piece: label, glyph or grade emblem. It stands in silently: it
// takes a run-list-4 work (0; -1 when the pool is full), draws nothing and
// lives until the pool's reset.
s32 effect_67_init(s16 id, s16 x, s16 y, s16 time0, s16 char_index, s16 priority, s16 no, s16 col);
// The super-art command-name plate, the versus super-art plate.
s32 effect_80_init(WORK* mwk, s16 pl_id, s16 plate_id, s16 target_bg);
s32 effect_98_init(s16 pl_id, s16 dir_old, s16 master_player, s16 target_bg);
// The hidden object of the panels.
s32 effect_43_init(s16 time, s16 target_bg);
// The companion box or break-in shade over a master widget.
s32 effect_59_init(WORK* mwk, s16 synchro_bg, s16 id, s16 direction);
// The handicap screen's value letters.
s32 effect_99_init(s16 id, s16 type, s16 char_offset, s16 letter_index, s16 pos_index,
                   s16 master_player);
// A grading result controller, and a grade glyph of it.
s32 effect_L1_init(u8 kind);
s32 effect_M3_init(WORK* parent, s16 part);
// Continue count digits, continue and game-over pictures.
s32 effect_49_init(s16 kind);
s32 effect_95_init(s16 kind);
s32 effect_A9_init(s16 animation, s16 picture, s16 place, s16 box);
// The talk text of a talk panel, and the winner's quote.
s32 effect_A6_init(WORK* panel);
s32 effect_B8_init(s8 side, s16 delay);
