// Throws: the thrower's animation holds, places, damages and releases its
// partner; the escape; the damage of a throw; the release set-ups.
#include <gtest/gtest.h>

#include "Source/Game/fighters/dm_tables.h"
#include "throw_fixture.h"

namespace {

// What the partner shows after one frame. The defaulted comparison lets a whole run of frames be
// compared as one vector, so a failure prints the run and not just the first wrong field.
struct Held {
    s16 x, y;
    s8 rl;
    s16 z;
    s32 step;
    u8 ctr;
    bool operator==(const Held&) const = default;
};
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the same
// namespace as Held; without it a failure would show raw bytes. The one-byte fields go through int
// because a stream would print them as characters.
std::ostream& operator<<(std::ostream& o, const Held& h) {
    return o << "{x " << h.x << " y " << h.y << " rl " << int(h.rl) << " z " << h.z << " step " << h.step << " ctr "
             << int(h.ctr) << "}";
}

}  // namespace

// ---- Placement ----

TEST_F(ThrowTest, ThePartnerFollowsTheThrowersRowEveryFrameForBothFacings) {
    // Frames 1-7 of the plain throw: rows 0, 0, 1 (behind, prio 2), 2
    // (flipped), 3 (the thrower's own frame is in front: prio 1), 4 after the
    // thrower turned, 5 (the release frame). The partner's animation jumps
    // only when the row names another step; else it counts its frame down.
    struct Case {
        s16 x0;
        s8 rl0;
        std::vector<Held> want;
    };
    // The two cases mirror each other. Row 0 lies 40 from the thrower: 150 - 40 = 110 when it
    // faces 1, 200 + 40 = 240 when it faces 0. By frame 5 the partner is on the other side, at 150
    // + 20 = 170 against 200 - 20 = 180. The counter reads 255 on the frame a new step is taken
    // and loses one on each frame that stays on it.
    const Case cases[] = {
        {150, 1, {{110, 0, 1, 21, 3, 255}, {110, 0, 1, 21, 3, 254}, {114, 10, 1, 19, 3, 253},
                  {120, 24, 0, 21, 4, 255}, {170, 8, 1, 26, 5, 255}, {160, 0, 1, 21, 5, 254}}},
        {200, 0, {{240, 0, 0, 21, 3, 255}, {240, 0, 0, 21, 3, 254}, {236, 10, 0, 19, 3, 253},
                  {230, 24, 1, 21, 4, 255}, {180, 8, 0, 26, 5, 255}, {190, 0, 0, 21, 5, 254}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "thrower facing " << int(c.rl0));
        again();
        xy_set_pos(w(0).xyz[0], c.x0);
        w(0).rl_flag = c.rl0;
        grab(1);
        std::vector<Held> got;
        // The number of frames comes from the expected rows, six in both cases, so the frame()
        // after the loop is the seventh, the one that releases the partner. A row added to want
        // moves that release check too.
        for (size_t f = 0; f < c.want.size(); ++f) {
            frame();
            got.push_back({X(1), Y(1), w(1).rl_flag, w(1).next_z, at(1), w(1).cg_ctr});
        }
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(family(1), 3);
        EXPECT_EQ(plw[0].kind_of_catch, 0);
        // Row 5 takes the partner to its type-9 step: released at its height.
        frame();
        // Still mirrored at the release: 150 + 44 = 194 and 200 - 44 = 156. Family 3 is the held
        // partner, family 1 the damage family it is let go into.
        EXPECT_EQ(X(1), c.rl0 ? 194 : 156);
        EXPECT_EQ(Y(1), 30);
        EXPECT_EQ(family(1), 1);
        EXPECT_EQ(state(1), 14);
        EXPECT_EQ(substep(1), 1);
    }
}

TEST_F(ThrowTest, InCaughtStateTwoThePartnerPlacesTheThrower) {
    xy_set_pos(w(1).xyz[0], 180);
    // The arguments of grab() are the catching state, the throw's animation and the caught state.
    // Here the caught state is 2, so the partner keeps its 180 and the rows are measured from it.
    grab(1, 0, 2);
    frame();
    EXPECT_EQ(plw[0].kind_of_catch, 1);
    EXPECT_EQ(X(0), 220);  // row 0: 40 towards the facing
    EXPECT_EQ(Y(0), 0);
    frame();
    frame();  // row 1: 36 on, 10 lower, behind
    EXPECT_EQ(X(0), 216);
    // The row that lifts a placed partner by 10 puts the thrower 10 below the partner instead,
    // because the roles are exchanged. Sideways the same rows give 180 + 40, 180 + 36 and 180 +
    // 30.
    EXPECT_EQ(Y(0), -10);
    EXPECT_EQ(X(1), 180);
    EXPECT_EQ(w(1).next_z, 19);
    frame();  // row 2: flipped
    EXPECT_EQ(X(0), 210);
    EXPECT_EQ(w(1).rl_flag, 0);
}

// ---- The thrower's frame types ----

TEST_F(ThrowTest, ThePlainThrowConnectsDamagesAtTypesThreeAndFiveCountsAndEnds) {
    // The vitality option 5 takes no vitality; score, gauge and stun stay.
    for (const s16 option : {0, 5}) {
        SCOPED_TRACE(testing::Message() << "vitality option " << option);
        again();
        omop_vital_ix[1] = option;
        grab(1);
        frame();
        EXPECT_FALSE(has(logged(), "throw 0"));
        frame();  // type 2: the throw connects
        EXPECT_TRUE(has(logged(), "throw 0"));
        EXPECT_EQ(combo_type[1].total, 1);
        frame();
        const s16 lost = option == 5 ? 0 : 30;
        for (const s16 type : {3, 5}) {
            SCOPED_TRACE(testing::Message() << "type " << type);
            // The damage is loaded by hand for both types because it is spent on the way: dm_vital
            // is 0 again at the end of each pass. With the second load missing, type 5 would have
            // nothing to take.
            w(1).dm_vital = 30;
            w(1).dm_piyo = 7;
            w(1).dm_ten_ix = 1;
            const s16 vital = w(1).vital_new;
            const s16 stun = piyori_type[1].now.quantity.h;
            const u32 score = Score[0][2];
            // The thrower and its partner are stepped separately, so that the recovery fields can
            // be read and the partner's shake and effect log prepared between the two. A single
            // frame() would mix what each of them did.
            step(0);
            // Type 3 opens the partner's recovery window (its 4 frames), type 5 closes it.
            EXPECT_EQ(plw[1].ukemi_ok_timer, type == 3 ? 4 : 0);
            EXPECT_EQ(plw[1].uot_cd_ok_flag, type == 3 ? 1 : 0);
            // Meanwhile the partner reaches its own types 2 (shake) and 3 (mark).
            w(1).dm_quake = 5;
            fighter_effect_calls = {};
            step(1);
            // At type 3 the partner's own step moves the 5 from dm_quake into hit_quake. At type 5
            // it plays the mark instead, and dm_quake keeps its 5.
            EXPECT_EQ(w(1).dm_quake, type == 3 ? 0 : 5);  // the shake takes it over
            if (type == 3) EXPECT_EQ(w(1).hit_quake, 5);
            // The count is tested first, since with no calls the index count - 1 would lie outside
            // the log.
            const bool marked = fighter_effect_calls.count > 0 &&
                                std::string(fighter_effect_calls.log[fighter_effect_calls.count - 1].effect) == "A7";
            EXPECT_EQ(marked, type == 5);
            // Vitality depends on the option, 30 lost or none, while the stun below rises by 7 and
            // the score grows in both runs. An option that stopped the whole damage step would
            // fail on those two.
            EXPECT_EQ(w(1).vital_new, vital - lost);
            EXPECT_EQ(piyori_type[1].now.quantity.h, stun + 7);
            EXPECT_GT(Score[0][2], score);
            EXPECT_EQ(w(1).dm_vital, 0);
        }
        EXPECT_EQ(w(0).cg_type, 0);
        frame();  // type 6 turned the thrower
        EXPECT_EQ(w(0).rl_flag, 0);
        frame();  // the partner released
        EXPECT_EQ(family(1), 1);
        EXPECT_EQ(plw[1].ukemi_ok_timer, 4);
        // Release and count lie one frame apart: the partner is already free here with the throw
        // uncounted, and the next frame's type 9 brings the count to 1.
        EXPECT_EQ(grade_add_nml_nage_calls.count, 0u);
        frame();  // type 9 counts the throw
        EXPECT_EQ(grade_add_nml_nage_calls.count, 1u);
        EXPECT_EQ(family(0), 2);
        frame();  // type 7: the thrower's own next state
        EXPECT_EQ(family(0), 0);
        EXPECT_EQ(state(0), 1);
    }
}

TEST_F(ThrowTest, AKillingThrowSlowsOnceAndReleasesAKnockedOutPartnerByItsRegister) {
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killing" : "not killing");
        again();
        grab(1);
        for (int f = 0; f < 3; ++f) frame();
        // Set just before type 3, so the first hit decides. 20 - 30 falls below zero and is stored
        // as -1, the knocked-out value; 160 - 30 leaves 130, and the second hit then leaves 100.
        w(1).vital_new = kill ? 20 : 160;
        w(1).dm_vital = 30;
        frame();  // type 3
        EXPECT_EQ(plw[1].dead_flag, kill ? 1 : 0);
        EXPECT_EQ(w(1).vital_new, kill ? -1 : 130);
        EXPECT_EQ(SLOW_timer, kill ? 95 : 0);
        // Cleared by hand so that a second start of the slow motion at type 5 would show up as a
        // timer other than 0.
        SLOW_timer = 0;
        w(1).dm_vital = 30;
        frame();  // type 5: a knocked-out partner takes nothing more
        EXPECT_EQ(w(1).vital_new, kill ? -1 : 100);
        EXPECT_EQ(SLOW_timer, 0);
        frame();
        frame();  // released: the next record, or the register's `down`
        EXPECT_EQ(family(1), 1);
        EXPECT_EQ(w(1).cg_number, kill ? 6 : 5);
    }
}

