/*
 * Runs the life, stun and super art gauges one step at a time and reads the result back from the
 * quads they draw. A test writes fighter state into globals such as plw and piyori_type, and
 * life() or stun() then clears the drawn list, runs the gauge's main function and sorts the quads
 * by side, depth and texture position into a small struct. Each such call therefore also advances
 * the gauge by a frame, so the number of calls is part of what a test checks. SetUp saves the
 * display switches before changing them, and TearDown puts them back.
 */
#include <cstring>
#include <string>
#include <vector>

#include "Source/Game/effects/sa_screen.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/gauges.h"
#include "Source/Game/rules/rules.h"
#include "kept_globals.h"
#include "sheet_fixture.h"

namespace {

// One side's life bar as drawn: lengths -1 when not drawn.
struct LifeBar {
    bool frame = false;
    s32 yellow = -1;
    s32 palette = -1;
    s32 red = -1;
    bool silver = false;
    // The comparison covers all five fields, so an expected bar also states which parts must not
    // be drawn.
    bool operator==(const LifeBar&) const = default;
};

// Lets a failed comparison print the bar's fields by name.
std::ostream& operator<<(std::ostream& o, const LifeBar& b) {
    return o << "{frame " << b.frame << " yellow " << b.yellow << " pal " << b.palette << " red " << b.red
             << " silver " << b.silver << "}";
}

// One side's stun gauge as drawn.
struct StunGauge {
    s32 fill = -1;
    bool mark = false;
    s32 base = -1;
    bool operator==(const StunGauge&) const = default;
};

std::ostream& operator<<(std::ostream& o, const StunGauge& g) {
    return o << "{fill " << g.fill << " mark " << g.mark << " base " << g.base << "}";
}

class LifeStunGaugeTest : public SheetTest {
protected:
    KeptGlobals kept;

    void SetUp() override {
        SheetTest::SetUp();
        // Each global has to be handed to kept before the assignments below, or TearDown would
        // restore the test's values.
        for (auto* g : {&omop_vt_bar_disp, &omop_st_bar_disp, &omop_sa_bar_disp}) kept.keep(*g);
        kept.keep(omop_cockpit);
        kept.keep(EXE_flag);
        kept.keep(SA_shadow_on);
        kept.keep(spg_dat);
        omop_cockpit = 1;
        omop_vt_bar_disp[0] = omop_vt_bar_disp[1] = 1;
        omop_st_bar_disp[0] = omop_st_bar_disp[1] = 1;
        omop_sa_bar_disp[0] = omop_sa_bar_disp[1] = 1;
        SA_shadow_on = 0;
        EXE_flag = 0;
        Game_pause = 0;
        pcon_rno[0] = 1;  // fighting
        for (s32 side = 0; side < 2; ++side) {
            plw[side].wu.vital_new = 160;
            // The limit must be set before stngauge_cont_init, which derives the gauge's cell
            // count from it: 64 gives 8 cells.
            piyori_type[side].genkai = 64;
        }
        vital_cont_init();
        stngauge_cont_init();
        clearDrawn();
    }
    void TearDown() override {
        vital_cont_init();
        stngauge_work_clear();
        kept.restore();
        SheetTest::TearDown();
    }

    // Side 0 ends at x 168 and side 1 starts at 216. A quad that reaches into the gap between them
    // belongs to neither side and is ignored.
    static bool onSide(const sheet_fixture::Quad& q, s32 side) { return side ? q.x0() >= 216 : q.x1() <= 168; }
    bool hasPalette(const sheet_fixture::Quad& q, s32 pal) { return q.texWord == texWord(0, ppgScrPal, pal); }

