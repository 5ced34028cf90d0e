// The combo window on combo records set by hand: which window a situation
// queues and with what points, the combo score, the slide and hold frame by
// frame, the queue's limits, pauses, training and the fight-log lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/combo_window.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/rules.h"
#include "fight_log_on.h"
#include "records_fixture.h"

namespace {

class ComboWindow : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        saved_ = Saved{Demo_Flag, No_Trans, Stop_Combo, Champion, Training_ID, Disp_Attack_Data};
        Demo_Flag = 1;
        No_Trans = 1;  // nothing to draw into
        Stop_Combo = 0;
        Champion = 0;
        Training_ID = 0;
        Disp_Attack_Data = 0;
        Conclusion_Flag = 0;
        Conclusion_Type = 0;
        Loser_id = 0;
        linkFighters();
        plw[0].wu.operator_ = plw[1].wu.operator_ = 1;
        std::memset(tr_data, 0, sizeof tr_data);
        combo_best_sound_requests = 0;
        combo_cont_init();
    }
    void TearDown() override {
        combo_cont_init();
        std::memset(tr_data, 0, sizeof tr_data);
        Demo_Flag = saved_.demo;
        No_Trans = saved_.no_trans;
        Stop_Combo = saved_.stop;
        Champion = saved_.champion;
        Training_ID = saved_.training;
        Disp_Attack_Data = saved_.disp;
        Conclusion_Flag = 0;
        Conclusion_Type = 0;
        Loser_id = 0;
        RecordsTest::TearDown();
    }

    // A hit of attack kind k taken by side PL, counted as the hit resolution
    // counts it; the combo goes on while the side stays in the damage family.
    static void take(s16 PL, s32 k) {
        PLW_COMBO& cb = combo_type[PL];
        ++(&cb.kind_of[0][0][0])[k];
        ++cb.total;
        cb.new_dm = static_cast<s16>(k);
        ++calc_hit[PL][k / 8];
        plw[PL].wu.routine_no[1] = 1;
        plw[PL].guard_flag = 1;
    }
    static void recover(s16 PL) { plw[PL].wu.routine_no[1] = 0; }
    // The side's combo, begun after the fight's first hit, ended.
    static void combo(s16 PL, std::vector<s32> kinds) {
        if (first_attack == 0) first_attack = 3;
        for (s32 k : kinds) take(PL, k);
        recover(PL);
        combo_control(PL);
    }
    static const COMBO_STOCK& shown(s16 PL) { return cmst_buff[PL][cst_read[PL]]; }
    static const COMBO_STOCK& latest(s16 PL) { return cmst_buff[PL][(cst_write[PL] + 4) % 5]; }
    static void step(u16 timer = 1) {
        Game_timer = timer;
        combo_cont_main();
    }

private:
    struct Saved {
        u8 demo, no_trans;
        s8 stop, champion;
        u8 training, disp;
    } saved_{};
};

