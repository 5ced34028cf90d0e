// Matches run by the round manager in the real frame loop, the rounds
// settled by the test as the fighters' settle would leave them: the decisions,
// marks and result bits, the scene sequence after a won and a lost match,
// and the difficulty clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/presentation/judges.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "effect_lists.h"
#include "flow_fixture.h"

namespace {

class RoundManagementTest : public GameFlowTest {
protected:
    std::vector<u8> scenes;
    void note() {
        if (scenes.empty() || scenes.back() != G_No[1]) scenes.push_back(G_No[1]);
    }
    // Frames until `done`, noting the scenes; fast-forwarded when asked.
    bool runUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
            note();
        }
        return done();
    }
    // Waits for the fight state, then settles the round.
    void settle(s8 winner, s8 type, s16 vital0 = 100, s16 vital1 = 50) {
        ASSERT_TRUE(runUntil([] { return G_No[1] == 2 && C_No[0] == 2; }, 600));
        plw[0].wu.vital_new = vital0;
        plw[1].wu.vital_new = vital1;
        Winner_id = winner;
        Loser_id = static_cast<s8>(winner ^ 1);
        Conclusion_Type = type;
        Conclusion_Flag = 1;
        // The fighters' settle sequence played to its last step.
        pcon_rno[0] = 2;
        pcon_rno[1] = type;
        pcon_rno[2] = type == 1 ? 2 : 4;
        pcon_dp_flag = 1;
        complete_victory_pause();
        // One step ends the fight state, the next decides the round.
        frame();
        frame();
        note();
    }
    // After the round: the round manager is back at a round start, or the match ended.
    void roundOver() {
        ASSERT_TRUE(runUntil([] { return G_No[1] != 2 || (C_No[0] == 1 && C_No[1] >= 2); }, 2000));
    }
};

TEST_F(RoundManagementTest, AKnockoutWinsTheRoundWithAnOrdinaryMark) {
    playToFight(&flowScenes);
    const s16 clock = Control_Time;
    settle(0, 0);
    EXPECT_EQ(C_No[0], 6);
    EXPECT_EQ(PL_Wins[0], 1);
    EXPECT_EQ(win_type[0][0], 1);
    EXPECT_EQ(Round_Result & 0x8401, 0);
    // The human won: the difficulty clock moves on by 40.
    EXPECT_EQ(Control_Time, clock + 40);
    roundOver();
    EXPECT_EQ(G_No[1], 2);
    EXPECT_EQ(Round_num, 1);
}

TEST_F(RoundManagementTest, ArcadeWinTwoNilGoesToTheNextOpponentAndFight) {
    playToFight(&flowScenes);
    scenes = {2};
    settle(0, 0);
    roundOver();
    settle(0, 2);  // time over, side 0 ahead
    EXPECT_EQ(win_type[0][1], 1);
    EXPECT_NE(Round_Result & 1, 0);
    // The tally's lines draw the select-screen objects' digits through
    // texture-cache slot 14: the mode menu read them in.
    bool tally = false;
    ASSERT_TRUE(runUntil(
        [&] {
            if (C_No[0] == 7 && C_No[1] == 1 && !tally) {
                tally = true;
                EXPECT_EQ(texgrplds[kSelObjGroup].ok, 1);
                EXPECT_GE(get_my_trans_mode(14), 0);
            }
            return scenes.size() >= 4;
        },
        3000));
    EXPECT_TRUE(tally);
    EXPECT_EQ(scenes, (std::vector<u8>{2, 3, 5, 2}));
    EXPECT_EQ(WINNER, 0);
    EXPECT_EQ(PL_Wins[0], 0);  // the next fight starts afresh
}

