// The computer's command input frame by frame: motions, dashes and their
// hold, charges, circles, the extra button, character 2's hand-over to the
// hold step, the projectile motion held back and the dash given up; and the
// words of every motion and charge command raising its slot in the
// fighters' recogniser.

#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/shell_list.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/rules/cmd_input.h"
#include "Source/Game/rules/cmd_tables.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/waza_init.h"
#include "cpu_fixture.h"

namespace {

// Fixture for side 1's command steps. Tests place the fighter with as(), give the step to
// command() and read the words by frame; raises() bypasses the script and drives the generators
// and the recogniser directly.
class CpuCommand : public CpuTest {
protected:
    void SetUp() override {
        CpuTest::SetUp();
        // The shell lists are emptied so that a projectile listed by one test cannot affect a dash
        // in another, and family 0 leaves the fighter free to start a command at once.
        Standing_Master_Timer[1] = 100;
        ownFrame(0);
        clear_my_shell_ix(&w(0));
        clear_my_shell_ix(&w(1));
    }
    // Side 1 as character `ch` facing right (rl 1, the opponent at +x) or
    // left.
    static void as(s16 ch, s8 rl) {
        // Both facing fields get the same value, and the opponent goes 50 to that side of side 1
        // at 200. Toward is then 0x8 with rl 1 and 0x4 with rl 0, which the expected words rely
        // on.
        plw[1].player_number = ch;
        names(0, static_cast<u8>(ch));
        w(1).rl_waza = w(1).rl_flag = rl;
        opponentAt(rl ? 250 : 150);
    }
    // Side 1 runs the command step, then a marker shot.
    void command(s16 reaction, u16 tech, u16 power, u16 ex = 0xFFFF) {
        play({cpu_step(P::Command_Attack, {reaction, tech, power, ex}), cpu_step(P::Only_Shot, {kShot})});
    }
    static std::vector<u16> run(int n) { return frames(n); }
    // A live projectile of side 0 at x, listed.
    static void projectileAt(s16 x) {
        const s16 s = pull_effect_work(3);
        EFF_WORK* e = reinterpret_cast<EFF_WORK*>(effect_work(s));
        e->wu.be_flag = 1;
        e->wu.routine_no[1] = 0;
        xy_set_pos(e->wu.xyz[0], x);
        e->my_master = &w(0);
        e->master_id = 0;
        write_my_shell_ix(&w(0), s);
    }
    // The words the generators enter for side 1, from a free fighter with its
    // charge counters at 0, fed to the recogniser: whether slot `slot` rose.
    static bool raises(s16 ch, s32 list, s16 slot, s8 rl) {
        clearCommandInput();
        cmd_sel[1] = static_cast<s8>(list);
        plw[1].player_number = ch;
        My_char[1] = static_cast<u8>(ch);
        Super_Arts[1] = 0;
        w(1).rl_waza = w(1).rl_flag = rl;
        xy_set_pos(w(1).xyz[1], 0);
        cmd_init(&w(1));
        plw[1].permited_koa = 0x2;
        std::memset(Lever_Store[1], 0, sizeof Lever_Store[1]);
        Tech_Address[1] = const_cast<s16*>(command_list(1)[slot]);
        // Steps start at word 12 of a descriptor, and phase 2 is the one that enters elements, so
        // the waiting of the earlier phases is skipped.
        Tech_Index[1] = 12;
        CP_Index[1][1] = 2;
        CP_Index[1][2] = 0;
        Timer_00[1] = 0;
        // The super arts' slots are entered as super arts, art 0 equipped.
        const u16 tech = static_cast<u16>(slot >= 20 && slot < 28 ? 0x8000 | slot : slot);
        // Slot 20, for example, is entered as 0x8014, while slot 29 stays 29. A command whose last
        // element has not come after 200 frames counts as not raised.
        for (int f = 0; f < 200; ++f) {
            // The type is read again in each frame because the generators move Tech_Index on.
            // Their results differ: types 7 and 2 report the last element with 1, the general
            // generator with 0 or less.
            const s16 type = Tech_Address[1][Tech_Index[1]];
            bool last = false;
            if (type == 7) {
                last = Command_Type_06(&w(1), 8, tech) == 1;
            } else if (type == 2) {
                last = Command_Type_01(&w(1)) == 1;
            } else {
                last = Command_Type_00(&w(1), 8, tech, 0xFFFF) <= 0;
            }
            wcp[1].sw_lvbt = Lever_Buff[1];
            waza_check(&w(1));
            if (last) return wcp[1].waza_flag[slot] != 0;
        }
        return false;
    }
    // A command the generators enter as motions, charges and circles: its
    // steps are the recogniser's direction, charge and rotation steps.
    static bool enterable(const s16* d) {
        // The steps are four words long with the type first, and type 28 ends the descriptor; the
        // loop relies on that end mark being there.
        for (s32 at = 12; d[at] != 28; at += 4)
            if (d[at] != 1 && d[at] != 2 && d[at] != 7 && d[at] != 19 && d[at] != 20 && d[at] != 25 && d[at] != 27) return false;
        return true;
    }
};

TEST_F(CpuCommand, AMotionEntersOneElementAFrameWithTheButtonLast) {
    // Character 2's slot 29: down, down-toward, toward; medium punch.
    as(2, 1);
    command(8, 29, 9);
    EXPECT_EQ(run(3), (std::vector<u16>{0x2, 0xA, 0x8 | 0x20}));
    EXPECT_EQ(CP_Index[1][1], 3);
    // The fighter is not in the move: the step ends, the marker follows.
    EXPECT_EQ(run(2), (std::vector<u16>{0, kShot}));
}

TEST_F(CpuCommand, TheStrengthsButtonsAndTheExtraButton) {
    struct Case {
        const char* what;
        u16 power, ex;
        s8 sa_ex;
        u16 last;
    };
    // Strengths 8, 9 and 10 give 0x10, 0x20 and 0x40, and 11 gives all three, 0x70. In these cases
    // the extra button replaces them when it is 0x70 or 0x700 and the ex flag is set.
    const Case cases[] = {
        {"light", 8, 0xFFFF, 0, 0x10},
        {"all three", 11, 0xFFFF, 0, 0x70},
        {"0x70 with ex clear: the strength", 10, 0x70, 0, 0x40},
        {"0x70 with ex set", 10, 0x70, 1, 0x70},
        {"0x700 with ex set", 10, 0x700, 1, 0x700},
        {"-1, a stray strength: the light button", 0xFFFF, 0xFFFF, 0, 0x10},
        {"a stray Ex_Shot with ex set: the strength", 9, 0x40, 1, 0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(2, 0);
        superArt(0, 0, 0, c.sa_ex);
        command(8, 29, c.power, c.ex);
        EXPECT_EQ(run(3), (std::vector<u16>{0x2, 0x6, static_cast<u16>(0x4 | c.last)}));
    }
}

TEST_F(CpuCommand, ADashEntersItsLeversAndHoldsOrWaitsForTheRun) {
    struct Case {
        s16 ch;
        s8 rl;
        u16 tech;
        std::vector<Run> runs;
    };
    // Each run is a number of frames and their word. The lever is pressed for one frame, released
    // for one and pressed for two; the empty run after that is the hold, 10, 20 or 16 frames by
    // character and dash.
    const Case cases[] = {
        {0, 1, 0, {{1, 8}, {1, 0}, {2, 8}, {10, 0}, {1, kShot}}},
        {6, 1, 0, {{1, 8}, {1, 0}, {2, 8}, {20, 0}, {1, kShot}}},
        {1, 0, 1, {{1, 8}, {1, 0}, {2, 8}, {16, 0}, {1, kShot}}},
        // Character 18's second back dash, slot 49, holds as a back dash.
        {18, 0, 49, {{1, 8}, {1, 0}, {2, 8}, {10, 0}, {1, kShot}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        as(c.ch, c.rl);
        command(12, c.tech, 0xFFFF);
        EXPECT_EQ(played(c.runs, {}), expected(c.runs));
    }
    // Without the timed hold: held until the run ends.
    as(0, 0);
    // Code 8 has no timed hold, unlike code 12 above, so running_f decides the end. The three
    // empty frames follow from the event numbers 4 and 7; change them together with the runs.
    command(8, 0, 0xFFFF);
    const std::vector<Run> runs = {{1, 4}, {1, 0}, {2, 4}, {3, 0}, {1, kShot}};
    EXPECT_EQ(played(runs, {{4, [] { plw[1].running_f = 1; }}, {7, [] { plw[1].running_f = 0; }}}),
              expected(runs));
}

TEST_F(CpuCommand, AChargeIsHeldFromTheCounterAlreadyHeld) {
    // Character 1's slot 32: away charged, then toward; heavy kick.
    struct Case {
        const char* what;
        u16 held;
        bool may_charge;
        std::vector<Run> runs;
    };
    // The charge is complete at 44: with 50 on the counter a single away frame precedes the
    // release, and from 0 it takes 44 of them.
    const Case cases[] = {
        {"50 frames held already", 50, true, {{1, 0x4}, {1, 0x8 | 0x400}}},
        {"none held", 0, true, {{44, 0x4}, {1, 0x8 | 0x400}}},
        {"not allowed to charge: held on", 50, false, {{40, 0x4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(1, 1);
        ownFrame(0, 0, 0, c.may_charge ? 0x2 : 0);
        Lever_LR[1] = c.held ? 0x4 : 0;
        Lever_Store[1][2] = c.held;
        command(8, 32, 10);
        EXPECT_EQ(played(c.runs, {}), expected(c.runs));
    }
    // Allowed at last, the charge completes at once.
    plw[1].permited_koa = 0x2;
    // This goes on from the last case of the loop, whose step is still holding with 50 frames
    // stored, so the refused case must stay last.
    EXPECT_EQ(run(2), (std::vector<u16>{0x4, 0x8 | 0x400}));
}

TEST_F(CpuCommand, CheckStoreLeverAdvancesOnAHeldChargeElseBranches) {
    as(1, 1);
    // 44 is the least count that passes and 43 is one short. Charged, the script goes to step
    // index 1; otherwise the third operand, 5, becomes the pattern and the step index is 0.
    Lever_Store[1][2] = 44;
    play({cpu_step(P::Check_Store_Lever, {32, 2, 5}), cpu_step(P::Only_Shot, {kShot})});
    frame();
    EXPECT_EQ(CP_Index[1][0], 1);
    Lever_Store[1][2] = 43;
    play({cpu_step(P::Check_Store_Lever, {32, 2, 5})});
    frame();
    EXPECT_EQ(Pattern_Index[1], 5);
    EXPECT_EQ(CP_Index[1][0], 0);
}

TEST_F(CpuCommand, CharacterSixsSuperArtCirclesTwiceWithArtZero) {
    struct Case {
        s8 art;
        std::vector<u16> words;
    };
    // Art 0 takes two turns, eight words, and art 1 one turn of four the other way round. Both put
    // light punch, 0x10, on the last direction.
    const Case cases[] = {
        {0, {4, 2, 8, 1, 4, 2, 8, 1 | 0x10}},
        {1, {4, 1, 8, 2 | 0x10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.art));
        as(6, 1);
        Super_Arts[1] = c.art;
        command(8, 0x8014, 8);
        EXPECT_EQ(run(static_cast<int>(c.words.size())), c.words);
        EXPECT_EQ(CP_Index[1][1], 3);
    }
    // The last case leaves art 1 equipped in a global, so it is put back to 0.
    Super_Arts[1] = 0;
}

TEST_F(CpuCommand, CharacterTwosHeldSpecialHandsItsButtonsToTheNextStep) {
    // Slot 21: five elements, the button with the last.
    struct Case {
        u16 power;
        u8 step, phase;
        u16 held;
    };
    // Light stays in the command step at phase 3 and holds nothing. Medium and heavy go to step 1
    // with 0x20 or 0x40 left in Lever_LR; heavy enters that step at phase 1 instead of 0.
    const Case cases[] = {{8, 0, 3, 0}, {9, 1, 0, 0x20}, {10, 1, 1, 0x40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        as(2, 0);
        Lever_LR[1] = 0;
        command(8, 0x8015, c.power);
        run(5);
        EXPECT_EQ(CP_Index[1][0], c.step);
        EXPECT_EQ(CP_Index[1][1], c.phase);
        EXPECT_EQ(Lever_LR[1], c.held);
    }
}

TEST_F(CpuCommand, TheProjectileMotionWaitsWhileTowardIsAmongTheLastNineWords) {
    struct Case {
        const char* what;
        s16 ch;
        u16 slot;
        int at;  // where toward was output, newest 0; -1 nowhere
        int waits;
    };
    // The wait is 9 minus the index of toward: index 0 waits nine frames, index 8 one, index 9
    // none. The whole word is compared, so 0x18 does not count as toward.
    const Case cases[] = {
        {"newest", 2, 29, 0, 9},
        {"ninth", 2, 29, 8, 1},
        {"tenth: gone", 2, 29, 9, 0},
        {"toward with a button is not toward", 2, 29, -1, 0},
        {"another slot", 2, 28, 0, 0},
        {"a character without one", 0, 29, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(c.ch, 1);
        std::memset(Resume_Lever[1], 0, sizeof Resume_Lever[1]);
        if (c.at >= 0) Resume_Lever[1][c.at] = 0x8;
        else Resume_Lever[1][0] = 0x8 | 0x10;
        command(8, c.slot, 9);
        // With no wait this runs no frame and compares two empty vectors. Reading the phase before
        // and after the next frame pins the start of the motion to exactly that frame.
        EXPECT_EQ(run(c.waits), std::vector<u16>(static_cast<size_t>(c.waits), 0));
        EXPECT_NE(CP_Index[1][1], 2);
        frame();
        EXPECT_EQ(CP_Index[1][1], 2);
    }
}

TEST_F(CpuCommand, ADashIntoAProjectileFreesTheSideOnItsFirstFrame) {
    struct Case {
        const char* what;
        s8 rl;
        u16 tech;
        s16 x;  // side 1 at 200
        bool freed;
    };
    // The limits belong to the range: 365 - 200 = 165 frees the side and 366 does not; 200 - 60 =
    // 140 frees it and 59, at 141, does not. With rl 0 the two sides swap.
    const Case cases[] = {
        {"forward, in front within 165", 1, 0, 365, true},
        {"forward, in front beyond 165", 1, 0, 366, false},
        {"forward, behind", 1, 0, 100, false},
        {"back, behind within 140", 1, 1, 60, true},
        {"back, behind beyond 140", 1, 1, 59, false},
        {"facing left, forward within 165", 0, 0, 35, true},
        {"facing left, back within 140", 0, 1, 340, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(0, c.rl);
        // The pool and the list are both emptied, so the projectile placed next is the one entry
        // this case can meet.
        effect_work_init();
        clear_my_shell_ix(&w(0));
        projectileAt(c.x);
        command(8, c.tech, 0xFFFF);
        next_be_free_calls = {};
        const u16 word = frame();
        EXPECT_EQ(next_be_free_calls.count, c.freed ? 1u : 0u);
        if (c.freed) {
            EXPECT_EQ(word, 0);
        }
    }
    effect_work_init();
}

TEST_F(CpuCommand, ACommandWaitsForAFrameItMayCancelFrom) {
    struct Case {
        const char* what;
        s16 family;
        u8 type, cancel;
        s16 reaction;
        u16 tech;
        s32 waits;
    };
    // Result 0 starts now and 1 waits. In family 4 the cancel bit must fit the command: 0x2 a
    // dash, 0x20 a special, 0x40 a super art, and 0x8 the code 14.
    const Case cases[] = {
        {"free", 0, 0, 0, 8, 29, 0},
        {"holding a throw", 2, 0, 0, 8, 29, 1},
        {"attacking", 4, 0, 0, 8, 29, 1},
        {"the attack's last frame", 4, 0x40, 0, 8, 29, 0},
        {"a dash, cancel 0x2", 4, 0, 0x2, 8, 0, 0},
        {"a dash, cancel 0x20", 4, 0, 0x20, 8, 0, 1},
        {"a special, cancel 0x20", 4, 0, 0x20, 8, 29, 0},
        {"a special, cancel 0x40", 4, 0, 0x40, 8, 29, 1},
        {"a super art, cancel 0x40", 4, 0, 0x40, 8, 0x8014, 0},
        {"cancel 0x8 for code 14", 4, 0, 0x8, 14, 29, 0},
        {"cancel 0x8 for another code", 4, 0, 0x8, 8, 29, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ownFrame(c.family, c.type, c.cancel);
        Before_Jump[1] = 0;
        EXPECT_EQ(Check_Start_Command_Attack(&w(1), c.reaction, c.tech), c.waits);
    }
    // Just landed from a jump step: allowed once.
    ownFrame(2);
    // Family 2 was refused in the table above, so the flag alone makes the difference here, and
    // asking uses it up.
    Before_Jump[1] = 1;
    EXPECT_EQ(Check_Start_Command_Attack(&w(1), 8, 29), 0);
    EXPECT_EQ(Before_Jump[1], 0);
}

TEST_F(CpuCommand, ASlotOutsideTheListsFreesTheSide) {
    as(2, 0);
    command(8, 56, 9);
    next_be_free_calls = {};
    frame();
    EXPECT_EQ(next_be_free_calls.count, 1u);
    EXPECT_EQ(CP_No[1][0], 1);
}

TEST_F(CpuCommand, EveryMotionChargeAndCircleCommandRaisesItsSlot) {
    int checked = 0;
    for (s32 list = 0; list < 2; ++list)
        for (s16 ch = 0; ch < kCommandCharacters; ++ch)
            for (s16 slot = 0; slot < kCommandSlots; ++slot) {
                // The table must match the number raises() puts into cmd_sel, or the filter would
                // read one list and the input would be made from the other.
                const s16* d = (list ? player_CMD : player_cmd)[ch][slot];
                if (d == dm_cmd_xx || !enterable(d)) continue;
                for (s8 rl = 0; rl < 2; ++rl) {
                    ++checked;
                    EXPECT_TRUE(raises(ch, list, slot, rl)) << "list " << list << " character " << ch << " slot "
                                                            << slot << " rl " << static_cast<int>(rl);
                }
            }
    // raises() leaves its list number and its last words behind, so both are cleared for the tests
    // that follow.
    cmd_sel[1] = 0;
    clearCommandInput();
    // The loop reached the commands at all.
    EXPECT_GT(checked, 0);
}

}  // namespace
