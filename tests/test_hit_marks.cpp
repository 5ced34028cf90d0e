// The marks of a blow: the spark (02) picks its row, sounds, is placed and
// shaken by it; the struck fighter's damage mark (A7); the parry flashes
// (C7, F8); the row table itself and what a bad value gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/hit_marks.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/conclusion_sounds.h"
#include "Source/Game/sound/se_request.h"
#include "Source/Game/stages/bg_work.h"
#include "console_fixture.h"
#include "records_fixture.h"
#include "sprite_fixture.h"
#include "tools/disc/builtin_tables.h"
#include "mark_slot.h"

namespace {

class HitMarks : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        resetGameRecords();
        copy_char_base_data();
        // Draw requests are taken without drawing.
        No_Trans = 1;
        mts_ok[kMarkSlot].be = 1;
        for (s16 s = 0; s < 2; ++s) {
            PLW& p = plw[s];
            p.wu.be_flag = 1;
            p.wu.work_id = 1;
            p.wu.id = s;
            p.wu.target_adrs = &plw[1 - s].wu;
            p.wu.my_col_code = static_cast<s16>(0x2000 + 0x10 * s);
            p.wu.rl_flag = s == 0 ? 1 : 0;
            p.player_number = s == 0 ? 3 : 2;
            xy_set_pos(p.wu.xyz[0], s == 0 ? 150 : 234);
            p.wu.position_x = s == 0 ? 77 : 99;  // the screen x a sound pans by
        }
        attacker().hit_mark_x = 190;
        attacker().hit_mark_y = 60;
    }
    void TearDown() override {
        No_Trans = 0;
        Pause_Hit_Marks = 0;
        resetGameRecords();
        ConsoleTest::TearDown();
    }
    static WORK& attacker(s16 side = 0) { return plw[side].wu; }
    // The only work of run list 2, null when there is none.
    static WORK* mark() { return head_ix[2] < 0 ? nullptr : effect_work(head_ix[2]); }
    // One frame of the mark; true when it asked to be drawn.
    static bool frame(WORK* wk) {
        wk->current_colcd = -1;
        effmovejptbl[wk->id](wk);
        return effect_slot_of(wk) >= 0 && effect_slot_taken(effect_slot_of(wk)) && wk->current_colcd != -1;
    }
    // The two jitter draws the next marked row takes, leaving the stream as it is.
    static std::pair<s16, s16> jitter() {
        const s16 at = Random_ix16;
        const s16 x = static_cast<s16>(random_16() - 7);
        const s16 y = static_cast<s16>((random_16() & 7) - 3);
        Random_ix16 = at;
        return {x, y};
    }
};

