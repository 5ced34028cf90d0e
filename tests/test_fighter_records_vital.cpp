/*
 * Exercises the per-side records for super arts, stun and vitality: how they are set up from
 * character tables and options, and how they change from frame to frame. The fixture saves the
 * listed globals when it is constructed, SetUp writes neutral values over them, and the saved
 * bytes return when it is destroyed. Each test then changes the few inputs it is about and calls
 * one routine, often in a loop over cases. Fields that a routine must leave alone are preset to
 * odd values, so both a missed write and an extra one show up.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/hit.h"

namespace {

// Copies a global at construction and puts it back at destruction.
class Saved {
public:
    // Binding by reference keeps array types intact, so sizeof covers a whole array and not just a
    // pointer. The type is forgotten afterwards and only address and bytes remain, which suits
    // plain data that memcpy may copy.
    template <typename T>
    explicit Saved(T& v) : at_(&v), copy_(sizeof v) {
        std::memcpy(copy_.data(), at_, sizeof v);
    }
    ~Saved() { std::memcpy(at_, copy_.data(), copy_.size()); }
    // A second owner of the same bytes would write them back again at a later moment, so copying
    // is ruled out.
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    void* at_;
    std::vector<u8> copy_;
};

// Every global the records read or write is put back after each test; the
// tests start with the neutral options, a human side 0 playing character 0
// and fighter works linked to their records.
class VitalRecords : public ::testing::Test {
protected:
    void SetUp() override {
        Max_vitality = 160;  // as the boot sets it
        // The records are cleared before the loop links them; clearing afterwards would wipe the
        // sa and py pointers.
        std::memset(plw, 0, sizeof plw);
        std::memset(super_arts, 0, sizeof super_arts);
        std::memset(piyori_type, 0, sizeof piyori_type);
        for (int s = 0; s < 2; ++s) {
            plw[s].wu.id = static_cast<s16>(s);
            plw[s].wu.operator_ = 1;
            plw[s].sa = &super_arts[s];
            plw[s].py = &piyori_type[s];
            // These indices are the neutral settings: vitality neither drains nor regenerates, and
            // table values for gauge length, stocks, stun limit and stun recovery pass through
            // unchanged.
            omop_vital_ix[s] = 1;
            omop_vital_init[s] = 3;
            omop_sag_max_ix[s] = 2;
            omop_sag_len_ix[s] = 8;
            omop_stun_gauge_len[s] = 2;
            omop_stun_gauge_rcv[s] = 2;
            cmd_sel[s] = no_sa[s] = 0;
            My_char[s] = 0;
            Super_Arts[s] = 0;
        }
        Mode_Type = 0;
        Present_Mode = 0;
        save_w[0].Difficulty = 0;
        save_w[0].Damage_Level = 0;
        CC_Value[0] = CC_Value[1] = 0;
        Clear_Pcon();
        pcon_dp_flag = 0;
        // Timed drain and slow regeneration act when their timer is 0, so 1 keeps both idle until
        // a test sets the clock itself.
        vital_inc_timer = vital_dec_timer = 1;
        ca_check_flag = 1;
    }

    // References to the globals themselves, so they stay valid when SetUp clears the records.
    PLW& p0 = plw[0];
    WORK& w0 = plw[0].wu;

private:
    // Member initialization runs before SetUp, so the bytes kept here are those from before the
    // test. The elements are built in place, which is why the deleted copy constructor is no
    // obstacle. A test that touches a further global needs an entry here and the array size
    // raised.
    Saved saved_[23] = {
        Saved(plw),           Saved(super_arts),      Saved(piyori_type),        Saved(omop_vital_ix),
        Saved(omop_vital_init), Saved(omop_sag_max_ix), Saved(omop_sag_len_ix),  Saved(omop_stun_gauge_len),
        Saved(omop_stun_gauge_rcv), Saved(cmd_sel),   Saved(no_sa),              Saved(My_char),
        Saved(Super_Arts),    Saved(Mode_Type),       Saved(Present_Mode),       Saved(save_w),
        Saved(Vital_Handicap), Saved(CC_Value),       Saved(pcon_rno),           Saved(pcon_dp_flag),
        Saved(vital_inc_timer), Saved(vital_dec_timer), Saved(ca_check_flag),
    };
};

// Gathers a row's values into a tuple so that one EXPECT_EQ compares them all by value.
auto slots(const SA_DATA_ROW& r) {
    return std::make_tuple(r.ix[0], r.ix[1], r.ix[2], r.ix[3], r.ix[4], r.ix[5], r.ex4th_full, r.gauge_type,
                           r.gauge_len, r.store_max, r.dtm);
}

// In each of these rows the second table has length 120 and 2 stocks, whatever the first one
// holds. The remaining values agree, except that character 9's arts 0 and 2 gain a second index of
// 24.
TEST_F(VitalRecords, SuperArtRowsOfBothTables) {
    struct Case {
        int character, art;
        SA_DATA_ROW data, even;
    };
    const Case cases[] = {
        {3, 0, {{22, 0, 0, 0, 0, 0}, 0, 0, 120, 1, 65536}, {{22, 0, 0, 0, 0, 0}, 0, 0, 120, 2, 65536}},
        {3, 2, {{20, 0, 0, 0, 0, 0}, 0, 1, 72, 1, 16384}, {{20, 0, 0, 0, 0, 0}, 0, 1, 120, 2, 16384}},
        {9, 0, {{22, 0, 0, 0, 0, 0}, 1, 1, 104, 1, 16384}, {{22, 24, 0, 0, 0, 0}, 1, 1, 120, 2, 16384}},
        {9, 1, {{21, 24, 0, 0, 0, 0}, 0, 0, 88, 3, 65536}, {{21, 24, 0, 0, 0, 0}, 0, 0, 120, 2, 65536}},
        {9, 2, {{20, 0, 0, 0, 0, 0}, 1, 1, 112, 1, 13107}, {{20, 24, 0, 0, 0, 0}, 1, 1, 120, 2, 13107}},
        {14, 0, {{20, 24, 25, 38, 0, 0}, 0, 0, 112, 2, 65536}, {{20, 24, 25, 38, 0, 0}, 0, 0, 120, 2, 65536}},
        {14, 1, {{21, 24, 25, 0, 0, 0}, 0, 0, 112, 2, 65536}, {{21, 24, 25, 0, 0, 0}, 0, 0, 120, 2, 65536}},
        {14, 2, {{22, 24, 25, 39, 0, 0}, 0, 0, 112, 2, 65536}, {{22, 24, 25, 39, 0, 0}, 0, 0, 120, 2, 65536}},
        {18, 1, {{0, 0, 0, 38, 0, 0}, 0, 0, 112, 1, 65536}, {{0, 0, 0, 38, 0, 0}, 0, 0, 120, 2, 65536}},
        {18, 2, {{21, 0, 0, 0, 0, 0}, 0, 1, 128, 1, 6553}, {{21, 0, 0, 0, 0, 0}, 0, 1, 120, 2, 6553}},
        {0, 1, {{21, 24, 25, 0, 0, 0}, 0, 3, 128, 1, 65536}, {{21, 24, 25, 0, 0, 0}, 0, 3, 120, 2, 65536}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.character << " art " << c.art);
        EXPECT_EQ(slots(super_arts_data[c.character][c.art]), slots(c.data));
        EXPECT_EQ(slots(super_arts_DATA[c.character][c.art]), slots(c.even));
    }
    // The fourth art has no commands.
    for (int ch = 0; ch < 20; ++ch) {
        const SA_DATA_ROW& r = super_arts_data[ch][3];
        EXPECT_EQ(r.ix[0] | r.ix[1] | r.ix[2] | r.ix[3] | r.ix[4] | r.ix[5], 0) << ch;
    }
}

// Either cmd_sel or no_sa being nonzero is enough to pick the second table. Character 9's art 0
// suits this test because length, stocks and second index all differ there: 104, 1 and 0 against
// 120, 2 and 24.
TEST_F(VitalRecords, MatchSetUpLoadsTheChosenRowFromTheTableTheRulesPick) {
    struct Case {
        s8 cmd_sel, no_sa;
        s16 len, stocks;
        u8 exsa;
    } cases[] = {
        {0, 0, 104, 1, 0},
        {1, 0, 120, 2, 24},
        {0, 1, 120, 2, 24},
    };
    for (const Case& c : cases) {
        My_char[1] = 9;
        Super_Arts[1] = 0;
        cmd_sel[1] = c.cmd_sel;
        no_sa[1] = c.no_sa;
        PLW_SUPER_ARTS& sa = super_arts[1];
        // Leftovers of an earlier match: stocks, gauge, steps and multiplier must all be reset by
        // the set-up.
        sa.store = 3;
        sa.gauge.i = 0x00400000;
        sa.sa_rno = sa.ok = 1;
        sa.dtm_mul = 4;
        set_super_arts_status(1);
        EXPECT_EQ(sa.kind_of_arts, 0);
        EXPECT_EQ(sa.nmsa_g_ix, 22);
        EXPECT_EQ(sa.exsa_g_ix, c.exsa);
        EXPECT_EQ(sa.ex4th_full, 1);
        EXPECT_EQ(sa.gauge_type, 1);
        EXPECT_EQ(sa.gt2, 1);
        EXPECT_EQ(sa.gauge_len, c.len);
        EXPECT_EQ(sa.store_max, c.stocks);
        EXPECT_EQ(sa.dtm, 16384);
        EXPECT_EQ(sa.dtm_mul, 1);
        EXPECT_EQ(sa.store, 0);
        EXPECT_EQ(gauge_h(sa.gauge), 0);
        // An emptied gauge has 0 in its upper half but 0xFFFF in its lower half, so the whole word
        // is not 0.
        EXPECT_EQ(gauge_l(sa.gauge), 0xFFFF);
        EXPECT_EQ(sa.sa_rno, 0);
        EXPECT_EQ(sa.ok, 0);
    }
}

// Unlike set_super_arts_status, this variant reloads only the row's values. Stocks, gauge, ok and
// step stay as they were in play.
TEST_F(VitalRecords, ReloadKeepsTheArtsStateAndItsTypeCopy) {
    My_char[0] = 18;
    Super_Arts[0] = 2;
    PLW_SUPER_ARTS& sa = super_arts[0];
    sa.store = 1;
    sa.gauge.i = 0x00200000;
    sa.ok = 1;
    sa.sa_rno = 2;
    // The row's type is 1, so a gt2 that still reads 0 afterwards proves the copy was not
    // refreshed.
    sa.gt2 = 0;
    set_super_arts_status_dc(0);
    EXPECT_EQ(sa.kind_of_arts, 2);
    EXPECT_EQ(sa.nmsa_g_ix, 21);
    EXPECT_EQ(sa.gauge_type, 1);
    EXPECT_EQ(sa.dtm, 6553);
    EXPECT_EQ(sa.gauge_len, 128);
    EXPECT_EQ(sa.gt2, 0);
    EXPECT_EQ(sa.store, 1);
    EXPECT_EQ(sa.gauge.i, 0x00200000);
    EXPECT_EQ(sa.ok, 1);
    EXPECT_EQ(sa.sa_rno, 2);
}

TEST_F(VitalRecords, GaugeLengthAndStockOptionsStayInTheirRanges) {
    struct Case {
        s16 ix, base, want;
    };
    // Index 8 is neutral and each step is worth 8 units, with the result held within 64 to 128.
    // Index 10 turns 100 into 100 + 16 = 116, index 3 turns 120 into 120 - 40 = 80, and index 16
    // would turn 128 into 192 but stops at 128.
    const Case lengths[] = {{0, 64, 64}, {16, 128, 128}, {8, 72, 72}, {10, 100, 116}, {3, 120, 80}, {-5, 72, 64}};
    for (const Case& c : lengths) {
        omop_sag_len_ix[1] = c.ix;
        EXPECT_EQ(remake_sa_gauge_len(1, c.base), c.want) << c.ix << " " << c.base;
    }
    // Here index 2 is neutral and each step is one stock, held within 1 to 9: index 4 turns 1 into
    // 3, while index 10 would turn 3 into 11 and stops at 9.
    const Case stocks[] = {{0, 1, 1}, {0, 3, 1}, {10, 3, 9}, {2, 2, 2}, {4, 1, 3}, {40, 1, 9}};
    for (const Case& c : stocks) {
        omop_sag_max_ix[1] = c.ix;
        EXPECT_EQ(remake_sa_store_max(1, c.base), c.want) << c.ix << " " << c.base;
    }
}

TEST_F(VitalRecords, ClearingAndTheDemonstrationsFullGauge) {
    PLW_SUPER_ARTS& sa = super_arts[0];
    sa.store_max = 3;
    sa.store = 2;
    sa.gauge.i = 0x00300000;
    sa.mp_rno = sa.mp_rno2 = sa.sa_rno = sa.sa_rno2 = sa.ex_rno = 2;
    sa.mp = sa.ok = sa.ex = -1;
    sa.bacckup_g_h = 40;
    sa.id_arts = 5;
    // Empties stocks, gauge, steps and flags but keeps store_max, which the full gauge below
    // relies on.
    clear_super_arts_point(&w0);
    EXPECT_EQ(sa.store, 0);
    EXPECT_EQ(gauge_h(sa.gauge), 0);
    EXPECT_EQ(gauge_l(sa.gauge), 0xFFFF);
    EXPECT_EQ(sa.mp_rno | sa.mp_rno2 | sa.sa_rno | sa.sa_rno2 | sa.ex_rno, 0);
    EXPECT_EQ(sa.mp | sa.ok | sa.ex, 0);
    EXPECT_EQ(sa.bacckup_g_h, 0);
    EXPECT_EQ(sa.store_max, 3);

    sa.dtm_mul = 3;
    // Runs on the record just cleared: stocks rise from 0 to the kept maximum of 3, and id_arts
    // goes from 5 to 6, so the clearing did not touch it.
    demo_set_sa_full(&sa);
    EXPECT_EQ(sa.sa_rno, 1);
    EXPECT_EQ(sa.ok, 1);
    EXPECT_EQ(sa.store, 3);
    EXPECT_EQ(sa.id_arts, 6);
    // Here the whole word is 0, lower half included, unlike the 0xFFFF the clearing leaves there.
    EXPECT_EQ(sa.gauge.i, 0);
    EXPECT_EQ(sa.dtm_mul, 1);
}

// The option moves the character's base by 8 per step around index 2, then the limit is held
// within 56 to 72. Base 72 with index 4 would be 88 and becomes 72; base 56 with index 0 would be
// 40 and becomes 56.
TEST_F(VitalRecords, StunLimitFollowsTheOptionWithin56To72) {
    struct Case {
        u8 character;
        s16 ix, want;
    } cases[] = {
        {0, 4, 72},   // base 72, +16
        {14, 0, 56},  // base 56, -16
        {2, 1, 56},   // base 64, -8
        {2, 3, 72},   // base 64, +8
        {19, 2, 56},  // base 56, normal
    };
    for (const Case& c : cases) {
        My_char[1] = c.character;
        omop_stun_gauge_len[1] = c.ix;
        PLW_PIYORI& py = piyori_type[1];
        py.flag = 1;
        py.time = 9;
        py.now.timer = 0x00200000;
        py.store = 4;
        py.again = 7;
        set_kizetsu_status(1);
        EXPECT_EQ(py.genkai, c.want) << int(c.character);
        EXPECT_EQ(py.recover, pl_nr_piyo_tbl[c.character]);
        EXPECT_EQ(py.flag | py.time | py.now.timer | py.store, 0);
        // The set-up clears the running stun state but not this field.
        EXPECT_EQ(py.again, 7);
    }
}

TEST_F(VitalRecords, RoundStunClearKeepsTheLimitAndTakesTheFightersCharacter) {
    // My_char[0] stays 0 from the fixture, so the character in the fighter's own record and the
    // selected one differ. The limit of 60 has to survive, since this clearing does not work it
    // out again.
    p0.player_number = 16;
    PLW_PIYORI& py = piyori_type[0];
    py = PLW_PIYORI{1, 60, 5, {0x00100000}, 1, 3, 0};
    clear_kizetsu_point(&w0);
    EXPECT_EQ(py.genkai, 60);
    EXPECT_EQ(py.recover, 3276);
    EXPECT_EQ(py.flag | py.time | py.now.timer | py.store, 0);
}

// The rate is scaled in 1/32 steps and the fraction dropped: 3276 x 20 / 32 = 2047.5 takes off
// 2047. The check for a whole unit comes before the subtraction, so 500 is left alone, while 65636
// - 3276 = 62360 falls below one unit and is set to 0.
TEST_F(VitalRecords, StunRecoveryScalesByTheOption) {
    struct Case {
        s16 option;
        s32 start, want;
        s16 hit_stop;
    } cases[] = {
        {0, 10 << 16, 10 << 16, 0},
        {1, 10 << 16, (10 << 16) - 2047, 0},  // 3276 x 20 / 32
        {2, 10 << 16, (10 << 16) - 3276, 0},
        {3, 10 << 16, (10 << 16) - 4504, 0},  // 3276 x 44 / 32
        {2, 10 << 16, 10 << 16, 1},           // held by a hit stop
        {2, (1 << 16) + 100, 0, 0},           // below 1 unit: empty
        {3, 500, 500, 0},                     // no whole unit: left alone
    };
    for (const Case& c : cases) {
        omop_stun_gauge_rcv[0] = c.option;
        piyori_type[0].recover = 3276;
        piyori_type[0].now.timer = c.start;
        w0.hit_stop = c.hit_stop;
        recover_kizetsu_point(&w0);
        EXPECT_EQ(piyori_type[0].now.timer, c.want) << c.option << " " << c.start;
    }
}

// For character 0, column 3 is the base and each column is worth 5 percent of it, with the
// fraction dropped: column 0 is 1875 x 0.85 = 1593, column 11 is 1875 x 1.4 = 2625, and at level 2
// column 2 is 1093 x 0.95 = 1038.
TEST_F(VitalRecords, VitalityTableFollowsItsRule) {
    struct Case {
        int character, level, column;
        s16 want;
    } cases[] = {
        {0, 0, 3, 1875}, {0, 0, 0, 1593}, {0, 0, 11, 2625}, {0, 1, 3, 1250},
        {0, 2, 3, 1093}, {0, 2, 2, 1038}, {14, 3, 0, 605},  {6, 0, 11, 2730},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Com_Vital_Unit_Data[c.character][c.level][c.column], c.want)
            << c.character << " " << c.level << " " << c.column;
}

// A human gets column 2 whatever the counters say, while a computer gets CC_Value plus difficulty,
// capped at column 11: 6 + 7 = 13 reads 2625. The option is then added, as in 1038 - 450 = 588.
// The divisor dmcal_d is a fifth of the result, fraction dropped: 588 / 5 = 117.
TEST_F(VitalRecords, RoundVitalityFromTheColumnTheOptionAndTheHandicap) {
    struct Case {
        const char* what;
        u8 human, mode;
        u8 cc, difficulty, damage;
        s16 init;
        s8 handicap;
        s16 original, dmcal_d, vital;
    } cases[] = {
        {"human column 2", 1, 0, 5, 7, 0, 3, 7, 1781, 356, 160},
        {"computer column 2 + 3", 0, 0, 2, 3, 0, 3, 7, 2062, 412, 160},
        {"computer column past 11", 0, 0, 6, 7, 0, 3, 7, 2625, 525, 160},
        {"damage level 2, option -450", 1, 0, 0, 0, 2, 0, 7, 588, 117, 160},
        {"versus, handicap 3", 1, 1, 0, 0, 0, 3, 3, 1781, 356, 80},
        {"arcade ignores the handicap", 1, 0, 0, 0, 0, 3, 3, 1781, 356, 160},
        {"handicap above 7", 1, 1, 0, 0, 0, 3, 12, 1781, 356, 160},
        {"handicap below 0", 1, 1, 0, 0, 0, 3, -2, 1781, 356, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Mode 2 selects the entries of save_w and Vital_Handicap that the case fills in. The
        // fixture zeroes save_w's entry 0, so settings read from there would give other results.
        Present_Mode = 2;
        w0.operator_ = c.human;
        Mode_Type = c.mode;
        // The computer's column for this fighter follows entry 1; entry 0 stays 0 from the
        // fixture.
        CC_Value[1] = c.cc;
        save_w[2].Difficulty = c.difficulty;
        save_w[2].Damage_Level = c.damage;
        omop_vital_init[0] = c.init;
        Vital_Handicap[2][0] = c.handicap;
        w0.dm_vital = 9;
        setup_vitality(&w0, 0);
        EXPECT_EQ(w0.original_vitality, c.original);
        EXPECT_EQ(w0.dmcal_m, 32);
        EXPECT_EQ(w0.dmcal_d, c.dmcal_d);
        EXPECT_EQ(w0.vitality, 160);
        // Handicap h gives (h + 1) eighths of the full bar in versus, with h held within 0 to 7: 3
        // gives 160 x 4 / 8 = 80, and -2 counts as 0 and gives 20. The vitality field stays at the
        // full 160 regardless.
        EXPECT_EQ(w0.vital_new, c.vital);
        EXPECT_EQ(w0.vital_old, c.vital);
        EXPECT_EQ(w0.dm_vital, 0);
    }
}

// Damage is multiplied by dmcal_m / dmcal_d and by a guts factor in 32nds. That factor must go in
// before the division drops its fraction: 1000 x 28 / 32 = 875, and 875 x 32 / 356 gives 78,
// whereas scaling the finished 89 would give 77. A nonzero damage that comes out below 1 costs 1,
// and so does a negative one.
TEST_F(VitalRecords, GutsScaleDamageToBarUnits) {
    struct Case {
        s16 vital, damage, guts, want;
    } cases[] = {
        {160, 1, 0, 1},      // one unit costs at least one
        {160, 0, 0, 0},      // nothing pending
        {160, 1000, 0, 89},  // 1000 x 32 / 356
        {96, 1000, 0, 89},   // at 60 % no guts yet
        {95, 1000, 0, 89},   // sixteenth 5: 32/32
        {20, 1000, 0, 78},   // sixteenth 1: 28/32
        {10, 1000, 0, 72},   // sixteenth 0: 26/32
        {-20, 1000, 0, 72},  // below zero reads sixteenth 0
        {160, 1000, 8, 67},  // guts power-up 8: 24/32
        {160, -5, 0, 1},
    };
    w0.dmcal_m = 32;
    w0.dmcal_d = 356;
    for (const Case& c : cases) {
        // Below 96 units the factor is chosen by vitality divided by 16: 95 gives 5, 20 gives 1,
        // and 10 gives 0.
        w0.vital_new = c.vital;
        w0.dm_vital = c.damage;
        p0.tk_konjyou = c.guts;
        cal_dm_vital_gauge_hosei(&w0);
        EXPECT_EQ(w0.dm_vital, c.want) << c.vital << " " << c.damage << " " << c.guts;
    }
}

// Family is routine_no[1] and state is routine_no[2]. A unit is lost only when vital_dec_timer is
// 0 and the state is one that drains; in the families tried, 0 is neutral, 1 damage, 2 throwing, 3
// being thrown and 4 attacking.
TEST_F(VitalRecords, DrainTakesAUnitOnTheDrainFramesOfTheStatesThatDrain) {
    struct Case {
        s16 character, family, state;
        u8 pat;
        u16 timer;
        s16 loss;
        s8 throws_after;
    } cases[] = {
        {1, 0, 1, 0, 0, 1, 0},    // neutral state with bit 0x1
        {1, 0, 1, 0, 7, 0, 0},    // not a drain frame
        {1, 0, 0, 0, 0, 0, 0},    // neutral state without bit 0x1
        {1, 0, 16, 0, 0, 0, 0},   // neutral state with bit 0x2 only
        {1, 0, 45, 0, 0, 0, 0},   // the states past 39
        {1, 1, 1, 0, 0, 1, 0},    // damage state that drains
        {1, 1, 8, 0, 0, 0, 0},    // damage state that does not
        {1, 1, 25, 0, 0, 1, 0},
        {1, 2, 3, 0, 0, 1, 0},    // throwing
        {1, 3, 1, 0, 0, 0, 0},    // being thrown
        {1, 4, 21, 0, 0, 1, 0},   // attacking; another character's state 21 drains
        {0, 4, 21, 0, 0, 0, 1},   // character 0's state 21 turns the throws on
        {0, 4, 22, 23, 0, 0, 0},  // character 0's state 22 with posture 23
        {0, 4, 22, 0, 0, 1, 0},
    };
    omop_vital_ix[0] = 0;
    for (const Case& c : cases) {
        p0.player_number = c.character;
        w0.routine_no[1] = c.family;
        w0.routine_no[2] = c.state;
        w0.pat_status = c.pat;
        vital_dec_timer = c.timer;
        // The fixture starts this flag at 1. It is cleared here so that a 1 afterwards can only
        // come from the call.
        ca_check_flag = 0;
        w0.vital_new = 100;
        check_omop_vital(&w0);
        EXPECT_EQ(w0.vital_new, 100 - c.loss) << c.character << " " << c.family << " " << c.state;
        EXPECT_EQ(ca_check_flag, c.throws_after);
    }
}

// Reaching 0 is not yet a knockout; the unit taken below 0 is. That last drain also sets the death
// and guard flags and turns the throw check off.
TEST_F(VitalRecords, DrainKnocksOutBelowZeroAndThenStops) {
    omop_vital_ix[0] = 0;
    w0.routine_no[1] = 0;
    w0.routine_no[2] = 1;
    w0.vital_new = 1;
    // The control frame's clock: 40 down to 0, so one drain frame in 41.
    int frame = 0;
    for (; frame < 200 && !p0.dead_flag; ++frame) {
        // The clock reads 0 on frames 40 and 81. The first takes vitality from 1 to 0 and the
        // second to -1, after which the loop's increment leaves frame at 82.
        vital_dec_timer = static_cast<u16>(40 - frame % 41);
        check_omop_vital(&w0);
        if (frame == 40) {
            EXPECT_EQ(w0.vital_new, 0);
        }
    }
    EXPECT_EQ(frame, 82);
    EXPECT_EQ(w0.vital_new, -1);
    EXPECT_EQ(w0.dm_koa, 4);
    EXPECT_EQ(p0.dead_flag, 1);
    EXPECT_EQ(p0.guard_flag, 3);
    EXPECT_EQ(ca_check_flag, 0);
    // Another drain frame, but dead_flag is set now, so vitality must not fall to -2.
    vital_dec_timer = 0;
    check_omop_vital(&w0);
    EXPECT_EQ(w0.vital_new, -1);
}

TEST_F(VitalRecords, TheOptionIsSkippedOnceDecidedOrKnockedOutAndHeldForARevival) {
    struct Case {
        const char* what;
        u8 decided, dead, revival;
        s16 want;
    } cases[] = {
        {"running", 0, 0, 0, 101},
        {"round decided", 1, 0, 0, 100},
        {"knocked out", 0, 1, 0, 100},
        {"revival reserved", 0, 0, 1, -1},
    };
    // Option 4 adds a unit on each call, which makes a skipped call visible as an unchanged 100. A
    // reserved revival is not merely skipped: vitality is held at -1.
    omop_vital_ix[0] = 4;
    for (const Case& c : cases) {
        pcon_dp_flag = c.decided;
        p0.dead_flag = static_cast<s8>(c.dead);
        p0.resurrection_resv = c.revival;
        w0.vital_new = 100;
        check_omop_vital(&w0);
        EXPECT_EQ(w0.vital_new, c.want) << c.what;
    }
}

// Fast regeneration ignores the timer and also works in a damage state. The slow one needs
// vital_inc_timer at 0, the neutral family and a state with bit 0x2. Both stop at 160, the value
// of Max_vitality.
TEST_F(VitalRecords, RegenerationOptionsAndTheirCeiling) {
    struct Case {
        const char* what;
        s16 option, family, state;
        u16 timer;
        s16 start, want;
    } cases[] = {
        {"normal", 1, 0, 1, 0, 100, 100},
        {"fast", 4, 1, 8, 5, 100, 101},
        {"fast at the top", 4, 0, 1, 0, 160, 160},
        {"slow, a state with bit 0x2", 2, 0, 16, 0, 100, 101},
        {"slow, off its frame", 2, 0, 16, 3, 100, 100},
        {"slow, a state with bit 0x1 only", 2, 0, 5, 0, 100, 100},
        {"slow, attacking", 2, 4, 16, 0, 100, 100},
        {"slow at the top", 2, 0, 16, 0, 160, 160},
    };
    for (const Case& c : cases) {
        omop_vital_ix[0] = c.option;
        w0.routine_no[1] = c.family;
        w0.routine_no[2] = c.state;
        vital_inc_timer = c.timer;
        w0.vital_new = c.start;
        check_omop_vital(&w0);
        EXPECT_EQ(w0.vital_new, c.want) << c.what;
    }
}

TEST_F(VitalRecords, RegenerationAfterAPauseWaitsFortyFramesOnceFreeOfHits) {
    omop_vital_ix[0] = 3;
    w0.vital_new = 100;
    // Hit, then thrown: nothing regained.
    for (s16 family : {1, 3}) {
        // The previous and the current family are set alike, so the fighter counts as still caught
        // and no pause begins.
        w0.old_rno[1] = w0.routine_no[1] = family;
        check_omop_vital(&w0);
    }
    EXPECT_EQ(w0.vital_new, 100);
    // Free again: the first frame starts the pause, 40 frames count it down.
    w0.routine_no[1] = 0;
    // The previous family is still 3 while the current one is 0. This change from caught to free
    // is what loads the timer with 40.
    check_omop_vital(&w0);
    EXPECT_EQ(p0.omop_vital_timer, 40);
    // From here on the fighter was free on the previous frame too, so the calls count the pause
    // down and do not see a new release.
    w0.old_rno[1] = 0;
    for (int i = 0; i < 40; ++i) check_omop_vital(&w0);
    EXPECT_EQ(p0.omop_vital_timer, 0);
    // The call that brings the timer to 0 gives nothing yet; from the next one on each call adds a
    // unit, hence 103 after three.
    EXPECT_EQ(w0.vital_new, 100);
    for (int i = 0; i < 3; ++i) check_omop_vital(&w0);
    EXPECT_EQ(w0.vital_new, 103);
}

// Despite its name, check_combo_end returns 1 while the combo goes on and 0 once it is over. Being
// stunned or held is enough by itself. Otherwise the cases that go on have a hit or thrown family,
// a nonzero guard flag, a nonzero settle type and a clear zuru_flag.
TEST_F(VitalRecords, ComboGoesOnWhileTheFighterIsStunnedHeldOrHitUnguarded) {
    struct Case {
        const char* what;
        s8 stunned, held;
        s16 settle_type;
        u16 body;
        u8 pat, zuru;
        s16 family;
        u8 guard;
        s32 want;
    } cases[] = {
        {"stunned", 1, 0, 0, 1, 0, 0, 0, 0, 1},
        {"held", 0, 1, 0, 1, 0, 0, 0, 0, 1},
        {"hit, guard flag set", 0, 0, 1, 1, 0, 0, 1, 2, 1},
        {"thrown, guard flag set", 0, 0, 1, 1, 0, 0, 3, 1, 1},
        {"hit, guard flag clear", 0, 0, 1, 1, 0, 0, 1, 0, 0},
        {"settle type 0 step 2", 0, 0, 0, 1, 0, 0, 1, 2, 0},
        {"no body, posture 0x26", 0, 0, 1, 0, 0x26, 0, 1, 2, 0},
        {"no body, another posture", 0, 0, 1, 0, 0x25, 0, 1, 2, 1},
        {"out of the hit queue", 0, 0, 1, 1, 0, 1, 1, 2, 0},
        {"attacking", 0, 0, 1, 1, 0, 0, 4, 2, 0},
    };
    for (const Case& c : cases) {
        PLW& p = plw[1];
        piyori_type[1].flag = c.stunned;
        p.tsukamare_f = c.held;
        pcon_rno[0] = 2;
        pcon_rno[1] = c.settle_type;
        pcon_rno[2] = 2;
        // With both box indices at 0 the fighter has no body. Posture then decides: 0x26 ends the
        // combo, 0x25 lets it go on.
        p.wu.cg_ja.boix = c.body;
        p.wu.cg_ja.cuix = 0;
        p.wu.pat_status = c.pat;
        p.zuru_flag = c.zuru;
        p.wu.routine_no[1] = c.family;
        p.guard_flag = c.guard;
        EXPECT_EQ(check_combo_end(1), c.want) << c.what;
    }
}

}  // namespace
