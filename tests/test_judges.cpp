// The judges' decision: the votes, the three judges with appearance 7's
// late entrance, the raise the round manager counts down, the panels that
// follow their judges' frames, the markers of a mirror match and
// character 6's companion. The message server is not spawned: nothing
// else touches Event_Judge_Gals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/judges.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/rules/grade_judges.h"
#include "Source/Game/sound/se_request.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "cell_rows.h"
#include "effect_object_fixture.h"
#include "fight_log_on.h"
#include "tools/disc/judge_set.h"

namespace {

// These are the ids worksOf takes as its second argument. Judges, panels, markers and the
// companion are looked up under 4, the number frame() moves; the landing dust is looked up under
// 3.
constexpr s16 kJudge = 129, kPanel = 37, kJudgeMarker = 172, kJudgeCompanion = 33, kAttached = 3;
// Written to layer 1's x in SetUp, so each expected seat x is this value plus or minus an offset:
// seat 0 stands at 600 - 64 = 536.
constexpr s16 kJudgesCentre = 600;

class JudgesTest : public EffectObjectTest {
protected:
    // The base fixture is set up first, then the globals these tests read are put to zero: stage
    // 0, round 0, no count running, no verdict and winner 0. A test changes only what it needs
    // from there.
    void SetUp() override {
        EffectObjectTest::SetUp();
        bg_pos_whole(bg_w.bgw[1].wxy[0], kJudgesCentre);
        bg_w.stage = 0;
        Round_num = 0;
        Event_Judge_Gals = 0;
        Complete_Judgement = 0;
        Winner_id = 0;
        Game_timer = 0;
        std::memset(EJG_index, 0, sizeof EJG_index);
        for (s16 s = 0; s < 2; ++s) {
            plw[s].wu.id = s;
            plw[s].wu.work_id = 1;
            // Characters 3 and 10 differ, so no mirror match markers appear unless a test makes
            // the two numbers equal.
            plw[s].player_number = static_cast<s16>(s == 0 ? 3 : 10);
        }
    }
    // These globals outlive the fixture object, so they are cleared for whichever test runs next
    // in the same process.
    void TearDown() override {
        Event_Judge_Gals = 0;
        Complete_Judgement = 0;
        Game_timer = 0;
        EffectObjectTest::TearDown();
    }
    static void frame() { move_effect_work(4); }
    // Fills seats 0, 1 and 2 in that order, and callers then index the result by seat. EXPECT is
    // used because gtest's ASSERT macros can't return from a function that has a return value.
    static std::vector<WORK*> spawnJudges() {
        for (s16 k = 0; k < 3; ++k) EXPECT_EQ(effect_C9_init(&plw[0].wu, k), 0);
        return worksOf(4, kJudge);
    }
    // Gives the position without its fraction; a test that cares about the fraction reads
    // xyz[].cal itself.
    static s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
    static s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
};

// A grade gap of 5 or less splits the vote and a gap of 6 makes it unanimous: 10 against 15 gives
// two votes to one, 10 against 16 gives three. The majority goes to Winner_id and not to a side
// picked from the grades, as the two 10 and 16 cases with different winners show. In a split an
// even timer makes seat 2 the dissenter and an odd timer seat 0. The fourth byte is 255 in each
// case.
TEST_F(JudgesTest, TheGradesDecideASplitOrAUnanimousVoteAndTheParityTheDissenter) {
    const struct Case {
        s16 g0, g1;
        s8 winner;
        u16 timer;
        u8 votes[4];
    } cases[] = {
        {10, 15, 0, 0, {0, 0, 1, 255}}, {10, 15, 0, 1, {1, 0, 0, 255}}, {15, 10, 1, 2, {1, 1, 0, 255}},
        {15, 10, 1, 3, {0, 1, 1, 255}}, {10, 16, 0, 0, {0, 0, 0, 255}}, {16, 10, 1, 1, {1, 1, 1, 255}},
        {10, 16, 1, 0, {1, 1, 1, 255}}, {12, 12, 1, 0, {1, 1, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.g0 << " " << c.g1 << " winner " << int{c.winner} << " timer " << c.timer);
        judge_gals[0].grade = c.g0;
        judge_gals[1].grade = c.g1;
        Winner_id = c.winner;
        Game_timer = c.timer;
        // 7 is none of the expected values 0, 1 and 255, so a byte that setup_EJG_index leaves
        // unwritten fails the comparison.
        std::memset(EJG_index, 7, sizeof EJG_index);
        FightLogOn log;
        setup_EJG_index();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(EJG_index[i], c.votes[i]) << i;
        const std::string line = "judges " + std::to_string(c.votes[0]) + " " + std::to_string(c.votes[1]) + " " +
                                 std::to_string(c.votes[2]);
        // Takes the log text written in this case. Exactly one line is expected, so
        // setup_EJG_index has to report the three votes once per call.
        const auto out = hostTakeTestOutput();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_NE(out[0].find(" " + line), std::string::npos) << out[0];
    }
}

TEST_F(JudgesTest, EachSeatTakesItsAppearanceByStageAndRoundAndStandsInFrontOfTheStage) {
    // Stage 0, rounds 0 and 4 (Round_num & 3): appearances 6, 7, 3.
    for (u8 round : {0, 4}) {
        SCOPED_TRACE(int{round});
        // Empties the pool before each round, so that worksOf finds three judges and not those of
        // the earlier round as well.
        effect_work_init();
        Round_num = round;
        const std::vector<WORK*> j = spawnJudges();
        ASSERT_EQ(j.size(), 3u);
        const s16 appearance[3] = {6, 7, 3};
        for (s16 k = 0; k < 3; ++k) {
            EXPECT_EQ(j[k]->type, k);
            EXPECT_EQ(j[k]->charset_id, appearance[k]);
            EXPECT_EQ(j[k]->work_id, 16);
            // The colour code follows the appearance and not the seat: appearances 6, 7 and 3 give
            // 8263, 8264 and 8260.
            EXPECT_EQ(j[k]->my_col_code, 8257 + appearance[k]);
            EXPECT_EQ(j[k]->my_col_mode, 0x4200);
            EXPECT_EQ(j[k]->my_family, 2);
            EXPECT_EQ(j[k]->my_mts, 14);
            EXPECT_EQ(j[k]->char_table[0], ag_char_table[appearance[k]]);
        }
    }
    // Spawning sets the identity fields checked above; display flag, place and shadow are checked
    // after one frame has run.
    frame();
    const std::vector<WORK*> j = worksOf(4, kJudge);
    // Seat 1 holds appearance 7 here, which starts 368 left of the centre because it still has to
    // make its entrance. The other two stand 64 to either side.
    const s16 x[3] = {kJudgesCentre - 64, kJudgesCentre - 368, kJudgesCentre + 64}, y[3] = {-6, -8, -6}, z[3] = {30, 28, 30};
    const s16 shadow[3][4] = {{0, -6, 32, 12}, {0, -8, 32, 16}, {0, -6, 32, 8}};
    for (s16 k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(j[k]->disp_flag, 1);
        EXPECT_EQ(X(j[k]), x[k]);
        EXPECT_EQ(Y(j[k]), y[k]);
        EXPECT_EQ(j[k]->position_z, z[k]);
        EXPECT_EQ(j[k]->kage_flag, 1);
        const s16 got[4] = {j[k]->kage_hx, j[k]->kage_hy, j[k]->kage_prio, j[k]->kage_char};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], shadow[k][i]) << i;
    }
    // A seat past the three, and a full pool, take nothing.
    const s16 free = frwctr;
    // A refused spawn must also leave the free counter as it was, or a pool entry would be lost on
    // each failed call.
    EXPECT_EQ(effect_C9_init(&plw[0].wu, 3), -1);
    EXPECT_EQ(frwctr, free);
    fillPool(4);
    EXPECT_EQ(effect_C9_init(&plw[0].wu, 0), -1);
}

