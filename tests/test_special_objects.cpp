// The character special objects: placement from the owner by kind, the
// colour rule, the refused kinds, the fixed stage props; the table-driven
// routines playing their built-in animations to their ends (or for ever),
// frozen under a full-screen scene, taken by the stage's forced removal,
// following their owners (and ending when an effect owner is gone); the
// steerable ball and its impact mark.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/special_objects.h"
#include "Source/Game/effects/steer_ball.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "anim_fixture.h"

namespace {

// SetUp copies kFloor into base_y_pos. Heights read straight after a spawn do not contain it yet,
// while the tests that run a frame first expect it added, as in 72 + kFloor = 112 for kind 21.
constexpr s16 kCasterX = 500, kFloor = 40;

// Shared ground for the tests: two fighters that target each other, side 0 at x 500 and side 1 at
// x 100, with helpers that spawn into effect list 4, run passes of that list and report when a
// work's slot is free again.
class SpecialObjects : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        copy_char_base_data();
        No_Trans = 1;  // draw requests taken without drawing
        // Slot 14 is the one most kinds in the colour test expect. Slots 7 and 16 stay off here,
        // and the colour test turns them on for itself.
        mts_ok[14].be = 1;
        bg_w = BG_WORK{};
        base_y_pos = kFloor;
        for (s16 side = 0; side < 2; ++side) {
            PLW& p = plw[side];
            p.wu.be_flag = 1;
            p.wu.work_id = 1;
            p.wu.id = side;
            p.wu.operator_ = 1;
            p.wu.my_priority = 20;
            p.wu.my_col_mode = 0x4200;
            // The code differs by side, 0x2010 and 0x2011, so a colour taken from the wrong
            // fighter would show up in a comparison.
            p.wu.my_col_code = static_cast<s16>(0x2010 + side);
            // side ^ 1 gives the other side: 0 becomes 1 and 1 becomes 0.
            p.wu.target_adrs = &plw[side ^ 1].wu;
            p.sa = &super_arts[side];
            xy_set_pos(p.wu.xyz[0], side ? 100 : kCasterX);
        }
    }
    // These globals outlive the fixture object, so a pause, a scene flag or a held button left set
    // would leak into the next test. The base class is torn down last, mirroring SetUp.
    void TearDown() override {
        No_Trans = 0;
        mts_ok[7].be = mts_ok[14].be = mts_ok[16].be = 0;
        Game_pause = 0;
        EXE_flag = 0;
        sa_scene_flag = 0;
        base_y_pos = 0;
        p1sw_0 = p2sw_0 = 0;
        Appear_free[0] = Appear_free[1] = 0;
        bg_w = BG_WORK{};
        AnimTest::TearDown();
    }
    static WORK& owner(s16 side = 0) { return plw[side].wu; }
    // The object of `kind` spawned by `up`, null when none was made.
    static WORK* spawn(s16 kind, WORK* up = &owner()) {
        // Success alone does not prove that a work was made: kind 31 on stage 10 returns 0 and
        // makes nothing. The tail of list 4 therefore has to move as well, and the new work is
        // read from there.
        const s16 before = tail_ix[4];
        if (effect_09_init2(up, kind) != 0 || tail_ix[4] == before) return nullptr;
        return effect_work(tail_ix[4]);
    }
    static void frame(s32 n = 1) {
        for (s32 i = 0; i < n; ++i) move_effect_work(4);
    }
    // Asks about the slot, not about this particular object. If another spawn takes the slot
    // again, the old pointer reads as not gone, so check before anything new is made.
    static bool gone(const WORK* wk) { return !effect_slot_taken(effect_slot_of(wk)); }
    static s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
    static s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
    // Collects the pointers first, so callers can count, free or inspect the works after the walk
    // has finished.
    static std::vector<WORK*> listed(s16 id) {
        std::vector<WORK*> out;
        walk_effect_list(4, false, [&](WORK* wk) {
            if (wk->id == id) out.push_back(wk);
            return true;
        });
        return out;
    }
    // Runs until the work is freed (at most `limit` frames): the frames
    // run, and the frame on which it was last shown.
    struct Life {
        // frames includes the pass that freed the work. last_shown stays 0 if the work was not
        // visible after any pass.
        s32 frames = 0, last_shown = 0;
        bool freed = false;
    };
    static Life runOut(WORK* wk, s32 limit, const std::function<void(s32)>& script = nullptr) {
        Life l;
        for (s32 f = 1; f <= limit && !l.freed; ++f) {
            // The script changes the owner before the pass, so a change scripted for frame 40 is
            // already seen by the object's 40th pass.
            if (script) script(f);
            frame();
            l.frames = f;
            l.freed = gone(wk);
            // The display flag of a freed slot means nothing any more, so it is read only while
            // the work still lives.
            if (!l.freed && wk->disp_flag) l.last_shown = f;
        }
        return l;
    }
};

