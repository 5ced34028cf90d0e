// The computer opponent's range code, the waiting step EM_Term and the
// exit and situational conditions, frame by frame against fighters set by
// hand.
#include <functional>

#include "Source/Game/cpu/cpu_term.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/Manage.h"
#include "cpu_fixture.h"
#include "tests/cpu_selection_tables.h"

namespace {

constexpr u16 kShot = 0x10;  // the step after the tested one
constexpr u16 kBranchMenu = 5;

class CpuTerms : public CpuTest {
protected:
    void SetUp() override {
        CpuTest::SetUp();
        kept_.keep(super_arts);
        kept_.keep(Break_Into_CPU);
        for (s16 side = 0; side < 2; ++side) {
            plw[side].sa = &super_arts[side];
            super_arts[side] = PLW_SUPER_ARTS{};
            heightOf(side, 0);
        }
        names(kAttacker, kAttacker);
        Break_Into_CPU = 0;
        // The reaction test is not what these steps are about.
        Pierce_Menu[1] = 1;
        tables_.install();
    }
    void TearDown() override {
        cpu_install_selection(nullptr);
        kept_.restore();
        CpuTest::TearDown();
    }

    static u16 branchWord() { return marker(kBranchMenu); }
    // The tested step, then a shot; its branch is attack script 5.
    void playStep(CPU_STEP step) { play({step, cpu_step(P::Only_Shot, {kShot})}); }
    static CPU_STEP waitFor(s16 exit, s16 range_x = 0x7FFF, s16 range_y = -1) {
        return cpu_step(P::EM_Term, {range_x, range_y, exit, 2, kBranchMenu});
    }

    struct Event {
        int at;
        std::function<void()> act;
    };
    struct Left {
        int frame;  // from 1; 0 while it still waits
        u16 word;
    };
    // The frame on which the step is left, by its next step or its branch.
    static Left leave(int limit, const std::vector<Event>& events = {}) {
        for (int f = 1; f <= limit; ++f) {
            for (const Event& e : events)
                if (e.at == f) e.act();
            const u16 word = frame();
            if (word == kShot || word == branchWord()) return {f, word};
        }
        return {0, 0};
    }
    static void art(s16 side, s8 ok, s16 kind) {
        super_arts[side].ok = ok;
        super_arts[side].kind_of_arts = kind;
    }

    KeptGlobals kept_;
    CpuSelectionTables tables_;
};

TEST_F(CpuTerms, RangeCodesAndTheirSpeedAndReachConditions) {
    using Test = s32 (*)(WORK*, s16, s16);
    struct Case {
        const char* what;
        Test test;
        s16 value, range;
        s16 own_vy, em_vy;
        u8 human_char;
        s8 human_side;
        s32 holds;
    };
    const Case cases[] = {
        {"-1 at 0", Check_Term_Sub, 0, -1, 0, 0, 0, 0, 1},
        {"-1 at 32767", Check_Term_Sub, 32767, -1, 0, 0, 0, 0, 1},
        {"within 80 at 80", Check_Term_Sub, 80, s16(0x8050), 0, 0, 0, 0, 1},
        {"within 80 at 81", Check_Term_Sub, 81, s16(0x8050), 0, 0, 0, 0, 0},
        {"beyond 80 at 80", Check_Term_Sub, 80, 80, 0, 0, 0, 0, 1},
        {"beyond 80 at 79", Check_Term_Sub, 79, 80, 0, 0, 0, 0, 0},
        {"within 0 only at 0", Check_Term_Sub, 1, s16(0x8000), 0, 0, 0, 0, 0},
        {"_Y within 64: the opponent rising", Check_Term_Sub_Y, 40, s16(0x8040), 0, 1, 0, 0, 0},
        {"_Y: its speed 0", Check_Term_Sub_Y, 40, s16(0x8040), 0, 0, 0, 0, 1},
        {"_Y: falling", Check_Term_Sub_Y, 40, s16(0x8040), 0, -3, 0, 0, 1},
        {"_Y: a beyond range takes no speed", Check_Term_Sub_Y, 40, 40, 0, 5, 0, 0, 1},
        {"Com_Add_Y: own rising", Check_Com_Add_Y, 30, s16(0x8040), 2, 0, 0, 0, 0},
        {"Com_Add_Y: hanging", Check_Com_Add_Y, 30, s16(0x8040), 0, 0, 0, 0, 0},
        {"Com_Add_Y: falling", Check_Com_Add_Y, 30, s16(0x8040), -1, 0, 0, 0, 1},
        {"Com_Add_Y: a beyond range takes no speed", Check_Com_Add_Y, 30, 20, 2, 0, 0, 0, 1},
        {"_Air against character 1: 120", Check_Term_Sub_Air, 120, s16(0x8058), 0, 0, 1, 0, 1},
        {"_Air against character 1: 121", Check_Term_Sub_Air, 121, s16(0x8058), 0, 0, 1, 0, 0},
        {"_Air against character 0: 88", Check_Term_Sub_Air, 88, s16(0x8058), 0, 0, 0, 0, 1},
        {"_Air against character 0: 89", Check_Term_Sub_Air, 89, s16(0x8058), 0, 0, 0, 0, 0},
        {"_Air: a beyond range is not widened", Check_Term_Sub_Air, 87, 88, 0, 0, 1, 0, 0},
        {"_Air: the human side's character even when it is the computer's", Check_Term_Sub_Air, 120, s16(0x8058), 0,
         0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heightOf(1, 0, c.own_vy);
        heightOf(0, 0, c.em_vy);
        // The other side plays character 0, with no correction.
        names(c.human_side == 0 ? c.human_char : 0, c.human_side == 1 ? c.human_char : 0, c.human_side);
        EXPECT_EQ(c.test(&w(1), c.value, c.range), c.holds);
    }
}

}  // namespace
