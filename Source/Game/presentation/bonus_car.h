#pragma once
// The car bonus game's car (effect C2, run list 1) and its seven parts
// (effect C3, run list 1). The parts take the player's hits in the first
// phase and share hit-point slots; once the body gives way the car is
// lifted and dropped, takes hits itself, and is knocked away at the end.
//
// Car fields beyond the common ones: shell_ix[0..7] hit points per slot
// (0 the body), cmwk[0..7] break level per kind, dm_vital damage pending
// for the body, dir_timer the phase (0, 1), dir_old set while lifted,
// knocked away or done (nothing takes hits then), direction the player's
// on-car flag of the last frame, vital_new the priority flag, old_pos[0]
// the sink index and old_pos[1] the shake index, cg_number the pose 1-18
// in the first phase, original_vitality the second phase's hit points,
// vital_old the last scored level, my_effadrs the car itself.
//
// Part fields: type the kind 1-7, my_effadrs the car (whose pool serial
// the part keeps), my_master the holder fighter, target_adrs the player,
// vital_old the last scored level, scr_mv_x the car's pose and scr_mv_y
// the kind's level, next_x and next_y the shake and sink offsets.
#include "UlmSDK/common/types.h"

struct WORK;

constexpr s16 kCarEffect = 122, kCarPartEffect = 123;
// The car's character set, texture-cache slot and start x, which its
// debris shares.
constexpr u8 kCarSet = 17;
constexpr s16 kCarTextureSlot = 5;
constexpr s16 kCarStartX = 448;
constexpr s16 kCarKinds = 8;
constexpr s16 kCarPoses = 18;
constexpr s16 kCarSinkRows = 13, kCarShakeRows = 7;
// The second phase's hit points.
constexpr s16 kCarSecondVital = 1600;
// Animations of the car's set: the second phase's stages, the lift, the
// idle without and with the player on it, the damage reactions from 80
// and the knock-aways from 92.
constexpr s16 kCarStages = 70, kCarLift = 71, kCarIdle = 76, kCarIdleOn = 77;
constexpr s16 kCarKnockAway = 92;
// The car's sprites of the second phase over which part 3 is drawn.
constexpr u16 kCarStageSprite = 32170, kCarStageSprites = 6;

struct BS2_DATA {
    s16 dir_timer, chix, vital, color, prio_hi, prio_low;
};
extern const BS2_DATA bs2_data_table[kCarKinds];
extern const s16 ix_exchange[kCarKinds];
extern const s16 dm_copy_to_master[kCarKinds];
extern const s16 pbl_select[kCarKinds][8];
extern const s16 pbs_table[kCarKinds][8];
extern const s16 sel_dm_quake[4][kCarKinds];
extern const s16 shizumi_guai[kCarSinkRows][kCarKinds];
extern const s16 shindou_guai[kCarShakeRows][kCarKinds];
// {sprite, box-set row} by part kind - 1, break level and pose - 1: data of
// the car's set, generated with the disc.
extern const u16 car_parts[7][8][kCarPoses][2];
extern const u16 effC3_nsc[kCarStageSprites];
extern const s16 c2_last_bomb[4][4];
// The kind of the part hit last.
extern s16 bs2_current_damage;

// 0, or -1 when the pool is full.
s32 effect_C2_init(WORK* holder, s16 kind);
void effect_C2_move(WORK* wk);
void effC2_main_process_first(WORK* car);
void effC2_main_process_second(WORK* car);
s32 effect_C3_init(WORK* car, s16 kind);
void effect_C3_move(WORK* wk);

// A hit on a part, in its first damage frame.
void c3_new_damage(WORK* part);
// Break level of a slot with full hit points v and h left.
s16 car_break_level(s16 slot, s16 v, s16 h);
// Scores the levels the work's kind passed since it last scored; 1 when
// its level changed.
s32 check_parts_break_level(WORK* wk);
// The kinds' levels from their slots (first phase); the body's from 1600
// (second phase).
void setup_parts_break(WORK* car);
void setup_parts_break2(WORK* car);
// bs2_floor and bs2_hosei from the car's push-box rows r and r + 1.
void set_bs2_floor(WORK* car);
// True once the car is knocked away (state 2, step 9): the game is over.
bool car_knocked_away(const WORK* car);
// True while the car falls in its lift.
bool check_effc2_p2_rno(const WORK* part);
// The player's short jump (m 0 at the lift, 1 on a fragment, 2 at the end).
void setup_demojump(WORK* player, s16 m);
// The parts' current levels scored at the lift.
void bs2_score_add_next(WORK* car);
// 0 when the player stands right of the car's push-box centre, else 4.
s16 c2_last_dir_select(WORK* car);
void set_c2_quake(WORK* car);
// Part 4 runs before part 5 while the priority flag is set, else after.
void effc2_parts_work_chain_check(WORK* car);
