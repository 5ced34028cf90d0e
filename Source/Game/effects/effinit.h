#pragma once
// The effect spawners and setters that animation frames and scripts call
// by number, as entry(work, parameter); callers ignore the result.
#include <array>

#include "UlmSDK/common/types.h"

struct WORK;

using EffInitFn = s32 (*)(WORK* wk, s16 data);
constexpr s32 kEffInitEntries = 59;
extern const std::array<EffInitFn, kEffInitEntries> effinitjptbl;

// Entry `entry` of the table on the work with parameter & 0xff. Entry 0
// (no function) and entries past the table do nothing and log one line
// the first time each value is seen (effect_bad_log_clear forgets).
void effinit_exec(WORK* wk, s32 entry, s32 param);

// The free places (entries 9, 20, 36, 37, 50) do nothing.
s32 effect_dummy_init(WORK* wk, s16 data);   // -1
s32 effect_F4_init(WORK* wk, s16 data);      // 0
s32 setup_free_program(WORK* wk, s16 data);  // 0

// The setters. Those of a fighter's record (21, 26, 33, 43, 44, 48) write
// nothing when an effect's animation calls them: an effect's work has its
// owner link where a fighter keeps those fields.
s32 clear_caution_flag(WORK* wk, s16 data);
s32 setup_status_flag(WORK* wk, s16 data);
// Clears another_bg of the work's side (an effect's owner's side).
s32 reset_extra_bg_flag(WORK* wk, s16 data);
s32 flip_my_rl_flag(WORK* wk, s16 data);
s32 setup_meoshi_hit_flag(WORK* wk, s16 data);
// Steps the work by the pair at element `data` of its step table, x
// mirrored by the facing.
s32 exec_char_asxy(WORK* wk, s16 data);
s32 set_caution_flag(WORK* wk, s16 data);
s32 setup_my_clear_level(WORK* wk, s16 data);
s32 setup_my_bright_level(WORK* wk, s16 data);
s32 setup_bg_quake_x(WORK* wk, s16 data);
// The stage quake and both pads' matching vibration.
s32 setup_bg_quake_y(WORK* wk, s16 data);
s32 setup_exdm_ix(WORK* wk, s16 data);
s32 setup_dmv_use_flag(WORK* wk, s16 data);
s32 setup_disp_flag(WORK* wk, s16 data);
s32 setup_command_number(WORK* wk, s16 data);
// The super-art shadow sign; -1 while the debug test_flag is set.
s32 setup_sa_shadow(WORK* wk, s16 data);

// Entry 15: character 9's projectiles spawned and placed (the fighters'
// own moves hold it).
s32 set_kolmerast(WORK* wk, s16 data);
