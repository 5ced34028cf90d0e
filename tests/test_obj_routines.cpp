// The routines every object shares: range tests against its family's
// camera, the draw wrappers and the full-screen scenes that stop them, the
// stage props against the fighters, a layer kept in step with the camera,
// a camera chase's motion and the small services, on records set by hand.
#include <gtest/gtest.h>

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/pl_poses.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "kept_globals.h"
#include "records_fixture.h"
#include "stage_fixture.h"

namespace {

// A fraction just short of the next pixel: only whole pixels may count.
constexpr u16 kAlmost = 0xFFFF;

// Puts p in the high half of a 16.16 value and kAlmost in the low half: 807 becomes 0x0327FFFF.
// Going through unsigned types keeps a negative p from being shifted as a signed number. A routine
// that rounds instead of dropping the fraction would land one pixel too far.
void setPos(WORK_XY& v, s16 p) { v.cal = static_cast<s32>((static_cast<u32>(static_cast<u16>(p)) << 16) | kAlmost); }
// The same position and fraction as setPos, written through the camera's two halves.
void setCam(BG_POS& v, s16 p) {
    v.disp.pos = p;
    v.disp.low = kAlmost;
}

// A work of family `family` at (x, y) with no texture slot, its screen
// position a value no routine writes.
WORK work(s16 family, s16 x, s16 y) {
    // Zeroing leaves the facing, the routine numbers, hit_stop and the line link at 0, so a test
    // sets only what its case is about.
    WORK w{};
    w.my_family = family;
    setPos(w.xyz[0], x);
    setPos(w.xyz[1], y);
    w.position_x = w.position_y = -4321;
    return w;
}

// A prop of kind `type` at (x, y).
WORK prop(u8 type, s16 x, s16 y) {
    // Family 2 follows layer 1, whose working camera the fixture puts at x 1000.
    WORK w = work(2, x, y);
    w.type = type;
    return w;
}

// A fighter's state: routine_no[1], routine_no[2].
struct State {
    s16 r1, r2;
};
constexpr State kStandingState{0, 0};
// The lowest step that counts as damaged: with routine_no[1] at 1, the cases below accept steps 14
// and 23 and refuse 13 and 24.
constexpr State kDamaged{1, 14};

}  // namespace

// Gives the tests layers with cameras at known, distinct places and a way to set up fighters.
// Globals changed here or in a test, outside what the base fixture handles, are registered with
// kept_ in SetUp and put back in TearDown.
class ObjRoutines : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        kept_.keep(Country);
        kept_.keep(vandel_flag);
        // Cleared only after keep has recorded it, or the value put back at the end would be this
        // 0.
        vandel_flag = 0;
        // Layer i's working camera at (1000 i, 200), its chase camera at
        // (1000 i + 500, 600): family 2 looks at x 1000 or 1500.
        for (s16 i = 0; i < kBgLayers; ++i) {
            // Cameras 1000 apart in x make a routine that reads the wrong layer, or the wrong one
            // of the two cameras, miss its range by hundreds of pixels.
            BG_LAYER& l = bg_w.bgw[i];
            setCam(l.wxy[0], static_cast<s16>(1000 * i));
            setCam(l.wxy[1], 200);
            setCam(l.chase_xy[0], static_cast<s16>(1000 * i + 500));
            setCam(l.chase_xy[1], 600);
        }
    }
    void TearDown() override {
        kept_.restore();
        RecordsTest::TearDown();
    }

    // Fighter `side` linked as the fight set-up leaves it, character `ch`
    // at (x, 0) in state `state`.
    static WORK& fighter(s16 side, s16 x, State state, s16 ch = 0) {
        // Returns the work inside the global plw record, not a copy, so a test can change the
        // facing or the body table through the reference. Those two are not set here.
        PLW& p = plw[side];
        p.wu.id = side;
        p.wu.work_id = 1;
        p.player_number = ch;
        setPos(p.wu.xyz[0], x);
        setPos(p.wu.xyz[1], 0);
        p.wu.routine_no[1] = state.r1;
        p.wu.routine_no[2] = state.r2;
        return p.wu;
    }

    KeptGlobals kept_;
};