// ---------------------------------------------------------------------------
// Spawning

TEST_F(SpecialObjects, AKindIsPlacedFromItsOwnerByTheOwnersFacing) {
    // Positions are written out as numbers instead of being taken from the row, so the mirroring
    // itself is tested: kind 13 stands at 500 + 48 for an owner facing left and at 500 - 48 for
    // one facing right.
    struct Case {
        s16 kind;
        u8 owner_rl;
        s16 x, y;
        u8 rl;
    } cases[] = {
        {0, 0, kCasterX, 4, 0},
        {1, 0, kCasterX - 34, 153, 0},
        {1, 1, kCasterX + 34, 153, 1},
        // Kind 4 always faces left.
        {4, 0, kCasterX + 10, 96, 0},
        {4, 1, kCasterX - 10, 96, 0},
        // Kind 13 is placed by the owner's facing (its routine turns it).
        {13, 0, kCasterX + 48, -10, 0},
        {13, 1, kCasterX - 48, -10, 1},
        {38, 1, kCasterX + 432, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " owner rl " << int(c.owner_rl));
        owner().rl_flag = c.owner_rl;
        // With the owner at height 0, the expected y is the offset of the kind alone.
        xy_set_pos(owner().xyz[1], 0);
        WORK* wk = spawn(c.kind);
        ASSERT_NE(wk, nullptr);
        const Eff09Row& r = eff09_data2[c.kind];
        EXPECT_EQ(X(wk), c.x);
        EXPECT_EQ(Y(wk), c.y);
        EXPECT_EQ(wk->rl_flag, c.rl);
        EXPECT_EQ(wk->type, c.kind);
        EXPECT_EQ(wk->id, 9);
        EXPECT_EQ(wk->work_id, 16);
        EXPECT_EQ(wk->routine_no[0], r.routine);
        // 20 is the priority SetUp gives the owner; the row's value is an offset to it, not a
        // priority of its own.
        EXPECT_EQ(wk->my_priority, 20 + r.prio);
        EXPECT_EQ(wk->position_z, wk->my_priority);
        EXPECT_EQ(wk->char_index, r.anim);
        EXPECT_EQ(wk->hit_stop, 1);
        EXPECT_EQ(wk->char_table[0], _etc_char_table);
        EXPECT_EQ(eff(wk).my_master, &owner());
        EXPECT_EQ(eff(wk).master_id, 0);
        EXPECT_EQ(wk->target_adrs, &owner(1));
        EXPECT_EQ(wk->my_col_mode, 0x4200);
        // No frame runs in this loop, so the object cannot end by itself and is given back by
        // hand.
        push_effect_work(wk);
    }
}

TEST_F(SpecialObjects, TheColourRuleAddsTheRowsColourOnlyForTheKindsItDoesNotName) {
    // Kind 33 expects slot 7 and kinds 34, 35 and 40 expect slot 16, neither of which SetUp turns
    // on.
    mts_ok[7].be = mts_ok[16].be = 1;
    struct Case {
        s16 kind, colour, slot;
        bool doubled;
    } cases[] = {
        {0, 0x2010, 14, false},  {2, 0x2016, 14, false},  {41, 0x2016, 14, true}, {34, 10, 16, false},
        {35, 10, 16, false},     {40, 10, 16, false},     {33, 80, 7, false},     {32, 79, 14, false},
        {24, 62, 14, false},     {27, 62, 14, false},     {18, 0x2020, 14, false}, {31, 0x2020, 14, false},
    };
    // The owner's code is 0x2010. Kind 2 shows the sum, 0x2010 + 6 = 0x2016, while values such as
    // 10, 62 or 80 hold nothing of the owner's colour.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        WORK* wk = spawn(c.kind);
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(wk->my_col_code, c.colour);
        EXPECT_EQ(wk->my_mts, c.slot);
        EXPECT_EQ(wk->my_trans_mode, get_my_trans_mode(c.slot));
        EXPECT_EQ(wk->my_mr_flag, c.doubled ? 1 : 0);
        // The size matters only together with the flag, so it is left unchecked for the kinds that
        // are not doubled.
        if (c.doubled) {
            EXPECT_EQ(wk->my_mr.x, 127);
        }
        push_effect_work(wk);
    }
}

TEST_F(SpecialObjects, Kind31MakesNothingOnStage10AndIsPlacedElsewhere) {
    bg_w.stage = 10;
    // The refusal returns 0, the same as a successful spawn, so the empty list is what proves that
    // nothing was made.
    EXPECT_EQ(effect_09_init2(&owner(), 31), 0);
    EXPECT_TRUE(listed(9).empty());
    bg_w.stage = 3;
    WORK* wk = spawn(31);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(X(wk), kCasterX + 34);
}

