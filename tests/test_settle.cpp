// The round's settle in the fighters' control step: how a round is decided
// (time over, knockout, double knockout, the revival, character 14's
// finish), the sequences that wait for the fighters and start the poses,
// the judges' poses, the fight-log lines and the round-winner test option.
#include <functional>
#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/presentation/round_objects.h"
#include "fight_log_on.h"
#include "settle_fixture.h"

namespace {

TEST_F(SettleTest, EachRoundEndPlaysItsSequenceAndHandsOverOnItsFrames) {
    struct Case {
        const char* name;
        std::function<void()> set_up;
        s16 winner;       // expected Winner_id (the side whose input is cut)
        s16 type;         // the settle type, -1 the round goes on
        s16 final_step;   // after the frames
        int victory, grade, wkey;  // frames of the hand-overs, 0 none
        s16 message;      // centre message asked for, -1 none
        u16 result;       // Round_Result bits expected set
        s16 finish_kind;  // finish object's kind, -1 none
    };
    const Case cases[] = {
        {"time over, side 1 ahead", [] {
             round_timer.size = 0;
             w(0).vital_new = 50;
             w(1).vital_new = 100;
         }, 1, 2, 4, 3, 3, 2, 2, 0x1, -1},
        // Side 0 is recorded; no poses: the sequence ends on the hand-over.
        {"time over, equal vitality", [] {
             round_timer.size = 0;
             w(0).vital_new = w(1).vital_new = 70;
             Winner_id = 1;
         }, 0, 2, 4, 3, 0, 2, 2, 0x1, -1},
        // Pending damage past the bar holds off the time over.
        {"time over with a killing hit pending", [] {
             round_timer.size = 0;
             w(1).routine_no[1] = 1;
             w(1).routine_no[2] = 0;
             w(1).dm_vital = 200;
             w(1).dm_guard_success = -1;
         }, 0, 0, 4, 48, 48, 47, 0, 0, -1},
        {"knockout, the loser lying", [] { knockedOut(0); }, 1, 0, 4, 3, 3, 2, 0, 0, -1},
        // The revived winner lies until its revival runs: the poses wait.
        {"double knockout, side 0's revival stocked", [] {
             knockedOut(0);
             knockedOut(1);
             revivalStocked(0);
         }, 0, 0, 2, 0, 0, 2, 0, 0, -1},
        {"revival stocked by the loser only", [] {
             knockedOut(1);
             revivalStocked(1);
         }, 0, -1, 0, 0, 0, 0, -1, 0, -1},
        {"double knockout", [] {
             knockedOut(0);
             knockedOut(1);
         }, 0, 1, 2, 3, 0, 0, 1, 0, -1},
        // The finish object concludes the round (no effect runs here, so no
        // message yet); the slow motion runs 60 frames before the hand-over.
        {"character 14 wins with 0x800", [] {
             plw[0].player_number = 14;
             knockedOut(1);
             w(1).dm_koa = 0x800;
         }, 0, 4, 5, 62, 2, 2, -1, 0x800, 1},
        {"character 14 wins without 0x800", [] {
             plw[0].player_number = 14;
             knockedOut(1);
             w(1).dm_koa = 0x100;
         }, 0, 0, 4, 3, 3, 2, 0, 0x100, 0},
        // The winner's input is cut after 60 frames; the poses wait.
        {"the loser never lies down", [] { knockedOut(1, false); }, 0, 0, 1, 0, 0, 61, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        request_message = 0;
        message_index = -1;
        c.set_up();
        const Seen seen = run(80, c.winner);
        if (c.type < 0) {
            EXPECT_EQ(pcon_rno[0], 1);
            EXPECT_EQ(plw[1].dead_flag, 0);
            EXPECT_EQ(plw[1].resurrection_resv, 1);
            continue;
        }
        EXPECT_EQ(pcon_rno[0], 2);
        EXPECT_EQ(pcon_rno[1], c.type);
        EXPECT_EQ(pcon_rno[2], c.final_step);
        EXPECT_EQ(pcon_dp_flag, 1);
        if (c.type != 1) {
            EXPECT_EQ(Winner_id, c.winner);
            EXPECT_EQ(Loser_id, c.winner ^ 1);
        }
        EXPECT_EQ(seen.victory, c.victory);
        EXPECT_EQ(seen.grade, c.grade);
        if (c.grade) {
            EXPECT_EQ(seen.grade_id, c.winner);
        }
        EXPECT_EQ(seen.wkey, c.wkey);
        EXPECT_EQ(message_index, c.message);
        EXPECT_EQ(Round_Result & c.result, c.result);
        if (c.result == 0) {
            EXPECT_EQ(Round_Result & 0x981, 0);
        }
        EXPECT_EQ(effect_D3_calls.count, c.finish_kind < 0 ? 0u : 1u);
        if (c.finish_kind >= 0) {
            EXPECT_EQ(effect_D3_calls.kind, c.finish_kind);
        }
        // The poses: the winner's and the loser's, or none.
        if (c.grade) {
            EXPECT_EQ(w(c.winner).routine_no[2], 40);
            EXPECT_EQ(w(c.winner ^ 1).routine_no[1], 0);
            EXPECT_EQ(w(c.winner ^ 1).routine_no[2], 41);
        } else if (c.type != 1) {
            EXPECT_NE(w(c.winner).routine_no[2], 40);
        }
    }
}

TEST_F(SettleTest, TheRevivalNeedsTheRevivalKindStockedAndNoRuleAgainstIt) {
    struct Case {
        s8 gauge_type, ok;
        u32 rule;
        s32 revives;
    };
    for (const Case c : {Case{3, 1, 0, 1}, Case{0, 1, 0, 0}, Case{3, -1, 0, 0}, Case{3, 0, 0, 0},
                         Case{3, 1, 0x40000000, 0}, Case{3, 1, 0x80000000, 0}}) {
        SCOPED_TRACE(testing::Message() << int(c.gauge_type) << " " << int(c.ok) << " " << c.rule);
        knockedOut(1);
        plw[1].kezurijini_flag = 1;
        plw[1].resurrection_resv = 0;
        super_arts[1].gauge_type = c.gauge_type;
        super_arts[1].ok = c.ok;
        plw[1].spmv_ng_flag = c.rule;
        EXPECT_EQ(check_sa_resurrection(&w(1)), c.revives);
        EXPECT_EQ(plw[1].dead_flag, c.revives ? 0 : 1);
        EXPECT_EQ(plw[1].kezurijini_flag, c.revives ? 0 : 1);
        EXPECT_EQ(plw[1].resurrection_resv, c.revives);
    }
}

TEST_F(SettleTest, AGuardDamageKnockoutMarksTheRound) {
    knockedOut(1);
    plw[1].kezurijini_flag = 1;
    run(1, 0);
    EXPECT_EQ(pcon_rno[1], 0);
    EXPECT_NE(Round_Result & 0x200, 0);
}

// The round manager's restarts: the judged poses wait for the tally, and
// after a double knockout both fighters stay down.
TEST_F(SettleTest, TheJudgesPosesStartWhenTheTallyHasFinished) {
    for (s16 side = 0; side < 2; ++side) {
        w(side).routine_no[1] = 0;
        w(side).routine_no[2] = 1;
    }
    judged(0, 1);
    Seen seen = run(3, 1);
    EXPECT_EQ(pcon_rno[2], 0);
    EXPECT_EQ(seen.victory, 0);
    pcon_rno[2] = 1;
    Event_Judge_Gals = 3;
    seen = run(3, 1);
    EXPECT_EQ(pcon_rno[2], 1);
    EXPECT_EQ(seen.victory, 0);
    Complete_Judgement = 0;
    Event_Judge_Gals = -1;
    seen = run(3, 1);
    EXPECT_EQ(pcon_rno[2], 1);
    Complete_Judgement = 1;
    seen = run(2, 1);
    EXPECT_EQ(seen.victory, 1);
    EXPECT_EQ(seen.grade, 1);
    EXPECT_EQ(seen.grade_id, 1);
    EXPECT_EQ(pcon_rno[2], 3);
    EXPECT_EQ(w(1).routine_no[2], 40);
    EXPECT_EQ(w(0).routine_no[2], 41);
    EXPECT_EQ(plw[0].scr_pos_set_flag, 0);
    EXPECT_EQ(plw[1].scr_pos_set_flag, 0);
}

std::vector<std::string> roundLines() {
    std::vector<std::string> out;
    for (const std::string& l : hostTakeTestOutput())
        if (l.find(" round ") != std::string::npos) out.push_back(l);
    return out;
}

TEST_F(SettleTest, ADecidedRoundPrintsItsKindAndWinnerInTheFightLog) {
    struct Case {
        std::function<void()> set_up;
        const char* line;
    };
    const Case cases[] = {
        {[] { knockedOut(0); }, "fight-log 0 round 2 knockout winner 1"},
        {[] {
             knockedOut(0);
             knockedOut(1);
         }, "fight-log 0 round 2 double-knockout"},
        {[] { round_timer.size = 0; }, "fight-log 0 round 2 time-over winner 0"},
        {[] {
             plw[1].player_number = 14;
             knockedOut(0);
             w(0).dm_koa = 0x800;
         }, "fight-log 0 round 2 special-finish winner 1"},
        {[] { judged(1, 1); }, "fight-log 0 round 2 judges winner 1"},
    };
    const FightLogOn log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        restart();
        Round_num = 1;
        c.set_up();
        run(3, 0);
        EXPECT_EQ(roundLines(), (std::vector<std::string>{c.line}));
    }
}

// The test option's killing hit goes through the damage family: the fall
// is the fight's own and the settle decides the round.
TEST_F(SettleTest, TheRoundWinnerOptionKnocksTheOtherSideOutOnTheRoundsThreeHundredthStep) {
    for (const char* side : {"0", "1"}) {
        SCOPED_TRACE(side);
        restart();
        hostSetTestOptions({{"round-winner", side}});
        const s16 winner = static_cast<s16>(side[0] - '0');
        WORK& loser = w(winner ^ 1);
        loser.vital_new = loser.vital_old = 1;
        run(299, winner);
        EXPECT_EQ(pcon_rno[0], 1);
        EXPECT_EQ(loser.routine_no[1], 0);
        run(1, winner);
        EXPECT_EQ(plw[winner ^ 1].dead_flag, 1);
        EXPECT_EQ(loser.vital_new, -1);
        EXPECT_EQ(loser.dmg_adrs, &w(winner));
        EXPECT_EQ(loser.routine_no[1], 1);
        EXPECT_EQ(pcon_rno[0], 2);
        EXPECT_EQ(pcon_rno[1], 0);
        EXPECT_EQ(Winner_id, winner);
        EXPECT_EQ(SLOW_timer, 95);  // the knockout's slow motion
        hostSetTestOptions({});
    }
    // A step outside the fight starts the count again.
    restart();
    hostSetTestOptions({{"round-winner", "0"}});
    run(200, 0);
    pcon_rno[0] = 2;
    pcon_rno[1] = 1;
    pcon_rno[2] = 2;  // a double knockout's last step, which only waits
    run(1, 0);
    Clear_Pcon();
    pcon_rno[0] = 1;
    run(200, 0);
    EXPECT_EQ(pcon_rno[0], 1);
    EXPECT_EQ(plw[1].dead_flag, 0);
    hostSetTestOptions({});
}

// "W:KOA" names the killing hit's finish class, which picks the finish.
TEST_F(SettleTest, TheRoundWinnerOptionsFinishClassPicksTheSpecialFinish) {
    const struct {
        const char* value;
        u16 koa;
        s16 finish_kind;  // -1 none
    } cases[] = {{"0", 0, -1}, {"0:0x80", 0x80, 0}, {"0:0x800", 0x800, 1}, {"0:2048", 0x800, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        restart();
        plw[0].player_number = 14;
        hostSetTestOptions({{"round-winner", c.value}});
        w(1).vital_new = w(1).vital_old = 1;
        run(300, 0);
        EXPECT_EQ(w(1).dm_koa, c.koa);
        run(80, 0);
        EXPECT_EQ(effect_D3_calls.count, c.finish_kind < 0 ? 0u : 1u);
        if (c.finish_kind >= 0) {
            EXPECT_EQ(effect_D3_calls.kind, c.finish_kind);
        }
        hostSetTestOptions({});
    }
}

}  // namespace