TEST_F(RoundManagementTest, AWinWithTheSpecialChallengerDueGoesToItsSceneAndFight) {
    playToFight(&flowScenes);
    scenes = {2};
    settle(0, 0);
    roundOver();
    settle(0, 0);
    std::vector<u8> steps;
    ASSERT_TRUE(runUntil(
        [&] {
            if (G_No[1] == 3) Battle_Kv[0] = 1;  // due, as the level control finds it
            if (G_No[1] == 11 && (steps.empty() || steps.back() != G_No[2])) steps.push_back(G_No[2]);
            return scenes.size() >= 4;
        },
        3000));
    EXPECT_EQ(scenes, (std::vector<u8>{2, 3, 11, 2}));
    // Entered at step 3, which covers the screen and hands over to the
    // challenger's screen at step 1.
    EXPECT_EQ(steps, (std::vector<u8>{3, 4, 1, 2}));
    EXPECT_EQ(E_No[0], 4);
}

// Due already when the match is won: the round manager shows the special
// challenger's picture, drawn from the select-screen objects the mode menu
// loaded, before it covers the screen for the challenger's scene.
TEST_F(RoundManagementTest, AMatchWonWithTheSpecialChallengerDueShowsItsPicture) {
    playToFight(&flowScenes);
    settle(0, 0);
    roundOver();
    settle(0, 0);
    u16 chips = 0;
    bool entrance = false;
    ASSERT_TRUE(runUntil(
        [&] {
            if (C_No[0] == 7) Battle_Kv[0] = 1;  // due, as the level control finds it
            entrance = entrance || C_No[0] == 10;
            WORK* picture = firstOf(4, 81);
            // Standing still: draw it once more and count its sprite chips.
            if (picture && picture->routine_no[0] == 2 && chips == 0) {
                EXPECT_EQ(Appear_Kv, 1);
                EXPECT_EQ(obj_group_table[picture->cg_number], kSelObjGroup);
                EXPECT_EQ(texgrplds[kSelObjGroup].ok, 1);
                // Its colour, 144, is a white ramp of its own.
                const u16* ramp = ColorRAM[picture->my_col_code & 0x1FF];
                for (u32 c : {20u, 40u, 63u}) {
                    const u16 v = ramp[c];
                    EXPECT_TRUE((v & 31) != 0 && (v & 31) == (v >> 5 & 31) && (v & 31) == (v >> 10 & 31)) << c;
                }
                for (u32 p = 0; p < 512; ++p)
                    if (p != 144) EXPECT_NE(ColorRAM[p][63], ramp[63]) << p;
                const u16 before = seqs_w.sprTotal;
                EXPECT_EQ(sort_push_request4(picture), kSprSubmitted);
                chips = static_cast<u16>(seqs_w.sprTotal - before);
            }
            return G_No[1] == 11;
        },
        3000));
    EXPECT_TRUE(entrance);
    EXPECT_GT(chips, 100);
}

TEST_F(RoundManagementTest, ABonusStageAfterAWinRunsAndHandsBackToTheNextFight) {
    // The bonus check picks the ball game, so the thrower's set is loaded.
    hostSetTestOptions({{"bonus-stage", "ball"}});
    playToFight(&flowScenes);
    scenes = {2};
    settle(0, 0);
    roundOver();
    settle(0, 0);
    u32 score = 0;
    std::vector<u8> bonusSteps;
    bool flagged = false;
    ASSERT_TRUE(fastForwardUntil(
        [&] {
            note();
            if (G_No[1] != 9) score = Score[0][0];
            if (G_No[1] == 9 && C_No[0] == 11 && (bonusSteps.empty() || bonusSteps.back() != C_No[1]))
                bonusSteps.push_back(C_No[1]);
            flagged = flagged || (G_No[1] == 9 && Bonus_Game_Flag == kBonusStageBall);
            return scenes.size() >= 6;
        },
        // The ball game's script runs its twenty balls.
        3000));
    EXPECT_EQ(scenes, (std::vector<u8>{2, 3, 5, 9, 10, 2}));
    EXPECT_TRUE(flagged);
    // Waiting on the start objects, play, the count-up of a result of
    // nothing, the end.
    EXPECT_EQ(bonusSteps, (std::vector<u8>{1, 2, 4, 5}));
    // Nothing won, nothing added.
    EXPECT_EQ(Score[0][0], score);
    EXPECT_EQ(Bonus_Game_Flag, 0);
}

