// The generic stage props' record lists and the backgrounds' animation
// sets, generated from the manifest: the counts and rows the game pins,
// every record on its background's layers and set, every set's pictures in
// a group its stage loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "anim_fixture.h"
#include "demo_disc.h"
#include "tools/disc/builtin_tables.h"
#include "stage_prop_fixture.h"

namespace {

// One effect's record lists beside the counts the tests expect. count and data run in parallel,
// and want's length doubles as the number of lists, so users, when filled, needs one entry per
// list.
struct PropTable {
    const char* name;
    const s16* count;
    const s16* const* data;
    std::vector<s16> want;
    // The background whose layers and set each list plays on, -1 none.
    std::vector<s32> users;
};

// The first two entries must stay 05 and 06, because a test below picks them by position to
// compare lists 9 and 12. Their empty users mean that the list number is the background number.
const PropTable kPropTables[] = {
    {"05", scr_obj_num, scr_obj_data, {0, 2, 0, 0, 0, 2, 1, 0, 3, 1, 0, 1, 1, 1, 1, 2, 2, 0, 2, 4, 1, 4}, {}},
    {"06", scr_obj_num6, scr_obj_data6, {1, 6, 4, 0, 3, 1, 0, 2, 8, 3, 0, 4, 3, 0, 1, 1, 4, 0, 1, 1, 0, 0}, {}},
    {"12", scr_obj_num12, scr_obj_data12, {1, 1, 2, 3, 3, 2}, {14, 4, 12, 19, 21, 15}},
    {"44", scr_obj_num44, scr_obj_data44, {2, 1, 2, 7, 1, 3, 3, 3, 4, 2}, {8, 6, 16, 4, 18, 10, 19, 0, 15, -1}},
};

s32 userOf(const PropTable& t, u32 list) { return t.users.empty() ? static_cast<s32>(list) : t.users[list]; }

// Family n draws on layer n - 1: the layers each background has.
std::vector<s16> allowedFamilies(s32 bg) {
    // A list without a background is held to family 2, which each row here allows, so it fits
    // wherever it is played.
    if (bg < 0 || bg == 4) return {2};
    if (bg == 0 || bg == 3 || bg == 10) return {1, 2};
    if (bg == 2 || bg == 7) return {1, 2, 3, 6};
    if (bg == 8 || bg == 9 || bg == 12) return {1, 2, 3, 6, 7};
    return {1, 2, 3};
}

TEST(StagePropLists, CountsAndSharedListsAreTheGames) {
    for (const PropTable& t : kPropTables) {
        for (u32 list = 0; list < t.want.size(); ++list) {
            SCOPED_TRACE(testing::Message() << t.name << " list " << list);
            EXPECT_EQ(t.count[list], t.want[list]);
            // An empty list has a null record pointer, so the count has to be looked at before the
            // records.
            EXPECT_EQ(t.data[list] == nullptr, t.want[list] == 0);
        }
    }
    // List 11 reuses list 1's records but counts 1 where list 1 counts 2, so background 11 gets
    // just the first. Lists 9 and 12 are compared by content instead, so they may be separate
    // copies.
    EXPECT_EQ(scr_obj_data[11], scr_obj_data[1]);
    for (const PropTable* t : {&kPropTables[0], &kPropTables[1]})
        EXPECT_EQ(std::memcmp(t->data[9], t->data[12], sizeof(s16) * kPropRecordWords * t->want[9]), 0) << t->name;
}

TEST(StagePropLists, PinnedRowsAreTheGames) {
    const struct {
        const s16* list;
        s32 index;
        s16 want[kPropRecordWords];
    } rows[] = {
        {scr_obj_data[1], 0, {0, 1, 300, 568, 48, 86, 0, 0}},
        {scr_obj_data[1], 1, {0, 2, 8492, 528, 47, 68, 19, 0}},
        {scr_obj_data6[8], 0, {0, 7, 8492, 256, 43, 88, 10, 0}},
        {scr_obj_data12[3], 2, {0, 2, 8492, 607, 96, 83, 26, 0}},
    };
    for (const auto& r : rows)
        EXPECT_TRUE(std::equal(r.want, r.want + kPropRecordWords, recordAt(r.list, r.index)))
            << r.index << " of the list at " << r.list;
    const s16 families6[8] = {7, 7, 7, 2, 2, 2, 6, 6};
    for (s32 i = 0; i < 8; ++i) EXPECT_EQ(recordAt(scr_obj_data6[8], i)[kPropFamily], families6[i]) << i;
    // Record 1 stands on the same spot as record 2, pinned above at (607, 96).
    EXPECT_EQ(recordAt(scr_obj_data12[3], 1)[kPropX], 607);
    EXPECT_EQ(recordAt(scr_obj_data12[3], 1)[kPropY], 96);
    // Seven props on family 2: the first and last x, 159 and 809, are pinned exactly, while the
    // five between need only lie strictly inside, in whatever order.
    const s16* row44 = scr_obj_data44[3];
    EXPECT_EQ(recordAt(row44, 0)[kPropX], 159);
    EXPECT_EQ(recordAt(row44, 6)[kPropX], 809);
    for (s32 i = 0; i < 7; ++i) {
        EXPECT_EQ(recordAt(row44, i)[kPropFamily], 2) << i;
        if (i > 0 && i < 6) {
            EXPECT_GT(recordAt(row44, i)[kPropX], 159) << i;
            EXPECT_LT(recordAt(row44, i)[kPropX], 809) << i;
        }
    }
}

// After the boot's start-up step installed the built-in tables.
class StagePropSets : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        copy_char_base_data();
    }
    void TearDown() override {
        resetGameRecords();  // the built-in tables' pointers
        AnimTest::TearDown();
    }
    // Looks up the summary of the set installed for a background. A missing one is reported and
    // replaced by an empty summary, so a loop over its animations runs zero times instead of
    // reading through null.
    static const CharsetSummary& setOf(s32 bg) {
        const CharsetSummary* s = builtin_table_summary(*char_add[bg]);
        if (!s) ADD_FAILURE() << "background " << bg << " has no installed set";
        static const CharsetSummary none{};
        return s ? *s : none;
    }
    // The pattern of animation a's first frame.
    static u32 framePattern(s32 bg, u32 a) {
        // The installed pointer stands just past the header, while the start offsets count from
        // the header's first byte, so the code first steps back by the header's size. Bytes 6 and
        // 7 of the frame then form a little-endian number: 0x34, 0x12 gives 0x1234.
        const u8* frame = reinterpret_cast<const u8*>(*char_add[bg]) - kCharsetHeaderWords * 4 + setOf(bg).start[0][a];
        return frame[6] | frame[7] << 8;
    }
};

