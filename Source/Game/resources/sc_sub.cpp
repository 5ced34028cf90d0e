/*
 * Loads the score-screen sheet and draws text, numbers and cell blocks from it. Scrscreen_Init
 * must run first, since it fills the lists that the drawing routines select. Those routines set
 * list, blend and palette, then go through fill, which writes the shared scrscrntex corners, and a
 * draw call. A second path stores cells in sa_frame without drawing: the put2 routines write it,
 * sc_clear and sq_paint_chenge alter it, and Sa_frame_Write draws what it holds.
 */
#include "Source/Game/resources/sc_sub.h"

#include <cstring>

#include "Host/kernel/host_fatal.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "UlmSDK/common/plcommon.h"
#include "UlmSDK/ps2/flps2file.h"

// Four views of one texture set, each paired with its own palette record.
PPG_LIST ppgScrList, ppgScrListFace, ppgScrListShot, ppgScrListOpt;
// Scratch corners shared by the sprite routines; each fill overwrites them, so they hold nothing
// between draws.
NJS_TEX_VERTEX scrscrntex[4];
// The head-up map: screen rows 25 to 27 by 48 columns, 24 for each side. An atr of 0 marks an
// empty cell.
SA_FRAME sa_frame[3][48];

s16 letter_counter;
s16 letter_ptr;
u8 letter_stack[64];

namespace {

constexpr u16 kSheetFile = 10;
// Texture 6 is drawn by the training and title screens, so the set has room
// for seven numbers although the sheet's own cells use six.
constexpr s32 kSheetTextures = 7;
constexpr s32 kSheetSections = 4;
constexpr u32 kWhite = 0xFFFFFFFFu;
constexpr u32 kWhites[4] = {kWhite, kWhite, kWhite, kWhite};

}  // namespace

// High nibble blank columns at the left, low nibble at the right.
const u8 ascProData[128] = {
    0x00, 0x12, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 0-15
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 16-31
    0x22, 0x13, 0x12, 0x00, 0x00, 0x00, 0x00, 0x22, 0x22, 0x22, 0x01, 0x01, 0x22, 0x01, 0x22, 0x00,  // 32-47
    0x00, 0x12, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x22, 0x22, 0x11, 0x00, 0x11, 0x00,  // 48-63
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x22, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 64-79
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0x00, 0x11, 0x01, 0x00,  // 80-95
    0x22, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x22, 0x02, 0x00, 0x22, 0x00, 0x00, 0x00,  // 96-111
    0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x12, 0x23, 0x21, 0x00, 0x21,  // 112-127
};

// Corner colours by colour set, with alpha in the top byte; callers must pass a set from 0 to 10.
const u32 bigger_col_tbl[11][4] = {
    {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0xFF888888, 0xFF888888, 0xFF888888, 0xFF888888},
    {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0x86FFFFFF, 0x86FFFFFF, 0x86FFFFFF, 0x86FFFFFF},
    {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000}, {0xA6FFFFFF, 0xA6FFFFFF, 0xA6FFFFFF, 0xA6FFFFFF},
    {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000}, {0xB8FFFFFF, 0xB8FFFFFF, 0xB8FFFFFF, 0xB8FFFFFF},
    {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000}, {0xB8FFFF00, 0xB8FFFF00, 0xB8FFFF00, 0xB8FFFF00},
    {0xFFCCAA00, 0xFFCCAA00, 0xFFCCAA00, 0xFFCCAA00},
};

// Attribute and texture for each cell list. 141 and 140 are 13 and 12 with the 0x80 mirror bit
// added.
const u8 sa_ram_vram_col[8][2] = {{13, 0}, {141, 0}, {12, 0}, {140, 0}, {13, 0}, {141, 0}, {15, 4}, {15, 4}};

// Letter n of a ranking name is sheet cell (n mod 16, 22 + n / 16).
const u8 rankname_pos_tbl[48][2] = {
    {0, 22}, {1, 22}, {2, 22}, {3, 22}, {4, 22}, {5, 22}, {6, 22}, {7, 22},
    {8, 22}, {9, 22}, {10, 22}, {11, 22}, {12, 22}, {13, 22}, {14, 22}, {15, 22},
    {0, 23}, {1, 23}, {2, 23}, {3, 23}, {4, 23}, {5, 23}, {6, 23}, {7, 23},
    {8, 23}, {9, 23}, {10, 23}, {11, 23}, {12, 23}, {13, 23}, {14, 23}, {15, 23},
    {0, 24}, {1, 24}, {2, 24}, {3, 24}, {4, 24}, {5, 24}, {6, 24}, {7, 24},
    {8, 24}, {9, 24}, {10, 24}, {11, 24}, {12, 24}, {13, 24}, {14, 24}, {15, 24},
};

