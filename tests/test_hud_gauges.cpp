/*
 * Drives the cockpit drawing calls with fixed global state and compares what they emit with
 * hand-worked rectangles, texels, palettes and depths. The fixture sets the display switches and
 * player globals, a test changes the few it needs, calls the drawing routines and reads the result
 * back from one of three places. Textured quads can be read as soon as they are drawn, in drawing
 * order; the flat bases wait in a list of their own until the frame ends; the super-art cells go
 * into the sa_frame map. clearDrawn separates the cases, so that earlier drawing does not count in
 * the next comparison.
 */
#include <string>
#include <vector>

#include "Source/Game/effects/sa_screen.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/ranking.h"
#include "sheet_fixture.h"

namespace {

// A textured quad as it should reach the quad layer: rectangle, texels of
// corners 0 and 3, texture, palette of a section, priority.
struct Want {
    // Screen pixels, from the upper left corner to the lower right one. HUD cells are 8 pixels
    // wide, so cell 42 begins at x 336.
    f32 x0, y0, x1, y1;
    // Texels of the same two corners; sheet cell (5, 17), for instance, begins at 40.5, 136.5. A
    // u0 greater than u1 means that the picture is mirrored.
    f32 u0, v0, u1, v1;
    s32 tex;
    // The palette number counts within this section, so texWord takes both to build the expected
    // texture word.
    PPG_PALETTE* section;
    s32 pal;
    // Passed through depth() before it is compared with the quad's z.
    s32 prio;
};

class HudGaugeTest : public SheetTest {
protected:
    // The base SetUp runs first and these values go on top of it. Tests rely on both sides being
    // shown, the shadow being off and character 0's neighbours not being remapped by Country, and
    // they overwrite a global without restoring it because the next test comes through here again.
    void SetUp() override {
        SheetTest::SetUp();
        omop_cockpit = 1;
        omop_sa_bar_disp[0] = omop_sa_bar_disp[1] = 1;
        omop_st_bar_disp[0] = omop_st_bar_disp[1] = 1;
        SA_shadow_on = 0;
        Play_Type = 0;
        Champion = 0;
        Keep_Grade[0] = Keep_Grade[1] = 0;
        My_char[0] = My_char[1] = 1;
        Player_Color[0] = Player_Color[1] = 0;
        Super_Arts[0] = Super_Arts[1] = 0;
        Country = 0;
    }
    // Compares in drawing order, so a right set of quads in the wrong order fails too. The text in
    // `what` names the case in the failure message.
    static void expectQuads(const std::vector<Want>& want, const std::string& what) {
        const auto got = texturedQuads();
        // Must stop here on a count mismatch, since the loop indexes `got` by the size of `want`.
        // ASSERT leaves only this helper; the calling test goes on with its next case.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) {
            const sheet_fixture::Quad& q = got[i];
            const Want& w = want[i];
            const std::string at = what + ", quad " + std::to_string(i);
            EXPECT_FLOAT_EQ(q.x0(), w.x0) << at;
            EXPECT_FLOAT_EQ(q.y0(), w.y0) << at;
            EXPECT_FLOAT_EQ(q.x1(), w.x1) << at;
            EXPECT_FLOAT_EQ(q.y1(), w.y1) << at;
            EXPECT_FLOAT_EQ(q.u0(), w.u0) << at;
            EXPECT_FLOAT_EQ(q.v0(), w.v0) << at;
            EXPECT_FLOAT_EQ(q.u1(), w.u1) << at;
            EXPECT_FLOAT_EQ(q.v1(), w.v1) << at;
            EXPECT_EQ(q.texWord, texWord(w.tex, *w.section, w.pal)) << at;
            EXPECT_FLOAT_EQ(q.z(), depth(w.prio)) << at;
        }
    }
    // An untextured rectangle with one colour. It carries no priority, because the bases are all
    // expected at the same depth.
    struct Flat {
        f32 x0, y0, x1, y1;
        u32 col;
    };
    // The flat counterpart of expectQuads, reading the list of waiting bases. Corners 0 and 3 are
    // enough to fix an upright rectangle.
    static void expectFlats(const std::vector<Flat>& want, const std::string& what) {
        const auto got = flatQuads();
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) {
            const auto& p = got[i];
            const std::string at = what + ", flat " + std::to_string(i);
            EXPECT_FLOAT_EQ(p.v[0].x, want[i].x0) << at;
            EXPECT_FLOAT_EQ(p.v[0].y, want[i].y0) << at;
            EXPECT_FLOAT_EQ(p.v[3].x, want[i].x1) << at;
            EXPECT_FLOAT_EQ(p.v[3].y, want[i].y1) << at;
            EXPECT_EQ(p.col, want[i].col) << at;
            // Priority 4 is the common depth of the bases, whichever gauge or face they lie under.
            EXPECT_FLOAT_EQ(p.v[0].z, depth(4)) << at;
            EXPECT_EQ(p.type, 0u) << at;
        }
    }
};

