// The built-in animation tables objects install themselves: each accepted
// with its count, played through its own summary in any of a work's
// tables, its frames numbered boxes of the group the boot keeps loaded;
// the hit marks' table plays bursts of their own there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Host/kernel/ee_memory.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/resources/texgroup.h"
#include "console_fixture.h"
#include "demo_disc.h"
#include "tools/disc/body_mark_set.h"
#include "tools/disc/builtin_tables.h"
#include "tools/disc/parts_pictures.h"
#include "tools/disc/texgroup_file.h"
#include "byte_fields.h"

namespace {

// The tables as the character-set format lists them.
const struct {
    u32** table;
    const char* name;
    u32 animations;
} kTables[] = {
    {&_sel_pl_char_table, "_sel_pl_char_table", 87}, {&_bns_char_table, "_bns_char_table", 13},
    {&_brz_char_table, "_brz_char_table", 12},       {&_slx_char_table, "_slx_char_table", 56},
    {&_direct_03_char_table, "_direct_03_char_table", 7}, {&_eff09_char_table, "_eff09_char_table", 7},
    {&_end_char_table, "_end_char_table", 73},       {&_eng_char_table, "_eng_char_table", 17},
    {&_etc2_char_table, "_etc2_char_table", 59},     {&_etc3_char_table, "_etc3_char_table", 14},
    {&_etc_char_table, "_etc_char_table", 109},      {&_frc_char_table, "_frc_char_table", 27},
    {&_grm_char_table, "_grm_char_table", 15},       {&_hkg_char_table, "_hkg_char_table", 10},
    {&_j10_char_table, "_j10_char_table", 23},       {&_jp3_char_table, "_jp3_char_table", 11},
    {&_op_char_table, "_op_char_table", 13},         {&_rca_char_table, "_rca_char_table", 24},
    {&_usa_char_table, "_usa_char_table", 23},       {&_effD4_char_table, "_effD4_char_table", 2},
    {&_ef01_char_table, "_ef01_char_table", 78},     {&_plef_char_table, "_plef_char_table", 175},
    {&_ag_00_char_table, "_ag_00_char_table", 3},    {&_ag_01_char_table, "_ag_01_char_table", 3},
    {&_ag_02_char_table, "_ag_02_char_table", 3},    {&_ag_03_char_table, "_ag_03_char_table", 3},
    {&_ag_04_char_table, "_ag_04_char_table", 3},    {&_ag_05_char_table, "_ag_05_char_table", 3},
    {&_ag_06_char_table, "_ag_06_char_table", 3},    {&_ag_07_char_table, "_ag_07_char_table", 3},
    {&_ag_face_panel_table, "_ag_face_panel_table", 1},
};
// The stage props' sets that hold animations of their own.
const std::pair<u32**, const char*> kDrawnPropSets[] = {
    {&_bg00_char_table, "_bg00_char_table"}, {&_bg01_char_table, "_bg01_char_table"},
    {&_bg06_char_table, "_bg06_char_table"}, {&_bg15_char_table, "_bg15_char_table"},
    {&_bg02_char_table, "_bg02_char_table"}, {&_bg03_char_table, "_bg03_char_table"},
    {&_bg07_char_table, "_bg07_char_table"}, {&_bg16_char_table, "_bg16_char_table"}};
// The 16 stage props' sets follow (tests/test_stage_prop_lists.cpp).
static_assert(std::size(kTables) + 16 == kBuiltinTables);

class BuiltinTables : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        copy_char_base_data();
    }
    void TearDown() override {
        for (u32 s = 0; s < kCharsetSlots; ++s) {
            charset_summary[s] = CharsetSummary{};
            charset_refused[s] = false;
        }
        std::memset(char_init_data, 0, sizeof char_init_data);
        for (const BuiltinTableData& t : builtin_table_data) *t.table = nullptr;
        std::memset(ag_char_table, 0, sizeof ag_char_table);
        ConsoleTest::TearDown();
    }
};

// Two-word records but for the animations whose frames name boxes.
TEST_F(BuiltinTables, EveryTableIsAcceptedWithItsCountAndRecordSize) {
    for (const auto& k : kTables) {
        SCOPED_TRACE(k.name);
        ASSERT_NE(*k.table, nullptr);
        EXPECT_TRUE(eeIsConsoleAddress(*k.table));
        const CharsetSummary* s = builtin_table_summary(*k.table);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->accepted);
        EXPECT_EQ(s->start[0].size(), k.animations);
        for (u32 a = 0; a < k.animations; ++a) {
            // One frame and the restart, or the frames an object reads and the end.
            u32 records = 2, words = 2;
            for (const disc::DrawnAnimation& d : disc::drawnAnimations())
                if (std::string(k.name) == d.table && a == d.animation) {
                    records = static_cast<u32>(disc::drawnRecords(d));
                    words = disc::drawnWithBoxes(d) ? 4 : 2;
                }
            if (std::string(k.name) == disc::kHitMarkTable) records = static_cast<u32>(disc::hitMarkFrames(a).size()) + 1;
            EXPECT_EQ(s->records[0][a], records) << a;
            EXPECT_EQ(s->record_words[0][a], words) << a;
        }
    }
    for (u32 i = 0; i < 8; ++i) EXPECT_EQ(ag_char_table[i], *kTables[22 + i].table) << i;
}

