#pragma once
// The suction wind and the rose. The wind's controller D4 pulls (kind 0)
// or blows (kind 1) the owner's opponent while the owner stays in its
// attack, at a speed by the distance, and shows two wind pictures G3 at
// the owner's sides. The rose D5 flies in an arc to land short of the
// opponent, hits through the judgement, flies back when parried and
// drops petals D6 when it hits or is hit. All run on list 3.
//
// D4: type the kind, dir_timer the frames left, dmcal_d one-sided,
// dmcal_m 1 pull / -1 blow; its 16.16 position stays where the owner
// stood at the spawn. G3: my_master the controller, target_adrs the
// fighter, routine_no[1] 1 once closing. D5: routine_no[1] 0 flying, 1
// contact, 2 destroyed; dm_vital the colour until its first frame. D6:
// direction 0..63, dir_old its speed in 1/256 pixel, dir_step the change
// a frame, routine_no[1] flying / resting / blinking, dir_timer a timer.
#include <array>

#include "UlmSDK/common/types.h"

struct WORK;

// {facing add, one-sided, direction, frames} by kind.
constexpr s16 kSuctionKinds = 2;
extern const s8 sel_suikomi_tbl[kSuctionKinds][4];
// n x 0.5 pixel a frame, 16.16.
extern const s32 swallow_speeds[16];
// Speed indices by [height above / 16][distance / 16].
using SwallowAreas = std::array<std::array<u8, 32>, 12>;
extern const SwallowAreas swallow_areas_x;
extern const SwallowAreas swallow_areas_y;

// The rose's flight time and starting upward speed by distance / 32, and
// the petals {set, speed factor} by the striking effect's strength.
extern const s16 range_time_table[16];
extern const s16 range_isp_table[16];
extern const s16 dm_sp_sel_tbl[4][2];
// Petals per set, and per row the direction offsets, speeds and speed
// changes of each petal.
extern const s16 num_of_hana[4];
extern const s16 hana_dir_hosei[4][6];
extern const s16 hana_speed_hosei[4][6];
extern const s16 hana_delta_hosei[4][6];

// The controller for a fighter owner: 0 (also when nothing is made: a
// bonus game, a kind past the table, an owner that is no fighter), -1
// when run list 3 is full. It spawns its two pictures.
s32 effect_D4_init(WORK* owner, s16 kind);
// One wind picture of the controller; 0, or -1 when the pool is full.
s32 effect_G3_init(WORK* controller, s16 kind);
// The speed index of b seen from a on axis 0 (x) or 1 (y).
s16 distance2speed(const WORK* a, const WORK* b, s16 axis);

// The rose: -1 without spawning when the owner is no fighter, is
// transformed, has a rose already or the pool is full; else 0, and the
// owner's cmwk[0] is 1.
s32 effect_D5_init(WORK* owner);
// True when the owner may not throw a rose now.
bool my_rose_live_check(WORK* owner);
// Aims the rose to land short of the opponent.
void cal_speeds(WORK* rose, WORK* owner, WORK* opponent);
// One logic frame of the rose: flight, contact or destroyed.
void effD5_main_process(WORK* rose);
// The petals of `set` (0..3) thrown from the rose's direction, their
// speeds scaled by factor / 16.
void setup_hana_extra(WORK* rose, s16 set, s16 factor);
// One petal; 0, or -1 when the pool is full.
s32 effect_D6_init(WORK* rose, s16 direction, s16 speed, s16 delta, s16 factor);

void effect_D4_move(WORK* wk);
void effect_G3_move(WORK* wk);
void effect_D5_move(WORK* wk);
void effect_D6_move(WORK* wk);

// Script entries 27 and 46: a script passes only its own work and a byte,
// no controller, speed, delta or factor; they make nothing (0).
s32 script_wind_picture(WORK* wk, s16 data);
s32 script_petal(WORK* wk, s16 data);
