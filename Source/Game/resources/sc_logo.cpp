/*
 * Draws a logo in sweeping bands and captions cut from the score-screen sheet. KB7_logo builds
 * slanted bands whose texture coordinates follow their screen position, so the picture stays still
 * while the bands widen and then shrink over it. ci_set and nw_set look up a block of cells by
 * number and pass it to scfont_sqput.
 */
#include "Source/Common/PPGWork.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/name_rule.h"

// Sheet cx, cy, width, height, screen x, y (cells).
const u8 ci_tbl[7][6] = {
    {16, 15, 16, 7, 16, 9}, {0, 19, 24, 4, 12, 9}, {0, 4, 24, 4, 12, 9}, {0, 0, 32, 4, 8, 9},
    {0, 15, 24, 4, 12, 9},  {5, 23, 22, 4, 13, 9}, {4, 27, 24, 4, 12, 9},
};
const u8 cip_tbl[7] = {2, 1, 3, 3, 1, 1, 1};

namespace {

constexpr u32 kWhite = 0xFFFFFFFF;
constexpr s32 kLogoPalette = 29;
// The logo lies on texture 0 112 texels below its place on the screen.
constexpr f32 kTexelDown = 112.0f;

struct Corner {
    s32 x, y;
};

void band(Corner a, Corner b, Corner c, Corner d, f32 z) {
    const Corner in[4] = {a, b, c, d};
    VERTEX_ST v[4];
    for (int i = 0; i < 4; ++i) {
        const f32 x = static_cast<f32>(in[i].x), y = static_cast<f32>(in[i].y);
        v[i] = {x * Frame_Zoom_X, y * Frame_Zoom_Y, z, x / 256.0f, (y + kTexelDown) / 256.0f};
    }
    ppgWriteQuadWithST_B(v, kWhite, nullptr, 0, -1);
}

}  // namespace

// Up to step 8 each band grows from its left edge to 8 pixels, which is also the spacing of the
// bands, so at 8 they join into the whole logo. After that the left edge closes in until step 16
// leaves no width. The first and last loops are the bands cut off by the logo's sides at x 128 and
// 256.
void KB7_logo(s16 step) {
    if (No_Trans) return;
    // 0 is the first line of the sweep and 16 its end; nothing lies beyond.
    if (step < 0 || step > 16) return;
    ppgSetupCurrentDataList(&ppgScrList);
    setFilterMode(0);
    ppgSetupCurrentPaletteNumber(nullptr, kLogoPalette);
    const f32 z = PrioBase[2];
    if (step <= 8) {
        for (s32 s = 48; s >= 8; s -= 8)
            band({128, 80 + s}, {128, 80 + s - step}, {176 - s, 128}, {176 - s + step, 128}, z);
        for (s32 s = 128; s <= 200; s += 8) band({s, 80}, {s + step, 80}, {s + 48, 128}, {s + 48 + step, 128}, z);
        for (s32 s = 0; s <= 40; s += 8)
            band({208 + s, 80}, {208 + s + step, 80}, {256, 128 - s}, {256, 128 - s - step}, z);
    } else {
        const s32 t = step - 8;
        for (s32 i = 40; i >= 0; i -= 8)
            band({128, 88 + i - t}, {128, 80 + i}, {168 - i + t, 128}, {176 - i, 128}, z);
        // At step 12, t is 4 and the first band's top edge runs from x 132 to 136.
        for (s32 s = 128; s <= 200; s += 8) band({s + t, 80}, {s + 8, 80}, {s + 48 + t, 128}, {s + 56, 128}, z);
        for (s32 s = 0; s <= 40; s += 8)
            band({208 + s + t, 80}, {216 + s, 80}, {256, 128 - s - t}, {256, 120 - s}, z);
    }
}

void ci_set(u8 n, u8 atr) {
    if (n >= 7) return;
    const u8* c = ci_tbl[n];
    scfont_sqput(c[4], c[5], atr, cip_tbl[n], c[0], c[1], c[2], c[3], 2);
}

void nw_set(u8 ch, u8 atr) {
    // The shift can lead to an entry other than the character's own, so the range test below is
    // made on the sum.
    const s32 n = ch + chkNameNokta(ch, 6);
    if (n >= 21) return;
    const u8* e = nwdata_tbl[n];
    scfont_sqput(e[3], 9, atr, e[4], e[0], e[1], e[2], 4, 2);
    // The fixed word beside the name.
    scfont_sqput(e[5], 9, atr, 2, 17, 22, 13, 4, 2);
}
