#pragma once
// The checks that turn input into an attack: full-gauge moves, super arts,
// special moves, the leap attack, the taunt, throws and the throw escape,
// and the rapid-press and target-combo follow-ups. Each returns 1 when it
// has put the fighter into the attack family, its move's row in `as`.
#include "UlmSDK/common/types.h"

struct WORK;

// cmdshot_conv_tbl: a button condition e holds for w when
// (w & tbl[e]) == tbl[e & 15].
extern const s16 cmdshot_conv_tbl[32];
// Per character; row 1 bit 0x10: throws in the air.
extern const u8 nml_catch_h2_ok[2][20];
// The posture a rapid-press follow-up needs by `sw_new & 3`.
extern const u8 renda_status_table[4];
// The lever `sw_new & 15` as a direction number (5 neutral, 0 impossible).
extern const u8 cnmc_conv_data[16];
// Target-combo lever lists, 0xFFFF ending a list early.
extern const u16 cnmc_z_lever_data[16][8];
extern const u16 cnmc_Z_lever_data[16][6];
extern const u16 rc_shot_conv[16];
extern const u8 gml_real_lever_data[16];

// Full-gauge moves; `always` 1 asks for the button of the running attack.
s32 check_full_gauge_attack(WORK* wk, s16 always);
s32 check_full_gauge_attack2(WORK* wk, s16 always);
// Every art in turn when the side's cmd_sel is set.
s32 check_super_arts_attack(WORK* wk);
s32 check_super_arts_attack_dc(WORK* wk);
// The current art's light version without input (the revival).
s32 execute_super_arts(WORK* wk);
s32 check_special_attack(WORK* wk);
s32 check_leap_attack(WORK* wk);
// The taunt.
s32 check_chouhatsu(WORK* wk);
s32 check_catch_attack(WORK* wk);
// The escape input of a fighter being thrown.
s32 check_nagenuke_cmd(WORK* wk);
s32 check_renda_cancel(WORK* wk);
s32 check_meoshi_cancel(WORK* wk);

// The slot group of slots 20-55 (0 ground super arts, 1 ground specials,
// 2 air super arts, 3 air specials); -1 for any other slot.
s16 cmdixconv(s16 slot);
// Attack state `rno` at sub-step 0, the attack's bookkeeping cleared.
void hissatsu_setup_union(WORK* wk, s16 rno);
// Attack state `as->r_no` at sub-step 0.
void set_attack_routine_number(WORK* wk);
// A special move cancelled into another keeps half its speeds.
void chainex_spat_cancel_kidou(WORK* wk);

// For the computer opponent's input.
u16 renbanshot_conpaneshot(const u16* dadr, s16 pow);
u16 datacmd_conpanecmd(u16 dat);
u8 get_meoshi_lever(u16 data);
u16 get_meoshi_shot(u16 data);
