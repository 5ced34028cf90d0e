// After-images: the manager's trailing and delayed copies frame by frame,
// the rank rule, drawing in a freeze, the set-up rows, the copies'
// weakened attack, and the indexes the scripts and data give.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "Source/Game/effects/after_images.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/resources/color3rd.h"
#include "anim_fixture.h"
#include "records_fixture.h"

namespace {

class AfterImages : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        std::memcpy(savedRam_, ColorRAM, sizeof savedRam_);
        std::memcpy(savedGhost_, colPalBuffDC, sizeof savedGhost_);
        begin();
    }
    void TearDown() override {
        std::memcpy(ColorRAM, savedRam_, sizeof savedRam_);
        std::memcpy(colPalBuffDC, savedGhost_, sizeof savedGhost_);
        Game_pause = 0;
        EXE_flag = 0;
        resetGameRecords();
        std::memset(zanzou_table, 0, sizeof zanzou_table);
        after_image_draw_requests = 0;
        AnimTest::TearDown();
    }
    // Both fighters fighting, each with its manager, no history yet.
    static void begin() {
        resetGameRecords();
        std::memset(static_cast<void*>(super_arts), 0, sizeof super_arts);
        linkFightRecords();
        effect_work_init();
        clear_hit_queue();
        std::memset(zanzou_table, 0, sizeof zanzou_table);
        after_image_draw_requests = 0;
        for (s16 s = 0; s < 2; ++s) {
            WORK& f = plw[s].wu;
            f.target_adrs = &plw[s ^ 1].wu;
            f.routine_no[0] = 4;
            f.disp_flag = 1;
            f.position_x = static_cast<s16>(100 + 200 * s);
            f.position_z = 40;
            effect_E5_init(&f);
        }
        // Recognisable palettes where the sets' colour rows point.
        for (s16 p : {1, 504, 508})
            for (u16 c = 0; c < 64; ++c) ColorRAM[p][c] = static_cast<u16>(p * 64 + c);
    }
    static WORK& fighter(s16 side = 0) { return plw[side].wu; }
    // One fight step as the copies see it: the history stored, then list 3.
    static void step() {
        clear_hit_queue();
        store_player_after_image_data();
        move_effect_work(3);
    }
    static std::vector<WORK*> copies(s16 id, s16 side = 0) {
        std::vector<WORK*> out;
        walk_effect_list(3, false, [&](WORK* wk) {
            if (wk->id == id && reinterpret_cast<EFF_WORK*>(wk)->master_id == side) out.push_back(wk);
            return true;
        });
        return out;
    }
    static std::vector<s16> delays(s16 side = 0) {
        std::vector<s16> d;
        for (WORK* wk : copies(148, side)) d.push_back(wk->disp_flag ? wk->type : -1);
        return d;
    }
    // Record 0's set (delayed copies 5, 10 and 15 frames late) on a fighter
    // in its attack family.
    static void startRecordZero() {
        fighter().routine_no[1] = 4;
        setup_after_images(&fighter(), 0);
        step();
    }
    static bool ghostHolds(s16 slot, s16 palette) {
        return std::memcmp(&colPalBuffDC[slot * 64], ColorRAM[palette], 128) == 0;
    }

private:
    u16 savedRam_[512][64];
    u16 savedGhost_[1024];
};

// Record 4: trailing copies spawned on frames 0, 1, 3 and 5, each left where
// the fighter was, blinking in the fighter's colour, with ages 0, 1, 1 and
// then hidden, and freed two frames later; the set's life of 8 ends it.
TEST_F(AfterImages, RecordFourTrailsCopiesOnFramesZeroOneThreeFive) {
    WORK& f = fighter();
    f.current_colcd = 0x2003;
    setup_after_images(&f, 2);
    // Each copy by its slot and the slot's pull count.
    using Key = std::pair<s16, u32>;
    std::map<Key, int> born;
    std::map<Key, std::vector<int>> ages;
    std::map<Key, s16> x;
    for (int frame = 0; frame < 16; ++frame) {
        f.position_x = static_cast<s16>(100 + 3 * frame);
        step();
        for (WORK* c : copies(147)) {
            const Key serial{effect_slot_of(c), effect_serial_of(c)};
            if (!born.count(serial)) {
                born[serial] = frame;
                continue;
            }
            if (c->disp_flag) {
                EXPECT_EQ(c->disp_flag, 2);
                EXPECT_EQ(c->extra_col, 0x2003);
                if (!x.count(serial)) x[serial] = c->position_x;
                EXPECT_EQ(c->position_x, x[serial]);
            }
            ages[serial].push_back(c->disp_flag ? (c->my_bright_level - 1) / 3 : -1);
        }
    }
    std::vector<int> frames;
    for (const auto& [serial, frame] : born) {
        frames.push_back(frame);
        EXPECT_EQ(ages[serial], (std::vector<int>{0, 1, 1, -1, -1}));
        EXPECT_EQ(x[serial], 100 + 3 * (frame + 1));
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 3, 5}));
    EXPECT_EQ(plw[0].image_setup_flag, 0);
    EXPECT_TRUE(copies(147).empty());
}