TEST_F(RoundManagementTest, TimeOverWithEqualVitalityGoesToTheJudges) {
    playToFight(&flowScenes);
    settle(1, 2, 80, 80);
    EXPECT_EQ(C_No[0], 4);
    ASSERT_TRUE(runUntil([] { return C_No[0] == 6; }, 1000));
    EXPECT_NE(Round_Result & 0x8000, 0);
    EXPECT_EQ(Complete_Judgement, 1);
    EXPECT_EQ(PL_Wins[Winner_id], 1);
    EXPECT_EQ(win_type[Winner_id][0], 6);
}

// Only the judges count Event_Judge_Gals down, with the message server (84)
// running on beside them (it no longer clears the count): the round manager
// moves on the step after the third has raised.
TEST_F(RoundManagementTest, TheJudgesRaiseTheirVotesAndTheRoundWaitsForTheThird) {
    playToFight(&flowScenes);
    settle(1, 2, 80, 80);
    ASSERT_TRUE(runUntil([] { return C_No[0] == 6 && C_No[1] == 7; }, 1000));
    ASSERT_EQ(countOf(4, 84), 1);
    const std::vector<WORK*> judges = worksOf(4, 129);
    ASSERT_EQ(judges.size(), 3u);
    ASSERT_TRUE(runUntil([] { return C_No[1] == 8; }, 100));
    EXPECT_EQ(Event_Judge_Gals, 3);
    int raised = -1, moved = -1;
    for (int f = 0; f < 300 && moved < 0; ++f) {
        frame();
        const bool all = std::all_of(judges.begin(), judges.end(), [](WORK* w) { return w->routine_no[1] == 3; });
        if (all && raised < 0) raised = f;
        if (C_No[1] != 8 && moved < 0) moved = f;
        if (raised < 0) EXPECT_EQ(C_No[1], 8) << f;
    }
    ASSERT_GE(raised, 0);
    EXPECT_EQ(moved, raised + 1);
    EXPECT_EQ(countOf(4, 84), 1);  // the server ran throughout
    const std::vector<WORK*> panels = worksOf(4, 37);
    for (const WORK* wk : panels)
        EXPECT_EQ(wk->type, EJG_index[reinterpret_cast<const EFF_WORK*>(wk)->my_master->type]);
    EXPECT_EQ(panels.size(), 3u);
}

// The palettes the round's presentation draws in are loaded by the
// scene with ramps of their own: the round call's flash 82-94, the
// judges' 65-72, their panels' 40 and 41 (the voted fighters' colours),
// the marker's 34, the finish's spark 30 and sign 56, the notices' 73, the
// scenery's 300 and the special challenger's picture 144.
TEST_F(RoundManagementTest, ThePresentationsPalettesAreLoadedWithRampsOfTheirOwn) {
    playToFight(&flowScenes);
    settle(1, 2, 80, 80);
    ASSERT_TRUE(runUntil([] { return C_No[0] == 6 && C_No[1] == 7; }, 1000));
    std::vector<u32> named = {30, 34, 40, 41, 56, 73, 144, 300};
    for (u32 p = 65; p <= 72; ++p) named.push_back(p);
    for (u32 p = 82; p <= 94; ++p) named.push_back(p);
    auto ramp = [](u32 p) { return std::vector<u16>(ColorRAM[p] + 1, ColorRAM[p] + 64); };
    for (u32 a : named) {
        EXPECT_NE(ramp(a), std::vector<u16>(63, ColorRAM[a][1])) << a << " is one colour";
        for (u32 b : named)
            if (a < b) EXPECT_NE(ramp(a), ramp(b)) << a << " and " << b;
    }
}

