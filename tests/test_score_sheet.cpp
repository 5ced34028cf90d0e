/*
 * Drives the drawing routines that take their glyphs and blocks from the score sheet, and the
 * loader of that sheet. Each test calls a routine with chosen arguments and then reads back the
 * quads it left: screen corners, texel coordinates, texture word, depth and colour. Some routines
 * draw at once, while others store cells in sa_frame, which become quads when Sa_frame_Write runs.
 * Quads pile up from call to call, so a test that draws again calls clearDrawn first. The last
 * suite leaves the sheet unloaded, alters its archive entry and expects the loader to stop with a
 * logged message.
 */
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Source/Game/flow/SysDir.h"
#include "sheet_fixture.h"

namespace {

// Left edges of the textured quads drawn.
std::vector<f32> lefts(const std::vector<sheet_fixture::Quad>& qs) {
    std::vector<f32> out;
    // Draw order is kept, so comparing the result with a literal list checks the number of quads
    // and their sequence as well as their positions.
    for (const sheet_fixture::Quad& q : qs) out.push_back(q.x0());
    return out;
}

class ScoreSheetTest : public SheetTest {};

TEST_F(ScoreSheetTest, SheetGivesSevenTexturesAndFourSections) {
    for (s32 t = 0; t < 7; ++t) EXPECT_NE(texHandle(t), 0) << "texture " << t;
    // The order here must match kSectionPalettes and the lists array below, since the three are
    // compared by the same index.
    PPG_PALETTE* sections[4] = {&ppgScrPal, &ppgScrPalFace, &ppgScrPalShot, &ppgScrPalOpt};
    for (s32 s = 0; s < 4; ++s) {
        EXPECT_EQ(sections[s]->total, sheet_fixture::kSectionPalettes[s]) << "section " << s;
        // Looks at the last palette of the section, which shows that the handles were filled up to
        // the stated total and not just at the start.
        EXPECT_NE(palHandle(*sections[s], sections[s]->total - 1), 0) << "section " << s;
    }
    const PPG_LIST* lists[4] = {&ppgScrList, &ppgScrListFace, &ppgScrListShot, &ppgScrListOpt};
    for (s32 s = 0; s < 4; ++s) {
        EXPECT_EQ(lists[s]->tex, &ppgScrTex);
        EXPECT_EQ(lists[s]->pal, sections[s]);
    }
    // The load must end with the main list current, because the text and cell routines in the
    // tests below are called without choosing a list first.
    EXPECT_EQ(ppg_w.cur, &ppgScrList);
    // The file's memory key and its source data are given back.
    EXPECT_EQ(ppgScrTex.srcAdrs, nullptr);
    EXPECT_EQ(ppgScrPalFace.srcAdrs, nullptr);
}

// A cell: its screen rectangle (zoomed), texel centres swapped when
// mirrored, the palette of atr's low bits, the depth of its priority.
TEST_F(ScoreSheetTest, CellIsPlacedCutMirroredAndZoomed) {
    // Bit 0x80 mirrors left to right and 0x40 top to bottom, while the low bits give palette 5 in
    // each row. Unmirrored, cell column 5 spans texels 40 to 48, read at 40.5 and 48.5. Mirrored,
    // both edges step back half a texel instead, to 47.5 and 39.5, so that the same eight texels
    // are sampled in reverse.
    struct Case {
        u8 atr;
        f32 zoom;
        f32 u0, u1, v0, v1;
    };
    const Case cases[] = {
        {0x05, 1.0f, 40.5f, 48.5f, 48.5f, 56.5f},
        {0x85, 1.0f, 47.5f, 39.5f, 48.5f, 56.5f},
        {0x45, 1.0f, 40.5f, 48.5f, 55.5f, 47.5f},
        {0x05, 1.5f, 40.5f, 48.5f, 48.5f, 56.5f},
    };
    for (const Case& c : cases) {
        clearDrawn();
        // Zoom scales the screen rectangle and leaves the texels alone: at 1.5 the cell at column
        // 3 covers x 36 to 48 with the same u and v as at 1.0.
        Frame_Zoom_X = Frame_Zoom_Y = c.zoom;
        scfont_put(3, 4, c.atr, 2, 5, 6, 7);
        const auto qs = texturedQuads();
        ASSERT_EQ(qs.size(), 1u);
        const sheet_fixture::Quad& q = qs[0];
        EXPECT_FLOAT_EQ(q.x0(), 24 * c.zoom);
        EXPECT_FLOAT_EQ(q.y0(), 32 * c.zoom);
        EXPECT_FLOAT_EQ(q.x1(), 32 * c.zoom);
        EXPECT_FLOAT_EQ(q.y1(), 40 * c.zoom);
        EXPECT_FLOAT_EQ(q.u0(), c.u0) << int(c.atr);
        EXPECT_FLOAT_EQ(q.u1(), c.u1) << int(c.atr);
        EXPECT_FLOAT_EQ(q.v0(), c.v0) << int(c.atr);
        EXPECT_FLOAT_EQ(q.v1(), c.v1) << int(c.atr);
        EXPECT_EQ(q.texWord, texWord(2, ppgScrPal, 5));
        EXPECT_FLOAT_EQ(q.z(), depth(7));
        EXPECT_EQ(q.col, 0xFFFFFFFFu);
    }
}

TEST_F(ScoreSheetTest, FixedFontWalksTheStringAndDropsTheComma) {
    // Column 2 and row 3 are in cells of 8 pixels, so 'A' stands at y 24 and the comma at x 24.
    // The comma is dropped 2 pixels, to y 26.
    SSPutStr(2, 3, 4, "A,");
    auto qs = texturedQuads();
    ASSERT_EQ(qs.size(), 2u);
    // 'A' (65) is cell (1, 4) of the font's half of texture 1.
    EXPECT_FLOAT_EQ(qs[0].u0(), 136.5f);
    // Sixteen glyphs make a row: 65 is 4 * 16 + 1, hence v 4 * 8 and u 128 + 8, each with half a
    // texel added.
    EXPECT_FLOAT_EQ(qs[0].v0(), 32.5f);
    EXPECT_FLOAT_EQ(qs[0].y0(), 24);
    EXPECT_FLOAT_EQ(qs[1].x0(), 24);
    EXPECT_FLOAT_EQ(qs[1].y0(), 26);
    EXPECT_EQ(qs[0].texWord, texWord(1, ppgScrPal, 4));
    EXPECT_FLOAT_EQ(qs[0].z(), depth(2));
    // The second routine keeps the comma in line, at priority 1.
    clearDrawn();
    SSPutStr2(2, 3, 4, "A,");
    qs = texturedQuads();
    ASSERT_EQ(qs.size(), 2u);
    EXPECT_FLOAT_EQ(qs[1].y0(), 24);
    EXPECT_FLOAT_EQ(qs[1].z(), depth(1));
}

TEST_F(ScoreSheetTest, ProportionalTextIsCentredAndCutToItsWidths) {
    // Twelve full glyphs and an 'i' (2 blank columns each side): 100 pixels.
    const char* text = "AAAAAAAAAAAAi";
    // The widths are 12 * 8 for the capitals and 8 - 2 - 2 = 4 for the 'i'.
    ASSERT_EQ(SSGetDrawSizePro(text), 100);
    // With the flag set, the second argument is the width to centre in: (384 - 100) / 2 = 142,
    // which is also the returned start.
    EXPECT_EQ(SSPutStrPro(1, 384, 50, 0, 0x80FFFFFF, text), 142);
    const auto qs = texturedQuads();
    ASSERT_EQ(qs.size(), 13u);
    EXPECT_FLOAT_EQ(qs[0].x0(), 142);
    EXPECT_FLOAT_EQ(qs[1].x0(), 150);
    const sheet_fixture::Quad& i = qs[12];
    // The twelve capitals take 96 pixels, so the 'i' starts at 142 + 96 = 238. Its blank columns
    // are cut from the quad as well as from the advance.
    EXPECT_FLOAT_EQ(i.x0(), 238);
    EXPECT_FLOAT_EQ(i.x1(), 242);
    // 'i' (105) is cell (9, 6): texels 128 + 72 + 2 to 4 further.
    EXPECT_FLOAT_EQ(i.u0(), 202.5f);
    EXPECT_FLOAT_EQ(i.u1(), 206.5f);
    EXPECT_EQ(i.col, 0x80FFFFFFu);
    // Without the flag x is the start.
    clearDrawn();
    EXPECT_EQ(SSPutStrPro(0, 30, 50, 0, 0xFFFFFFFF, "1,"), 30);
    const auto two = texturedQuads();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_FLOAT_EQ(two[1].x0(), 35);  // '1' advances 5
    EXPECT_FLOAT_EQ(two[1].y0(), 52);
    // The two codes differ in the top bit alone and must measure the same. Where char is signed,
    // 0x81 arrives as a negative number, so it cannot index a width table as it stands.
    EXPECT_EQ(SSGetDrawSizePro("\x81"), SSGetDrawSizePro("\x01"));
}

TEST_F(ScoreSheetTest, DecimalShowsNoLeadingZerosButHundredsForceTens) {
    struct Case {
        u8 value, size;
        std::vector<f32> u0;  // the font cells' left texels, units first
    };
    // The digits are cells 0 to 9 of the font's first row, not the ASCII positions, which is why
    // v0 below is 0.5 for each of them.
    auto digit = [](s32 d) { return 128.5f + 8 * d; };
    // The size caps how many places may show. For 105 at size 3 the hundreds digit forces the zero
    // in the tens; at size 2 there is no hundreds digit, the zero counts as leading and just the 5
    // is drawn. The units show even for 0, unless the size is 0.
    const Case cases[] = {
        {7, 3, {digit(7)}},
        {105, 3, {digit(5), digit(0), digit(1)}},
        {105, 2, {digit(5)}},
        {125, 2, {digit(5), digit(2)}},
        {40, 1, {digit(0)}},
        {0, 3, {digit(0)}},
        {255, 0, {}},
    };
    for (const Case& c : cases) {
        clearDrawn();
        SSPutDec(20, 5, 3, c.value, c.size);
        const auto qs = texturedQuads();
        ASSERT_EQ(qs.size(), c.u0.size()) << int(c.value) << " size " << int(c.size);
        for (size_t k = 0; k < qs.size(); ++k) {
            EXPECT_FLOAT_EQ(qs[k].u0(), c.u0[k]) << int(c.value);
            EXPECT_FLOAT_EQ(qs[k].v0(), 0.5f);
            // The given column is that of the units, and each higher place goes one cell to the
            // left: 160, 152, 144 for three digits.
            EXPECT_FLOAT_EQ(qs[k].x0(), 8.0f * (20 - static_cast<s32>(k))) << int(c.value);
        }
    }
    // The 11 x 8 digits of texture 4 in a colour set.
    clearDrawn();
    // These digits are 11 pixels wide, so the places stand at 100, 89 and 78, and the 5 of the
    // units starts at texel 5 * 11 = 55. The value 305 would not fit the u8 of the routine above.
    SSPutDec3(100, 60, 2, 305, 3, 9, 5);
    const auto qs = texturedQuads();
    ASSERT_EQ(qs.size(), 3u);
    EXPECT_EQ(lefts(qs), (std::vector<f32>{100, 89, 78}));
    EXPECT_FLOAT_EQ(qs[0].u0(), 55.5f);
    EXPECT_FLOAT_EQ(qs[0].x1(), 111);
    EXPECT_FLOAT_EQ(qs[0].v0(), 200.5f);
    EXPECT_EQ(qs[0].col, 0xB8FFFF00u);
    EXPECT_EQ(qs[0].texWord, texWord(4, ppgScrPal, 2));
    EXPECT_FLOAT_EQ(qs[0].z(), depth(5));
}

TEST_F(ScoreSheetTest, ScaledTextLeavesHalfAGlyphForADollar) {
    // At scale 2 a glyph is 16 pixels wide. 'A' covers 10 to 26, the dollar makes no quad and
    // advances 8, so 'B' starts at 34.
    SSPutStr_Bigger(10, 20, 0, "A$B", 2.0f, 3, 9);
    const auto qs = texturedQuads();
    ASSERT_EQ(qs.size(), 2u);
    EXPECT_EQ(lefts(qs), (std::vector<f32>{10, 34}));
    EXPECT_FLOAT_EQ(qs[0].x1(), 26);
    EXPECT_FLOAT_EQ(qs[0].y1(), 36);
    EXPECT_EQ(qs[0].col, 0x86FFFFFFu);
    EXPECT_FLOAT_EQ(qs[1].z(), depth(9));
}

TEST_F(ScoreSheetTest, DigitBlocksAndNameLetters) {
    // The positions are in 8 pixel cells for both digit sizes: row 5 plus 16 pixels ends at 56,
    // and column 10 plus 16 ends at 96. The digit picks the texel column by its own width, 3 * 8 =
    // 24 and 4 * 16 = 64.
    score8x16_put(4, 5, 6, 3);
    score16x24_put(10, 2, 6, 4);
    naming_set(1, 2, 7, 20);
    const auto qs = texturedQuads();
    ASSERT_EQ(qs.size(), 3u);
    EXPECT_FLOAT_EQ(qs[0].u0(), 24.5f);
    EXPECT_FLOAT_EQ(qs[0].v0(), 48.5f);
    EXPECT_FLOAT_EQ(qs[0].y1(), 56);
    EXPECT_EQ(qs[0].texture(), texHandle(0));
    EXPECT_FLOAT_EQ(qs[1].u0(), 64.5f);
    EXPECT_FLOAT_EQ(qs[1].x1(), 96);
    EXPECT_FLOAT_EQ(qs[1].y1(), 40);
    EXPECT_EQ(qs[1].texture(), texHandle(2));
    // Letter 20 is sheet cell (4, 23), side 1 place 2 is screen cell 42.
    EXPECT_FLOAT_EQ(qs[2].x0(), 336);
    EXPECT_FLOAT_EQ(qs[2].y0(), 0);
    EXPECT_FLOAT_EQ(qs[2].u0(), 32.5f);
    EXPECT_FLOAT_EQ(qs[2].v0(), 184.5f);
}

TEST_F(ScoreSheetTest, BlocksDrawAsOneQuad) {
    // Three by two cells from sheet cell (4, 5) give texels 32 to 56. Bit 0x80 mirrors the block
    // as a whole, so the right edge 55.5 comes first.
    scfont_sqput(1, 2, 0x83, 3, 4, 5, 3, 2, 6);
    scfont_sqput3(50, 60, 0x02, 4, 10, 20, 30, 16, 10, 8);
    // The face routine takes its palette from the current list, so the list has to be switched
    // before the call.
    ppgSetupCurrentDataList(&ppgScrListFace);
    // Here the mirror flag is 0x8000 in place of 0x80, which leaves room for palette 200 in the
    // low byte.
    scfont_sqput_face(40, 3, 0x8000 | 200, 0, 16, 21, 5, 3, 2);
    const auto qs = texturedQuads();
    ASSERT_EQ(qs.size(), 3u);
    EXPECT_FLOAT_EQ(qs[0].x1(), 32);
    EXPECT_FLOAT_EQ(qs[0].y1(), 32);
    EXPECT_FLOAT_EQ(qs[0].u0(), 55.5f);  // mirrored: the block's right edge first
    EXPECT_FLOAT_EQ(qs[0].u1(), 31.5f);
    // Four free corners, in the first colour of the set.
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(qs[1].v[k].x, k % 2 ? 80 : 50);
    // Texture coordinates are fractions of 256 texels; the lower edge is 20 + 16 plus half a
    // texel.
    EXPECT_FLOAT_EQ(qs[1].t[3][1] * 256, 36.5f);
    EXPECT_EQ(qs[1].col, 0xFFCCAA00u);
    EXPECT_EQ(qs[1].texWord, texWord(4, ppgScrPal, 2));
    // The face routine draws from the list the caller chose.
    EXPECT_EQ(qs[2].texWord, texWord(0, ppgScrPalFace, 200));
    EXPECT_FLOAT_EQ(qs[2].u0(), 167.5f);
    EXPECT_FLOAT_EQ(qs[2].x1(), 360);
}

TEST_F(ScoreSheetTest, MapBlocksStoreCellsAndInverseTakesColumnsBackwards) {
    // The stored map starts at screen row 25, so rows 25 and 26 land in sa_frame[0] and
    // sa_frame[1]. With the inverse argument set, the three columns hold sheet columns 9, 8, 7,
    // matching the mirror bit in the attribute.
    scfont_sqput2(10, 25, 0x8D, 1, 2, 7, 4, 3, 2);
    for (s32 r = 0; r < 2; ++r)
        for (s32 i = 0; i < 3; ++i) {
            const SA_FRAME& c = sa_frame[r][10 + i];
            EXPECT_EQ(c.atr, 0x8D);
            EXPECT_EQ(c.page, 2);
            EXPECT_EQ(c.cx, 7 + 2 - i) << i;
            EXPECT_EQ(c.cy, 4 + r);
        }
    EXPECT_EQ(sa_frame[0][13].atr, 0);
    scfont_sqput2(20, 27, 5, 0, 0, 7, 4, 2, 1);
    EXPECT_EQ(sa_frame[2][20].cx, 7);
    EXPECT_EQ(sa_frame[2][21].cx, 8);

    // Repaints two columns of one row. The attribute alone changes, so column 11 still names sheet
    // column 8.
    sq_paint_chenge(11, 25, 2, 1, 12);
    EXPECT_EQ(sa_frame[0][10].atr, 0x8D);
    EXPECT_EQ(sa_frame[0][11].atr, 12);
    EXPECT_EQ(sa_frame[0][11].cx, 8);
    EXPECT_EQ(sa_frame[1][11].atr, 0x8D);
    // The second pair is the last column and row, not a size: (12, 26) is itself cleared.
    sc_clear(11, 25, 12, 26);
    EXPECT_EQ(sa_frame[0][10].atr, 0x8D);
    EXPECT_EQ(sa_frame[0][11].atr, 0);
    EXPECT_EQ(sa_frame[1][12].atr, 0);

    // Rows outside the map are not stored (nor written past it).
    scfont_put2(3, 24, 9, 0, 1, 1);
    scfont_put2(47, 27, 9, 0, 1, 1);
    EXPECT_EQ(sa_frame[2][47].atr, 9);
    // Clears one side: column 47 goes while column 20, in the other half, stays until
    // Sa_frame_Clear.
    Sa_frame_Clear2(1);
    EXPECT_EQ(sa_frame[2][47].atr, 0);
    EXPECT_EQ(sa_frame[2][20].atr, 5);
    Sa_frame_Clear();
    EXPECT_EQ(sa_frame[2][20].atr, 0);
}

TEST_F(ScoreSheetTest, CellListsGoToTheMapOrStraightToTheScreen) {
    sc_ram_to_vram(1);
    const SC_CELL_LIST& l = sc_ram_vram_tbl[1];
    ASSERT_EQ(l.cells[0], 14);
    for (s32 i = 0; i < 14; ++i) {
        // cells begins with the count and pos does not, so the pair for cell i is at 1 + 2 * i in
        // one and at 2 * i in the other.
        const SA_FRAME& c = sa_frame[l.pos[2 * i + 1] - 25][l.pos[2 * i]];
        EXPECT_EQ(c.atr, 141);
        EXPECT_EQ(c.page, 0);
        EXPECT_EQ(c.cx, l.cells[1 + 2 * i]);
        EXPECT_EQ(c.cy, l.cells[2 + 2 * i]);
    }
    EXPECT_GE(l.pos[0], 42);
    // This variant bypasses the map. It shifts the list by 1 column and -2 rows and replaces its
    // palette with 15.
    sc_ram_to_vram_opc(7, 1, -2, 15);
    const auto qs = texturedQuads();
    const SC_CELL_LIST& t = sc_ram_vram_tbl[7];
    ASSERT_EQ(qs.size(), t.cells[0]);
    EXPECT_FLOAT_EQ(qs[0].x0(), 8.0f * (t.pos[0] + 1));
    EXPECT_FLOAT_EQ(qs[0].y0(), 8.0f * (t.pos[1] - 2));
    EXPECT_EQ(qs[0].texWord, texWord(4, ppgScrPal, 15));
    EXPECT_FLOAT_EQ(qs[0].z(), depth(3));
}

TEST_F(ScoreSheetTest, MapIsDrawnOnlyForShownSides) {
    omop_cockpit = 1;
    scfont_put2(2, 25, 3, 0, 1, 1);
    scfont_put2(30, 27, 4, 2, 1, 1);
    struct Case {
        s16 shown0, shown1;
        std::vector<f32> x;
    };
    const Case cases[] = {{1, 1, {16, 240}}, {0, 1, {240}}, {1, 0, {16}}, {0, 0, {}}};
    for (const Case& c : cases) {
        clearDrawn();
        omop_sa_bar_disp[0] = c.shown0;
        // The flags hide the map by halves: the cell in column 2 follows side 0 and the one in
        // column 30 follows side 1.
        omop_sa_bar_disp[1] = c.shown1;
        Sa_frame_Write();
        EXPECT_EQ(lefts(texturedQuads()), c.x) << c.shown0 << c.shown1;
    }
    omop_sa_bar_disp[0] = omop_sa_bar_disp[1] = 1;
    clearDrawn();
    Sa_frame_Write();
    const auto qs = texturedQuads();
    ASSERT_EQ(qs.size(), 2u);
    EXPECT_FLOAT_EQ(qs[1].y0(), 216);
    EXPECT_EQ(qs[1].texWord, texWord(2, ppgScrPal, 4));
    EXPECT_FLOAT_EQ(qs[1].z(), depth(2));
    // Not with the head-up display off.
    clearDrawn();
    omop_cockpit = 0;
    Sa_frame_Write();
    // Looks at the full quad list, so a quad without a texture would fail here too.
    EXPECT_TRUE(quads.empty());
}

TEST_F(ScoreSheetTest, NothingIsDrawnOnAStepThatMustNotDraw) {
    omop_cockpit = 1;
    omop_sa_bar_disp[0] = 1;
    scfont_put2(2, 25, 3, 0, 1, 1);
    // Set after the cell is stored, so Sa_frame_Write has something it would draw if the flag were
    // ignored.
    No_Trans = 1;
    SSPutStr(0, 0, 0, "AB");
    SSPutStrPro(1, 384, 0, 0, 0xFFFFFFFF, "AB");
    SSPutDec(5, 5, 0, 123, 3);
    scfont_sqput(0, 0, 0, 0, 0, 0, 2, 2, 2);
    Sa_frame_Write();
    EXPECT_TRUE(quads.empty());
}

// The sheet's file as the archive holds it: absent, empty or damaged.
struct BadSheet {
    const char* what;
    std::function<void(std::vector<std::vector<u8>>&)> alter;
    // GoogleTest finds this by argument lookup and prints the name of the case; otherwise it would
    // dump the bytes of the struct.
    friend void PrintTo(const BadSheet& b, std::ostream* os) { *os << b.what; }
};

class BadSheetTest : public SheetTest, public ::testing::WithParamInterface<BadSheet> {
protected:
    // Keeps the fixture from loading the sheet, since the test itself has to make the call that
    // fails.
    bool loadSheet() override { return false; }
    void alterDisc(std::vector<std::vector<u8>>& files) override { GetParam().alter(files); }
};

TEST_P(BadSheetTest, LogsAndStops) {
    const std::string msg = fatalMessage([] { Scrscreen_Init(); });
    EXPECT_NE(msg, "");
    // The reason is looked for in the log, while the fatal message just has to be non-empty and is
    // printed if the search fails.
    EXPECT_NE(logOf(save()).find("スコアスクリーン用のテクスチャが読み込めませんでした。"), std::string::npos) << msg;
}

// The sheet is archive entry 10. Resizing to 10 leaves entries 0 to 9, so it is missing, while
// clearing it keeps an entry of zero bytes. The section and texture counts are one off the
// expected 4 and 7, or zero, and the last case loses the second half of a well-formed file.
INSTANTIATE_TEST_SUITE_P(
    Sheet, BadSheetTest,
    ::testing::Values(BadSheet{"absent", [](auto& f) { f.resize(10); }},
                      BadSheet{"empty", [](auto& f) { f[10].clear(); }},
                      BadSheet{"no texture", [](auto& f) { f[10] = sheet_fixture::sheetFile(0, 4); }},
                      BadSheet{"three palette sections", [](auto& f) { f[10] = sheet_fixture::sheetFile(7, 3); }},
                      BadSheet{"eight textures", [](auto& f) { f[10] = sheet_fixture::sheetFile(8, 4); }},
                      BadSheet{"cut short",
                               [](auto& f) {
                                   f[10] = sheet_fixture::sheetFile();
                                   f[10].resize(f[10].size() / 2);
                               }}),
    [](const auto& info) {
        std::string n = info.param.what;
        // GoogleTest accepts letters, digits and underscores in the name of a parameterised test,
        // so spaces are replaced.
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

}  // namespace