// The seat table as it was written out value by value, before its rows
// were made by their rule.
TEST(JudgeSeatsTest, TheRuleMakesTheTableAsWrittenOut) {
    const u8 written[22][4][4] = {
        {{6, 7, 3, 0}, {6, 5, 1, 0}, {6, 0, 5, 0}, {4, 7, 1, 0}},
        {{5, 0, 3, 0}, {0, 3, 6, 0}, {3, 6, 1, 0}, {6, 1, 4, 0}},
        {{2, 5, 0, 0}, {5, 0, 3, 0}, {0, 3, 6, 0}, {3, 6, 1, 0}},
        {{7, 2, 5, 0}, {2, 5, 0, 0}, {5, 0, 3, 0}, {0, 3, 6, 0}},
        {{4, 7, 2, 0}, {7, 2, 5, 0}, {2, 5, 0, 0}, {5, 0, 3, 0}},
        {{1, 4, 7, 0}, {4, 7, 2, 0}, {7, 2, 5, 0}, {2, 5, 0, 0}},
        {{6, 1, 4, 0}, {1, 4, 7, 0}, {4, 7, 2, 0}, {7, 2, 5, 0}},
        {{3, 6, 1, 0}, {6, 1, 4, 0}, {1, 4, 7, 0}, {4, 7, 2, 0}},
        {{0, 3, 6, 0}, {3, 6, 1, 0}, {6, 1, 4, 0}, {1, 4, 7, 0}},
        {{5, 0, 3, 0}, {0, 3, 6, 0}, {7, 7, 7, 0}, {6, 1, 4, 0}},
        {{2, 5, 0, 0}, {5, 0, 3, 0}, {0, 3, 6, 0}, {3, 6, 1, 0}},
        {{7, 2, 5, 0}, {2, 5, 0, 0}, {5, 0, 3, 0}, {0, 3, 6, 0}},
        {{4, 7, 2, 0}, {7, 2, 5, 0}, {2, 5, 0, 0}, {5, 0, 3, 0}},
        {{1, 4, 7, 0}, {4, 7, 2, 0}, {7, 2, 5, 0}, {2, 5, 0, 0}},
        {{6, 1, 4, 0}, {1, 4, 7, 0}, {4, 7, 2, 0}, {7, 2, 5, 0}},
        {{3, 6, 1, 0}, {6, 1, 4, 0}, {1, 4, 7, 0}, {4, 7, 2, 0}},
        {{0, 3, 6, 0}, {3, 6, 1, 0}, {6, 1, 4, 0}, {1, 4, 7, 0}},
        {{5, 0, 3, 0}, {0, 3, 6, 0}, {3, 6, 1, 0}, {6, 1, 4, 0}},
        {{2, 5, 0, 0}, {5, 0, 3, 0}, {0, 3, 6, 0}, {3, 6, 1, 0}},
        {{7, 2, 5, 0}, {2, 5, 0, 0}, {5, 0, 3, 0}, {0, 3, 6, 0}},
        {{4, 7, 2, 0}, {7, 2, 5, 0}, {2, 5, 0, 0}, {5, 0, 3, 0}},
        {{1, 4, 7, 0}, {4, 7, 2, 0}, {7, 2, 5, 0}, {2, 5, 0, 0}},
    };
    // Ties the loop bounds to the real table: a table with more or fewer bytes than 22 * 4 * 4
    // stops the build instead of being compared in part.
    static_assert(sizeof written == sizeof ag_sel_table);
    for (int s = 0; s < 22; ++s)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k) EXPECT_EQ(ag_sel_table[s][r][k], written[s][r][k]) << s << " " << r << " " << k;
}

