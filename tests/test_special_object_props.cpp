// The character special objects that move themselves or talk to their
// owners' scripts, each driven frame by frame with a scripted owner: the
// floor prop that topples, the winner's sinking prop and its wipe sound,
// companions walking in, tossed, flying, bouncing and skidding things,
// runners, a copy of the owner's animation, the circling ball; their
// handshakes, pauses, freezes and owners that are gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/effects/special_objects.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "console_fixture.h"
#include "fixed_point.h"

namespace {

constexpr s16 kCamera = 512;  // the base layer's camera and centre
constexpr s16 kOffset = 192;  // half the view

class SpecialObjectProps : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        resetGameRecords();
        copy_char_base_data();
        No_Trans = 1;
        mts_ok[14].be = 1;
        effect_work_init();
        BG_LAYER& base = bg_w.bgw[1];
        bg_pos_whole(base.xy[0], kCamera);
        bg_pos_whole(base.wxy[0], kCamera);
        base.pos_x_work = kCamera;
        bg_w.pos_offset = kOffset;
        for (s16 s = 0; s < 2; ++s) {
            WORK& f = plw[s].wu;
            f.be_flag = 1;
            f.work_id = 1;
            f.id = s;
            f.rl_flag = s == 0 ? 1 : 0;
            f.my_family = 2;
            f.position_z = 40;
            xy_set_pos(f.xyz[0], static_cast<s16>(kCamera + (s == 0 ? -60 : 60)));
        }
        Winner_id = 0;
    }
    void TearDown() override {
        No_Trans = 0;
        Winner_id = 0;
        Exec_Wipe = 0;
        resetGameRecords();
        ConsoleTest::TearDown();
    }
    static WORK& fighter(s16 s) { return plw[s].wu; }
    // A work of effect 09 as the spawner leaves it: routine, kind,
    // animation, owner, place.
    static WORK* spawn(s16 routine, s16 kind, s16 anim, WORK* up, s16 x, s16 y) {
        const s16 slot = pull_effect_kind(9);
        EXPECT_GE(slot, 0);
        WORK* wk = effect_work(slot);
        wk->routine_no[0] = routine;
        wk->type = static_cast<u8>(kind);
        wk->char_table[0] = _etc_char_table;
        wk->char_index = anim;
        wk->hit_stop = 1;
        wk->cgromtype = 1;
        wk->my_mts = 14;
        wk->my_col_mode = 0x4200;
        if (up) {
            eff09::bind(wk, up);
            reinterpret_cast<EFF_WORK*>(wk)->master_id = up->id;
            wk->my_family = up->my_family;
            wk->rl_flag = up->rl_flag;
            wk->my_priority = wk->position_z = up->position_z;
        } else {
            wk->my_family = 2;
        }
        xy_set_pos(wk->xyz[0], x);
        xy_set_pos(wk->xyz[1], y);
        return wk;
    }
    static void run(WORK* wk) { effect_09_move(wk); }
    static bool gone(WORK* wk) { return !effect_slot_taken(effect_slot_of(wk)); }
    // Runs it until it is freed; the frames it took, or -1 past `limit`.
    static int runUntilGone(WORK* wk, int limit) {
        for (int n = 1; n <= limit; ++n) {
            run(wk);
            if (gone(wk)) return n;
        }
        return -1;
    }
    static s16 x(const WORK* wk) { return xy_pos(wk->xyz[0]); }
    static s16 y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
    // The next random_16 draw gives a value of parity `odd`.
    static void nextRandomParity(bool odd) {
        for (s16 i = 0; i < 64; ++i) {
            Random_ix16 = i;
            const bool o = random_16() & 1;
            Random_ix16 = i;
            if (o == odd) return;
        }
        FAIL() << "no such value";
    }
    // A fighter knocked down (damage state 14) standing on x.
    static void knockedDownAt(s16 s, s16 at) {
        WORK& f = fighter(s);
        f.routine_no[1] = 1;
        f.routine_no[2] = 14;
        xy_set_pos(f.xyz[0], at);
    }
};