// Kinds 0..7 are counted by pairs, 8..71 by groups of eight; 72..79 score nothing.
TEST_F(ComboWindow, ComboScore) {
    struct Case {
        const char* name;
        std::vector<s32> kinds;
        bool first_hit;  // the combo began with the fight's first hit
        u32 pts;
        u8 hit_hi, hit_low;
    };
    std::vector<s32> many(120, 0), huge(250, 64);
    const Case cases[] = {
        {"two light then a medium", {0, 0, 10}, false, 2500, 0, 3},
        {"begun with the first hit: 2 units at row 4's rate", {0, 0, 10}, true, 4100, 0, 3},
        {"a row's rate times the hits of all rows so far", {0, 10, 10}, false, 300 + 2000 + 800 * 2, 0, 3},
        {"kinds 72..79 only, with bonus units", {72, 79}, true, 0, 0, 2},
        {"100 or more hits show as 99", many, false, 300 + 200 * 119, 9, 9},
        {"points stop at 999,900", huge, false, 999900, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        combo_cont_init();
        first_attack = c.first_hit ? 2 : 3;
        remake_power[1].total = static_cast<s16>(c.kinds.size());
        combo(1, c.kinds);
        ASSERT_EQ(cmb_stock[1], 1);
        EXPECT_EQ(latest(1).pts, c.pts);
        EXPECT_EQ(latest(1).hit_hi, c.hit_hi);
        EXPECT_EQ(latest(1).hit_low, c.hit_low);
        EXPECT_EQ(first_attack, 3);
        EXPECT_EQ(combo_type[1].total, 0);  // the combo and its damage scaling are cleared
        EXPECT_EQ(remake_power[1].total, 0);
        EXPECT_EQ(bonus_pts[1], 0);
    }
}

TEST_F(ComboWindow, TheKindBySituation) {
    struct Case {
        const char* name;
        std::function<void()> act;
        s16 queue;  // the side whose queue holds the window
        s8 kind;
        u32 pts;
        s8 pts_flag;
    };
    // Side 1 is knocked out with the last of these hits, then recovers.
    const auto finish = [](std::vector<s32> kinds) {
        first_attack = 3;
        for (s32 k : kinds) take(1, k);
        Conclusion_Flag = 1;
        Conclusion_Type = 0;
        Loser_id = 1;
        pcon_dp_flag = 1;
        combo_control(1);  // the deciding hit is examined
        recover(1);
        combo_control(1);
    };
    const Case cases[] = {
        {"first hit of the fight", [] { take(1, 0); combo_control(1); }, 1, 4, 1500, 1},
        {"two hits", [] { combo(1, {0, 2}); }, 1, 0, 300 + 500, 1},
        {"with a special move", [] { combo(1, {0, 40}); }, 1, 1, 300 + 6000, 1},
        {"super-art finish below 48", [&] { finish({0, 40}); }, 1, 2, 300 + 6000 + 2000 * 2 + 20000, 1},
        {"super-art finish from 48", [&] { finish({2, 50}); }, 1, 2, 500 + 8000 + 2000 * 3 + 30000, 1},
        {"single super-art hit below 48", [&] { finish({33}); }, 1, 3, 20000, 1},
        {"single super-art hit from 48", [&] { finish({60}); }, 1, 3, 30000, 1},
        {"parry by side 1",
         [] {
             paring_bonus_r[1] = 1;
             paring_counter[1] = 7;
             combo_control(1);
         },
         0, 6, 700, 1},
        {"reversal by side 1",
         [] {
             plw[1].wu.routine_no[1] = 4;
             plw[1].wu.old_rno[1] = 1;
             plw[1].wu.routine_no[2] = 16;
             combo_control(1);
         },
         0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        combo_cont_init();
        pcon_dp_flag = 0;
        Conclusion_Flag = 0;
        c.act();
        ASSERT_EQ(cmb_stock[c.queue], 1);
        EXPECT_EQ(cmb_stock[1 - c.queue], 0);
        EXPECT_EQ(latest(c.queue).kind, c.kind);
        EXPECT_EQ(latest(c.queue).pts, c.pts);
        EXPECT_EQ(latest(c.queue).pts_flag, c.pts_flag);
    }
    pcon_dp_flag = 0;
}

TEST_F(ComboWindow, ASingleHitQueuesNoComboAndLosesTheFirstHitBonus) {
    take(1, 0);
    combo_control(1);
    EXPECT_EQ(first_attack, 2);
    EXPECT_EQ(latest(1).kind, 4);
    recover(1);
    combo_control(1);
    EXPECT_EQ(cmb_stock[1], 1);  // the first-hit window only
    EXPECT_EQ(first_attack, 3);
    EXPECT_EQ(combo_type[1].total, 0);
    combo(1, {0, 0, 10});
    EXPECT_EQ(latest(1).pts, 2500u);  // no first-hit units
}

TEST_F(ComboWindow, TheAttackersReversalAddsAUnit) {
    rever_attack[0] = 1;
    plw[0].wu.routine_no[1] = 4;
    combo(1, {0, 0, 10});
    EXPECT_EQ(latest(1).pts, 2500u + 800);
}

// Who takes the first hit when both do on one frame: odd timers detect side 0 first.
TEST_F(ComboWindow, TimerParityOrdersTheSides) {
    for (u16 timer : {1, 2}) {
        SCOPED_TRACE(timer);
        combo_cont_init();
        take(0, 0);
        take(1, 0);
        step(timer);
        const s16 first = timer & 1 ? 0 : 1;
        EXPECT_EQ(first_attack, first + 1);
        EXPECT_EQ(cmb_stock[first], 1);
        EXPECT_EQ(cmb_stock[1 - first], 0);
        EXPECT_EQ(cmb_all_stock, 1);
    }
}

// A window with a points line, frame by frame: 2,500 has two digits, so the
// line is 6 cells long and runs on to step 9.
TEST_F(ComboWindow, SlideAndHoldWithPoints) {
    combo(1, {0, 0, 10});
    struct Frame {
        s32 n;
        u8 message, pts_cells, pts_step;
        u32 score;
    };
    const Frame frames[] = {
        {1, 0, 0, 0, 0},      // set up, nothing drawn
        {2, 0, 0, 0, 0},      // no step yet
        {3, 1, 0, 0, 0},      // the message enters
        {10, 8, 0, 0, 0},     // ninth frame of the slide: the points line starts
        {11, 9, 1, 1, 0},
        {14, 12, 4, 4, 0},    // the message is in
        {16, 12, 6, 6, 0},    // the line is whole
        {18, 12, 6, 8, 0},    // and runs on
        {19, 12, 6, 9, 2500}, // both in place: paid
        {20, 12, 6, 9, 2500}, // held 28 frames
        {46, 12, 6, 9, 2500},
        {47, 0, 0, 0, 2500},  // gone, not drawn
    };
    s32 n = 0;
    for (const Frame& f : frames) {
        while (n < f.n) {
            ++n;
            combo_window_trans(1);
        }
        SCOPED_TRACE(f.n);
        EXPECT_EQ(combo_drawn[1].message, f.message);
        EXPECT_EQ(combo_drawn[1].pts_cells, f.pts_cells);
        EXPECT_EQ(combo_drawn[1].pts_step, f.pts_step);
        EXPECT_EQ(Score[0][2], f.score);
        EXPECT_EQ(Score[0][0], f.score);
        EXPECT_EQ(Score[1][2], 0u);
    }
    EXPECT_EQ(cmb_stock[1], 0);
}

// Message-only: a computer scorer outside versus holds 36 frames and pays nothing.
TEST_F(ComboWindow, AComputerScorerGetsMessageOnlyWindows) {
    plw[0].wu.operator_ = 0;
    combo(1, {0, 0, 10});
    ASSERT_EQ(latest(1).pts_flag, 0);
    std::vector<u8> drawn;
    while (cmb_stock[1] != 0) {
        combo_window_trans(1);
        drawn.push_back(combo_drawn[1].message);
    }
    // Set up, 11 steps in, then 36 frames held; the last frame draws nothing.
    ASSERT_EQ(drawn.size(), 1u + 11 + 36 + 1);
    EXPECT_EQ(drawn[0], 0);
    EXPECT_EQ(drawn[1], 2);
    EXPECT_EQ(drawn[11], 12);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 12), 1 + 36);
    EXPECT_EQ(drawn.back(), 0);
    EXPECT_EQ(Score[0][2], 0u);
    // Versus and replay show the points whoever operates the scorer.
    for (u8 mode : {1, 5}) {
        Mode_Type = mode;
        combo(1, {0, 0});
        EXPECT_EQ(latest(1).pts_flag, 1);
    }
}