// At stage 0, round 0, seat 1 is appearance 7. Frames are counted after the first one, which puts
// the judge in its starting place: 40 frames of waiting, then 20 in the air.
TEST_F(JudgesTest, AppearanceSevenComesFortyFramesLateAndLandsWithDustAndItsSound) {
    const std::vector<WORK*> j = spawnJudges();
    WORK* late = j[1];
    frame();
    const s16 floor = Y(late);
    const s16 start = X(late);
    for (int f = 1; f <= 40; ++f) {
        frame();
        ASSERT_EQ(X(late), start) << f;
        // The others stand where they are from the first frame.
        EXPECT_EQ(X(j[0]), kJudgesCentre - 64);
    }
    // No dust may exist before the landing, so the single one found later must come from the jump.
    EXPECT_TRUE(worksOf(3, kAttached).empty());
    int landed = 0;
    s16 top = floor;
    for (int f = 41; f <= 80 && !landed; ++f) {
        // Read just before each frame, so the sound is pinned to the very frame of the landing and
        // to one request.
        const u32 sounds = sound_request_calls.count;
        frame();
        top = std::max(top, Y(late));
        // old_rno[1] reaching 2 is taken as the landing. It also ends the loop, so landed keeps
        // the first such frame; it stays 0 if the judge hasn't landed by frame 80.
        if (late->old_rno[1] == 2) {
            landed = f;
            EXPECT_EQ(sound_request_calls.count, sounds + 1);
            EXPECT_EQ(sound_request_calls.number, 309);
            EXPECT_EQ(sound_request_calls.wk, late);
        }
    }
    // Up 3.5 a frame, slowing by 0.375: down again on the 20th frame.
    EXPECT_EQ(landed, 60);
    // The rise is highest on the 10th frame of the jump: 10 * 3.5 - 45 * 0.375 = 18.125 above the
    // floor.
    EXPECT_GT(top, floor + 15);
    // On the 20th frame the sum is 70 - 190 * 0.375 = -1.25, below the floor, so the landing has
    // to put the judge back on it. The fraction must be cleared too, which the whole position
    // alone would not show.
    EXPECT_EQ(Y(late), floor);
    EXPECT_EQ(late->xyz[1].cal & 0xFFFF, 0);
    // It moves 13 right on each of the 20 airborne frames, 260 in all, from 232 to 492.
    EXPECT_EQ(X(late), start + 20 * 13);
    // All four speed and acceleration values must be zero together; one left over would make the
    // judge drift in the ten frames below.
    EXPECT_EQ(late->mvxy.a[0].sp | late->mvxy.a[1].sp | late->mvxy.d[0].sp | late->mvxy.d[1].sp, 0);
    EXPECT_EQ(late->mvxy.kop[0], 1);
    const std::vector<WORK*> dust = worksOf(3, kAttached);
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_EQ(dust[0]->type, 110);
    // Standing from the landing on: the airborne frame is left.
    EXPECT_EQ(late->cg_number, disc::kJudgeFirstPattern + 7 * 16 + 0);
    const s16 x = X(late);
    for (int f = 0; f < 10; ++f) frame();
    EXPECT_EQ(X(late), x);
    EXPECT_EQ(Y(late), floor);
}