TEST_F(RoundManagementTest, DoubleKnockoutIsADrawOrGoesToTheJudges) {
    playToFight(&flowScenes);
    // Neither side is one win short: a draw mark and a win for both.
    settle(0, 1);
    EXPECT_EQ(C_No[0], 5);
    EXPECT_NE(Round_Result & 0x400, 0);
    EXPECT_EQ(win_type[0][0], 5);
    EXPECT_EQ(win_type[1][0], 5);
    EXPECT_EQ(PL_Wins[0], 1);
    EXPECT_EQ(PL_Wins[1], 1);
    roundOver();
    // Both one win short now: the judges decide.
    settle(0, 1);
    EXPECT_EQ(C_No[0], 4);
}

TEST_F(RoundManagementTest, ADrawThatEndsTheMatchMakesSideZeroTheWinner) {
    playToFight(&flowScenes);
    settle(0, 0);
    roundOver();
    // The draw gives both a win: side 0 has the two it needs.
    settle(1, 1);
    EXPECT_EQ(C_No[0], 5);
    EXPECT_EQ(PL_Wins[0], 2);
    EXPECT_EQ(PL_Wins[1], 1);
    EXPECT_EQ(Winner_id, 0);
    EXPECT_EQ(Loser_id, 1);
}

TEST_F(RoundManagementTest, LossWithoutContinueEndsInTheAttractLoop) {
    playToFight(&flowScenes);
    scenes = {2};
    settle(1, 0);
    roundOver();
    settle(0, 0);
    roundOver();
    settle(1, 0);
    // Loser, continue (the countdown runs out), game over, then the attract loop.
    ASSERT_TRUE(fastForwardUntil([&] { note(); return G_No[0] == 1; }, 1500));
    EXPECT_EQ(scenes, (std::vector<u8>{2, 4, 7, 6, 99}));
    EXPECT_EQ(WINNER, 1);
}

TEST_F(RoundManagementTest, GameOverShowsTheNewRankingAndAsksForTheAutomaticSave) {
    playToFight(&flowScenes, [] { save_w[1].Auto_Save = 1; });
    // A score that takes the first place of the score ranking, held since
    // the stage began (a lost stage goes back to it).
    Score[0][0] = Stage_Stock_Score[0] = 9999900;
    settle(1, 0);
    roundOver();
    settle(1, 0);
    bool ranking_shown = false, save_asked = false, window_step = false, save_ended = false;
    ASSERT_TRUE(fastForwardUntil(
        [&] {
            note();
            ranking_shown = ranking_shown || (G_No[1] == 6 && G_No[2] == 2);
            const bool saving = task[3].func_adrs == Menu_Task && task[3].condition != TASK_FREE && task[3].r_no[0] == 9;
            save_asked = save_asked || (saving && Forbid_Reset == 1);
            // The mode begins at its first step, which leaves the black hold.
            window_step = window_step || (saving && task[3].r_no[1] == 1 && task[3].timer == 5);
            // The save's end: the menus stop, the reset is allowed, the
            // entry task watches the pads.
            save_ended = save_ended || (save_asked && task[3].condition == TASK_FREE && Forbid_Reset == 0 &&
                                        task[1].func_adrs == Entry_Task && task[1].condition != TASK_FREE);
            return G_No[0] == 1;
        },
        2000));
    EXPECT_TRUE(ranking_shown);
    EXPECT_TRUE(save_asked);
    EXPECT_TRUE(window_step);
    EXPECT_TRUE(save_ended);
    EXPECT_EQ(scenes, (std::vector<u8>{2, 4, 7, 6, 99}));
    EXPECT_EQ(save_w[1].Ranking[0].score, 9999900u);
    EXPECT_EQ(save_w[1].Ranking[0].player, My_char[0]);
}

}  // namespace
