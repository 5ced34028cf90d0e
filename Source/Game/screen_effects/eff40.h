#pragma once
// The page selector's marks (effect 40) on the row after a rule or
// extra-option page's last row: the exit label, the back picture and the
// two arrows, each selected while the cursor is on the selector and its
// value is the mark's.
#include "UlmSDK/common/types.h"

struct WORK;

// {x, y, priority} of each mark kind, from the layer camera.
extern const s16 Pos_Data_40[4][3];

// Mark `type` (0 exit, 1 back, 2 and 3 arrows) of the settings `id` edits
// (0 the rule set, 1 the extra options), animation `char_ix`, layer
// `sync_bg`, owner `master_player`, standing for selector value
// `master_priority`. 0, or -1 when no work was taken (a full pool, or an
// argument outside its range, which is logged).
s32 effect_40_init(s16 id, s16 type, s16 char_ix, s16 sync_bg, s16 master_player, s16 master_priority);
void effect_40_move(WORK* wk);
