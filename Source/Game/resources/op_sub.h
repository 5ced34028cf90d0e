#pragma once
// The opening and title pictures: releasing picture sets by number, the
// opening's scrolling background of 256 x 256 blocks and the colour copy
// into the ghost palettes for the opening's objects.
#include "Source/Common/PPGFile.h"
#include "UlmSDK/common/types.h"

// 1 while the title's textures are set up.
extern u8 title_tex_flag;
extern PPG_LIST ppgOpnBgList;

// One block of the opening background as put_chr2 draws it.
struct OPBG_CHR {
    f32 sx, sy;  // screen position before the zooms
    u32 priority;
    u32 tex;
    u32 flip;
    u32 col;
};

// 601 title, 600 maker logo, 590 boot notice; other numbers do nothing.
void TexRelease(u32 G_Num);
void TexRelease_OP();
// opbw: three leading words (the last the priority), then the 4 x 4 block
// entries of four words each, entry (k, m) at word 3 + 16 k + 4 m.
void opbg_trans(const u32* opbw, s16 x, s16 y);
void put_chr2(const OPBG_CHR* optw);
void COLOR_COPYn(u8 dst, u8 colcd, u8 n);
