// The computer's follow-up after a guarded, parried or missed attack: the
// wait of its reaction delay, the script chosen by character and distance
// class, and the follow-up script run in mode 4.
#include <vector>

#include "Source/Game/cpu/cpu_follow.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "cpu_fixture.h"
#include "tests/next_draw.h"

namespace {

// Fixture for the path from an attack through the wait in mode 3 to the follow-up script in mode
// 4. The attack's result is written by hand into hf.b.player: 0 missed, 2 hit, 16 guarded.
class CpuFollow : public CpuTest {
protected:
    void SetUp() override {
        CpuTest::SetUp();
        levelZero();
        Standing_Master_Timer[1] = 100;  // no idling is seen
        ownFrame(0);
        w(1).hf.b.player = 0;
    }
    // Side 1 plays character pl, `distance` from the opponent.
    void character(s16 pl, s16 distance) {
        plw[1].player_number = pl;
        names(0, static_cast<u8>(pl));
        // The timer is set after Com_Initialize, so the value given here is the one the test runs
        // with. The opponent stands on the left: a distance of 100 puts it at x 100.
        Com_Initialize(&w(1));
        Standing_Master_Timer[1] = 100;
        opponentAt(static_cast<s16>(200 - distance));
    }
    // Frames until the mode is `mode`, at most `limit`; the words output.
    static std::vector<u16> until(u8 mode, int limit) {
        // The word of the frame that changes the mode is included, so the size is the number of
        // frames run; it is 0 if the mode was already reached. Running into the limit fails the
        // check but still returns the words.
        std::vector<u16> words;
        while (CP_No[1][0] != mode && static_cast<int>(words.size()) < limit) words.push_back(frame());
        EXPECT_EQ(CP_No[1][0], mode);
        return words;
    }
    static bool contains(const std::vector<u16>& words, u16 word) {
        for (u16 v : words)
            if (v == word) return true;
        return false;
    }
};

TEST_F(CpuFollow, SetupWaitsTheReactionDelayPlusOneAndNotesWhetherTheAttackTouched) {
    character(2, 100);
    for (u8 touched : {0, 16}) {
        SCOPED_TRACE(testing::Message() << "attack result " << int(touched));
        w(1).hf.b.player = touched;
        const s8 delay = Reflection_Speed_Unit_Data[2][0][5];  // level 0, draw 5
        // The draw must be set before the call, which takes its delay from the row for character 2
        // and level 0 at that index. The low byte of 0x8102 is 2 and becomes the second entry of
        // CP_No.
        next32(5);
        EXPECT_EQ(Setup_Follow(&w(1), 0x8102), delay);
        EXPECT_EQ(CP_No[1][0], 3);
        EXPECT_EQ(CP_No[1][1], 2);  // the code's low byte
        EXPECT_EQ(CP_No[1][2], touched ? 1 : 0);
        EXPECT_EQ(CP_No[1][3], 0);
        EXPECT_EQ(Timer_00[1], delay + 1);
    }
}

TEST_F(CpuFollow, TheScriptIsTheDistanceClassForCharacterTwoAndZeroForTheOthers) {
    struct Case {
        s16 pl;
        bool by_class;
    };
    // 13 to 19 have no tables of their own and read character 0's.
    const Case cases[] = {{0, false}, {2, true}, {5, false}, {9, false}, {12, false}, {13, false}, {19, false}};
    for (const Case& c : cases) {
        plw[1].player_number = c.pl;
        for (u8 code = 0; code < 8; ++code)
            for (u8 touched = 0; touched < 2; ++touched)
                for (s16 area = 0; area < 4; ++area)
                    for (s16 draw = 0; draw < 32; draw += 5) {
                        SCOPED_TRACE(testing::Message() << "character " << c.pl << " code " << int(code) << " touched "
                                                        << int(touched) << " class " << area << " draw " << draw);
                        CP_No[1][1] = code;
                        CP_No[1][2] = touched;
                        Area_Number[1] = area;
                        next32(draw);
                        Decide_Follow_Menu(&w(1));
                        EXPECT_EQ(Pattern_Index[1], c.by_class ? area : 0);
                        // The draw is still taken although it does not change the script, so the
                        // order of later random numbers depends on it.
                        EXPECT_EQ(Rnd, draw);
                    }
    }
}

TEST_F(CpuFollow, CharacterTwosMissInClassOneWaitsThenPunchesIntoItsSpecial) {
    character(2, 100);  // class 1: 55 to 127
    play({cpu_step(P::Normal_Attack, {0, 0x10}), cpu_step(P::Only_Shot, {marker(7)})});
    EXPECT_TRUE(contains(until(3, 60), 0x10));
    EXPECT_EQ(CP_No[1][2], 0);  // missed
    // The timer is read on entering mode 3, and mode 4 must follow after exactly that many frames.
    // Class 1 then selects script 1, starting at step 0.
    const s16 wait = Timer_00[1];
    EXPECT_GE(wait, 1);
    EXPECT_EQ(until(4, 100).size(), static_cast<size_t>(wait));
    EXPECT_EQ(Pattern_Index[1], 1);
    EXPECT_EQ(CP_Index[1][0], 0);
    // Punch 0x20, then on to the special move's step.
    const std::vector<u16> words = [] {
        std::vector<u16> out;
        while (CP_Index[1][0] == 0 && out.size() < 60) out.push_back(frame());
        return out;
    }();
    EXPECT_TRUE(contains(words, 0x20));
    // The marker belongs to the first script, which the miss has cut short, so it must not appear.
    EXPECT_FALSE(contains(words, marker(7)));
    EXPECT_EQ(CP_No[1][0], 4);
    EXPECT_EQ(CP_Index[1][0], 1);
    // The special move's command step enters its command.
    std::vector<u16> command;
    while (CP_No[1][0] == 4 && CP_Index[1][1] < 2 && command.size() < 30) command.push_back(frame());
    EXPECT_EQ(CP_No[1][0], 4);
    EXPECT_GE(CP_Index[1][1], 2);
}

TEST_F(CpuFollow, CharactersFiveAndNineFollowWithThreeNormalsThenAreFree) {
    for (s16 pl : {5, 9}) {
        for (s16 distance : {40, 100, 150}) {
            SCOPED_TRACE(testing::Message() << "character " << pl << " distance " << distance);
            character(pl, distance);
            w(1).hf.b.player = 16;  // guarded
            play({cpu_step(P::Normal_Attack, {1, 0x10})});
            until(3, 60);
            EXPECT_EQ(CP_No[1][2], 1);
            // The guarded result has already been noted in CP_No, so clearing it here does not
            // change the follow-up being waited for.
            w(1).hf.b.player = 0;
            until(4, 100);
            EXPECT_EQ(Pattern_Index[1], 0);
            const std::vector<u16> words = until(1, 200);
            std::vector<u16> pressed;
            for (u16 v : words)
                if (v) pressed.push_back(v);
            EXPECT_EQ(pressed, (std::vector<u16>{0x10, 0x20, 0x200}));
        }
    }
}

TEST_F(CpuFollow, AFollowCodeAttackThatHitsGoesOnWithItsScript) {
    character(2, 100);
    play({cpu_step(P::Normal_Attack, {0, 0x10}), cpu_step(P::Only_Shot, {marker(7)})});
    // The miss test plays this same script and never sees the marker; here the hit lets it go on
    // to its second step, and the side stays in mode 2.
    w(1).hf.b.player = 2;  // hit
    std::vector<u16> words;
    for (int f = 0; f < 60 && !contains(words, marker(7)); ++f) words.push_back(frame());
    EXPECT_TRUE(contains(words, 0x10));
    EXPECT_TRUE(contains(words, marker(7)));
    EXPECT_EQ(CP_No[1][0], 2);
}

TEST_F(CpuFollow, TheFollowUpScriptsPassTheStepCheck) {
    // The four scripts answer to the distance classes 0 to 3. The count and the step number are
    // asserted, as the code below indexes with them, down to steps - 1.
    ASSERT_EQ(Follow02_Tbl.scripts, 4);
    for (u16 n = 0; n < Follow02_Tbl.scripts; ++n) {
        const CPU_SCRIPT& script = Follow02_Tbl.script[n];
        ASSERT_GT(script.steps, 0);
        EXPECT_EQ(script.step[script.steps - 1].prim, P::End_Pattern) << "script " << n;
        for (u16 k = 0; k < script.steps; ++k) {
            char why[64] = "";
            EXPECT_TRUE(cpu_check_step(script.step[k], why, sizeof why)) << "script " << n << " step " << k << ": " << why;
        }
    }
}

TEST_F(CpuFollow, AFollowUpNumberPastTheTableRunsScriptTwo) {
    character(0, 100);
    CP_No[1][0] = 4;
    // The table ends at 3, so 7 is replaced by 2 and the side stays in mode 4 instead of leaving
    // it.
    Pattern_Index[1] = 7;
    std::memset(CP_Index[1], 0, sizeof CP_Index[1]);
    frame();
    EXPECT_EQ(Pattern_Index[1], 2);
    EXPECT_EQ(CP_No[1][0], 4);
}

}  // namespace
