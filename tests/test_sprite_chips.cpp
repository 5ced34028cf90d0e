/*
 * Draws objects made of small chips through the texture cache and checks the stored chips, the log
 * and the shown picture. A GroupBuilder describes patterns and packed cells; install() puts the
 * resulting file in game memory and points the group's load record at it. draw() leaves a closure
 * in requests, which stepTask runs in the next logic step between the sprite list's start and end,
 * copying the list into shot. Checks on positions, depths and colours read shot, while pixel()
 * reads the picture and needs one more idle step. The requests and the shot are static and shared,
 * so each draw replaces the result of the one before.
 */
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "Host/gs/gs_probe.h"
#include "Source/PS2/ps2Draw.h"
#include "sprite_fixture.h"

namespace {

// Cells of the test group: 16 x 16 of texel 1, 16 x 16 of texel 2, a
// 24 x 24 one (never drawn), 32 x 32 of texel 1, a damaged 16 x 16 one.
enum : u16 { kCellA = 0, kCellB = 1, kCell24 = 2, kCell32 = 3, kCellBad = 4 };

u8 wh(s32 w, s32 h, s32 s) { return sprite_fixture::cellWh(w, h, s); }
std::vector<u8> solid(u8 texel, s32 n) { return sprite_fixture::solidTexels(texel, n); }

// A group file with one chip list per pattern, in pattern order.
struct GroupBuilder {
    std::vector<std::vector<TRS_CHIP>> patterns;
    std::vector<std::vector<u8>> cells;  // wh then the packed texels

    // Returns the whole file and reports through to_tex where its texture table starts; install()
    // needs that offset to fill the load record.
    std::vector<u8> bytes(u32* to_tex) const {
        sprite_fixture::GroupFile f;
        f.patterns = static_cast<u32>(patterns.size());
        for (size_t p = 0; p < patterns.size(); ++p)
            for (const TRS_CHIP& c : patterns[p]) f.lists[static_cast<u32>(p)].push_back({c.x, c.y, c.attr, c.code});
        // A chip's code is an index into this list, so its order decides which cell a pattern
        // draws.
        f.cells = cells;
        return f.bytes(to_tex);
    }
};

// Holds the cells but no pattern; the caller adds those. Each cell starts with its size byte,
// followed by its texels.
GroupBuilder standardCells() {
    GroupBuilder b;
    std::vector<u8> a{wh(16, 16, 1)}, bb{wh(16, 16, 1)}, c24{wh(24, 24, 2)}, c32{wh(32, 32, 3)}, bad{wh(16, 16, 1)};
    for (u8 v : solid(1, 256)) a.push_back(v);
    for (u8 v : solid(2, 256)) bb.push_back(v);
    for (u8 v : solid(1, 576)) c24.push_back(v);
    for (u8 v : solid(1, 1024)) c32.push_back(v);
    bad.insert(bad.end(), {0x01, 0x80, 0x7F});  // a copy 2 texels back after one
    // Must stay in the order of the kCell constants, which serve as indexes here. A test that
    // appends a cell gets index 5.
    b.cells = {a, bb, c24, c32, bad};
    return b;
}

// The sprite list and the depth counters as the requests left them, copied before seqsAfterProcess
// runs.
struct Shot {
    std::vector<seqsSprite> chips;
    f32 prio[128];
};

class SpriteChipTest : public LoopTest {
public:
    // Set in the constructor because GoogleTest runs it before SetUp, where the base fixture
    // starts up.
    SpriteChipTest() { reads_pixels_ = true; }

protected:
    // Static because stepTask is a plain function registered as a task and has no fixture to
    // reach. Statics outlive a test, so SetUp and TearDown both clear the closure.
    static inline std::function<void()> requests;
    static inline Shot shot;

    static void stepTask(_TASK*) {
        VX9toPS2DrawOn();
        setBackGroundColor(0xFF000000);
        // A step without requests still sets up drawing and the black background, but leaves shot
        // untouched, so the last result can be read after further idle steps.
        if (!requests) return;
        init_texcash_before_process();
        seqsBeforeProcess();
        requests();
        // Taken after the requests and before the list is handed on for drawing, so a chip that is
        // stored but later not drawn still counts here.
        shot.chips.assign(seqs_w.chip, seqs_w.chip + seqs_w.sprTotal);
        std::memcpy(shot.prio, PrioBase, sizeof shot.prio);
        seqsAfterProcess();
        texture_cash_update();
    }

    void SetUp() override {
        LoopTest::SetUp();
        neutral_families();
        init_texcash_1st();
        make_texcash_work(kSlot);
        // Palette 0 colour 1 white, palette 1 colour 1 red, colour 2 blue.
        u16 pal[128] = {};
        pal[1] = 0xFFFF;
        pal[2] = 0x801F;
        // Palette 1 starts at entry 64 of the block.
        pal[64 + 1] = 0xFC00;
        pal[64 + 2] = 0x801F;
        njSetPaletteData(0, 128, pal);
        // Cleared before the task is registered, so the two idle steps that follow run without a
        // request.
        requests = nullptr;
        cpReadyTask(2, stepTask);
        runIdle(2);
    }
    void TearDown() override {
        // Drops a closure that draw() did not get to reset, before the base fixture shuts the loop
        // down.
        requests = nullptr;
        LoopTest::TearDown();
    }