// The left bar has its fixed edge at x 168 and grows leftwards, the right one starts at 216 and
// grows rightwards. Length 160 therefore fills 8 to 168 or 216 to 376. Length 0 draws nothing,
// while length -1 still yields a quad of zero width at the fixed edge, so the two must not be
// treated alike.
TEST_F(HudGaugeTest, VitalityBarGrowsFromTheCentre) {
    struct Case {
        u8 side;
        s16 len;
        u8 kind;
        std::vector<Want> want;
    };
    PPG_PALETTE* m = &ppgScrPal;
    const Case cases[] = {
        {0, 0, 1, {}},
        {1, 0, 1, {}},
        {0, -1, 1, {{168, 16, 168, 24, 0, 64.5f, 8, 72.5f, 0, m, 5, 6}}},
        {1, -1, 0, {{216, 16, 216, 24, 0, 72.5f, 8, 80.5f, 0, m, 5, 6}}},
        {0, 160, 0, {{8, 16, 168, 24, 0, 72.5f, 8, 80.5f, 0, m, 5, 6}}},
        {1, 160, 1, {{216, 16, 376, 24, 0, 64.5f, 8, 72.5f, 0, m, 5, 6}}},
    };
    for (const Case& c : cases) {
        clearDrawn();
        // The attribute 0x45 has to come out as palette 5, so its 0x40 bit is no part of the
        // palette number. The kind picks the sheet row: 1 gives v 64.5 and 0 gives v 72.5.
        vital_put(c.side, 0x45, c.len, c.kind, 6);
        expectQuads(c.want, "side " + std::to_string(c.side) + " len " + std::to_string(c.len));
    }
    clearDrawn();
    // Both frames stretch the same 8 texels over the full 160 pixels, without mirroring.
    silver_vital_put(0);
    silver_vital_put(1);
    expectQuads({{8, 16, 168, 24, 224, 176.5f, 232, 184.5f, 0, m, 9, 2},
                 {216, 16, 376, 24, 224, 176.5f, 232, 184.5f, 0, m, 9, 2}},
                "silver frames");
    // The base is lower than the bar: it covers y 18 to 23 inside the bar's 16 to 24.
    vital_base_put(0);
    vital_base_put(1);
    expectFlats({{8, 18, 168, 23, 0x40000000u}, {216, 18, 376, 23, 0x40000000u}}, "vitality bases");
}