TEST_F(HitMarks, ASparkTakesItsRowItsSoundAndItsLook) {
    const struct Case {
        const char* what;
        u8 row;
        s16 kind, chip, facing, direction, target, side;
        s16 kohm, animation, sound;  // animation -1: freed at once; sound -1: none asked for
        s8 rl;
        s16 colour;
        bool wide;
        s16 quake;
    } cases[] = {
        {"a hit", 45, 1, 0, 1, 0, 2, 0, 45, 8, 275, 1, 0x2020, false, 0},
        {"a guard takes the row's guard row", 45, 2, 0, 1, 0, 2, 0, 1, 1, 266, 1, 0x2000, false, 0},
        {"a guard with chip power takes its chip row", 45, 2, 2, 1, 0, 2, 0, 5, 2, 267, 1, 0x2020, false, 0},
        {"a hit on character 13 keeps its sound", 45, 1, 0, 1, 0, 13, 0, 45, 8, 275, 1, 0x2020, false, 0},
        {"a guard of character 13 sounds 280", 45, 2, 0, 1, 0, 13, 0, 1, 1, 280, 1, 0x2000, false, 0},
        {"a chip guard of character 13 sounds 280", 45, 2, 2, 1, 0, 13, 0, 5, 2, 280, 1, 0x2020, false, 0},
        {"mirrored by the attack's direction", 13, 1, 0, 0, 3, 2, 0, 13, 41, 256, 1, 0x2000, false, 0},
        {"a direction that turns nothing", 13, 1, 0, 1, 9, 2, 0, 13, 45, 256, 0, 0x2000, false, 0},
        {"silent and drawn at double width", 145, 1, 0, 1, 0, 2, 0, 145, 75, -1, 1, 0x0004, true, 0},
        {"the second player's double width", 145, 1, 0, 0, 0, 2, 1, 145, 75, -1, 0, 0x0014, true, 0},
        {"sound and shake only", 80, 1, 0, 1, 0, 2, 0, 80, -1, 275, 0, 0, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        bg_w.quake_y_index = 0;
        sound_request_calls = {};
        Last_Called_SE = 99;
        WORK& a = attacker(c.side);
        a.att.hit_mark = c.row;
        a.kezuri_pow = c.chip;
        a.dir_atthit = c.direction;
        plw[1 - c.side].player_number = c.target;
        ASSERT_EQ(effect_02_init(&a, 3, c.kind, c.facing), 0);
        WORK* wk = mark();
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(wk->work_id, 64);
        const s16 slot = effect_slot_of(wk);
        const bool drawn = frame(wk);
        EXPECT_EQ(bg_w.quake_y_index, c.quake);
        if (c.sound < 0) {
            EXPECT_EQ(sound_request_calls.count, 0u);
            EXPECT_EQ(Last_Called_SE, 0);
        } else {
            EXPECT_EQ(sound_request_calls.number, c.sound);
            EXPECT_EQ(Last_Called_SE, c.sound);
            // Asked for before the mark is placed: the spawn's screen x.
            EXPECT_EQ(sound_request_calls.x, a.position_x);
        }
        if (c.animation < 0) {
            EXPECT_FALSE(effect_slot_taken(slot));
            EXPECT_FALSE(drawn);
            continue;
        }
        EXPECT_TRUE(drawn);
        EXPECT_EQ(wk->kohm, c.kohm);
        EXPECT_EQ(wk->char_index, c.animation);
        EXPECT_EQ(wk->rl_flag, c.rl);
        EXPECT_EQ(wk->my_col_code, c.colour);
        EXPECT_EQ(wk->my_mts, kMarkSlot);
        EXPECT_EQ(wk->position_z, 26);
        EXPECT_EQ(wk->my_mr_flag, c.wide ? 1 : 0);
        if (c.wide) {
            EXPECT_EQ(wk->my_mr.x, 127);
            EXPECT_EQ(wk->my_mr.y, 63);
        }
    }
}

TEST_F(HitMarks, ASparkIsPlacedAtTheHitPointOrItsRowsSpot) {
    const struct Case {
        const char* what;
        u8 row;
        s16 x, y;  // before the jitter
        bool jitters;
        s16 animation;
    } cases[] = {
        // The hit point, with the attacker's forced shift.
        {"at the hit point", 45, 190 + 5, 60, true, 8},
        // explem 0 {10, -92, 0}, facing right: x - hx.
        {"at a fixed spot", 62, 150 + 92 + 5, 0, false, 10},
        // explem2 1 of the target's character {74, 0, 29}.
        {"at the target's character's spot", 143, 150 + 5, 29, true, 74},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        plw[0].muriyari_ugoku = 5;
        attacker().att.hit_mark = c.row;
        ASSERT_EQ(effect_02_init(&attacker(), 3, 1, 1), 0);
        WORK* wk = mark();
        ASSERT_NE(wk, nullptr);
        const auto j = c.jitters ? jitter() : std::pair<s16, s16>{0, 0};
        frame(wk);
        EXPECT_EQ(wk->position_x, c.x + j.first);
        EXPECT_EQ(wk->position_y, c.y + j.second);
        EXPECT_EQ(xy_pos(wk->xyz[0]), wk->position_x);
        EXPECT_EQ(wk->char_index, c.animation);
    }
    EXPECT_EQ(mark()->dir_timer, 2);  // the struck fighter's character
}

// An object's spark belongs to the object's owner; only a fighter's own
// spark takes the fighter's forced shift.
TEST_F(HitMarks, AnObjectsSparkBelongsToItsOwner) {
    EFF_WORK shot{};
    shot.wu.work_id = 16;
    shot.wu.id = 13;
    shot.my_master = &attacker();
    shot.master_work_id = 1;
    shot.master_id = 0;
    shot.master_player = 3;
    shot.wu.att.hit_mark = 45;
    xy_set_pos(shot.wu.xyz[0], 120);
    shot.wu.hit_mark_x = 130;
    plw[0].muriyari_ugoku = 5;
    attacker().my_col_code = 0x2005;
    ASSERT_EQ(effect_02_init(&shot.wu, 2, 1, 1), 0);
    WORK* wk = mark();
    const EFF_WORK& e = *reinterpret_cast<const EFF_WORK*>(wk);
    EXPECT_EQ(e.my_master, &attacker());
    EXPECT_EQ(e.master_player, 3);
    EXPECT_EQ(wk->target_adrs, &plw[1].wu);
    EXPECT_EQ(wk->weight_level, 0);
    const auto j = jitter();
    frame(wk);
    EXPECT_EQ(wk->position_x, 130 + j.first);
}

// The shake comes on the sixth counted frame after the set-up; frames the
// slow motion skips or a pause holds do not count.
TEST_F(HitMarks, TheDelayedShakeCountsOnlyFramesTheMarkRuns) {
    attacker().att.hit_mark = 45;  // shake row 1: 6 frames, strength 6
    ASSERT_EQ(effect_02_init(&attacker(), 3, 1, 1), 0);
    WORK* wk = mark();
    frame(wk);
    EXPECT_EQ(wk->scr_mv_x, 6);
    const struct {
        s16 exe;
        u8 pause;
    } frames[] = {{0, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 0}};
    s32 counted = 0;
    for (const auto& f : frames) {
        EXE_flag = f.exe;
        Game_pause = f.pause;
        frame(wk);
        if (f.exe == 0 && f.pause == 0) ++counted;
        EXPECT_EQ(bg_w.quake_y_index, counted >= 6 ? 6 : 0) << counted;
        EXPECT_EQ(wk->routine_no[0], 1);
    }
    EXPECT_EQ(counted, 6);
    EXE_flag = 0;
    Game_pause = 0;
}

// While the finish holds the marks, they neither play nor show, and go on
// where they stopped.
TEST_F(HitMarks, HeldMarksStayFrozenAndUnseen) {
    attacker().att.hit_mark = 45;
    ASSERT_EQ(effect_02_init(&attacker(), 3, 1, 1), 0);
    WORK* wk = mark();
    frame(wk);
    frame(wk);
    const s16 ix = wk->cg_ix, left = wk->scr_mv_x;
    const u8 ctr = wk->cg_ctr;
    Pause_Hit_Marks = 1;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(frame(wk));
    EXPECT_EQ(wk->cg_ix, ix);
    EXPECT_EQ(wk->cg_ctr, ctr);
    EXPECT_EQ(wk->scr_mv_x, left);
    Pause_Hit_Marks = 0;
    EXPECT_TRUE(frame(wk));
    EXPECT_EQ(wk->scr_mv_x, left - 1);
}

// A mark hides in the frame its animation ends and its work is free two
// frames later; the round's end flag ends it the same way.
TEST_F(HitMarks, AMarkIsFreedTwoFramesAfterItsEnd) {
    for (const bool told : {false, true}) {
        SCOPED_TRACE(told ? "told to end" : "its animation ends");
        effect_work_init();
        attacker().att.hit_mark = 45;
        ASSERT_EQ(effect_02_init(&attacker(), 3, 1, 1), 0);
        WORK* wk = mark();
        const s16 slot = effect_slot_of(wk);
        EXPECT_TRUE(frame(wk));
        if (told) Suicide[6] = 1;
        s32 shown = 0;
        while (frame(wk)) ++shown;
        Suicide[6] = 0;
        EXPECT_EQ(wk->disp_flag, 0);
        EXPECT_EQ(wk->routine_no[0], 2);
        EXPECT_EQ(shown, told ? 0 : 9);
        frame(wk);
        EXPECT_TRUE(effect_slot_taken(slot));
        EXPECT_EQ(wk->routine_no[0], 3);
        frame(wk);
        EXPECT_FALSE(effect_slot_taken(slot));
    }
}

TEST_F(HitMarks, TheStruckFightersMarkShowsOnItWithTheBlowsOwner) {
    WORK& struck = plw[1].wu;
    struck.hm_dm_side = 1;
    xy_set_pos(struck.xyz[1], 40);
    plw[1].player_number = 13;
    ASSERT_EQ(effect_A7_init(&struck), 0);
    WORK* wk = mark();
    ASSERT_NE(wk, nullptr);
    const EFF_WORK& e = *reinterpret_cast<const EFF_WORK*>(wk);
    EXPECT_EQ(wk->id, 107);
    EXPECT_EQ(e.my_master, &attacker());
    EXPECT_EQ(e.master_id, 0);
    EXPECT_EQ(e.master_player, 3);
    EXPECT_EQ(wk->target_adrs, &struck);
    const auto j = jitter();
    EXPECT_TRUE(frame(wk));
    // Its own sound: no 280 for character 13.
    EXPECT_EQ(sound_request_calls.number, 266);
    EXPECT_EQ(wk->char_index, 1);
    EXPECT_EQ(wk->my_col_code, 0x2001);
    EXPECT_EQ(wk->rl_flag, 0);
    EXPECT_EQ(wk->position_x, 234 + j.first);
    EXPECT_EQ(wk->position_y, 40 + j.second);
    // Only a fighter asks for one.
    EFF_WORK other{};
    other.wu.work_id = 16;
    other.wu.target_adrs = &attacker();
    effect_work_init();
    EXPECT_EQ(effect_A7_init(&other.wu), -1);
    EXPECT_EQ(mark(), nullptr);
}

TEST_F(HitMarks, AParryFlashStandsBesideTheParryingFighter) {
    const struct Case {
        const char* what;
        s32 (*spawn)(WORK*, s16);
        s16 kind, character;
        s8 rl;
        s16 x, y, animation;
    } cases[] = {
        {"a parry facing right", effect_C7_init, 0, 0, 1, 150 + 64, 96, 0},
        {"a parry facing left", effect_C7_init, 1, 0, 0, 150 - 60, 40, 0},
        {"over a guard", effect_F8_init, 2, 6, 1, 150 + 28, 108, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        plw[0].player_number = c.character;
        attacker().rl_flag = c.rl;
        ASSERT_EQ(c.spawn(&attacker(), c.kind), 0);
        WORK* wk = mark();
        ASSERT_NE(wk, nullptr);
        EXPECT_TRUE(frame(wk));
        EXPECT_EQ(wk->position_x, c.x);
        EXPECT_EQ(wk->position_y, c.y);
        EXPECT_EQ(wk->position_z, 26);
        EXPECT_EQ(wk->char_index, c.animation);
        EXPECT_EQ(wk->my_col_code, 0x2020);
        // It stays where it was put.
        xy_set_pos(attacker().xyz[0], 20);
        EXPECT_TRUE(frame(wk));
        EXPECT_EQ(wk->position_x, c.x);
        // The general end flag ends only the flash over a guard.
        Suicide[0] = 1;
        const bool shown = frame(wk);
        Suicide[0] = 0;
        EXPECT_EQ(shown, c.spawn == effect_C7_init);
        xy_set_pos(attacker().xyz[0], 150);
    }
    effect_work_init();
    EXPECT_EQ(effect_C7_init(&attacker(), 3), -1);
    EXPECT_EQ(effect_F8_init(&attacker(), 255), -1);
    EXPECT_EQ(mark(), nullptr);
}

// The row of an attack past the table is the silent row 0, logged.
TEST_F(HitMarks, ARowPastTheTableGivesTheSilentRow) {
    attacker().att.hit_mark = 146;
    Last_Called_SE = 99;
    ASSERT_EQ(effect_02_init(&attacker(), 3, 1, 1), 0);
    WORK* wk = mark();
    const s16 slot = effect_slot_of(wk);
    frame(wk);
    EXPECT_FALSE(effect_slot_taken(slot));
    EXPECT_EQ(Last_Called_SE, 0);
    EXPECT_EQ(sound_request_calls.count, 0u);
    EXPECT_NE(log().find("data error: hit mark row 146 is outside 0-145"), std::string::npos) << log();
}

// The rows by the groups they come in: where the guard row is 1..4 the
// chip row is 4 on and the variant 8 on; status 0x06 where none is given.
TEST(HitMarkRows, TheTableHoldsEveryGroupsRows) {
    struct Group {
        s16 first, last;
        std::function<s16(s16)> hits, se, quake, deff;
        u8 status = 0x06, dir = 0, col = 0, myhix = 0, emhix = 0;
        s16 kezu = -1, fsin = -1;  // -1: by the rule
    };
    auto is = [](s16 v) { return [v](s16) { return v; }; };
    auto by4 = [](s16 a, s16 b, s16 c, s16 d) { return [=](s16 k) { return std::array<s16, 4>{a, b, c, d}[k % 4]; }; };
    auto from = [](s16 v) { return [v](s16 k) { return static_cast<s16>(v + k); }; };
    auto four = [](s16 a, s16 b, s16 c, s16 d) { return [=](s16 k) { return std::array<s16, 4>{a, b, c, d}[k / 4]; }; };
    auto each4 = [](s16 v) { return [v](s16 k) { return static_cast<s16>(v + k % 4); }; };
    const auto strength = each4(1);
    const auto hitSounds = by4(275, 276, 305, 306);
    std::vector<Group> g = {
        {0, 0, is(0), is(0), is(0), is(0)},
        {1, 4, is(1), is(266), is(0), strength},
        {5, 8, is(2), is(267), is(0), strength, 0x06, 0, 3},
        {9, 12, is(3), is(266), is(0), strength},
        {13, 28, four(38, 47, 56, 65), each4(256), is(0), strength, 0x02, 1},
        {29, 44, four(38, 47, 56, 65), each4(260), is(0), strength, 0x02, 1},
        {45, 60, four(8, 9, 10, 11), hitSounds, strength, strength, 0x06, 0, 1},
        {61, 61, is(10), is(305), is(2), is(3), 0x06, 0, 1},
        {62, 62, is(10), is(305), is(5), is(3), 0x14, 0, 1, 0},
        {63, 63, is(10), is(305), is(5), is(3), 0x14, 0, 1, 1},
        {64, 64, is(12), is(263), is(0), is(4), 0x06, 0, 1},
        {65, 65, is(13), is(259), is(6), is(4), 0x04, 0, 1},
        {66, 66, is(0), is(264), is(7), is(3), 0x06, 0, 1},
        {67, 69, by4(36, 37, 37, 0), by4(259, 259, 263, 0), is(0), is(0)},
        {70, 70, is(0), is(264), is(8), is(3)},
        {71, 71, is(47), is(272), is(0), is(2)},
        {72, 75, from(14), hitSounds, by4(9, 10, 9, 10), strength, 0x06, 0, 1},
        {76, 79, is(18), hitSounds, strength, strength, 0x06, 0, 1},
        {80, 83, is(0), hitSounds, strength, strength, 0x06, 0, 1},
        {84, 84, is(38), is(264), is(8), is(3)},
        {85, 85, is(18), is(305), is(2), is(3), 0x14, 0, 1, 3},
        {86, 86, is(38), is(331), is(0), is(2)},
        {87, 87, is(19), is(259), is(0), is(3)},
        {88, 95, is(0), from(256), is(0), is(0)},
        {96, 96, is(20), is(259), is(0), is(4)},
        {97, 99, by4(21, 22, 13, 0), by4(259, 263, 263, 0), by4(11, 12, 6, 0), is(4), 0x04, 0, 1},
        {100, 103, from(23), is(305), from(13), strength, 0x06, 0, 1},
        {104, 107, from(23), is(306), from(13), strength, 0x06, 0, 1},
        {108, 111, from(27), from(256), is(0), strength},
        {112, 114, is(0), by4(256, 266, 267, 0), is(0), is(113), 0x06, 0, 0, 0, 0, 114, 113},
        {115, 118, by4(31, 31, 32, 32), by4(258, 259, 258, 259), by4(3, 4, 0, 0), by4(3, 4, 3, 4)},
        {119, 122, by4(31, 31, 32, 32), by4(262, 263, 262, 263), by4(3, 4, 0, 0), by4(3, 4, 3, 4)},
        {123, 126, is(33), hitSounds, strength, strength, 0x06, 0, 1},
        {127, 130, from(23), is(271), from(13), strength, 0x06, 0, 1},
        {131, 131, is(11), is(306), is(17), is(4), 0x06, 0, 1},
        {132, 132, is(11), is(306), is(15), is(4), 0x14, 0, 1, 1},
        {133, 136, from(34), from(256), is(0), strength},
        {137, 140, from(34), from(260), is(0), strength},
        {141, 142, is(37), by4(259, 263, 0, 0), is(0), is(4)},
        {143, 143, is(74), is(383), is(0), is(4), 0x76, 0, 5, 0, 1},
        {144, 144, is(32), is(331), is(0), is(4)},
        {145, 145, is(75), is(0), is(0), is(4), 0x06, 0, 4},
    };
    s16 next = 0;
    for (const Group& gr : g) {
        ASSERT_EQ(gr.first, next);
        for (s16 r = gr.first; r <= gr.last; ++r) {
            SCOPED_TRACE(r);
            const s16 k = static_cast<s16>(r - gr.first);
            const HIT_MARK_DATA& h = hmdt[r];
            const s16 deff = gr.deff(k);
            const bool ruled = deff >= 1 && deff <= 4;
            EXPECT_EQ(h.hits, gr.hits(k));
            EXPECT_EQ(h.se, gr.se(k));
            EXPECT_EQ(h.quake, gr.quake(k));
            EXPECT_EQ(h.deff, deff);
            EXPECT_EQ(h.kezu, gr.kezu >= 0 ? gr.kezu : ruled ? deff + 4 : 0);
            EXPECT_EQ(h.fsin, gr.fsin >= 0 ? gr.fsin : ruled ? deff + 8 : 0);
            EXPECT_EQ(h.status, gr.status);
            EXPECT_EQ(h.dir, gr.dir);
            EXPECT_EQ(h.col, gr.col);
            EXPECT_EQ(h.myhix, gr.myhix);
            EXPECT_EQ(h.emhix, gr.emhix);
        }
        next = static_cast<s16>(gr.last + 1);
    }
    EXPECT_EQ(next, kHitMarkRows);
}

// The disc's bursts grow with the mean strength of the rows that play each
// animation (by guard row 1..4, rounded half up; 0 where none does).
TEST(HitMarkRows, TheDiscsBurstsFollowTheStrengthOfTheRowsThatPlayThem) {
    s32 sum[disc::kHitMarkAnimations] = {}, n[disc::kHitMarkAnimations] = {};
    for (s16 r = 0; r < kHitMarkRows; ++r) {
        const HIT_MARK_DATA& h = hmdt[r];
        if (h.hits == 0 || h.deff < 1 || h.deff > 4) continue;
        std::vector<u32> plays;
        if (h.status & 0x10) {
            if (h.status & 0x20)
                for (const HIT_MARK_POS& p : explem2[h.emhix]) plays.push_back(p.chix);
            else
                plays.push_back(explem[h.myhix].chix);
        } else {
            for (s8 d : hit_mark_dir_table)
                if (h.dir || d == 0) plays.push_back(h.hits + std::abs(d));
        }
        std::sort(plays.begin(), plays.end());
        plays.erase(std::unique(plays.begin(), plays.end()), plays.end());
        for (u32 a : plays) {
            ASSERT_LT(a, disc::kHitMarkAnimations) << r;
            sum[a] += h.deff;
            ++n[a];
        }
    }
    for (u32 a = 0; a < disc::kHitMarkAnimations; ++a)
        EXPECT_EQ(disc::hitMarkStrength(a), n[a] ? static_cast<u32>((2 * sum[a] + n[a]) / (2 * n[a])) : 0u) << a;
}

// The fight rules' own links of both fighters to their records.
struct RecordLinks : RecordsTest {
    using RecordsTest::linkFighters;
    void TestBody() override {}
};

// A blow the judgement resolves leaves its spark, which runs and asks to
// be drawn from the next logic step on.
TEST_F(HitMarks, AJudgedBlowsSparkRunsFromTheNextStep) {
    static const s16 box[4] = {0, 10, 0, 10};
    RecordLinks::linkFighters();
    for (s16 i = 0; i < 2; ++i) {
        hs[i].ah = hs[i].dh = box;
        q_hit_push[i] = &plw[i].wu;
        hs[i].dm_me = hs[i].my_hit = static_cast<u16>(1 - i);
        hs[i].dm_body = 2;
    }
    hpq_in = 2;
    hs[0].flag = 0x0010;
    hs[1].flag = 0x0001;
    WORK& a = attacker();
    a.routine_no[1] = 4;
    a.att.reaction = 33;
    a.att.pow = 20;
    a.att.hit_mark = 45;
    set_judge_result();
    WORK* wk = mark();
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->id, 2);
    EXPECT_EQ(wk->routine_no[0], 0);  // taken by the judgement, not yet run
    wk->my_mts = 0;
    move_effect_work(2);
    EXPECT_EQ(wk->routine_no[0], 1);
    EXPECT_EQ(wk->char_index, 8);
    EXPECT_EQ(wk->my_mts, kMarkSlot);  // asked to be drawn
    // The judgement's spot, jittered by at most 8 and 4.
    EXPECT_NEAR(wk->position_x, a.hit_mark_x, 8);
    EXPECT_NEAR(wk->position_y, a.hit_mark_y, 4);
}

// On the demo disc a mark draws its burst in the marks' own texel around
// its spot; animation 75 twice as wide as high.
class HitMarkDraw : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        copy_char_base_data();
        Init_load_on_memory_data();
        make_texcash_work(kMarkSlot);
        effect_work_init();
        PLW& p = plw[0];
        p.wu.work_id = 1;
        p.wu.rl_flag = 1;
        p.wu.my_col_code = 0x2000;
        p.wu.target_adrs = &plw[1].wu;
        plw[1].wu.work_id = 1;
        plw[1].wu.id = 1;
        xy_set_pos(p.wu.xyz[0], 150);
        xy_set_pos(p.wu.xyz[1], 100);
        p.wu.hit_mark_x = 150;
        p.wu.hit_mark_y = 100;
    }
    void TearDown() override {
        std::memset(static_cast<void*>(plw), 0, sizeof plw);
        effect_work_init();
        SpriteTest::TearDown();
    }
    // The marks' texel in every palette their colour codes reach.
    static void markColour(u16 c) {
        for (s32 p : {0, 1, 4, 20, 32}) setRamColour(p, disc::kTexelHitMark, c);
        for (s32 p = 0; p < 16; ++p) setDcColour(p, disc::kTexelHitMark, c);
    }
    // The length of the run of colour `c` through (x, y) along x or y.
    s32 run(s32 x, s32 y, bool across, u32 c) {
        s32 n = 0;
        for (s32 d = -120; d <= 120; ++d) {
            const s32 px = across ? x + d : x, py = across ? y : y + d;
            if (px >= 0 && px < 384 && py >= 0 && py < 224 && shownPixel(px, py) == c) ++n;
        }
        return n;
    }
};