TEST_F(ThrowTest, TableThreeAnimationSixtyIsReleasedIntoStateTwelve) {
    for (const s16 anim : {0, 60}) {
        SCOPED_TRACE(testing::Message() << "caught animation " << anim);
        again();
        grab(1);
        frame();
        w(0).cmyd.ix = anim;
        // Step 0 makes the partner start its caught animation over, this time with the number just
        // written to cmyd.ix. Animation 0 goes through the same path as a control and ends in the
        // usual state 14, so the 12 is due to the number 60.
        w(1).routine_no[3] = 0;  // the partner starts again with that animation
        for (int f = 0; f < 6; ++f) frame();
        EXPECT_EQ(family(1), 1);
        EXPECT_EQ(state(1), anim == 60 ? 12 : 14);
        EXPECT_EQ(plw[1].dm_ix, anim);
    }
}

// Throw 5 lets go on its third frame, into state 16 and not the 14 of the plain throw. The throw
// is already counted on that same frame, where the plain one needs a further frame for its type 9.
TEST_F(ThrowTest, TypeEightHandsThePartnerTheThrowersRegister) {
    grab(1, 5);
    frame();
    frame();
    EXPECT_EQ(family(1), 3);
    frame();
    EXPECT_EQ(family(1), 1);
    EXPECT_EQ(state(1), 16);
    EXPECT_EQ(grade_add_nml_nage_calls.count, 1u);
}

