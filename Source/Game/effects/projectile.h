#pragma once
// Projectiles (effect 13): a row of tama_data turned into a work of run
// list 3 that flies, queues itself for the hit judgement every frame and
// reacts in its next run to what the fight rules wrote into it (hf,
// dm_vital, dm_refrect). Its row's kind_of_tama picks one of 17 behaviours.
//
// Work fields beyond the common ones: type the row; my_effadrs the row's
// address; old_rno[7] the owner's colour code at the spawn; rl_waza the
// round; olc_work_ix the fighter owner's power-ups and family; floor the
// fighter owner's transformation; routine_no[1] the phase (0 flight, 1
// hit, 2 vanishing), routine_no[2] the vanishing mode (0 moving, 1 in
// place), routine_no[3] a kind's first-frame flag.
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/tama_data.h"
#include "UlmSDK/common/types.h"

struct PLW;

constexpr s16 kProjectileEffect = 13;
constexpr u32 kTamaKinds = 17;
// Phases (routine_no[1]) and vanishing modes (routine_no[2]).
constexpr s16 kTamaFlight = 0, kTamaHit = 1, kTamaVanishing = 2;
constexpr s16 kTamaMoving = 0, kTamaInPlace = 1;

// Shadow rows {kage_hx, kage_hy, kage_prio, kage_char}.
extern const s16 kage_tbl[6][4];
// Colour codes by a row's colour value.
extern const s16 tcct[36];

// Spawns row `row` (an unsigned byte; a fighter of character 0 facing
// right takes the next row) for the owner, a fighter or an effect: 0, or -1
// when the row lies past the table or the pool is full (nothing is taken
// or listed then).
s32 effect_13_init(WORK* owner, s16 row);
void effect_13_move(WORK* wk);

// A projectile's behaviours by kind; each is called as (work, row).
using TamaProcess = void (*)(WORK* wk, const TAMA_DATA* row);
extern const TamaProcess kind_of_tama_process[kTamaKinds];
// The row of a projectile work.
const TAMA_DATA* tama_row(const WORK* wk);

// The shake offset, the position copy and the draw.
void tama_display(WORK* wk);
// Range tests from the camera centre and height: 1 when out.
s32 screen_x_range_check(WORK* wk);
s32 screen_range_check(WORK* wk);
s32 tama15_screen_check(WORK* wk);

// True while the owner is a fighter (any work outside the pool) or its
// pool slot still holds the effect that threw the projectile.
bool tama_owner_still(const WORK* wk);
// The owner as a fighter, null when it is an effect: only a fighter's
// record goes on past its WORK (power-ups, super-art record, freeze flag).
const PLW* tama_owner_fighter(const WORK* wk);
// The set-up's placement of most kinds: x by the row's hos_x against the
// facing, y by hos_y, the priority (30 for kind 7), the row's motion and
// its flight animation.
void tama_place_by_row(WORK* wk, const TAMA_DATA* row);

// --- The steps of the standard cycle, which the kinds combine ---