TEST_F(StagePropSets, BackgroundsShareTheirSetsAsTheGameDoes) {
    const std::vector<std::vector<s32>> shared = {{0}, {1, 11, 17}, {2}, {3, 10}, {4}, {5, 18}, {6}, {7}, {8},
                                                  {9, 12}, {13}, {14}, {15}, {16}, {19}, {20, 21}};
    std::set<u32*> sets;
    for (const std::vector<s32>& group : shared) {
        for (s32 bg : group) {
            EXPECT_EQ(*char_add[bg], *char_add[group[0]]) << bg;
            EXPECT_NE(builtin_table_summary(*char_add[bg]), nullptr) << bg;
        }
        sets.insert(*char_add[group[0]]);
    }
    // The 22 backgrounds fall into 16 groups, and as many different pointers must turn up. Without
    // this count, one set shared by all the backgrounds would pass the loop above.
    EXPECT_EQ(sets.size(), shared.size());
}

TEST_F(StagePropSets, EveryRecordPlaysAnAnimationOfItsSetOnALayerOfItsBackground) {
    for (const PropTable& t : kPropTables) {
        for (u32 list = 0; list < t.want.size(); ++list) {
            const s32 bg = userOf(t, list);
            const std::vector<s16> families = allowedFamilies(bg);
            // A list no background uses fits every set.
            std::vector<s32> sets;
            for (s32 b = 0; b < kPropBackgrounds; ++b)
                if (bg < 0 || b == bg) sets.push_back(b);
            for (s32 i = 0; i < t.count[list]; ++i) {
                SCOPED_TRACE(testing::Message() << t.name << " list " << list << " record " << i);
                const s16* r = recordAt(t.data[list], i);
                EXPECT_NE(std::find(families.begin(), families.end(), r[kPropFamily]), families.end())
                    << "family " << r[kPropFamily];
                // The cast turns a negative animation number into a huge one, so this single
                // comparison checks both ends of the range.
                for (s32 b : sets) EXPECT_LT(static_cast<u32>(r[kPropAnimation]), setOf(b).start[0].size()) << b;
            }
        }
    }
}

