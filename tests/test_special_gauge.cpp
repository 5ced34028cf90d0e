/*
 * Calls the handlers of special moves and super arts a set number of times on prepared animations
 * and checks the steps, speeds, vitality and gauge they leave. A test first calls ready for the
 * character and the move's row, then run, whose first call of a handler starts the move and whose
 * later calls step it by the frame types. Fields a case needs are often written between two run
 * calls, after the start has made its own settings. Much of the state is global, such as the super
 * art gauges, the held buttons and the bonus game flag, so ready comes before each case's own
 * settings.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/colour_controllers.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/sp_gauge_moves.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_y_sitei.h"
#include "special_fixture.h"

TEST_F(SpecialTest, ResurrectionAddsByItsFrameTypesAndStopsAtTheFullBar) {
    struct Case {
        s16 from;
        int frames;
        s16 to;
        s16 step;
    };
    // Type 26 adds 4 on its frame and on the three plain ones; type 28 0.
    const Case cases[] = {{100, 7, 116, 1}, {150, 3, 160, 2}, {157, 1, 160, 2}};
    // From 100 the four adding frames give 4 x 4 = 16, and the move is still in step 1 at 116.
    // From 150 it goes 154, 158, and then 162 is held to the full bar of 160, which moves it on to
    // step 2.
    for (const Case& c : cases) {
        ready(0, 5, {0, 1, 0});
        w().vital_new = c.from;
        me().resurrection_resv = 1;
        round_slow_flag = 1;
        run(Att_RESURRECTION, 1 + c.frames);
        EXPECT_EQ(w().vital_new, c.to) << c.from;
        EXPECT_EQ(substep(), c.step) << c.from;
        EXPECT_EQ(me().resurrection_resv, 0);
        EXPECT_EQ(round_slow_flag, 0);
        if (c.step == 2) {
            // Half a pixel a frame in 16.16, downwards: the full bar also starts the fall.
            EXPECT_EQ(w().mvxy.d[1].sp, -32768);
            EXPECT_EQ(w().direction, 0);
            EXPECT_EQ(w().cg_number, 5u);  // the landing part
        }
    }
    EXPECT_EQ(get_life_add_point(21, 9), 1);
    EXPECT_EQ(get_life_add_point(27, 9), 4);
    EXPECT_EQ(get_life_add_point(29, 9), 9);
}

TEST_F(SpecialTest, HealingAddsUntilTwoButtonsOfAKindAreHeld) {
    struct Case {
        u16 held;
        s16 cmwk0;
        u8 dp;
        s16 from;
        s16 to;
        // Set only when an addition would pass the bar: 148 + 12 is exactly 160 and leaves it 0,
        // while 155 + 12 = 167 is cut to 160 and sets it.
        u8 healed;
    };
    const Case cases[] = {
        {0, 1, 0, 100, 112, 0},       // 1, 2 and 3 on both frames of 20, 22 and 24
        {0, 1, 1, 100, 100, 0},       // nothing while the fight is being decided
        {0x30, 1, 0, 100, 100, 0},    // two punches end it at once
        {0x300, 1, 0, 100, 100, 0},   // two kicks
        {0x110, 1, 0, 100, 112, 0},   // one of each does not
        {0x30, 0, 0, 100, 112, 0},    // nor two punches once the script cleared cmwk[0]
        {0, 1, 0, 148, 160, 0},       // reaching the bar is not healing past it
        {0, 1, 0, 155, 160, 1},
    };
    for (const Case& c : cases) {
        ready(8, 5, {0, 2, 0});
        w().vital_new = c.from;
        run(Att_PL08_HEALING, 1);
        // Written after the starting call, so that the six calls that follow see the case's value.
        w().cmwk[0] = c.cmwk0;
        wcp[0].sw_now = c.held;
        pcon_dp_flag = c.dp;
        run(Att_PL08_HEALING, 6);
        pcon_dp_flag = 0;
        SCOPED_TRACE(c.held);
        EXPECT_EQ(w().vital_new, c.to);
        EXPECT_EQ(me().sa_healing, c.healed);
        // When two buttons end the healing the move clears cmwk[0] itself. The row stopped by the
        // decided fight is left out, because no buttons ended it.
        if (c.to == c.from && !c.dp) EXPECT_EQ(w().cmwk[0], 0);
    }
}

// Animation 13 of table 8 runs faster the harder the buttons are mashed.
TEST_F(SpecialTest, TheMashedAnimationTakesExtraFramesByTheScore) {
    struct Case {
        s16 lgp;
        u16 sprite;  // after two frames from sprite 1
    };
    // Two frames alone lead from sprite 1 to 3. A score of 6 adds 6 sprites over the two frames,
    // 13 adds 8 and 14 adds 10; 40 gains nothing over 14, and 1 is still too low to add any.
    const Case cases[] = {{0, 3}, {1, 3}, {6, 9}, {13, 11}, {14, 13}, {40, 13}};
    for (const Case& c : cases) {
        ready(2, 5, {0, 0, 0});
        run(Att_TALVORZEMPAGAN, 1);
        // The start puts on the row's own animation, so the mashed one can be set only after it.
        set_char_move_init(&w(), 8, 13);
        wcp[0].lgp = c.lgp;
        run(Att_TALVORZEMPAGAN, 2);
        EXPECT_EQ(w().cg_number, c.sprite) << c.lgp;
    }
}

TEST_F(SpecialTest, TheSelfHitFillsTheDamageRecordFromItsOwnAttack) {
    for (const bool car : {false, true}) {
        ready(17, 7, {0, 7, 0});
        if (car) Bonus_Game_Flag = kCarGame;
        plw[1].wu.rl_flag = 1;
        // The move sets the gauge to dtm times dtm_mul, 0x1800 x 3 = 0x4800, whatever share of the
        // 50 << 16 below was left.
        super_arts[0].dtm = 0x1800;
        super_arts[0].dtm_mul = 3;
        super_arts[0].gauge.i = 50 << 16;
        run(Att_PL18_TOSKAMER, 1);
        WORK& k = w();
        // The attack fields get mostly different numbers, so a value copied into the wrong damage
        // field shows. dm_vital and dm_arts_point get left-overs instead, which the move must
        // clear to 0.
        k.att.level = 2;
        k.att.impact = 5;
        k.att.but_ix = 4;
        k.att.dmg_mark = 1;
        k.dir_atthit = 6;
        k.weight_level = 2;
        k.att_zuru = 7;
        k.at_attribute = 3;
        k.at_ten_ix = 9;
        k.at_koa = 11;
        k.kind_of_waza = 26;
        k.no_death_attack = 1;
        k.jump_att_flag = 1;
        k.dm_vital = 40;
        k.dm_arts_point = 5;
        me().exdm_ix = 12;
        run(Att_PL18_TOSKAMER, 1);
        EXPECT_EQ(family(), 1);
        EXPECT_EQ(state(), 91);
        EXPECT_EQ(substep(), 0);
        EXPECT_EQ(k.cg_type, 0);
        EXPECT_EQ(super_arts[0].gauge.i, 0x4800);
        EXPECT_EQ(k.dm_rl, car ? 0 : 1);
        EXPECT_EQ(k.dm_vital, 0);
        EXPECT_EQ(k.dm_attlv, 2);
        EXPECT_EQ(k.dm_impact, 5);
        EXPECT_EQ(k.dm_dir, 6);
        EXPECT_EQ(k.dm_stop, 1);
        EXPECT_EQ(k.dm_quake, 1);
        EXPECT_EQ(k.dm_weight, 2);
        EXPECT_EQ(k.dm_butt_type, 4);
        EXPECT_EQ(k.dm_zuru, 7);
        EXPECT_EQ(k.dm_attribute, 3);
        EXPECT_EQ(k.dm_ten_ix, 9);
        EXPECT_EQ(k.dm_koa, 11);
        EXPECT_EQ(k.hm_dm_side, 1);
        EXPECT_EQ(k.dm_work_id, 1);
        EXPECT_EQ(k.dm_arts_point, 0);
        EXPECT_EQ(k.dm_kind_of_waza, 26);
        EXPECT_EQ(k.dm_nodeathattack, 1);
        EXPECT_EQ(k.dm_jump_att_flag, 1);
        EXPECT_EQ(k.dm_exdm_ix, 12);
        EXPECT_EQ(k.dm_plnum, 17);
        EXPECT_EQ(k.meoshi_hit_flag, 1);
    }
}

TEST_F(SpecialTest, Character9sSuperArtsSetTheGaugeDrainFactor) {
    ready(9, 11, {0, 0, 0});
    run(Att_PL09_EX_KOLMERAST, 2);
    EXPECT_EQ(super_arts[0].dtm_mul, 2);
    EXPECT_EQ(substep(), 1);
    ready(9, 12, {15, 3, 0});
    w().mvxy.a[0].sp = 99 << 16;
    run(Att_PL09_EX_BRANTOVEL, 1);
    EXPECT_EQ(super_arts[0].dtm_mul, 16);
    EXPECT_EQ(w().mvxy.a[0].sp, 0);
    // The index names the next motion row: the start leaves it at the row's 15, and the take-off
    // below uses 15 and moves it on to 16.
    EXPECT_EQ(w().mvxy.index, 15);
    const s16 x0 = xy_pos(w().xyz[0]);
    run(Att_PL09_EX_BRANTOVEL, 1);  // type 20: row 15, off the ground
    EXPECT_EQ(substep(), 2);
    EXPECT_EQ(w().mvxy.index, 16);
    EXPECT_EQ(xy_pos(w().xyz[0]), x0 + 2);
    EXPECT_EQ(Y(), 4);
}

// The flight ends at the camera centre, 40 up, in 20 frames, from either
// side and facing either way.
TEST_F(SpecialTest, TheFlightReachesTheCameraCentre) {
    struct Side {
        s16 x;
        s8 rl;
    };
    for (const Side s : {Side{150, 1}, Side{234, 0}, Side{100, 0}}) {
        ready(0, 6, {0, 3, 0});
        xy_set_pos(w().xyz[0], s.x);
        w().rl_waza = s.rl;
        run(Att_SELVIR, 1);
        EXPECT_EQ(substep(), 1);
        EXPECT_EQ(w().swallow_no_effect, 1);
        ASSERT_EQ(fighter_effect_calls.count, 1u);
        EXPECT_STREQ(fighter_effect_calls.log[0].effect, "I3");
        EXPECT_EQ(fighter_effect_calls.log[0].arg, 3);
        // The handler is not called again, so these 20 pairs of speed calls show the path solved
        // at the start on its own, with no frame type changing it.
        for (int f = 0; f < 20; ++f) {
            add_mvxy_speed(&w());
            cal_mvxy_speed(&w());
        }
        EXPECT_EQ(xy_pos(w().xyz[0]), get_center_position()) << s.x;
        EXPECT_EQ(Y(), 40) << s.x;
    }
}

TEST_F(SpecialTest, TheFlightRunsItsStepsAndInTheCarGameHoldsTheCameraUp) {
    ready(0, 6, {0, 3, 0});
    run(Att_SELVIR, 2);  // type 20
    EXPECT_EQ(substep(), 2);
    run(Att_SELVIR, 1);  // type 30: stopped
    EXPECT_EQ(substep(), 3);
    EXPECT_EQ(w().mvxy.a[1].sp, 0);
    run(Att_SELVIR, 2);  // type 20: falling
    EXPECT_EQ(substep(), 4);
    EXPECT_EQ(w().mvxy.d[1].sp, -24576);

    ready(0, 6, {0, 3, 0});
    // The car game has its own steps 10 to 12 and joins the normal ones at 4, with the same fall.
    Bonus_Game_Flag = kCarGame;
    run(Att_SELVIR, 1);
    EXPECT_EQ(substep(), 10);
    EXPECT_EQ(me().korvane_pos, 88);
    EXPECT_EQ(y_sitei_flag, 1);
    EXPECT_EQ(y_sitei_pos, 88);
    run(Att_SELVIR, 2);  // type 20, then 30 with the camera 2 higher
    EXPECT_EQ(substep(), 12);
    EXPECT_EQ(y_sitei_pos, 90);
    run(Att_SELVIR, 2);
    EXPECT_EQ(substep(), 4);
    EXPECT_EQ(w().mvxy.d[1].sp, -24576);
    Bg_Y_Sitei(0, 0);

    // A stocked revival restarts animation 60 at its 8th record.
    ready(0, 6, {0, 3, 0});
    // The steps are the normal ones again, since ready has ended the car game. The revival is
    // stocked in step 2, so the next call still reaches step 3 but on another animation.
    run(Att_SELVIR, 2);
    me().resurrection_resv = 1;
    run(Att_SELVIR, 1);
    EXPECT_EQ(substep(), 3);
    EXPECT_EQ(anim(), 60);
    EXPECT_EQ(w().cg_number, 8u);
    EXPECT_EQ(w().mvxy.a[0].sp, 0);
}

namespace {

// Projectiles placed by hand in the pool's first slots, owned by the fighter.
struct Shell {
    s8 alive;
    u8 type;
};

}  // namespace

TEST_F(SpecialTest, KolmerastSpawnsItsKindsAndPlacesLiveProjectilesInSlotOrder) {
    EXPECT_EQ(effinitjptbl[15], &set_kolmerast);
    // A projectile is placed only if it is alive and its type is 24 to 59. Types 60 and 23 fall
    // just outside, slots 0 and 5 are dead and also lose their list entries below, and slot 7
    // would qualify but is the oldest entry, which the new rock pushes out.
    const Shell shells[8] = {{0, 0}, {1, 24}, {1, 60}, {1, 23}, {1, 59}, {0, 30}, {1, 40}, {1, 41}};
    for (const s16 data : {0, 1}) {
        ready(9, 11);
        effect_work_init();  // the listed projectiles take slots 0-7
        for (s16 i = 0; i < 8; ++i) {
            WORK* s = reinterpret_cast<WORK*>(frw[pull_effect_work(3)]);
            reinterpret_cast<EFF_WORK*>(s)->my_master = &w();
            s->be_flag = shells[i].alive;
            s->type = shells[i].type;
            w().shell_ix[i] = i;
        }
        w().shell_ix[0] = -1;
        w().shell_ix[5] = 500;  // not a pool slot
        // Room for one rock only: it goes first in the list, the oldest entry drops out.
        while (frwctr > 1) pull_effect_work(4);
        effinitjptbl[15](&w(), data);
        const s16 rock = w().shell_ix[0];
        ASSERT_EQ(frwctr, 0);
        const WORK* r0 = reinterpret_cast<const WORK*>(frw[rock]);
        EXPECT_EQ(r0->id, 13);
        EXPECT_TRUE(data ? r0->type >= 31 && r0->type <= 35 : r0->type >= 24 && r0->type <= 30) << int(r0->type);
        // The rock, then slots 1, 4 and 6: live projectiles of rows 24-59.
        const s16 placed[4] = {rock, 1, 4, 6};
        for (u32 r = 0; r < 4; ++r) {
            const WORK* s = reinterpret_cast<const WORK*>(frw[placed[r]]);
            // With data 0 only three are placed, the rock and slots 1 and 4, so slot 6 keeps the
            // direction 0 of an untouched work; data 1 places all four.
            if (!data && r == 3) {
                EXPECT_EQ(s->direction, 0);
                continue;
            }
            // The row goes by the count of projectiles placed, not by the place in the list: slot
            // 4 takes row 2 because the two entries before it were skipped.
            const s16* row = data ? kolmerast_pos_hosei2[r] : kolmerast_pos_hosei[r];
            EXPECT_EQ(s->old_pos[0], row[0]);
            EXPECT_EQ(s->old_pos[1], row[1]);
            EXPECT_EQ(s->old_pos[2], row[2]);
            EXPECT_EQ(s->scr_mv_x, row[3]);
            EXPECT_EQ(s->scr_mv_y, row[4]);
            EXPECT_EQ(s->direction, row[5]);
        }
        for (const s16 skipped : {2, 3, 7}) EXPECT_EQ(reinterpret_cast<const WORK*>(frw[skipped])->direction, 0);
        effect_work_init();
    }
}

TEST_F(SpecialTest, TheCopyingSuperArtHandsType20ToTheController) {
    for (const u8 human : {1, 0}) {
        ready(18, 6, {0, 6, 0});
        plw[1].player_number = 5;
        w().operator_ = human;
        me().metamorphose = me().metamor_over = 1;
        // No controller yet; the start has to replace this with the slot of the one it makes.
        me().metamor_index = -1;
        next_be_free_calls = {};
        run(Att_METAMORPHOSE, 1);
        const s16 slot = me().metamor_index;
        ASSERT_TRUE(slot >= 0 && effect_slot_taken(slot));
        WORK* k7 = effect_work(slot);
        EXPECT_EQ(k7->id, 207);
        EXPECT_EQ(reinterpret_cast<const EFF_WORK*>(k7)->my_master, &w());
        EXPECT_EQ(me().metamorphose, 0);
        EXPECT_EQ(me().metamor_over, 0);
        EXPECT_EQ(anim(), 6);
        effect_K7_move(k7);  // its first run only starts it
        run(Att_METAMORPHOSE, 1);
        EXPECT_EQ(state(), 32);
        EXPECT_EQ(substep(), 1);
        ASSERT_EQ(w().cg_type, 20);  // left for the controller's same frame
        // The controller must run after the handler in the same frame, because it acts on the type
        // 20 that the handler has just left set.
        effect_K7_move(k7);
        EXPECT_EQ(me().player_number, 5);
        EXPECT_EQ(me().att_plus, 10);
        EXPECT_EQ(next_be_free_calls.count, human ? 0u : 1u);
    }
}

TEST_F(SpecialTest, TheCopyingSuperArtRefusedPlaysItsFallback) {
    for (const bool car : {false, true}) {
        ready(18, 6, {0, 6, 0});
        // The debug test mode refuses the controller; the car game never asks.
        if (car) Bonus_Game_Flag = kCarGame;
        else test_flag = 1;
        run(Att_METAMORPHOSE, 1);
        // The row asks for animation 6; the refused move plays 8 instead and waits in step 9,
        // ending in state 22 where the copying one reaches 32.
        EXPECT_EQ(anim(), 8);
        EXPECT_EQ(substep(), 9);
        EXPECT_EQ(head_ix[6], -1);
        run(Att_METAMORPHOSE, 3);
        EXPECT_EQ(substep(), 9);
        EXPECT_EQ(state(), 22);
    }
}