TEST_F(ComboWindow, AFullQueuePaysAtOnce) {
    plw[0].wu.operator_ = 0;  // even for a computer scorer
    for (s32 i = 0; i < 5; ++i) combo(1, {0, 0});
    ASSERT_EQ(cmb_stock[1], 5);
    combo(1, {0, 0, 10});
    EXPECT_EQ(cmb_stock[1], 5);
    EXPECT_EQ(Score[0][2], 2500u);
    EXPECT_EQ(Score[0][0], 2500u);
    // A reversal into a full queue pays 0.
    for (s32 i = 0; i < 5; ++i) combo_window_push(0, 6);
    FightLogOn log;
    combo_window_push(0, 5);
    EXPECT_EQ(Score[1][2], 0u);
    std::vector<std::string> lines = hostTakeTestOutput();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("score 1 +0"), std::string::npos);
}

TEST_F(ComboWindow, APauseFreezesWindowsThatStayDrawn) {
    combo(1, {0, 0, 10});
    for (s32 n = 0; n < 12; ++n) step();
    const COMBO_STOCK before = shown(1);
    Game_pause = 0x81;
    take(1, 0);  // no detection while paused
    step();
    const ComboWindowDrawn drawn = combo_drawn[1];
    ASSERT_NE(drawn.message, 0);
    ASSERT_NE(drawn.pts_cells, 0);
    for (s32 n = 0; n < 30; ++n) {
        step();
        EXPECT_EQ(combo_drawn[1].message, drawn.message);
        EXPECT_EQ(combo_drawn[1].pts_cells, drawn.pts_cells);
    }
    EXPECT_EQ(shown(1).x_posnum[0], before.x_posnum[0]);
    EXPECT_EQ(shown(1).x_posnum[1], before.x_posnum[1]);
    EXPECT_EQ(shown(1).timer[0], before.timer[0]);
    EXPECT_EQ(cmb_calc_now[1], 0);
    // A stop without bit 7 skips detection but lets windows move.
    Game_pause = 0x01;
    step();
    EXPECT_EQ(shown(1).x_posnum[0], before.x_posnum[0] + 1);
    EXPECT_EQ(cmb_calc_now[1], 0);
    Game_pause = 0;
    step();
    EXPECT_EQ(cmb_calc_now[1], 1);
}