    // Draws one life step and reads side `side` back from the quads.
    LifeBar life(s32 side) {
        // Without the clear, quads of earlier steps would be read as part of this one.
        clearDrawn();
        vital_cont_main();
        LifeBar b;
        for (const sheet_fixture::Quad& q : texturedQuads()) {
            if (!onSide(q, side)) continue;
            if (q.z() == depth(5)) b.frame = true;
            else if (q.z() == depth(2) && q.u0() == 224) b.silver = true;
            else if (q.z() == depth(2) && q.v0() == 72.5f) {
                b.yellow = static_cast<s32>(q.x1() - q.x0());
                // The palette is found by comparing the quad's texture word with that of each of
                // the 16 palettes; it stays -1 when none fits.
                for (s32 p = 0; p < 16; ++p)
                    if (hasPalette(q, p)) b.palette = p;
            } else if (q.z() == depth(3) && q.v0() == 64.5f) {
                b.red = static_cast<s32>(q.x1() - q.x0());
            }
        }
        return b;
    }

    // Draws one stun step and reads side `side` back.
    StunGauge stun(s32 side) {
        clearDrawn();
        stngauge_cont_main();
        StunGauge g;
        for (const sheet_fixture::Quad& q : texturedQuads()) {
            if (!onSide(q, side) || q.y0() != 24) continue;
            if (q.z() == depth(4) && q.v0() == 96.5f) g.fill = static_cast<s32>(q.x1() - q.x0());
            if (q.z() == depth(2)) g.mark = true;
        }
        // The base is an untextured quad, so it comes from a separate list. Corners 0 and 3 are
        // its left and right ends, and their distance is the length.
        for (const auto& p : flatQuads())
            if (p.v[0].y == 25 && (side ? p.v[0].x >= 216 : p.v[3].x <= 168))
                g.base = static_cast<s32>(p.v[3].x - p.v[0].x);
        return g;
    }
};

TEST_F(LifeStunGaugeTest, RedPartTrailsTheVitalityOneUnitAFrame) {
    struct Frame {
        s16 v;
        s32 yellow, red, palette;
    };
    // The hit of 30 lowers the yellow part at once and leaves red at 160 for that frame. The eight
    // frames after it take red from 159 down to 152.
    std::vector<Frame> script = {{160, 160, 160, 1}, {130, 130, 160, 2}};
    for (s32 f = 1; f < 9; ++f) script.push_back({130, 130, 160 - f, 2});
    // A further hit lowers the vitality alone; the red part keeps shrinking.
    script.push_back({100, 100, 151, 2});
    // Red goes on from 150 to 100, meets the vitality there and stays on the next frame.
    for (s32 f = 1; f <= 51; ++f) script.push_back({100, 100, 151 - f, 2});
    script.push_back({100, 100, 100, 2});
    // A gain raises both at once.
    script.push_back({140, 140, 140, 2});
    script.push_back({140, 140, 140, 2});
    for (size_t i = 0; i < script.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i);
        // The vitality is written before the step, so a change shows in the same frame's drawing.
        plw[1].wu.vital_new = script[i].v;
        EXPECT_EQ(life(1), (LifeBar{true, script[i].yellow, script[i].palette, script[i].red, false}));
    }
    EXPECT_EQ(vit[1].ored, 140);
}

TEST_F(LifeStunGaugeTest, DamageOfThirtyIsCaughtUpInThirtyFrames) {
    life(0);
    plw[0].wu.vital_new = 130;
    // The frame of the hit still draws 160 and counts as the first. The 31st call draws 130 and
    // ends the loop, leaving a count of 30. The limit of 100 ends the loop if red never arrives.
    s32 frames = 0;
    while (life(0).red != 130 && frames < 100) ++frames;
    EXPECT_EQ(frames, 30);
}