// Bar lengths are in pixels and base lengths in cells: 30 gives 168 - 30 = 138 as the left edge,
// while 3 cells give 168 - 24 = 144.
TEST_F(HudGaugeTest, StunBarAndBaseFollowTheirLengths) {
    PPG_PALETTE* m = &ppgScrPal;
    stun_put(0, 30);
    stun_put(1, 0);
    // Clearing the switch hides side 1's bar and marks, but its base is still expected below, so
    // the base does not look at this switch.
    omop_st_bar_disp[1] = 0;
    stun_put(1, 30);
    expectQuads({{138, 24, 168, 32, 0, 96.5f, 8, 104.5f, 0, m, 10, 4}}, "stun bars");
    stun_base_put(0, 3);
    stun_base_put(1, 10);
    expectFlats({{144, 25, 168, 31, 0x90000000u}, {216, 25, 296, 31, 0x90000000u}}, "stun bases");
    clearDrawn();
    // Three calls for the shown side leave two quads, so one of these lengths has no mark to draw.
    stun_mark_write(0, 7);
    stun_mark_write(0, 8);
    stun_mark_write(0, 6);
    stun_mark_write(1, 9);  // hidden side
    expectQuads({{120, 24, 160, 32, 40.5f, 16.5f, 80.5f, 24.5f, 0, m, 10, 2},
                 {120, 24, 152, 32, 8.5f, 16.5f, 40.5f, 24.5f, 0, m, 10, 2}},
                "stun marks");
}

// The frame is ten cells wide and is split at the stun length: the part next to the centre takes
// palette 10, the rest palette 1. Length 3 on side 0 gives 144 to 168 and 88 to 144. The sheet row
// moves with the length as well: row 1 + 3 = 4 gives v 32.5 on side 0, row 12 + 4 = 16 gives v
// 128.5 on side 1.
TEST_F(HudGaugeTest, StunFrameIsCutToBothLengths) {
    PPG_PALETTE* m = &ppgScrPal;
    struct Case {
        const char* what;
        s16 shown0, shown1, len0, len1;
        std::vector<Want> want;
    };
    // A hidden side keeps its split but takes the silver texels with palette 1 for the inner part.
    // At length 0 or 10 one part is empty and must be left out, so a single quad spans the whole
    // frame.
    const Case cases[] = {
        {"both shown",
         1,
         1,
         3,
         4,
         {{144, 24, 168, 32, 72.5f, 32.5f, 96.5f, 40.5f, 0, m, 10, 3},
          {88, 24, 144, 32, 16.5f, 32.5f, 72.5f, 40.5f, 0, m, 1, 3},
          {216, 24, 248, 32, 16.5f, 128.5f, 48.5f, 136.5f, 0, m, 10, 3},
          {248, 24, 296, 32, 48.5f, 128.5f, 96.5f, 136.5f, 0, m, 1, 3}}},
        {"both hidden: silver frames",
         0,
         0,
         3,
         4,
         {{144, 24, 168, 32, 240, 176.5f, 248, 184.5f, 0, m, 1, 3},
          {88, 24, 144, 32, 16.5f, 32.5f, 72.5f, 40.5f, 0, m, 1, 3},
          {216, 24, 248, 32, 240, 176.5f, 248, 184.5f, 0, m, 1, 3},
          {248, 24, 296, 32, 48.5f, 128.5f, 96.5f, 136.5f, 0, m, 1, 3}}},
        {"empty and full",
         1,
         1,
         0,
         10,
         {{88, 24, 168, 32, 16.5f, 8.5f, 96.5f, 16.5f, 0, m, 1, 3},
          {216, 24, 296, 32, 16.5f, 176.5f, 96.5f, 184.5f, 0, m, 10, 3}}},
    };
    for (const Case& c : cases) {
        clearDrawn();
        omop_st_bar_disp[0] = c.shown0;
        omop_st_bar_disp[1] = c.shown1;
        stun_gauge_waku_write(c.len0, c.len1);
        expectQuads(c.want, c.what);
    }
    clearDrawn();
    // The cockpit switch goes above the per-side ones and removes even the silver frames.
    omop_cockpit = 0;
    stun_gauge_waku_write(3, 4);
    EXPECT_TRUE(quads.empty());
}

