#pragma once
// The fighters' input checks: each frame of the fight phase (also in hit
// stop, never in the super-art freeze's last part) the check of the
// fighter's family and state may choose a new state. A check only writes
// routine_no[1..3] (sub-step 0 unless stated) and returns non-zero; the
// family handler then starts the state.
#include "UlmSDK/common/types.h"

struct WORK;

extern const s16 lvdir_conv[4];

void check_lever_data(WORK* wk);
s32 process_normal(WORK* wk);
s32 process_damage(WORK* wk);
s32 process_catch(WORK* wk);
s32 process_caught(WORK* wk);
s32 process_attack(WORK* wk);
// The cancels the current frame's cg_cancel offers; 1 when one fired.
s32 check_cg_cancel_data(WORK* wk);
// The frame-type check of jumps, landings, dashes and attacks.
s32 jumping_cg_type_check(WORK* wk);
// guard_flag 0 on frame types 7, 3, 2, 0x40 and 255.
void jumping_guard_type_check(WORK* wk);
// While up is held the lever's direction becomes the jump's.
void set_new_jpdir(WORK* wk);
// Turns the fighter to its wanted facing, swapping lever_dir and jpdir.
void check_jump_rl_dir(WORK* wk);
// State setters: the state at its sub-step, cg_type 0, then its chain.
s32 TO_nm_01000(WORK* wk);
s32 TO_nm_36000(WORK* wk);
s32 TO_nm_09000(WORK* wk);
s32 TO_nm_37000(WORK* wk);
s32 TO_nm_38000(WORK* wk);
s32 TO_nm_18000_01(WORK* wk);

// Routine numbers are written by scripts too. A value outside its table
// runs nothing, with one log line per fighter, table and value. The
// attack code logs its bad rows and steps the same way.
enum BadStateTable : u8 {
    kFamily,
    kNormalState,
    kDamageState,
    kGuardAnimation,
    kAttackState,
    kSpecialState,
    kAttackRow,
    kRendaStep,
    // The throw code's, logged with their own lines through first_bad_entry.
    kCatchState,
    kCaughtState,
    kReleaseState,
    kFlightTime,
    // A catch-box row a special move takes from its own tables.
    kCatchRow,
};
// True when `v` is within the table; otherwise logs (once) and false.
bool state_in_table(WORK* wk, BadStateTable table, s16 v);
// Logs a bad value once per fighter, table and value.
void bad_state_entry(const WORK* wk, BadStateTable table, s16 v);
// True the first time a fighter meets this table and value (the caller
// logs); false after, or once the fighter's kept values are full.
bool first_bad_entry(const WORK* wk, BadStateTable table, s16 v);
// Forgets what was logged (each run and each test starts empty).
void clear_bad_state_log();
