// Thrown objects and the props that lie till the wipe: the companion that
// acts behind its owner, signals it and walks off; pieces on fixed arcs;
// debris of which one piece bounces; the sprite copy that lives while its
// owner's animation table stays; the cloth that flutters down, mirrored by
// the facing, and the bundle that lands in front of its spawner or at the
// opponent; both kept past the round until a wipe has run.
#include <gtest/gtest.h>

#include <vector>

#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/effects/thrown_objects.h"
#include "Source/Game/effects/wipe_props.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "console_fixture.h"
#include "records_fixture.h"

namespace {

constexpr s16 kOwnerX = 300, kOwnerY = 0, kOwnerPriority = 40;
// Written into position_x before a move. If the move leaves it there, the work was not placed on
// the screen in that frame, which is how the tests tell drawn from undrawn.
constexpr s16 kMarker = -32000;

// Sets up two standing fighters, a camera and an empty effect pool, and offers helpers to find
// works, step them frame by frame and steer the random stream.
class ThrownObjects : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        resetGameRecords();
        copy_char_base_data();
        // Draw requests are taken without drawing.
        No_Trans = 1;
        mts_ok[14].be = mts_ok[7].be = 1;
        effect_work_init();
        for (s16 side = 0; side < 2; ++side) {
            // Both sides get the same values apart from id, so a test that depends on the side
            // must set the difference itself.
            WORK& f = plw[side].wu;
            f.be_flag = 1;
            f.work_id = 1;
            f.id = side;
            f.my_family = 2;
            f.my_priority = kOwnerPriority;
            f.my_col_mode = 0x4200;
            f.my_col_code = 3;
        }
        place(owner(), kOwnerX, kOwnerY);
        place(plw[1].wu, kOwnerX + 150, 0);
        bg_w.pos_offset = 192;
        // The camera stands at x 400 and height 40. The companion's walking target is measured
        // from the first, and the second lies below the height of 104 that holds its act.
        bg_w.bgw[1].wxy[0].disp.pos = 400;
        bg_w.bgw[1].xy[1].disp.pos = 40;
    }
    // A failed ASSERT leaves the test body at once, so the global flags that tests raise are
    // cleared here and do not leak into the next test.
    void TearDown() override {
        No_Trans = 0;
        Exec_Wipe = 0;
        EXE_flag = 0;
        Game_pause = 0;
        akebono_flag = 0;
        Suicide[0] = Suicide[6] = 0;
        resetGameRecords();
        ConsoleTest::TearDown();
    }
    static WORK& owner() { return plw[0].wu; }
    static void place(WORK& wk, s16 x, s16 y) {
        // Positions are 16.16 fixed point: 300 pixels become 19,660,800. Writing the whole value
        // also clears any fraction left from earlier motion.
        wk.xyz[0].cal = x * 65536;
        wk.xyz[1].cal = y * 65536;
    }
    // The works of run list `list` with effect number `id`, head first.
    static std::vector<WORK*> works(s16 list, s16 id) {
        std::vector<WORK*> out;
        // A negative index ends the list. Other effects may share the list and are passed over, so
        // the results stay in list order but need not be neighbours.
        for (s16 s = head_ix[list]; s >= 0; s = effect_work(s)->behind)
            if (effect_work(s)->id == id) out.push_back(effect_work(s));
        return out;
    }
    // One call is one frame of this work alone; the rest of the pool stands still unless it is run
    // too.
    static void run(WORK* wk) { effmovejptbl[wk->id](wk); }
    // Asks the pool about the slot and not the record about itself, so it can still be called with
    // the pointer after a move has freed the work.
    static bool gone(WORK* wk) { return !effect_slot_taken(effect_slot_of(wk)); }
    static s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
    static s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
    // Runs the work until `done` holds, at most `limit` frames; the frames run.
    template <class Done>
    static int runUntil(WORK* wk, Done done, int limit = 2000) {
        // The condition is tested before the first move, so a state already reached costs no
        // frames. Reaching the limit is not reported as a failure, which is why callers check the
        // state afterwards.
        int n = 0;
        while (!done() && n < limit) {
            run(wk);
            ++n;
        }
        return n;
    }
    // Sets the shared stream so that its next value has `low` in bits 0-2.
    static void nextRandomLow(s16 low) {
        // The stream steps its index before it reads, so the index is set one before the wanted
        // value. The mask wraps the step: from index 63 the next value is entry 0.
        for (s16 ix = 0; ix < 64; ++ix)
            if ((random_tbl_16[static_cast<size_t>((ix + 1) & 63)] & 7) == low) {
                Random_ix16 = ix;
                return;
            }
        FAIL() << "no value with low bits " << low;
    }
};

