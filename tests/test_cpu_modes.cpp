// The computer opponent's frame step and mode machine: the decided round,
// the recording of its word, the per-fight set-up, the free mode, the
// rerun of instant steps, the bounds on script numbers and the bookkeeping
// of every frame.
#include <array>

#include "cpu_fixture.h"

namespace {

class CpuModes : public CpuTest {};

TEST_F(CpuModes, ADecidedRoundOutputsNothingAndFreezesTheState) {
    for (const bool decided : {true, false}) {
        SCOPED_TRACE(decided ? "pcon_dp_flag 1" : "Allow_a_battle_f 0");
        play({cpu_step(P::Lever_On, {1, 2}), cpu_step(P::Wait, {100})});
        frames(3);
        // The opponent attacks and moves: a running frame would see both.
        plw[0].caution_flag = 1;
        opponentAt(60);
        const std::array<s16, 9> drawn = streams();
        if (decided)
            pcon_dp_flag = 1;
        else
            Allow_a_battle_f = 0;
        const std::vector<u8> before = cpuState();
        for (u16 word : frames(5)) EXPECT_EQ(word, 0);
        EXPECT_TRUE(cpuState() == before);
        EXPECT_EQ(streams(), drawn);
        pcon_dp_flag = 0;
        Allow_a_battle_f = 1;
        plw[0].caution_flag = 0;
        opponentAt(150);
    }
}

TEST_F(CpuModes, RecordingWritesTheWordIntoThePadAndRecordsItWithoutALag) {
    struct Case {
        const char* what;
        u8 play_mode, status, lag, decided;
        bool written, recorded;
    };
    const Case cases[] = {
        {"recording", 1, 0, 0, 0, true, true},
        {"recording, a lag left", 1, 0, 2, 0, true, false},
        {"recording, the stream full", 1, 99, 0, 0, false, false},
        {"recording a decided round", 1, 0, 0, 1, true, true},
        {"normal play", 0, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play({cpu_step(P::Lever_On, {1, 2}), cpu_step(P::Wait, {10})});
        Play_Mode = c.play_mode;
        Replay_Status[1] = c.status;
        CPU_Time_Lag[1] = c.lag;
        CPU_Rec[1] = 0;
        pcon_dp_flag = c.decided;
        p2sw_0 = 0x1234;
        // The side's stream open at its start, no run yet.
        Replay_w = REPLAY_WORK{};
        Demo_Ptr[1] = Replay_w.io_unit.key_buff[1];
        Demo_Timer[1] = 0;
        Condense_Buff[1] = 0xFFFF;
        const u16 word = frame();
        EXPECT_EQ(word, c.decided ? 0 : 0xA);  // down-back
        EXPECT_EQ(p2sw_0, c.written ? word : 0x1234);
        EXPECT_EQ(CPU_Rec[1], c.written ? 1 : 0);
        EXPECT_EQ(Demo_Timer[1], c.recorded ? 1 : 0);
        EXPECT_EQ(Condense_Buff[1], c.recorded ? word : 0xFFFF);
        Play_Mode = 0;
        pcon_dp_flag = 0;
    }
}

TEST_F(CpuModes, TheFightsSetUpStartsTheSideAfresh) {
    plw[1].player_number = 1;
    // Whatever a fight before left.
    forEachCpuState([](void* p, size_t n) { std::memset(p, 0x55, n); });
    Random_ix32 = 127;  // the next draw is 27: an odd one
    std::array<s16, 9> drawn = streams();
    drawn[1] = 0;
    drawn[0] = static_cast<s16>((drawn[0] + 2) & 63);  // the idle and crouch thresholds
    Com_Initialize(&w(1));
    EXPECT_EQ((std::array<u8, 4>{CP_No[1][0], CP_No[1][1], CP_No[1][2], CP_No[1][3]}),
              (std::array<u8, 4>{1, 0, 0, 0}));
    EXPECT_EQ(Lever_Squat[1], 0);
    for (u16 n : Lever_Store[1]) EXPECT_EQ(n, 0);
    EXPECT_EQ(Attack_Counter[1], 0);
    EXPECT_EQ(Bullet_No[1], 0);
    EXPECT_EQ(static_cast<u16>(Last_Attack_Counter[1]), 65535);
    EXPECT_EQ(static_cast<u16>(Guard_Counter[1]), 65535);
    EXPECT_EQ(Turn_Over_Timer[1], 1);
    EXPECT_EQ(Attack_Count_Index[1], 0);
    EXPECT_EQ(Flip_Counter[1], 0);
    EXPECT_EQ(Lever_LR[0], 0);  // the other side's too
    EXPECT_EQ(Lever_LR[1], 0);
    // Character 1's rows; its projectile row ends below its middle.
    EXPECT_EQ((std::array<s16, 3>{Separate_Area[1][0], Separate_Area[1][1], Separate_Area[1][2]}),
              (std::array<s16, 3>{59, 131, 195}));
    EXPECT_EQ((std::array<s16, 3>{Shell_Separate_Area[1][0], Shell_Separate_Area[1][1], Shell_Separate_Area[1][2]}),
              (std::array<s16, 3>{59, 163, 91}));
    EXPECT_EQ(Com_Width_Data[1], 56);
    for (s8 f : {Passive_Flag[1], Flip_Flag[1], Counter_Attack[1], Limited_Flag[1], Guard_Flag[1], Before_Jump[1],
                 Shell_Ignore_Timer[1], Pierce_Menu[1], Continue_Menu[1], Standing_Timer[1], Before_Look[1],
                 Attack_Count_No0[1], Turn_Over[1], Jump_Pass_Timer[1][0], Jump_Pass_Timer[1][1],
                 Jump_Pass_Timer[1][2], Jump_Pass_Timer[1][3]})
        EXPECT_EQ(f, 0);
    EXPECT_EQ(Last_Eftype[1], 0);
    EXPECT_EQ(Squat_Master_Timer[1], 0);
    EXPECT_EQ(Bullet_Counter[1], 4);
    for (u16 l : Resume_Lever[1]) EXPECT_EQ(l, 0);
    EXPECT_EQ((std::array<u8, 4>{Attack_Count_Buff[1][0], Attack_Count_Buff[1][1], Attack_Count_Buff[1][2],
                                 Attack_Count_Buff[1][3]}),
              (std::array<u8, 4>{255, 255, 255, 0x55}));
    // The projectile budget draws once, each threshold once: nothing else.
    EXPECT_EQ(streams(), drawn);
    // The other side is not set up.
    EXPECT_EQ(CP_No[0][0], 0x55);
    EXPECT_EQ(Bullet_Counter[0], 0x55);
}

TEST_F(CpuModes, TheFreeModeKeepsTheStandingTimeAfterAWatchOnly) {
    struct Case {
        CpuPrim last;
        s8 standing;
    };
    // The watch's two frames count the opponent standing idle.
    for (const Case c : {Case{P::Look, 9}, Case{P::Wait, 0}}) {
        SCOPED_TRACE(cpu_prim_name(c.last));
        play({cpu_step(c.last, {1})});
        Standing_Timer[1] = 7;
        // The step's two frames, the script's end, then the free mode.
        frames(3);
        ASSERT_EQ(CP_No[1][0], 1);
        for (int k = 4; k < 8; ++k) CP_Index[1][k] = 9;
        frame();
        EXPECT_EQ(CP_No[1][0], 2);
        EXPECT_EQ(Standing_Timer[1], c.standing);
        EXPECT_EQ(Before_Look[1], 0);
        for (u8 s : CP_Index[1]) EXPECT_EQ(s, 0);
    }
}

TEST_F(CpuModes, AnInstantStepGetsOneRerunAFrame) {
    // Toward, away, then down-away: each Lever_On its own word.
    play({cpu_step(P::Lever_On, {0, 0}), cpu_step(P::Lever_On, {1, 0}), cpu_step(P::Lever_On, {1, 2}),
          cpu_step(P::Wait, {1})});
    EXPECT_EQ(frame(), 0x8);
    EXPECT_EQ(CP_Index[1][0], 2);
    EXPECT_EQ(frame(), 0xA);
    EXPECT_EQ(CP_Index[1][0], 3);
}

TEST_F(CpuModes, ScriptNumbersPastTheBoundRunTheKindsFallback) {
    struct Case {
        const char* what;
        CpuTableKind kind;
        s16 character;
        u16 pattern, runs;
    };
    const Case cases[] = {
        {"character 13's last reaction", CPU_PASSIVE, 13, 163, 163},
        {"character 13's reaction 164", CPU_PASSIVE, 13, 164, 1},
        {"reaction 65535", CPU_PASSIVE, 13, 65535, 1},
        {"character 9's attack 100", CPU_ATTACK, 9, 100, 100},
        {"character 9's attack 101, past its bound", CPU_ATTACK, 9, 101, 0},
        {"character 11's attack 148", CPU_ATTACK, 11, 148, 0},
        // A table shorter than the character's bound is its own.
        {"character 3's attack 16, its table 16 long", CPU_ATTACK, 3, 16, 0},
        {"character 3's reaction 15", CPU_PASSIVE, 3, 15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plw[1].player_number = c.character;
        enter(c.kind, c.pattern);
        EXPECT_EQ(frame(), marker(c.runs));
    }
    // A branch's -1 is reaction 65535.
    plw[1].player_number = 13;
    play({cpu_step(P::Next_Another_Menu, {6, -1})});
    frame();
    EXPECT_EQ(CP_No[1][0], 6);
    EXPECT_EQ(Pattern_Index[1], 65535);
    EXPECT_EQ(frame(), marker(1));
}

TEST_F(CpuModes, TheOpponentsAttacksFillARingThatQuietResets) {
    play({cpu_step(P::Wait, {1000})});
    std::memset(Attack_Count_Buff[1], 255, 4);
    plw[0].caution_flag = 1;
    w(0).kind_of_waza = 0x22;
    frames(2);  // one attack, counted once
    EXPECT_EQ(Attack_Counter[1], 1);
    EXPECT_EQ(Type_of_Attack[1], 0x22);
    EXPECT_EQ(Attack_Count_Index[1], 1);
    plw[0].caution_flag = 0;
    using Ring = std::array<u8, 4>;
    auto ring = [] { return Ring{Attack_Count_Buff[1][0], Attack_Count_Buff[1][1], Attack_Count_Buff[1][2],
                                 Attack_Count_Buff[1][3]}; };
    frames(119);
    EXPECT_EQ(ring(), (Ring{0x22, 255, 255, 255}));
    frame();
    EXPECT_EQ(ring(), (Ring{0, 1, 2, 3}));
    // The 8-bit timer wraps: the quiet resets it again 256 frames on.
    std::memset(Attack_Count_Buff[1], 7, 4);
    frames(255);
    EXPECT_EQ(ring(), (Ring{7, 7, 7, 7}));
    frame();
    EXPECT_EQ(ring(), (Ring{0, 1, 2, 3}));
}

TEST_F(CpuModes, TheChargeCountersFollowTheCorrectedWordByFacing) {
    using Store = std::array<u16, 3>;
    struct Hold {
        const char* what;
        u16 lever;
        int frames;
        Store store;  // down, toward, away
    };
    // Facing right: toward is right (8), away left (4).
    const Hold holds[] = {
        {"down-left", 0x6, 3, {3, 0, 3}},
        {"left", 0x4, 2, {3, 0, 5}},
        {"right", 0x8, 1, {3, 1, 0}},
        {"down", 0x2, 2, {5, 1, 0}},
        {"down, left and right corrected to down-right", 0xE, 1, {6, 2, 0}},
        {"neutral", 0x0, 1, {0, 0, 0}},
    };
    play({cpu_step(P::Wait, {1000})});
    w(1).rl_waza = 1;
    Lever_Store[1][1] = 5;
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.what);
        Lever_LR[1] = h.lever;
        frames(h.frames);
        EXPECT_EQ((Store{Lever_Store[1][0], Lever_Store[1][1], Lever_Store[1][2]}), h.store);
    }
    // A charge held past 65535 frames stays at the top.
    Lever_Store[1][0] = Lever_Store[1][2] = 65534;
    Lever_LR[1] = 0x6;
    frames(3);
    EXPECT_EQ((Store{Lever_Store[1][0], Lever_Store[1][1], Lever_Store[1][2]}), (Store{65535, 0, 65535}));
}

TEST_F(CpuModes, TheLeverHistoryKeepsTheLastTwentyCorrectedWordsNewestFirst) {
    play({cpu_step(P::Wait, {1000})});
    for (u16 k = 0; k < 20; ++k) Resume_Lever[1][k] = static_cast<u16>(100 + k);
    for (u16 lever : {0x2, 0x6, 0xC}) {
        Lever_LR[1] = lever;
        frame();
    }
    EXPECT_EQ(Resume_Lever[1][0], 0x8);  // left and right together: right
    EXPECT_EQ(Resume_Lever[1][1], 0x6);
    EXPECT_EQ(Resume_Lever[1][2], 0x2);
    EXPECT_EQ(Resume_Lever[1][3], 100);
    EXPECT_EQ(Resume_Lever[1][19], 116);
}

}  // namespace