// Runs the same drawing twice, with the shadow off and on. The textured count from the first pass
// is the yardstick for the second, so a gauge that vanished along with its base would be noticed.
TEST_F(HudGaugeTest, SuperArtShadowRemovesOnlyTheBases) {
    auto drawAll = [] {
        vital_base_put(0);
        vital_put(0, 1, 100, 0, 3);
        silver_vital_put(1);
        stun_base_put(1, 4);
        stun_put(1, 20);
        spgauge_base_put(0, 6);
        player_face();
    };
    drawAll();
    const size_t textured = texturedQuads().size();
    // One base each for vitality, stun and super art, and two from player_face, which draws both
    // sides in one call.
    EXPECT_EQ(flatQuads().size(), 5u);
    expectFlats({{8, 18, 168, 23, 0x40000000u},
                 {216, 25, 248, 31, 0x90000000u},
                 {48, 210, 96, 217, 0x80000000u},
                 {5.6f, 25, 34.4f, 45, 0x50000000u},
                 {348.8f, 25, 377.6f, 45, 0x50000000u}},
                "without the shadow");
    clearDrawn();
    SA_shadow_on = 1;
    drawAll();
    EXPECT_TRUE(flatQuads().empty());
    EXPECT_EQ(texturedQuads().size(), textured);
    EXPECT_EQ(textured, 3u + 6u);  // bar, frame, stun bar; two faces and four frame cells
}

// Runs the calls inside a whole frame, so that the waiting bases are handed over to `quads`, where
// the other tests see them only in the flat list.
TEST_F(HudGaugeTest, BasesReachTheQuadLayerAtTheFramesEnd) {
    frame([] {
        vital_base_put(1);
        spgauge_base_put(1, 5);
    });
    std::vector<sheet_fixture::Quad> flats;
    for (const sheet_fixture::Quad& q : quads)
        if (!q.textured) flats.push_back(q);
    ASSERT_EQ(flats.size(), 2u);
    // Equal depths keep their order.
    EXPECT_EQ(flats[0].col, 0x40000000u);
    // The second base is five cells wide: 296 + 5 * 8 = 336.
    EXPECT_FLOAT_EQ(flats[1].x0(), 296);
    EXPECT_FLOAT_EQ(flats[1].v[3].x, 336);
    EXPECT_FLOAT_EQ(flats[1].z(), depth(4));
}

// The palette number is 13 times the character plus the player colour: character 5 with colour 2
// gives 67, character 19 with colour 3 gives 250. Entry 20 replaces only the picture, since
// character 0 on the right still has palette 3.
TEST_F(HudGaugeTest, FacesUseTheFaceListAndMirrorTheRightSide) {
    PPG_PALETTE* f = &ppgScrPalFace;
    PPG_PALETTE* m = &ppgScrPal;
    struct Case {
        u8 c0, c1;
        std::vector<Want> faces;
    };
    const Case cases[] = {
        // Character 0 on the right takes the separate entry 20.
        {0, 0,
         {{0, 24, 40, 48, 128.5f, 0.5f, 168.5f, 24.5f, 0, f, 2, 2},
          {344, 24, 384, 48, 167.5f, 168.5f, 127.5f, 192.5f, 0, f, 3, 2}}},
        {5, 19,
         {{0, 24, 40, 48, 208.5f, 24.5f, 248.5f, 48.5f, 0, f, 2 + 65, 2},
          {344, 24, 384, 48, 247.5f, 144.5f, 207.5f, 168.5f, 0, f, 3 + 247, 2}}},
    };
    Player_Color[0] = 2;
    Player_Color[1] = 3;
    for (const Case& c : cases) {
        clearDrawn();
        My_char[0] = c.c0;
        My_char[1] = c.c1;
        player_face();
        std::vector<Want> want = c.faces;
        // These four frame cells follow the faces in the list and do not depend on the character.
        // They come from the general palette section, not the face section.
        want.push_back({40, 24, 48, 32, 0.5f, 152.5f, 8.5f, 160.5f, 0, m, 1, 2});
        want.push_back({40, 32, 48, 40, 0.5f, 160.5f, 8.5f, 168.5f, 0, m, 1, 2});
        want.push_back({336, 24, 344, 32, 7.5f, 152.5f, -0.5f, 160.5f, 0, m, 1, 2});
        want.push_back({336, 32, 344, 40, 7.5f, 160.5f, -0.5f, 168.5f, 0, m, 1, 2});
        expectQuads(want, "characters " + std::to_string(c.c0) + ", " + std::to_string(c.c1));
    }
}