// ---------------------------------------------------------------------------
// The companion

TEST_F(ThrownObjects, TheCompanionStandsBehindItsOwnerAndAimsPastTheScreenEdgeBehind) {
    // Facing 1 is right, so behind is to the left: the companion stands at 252 and aims for 176.
    // Facing 0 mirrors this to 348 and 624. The 224 is the pos_offset of 192 plus 32 pixels, which
    // puts the target beyond the edge.
    struct Case {
        u8 facing;
        s16 x, target;
    } cases[] = {{1, kOwnerX - 48, 400 - 224}, {0, kOwnerX + 48, 400 + 224}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        effect_work_init();
        owner().rl_flag = c.facing;
        // The number passed to effinit_exec is a request, not the effect's own number: request 10
        // makes effect 34. The search therefore uses a different number from the call, here and in
        // the tests below.
        effinit_exec(&owner(), 10, 0);
        WORK* wk = works(4, 34).at(0);
        EXPECT_EQ(X(wk), c.x);
        EXPECT_EQ(Y(wk), kOwnerY - 12);
        EXPECT_EQ(wk->old_rno[1], c.target);
        EXPECT_EQ(wk->my_priority, kOwnerPriority - 12);
        EXPECT_EQ(wk->position_z, kOwnerPriority - 24);
        EXPECT_EQ(wk->my_col_code, 4);
        EXPECT_EQ(wk->rl_flag, c.facing);
    }
}

TEST_F(ThrownObjects, OnStageSixTheCompanionPlaysItsOtherAct) {
    for (auto [stage, act] : {std::pair<s16, s16>{6, 4}, {2, 8}}) {
        SCOPED_TRACE(stage);
        effect_work_init();
        bg_w.stage = stage;
        ASSERT_EQ(effect_34_init(&owner()), 0);
        WORK* wk = works(4, 34).at(0);
        run(wk);
        EXPECT_EQ(wk->char_index, act);
        EXPECT_EQ(wk->char_table[0], _etc3_char_table);
    }
}

TEST_F(ThrownObjects, HighCameraHoldsTheActStillDrawnAndWithoutSignalUntilItComesDown) {
    ASSERT_EQ(effect_34_init(&owner()), 0);
    WORK* wk = works(4, 34).at(0);
    run(wk);
    // 104 is the lowest camera height that still holds the act; the 103 set further down lets it
    // go on. The pair pins the limit to the pixel.
    bg_w.bgw[1].xy[1].disp.pos = 104;
    const s16 at = wk->cg_ix;
    for (int i = 0; i < 300; ++i) {
        // The marker is renewed before each move, since one drawn frame would otherwise hide later
        // ones that were skipped.
        wk->position_x = kMarker;
        run(wk);
        ASSERT_NE(wk->position_x, kMarker) << "not drawn";
    }
    EXPECT_EQ(wk->cg_ix, at);
    EXPECT_EQ(wk->routine_no[0], 1);
    // cmwk[1] of the owner carries the signal. It must stay 0 while the act is held and become 9
    // by the time the companion reaches step 2.
    EXPECT_EQ(owner().cmwk[1], 0);
    bg_w.bgw[1].xy[1].disp.pos = 103;
    runUntil(wk, [&] { return wk->routine_no[0] == 2; }, 300);
    EXPECT_EQ(owner().cmwk[1], 9);
    EXPECT_EQ(wk->cg_type, 0);
}

