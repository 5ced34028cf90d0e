#pragma once
// The script-command handlers of the engine, by opcode, and what they share.
#include "Source/Game/anim/work.h"

// A handler's result: 0 the script was redirected (its new frame is
// decoded), else the record loop goes on with the next record.
using CommHandler = s32 (*)(WORK* wk, const CHCMD* cmd);
constexpr u32 kCommands = 125;
extern const CommHandler decode_chcmd[kCommands];
extern const CommHandler decode_if_lever[16];

// A parameter in register form (bit 0x4000) stands for cmwk[p & 15].
inline s16 comm_value(const WORK* wk, s16 p) { return p & 0x4000 ? wk->cmwk[p & 15] : p; }
// Starts the animation an address names with set_char_move_init2; 0.
s32 comm_take(WORK* wk, const CHCMD& adr, s16 scf);
// Points the work at animation (koc, ix) of its set; false after a bad
// address ended the animation.
bool comm_point_at(WORK* wk, s16 koc, s16 ix);
// A sound with bit 0x800 becomes one of its random row (drawing
// random_16 even without a table); a non-zero sound is then requested.
void comm_sound_pick(WORK* wk);
void comm_sound_play(WORK* wk);
// The step after the current record.
s16 comm_next_step(const WORK* wk);

struct PLW;
// The fighter a work is, or null (work_id 1 marks one).
PLW* comm_fighter(WORK* wk);
// The side whose controls a work reads: a fighter's id, else its owner's.
s32 comm_side(WORK* wk);
// The owner of an object work (EFF_WORK), null for a fighter.
WORK* comm_master(WORK* wk);