TEST_F(ComboWindow, StopComboAndTheAttractLoop) {
    combo(1, {0, 0});
    for (s32 n = 0; n < 5; ++n) step();
    const u8 steps = shown(1).x_posnum[0];
    ASSERT_NE(combo_drawn[1].message, 0);
    take(0, 0);
    Stop_Combo = 1;
    step();
    EXPECT_EQ(cmb_stock[1], 1);
    EXPECT_EQ(shown(1).x_posnum[0], steps) << "in real play the stop freezes everything";
    EXPECT_EQ(combo_drawn[1].message, 0) << "and draws nothing";
    EXPECT_EQ(combo_type[0].total, 1);
    EXPECT_EQ(first_attack, 3);
    Demo_Flag = 0;
    step();
    EXPECT_EQ(cmb_stock[1], 0);
    EXPECT_EQ(combo_type[0].total, 0) << "the attract loop clears every frame";
    Stop_Combo = 0;
    take(0, 0);
    step();
    EXPECT_EQ(first_attack, 0) << "and detects nothing without the stop";
}

TEST_F(ComboWindow, TrainingDropsTheTraineesWindows) {
    Mode_Type = 3;
    Training_ID = 1;
    combo(1, {0, 0});
    combo(1, {0, 2});
    combo(0, {0, 0});
    combo_window_trans(1);
    EXPECT_EQ(cmb_stock[1], 1);
    combo_window_trans(1);
    EXPECT_EQ(cmb_stock[1], 0);
    EXPECT_EQ(combo_drawn[1].message, 0);
    for (s32 n = 0; n < 3; ++n) combo_window_trans(0);
    EXPECT_EQ(combo_drawn[0].message, 1);
}