namespace {

// The list, filter and blend every routine draws with.
void prepare(PPG_LIST* list) {
    ppgSetupCurrentDataList(list);
    setFilterMode(0);
    njColorBlendingMode(0, 1);
}

// Texture coordinates of texels [t0, t1): texel centres, swapped and taken
// from the other side of the centre when mirrored.
void texels(f32 t0, f32 t1, bool mirror, f32* a, f32* b) {
    if (mirror) {
        *a = (t1 - 0.5f) / 256.0f;
        *b = (t0 - 0.5f) / 256.0f;
    } else {
        *a = (t0 + 0.5f) / 256.0f;
        *b = (t1 + 0.5f) / 256.0f;
    }
}

// Fills scrscrntex with the rectangle of w x h picture pixels at (x, y),
// zoomed, over texels (u, v) .. (u + tw, v + th); corners 0 top left,
// 1 top right, 2 bottom left, 3 bottom right.
void fill(f32 x, f32 y, f32 w, f32 h, f32 u, f32 v, f32 tw, f32 th, bool mirrorX, bool mirrorY, u16 priority,
          const u32* cols) {
    f32 u0, u1, v0, v1;
    texels(u, u + tw, mirrorX, &u0, &u1);
    texels(v, v + th, mirrorY, &v0, &v1);
    const f32 x0 = x * Frame_Zoom_X, x1 = (x + w) * Frame_Zoom_X;
    const f32 y0 = y * Frame_Zoom_Y, y1 = (y + h) * Frame_Zoom_Y;
    // The mask keeps a priority of 128 or more from reading past PrioBase; it wraps round instead.
    const f32 z = PrioBase[priority & 127];
    const f32 xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    const f32 us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) scrscrntex[i] = NJS_TEX_VERTEX{xs[i], ys[i], z, us[i], vs[i], cols[i]};
}

// In atr, bit 0x80 mirrors left to right and 0x40 top to bottom. The low six bits are the palette,
// which callers have to select beforehand because it is not set here.
void sprite(f32 x, f32 y, f32 w, f32 h, s32 page, f32 u, f32 v, f32 tw, f32 th, u32 atr, u16 priority,
            const u32* cols = kWhites) {
    fill(x, y, w, h, u, v, tw, th, (atr & 0x80) != 0, (atr & 0x40) != 0, priority, cols);
    njDrawSprite(scrscrntex, 4, page);
}

// A block of w x h sheet cells at screen cell (x, y) in the current list.
void block(s32 x, s32 y, u32 atr, s32 page, s32 cx, s32 cy, s32 w, s32 h, u16 priority) {
    sprite(8.0f * x, 8.0f * y, 8.0f * w, 8.0f * h, page, 8.0f * cx, 8.0f * cy, 8.0f * w, 8.0f * h, atr, priority);
}

// A glyph of the 8 x 8 font: code n is cell (n & 15, n >> 4) of texture 1,
// 16 cells to the right.
void glyph(f32 x, f32 y, f32 w, f32 skip, u8 n, u32 atr, u16 priority, const u32* cols = kWhites) {
    sprite(x, y, w, 8.0f, 1, 128.0f + 8.0f * (n & 15) + skip, 8.0f * (n >> 4), w, 8.0f, atr, priority, cols);
}

s32 proLeft(u8 n) { return ascProData[n & 127] >> 4; }
// The width left once the blank columns on both sides are taken off. '!' is 0x13, one blank left
// and three right, so it advances 8 - 1 - 3 = 4 pixels.
s32 proAdvance(u8 n) { return 8 - (ascProData[n & 127] >> 4) - (ascProData[n & 127] & 15); }

