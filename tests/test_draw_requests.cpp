/*
 * Sends hand-built works through the sprite, shadow, box and polygon requests, then checks the
 * result code, the fields written back, the queued polygons and the pixels. Most tests use a
 * fixture that installs a two-cell picture group first, so that a pixel's colour tells which cell
 * and palette were used. Requests run inside a step, and a texture-cache slot has to be made
 * before anything can draw through it. Slots, palettes, the polygon queue and switches such as
 * No_Trans and judge_flag are global, so several tests put them back by hand. The closing tests
 * cover the disc's own groups and the release of a slot.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "sprite_fixture.h"

namespace {

// The object's pattern and the shadows' share group 26 with the resident
// pattern 29344.
constexpr u16 kObj = 29400;
// Uses the second cell, which is filled with colour index 2 instead of 1, so a test can give each
// cell a colour of its own within one palette.
constexpr u16 kObjSecond = 29401;
// The two ends of the shadow size range. The fixture gives cells to these two sizes and to none in
// between.
constexpr u16 kKageSmall = kKagePattern;
constexpr u16 kKageLarge = kKagePattern + kKageMaxSize;
// 16-bit colours with five bits per channel: red in bits 10-14, green in 5-9, blue in 0-4. Bit 15
// is set in each of the four.
constexpr u16 kRed = 0xFC00, kGreen = 0x83E0, kBlue = 0x801F, kWhite = 0xFFFF;

// Widens each 5-bit channel by a shift of 3 and drops bit 15, giving the 24-bit value the pixel
// checks compare with. A full channel becomes 31 << 3 = 248, so kRed turns into 0xF80000, not
// 0xFF0000.
u32 rgb(u16 c) {
    auto x = [](u32 v) { return v << 3; };
    return x((c >> 10) & 31) << 16 | x((c >> 5) & 31) << 8 | x(c & 31);
}

class DrawRequestTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        sprite_fixture::GroupFile g;
        g.cells = {sprite_fixture::solidCell(1, 16), sprite_fixture::solidCell(2, 16)};
        // Cell lists are keyed by the pattern's offset within its group, not by the pattern
        // number, hence the subtraction of the group's first number.
        const u16 first = texgrpdat[sprite_fixture::groupOf(kObj)].num_of_1st;
        g.lists[kObj - first] = {{0, 0, 0, 0}};
        g.lists[kObjSecond - first] = {{0, 0, 0, 1}};
        g.lists[kKageSmall - first] = {{0, 0, 0, 0}};
        g.lists[kKageLarge - first] = {{0, 0, 0, 1}};
        installGroup(kObj, g);
        // The boot's resident load; the group above stays as installed.
        Init_load_on_memory_data();
    }
    // Draws the works in one step; the results of their requests.
    std::vector<s32> drawAll(std::vector<WORK>& works, s32 (*req)(WORK*) = sort_push_request) {
        std::vector<s32> out;
        // The works are taken by reference, so whatever a request writes into them is still there
        // once the step has ended. Results come back in the order of the works.
        step([&] {
            for (WORK& wk : works) out.push_back(req(&wk));
        });
        return out;
    }
    s32 drawOne(WORK& wk, s32 (*req)(WORK*) = sort_push_request) {
        // Draws a copy and then copies it back, so callers can check fields the request changed,
        // such as my_mts or current_colcd. Just the WORK itself is copied: a work embedded in a
        // larger struct has to be passed by address inside a step of its own.
        std::vector<WORK> w{wk};
        s32 r = drawAll(w, req)[0];
        wk = w[0];
        return r;
    }
};

// A 16 x 16 chip at object (100, 100) covers picture x 100..115, y 108..123.
constexpr s32 kInX = 107, kInY = 115;

TEST_F(DrawRequestTest, EachSlotKindDrawsThePatternInThePicture) {
    struct Case {
        s16 slot;
        s16 col_code;
        u16 colour;
    } cases[] = {
        {2, 3, kRed},     // palette-indexed cells: DC ghost palette 3
        {1, 40, kGreen},  // VX9 palettes: colour-RAM palette 40
        {18, 41, kBlue},  // direct colour through colour-RAM palette 41
        {9, 5, kWhite},   // pages filled in one go: DC ghost palette 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // The slots stay made: each draws from pages of its own.
        make_texcash_work(c.slot);
        // This slot's cells are filled ahead of the draw by a separate call; the other three slots
        // go straight to the request.
        if (c.slot == 9) {
            ASSERT_EQ(get_my_trans_mode(9), 33);
            mlt_obj_melt2(&mts[9], kObj);
        }
        // The colour goes into both palette stores, so the case holds whichever one the slot
        // reads. The DC side has 16 palettes here: code 40 lands in 40 & 15 = 8. That entry is
        // cleared again at the end of the case.
        setDcColour(c.col_code & 15, 1, c.colour);
        setRamColour(c.col_code, 1, c.colour);
        WORK wk = work(kObj, c.slot, 100, 116, 10);
        wk.my_col_code = c.col_code;
        EXPECT_EQ(drawOne(wk), kSprSubmitted);
        EXPECT_EQ(stepChips.size(), 1u);
        EXPECT_EQ(pixel(kInX, kInY), rgb(c.colour));
        EXPECT_EQ(shownPixel(kInX, 100), 0u);
        setDcColour(c.col_code & 15, 1, 0);
    }
}

TEST_F(DrawRequestTest, RequestsReportNoSlotNotDrawnAndSubmitted) {
    make_texcash_work(2);
    WORK base = work(kObj, 2, 100, 116, 10);
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain pointer. Each one spoils a single field
        // of a fresh copy of the base work, so the cases do not affect each other.
        void (*change)(WORK&);
        s32 result;
    } cases[] = {
        {"shown", [](WORK&) {}, kSprSubmitted},
        {"no slot", [](WORK& w) { w.my_mts = 0; }, kSprNoSlot},
        {"hidden", [](WORK& w) { w.disp_flag = 0; }, kSprNotDrawn},
        {"no pattern", [](WORK& w) { w.cg_number = 0; }, kSprNotDrawn},
        {"slot not made", [](WORK& w) { w.my_mts = 4; }, kSprNotDrawn},
    };
    // Both request functions have to agree on the result for the same work.
    for (auto* req : {sort_push_request, sort_push_request4}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            WORK wk = base;
            c.change(wk);
            EXPECT_EQ(drawOne(wk, req), c.result);
            EXPECT_EQ(stepChips.size(), c.result == kSprSubmitted ? 1u : 0u);
        }
    }
    // Slot 4 is the one refusal looked for in the log, and the message ends with the slot's
    // number.
    EXPECT_NE(log().find("ＭＴＳの初期化前に表示要求が入りました。ＭＴＳ番号：4\r\n"), std::string::npos);
}

// With disp_flag 2 the object shows when blink_timing and Game_timer have the same lowest bit.
// Timing 3 at timer 7 shows, as both are odd; timing 0 at timer 7 does not.
TEST_F(DrawRequestTest, BlinkingObjectShowsOnAlternateSteps) {
    make_texcash_work(2);
    struct Case {
        u8 blink_timing;
        u16 timer;
        s32 result;
    } cases[] = {{0, 0, kSprSubmitted}, {0, 1, kSprNotDrawn}, {1, 0, kSprNotDrawn}, {1, 1, kSprSubmitted},
                 {0, 7, kSprNotDrawn}, {3, 7, kSprSubmitted}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.blink_timing} << " " << c.timer);
        WORK wk = work(kObj, 2, 100, 116, 10);
        wk.disp_flag = 2;
        wk.blink_timing = c.blink_timing;
        Game_timer = c.timer;
        EXPECT_EQ(drawOne(wk), c.result);
        EXPECT_EQ(drawOne(wk, sort_push_request4), c.result);
    }
}

// Bit 0x8 is set when exactly one of rl_flag and cg_flip is on: 32 becomes 40 for (1, 0) and (0,
// 1), and stays 32 for (0, 0) and (1, 1). The same condition decides to which side of x 120 the
// chip extends.
TEST_F(DrawRequestTest, FacingAndFrameFlipSetColourBitEightOfAFighter) {
    make_texcash_work(2);
    // Colour set 32 red, 40 (bit 0x8) green; fighter 1 draws with block 8.
    setRamColour(32, 1, kRed);
    setRamColour(40, 1, kGreen);
    struct Case {
        s8 rl_flag;
        u8 cg_flip;
        s16 colcd;
    } cases[] = {{1, 0, 40}, {0, 0, 32}, {1, 1, 32}, {0, 1, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.rl_flag} << int{c.cg_flip});
        WORK wk = work(kObj, 2, 120, 116, 10);
        wk.work_id = 1;
        wk.id = 1;
        wk.rl_flag = c.rl_flag;
        wk.cg_flip = c.cg_flip;
        wk.my_col_code = 32;
        ASSERT_EQ(drawOne(wk), kSprSubmitted);
        EXPECT_EQ(wk.current_colcd, c.colcd);
        EXPECT_EQ(wk.colcd, 8);
        // The chosen colour-RAM palette has been copied into the fighter's block of the DC buffer.
        // Blocks are 64 entries apart, so entry 1 of block 8 is at 8 * 64 + 1.
        EXPECT_EQ(colPalBuffDC[8 * 64 + 1], ColorRAM[c.colcd][1]);
        // Flipped or not, the 16-pixel chip covers x 104..119 or 120..135.
        const s32 x = ((c.rl_flag ^ c.cg_flip) & 1) ? 112 : 127;
        EXPECT_EQ(pixel(x, kInY), rgb(c.colcd == 40 ? kGreen : kRed));
    }
}

// current_colcd is the palette picked, colcd the block drawn with. Under work_id 32, code 2 equals
// the owner's code and gives palette 2 | 8 = 10 in block 8, while code 3 differs and stays 3 in
// both. An extra colour replaces the code, extra_col before extra_col_2. Codes keep nine bits:
// 0x203 & 0x1FF = 3.
TEST_F(DrawRequestTest, ColourCodeRulesOfEffectsAndOverrides) {
    make_texcash_work(2);
    WORK owner{};
    owner.id = 1;
    owner.my_col_code = 2;
    struct Case {
        const char* what;
        s16 work_id, id, col_code, extra_col, extra_col_2;
        s16 current, colcd;
    } cases[] = {
        {"shares the owner's colours", 32, 0, 2, 0, 0, 2 | 8, 8},
        {"own colours", 32, 0, 3, 0, 0, 3, 3},
        {"second owner block", 64, 0, 2, 0, 0, 2, 9},
        {"mark E7", 16, 147, 3, 0, 0, 3, 12},
        {"other effect", 16, 100, 3, 0, 0, 3, 3},
        {"extra_col wins", 0, 0, 2, 5, 6, 5, 5},
        {"extra_col_2 alone", 0, 0, 2, 0, 6, 6, 6},
        {"nine bits", 0, 0, 0x203, 0, 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EFF_WORK ew{};
        ew.wu = work(kObj, 2, 100, 116, 10);
        ew.wu.work_id = c.work_id;
        ew.wu.id = c.id;
        ew.wu.rl_flag = 1;
        ew.wu.my_col_code = c.col_code;
        ew.wu.extra_col = c.extra_col;
        ew.wu.extra_col_2 = c.extra_col_2;
        ew.my_master = &owner;
        // The request gets the address of the work inside its EFF_WORK, because the owner is found
        // through my_master next to it. Going through drawOne would copy the WORK alone and lose
        // that pointer.
        step([&] { EXPECT_EQ(sort_push_request(&ew.wu), kSprSubmitted); });
        EXPECT_EQ(ew.wu.current_colcd, c.current);
        EXPECT_EQ(ew.wu.colcd, c.colcd);
    }
}

// Such a step still reports the work as submitted, and current_colcd is brought up to date, here
// to extra_col 9 in place of code 7. Callers therefore cannot take the result as proof that
// something was drawn.
TEST_F(DrawRequestTest, NoTransStepUpdatesColoursButDrawsNothing) {
    make_texcash_work(2);
    WORK wk = work(kObj, 2, 100, 116, 10);
    wk.my_col_code = 7;
    wk.extra_col = 9;
    wk.kage_flag = 1;
    No_Trans = 1;
    EXPECT_EQ(drawOne(wk), kSprSubmitted);
    No_Trans = 0;
    EXPECT_EQ(wk.current_colcd, 9);
    EXPECT_TRUE(stepChips.empty());
}

// During a decision, depth 71 is the last one darkened: type and level are overwritten with 1 and
// 7, while depth 72 keeps its 3 and 4. Ids 70 and 76 keep theirs even at depth 10. With judge_flag
// 0 the request clears both fields.
TEST_F(DrawRequestTest, JudgesDecisionDarkensObjectsInFront) {
    make_texcash_work(2);
    struct Case {
        s8 judge;
        s16 id, z;
        s16 type, level;
    } cases[] = {{1, 0, 71, 1, 7}, {1, 0, 72, 3, 4}, {1, 70, 10, 3, 4}, {1, 76, 10, 3, 4}, {0, 0, 71, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.judge} << " " << c.id << " " << c.z);
        WORK wk = work(kObj, 2, 100, 116, c.z);
        wk.id = c.id;
        wk.my_bright_type = 3;
        wk.my_bright_level = 4;
        judge_flag = c.judge;
        EXPECT_EQ(drawOne(wk, sort_push_request4), kSprSubmitted);
        EXPECT_EQ(wk.my_bright_type, c.type);
        EXPECT_EQ(wk.my_bright_level, c.level);
    }
    // The flag is global and would change the brightness of objects drawn by later tests.
    judge_flag = 0;
}

TEST_F(DrawRequestTest, RequestEightChoosesTheSlotFromPatternAndColour) {
    struct Case {
        u16 cg;
        s16 col_code;
        s16 slot;
    } cases[] = {{29838, 0, 14}, {29839, 0, 2}, {29839, 31, 2}, {29839, 32, 14}, {29839, 0x220, 14}};
    for (const Case& c : cases) {
        WORK wk = work(c.cg, 0, 100, 116, 10);
        wk.my_col_code = c.col_code;
        // The draw's own result is ignored, since the choice of slot is what counts. The work
        // starts with slot 0, and drawOne's copy back brings the chosen slot here. Pattern 29839
        // gets slot 2 up to colour 31 and slot 14 from 32; pattern 29838 gets 14 even with colour
        // 0.
        drawOne(wk, sort_push_request8);
        EXPECT_EQ(wk.my_mts, c.slot) << c.cg << " " << c.col_code;
    }
}

TEST_F(DrawRequestTest, ShadowShrinksAsTheObjectRises) {
    struct Case {
        s16 h;
        s16 r;
    } widths[] = {{-5, 0}, {0, 0}, {1, 0}, {4, 1}, {140, 12}, {255, 15}, {256, 16}, {400, 16}};
    // The width is how many sizes the shadow loses at a height. It is not proportional: height 140
    // already takes off 12, and from 256 on it stays at 16. Heights below zero take off nothing.
    for (const auto& c : widths) EXPECT_EQ(get_kage_width(c.h), c.r) << c.h;

    make_texcash_work(2);
    make_texcash_work(kKageSlot);
    // Entry 1 colours the smallest shadow's cell and entry 2 the largest one's, so red or green on
    // screen tells which size was drawn.
    setRamColour(511, 1, kRed);
    setRamColour(511, 2, kGreen);
    struct Shadow {
        // The size is kage_char minus the width for the height. For 5 at height 400 that is 5 - 16
        // = -11, raised to the smallest; 40 at height 0 is lowered to the largest.
        s16 kage_char, height;
        u32 colour;
    } shadows[] = {
        {40, 0, 0x00FF00},  // clamped to the largest size
        {5, 400, 0xFF0000},  // reduced by 16, clamped to the smallest
        {20, 0, 0},          // a size without cells in this group
    };
    for (const Shadow& s : shadows) {
        SCOPED_TRACE(s.kage_char);
        // Object at (100, 150); its shadow 20 pixels to the right on line 60.
        WORK wk = work(kObj, 2, 100, 150, 10);
        wk.rl_flag = 0;
        wk.kage_flag = 1;
        wk.kage_hx = 20;
        wk.kage_hy = 60;
        wk.kage_prio = 30;
        wk.kage_char = s.kage_char;
        // Height is measured from the shadow's line, so the object is put at 60 plus the wanted
        // height.
        xy_set_pos(wk.xyz[1], static_cast<s16>(60 + s.height));
        NJDP2D_W queued{};
        WORK* linked = nullptr;
        std::vector<WORK> works{wk};
        // The queue is global, so it is copied within the step, right after the request. The
        // shadow entry refers to the work by pointer, which is why the work stays in this vector
        // until the step has ended.
        step([&] {
            EXPECT_EQ(sort_push_request(&works[0]), kSprSubmitted);
            queued = njdp2d_w;
            // For a shadow, col is an index into njdp2d_kage_work and not a colour.
            linked = njdp2d_kage_work[queued.prim[0].col];
        });
        ASSERT_EQ(queued.total, 1);
        EXPECT_EQ(queued.prim[0].type, 1u);
        EXPECT_FLOAT_EQ(queued.prim[0].v[0].z, PrioBaseOriginal[30]);
        EXPECT_EQ(linked, &works[0]);
        // The shadow chip covers x 120..135, y 164..179, translucent.
        const u32 px = pixel(127, 171);
        // The blended shade is not fixed, so this checks that no channel other than the expected
        // one is lit; the next check tells drawn from not drawn.
        EXPECT_EQ(px & ~s.colour, 0u);
        EXPECT_EQ(px != 0, s.colour != 0);
    }
}

// The second part adds its own 1 to colour code 3 and so uses palette 4, at depth 20 - 2 = 18 and
// 10 lines higher on screen. Palette 5 is blue to expose an extra_col that leaks into the parts.
// The object's own pattern is 0, which does not stop the draw here, but having no parts does.
TEST_F(DrawRequestTest, MultiPartObjectDrawsEachPartFromItsOwnColour) {
    make_texcash_work(2);
    setDcColour(3, 1, kRed);
    setDcColour(4, 2, kGreen);
    setDcColour(5, 1, kBlue);
    EFF_WORK_CONN ew{};
    ew.wu = work(0, 2, 100, 116, 20);
    ew.wu.my_col_code = 3;
    ew.wu.extra_col = 5;  // does not reach the parts
    ew.prio_reverse = 2;
    ew.num_of_conn = 2;
    ew.conn[0] = {0, 0, 0, kObj};
    ew.conn[1] = {50, 10, 1, kObjSecond};
    s32 r = 0;
    step([&] { r = sort_push_request3(&ew.wu); });
    EXPECT_EQ(r, kSprSubmitted);
    ASSERT_EQ(stepChips.size(), 2u);
    EXPECT_FLOAT_EQ(stepChips[0].v[0].z, PrioBaseOriginal[20]);
    EXPECT_FLOAT_EQ(stepChips[1].v[0].z, PrioBaseOriginal[18]);
    EXPECT_EQ(pixel(kInX, kInY), rgb(kRed));
    EXPECT_EQ(shownPixel(kInX + 50, kInY - 10), rgb(kGreen));

    ew.num_of_conn = 0;
    step([&] { r = sort_push_request3(&ew.wu); });
    EXPECT_EQ(r, kSprNotDrawn);
    EXPECT_TRUE(stepChips.empty());
}

TEST_F(DrawRequestTest, IndicatorBoxGetsSteppedCorners) {
    WORK wk{};
    wk.disp_flag = 1;
    wk.position_x = 100;
    wk.position_y = 100;
    wk.position_z = 40;
    wk.my_col_code = 3;
    wk.my_clear_level = 0xFF;
    wk.charset_id = 1;
    wk.shell_ix[0] = 10;  // x, w, y, h
    wk.shell_ix[1] = 20;
    wk.shell_ix[2] = 10;
    wk.shell_ix[3] = 20;
    NJDP2D_W queued{};
    s32 r = 0;
    step([&] {
        r = sort_push_requestB(&wk);
        queued = njdp2d_w;
    });
    EXPECT_EQ(r, kSprSubmitted);
    ASSERT_EQ(queued.total, 3);
    // Box (110, 110)-(130, 130) in object space; then the two corner steps.
    const f32 want[3][4] = {{110, 114, 130, 94}, {108, 112, 132, 96}, {112, 116, 128, 92}};
    // Vertices 0 and 3 are opposite corners. Screen y is 224 minus object y, so 110 and 130 become
    // 114 and 94. The second polygon is 2 wider and 2 shorter at each end (108..132, 112..96), the
    // third 2 narrower and 2 taller (112..128, 116..92), which together make the stepped corners.
    for (int i = 0; i < 3; ++i) {
        const NJDP2D_PRIM& p = queued.prim[i];
        EXPECT_EQ(p.col, 0xFFFFFFFFu);
        EXPECT_FLOAT_EQ(p.v[0].x, want[i][0]) << i;
        EXPECT_FLOAT_EQ(p.v[0].y, want[i][1]) << i;
        EXPECT_FLOAT_EQ(p.v[3].x, want[i][2]) << i;
        EXPECT_FLOAT_EQ(p.v[3].y, want[i][3]) << i;
    }
    // The low four bits of each channel are masked off, so a white slightly below full passes.
    EXPECT_EQ(pixel(120, 104) & 0xF0F0F0, 0xF0F0F0u);
    EXPECT_EQ(shownPixel(120, 80), 0u);

    // Facing right mirrors the box about the object.
    wk.rl_flag = 1;
    step([&] {
        sort_push_requestB(&wk);
        queued = njdp2d_w;
    });
    // Mirrored about x 100, the near edge is 100 - 10 = 90 and the far one 100 - 30 = 70. Vertex 0
    // is now to the right of vertex 3.
    EXPECT_FLOAT_EQ(queued.prim[0].v[0].x, 90.0f);
    EXPECT_FLOAT_EQ(queued.prim[0].v[3].x, 70.0f);
}

// For boxes, blink_timing picks a triangle wave that is added to the clear level. Kind 0 repeats
// every 128 ticks, so tick 70 adds 128 - 70 = 58; kind 1 repeats every 256 (256 - 130 = 126) and
// kind 2 every 64 (64 - 33 = 31). Kind 3 adds nothing.
TEST_F(DrawRequestTest, IndicatorBoxColourPulseAndRefusals) {
    WORK wk{};
    wk.disp_flag = 2;
    wk.position_z = 40;
    wk.my_col_code = 1;
    wk.my_clear_level = 0x10;
    wk.shell_ix[1] = wk.shell_ix[3] = 8;
    struct Case {
        u8 kind;
        u32 t;
        u32 alpha;
    } cases[] = {{0, 10, 0x10 + 10}, {0, 70, 0x10 + 58}, {1, 130, 0x10 + 126}, {2, 33, 0x10 + 31}, {3, 33, 0x10}};
    for (const Case& c : cases) {
        wk.blink_timing = c.kind;
        NJDP2D_W queued{};
        step([&] {
            // Set inside the step, directly before the request, so that the pulse is computed from
            // exactly this tick.
            Interrupt_Timer = c.t;
            sort_push_requestA(&wk);
            queued = njdp2d_w;
        });
        ASSERT_EQ(queued.total, 1);
        EXPECT_EQ(queued.prim[0].col, (c.alpha << 24) | 0x000000u) << int{c.kind} << " " << c.t;
    }
    // Nothing is queued in these four cases. The last shows that No_Trans is looked at before
    // disp_flag: a hidden box still reports submitted.
    struct Refusal {
        s8 disp;
        s16 code;
        u8 no_trans;
        s32 result;
    } refusals[] = {{0, 1, 0, kSprNotDrawn}, {1, 4, 0, kSprNotDrawn}, {1, 0x1FF, 0, kSprNotDrawn},
                    {0, 1, 1, kSprSubmitted}};
    for (const Refusal& c : refusals) {
        wk.disp_flag = c.disp;
        wk.my_col_code = c.code;
        s32 r = 0;
        // Starts at -1 so that a step that never ran its body could not pass for an empty queue.
        s16 total = -1;
        step([&] {
            No_Trans = c.no_trans;
            r = sort_push_requestA(&wk);
            No_Trans = 0;
            total = njdp2d_w.total;
        });
        EXPECT_EQ(r, c.result) << c.code;
        EXPECT_EQ(total, 0);
    }
}

// Derives from SpriteTest directly, so no made-up group occupies the resident pattern's group and
// the boot load has to fill it itself.
class ResidentLoadTest : public SpriteTest {};

TEST_F(ResidentLoadTest, ResidentLoadAtBoot) {
    Init_load_on_memory_data();
    EXPECT_EQ(texgrplds[sprite_fixture::groupOf(29344)].ok, 1);
    EXPECT_EQ(texgrplds[sprite_fixture::groupOf(32560)].ok, 1);
    EXPECT_EQ(rckey_work[texgrplds[sprite_fixture::groupOf(29344)].key].type, 15);
    EXPECT_EQ(rckey_work[texgrplds[sprite_fixture::groupOf(32560)].key].type, 12);
    const s16 sel = texgrplds[kSelObjGroup].key;
    // Stops here on a bad key, since the key is used as an index into rckey_work next.
    ASSERT_GT(sel, 0);
    EXPECT_EQ(rckey_work[sel].type, 13);
    EXPECT_GE(Get_ramcnt_block_size(sel), 551u * 2048u);
    EXPECT_GT(Search_ramcnt_type(24), 0);
    EXPECT_GT(Search_ramcnt_type(31), 0);
    EXPECT_EQ(dmwk_kage.my_mts, 17);
    // 0x1FF is palette 511, the one the shadow test fills with its colours.
    EXPECT_EQ(dmwk_kage.current_colcd, 0x1FF);
    EXPECT_EQ(dmwk_kage.my_clear_level, 144);
    EXPECT_EQ(dmwk_kage.work_id, 16);
    EXPECT_EQ(dmwk_moji.work_id, 16);
}

// The 2-D layer.

TEST_F(DrawRequestTest, PolygonQueueKeepsDecreasingDepthAndDropsThe101st) {
    njdp2d_init();
    const f32 pos[8] = {};
    njdp2d_sort(pos, 0.5f, 1, 0);
    njdp2d_sort(pos, 0.7f, 2, 0);
    njdp2d_sort(pos, 0.5f, 3, 0);
    std::vector<u32> order;
    // The queue is a linked list through next, begun at ix1st and ended by a negative index. The
    // colours 1, 2, 3 serve as tags: depth 0.7 comes first, and the two at 0.5 keep the order in
    // which they arrived.
    for (s32 ix = njdp2d_w.ix1st; ix >= 0; ix = njdp2d_w.prim[ix].next) order.push_back(njdp2d_w.prim[ix].col);
    EXPECT_EQ(order, (std::vector<u32>{2, 1, 3}));

    // Adds 97 entries to the three above, which fills the queue to exactly 100 without a message.
    for (int i = 3; i < 100; ++i) njdp2d_sort(pos, 0.1f, 4, 0);
    EXPECT_EQ(njdp2d_w.total, 100);
    EXPECT_EQ(log().find("２Ｄポリゴンの表示要求がバッファをオーバーしました"), std::string::npos);
    // At depth 0.9 this would become the head of the list. It is refused instead, as is the shadow
    // after it, so tag 2 stays first and the total stays 100.
    njdp2d_sort(pos, 0.9f, 5, 0);
    WORK wk{};
    njdp2d_sort_kage(&wk, 0.0f, 0.9f);
    EXPECT_EQ(njdp2d_w.total, 100);
    EXPECT_EQ(njdp2d_w.prim[njdp2d_w.ix1st].col, 2u);
    EXPECT_NE(log().find("２Ｄポリゴンの表示要求がバッファをオーバーしました\r\n"), std::string::npos);
    njdp2d_init();
}

// 0x60 is 0x40 with bit 0x20 added, and that bit alone makes the difference between nothing and
// one polygon. The whole polygon takes the first vertex's colour, and the depth argument becomes
// the vertices' z.
TEST_F(DrawRequestTest, PolygonOnlyWithAttributeBit20) {
    njdp2d_init();
    const NJS_POINT2 pts[4] = {{1, 2}, {3, 2}, {1, 4}, {3, 4}};
    const u32 cols[4] = {0xFF112233, 0, 0, 0};
    const NJS_POLYGON2D poly{pts, cols};
    njDrawPolygon2D(&poly, 4, 0.25f, 0x40);
    EXPECT_EQ(njdp2d_w.total, 0);
    njDrawPolygon2D(&poly, 4, 0.25f, 0x60);
    ASSERT_EQ(njdp2d_w.total, 1);
    EXPECT_EQ(njdp2d_w.prim[0].col, 0xFF112233u);
    EXPECT_FLOAT_EQ(njdp2d_w.prim[0].v[3].x, 3.0f);
    EXPECT_FLOAT_EQ(njdp2d_w.prim[0].v[3].y, 4.0f);
    EXPECT_FLOAT_EQ(njdp2d_w.prim[0].v[2].z, 0.25f);
    njdp2d_init();
}

// The operation called last is applied to the point first. Translate then scale gives 1 * 2 + 10 =
// 12; scale then translate gives (1 + 10) * 2 = 22. A null matrix argument means the current
// matrix.
TEST_F(DrawRequestTest, MatrixOperationsActBeforeTheMatrix) {
    struct Case {
        bool translate_first;
        NJS_POINT3 want;
    } cases[] = {{true, {12, 2, 0}}, {false, {22, 2, 0}}};
    for (const Case& c : cases) {
        njUnitMatrix(nullptr);
        if (c.translate_first) {
            njTranslate(nullptr, 10, 0, 0);
            njScale(nullptr, 2, 2, 2);
        } else {
            njScale(nullptr, 2, 2, 2);
            njTranslate(nullptr, 10, 0, 0);
        }
        const NJS_POINT3 ps[2] = {{1, 1, 0}, {0, 0, 0}};
        NJS_POINT3 pd[2];
        njCalcPoints(nullptr, ps, pd, 2);
        EXPECT_FLOAT_EQ(pd[0].x, c.want.x);
        EXPECT_FLOAT_EQ(pd[0].y, c.want.y);
        EXPECT_FLOAT_EQ(pd[0].z, c.want.z);
        EXPECT_FLOAT_EQ(pd[1].x, c.translate_first ? 10.0f : 20.0f);
    }
    // A matrix given explicitly leaves the current one alone.
    MTX m, saved;
    njGetMatrix(&saved);
    njUnitMatrix(&m);
    njTranslate(&m, 0, 0, 5);
    njSetMatrix(nullptr, &m);
    // The translation is held in the fourth row, so the z shift of 5 is found at m[3][2].
    EXPECT_FLOAT_EQ(cmtx.m[3][2], 5.0f);
    njSetMatrix(nullptr, &saved);
    // The neutral family matrix turns y downward about line 224.
    const NJS_POINT3 p{10, 20, 0.5f};
    NJS_POINT3 q;
    njCalcPoint(&BgMATRIX[0], &p, &q);
    EXPECT_FLOAT_EQ(q.x, 10.0f);
    EXPECT_FLOAT_EQ(q.y, 204.0f);
    EXPECT_FLOAT_EQ(q.z, 0.5f);
}

TEST_F(DrawRequestTest, BackColourIsTheOrOfItsThreeWords) {
    njSetBackColor(0xFF000000, 0x00FF0000, 0x000000FF);
    EXPECT_EQ(flPs2State.FrameClearColor, 0xFFFF00FFu);
}

}  // namespace

namespace {

// The demo disc's own picture groups draw: a mark, the pattern's number
// and the four corners of a box.
TEST_F(SpriteTest, DiscPatternDrawsItsChips) {
    const u16 cg = 36896 + 100;
    loadGroup(cg);
    make_texcash_work(2);
    WORK wk = work(cg, 2, 100, 116, 10);
    s32 result = 0;
    step([&] { result = sort_push_request(&wk); });
    EXPECT_EQ(result, 2);
    EXPECT_GE(stepChips.size(), 8u);
    EXPECT_EQ(log().find("トランスデータが不正です"), std::string::npos);
}

// Cells held by texture-cache slot `ix`.
s32 cachedCells(s16 ix) {
    // Counts entries in both the 16 and the 32 pool whose cs differs from the free mark, so 0
    // means that the slot holds nothing.
    const MTS_WORK& m = mts[ix];
    s32 n = 0;
    for (s32 i = 0; i < m.mltnum16; ++i) n += m.mltcsh16[i].cs != kTexcashFreeCell;
    for (s32 i = 0; i < m.mltnum32; ++i) n += m.mltcsh32[i].cs != kTexcashFreeCell;
    return n;
}

TEST_F(SpriteTest, ExtraSuperArtCellsNeedAFreeEffectWork) {
    const u16 patterns[18] = {36896, 36897, 36898, 36899, 36900, 36901, 36902, 36903, 36905,
                              36906, 36907, 36908, 36909, 36910, 36912, 36914, 36916, 36918};
    EXPECT_TRUE(std::equal(patterns, patterns + 18, effk8k9_pattern));
    loadGroup(patterns[0]);
    make_texcash_work(6);
    // With no effect work free, nothing is submitted and slot 6 stays
    // empty.
    effect_work_init();
    // Has to come after effect_work_init, which sets the pool up again; the second call below
    // makes works available once more.
    frwctr = 0;
    s32 result = 0;
    step([&] { result = setup_TORV_exsa_obj(); });
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(stepChips.empty());
    // The empty slot here is the baseline for the last check, where a plain draw through the same
    // slot must leave cells in it.
    EXPECT_EQ(cachedCells(6), 0);
    effect_work_init();
    // The first pattern drawn through slot 6 does fill it.
    WORK wk = work(patterns[0], 6, 100, 116, 10);
    wk.my_col_code = 2;
    step([&] { result = sort_push_request(&wk); });
    EXPECT_EQ(result, 2);
    EXPECT_FALSE(stepChips.empty());
    EXPECT_GT(cachedCells(6), 0);
    // Unmade again: a later fixture that does not start the cache afresh
    // would meet the slot with keys of this test's memory.
    purge_texcash_work(6);
}

}  // namespace

namespace {

// Releasing a slot's texture sends the packets queued so far at once and
// holds back the next two buffer swaps; the new slot then draws as usual.
TEST_F(DrawRequestTest, ASlotMadeAfterAnotherWasReleasedDraws) {
    make_texcash_work(2);
    setDcColour(3, 1, kRed);
    WORK wk = work(kObj, 2, 100, 116, 10);
    wk.my_col_code = 3;
    drawOne(wk);
    // The red picture has to be on display first, or the later red reading would not prove that
    // the old picture was held.
    ASSERT_EQ(pixel(kInX, kInY), rgb(kRed));
    purge_texcash_work(2);
    EXPECT_EQ(flPS2FlipCancelFlag, 2);
    make_texcash_work(1);
    setRamColour(40, 1, kGreen);
    WORK second = work(kObj, 1, 100, 116, 10);
    second.my_col_code = 40;
    // The two held-back swaps leave the old picture on display.
    drawOne(second);
    EXPECT_EQ(pixel(kInX, kInY), rgb(kRed));
    // A single step has used up both held-back swaps, so it takes a second draw for the green chip
    // to appear.
    EXPECT_EQ(flPS2FlipCancelFlag, 0);
    drawOne(second);
    EXPECT_EQ(pixel(kInX, kInY), rgb(kGreen));
}

}  // namespace