TEST_F(ThrowTest, AThrowerHitMidThrowFreesThePartnerOnItsNextFrame) {
    grab(1);
    frame();
    frame();
    // Puts the thrower into damage state 32 by hand, as a hit from outside would. Its own step
    // drops tsukami_f but leaves the partner in family 3; the partner notices on its own step and
    // goes to state 88.
    w(0).routine_no[1] = 1;
    w(0).routine_no[2] = 32;
    w(0).routine_no[3] = 0;
    step(0);
    EXPECT_EQ(plw[0].tsukami_f, 0);
    EXPECT_EQ(family(1), 3);
    // A stop left over from the hold must not freeze the freed partner, so a value of 5 is planted
    // here and has to be 0 after the partner's step.
    w(1).hit_stop = 5;
    step(1);
    EXPECT_EQ(family(1), 1);
    EXPECT_EQ(state(1), 88);
    EXPECT_EQ(substep(1), 0);
    EXPECT_EQ(w(1).hit_stop, 0);
}

// ---- The catching states ----

TEST_F(ThrowTest, StateZeroOnlyStartsItsThrow) {
    grab(0);
    for (int f = 0; f < 4; ++f) frame();
    EXPECT_EQ(at(0), 3);
    EXPECT_EQ(w(0).cg_ctr, 2);
    // The plain throw has logged its connection by frame 2. After four frames state 0 has logged
    // none, though its animation stands at step 3 and the partner is still held.
    EXPECT_FALSE(has(logged(), "throw 0"));
    EXPECT_EQ(family(1), 3);
}

