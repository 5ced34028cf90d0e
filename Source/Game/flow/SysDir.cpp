#include "Source/Game/flow/SysDir.h"

#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"

u32 omop_spmv_ng_table[2];
u32 omop_spmv_ng_table2[2];

s16 omop_b_block_ix[2];
s16 omop_r_block_ix[2];
s16 omop_guard_distance_ix[2];
s16 omop_use_ex_gauge_ix[2];
s16 omop_otedama_ix[2];
s16 omop_vital_ix[2];
s16 omop_vital_init[2];
s16 omop_sag_max_ix[2];
s16 omop_sag_len_ix[2];
s16 omop_sa_gauge_ix[2];
s16 omop_stun_gauge_len[2];
s16 omop_stun_gauge_add[2];
s16 omop_stun_gauge_rcv[2];

// Until the rule parameters are built before a fight, everything shows.
s16 omop_cockpit = 1;
s16 omop_round_timer = 1;
s16 omop_vt_bar_disp[2] = {1, 1};
s16 omop_st_bar_disp[2] = {1, 1};
s16 omop_sa_bar_disp[2] = {1, 1};
s16 omop_dokidoki;

s8 cmd_sel[2];
s8 no_sa[2];

const s16 blok_b_omake[4] = {-2, 0, 2, 4};
const s16 blok_r_omake[4] = {-1, 0, 1, 2};
const s16 guard_distance[4] = {48, 112, 256, 512};
const s16 use_ex_gauge[4] = {0, 20, 40, 60};
const s16 base_vital_omake[7] = {-450, -300, -150, 0, 150, 300, 450};
const s16 sag_stock_omake[11] = {-2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8};
const s16 sag_length_omake[17] = {-8, -7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8};
const s16 sa_gauge_omake[4] = {0, 24, 32, 44};
const s16 stun_gauge_len_omake[5] = {-16, -8, 0, 8, 16};
const s16 stun_gauge_omake[4] = {0, 24, 32, 44};
const s16 stun_gauge_r_omake[4] = {0, 20, 32, 44};

const u32 omop_guard_type[4] = {0x010000C0, 0x01000080, 0x000000C0, 0x01000040};
const u32 sysdir_base_move[20] = {0xC0000, 0xC0000, 0xC0000, 0xC0000, 0xC0000, 0xC0000, 0xC0000,
                                  0xC0000, 0xC0000, 0x40000, 0xC0000, 0xC0000, 0xC0000, 0xC0000,
                                  0xC0000, 0x80000, 0xC0000, 0xC0000, 0xC0000, 0xC0000};

namespace {

enum class When : u8 { Off, On, One };

// One switch of the system direction: its byte (page x 7 + item), the word
// (0 first, 1 second) and the bits it sets.
struct DirSwitch {
    u8 byte;
    u8 word;
    When when;
    u32 bits;
};

constexpr DirSwitch kDirSwitches[] = {
    {0, 0, When::Off, 0x300},         // GROUND PARRYING
    {1, 0, When::Off, 0x800},         // ANTI-AIR PARRYING
    {2, 0, When::Off, 0x400},         // AIR PARRYING
    {4, 0, When::Off, 0x1000},        // GUARD PARRYING
    {7, 0, When::Off, 0x10},          // GUARD
    {8, 0, When::Off, 0x2000},        // ABSOLUTE GUARD
    {10, 0, When::On, 0x8000},        // GUARD DAMAGE
    {11, 1, When::Off, 0x10000000},   // KO WHILE GUARDING
    {14, 0, When::Off, 0x4},          // FORWARD DASH
    {15, 0, When::Off, 0x8},          // BACK DASH
    {16, 0, When::Off, 0x10000},      // JUMP
    {17, 0, When::Off, 0x20000},      // HIGH-JUMP
    {18, 1, When::Off, 0x200},        // QUICK STANDING
    {21, 1, When::Off, 0x100},        // THROW
    {22, 1, When::Off, 0x400},        // GRAPPLE DEFENSE
    {23, 1, When::On, 0x800},         // GRAPPLE DEFENSE CONTROLS
    {28, 1, When::Off, 0x10},         // LEAP ATTACK
    {29, 1, When::Off, 0x20},         // LEAP ATTACK CONTROLS
    {30, 0, When::Off, 0x1},          // PERSONAL ACTION
    {31, 0, When::Off, 0x2},          // PERSONAL ACTION AFTER KO
    {35, 0, When::Off, 0xC0000000},   // SUPER ARTS
    {36, 0, When::Off, 0x30000000},   // SUPER MOVE
    {37, 1, When::Off, 0x1000},       // EX MOVE
    {42, 1, When::Off, 0x1},          // TARGET COMBO
    {43, 1, When::Off, 0x40},         // SUPER MOVE/SUPER ARTS CANCEL
    {44, 1, When::Off, 0x80},         // SUPER ARTS CANCEL
    {45, 0, When::Off, 0x400000},     // HIGH-JUMP CANCEL
    {46, 0, When::One, 0x800000},     // HIGH-JUMP CANCEL TYPE
    {49, 0, When::Off, 0x20},         // AIR GUARD
    {50, 0, When::Off, 0x200000},     // AUTO AIR RECOVERY
    {51, 0, When::Off, 0x2000000},    // KNOCK DOWNS FROM AIR
    {52, 0, When::Off, 0x4000},       // EXTREME GUARD DAMAGE
    {53, 1, When::Off, 0x40000},      // S.A. GAUGE MAX START
    {54, 1, When::Off, 0x20000},      // S.A. GAUGE ROUND RESET
    {56, 1, When::Off, 0x100000},     // GROUND CHAIN COMBO
    {57, 1, When::Off, 0x200000},     // AIR CHAIN COMBO
    {58, 1, When::Off, 0x4},          // CANCEL NORMAL MOVES
    {59, 1, When::Off, 0x1000000},    // HIGH JUMP FROM ALL MOVES
    {60, 1, When::Off, 0x2000000},    // DASH FROM ALL MOVES
    {61, 1, When::Off, 0x2},          // SUPER M. TO SUPER M. CANCEL
    {63, 0, When::Off, 0x8000000},    // ALL SUPER ARTS
    {64, 1, When::Off, 0x8},          // SUPER A. TO SUPER A. CANCEL
    {66, 1, When::Off, 0x20000000},   // MISSED MOVE S.A. GAUGE BUILD
};

bool applies(When when, s8 value) {
    switch (when) {
        case When::Off: return value == 0;
        case When::On: return value != 0;
        default: return value == 1;
    }
}

// The settings set whose rules a fight plays under: set 0 in the attract loop.
const _SAVE_W& rule_set() { return save_w[Demo_Flag ? Present_Mode : 0]; }

u32 sa_gauge_type_bits(s8 value) {
    switch (value) {
        case 2: return 0x10000;
        case 1: return 0x80000;
        default: return 0x90000;
    }
}

}  // namespace

