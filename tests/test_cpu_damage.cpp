// The computer while hit: entering the damage mode, the recovery and
// wake-up draws by level, the wake-up attack's command, the stun mash and
// the float mode's air moves.
#include <vector>

#include "Source/Game/cpu/cpu_damage.h"
#include "Source/Game/cpu/cpu_guard.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/rules/cmd_tables.h"
#include "cpu_fixture.h"
#include "tests/next_draw.h"

namespace {

constexpr u16 kDownBack = kBack | kDown;

// Fixture for side 1 while hit. hurt() sets what the fighter is doing and inMode() where the
// computer's own state machine stands; the tests combine the two freely and then watch how CP_No
// moves.
class CpuDamage : public CpuTest {
protected:
    void SetUp() override {
        CpuTest::SetUp();
        levelZero();
        // These globals are saved before any test writes them and put back in TearDown, ahead of
        // the base class's own clean-up. A further global changed by a test here needs the same
        // treatment unless the base fixture covers it.
        kept_.keep(Demo_Flag);
        kept_.keep(piyori_type);
        kept_.keep(super_arts);
        w(1).rl_waza = 0;
        plw[1].py = &piyori_type[1];
        piyori_type[1].flag = 0;
        plw[1].uot_cd_ok_flag = 0;
        plw[1].caution_flag = 0;
        plw[1].sa = &super_arts[1];
        Attack_Flag[1] = 0;
    }
    void TearDown() override {
        kept_.restore();
        CpuTest::TearDown();
    }
    // Side 1 in its damage family: that state and step, that frame type.
    static void hurt(s16 state, s16 step = 1, u8 type = 0) {
        // Family 1 is the damage family. The tests use state 4 for an ordinary hit, 8 for a launch
        // or knock-down and 25 for the stun; step 0 means that the state has not begun yet.
        w(1).routine_no[1] = 1;
        w(1).routine_no[2] = state;
        w(1).routine_no[3] = step;
        w(1).cg_type = type;
    }
    // Side 1 in mode 10 (11) at that sub-routine and phase.
    static void inMode(u8 mode, u8 sub, u8 phase = 0) {
        // CP_No holds mode, sub-routine and phase in that order. The fourth entry is cleared too,
        // so nothing from an earlier case carries over.
        CP_No[1][0] = mode;
        CP_No[1][1] = sub;
        CP_No[1][2] = phase;
        CP_No[1][3] = 0;
    }
    // Making side 1 weak takes both values, Demo_Flag 0 and Weak_PL 1; the other setting changes
    // both back.
    static void demoWeakSide(bool weak) {
        Demo_Flag = weak ? 0 : 1;
        Weak_PL = weak ? 1 : 0;
    }
    // The frames (from 1) of n whose word is `word`.
    static std::vector<int> framesWith(int n, u16 word) {
        // The whole word must match, so a lever pressed together with another direction or a
        // button is not counted. All n frames are run in any case.
        std::vector<int> at;
        for (int f = 1; f <= n; ++f)
            if (frame() == word) at.push_back(f);
        return at;
    }

private:
    KeptGlobals kept_;
};

TEST_F(CpuDamage, AHitEntersTheDamageModeUnlessGuardingCounteringOrUnhurt) {
    struct Case {
        const char* what;
        s16 family;
        u8 mode;
        s8 counter, guard_flag;
        bool enters;
    };
    const Case cases[] = {
        {"hit while free", 1, 1, 0, 0, true},
        {"hit while attacking", 1, 2, 0, 0, true},
        {"not hurt", 0, 1, 0, 0, false},
        {"a counter from guard", 1, 2, 2, 0, false},
        {"a guard's stun", 1, 7, 0, 0, false},
        {"a projectile guard's stun", 1, 9, 0, 0, false},
        {"a guard step", 1, 2, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hurt(4);
        // The family is written after hurt(), which sets it to 1, so the unhurt case really has
        // family 0. Sub-routine 3 and phase 2 are there to show that entering clears them.
        w(1).routine_no[1] = c.family;
        inMode(c.mode, 3, 2);
        Counter_Attack[1] = c.counter;
        Guard_Flag[1] = c.guard_flag;
        Receive_Flag[1] = 1;
        EXPECT_EQ(Check_Damage(&w(1)), c.enters ? 1 : 0);
        if (c.enters) {
            EXPECT_EQ((std::vector<u8>(CP_No[1], CP_No[1] + 4)), (std::vector<u8>{10, 0, 0, 0}));
            EXPECT_EQ(Receive_Flag[1], 0);
            EXPECT_EQ(Lever_Buff[1], kDown);
            EXPECT_EQ(Guard_Flag[1], 0);
        } else {
            EXPECT_EQ(CP_No[1][0], c.mode);
        }
    }
    // From the free mode the entering frame crouches.
    hurt(4);
    inMode(1, 0);
    // The last case of the loop leaves Guard_Flag at 1, which would keep the side out of the
    // damage mode.
    Counter_Attack[1] = Guard_Flag[1] = 0;
    EXPECT_EQ(frame(), kDown);
    EXPECT_EQ(CP_No[1][0], 10);
}

TEST_F(CpuDamage, AnOrdinaryHitHoldsDownBackUntilTheFighterRecoversThenFrees) {
    hurt(4);  // no blow-away state
    inMode(10, 0);
    EXPECT_EQ(frame(), kDownBack);
    EXPECT_EQ(CP_No[1][1], 1);
    // Guard type 2 is the crouching one, so the word stays down-back while the fighter is hurt.
    // Family 0 then stands for the recovery, and one frame later the side is back in mode 1.
    cpu_set_guard_type(&w(1), 2);
    EXPECT_EQ(frame(), kDownBack);
    w(1).routine_no[1] = 0;
    frame();
    EXPECT_EQ(CP_No[1][0], 1);
}

TEST_F(CpuDamage, TheRecoveryIsDrawnByRowAndLevelAndCharacterNineteenNeverRecovers) {
    struct Case {
        s16 character;
        s16 clock;  // 0 level 0, 1000 level 7
        bool weak;
        s16 last_recovering;  // the highest draw that recovers, -1 none
    };
    // The draw runs from 0 to 31 and recovers up to the given value: 3 means 4 draws of 32, 21
    // means 22 and 23 means 24. The weak side gets the level 0 value in spite of the clock.
    const Case cases[] = {
        {3, 0, false, 3},  {3, 1000, false, 21}, {0, 1000, false, 23},
        {19, 1000, false, -1}, {3, 1000, true, 3},  // the weak demo side at level 0
    };
    for (const Case& c : cases) {
        plw[1].player_number = c.character;
        Control_Time = c.clock;
        demoWeakSide(c.weak);
        // The draws lie on both sides of each limit, 3 and 4, 21 and 22, 23 and 24, with the two
        // ends of the range added, so a limit moved by one is noticed.
        for (s16 r : {0, 3, 4, 21, 22, 23, 24, 31}) {
            SCOPED_TRACE(testing::Message() << "character " << c.character << " clock " << c.clock << " draw " << r);
            hurt(8, 0);  // launched
            inMode(10, 0);
            next32(r);
            EXPECT_EQ(frame(), kDownBack);
            EXPECT_EQ(CP_No[1][2], 1);
            EXPECT_EQ(Receive_Flag[1], r <= c.last_recovering ? 1 : 0);
        }
    }
    // Recovering, the side presses down alone once the fighter may.
    hurt(8, 1);
    inMode(10, 1);
    // Guard type 1 gives back without down while the fighter may not recover yet. Once
    // uot_cd_ok_flag is set, back is dropped and down goes out by itself.
    cpu_set_guard_type(&w(1), 1);
    Receive_Flag[1] = 1;
    EXPECT_EQ(frame(), kBack);
    plw[1].uot_cd_ok_flag = 1;
    EXPECT_EQ(frame(), kDown);
}

TEST_F(CpuDamage, AtWakeUpLevelZeroFourInThirtyTwoDoNothingFourAttackTheRestGuard) {
    struct Case {
        s16 clock;  // 0 level 0, 900 level 3
        bool weak;
        int nothing, attack, guard;
    };
    const Case cases[] = {{0, false, 4, 4, 24}, {900, false, 1, 4, 27}, {900, true, 4, 4, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "clock " << c.clock << (c.weak ? " weak side" : ""));
        Control_Time = c.clock;
        demoWeakSide(c.weak);
        int counts[10] = {};
        // All 32 draws are gone through once, so the counts are exact shares and not samples;
        // those of a case must add up to 32. They are indexed by the sub-routine chosen: 1
        // nothing, 5 attack, 6 guard.
        for (s16 r = 0; r < 32; ++r) {
            hurt(8, 1);  // the knock-down's step has begun
            inMode(10, 0, 1);
            next32(r);
            frame();
            EXPECT_EQ(CP_No[1][2], 0);
            ++counts[CP_No[1][1]];
        }
        EXPECT_EQ(counts[1], c.nothing);
        EXPECT_EQ(counts[5], c.attack);
        EXPECT_EQ(counts[6], c.guard);
    }
    // Until the step begins the recovery is drawn again.
    hurt(8, 0);
    // With the step still 0 the sub-routine stays 0 and the phase falls back from 1 to 0, which is
    // where the recovery is drawn.
    inMode(10, 0, 1);
    frame();
    EXPECT_EQ(CP_No[1][1], 0);
    EXPECT_EQ(CP_No[1][2], 0);
}

TEST_F(CpuDamage, TheWakeUpAttackTakesItsPairOrForTheSuperArtTheArtsCommand) {
    const s16 pl = 3;
    plw[1].player_number = pl;
    Control_Time = 800;  // level 2: its last pair asks for the super art
    // A level has four pairs of command and strength, and draw k takes words 2k and 2k + 1. Draw 3
    // therefore reads word 6, where 255 stands for the super art.
    const u16* pairs = Get_Up_Action_Tech_Data[pl][2];
    ASSERT_EQ(pairs[6], 255);
    struct Case {
        const char* what;
        s16 draw;
        s8 ok;
        s16 art;
        u8 command, power;
    };
    // A super art that is ready takes its command from the art's own data. If it is not ready, the
    // command of pair 0 is used, but with strength 8 and not that pair's own strength.
    const Case cases[] = {
        {"an ordinary pair", 1, 1, 0, static_cast<u8>(pairs[2]), static_cast<u8>(pairs[3])},
        {"the super art, ready", 3, 1, 1, static_cast<u8>(super_arts_data[pl][1].ix[0]), 8},
        {"the super art, not ready", 3, 0, 1, static_cast<u8>(pairs[0]), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        superArt(c.art, c.ok);
        hurt(8, 1, 12);  // where a wake-up attack may be entered
        inMode(10, 5);
        next32(c.draw);
        EXPECT_EQ(frame(), kDownBack);
        EXPECT_EQ(CP_No[1][2], 1);
        EXPECT_EQ(CP_Index[1][0], c.command);
        EXPECT_EQ(CP_Index[1][7], c.power);
    }
    // Stunned on the floor, the mash takes over; up before the frame, the
    // side leaves.
    hurt(25, 1);
    inMode(10, 5);
    frame();
    EXPECT_EQ(CP_No[1][1], 9);
    hurt(8, 1);
    w(1).routine_no[1] = 0;
    inMode(10, 5);
    frame();
    EXPECT_EQ(CP_No[1][0], 1);
}

TEST_F(CpuDamage, ArtsCommandsAndWakeUpSlotsAreOnesTheCharactersHold) {
    EXPECT_EQ(Arts_Super_Name_Data[8][2], -1);
    for (s16 c : {0, 6, 14, 19}) EXPECT_EQ(Arts_Super_Name_Data[c][0], 0) << c;
    for (s16 c = 0; c < 20; ++c) {
        for (s16 l = 0; l < 4; ++l) {
            int supers = 0;
            for (s16 k = 0; k < 4; ++k) {
                const u16 cmd = Get_Up_Action_Tech_Data[c][l][2 * k];
                const u16 power = Get_Up_Action_Tech_Data[c][l][2 * k + 1];
                if (cmd == 255) {
                    ++supers;
                    continue;
                }
                SCOPED_TRACE(testing::Message() << "character " << c << " level " << l << " pair " << k);
                // The slot is in the low byte, so higher bits may be set: 1053 is 0x41D, and 0x1D
                // is slot 29. Strengths 8 to 11 are light, medium, heavy and all three buttons.
                EXPECT_GE(cmd & 0xFF, 28);
                EXPECT_LE(cmd & 0xFF, 32);
                EXPECT_NE(player_cmd[c][cmd & 0xFF], dm_cmd_xx);
                EXPECT_GE(power, 8);
                EXPECT_LE(power, 11);
            }
            EXPECT_EQ(supers, l >= 2 ? 1 : 0);
            // Pair 0 stands in for the super art: never 255 itself.
            EXPECT_NE(Get_Up_Action_Tech_Data[c][l][0], 255);
        }
    }
    EXPECT_EQ(Get_Up_Action_Tech_Data[5][0][0], 1053);
}

TEST_F(CpuDamage, TheWakeUpCommandIsEnteredThenTheMoveRunsToItsEnd) {
    // Character 7's slot 31 too: its case that ends the step belongs to
    // the standing command alone.
    const struct {
        s16 pl;
        u16 slot;
    } cases[] = {{3, 28}, {7, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pl);
        const s16 pl = c.pl;
        plw[1].player_number = pl;
        const u16 slot = c.slot;
        const s16* desc = player_cmd[pl][slot];
        hurt(8, 1, 12);
        inMode(10, 5, 1);
        CP_Index[1][0] = slot;
        CP_Index[1][7] = 9;  // medium
        CP_Index[1][1] = 0;
        // A value other than 0 is planted here so that the check after the first frame proves the
        // set-up clears it.
        CP_Index[1][2] = 3;  // left by a charge step the hit cut short
        // Phase 0 sets up; then one descriptor element a frame, the button on
        // the last, which completes the input.
        EXPECT_EQ(frame(), kDownBack);
        EXPECT_EQ(Rapid_Index[1], 0x110);
        EXPECT_EQ(CP_Index[1][2], 0);
        int elements = 0;
        // The limit of 12 ends the loop if the input never completes, and the phase check after it
        // then fails instead of the test hanging.
        while (CP_No[1][2] == 1 && elements < 12) {
            frame();
            ++elements;
        }
        EXPECT_EQ(CP_No[1][2], 2);
        EXPECT_EQ(CP_Index[1][0], slot);
        EXPECT_EQ(Tech_Address[1], desc);
        int steps = 0;
        // The loop looks one step ahead, so it counts the steps before the last one. A descriptor
        // with three steps gives 2, and the input must then have taken 2 + 1 = 3 frames.
        for (const s16* e = desc + 12; e[4] != 28 && steps < 12; e += 4) ++steps;
        EXPECT_EQ(elements, steps + 1);
        const u16 button = Lever_Pool[1];
        EXPECT_NE(button & 0xFF0, 0);
        // The move: its end frame presses the button again; standing and
        // unthreatened the side leaves.
        ownFrame(4, 0);
        EXPECT_EQ(frame(), kDownBack);
        ownFrame(4, 64);
        EXPECT_EQ(frame(), button);
        EXPECT_EQ(CP_No[1][0], 10);
        ownFrame(0, 0);
        // The side is standing now, but its own caution_flag still holds it in mode 10; clearing
        // the flag is what lets it leave.
        plw[1].caution_flag = 1;
        frame();
        EXPECT_EQ(CP_No[1][0], 10);
        plw[1].caution_flag = 0;
        frame();
        EXPECT_EQ(CP_No[1][0], 1);
    }
}

TEST_F(CpuDamage, ACommandWithNoDescriptorEntersNothingAndWaitsUntilTheSideStands) {
    hurt(8, 1, 12);
    inMode(10, 5, 1);
    CP_Index[1][0] = 255;  // pair 0 held 255 as well
    CP_Index[1][7] = 8;
    CP_Index[1][1] = 0;
    EXPECT_EQ(frame(), kDownBack);
    // The input never completes, so the guard is held for as long as the fighter is down. After it
    // stands, the side needs two frames to reach mode 1.
    EXPECT_EQ(frames(3), (std::vector<u16>(3, kDownBack)));
    w(1).routine_no[1] = 0;
    w(1).cg_type = 0;
    frame();
    frame();
    EXPECT_EQ(CP_No[1][0], 1);
}

TEST_F(CpuDamage, TheWakeUpGuardHoldsItsKindUntilUpAndTheAttackIsOver) {
    for (u8 sub : {6, 7, 8}) {
        SCOPED_TRACE(sub);
        hurt(8, 1);
        inMode(10, sub);
        frame();
        // Sub-routines 6, 7 and 8 set guard types 0, 1 and 2, and type 2 alone adds down to back.
        // The first frame sets the type, so the word is checked in the second.
        EXPECT_EQ(Guard_Type[1], sub - 6);
        EXPECT_EQ(frame(), sub == 8 ? kDownBack : kBack);
        w(1).cg_type = 64;
        // Both signs of an attack are raised, Attack_Flag and the opponent's caution_flag.
        // Clearing the second is enough to free the side, although Attack_Flag is still 1.
        Attack_Flag[1] = 1;
        plw[0].caution_flag = 1;
        frame();
        EXPECT_EQ(CP_No[1][0], 10);
        plw[0].caution_flag = 0;
        frame();
        EXPECT_EQ(CP_No[1][0], 1);
    }
}

TEST_F(CpuDamage, TheStunMashAlternatesRightAndLeftEveryTimer01Frames) {
    struct Case {
        s16 clock;  // 0 level 0, 1000 level 7
        bool weak;
        s16 draw;
        s16 every;
    };
    const Case cases[] = {{1000, false, 0, 8}, {1000, false, 2, 7}, {1000, false, 15, 7},
                          {0, false, 0, 18},   {1000, true, 7, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "clock " << c.clock << " draw " << c.draw);
        Control_Time = c.clock;
        demoWeakSide(c.weak);
        piyori_type[1].flag = 1;
        hurt(25, 0);
        inMode(10, 0);
        frame();
        EXPECT_EQ(CP_No[1][1], 9);
        // The stun's step not begun yet: nothing.
        EXPECT_EQ(frame(), 0);
        // The draw is set before the frame that begins the mash, since that frame loads Timer_01
        // from it. It outputs nothing itself; the first press comes one frame later.
        w(1).routine_no[3] = 1;
        next16(c.draw);
        EXPECT_EQ(frame(), 0);
        EXPECT_EQ(Timer_01[1], c.every);
        // The window covers three presses. With a timer of 8 it is 17 frames long: 0x8 at index 0,
        // 0x4 at 8 and 0x8 at 16, all others empty.
        const int n = 1 + 2 * c.every;
        const std::vector<u16> words = frames(n);
        std::vector<u16> want(n, 0);
        want[0] = 0x8;
        want[c.every] = 0x4;
        want[2 * c.every] = 0x8;
        EXPECT_EQ(words, want);
        // Out of the stun, the side leaves.
        w(1).routine_no[1] = 0;
        frame();
        EXPECT_EQ(CP_No[1][0], 1);
    }
}

TEST_F(CpuDamage, TheFloatDrawIsByLevelWithNoWeakSideValue) {
    struct Case {
        s16 clock;  // 0 level 0, 900 level 3
        bool weak;
        int counts[3];
    };
    const Case cases[] = {{0, false, {16, 0, 0}}, {900, false, {5, 8, 3}}, {900, true, {5, 8, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "clock " << c.clock << (c.weak ? " weak side" : ""));
        Control_Time = c.clock;
        demoWeakSide(c.weak);
        // There is room for sub-routines 0 to 2, the ones these draws can give; the 16 draws
        // spread over them, for example 5 + 8 + 3 at level 3. A draw that led to 3 would need a
        // larger array.
        int counts[3] = {};
        for (s16 r = 0; r < 16; ++r) {
            inMode(10, 5, 2);
            Passive_Flag[1] = 1;
            next16(r);
            Next_Be_Float(&w(1));
            EXPECT_EQ(CP_No[1][0], 11);
            EXPECT_EQ(CP_No[1][2], 0);
            EXPECT_EQ(Passive_Flag[1], 0);
            ++counts[CP_No[1][1]];
        }
        EXPECT_EQ(std::vector<int>(counts, counts + 3), std::vector<int>(c.counts, c.counts + 3));
    }
}

TEST_F(CpuDamage, TheAirRecoveryPressesLightPunchThenFollowsTheFighter) {
    hurt(8, 1);
    inMode(11, 1);
    EXPECT_EQ(frame(), 0x10);
    EXPECT_EQ(frame(), kDown);  // still hurt: the damage mode entered
    EXPECT_EQ(CP_No[1][0], 10);
    inMode(11, 1, 1);
    // Phase 1 follows the fighter's family: 1 goes to the damage mode, 0 to the free mode, and 2
    // leaves the side where it is.
    w(1).routine_no[1] = 2;  // neither hurt nor free (nor thrown): nothing
    frame();
    EXPECT_EQ(CP_No[1][0], 11);
    w(1).routine_no[1] = 0;
    frame();
    EXPECT_EQ(CP_No[1][0], 1);
}

TEST_F(CpuDamage, TheAirMovesPressOnTheFirstAndFifthFramesThenEveryThird) {
    for (u8 sub : {2, 3}) {
        SCOPED_TRACE(sub);
        const u16 lever = sub == 2 ? kToward : kBack;
        hurt(8, 1);
        inMode(11, sub);
        // After the press in frame 14 the next regular one would be in frame 17, so the lever seen
        // in frame 15 below comes from the landing.
        EXPECT_EQ(framesWith(14, lever), (std::vector<int>{1, 5, 8, 11, 14}));
        // Landed: freed, and the lever still pressed in that frame.
        w(1).routine_no[1] = 0;
        EXPECT_EQ(frame(), lever);
        EXPECT_EQ(CP_No[1][0], 1);
    }
}

}  // namespace