    static constexpr s16 kSlot = 2;  // palette-indexed cells, life 8
    u16 group_ = 0;
    u16 first_ = 0;

    // Installs the group holding pattern 2000 from the builder's bytes.
    void install(const GroupBuilder& b) {
        u32 to_tex = 0;
        std::vector<u8> file = b.bytes(&to_tex);
        install(file, to_tex);
    }
    // The same from a file's bytes and its texture table's offset.
    void install(const std::vector<u8>& file, u32 to_tex) {
        group_ = obj_group_table[2000];
        ASSERT_NE(group_, 0);
        // Pattern n of the group is drawn with cg_number first_ + n.
        first_ = texgrpdat[group_].num_of_1st;
        ASSERT_NE(first_, 0);
        s16 key = Pull_ramcnt_key(static_cast<u32>(file.size()), 2, 0, 0);
        std::memcpy(Get_ramcnt_address(key), file.data(), file.size());
        Set_size_data_ramcnt_key(key, static_cast<u32>(file.size()));
        TEXGRP_LDS& lds = texgrplds[group_];
        lds.key = key;
        // The record holds addresses as the console sees them, not host pointers; eePtr turns one
        // back where a test reads the file.
        lds.trans_table = eePhys(Get_ramcnt_address(key));
        lds.texture_table = lds.trans_table + to_tex;
        lds.ok = 1;
    }
    // One pattern at the group's first number.
    void installPattern(std::vector<TRS_CHIP> chips) {
        GroupBuilder b = standardCells();
        b.patterns = {std::move(chips)};
        install(b);
    }
    // Position z is the priority: it picks the entry of PrioBase that gives the chips their depth.
    // The rest of the WORK is zero, which means no flip, no zoom and no tint.
    WORK object(s16 x, s16 y, s16 z) const {
        WORK wk{};
        wk.cg_number = first_;
        wk.position_x = x;
        wk.position_y = y;
        wk.position_z = z;
        return wk;
    }
    // One logic step drawing the given objects, in order, from the slot.
    using Transfer = void (*)(MTS_WORK*, WORK*, s32);
    // Takes the objects by value and moves copies into the closure, so the caller's stay
    // unchanged. The returned reference is to the static shot: finish the checks on one result, or
    // copy its chips, before drawing again.
    const Shot& draw(std::vector<WORK> works, s16 slot = kSlot, Transfer fn = mlt_obj_trans) {
        requests = [works, slot, fn]() mutable {
            for (WORK& wk : works) fn(&mts[slot], &wk, 0);
        };
        runIdle(1);
        requests = nullptr;
        return shot;
    }
    // The whole log so far. A test that expects a new line notes the length first and searches
    // from there.
    std::string logText() {
        std::ifstream in(save() / "ulmout.txt", std::ios::binary);
        std::stringstream t;
        t << in.rdbuf();
        return t.str();
    }
    // The shown picture at a pixel of the 384 x 224 game picture, after
    // the frame that drew it is on display.
    u32 pixel(s32 x, s32 y) {
        std::vector<u32> shown;
        hostGsShownPicture(&shown);
        return shown[static_cast<size_t>(y * 2) * 512 + static_cast<size_t>(x * 4 / 3)] & 0xFFFFFF;
    }
};

// The chip is 16 x 16 and y counts upward, with its top at 224 - y. At y 240 the top is -16 and
// the chip is kept, at 241 it is -17 and dropped; at y 1 the top is 223, at 0 it is 224 and
// outside. A chip that just touches the left or top edge is still stored.
TEST_F(SpriteChipTest, ChipsAreClippedAtThePictureEdges) {
    struct Case {
        s16 x, y;
        bool stored;
    } cases[] = {
        {383, 100, true}, {384, 100, false}, {-16, 100, true}, {-17, 100, false},
        {100, 240, true}, {100, 241, false}, {100, 1, true},  {100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        installPattern({{0, 0, 0, kCellA}});
        EXPECT_EQ(draw({object(c.x, c.y, 10)}).chips.size(), c.stored ? 1u : 0u);
    }
}

// Entry offsets add up and x steps left: -500 puts the first chip at 600, off screen, and +500
// brings the second back to 100. So a clipped chip must still move the running position, though it
// uses up no depth.
TEST_F(SpriteChipTest, AClippedChipTakesNoDepth) {
    // The first chip lies past the right edge; the second is on screen.
    installPattern({{-500, 0, 0, kCellA}, {500, 0, 0, kCellA}});
    const Shot& s = draw({object(100, 100, 10)});
    ASSERT_EQ(s.chips.size(), 1u);
    EXPECT_FLOAT_EQ(s.chips[0].v[0].z, PrioBaseOriginal[10]);
    // One step of 1/65536, for the one chip that was stored.
    EXPECT_FLOAT_EQ(s.prio[10], PrioBaseOriginal[10] + 1.0f / 65536.0f);
}

TEST_F(SpriteChipTest, The1025thVisibleChipStopsTheProgram) {
    GroupBuilder b = standardCells();
    b.patterns = {std::vector<TRS_CHIP>(1024, TRS_CHIP{0, 0, 0, kCellA}),
                  {{0, 0, 0, kCellA}},
                  {{-1000, 0, 0, kCellA}}};
    install(b);
    WORK full = object(100, 100, 10);
    WORK one = object(100, 100, 10);
    one.cg_number = static_cast<u16>(first_ + 1);
    WORK clipped = object(100, 100, 10);
    clipped.cg_number = static_cast<u16>(first_ + 2);
    // The clipped chip comes when the list is already full and does no harm: the limit counts
    // stored chips, not entries walked.
    EXPECT_EQ(draw({full, clipped}).chips.size(), 1024u);
    const std::string msg = fatalMessage([&] { draw({full, clipped, one}); });
    EXPECT_NE(msg.find("1024"), std::string::npos) << msg;
    EXPECT_NE(logText().find("ＯＢＪの破片が予定数を越えてしまいました"), std::string::npos);
}

// The entry (-8, 4) puts the chip at x 108, y 120. Mirrored about x 100 it starts at 100 - 8 - 16
// = 76; mirrored about y 124 it starts at 124 + 4 - 16 = 112. rl_flag and bit 0 of cg_flip cancel
// each other, bit 1 flips vertically, and the entry's own 0x8000 turns the texels without moving
// the chip.
TEST_F(SpriteChipTest, FlipsMirrorThePatternAboutTheOrigin) {
    // One 16 x 16 chip 8 to the right of the origin (an entry x steps left
    // when unflipped) and 4 up.
    struct Case {
        s8 rl;
        u8 cg_flip;
        u16 own;  // the entry's own flip bits
        f32 x0, y0;
        bool mirror_s, mirror_t;
    } cases[] = {
        {0, 0, 0, 108, 120, false, false},      {1, 1, 0, 108, 120, false, false},
        {1, 0, 0, 76, 120, true, false},        {0, 1, 0, 76, 120, true, false},
        {0, 2, 0, 108, 112, false, true},       {0, 0, 0x8000, 108, 120, true, false},
        {1, 0, 0x8000, 76, 120, false, false},  {0, 3, 0, 76, 112, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rl " << int(c.rl) << " cg_flip " << int(c.cg_flip) << " own " << c.own);
        installPattern({{-8, 4, c.own, kCellA}});
        WORK wk = object(100, 100, 10);
        wk.rl_flag = c.rl;
        wk.cg_flip = c.cg_flip;
        const Shot& s = draw({wk});
        ASSERT_EQ(s.chips.size(), 1u);
        const seqsSprite& chip = s.chips[0];
        EXPECT_FLOAT_EQ(chip.v[0].x, c.x0);
        EXPECT_FLOAT_EQ(chip.v[1].x, c.x0 + 16);
        EXPECT_FLOAT_EQ(chip.v[0].y, c.y0);
        EXPECT_FLOAT_EQ(chip.v[1].y, c.y0 + 16);
        // A mirrored chip keeps its corners in order and swaps its texture coordinates instead.
        EXPECT_EQ(chip.t[1][0] < chip.t[0][0], c.mirror_s);
        EXPECT_EQ(chip.t[1][1] < chip.t[0][1], c.mirror_t);
    }
}

// With the origin at 150, white covers 158 to 174 and blue 174 to 190. The flipped samples are the
// mirror points: 164 becomes 136 and 180 becomes 120.
TEST_F(SpriteChipTest, FlippedObjectIsMirroredInThePicture) {
    // Two chips side by side: texel 1 (white) left, texel 2 (blue) right
    // of the origin; flipped, blue is on the left.
    installPattern({{-8, 0, 0, kCellA}, {-16, 0, 0, kCellB}});
    WORK wk = object(150, 100, 10);
    draw({wk});
    runIdle(1);
    const u32 leftN = pixel(164, 130), rightN = pixel(180, 130);
    wk.rl_flag = 1;
    draw({wk});
    runIdle(1);
    EXPECT_NE(leftN, 0u);
    EXPECT_NE(leftN, rightN);
    EXPECT_EQ(pixel(180 - 60, 130), rightN);
    EXPECT_EQ(pixel(164 - 28, 130), leftN);
}

// A size value m scales by (m + 1) / 64, so 63 keeps the 32 pixels and 31 halves them to 16. Each
// axis has its own value, and the chip's top left corner stays at the origin.
TEST_F(SpriteChipTest, ZoomScalesFromTheOrigin) {
    struct Case {
        s16 mx, my;
        f32 w, h;
    } cases[] = {{63, 63, 32, 32}, {63, 31, 32, 16}, {31, 31, 16, 16}, {31, 63, 16, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mx << "," << c.my);
        installPattern({{0, 0, 0, kCell32}});
        WORK wk = object(100, 100, 10);
        wk.my_mr_flag = 1;
        wk.my_mr = {c.mx, c.my};
        const Shot& s = draw({wk});
        ASSERT_EQ(s.chips.size(), 1u);
        EXPECT_FLOAT_EQ(s.chips[0].v[0].x, 100);
        EXPECT_FLOAT_EQ(s.chips[0].v[0].y, 124);
        EXPECT_FLOAT_EQ(s.chips[0].v[1].x - s.chips[0].v[0].x, c.w);
        EXPECT_FLOAT_EQ(s.chips[0].v[1].y - s.chips[0].v[0].y, c.h);
    }
}

// The span is 16 texels in each row; just the start shifts, by half a texel at zoom 1 and by none
// at zoom 2. Flipped chips run backwards with shifts of their own, from 15.32 down to -0.68 at
// zoom 1.5.
TEST_F(SpriteChipTest, TexelOffsetsFollowTheMagnification) {
    struct Case {
        f32 zoom;
        u16 own;
        f32 s0, s1;  // in texels
    } cases[] = {
        {1.0f, 0, 0.5f, 16.5f},        {2.0f, 0, 0.0f, 16.0f},
        {1.5f, 0x8000, 15.32f, -0.68f}, {2.0f, 0x8000, 15.66f, -0.34f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " own " << c.own);
        // Resets the matrix that the previous row zoomed.
        neutral_families();
        BgMATRIX[0].m[0][0] = c.zoom;
        installPattern({{0, 0, c.own, kCellA}});
        const Shot& s = draw({object(10, 100, 10)});
        ASSERT_EQ(s.chips.size(), 1u);
        // The only cell of the slot is cell 0: texels from (0, 0).
        EXPECT_NEAR(s.chips[0].t[0][0] * 256.0f, c.s0, 1e-4);
        EXPECT_NEAR(s.chips[0].t[1][0] * 256.0f, c.s1, 1e-4);
    }
}

// Each level takes 17 off the channels a type darkens: level 7 leaves 255 - 119 = 136, or 0x88.
// Type 1 darkens all three, types 2, 3 and 4 spare red, green and blue in turn, and types 0 and 5
// ignore the level. The clear level comes off alpha: 0xFF - 0x40 = 0xBF.
TEST_F(SpriteChipTest, BrightnessAndTranslucencyMakeTheVertexColour) {
    struct Case {
        s16 type, level, clear;
        u32 col;
    } cases[] = {
        {0, 9, 0, 0xFFFFFFFF},  {1, 15, 0, 0xFF000000}, {1, 7, 0, 0xFF888888}, {2, 15, 0, 0xFFFF0000},
        {3, 15, 0, 0xFF00FF00}, {4, 15, 0, 0xFF0000FF}, {4, 0, 0x40, 0xBFFFFFFF}, {5, 3, 0, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.level);
        installPattern({{0, 0, 0, kCellA}});
        WORK wk = object(100, 100, 10);
        wk.my_bright_type = c.type;
        wk.my_bright_level = c.level;
        wk.my_clear_level = c.clear;
        const Shot& s = draw({wk});
        ASSERT_EQ(s.chips.size(), 1u);
        EXPECT_EQ(s.chips[0].vtxColor, c.col);
    }
}

TEST_F(SpriteChipTest, RedBrightnessTintsTheDrawnObject) {
    installPattern({{0, 0, 0, kCellA}});
    WORK wk = object(100, 100, 10);
    draw({wk});
    runIdle(1);
    const u32 plain = pixel(108, 130);
    wk.my_bright_type = 2;
    wk.my_bright_level = 15;
    draw({wk});
    runIdle(1);
    const u32 red = pixel(108, 130);
    EXPECT_NE(plain & 0xFFFF00, 0u);
    // The picture has red in the low byte, while the vertex colour of the test above has it in the
    // third.
    EXPECT_EQ(red & 0xFFFF00, 0u);  // 0xAABBGGRR: no green, no blue
    EXPECT_EQ(red & 0xFF, plain & 0xFF);
}

// The depth counter belongs to the priority and not to the object: two requests of two chips at 10
// take steps 0 to 3, while priority 100 starts at its own base. The checks on s come before the
// second draw, which overwrites it.
TEST_F(SpriteChipTest, LaterRequestsOfOnePriorityLieDeeper) {
    installPattern({{0, 0, 0, kCellA}, {-16, 0, 0, kCellA}});
    const Shot& s = draw({object(100, 100, 10), object(100, 100, 10), object(100, 100, 100)});
    ASSERT_EQ(s.chips.size(), 6u);
    const f32 step = 1.0f / 65536.0f;
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(s.chips[i].v[0].z, PrioBaseOriginal[10] + step * static_cast<f32>(i));
    EXPECT_FLOAT_EQ(s.chips[4].v[0].z, PrioBaseOriginal[100]);
    EXPECT_GT(s.chips[4].v[0].z, s.chips[3].v[0].z);
    EXPECT_FLOAT_EQ(s.prio[10], PrioBaseOriginal[10] + 4 * step);
    // The next frame starts again from the base depth.
    const Shot& again = draw({object(100, 100, 10)});
    EXPECT_FLOAT_EQ(again.chips[0].v[0].z, PrioBaseOriginal[10]);
}

// A larger z lies deeper. Within one priority the earlier request has the smaller z and wins;
// between priorities the smaller number wins, whatever the order of the requests.
TEST_F(SpriteChipTest, TheFirstRequestIsDrawnInFront) {
    // White and blue patterns over the same place.
    GroupBuilder b = standardCells();
    b.patterns = {{{0, 0, 0, kCellA}}, {{0, 0, 0, kCellB}}};
    install(b);
    WORK white = object(100, 100, 10);
    WORK blue = object(100, 100, 10);
    blue.cg_number = static_cast<u16>(first_ + 1);
    struct Case {
        const char* what;
        s16 white_z, blue_z;
        bool white_first;
        bool white_shown;
    } cases[] = {
        {"same priority, white first", 10, 10, true, true},
        {"same priority, blue first", 10, 10, false, false},
        {"white at 10, then blue at 100", 10, 100, true, true},
        {"blue at 100, then white at 10", 10, 100, false, true},
        {"blue at 10, then white at 100", 100, 10, false, false},
    };
    // Each object is drawn alone first to learn its shown colour, so the table can compare with
    // real pixels instead of fixed values.
    draw({white});
    runIdle(1);
    const u32 whitePx = pixel(108, 130);
    draw({blue});
    runIdle(1);
    const u32 bluePx = pixel(108, 130);
    ASSERT_NE(whitePx, bluePx);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        white.position_z = c.white_z;
        blue.position_z = c.blue_z;
        draw(c.white_first ? std::vector<WORK>{white, blue} : std::vector<WORK>{blue, white});
        runIdle(1);
        EXPECT_EQ(pixel(108, 130), c.white_shown ? whitePx : bluePx);
    }
}

TEST_F(SpriteChipTest, ChipsOfASlotNotInUseAreNotDrawn) {
    installPattern({{0, 0, 0, kCellA}});
    WORK wk = object(100, 100, 10);
    draw({wk});
    runIdle(1);
    ASSERT_NE(pixel(108, 130), 0u);
    // The slot's page record goes out of use after the chip is stored.
    requests = [&] {
        mlt_obj_trans(&mts[kSlot], &wk, 0);
        // Must follow the transfer, so that the chip is stored while the slot is in use and the
        // slot is out of use when the list is drawn.
        mts[kSlot].tex.be = 0;
    };
    runIdle(1);
    requests = nullptr;
    // Put back after the drawing step, so the slot is whole again for whatever runs next.
    mts[kSlot].tex.be = 1;
    EXPECT_EQ(shot.chips.size(), 1u);
    runIdle(1);
    EXPECT_EQ(pixel(108, 130), 0u);
}

TEST_F(SpriteChipTest, PaletteAndSkippedCells) {
    // A 24 x 24 cell is skipped without ending the walk; the 32 x 32 cell
    // gets bit 13; the entry's palette offset counts only in VX9 slots.
    installPattern({{0, 0, 0x0003, kCell24}, {0, 0, 0x0005, kCell32}, {0, 0, 0x0002, kCellA}});
    WORK wk = object(100, 100, 10);
    wk.colcd = 1;
    const Shot& s = draw({wk});
    // The 24 x 24 entry leaves no chip, so chips[0] is the 32 x 32 cell and chips[1] the 16 x 16
    // one.
    ASSERT_EQ(s.chips.size(), 2u);
    EXPECT_FLOAT_EQ(s.chips[0].v[1].x - s.chips[0].v[0].x, 32);
    EXPECT_FLOAT_EQ(s.chips[1].v[1].x - s.chips[1].v[0].x, 16);
    // texCode holds the texture handle in its low half and the palette handle in its high half.
    // The two cell sizes come from different texture pages.
    EXPECT_EQ(s.chips[0].texCode & 0xFFFF, ppgGetUsingTextureHandle(&mts[kSlot].tex, mts[kSlot].mltgidx32));
    EXPECT_EQ(s.chips[1].texCode & 0xFFFF, ppgGetUsingTextureHandle(&mts[kSlot].tex, mts[kSlot].mltgidx16));
    EXPECT_EQ(s.chips[1].texCode >> 16, ppgGetUsingPaletteHandle(mts[kSlot].texList.pal, 1));
    // Palette 16 is past the 16 DC palettes: the chip is dropped, not drawn
    // with no palette.
    wk.colcd = 16;
    // The drop is silent: no chip is stored and the program goes on.
    EXPECT_TRUE(draw({wk}).chips.empty());
    wk.colcd = 1;
    make_texcash_work(1);  // VX9 cells
    // Here the entry's offset is added to the object's palette 1, giving 3 for the 16 x 16 cell
    // and 6 for the 32 x 32 one.
    const Shot& v = draw({wk}, 1, mlt_obj_trans_vx9);
    ASSERT_EQ(v.chips.size(), 2u);
    EXPECT_EQ(v.chips[1].texCode >> 16, ppgGetUsingPaletteHandle(mts[1].texList.pal, 1 + 2));
    EXPECT_EQ(v.chips[0].texCode >> 16, ppgGetUsingPaletteHandle(mts[1].texList.pal, 1 + 5));
}

// Two kinds of missing data: a number without a group draws nothing and says nothing, while a
// group that is known but not loaded stops the program and leaves a log line with its number.
TEST_F(SpriteChipTest, ObjectsWithoutDataAreNotDrawn) {
    installPattern({{0, 0, 0, kCellA}});
    WORK none = object(100, 100, 10);
    none.cg_number = 0;  // no group
    EXPECT_TRUE(draw({none}).chips.empty());
    WORK unloaded = object(100, 100, 10);
    texgrplds[group_].ok = 0;
    const std::string msg = fatalMessage([&] { draw({unloaded}); });
    EXPECT_NE(msg.find("not loaded"), std::string::npos) << msg;
    EXPECT_NE(logText().find("トランスデータが有効ではありません。グループ番号：" + std::to_string(group_)),
              std::string::npos);
}

// The fault sits in the second entry of pattern 0 or in the pattern number. The first entry is
// sound, yet none of the bad object's chips may remain, and the depth it took is given back.
TEST_F(SpriteChipTest, ABadGroupFileIsLoggedAndNotDrawn) {
    struct Case {
        const char* what;
        std::function<void(GroupBuilder&)> damage;
        std::function<void(WORK&)> pick;
    } cases[] = {
        {"cell index past the texture table", [](GroupBuilder& b) { b.patterns[0][1].code = 99; }, nullptr},
        {"damaged packed cell", [](GroupBuilder& b) { b.patterns[0][1].code = kCellBad; }, nullptr},
        {"pattern past the trans table", nullptr, [](WORK& w) { w.cg_number = static_cast<u16>(w.cg_number + 5); }},
        {"packed cell cut by the file's end",
         [](GroupBuilder& b) {
             // The size byte promises 16 x 16 texels but one byte follows. As the last cell it
             // ends with the file, so unpacking has to stop at that end.
             b.cells.push_back({wh(16, 16, 1), 0x01});
             b.patterns[0][1].code = 5;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GroupBuilder b = standardCells();
        b.patterns = {{{0, 0, 0, kCellA}, {-16, 0, 0, kCellA}}, {{0, 0, 0, kCellA}, {-16, 0, 0, kCellA}}};
        if (c.damage) c.damage(b);
        install(b);
        WORK wk = object(100, 100, 10);
        if (c.pick) c.pick(wk);
        WORK good = object(200, 100, 10);
        good.cg_number = static_cast<u16>(first_ + 1);
        // Limits the search to what this case writes, as the earlier cases logged the same text.
        const size_t logFrom = logText().size();
        const Shot& s = draw({wk, good});
        EXPECT_NE(logText().find("トランスデータが不正です。グループ番号：" + std::to_string(group_), logFrom),
                  std::string::npos);
        // The good object after it still draws at the priority's start.
        ASSERT_EQ(s.chips.size(), 2u);
        EXPECT_FLOAT_EQ(s.chips[0].v[0].x, 200);
        EXPECT_FLOAT_EQ(s.chips[0].v[0].z, PrioBaseOriginal[10]);
    }
}

// The palette is worked into the texels here, so one cell drawn with palettes 5 and 6 takes two
// places, at texels 0 and 16, and the chips carry no palette handle.
TEST_F(SpriteChipTest, DirectColourCellsAreKeptPerPalette) {
    installPattern({{0, 0, 0, kCellA}});
    make_texcash_work(18);
    ASSERT_EQ(get_my_trans_mode(18), 20);
    // Colour 1 is set because cell A is made of texel 1.
    ColorRAM[5][1] = 0xFFFF;
    ColorRAM[6][1] = 0x801F;
    WORK a = object(100, 100, 10), b = object(100, 100, 10);
    a.colcd = 5;
    b.colcd = 6;
    const Shot& s = draw({a, b, a}, 18, mlt_obj_trans_rgb);
    ASSERT_EQ(s.chips.size(), 3u);
    // Two cells (one per palette); the third chip reuses the first.
    EXPECT_NEAR(s.chips[0].t[0][0] * 256.0f, 0.5f, 1e-4);
    EXPECT_NEAR(s.chips[1].t[0][0] * 256.0f, 16.5f, 1e-4);
    EXPECT_NEAR(s.chips[2].t[0][0] * 256.0f, 0.5f, 1e-4);
    EXPECT_EQ(s.chips[0].texCode >> 16, 0u);
    draw({a}, 18, mlt_obj_trans_rgb);
    runIdle(1);
    const u32 pa = pixel(108, 130);
    draw({b}, 18, mlt_obj_trans_rgb);
    runIdle(1);
    EXPECT_NE(pa, 0u);
    EXPECT_NE(pixel(108, 130), pa);
}

TEST_F(SpriteChipTest, PatternCacheSlotsReuseACachedPattern) {
    // Cell A twice and cell B: two cells, each counted once by the pattern.
    installPattern({{0, 0, 0, kCellA}, {-16, 0, 0, kCellB}, {-16, 0, 0, kCellA}});
    make_texcash_work(3);
    MTS_WORK* mt = &mts[3];
    ASSERT_EQ(mt->ext, 1);
    WORK wk = object(100, 100, 10);
    // Copied out, since the second draw overwrites the shared shot.
    const std::vector<seqsSprite> first = draw({wk}, 3, mlt_obj_trans_ext).chips;
    ASSERT_EQ(first.size(), 3u);
    const s16 at = check_patcash_ex_trans(mt->cpat, first_);
    ASSERT_GE(at, 0);
    // Two cells for three chips: the repeated cell A is counted once.
    EXPECT_EQ(patcash_adr(mt->cpat, at)->x16, 2);
    const std::vector<seqsSprite> again = draw({wk}, 3, mlt_obj_trans_ext).chips;
    ASSERT_EQ(again.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(again[i].t[0][0], first[i].t[0][0]);
        EXPECT_FLOAT_EQ(again[i].v[0].x, first[i].v[0].x);
    }
    EXPECT_FLOAT_EQ(first[2].t[0][0], first[0].t[0][0]);
    // The same entry is found after the second draw, so the pattern was not entered anew.
    EXPECT_EQ(check_patcash_ex_trans(mt->cpat, first_), at);
}

// The y offsets 10, 20 and -50 run to 10, 30 and -20, and the highest is 30. A pattern that stays
// below the origin gives 0, and so does a group that is not loaded; unlike drawing, asking for the
// height does not stop the program.
TEST_F(SpriteChipTest, ObjectHeightIsTheHighestRunningStep) {
    GroupBuilder b = standardCells();
    b.patterns = {{{0, 10, 0, kCellA}, {0, 20, 0, kCellA}, {0, -50, 0, kCellA}}, {{0, -5, 0, kCellA}}};
    install(b);
    EXPECT_EQ(getObjectHeight(first_), 30);
    EXPECT_EQ(getObjectHeight(static_cast<u16>(first_ + 1)), 0);
    EXPECT_EQ(getObjectHeight(0), 0);
    texgrplds[group_].ok = 0;
    EXPECT_EQ(getObjectHeight(first_), 0);
}

TEST_F(SpriteChipTest, MeltedGroupDrawsFromItsPages) {
    // Two patterns share cell A with the same palette bits; cell A with
    // other palette bits, cell B and the 32 x 32 cell get places of their
    // own; the 24 x 24 entry stays as it was.
    GroupBuilder b = standardCells();
    b.patterns = {{{0, 0, 0x0001, kCellA}, {-16, 0, 0x8000, kCellB}, {0, 0, 0, kCell24}},
                  {{0, 0, 0x0001, kCellA}, {0, 0, 0x0002, kCellA}, {0, 0, 0, kCell32}}};
    install(b);
    make_texcash_work(9);
    MTS_WORK* mt = &mts[9];
    ASSERT_EQ(get_my_trans_mode(9), 33);
    // Rewrites the entries in the loaded file itself, which is why the checks below read them back
    // from memory.
    mlt_obj_melt2(mt, first_);
    const u8* file = static_cast<const u8*>(eePtr(texgrplds[group_].trans_table));
    // Reads entry i of a pattern: a table of 32-bit offsets leads to a 2-byte count, followed by
    // 8-byte entries. memcpy is used because an entry need not be aligned for its type.
    auto entry = [&](u32 pat, u32 i) {
        u32 ofs;
        std::memcpy(&ofs, file + pat * 4, 4);
        TRS_CHIP c;
        std::memcpy(&c, file + ofs + 2 + i * 8, 8);
        return c;
    };
    // After the melt, code is the place in the pages. Cell A with palette bits 1 takes place 0 in
    // both patterns, B takes 1, and A with bits 2 takes 2. The 32 x 32 cell counts from 0 in pages
    // of its own. Flip and palette bits stay in attr.
    struct Want {
        u32 pat, i;
        u16 attr, code;
    } wants[] = {
        {0, 0, 0x1001 | 1 << 10 | 1 << 8, 0}, {0, 1, 0x9000 | 1 << 10 | 1 << 8, 1}, {0, 2, 0, kCell24},
        {1, 0, 0x1001 | 1 << 10 | 1 << 8, 0}, {1, 1, 0x1002 | 1 << 10 | 1 << 8, 2}, {1, 2, 0x3000 | 3 << 10 | 3 << 8, 0},
    };
    for (const Want& w : wants) {
        SCOPED_TRACE(testing::Message() << w.pat << "/" << w.i);
        EXPECT_EQ(entry(w.pat, w.i).attr, w.attr);
        EXPECT_EQ(entry(w.pat, w.i).code, w.code);
    }
    // Drawn through the pages: position, size, cell and palette.
    WORK wk = object(100, 100, 10);
    wk.cg_number = static_cast<u16>(first_ + 1);
    wk.colcd = 0x13;
    requests = [&] { mlt_obj_disp(mt, &wk, 0); };
    runIdle(1);
    requests = nullptr;
    ASSERT_EQ(shot.chips.size(), 3u);
    EXPECT_FLOAT_EQ(shot.chips[2].v[1].x - shot.chips[2].v[0].x, 32);
    // Of colcd 0x13 the low four bits count, 3, and the entry adds its own 2.
    EXPECT_EQ(shot.chips[1].texCode >> 16, ppgGetUsingPaletteHandle(mt->texList.pal, 3 + 2));
    EXPECT_NEAR(shot.chips[1].t[0][0] * 256.0f, 2 * 16 + 0.5f, 1e-4);
    EXPECT_EQ(shot.chips[2].texCode & 0xFFFF, ppgGetUsingTextureHandle(&mt->tex, mt->mltgidx32));
}

// Record 1 lies over the record table: its first entry (cell 3, the
// count of record 0) is marked converted in the table's second word, which
// sends record 1 far past the file. The melt stops there with its log line
// and reads nothing outside the file.
TEST_F(SpriteChipTest, MeltStopsWhereItsRewritesMoveARecordOutOfTheFile) {
    // Record 1 sits at 0, so its first entry covers bytes 2 to 9: its attr is bytes 6 and 7, the
    // upper half of record 1's own offset, and its code is the 3 at byte 8. Cell 3 is 32 x 32, and
    // marking it writes 0x3F00 there, so the offset becomes 0x3F000000. The eight entries record 1
    // claims end at byte 66, within the 68.
    std::vector<u8> file(68, 0);
    file[0] = 8;                  // two records, record 0 at 8; record 1 at 0
    file[8] = 3;                  // record 0: three entries of cell A
    GroupBuilder cells = standardCells();
    const u32 to_tex = static_cast<u32>(file.size());
    file.resize(to_tex + cells.cells.size() * 4);
    for (size_t c = 0; c < cells.cells.size(); ++c) {
        // Cell offsets count from the start of the texture table, not of the file; the first is
        // 20, just past the five table words.
        const u32 at = static_cast<u32>(file.size() - to_tex);
        std::memcpy(file.data() + to_tex + c * 4, &at, 4);
        file.insert(file.end(), cells.cells[c].begin(), cells.cells[c].end());
    }
    install(file, to_tex);
    make_texcash_work(9);
    const size_t logFrom = logText().size();
    mlt_obj_melt2(&mts[9], first_);
    EXPECT_NE(logText().find("トランスデータが不正です。グループ番号：" + std::to_string(group_), logFrom),
              std::string::npos);
}

// A box goes in the polygon queue, not the chip list. Its y is turned over like a chip's: 224 - 20
// = 204 for the first corner and 224 - 60 = 164 for the opposite one.
TEST_F(SpriteChipTest, BoxesGoToThePolygonQueueAtTheirPriority) {
    njdp2d_init();
    // Sets up the depth table by hand, as no drawing step has run a request before the box.
    appSetupTempPriority();
    WORK wk = object(0, 0, 12);
    mlt_obj_matrix(&wk, 0);
    draw_box(10.0, 20.0, 30.0, 40.0, 0xFF00FF00, 0x20, 12);
    ASSERT_EQ(njdp2d_w.total, 1);
    const NJDP2D_PRIM& p = njdp2d_w.prim[0];
    EXPECT_FLOAT_EQ(p.v[0].x, 10);
    EXPECT_FLOAT_EQ(p.v[0].y, 204);
    EXPECT_FLOAT_EQ(p.v[3].x, 40);
    EXPECT_FLOAT_EQ(p.v[3].y, 164);
    EXPECT_FLOAT_EQ(p.v[0].z, PrioBaseOriginal[12]);
    EXPECT_EQ(p.col, 0xFF00FF00u);
    // No chip was stored: the priority's depth stays.
    EXPECT_FLOAT_EQ(PrioBase[12], PrioBaseOriginal[12]);
    njdp2d_init();
}

}  // namespace
