// Marks on a fighter's body: the elemental marks that cling to a struck
// fighter and end with its next hit, landing or pose; the stun mark that
// circles faster as the stunned player works the controls; sweat drops and
// pebbles thrown off in the random stream's order; refused bad counts and
// boxes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/effects/body_marks.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/rules.h"
#include "console_fixture.h"
#include "records_fixture.h"
#include "tools/disc/body_mark_set.h"
#include "mark_slot.h"

namespace {

constexpr s16 kFighterX = 200;

// The fighter's body boxes {x, w, y, h}: box 2 is empty; box 3's height is
// odd and negative, so its half rounds down.
WORK_BOX4 kBody = {{-8, 16, 70, 20}, {-10, 21, 40, 31}, {0, 0, 0, 0}, {4, 9, 20, -7}};
// Every box present.
WORK_BOX4 kFullBody = {{-8, 16, 70, 20}, {-10, 21, 40, 31}, {-6, 14, 20, 20}, {-4, 12, 0, 20}};

class BodyMarks : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        resetGameRecords();
        copy_char_base_data();
        // Draw requests are taken without drawing.
        No_Trans = 1;
        mts_ok[kMarkSlot].be = 1;
        effect_work_init();
        PLW& p = plw[1];
        p.wu.be_flag = 1;
        p.wu.work_id = 1;
        p.wu.id = 1;
        p.wu.blink_timing = 1;
        p.wu.rl_flag = 1;
        p.wu.position_z = 20;
        p.wu.my_family = 2;
        p.wu.h_bod = &kBody;
        p.player_number = 0;
        p.cp = &wcp[1];
        xy_set_pos(p.wu.xyz[0], kFighterX);
    }
    void TearDown() override {
        No_Trans = 0;
        Pause_Hit_Marks = 0;
        Suicide[0] = 0;
        resetGameRecords();
        ConsoleTest::TearDown();
    }
    static WORK& fighter() { return plw[1].wu; }
    // The works of run list 3 with effect number `id`, head first.
    static std::vector<WORK*> works(s16 id) {
        std::vector<WORK*> out;
        for (s16 s = head_ix[3]; s >= 0; s = effect_work(s)->behind)
            if (effect_work(s)->id == id) out.push_back(effect_work(s));
        return out;
    }
    static void run(WORK* wk) { effmovejptbl[wk->id](wk); }
    static void runAll(s16 id) {
        for (WORK* wk : works(id)) run(wk);
    }
    static bool gone(WORK* wk) { return !effect_slot_taken(effect_slot_of(wk)); }
    // The next n values of the shared stream, leaving it where it is.
    static std::vector<s16> nextRandom(int n) {
        const s16 at = Random_ix16;
        std::vector<s16> v;
        for (int i = 0; i < n; ++i) v.push_back(random_16());
        Random_ix16 = at;
        return v;
    }
    // The picture a body mark's end part shows.
    static u32 endPicture(u32 animation) {
        for (const disc::DrawnAnimation& d : disc::bodyMarkAnimations())
            if (d.animation == animation) return d.end_part.front().pattern;
        return 0;
    }
};

TEST_F(BodyMarks, AFireHitOnACrouchingFighterPlacesTheRecordsWithAnAnimationAndABox) {
    WORK& f = fighter();
    f.dm_attribute = 1;
    f.dm_count_up = 3;
    f.pat_status = 32;
    EXPECT_EQ(setup_accessories(&f, 32), 0);
    // The crouching table's third record names the empty box 2, its fourth
    // no animation.
    const std::vector<WORK*> marks = works(142);
    ASSERT_EQ(marks.size(), 2u);
    const s16 want[2][3] = {{-24 + -10 + 10, -8 + 40 + 15, 18}, {16 + -10 + 10, 8 + 40 + 15, 57}};
    for (size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(i);
        WORK* m = marks[i];
        EXPECT_EQ(m->old_pos[0], want[i][0]);
        EXPECT_EQ(m->old_pos[1], want[i][1]);
        EXPECT_EQ(m->old_pos[2], -1);
        EXPECT_EQ(m->char_index, want[i][2]);
        EXPECT_EQ(m->rl_flag, 0);  // facing opposite
        EXPECT_EQ(m->my_col_code, 0x2020);
        EXPECT_EQ(m->weight_level, 1);
        EXPECT_EQ(m->type, 32);
        EXPECT_EQ(m->dir_old, 3);
        EXPECT_EQ(reinterpret_cast<EFF_WORK*>(m)->my_master, &f);
        // Placed on the fighter's mirrored side, blinking as fire does.
        run(m);
        EXPECT_EQ(m->position_x, kFighterX - want[i][0]);
        EXPECT_EQ(m->position_y, want[i][1]);
        EXPECT_EQ(m->position_z, 19);
        EXPECT_EQ(m->disp_flag, 2);
    }
    // The mark follows the fighter.
    xy_set_pos(f.xyz[0], kFighterX + 30);
    run(marks[0]);
    EXPECT_EQ(marks[0]->position_x, kFighterX + 30 - want[0][0]);
}