// Follows the whole course: idle, all three raising at once, the countdown, the panels left
// standing, a pause and the end of the round.
TEST_F(JudgesTest, EachJudgeRaisesItsVoteOnceAndTheCountEndsAfterTheThird) {
    Winner_id = 1;
    judge_gals[0].grade = 10;
    judge_gals[1].grade = 15;
    // Winner 1 with a grade gap of 5 and timer 0 gives a split with seat 2 dissenting.
    setup_EJG_index();  // 1, 1, 0
    bg_w.stage = 2;     // appearances 2, 5, 0: none comes late
    const std::vector<WORK*> j = spawnJudges();
    for (int f = 0; f < 30; ++f) frame();
    for (WORK* w : j) EXPECT_EQ(w->routine_no[1], 0);
    // The judges stay idle for 30 frames until this count is set. judges_to_raise supplies the
    // number of judges still to raise, and the test stores it as the round manager would.
    Event_Judge_Gals = judges_to_raise();
    ASSERT_EQ(Event_Judge_Gals, 3);
    // Each judge takes one off as its raise ends: the count is the judges
    // still raising.
    int f = 0;
    // The limit of 200 frames turns a count that never reaches zero into a failure instead of an
    // endless loop.
    for (; f < 200 && Event_Judge_Gals != 0; ++f) {
        frame();
        s8 raising = 0;
        // A judge counts as raising while routine_no[1] is below 3. Comparing on each frame
        // catches a judge that takes its one off too early, too late or twice.
        for (WORK* w : j) raising = static_cast<s8>(raising + (w->routine_no[1] < 3));
        ASSERT_EQ(Event_Judge_Gals, raising) << f;
        if (f == 0)
            for (WORK* w : j) EXPECT_EQ(w->routine_no[1], 1);
    }
    EXPECT_EQ(Event_Judge_Gals, 0);
    EXPECT_LT(f, 200);
    // Finished judges must not go on subtracting: the count has to stay at 0 and not turn
    // negative, since other code can give negative values a meaning of their own.
    for (int more = 0; more < 10; ++more) frame();
    EXPECT_EQ(Event_Judge_Gals, 0);
    EXPECT_EQ(judges_to_raise(), 0);
    // One panel each, showing its seat's vote, and no markers: the two
    // fighters are different characters.
    const std::vector<WORK*> panels = worksOf(4, kPanel);
    ASSERT_EQ(panels.size(), 3u);
    const u8 votes[3] = {1, 1, 0};
    for (WORK* p : panels) {
        // The panel reaches its judge through my_master. A judge's type is its seat and a panel's
        // type is the side voted for, so votes[judge->type] links the two.
        const WORK* judge = reinterpret_cast<EFF_WORK*>(p)->my_master;
        EXPECT_EQ(p->type, votes[judge->type]);
        EXPECT_EQ(p->charset_id, judge->charset_id);
        EXPECT_EQ(p->my_col_code, p->type == 0 ? 40 : 41);
        // The face is that of the voted side's character: a vote for side 0 shows pattern 3 past
        // the first, a vote for side 1 pattern 10.
        EXPECT_EQ(p->cg_number, disc::kPanelFirstPattern + plw[p->type].player_number);
        EXPECT_EQ(p->position_z, judge->position_z - 1);
        EXPECT_EQ(p->disp_flag, 1);
    }
    EXPECT_TRUE(worksOf(4, kJudgeMarker).empty());
    // Frozen while paused.
    Game_pause = 1;
    const s16 ix = j[0]->cg_ix;
    for (int f = 0; f < 5; ++f) frame();
    EXPECT_EQ(j[0]->cg_ix, ix);
    // Lifted before the round's end is signalled, so the three frames below run unpaused.
    Game_pause = 0;
    // Every judge's work and its panel end with the round.
    Suicide[0] = 1;
    frame();
    frame();
    frame();
    EXPECT_TRUE(worksOf(4, kJudge).empty());
    EXPECT_TRUE(worksOf(4, kPanel).empty());
    // The whole pool must be free again, which also catches a leftover effect that the two id
    // lookups above would not find.
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

// The count must come from judges that exist. Each judge takes off only one, so a count that
// included a refused judge would never reach zero.
TEST_F(JudgesTest, AJudgeThePoolRefusedHoldsNoCount) {
    ASSERT_EQ(effect_C9_init(&plw[0].wu, 0), 0);
    fillPool(4);
    EXPECT_EQ(effect_C9_init(&plw[0].wu, 1), -1);
    EXPECT_EQ(judges_to_raise(), 1);
}

TEST_F(JudgesTest, ThePanelFollowsItsJudgesFrameTypeAndFacing) {
    bg_w.stage = 2;  // seat 0: appearance 2
    ASSERT_EQ(effect_C9_init(&plw[0].wu, 0), 0);
    frame();
    // The judge is held still: the test gives it its frame types and runs
    // the panel alone.
    WORK* judge = worksOf(4, kJudge)[0];
    xy_set_pos(judge->xyz[0], 500);
    xy_set_pos(judge->xyz[1], -6);
    ASSERT_EQ(effect_37_init(judge, 2, 1), 0);
    WORK* panel = worksOf(4, kPanel)[0];
    EXPECT_EQ(panel->rl_waza, judge->rl_flag);
    EXPECT_EQ(panel->position_z, judge->position_z - 1);
    // Type 1 would show the panel, so the hidden state checked next belongs to the panel's own
    // first frame and not to the judge's pose.
    judge->cg_type = 1;
    effect_37_move(panel);  // its first frame is hidden
    EXPECT_EQ(panel->disp_flag, 0);
    EXPECT_EQ(panel->my_col_code, 41);
    EXPECT_EQ(panel->cg_number, disc::kPanelFirstPattern + plw[1].player_number);
    const struct Case {
        u8 type;
        s8 facing;
        s8 shown;
        s16 x, y;
    } cases[] = {
        // Appearance 2 has a place for type 1 and the end only (types 2
        // and 3 read {0, 0}); types 4-254 read the end's.
        {0, 0, 0, 0, 0},       {1, 0, 1, 518, 109},   {2, 0, 1, 500, -6},    {3, 0, 1, 500, -6},
        {4, 0, 1, 518, 109},   {254, 0, 1, 518, 109}, {255, 0, 1, 518, 109}, {255, 1, 1, 482, 109},
        {1, 1, 1, 482, 109},   {0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.type} << " facing " << int{c.facing});
        judge->cg_type = c.type;
        judge->rl_flag = c.facing;
        effect_37_move(panel);
        EXPECT_EQ(panel->disp_flag, c.shown);
        // The place of a hidden panel is left unchecked, so the zeros in those rows are fillers.
        if (c.shown) {
            EXPECT_EQ(X(panel), c.x);
            EXPECT_EQ(Y(panel), c.y);
        }
    }
    // A judge gone takes its panel: hidden, then freed.
    judge->cg_type = 1;
    push_effect_work(judge);
    effect_37_move(panel);
    EXPECT_EQ(panel->disp_flag, 0);
    effect_37_move(panel);
    EXPECT_TRUE(worksOf(4, kPanel).empty());
}