// Hundreds, tens and units, and which of them show at a size: leading
// zeros stay blank, except that a hundreds digit forces the tens.
struct Digits {
    s32 d[3];
    bool show[3];
};
// 105 at size 3 shows 1, 0 and 5, the hundreds digit forcing the zero; 5 at size 3 shows only the
// 5. At size 2 the hundreds are dropped, so 105 shows just 5. Values must lie in 0-999, because
// the hundreds digit is not limited to 9 and a negative value passes both loops into the units.
Digits splitDec(s32 value, s32 size) {
    Digits r{{0, 0, 0}, {false, false, false}};
    while (value >= 100) {
        value -= 100;
        ++r.d[0];
    }
    while (value >= 10) {
        value -= 10;
        ++r.d[1];
    }
    r.d[2] = value;
    if (size <= 0) return r;
    r.show[2] = true;
    const bool forced = size == 3 && r.d[0] != 0;
    r.show[0] = forced;
    r.show[1] = forced || (size >= 2 && r.d[1] != 0);
    return r;
}

// Turns a screen cell into its place in the map, or null outside it, so the routines built on it
// clip cell by cell and need no range checks of their own.
SA_FRAME* mapCell(s32 x, s32 y) {
    // Lists and callers outside the map's rows would write past it.
    if (x < 0 || x >= 48 || y < 25 || y > 27) return nullptr;
    return &sa_frame[y - 25][x];
}

// A chunk stream of whole chunks up to "pEND", holding one to seven
// textures and four palette sections.
bool sheetIntact(const u8* src, u32 size) {
    u32 textures = 0, sections = 0;
    if (!ppgCountChunks(src, size, &textures, &sections)) return false;
    return textures >= 1 && textures <= static_cast<u32>(kSheetTextures) && sections >= kSheetSections;
}

// Never returns, which is why its callers carry on below without a further test.
[[noreturn]] void pictureNotRead(const char* log_line, const char* why) {
    flLogOut("%s", log_line);
    hostFatalStop(why);
}

}  // namespace

// Returns only with a file that passed the intact check; any failure stops the program with the
// matching message. The memory key in the result then belongs to the caller, who gives it back
// with Push_ramcnt_key once the data has been used.
Picture_File Load_Picture_File(u16 file, u8 group, bool (*intact)(const u8* src, u32 size), const char* log_line,
                               const char* missing, const char* damaged) {
    if (!fileInArchive(file)) pictureNotRead(log_line, missing);
    Picture_File f{nullptr, 0, 0};
    f.size = load_it_use_any_key2(file, &f.adrs, &f.key, 2, group);
    if (f.size == 0 || !intact(static_cast<const u8*>(f.adrs), f.size)) {
        // A size of 0 means nothing was loaded, so there is a key to give back only when the file
        // arrived but failed the check.
        if (f.size != 0) Push_ramcnt_key(f.key);
        pictureNotRead(log_line, damaged);
    }
    return f;
}

// The lists are filled before anything is loaded, as they only point at the texture and palette
// records. Those records are then set up from the file in memory, and the file is let go at the
// end.
void Scrscreen_Init() {
    ppgScrList = PPG_LIST{&ppgScrTex, &ppgScrPal};
    ppgScrListFace = PPG_LIST{&ppgScrTex, &ppgScrPalFace};
    ppgScrListShot = PPG_LIST{&ppgScrTex, &ppgScrPalShot};
    ppgScrListOpt = PPG_LIST{&ppgScrTex, &ppgScrPalOpt};
    ppgSetupCurrentDataList(&ppgScrList);

    const auto [adrs, size, key] =
        Load_Picture_File(kSheetFile, 0, sheetIntact, "スコアスクリーン用のテクスチャが読み込めませんでした。\n",
                          "Scrscreen_Init: the archive holds no score-screen sheet (file 10)",
                          "Scrscreen_Init: the score-screen sheet (file 10) is damaged");

    PPG_PALETTE* sections[kSheetSections] = {&ppgScrPal, &ppgScrPalFace, &ppgScrPalShot, &ppgScrPalOpt};
    for (s32 s = kSheetSections - 1; s >= 0; --s) ppgSetupPalChunk(sections[s], adrs, size, 0, s);
    ppgSetupTexChunk_1st(&ppgScrTex, adrs, size, 0, kSheetTextures, 0, 0);
    const s32 textures = ppgScrTex.textures;
    // The set-up runs in stages, and the second is finished for every texture before the third
    // begins. The count comes from the set itself, so a sheet with fewer than seven textures is
    // handled.
    for (s32 i = 0; i < textures; ++i) ppgSetupTexChunk_2nd(&ppgScrTex, i);
    for (s32 i = 0; i < textures; ++i) ppgSetupTexChunk_3rd(&ppgScrTex, i, 1);

    // The file's memory goes back only after the last palette and texture stage; adrs must not be
    // read below this line.
    Push_ramcnt_key(key);
    // The main list's release covers the texture set and section 0.
    ppgSourceDataReleased(&ppgScrList);
    for (s32 s = 1; s < kSheetSections; ++s) ppgPalSrcDataReleased(sections[s]);
    // Start with an empty map, so that no cells from earlier appear on the first draw.
    Sa_frame_Clear();
}