// One animation of each placeholder table (its last) shows its numbered
// box and loops through the restart: the same frame every step, never
// ending.
TEST_F(BuiltinTables, AnAnimationOfEachTablePlaysItsFrameAndLoops) {
    for (const auto& k : kTables) {
        SCOPED_TRACE(k.name);
        if (std::string(k.name) == disc::kHitMarkTable) continue;
        const s16 last = static_cast<s16>(k.animations - 1);
        bool drawn = false;
        for (const disc::DrawnAnimation& d : disc::drawnAnimations())
            drawn = drawn || (std::string(k.name) == d.table && d.animation == static_cast<u32>(last));
        if (drawn) continue;  // played below
        WORK wk{};
        wk.char_table[0] = *k.table;
        set_char_move_init(&wk, 0, last);
        ASSERT_EQ(wk.cg_stopped, 0);
        const u16 cg = wk.cg_number;
        EXPECT_GE(cg, 29344);
        EXPECT_LE(cg, 29823);
        EXPECT_TRUE(cg < 29448 || cg > 29476) << cg;
        for (int step = 0; step < 5; ++step) {
            char_move(&wk);
            EXPECT_EQ(wk.cg_stopped, 0);
            EXPECT_EQ(wk.cg_number, cg);
            EXPECT_EQ(wk.cg_type, 0);
            EXPECT_EQ(wk.cg_ix, 0);
            EXPECT_EQ(wk.char_index, last);
        }
        // One past the count is no animation.
        set_char_move_init(&wk, 0, static_cast<s16>(k.animations));
        EXPECT_EQ(wk.cg_stopped, 1);
        EXPECT_EQ(wk.cg_type, 0xFF);
    }
}

// The animations objects read the frame types of play them in order for
// their steps; one ending in type 255 holds there, the others loop from
// their loop frame, each frame's step move moving the work. A type
// with bit 7 reads 0 and registers the end part, or a head command
// registers it as the landing jump; it plays to its held 255.
TEST_F(BuiltinTables, DrawnAnimationsPlayTheirFrameTypes) {
    for (const disc::DrawnAnimation& d : disc::drawnAnimations()) {
        SCOPED_TRACE(testing::Message() << d.table << " animation " << d.animation);
        u32** table = nullptr;
        for (const auto& k : kTables)
            if (std::string(k.name) == d.table) table = k.table;
        for (const auto& [set, name] : kDrawnPropSets)
            if (std::string(name) == d.table) table = set;
        ASSERT_NE(table, nullptr);
        // An effect work: a frame with attack data reads its owner link.
        EFF_WORK ew{};
        WORK& wk = ew.wu;
        wk.char_table[0] = *table;
        set_char_move_init(&wk, 0, static_cast<s16>(d.animation));
        ASSERT_EQ(wk.cg_stopped, 0);
        auto read = [](u8 type) -> u8 { return type != 255 && (type & 0x80) ? 0 : type; };
        // Per step the type and, facing -x, the pixels left of the start.
        std::vector<u8> want, got{wk.cg_type};
        std::vector<s32> wantLeft, gotLeft{-xy_pos(wk.xyz[0])};
        s32 left = 0;
        auto play = [&](const disc::BuiltinFrame& f, u32 steps) {
            left += f.ahead;
            want.insert(want.end(), steps, read(f.type));
            wantLeft.insert(wantLeft.end(), steps, left);
        };
        for (const disc::BuiltinFrame& f : d.frames) play(f, f.steps);
        const bool ends = d.frames.back().type == 255;
        // Past the last frame: held, or on from the loop frame.
        const size_t tail = want.size() + 3;
        for (size_t i = d.loop_from; want.size() < tail; i = i + 1 < d.frames.size() ? i + 1 : d.loop_from) {
            if (ends)
                play({255, 0}, 1);
            else
                play(d.frames[i], std::min<u32>(d.frames[i].steps, static_cast<u32>(tail - want.size())));
        }
        while (got.size() < want.size()) {
            char_move(&wk);
            got.push_back(wk.cg_type);
            gotLeft.push_back(-xy_pos(wk.xyz[0]));
        }
        EXPECT_EQ(got, want);
        // Head commands may move it too.
        if (d.head.empty()) EXPECT_EQ(gotLeft, wantLeft);
        if (d.end_part.empty()) continue;
        const u8 first = d.frames.front().type;
        if (first & 0x80) {
            EXPECT_EQ(wk.cg_wca_ix, first & 0x7F);
            char_move_wca(&wk);
        } else {
            ASSERT_NE(d.head.find("comm_rja"), std::string::npos);
            char_move_cmja(&wk);
        }
        std::vector<u8> endWant, endGot{wk.cg_type};
        for (const disc::BuiltinFrame& f : d.end_part) endWant.insert(endWant.end(), f.steps, f.type);
        endWant.insert(endWant.end(), 3, 255);
        while (endGot.size() < endWant.size()) {
            char_move(&wk);
            endGot.push_back(wk.cg_type);
        }
        EXPECT_EQ(endGot, endWant);
    }
}

