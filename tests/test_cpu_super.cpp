// The computer opponent's super-art steps: which art a step performs and
// when, the gauge branches, character 2's charged special (its charge
// script and its release) and character 9's art scripts.
#include <functional>
#include <vector>

#include "cpu_fixture.h"
#include "tests/next_draw.h"

namespace {

// Fixes one more piece of state on top of CpuTest, so that the words in these tests come from the
// super-art steps and not from a reaction to the opponent.
class CpuSuper : public CpuTest {
protected:
    void SetUp() override {
        // The base goes first, so that its own preparation cannot overwrite the timer set here.
        CpuTest::SetUp();
        // The watches see the opponent idle, never long enough to answer it.
        Standing_Master_Timer[1] = 120;
    }
};

// SA_Term(5, 6, 7, Term_No) then Only_Shot(0x800), side 1 at 200 holding
// down, the opponent on its left.
TEST_F(CpuSuper, AnArtIsPerformedOnlyWhenItsCharacterAllowsIt) {
    // The three outcomes differ in their first word: the art script's marker, 0x800 from the next
    // step, or the held lever 0x2. One frame is enough to tell them apart.
    enum Result {
        Performed,  // its script runs in this frame
        Skipped,    // the next step runs in this frame
        Passed,     // the held lever, and the next step in the next frame
    };
    // The defaults describe an art that is performed: character 3, art 0, gauge ready, full
    // vitality, opponent at distance 0 on the floor. A case names only what it changes, so a
    // different result comes from that change.
    struct Case {
        const char* what;
        s16 pl = 3;
        s16 art = 0;
        s8 ok = 1, mp = 0;
        u8 metamorphose = 0;
        // The script number given for art 1. The value 0xFFFF stands for no script.
        u16 sa1 = 6;
        u16 term = 0;
        s16 distance = 0;
        s16 height = 0;
        s16 vital = 160;
        Result result = Performed;
    };
    // Term_No is a distance limit. With bit 0x8000 the art needs at least that distance: 32832 is
    // 0x8000 + 64, so 63 skips and 64 performs. Without the bit it needs at most that distance:
    // 127 performs and 128 skips. This is the other way round from EM_Term's range codes. 65535
    // asks for at least 32767, so distance 0 skips. Which art is tested depends on the character:
    // art 1 for character 1, art 0 for 6, art 2 for 14.
    const Case cases[] = {
        {.what = "a ready art runs its script", .art = 1},
        {.what = "mp alone will do", .ok = 0, .mp = 1},
        {.what = "an empty gauge", .art = 2, .ok = 0, .result = Passed},
        {.what = "a transformed fighter", .metamorphose = 1, .result = Passed},
        {.what = "no script for the art", .art = 1, .sa1 = 0xFFFF, .result = Passed},
        {.what = "an art past 2", .art = 3, .result = Passed},
        {.what = "an art below 0", .art = -1, .result = Passed},
        {.what = "character 8 never performs art 0", .pl = 8, .art = 0, .vital = 10, .result = Skipped},
        {.what = "character 8 never performs art 1", .pl = 8, .art = 1, .vital = 10, .result = Skipped},
        {.what = "character 8's art 2 at half vitality", .pl = 8, .art = 2, .vital = 80},
        {.what = "character 8's art 2 above half", .pl = 8, .art = 2, .vital = 81, .result = Skipped},
        {.what = "32832 skips art 1 nearer than 64", .pl = 1, .art = 1, .term = 32832, .distance = 63,
         .result = Skipped},
        {.what = "32832 at 64", .pl = 1, .art = 1, .term = 32832, .distance = 64},
        {.what = "127 at 127", .pl = 1, .art = 1, .term = 127, .distance = 127},
        {.what = "127 skips art 1 farther than 127", .pl = 1, .art = 1, .term = 127, .distance = 128,
         .result = Skipped},
        {.what = "Term_No 0 at distance 0", .pl = 1, .art = 1, .term = 0, .distance = 0},
        {.what = "Term_No 0 skips at 1", .pl = 1, .art = 1, .term = 0, .distance = 1, .result = Skipped},
        {.what = "Term_No 65535 skips at 0", .pl = 1, .art = 1, .term = 65535, .distance = 0, .result = Skipped},
        {.what = "Term_No 65535 leaves art 0 alone", .pl = 1, .art = 0, .term = 65535, .distance = 0},
        {.what = "character 5 while the opponent is 16 up", .pl = 5, .height = 16, .result = Skipped},
        {.what = "character 5 at 15 up", .pl = 5, .height = 15},
        {.what = "character 6 tests art 0's range", .pl = 6, .art = 0, .term = 100, .distance = 101, .result = Skipped},
        {.what = "character 14 tests art 2's range", .pl = 14, .art = 2, .term = 100, .distance = 101,
         .result = Skipped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every field of the case is written on each pass, so nothing is left over from the case
        // before.
        plw[1].player_number = c.pl;
        plw[1].metamorphose = c.metamorphose;
        w(1).vital_new = c.vital;
        superArt(c.art, c.ok, c.mp);
        // The opponent stands to the left of 200: a distance of 127 puts it at 73.
        opponentAt(static_cast<s16>(200 - c.distance));
        opponentAir(c.height, 0);
        play({cpu_step(P::SA_Term, {5, c.sa1, 7, c.term}), cpu_step(P::Only_Shot, {0x800})});
        Lever_LR[1] = 0x2;
        // The arguments of SA_Term in the order of the arts, so the art number indexes them.
        const u16 scripts[3] = {5, c.sa1, 7};
        switch (c.result) {
        case Performed:
            // Only this outcome reads scripts by the art number. The cases with art -1 and 3
            // expect Passed and do not come here.
            EXPECT_EQ(frame(), marker(scripts[c.art]));
            EXPECT_EQ(Pattern_Index[1], scripts[c.art]);
            break;
        case Skipped: EXPECT_EQ(frame(), 0x800); break;
        case Passed: EXPECT_EQ(frames(2), (std::vector<u16>{0x2, 0x800})); break;
        }
    }
}

// SA_Term's last argument chooses the script for this character's art 1. With 0 the draw decides,
// 0 to 6 giving script 100 and 7 to 15 script 0; with 30, script 30 runs.
TEST_F(CpuSuper, CharacterNinesArtOneRunsScript100InSevenDrawsOfSixteenAndScriptZeroOtherwise) {
    plw[1].player_number = 9;
    superArt(1, 1);
    // Out of the way of script 0, where the bound sends 101 to 103.
    setScript(CPU_ATTACK, 9, 50, {cpu_step(P::SA_Term, {5, 6, 7, 0})});
    setScript(CPU_ATTACK, 9, 51, {cpu_step(P::SA_Term, {5, 6, 7, 30})});
    install();
    for (s16 v = 0; v < 16; ++v) {
        // The draw is fixed just before the frame that uses it, and once per value, so the seven
        // in sixteen is counted exactly.
        next16(v);
        enter(CPU_ATTACK, 50);
        EXPECT_EQ(frame(), v < 7 ? marker(100) : marker(0)) << "draw " << v;
    }
    enter(CPU_ATTACK, 51);
    EXPECT_EQ(frame(), marker(30));
}

// The step takes two frames. In the first the side outputs nothing, stores the cue and the request
// and picks the charge script; in the second that script gives its first word.
TEST_F(CpuSuper, CharacterTwosArtTwoChargesTheSpecialForTheRequestOrByDistance) {
    plw[1].player_number = 2;
    superArt(2, 1);
    // The marker scripts have to reach 60, the highest number expected below. Script 55 is
    // replaced only afterwards, so that the markers do not cover it.
    markers(CPU_ATTACK, 2, 61);
    setScript(CPU_ATTACK, 2, 55, {cpu_step(P::Setup_TALVOR_LEVEL, {})});
    // Art 2's argument is the release cue.
    play({cpu_step(P::SA_Term, {5, 6, 0x0A, 58})});
    EXPECT_EQ(frame(), 0);
    // The last argument, 58, is the request, and it is the script that runs in the next frame.
    EXPECT_EQ(TALVOR_No[1], 58);
    EXPECT_EQ(TALVOR_Term[1], 0x0A);
    EXPECT_EQ(frame(), marker(58));

    struct Case {
        s16 distance, draw;
        u16 script;
    };
    // The fixture's classes end at 47, 119 and 183.
    for (const Case c : {Case{0, 6, 56}, Case{0, 7, 57}, Case{200, 1, 56}, Case{200, 2, 57}, Case{200, 15, 60}}) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << " draw " << c.draw);
        opponentAt(static_cast<s16>(200 - c.distance));
        play({cpu_step(P::SA_Term, {5, 6, 0x0A, 0})});
        // Fixed after play, directly before the frame that draws.
        next16(c.draw);
        frame();
        // The script is already chosen after the first frame, although its word comes only with
        // the second.
        EXPECT_EQ(Pattern_Index[1], c.script);
        EXPECT_EQ(frame(), marker(c.script));
        EXPECT_EQ(TALVOR_No[1], 0);
    }
}

