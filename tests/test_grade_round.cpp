// The fight grading's counters, a round's four totals and the judges'
// decision, on grading rows and fighters set by hand.
#include <gtest/gtest.h>

#include <cstring>

#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/challenger_grade.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/grade_judges.h"
#include "Source/Game/rules/grade_round.h"
#include "Source/Game/rules/grade_work.h"
#include "records_fixture.h"

namespace {

// A one-player fight under way: side 0 the human, side 1 the computer.
class GradeRound : public RecordsTest {
protected:
    // The base fixture goes first, then the globals are zeroed, and only then are the fighters
    // linked and the fight state set. Calling clear() any later would wipe the Round_Operator
    // entry that marks side 0 as human.
    void SetUp() override {
        RecordsTest::SetUp();
        clear();
        linkFighters();
        // Each fighter reads its input through cp, so a test that writes wcp[1].sw_new is setting
        // the lever that side 1 is seen to hold.
        for (s16 s = 0; s < 2; ++s) plw[s].cp = &wcp[s];
        Round_Operator[0] = 1;
        // A value of 1 here is the fight phase. With 0, the hit and attack counters ignore their
        // calls, as CountersCountOnlyWhereTheyApply checks.
        pcon_rno[0] = 1;
    }
    void TearDown() override {
        clear();
        RecordsTest::TearDown();
    }
    // These are plain globals shared by every test in the program, so they are reset both before
    // and after each test. The zero Play_Type makes row() start on the one-player rows.
    static void clear() {
        std::memset(static_cast<void*>(super_arts), 0, sizeof super_arts);
        std::memset(Round_Operator, 0, sizeof Round_Operator);
        Control_Time = 0;
        Round_Result = 0;
        Play_Type = 0;
        Player_id = 0;
        COM_id = 1;
        Champion = 0;
    }
    // Play_Type is read at the time of the call, so the same row(0) names a different record once
    // a test changes the play type. The result is a live reference, not a copy.
    static JUDGE_ITEM& row(s16 s) { return judge_item[s][Play_Type]; }
    // Both sides as a round start leaves them.
    static void roundStart() {
        // Round_Operator, Control_Time and Play_Type must be set before this runs, because they
        // decide whether a side is seeded as a computer, with how many chances, and in which row.
        grade_check_work_round_init(0);
        grade_check_work_round_init(1);
    }
};

// The value picks the last row whose threshold it has reached: a hit rate of 92 still earns 270
// and 93 earns 280. Values outside the table take the nearest end row, so -1 gives 35 and 250
// gives 360. Points need not rise with the value: vitality 0 earns 60, 1 to 15 earn nothing, and
// leap attacks drop from 70 at seven to 60 at eight.
TEST_F(GradeRound, LookupsStepByThresholdToTheLastRowReached) {
    struct Case {
        // Label printed when a case fails; the lookup itself has already run while the array was
        // being built.
        const char* table;
        s16 got, points;
    };
    const Case cases[] = {
        {"hit rate below row 0", grade_lookup(grade_t_meichuuritsu2, -1), 35},
        {"hit rate 92", grade_lookup(grade_t_meichuuritsu2, 92), 270},
        {"hit rate 93", grade_lookup(grade_t_meichuuritsu2, 93), 280},
        {"hit rate past the last row", grade_lookup(grade_t_meichuuritsu2, 250), 360},
        {"vitality 0", grade_lookup(grade_t_nokori_vital, 0), 60},
        {"vitality 1", grade_lookup(grade_t_nokori_vital, 1), 0},
        {"vitality 15", grade_lookup(grade_t_nokori_vital, 15), 0},
        {"vitality 16", grade_lookup(grade_t_nokori_vital, 16), 10},
        {"vitality 159", grade_lookup(grade_t_nokori_vital, 159), 120},
        {"vitality 160", grade_lookup(grade_t_nokori_vital, 160), 160},
        {"leap attacks 7", grade_lookup(grade_t_leap_attack, 7), 70},
        {"leap attacks 8: points fall", grade_lookup(grade_t_leap_attack, 8), 60},
        {"leap attacks 12", grade_lookup(grade_t_leap_attack, 12), 0},
        {"throws 5", grade_lookup(grade_t_nml_nage, 5), 80},
        {"throws 7", grade_lookup(grade_t_nml_nage, 7), 60},
        {"same move 29", grade_lookup(grade_t_onaji_waza, 29), 10},
        {"parry at 0 vitality", grade_lookup(grade_t_app_grdblock, 0), 150},
        {"parry at 80", grade_lookup(grade_t_app_grdblock, 80), 40},
        {"parry at 81", grade_lookup(grade_t_app_grdblock, 81), 20},
        {"combo 31", grade_lookup(grade_t_max_combo, 31), 195},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.points) << c.table;
}

// The comparison is strict: a clock of 561 equals the first threshold and stays at level 0, while
// 562 passes it and gives 1. The ninth threshold is 1041, so 1042 gives 9, and a much later clock
// gives no more.
TEST_F(GradeRound, ComputerLevelCountsThresholdsTheClockExceeds) {
    struct Case {
        s16 clock, level;
    };
    for (const Case c : {Case{0, 0}, Case{561, 0}, Case{562, 1}, Case{621, 1}, Case{1041, 8}, Case{1042, 9},
                         Case{2048, 9}}) {
        Control_Time = c.clock;
        EXPECT_EQ(Setup_Lv10(0), c.level) << c.clock;
    }
}

// A computer side starts with 10 minus its Setup_Lv10 level in both guard counters: clock 561 is
// level 0 and gives 10, 562 gives 9, and 1042 is level 9 and gives 1. A human side starts at 0.
// Running totals, round count, grade and streak outlive the round start.
TEST_F(GradeRound, RoundStartClearsTheRoundAndSeedsAComputerSidesGuardChances) {
    JUDGE_ITEM kept{};
    kept.offence_total = 300;
    kept.round = 2;
    kept.win_round = 1;
    kept.grade = 7;
    kept.renshou = 3;
    for (s16 s = 0; s < 2; ++s) {
        row(s) = kept;
        // Non-zero leftovers, so that the zeros and seeds checked below must come from the round
        // start and not from an untouched record.
        row(s).clean_hits = row(s).onaji_waza = row(s).grd_miss = row(s).grd_mcnt = 9;
        ji_sat[s][5] = 4;
        judge_gals[s].grade = 5;
    }
    struct Case {
        s16 clock, chances;
    };
    // The rows are not refilled between clocks, so going from 10 to 9 also shows that the seed
    // replaces the old count and is not added to it.
    for (const Case c : {Case{561, 10}, Case{562, 9}, Case{1042, 1}}) {
        Control_Time = c.clock;
        roundStart();
        EXPECT_EQ(row(1).grd_mcnt, c.chances) << c.clock;
        EXPECT_EQ(row(1).grd_miss, c.chances) << c.clock;
    }
    EXPECT_EQ(row(0).grd_mcnt, 0);
    EXPECT_EQ(row(0).grd_miss, 0);
    for (s16 s = 0; s < 2; ++s) {
        const JUDGE_ITEM& r = row(s);
        EXPECT_EQ(r.clean_hits, 0);
        EXPECT_EQ(r.onaji_waza, 0);
        // -1 stands for no parry of that kind yet. Zero cannot serve, because a parry at 0
        // vitality is a real result and earns the most points listed, 150.
        EXPECT_EQ(r.app_nml_block, -1);
        EXPECT_EQ(r.app_rpd_block, -1);
        EXPECT_EQ(r.app_grd_block, -1);
        EXPECT_EQ(r.offence_total, 300);
        EXPECT_EQ(r.round, 2);
        EXPECT_EQ(r.grade, 7);
        EXPECT_EQ(r.renshou, 3);
        EXPECT_EQ(ji_sat[s][5], 0);
        EXPECT_EQ(judge_gals[s].grade, 0);
    }
}

// Unlike a round start, a stage start also clears the running totals and the round counts. In
// versus (type 1) each side's streak comes from Win_Record, its own into renshou and the
// opponent's into em_renshou.
TEST_F(GradeRound, StageStartTakesTheWinStreaksOnlyInVersus) {
    Win_Record[0] = 4;
    Win_Record[1] = 2;
    for (u8 type : {0, 1}) {
        Play_Type = type;
        row(0).defence_total = row(0).round = row(0).win_round = 5;
        grade_check_work_stage_init(0);
        EXPECT_EQ(row(0).defence_total, 0);
        EXPECT_EQ(row(0).round, 0);
        EXPECT_EQ(row(0).win_round, 0);
        EXPECT_EQ(row(0).renshou, type ? 4 : 0);
        EXPECT_EQ(row(0).em_renshou, type ? 2 : 0);
    }
    // clear() does not touch Win_Record, so the test puts it back itself.
    Win_Record[0] = Win_Record[1] = 0;
}

// Counters that stop at a limit, each called past it for side 0.
TEST_F(GradeRound, CountersStopAtTheirLimits) {
    struct Case {
        const char* name;
        // A captureless lambda converts to a plain function pointer, which lets counters with
        // different signatures share one table. The member pointer below names the field that the
        // call should change.
        void (*call)();
        s16 JUDGE_ITEM::*field;
        s16 limit;
    };
    const Case cases[] = {
        {"em_stun", [] { grade_add_em_stun(0); }, &JUDGE_ITEM::em_stun, 4},
        {"leap_attack", [] { grade_add_leap_attack(0); }, &JUDGE_ITEM::leap_attack, 12},
        {"target_combo", [] { grade_add_target_combo(0); }, &JUDGE_ITEM::target_combo, 24},
        {"grap_def", [] { grade_add_grap_def(0); }, &JUDGE_ITEM::grap_def, 16},
        {"quick_stand", [] { grade_add_quick_stand(0); }, &JUDGE_ITEM::quick_stand, 6},
        {"personal_act", [] { grade_add_personal_action(0); }, &JUDGE_ITEM::personal_act, 3},
        {"reversal", [] { grade_add_reversal(0); }, &JUDGE_ITEM::reversal, 10},
        {"comwaza", [] { grade_add_command_waza(0); }, &JUDGE_ITEM::comwaza, 36},
        {"nml_nage", [] { grade_add_nml_nage(&plw[0].wu); }, &JUDGE_ITEM::nml_nage, 12},
        {"sa_exec by 2", [] { grade_add_super_arts(0, 2); }, &JUDGE_ITEM::sa_exec, 5},
        {"nml_blocking", [] { grade_add_blocking(&plw[0].wu); }, &JUDGE_ITEM::nml_blocking, 15},
        {"clean_hits: none", [] { grade_add_clean_hits(&plw[0].wu); }, &JUDGE_ITEM::clean_hits, 100},
        {"att_renew: none", [] { grade_add_att_renew(&plw[0].wu); }, &JUDGE_ITEM::att_renew, 100},
        {"guard_succ: none", [] { grade_add_guard_success(0); }, &JUDGE_ITEM::guard_succ, 100},
    };
    for (const Case& c : cases) {
        // A hundred calls pass every real limit in the table. The rows marked "none" expect
        // exactly 100, which shows that no cap is met by then. The super art row steps 2, 4 and
        // then must be cut to 5, so it clamps instead of refusing a step that would overshoot.
        for (s32 i = 0; i < 100; ++i) c.call();
        EXPECT_EQ(row(0).*c.field, c.limit) << c.name;
        EXPECT_EQ(row(1).*c.field, 0) << c.name;
    }
}

TEST_F(GradeRound, CountersCountOnlyWhereTheyApply) {
    // Value-initialised, so the object has no master until my_master is set below; its first hit
    // is therefore credited to neither side.
    EFF_WORK shot{};
    shot.wu.work_id = 8;
    // Outside the fight phase nothing lands or starts.
    pcon_rno[0] = 0;
    grade_add_clean_hits(&plw[0].wu);
    grade_add_att_renew(&plw[0].wu);
    EXPECT_EQ(row(0).clean_hits + row(0).att_renew, 0);
    pcon_rno[0] = 1;
    // An object counts for its fighter master, else not at all.
    grade_add_clean_hits(&shot.wu);
    EXPECT_EQ(row(0).clean_hits + row(1).clean_hits, 0);
    shot.my_master = &plw[1].wu;
    grade_add_clean_hits(&shot.wu);
    grade_add_att_renew(&shot.wu);
    EXPECT_EQ(row(1).clean_hits, 1);
    EXPECT_EQ(row(1).att_renew, 1);
    // No personal action once the round is decided.
    pcon_dp_flag = 1;
    grade_add_personal_action(0);
    EXPECT_EQ(row(0).personal_act, 0);
    pcon_dp_flag = 0;
    // A special move's throw is no normal throw.
    plw[0].wu.kind_of_waza = 8;
    // Side 0's nml_nage stays at 0 although the phase and the side are valid, so kind_of_waza
    // alone turns the call away.
    grade_add_nml_nage(&plw[0].wu);
    EXPECT_EQ(row(0).nml_nage, 0);
    // Only 0 and 1 are sides; a call with any other number, such as 2 here, must leave both rows
    // alone.
    grade_add_guard_success(2);
    EXPECT_EQ(row(0).guard_succ + row(1).guard_succ, 0);
    // The longest combo and the largest deficit are kept.
    grade_max_combo_check(0, 5);
    grade_max_combo_check(0, 3);
    EXPECT_EQ(row(0).max_combo, 5);
    plw[0].wu.vital_new = 100;
    // Takes no side: it compares both fighters and updates the one behind. Side 0 at 100 is 60
    // behind; at 150 the gap is smaller, so 60 stays. The fighter in front keeps 0.
    grade_check_tairyokusa();
    plw[0].wu.vital_new = 150;
    grade_check_tairyokusa();
    EXPECT_EQ(row(0).tairyokusa, 60);
    EXPECT_EQ(row(1).tairyokusa, 0);
    // Counting goes to the current play type's row.
    Play_Type = 1;
    grade_add_reversal(0);
    EXPECT_EQ(judge_item[0][1].reversal, 1);
    EXPECT_EQ(judge_item[0][0].reversal, 0);
}

// kind_of_blocking selects a pair of fields, a count and the parrying fighter's vitality at that
// moment. The extra points later depend on that vitality, so it has to be recorded when the parry
// happens.
TEST_F(GradeRound, ParriesCountByKindWithTheVitalityAtTheParry) {
    struct Case {
        u8 kind;
        s16 JUDGE_ITEM::*count;
        s16 JUDGE_ITEM::*at;
    };
    // Sets the three vitality fields to -1, so the 42 read back can only come from the parry
    // itself.
    roundStart();
    plw[1].wu.vital_new = 42;
    for (const Case c : {Case{0, &JUDGE_ITEM::nml_blocking, &JUDGE_ITEM::app_nml_block},
                         Case{1, &JUDGE_ITEM::rpd_blocking, &JUDGE_ITEM::app_rpd_block},
                         Case{2, &JUDGE_ITEM::grd_blocking, &JUDGE_ITEM::app_grd_block}}) {
        plw[1].kind_of_blocking = c.kind;
        grade_add_blocking(&plw[1].wu);
        EXPECT_EQ(row(1).*c.count, 1) << int(c.kind);
        EXPECT_EQ(row(1).*c.at, 42) << int(c.kind);
    }
}

// ji_sat counts uses per animation, and onaji_waza holds the highest of those counts, not their
// sum. Three calls, two on index 7 and one on 247, therefore leave it at 2.
TEST_F(GradeRound, SameMoveCountsEachAnimationUpTo255) {
    WORK& wu = plw[0].wu;
    wu.now_koc = 4;
    wu.char_index = 7;
    grade_add_onaji_waza(0);
    grade_add_onaji_waza(0);
    wu.now_koc = 5;  // table 5 from 240 on
    grade_add_onaji_waza(0);
    EXPECT_EQ(ji_sat[0][7], 2);
    EXPECT_EQ(ji_sat[0][247], 1);
    EXPECT_EQ(row(0).onaji_waza, 2);
    wu.char_index = 144;  // index 384: not counted
    grade_add_onaji_waza(0);
    EXPECT_EQ(row(0).onaji_waza, 2);
    // 240 + 143 = 383, the last index that counts. Three hundred uses stop at 255 in both the
    // table and the maximum, with no wrap to a small number.
    wu.char_index = 143;
    for (s32 i = 0; i < 300; ++i) grade_add_onaji_waza(0);
    EXPECT_EQ(ji_sat[0][383], 255);
    EXPECT_EQ(row(0).onaji_waza, 255);
}

// Some bits override others: 0x0004 alone gives class 1, but 0x0204 gives 0 because 0x0200 is also
// set. By contrast, 0x0020 beside 0x0004 leaves it at 1. The closing 0x0002 case follows a class
// 3, so its 0 must have been written and is not a leftover.
TEST_F(GradeRound, DecisiveBlowClassFromTheRoundResult) {
    struct Case {
        u16 result;
        s16 kimarite;
    };
    for (const Case c : {Case{0, 0}, Case{0x0001, 0}, Case{0x0204, 0}, Case{0x8080, 0}, Case{0x0004, 1},
                         Case{0x0024, 1}, Case{0x0010, 2}, Case{0x0050, 2}, Case{0x0100, 3}, Case{0x0800, 3},
                         Case{0x0002, 0}}) {
        Round_Result = c.result;
        grade_set_round_result(1);
        EXPECT_EQ(row(1).kimarite, c.kimarite) << std::hex << c.result;
    }
}

// Side 1 takes a hit from side 0 with one condition at a time.
TEST_F(GradeRound, GuardMissConditions) {
    struct Case {
        const char* name;
        void (*set)();
        // Lever direction of the hit, passed as the last argument and compared with the victim's
        // saishin_lvdir. Two zeros do not count as a match: the first case has 0 on both sides and
        // no miss.
        s16 g;
        s16 misses;
    };
    const Case cases[] = {
        {"a hit it could have guarded", [] {}, 0, 0},
        {"it could not guard", [] { plw[1].guard_flag = 3; }, 0, 1},
        {"it could not parry only", [] { plw[1].guard_flag = 2; }, 0, 0},
        {"an unguardable attack", [] { plw[0].wu.att.guard = 0xC0; }, 0, 1},
        {"airborne", [] { xy_set_pos(plw[1].wu.xyz[1], 2); }, 0, 1},
        {"barely off the floor", [] { xy_set_pos(plw[1].wu.xyz[1], 1); }, 0, 0},
        {"lever against a jump attack",
         [] {
             plw[0].wu.jump_att_flag = 1;
             wcp[1].sw_new = 0x8;
         },
         0, 1},
        {"lever against a ground attack", [] { wcp[1].sw_new = 0x8; }, 0, 0},
        {"pressed up", [] { wcp[1].sw_new = 0x1; }, 0, 1},
        {"the lever the hit came from", [] { plw[1].saishin_lvdir = 4; }, 4, 1},
        {"another lever", [] { plw[1].saishin_lvdir = 4; }, 2, 0},
        {"a parry pending", [] { wcp[1].waza_flag[4] = 3; }, 0, 1},
    };
    for (const Case& c : cases) {
        // Every condition goes back to neutral before the case sets its own. The lambdas write
        // globals, so a height or flag left from one case would otherwise give the next a miss it
        // did not earn.
        row(1).grd_mcnt = row(1).grd_miss = 0;
        plw[0].wu.att.guard = 0x01;
        plw[0].wu.jump_att_flag = 0;
        plw[1].guard_flag = 0;
        plw[1].saishin_lvdir = 0;
        xy_set_pos(plw[1].wu.xyz[1], 0);
        wcp[1].sw_new = 0;
        wcp[1].waza_flag[3] = wcp[1].waza_flag[4] = 0;
        c.set();
        check_guard_miss(&plw[0].wu, &plw[1].wu, c.g);
        // Each hit outside a combo is one chance, whether or not it is also a miss; the two
        // counters later form the miss rate.
        EXPECT_EQ(row(1).grd_mcnt, 1) << c.name;
        EXPECT_EQ(row(1).grd_miss, c.misses) << c.name;
    }
    // Inside a combo no chance and no miss.
    remake_power[1].total = 1;
    // This flag alone caused a miss in the table above, so the counters staying at 1 and 1, left
    // from the last case, show that the running combo blocks both.
    plw[1].guard_flag = 3;
    check_guard_miss(&plw[0].wu, &plw[1].wu, 0);
    EXPECT_EQ(row(1).grd_mcnt, 1);
    EXPECT_EQ(row(1).grd_miss, 1);
}

// One round worked out by hand: side 0 wins with these counters.
class HandRound : public GradeRound {
protected:
    void SetUp() override {
        GradeRound::SetUp();
        // Must come before the counters are filled in, since it would clear them. It also leaves
        // app_rpd_block at -1, so that parry kind adds nothing to the extra points, and seeds side
        // 1's guard counters, which are overwritten below.
        roundStart();
        JUDGE_ITEM& w = row(0);
        w.clean_hits = 6;
        w.att_renew = 10;
        w.guard_succ = 3;
        w.em_stun = 1;
        w.max_combo = 3;
        w.vitality = 100;
        w.nml_blocking = 2;
        w.grd_blocking = 1;
        w.first_attack = 1;
        w.leap_attack = w.nml_nage = w.quick_stand = w.reversal = 1;
        w.target_combo = 2;
        w.comwaza = 5;
        w.sa_exec = 1;
        w.tairyokusa = 20;
        w.kimarite = 2;
        w.onaji_waza = 7;
        w.app_nml_block = 50;
        // A parry made at 0 vitality, worth 150 points, and not an empty field.
        w.app_grd_block = 0;
        w.grd_miss = 2;
        w.grd_mcnt = 5;
        super_arts[0].store_max = 2;
        JUDGE_ITEM& l = row(1);
        l.clean_hits = 4;
        l.att_renew = 12;
        l.guard_succ = 2;
        l.nml_blocking = 1;
        l.grd_miss = 3;
        l.grd_mcnt = 8;
        l.grap_def = 3;
        l.personal_act = 3;
        l.sa_exec = 2;
        l.onaji_waza = 12;
        l.tairyokusa = 40;  // a loser's deficit and blow do not count
        l.kimarite = 3;
        super_arts[1].store_max = 1;
    }
};

// Offence 0: reached 9, hit rate 66 (220), reach 90, miss rate 37 (31):
// 220 x 90 / 100 x 31 / 32 = 191, + stun 100 + combo 30. Defence 0: avoid
// 66 (120), second 80 (90), vitality 100 (60), parries 90 + 100. Technique
// 0: 100 + 50 + 50 + 50 + 40 + 50 + 40 + super art 55. Extra 0: deficit 20,
// blow 100, same move 70, parries at 50 (30) and 0 (150).
// Offence 1: reached 10, hit rate 40 (140), reach 83, miss rate 40 (32):
// 116. Defence 1: avoid 40 (80), second 58 (60), parry 80. Technique 1:
// 80 + 55 + 70. Extra 1: same move 12 (50).
TEST_F(HandRound, TheFourTotals) {
    EXPECT_EQ(get_offence_total(0), 321);
    // The second argument says whether the side won. A win adds the vitality points to defence,
    // 460 against 400, and the deficit and blow points to the extras, 370 against 250.
    EXPECT_EQ(get_defence_total(0, 1), 460);
    EXPECT_EQ(get_defence_total(0, 0), 400);
    EXPECT_EQ(get_tech_pts_total(0), 435);
    EXPECT_EQ(get_ex_point_total(0, 1), 370);
    EXPECT_EQ(get_ex_point_total(0, 0), 250);
    EXPECT_EQ(get_offence_total(1), 116);
    EXPECT_EQ(get_defence_total(1, 0), 220);
    EXPECT_EQ(get_tech_pts_total(1), 205);
    EXPECT_EQ(get_ex_point_total(1, 0), 50);
}

TEST_F(HandRound, WonRoundAddsTheWinnersExtrasOnlyToTheWinner) {
    // A total from earlier rounds: the round's 321 is added to it, giving 331, so the four totals
    // build up over the rounds.
    row(0).offence_total = 10;
    grade_makeup_round_parameter(0);
    const JUDGE_ITEM& w = row(0);
    const JUDGE_ITEM& l = row(1);
    EXPECT_EQ(w.offence_total, 331);
    EXPECT_EQ(w.defence_total, 460);
    EXPECT_EQ(w.tech_pts_total, 435);
    EXPECT_EQ(w.ex_point_total, 370);
    EXPECT_EQ(l.offence_total, 116);
    EXPECT_EQ(l.defence_total, 220);
    EXPECT_EQ(l.tech_pts_total, 205);
    EXPECT_EQ(l.ex_point_total, 50);
    EXPECT_EQ(w.round, 1);
    EXPECT_EQ(l.round, 1);
    EXPECT_EQ(w.win_round, 1);
    EXPECT_EQ(l.win_round, 0);
}

// Without a winner, both sides are totalled as if they had not won: side 0 loses the 60 for
// vitality and the 120 for deficit and blow. The round still counts for both, but neither gains a
// win.
TEST_F(HandRound, DoubleKnockoutAndJudgesGiveNobodyTheWinnersExtras) {
    grade_makeup_round_para_dko();
    EXPECT_EQ(row(0).defence_total, 400);
    EXPECT_EQ(row(0).ex_point_total, 250);
    EXPECT_EQ(row(0).round, 1);
    EXPECT_EQ(row(0).win_round + row(1).win_round, 0);
    // The judges' result goes into judge_gals, apart from the running totals, and its grade is
    // looked up from the sum of the four, 1406 for side 0 and 591 for side 1.
    grade_makeup_judgement_gals();
    const JUDGE_GALS& g = judge_gals[0];
    EXPECT_EQ(g.offence_total, 321);
    EXPECT_EQ(g.defence_total, 400);
    EXPECT_EQ(g.tech_pts_total, 435);
    EXPECT_EQ(g.ex_point_total, 250);
    EXPECT_EQ(g.grade, get_grade_ix(321 + 400 + 435 + 250));
    EXPECT_EQ(judge_gals[1].grade, get_grade_ix(116 + 220 + 205 + 50));
}

// Equal grades fall to Player_id in one-player games and to Champion in versus. Every case points
// the field that should not decide at the losing side, so a judge reading the wrong one would
// fail.
TEST_F(GradeRound, JudgesGiveTheRoundToTheHigherGradeAndTiesByPlay) {
    struct Case {
        const char* name;
        u8 play_type;
        s16 stuns0, stuns1;  // 150 points for 4 stuns against none
        s8 player, champion;
        s8 winner;
    };
    const Case cases[] = {
        {"side 0 higher", 0, 4, 0, 1, 1, 0},
        {"side 1 higher", 1, 0, 4, 0, 0, 1},
        {"equal, one player: the human", 0, 2, 2, 1, 0, 1},
        {"equal, one player: human side 0", 0, 0, 0, 0, 1, 0},
        {"equal, versus: the champion", 1, 2, 2, 0, 1, 1},
        {"equal, versus: champion side 0", 1, 0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Play_Type = c.play_type;
        // Both sides are marked human so that roundStart() seeds no guard chances. A computer side
        // would start with different counters, and the ties would no longer be between equal rows.
        Round_Operator[0] = Round_Operator[1] = 1;
        // Runs after Play_Type is set, so it prepares the row that is judged, and before the stuns
        // are written.
        roundStart();
        row(0).em_stun = c.stuns0;
        row(1).em_stun = c.stuns1;
        Player_id = c.player;
        COM_id = static_cast<s8>(c.player ^ 1);
        Champion = c.champion;
        Judge_Winner();
        EXPECT_EQ(Winner_id, c.winner) << c.name;
        EXPECT_EQ(Loser_id, c.winner ^ 1) << c.name;
    }
}

}  // namespace