// ---------------------------------------------------------------------------
// Text and numbers

namespace {
// The fixed-width font; `commaDrop` draws ',' 2 pixels lower.
void putFixed(u16 x, u16 y, u8 atr, const char* str, u16 priority, bool commaDrop) {
    if (No_Trans) return;
    prepare(&ppgScrList);
    njSetPaletteBankNumG(0, atr & 0x3F);
    f32 px = 8.0f * x;
    for (; *str != '\0'; ++str, px += 8.0f) {
        const u8 n = static_cast<u8>(*str);
        glyph(px, 8.0f * y + (commaDrop && n == ',' ? 2.0f : 0.0f), 8.0f, 0.0f, n, atr, priority);
    }
}
}  // namespace

void SSPutStr(u16 x, u16 y, u8 atr, const char* str) { putFixed(x, y, atr, str, 2, true); }

void SSPutStr2(u16 x, u16 y, u8 atr, const char* str) { putFixed(x, y, atr, str, 1, false); }

s16 SSGetDrawSizePro(const char* str) {
    s32 w = 0;
    for (; *str != '\0'; ++str) w += proAdvance(static_cast<u8>(*str));
    return static_cast<s16>(w);
}

// x and y are pixels here. With flag set, x is the full width to centre in, not the middle: x 384
// and a string 100 wide start at 142. The start is returned even when drawing is off, so a
// caller's layout does not depend on No_Trans.
s16 SSPutStrPro(u16 flag, u16 x, u16 y, u8 atr, u32 vtxcol, const char* str) {
    s32 start = x;
    if (flag) start = (static_cast<s32>(x) - SSGetDrawSizePro(str)) / 2;
    if (No_Trans) return static_cast<s16>(start);
    prepare(&ppgScrList);
    njSetPaletteBankNumG(0, atr & 0x3F);
    const u32 cols[4] = {vtxcol, vtxcol, vtxcol, vtxcol};
    f32 px = static_cast<f32>(start);
    for (; *str != '\0'; ++str) {
        const u8 n = static_cast<u8>(*str) & 127;
        const f32 w = static_cast<f32>(proAdvance(n));
        // The glyph is cut to its inked width and px moves by that same width, so neighbouring
        // letters touch without blank columns overlapping.
        glyph(px, y + (n == ',' ? 2.0f : 0.0f), w, static_cast<f32>(proLeft(n)), n, atr, 2, cols);
        px += w;
    }
    return static_cast<s16>(start);
}

// Position is in pixels and sc scales the 8-pixel cell: at sc 2 a letter takes 16 pixels. '$' is
// not drawn but leaves half a cell, 8 pixels at that scale.
void SSPutStr_Bigger(s16 x, s16 y, s16 atr, const char* str, f32 sc, s16 colset, u16 priority) {
    if (No_Trans) return;
    prepare(&ppgScrList);
    njSetPaletteBankNumG(0, atr & 0x3F);
    const f32 size = 8.0f * sc;
    f32 px = x;
    for (; *str != '\0'; ++str) {
        const u8 n = static_cast<u8>(*str);
        if (n == '$') {
            px += 4.0f * sc;
            continue;
        }
        sprite(px, y, size, size, 1, 128.0f + 8.0f * (n & 15), 8.0f * (n >> 4), 8.0f, 8.0f,
               static_cast<u32>(atr), priority, bigger_col_tbl[colset]);
        px += size;
    }
}

// x is the cell of the units digit; tens and hundreds go to its left, so numbers stay aligned on
// the right whatever their length.
void SSPutDec(u16 x, u16 y, u8 atr, u8 dec, u8 size) {
    if (No_Trans) return;
    prepare(&ppgScrList);
    njSetPaletteBankNumG(0, atr & 0x3F);
    const Digits d = splitDec(dec, size);
    for (s32 i = 2; i >= 0; --i)
        if (d.show[i]) glyph(8.0f * (x - (2 - i)), 8.0f * y, 8.0f, 0.0f, static_cast<u8>(d.d[i]), atr, 2);
}