// A work keeps its slot's set in its other tables while a built-in table
// plays in table 1 or in the owners' tables 10 and 11.
TEST_F(BuiltinTables, ATableBesideASlotsSetPlaysByItsOwnSummary) {
    WORK wk{};
    wk.charset_id = 11;
    set_char_base_data(&wk);
    ASSERT_NE(wk.charset_summary, nullptr);
    for (s16 t : {1, 10, 11}) {
        SCOPED_TRACE(t);
        wk.char_table[t] = _etc_char_table;
        // Animation 108 lies past set A's table 1 (none) and within _etc_.
        set_char_move_init(&wk, t, 108);
        EXPECT_EQ(wk.cg_stopped, 0);
        EXPECT_EQ(wk.now_koc, t);
        EXPECT_NE(wk.cg_number, 0);
    }
    // Table 0 is still set A's 226 animations.
    set_char_move_init(&wk, 0, 225);
    EXPECT_EQ(wk.cg_stopped, 0);
}

// Only the installed table is taken for one: a copy of its bytes elsewhere
// is not, nor the place it held once memory is reset.
TEST_F(BuiltinTables, OnlyTheInstalledTableHasItsSummary) {
    const BuiltinTableData& t = builtin_table_data[0];
    u8* copy = static_cast<u8*>(eeMalloc(t.size));
    std::memcpy(copy, reinterpret_cast<const u8*>(*t.table) - kCharsetHeaderWords * 4, t.size);
    EXPECT_EQ(builtin_table_summary(reinterpret_cast<u32*>(copy + kCharsetHeaderWords * 4)), nullptr);
    EXPECT_NE(builtin_table_summary(*t.table), nullptr);
    u32* const held = *t.table;
    eeMemoryReset();
    EXPECT_EQ(builtin_table_summary(held), nullptr);
}

// Every frame's pattern is a numbered box of the group the boot keeps
// loaded for pattern 29344, drawn through texture-cache slot 14, but for
// the animations drawn on pictures of their own (signs, body marks,
// attached animations).
TEST_F(BuiltinTables, FramesShowNumberedBoxesOfTheResidentGroup) {
    const u8 group = obj_group_table[29344];
    const TEXGRP_DATA& g = texgrpdat[group];
    const std::vector<u8>& f = demoDiscFiles()[g.apfn];
    for (const auto& k : kTables) {
        if (std::string(k.name) == disc::kHitMarkTable) continue;
        const CharsetSummary* s = builtin_table_summary(*k.table);
        ASSERT_NE(s, nullptr) << k.name;
        const u8* table = reinterpret_cast<const u8*>(*k.table) - kCharsetHeaderWords * 4;
        for (u32 a = 0; a < k.animations; ++a) {
            SCOPED_TRACE(testing::Message() << k.name << " animation " << a);
            bool own = false;  // an animation drawn on pictures of its own
            u32 head = 0;      // command records before its first frame
            for (const disc::DrawnAnimation& d : disc::drawnAnimations())
                if (std::string(k.name) == d.table && a == d.animation) {
                    own = d.frames[0].pattern != 0;
                    head = static_cast<u32>(std::count(d.head.begin(), d.head.end(), '\n'));
                }
            if (own) continue;
            const u8* frame = table + s->start[0][a] + 4 * s->record_words[0][a] * head;
            const u32 cg = frame[6] | frame[7] << 8;
            ASSERT_EQ(obj_group_table[cg], group);
            ASSERT_LT(cg, 29839u);
            const std::vector<disc::TrsChip> want = disc::patternPicture(cg);
            const u32 at = rd32(f.data() + 4 * (cg - g.num_of_1st));
            ASSERT_LE(at + 2 + 8 * want.size(), f.size());
            ASSERT_EQ(f[at] | f[at + 1] << 8, static_cast<int>(want.size()));
            for (size_t i = 0; i < want.size(); ++i) ASSERT_EQ(f[at + 2 + 8 * i + 6] | f[at + 2 + 8 * i + 7] << 8, want[i].code);
        }
    }
}