// A script's call names the appearance alone: a judge's call raises its
// seat's vote, a fighter's a vote for its own side.
TEST_F(JudgesTest, AScriptsCallOfEntryElevenRaisesAPanelOfTheAppearanceItNames) {
    bg_w.stage = 2;
    ASSERT_EQ(effect_C9_init(&plw[0].wu, 1), 0);  // seat 1
    WORK* judge = worksOf(4, kJudge)[0];
    // Only seat 1 votes for side 1, so a lookup with the wrong seat would give 0 and fail the
    // first case.
    const u8 votes[4] = {0, 1, 0, 255};
    std::memcpy(EJG_index, votes, sizeof votes);
    struct Case {
        WORK* caller;
        s32 param;
        u8 appearance, vote;
    };
    // The judge's parameter 0x105 yields appearance 5, its low byte. For the fighters the vote
    // equals their own side, 0 or 1, whatever EJG_index holds.
    for (const Case& c : {Case{judge, 0x105, 5, 1}, Case{&plw[0].wu, 3, 3, 0}, Case{&plw[1].wu, 7, 7, 1}}) {
        SCOPED_TRACE(c.param);
        effinit_exec(c.caller, 11, c.param);
        const std::vector<WORK*> panels = worksOf(4, kPanel);
        ASSERT_EQ(panels.size(), 1u);
        const WORK* p = panels[0];
        EXPECT_EQ(reinterpret_cast<const EFF_WORK*>(p)->my_master, c.caller);
        EXPECT_EQ(p->charset_id, c.appearance);
        EXPECT_EQ(p->type, c.vote);
        EXPECT_EQ(p->position_z, c.caller->position_z - 1);
        // Freed by hand so the next case again finds exactly one panel.
        push_effect_work(panels[0]);
    }
}