TEST_F(BodyMarks, HalvesOfABoxRoundDown) {
    const s16 record[4] = {3, 0, 0, 14};
    ASSERT_EQ(effect_E2_init(&fighter(), record, 0, 0), 0);
    WORK* m = works(142).at(0);
    EXPECT_EQ(m->old_pos[0], 4 + 4);
    EXPECT_EQ(m->old_pos[1], 20 - 4);
    EXPECT_EQ(m->weight_level, 0);
}

TEST_F(BodyMarks, RecordsThatPlaceNothingOrNameABadBoxTakeNoWork) {
    const struct Case {
        const char* what;
        s16 record[4];
        const char* logged;
    } cases[] = {
        {"no animation", {1, 0, 0, 0}, nullptr},
        {"an empty box", {2, 0, 0, 18}, nullptr},
        {"box 4", {4, 0, 0, 18}, "data error: elemental mark body box 4 is outside 0-3"},
        {"box -1", {-1, 0, 0, 18}, "data error: elemental mark body box -1 is outside 0-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(effect_E2_init(&fighter(), c.record, 0, 1), -1);
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
        if (c.logged) EXPECT_NE(log().find(c.logged), std::string::npos) << log();
    }
    // A work that is no fighter gets no marks.
    WORK other{};
    other.dm_attribute = 1;
    other.h_bod = &kBody;
    EXPECT_EQ(setup_accessories(&other, 0), -1);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

TEST_F(BodyMarks, ASecondFireHitRemovesTheFlamesAndAThunderHitLetsThemPlayTheirEnd) {
    WORK& f = fighter();
    f.h_bod = &kFullBody;
    f.dm_attribute = 1;
    f.dm_count_up = 1;
    setup_accessories(&f, 0);
    const std::vector<WORK*> first = works(142);
    ASSERT_EQ(first.size(), 4u);
    for (int i = 0; i < 2; ++i) runAll(142);

    // Hit by fire again: the old flames vanish at once, the new ones stay.
    f.dm_count_up = 2;
    setup_accessories(&f, 0);
    runAll(142);
    for (WORK* m : first) {
        EXPECT_EQ(m->disp_flag, 0);
        EXPECT_EQ(m->routine_no[0], 2);
    }
    runAll(142);
    runAll(142);
    const std::vector<WORK*> second = works(142);
    ASSERT_EQ(second.size(), 4u);
    for (WORK* m : second) EXPECT_EQ(m->routine_no[1], 0);

    // Now a thunder hit: the flames play their end parts, the bolt clings.
    f.dm_count_up = 3;
    f.dm_attribute = 2;
    setup_accessories(&f, 0);
    runAll(142);
    for (WORK* m : second) {
        SCOPED_TRACE(m->char_index);
        EXPECT_EQ(m->routine_no[0], 1);
        EXPECT_EQ(m->routine_no[1], 1);
        EXPECT_NE(m->disp_flag, 0);
        EXPECT_EQ(m->cg_number, endPicture(static_cast<u32>(m->char_index)));
    }
    const std::vector<WORK*> all = works(142);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all.back()->char_index, 23);
    EXPECT_EQ(all.back()->routine_no[1], 0);
    // The end parts run out and the flames are freed.
    for (int i = 0; i < 12; ++i) runAll(142);
    for (WORK* m : second) EXPECT_TRUE(gone(m));
}

TEST_F(BodyMarks, ClingingMarksEndByLandingOrTheFightersPose) {
    WORK& f = fighter();
    f.dm_attribute = 3;
    // Airborne: the ice ends when the fighter is down on the floor.
    xy_set_pos(f.xyz[1], 40);
    f.pat_status = 4;
    setup_accessories(&f, 4);
    ASSERT_EQ(works(142).size(), 2u);  // the airborne records on the empty box 2 place nothing
    runAll(142);
    runAll(142);
    for (WORK* m : works(142)) EXPECT_EQ(m->routine_no[1], 0);
    xy_set_pos(f.xyz[1], 0);
    runAll(142);
    for (WORK* m : works(142)) {
        EXPECT_EQ(m->routine_no[1], 1);
        EXPECT_EQ(m->cg_number, endPicture(static_cast<u32>(m->char_index)));
    }
    effect_work_init();
    // Standing: a frame type of the fighter's ends it; a pause holds it.
    f.pat_status = 0;
    setup_accessories(&f, 0);
    WORK* m = works(142).at(0);
    run(m);
    Game_pause = 1;
    const s16 ctr = m->cg_ctr;
    runAll(142);
    EXPECT_EQ(m->cg_ctr, ctr);
    Game_pause = 0;
    f.cg_type = 5;
    runAll(142);
    EXPECT_EQ(m->routine_no[1], 1);
    // The end test comes first: told to end, it hides whatever it did.
    m->dead_f = 1;
    run(m);
    EXPECT_EQ(m->disp_flag, 0);
    run(m);
    run(m);
    EXPECT_TRUE(gone(m));
}

TEST_F(BodyMarks, TheStunMarkStepsByTheMashingScoreAndStopsInTheFreeze) {
    WORK& f = fighter();
    f.routine_no[1] = 1;
    f.routine_no[2] = 25;
    const struct Case {
        const char* what;
        s16 lgp;
        u8 freeze;
        s16 steps;
    } cases[] = {
        {"worked hard", 14, 0, 3}, {"worked harder", 40, 0, 3}, {"a little", 5, 0, 2},
        {"not at all", 0, 0, 1},   {"a negative score", -4, 0, 1}, {"in the super-art freeze", 14, 1, 0},
        {"before the freeze holds", 14, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        wcp[1].lgp = 0;
        plw[1].sa_stop_flag = 0;
        ASSERT_EQ(effect_C0_init(&f), 0);
        WORK* m = works(120).at(0);
        EXPECT_EQ(m->position_z, 16);
        run(m);  // the first frame starts character 0's animation and takes one step
        WORK ref = *m;
        wcp[1].lgp = c.lgp;
        plw[1].sa_stop_flag = c.freeze;
        run(m);
        for (s16 i = 0; i < c.steps; ++i) char_move(&ref);
        EXPECT_EQ(m->cg_ctr, ref.cg_ctr);
        EXPECT_EQ(m->cg_ix, ref.cg_ix);
        EXPECT_EQ(m->char_index, plhos_data[0][2]);
        // Above the fighter by its row, mirrored by its facing.
        EXPECT_EQ(m->position_x, kFighterX + plhos_data[0][0]);
        EXPECT_EQ(m->position_y, plhos_data[0][1]);
    }
    // It ends with the stun.
    WORK* m = works(120).at(0);
    f.routine_no[2] = 24;
    run(m);
    EXPECT_EQ(m->disp_flag, 0);
    run(m);
    run(m);
    EXPECT_TRUE(gone(m));
    // Only a fighter is stunned.
    WORK other{};
    EXPECT_EQ(effect_C0_init(&other), -1);
}

TEST_F(BodyMarks, SweatDropsTakeTwoDrawsThenOneDropPerEntry) {
    WORK src{};
    src.direction = 5;
    src.position_z = 30;
    src.my_family = 2;
    xy_set_pos(src.xyz[0], 100);
    xy_set_pos(src.xyz[1], 60);
    // None: the two draws are made all the same.
    const s16 at = Random_ix16;
    EXPECT_EQ(setup_ase_extra(&src, 0), 0);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    EXPECT_EQ(Random_ix16, static_cast<s16>((at + 2) & 63));

    const std::vector<s16> r = nextRandom(2);
    const s16 a = r[0] & 3, b = r[1] & 3;
    setup_ase_extra(&src, 2);
    const std::vector<WORK*> drops = works(165);
    ASSERT_EQ(drops.size(), 5u);
    for (size_t i = 0; i < drops.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drops[i]->direction, (20 + ase_dir_hosei[a][i]) & 63);
        EXPECT_EQ(drops[i]->dir_old, ase_speed_hosei[b][i]);
        EXPECT_EQ(drops[i]->dir_step, ase_delta_hosei[b][i]);
        EXPECT_EQ(drops[i]->position_z, 31);
    }
    // A drop's first frame draws its animation after the jump, then moves
    // by the changed speed; it ends with its animation.
    const s16 pick = nextRandom(1)[0];
    WORK* d = drops[0];
    run(d);
    EXPECT_EQ(d->char_index, 8 + (pick & 1));
    EXPECT_EQ(d->dir_old, ase_speed_hosei[b][0] + ase_delta_hosei[b][0]);
    for (int i = 0; i < 40 && !gone(d); ++i) run(d);
    EXPECT_TRUE(gone(d));

    // A bad count starts nothing and draws nothing.
    effect_work_init();
    const s16 before = Random_ix16;
    EXPECT_EQ(setup_ase_extra(&src, 4), 0);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    EXPECT_EQ(Random_ix16, before);
    EXPECT_NE(log().find("data error: sweat drop count 4 is outside 0-3"), std::string::npos) << log();
}

TEST_F(BodyMarks, PebblesDrawInOrderAndLandAtMostSixPixelsBelowTheGround) {
    WORK src{};
    src.rl_flag = 1;
    src.position_z = 30;
    src.my_family = 2;
    xy_set_pos(src.xyz[0], 100);
    // The row draw, then five draws a pebble.
    const std::vector<s16> r = nextRandom(1 + 5 * 16);
    setup_koishi_extra(&src, 7);
    const std::vector<WORK*> pebbles = works(180);
    ASSERT_EQ(pebbles.size(), 16u);
    const s16* areas = koishi_app_area[r[0] & 7];
    for (size_t i = 0; i < pebbles.size(); ++i) {
        SCOPED_TRACE(i);
        const s16* d = &r[1 + 5 * i];
        const s16 area = areas[i];
        const s16 x = static_cast<s16>(koishi_area_hosei[area] + d[0] - 7), y = static_cast<s16>(-(d[1] & 3));
        WORK* p = pebbles[i];
        EXPECT_EQ(xy_pos(p->xyz[0]), 100 - x);  // facing right: mirrored
        EXPECT_EQ(xy_pos(p->xyz[1]), y);
        EXPECT_EQ(p->next_y, y - (d[2] & 3));
        EXPECT_GE(p->next_y, -6);
        EXPECT_LE(p->next_y, 0);
        EXPECT_EQ(p->mvxy.a[0].sp, koishi_speed_x[area][d[3] & 7] << 8);
        EXPECT_EQ(p->mvxy.a[1].sp, koishi_speed_y[area][d[4] & 7] << 8);
        EXPECT_EQ(p->mvxy.d[1].sp, -0x8000);
    }
    // One rises, falls, lands into its dust and ends.
    WORK* p = pebbles[0];
    const s16 start = xy_pos(p->xyz[1]);
    bool rose = false;
    for (int i = 0; i < 200 && p->routine_no[1] < 2; ++i) {
        run(p);
        rose |= xy_pos(p->xyz[1]) > start;
    }
    EXPECT_TRUE(rose);
    ASSERT_EQ(p->routine_no[1], 2);
    EXPECT_LE(xy_pos(p->xyz[1]), p->next_y);
    EXPECT_EQ(p->cg_number, endPicture(static_cast<u32>(p->char_index)));
    for (int i = 0; i < 20 && !gone(p); ++i) run(p);
    EXPECT_TRUE(gone(p));

    effect_work_init();
    const s16 before = Random_ix16;
    EXPECT_EQ(setup_koishi_extra(&src, 8), 0);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    EXPECT_EQ(Random_ix16, before);
    EXPECT_NE(log().find("data error: pebble count 8 is outside 0-7"), std::string::npos) << log();
}

}  // namespace
