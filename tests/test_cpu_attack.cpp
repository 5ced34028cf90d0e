// The computer opponent's ground attack steps frame by frame: when the
// fighter may start, the held lever, the delay, the press, the held
// attacks' hold, and the press that became a throw.
#include "cpu_fixture.h"

namespace {

class CpuAttack : public CpuStepTest {
protected:
    // Side 1 at the start of phase 1 with `delay` frames left before the
    // press (and an 18-frame hold for the held attacks).
    static Event delayed(s8 delay) {
        return {1, [delay] {
                    CP_Index[1][1] = 1;
                    Combo_Speed[1] = delay;
                    Timer_00[1] = 18;
                }};
    }
    struct Case {
        const char* what;
        CPU_STEP step;
        std::vector<Event> events;
        std::vector<Run> runs;
    };
    // Each case's step followed by a marker shot, from a free fighter.
    void check(const Case& c) {
        SCOPED_TRACE(c.what);
        ownFrame(0);
        w(1).hf.b.player = 0;
        Lever_LR[1] = Lever_Squat[1] = 0;
        play({c.step, cpu_step(P::Only_Shot, {kShot})});
        EXPECT_EQ(played(c.runs, c.events), expected(c.runs));
        EXPECT_EQ(CP_No[1][0], 2);
    }
    static constexpr u16 kShot = 0x800;
};

TEST_F(CpuAttack, AnAttackStartsFromAFreeFrameOrThroughItsCancelWindow) {
    struct Case {
        const char* what;
        s16 family;
        u8 type, cancel;
        u16 koa;
        s16 reaction;
        s32 normal, lever;  // 1: may not start yet
    };
    const Case cases[] = {
        {"not attacking", 0, 0, 0, 0, 8, 0, 0},
        {"in an attack", 4, 0, 0, 0, 8, 1, 1},
        {"on its last frame (type 64)", 4, 64, 0, 0, 8, 0, 0},
        {"in the cancel window", 4, 0, 0x4, 0, 8, 0, 0},
        {"in the code-14 window, for another code", 4, 0, 0x8, 0, 13, 1, 0},
        {"in the code-14 window, for code 14", 4, 0, 0x8, 0, 14, 0, 0},
        {"a link allowed", 4, 0, 0, 0x10, 8, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ownFrame(c.family, c.type, c.cancel, c.koa);
        EXPECT_EQ(Check_Start_Normal_Attack(&w(1), c.reaction), c.normal);
        EXPECT_EQ(Check_Start_Lever_Attack(&w(1)), c.lever);
    }
}

// Side 1 faces left: away is 8, toward 4. The fighter is free unless an
// event says otherwise, so the follow-up decision (code 8) moves on in the
// frame after the press.
TEST_F(CpuAttack, NormalAttackHoldsItsLeverThroughTheWaitAndThePress) {
    const Case cases[] = {
        {"crouching: down-back from the first frame, kept in the press and after it",
         cpu_step(P::Normal_Attack, {8, 0x12}),
         {{1, [] { ownFrame(4); }},
          {4, [] { ownFrame(4, 64); }},
          {5, [] { ownFrame(4); }},
          {7, [] { w(1).hf.b.player = 2; }}},
         {{3, 0xA}, {1, 0x1A}, {3, 0xA}, {1, kShot}}},
        {"standing: a held lever dropped, pressed in the start frame once free",
         cpu_step(P::Normal_Attack, {8, 0x10}),
         {{1, [] {
               ownFrame(4);
               Lever_LR[1] = 0x2;
           }},
          {3, [] { ownFrame(4, 0, 0x4); }},
          {4, [] { ownFrame(0); }}},
         {{2, 0}, {1, 0x10}, {1, 0}, {1, kShot}}},
        {"a delay of 3: the press on its third frame", cpu_step(P::Normal_Attack, {8, 0x10}), {delayed(3)},
         {{2, 0}, {1, 0x10}, {1, 0}, {1, kShot}}},
    };
    // The crouching attack moves on only once its hit is seen.
    for (const Case& c : cases) check(c);
}

TEST_F(CpuAttack, HeldAttacksOutputTheirWordTimeLessOneFrames) {
    const Case cases[] = {
        {"Normal_Attack_SP(18): 17 frames of the word, none on the 18th, the decision on the 19th",
         cpu_step(P::Normal_Attack_SP, {8, 0x12, 18}), {}, {{17, 0x12}, {1, 0}, {1, 0}, {1, kShot}}},
        {"Lever_Attack_SP(18): the press with the lever, the hold without",
         cpu_step(P::Lever_Attack_SP, {8, 0, 0x100, 18}), {}, {{1, 0x104}, {16, 0x100}, {1, 0}, {1, 0}, {1, kShot}}},
        {"Normal_Attack_SP's delay holds the last hold's crouch", cpu_step(P::Normal_Attack_SP, {8, 0x10, 18}),
         {delayed(3), {1, [] { Lever_Squat[1] = 2; }}}, {{2, 0x2}, {17, 0x10}, {1, 0}, {1, 0}, {1, kShot}}},
        {"Lever_Attack_SP's delay is silent", cpu_step(P::Lever_Attack_SP, {8, 1, 0x12, 18}),
         {delayed(2), {1, [] { Lever_LR[1] = 0x2; }}}, {{1, 0}, {1, 0x1A}, {16, 0x12}, {1, 0}, {1, 0}, {1, kShot}}},
    };
    const u16 squat_after[] = {2, 0, 0, 2};
    for (size_t k = 0; k < std::size(cases); ++k) {
        check(cases[k]);
        EXPECT_EQ(Lever_Squat[1], squat_after[k]) << cases[k].what;
    }
}

TEST_F(CpuAttack, LeverAttackPressesWithItsLeverAndAThrowHoldsTheOpponent) {
    // Forward with light punch and light kick; silent while it waits.
    check({"not a throw: the decision follows the press", cpu_step(P::Lever_Attack, {8, 0, 0x110}),
           {{1, [] {
                ownFrame(4);
                Lever_LR[1] = 0xA;
            }},
            {3, [] { ownFrame(4, 0, 0x8); }},
            {4, [] { ownFrame(0); }}},
           {{2, 0}, {1, 0x114}, {1, 0}, {1, kShot}}});
    check({"after a delay", cpu_step(P::Lever_Attack, {8, 1, 0x110}), {delayed(2)}, {{1, 0}, {1, 0x118}, {1, 0}, {1, kShot}}});
    play({cpu_step(P::Lever_Attack, {8, 0, 0x110})});
    EXPECT_EQ(frame(), 0x114);
    ownFrame(2);
    Turn_Over[1] = Pierce_Menu[1] = 1;
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(CP_No[1][0], 15);
    EXPECT_EQ(CP_No[1][1] | CP_No[1][2] | CP_No[1][3], 0);
    EXPECT_EQ(Turn_Over[1] | Pierce_Menu[1], 0);
}

TEST_F(CpuAttack, AdjustAttackStandsAgainstPosture32AndCrouchesAgainstAnyOther) {
    struct Posture {
        u8 status;
        u16 squat;
    };
    for (const Posture& p : {Posture{0, 2}, Posture{32, 0}, Posture{33, 2}}) {
        SCOPED_TRACE(testing::Message() << "posture " << int(p.status));
        w(0).pat_status = p.status;
        // The held lever is left alone until the press, then becomes the
        // attack's height; the delay adds the away lever of a crouched hold.
        check({"from a busy frame", cpu_step(P::Adjust_Attack, {8, 0x10}),
               {{1, [] {
                    ownFrame(4);
                    Lever_LR[1] = 0x8;
                }},
                {2, [] { ownFrame(0); }}},
               {{1, 0}, {1, u16(0x10 | p.squat)}, {1, p.squat}, {1, kShot}}});
        EXPECT_EQ(Lever_LR[1], p.squat);
        check({"after a delay", cpu_step(P::Adjust_Attack, {8, 0x10}),
               {delayed(2), {1, [] {
                                 Lever_LR[1] = 0x2;
                                 Lever_Squat[1] = 0x2;
                             }}},
               {{1, 0xA}, {1, u16(0x18 | p.squat)}, {1, p.squat}, {1, kShot}}});
    }
}

}  // namespace