TEST_F(SpecialObjects, KindsAndRowsBeyondTheTablesMakeNothingWithALogLine) {
    // Compared after the four refused calls to show that none of them kept a slot of the pool.
    const s16 free_before = frwctr;
    // Bad kinds and rows return 0, unlike a full pool, which returns -1. A caller cannot tell a
    // refused kind from a made one by the result; the log line tells them apart.
    EXPECT_EQ(effect_09_init2(&owner(), 43), 0);
    EXPECT_EQ(effect_09_init2(&owner(), -1), 0);  // the low byte: 255
    EXPECT_EQ(effect_09_init(&owner(), 2), 0);
    EXPECT_EQ(effect_09_init(&owner(), -1), 0);
    EXPECT_EQ(frwctr, free_before);
    EXPECT_EQ(count(log(), "data error: special object kind 43 is outside 0-42"), 1u) << log();
    EXPECT_EQ(count(log(), "data error: special object kind 255 is outside 0-42"), 1u);
    EXPECT_EQ(count(log(), "data error: special stage prop row 2 is outside 0-1"), 1u);
    // Only the low byte names the kind.
    WORK* wk = spawn(0x105);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->type, 5);
}

TEST_F(SpecialObjects, AFullPoolRefusesBothSpawners) {
    // Pulls until the pool answers with a negative index, so the spawners below find no slot left.
    while (pull_effect_work(4) >= 0) {
    }
    EXPECT_EQ(effect_09_init2(&owner(), 0), -1);
    EXPECT_EQ(effect_09_init(&owner(), 0), -1);
    EXPECT_EQ(effect_B4_init(&owner()), -1);
}

TEST_F(SpecialObjects, TheFixedStagePropsStandAtStageCoordinatesWithoutAnOwner) {
    // The owner passed in faces right and stands at x 100, yet the prop is expected at 528 facing
    // left with no master. This shows that neither place nor facing comes from the owner.
    owner(1).rl_flag = 1;
    ASSERT_EQ(effect_09_init(&owner(1), 1), 0);
    WORK* wk = effect_work(tail_ix[4]);
    EXPECT_EQ(wk->type, 1);
    EXPECT_EQ(wk->routine_no[0], 19);
    EXPECT_EQ(X(wk), 528);
    EXPECT_EQ(Y(wk), 108);
    EXPECT_EQ(wk->my_priority, 78);
    EXPECT_EQ(wk->position_z, 78);
    EXPECT_EQ(wk->my_family, 2);
    EXPECT_EQ(wk->my_col_code, 0x212C);
    EXPECT_EQ(wk->my_col_mode, 0x4200);
    EXPECT_EQ(wk->rl_flag, 0);
    EXPECT_EQ(wk->char_index, 1);
    EXPECT_EQ(wk->hit_stop, 0);
    EXPECT_EQ(wk->char_table[0], _eff09_char_table);
    EXPECT_EQ(eff(wk).my_master, nullptr);
    EXPECT_EQ(eff(wk).master_id, 1);
}

// ---------------------------------------------------------------------------
// The table-driven routines

// Kinds 8 and 9 play an animation another item draws: a fixture with a
// frame of type 9 that ends on type 255.
class SpecialObjectsActs : public SpecialObjects {
protected:
    // The three visible frames have counters of 3 each, so the mark of type 9 and the end on type
    // 255 come within a few passes, well inside the limits the tests run to.
    void SetUp() override {
        SpecialObjects::SetUp();
        install(R"(table 0
anim a 2
frame type=0 ctr=3 cg=1
frame type=9 ctr=3 cg=1
frame type=0 ctr=3 cg=1
frame type=255 ctr=1 cg=1
cmd comm_end 0 0 4
)",
                11);
    }
    // The spawn sets the animation table itself, so the fixture's table has to be put in
    // afterwards and before the first frame starts the animation. Returns null when the spawn made
    // nothing.
    WORK* act(s16 kind) {
        WORK* wk = spawn(kind);
        if (wk) {
            wk->char_table[0] = object(11)->char_table[0];
            wk->char_index = 0;
        }
        return wk;
    }
};