TEST_F(SpecialObjectProps, AFloorPropSettlesAndTopplesWhenAKnockedDownFighterFallsOnIt) {
    for (s16 s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        eff_hit_flag_clear();
        nextRandomParity(true);
        WORK* wk = spawn(1, 0, 25, &fighter(s), 300, 0);
        run(wk);
        EXPECT_EQ(wk->type, s == 0 ? 9 : 10);  // the side's counter
        EXPECT_EQ(wk->char_index, 25);
        EXPECT_EQ(y(wk), 4);
        EXPECT_EQ(wk->position_x, 300);
        EXPECT_EQ(wk->position_y, 4);
        EXPECT_EQ(wk->position_z, 67);
        EXPECT_EQ(wk->disp_flag, 1);
        for (int n = 0; n < 30; ++n) run(wk);
        EXPECT_EQ(wk->routine_no[1], 2);
        EXPECT_EQ(wk->char_index, 25);
        // Paused, a fall on it goes uncounted.
        knockedDownAt(1 - s, 300);
        Game_pause = 1;
        run(wk);
        EXPECT_EQ(eff_hit_flag[wk->type], 0);
        Game_pause = 0;
        run(wk);
        EXPECT_EQ(eff_hit_flag[wk->type], 1);
        EXPECT_EQ(wk->char_index, 65);
        for (int n = 0; n < 30; ++n) run(wk);
        EXPECT_EQ(wk->routine_no[1], 4);
        EXPECT_EQ(wk->cg_type, 1);
        EXPECT_FALSE(gone(wk));
        fighter(1 - s).routine_no[1] = 0;
        push_effect_work(wk);
    }
}

TEST_F(SpecialObjectProps, AFloorPropOfVariantZeroLiesToppledAndNeverCounts) {
    nextRandomParity(false);
    WORK* wk = spawn(1, 0, 25, &fighter(0), 300, 0);
    knockedDownAt(1, 300);
    for (int n = 0; n < 40; ++n) run(wk);
    EXPECT_EQ(wk->char_index, 65);
    EXPECT_EQ(wk->routine_no[1], 2);
    EXPECT_EQ(eff_hit_flag[9], 0);
}

TEST_F(SpecialObjectProps, AFloorPropPlacedAfterAnEarlierFallTopplesAtOnce) {
    eff_hit_flag[9] = 1;
    nextRandomParity(true);
    WORK* wk = spawn(1, 0, 25, &fighter(0), 300, 0);
    for (int n = 0; n < 14; ++n) run(wk);
    EXPECT_EQ(wk->char_index, 65);
}