// While hit_stop is non-zero it counts down by one and the frame ends
// (true).
bool tama_hit_stop_step(WORK* wk);
// Moves along the facing by the speeds, accelerates and animates.
void tama_flight_step(WORK* wk);
// Starts animation `anim` in phase `phase` with vanishing mode `mode`.
void tama_start(WORK* wk, u8 anim, s16 phase, s16 mode);
// At the last frame of a one-shot animation (cg_type 255) it starts its
// vanishing (ernm, moving): true.
bool tama_end_of_animation(WORK* wk, const TAMA_DATA* row);
// On the floor (y + cg_jphos <= 0) it stops, starts `anim` in place and
// rests on the floor line: true.
bool tama_ground_test(WORK* wk, u8 anim);
// dir_timer counts down; true when it became negative or `range` reports
// the work out.
bool tama_life_range_test(WORK* wk, s32 (*range)(WORK*));
// Speeds quartered (toward zero) and the vanishing (ernm, moving) starts.
void tama_slow_expiry(WORK* wk, const TAMA_DATA* row);
// Hidden and on its way out of the owner's list.
void tama_remove(WORK* wk);
// Any hit result (hf non-zero) makes this frame the hit phase's: true.
bool tama_hit_entry(WORK* wk);
// The animation of a hit by its result: erdf when defended (any of 0xF0 in
// hf's low byte), erht after another result against a fighter, erex after
// a clash alone.
u8 tama_hit_animation(const WORK* wk, const TAMA_DATA* row);
// Takes the hit's damage from the durability (dm_vital then 0): true when
// the projectile is destroyed (below 256).
bool tama_take_damage(WORK* wk);
// Destroyed: `anim` in place, no shadow, no hit stop.
void tama_destroyed(WORK* wk, u8 anim);
// Survived: back to flight with a spark of `anim` when `spark`; a
// reflecting kind turns round and changes sides when a reflecting attack
// met it (dm_refrect).
void tama_survived(WORK* wk, u8 anim, bool spark, bool reflects);
// The hit is dealt with: hf and hit_quake 0.
void tama_hit_done(WORK* wk);
// The durable kinds' hit step: damage, then destroyed or survived (a spark
// on survival), then done.
void tama_durable_hit_step(WORK* wk, const TAMA_DATA* row, bool reflects);
// Phase 2: moving mode also moves; both animate; at the end (255) it is
// hidden and leaves.
void tama_vanishing_step(WORK* wk);
// The phases of a kind: any hit result makes the frame the hit phase's,
// then flight, the kind's hit step or the vanishing.
template <class Flight, class Hit>
void tama_phases(WORK* wk, Flight flight, Hit hit);

// --- The seven kinds with behaviour of their own (projectile_special_kinds.cpp) ---
// Placement and motion at the set-up of kinds 2 and 15 (the others are
// placed by their row's offset).
void tama_special_setup(WORK* wk, const TAMA_DATA* row);
// The rocks (kind 2, projectile_rocks.cpp): the set-up puts a rock at its
// fly-in start behind the owner, hidden, and notes the owner's super-art
// serial.
void tama_rock_setup(WORK* wk, const TAMA_DATA* row);
// The fly-in start: behind the owner 320 pixels from the camera centre, at
// the rock's fly-in height.
void set_kolmer_init_pos(WORK* wk, const WORK* owner);
// The home point by the owner (its standing or its low offset) and the
// distance to it.
void set_kolmer_my_home(WORK* wk, const WORK* owner);
// While the owner's frame has an attack box the rock flies at it: true.
bool check_kolmer_attack(WORK* wk, const WORK* owner, const TAMA_DATA* row);
// Speeds that reach the centre of the owner's attack box in `frames`.
void make_speed_xy_att(WORK* wk, const WORK* owner, s16 frames, s16 x_mode, s16 y_mode);
// Speeds that take it back to its fly-in start in data01 frames.
void make_speed_xy_back(WORK* wk, const WORK* owner, const TAMA_DATA* row);
void kotp_02000(WORK* wk, const TAMA_DATA* row);
void kotp_06000(WORK* wk, const TAMA_DATA* row);
void kotp_07000(WORK* wk, const TAMA_DATA* row);
void kotp_11000(WORK* wk, const TAMA_DATA* row);
void kotp_13000(WORK* wk, const TAMA_DATA* row);
void kotp_14000(WORK* wk, const TAMA_DATA* row);
void kotp_15000(WORK* wk, const TAMA_DATA* row);

// Target offsets {x, y} by character: the homing shot's from the opponent
// by its owner's character; the object placed at the opponent by the
// opponent's (kinds 13 and 15).
extern const s16 homing_empos_hos[1][20][2];
extern const s16 enemy_pos_hos[1][20][2];
extern const s16 X_F_L_A_T_pos_hos[1][20][2];
// The re-aiming shot's damage by the attack that struck it.
extern const s16 kotp_07_dm_vital[4];

template <class Flight, class Hit>
void tama_phases(WORK* wk, Flight flight, Hit hit) {
    tama_hit_entry(wk);
    if (wk->routine_no[1] == kTamaFlight) flight();
    else if (wk->routine_no[1] == kTamaHit) hit();
    else tama_vanishing_step(wk);
}