TEST_F(ThrownObjects, TheCompanionWalksSixtyFramesOffAndIsNotDrawnOnTheFrameItsTimerRunsOut) {
    owner().rl_flag = 1;
    ASSERT_EQ(effect_34_init(&owner()), 0);
    WORK* wk = works(4, 34).at(0);
    runUntil(wk, [&] { return wk->routine_no[0] == 3; });
    ASSERT_EQ(wk->routine_no[0], 3);
    EXPECT_EQ(wk->rl_flag, 0);  // turned round
    const s16 from = X(wk);
    // A paused frame neither moves nor counts.
    Game_pause = 1;
    run(wk);
    Game_pause = 0;
    EXPECT_EQ(X(wk), from);
    int walked = 0;
    // The move on which the timer runs out also leaves step 3, so the loop breaks before counting
    // it. Sixty moves walk and the sixty-first changes the step and hides the companion.
    while (wk->routine_no[0] == 3) {
        const s16 before = X(wk);
        run(wk);
        if (wk->routine_no[0] != 3) break;
        ++walked;
        EXPECT_LT(X(wk), before);
        EXPECT_EQ(wk->disp_flag, 1);
    }
    EXPECT_EQ(walked, 60);
    // The walk must end on the target pixel itself, which for this facing is 400 - 224 = 176.
    EXPECT_EQ(X(wk), wk->old_rno[1]);
    EXPECT_EQ(wk->routine_no[0], 4);
    EXPECT_EQ(wk->disp_flag, 0);
    run(wk);
    run(wk);
    EXPECT_TRUE(gone(wk));
}

// ---------------------------------------------------------------------------
// The thrown pieces and the debris

TEST_F(ThrownObjects, ThrownPiecesFlyTheSameWayWhicheverWayTheOwnerFaces) {
    // One list of paths for each facing, with x and y alternating in 16.16 units, so even a
    // difference below a pixel would show.
    std::vector<std::vector<s32>> paths[2];
    for (u8 facing : {0, 1}) {
        effect_work_init();
        owner().rl_flag = facing;
        effinit_exec(&owner(), 40, 0);
        const std::vector<WORK*> pieces = works(4, 47);
        ASSERT_EQ(pieces.size(), 4u);
        for (size_t i = 0; i < pieces.size(); ++i) {
            WORK* wk = pieces[i];
            // The pieces come out of the list in the order they were made, so index i selects both
            // the act, 67 to 70, and the row of the data table used below.
            EXPECT_EQ(wk->char_index, 67 + static_cast<s16>(i));
            EXPECT_EQ(wk->position_z, kOwnerPriority - 2);
            std::vector<s32> path;
            int shown = 0;
            while (!gone(wk)) {
                wk->position_x = kMarker;
                run(wk);
                path.push_back(wk->xyz[0].cal);
                path.push_back(wk->xyz[1].cal);
                // A frame counts as shown only if the flag is set and the position was written
                // too; either alone could be left over from an earlier frame.
                if (wk->disp_flag && wk->position_x != kMarker) ++shown;
            }
            // Shown from the first move to the end of its flight.
            EXPECT_EQ(shown, eff47_data_tbl[i].frames) << i;
            paths[facing].push_back(path);
        }
    }
    EXPECT_EQ(paths[0], paths[1]);
    // After its first move the first piece is still at its starting x, 316, which lies to the
    // right of the owner even when the owner faces left.
    EXPECT_EQ(paths[0][0][0], (kOwnerX + 16) * 65536);
}

TEST_F(ThrownObjects, APoolThatRunsOutKeepsThePiecesAlreadyMade) {
    // Leave two works free.
    while (frwctr > 2) pull_effect_work(7);
    EXPECT_EQ(effect_47_init(&owner()), -1);
    EXPECT_EQ(works(4, 47).size(), 2u);
    EXPECT_EQ(frwctr, 0);
}