// Frozen objects do nothing while a full-screen scene shows, not even
// leave after the stage's forced removal; they go once it has ended.
TEST_F(SpecialObjectProps, FrozenObjectsWaitOutAFullScreenSceneEvenWhenRemoved) {
    const struct Case {
        s16 routine, kind, anim;
        bool owned, removable;
    } cases[] = {{1, 0, 25, true, false}, {18, 23, 96, true, true}, {19, 1, 1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        WORK* wk = spawn(c.routine, c.kind, c.anim, c.owned ? &fighter(0) : nullptr, 500, 100);
        if (!c.owned) wk->char_table[0] = _eff09_char_table;
        run(wk);
        run(wk);
        const WORK before = *wk;
        akebono_flag = 1;
        bg_w.compel_flag = 1;
        for (int n = 0; n < 5; ++n) run(wk);
        EXPECT_FALSE(gone(wk));
        EXPECT_EQ(wk->xyz[0].cal, before.xyz[0].cal);
        EXPECT_EQ(wk->xyz[1].cal, before.xyz[1].cal);
        EXPECT_EQ(wk->cg_ctr, before.cg_ctr);
        EXPECT_EQ(wk->position_x, before.position_x);
        akebono_flag = 0;
        run(wk);
        // The floor prop is not the stage's to remove.
        EXPECT_EQ(gone(wk), c.removable);
        bg_w.compel_flag = 0;
        if (!gone(wk)) push_effect_work(wk);
    }
}

TEST_F(SpecialObjectProps, TheWinnersPropSinksInAndAsksItsSoundOnEveryFrameOfALaterWipe) {
    Winner_id = 1;
    WORK* wk = spawn(3, 2, 99, &fighter(1), 400, 240);
    run(wk);
    EXPECT_EQ(sound_se_calls.code, 768 + 310);
    EXPECT_EQ(sound_se_calls.count, 1u);
    for (int n = 0; n < 95; ++n) run(wk);
    EXPECT_EQ(wk->routine_no[1], 1);
    run(wk);
    EXPECT_EQ(wk->routine_no[1], 2);
    EXPECT_NEAR(y(wk), 40, 1);
    for (int n = 0; n < 10; ++n) run(wk);
    EXPECT_EQ(sound_se_calls.count, 1u);
    Exec_Wipe = 1;
    Game_pause = 1;
    for (int n = 0; n < 3; ++n) run(wk);
    EXPECT_EQ(sound_se_calls.count, 4u);
    EXPECT_EQ(sound_se_calls.code, 768 + 304);
    EXPECT_FALSE(gone(wk));
}

TEST_F(SpecialObjectProps, TheWinnersPropLeavesWithoutASoundInAWipeOrWithoutAWinner) {
    const struct Case {
        const char* what;
        s8 wipe, winner;
    } cases[] = {{"a wipe runs", 1, 0}, {"no winner", 0, -1}, {"winner 2", 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exec_Wipe = c.wipe;
        Winner_id = c.winner;
        sound_se_calls = SoundSeCalls{};
        WORK* wk = spawn(3, 2, 99, &fighter(0), 400, 240);
        EXPECT_EQ(runUntilGone(wk, 5), c.wipe ? 2 : 3);
        EXPECT_EQ(sound_se_calls.count, 0u);
    }
    // A landed prop leaves as well once no side is the winner.
    Exec_Wipe = 0;
    Winner_id = 0;
    WORK* wk = spawn(3, 2, 99, &fighter(0), 400, 240);
    for (int n = 0; n < 100; ++n) run(wk);
    Winner_id = -1;
    Exec_Wipe = 1;
    const u32 asked = sound_se_calls.count;
    EXPECT_EQ(runUntilGone(wk, 5), 3);
    EXPECT_EQ(sound_se_calls.count, asked);
}

// The companions start 272 pixels from the base layer's camera (not its
// working camera) and walk to beside the owner.
TEST_F(SpecialObjectProps, CompanionsWalkInFromOutsideTheView) {
    bg_pos_whole(bg_w.bgw[1].xy[0], kCamera + 40);
    const s16 cam = kCamera + 40;
    const struct Case {
        s16 routine, kind;
        u8 owner_rl;
        s16 from, to, frames;
        u8 rl;
        s16 kage_hy;
    } cases[] = {
        {4, 3, 1, static_cast<s16>(cam - 272), -88, 202, 1, -3},
        {4, 3, 0, static_cast<s16>(cam + 272), 88, 202, 0, -3},
        {11, 13, 1, static_cast<s16>(cam + 272), 56, 220, 0, -10},
        {11, 13, 0, static_cast<s16>(cam - 272), -56, 220, 1, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.routine << " facing " << int(c.owner_rl));
        WORK& up = fighter(0);
        up.rl_flag = c.owner_rl;
        up.cmwk[0] = 0;
        WORK* wk = spawn(c.routine, c.kind, 28, &up, 100, 0);
        run(wk);
        EXPECT_EQ(x(wk), c.from);
        EXPECT_EQ(wk->rl_flag, c.rl);
        EXPECT_EQ(wk->kage_hy, c.kage_hy);
        EXPECT_EQ(wk->my_col_code, 0x2000);
        EXPECT_EQ(wk->position_z, 20);
        for (int n = 1; n < c.frames; ++n) run(wk);
        EXPECT_EQ(wk->routine_no[1], 1);
        EXPECT_EQ(up.cmwk[0], 0);
        run(wk);
        EXPECT_EQ(wk->routine_no[1], 2);
        EXPECT_NEAR(x(wk), x(&up) + c.to, 1);
        EXPECT_EQ(y(wk), 0);
        if (c.routine == 4) {
            EXPECT_EQ(wk->char_index, 29);
            for (int n = 0; n < 50; ++n) run(wk);
            EXPECT_EQ(wk->routine_no[1], 2);
            EXPECT_NEAR(x(wk), x(&up) + c.to, 1);
        } else {
            // Arrived, it tells the script and walks on past the owner,
            // in a pause too.
            EXPECT_EQ(up.cmwk[0], 9);
            Game_pause = 1;
            for (int n = 0; n < 200 && wk->routine_no[1] == 2; ++n) run(wk);
            EXPECT_EQ(wk->routine_no[1], 3);
            EXPECT_TRUE(c.owner_rl ? x(wk) < x(&up) : x(wk) > x(&up));
            const s16 stop = x(wk);
            run(wk);
            EXPECT_EQ(x(wk), stop);
            Game_pause = 0;
        }
        push_effect_work(wk);
    }
}

// The tossed object and the drifting one move on paused and skipped frames.
TEST_F(SpecialObjectProps, TossedAndDriftingObjectsMoveInAPauseAndOnSkippedFrames) {
    const struct Case {
        const char* what;
        u8 pause;
        s16 skip;
    } halts[] = {{"paused", 1, 0}, {"skipped", 0, 1}};
    for (const auto& h : halts) {
        SCOPED_TRACE(h.what);
        Game_pause = h.pause;
        EXE_flag = h.skip;
        // Kind 6 of side 0 flies up and left, side 1's right; 32 frames.
        for (s16 s = 0; s < 2; ++s) {
            WORK* wk = spawn(7, 6, 43, &fighter(s), 300, 80);
            run(wk);
            EXPECT_EQ(wk->position_x, 0);  // not drawn on its first frame
            run(wk);
            EXPECT_EQ(x(wk), s == 0 ? 297 : 303);
            EXPECT_EQ(y(wk), 89);
            EXPECT_EQ(wk->position_x, x(wk));
            EXPECT_EQ(runUntilGone(wk, 60), 35);
        }
        // Kind 14 drifts down to y 56 in 19 frames, blinks for 21 more.
        WORK* wk = spawn(12, 14, 75, &fighter(0), 300, 74);
        run(wk);
        EXPECT_EQ(wk->dead_f, 1);
        for (int n = 0; n < 19; ++n) run(wk);
        EXPECT_EQ(wk->disp_flag, 2);
        EXPECT_EQ(x(wk), 300 - 2 * 19);  // facing right: leftwards
        EXPECT_EQ(runUntilGone(wk, 60), 23);
    }
}

// The pieces fly off at the owner's frame type 99 whichever way it faces.
TEST_F(SpecialObjectProps, PiecesFlyOffOnTheOwnersSignalWithSpeedsNotMirrored) {
    const s32 speed[3][4] = {{0, 0x1000, 3 * kOne, 0}, {0x48000, 0x1000, 0x28000, 0}, {-0x48000, -0x1000, 0x28000, 0}};
    for (u8 rl = 0; rl < 2; ++rl)
        for (s16 k = 15; k <= 17; ++k) {
            SCOPED_TRACE(testing::Message() << "kind " << k << " facing " << int(rl));
            WORK& up = fighter(0);
            up.rl_flag = rl;
            up.cg_type = 0;
            WORK* wk = spawn(13, k, 80, &up, kCamera, 120);
            for (int n = 0; n < 5; ++n) run(wk);
            EXPECT_EQ(wk->routine_no[1], 1);
            up.cg_type = 99;
            run(wk);
            EXPECT_EQ(wk->char_index, 83);
            EXPECT_EQ(wk->mvxy.a[0].sp, speed[k - 15][0]);
            EXPECT_EQ(wk->mvxy.d[0].sp, speed[k - 15][1]);
            EXPECT_EQ(wk->mvxy.a[1].sp, speed[k - 15][2]);
            EXPECT_EQ(wk->mvxy.d[1].sp, speed[k - 15][3]);
            // More than 240 from the stage's anchor: hidden, then gone;
            // kind 17 to the left, the others to the right, either facing.
            for (int n = 0; n < 400 && wk->routine_no[1] == 2; ++n) run(wk);
            EXPECT_EQ(wk->disp_flag, 0);
            EXPECT_TRUE(k == 17 ? x(wk) < kCamera - 240 : x(wk) > kCamera + 240) << x(wk);
            EXPECT_LE(y(wk), 512);
            EXPECT_EQ(runUntilGone(wk, 5), 2);
        }
    // Or higher than 512.
    WORK& up = fighter(0);
    WORK* wk = spawn(13, 15, 80, &up, kCamera - 239, 200);
    run(wk);
    run(wk);
    up.cg_type = 99;
    for (int n = 0; n < 400 && wk->routine_no[1] < 3; ++n) run(wk);
    EXPECT_EQ(wk->disp_flag, 0);
    EXPECT_GT(y(wk), 512);
    EXPECT_LE(x(wk), kCamera + 240);
}

TEST_F(SpecialObjectProps, AThingFliesInFromTheEdgeToAPointAboveItsOwner) {
    base_y_pos = 8;
    const struct Case {
        u8 rl;
        s16 owner_x, from;
    } cases[] = {
        {1, kCamera + 20, kCamera - kOffset - 32},  // the centre at or left of the owner
        {1, kCamera - 20, kCamera - 20 - 256},
        {0, kCamera - 20, kCamera + kOffset + 32},
        {0, kCamera + 20, kCamera + 20 + 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.rl) << " at " << c.owner_x);
        WORK& up = fighter(0);
        up.rl_flag = c.rl;
        xy_set_pos(up.xyz[0], c.owner_x);
        xy_set_pos(up.xyz[1], 30);
        WORK* wk = spawn(18, 23, 96, &up, 0, 0);
        run(wk);
        EXPECT_EQ(x(wk), c.from);
        EXPECT_EQ(y(wk), 8 + 160);
        for (int n = 0; n < 35; ++n) run(wk);
        EXPECT_EQ(wk->routine_no[1], 2);
        // The count comes before the move: it stops one of its 35 steps
        // short.
        EXPECT_NEAR(x(wk), c.from + (c.owner_x - c.from) * 34 / 35, 1);
        EXPECT_NEAR(y(wk), 168 + (144 - 168) * 34 / 35, 1);
        EXPECT_EQ(runUntilGone(wk, 5), 2);
    }
}

TEST_F(SpecialObjectProps, TheStagePropBallBouncesThriceOnItsFloorLineWithoutAnOwner) {
    WORK* wk = spawn(19, 1, 1, nullptr, 528, 108);
    wk->char_table[0] = _eff09_char_table;
    run(wk);
    const u16 picture = wk->cg_number;
    EXPECT_NE(picture, 0);
    int bounces = 0;
    s16 step = wk->routine_no[1], lastX = x(wk);
    for (int n = 0; n < 200 && !gone(wk); ++n) {
        run(wk);
        if (gone(wk)) break;
        EXPECT_GE(x(wk), lastX);
        lastX = x(wk);
        if (wk->routine_no[1] != step && wk->routine_no[1] <= 3) {
            ++bounces;
            EXPECT_EQ(wk->xyz[1].cal, 63 * kOne);
        }
        step = wk->routine_no[1];
        EXPECT_EQ(wk->cg_number, picture);  // it does not animate
    }
    EXPECT_EQ(bounces, 2);  // two bounces, the third landing ends it
    EXPECT_TRUE(gone(wk));
}

// The runners run off the far side of the view and tell the entrance's
// script there.
TEST_F(SpecialObjectProps, RunnersTellTheirOwnerOnceOffTheFarSideOfTheView) {
    for (s16 s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        WORK& up = fighter(s);
        WORK* wk = spawn(20, static_cast<s16>(24 + s), static_cast<s16>(20 + s), &up,
                         static_cast<s16>(s == 0 ? kCamera - 250 : kCamera + 250), 0);
        run(wk);
        EXPECT_EQ(wk->kage_char, 11);
        const s16 edge = s == 0 ? kCamera + kOffset + 64 : kCamera - kOffset - 64;
        int n = 0;
        while (up.cmwk[1] == 0 && n++ < 400) {
            EXPECT_FALSE(gone(wk));
            run(wk);
        }
        EXPECT_EQ(up.cmwk[1], 1);
        EXPECT_TRUE(s == 0 ? x(wk) > edge : x(wk) < edge);
        EXPECT_TRUE(s == 0 ? x(wk) <= edge + 4 : x(wk) >= edge - 4);
        EXPECT_EQ(wk->disp_flag, 0);
        run(wk);
        EXPECT_TRUE(gone(wk));
    }
}

TEST_F(SpecialObjectProps, AThingThrownToTheWinnerLandsAndTellsTheWinnersScript) {
    Winner_id = 1;
    WORK& winner = fighter(1);
    xy_set_pos(winner.xyz[1], 10);
    WORK* wk = spawn(21, 30, 51, &fighter(0), 300, 136);
    run(wk);
    for (int n = 0; n < 63; ++n) run(wk);
    EXPECT_EQ(wk->routine_no[1], 1);
    run(wk);
    EXPECT_EQ(wk->char_index, 58);
    EXPECT_NEAR(x(wk), x(&winner) - 28, 1);  // the winner faces left
    EXPECT_NEAR(y(wk), 10 + 162, 1);
    while (winner.cmwk[0] == 0 && !gone(wk)) run(wk);
    EXPECT_EQ(winner.cmwk[0], 1);
    EXPECT_EQ(fighter(0).cmwk[0], 0);
    EXPECT_EQ(runUntilGone(wk, 5), 2);

    // Kind 29 aims 42 pixels ahead of itself and 6 up.
    WORK* k29 = spawn(21, 29, 51, &fighter(0), 300, 100);
    for (int n = 0; n < 71; ++n) run(k29);
    EXPECT_EQ(k29->routine_no[1], 2);
    EXPECT_NEAR(x(k29), 342, 1);
    EXPECT_NEAR(y(k29), 106, 1);
    push_effect_work(k29);
}

TEST_F(SpecialObjectProps, AThingThrownToTheWinnerLeavesUntoldOnTheEndFlagOrWithoutAWinner) {
    const struct Case {
        const char* what;
        u8 suicide;
        s8 winner;
        int frames;
    } cases[] = {{"end flag", 1, 0, 1}, {"no winner", 0, -1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Winner_id = 0;
        WORK* wk = spawn(21, 30, 51, &fighter(0), 300, 136);
        for (int n = 0; n < 68; ++n) run(wk);
        ASSERT_EQ(wk->routine_no[1], 2);
        Suicide[0] = c.suicide;
        Winner_id = c.winner;
        EXPECT_EQ(runUntilGone(wk, 5), c.frames);
        EXPECT_EQ(fighter(0).cmwk[0], 0);
        Suicide[0] = 0;
    }
}

// The copy takes the owner's record only when it changes (each record of
// its animation lasts as many steps as its number shows) and stays where
// it was placed.
TEST_F(SpecialObjectProps, TheCopyFollowsTheOwnersRecordsOnlyWhenTheyChange) {
    WORK& up = fighter(0);
    up.cgd_type = 6;
    up.cg_ix = 12;
    WORK* wk = spawn(22, 32, 61, &up, 400, 0);
    run(wk);
    run(wk);
    EXPECT_EQ(wk->cg_ix, 12);
    const u8 held = wk->cg_ctr;
    EXPECT_EQ(held, 3);  // record 12 / 6 + 1
    for (int n = 0; n < 5; ++n) run(wk);
    EXPECT_EQ(wk->cg_ctr, held);  // the same record: not restarted, not played
    xy_set_pos(up.xyz[0], 460);
    up.cg_ix = 30;
    run(wk);
    EXPECT_EQ(wk->cg_ix, 30);
    EXPECT_EQ(wk->cg_ctr, 6);
    EXPECT_EQ(wk->position_x, 400);
    // An owner without a record size is not followed.
    up.cgd_type = 0;
    up.cg_ix = 40;
    run(wk);
    EXPECT_EQ(wk->cg_ix, 30);
    // Its end: its own one-shot on the owner's type 99.
    up.cg_type = 99;
    run(wk);
    EXPECT_EQ(wk->char_index, 62);
    EXPECT_EQ(runUntilGone(wk, 30), 10);
}

TEST_F(SpecialObjectProps, AThingPlaysOnTheOwnersTypeOneThenSlidesOff) {
    WORK& up = fighter(0);
    WORK* wk = spawn(23, 33, 63, &up, kCamera, 0);
    for (int n = 0; n < 5; ++n) run(wk);
    EXPECT_EQ(wk->routine_no[1], 1);
    EXPECT_EQ(wk->kage_char, 11);
    up.cg_type = 1;
    run(wk);
    up.cg_type = 0;
    for (int n = 0; n < 11; ++n) run(wk);
    EXPECT_EQ(wk->routine_no[1], 2);
    run(wk);
    EXPECT_EQ(wk->routine_no[1], 3);
    EXPECT_EQ(wk->char_index, 64);
    EXPECT_EQ(wk->mvxy.a[0].sp, -2 * kOne);  // facing right: leftwards
    // Freed once 64 pixels past the view's edge: 256 / 2 frames on.
    EXPECT_EQ(runUntilGone(wk, 300), 129);
}

TEST_F(SpecialObjectProps, ObjectsReleasedOnTheOwnersTypeOneSlideOffFromTheirTypeNine) {
    const struct Case {
        s16 kind, anim;
        u8 rl;
        s32 speed;
    } cases[] = {{34, 97, 0, -0x18000}, {35, 98, 0, 0x18000}, {39, 88, 0, -0x18000},
                 {40, 97, 1, 0x18000},  {35, 98, 1, -0x18000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " facing " << int(c.rl));
        WORK& up = fighter(0);
        up.rl_flag = c.rl;
        up.cg_type = 0;
        WORK* wk = spawn(24, c.kind, c.anim, &up, kCamera, 0);
        for (int n = 0; n < 3; ++n) run(wk);
        EXPECT_EQ(wk->routine_no[1], 1);
        up.cg_type = 1;
        run(wk);
        EXPECT_EQ(wk->routine_no[1], 2);
        for (int n = 0; n < 12 && wk->routine_no[1] == 2; ++n) run(wk);
        EXPECT_EQ(wk->routine_no[1], 3);
        EXPECT_EQ(wk->mvxy.a[0].sp, c.speed);
        // Forced on past the type 9 frame.
        EXPECT_EQ(wk->cg_type, 0);
        // Hidden the frame it is more than 192 + margin from the camera.
        const int margin = c.kind == 34 ? 176 : 88;
        s16 last = x(wk);
        for (int n = 0; n < 600 && wk->routine_no[1] == 3; ++n) {
            last = x(wk);
            run(wk);
        }
        EXPECT_EQ(wk->disp_flag, 0);
        EXPECT_GT(std::abs(x(wk) - kCamera), 192 + margin);
        EXPECT_LE(std::abs(last - kCamera), 192 + margin);
        EXPECT_EQ(runUntilGone(wk, 5), 2);
    }
    // Kind 38 turns about and only vanishes on the owner's type 1.
    WORK& up = fighter(0);
    up.rl_flag = 1;
    up.cg_type = 0;
    WORK* wk = spawn(24, 38, 98, &up, kCamera, 0);
    run(wk);
    EXPECT_EQ(wk->rl_flag, 0);
    run(wk);
    up.cg_type = 1;
    run(wk);
    EXPECT_TRUE(gone(wk));
}

TEST_F(SpecialObjectProps, BallsBounceOnTheFloorWithTheSidesSoundUntilOutOfView) {
    const struct Case {
        s16 kind, side;
        s32 speed_x;
    } cases[] = {{36, 0, -0x48000}, {37, 1, 0x28000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        sound_se_calls = SoundSeCalls{};
        WORK* wk = spawn(25, c.kind, 26, &fighter(c.side), kCamera, 40);
        run(wk);
        EXPECT_EQ(wk->mvxy.a[0].sp, c.speed_x);
        EXPECT_EQ(wk->mvxy.d[1].sp, -0x6000);
        s32 lowest = wk->xyz[1].cal;
        for (int n = 0; n < 400 && !gone(wk); ++n) {
            run(wk);
            if (!gone(wk)) lowest = std::min(lowest, wk->xyz[1].cal);
        }
        EXPECT_TRUE(gone(wk));
        EXPECT_EQ(lowest, 0);  // held on the floor where it bounces
        EXPECT_GE(sound_se_calls.count, 2u);
        EXPECT_EQ(sound_se_calls.code, 768 * c.side + 343);
    }
}

TEST_F(SpecialObjectProps, TheCirclingBallPassesBehindAndInFrontAndShakesHandsWithTheScript) {
    base_y_pos = 8;
    WORK& up = fighter(0);
    up.position_y = 50;
    WORK* wk = spawn(26, 41, 101, &up, 400, 0);
    run(wk);
    EXPECT_EQ(y(wk), 8);
    // The depth alternates on every frame, paused or not.
    s16 z[4];
    for (int n = 0; n < 4; ++n) {
        Game_pause = n >= 2;
        run(wk);
        z[n] = wk->position_z;
    }
    Game_pause = 0;
    EXPECT_EQ(z[0], 38);
    EXPECT_EQ(z[1], 42);
    EXPECT_EQ(z[2], 38);
    EXPECT_EQ(z[3], 42);
    EXPECT_EQ(up.cmwk[0], 0);
    while (up.cmwk[0] == 0) run(wk);
    EXPECT_EQ(wk->routine_no[1], 2);
    while (wk->routine_no[1] == 2) run(wk);
    EXPECT_EQ(wk->char_index, 102);
    for (int n = 0; n < 20; ++n) run(wk);
    EXPECT_EQ(wk->routine_no[1], 3);
    up.cmwk[0] = 2;
    run(wk);
    EXPECT_EQ(wk->routine_no[1], 4);
    run(wk);
    EXPECT_EQ(y(wk), 50 + 8 - 42);
    up.position_y = 70;
    Game_pause = 1;
    run(wk);
    EXPECT_EQ(y(wk), 70 + 8 - 42);
    for (int n = 0; n < 50; ++n) run(wk);
    EXPECT_FALSE(gone(wk));
}

TEST_F(SpecialObjectProps, AThingDropsThenSkidsAway) {
    for (u8 rl = 0; rl < 2; ++rl) {
        SCOPED_TRACE(int(rl));
        WORK& up = fighter(0);
        up.rl_flag = rl;
        WORK* wk = spawn(27, 42, 107, &up, kCamera, 16);
        run(wk);
        EXPECT_EQ(wk->position_x, 0);  // not drawn on its first frame
        EXPECT_EQ(wk->kage_hx, -8);
        const s32 sx = rl ? 1 : -1;
        EXPECT_EQ(wk->mvxy.a[0].sp, sx * 8 * kOne);
        while (wk->routine_no[1] == 1) run(wk);
        EXPECT_EQ(wk->xyz[1].cal, -8 * kOne);
        EXPECT_EQ(wk->mvxy.a[0].sp, sx * 0x38000);
        EXPECT_EQ(wk->mvxy.d[0].sp, 0);
        EXPECT_EQ(wk->char_index, 107);
        EXPECT_EQ(wk->cg_ix, 2);  // from its second record
        EXPECT_EQ(wk->position_x, x(wk));
        for (int n = 0; n < 300 && wk->routine_no[1] == 2; ++n) run(wk);
        EXPECT_EQ(wk->disp_flag, 0);
        EXPECT_TRUE(rl ? x(wk) > kCamera + 192 + 36 : x(wk) < kCamera - 192 - 36) << x(wk);
        EXPECT_EQ(runUntilGone(wk, 5), 2);
    }
}

// An object following another effect leaves once that work is gone: the
// pool's serial of the slot shows it freed.
TEST_F(SpecialObjectProps, ObjectsFollowingAnEffectThatIsGoneLeave) {
    const struct Case {
        s16 routine, kind, anim;
    } cases[] = {{4, 3, 28}, {11, 13, 28}, {13, 15, 80}, {18, 23, 96}, {20, 24, 20},
                 {22, 32, 61}, {23, 33, 63}, {24, 34, 97}, {26, 41, 101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        WORK* up = spawn(5, 28, 48, &fighter(0), kCamera, 0);
        WORK* wk = spawn(c.routine, c.kind, c.anim, up, kCamera, 0);
        run(wk);
        run(wk);
        EXPECT_FALSE(gone(wk));
        push_effect_work(up);
        run(wk);
        EXPECT_TRUE(gone(wk));
    }
}

}  // namespace