// Each hit mark is a one-shot burst of the group: small, whole, then its
// outer sparks held on type 255; the whole burst is wider the stronger the
// blows that play it, and only the marks' sparks draw it.
TEST_F(BuiltinTables, HitMarksAreOneShotBurstsGrowingWithTheirStrength) {
    const u8 group = obj_group_table[29344];
    const TEXGRP_DATA& g = texgrpdat[group];
    const std::vector<u8>& f = demoDiscFiles()[g.apfn];
    // The chips of pattern cg as the disc holds them.
    auto chips = [&](u32 cg) {
        std::vector<u16> codes;
        const u32 at = rd32(f.data() + 4 * (cg - g.num_of_1st));
        const u32 n = f[at] | f[at + 1] << 8;
        for (u32 i = 0; i < n; ++i) codes.push_back(static_cast<u16>(f[at + 2 + 8 * i + 6] | f[at + 2 + 8 * i + 7] << 8));
        return codes;
    };
    for (u32 a = 0; a < disc::kHitMarkAnimations; ++a) {
        SCOPED_TRACE(a);
        WORK wk{};
        wk.char_table[0] = _ef01_char_table;
        set_char_move_init(&wk, 0, static_cast<s16>(a));
        std::vector<u32> seen{wk.cg_number};
        for (int step = 0; step < 14; ++step) {
            char_move(&wk);
            if (seen.back() != wk.cg_number) seen.push_back(wk.cg_number);
        }
        EXPECT_EQ(wk.cg_type, 255);
        const u32 level = disc::hitMarkStrength(a);
        const std::vector<u32> want{disc::hitMarkPattern(level, 0), disc::hitMarkPattern(level, 1),
                                    disc::hitMarkPattern(level, 2)};
        EXPECT_EQ(seen, want);
        for (u32 cg : want) {
            ASSERT_EQ(obj_group_table[cg], group);
            ASSERT_LT(cg, 29839u);
            const std::vector<u16> codes = chips(cg);
            ASSERT_FALSE(codes.empty());
            for (u16 c : codes) EXPECT_EQ(c, disc::kCellSpark);
        }
    }
    // The whole burst's reach, from its chips' steps.
    auto reach = [](u32 level) {
        s32 x = 0, most = 0;
        for (const disc::TrsChip& c : disc::burstPicture(level, 1)) {
            x -= c.x;
            most = std::max(most, std::abs(x));
        }
        return most;
    };
    for (u32 level = 1; level < disc::kHitMarkLevels; ++level) EXPECT_GT(reach(level), reach(level - 1)) << level;
}

TEST(BuiltinTableSource, APlaceholderOnAPatternThatShowsAPictureIsABuildError) {
    const disc::Manifest m = demoManifest();
    std::string source, error;
    ASSERT_TRUE(disc::builtinTablesSource(m, demoDisc(), &source, &error)) << error;
    // A character set in the resident group would draw its pictures there.
    disc::DiscImage img;
    img.charset_shape[m.groups[obj_group_table[29344]].file] = {};
    EXPECT_FALSE(disc::builtinTablesSource(m, img, &source, &error));
    EXPECT_NE(error.find("_sel_pl_char_table animation 0: pattern 29344 of group"), std::string::npos) << error;
    EXPECT_NE(error.find("shows a picture, not its number"), std::string::npos) << error;
}

TEST(BuiltinTableSource, BadBuiltinLinesAreRefusedWithTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"koval-disc 1\nbuiltin\n", "line 2: builtin needs a table name"},
        {"koval-disc 1\nbuiltin _a_char_table\n", "line 2: missing animations="},
        {"koval-disc 1\nbuiltin _a_char_table animations=0\n", "line 2: builtin table _a_char_table needs animations"},
        {"koval-disc 1\nbuiltin _a animations=1\nbuiltin _a animations=2\n", "line 3: builtin table _a listed twice"},
        // A stage props' set: its group and the backgrounds whose props play it.
        {"koval-disc 1\nbuiltin _a animations=1 backgrounds=1\n", "line 2: builtin table _a: backgrounds= needs group="},
        {"koval-disc 1\nbuiltin _a animations=1 group=100\n", "line 2: builtin table _a: bad texture-group row"},
        {"koval-disc 1\nbuiltin _a animations=1 group=44 backgrounds=3,22\n",
         "line 2: builtin table _a: bad background '22'"},
        {"koval-disc 1\nbuiltin _a animations=1 group=44 backgrounds=3,3\n", "line 2: background 3 has two prop sets"},
        {"koval-disc 1\nbuiltin _a animations=1 group=44 backgrounds=3\n"
         "builtin _b animations=1 group=45 backgrounds=4,3\n",
         "line 3: background 3 has two prop sets"},
    };
    for (const auto& c : cases) {
        disc::Manifest m;
        std::string error;
        EXPECT_FALSE(disc::parseManifest(c.text, &m, &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