void init_omop() {
    omop_spmv_ng_table[0] = omop_spmv_ng_table[1] = 0;
    omop_spmv_ng_table2[0] = omop_spmv_ng_table2[1] = 0;
    omop_spmv_ng_table2[0] = 0x400000 | 0x800000;
    if (Demo_Flag == 0) {
        get_system_direction_parameter(&system_dir[0]);
        get_extra_option_parameter(&save_w[0].extra_option);
    } else {
        get_system_direction_parameter(&system_dir[Direction_Working[Present_Mode] ? Present_Mode : 0]);
        get_extra_option_parameter(&save_w[Present_Mode].extra_option);
    }
    for (int s = 0; s < 2; ++s) {
        if (My_char[s] < 20) omop_spmv_ng_table[s] |= sysdir_base_move[My_char[s]];
        cmd_sel[s] = (omop_spmv_ng_table[s] & 0x8000000) ? 0 : 1;
        no_sa[s] = omop_spmv_ng_table[s] >= 0x40000000 ? 1 : 0;
        vib_sel[s] = 1;
    }
}

void get_system_direction_parameter(const _SYSTEM_DIR* dir) {
    const s8* b = &dir->contents[0][0];
    for (const DirSwitch& sw : kDirSwitches) {
        if (!applies(sw.when, b[sw.byte])) continue;
        (sw.word == 0 ? omop_spmv_ng_table : omop_spmv_ng_table2)[0] |= sw.bits;
    }
    omop_b_block_ix[0] = b[3];
    omop_r_block_ix[0] = b[5];
    omop_guard_distance_ix[0] = b[9];
    omop_use_ex_gauge_ix[0] = b[38];
    omop_otedama_ix[0] = b[65];
    if (rule_set().GuardCheck) omop_spmv_ng_table[0] |= 0x4000000;
    omop_spmv_ng_table[1] = omop_spmv_ng_table[0];
    omop_spmv_ng_table2[1] = omop_spmv_ng_table2[0];
    omop_b_block_ix[1] = omop_b_block_ix[0];
    omop_r_block_ix[1] = omop_r_block_ix[0];
    omop_guard_distance_ix[1] = omop_guard_distance_ix[0];
    omop_use_ex_gauge_ix[1] = omop_use_ex_gauge_ix[0];
    omop_otedama_ix[1] = omop_otedama_ix[0];
}

void get_extra_option_parameter(const _EXTRA_OPTION* ex) {
    const s8* b = &ex->contents[0][0];
    omop_vital_ix[0] = omop_vital_ix[1] = b[0];
    omop_vital_init[0] = b[1];
    omop_vital_init[1] = b[2];
    // The menus keep the guard type in 0..3; anything else is held to the table.
    u32 guard = omop_guard_type[b[3] < 0 ? 0 : b[3] > 3 ? 3 : b[3]];
    omop_spmv_ng_table[0] |= guard;
    omop_spmv_ng_table[1] |= guard;
    omop_spmv_ng_table2[0] |= sa_gauge_type_bits(b[8]);
    omop_spmv_ng_table2[1] |= sa_gauge_type_bits(b[9]);
    omop_sag_max_ix[0] = b[10];
    omop_sag_max_ix[1] = b[11];
    omop_sag_len_ix[0] = b[12];
    omop_sag_len_ix[1] = b[13];
    omop_sa_gauge_ix[0] = omop_sa_gauge_ix[1] = b[14];
    omop_stun_gauge_len[0] = b[16];
    omop_stun_gauge_len[1] = b[17];
    omop_stun_gauge_add[0] = omop_stun_gauge_add[1] = b[18];
    omop_stun_gauge_rcv[0] = omop_stun_gauge_rcv[1] = b[19];
    omop_cockpit = b[24];
    omop_vt_bar_disp[0] = omop_vt_bar_disp[1] = b[25];
    omop_round_timer = b[26];
    omop_st_bar_disp[0] = omop_st_bar_disp[1] = b[27];
    omop_sa_bar_disp[0] = omop_sa_bar_disp[1] = b[28];
    omop_dokidoki = 0;
}

s32 check_use_all_SA() {
    if (!Direction_Working[Present_Mode]) return 0;
    return system_dir[Present_Mode].contents[9][0];
}

s32 check_without_SA() {
    if (!Direction_Working[Present_Mode]) return 0;
    return system_dir[Present_Mode].contents[5][0] == 0 ? 1 : 0;
}

s32 sag_ikinari_max() {
    return (omop_spmv_ng_table2[0] & 0x40000) && (omop_spmv_ng_table2[1] & 0x40000) ? 1 : 0;
}