TEST_F(ThrowTest, StateTwoPlaysTheThrowOfThePartnersWeight) {
    for (s8 weight = 0; weight < 4; ++weight) {
        SCOPED_TRACE(testing::Message() << "weight " << int(weight));
        again();
        w(1).weight_level = weight;
        grab(2, 6);
        frame();
        // The weight is added to the animation passed to grab(): 6 + 2 = 8 for weight 2, which
        // shows picture number 22. The four weights therefore need four consecutive animations.
        EXPECT_EQ(w(0).char_index, 6 + weight);
        EXPECT_EQ(w(0).cg_number, 20 + weight);
    }
}

TEST_F(ThrowTest, StateThreeLoadsItsPushAtTypeSeven) {
    // plw[0].as keeps a pointer to this local, so the row has to live for as long as frames are
    // run. Its third number, 30, is the movement row that gets loaded.
    const PLW_ATTACK_SELECT row{0, 0, 30};
    plw[0].as = &row;
    grab(3);
    for (int f = 0; f < 8; ++f) frame();
    EXPECT_EQ(w(0).mvxy.a[0].sp, 0);
    frame();  // type 7
    // Speeds are held in 65536ths of a pixel. 512 << 8 is 131072, or 2 pixels a frame across, and
    // 1024 << 8 is 4 pixels a frame up. Before the ninth frame the speed is still 0.
    EXPECT_EQ(w(0).mvxy.a[0].sp, 512 << 8);
    EXPECT_EQ(w(0).mvxy.a[1].sp, 1024 << 8);
    EXPECT_EQ(family(0), 0);
}

TEST_F(ThrowTest, StateFourJumpsOnItsRowsAndLands) {
    const PLW_ATTACK_SELECT row{0, 0, 30};
    plw[0].as = &row;
    grab(4, 1);
    std::vector<s16> subs, heights;
    for (int f = 0; f < 15; ++f) {
        frame();
        subs.push_back(substep(0));
        heights.push_back(Y(0));
        // Take-off loads row 30 and counts on; type 30 loads 31 and stays.
        if (f == 2 || f == 4) EXPECT_EQ(w(0).mvxy.index, 31) << f;
    }
    // Take-off falls on the third frame, still at height 0. The jump peaks at 13 and is back at 0
    // on the fourteenth frame, which is also where the substep turns from 3 to 4.
    EXPECT_EQ(subs, (std::vector<s16>{1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4}));
    EXPECT_EQ(heights, (std::vector<s16>{0, 0, 0, 4, 7, 10, 12, 13, 13, 12, 10, 7, 3, 0, 0}));
    EXPECT_EQ(at(0), 8);  // the landing part
}

TEST_F(ThrowTest, StateFiveHopsOnRowsCountedOnFromWhereTheCounterStood) {
    const PLW_ATTACK_SELECT row{0, 0, 33};
    plw[0].as = &row;
    // The counter stands at 30 while the attack row says 33, so the two sources can be told apart:
    // an index of 31 after loading proves that the counter was followed.
    w(0).mvxy.index = 30;
    grab(5, 2);
    for (int f = 0; f < 3; ++f) frame();
    EXPECT_EQ(w(0).mvxy.index, 31);  // type 22 loaded row 30
    EXPECT_EQ(w(0).mvxy.a[1].sp, 1024 << 8);
    frame();  // type 20 added row 31
    EXPECT_EQ(w(0).mvxy.index, 32);
    EXPECT_EQ(w(0).mvxy.a[0].sp, 768 << 8);
    // The second row is added to the speed already there and doesn't replace it: 1024 becomes
    // 1792, so row 31 brought 768. In pixels the climb goes from 4 to 7 a frame.
    EXPECT_EQ(w(0).mvxy.a[1].sp, 1792 << 8);
    EXPECT_EQ(w(0).mvxy.d[1].sp, -512 << 8);
    frame();  // type 1
    EXPECT_EQ(substep(0), 2);
    // The bound of 20 frames ends the loop even if the thrower should never land; the substep
    // check below then fails instead of the test hanging.
    for (int f = 0; f < 20 && substep(0) == 2; ++f) frame();
    EXPECT_EQ(substep(0), 1);
    EXPECT_EQ(Y(0), 0);
    EXPECT_EQ(at(0), 8);
}