TEST_F(JudgesTest, AMirrorMatchPutsABobbingSideMarkerOverEachPanel) {
    plw[1].player_number = plw[0].player_number;
    bg_w.stage = 2;
    ASSERT_EQ(effect_C9_init(&plw[0].wu, 1), 0);  // appearance 5
    WORK* judge = worksOf(4, kJudge)[0];
    frame();
    ASSERT_EQ(effect_37_init(judge, 5, 1), 0);
    WORK* panel = worksOf(4, kPanel)[0];
    judge->cg_type = 0;
    frame();  // the panel's first frame spawns the marker
    const std::vector<WORK*> markers = worksOf(4, kJudgeMarker);
    ASSERT_EQ(markers.size(), 1u);
    WORK* marker = markers[0];
    EXPECT_EQ(marker->type, 1);
    // Judge, panel and marker each sit one lower in position_z than the one before, so the marker
    // is two below the judge.
    EXPECT_EQ(marker->position_z, panel->position_z - 1);
    frame();  // the marker's first frame
    EXPECT_EQ(marker->my_col_code, 34);
    EXPECT_EQ(marker->cg_number, disc::kPanelFirstPattern + 21);  // "2P"
    EXPECT_EQ(marker->disp_flag, 0);
    // Hidden while its panel is; shown from the panel's first visible frame on.
    for (int f = 0; f < 3; ++f) {
        frame();
        EXPECT_EQ(marker->disp_flag, 0);
    }
    // The marker appears in the same frame as its panel, not one later. Once shown it stays shown
    // even when the panel is hidden again, as the next frame checks.
    judge->cg_type = 1;
    frame();
    EXPECT_EQ(panel->disp_flag, 1);
    EXPECT_EQ(marker->disp_flag, 1);
    judge->cg_type = 0;
    frame();
    EXPECT_EQ(panel->disp_flag, 0);
    EXPECT_EQ(marker->disp_flag, 1);
    // Over the panel, 17 up and bobbing: a new place every 8 frames.
    judge->cg_type = 255;
    std::vector<s16> ys;
    for (int f = 0; f < 64; ++f) {
        frame();
        EXPECT_EQ(X(marker), X(panel));
        // Taking off the panel's height and the fixed 17 leaves just the bob, so the marker's real
        // height over the panel runs from 17 to 23.
        ys.push_back(static_cast<s16>(Y(marker) - Y(panel) - 17));
    }
    // The bob advances on the marker's 8th logic frame (the loop's third),
    // then every 8, through the heights 6, 5, 4, 2, 0, 2, 4, 5.
    const s16 bob[8] = {6, 5, 4, 2, 0, 2, 4, 5};
    // f + 6 is the marker's logic frame number. At f = 1 it is 7, still the first height 6; at f =
    // 2 it is 8 and the height becomes 5; at f = 58 it is 64 and the cycle starts again at 6.
    for (int f = 0; f < 64; ++f) EXPECT_EQ(ys[f], bob[(f + 6) / 8 % 8]) << f;
    // A marker for side 0 shows "1P".
    ASSERT_EQ(effect_H2_init(panel, 5, 0), 0);
    // The earlier marker is still alive and comes first, so the new one is at index 1.
    WORK* first = worksOf(4, kJudgeMarker)[1];
    frame();
    EXPECT_EQ(first->cg_number, disc::kPanelFirstPattern + 20);
}