TEST_F(ComboWindow, ScorePlusStopsAtTheCap) {
    Play_Type = 1;
    Score[0][2] = 99'999'000;
    Score[0][1] = 1'000;
    SCORE_PLUS(0, 2'500);
    EXPECT_EQ(Score[0][2], 99'999'900u);
    EXPECT_EQ(Score[0][1], 3'500u);
    EXPECT_EQ(Score[0][0], 0u);
}

TEST_F(ComboWindow, TheTrainingMaximum) {
    struct Case {
        const char* name;
        u8 max_before;
        s16 hnum;
        s16 side;
        u8 disp;
        u8 max_after;
        bool flashed;
        u32 sounds;
    };
    const Case cases[] = {
        {"new maximum landed by the trainee", 3, 4, 1, 1, 4, true, 1},
        {"taken by the trainee's side: no sound", 3, 4, 0, 1, 4, true, 0},
        {"readout off", 3, 4, 1, 0, 4, false, 0},
        {"not above the maximum", 4, 4, 1, 1, 4, false, 0},
        {"100 or more shows 99", 3, 120, 1, 1, 99, true, 1},
        {"the low 8 bits", 3, 300, 1, 1, 44, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(tr_data, 0, sizeof tr_data);
        combo_best_sound_requests = 0;
        Champion = 0;
        Disp_Attack_Data = c.disp;
        tr_data[c.side].max_hitcombo = c.max_before;
        tr_data[c.side].frash_flag = 1;
        training_disp_data_set(c.side, c.hnum);
        EXPECT_EQ(tr_data[c.side].max_hitcombo, c.max_after);
        EXPECT_EQ(tr_data[c.side].new_max_flag, c.flashed ? 20 : 0);
        EXPECT_EQ(tr_data[c.side].frash_switch, c.flashed ? 2 : 0);
        EXPECT_EQ(combo_best_sound_requests, c.sounds);
    }
}

// Each round takes its own record of the deciding hit: a super-art finish in
// one round does not make a later round's plain finish a super-art one.
TEST_F(ComboWindow, EachRoundTakesItsOwnFinishRecord) {
    Conclusion_Flag = 1;
    Loser_id = 1;
    first_attack = 3;
    const auto round = [](s32 last_kind) {
        pcon_dp_flag = 0;
        take(1, 40);
        combo_control(1);
        take(1, last_kind);
        pcon_dp_flag = 1;
        combo_control(1);
        recover(1);
        combo_control(1);
        return latest(1).kind;
    };
    EXPECT_EQ(round(41), 2);
    EXPECT_EQ(round(10), 1);
    pcon_dp_flag = 0;
}

TEST_F(ComboWindow, TheFightLogLines) {
    FightLogOn log;
    take(1, 0);
    combo_control(1);
    recover(1);
    combo_control(1);
    for (s32 n = 0; n < 40; ++n) combo_window_trans(1);
    combo(1, {0, 0, 10});
    std::vector<std::string> lines;
    for (const std::string& l : hostTakeTestOutput())
        if (l.find(" combo ") != std::string::npos || l.find(" score ") != std::string::npos)
            lines.push_back(l.substr(l.find(' ', l.find(' ') + 1) + 1));
    const std::vector<std::string> want = {"combo 0 kind 4 hits 0 points 1500", "score 0 +1500",
                                           "combo 0 kind 0 hits 3 points 2500"};
    EXPECT_EQ(lines, want);
}

TEST_F(ComboWindow, TheRecoverableAirHitKeepsItsDamageScaling) {
    struct Case {
        s16 family, state, sub;
        bool cleared;
    };
    const Case cases[] = {{1, 17, 1, false}, {1, 17, 2, false}, {1, 17, 0, true},
                          {1, 17, 3, true},  {1, 16, 1, true},  {0, 17, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << "." << c.state << "." << c.sub);
        remake_power[0].total = 2;
        plw[0].wu.routine_no[1] = c.family;
        plw[0].wu.routine_no[2] = c.state;
        plw[0].wu.routine_no[3] = c.sub;
        combo_rp_clear_check(0);
        EXPECT_EQ(remake_power[0].total, c.cleared ? 0 : 2);
    }
}

}  // namespace