TEST_F(ThrowTest, StateSixCountsFourteenHitsAtTypeTwenty) {
    grab(6, 1);
    frame();
    frame();
    EXPECT_EQ(combo_type[1].total, 1);  // the throw itself
    frame();
    // One hit for the throw and fourteen more from the single type 20 frame make 15.
    EXPECT_EQ(combo_type[1].total, 15);
    EXPECT_EQ(w(0).dir_timer, 8);
}

TEST_F(ThrowTest, StateSevenRunsUntilSixtyFourPixelsBeyondTheBaseLayersLimits) {
    struct Case {
        s16 x;
        s8 rl;
        s16 last, end;
    };
    // Both directions move 8 pixels a frame. At 320, or 64 on the left, the run still goes on; one
    // frame later 328, or 56, lies past the limit and the fall begins.
    for (const Case c : {Case{304, 1, 320, 328}, Case{80, 0, 64, 56}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.x);
        again();
        const PLW_ATTACK_SELECT row{0, 0, 32};
        plw[0].as = &row;
        xy_set_pos(w(0).xyz[0], c.x);
        w(0).rl_flag = c.rl;
        grab(7, 3);
        for (int f = 0; f < 4; ++f) frame();
        EXPECT_EQ(X(0), c.last);
        EXPECT_EQ(substep(0), 2);
        frame();
        EXPECT_EQ(X(0), c.end);
        EXPECT_EQ(substep(0), 3);
        EXPECT_EQ(at(0), 6);             // the landing part
        EXPECT_EQ(w(0).mvxy.index, 34);  // row 33 loaded for the fall
        for (int f = 0; f < 10 && substep(0) == 3; ++f) frame();
        EXPECT_EQ(substep(0), 6);
    }
}

TEST_F(ThrowTest, StateEightGoesIntoAttackStateTwentyThreeAtTypeFifty) {
    grab(8, 4);
    frame();
    frame();
    EXPECT_EQ(family(0), 2);
    step(0);
    EXPECT_EQ(family(0), 4);
    EXPECT_EQ(state(0), 23);
    EXPECT_EQ(substep(0), 1);
}

// ---- Escapes ----