// Also placed by its units digit, but in pixels and with digits 11 wide. These come from a strip
// on texture 4 at v 200, where digit 3 starts at u 33.
void SSPutDec3(s16 x, s16 y, s16 atr, s16 dec, s16 size, s16 colset, u16 priority) {
    if (No_Trans) return;
    prepare(&ppgScrList);
    njSetPaletteBankNumG(0, atr & 0x3F);
    const Digits d = splitDec(dec, size);
    for (s32 i = 2; i >= 0; --i)
        if (d.show[i])
            sprite(static_cast<f32>(x - 11 * (2 - i)), y, 11.0f, 8.0f, 4, 11.0f * d.d[i], 200.0f, 11.0f, 8.0f,
                   static_cast<u32>(atr), priority, bigger_col_tbl[colset]);
}

// chr is a sheet column, not a character code: the digit is one cell wide and two high, from row 6
// of texture 0.
void score8x16_put(u16 x, u16 y, u8 atr, u8 chr) {
    if (No_Trans) return;
    prepare(&ppgScrList);
    njSetPaletteBankNumG(0, atr & 0x3F);
    block(x, y, atr, 0, chr, 6, 1, 2, 2);
}

// Digits are two cells wide, so chr 3 starts at column 6 of texture 2.
void score16x24_put(u16 x, u16 y, u8 atr, u8 chr) {
    if (No_Trans) return;
    prepare(&ppgScrList);
    njSetPaletteBankNumG(0, atr & 0x3F);
    block(x, y, atr, 2, 2 * chr, 6, 2, 3, 2);
}

// ---------------------------------------------------------------------------
// Cells and blocks

void scfont_put(u16 x, u16 y, u8 atr, u8 page, u8 cx, u8 cy, u16 priority) {
    if (No_Trans) return;
    prepare(&ppgScrList);
    njSetPaletteBankNumG(0, atr & 0x3F);
    block(x, y, atr, page, cx, cy, 1, 1, priority);
}

void scfont_sqput(u16 x, u16 y, u8 atr, u8 page, u8 cx, u8 cy, u8 w, u8 h, u16 priority) {
    if (No_Trans) return;
    prepare(&ppgScrList);
    njSetPaletteBankNumG(0, atr & 0x3F);
    block(x, y, atr, page, cx, cy, w, h, priority);
}

// Everything is in pixels and texels rather than cells, and the size serves both, so the picture
// is drawn one to one before the zoom.
void scfont_sqput3(s16 x, s16 y, s16 atr, s16 page, s16 u, s16 v, s16 w, s16 h, s16 colset, u16 priority) {
    if (No_Trans) return;
    prepare(&ppgScrList);
    njSetPaletteBankNumG(0, atr & 0x3F);
    fill(x, y, w, h, u, v, w, h, (atr & 0x80) != 0, (atr & 0x40) != 0, priority, bigger_col_tbl[colset]);
    njDrawTexture(scrscrntex, 4, page);
}

// The attribute is 16 bits wide to make room for palette numbers above 63: mirror flags sit in
// 0x8000 and 0x4000, the palette in the low 14 bits. The list and filter are left as they are, so
// the caller must set them first.
void scfont_sqput_face(u16 x, u16 y, u16 atr, u8 page, u8 cx, u8 cy, u8 w, u8 h, u16 priority) {
    if (No_Trans) return;
    njColorBlendingMode(0, 1);
    njSetPaletteBankNumG(0, atr & 0x3FFF);
    fill(8.0f * x, 8.0f * y, 8.0f * w, 8.0f * h, 8.0f * cx, 8.0f * cy, 8.0f * w, 8.0f * h, (atr & 0x8000) != 0,
         (atr & 0x4000) != 0, priority, kWhites);
    njDrawSprite(scrscrntex, 4, page);
}

// Side 1 starts 27 columns to the right of side 0: place 0 is column 13 or 40. letter must be
// below 48, the size of the position table.
void naming_set(u8 side, u8 place, u8 atr, u8 letter) {
    scfont_put(static_cast<u16>(27 * side + place + 13), 0, atr, 0, rankname_pos_tbl[letter][0],
               rankname_pos_tbl[letter][1], 2);
}