TEST_F(ThrownObjects, TheDrawPicksTheSurvivingDebrisPieceAndOneVanishingTimeEachPiece) {
    // s is the low three bits of the first draw. The cases fit a fold: 0 to 3 name the piece
    // directly and 4 to 7 count back as 7 - s, so 4 gives 3, 5 gives 2 and 7 gives 0.
    struct Case {
        s16 s, survivor;
    } cases[] = {{3, 3}, {4, 3}, {0, 0}, {7, 0}, {5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        effect_work_init();
        nextRandomLow(c.s);
        const s16 at = Random_ix16;
        effinit_exec(&owner(), 52, 0);
        // Five values are drawn: one for the survivor, then one for each piece. A change in that
        // number would shift every later user of the shared stream.
        EXPECT_EQ(Random_ix16, (at + 5) & 63);
        const std::vector<WORK*> pieces = works(4, 73);
        ASSERT_EQ(pieces.size(), 4u);
        for (s16 i = 0; i < 4; ++i) {
            WORK* wk = pieces[static_cast<size_t>(i)];
            EXPECT_EQ(wk->old_rno[1], i == c.survivor ? 1 : 0) << i;
            // The survivor's draw is at + 1, so piece i uses at + 2 + i. With at = 62, the
            // survivor reads entry 63 and piece 0 wraps round to entry 0.
            EXPECT_EQ(wk->old_rno[0], eff73_vanish_tbl[random_tbl_16[static_cast<size_t>((at + 2 + i) & 63)] & 7]);
            EXPECT_EQ(wk->my_mts, kDebrisSlot);
            EXPECT_EQ(wk->my_col_code, kDebrisColour);
            EXPECT_EQ(Y(wk), kOwnerY + 64);
        }
    }
}

TEST_F(ThrownObjects, DebrisVanishesButTheSurvivorBouncesOnceAndFallsAwayFrozenMeanwhileByAFullScreenScene) {
    nextRandomLow(0);
    ASSERT_EQ(effect_73_init(&owner()), 0);
    const std::vector<WORK*> pieces = works(4, 73);
    WORK* survivor = pieces[0];
    ASSERT_EQ(survivor->old_rno[1], 1);
    // A full-screen scene freezes everything.
    run(survivor);
    // The record is copied after one move, when the piece is already under way; a comparison with
    // a piece that had not started would prove nothing about the freeze.
    const WORK before = *survivor;
    akebono_flag = 1;
    for (int i = 0; i < 5; ++i) run(survivor);
    EXPECT_EQ(survivor->xyz[1].cal, before.xyz[1].cal);
    EXPECT_EQ(survivor->old_rno[0], before.old_rno[0]);
    akebono_flag = 0;
    for (WORK* wk : pieces) {
        if (wk == survivor) continue;
        // old_rno[0] is the vanishing countdown, so it is read before the first move can change
        // it.
        const s16 frames = wk->old_rno[0];
        run(wk);
        // One move has started the piece, and frames + 1 more use up the countdown: a time of 10
        // takes 12 moves in total to reach step 99. The piece is then hidden, and one further move
        // frees it.
        for (int i = 0; i <= frames; ++i) run(wk);
        EXPECT_EQ(wk->routine_no[0], 99);
        EXPECT_EQ(wk->disp_flag, 0);
        run(wk);
        EXPECT_TRUE(gone(wk));
    }
    runUntil(survivor, [&] { return survivor->routine_no[0] == 3; });
    ASSERT_EQ(survivor->routine_no[0], 3);
    // The bounce replaces the falling speed with 3 pixels a frame upwards, while the sideways
    // speed comes from the table.
    EXPECT_EQ(survivor->mvxy.a[1].sp, 3 * 65536);
    EXPECT_EQ(survivor->mvxy.a[0].sp, eff73_sp_tbl[0][0]);
    EXPECT_LT(Y(survivor), 64);
    // Step 99 is reached without a second bounce being asked for, and the piece must by then be
    // lower than 56, well under its start at 64.
    runUntil(survivor, [&] { return survivor->routine_no[0] == 99; });
    EXPECT_LT(Y(survivor), 56);
    run(survivor);
    EXPECT_TRUE(gone(survivor));
}

TEST_F(ThrownObjects, TheStagesForcedRemovalTakesTheDebrisOnceNoSceneFreezesIt) {
    ASSERT_EQ(effect_73_init(&owner()), 0);
    WORK* wk = works(4, 73).at(0);
    run(wk);
    // Removal and freeze are raised together to show which wins: while the scene runs the piece
    // stays in step 1 and visible. Once it ends, a single move frees the piece, without the hidden
    // step 99 in between.
    bg_w.compel_flag = 1;
    akebono_flag = 1;
    run(wk);
    EXPECT_EQ(wk->routine_no[0], 1);
    EXPECT_EQ(wk->disp_flag, 1);
    akebono_flag = 0;
    run(wk);
    EXPECT_TRUE(gone(wk));
    bg_w.compel_flag = 0;
}

// ---------------------------------------------------------------------------
// The sprite copy

TEST_F(ThrownObjects, TheCopyShowsOnlyTheEffectSpritesAndEndsWhenTheOwnersTableChanges) {
    WORK& f = owner();
    // now_koc identifies the owner's animation table at the moment of the spawn. The copy lives as
    // long as it stays 5, and the change to 4 below ends it on the next move.
    f.now_koc = 5;
    f.position_x = 123;
    f.position_y = 45;
    f.position_z = 30;
    f.cg_number = 7001;
    effinit_exec(&f, 58, 0);
    WORK* wk = works(4, 150).at(0);
    // Placed at once.
    EXPECT_EQ(wk->disp_flag, 1);
    EXPECT_EQ(wk->position_x, 123);
    EXPECT_EQ(wk->position_z, 29);
    EXPECT_EQ(wk->my_mts, 14);
    // 7000 and 7005 with 7006 test the edges of the shown range, together with 7001 at the spawn.
    // The return to 7003 shows that hiding is not lasting, and the sprite number is followed even
    // while hidden.
    for (auto [cg, shown] : {std::pair<u16, s8>{7000, 0}, {7005, 1}, {7006, 0}, {7003, 1}}) {
        f.cg_number = cg;
        run(wk);
        EXPECT_EQ(wk->disp_flag, shown) << cg;
        EXPECT_EQ(wk->cg_number, cg);
    }
    f.now_koc = 4;
    run(wk);
    EXPECT_TRUE(gone(wk));
}

// ---------------------------------------------------------------------------
// The props kept till the wipe

TEST_F(ThrownObjects, TheClothSwaysTheOtherWayForAFighterFacingRight) {
    // Holds the cloth's x offset from its owner for 200 frames of each facing, in 16.16 units, so
    // the mirroring is checked exactly and not just by pixel.
    s32 offsets[2][200];
    for (u8 facing : {0, 1}) {
        effect_work_init();
        owner().rl_flag = facing;
        place(owner(), kOwnerX, 150);
        effinit_exec(&owner(), 7, 0);
        WORK* wk = works(3, 130).at(0);
        EXPECT_EQ(wk->position_z, kOwnerPriority + 1);
        EXPECT_EQ(wk->my_col_code, 6);
        run(wk);
        runUntil(wk, [&] { return wk->routine_no[0] == 2; }, 100);
        ASSERT_EQ(wk->routine_no[0], 2);
        EXPECT_EQ(Y(wk), 150 + 96);
        // The sway starts 22 pixels in front of the owner: x 322 when it faces right and 278 when
        // it faces left.
        EXPECT_EQ(X(wk), kOwnerX + (facing ? 22 : -22));
        for (s32& o : offsets[facing]) {
            run(wk);
            o = wk->xyz[0].cal - kOwnerX * 65536;
        }
    }
    for (int i = 0; i < 200; ++i) ASSERT_EQ(offsets[1][i], -offsets[0][i]) << i;
}

TEST_F(ThrownObjects, ACastFromHighUpKeepsSwayingOnTheLastSegment) {
    owner().rl_flag = 1;
    place(owner(), kOwnerX, 400);
    ASSERT_EQ(effect_D0_init(&owner()), 0);
    WORK* wk = works(3, 130).at(0);
    // old_rno[1] counts the segments. Step 3 also stops the loop, so a cloth that came down too
    // early ends here and fails the next check instead of running on.
    runUntil(wk, [&] { return wk->old_rno[1] == 11 || wk->routine_no[0] == 3; });
    ASSERT_EQ(wk->old_rno[1], 11);
    EXPECT_EQ(wk->routine_no[0], 2);
    // The tenth and eleventh segments are the ninth's, mirrored as it faces
    // right, one frame of motion on.
    const s32* last = effd0_data_tbl[8];
    EXPECT_EQ(wk->old_rno[0], effd0_conter[8]);
    // A table row holds x speed, x acceleration, y speed and y acceleration. The speed already
    // includes one acceleration because the move that loads the segment also applies it. Only the
    // x pair is negated for the facing; the fall is the same both ways.
    EXPECT_EQ(wk->mvxy.a[0].sp, -(last[0] + last[1]));
    EXPECT_EQ(wk->mvxy.d[0].sp, -last[1]);
    EXPECT_EQ(wk->mvxy.a[1].sp, last[2] + last[3]);
    // It still lands and lies.
    runUntil(wk, [&] { return wk->routine_no[0] == 4; });
    EXPECT_EQ(wk->routine_no[0], 4);
    EXPECT_LT(Y(wk), 0);
}

TEST_F(ThrownObjects, TheBundleLandsAtTheOpponentFartherAheadElseThirtyTwoPixelsInFront) {
    // The opponent is the target only when more than 32 pixels ahead. At 100 ahead the bundle
    // lands on it, at 400; at 20 ahead, or behind, it lands at 332. The left-facing case with 31
    // pixels tries the nearest distance short of the limit.
    struct Case {
        u8 facing;
        s16 opponent, target;
    } cases[] = {
        {1, kOwnerX + 100, kOwnerX + 100}, {1, kOwnerX + 20, kOwnerX + 32}, {1, kOwnerX - 80, kOwnerX + 32},
        {0, kOwnerX - 100, kOwnerX - 100}, {0, kOwnerX - 31, kOwnerX - 32}, {0, kOwnerX + 80, kOwnerX - 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.facing) << " " << c.opponent);
        effect_work_init();
        place(plw[1].wu, c.opponent, 0);
        // The spawner is an effect of side 0 (a prop in the fighter's hand).
        EFF_WORK* spawner = reinterpret_cast<EFF_WORK*>(effect_work(pull_effect_work(4)));
        spawner->wu.id = 9;
        spawner->wu.work_id = 16;
        // The spawner's own id is 9 and no longer names a side, so master_id has to say whose prop
        // it is; that makes plw[1] the opponent.
        spawner->master_id = 0;
        spawner->wu.rl_flag = c.facing;
        spawner->wu.position_z = 33;
        place(spawner->wu, kOwnerX, 10);
        effinit_exec(&spawner->wu, 8, 0);
        WORK* wk = works(3, 131).at(0);
        EXPECT_EQ(Y(wk), 10 + 138);
        run(wk);
        EXPECT_EQ(wk->old_rno[1], c.target);
        // After the first move the bundle is 32 pixels in front of the spawner whatever its
        // target. It covers the rest in flight, for instance from 332 to 400, or falls straight
        // down when the target is that same spot.
        EXPECT_EQ(X(wk), kOwnerX + (c.facing ? 32 : -32));
        runUntil(wk, [&] { return wk->routine_no[0] == 3; }, 60);
        ASSERT_EQ(wk->routine_no[0], 3);
        EXPECT_EQ(X(wk), c.target);
        // The final depth is 20, taken neither from the spawner's 33 nor from the fighter's
        // priority of 40.
        EXPECT_EQ(wk->position_z, 20);
    }
}