TEST_F(ThrowTest, AnEscapeFreesBothWithinTheWindowUnlessThePartnerCannotEscape) {
    // The window is 6 frames from the throw's start: frames 1-6.
    struct Case {
        const char* what;
        int press;       // the frame the partner presses, 0 none
        s16 height;      // of both at the start
        s8 reserve, hazusenai;
        s16 thrower, partner;  // normal states, 0 no escape
    };
    // A press on frame 6 still counts and one on frame 7 does not. Up to height 8 the pair goes to
    // the ground states 48 and 47, from 9 to 50 and 49. A reserved escape needs no press and also
    // beats the flag that forbids escaping.
    const Case cases[] = {
        {"last frame of the window", 6, 0, 0, 0, 48, 47},
        {"one frame later", 7, 0, 0, 0, 0, 0},
        {"height 8", 1, 8, 0, 0, 48, 47},
        {"height 9", 1, 9, 0, 0, 50, 49},
        {"reserved by its own throw", 0, 0, 1, 0, 48, 47},
        {"cannot escape", 1, 0, 0, 1, 0, 0},
        {"cannot escape, but reserved", 0, 0, 1, 1, 48, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        again();
        xy_set_pos(w(0).xyz[1], c.height);
        xy_set_pos(w(1).xyz[1], c.height);
        plw[1].cat_break_reserve = c.reserve;
        plw[1].hazusenai_flag = c.hazusenai;
        grab(1);
        logged();
        for (int f = 1; f <= 7 && family(0) == 2; ++f) {
            wcp[1].ca14 = f == c.press ? 1 : 0;
            // The escape is decided in the thrower's step, so the stops are read before the
            // partner moves: none for the thrower, one frame for the partner. A reserved escape
            // comes on frame 1, hence the 1 where no press is given.
            step(0);
            if (family(0) != 2) {
                EXPECT_EQ(f, c.press ? c.press : 1);
                EXPECT_EQ(w(0).hit_stop, 0);
                EXPECT_EQ(w(1).hit_stop, 1);
            }
            step(1);
        }
        const bool escaped = c.thrower != 0;
        EXPECT_EQ(family(0), escaped ? 0 : 2);
        // Not escaped, the throw goes on to release the partner on frame 7.
        EXPECT_EQ(family(1), escaped ? 0 : 1);
        if (escaped) {
            EXPECT_EQ(state(0), c.thrower);
            EXPECT_EQ(state(1), c.partner);
        }
        EXPECT_EQ(has(logged(), "escape 1"), escaped);
    }
}

TEST_F(ThrowTest, TheWindowIsTheRegistersHighByteHeldAt127AndItsLowByteStays) {
    struct Case {
        s16 anim;
        s8 window;
        s16 recovery;
    };
    // The first throw gives a window of 6, seen as 5 after the first count. The second is held at
    // 127, the largest value a signed byte can carry, and is seen as 126. The low byte, 4 or 3,
    // reaches the partner on its own step.
    for (const Case c : {Case{0, 6, 4}, Case{10, 127, 3}}) {
        SCOPED_TRACE(testing::Message() << "throw " << c.anim);
        again();
        grab(1, c.anim);
        step(0);
        // Counted once at the end of the thrower's frame.
        EXPECT_EQ(plw[0].cat_break_ok_timer, c.window - 1);
        EXPECT_EQ(w(0).cmyd.koc, c.recovery);
        step(1);
        EXPECT_EQ(plw[1].backup_ok_timer, c.recovery);
    }
}

// ---- Damage of a throw ----

TEST_F(ThrowTest, ThrowDamageScoresFirstThenTakesVitalityOrKnocksOutOrStuns) {
    struct Case {
        const char* what;
        s16 vital, dm;
        s16 option;
        s8 nodeath, dead, stunned;
        s16 stun_before;
        s16 vital_after;
        s8 dead_after, stunned_after;
        s16 stun_after;
        bool scored;
    };
    // Some results are easy to misread. A hit that cannot kill stops at 0, a killing one stores -1
    // and adds no stun. 95 + 7 stun fills the gauge, which sets the flag and empties the counter,
    // while a fighter already stunned keeps its 50.
    const Case cases[] = {
        {"a hit", 160, 30, 0, 0, 0, 0, 0, 130, 0, 0, 7, true},
        {"option 5", 160, 30, 5, 0, 0, 0, 0, 160, 0, 0, 7, true},
        {"cannot kill", 20, 30, 0, 1, 0, 0, 0, 0, 0, 0, 7, true},
        {"kills", 20, 30, 0, 0, 0, 0, 0, -1, 1, 0, 0, true},
        {"already knocked out", -1, 30, 0, 0, 1, 0, 0, -1, 1, 0, 0, false},
        {"already stunned", 160, 30, 0, 0, 0, 1, 50, 130, 0, 1, 50, true},
        {"stun full", 160, 30, 0, 0, 0, 0, 95, 130, 0, 1, 0, true},
        {"no damage", 160, 0, 0, 0, 0, 0, 0, 160, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        again();
        WORK& d = w(1);
        d.dmg_adrs = &w(0);
        d.vital_new = c.vital;
        d.dm_vital = c.dm;
        d.dm_piyo = 7;
        d.dm_ten_ix = 1;
        d.dm_nodeathattack = c.nodeath;
        d.dm_arts_point = 5;
        omop_vital_ix[1] = c.option;
        plw[1].dead_flag = c.dead;
        piyori_type[1].flag = c.stunned;
        piyori_type[1].now.quantity.h = c.stun_before;
        subtract_cu_vital(&d);
        EXPECT_EQ(d.vital_new, c.vital_after);
        EXPECT_EQ(plw[1].dead_flag, c.dead_after);
        EXPECT_EQ(piyori_type[1].flag, c.stunned_after);
        EXPECT_EQ(piyori_type[1].now.quantity.h, c.stun_after);
        EXPECT_EQ(Score[0][2] != 0, c.scored);
        EXPECT_EQ(d.dm_arts_point, c.scored ? 0 : 5);  // the gauge took it
        EXPECT_EQ(round_slow_flag, c.dead_after && !c.dead ? 1 : 0);
        // The pending damage is cleared on every path, including the two that score nothing.
        // Combining both fields with an OR checks them at once.
        EXPECT_EQ(d.dm_vital | d.dm_piyo, 0);
    }
    // The slow motion starts once a round.
    again();
    round_slow_flag = 1;
    w(1).dm_vital = 200;
    subtract_cu_vital(&w(1));
    EXPECT_EQ(plw[1].dead_flag, 1);
    EXPECT_EQ(SLOW_timer, 0);
}

TEST_F(ThrowTest, TheTrainingReadoutRecordsOnlyInTrainingForTheOtherSide) {
    struct Case {
        u8 mode, training_id;
        bool recorded;
    };
    for (const Case c : {Case{3, 0, true}, Case{3, 1, false}, Case{4, 0, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " training side " << int(c.training_id));
        again();
        Mode_Type = c.mode;
        Training_ID = c.training_id;
        w(1).dm_vital = 30;
        subtract_cu_vital(&w(1));
        // The two sides' records are added together, so a record made on the wrong side in a case
        // that should make none is caught as well.
        EXPECT_EQ(tr_data[0].damage + tr_data[1].damage, c.recorded ? 30 : 0);
        Mode_Type = 0;
    }
}

// ---- Release set-ups ----

TEST_F(ThrowTest, EachReleaseSetUpPreparesItsDamageState) {
    // The knock-back block: 2 pixels a frame, 4 up, half a pixel down.
    constexpr s32 kPx = 65536;
    // What becomes of the vertical speed: kept at the block's 4 pixels, cleared, worked out so the
    // flight ends on the floor or at the starting height, or left alone.
    enum Vertical { kKept, kNone, kToFloor, kToHeight, kUntouched };
    struct Case {
        s16 state;
        Vertical vertical;
        bool step_row, elemental;
        s16 state_after, sub_after;
    };
    const Case cases[] = {
        {12, kUntouched, true, true, 12, 1},  {14, kNone, false, false, 14, 1},
        {16, kToFloor, false, false, 16, 1},  {17, kToHeight, false, false, 17, 1},
        {18, kToHeight, false, true, 18, 1},  {20, kKept, false, false, 20, 1},
        {23, kKept, false, false, 23, 1},     {24, kUntouched, false, false, 0, 1},
        {25, kUntouched, false, false, 25, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "damage state " << c.state);
        again();
        WORK& d = w(1);
        d.routine_no[1] = 1;
        d.routine_no[2] = c.state;
        d.routine_no[3] = 1;
        d.dm_plnum = kThrower;
        d.dm_attribute = 1;
        d.dm_impact = 3;
        d.dm_attlv = 2;
        d.char_index = 0;
        xy_set_pos(d.xyz[1], c.state == 23 ? -5 : 30);
        // 7 pixels a frame is neither the block's 2 nor its 4, so a speed still at 7 afterwards
        // shows that the set-up did not touch it.
        d.mvxy.a[0].sp = d.mvxy.a[1].sp = 7 * kPx;
        plw[1].dm_step_tbl = nullptr;
        fighter_effect_calls = {};
        setup_cu_dm_init_data(&d);
        EXPECT_EQ(state(1), c.state_after);
        EXPECT_EQ(substep(1), c.sub_after);
        if (c.state == 23) EXPECT_EQ(Y(1), 0);
        const bool knocked_back = c.vertical != kUntouched;
        EXPECT_EQ(d.mvxy.a[0].sp, knocked_back ? 2 * kPx : 7 * kPx);
        switch (c.vertical) {
        case kKept: EXPECT_EQ(d.mvxy.a[1].sp, 4 * kPx); break;
        case kNone: EXPECT_EQ(d.mvxy.a[1].sp | d.mvxy.d[1].sp | d.mvxy.kop[1], 0); break;
        case kUntouched: EXPECT_EQ(d.mvxy.a[1].sp, 7 * kPx); break;
        default: {
            // Flown for the table's time the fighter reaches the floor or
            // its own height again.
            const s16 frames = _buttobi_time_table[0][2];
            // The flight runs on a copy, so d keeps the speeds checked afterwards. Position moves
            // before the speed changes; with the order swapped, the end height would shift by the
            // fall speed times the number of frames.
            WORK f = d;
            for (s16 i = 0; i < frames; ++i) {
                f.xyz[1].cal += f.mvxy.a[1].sp;
                f.mvxy.a[1].sp += f.mvxy.d[1].sp;
            }
            EXPECT_NEAR(height_of(&f), c.vertical == kToFloor ? 0 : 30, 1);
            EXPECT_NE(d.mvxy.a[1].sp, 4 * kPx);
        }
        }
        // Impact 3 at weight point 3 (no weight on either side).
        const s8* row = &_dm_step_data[_select_hit_dsd[3][3]][0];
        EXPECT_EQ(plw[1].dm_step_tbl == row, c.step_row);
        EXPECT_EQ(fighter_effect_calls.count != 0, c.elemental);
    }
}

// ---- Numbers from character data outside their tables ----

TEST_F(ThrowTest, ThrowNumbersOutsideTheirTablesRunNothingAndLogOnce) {
    struct Case {
        const char* what;
        s16 catching, caught, release, anim;
        const char* logged;
    };
    const Case cases[] = {
        {"catching state", 9, 1, 14, 0, "character 3: plpca_lv_00 has no entry 9"},
        {"negative catching state", -1, 1, 14, 0, "character 3: plpca_lv_00 has no entry -1"},
        {"caught state", 1, 4, 14, 0, "character 0: plpcu_lv_00 has no entry 4"},
        {"release state", 1, 1, 11, 0, "character 0: setup_cu_dm_init_data has no entry 11"},
        {"release state past 31", 1, 1, 32, 0, "character 0: setup_cu_dm_init_data has no entry 32"},
        {"flight time", 1, 1, 16, 40, "character 0: _buttobi_time_table has no entry 40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        again();
        // The log is read from here on, so messages of earlier cases are not counted again.
        const size_t before = log().size();
        grab(c.catching, 0, c.caught);
        frame();
        w(1).cmmd.ix = c.release;
        w(1).char_index = c.anim;
        // Up to the release, if any.
        for (int f = 0; f < 8 && family(1) == 3; ++f) frame();
        const std::string added = log().substr(before);
        EXPECT_NE(added.find(c.logged), std::string::npos) << added;
        // A wrong catching or caught state stays in place for several frames, yet must leave a
        // single message. Counting the lines over the whole run proves that it is not repeated.
        size_t lines = 0;
        for (size_t at = added.find("data error"); at != std::string::npos; at = added.find("data error", at + 1)) ++lines;
        EXPECT_EQ(lines, 1u) << added;
        if (c.catching != 1) {
            EXPECT_NE(w(0).now_koc, 2);  // no throw animation started
            EXPECT_EQ(family(1), 3);
        } else if (c.caught != 1) {
            EXPECT_EQ(family(1), 3);
        } else {
            // A bad release still takes its family and state.
            EXPECT_EQ(family(1), 1);
            EXPECT_EQ(state(1), c.release);
        }
    }
}

TEST_F(ThrowTest, APartnerInAStateOutsideTheTableIsStillLetGo) {
    grab(1, 0, 7);
    frame();
    EXPECT_EQ(family(1), 3);
    // The thrower is taken out of its throw by hand. The partner still goes to state 88, as in a
    // valid caught state, so letting go must not depend on the caught state's number being in the
    // table.
    w(0).routine_no[1] = 0;
    plw[0].tsukami_f = 0;
    step(1);
    EXPECT_EQ(family(1), 1);
    EXPECT_EQ(state(1), 88);
}