// Record 0: three delayed copies replay the history 5, 10 and 15 frames
// late; when the set ends they close in together, at 0 after 5 frames,
// and are freed.
TEST_F(AfterImages, RecordZeroReplaysTheHistoryAndClosesInTogether) {
    WORK& f = fighter();
    startRecordZero();
    ASSERT_EQ(delays(), (std::vector<s16>{5, 10, 15}));
    EXPECT_TRUE(ghostHolds(4, 504));
    for (int frame = 1; frame < 20; ++frame) {
        f.position_x = static_cast<s16>(100 + frame);
        const u32 drawn = after_image_draw_requests;
        step();
        EXPECT_EQ(after_image_draw_requests, drawn + 3);
    }
    for (WORK* c : copies(148)) EXPECT_EQ(c->position_x, 100 + 19 - c->type);
    f.routine_no[1] = 0;  // the set's end test: the fighter stops attacking
    const std::vector<std::vector<s16>> want{{4, 8, 12}, {3, 6, 9}, {2, 4, 6}, {1, 2, 3}, {-1, -1, -1}};
    for (int frame = 20; frame < 25; ++frame) {
        f.position_x = static_cast<s16>(100 + frame);
        step();
        EXPECT_EQ(delays(), want[frame - 20]) << frame;
        for (WORK* c : copies(148))
            if (c->disp_flag) {
                EXPECT_EQ(c->position_x, 100 + frame - c->type);
            }
    }
    EXPECT_EQ(plw[0].image_setup_flag, 0);
    step();
    EXPECT_EQ(copies(148).size(), 3u);
    step();
    EXPECT_TRUE(copies(148).empty());
}

