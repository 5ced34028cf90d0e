#pragma once
// The routines every effect, stage prop and presentation object shares:
// motion, camera range tests, draw submission, stage props against the
// fighters, a layer kept in step with the camera, a camera chase's motion,
// and a few clears and small services.
#include "UlmSDK/common/types.h"

struct WORK;

// Per prop kind (the prop's `type`): the checks since the fight's set-up in
// which a fighter touched a prop of that kind.
constexpr s32 kPropKinds = 11;
extern s16 eff_hit_flag[kPropKinds];
// Prop boxes {x, w, y, h} by type; rows 9 and 10 are the floor props'.
extern const s16 eff_hit_data[kPropKinds][4];
// The fighters' boxes against props, by character.
extern const s16 pl_hit_eff[25][4];

// One frame of motion on one axis in world terms (not mirrored by the
// facing): position += speed, then speed += acceleration.
void add_x_sub(WORK* wk);
void add_y_sub(WORK* wk);
void add_x_sub2(WORK* wk);
void add_y_sub2(WORK* wk);

// 1 when the work is near enough to the camera of its family's layer: x
// within 193 (225 to the right for a wide prop), within 192 + margin, y
// from 32 below to 256 above. A work of no family counts as inside.
s32 range_x_check(const WORK* wk);
s32 range_x_check3(const WORK* wk, s16 margin);
s32 range_y_check(const WORK* wk);
// The wide-prop marker in `hit_stop`.
constexpr s16 kWidePropMarker = -77;

// 1 while a full-screen scene hides the fight: nothing is drawn through
// the routines below, which then return 1.
// Logic runs on this step: EXE_flag 0 and Game_pause 0.
bool effect_logic_runs();
s32 obr_no_disp_check();
s32 disp_pos_trans_entry(WORK* wk);
s32 disp_pos_trans_entry5(WORK* wk);
s32 disp_pos_trans_entry_r(WORK* wk);
s32 disp_pos_trans_entry_r4(WORK* wk);
s32 disp_pos_trans_entry_s(WORK* wk);
s32 disp_pos_trans_entry_rs(WORK* wk);
s32 pl_eff_trans_entry(WORK* wk);

// Adds the fighters touching the prop (mode 0 always, else once the round
// is decided) to its kind's counter; the counter.
s16 eff_hit_check(WORK* prop, s16 mode);
s16 eff_hit_check_sub(WORK* prop, WORK* fighter);
// The same against the fighter's body box `box`, in any state.
s16 eff_hit_check2(WORK* prop, s16 mode, s16 box);
s16 eff_hit_check_sub2(WORK* prop, WORK* fighter, s16 box);
// Overlap of box ba at a and box bb at b, bb lowered by 40; 0 apart.
s16 hit_check_subroutine_yu(const WORK* a, const WORK* b, const s16* ba, const s16* bb);
void eff_hit_flag_clear();

// 1 when the stage clears its props and the work is marked dead.
s32 compel_dead_check(const WORK* wk);
// Layer n's screen position from its camera, with the shake.
void sync_fam_set3(s16 n);
// A chase of layer n's camera to chase_x (chase_y) in t frames.
void cal_bg_speed_data_x(s16 n, s16 t);
void cal_bg_speed_data_y(s16 n, s16 t);
// The victory and defeat poses' state back to its start.
void win_lose_work_clear();

// A floor shadow for an entrance or pose object.
void setup_shadow_of_the_Effy(WORK* wk);
// The shadow on at {x, y} from the work, at that priority, of that kind.
void shadow_on(WORK* wk, s16 hx, s16 hy, s16 prio, s16 kind);
// The character number as the stage lists count: one up from a threshold.
s16 old_my_char_check(s16 character, s16 mode);
// The training controllers of both fighters start again.
void set_init_A4_flag();