// The palette is 1 only at exactly 160, 2 from 159 down to 49, and 3 from 48 down. An empty
// expected bar means that nothing at all is drawn, frame included, which differs from a
// knocked-out fighter, who loses only the yellow part.
TEST_F(LifeStunGaugeTest, LifeBarEdges) {
    struct Case {
        const char* what;
        s16 v;
        u16 vital_stop, gauge_stop;
        u8 pause;
        s16 shown;
        LifeBar want;
    };
    const Case cases[] = {
        {"full", 160, 0, 0, 0, 1, {true, 160, 1, 160, false}},
        {"159", 159, 0, 0, 0, 1, {true, 159, 2, 160, false}},
        {"49", 49, 0, 0, 0, 1, {true, 49, 2, 160, false}},
        {"48", 48, 0, 0, 0, 1, {true, 48, 3, 160, false}},
        {"knocked out", -1, 0, 0, 0, 1, {true, -1, -1, 160, false}},
        {"above full: undrawn", 161, 0, 0, 0, 1, {}},
        {"silver plate", 100, 0, 0, 0, 0, {true, -1, -1, -1, true}},
        {"life stopped", 100, 1, 0, 0, 1, {}},
        {"gauges stopped", 100, 0, 1, 0, 1, {}},
        {"paused: drawn unchanged", 100, 0, 0, 0x81, 1, {true, 160, 1, 160, false}},
        {"paused and stopped", 100, 0, 1, 0x81, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The init starts the bar at 160 whatever vital_new still holds: the "49" row expects red
        // 160 although 159 is left over from the row before.
        vital_cont_init();
        plw[0].wu.vital_new = c.v;
        vital_stop_flag[0] = c.vital_stop;
        gauge_stop_flag[0] = static_cast<u8>(c.gauge_stop);
        Game_pause = c.pause;
        omop_vt_bar_disp[0] = c.shown;
        EXPECT_EQ(life(0), c.want);
        // A stopped or paused side is not updated either.
        if (c.vital_stop || c.gauge_stop || c.pause) {
            // cyerw keeps the 160 of the init although vital_new is already 100, so the change is
            // not taken over while the side is held.
            EXPECT_EQ(vit[0].cyerw, 160);
        }
        Game_pause = 0;
        vital_stop_flag[0] = gauge_stop_flag[0] = 0;
        omop_vt_bar_disp[0] = 1;
    }
    // A knocked-out fighter's red part runs down to nothing.
    vital_cont_init();
    plw[0].wu.vital_new = -1;
    // One unit a frame from 160 needs this many steps. The step after them draws no positive
    // length, and cred ends at -1, the vitality itself, rather than stopping at 0.
    for (s32 f = 0; f < 160; ++f) life(0);
    EXPECT_LE(life(0).red, 0);
    EXPECT_EQ(vit[0].cred, -1);
}

// A cell is 8 wide and a partial cell is dropped: a limit of 60 gives 7 cells and a base of 56,
// while the full fill is still 60 long.
TEST_F(LifeStunGaugeTest, StunLimitsGiveTheirCellsAndTheFullFill) {
    struct Case {
        s16 genkai;
        s32 cells;
    };
    for (const Case c : {Case{56, 7}, Case{60, 7}, Case{64, 8}, Case{72, 9}}) {
        SCOPED_TRACE(c.genkai);
        piyori_type[0].genkai = c.genkai;
        piyori_type[0].now.quantity.h = 20;
        // The cell count is worked out here, so the init has to follow each new limit.
        stngauge_cont_init();
        EXPECT_EQ(sdat[0].slen, c.cells);
        EXPECT_EQ(stun(0), (StunGauge{20, false, 8 * c.cells}));
        // A pending stun shows the gauge full at once, longer than its base at 60.
        piyori_type[0].flag = 1;
        EXPECT_EQ(stun(0), (StunGauge{c.genkai, true, 8 * c.cells}));
        piyori_type[0].flag = 0;
        // Once the flag is cleared the fill returns to the stored quantity of 20; the pending stun
        // did not overwrite it.
        EXPECT_EQ(stun(0), (StunGauge{20, false, 8 * c.cells}));
    }
}

TEST_F(LifeStunGaugeTest, StunnedGaugeStaysFullAndItsMarkBlinksTwoOnTwoOff) {
    piyori_type[1].now.quantity.h = 30;
    stun(1);
    // The stunned state itself, its first sub-step not yet run.
    plw[1].wu.routine_no[1] = 1;
    plw[1].wu.routine_no[2] = 25;
    plw[1].wu.routine_no[3] = 0;
    // With sub-step 0 the gauge still shows its quantity of 30. It goes full only when
    // routine_no[3] becomes 1.
    EXPECT_EQ(stun(1).fill, 30);
    plw[1].wu.routine_no[3] = 1;
    std::string marks;
    // The two arrays are read together by frame: 3 to 5 are paused, and 6 and 7 have EXE_flag set.
    // The blink counts only the other six frames, which give on, on, off, off, on, on.
    const u8 pause[] = {0, 0, 0, 0x81, 0x81, 0x81, 0, 0, 0, 0, 0};
    const s16 exe[] = {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0};
    for (size_t f = 0; f < sizeof pause; ++f) {
        Game_pause = pause[f];
        EXE_flag = exe[f];
        piyori_type[1].now.quantity.h = static_cast<s16>(10 + f);  // recovering: not shown while stunned
        const StunGauge g = stun(1);
        EXPECT_EQ(g.fill, 64) << "frame " << f;
        marks += g.mark ? 'M' : '-';
    }
    Game_pause = 0;
    EXE_flag = 0;
    // On, on, off, held off while paused and on skipped frames, off again, then on, on.
    EXPECT_EQ(marks, "MM-------MM");
    plw[1].wu.routine_no[1] = 0;
    piyori_type[1].now.quantity.h = 5;
    // Leaving the stunned state shows the real quantity at once and removes the mark.
    EXPECT_EQ(stun(1), (StunGauge{5, false, 64}));
}

// Only the fill and the mark disappear; the base stays 64 long throughout. The fill stays hidden
// after dead_flag is cleared while pcon_rno[0] is 2, and even a pending stun does not bring it
// back.
TEST_F(LifeStunGaugeTest, KnockoutHidesTheFillForTheRestOfTheRoundOnly) {
    piyori_type[0].now.quantity.h = 12;
    EXPECT_EQ(stun(0).fill, 12);
    plw[0].dead_flag = 1;
    EXPECT_EQ(stun(0), (StunGauge{-1, false, 64}));
    plw[0].dead_flag = 0;
    pcon_rno[0] = 2;  // the round's settle
    EXPECT_EQ(stun(0), (StunGauge{-1, false, 64}));
    piyori_type[0].flag = 1;
    EXPECT_EQ(stun(0), (StunGauge{-1, false, 64}));
    piyori_type[0].flag = 0;
    // The next round's start brings the gauge back.
    pcon_rno[0] = 0;
    // The quantity was never changed, so the fill returns as 12 without a new init.
    EXPECT_EQ(stun(0).fill, 12);
    pcon_rno[0] = 1;
    EXPECT_EQ(stun(0).fill, 12);
    // A frozen side draws its last fill.
    gauge_stop_flag[0] = 1;
    piyori_type[0].now.quantity.h = 40;
    EXPECT_EQ(stun(0).fill, 12);
    gauge_stop_flag[0] = 0;
}

// A length unit is 8 wide. Side 0 grows right from x 48, so a length of 8 ends at 112; side 1 is
// fixed at its right end, 336, so a length of 16 starts at 208.
TEST_F(LifeStunGaugeTest, SuperArtBasesAreRequestedEvenWhilePaused) {
    spg_dat[0].spg_len = 8;
    spg_dat[1].spg_len = 16;
    for (u8 pause : {0, 0x81}) {
        SCOPED_TRACE(static_cast<int>(pause));
        Game_pause = pause;
        // EXE_flag is set only in the unpaused pass, so each of the two conditions is tried by
        // itself.
        EXE_flag = pause ? 0 : 1;
        clearDrawn();
        spgauge_cont_main();
        const auto flats = flatQuads();
        // An assert, because the lines below index both quads.
        ASSERT_EQ(flats.size(), 2u);
        EXPECT_FLOAT_EQ(flats[0].v[0].x, 48);
        EXPECT_FLOAT_EQ(flats[0].v[3].x, 48 + 64);
        EXPECT_FLOAT_EQ(flats[1].v[0].x, 336 - 128);
        EXPECT_EQ(flats[1].col, 0x80000000u);
    }
    Game_pause = 0;
}

}  // namespace
