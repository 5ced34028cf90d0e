/*
 * Checks how init_omop turns the settings into the rules a fight runs on. It combines system
 * directions, extra options and the characters into two words of rule bits per side, plus table
 * indices and display switches, and leaves them in globals. A test changes settings after SetUp
 * has restored the defaults, calls init_omop and compares those globals. Present_Mode names the
 * active set, while Demo_Flag and Direction_Working settle whether its rules or those of set 0
 * count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"

namespace {

// The words every side gets from the default sets, before its character's base
// bits: system direction, guard type 0 and super-art gauge type 0 included.
constexpr u32 kFirst = 0x0B20E0E0;
constexpr u32 kSecond = 0x03FF002E;

// Boot state of the sets; the attract loop with character 0 on both sides.
class RuleParamsTest : public ::testing::Test {
protected:
    // Also called by hand between table rows, so it must bring the sets back to their defaults
    // from whatever a row left in them.
    void SetUp() override {
        Setup_Default_Game_Option();
        Init_Settings_Tables();
        Demo_Flag = 0;
        Present_Mode = 0;
        My_char[0] = My_char[1] = 0;
        vib_sel[0] = vib_sel[1] = 0;
    }
    void TearDown() override {
        Demo_Flag = 0;
        Present_Mode = 0;
        vib_sel[0] = vib_sel[1] = 0;
        // Other suites expect the head-up display switched on.
        omop_cockpit = omop_round_timer = 1;
        omop_vt_bar_disp[0] = omop_vt_bar_disp[1] = 1;
        omop_st_bar_disp[0] = omop_st_bar_disp[1] = 1;
        omop_sa_bar_disp[0] = omop_sa_bar_disp[1] = 1;
    }
};

TEST_F(RuleParamsTest, DefaultSetsGiveTheBaseRulesAndCharactersNineAndFifteenTheirOwnBit) {
    struct Case {
        u8 c0, c1;
        u32 first0, first1;
    } cases[] = {
        {0, 1, kFirst | 0xC0000, kFirst | 0xC0000},
        {9, 15, kFirst | 0x40000, kFirst | 0x80000},
        {15, 19, kFirst | 0x80000, kFirst | 0xC0000},
    };
    // The words are built anew on each call: side 0 goes from 0x0B24E0E0 for character 9 to
    // 0x0B28E0E0 for 15, with no bit left from the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "characters " << int(c.c0) << ", " << int(c.c1));
        My_char[0] = c.c0;
        My_char[1] = c.c1;
        init_omop();
        EXPECT_EQ(omop_spmv_ng_table[0], c.first0);
        EXPECT_EQ(omop_spmv_ng_table[1], c.first1);
        EXPECT_EQ(omop_spmv_ng_table2[0], kSecond);
        EXPECT_EQ(omop_spmv_ng_table2[1], kSecond);
    }
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        // ALL SUPER ARTS is off by default; super arts themselves are on.
        EXPECT_EQ(cmd_sel[s], 0);
        EXPECT_EQ(no_sa[s], 0);
        EXPECT_EQ(vib_sel[s], 1);
        EXPECT_EQ(omop_b_block_ix[s], 1);
        EXPECT_EQ(omop_r_block_ix[s], 1);
        EXPECT_EQ(omop_guard_distance_ix[s], 1);
        EXPECT_EQ(omop_use_ex_gauge_ix[s], 2);
        EXPECT_EQ(omop_otedama_ix[s], 1);
        EXPECT_EQ(omop_vital_ix[s], 1);
        EXPECT_EQ(omop_vital_init[s], 3);
        EXPECT_EQ(omop_sag_max_ix[s], 2);
        EXPECT_EQ(omop_sag_len_ix[s], 8);
        EXPECT_EQ(omop_sa_gauge_ix[s], 2);
        EXPECT_EQ(omop_stun_gauge_len[s], 2);
        EXPECT_EQ(omop_stun_gauge_add[s], 2);
        EXPECT_EQ(omop_stun_gauge_rcv[s], 2);
    }
    // The defaults' neutral values.
    EXPECT_EQ(base_vital_omake[omop_vital_init[0]], 0);
    // The omop values are table positions, not amounts: position 2 of the stock table and position
    // 8 of the length table both hold 0.
    EXPECT_EQ(sag_stock_omake[omop_sag_max_ix[0]], 0);
    EXPECT_EQ(sag_length_omake[omop_sag_len_ix[0]], 0);
    EXPECT_EQ(stun_gauge_len_omake[omop_stun_gauge_len[0]], 0);
    EXPECT_EQ(sag_ikinari_max(), 1);
}

TEST_F(RuleParamsTest, EachSettingSetsItsBitsOnTheRightSides) {
    const u32 f = kFirst | 0xC0000;
    struct Case {
        const char* what;
        std::function<void()> change;
        u32 first0, second0, first1, second1;
    } cases[] = {
        {"GROUND PARRYING off", [] { system_dir[0].contents[0][0] = 0; }, f | 0x300, kSecond, f | 0x300, kSecond},
        {"KO WHILE GUARDING off", [] { system_dir[0].contents[1][4] = 0; }, f, kSecond | 0x10000000, f,
         kSecond | 0x10000000},
        {"GUARD DAMAGE off", [] { system_dir[0].contents[1][3] = 0; }, f & ~0x8000u, kSecond, f & ~0x8000u, kSecond},
        {"GRAPPLE DEFENSE CONTROLS on", [] { system_dir[0].contents[3][2] = 1; }, f, kSecond | 0x800, f,
         kSecond | 0x800},
        {"HIGH-JUMP CANCEL TYPE 1", [] { system_dir[0].contents[6][4] = 1; }, f | 0x800000, kSecond, f | 0x800000,
         kSecond},
        {"S.A. GAUGE MAX START on", [] { system_dir[0].contents[7][4] = 1; }, f, kSecond & ~0x40000u, f,
         kSecond & ~0x40000u},
        {"guard check", [] { save_w[0].GuardCheck = 1; }, f | 0x4000000, kSecond, f | 0x4000000, kSecond},
        {"guard type 2", [] { save_w[0].extra_option.contents[0][3] = 2; }, f & ~0x1000000u, kSecond,
         f & ~0x1000000u, kSecond},
        {"gauge type 2 for player 1", [] { save_w[0].extra_option.contents[1][0] = 2; }, f, kSecond & ~0x80000u, f,
         kSecond},
        {"gauge type 1 for player 2", [] { save_w[0].extra_option.contents[1][1] = 1; }, f, kSecond, f,
         kSecond & ~0x10000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The defaults must come back before the row's change; otherwise the 0x300 from the first
        // row would still be set in the second.
        SetUp();
        // Some settings add bits and others remove bits the defaults carry. The two gauge-type
        // rows change one side's word and leave the other's alone.
        c.change();
        init_omop();
        EXPECT_EQ(omop_spmv_ng_table[0], c.first0);
        EXPECT_EQ(omop_spmv_ng_table2[0], c.second0);
        EXPECT_EQ(omop_spmv_ng_table[1], c.first1);
        EXPECT_EQ(omop_spmv_ng_table2[1], c.second1);
    }
}

TEST_F(RuleParamsTest, RulesComeFromTheActiveSetOnlyInRealPlayAndWhenItsDirectionWorks) {
    struct Case {
        u8 demo, mode, working;
        s8 no_sa, cmd_sel, without_sa, all_sa;
        s16 cockpit;
    } cases[] = {
        {0, 1, 1, 0, 0, 1, 1, 1},  // the attract loop: set 0 whatever the active set says
        {1, 1, 0, 0, 0, 0, 0, 0},  // real play without a working direction: set 0's, set 1's extra options
        {1, 1, 1, 1, 1, 1, 1, 0},
        {1, 4, 1, 1, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "demo " << int(c.demo) << ", set " << int(c.mode) << ", working "
                                        << int(c.working));
        SetUp();
        Demo_Flag = c.demo;
        Present_Mode = c.mode;
        Direction_Working[c.mode] = c.working;
        // Only the active set is changed. Set 0 keeps super arts on and ALL SUPER ARTS off, so the
        // results tell which set was read.
        system_dir[c.mode].contents[5][0] = 0;  // SUPER ARTS off
        system_dir[c.mode].contents[9][0] = 1;  // ALL SUPER ARTS on
        save_w[c.mode].extra_option.contents[3][0] = 0;
        init_omop();
        EXPECT_EQ(no_sa[0], c.no_sa);
        EXPECT_EQ(no_sa[1], c.no_sa);
        EXPECT_EQ(cmd_sel[0], c.cmd_sel);
        EXPECT_EQ(cmd_sel[1], c.cmd_sel);
        EXPECT_EQ(omop_spmv_ng_table[0] & 0xC0000000u, c.no_sa ? 0xC0000000u : 0u);
        // These two follow the active set when its direction works, whatever Demo_Flag says: in
        // the first row both return 1 while no_sa and cmd_sel stay 0.
        EXPECT_EQ(check_without_SA(), c.without_sa);
        EXPECT_EQ(check_use_all_SA(), c.all_sa);
        // The extra options need real play but not a working direction: the second row already
        // takes this switch from set 1 and gets 0.
        EXPECT_EQ(omop_cockpit, c.cockpit);
    }
}

TEST_F(RuleParamsTest, ExtraOptionsGiveEachSideItsIndicesAndTheDisplaySwitches) {
    // A reference, so the writes below go straight into set 0; the next SetUp restores it.
    s8(&ex)[4][8] = save_w[0].extra_option.contents;
    const s8 page0[] = {4, 0, 6}, page1[] = {10, 9, 0, 16, 3}, page2[] = {0, 4, 1, 3};
    for (int i = 0; i < 3; ++i) ex[0][i] = page0[i];
    // Columns 0 and 1 of this page hold the two sides' gauge types, so the values start at column
    // 2.
    for (int i = 0; i < 5; ++i) ex[1][2 + i] = page1[i];
    for (int i = 0; i < 4; ++i) ex[2][i] = page2[i];
    const s8 page3[] = {1, 0, 0, 1, 0};
    for (int i = 0; i < 5; ++i) ex[3][i] = page3[i];
    init_omop();
    EXPECT_EQ(omop_vital_ix[0], 4);
    EXPECT_EQ(omop_vital_ix[1], 4);
    // The sides have separate entries: 0 for side 0 reads -450 and 6 for side 1 reads 450, where
    // the default 3 reads 0.
    EXPECT_EQ(base_vital_omake[omop_vital_init[0]], -450);
    EXPECT_EQ(base_vital_omake[omop_vital_init[1]], 450);
    // The stored 10 and 9 read as 8 and 7 here; for the length below, 0 and 16 read as -8 and 8.
    EXPECT_EQ(sag_stock_omake[omop_sag_max_ix[0]], 8);
    EXPECT_EQ(sag_stock_omake[omop_sag_max_ix[1]], 7);
    EXPECT_EQ(sag_length_omake[omop_sag_len_ix[0]], -8);
    EXPECT_EQ(sag_length_omake[omop_sag_len_ix[1]], 8);
    EXPECT_EQ(sa_gauge_omake[omop_sa_gauge_ix[1]], 44);
    EXPECT_EQ(stun_gauge_len_omake[omop_stun_gauge_len[0]], -16);
    EXPECT_EQ(stun_gauge_len_omake[omop_stun_gauge_len[1]], 16);
    EXPECT_EQ(stun_gauge_omake[omop_stun_gauge_add[0]], 24);
    EXPECT_EQ(stun_gauge_r_omake[omop_stun_gauge_rcv[1]], 44);
    EXPECT_EQ(omop_cockpit, 1);
    // The single displays have switches of their own: the cockpit is on here while the vitality
    // bars, round timer and super-art bar are off.
    EXPECT_EQ(omop_vt_bar_disp[0], 0);
    EXPECT_EQ(omop_vt_bar_disp[1], 0);
    EXPECT_EQ(omop_round_timer, 0);
    EXPECT_EQ(omop_st_bar_disp[1], 1);
    EXPECT_EQ(omop_sa_bar_disp[0], 0);
    EXPECT_EQ(omop_dokidoki, 0);
}

}  // namespace