// The kept grade is stored one higher than the grade, which leaves 0 for "no grade". The mark is
// drawn for the side named by Champion and adds a seventh quad to the six of faces and frame
// cells.
TEST_F(HudGaugeTest, ChampionsGradeShowsOnlyInTwoPlayerPlay) {
    Champion = 1;
    Keep_Grade[1] = 26;
    struct Case {
        u8 play;
        u8 grade;
        bool shown;
    };
    for (const Case& c : {Case{0, 26, false}, Case{1, 26, true}, Case{1, 0, false}}) {
        clearDrawn();
        Play_Type = c.play;
        Keep_Grade[1] = c.grade;
        player_face();
        EXPECT_EQ(texturedQuads().size(), c.shown ? 7u : 6u) << int(c.play) << " " << int(c.grade);
    }
    // Grade 25 (kept as 26) is sheet cell (5, 17) of texture 2, palette 28,
    // at cell (42, 1).
    clearDrawn();
    Play_Type = 1;
    Keep_Grade[1] = 26;
    player_face();
    // The mark is drawn last, so back() finds it.
    const sheet_fixture::Quad g = texturedQuads().back();
    EXPECT_FLOAT_EQ(g.x0(), 336);
    EXPECT_FLOAT_EQ(g.y0(), 8);
    EXPECT_FLOAT_EQ(g.x1(), 376);
    EXPECT_FLOAT_EQ(g.u0(), 40.5f);
    EXPECT_FLOAT_EQ(g.v0(), 136.5f);
    EXPECT_EQ(g.texWord, texWord(2, ppgScrPal, 28));
    // Grades below 24 take palette 27; the first side's mark is at cell 1.
    clearDrawn();
    Champion = 0;
    // The lowest grade that shows: kept as 1, it is grade 0.
    Keep_Grade[0] = 1;
    player_face();
    EXPECT_FLOAT_EQ(texturedQuads().back().x0(), 8);
    EXPECT_EQ(texturedQuads().back().texWord, texWord(2, ppgScrPal, 27));
}

// Character 14 has its own plate in region 0 but takes entry 20 in region 4. The second plate is
// only checked for region 0.
TEST_F(HudGaugeTest, NamePlatesFollowTheRegionalAlias) {
    PPG_PALETTE* m = &ppgScrPal;
    My_char[0] = 14;
    My_char[1] = 3;
    player_name();
    expectQuads({{48, 24, 88, 32, 40.5f, 40.5f, 80.5f, 48.5f, 1, m, 1, 2},
                 {296, 24, 336, 32, 80.5f, 8.5f, 120.5f, 16.5f, 1, m, 1, 2}},
                "region 0");
    clearDrawn();
    Country = 4;
    player_name();
    EXPECT_FLOAT_EQ(texturedQuads()[0].u0(), 80.5f);  // entry 20: cell (10, 7)
    EXPECT_FLOAT_EQ(texturedQuads()[0].v0(), 56.5f);
    clearDrawn();
    omop_cockpit = 0;
    player_name();
    player_face();
    EXPECT_TRUE(quads.empty());
    EXPECT_TRUE(flatQuads().empty());
}