// Each case runs for up to 300 frames. A routine that ends must free its work within them, and an
// endless one must still be shown and in its running step afterwards. Three cases need the owner
// to change before they end, which the script does on frame 40.
TEST_F(SpecialObjectsActs, EveryRoutineReachesItsEndOrItsEndlessStep) {
    struct Case {
        const char* what;
        s16 kind;
        bool ends;
        std::function<void(s32)> script;  // the owner, by frame
    } cases[] = {
        {"routine 0", 7, true, nullptr},
        {"routine 0, kind 31", 31, true, nullptr},
        {"routine 5", 4, false, nullptr},
        {"routine 6", 5, true, nullptr},
        {"routine 8", 8, true, nullptr},
        {"routine 9", 10, false, nullptr},
        {"routine 10", 12, true, nullptr},
        {"routine 14", 18, true, nullptr},
        {"routine 15 until the owner's mark", 20, true, [](s32 f) { owner().cg_type = f == 40 ? 9 : 0; }},
        {"routine 15 without it", 20, false, nullptr},
        {"routine 16", 22, true, nullptr},
        {"routine 17 until the action ends", 21, true, [](s32 f) { owner().routine_no[2] = f < 40 ? 30 : 0; }},
        {"routine 17 until the owner's mark", 21, true, [](s32 f) { owner().cg_type = f == 40 ? 9 : 0; }},
        {"routine 17 through the action", 21, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case because a script may have left another state behind: the case
        // where the action ends leaves routine_no[2] at 0, which would end the next kind 21 at
        // once.
        owner().routine_no[1] = 4;
        owner().routine_no[2] = 30;
        owner().cg_type = 0;
        WORK* wk = c.kind == 8 ? act(8) : spawn(c.kind);
        ASSERT_NE(wk, nullptr);
        const Life l = runOut(wk, 300, c.script);
        EXPECT_EQ(l.freed, c.ends);
        if (c.ends) {
            // Hidden at its end, freed two frames later.
            EXPECT_EQ(l.frames, l.last_shown + 3);
            // The owner changes just before pass 40, so 39 is the last visible frame. The object
            // is hidden on 40 and freed on 42, which is 39 + 3.
            if (c.script) {
                EXPECT_EQ(l.last_shown, 39);
            }
        } else {
            EXPECT_EQ(wk->routine_no[1], 1);
            EXPECT_NE(wk->disp_flag, 0);
            push_effect_work(wk);
        }
    }
}

TEST_F(SpecialObjects, TheFirstStagePropEndsOnItsAnimationsMark) {
    // This spawner accepts a null owner.
    ASSERT_EQ(effect_09_init(nullptr, 0), 0);
    WORK* wk = effect_work(tail_ix[4]);
    const Life l = runOut(wk, 200);
    EXPECT_TRUE(l.freed);
    // Guards against a prop that is freed correctly but vanishes right after its first pass.
    EXPECT_GT(l.last_shown, 1);
}

TEST_F(SpecialObjects, Kind5BlinksFromItsFrameOfType9AndIsNotShownOnItsLastFrame) {
    WORK* wk = spawn(5);
    frame();
    EXPECT_EQ(wk->disp_flag, 1);
    s32 f = 1;
    // Stops on the first pass that changes the display flag. The limit of 100 is shared with the
    // second loop through f, so an animation that gets stuck fails the checks instead of hanging
    // the test.
    while (wk->disp_flag == 1 && f < 100) {
        frame();
        ++f;
    }
    EXPECT_EQ(wk->disp_flag, 2);
    EXPECT_EQ(wk->blink_timing, 1);
    EXPECT_EQ(wk->cg_type, 9);
    while (wk->cg_type != 255 && f < 100) {
        frame();
        ++f;
    }
    EXPECT_EQ(wk->disp_flag, 0);
}

TEST_F(SpecialObjects, Kind28SpawnsKind4OnceAsItsOwner) {
    WORK* k28 = spawn(28);
    // Long enough to show that the spawn is not repeated: after 120 passes there is still a single
    // kind 4.
    frame(120);
    std::vector<WORK*> fours;
    for (WORK* wk : listed(9))
        if (wk->type == 4) fours.push_back(wk);
    ASSERT_EQ(fours.size(), 1u);
    // The new object belongs to kind 28 itself, not to the fighter that kind 28 came from.
    EXPECT_EQ(eff(fours[0]).my_master, k28);
    EXPECT_EQ(fours[0]->rl_flag, 0);
    EXPECT_FALSE(gone(k28));
}

// Takes the animation index and counter after the first pass, runs five passes with one of the two
// flags set and looks for a change. Kind 5 runs routine 6 and kind 8 routine 8; the others stand
// for routines that must hold still.
TEST_F(SpecialObjectsActs, OnlyRoutines6And8AnimateOnPausedAndSkippedFrames) {
    struct Case {
        s16 kind;
        bool animates;
    } cases[] = {{5, true}, {8, true}, {7, false}, {4, false}, {10, false}, {22, false}};
    for (bool skipped : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << (skipped ? " skipped" : " paused"));
            WORK* wk = c.kind == 8 ? act(8) : spawn(c.kind);
            frame();  // started
            const s16 ix = wk->cg_ix, ctr = wk->cg_ctr;
            if (skipped) EXE_flag = 1;
            else Game_pause = 1;
            frame(5);
            Game_pause = 0;
            EXE_flag = 0;
            // Either value changing is enough: the counter may come back to the same number on a
            // later animation frame, but then the index has moved.
            EXPECT_EQ(wk->cg_ix != ix || wk->cg_ctr != ctr, c.animates);
            // An object that ended by itself during the frames has already returned its slot,
            // which must not be given back a second time.
            if (!gone(wk)) push_effect_work(wk);
        }
    }
}