// Families 1 to 7 are tested against layer family - 1. Families 0, 8 and -1 have no layer and
// count as inside wherever they are, even at -20000.
TEST_F(ObjRoutines, RangeTestsFollowTheFamilysLayerAndTheXChase) {
    enum Check { X, X3, Y };
    // Around camera x 1000 the plain test accepts 193 pixels to each side, 807 to 1193. The margin
    // test accepts 192 plus the margin, so 10 gives 798 to 1202, and a margin of 0 already refuses
    // 807. Around camera y 200 the range runs from 32 below to 256 above, 168 to 456.
    const struct {
        const char* what;
        Check check;
        s16 family;
        s8 chase;
        s16 hit_stop, x, y, margin;
        s32 inside;
    } cases[] = {
        {"left edge", X, 2, 0, 0, 807, 200, 0, 1},
        {"past the left edge", X, 2, 0, 0, 806, 200, 0, 0},
        {"right edge", X, 2, 0, 0, 1193, 200, 0, 1},
        {"past the right edge", X, 2, 0, 0, 1194, 200, 0, 0},
        {"wide prop's right edge", X, 2, 0, kWidePropMarker, 1225, 200, 0, 1},
        {"past the wide prop's right edge", X, 2, 0, kWidePropMarker, 1226, 200, 0, 0},
        {"wide prop's left edge unchanged", X, 2, 0, kWidePropMarker, 806, 200, 0, 0},
        {"margin's left edge", X3, 2, 0, 0, 798, 200, 10, 1},
        {"past the margin's left edge", X3, 2, 0, 0, 797, 200, 10, 0},
        {"margin's right edge", X3, 2, 0, 0, 1202, 200, 10, 1},
        {"past the margin's right edge", X3, 2, 0, 0, 1203, 200, 10, 0},
        {"no margin: 192", X3, 2, 0, 0, 807, 200, 0, 0},
        {"lowest y", Y, 2, 0, 0, 1000, 168, 0, 1},
        {"below the lowest y", Y, 2, 0, 0, 1000, 167, 0, 0},
        {"highest y", Y, 2, 0, 0, 1000, 456, 0, 1},
        {"above the highest y", Y, 2, 0, 0, 1000, 457, 0, 0},
        {"x chase: chase camera's right edge", X, 2, 0x01, 0, 1693, 200, 0, 1},
        {"x chase: working camera out", X, 2, 0x01, 0, 1000, 200, 0, 0},
        {"x chase with margin", X3, 2, 0x01, 0, 1702, 200, 10, 1},
        {"x chase: chase camera's highest y", Y, 2, 0x01, 0, 1000, 856, 0, 1},
        {"x chase: above it", Y, 2, 0x01, 0, 1000, 857, 0, 0},
        {"x chase: working camera's y out", Y, 2, 0x01, 0, 1000, 200, 0, 0},
        {"x chase back, y chase", X, 2, 0x22, 0, 1693, 200, 0, 1},
        {"y chase only: working camera's y", Y, 2, 0x10, 0, 1000, 456, 0, 1},
        {"y chase only: chase camera's y out", Y, 2, 0x10, 0, 1000, 600, 0, 0},
        {"y chase only: working camera's x", X, 2, 0x10, 0, 1000, 200, 0, 1},
        {"y chase only: chase camera's x out", X, 2, 0x10, 0, 1500, 200, 0, 0},
        {"family 1 on layer 0", X, 1, 0, 0, 0, 200, 0, 1},
        {"family 7 on layer 6", X, 7, 0, 0, 6000, 200, 0, 1},
        {"family 7 not on layer 1", X, 7, 0, 0, 1000, 200, 0, 0},
        {"family 0 x", X, 0, 0, 0, -20000, -20000, 0, 1},
        {"family 0 margin", X3, 0, 0, 0, -20000, -20000, 0, 1},
        {"family 0 y", Y, 0, 0, 0, -20000, -20000, 0, 1},
        {"family 8 x", X, 8, 0, 0, -20000, -20000, 0, 1},
        {"family 8 margin", X3, 8, 0, 0, -20000, -20000, 0, 1},
        {"family 8 y", Y, 8, 0, 0, -20000, -20000, 0, 1},
        {"family -1 x", X, -1, 0, 0, -20000, -20000, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The low half of chase_flag moves both axes to the chase camera: with 0x01 the highest y
        // becomes 600 + 256 = 856. The high half alone, 0x10, leaves both on the working camera.
        bg_w.chase_flag = c.chase;
        WORK w = work(c.family, c.x, c.y);
        // hit_stop doubles as the mark of a wide prop, which moves the right edge 32 pixels out,
        // from 1193 to 1225, and leaves the left edge at 807.
        w.hit_stop = c.hit_stop;
        const s32 got = c.check == X ? range_x_check(&w) : c.check == X3 ? range_x_check3(&w, c.margin) : range_y_check(&w);
        EXPECT_EQ(got, c.inside);
    }
}

namespace {

using Entry = s32 (*)(WORK*);
// The wrappers share one signature, so the scene test can run the same checks on every one in the
// table.
const struct {
    const char* name;
    Entry entry;
} kEntries[] = {
    {"entry", disp_pos_trans_entry},     {"entry5", disp_pos_trans_entry5},
    {"entry_r", disp_pos_trans_entry_r}, {"entry_r4", disp_pos_trans_entry_r4},
    {"entry_s", disp_pos_trans_entry_s}, {"entry_rs", disp_pos_trans_entry_rs},
    {"pl_eff", pl_eff_trans_entry},
};

}  // namespace

TEST_F(ObjRoutines, AFullScreenSceneStopsEveryDrawWrapper) {
    // Confirms that no scene flag is set beforehand, since a leftover one would make every wrapper
    // below stop for the wrong reason.
    EXPECT_EQ(obr_no_disp_check(), 0);
    for (const auto& f : kFullScreenFlags) {
        SCOPED_TRACE(f.name);
        *f.flag = 1;
        EXPECT_EQ(obr_no_disp_check(), 1);
        for (const auto& e : kEntries) {
            SCOPED_TRACE(e.name);
            // The work stands exactly at its layer's camera, so being out of range cannot be what
            // stops the draw.
            WORK w = work(2, 1000, 200);
            // A stopped wrapper returns 1 and leaves the position alone, which the -4321 still in
            // place proves.
            EXPECT_EQ(e.entry(&w), 1);
            EXPECT_EQ(w.position_x, -4321);
            EXPECT_EQ(w.position_y, -4321);
        }
        *f.flag = 0;
    }
    // Without a scene a work with no texture slot places and draws nothing.
    for (const auto& e : kEntries) {
        SCOPED_TRACE(e.name);
        WORK w = work(2, 1000, 200);
        EXPECT_EQ(e.entry(&w), 0);
    }
}

TEST_F(ObjRoutines, DrawWrappersPlaceTheWorkOnlyInRange) {
    // The middle is 512, so 600 is 88 to the right. The placed x loses those 88 and gains the 1
    // that entry_s and entry_rs add: 1000 - 88 + 1 = 913.
    u16 line = 600;  // a line 88 pixels right of the stage's middle
    // entry, entry5 and pl_eff place the work without a range test, even at (3000, 900). The _r
    // and _rs forms test x with the limits of range_x_check, so 1193 is placed and 1194 is not;
    // entry_r4 is refused at y 457. entry_r and entry_s place the work one pixel to the right,
    // entry_r4 does not.
    const struct {
        const char* what;
        Entry entry;
        s16 x, y;
        bool on_line, placed;
        s16 px, py;
    } cases[] = {
        {"entry", disp_pos_trans_entry, 1000, 200, false, true, 1000, 200},
        {"entry out of range", disp_pos_trans_entry, 3000, 900, false, true, 3000, 900},
        {"entry5", disp_pos_trans_entry5, 1000, 200, false, true, 1000, 200},
        {"pl_eff", pl_eff_trans_entry, 1000, 200, false, true, 1000, 200},
        {"entry_r", disp_pos_trans_entry_r, 1000, 200, false, true, 1001, 200},
        {"entry_r at the edge", disp_pos_trans_entry_r, 1193, 200, false, true, 1194, 200},
        {"entry_r out of x", disp_pos_trans_entry_r, 1194, 200, false, false, 0, 0},
        {"entry_r4", disp_pos_trans_entry_r4, 1000, 200, false, true, 1000, 200},
        {"entry_r4 out of y", disp_pos_trans_entry_r4, 1000, 457, false, false, 0, 0},
        {"entry_s", disp_pos_trans_entry_s, 1000, 200, false, true, 1001, 200},
        {"entry_s on a line", disp_pos_trans_entry_s, 1000, 200, true, true, 913, 200},
        {"entry_rs on a line", disp_pos_trans_entry_rs, 1000, 200, true, true, 913, 200},
        {"entry_rs out of x", disp_pos_trans_entry_rs, 806, 200, true, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WORK w = work(2, c.x, c.y);
        // The work keeps a pointer to the line's offset rather than a value, so line has to
        // outlive the call.
        if (c.on_line) {
            w.sync_suzi = 1;
            w.suzi_offset = &line;
        }
        // Out of range also returns 0. The return value reports a full-screen scene, not whether
        // the work was placed.
        EXPECT_EQ(c.entry(&w), 0);
        EXPECT_EQ(w.position_x, c.placed ? c.px : -4321);
        EXPECT_EQ(w.position_y, c.placed ? c.py : -4321);
    }
}

// The counters start at 3, so a result of 3 means no touch, 4 one fighter and 5 both.
TEST_F(ObjRoutines, PropCountsTheDamagedFightersTouchingIt) {
    // Mode 1 counts only once the fight is decided, mode 0 before and after. A fighter counts when
    // it is in a damaged state and its box meets the prop's, so kinds 4 and 8, having no box, stay
    // at 3 whatever the position.
    const struct {
        const char* what;
        u8 type;
        s16 px, py, mode;
        u8 decided;
        State state0;
        bool both;
        s16 result;
    } cases[] = {
        {"mode 0", 9, 500, 4, 0, 0, kDamaged, false, 4},
        {"mode 1 before the decision", 9, 500, 4, 1, 0, kDamaged, false, 3},
        {"mode 1 once decided", 9, 500, 4, 1, 1, kDamaged, false, 4},
        {"mode 0 once decided", 9, 500, 4, 0, 1, kDamaged, false, 4},
        {"kind 10", 10, 500, 4, 0, 0, kDamaged, false, 4},
        {"kind 0", 0, 530, 0, 0, 0, kDamaged, false, 4},
        {"state 13", 9, 500, 4, 0, 0, State{1, 13}, false, 3},
        {"state 23", 9, 500, 4, 0, 0, State{1, 23}, false, 4},
        {"state 24", 9, 500, 4, 0, 0, State{1, 24}, false, 3},
        {"standing", 9, 500, 4, 0, 0, kStandingState, false, 3},
        {"step 14 of an attack", 9, 500, 4, 0, 0, State{4, 14}, false, 3},
        {"both fighters", 9, 500, 4, 0, 0, kDamaged, true, 5},
        {"prop too far", 9, 600, 4, 0, 0, kDamaged, false, 3},
        // At (500, 50) even an empty box would touch fighter 0.
        {"kind 4 has no box", 4, 500, 50, 0, 0, kDamaged, false, 3},
        {"kind 8 has no box", 8, 500, 50, 0, 0, kDamaged, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fighter(0, 500, c.state0);
        // Unless both should touch, fighter 1 stands 1500 pixels away and undamaged, so it cannot
        // add to the count.
        fighter(1, c.both ? 500 : 2000, c.both ? kDamaged : kStandingState);
        pcon_dp_flag = c.decided;
        // Refilled for each case because the counters add up from call to call. The loop at the
        // end then shows that just the prop's own kind changed.
        for (s16 k = 0; k < kPropKinds; ++k) eff_hit_flag[k] = 3;
        WORK p = prop(c.type, c.px, c.py);
        EXPECT_EQ(eff_hit_check(&p, c.mode), c.result);
        for (s16 k = 0; k < kPropKinds; ++k) EXPECT_EQ(eff_hit_flag[k], k == c.type ? c.result : 3) << "kind " << k;
    }
}

TEST_F(ObjRoutines, TheFightersBoxIsItsCharactersAndMirrorsWithTheFacing) {
    // Character 9's box reaches 28 to the left, character 0's 11: a prop
    // reaching to 18 left of the fighters touches only the first.
    WORK& f0 = fighter(0, 500, kDamaged, 0);
    // Both fighters share a place and a state, so only the character's box can make the results
    // differ.
    WORK& f1 = fighter(1, 500, kDamaged, 9);
    WORK p = prop(9, 450, 0);
    // The prop's right edge is at 482. Fighter 0's box starts at 489 and misses it, fighter 1's
    // starts at 472 and touches it.
    EXPECT_EQ(eff_hit_check_sub(&p, &f0), 0);
    EXPECT_EQ(eff_hit_check_sub(&p, &f1), 1);
    EXPECT_EQ(eff_hit_check(&p, 0), 1);
    // Facing right, character 0's box reaches 45 to the left.
    f0.rl_flag = 1;
    // Mirrored, fighter 0's box starts at 455 and now reaches the prop as well.
    EXPECT_EQ(eff_hit_check_sub(&p, &f0), 1);
    // The counter was left at 1 by the call above, and both fighters now add to it: 1 + 2 = 3.
    EXPECT_EQ(eff_hit_check(&p, 0), 3);
}

TEST_F(ObjRoutines, AKindPastTheCountersCountsNothingAndTouchesNoCounter) {
    fighter(0, 500, kDamaged);
    fighter(1, 500, kDamaged);
    // A nonzero fill shows up any write to a counter, and tells the expected result 0 apart from a
    // counter's value.
    for (s16& c : eff_hit_flag) c = 7;
    // 11 is the first kind without a counter and 255 the largest a u8 holds. Both fighters are
    // damaged and stand at the prop, so the kind alone is what refuses the count.
    for (u8 type : {u8{11}, u8{255}}) {
        SCOPED_TRACE(type);
        WORK p = prop(type, 500, 4);
        EXPECT_EQ(eff_hit_check(&p, 0), 0);
        EXPECT_EQ(eff_hit_check_sub(&p, &plw[0].wu), 0);
        EXPECT_EQ(eff_hit_check2(&p, 0, 0), 0);
    }
    for (s16 c : eff_hit_flag) EXPECT_EQ(c, 7);
}

TEST_F(ObjRoutines, ClearingZeroesEveryKindsCounter) {
    // Gives every counter a different nonzero value, so one that the clearing skips is noticed.
    for (s16 k = 0; k < kPropKinds; ++k) eff_hit_flag[k] = static_cast<s16>(k + 1);
    eff_hit_flag_clear();
    for (s16 c : eff_hit_flag) EXPECT_EQ(c, 0);
}

TEST_F(ObjRoutines, TheLowerBoxIsTakenFortyPixelsDown) {
    // Box a covers x +2..+12 of its work (mirrored -12..-2), y 0..10; box b
    // x 0..10, y 0..10 before the lowering.
    static const s16 ba[4] = {2, 10, 0, 10};
    // A box is x offset, width, y offset, height, measured from its work's position.
    static const s16 bb[4] = {0, 10, 0, 10};
    // The second work's box drops by 40: at y 45 it covers 5 to 15 and meets a's 0 to 10, at y 51
    // it covers 11 to 21 and does not. Edges that merely meet are no overlap, as with a ending at
    // 12 where b begins. Mirrored at x 20, a covers 8 to 18 and meets b's 5 to 15; unmirrored it
    // covers 22 to 32.
    const struct {
        const char* what;
        s16 ax, ay;
        s8 a_rl;
        s16 bx, by;
        bool overlap;
    } cases[] = {
        {"a left of b", 0, 0, 0, 5, 40, true},
        {"a right of b", 5, 0, 0, 0, 40, true},
        {"a's right edge on b's left", 0, 0, 0, 12, 40, false},
        {"a's left edge on b's right", 8, 0, 0, 0, 40, false},
        {"far off", 0, 0, 0, 40, 40, false},
        {"level without the lowering only", 0, 0, 0, 5, 0, false},
        {"b 45 up: lowered into a", 0, 0, 0, 5, 45, true},
        {"b 51 up: lowered, still above", 0, 0, 0, 5, 51, false},
        {"a mirrored", 20, 0, 1, 5, 40, true},
        {"a not mirrored there", 20, 0, 0, 5, 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WORK a = work(2, c.ax, c.ay), b = work(2, c.bx, c.by);
        a.rl_flag = c.a_rl;
        // Only zero or positive is checked, so the size of an overlap result is not fixed by this
        // test.
        const s16 r = hit_check_subroutine_yu(&a, &b, ba, bb);
        if (c.overlap)
            EXPECT_GT(r, 0);
        else
            EXPECT_EQ(r, 0);
    }
}

TEST_F(ObjRoutines, BodyBoxCheckUsesTheChosenBoxInAnyState) {
    // Box 2 sits 40 up, so lowered it covers the prop's floor row; box 0
    // stays above the prop.
    WORK_BOX4 body = {{-10, 20, 100, 20}, {}, {-10, 20, 40, 20}, {}};
    WORK& f = fighter(0, 500, kStandingState);
    f.h_bod = &body;
    WORK p = prop(9, 500, 0);
    // Lowered by 40, box 2 covers y 0 to 20 and reaches the prop on the floor, while box 0 covers
    // 60 to 80 and passes above it.
    EXPECT_EQ(eff_hit_check_sub2(&p, &f, 2), 1);
    EXPECT_EQ(eff_hit_check_sub2(&p, &f, 0), 0);
    EXPECT_EQ(eff_hit_check_sub(&p, &f), 0);  // standing: not for the damage check
    // Fighter 1 has the same boxes but is far away, so the count below can rise by one at most.
    fighter(1, 2000, kStandingState).h_bod = &body;
    eff_hit_flag[9] = 2;
    EXPECT_EQ(eff_hit_check2(&p, 1, 2), 2);  // undecided
    // Mode 0 does not wait for the decision, so the counter goes from 2 to 3, where mode 1
    // returned it unchanged.
    EXPECT_EQ(eff_hit_check2(&p, 0, 2), 3);
    // No body table, or no such box: nothing.
    f.h_bod = nullptr;
    EXPECT_EQ(eff_hit_check_sub2(&p, &f, 2), 0);
    f.h_bod = &body;
    // The table holds boxes 0 to 3; 4 and -1 are the nearest numbers outside it.
    EXPECT_EQ(eff_hit_check_sub2(&p, &f, 4), 0);
    EXPECT_EQ(eff_hit_check_sub2(&p, &f, -1), 0);
}

TEST_F(ObjRoutines, LayerFollowsItsCameraWithTheShake) {
    BG_LAYER& l = bg_w.bgw[2];
    setCam(l.wxy[0], 700);
    setCam(l.wxy[1], 50);  // never the y a layer shows
    setCam(l.xy[1], 80);
    setCam(l.chase_xy[0], 900);
    setCam(l.chase_xy[1], 120);
    bg_w.pos_offset = 192;
    // Copies of the neighbouring layer's records, compared at the end to show that the call wrote
    // to layer 2 alone there.
    const BG_POSITION other = bg_pos[1];
    const BG_LAYER other_layer = bg_w.bgw[1];
    // The x is the camera less pos_offset plus the shake: 700 - 192 + 11 = 519 in the first row.
    // The y is the camera less its shake: 80 - 2 = 78. Here the halves of chase_flag act
    // separately, the low one choosing the x camera and the high one the y camera.
    const struct {
        s8 chase;
        s16 qx, qy;
        s16 x, y;
    } cases[] = {
        {0x00, 62, 5, 700 - 192 + 11, 80 - 2},
        {0x01, 0, 0, 900 - 192, 80},
        {0x10, 0, 1, 700 - 192, 120 - 1},
        {0x21, 61, 0, 900 - 192 - 11, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.chase));
        bg_w.chase_flag = c.chase;
        bg_w.quake_x_index = c.qx;
        bg_w.quake_y_index = c.qy;
        // Takes the layer number; the family records it fills are one higher, fm_pos[3] for layer
        // 2.
        sync_fam_set3(2);
        EXPECT_EQ(l.position_x, c.x);
        EXPECT_EQ(l.abs_x, c.x);
        EXPECT_EQ(l.position_y, c.y);
        EXPECT_EQ(l.abs_y, c.y);
        EXPECT_EQ(bg_pos[2].scr_x.word_pos.h, c.x);
        // The screen record sits 16 above the layer's y and the family record counts down from
        // 768: a y of 78 gives 94 and 690.
        EXPECT_EQ(bg_pos[2].scr_y.word_pos.h, c.y + 16);
        EXPECT_EQ(fm_pos[3].family_x.word_pos.h, -c.x);
        EXPECT_EQ(fm_pos[3].family_x_buff.word_pos.h, -c.x);
        EXPECT_EQ(fm_pos[3].family_y.word_pos.h, 768 - c.y);
        EXPECT_EQ(fm_pos[3].family_y_buff.word_pos.h, 768 - c.y);
    }
    // The other layers' records stay.
    EXPECT_EQ(bg_pos[1].scr_x.long_pos, other.scr_x.long_pos);
    EXPECT_EQ(bg_pos[1].scr_y.long_pos, other.scr_y.long_pos);
    EXPECT_EQ(bg_w.bgw[1].position_x, other_layer.position_x);
    EXPECT_EQ(bg_w.bgw[1].position_y, other_layer.position_y);
}

TEST_F(ObjRoutines, ChaseXSpeedsLandOnTheTargetInTFrames) {
    // The speed grows by itself each frame, so t frames cover 1 + 2 + ... + t shares, 21 for t =
    // 6. 6553600 / 21 is 312076 with 4 left over, and that rest goes into the starting position so
    // that the last frame lands exactly. Moving left gives the same numbers negated. With t = 0
    // there is no speed and no division.
    const struct {
        s16 t, from, to;
        s32 speed, rest;
    } cases[] = {
        {0, 100, 200, 0, 0},
        {1, 100, 200, 100 * 65536, 0},
        {6, 100, 200, 312076, 4},  // 6553600 over 21 shares
        {6, 200, 100, -312076, -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t * 1000 + c.to);
        BG_POS& cam = bg_w.bgw[1].chase_xy[0];
        // Starts the camera with a fraction, which the expected position below no longer has: the
        // chase begins on a whole pixel.
        setCam(cam, c.from);
        chase_x = c.to;
        bg_mvxy = WORK_MVXY{};
        // Marks the y axis with values the x routine must leave as they are.
        bg_mvxy.a[1].sp = bg_mvxy.d[1].sp = 77;
        bg_mvxy.kop[0] = bg_mvxy.kop[1] = 5;
        cal_bg_speed_data_x(1, c.t);
        EXPECT_EQ(bg_mvxy.a[0].sp, c.speed);
        EXPECT_EQ(bg_mvxy.d[0].sp, c.speed);
        EXPECT_EQ(cam.cal, c.from * 65536 + c.rest);
        EXPECT_EQ(bg_mvxy.kop[0], 0);
        // The y axis is not this chase's.
        EXPECT_EQ(bg_mvxy.a[1].sp, 77);
        EXPECT_EQ(bg_mvxy.kop[1], 5);
        if (c.t == 0) continue;
        s32 x = cam.cal, a = bg_mvxy.a[0].sp;
        for (s16 i = 0; i < c.t; ++i) {
            // The position moves before the speed grows. The other order would make the first step
            // two shares and overshoot the target.
            x += a;
            a += bg_mvxy.d[0].sp;
        }
        EXPECT_EQ(x, c.to * 65536);
    }
}

TEST_F(ObjRoutines, ChaseYSpeedsLandOnTheTarget) {
    BG_POS& cam = bg_w.bgw[3].chase_xy[1];
    setCam(cam, 40);
    chase_y = -27;
    bg_mvxy.kop[1] = 5;
    bg_mvxy.a[0].sp = 77;
    // -67 pixels are -4390912, which over 1 + 2 + 3 + 4 = 10 shares gives -439091 and a rest of
    // -2, added to the start.
    cal_bg_speed_data_y(3, 4);  // -67 pixels in 10 shares
    EXPECT_EQ(bg_mvxy.a[1].sp, -439091);
    EXPECT_EQ(bg_mvxy.d[1].sp, -439091);
    EXPECT_EQ(cam.cal, 40 * 65536 - 2);
    EXPECT_EQ(bg_mvxy.kop[1], 0);
    EXPECT_EQ(bg_mvxy.a[0].sp, 77);
    s32 y = cam.cal, a = bg_mvxy.a[1].sp;
    for (int i = 0; i < 4; ++i) {
        y += a;
        a += bg_mvxy.d[1].sp;
    }
    EXPECT_EQ(y, -27 * 65536);
}

TEST_F(ObjRoutines, StageListCharacterNumbersSkipAtTheCountrysThreshold) {
    // From a threshold on, the result is one higher. In mode 0 the threshold is 14 for country 4
    // and 15 for countries 1 and 8; in mode 1 it is 15 for country 4 too. Modes 2 and -1 return
    // the number unchanged.
    const struct {
        u8 country;
        s16 mode, character, result;
    } cases[] = {
        {4, 0, 13, 13}, {4, 0, 14, 15}, {4, 0, 19, 20}, {1, 0, 14, 14}, {1, 0, 15, 16}, {8, 0, 14, 14},
        {8, 0, 15, 16}, {4, 1, 14, 14}, {4, 1, 15, 16}, {1, 1, 15, 16}, {4, 2, 19, 19}, {4, -1, 15, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "country " << int(c.country) << " mode " << c.mode << " char " << c.character);
        Country = c.country;
        EXPECT_EQ(old_my_char_check(c.character, c.mode), c.result);
    }
}

TEST_F(ObjRoutines, SmallServices) {
    // Everything starts nonzero, so a field that the clearing misses keeps its value and fails.
    a_rno = 3;
    win_rno[0] = win_rno[1] = win_free[0] = win_free[1] = 4;
    lose_rno[0] = lose_rno[1] = lose_rno[2] = lose_free[0] = lose_free[1] = 5;
    win_lose_work_clear();
    EXPECT_EQ(a_rno, 0);
    for (s16 v : win_rno) EXPECT_EQ(v, 0);
    for (s16 v : win_free) EXPECT_EQ(v, 0);
    for (s16 v : lose_rno) EXPECT_EQ(v, 0);
    for (s16 v : lose_free) EXPECT_EQ(v, 0);

    WORK w{};
    // The width is the caller's to choose and must survive the set-up, while kage_hx is preset to
    // show that it is overwritten.
    w.kage_width = 33;
    w.kage_hx = 9;
    setup_shadow_of_the_Effy(&w);
    EXPECT_EQ(w.kage_flag, 1);
    EXPECT_EQ(w.kage_hx, 0);
    EXPECT_EQ(w.kage_hy, -10);
    EXPECT_EQ(w.kage_prio, 71);
    EXPECT_EQ(w.kage_char, 12);
    EXPECT_EQ(w.kage_width, 33);

    set_init_A4_flag();
    for (const PLW& p : plw) {
        EXPECT_EQ(p.init_E3_flag, 1);
        EXPECT_EQ(p.init_E4_flag, 1);
    }

    // Both the global flag and the work's own dead_f must be nonzero. The last row, -1 with 2,
    // shows that any nonzero values do and that the result is still 1.
    const struct {
        s8 compel;
        s16 dead;
        s32 result;
    } dead_cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}, {-1, 2, 1}};
    for (const auto& c : dead_cases) {
        SCOPED_TRACE(testing::Message() << int(c.compel) << " " << c.dead);
        bg_w.compel_flag = c.compel;
        w.dead_f = c.dead;
        EXPECT_EQ(compel_dead_check(&w), c.result);
    }
}
