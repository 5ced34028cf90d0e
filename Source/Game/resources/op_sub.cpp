/*
 * Releases the pictures of the title, logos and opening, and draws the opening's background from a
 * 4 x 4 grid of 256-pixel blocks. opbg_trans turns a scroll position into the blocks that touch
 * the 384 x 224 view and hands each to put_chr2, which zooms it and writes the quad with
 * ppgOpnBgList. TexRelease_OP releases the texture behind that same list, so the background must
 * not be drawn after it until the texture is set up again.
 */
#include "Source/Game/resources/op_sub.h"

#include "Source/Common/PPGWork.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_zoom.h"
#include "Source/Game/resources/texcash.h"

u8 title_tex_flag;
// The palette record is the ghost set the opening's start-up hands it.
PPG_LIST ppgOpnBgList = {&ppgOpnBgTex, nullptr};

namespace {

constexpr u8 kOpeningKind = 29;
constexpr u16 kOpeningPattern = 35904;
constexpr s16 kOpeningSlot = 9;
constexpr s32 kOpeningPalette = 300;
constexpr f32 kBlock = 256.0f;

}  // namespace

void TexRelease(u32 G_Num) {
    switch (G_Num) {
        case 601:
            title_tex_flag = 0;
            ppgReleaseTextureHandle(&ppgTitleTex, -1);
            break;
        case 600:
            ppgReleaseTextureHandle(&ppgVorLogoTex, -1);
            ppgReleasePaletteHandle(&ppgVorLogoPal, -1);
            break;
        case 590:
            ppgReleaseTextureHandle(&ppgWarTex, -1);
            ppgReleasePaletteHandle(&ppgWarPal, -1);
            ppgReleasePaletteHandle(&ppgAdxPal, -1);
            break;
        default:
            break;
    }
}

void TexRelease_OP() {
    Purge_memory_of_kind_of_key(kOpeningKind);
    ppgSourceDataReleased(&ppgOpnBgList);
    ppgReleaseTextureHandle(&ppgOpnBgTex, -1);
    reset_dma_group(kOpeningPattern);
    purge_texcash_work(kOpeningSlot);
}

// Clamping to 0-1023 keeps the first column and row within the 4 x 4 table. For x 300 the columns
// run from 300 >> 8 = 1 to 683 >> 8 = 2, drawn at -44 and 212.
void opbg_trans(const u32* opbw, s16 x, s16 y) {
    const s32 cx = x < 0 ? 0 : x > 1023 ? 1023 : x;
    const s32 cy = y < 0 ? 0 : y > 1023 ? 1023 : y;
    // Past x 640 or y 800 the last index wraps below the first: nothing drawn.
    const s32 k0 = cx >> 8, k1 = ((cx + 383) >> 8) & 3;
    const s32 m0 = cy >> 8, m1 = ((cy + 223) >> 8) & 3;
    for (s32 k = k0; k <= k1; ++k) {
        for (s32 m = m0; m <= m1; ++m) {
            const u32* blk = opbw + 3 + 16 * k + 4 * m;
            if (blk[0] == 0) continue;
            OPBG_CHR chr;
            chr.sx = static_cast<f32>(256 * k - cx);
            // Rows are stacked upwards: at y 0 row 0 starts at -32, so its lower 224 lines fill
            // the view; at y 100 it has moved down to 68 and row 1 shows above it from -188.
            chr.sy = static_cast<f32>(cy + 224 - (256 * m + 256));
            chr.priority = opbw[2];
            chr.tex = blk[0];
            chr.flip = blk[2] & 0xFFFF;
            chr.col = blk[3];
            put_chr2(&chr);
        }
    }
}

void put_chr2(const OPBG_CHR* optw) {
    if (No_Trans) return;
    if (optw->priority >= 128) return;  // PrioBase has 128 entries
    const f32 zx = scr_sc * Frame_Zoom_X, zy = scr_sc * Frame_Zoom_Y;
    const f32 z = PrioBase[optw->priority];
    VERTEX_ST v[4] = {};
    v[0] = {optw->sx * zx, optw->sy * zy, z, 0.0f, 0.0f};
    v[3] = {(optw->sx + kBlock) * zx, (optw->sy + kBlock) * zy, z, 1.0f, 1.0f};
    // The same base serves a picture drawn whole and its cells.
    ppgWriteQuadUseTrans(v, optw->col, &ppgOpnBgList, static_cast<s32>(optw->tex), kOpeningPalette,
                         static_cast<s32>(optw->flip), kOpeningPalette);
}

// Positions and length count groups of 16 colours: dst 2, colcd 5, n 3 sends 48 colours, starting
// at colour 80 of ColorRAM, to palette entry 32.
void COLOR_COPYn(u8 dst, u8 colcd, u8 n) {
    const u16* src = &ColorRAM[0][0] + 16 * colcd;
    njSetPaletteData(16 * dst, 16 * n, src);
}