TEST_F(SpecialObjects, Kinds18And19FollowTheirOwnerAlsoDuringAPause) {
    for (const s16 kind : {s16{18}, s16{19}}) {
        for (u8 rl : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " rl " << int(rl));
            owner().rl_flag = rl;
            // The previous round left the owner at x 530 and height 12, so both are put back
            // before the spawn.
            xy_set_pos(owner().xyz[0], kCasterX);
            xy_set_pos(owner().xyz[1], 0);
            WORK* wk = spawn(kind);
            frame();
            // The pause starts before the owner moves, so the new position can only come from a
            // pass that ran while paused. The unchanged animation index shows that following and
            // animating are separate.
            Game_pause = 1;
            xy_set_pos(owner().xyz[0], kCasterX + 30);
            xy_set_pos(owner().xyz[1], 12);
            const s16 ix = wk->cg_ix;
            frame();
            const s16 dx = eff09_data2[kind].dx;
            EXPECT_EQ(X(wk), rl ? kCasterX + 30 - dx : kCasterX + 30 + dx);
            EXPECT_EQ(Y(wk), 12 + kFloor);
            EXPECT_EQ(wk->cg_ix, ix);  // not animated
            Game_pause = 0;
            push_effect_work(wk);
        }
    }
}

TEST_F(SpecialObjects, Kind21KeepsBehindItsOwnersFacing) {
    // 4 and 30 are the owner's state in which routine 17 keeps going; without it kind 21 would end
    // instead of following.
    owner().routine_no[1] = 4;
    owner().routine_no[2] = 30;
    WORK* wk = spawn(21);
    frame();
    EXPECT_EQ(wk->rl_flag, 0);
    EXPECT_EQ(Y(wk), 72 + kFloor);
    // Turning the owner moves the object to the other side, from 500 - 32 = 468 to 500 + 32 = 532,
    // while its own facing was 0 at the start. The last step turns the owner back during a pause
    // and expects 468 again.
    owner().rl_flag = 1;
    frame();
    EXPECT_EQ(X(wk), kCasterX + 32);
    owner().rl_flag = 0;
    Game_pause = 1;
    frame();
    EXPECT_EQ(X(wk), kCasterX - 32);
}

// dx is the step from the spawn position to the position after the first pass. Kind 10 moves by -2
// for an owner facing left and by -6 for one facing right, and in each case the floor height is
// added and the object faces left.
TEST_F(SpecialObjects, TheShiftedKindsStartOnTheFloorFacingLeft) {
    struct Case {
        s16 kind;
        u8 owner_rl;
        s16 dx;
    } cases[] = {{10, 0, -2}, {10, 1, -6}, {12, 1, -6}, {22, 1, 2}, {20, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " rl " << int(c.owner_rl));
        owner().rl_flag = c.owner_rl;
        WORK* wk = spawn(c.kind);
        const s16 x = X(wk), y = Y(wk);
        frame();
        EXPECT_EQ(X(wk), x + c.dx);
        EXPECT_EQ(Y(wk), y + kFloor);
        EXPECT_EQ(wk->rl_flag, 0);
        push_effect_work(wk);
    }
}

// Runs each kind twice: once with the owner's slot left free and once with it taken again by a
// work in the same state. In the second round the owner pointer still leads to a live work that
// looks right, so checking the slot or the state alone would keep the follower going.
TEST_F(SpecialObjects, AFollowerOfAnEffectEndsWhenItsOwnerIsGone) {
    for (const s16 kind : {s16{18}, s16{20}, s16{21}}) {
        for (bool reused : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (reused ? " slot reused" : ""));
            // An effect owner in the personal action's state (a work of the
            // list that never runs).
            WORK* up = effect_work(pull_effect_work(7));
            up->routine_no[1] = 4;
            up->routine_no[2] = 30;
            WORK* wk = spawn(kind, up);
            frame(3);
            ASSERT_FALSE(gone(wk));
            EXPECT_NE(wk->disp_flag, 0);
            push_effect_work(up);
            // The owner's slot taken again by another work.
            WORK* other = reused ? effect_work(pull_effect_work(7)) : nullptr;
            if (reused) {
                // The round depends on the pool handing back the slot just freed. If it gave
                // another one, the reuse would not be tested, so the test stops here.
                ASSERT_EQ(other, up);
                other->routine_no[1] = 4;
                other->routine_no[2] = 30;
            }
            // One pass hides the object and two more free it, the same ending as for an animation
            // that runs out.
            frame();
            EXPECT_EQ(wk->disp_flag, 0);
            frame(2);
            EXPECT_TRUE(gone(wk));
            if (other) push_effect_work(other);
        }
    }
}

