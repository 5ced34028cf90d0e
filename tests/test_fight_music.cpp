// The fight's music decisions, read back from the sound calls they make.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Host/kernel/host_trace.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/fight_music.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/stages/bg_work.h"

namespace {

using Calls = std::vector<std::string>;

// The music code reads and writes game globals and reaches the sound driver through calls that the
// host trace records as text. Each test sets a few globals, runs one decision and compares the
// recorded calls. Taking the trace also empties it, so every take covers the calls since the last
// one.
class FightMusic : public ::testing::Test {
protected:
    void SetUp() override {
        // Index 0 holds a posted tune request and index 1 the state of the fade-in; zero means
        // idle for both.
        BGM_No[0] = BGM_No[1] = 0;
        BGM_Timer[0] = BGM_Timer[1] = 0;
        BGM_Vol = 0;
        Music_Fade = 0;
        Shin_Rashe_BGM = 0;
        PB_Music_Off = 0;
        Play_Type = 0;
        Player_id = 0;
        My_char[0] = 5;
        My_char[1] = 9;
        EM_id = 9;
        Introduce_Boss[0][1] = Introduce_Boss[1][1] = 0;
        // Stage 6 and round 2 are the numbers in the expected "Stage_BGM(6, 2)".
        bg_w.stage = 6;
        Round_num = 2;
        Present_Mode = 1;
        // A match is decided at one win more than this entry, so these values need 2 wins when
        // Play_Type is 0 and 3 when it is 1.
        save_w[1].Battle_Number[0] = 1;
        save_w[1].Battle_Number[1] = 2;
        PL_Wins[0] = PL_Wins[1] = 0;
        Winner_id = 0;
        hostTraceEnable(true);
    }
    // The trace switch is global and would otherwise stay on for the tests that follow.
    void TearDown() override { hostTraceEnable(false); }
};

TEST_F(FightMusic, StageStartChoosesTheTuneAndHoldsItForTheBossEntrance) {
    struct Case {
        u8 play_type;
        s8 em_id;
        u8 player_char;
        bool boss_flag;
        Calls want;
    };
    // Opponent 17 replaces the stage number in the call. Opponent 0, and opponent 1 against
    // character 0, stay silent until the player's boss flag is set; an empty list means that no
    // call was made.
    const Case cases[] = {
        {1, 17, 5, false, {"Stage_BGM(6, 2)"}},  // versus ignores the opponent
        {0, 17, 5, false, {"Stage_BGM(17, 2)"}},
        {0, 0, 5, false, {}},
        {0, 0, 5, true, {"Stage_BGM(6, 2)"}},
        {0, 1, 5, false, {"Stage_BGM(6, 2)"}},
        {0, 1, 0, false, {}},  // character 1 is the boss against character 0
        {0, 1, 0, true, {"Stage_BGM(6, 2)"}},
        {0, 12, 0, false, {"Stage_BGM(6, 2)"}},
    };
    for (const Case& c : cases) {
        Play_Type = c.play_type;
        EM_id = c.em_id;
        // Side 1 is the player here, unlike in the fixture, so the code must index by Player_id to
        // pass.
        Player_id = 1;
        My_char[1] = c.player_char;
        Introduce_Boss[1][1] = c.boss_flag ? static_cast<s8>(0x80) : 0;
        Introduce_Boss[0][1] = c.boss_flag ? 0 : static_cast<s8>(0x80);  // the other side's flag must not count
        Check_Stage_BGM();
        EXPECT_EQ(hostTraceTake(), c.want) << "play " << int(c.play_type) << " em " << int(c.em_id) << " char "
                                           << int(c.player_char) << " flag " << c.boss_flag;
    }
}

TEST_F(FightMusic, PostedRequestIsCarriedOutOnTheNextCallOnly) {
    struct Case {
        u8 request;
        u8 play_type;
        s8 em_id;
        std::string want;
        u8 timer_after;
    };
    // Requests 1 and 2 lead to the stage tune, with the same choice by opponent as above, and 3
    // and 4 to a fixed request. The even ones leave the timer at 1, the odd ones at 0.
    const Case cases[] = {
        {1, 0, 9, "Stage_BGM(6, 2)", 0},  {2, 0, 9, "Stage_BGM(6, 2)", 1},
        {1, 0, 17, "Stage_BGM(17, 2)", 0}, {1, 1, 17, "Stage_BGM(6, 2)", 0},
        {3, 0, 9, "BGM_Request(56)", 0},   {4, 0, 9, "BGM_Request(56)", 1},
    };
    for (const Case& c : cases) {
        Play_Type = c.play_type;
        EM_id = c.em_id;
        BGM_No[0] = c.request;
        BGM_Timer[0] = 1;
        BGM_Control();
        EXPECT_EQ(hostTraceTake(), Calls{c.want}) << "request " << int(c.request);
        EXPECT_EQ(BGM_No[0], 0);
        EXPECT_EQ(BGM_Timer[0], c.timer_after) << "request " << int(c.request);
        // The timer may still be 1 here, so it is the cleared request that keeps the tune from
        // starting twice.
        BGM_Control();
        EXPECT_TRUE(hostTraceTake().empty()) << "request " << int(c.request) << " repeated";
    }
}

TEST_F(FightMusic, RequestIsNotHeldByALongerDelay) {
    BGM_No[0] = 3;
    // Even with 40 in the timer the request goes out on the first call.
    BGM_Timer[0] = 40;
    BGM_Control();
    EXPECT_EQ(hostTraceTake(), Calls{"BGM_Request(56)"});
}

// Runs the fade-in once per frame and returns the volume sent on each frame
// (1 when none was sent) until the fade is idle again.
std::vector<int> run_fade(int frames) {
    std::vector<int> sent;
    for (int f = 0; f < frames; ++f) {
        BGM_Fade_Sub();
        const Calls calls = hostTraceTake();
        EXPECT_LE(calls.size(), 1u);
        // 1 can stand for "none" because the offsets sent run from -128 to 0.
        int level = 1;
        if (!calls.empty()) {
            EXPECT_EQ(std::sscanf(calls[0].c_str(), "SsBgmControl(0, %d)", &level), 1) << calls[0];
        }
        sent.push_back(level);
    }
    return sent;
}

TEST_F(FightMusic, SuperArtDropComesBackToFullOverTwoHundredFiftyFiveFrames) {
    Control_Music_Fade(150);
    EXPECT_EQ(hostTraceTake(), Calls{"SsBgmControl(0, -128)"});

    const std::vector<int> sent = run_fade(420);
    // The drop is held for the 150 frames given, with nothing sent.
    for (int f = 0; f < 150; ++f) ASSERT_EQ(sent[f], 1) << "frame " << f + 1;
    // From frame 151 the offset rises by one every second frame.
    for (int f = 150; f < 405; ++f) ASSERT_EQ(sent[f], -127 + (f - 150) / 2) << "frame " << f + 1;
    EXPECT_EQ(sent[404], 0);
    for (int f = 405; f < 420; ++f) ASSERT_EQ(sent[f], 1) << "frame " << f + 1;
    EXPECT_EQ(BGM_No[1], 0);
    EXPECT_EQ(BGM_Vol, 0);
}

TEST_F(FightMusic, ClosingFadeOutSilencesTheFadeIn) {
    Control_Music_Fade(150);
    hostTraceTake();
    // 200 frames stop the fade 50 frames into its rise, so the flag is raised while volumes are
    // being sent.
    run_fade(200);
    Music_Fade = 1;
    // 205 frames of the fade remain, so 300 are enough to reach its end.
    const std::vector<int> sent = run_fade(300);
    for (int level : sent) ASSERT_EQ(level, 1);
    // The fade still runs to its end, so a later drop starts afresh.
    EXPECT_EQ(BGM_No[1], 0);
    EXPECT_EQ(BGM_Vol, 0);
}

TEST_F(FightMusic, MusicOffArmsNoFadeInButStillDrops) {
    PB_Music_Off = 1;
    Control_Music_Fade(150);
    EXPECT_EQ(hostTraceTake(), Calls{"SsBgmControl(0, -128)"});
    // With no fade-in armed, nothing brings the volume back up after the drop.
    EXPECT_EQ(BGM_No[1], 0);
}

TEST_F(FightMusic, FadeInDelayStaysWithinItsByteCounter) {
    struct Case {
        s16 time;
        int frames_to_rise;
    };
    // Delays are held between 1 and 255: 0 and -5 wait one frame, and 300 waits 255 rather than
    // wrapping to 44 in a byte.
    const Case cases[] = {{150, 150}, {1, 1}, {0, 1}, {-5, 1}, {255, 255}, {300, 255}};
    for (const Case& c : cases) {
        // The case before leaves the fade in its rising state, which has to be cleared before a
        // new delay is armed.
        BGM_No[1] = 0;
        Setup_BGM_Fade_In(c.time);
        int frames = 0;
        // State 1 is the wait before the rise, so the loop counts the delay alone; the limit ends
        // it if the state never changes.
        while (BGM_No[1] == 1 && frames < 1000) {
            BGM_Fade_Sub();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames_to_rise) << "time " << c.time;
        hostTraceTake();
    }
}

TEST_F(FightMusic, ClosingFadeOutOnlyWhenTheMatchIsDecided) {
    struct Case {
        u8 play_type;
        s8 winner;
        u8 wins;
        bool fades;
    };
    const Case cases[] = {
        {0, 0, 1, false}, {0, 0, 2, true}, {0, 1, 3, true},
        {1, 1, 2, false}, {1, 1, 3, true},  // two humans need one more round here
        {0, -1, 3, false},                  // no winner this round
    };
    for (const Case& c : cases) {
        // A raised flag would block the next case's fade-out.
        Music_Fade = 0;
        Play_Type = c.play_type;
        Winner_id = c.winner;
        // Both sides get the same wins, so the last case can be held back only by its winner of
        // -1.
        PL_Wins[0] = PL_Wins[1] = c.wins;
        Check_Fade_Out_BGM(182);
        EXPECT_EQ(hostTraceTake(), c.fades ? Calls{"SsBgmFadeOut(182)"} : Calls{})
            << "play " << int(c.play_type) << " winner " << int(c.winner) << " wins " << int(c.wins);
        EXPECT_EQ(Music_Fade, c.fades ? 1 : 0);
    }
}

TEST_F(FightMusic, ClosingFadeOutStartsOnce) {
    PL_Wins[0] = 2;
    Check_Fade_Out_BGM(182);
    // The match is still decided, but the flag raised by the first call keeps a later one from
    // restarting the fade with another length.
    Check_Fade_Out_BGM(546);
    Check_Fade_Out_BGM(546);
    EXPECT_EQ(hostTraceTake(), Calls{"SsBgmFadeOut(182)"});
}

}  // namespace
