// The computer opponent's control steps frame by frame, its random branch,
// the switch to another script, the distance measures and the start-up
// check of the step tables.
#include <array>

#include "cpu_fixture.h"

namespace {

// Side 1 is the computer's side in these tests and side 0 its opponent. The class adds nothing to
// CpuTest; it only gives the tests their group name.
class CpuSteps : public CpuTest {};

// Each case lists its output as runs of equal words, and the test unrolls them into one word per
// frame. A step that ends a frame early or late fails just as a wrong word does.
TEST_F(CpuSteps, ControlStepsOutputTheirWordsForTheirFrames) {
    struct Run {
        // How many frames in a row the word is output: {4, 0xA} stands for four frames of 0xA.
        int frames;
        u16 word;
    };
    struct Case {
        const char* what;
        u16 held;  // Lever_LR as the script starts
        Script script;
        std::vector<Run> runs;
    };
    // Side 1 faces left: back is right (8). The watches see the opponent
    // idle, never long enough to answer it.
    Standing_Master_Timer[1] = 120;
    // Lever_On and Lever_Off use no frame of their own, while a wait of n lasts n + 1 frames. So
    // Wait(3) gives four words 0xA (back 8 plus down 2), and Branch_Wait_Area, taking its second
    // value 2, gives three words 0. Only_Shot replaces the held lever for its frame instead of
    // adding to it: the word is 0x440, not 0x44A.
    const Case cases[] = {
        {"Lever_On(1, 2) holds down-back through the wait; Lever_Off runs the next step in its frame", 0,
         {cpu_step(P::Lever_On, {1, 2}), cpu_step(P::Wait, {3}), cpu_step(P::Lever_Off, {}),
          cpu_step(P::Only_Shot, {0x100}), cpu_step(P::Wait, {2})},
         {{4, 0xA}, {1, 0x100}, {3, 0}}},
        // Distance 50 is class 1 for character 3: the second time.
        {"Branch_Wait_Area releases a held lever", 0xA,
         {cpu_step(P::Branch_Wait_Area, {1, 2, 3, 4}), cpu_step(P::Wait, {1})},
         {{3, 0}, {2, 0xA}}},
        {"Only_Shot presses its word alone", 0,
         {cpu_step(P::Lever_On, {1, 2}), cpu_step(P::Only_Shot, {0x440}), cpu_step(P::Wait, {1})},
         {{1, 0x440}, {2, 0xA}}},
        {"Lever_On(1, -1) holds back only", 0, {cpu_step(P::Lever_On, {1, -1}), cpu_step(P::Wait, {1})}, {{2, 0x8}}},
        {"Look(10) watches 11 frames", 0, {cpu_step(P::Look, {10}), cpu_step(P::Only_Shot, {0x10})},
         {{11, 0}, {1, 0x10}}},
        {"Look(10) crouched watches 61 frames", 0x2, {cpu_step(P::Look, {10}), cpu_step(P::Only_Shot, {0x10})},
         {{61, 0x2}, {1, 0x10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play(c.script);
        // Set after play and before the first frame, so this is the lever the first step finds.
        Lever_LR[1] = c.held;
        std::vector<u16> words;
        for (const Run& r : c.runs) words.insert(words.end(), r.frames, r.word);
        EXPECT_EQ(frames(static_cast<int>(words.size())), words);
        // The expected words stop with the last step's last frame. The mode has to be 2 still,
        // because a script's end shows only on the frame after.
        EXPECT_EQ(CP_No[1][0], 2);  // the script still runs
    }
}

// The arguments are the mode to branch to, four menus and the row of the odds. Going once through
// the 16 possible draws gives the exact share of each menu, with no statistics involved.
TEST_F(CpuSteps, ARandomSelectOfTypeThreeTakesItsMenusByTheDraw) {
    setScript(CPU_ATTACK, 3, 0, {cpu_step(P::Com_Random_Select, {2, 10, 11, 12, 13, 3})});
    install();
    // Ties a play mode to the index and the table its draws come from, so that the test can place
    // the right stream before each draw.
    struct Stream {
        u8 play_mode;
        s16* index;
        const std::array<s16, 64>* table;
    };
    // In normal play the computer draws from the base stream, in a replay
    // from its own.
    for (const Stream s : {Stream{0, &Random_ix16, &random_tbl_16}, Stream{3, &Random_ix16_com, &random_tbl_16_com}}) {
        SCOPED_TRACE(testing::Message() << "Play_Mode " << int{s.play_mode});
        Play_Mode = s.play_mode;
        std::array<int, 4> taken = {};
        // Each value from 0 to 15 is drawn once, so the four counts have to add up to 16.
        for (s16 v = 0; v < 16; ++v) {
            s16 at = 0;
            while ((*s.table)[at] != v) ++at;
            *s.index = static_cast<s16>(at - 1);  // the stream advances, then reads
            // The frame before has moved the side into the menu it drew, so the selecting script
            // is entered afresh for each value.
            enter(CPU_ATTACK, 0);
            // The branch's first step runs at once.
            const u16 word = frame();
            // The word shows which menu was taken: the comparison adds 1 to the one counter whose
            // marker matches, and 0 to the others.
            for (u16 k = 0; k < 4; ++k) taken[k] += word == marker(10 + k);
        }
        EXPECT_EQ(taken, (std::array<int, 4>{5, 8, 2, 1}));
        // The part after the loop has to run in normal play again.
        Play_Mode = 0;
    }
    // Menu 255 ends the script: on the next frame, the lever held on both.
    setScript(CPU_ATTACK, 3, 0, {cpu_step(P::Com_Random_Select, {2, 255, 255, 255, 255, 3})});
    install();
    enter(CPU_ATTACK, 0);
    Lever_LR[1] = 0x2;
    EXPECT_EQ(frame(), 0x2);
    EXPECT_EQ(CP_No[1][0], 2);
    EXPECT_EQ(frame(), 0x2);
    EXPECT_EQ(CP_No[1][0], 1);
}

TEST_F(CpuSteps, AnotherMenuSwitchesTheModeScriptAndStepOnly) {
    // A filler that is neither 0 nor one of the values written below makes a stray clearing or
    // store visible in the comparison.
    forEachCpuState([](void* p, size_t n) { std::memset(p, 0x33, n); });
    const std::vector<u8> before = cpuState();
    Next_Another_Menu(&w(1), 6, 40);
    EXPECT_EQ(CP_No[1][0], 6);
    EXPECT_EQ(Pattern_Index[1], 40);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(CP_Index[1][k], 0);
    // Put back, nothing else differs.
    CP_No[1][0] = 0x33;
    // Pattern_Index holds two bytes, so its filler is 0x3333, where a single byte has 0x33.
    Pattern_Index[1] = 0x3333;
    std::memset(CP_Index[1], 0x33, 4);
    EXPECT_TRUE(cpuState() == before);
    // To the free mode: the sub-steps cleared and the held lever out.
    Next_Another_Menu(&w(1), 1, 40);
    EXPECT_EQ((std::array<u8, 4>{CP_No[1][0], CP_No[1][1], CP_No[1][2], CP_No[1][3]}),
              (std::array<u8, 4>{1, 0, 0, 0}));
    // Mode 1 takes no script: the 40 passed in is not stored and the filler stays.
    EXPECT_EQ(Pattern_Index[1], 0x3333);
    EXPECT_EQ(Lever_Buff[1], Lever_LR[1]);
}

// Ck_Distance stores the distance only, Ck_Distance_Lv also puts the direction in Lever_Buff, and
// Ck_Distance_LvJ puts the direction with up (1) added in Lever_Pool.
TEST_F(CpuSteps, DistancesTakeTheIntegerPartsAndClassesIncludeTheirThresholds) {
    struct Case {
        s16 x;
        // The low 16 bits of the opponent's position. They must not count: 150 with 0xFFFF is
        // almost 151, yet its distance from 200 is 50, not 49.
        u16 fraction;
        s16 distance;
        u16 lever, jump;  // toward the opponent's side
    };
    // Side 1 stands at 200.
    for (const Case c : {Case{200, 0, 0, 4, 5}, Case{150, 0xFFFF, 50, 4, 5}, Case{260, 0x8000, 60, 8, 9}}) {
        SCOPED_TRACE(testing::Message() << "opponent at " << c.x);
        opponentAt(c.x);
        xy_set_low(w(0).xyz[0], c.fraction);
        Ck_Distance(&w(1));
        EXPECT_EQ(PL_Distance[1], c.distance);
        // An impossible distance, so the check below passes only if Ck_Distance_Lv stores the
        // distance itself.
        PL_Distance[1] = -1;
        Ck_Distance_Lv(&w(1));
        EXPECT_EQ(Lever_Buff[1], c.lever);
        EXPECT_EQ(PL_Distance[1], c.distance);
        Ck_Distance_LvJ(&w(1));
        EXPECT_EQ(Lever_Pool[1], c.jump);
    }
    const s16 limits[3] = {47, 119, 183};
    std::memcpy(Separate_Area[1], limits, sizeof limits);
    // A distance belongs to the first class whose threshold is not below it: 47 is still class 0,
    // 48 is class 1, and anything over 183 is class 3.
    for (const std::array<s16, 2> c : {std::array<s16, 2>{47, 0}, {48, 1}, {119, 1}, {120, 2}, {183, 2}, {184, 3}}) {
        PL_Distance[1] = c[0];
        EXPECT_EQ(Ck_Area(&w(1)), c[1]) << "distance " << c[0];
    }
    EXPECT_EQ(Ck_Distance_XX(30000, -30000), 5536);  // 60000 wraps to -5536
    EXPECT_EQ(Ck_Distance_XX(-5, 5), 10);
}

// A good step stands before the bad one, so the message has to name step 1, not merely the start
// of the script. Each case then checks the log, the installed table and what the side does when it
// runs the emptied script.
TEST_F(CpuSteps, TheStartUpCheckEmptiesABadScriptAndSaysWhere) {
    struct Case {
        const char* what;
        CpuTableKind kind;
        CPU_STEP bad;
    };
    const Case cases[] = {
        {"a wrong argument count", CPU_ATTACK, cpu_step(P::Wait, {10, 2})},
        {"no such primitive", CPU_ATTACK, CPU_STEP{P::Count, 0, 0, {}}},
        {"a branch to mode 3", CPU_ATTACK, cpu_step(P::Next_Another_Menu, {3, 0})},
        {"random row 6", CPU_ATTACK, cpu_step(P::Com_Random_Select, {2, 0, 0, 0, 0, 6})},
        {"exit rule 9", CPU_PASSIVE, cpu_step(P::EM_Term, {0, 0, 9, 2, 0})},
        {"ETC_Term rule 10", CPU_PASSIVE, cpu_step(P::ETC_Term, {10, 2, 0})},
        {"a held attack of 1 frame", CPU_ATTACK, cpu_step(P::Normal_Attack_SP, {8, 0x10, 1})},
        {"M_Lv on Only_Shot", CPU_ATTACK, cpu_step(P::Only_Shot, {0x10}, 0x1)},
        {"M_Lv on Normal_Attack's reaction", CPU_PASSIVE, cpu_step(P::Normal_Attack, {0, 0x10}, 0x1)},
    };
    plw[1].player_number = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string where = std::string("cpu patterns: character 5 mode ") + (c.kind == CPU_ATTACK ? "2" : "6") +
                                  " script 1 step 1: ";
        // Cases of the same kind produce the same beginning of a message and the log keeps the
        // earlier ones, so only the increase by one proves anything.
        const size_t said = count(log(), where);
        setScript(c.kind, 5, 1, {cpu_step(P::Lever_On, {1, 2}), c.bad});
        EXPECT_EQ(install(), 1);
        EXPECT_EQ(count(log(), where), said + 1) << log();
        const CPU_TABLE& t = cpu_installed_table(c.kind, 5);
        // An assertion that stops the test, because scripts 1 and 2 are indexed next.
        ASSERT_EQ(t.scripts, 16);
        EXPECT_EQ(t.script[1].steps, 0);
        // The neighbouring script keeps its step: only the bad script is emptied.
        EXPECT_EQ(t.script[2].steps, 1);
        // Run, it frees the side in its first frame.
        enter(c.kind, 1);
        Lever_LR[1] = 0x2;
        EXPECT_EQ(frame(), 0x2);
        EXPECT_EQ(CP_No[1][0], 1);
        // Puts a good script back, so that the next case's install again counts one bad script.
        setScript(c.kind, 5, 1, shot(marker(1)));
    }
    char why[96];
    // The accepted side of the limits above: row 5 where 6 is refused, exit rule 8 where 9 is,
    // ETC_Term rule 9 where 10 is, an attack held 2 frames where 1 is too short, and mask 0x2 on
    // Normal_Attack where 0x1 is refused.
    for (const CPU_STEP& s : {cpu_step(P::Next_Another_Menu, {8, 0}), cpu_step(P::Com_Random_Select, {2, 0, 0, 0, 0, 5}),
                              cpu_step(P::EM_Term, {0, 0, 8, 1, 0}), cpu_step(P::ETC_Term, {9, 6, 0}),
                              cpu_step(P::Lever_Attack_SP, {8, 0, 0x10, 2}),
                              cpu_step(P::Normal_Attack, {0, 0x10}, 0x2), cpu_step(P::Lever_On, {1, -1})})
        EXPECT_TRUE(cpu_check_step(s, why, sizeof why)) << cpu_prim_name(s.prim) << ": " << why;
    // The stand-in set passes whole.
    EXPECT_EQ(cpu_install_tables(Pattern_Tbl, Passive_Tbl), 0);
}

}  // namespace