// All objects are made and started before the flag is set, then a single pass decides. Removal
// frees the work at once, without the hidden frames of a normal ending.
TEST_F(SpecialObjects, TheForcedRemovalTakesOnlyTheRemovableObjects) {
    struct Case {
        s16 kind;
        bool removable;
    } cases[] = {{7, true},  {4, false}, {5, false}, {10, false}, {12, true},
                 {18, true}, {20, true}, {22, true}, {1, false}};
    std::map<s16, WORK*> made;
    owner().routine_no[1] = 4;
    owner().routine_no[2] = 30;
    xy_set_pos(owner().xyz[0], 400);
    for (const Case& c : cases) made[c.kind] = spawn(c.kind);
    frame();
    bg_w.compel_flag = 1;
    frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        EXPECT_EQ(gone(made[c.kind]), c.removable);
    }
}

// The order matters: the scene freezes the object, then the forced removal comes during the scene.
// The object is hidden and moved to step 99 but keeps its slot through five passes, and is freed
// on the first pass after the scene.
TEST_F(SpecialObjects, AFrozenObjectIsNotFreedUntilTheSceneEnds) {
    for (const s16 kind : {s16{7}, s16{20}, s16{21}}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        owner().routine_no[1] = 4;
        owner().routine_no[2] = 30;
        WORK* wk = spawn(kind);
        frame();
        ASSERT_EQ(wk->dead_f, 1);
        sa_scene_flag = 1;
        const s16 ix = wk->cg_ix, ctr = wk->cg_ctr, x = X(wk);
        // Kinds 20 and 21 have an owner to react to, so moving it here shows that the freeze also
        // stops the position, not just the animation.
        xy_set_pos(owner().xyz[0], kCasterX + 50);
        frame(5);
        EXPECT_EQ(wk->cg_ix, ix);
        EXPECT_EQ(wk->cg_ctr, ctr);
        EXPECT_EQ(X(wk), x);  // not even following
        bg_w.compel_flag = 1;
        frame(5);
        EXPECT_FALSE(gone(wk));
        EXPECT_EQ(wk->routine_no[1], 99);
        EXPECT_EQ(wk->disp_flag, 0);
        sa_scene_flag = 0;
        frame();
        EXPECT_TRUE(gone(wk));
        // Cleared for the next kind, which would otherwise be removed on its first pass.
        bg_w.compel_flag = 0;
        xy_set_pos(owner().xyz[0], kCasterX);
    }
}

// ---------------------------------------------------------------------------
// The steerable ball

// Body boxes of the opponent: one tall box at its feet.
WORK_BOX4 kOpponentBody = {{-20, 40, 0, 240}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};

// Adds what a hit needs: a super gauge for side 0 that can be filled, and an opponent with a body
// box and enough animations to react with.
class SteerBall : public SpecialObjects {
protected:
    void SetUp() override {
        SpecialObjects::SetUp();
        super_arts[0].store_max = 3;
        super_arts[0].gauge_len = 100;
        omop_sa_gauge_ix[0] = 2;  // the gauge's normal rate
        std::string text = "table 0\nanim a 2\nframe ctr=1 cg=1\ncmd comm_end 0 0 1\ntable 9\n";
        // Table 9 gets animations 0 to 63, so 63, the index the hit tests expect on the opponent,
        // is the last one.
        for (int i = 0; i < 64; ++i) text += "anim p" + std::to_string(i) + " 2\nframe ctr=4 cg=2\ncmd comm_end 0 0 1\n";
        install(text + kFighterTables, 2);
        fighter(1, 2);
        PLW& o = plw[1];
        o.wu.rl_flag = 1;
        o.wu.h_bod = &kOpponentBody;
        xy_set_pos(o.wu.xyz[0], 100);
    }
    // The ball of side 0, started (its first pass run).
    WORK* ball() {
        WORK* wk = spawn(1);
        if (wk) frame();
        return wk;
    }
    // The next value of the shared stream, leaving it where it is.
    static s16 peek() {
        // Drawing a value moves Random_ix16, so the position is saved and put back.
        const s16 at = Random_ix16;
        const s16 v = random_16();
        Random_ix16 = at;
        return v;
    }
    // The stream set so that its next value is odd (variant 1).
    static void nextOdd() {
        while (!(peek() & 1)) random_16();
    }
};