// These routines write cells into a map instead of emitting quads, so the test reads attribute,
// page and sheet cell back from it.
TEST_F(HudGaugeTest, SuperArtCellsLandInTheMap) {
    // The map's first row is screen row 25, hence the subtraction; y must not be below 25.
    auto cell = [](s32 x, s32 y) { return sa_frame[y - 25][x]; };
    auto expectCell = [&](s32 x, s32 y, u8 atr, u8 page, u8 cx, u8 cy) {
        const SA_FRAME c = cell(x, y);
        EXPECT_EQ(c.atr, atr) << x << ", " << y;
        EXPECT_EQ(c.page, page) << x << ", " << y;
        EXPECT_EQ(c.cx, cx) << x << ", " << y;
        EXPECT_EQ(c.cy, cy) << x << ", " << y;
    };
    sa_stock_trans(2, 1, 1);
    expectCell(44, 25, 12, 2, 23, 4);
    expectCell(44, 26, 12, 2, 23, 5);
    sa_stock_trans(1, 0, 0);
    expectCell(3, 25, 13, 2, 22, 4);
    sa_fullstock_trans(3, 2, 0);
    expectCell(1, 26, 13, 2, 24, 6);
    sa_fullstock_trans(3, 2, 1);
    expectCell(46, 26, 13, 2, 24, 7);

    My_char[1] = 5;
    Super_Arts[1] = 2;
    sa_number_write(1, 40);
    // On side 1 the sheet columns run backwards, 26 then 25, and the attribute is 14 + 128 = 142.
    // Side 0 below runs forwards, 27 then 28, with plain 14.
    expectCell(40, 26, 142, 2, 26, 2);
    expectCell(41, 26, 142, 2, 25, 2);
    expectCell(40, 27, 142, 2, 26, 3);
    My_char[0] = 0;
    sa_number_write(0, 6);
    expectCell(6, 26, 14, 2, 27, 2);
    expectCell(7, 27, 14, 2, 28, 3);

    max_mark_write(1, 30, 6, 4);
    // Six cells wide on this side and five on the other, with the sheet column rising by one per
    // cell.
    for (s32 i = 0; i < 6; ++i) expectCell(16 + i, 26, 17, 0, static_cast<u8>(10 + i), 2);
    max_mark_write(0, 30, 5, 2);
    expectCell(8, 26, 17, 0, 0, 3);
    expectCell(12, 26, 17, 0, 4, 3);
    // The cell just past the five must be untouched.
    EXPECT_EQ(cell(13, 26).atr, 0);

    spgauge_base_put(1, 5);
    // Unlike the stun base, the super-art base does obey its side's switch, so one base remains.
    omop_sa_bar_disp[0] = 0;
    spgauge_base_put(0, 5);
    expectFlats({{296, 210, 336, 217, 0x80000000u}}, "super-art base");
}

TEST_F(HudGaugeTest, ComboMessageTakesItsWordFromEitherEnd) {
    PPG_PALETTE* m = &ppgScrPal;
    struct Case {
        const char* what;
        u8 side, kind, x, num, hi, low;
        std::vector<Want> want;
    };
    const Case cases[] = {
        {"side 0 count and word", 0, 1, 2, 5, 1, 2,
         {{16, 56, 24, 72, 8.5f, 48.5f, 16.5f, 64.5f, 0, m, 8, 2},
          {24, 56, 32, 72, 16.5f, 48.5f, 24.5f, 64.5f, 0, m, 8, 2},
          {40, 56, 80, 72, 0.5f, 160.5f, 40.5f, 176.5f, 2, m, 8, 2}}},
        {"side 0 before the word", 0, 1, 2, 3, 0, 2, {{24, 56, 32, 72, 16.5f, 48.5f, 24.5f, 64.5f, 0, m, 8, 2}}},
        {"side 0 word only", 0, 4, 9, 20, 1, 1, {{72, 56, 160, 72, 0.5f, 208.5f, 88.5f, 224.5f, 2, m, 8, 2}}},
        {"side 1 entering", 1, 0, 0, 5, 1, 2, {{0, 56, 40, 72, 72.5f, 144.5f, 112.5f, 160.5f, 2, m, 8, 2}}},
        {"side 1 whole", 1, 0, 0, 12, 1, 2,
         {{32, 56, 96, 72, 48.5f, 144.5f, 112.5f, 160.5f, 2, m, 8, 2},
          {16, 56, 24, 72, 16.5f, 48.5f, 24.5f, 64.5f, 0, m, 8, 2},
          {8, 56, 16, 72, 8.5f, 48.5f, 16.5f, 64.5f, 0, m, 8, 2}}},
    };
    for (const Case& c : cases) {
        clearDrawn();
        combo_message_set(c.side, c.kind, c.x, c.num, c.hi, c.low);
        expectQuads(c.want, c.what);
    }
}