TEST_F(ThrownObjects, PropsOutlastTheRoundAndGoOnlyOnceAWipeHasRun) {
    for (s16 kind : {130, 131}) {
        SCOPED_TRACE(kind);
        effect_work_init();
        // Spawned while a wipe runs, with every end flag of the round set.
        Exec_Wipe = 1;
        EXE_flag = 1;
        Game_pause = 1;
        Suicide[0] = Suicide[6] = 1;
        ASSERT_EQ(kind == 130 ? effect_D0_init(&owner()) : effect_D1_init(&owner()), 0);
        WORK* wk = works(3, kind).at(0);
        wk->dead_f = 1;
        for (int i = 0; i < 400; ++i) run(wk);
        EXPECT_GE(wk->routine_no[0], 3);  // it went on falling
        EXPECT_NE(wk->routine_no[0], 99);
        EXPECT_EQ(wk->disp_flag, 1);
        // The next round's preparation frees the fighters' works only.
        erase_extra_plef_work();
        ASSERT_FALSE(gone(wk));
        // The prop has seen the wipe running, so its end is the signal: the next move hides it in
        // step 99 and the one after frees the slot.
        Exec_Wipe = 0;
        run(wk);
        EXPECT_EQ(wk->routine_no[0], 99);
        EXPECT_EQ(wk->disp_flag, 0);
        run(wk);
        EXPECT_TRUE(gone(wk));
        EXE_flag = Game_pause = 0;
        Suicide[0] = Suicide[6] = 0;
    }
}

TEST_F(ThrownObjects, APropCastWhenNoWipeRunsWaitsForTheNextWipeToEnd) {
    ASSERT_EQ(effect_D0_init(&owner()), 0);
    WORK* wk = works(3, 130).at(0);
    // Exec_Wipe is 0 throughout these fifty moves, yet the prop must stay. A flag that is merely 0
    // is not enough; it has to have been raised first.
    for (int i = 0; i < 50; ++i) run(wk);
    Exec_Wipe = 1;
    // While the wipe is running the prop is still kept, since removing it now could make it
    // disappear before the picture is covered.
    for (int i = 0; i < 4; ++i) run(wk);
    ASSERT_FALSE(gone(wk));
    EXPECT_NE(wk->routine_no[0], 99);
    Exec_Wipe = 0;
    // The first move after the wipe leads to step 99 and the second frees the work.
    run(wk);
    run(wk);
    EXPECT_TRUE(gone(wk));
}

}  // namespace
