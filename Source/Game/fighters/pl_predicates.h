#pragma once
// The small predicates the input checks are built of, and the geometry and
// bookkeeping around them. A predicate that holds sets normal state
// routine_no[2] (family 0, sub-step 0) and returns 1; otherwise it
// returns 0 and changes nothing.
#include "UlmSDK/common/types.h"

struct WORK;

// Bonus_Game_Flag of the car game, where a fighter may stand on the car;
// the car game's stage has the same number.
constexpr s16 kCarGame = 20;
// A bonus game on the car game's stage, as the centre messages test it.
bool car_game_stage();

extern const s16 dir32_rl_conv[32];
extern const u8 dir16_hddm[16];
extern const u8 dir16_trdm[16];
extern const u8 dir32_skydm[32];
extern const u8 dir32_grddm[32];
extern const u8 dir32_sel_tbl[2][32];
extern const s16 sel_hd_fg_hos[20][2];
extern const u8 chcgp_hos[20];
extern const u8 convert_saishin_lvdir[2][16];
extern const u8 about_rno[6];
extern const s16 dead_voice_table[20][2];
extern const u32 atsagct[31];

// At height 0 or below, or standing on the car in the car game.
bool on_floor(const WORK* wk);

// Walk forward 3 / back 4 by lever_dir.
s32 check_F_R_walk(WORK* wk);
// On the ground: forward dash 5 or back dash 6 by the dash commands, the
// lever choosing when both are recognised.
s32 check_F_R_dash(WORK* wk);
// Up held: high jump 17 (command and rule allowing) or jump 16.
s32 check_jump_ready(WORK* wk);
s32 check_hijump_only(WORK* wk);
// Crouch 8 while down is held; stand up 7 once it is not.
s32 check_bend_myself(WORK* wk);
s32 check_stand_up(WORK* wk);
// The walk no longer follows the lever: 1 standing or 9 crouching.
s32 check_walking_lv_dir(WORK* wk);
// Turn round: 2 standing, 10 crouching.
s32 check_turn_to_back(WORK* wk);
// Second jump 53 and wall jump 52.
s32 check_air_jump(WORK* wk);
s32 check_sankaku_tobi(WORK* wk);
// Guard 27, 28 or 29 against an attacking opponent.
s32 check_defense_lever(WORK* wk);
// In a guard: switches standing, level and crouching guard; the k it
// switched by (the guard is 26 + k), or 0.
s32 check_defense_kind(WORK* wk);
// Footing lost on the car: 54; 55.
s32 check_ashimoto(WORK* wk);
s32 check_ashimoto_ex(WORK* wk);

// 1 when the opponent attacks, the two face each other, the lever is back
// without up and the opponent is within the guard distance.
s32 check_em_catt(WORK* wk);
// The opponent's attack height: 1 level or below, 0 from above.
s32 check_attbox_dir(WORK* wk);
// 1 (from behind), 2 (from in front) or 3 (either way) for a guard of
// att's attack by def.
s32 get_guard_direction(const WORK* att, const WORK* def);
// A head or body reaction by a 16-step direction, mirrored when rl is 0.
u8 get_kind_of_head_dm(s16 d, s8 rl);
u8 get_kind_of_trunk_dm(s16 d, s8 rl);
// The knock-away motion loaded; the air or ground reaction by where it
// will have carried the fighter in 5 frames.
u8 check_buttobi_type(WORK* wk);
u8 check_buttobi_type2(WORK* wk);
// Pending dm_stop and dm_quake become the hit stop and quake.
void set_hit_stop_hit_quake(WORK* wk);
// The wall jump's motion; side 1 faces left, 2 right, 0 the camera centre.
void remake_sankaku_tobi_mvxy(WORK* wk, s16 side);
// One airborne frame; at the floor (or the car top) it lands, takes
// sub-step `step` and jumps the script to its landing address.
void jumping_union_process(WORK* wk, s16 step);
// The personal-action power-ups end for a fighter hit (own) or for the
// opponent em of a fighter hit or thrown.
void check_my_tk_power_off(WORK* wk);
void check_em_tk_power_off(WORK* wk, WORK* em);
// The latest lever direction (1 forward, 2 back); a guard keeps `v`.
void setup_saishin_lvdir(WORK* wk, u8 v);
// lever_dir again after the state turned the fighter.
void setup_lvdir_after_autodir(WORK* wk);
// The knockout voices: once, for each fighter with dead_flag.
void dead_voice_request();
void dead_voice_request2(WORK* wk);