// The companion plays animation 11 when its own side wins and 10 when it loses. The four cases
// take both sides through both results, with a different facing for each side.
TEST_F(JudgesTest, CharacterSixsCompanionStandsBehindItsFighterAndActsOnTheVerdict) {
    const struct Case {
        s16 side;
        s8 facing;
        s8 winner;
        s16 animation;
    } cases[] = {{0, 1, 0, 11}, {0, 1, 1, 10}, {1, 0, 1, 11}, {1, 0, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " winner " << int{c.winner});
        // Each case starts with an empty pool and a cleared verdict; values left from the case
        // before could let the new companion act at once.
        effect_work_init();
        Event_Judge_Gals = 0;
        Complete_Judgement = 0;
        Suicide[0] = 0;
        PLW& p = plw[c.side];
        p.wu.rl_flag = c.facing;
        xy_set_pos(p.wu.xyz[0], 400);
        xy_set_pos(p.wu.xyz[1], 0);
        p.wu.my_priority = 50;
        p.wu.my_col_mode = 0x4200;
        p.wu.my_col_code = static_cast<s16>(16 * c.side);
        p.wu.my_family = 1;
        ASSERT_EQ(effect_33_init(&p.wu), 0);
        WORK* wk = worksOf(4, kJudgeCompanion)[0];
        EXPECT_EQ(reinterpret_cast<EFF_WORK*>(wk)->master_id, c.side);
        // It stands 48 behind the fighter at 400, on the side away from its facing: 352 with
        // facing 1, 448 with facing 0. Height and priority are both 12 below the fighter's, and
        // the colour code is one above.
        EXPECT_EQ(X(wk), c.facing ? 352 : 448);
        EXPECT_EQ(Y(wk), -12);
        EXPECT_EQ(wk->my_priority, 38);
        EXPECT_EQ(wk->position_z, 26);
        EXPECT_EQ(wk->my_col_code, 16 * c.side + 1);
        EXPECT_EQ(wk->my_family, 1);
        EXPECT_EQ(wk->rl_flag, c.facing);
        frame();
        EXPECT_EQ(wk->disp_flag, 1);
        EXPECT_EQ(wk->kage_flag, 1);
        EXPECT_EQ(wk->char_index, 7);
        // Waits for the fighter control's judged poses, the judges' end and
        // the judgement, each alone not enough.
        Winner_id = c.winner;
        pcon_rno[2] = 1;
        Event_Judge_Gals = -1;
        // Complete_Judgement is still 0 in this frame, so the companion has to wait although the
        // other two conditions hold.
        frame();
        Complete_Judgement = 1;
        // Now the judgement is complete but the fighter control is at 2 instead of 1, so it still
        // waits. The check after the frame covers both attempts.
        pcon_rno[2] = 2;
        frame();
        EXPECT_EQ(wk->routine_no[0], 1);
        pcon_rno[2] = 1;
        // All three conditions hold from here and only the pause holds it back; the first unpaused
        // frame moves it on, and the animation changes one frame after that.
        Game_pause = 1;
        frame();
        EXPECT_EQ(wk->routine_no[0], 1);
        Game_pause = 0;
        frame();
        EXPECT_EQ(wk->routine_no[0], 2);
        frame();
        EXPECT_EQ(wk->char_index, c.animation);
        for (int f = 0; f < 20; ++f) frame();
        EXPECT_EQ(wk->disp_flag, 1);
        // Hidden with the round's end, freed two frames later.
        Suicide[0] = 1;
        frame();
        EXPECT_EQ(wk->disp_flag, 0);
        frame();
        EXPECT_FALSE(worksOf(4, kJudgeCompanion).empty());
        frame();
        EXPECT_TRUE(worksOf(4, kJudgeCompanion).empty());
        // The fixture's own SetUp and TearDown leave these two alone, so they are put back here
        // for the next case and for later tests.
        Suicide[0] = 0;
        pcon_rno[2] = 0;
    }
}