// The argument pair is the mode and script to branch to, here attack script 9. A ready Check_SA or
// Check_EX spends a frame on the held lever, while a full gauge lets Check_SA_Full run the next
// step in its own frame.
TEST_F(CpuSuper, GaugeBranchesGoOnWhenReadyAndBranchInTheFrameWhenNot) {
    struct Case {
        const char* what;
        CpuPrim prim;
        s8 ok, ex;
        u16 koa;
        std::vector<u16> words;
    };
    // In the failing cases the other two gauge signs are set, so a step that read the wrong one
    // would go on instead of branching. 0xBF is every bit of the low byte except 0x40.
    const Case cases[] = {
        {"Check_SA on a ready gauge", P::Check_SA, 1, 0, 0, {0x2, 0x800}},
        {"Check_SA on an empty gauge", P::Check_SA, 0, 1, 0x40, {marker(9)}},
        {"Check_EX on ex", P::Check_EX, 0, 1, 0, {0x2, 0x800}},
        {"Check_EX without ex", P::Check_EX, 1, 0, 0x40, {marker(9)}},
        {"Check_SA_Full on a full gauge", P::Check_SA_Full, 0, 0, 0x40, {0x800}},
        {"Check_SA_Full without bit 0x40", P::Check_SA_Full, 1, 1, 0xBF, {marker(9)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        superArt(0, c.ok, 0, c.ex);
        plw[1].permited_koa = c.koa;
        play({cpu_step(c.prim, {2, 9}), cpu_step(P::Only_Shot, {0x800})});
        Lever_LR[1] = 0x2;
        EXPECT_EQ(frames(static_cast<int>(c.words.size())), c.words);
    }
}

// Side 1 attacking in the charge animation, holding 0x40, then
// Only_Shot(0x800).
TEST_F(CpuSuper, TheChargeIsHeldUntilItsCueThenLetGo) {
    struct Case {
        const char* what;
        u8 cue;
        u16 power;
        // Changes the fighters just ahead of the given frame, so that this frame already sees the
        // change.
        std::function<void(int)> before;  // each frame, from 1
        std::vector<u16> words;
    };
    // The frame number is captured by value, because the inner function is called long after
    // attackOn has returned.
    auto attackOn = [](int at) { return [at](int f) { plw[0].caution_flag = f >= at; }; };
    // In the counted case cg_ix is 6 on frame 4; with cgd_type 2 that is the charge's frame 3,
    // which equals the power, and the word is 0 on frame 5. With power 255, even a cg_ix of 1200
    // lets nothing go.
    const Case cases[] = {
        {"an attack with 0x9: let go at once, the next step when the move ends", 0x9, 255,
         [](int f) {
             plw[0].caution_flag = f >= 2;
             if (f == 4) w(1).cg_type = 64;
         },
         {0x40, 0x40, 0, 0, 0x800}},
        {"0x8 alone is not asked while held", 0x8, 255, attackOn(2), {0x40, 0x40, 0x40, 0x40}},
        {"the charge's frame 3 at Power_Level 3", 0, 3, [](int f) { w(1).cg_ix = static_cast<s16>(2 * (f - 1)); },
         {0x40, 0x40, 0x40, 0x40, 0}},
        {"255 is never counted", 0, 255, [](int) { w(1).cg_ix = 1200; }, {0x40, 0x40, 0x40}},
        {"another animation is not the charge", 0, 3, [](int) { w(1).char_index = 12; }, {0x40, 0x40, 0x40}},
        {"a move over at once", 0, 3, [](int) { w(1).routine_no[1] = 0; }, {0, 0x800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases change the move, the animation and its position, so the charge is set up anew each
        // time.
        w(1).routine_no[1] = 4;
        w(1).cg_type = 0;
        w(1).now_koc = 8;
        w(1).char_index = 13;
        w(1).cgd_type = 2;
        w(1).cg_ix = 0;
        TALVOR_Term[1] = c.cue;
        play({cpu_step(P::Push_Shot, {c.power}), cpu_step(P::Only_Shot, {0x800})});
        Lever_LR[1] = 0x40;
        std::vector<u16> words;
        for (int f = 1; f <= static_cast<int>(c.words.size()); ++f) {
            c.before(f);
            words.push_back(frame());
        }
        EXPECT_EQ(words, c.words);
        // The attack cases leave the flag set, and the later cases expect an opponent that does
        // not attack.
        plw[0].caution_flag = 0;
    }
}

// Side 1 at 200, the opponent at 150.
TEST_F(CpuSuper, TheReleaseCueReadsTheOpponentsMovesByItsBits) {
    struct Case {
        const char* what;
        u8 cue;
        // Goes into CP_Index[1][1]. At 0 it is the step's first frame, where coming closer does
        // not count yet.
        u8 phase = 1;
        // From 149 to 150 the distance to 200 falls from 51 to 50, which is coming closer; from
        // 151 it grows from 49 to 50, which is moving away.
        s16 was = 150;  // the opponent's x the frame before
        s16 height = 0, speed = 0;
        s16 cls = 0;
        s8 lie = 0, attack = 0;
        s32 result = 0;
    };
    // The cue is a set of bits, one kind of move each: 0x1 a jump, 0x2 closer, 0x4 away, 0x8 an
    // attack, 0x20 moving while not lying down. 0x26 joins three of them and still gives 0 for an
    // opponent that stands still. A jump depends on more: rising counts in class 2, in class 3
    // only when going away, and falling counts from height 40 down.
    const Case cases[] = {
        {.what = "0x2 coming closer", .cue = 0x2, .was = 149, .result = 1},
        {.what = "0x2 coming closer, first frame", .cue = 0x2, .phase = 0, .was = 149},
        {.what = "0x2 moving away", .cue = 0x2, .was = 151},
        {.what = "0x4 moving away", .cue = 0x4, .was = 151, .result = 1},
        {.what = "0x20 moving, on its feet", .cue = 0x20, .was = 151, .result = 1},
        {.what = "0x20 moving, lying", .cue = 0x20, .was = 151, .lie = 1},
        {.what = "0x26 standing still", .cue = 0x26},
        {.what = "0x8 an attack", .cue = 0x8, .attack = 1, .result = 1},
        {.what = "0x1 rising in class 2", .cue = 0x1, .phase = 0, .height = 20, .speed = 3, .cls = 2, .result = 1},
        {.what = "0x1 rising toward in class 3", .cue = 0x1, .phase = 0, .was = 149, .height = 20, .speed = 3,
         .cls = 3},
        {.what = "0x1 rising away in class 3", .cue = 0x1, .phase = 0, .was = 151, .height = 20, .speed = 3,
         .cls = 3, .result = 1},
        {.what = "0x1 falling at 40", .cue = 0x1, .phase = 0, .height = 40, .speed = -2, .cls = 3, .result = 1},
        {.what = "0x1 falling at 41", .cue = 0x1, .phase = 0, .height = 41, .speed = -2, .cls = 3},
        {.what = "0x1 on the floor", .cue = 0x1, .phase = 0, .cls = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TALVOR_Term[1] = c.cue;
        CP_Index[1][1] = c.phase;
        // These two hold what the check remembers about a jump, so a case must not inherit them
        // from the one before.
        CP_Index[1][2] = CP_Index[1][3] = 0;
        opponentMoved(c.was, 150);
        opponentAir(c.height, c.speed);
        Area_Number[1] = c.cls;
        Lie_Flag[1] = c.lie;
        Attack_Flag[1] = c.attack;
        EXPECT_EQ(Check_Exit_TALVOR(&w(1)), c.result);
    }
    // The class the jump began in stays for the jump.
    TALVOR_Term[1] = 0x1;
    CP_Index[1][1] = CP_Index[1][2] = CP_Index[1][3] = 0;
    opponentMoved(149, 150);
    opponentAir(20, 3);
    Area_Number[1] = 3;
    EXPECT_EQ(Check_Exit_TALVOR(&w(1)), 0);
    // The opponent is now in class 0 while the same jump goes on. The answer stays 0, and the
    // stored class 3 is still in place afterwards.
    Area_Number[1] = 0;
    EXPECT_EQ(Check_Exit_TALVOR(&w(1)), 0);
    EXPECT_EQ(CP_Index[1][3], 3);
}

}  // namespace
