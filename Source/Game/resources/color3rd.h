#pragma once
// The colour RAM (512 palettes of 64 colours), its mirror in the two ghost
// palette sets the chip reads, and the colour-file table whose files are
// installed into it.
#include "Source/Common/PPGFile.h"
#include "UlmSDK/common/types.h"

struct COLOR_FILE {
    u16 data;  // destination palette or sound set
    u16 type;  // how the file is installed
    u16 apfn;  // archive file; 0xFFFF for none
    u16 free;
};

// A colour layout: bits, shift and mask of red, green, blue and alpha.
struct PAL_FORM {
    s32 r_bits, r_shift, r_mask;
    s32 g_bits, g_shift, g_mask;
    s32 b_bits, b_shift, b_mask;
    s32 a_bits, a_shift, a_mask;
};

struct COLQON_WORK {
    PPG_PALETTE palDC;   // 16 handles
    PPG_PALETTE palVX9;  // 512 handles, one per colour-RAM palette
    s16 req[32][2];
    s16 reqNum;
    u32 upBits;  // DC slots to upload
};

constexpr u32 kColorFiles = 161;
// The colour-file type of a character's sound bank.
constexpr u16 kColorFileSoundBank = 10;

extern const COLOR_FILE color_file[kColorFiles];
extern u16 ColorRAM[512][64];
extern PAL_FORM palFormSrc;
extern PAL_FORM palFormRam;
extern s32 palFormConv;
extern COLQON_WORK colQon_w;
extern u16 colPalBuffDC[1024];
extern const u8 clut_tbl[32];
extern const u16 hitmark_color[128];

void palCreateGhost();
PPG_PALETTE* palGetChunkGhostDC();
PPG_PALETTE* palGetChunkGhostVX9();
void palUpdateGhostVX9(s32 pal, s32 nums);
void palCopyGhostDC(s32 ofs, s32 cnt, const u16* data);
void palUpdateGhostDC();
void push_color_trans_req(s16 from_col, s16 to_col);
void init_color_trans_req();
u16 palConvSrcToRam(u16 col);
void palConvRowTim2CI8Clut(const u16* src, u16* dst, s32 size);
void set_hitmark_color();
// Installs the file held by `key` for side `id` by its type.
void init_trans_color_ram(s16 id, s16 key, u16 type, u16 data);
void load_any_color(u16 ix, u8 kokey);