TEST_F(SteerBall, TheHeldButtonTakesTheSlowArcWithoutARandomDraw) {
    struct Case {
        u16 sw;
        u8 rl;
        s16 variant;
        s16 draws;
        // Speeds are in 16.16 pixels: 0x50000 is 5 pixels a frame and the fall of 0x6000 is 0.375
        // of a pixel per frame. The owner's facing mirrors the x values alone.
        s32 speed_x, speed_y, accel_x;
    } cases[] = {
        {0x4000, 0, 0, 0, -0x10000, 0x50000, -0x1000},
        {0x4000, 1, 0, 0, 0x10000, 0x50000, 0x1000},
        {0, 0, 1, 1, -0x50000, 0x60000, -0xC00},
        {0, 1, 1, 1, 0x50000, 0x60000, 0xC00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sw " << c.sw << " rl " << int(c.rl));
        // Done for the held button too: a draw made by mistake would give variant 1 and be
        // noticed.
        nextOdd();
        owner().rl_flag = c.rl;
        p1sw_0 = c.sw;
        // Any value other than 0 will do; the start step has to clear it.
        Appear_free[0] = 5;
        const s16 at = Random_ix16;
        WORK* wk = spawn(1);
        // Draws are counted from the start step alone.
        eff09_2000(wk);
        EXPECT_EQ(wk->dir_step, c.variant);
        // The stream has 64 positions and wraps, so the mask is needed: going from 63 to 0 gives
        // -63 & 63 = 1 draw.
        EXPECT_EQ(static_cast<s16>((Random_ix16 - at) & 63), c.draws);
        EXPECT_EQ(Appear_free[0], 0);
        EXPECT_EQ(wk->mvxy.a[0].sp, c.speed_x);
        EXPECT_EQ(wk->mvxy.a[1].sp, c.speed_y);
        EXPECT_EQ(wk->mvxy.d[0].sp, c.accel_x);
        EXPECT_EQ(wk->mvxy.d[1].sp, -0x6000);
        push_effect_work(wk);
    }
}

// The lever is held for 20 calls but the change stops at 7 steps of 1/32 pixel, or at 3 steps when
// it is pushed sideways against the flight. The ball flies left for rl 0, so there left reaches -7
// and right only +3.
TEST_F(SteerBall, TheLeverActsOnItsFirstFramesOnlyAndNotForTheComputer) {
    // 1/32 and 1/16 of a pixel in 16.16.
    constexpr s32 k32 = 0x800;
    struct Case {
        const char* what;
        u8 rl, op;
        u16 bit;
        s32 dx, dy;  // the change after 20 frames held
    } cases[] = {
        {"up", 0, 1, 1, 0, 7 * k32},
        {"down", 1, 1, 2, 0, -7 * k32},
        {"left facing right", 1, 1, 4, -3 * k32, 0},
        {"right facing right", 1, 1, 8, 7 * k32, 0},
        {"left facing left", 0, 1, 4, -7 * k32, 0},
        {"right facing left", 0, 1, 8, 3 * k32, 0},
        {"computer", 0, 0, 1 | 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner().rl_flag = c.rl;
        owner().operator_ = c.op;
        p1sw_0 = 0x4000;  // variant 0
        WORK* wk = spawn(1);
        eff09_2000(wk);
        const s32 ax = wk->mvxy.d[0].sp, ay = wk->mvxy.d[1].sp;
        // Calls the move directly with the lever bits, so neither the flight nor a touch can
        // disturb the sums.
        for (int i = 0; i < 20; ++i) fenn_ball_move(wk, c.bit);
        EXPECT_EQ(wk->mvxy.d[0].sp - ax, c.dx);
        EXPECT_EQ(wk->mvxy.d[1].sp - ay, c.dy);
        push_effect_work(wk);
    }
    // The fast arc's own steps, through the flight.
    owner().rl_flag = 0;
    owner().operator_ = 1;
    p1sw_0 = 0;
    // No button is held, so the start step draws, and an odd value selects the fast arc.
    nextOdd();
    WORK* wk = ball();
    ASSERT_EQ(wk->dir_step, 1);
    const s32 ay = wk->mvxy.d[1].sp;
    p1sw_0 = 2;
    frame(10);
    // Seven steps of 0x1000 out of ten frames held, so the same cut-off applies, with steps twice
    // as large as 1/32 of a pixel.
    EXPECT_EQ(wk->mvxy.d[1].sp - ay, -7 * 0x1000);
}

TEST_F(SteerBall, AHitRebouncesTheBallUnseenAndGivesTheOwnerAPoint) {
    owner().rl_flag = 1;
    p1sw_0 = 0x4000;
    WORK* wk = ball();
    ASSERT_EQ(wk->routine_no[1], 1);
    // The opponent steps under the ball.
    xy_set_pos(plw[1].wu.xyz[0], X(wk) + 2);
    const s16 shown_at = wk->position_x;
    const s16 at = Random_ix16;
    frame();
    EXPECT_EQ(wk->routine_no[1], 2);
    EXPECT_EQ(wk->position_x, shown_at);  // not drawn on the frame of the hit
    EXPECT_EQ(wk->mvxy.a[0].sp, 0x40000);
    EXPECT_EQ(wk->mvxy.a[1].sp, 0x60000);
    EXPECT_EQ(wk->mvxy.d[0].sp, 0x1000);
    EXPECT_EQ(wk->mvxy.d[1].sp, -0x8000);
    EXPECT_EQ(Appear_free[0], 2);
    EXPECT_EQ(plw[1].wu.now_koc, 9);
    EXPECT_EQ(plw[1].wu.char_index, 63);
    EXPECT_GT(gauge_h(super_arts[0].gauge), 0);
    EXPECT_EQ(listed(114).size(), 1u);
    // The whole frame of the hit, including the spawned mark, takes a single draw from the shared
    // stream.
    EXPECT_EQ(static_cast<s16>((Random_ix16 - at) & 63), 1);
    // It flies off and is freed two frames after it leaves.
    xy_set_pos(plw[1].wu.xyz[0], 100);
    const Life l = runOut(wk, 200);
    EXPECT_TRUE(l.freed);
    EXPECT_EQ(l.frames, l.last_shown + 3);
}

// At 784 with a speed of 2 pixels the ball reaches about 786, outside its range and on the
// opponent, in the same pass. The owner's point, the reaction, the gauge and the mark are all
// still given, but the ball goes to step 100 instead of rebounding and is freed one pass later.
TEST_F(SteerBall, ATouchOnTheFrameItLeavesTheRangeStillHits) {
    owner().rl_flag = 1;
    p1sw_0 = 0x4000;
    WORK* wk = ball();
    xy_set_pos(wk->xyz[0], 784);
    wk->mvxy.a[0].sp = 0x20000;
    xy_set_pos(plw[1].wu.xyz[0], 786);
    frame();
    EXPECT_EQ(wk->routine_no[1], 100);
    EXPECT_EQ(wk->disp_flag, 0);
    EXPECT_EQ(Appear_free[0], 2);
    EXPECT_EQ(plw[1].wu.char_index, 63);
    EXPECT_GT(gauge_h(super_arts[0].gauge), 0);
    EXPECT_EQ(listed(114).size(), 1u);
    frame();
    EXPECT_TRUE(gone(wk));
}

TEST_F(SteerBall, TheFloorBouncesTheBallAndLeavingTheRangeEndsIt) {
    p1sw_0 = 0x4000;
    WORK* wk = ball();
    // One pixel above the floor and falling at 2 pixels a frame, so the next pass takes it below
    // 0.
    xy_set_pos(wk->xyz[1], 1);
    wk->mvxy.a[1].sp = -0x20000;
    // Compared as a difference, because sounds may already have been counted before this point.
    const u32 sounds = sound_se_calls.count;
    frame();
    EXPECT_EQ(wk->routine_no[1], 2);
    // A bounce off the floor leaves 1 here, where a hit leaves 2.
    EXPECT_EQ(Appear_free[0], 1);
    EXPECT_EQ(sound_se_calls.count, sounds + 1);
    EXPECT_EQ(sound_se_calls.code, 343);
    EXPECT_EQ(wk->mvxy.a[0].sp, -0x40000);
    EXPECT_EQ(wk->mvxy.a[1].sp, 0x60000);
    push_effect_work(wk);
    // Out of range with no touch: gone on the next frame.
    wk = ball();
    // From 241 at 2 pixels a frame to the left, the ball passes the lower end of its range in one
    // pass.
    xy_set_pos(wk->xyz[0], 241);
    wk->mvxy.a[0].sp = -0x20000;
    frame();
    EXPECT_EQ(wk->routine_no[1], 99);
    EXPECT_EQ(Appear_free[0], 1);
    frame();
    EXPECT_TRUE(gone(wk));
}

TEST_F(SteerBall, TheImpactMarkShowsAnimation34In9Of16Draws) {
    // Each value random_16 can give, from a stream position that gives it.
    std::map<s16, s16> from;
    for (s16 ix = 0; ix < 64; ++ix) {
        Random_ix16 = ix;
        // emplace keeps the first position found for a value and ignores later ones, so from holds
        // one stream position for each distinct value.
        from.emplace(peek(), ix);
    }
    ASSERT_EQ(from.size(), 16u);
    std::map<s16, int> shown;
    xy_set_pos(owner().xyz[0], 320);
    owner().position_z = 30;
    for (const auto& [value, ix] : from) {
        SCOPED_TRACE(value);
        // Forces the draw: the stream stands where its next value is the one under test, and
        // old_rno[0] confirms below that this value was used.
        Random_ix16 = ix;
        ASSERT_EQ(effect_B4_init(&owner()), 0);
        WORK* wk = listed(114).back();
        EXPECT_EQ(wk->position_z, 29);
        EXPECT_EQ(X(wk), 320);
        frame();
        EXPECT_EQ(wk->old_rno[0], value);
        ++shown[wk->char_index];
        // The first pass has already run, so counting starts at the second. The distance from the
        // last visible frame to the freeing is unaffected.
        const Life l = runOut(wk, 100);
        EXPECT_TRUE(l.freed);
        EXPECT_EQ(l.frames, l.last_shown + 3);
    }
    // Each of the 16 values is tried once, so the number of times 34 appears is its share of the
    // draws.
    EXPECT_EQ(shown[34], 9);
    // count is used because indexing the map would add an entry for a key that is absent.
    EXPECT_EQ(shown.count(39), 0u);
    EXPECT_EQ(shown.count(40), 0u);
}

}  // namespace