// The panels' faces draw only in texel values below 16, the part of
// palettes 40 and 41 that the colour row fills with the two sides'
// character colours; every character's face differs.
TEST(JudgePicturesTest, FacesDrawInTheCharactersColoursAndDifferByCharacter) {
    std::map<u32, std::vector<disc::TrsChip>> pictures;
    for (auto& [p, chips] : disc::judgePictures()) pictures[p] = chips;
    std::set<std::vector<u16>> faces;
    for (u32 c = 0; c < 20; ++c) {
        ASSERT_EQ(pictures.count(disc::kPanelFirstPattern + c), 1u) << c;
        // The list of cell codes stands for the face: two characters using the same cells in the
        // same order would fail the insert below.
        std::vector<u16> cells;
        for (const disc::TrsChip& chip : pictures[disc::kPanelFirstPattern + c]) {
            EXPECT_GE(chip.code, disc::kCellFaceBoard) << c;
            EXPECT_LT(chip.code, disc::kTexGroupCells) << c;
            cells.push_back(chip.code);
        }
        EXPECT_TRUE(faces.insert(cells).second) << c;
    }
    for (u16 cell = disc::kCellFaceBoard; cell < disc::kTexGroupCells; ++cell) {
        // The cell range fixes the size read: the board cell alone is 8 on a side, the cells after
        // it up to kCellFaceDigit0 are 32, and those from there on are 16. A cell must have some
        // non-zero texel, so a blank picture fails as well.
        const u32 side = cell == disc::kCellFaceBoard ? 8 : cell < disc::kCellFaceDigit0 ? 32 : 16;
        const std::vector<u8> rows = cellRows(cell, side);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](u8 t) { return t != 0; })) << cell;
        EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [](u8 t) { return t < 16; })) << cell;
    }
    // The markers' labels and every judge pose have a picture.
    EXPECT_EQ(pictures.count(disc::kPanelFirstPattern + 20), 1u);
    EXPECT_EQ(pictures.count(disc::kPanelFirstPattern + 21), 1u);
    // operator[] adds an empty entry for a missing pattern, so the emptiness check catches an
    // absent picture as well as one without chips.
    for (u32 a = 0; a < 8; ++a) EXPECT_FALSE(pictures[disc::kJudgeFirstPattern + 16 * a].empty()) << a;
}

}  // namespace