// The digits are stored lowest first, and the last argument is the index of the highest. Two zeros
// and a two-cell label follow, so {5, 7} reads 7500. Side 0 builds from the left, side 1 from the
// right beginning with the label's end; num limits the cells, and 9 still draws just the six that
// exist.
TEST_F(HudGaugeTest, ComboPointsAreRevealedInBuildingOrder) {
    const s8 pts[2] = {5, 7};  // 75
    struct Case {
        u8 side, x, num;
        std::vector<f32> x0;  // left edges in drawing order
        std::vector<f32> u0;
    };
    const Case cases[] = {
        {0, 10, 4, {80, 88, 96, 104}, {56.5f, 40.5f, 0.5f, 0.5f}},
        {0, 10, 9, {80, 88, 96, 104, 112, 120}, {56.5f, 40.5f, 0.5f, 0.5f, 48.5f, 56.5f}},
        {1, 40, 2, {320, 312}, {56.5f, 48.5f}},
        {1, 40, 6, {320, 312, 304, 296, 288, 280}, {56.5f, 48.5f, 0.5f, 0.5f, 40.5f, 56.5f}},
    };
    for (const Case& c : cases) {
        clearDrawn();
        combo_pts_set(c.side, c.x, c.num, pts, 1);
        const auto qs = texturedQuads();
        const std::string what = "side " + std::to_string(c.side) + " num " + std::to_string(c.num);
        ASSERT_EQ(qs.size(), c.x0.size()) << what;
        for (size_t k = 0; k < qs.size(); ++k) {
            EXPECT_FLOAT_EQ(qs[k].x0(), c.x0[k]) << what << " cell " << k;
            EXPECT_FLOAT_EQ(qs[k].u0(), c.u0[k]) << what << " cell " << k;
            // Digits span rows 10-11, the label only row 11.
            const bool label = qs[k].v0() == 104.5f;
            EXPECT_FLOAT_EQ(qs[k].y0(), label ? 88 : 80) << what << " cell " << k;
            EXPECT_EQ(qs[k].texWord, texWord(0, ppgScrPal, 8));
        }
    }
}

// Each call gets arguments that do not ask for an empty gauge, so that No_Trans is what keeps the
// lists empty. The flat list has to be checked too, because waiting bases would not show up in
// `quads` yet.
TEST_F(HudGaugeTest, NothingIsDrawnOnAStepThatMustNotDraw) {
    const s8 pts[1] = {3};
    No_Trans = 1;
    vital_put(0, 1, 50, 0, 2);
    silver_vital_put(0);
    vital_base_put(0);
    stun_put(0, 20);
    stun_base_put(0, 3);
    stun_gauge_waku_write(3, 3);
    stun_mark_write(0, 7);
    spgauge_base_put(0, 3);
    player_name();
    player_face();
    combo_message_set(0, 0, 2, 10, 1, 2);
    combo_pts_set(0, 2, 10, pts, 0);
    EXPECT_TRUE(quads.empty());
    EXPECT_TRUE(flatQuads().empty());
}

}  // namespace