TEST_F(HitMarkDraw, AMarkShowsItsBurstAroundItsSpot) {
    const u16 kMark = 0xFC00;
    const u32 kMarkRgb = 0xF80000;
    markColour(kMark);
    const struct {
        u8 row;
        s16 x;
        bool wide;
    } cases[] = {
        {62, 150 + 92, false},  // a fixed spot, no jitter
        {145, 150, true},  // jittered
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        effect_work_init();
        plw[0].wu.att.hit_mark = c.row;
        ASSERT_EQ(effect_02_init(&plw[0].wu, 3, 1, 1), 0);
        WORK* wk = effect_work(head_ix[2]);
        step([] { move_effect_work(2); });
        runIdle(1);
        if (!c.wide) ASSERT_EQ(wk->position_x, c.x);
        // Object y 100 is picture row 124; the sparks' corners are cut, so
        // the lines go 2 pixels beside the middle.
        const s32 x = wk->position_x + 2, y = 224 - wk->position_y + 2;
        EXPECT_EQ(shownPixel(x, y), kMarkRgb);
        EXPECT_NE(shownPixel(x, y - 60), kMarkRgb);
        const s32 w = run(x, y, true, kMarkRgb), h = run(x, y, false, kMarkRgb);
        EXPECT_GE(h, 24);
        if (c.wide) {
            EXPECT_NEAR(w, 2 * h, 6);
        } else {
            EXPECT_NEAR(w, h, 3);
        }
    }
}

}  // namespace