// ---------------------------------------------------------------------------
// The head-up cell map

void Sa_frame_Clear() { std::memset(sa_frame, 0, sizeof sa_frame); }

// Clears the 24 columns of one side in all three rows and leaves the other side's cells alone.
void Sa_frame_Clear2(u8 side) {
    for (auto& row : sa_frame) std::memset(&row[24 * (side & 1)], 0, 24 * sizeof(SA_FRAME));
}

// Stores the cell whether or not this step draws, so the map stays correct through steps with
// No_Trans set.
void scfont_put2(u8 x, u8 y, u8 atr, u8 page, u8 cx, u8 cy) {
    if (SA_FRAME* c = mapCell(x, y)) *c = SA_FRAME{atr, page, cx, cy};
}

void scfont_sqput2(u8 x, u8 y, u8 atr, u8 inverse, u8 page, u8 cx, u8 cy, u8 w, u8 h) {
    for (s32 r = 0; r < h; ++r)
        for (s32 i = 0; i < w; ++i) {
            // Inverse only reverses the order of the columns: cx 4 and w 3 store 6, 5, 4. For a
            // true mirror image atr must also carry 0x80, which flips each cell.
            const s32 sx = inverse ? cx + w - 1 - i : cx + i;
            if (SA_FRAME* c = mapCell(x + i, y + r))
                *c = SA_FRAME{atr, page, static_cast<u8>(sx), static_cast<u8>(cy + r)};
        }
}

// Both corners are included, and an x1 or y1 below its start clears nothing.
void sc_clear(u8 x0, u8 y0, u8 x1, u8 y1) {
    for (s32 y = y0; y <= y1; ++y)
        for (s32 x = x0; x <= x1; ++x)
            if (SA_FRAME* c = mapCell(x, y)) *c = SA_FRAME{};
}

// Changes only the attribute and keeps the picture of each cell. An atr of 0 hides the block,
// since Sa_frame_Write skips such cells, and a later non-zero atr brings it back.
void sq_paint_chenge(u8 x, u8 y, u8 w, u8 h, u8 atr) {
    for (s32 r = 0; r < h; ++r)
        for (s32 i = 0; i < w; ++i)
            if (SA_FRAME* c = mapCell(x + i, y + r)) c->atr = atr;
}

// A list's cells start with their count, followed by pairs of sheet column and row, while pos
// holds the matching pairs of screen column and row. The colour table limits list to 0-7.
void sc_ram_to_vram(s8 list) {
    const SC_CELL_LIST& l = sc_ram_vram_tbl[list];
    const u8 count = l.cells[0];
    for (u32 i = 0; i < count; ++i)
        scfont_put2(l.pos[2 * i], l.pos[2 * i + 1], sa_ram_vram_col[list][0], sa_ram_vram_col[list][1],
                    l.cells[1 + 2 * i], l.cells[2 + 2 * i]);
}

// Draws the list directly, shifted by (dx, dy), without touching the map. Only the texture comes
// from the table; the caller's atr replaces the table's.
void sc_ram_to_vram_opc(s8 list, s16 dx, s16 dy, u8 atr) {
    const SC_CELL_LIST& l = sc_ram_vram_tbl[list];
    const u8 count = l.cells[0];
    for (u32 i = 0; i < count; ++i)
        scfont_put(static_cast<u16>(l.pos[2 * i] + dx), static_cast<u16>(l.pos[2 * i + 1] + dy), atr,
                   sa_ram_vram_col[list][1], l.cells[1 + 2 * i], l.cells[2 + 2 * i], 3);
}

// Draws the map and leaves it unchanged, so cells stay on screen from step to step until they are
// cleared or overwritten. A side whose gauge display is switched off is skipped but keeps its
// cells.
void Sa_frame_Write() {
    if (No_Trans || !omop_cockpit) return;
    ppgSetupCurrentDataList(&ppgScrList);
    for (s32 side = 0; side < 2; ++side) {
        if (!omop_sa_bar_disp[side]) continue;
        for (s32 r = 0; r < 3; ++r)
            for (s32 x = 24 * side; x < 24 * side + 24; ++x) {
                const SA_FRAME& c = sa_frame[r][x];
                if (c.atr != 0) scfont_put(static_cast<u16>(x), static_cast<u16>(25 + r), c.atr, c.page, c.cx, c.cy, 2);
            }
    }
}