// A request of rank 7 or more replaces record 0's set (rank 8) from the
// next frame; one of rank 6 is ignored and lost when the set ends.
TEST_F(AfterImages, ARequestReplacesTheSetOnlyFromOneRankBelow) {
    const struct {
        const char* what;
        s16 record;
        bool replaces;
    } cases[] = {{"rank 7", 26, true}, {"rank 6", 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        WORK& f = fighter();
        startRecordZero();
        step();
        plw[0].image_setup_flag = 2;
        plw[0].image_data_index = c.record;
        step();
        if (c.replaces) {
            EXPECT_EQ(delays(), (std::vector<s16>{4, 8, 12}));  // closing in
            step();
            EXPECT_EQ(delays(), (std::vector<s16>{3, 6, 9, 3, 6, 9}));
            EXPECT_EQ(plw[0].image_setup_flag, 1);
            continue;
        }
        EXPECT_EQ(delays(), (std::vector<s16>{5, 10, 15}));
        EXPECT_EQ(plw[0].image_setup_flag, 2);
        f.routine_no[1] = 0;
        step();
        EXPECT_EQ(plw[0].image_setup_flag, 0);
        f.routine_no[1] = 4;
        for (int frame = 0; frame < 10; ++frame) step();
        EXPECT_TRUE(copies(147).empty());
        EXPECT_TRUE(copies(148).empty());
    }
}

// While the fighter is frozen by a super art or hidden, no copy draws, but
// the copies go on replaying and draw again after.
TEST_F(AfterImages, NoCopyDrawsInAFreezeOrWhileTheFighterIsHidden) {
    const struct {
        const char* what;
        std::function<void(bool)> set;
    } cases[] = {
        {"super-art freeze", [](bool on) { plw[0].sa_stop_flag = on ? 2 : 0; }},
        {"hidden", [](bool on) { plw[0].wu.disp_flag = on ? 0 : 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        startRecordZero();
        c.set(true);
        const u32 drawn = after_image_draw_requests;
        for (int frame = 1; frame < 7; ++frame) {
            fighter().position_x = static_cast<s16>(100 + 2 * frame);
            step();
        }
        EXPECT_EQ(after_image_draw_requests, drawn);
        EXPECT_EQ(delays(), (std::vector<s16>{5, 10, 15}));
        EXPECT_EQ(copies(148)[0]->position_x, 102);  // frame 1, 5 frames late
        c.set(false);
        step();
        EXPECT_EQ(after_image_draw_requests, drawn + 3);
    }
}

// The set-up rows ask the fighter, its opponent or both; row 1 starts
// record 0 on both fighters, each copy in its side's ghost palette.
TEST_F(AfterImages, SetUpRowsAskTheFighterTheOpponentOrBoth) {
    const struct {
        s16 row;
        s16 flag[2], index[2];
    } cases[] = {{0, {2, 0}, {0, 0}}, {1, {2, 2}, {0, 0}}, {5, {0, 2}, {0, 3}}, {6, {2, 0}, {11, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        plw[0].image_setup_flag = plw[1].image_setup_flag = 0;
        plw[0].image_data_index = plw[1].image_data_index = 0;
        EXPECT_EQ(setup_after_images(&fighter(), c.row), 0);
        for (s16 s = 0; s < 2; ++s) {
            EXPECT_EQ(plw[s].image_setup_flag, c.flag[s]);
            EXPECT_EQ(plw[s].image_data_index, c.index[s]);
        }
    }
    const struct {
        s16 n;
        s16 left[2];
    } erases[] = {{0, {0, 2}}, {1, {2, 0}}, {2, {0, 0}}, {7, {0, 0}}};
    for (const auto& e : erases) {
        SCOPED_TRACE(e.n);
        plw[0].image_setup_flag = plw[1].image_setup_flag = 2;
        EXPECT_EQ(erase_after_images(&fighter(), e.n), 0);
        EXPECT_EQ(plw[0].image_setup_flag, e.left[0]);
        EXPECT_EQ(plw[1].image_setup_flag, e.left[1]);
    }
    plw[0].image_setup_flag = plw[1].image_setup_flag = 0;
    fighter(1).routine_no[1] = 4;
    fighter().routine_no[1] = 4;
    setup_after_images(&fighter(), 1);
    step();
    EXPECT_EQ(delays(0), (std::vector<s16>{5, 10, 15}));
    EXPECT_EQ(delays(1), (std::vector<s16>{5, 10, 15}));
    EXPECT_TRUE(ghostHolds(4, 504));
    EXPECT_TRUE(ghostHolds(12, 508));
}

// Record 11 asked by a fighter that blocks in kind 2 plays record 33, in
// its own colour row.
TEST_F(AfterImages, RecordElevenIsThirtyThreeForBlockingKindTwo) {
    for (const u8 kind : {0, 2}) {
        SCOPED_TRACE(kind);
        begin();
        plw[0].kind_of_blocking = kind;
        setup_after_images(&fighter(), 6);
        step();
        EXPECT_TRUE(ghostHolds(4, kind == 2 ? 1 : 504));
        step();
        ASSERT_FALSE(copies(147).empty());
        EXPECT_EQ(copies(147)[0]->extra_col, kind == 2 ? 1 : 504);
    }
}

// Record 16's copies attack with the history's frame, weakened in their
// own attack block (the set's row stays as it is), once per frame that
// names the attack, and queue themselves while the frame has boxes.
TEST_F(AfterImages, AttackingCopiesQueueAWeakenedAttackOfTheirOwn) {
    for (const auto& [power, weak] : {std::pair<u8, u8>{200, 50}, {3, 1}}) {
        SCOPED_TRACE(power);
        begin();
        WORK_BOX_SET sets[2] = {};
        sets[1].boix = 1;
        sets[1].atix = 1;
        WORK_ATTACK_DATA rows[2] = {};
        rows[1] = {1, 0x1B, 0, 2, 0x02, 0x45, 0x13, 0, power, 3, 0x35, 0x21, 5, 9, 4, 4};
        const WORK_ATTACK_DATA kept = rows[1];
        WORK& f = fighter();
        f.hit_ix_table = sets;
        f.att_ix_table = rows;
        f.kind_of_waza = 20;
        super_arts[0].ok = -1;
        plw[0].image_setup_flag = 2;
        plw[0].image_data_index = 16;
        u16 number = 0;
        for (int frame = 0; frame < 16; ++frame) {
            f.renew_attack = frame == 3 ? -1 : frame == 4 ? 1 : 0;
            f.cg_hit_ix = frame == 3 || frame == 4 ? 1 : 0;
            step();
            if (frame == 0) {
                ASSERT_EQ(delays(), (std::vector<s16>{10, 20}));
            }
            WORK* c = copies(148)[0];
            EXPECT_EQ(c->work_id, 8);
            if (frame != 13 && frame != 14) {
                EXPECT_EQ(hpq_in, 0) << frame;
                continue;
            }
            SCOPED_TRACE(frame);
            ASSERT_EQ(hpq_in, 1);
            EXPECT_EQ(q_hit_push[0], c);
            EXPECT_EQ(c->cg_hit_ix, 1);
            EXPECT_EQ(c->att.pow, weak);
            EXPECT_EQ(c->att.dipsw, 1);
            EXPECT_EQ(c->att.guard, 63);
            EXPECT_EQ(c->att.piyo, 0);
            EXPECT_EQ(c->att.hs_you, 0);
            EXPECT_EQ(c->att.impact, 3);
            EXPECT_EQ(c->kezuri_pow, 0);
            EXPECT_EQ(c->at_attribute, 0);
            EXPECT_EQ(c->add_arts_point, 0);
            EXPECT_EQ(c->kind_of_waza, 20);
            EXPECT_EQ(c->at_koa, 32);
            // A new attack number on its first frame only.
            if (frame == 13) number = c->attack_num;
            EXPECT_EQ(c->attack_num, number);
            EXPECT_EQ(c->att_hit_ok, 1);
            EXPECT_EQ(std::memcmp(&rows[1], &kept, sizeof kept), 0);
        }
    }
}

// Indexes from scripts and data outside their tables spawn and change
// nothing, with a log line.
TEST_F(AfterImages, IndexesOutsideTheirTablesAreLoggedAndChangeNothing) {
    const struct {
        const char* what;
        std::function<void()> act;
        const char* line;
    } cases[] = {
        {"set-up row", [] { EXPECT_EQ(setup_after_images(&fighter(), 13), 0); },
         "data error: after-image set-up row 13 is outside 0-12"},
        {"record from a script",
         [] {
             plw[0].image_setup_flag = 2;
             plw[0].image_data_index = 39;
             step();
             EXPECT_EQ(plw[0].image_setup_flag, 0);
         },
         "data error: after-image record 39 is outside 0-38"},
        {"delay", [] { EXPECT_EQ(effect_E8_init(plw[0].illusion_work, &fighter(), 48), -1); },
         "data error: after-image delay 48 is outside 0-47"},
        {"kind of move",
         [] {
             super_arts[0].ok = -1;
             plw[0].image_setup_flag = 2;
             plw[0].image_data_index = 16;
             fighter().kind_of_waza = 70;
             fighter().cg_hit_ix = 1;
             for (int frame = 0; frame < 12; ++frame) step();
             EXPECT_EQ(hpq_in, 0);
             for (WORK* c : copies(148)) EXPECT_EQ(c->cg_hit_ix, 0);
         },
         "kind 70 outside the tables"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        c.act();
        EXPECT_NE(log().find(c.line), std::string::npos) << log();
        if (std::string(c.what) != "kind of move") {
            EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks - 2));
        }
        EXPECT_EQ(plw[1].image_setup_flag, 0);
    }
}

// A copy's colour row stepped past the table reads its last row.
TEST_F(AfterImages, ColourRowsAreHeldToTheTable) {
    startRecordZero();
    WORK* c = copies(148)[2];
    c->old_rno[kAiColourRow] = 32;
    effe8_zanzou_process(c, &fighter());
    EXPECT_EQ(c->extra_col, after_image_color[33][0]);
}

// Our records keep the rules the copies rely on; the six given rows stand.
TEST(AfterImageData, EveryRecordKeepsItsIntervalCountAndColourBounds) {
    for (s16 r = 0; r < kAfterImageRecords; ++r) {
        SCOPED_TRACE(r);
        const u16* d = after_image_data[r];
        EXPECT_GE(d[kAiInterval], 1);
        EXPECT_LE(d[kAiCount] * d[kAiInterval], 47);
        EXPECT_LE(d[kAiColourRow] + d[kAiCount] - 1, kAfterImageColours - 1);
        if (d[kAiEndTests] & 0x01) {
            EXPECT_GT(d[kAiLife], 0);
        }
    }
    const struct {
        s16 row;
        u16 v[kAiFields];
    } given[] = {{0, {0x1C, 14, 5, 3, 0, 0x50, 8, 0, 1, 4}},   {4, {0, 0, 2, 2, 8, 0x03, 2, 0, 1, 0}},
                 {11, {0x21, 30, 1, 2, 12, 0x03, 4, 0, 1, 4}}, {16, {0x0F, 0, 10, 2, 0, 0x04, 10, 0, 1, 0}},
                 {20, {0x10, 0, 3, 3, 13, 0xD3, 6, 0, 1, 0}},  {33, {0x21, 32, 1, 2, 12, 0x03, 4, 0, 0, 0}}};
    for (const auto& g : given) EXPECT_EQ(std::memcmp(after_image_data[g.row], g.v, sizeof g.v), 0) << g.row;
}

}  // namespace