// Stage s loads set 20 + s; the boot keeps group 26 in memory for good.
// Background 4's set draws from it: stage 17 shows that background but
// loads none of stage 4's groups.
TEST_F(StagePropSets, EveryStageHasTheGroupOfItsBackgroundsSetInMemory) {
    constexpr u16 kResident = 26;
    for (s32 s = 0; s < kStages; ++s) {
        // Starts with the resident group and adds the group of each texture row in the stage's run
        // of load rows; rows of other types are passed over.
        std::set<u16> loaded{kResident};
        const LDREQ_SET& load = ldreq_ix[20 + s];
        for (s32 r = load.first; r < load.first + load.count; ++r)
            if (ldreq_tbl[r].type == LDREQ_TEX) loaded.insert(texgrp_group_of_row(ldreq_tbl[r].ix));
        // The set of the background the stage shows, and of the one
        // numbered as the stage, draw from its groups.
        for (s32 bg : {static_cast<s32>(bg_index_tbl[s][0]), s})
            for (u32 a = 0; a < setOf(bg).start[0].size(); ++a)
                ASSERT_TRUE(loaded.count(obj_group_table[framePattern(bg, a)]))
                    << "stage " << s << " background " << bg << " animation " << a;
    }
    // Makes sure the loop above met the special case: background 4's first animation does draw
    // from the resident group.
    EXPECT_EQ(obj_group_table[framePattern(4, 0)], kResident);
}

// One frame held 16 steps, counted down each step, then the restart.
TEST_F(StagePropSets, APropsFrameIsHeldSixteenStepsThenRestarts) {
    WORK wk{};
    wk.char_table[0] = *char_add[19];
    set_char_move_init(&wk, 0, 26);
    ASSERT_EQ(wk.cg_stopped, 0);
    const u16 cg = wk.cg_number;
    EXPECT_EQ(cg, framePattern(19, 26));
    EXPECT_EQ(wk.cg_ctr, 16);
    for (int step = 1; step <= 32; ++step) {
        char_move(&wk);
        // The count falls from 16 to 1 over 15 moves and the next one starts again at 16: step 15
        // gives 1, steps 16 and 32 give 16. Two rounds show that the restart returns to the same
        // frame.
        EXPECT_EQ(wk.cg_ctr, 16 - step % 16) << step;
        EXPECT_EQ(wk.cg_number, cg) << step;
        EXPECT_EQ(wk.char_index, 26) << step;
    }
}

disc::BuiltinTableRow& builtinTable(disc::Manifest& m, const std::string& name) {
    // Returns a reference into m, so an edit changes that manifest. The name has to be one that m
    // lists, as the search result is used directly.
    return *std::find_if(m.builtins.begin(), m.builtins.end(), [&](const auto& t) { return t.name == name; });
}

TEST(StagePropSource, SetsAndRecordsThatDoNotFitAreBuildErrors) {
    const struct {
        const char* set;
        s32 group;  // -1 kept
        u32 animations;  // 0 kept
        const char* error;
    } cases[] = {
        {"_bg00_char_table", 83, 42, "_bg00_char_table animation 41: pattern 36854 lies outside group 83"},
        {"_bg00_char_table", 22, 0, "_bg00_char_table animation 0: pattern 0 lies outside group 22"},
        {"_bg00_char_table", 15, 0, "_bg00_char_table animation 0: pattern 18942 of group 15 shows a picture"},
        {"_bg01_char_table", -1, 19,
         "scr_obj_data[1] record 1: animation 19 is not below the 19 animations of _bg01_char_table"},
        {"_bg19_char_table", -1, 26,
         "scr_obj_data12[3] record 2: animation 26 is not below the 26 animations of _bg19_char_table"},
    };
    for (const auto& c : cases) {
        // A fresh manifest per case means that just the edit in its row is at work. Cutting
        // _bg01_char_table to 19 animations leaves 0 to 18, which makes record 1's animation 19
        // the first one out of range.
        disc::Manifest m = demoManifest();
        disc::BuiltinTableRow& t = builtinTable(m, c.set);
        if (c.group >= 0) t.group = c.group;
        if (c.animations) t.animations = c.animations;
        std::string source, error;
        EXPECT_FALSE(disc::builtinTablesSource(m, demoDisc(), &source, &error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    disc::Manifest m = demoManifest();
    // Background 21 shares this table with 20; narrowing the list to 20 leaves 21 without a set.
    builtinTable(m, "_bg20_char_table").backgrounds = {20};
    std::string source, error;
    EXPECT_FALSE(disc::builtinTablesSource(m, demoDisc(), &source, &error));
    EXPECT_EQ(error, "background 21 has no prop animation set");
}

}  // namespace
