#pragma once
// The copying fighter's palettes: its own colours saved, its special
// colours loaded, the opponent's copied, the saved ones restored.
#include "UlmSDK/common/types.h"

// Per side the two special palettes, in the file's colour layout.
extern u16 hi_meta[2][2][64];
// Per side the saved palettes 0-3 and the extra palette, colour-RAM layout.
extern u16 metamor_original[2][5][64];
extern const s16 mcs_sel_tbl[2];

void metamor_color_store(s16 s);
void metamor_color_trans(s16 s);
void metamor_color_copy(s16 s);
void metamor_color_restore(s16 s);
