#pragma once
// The still backgrounds of the screens outside the fight, and the ending
// backgrounds with their animated tiles and texture swaps.
#include "Source/Game/endings/end_work.h"
#include "Source/Game/stages/bg_tex_tables.h"
#include "UlmSDK/common/types.h"

// By non-fight screen background n.
extern const u8 use_scr2[kEtcBackgrounds];
extern const u32 bgtex_etc_gbix[kEtcBackgrounds];
extern const u32 etc_bg_priority[kEtcBackgrounds];
extern const s8 etcBgPalCnvTable[kEtcBackgrounds];
extern const s32 bg_pos_tbl2[kEtcBackgrounds][3][2];
extern const s32 msp2[kEtcBackgrounds][3][2];

// By ending.
extern const u8 end_use_real_scr[kEndings];

// An ending's swap entry: the chip texture and its frame table.
struct ED_SWAP_ROW {
    s32 replaced;
    const s16* frames;
};
extern const ED_SWAP_ROW gedrw_data_tbl[20];
extern const ED_SWAP_ROW cedrw_data_tbl[16];
extern const s32 rashe_end_nosekae[2][16];

// Ending 14's corner block of screen 0, filled by its load.
extern u8 rashe_end_gbix[16];

// Sets up the background of non-fight screen n.
void bg_etc_write(s16 n);
// The menus' backdrop on screen n's layer 0 alone: no textures, and the
// screen switch, display mask and layer counts as they are.
void bg_etc_write_ex(s16 n);
void Bg_Texture_Load2(s16 n);
// Loads ending e's background from the archive, at once.
void Bg_Texture_Load_Ending(s16 e);
void Ed_Kakikae_Set(s16 e);
