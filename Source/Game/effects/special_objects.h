#pragma once
// The character special objects (effect 09): props that moves, entrances
// and poses put on the screen. One spawner takes a kind of the placement
// table, an older one places two fixed stage props; the work's
// routine_no[0] picks one of 28 routines, routine_no[1] is its step.
#include "Source/Game/effects/eff_work.h"


// A character special object of `kind` (0-42, the low byte of the
// argument) placed from its owner; 0 (also when nothing is to be made: a
// kind beyond the table, logged, or kind 31 on stage 10), -1 when run list
// 4 has no free work.
s32 effect_09_init2(WORK* owner, s16 kind);
// A fixed stage prop of `row` (0 or 1; another row is logged and makes
// nothing); 0, or -1 when the pool is full.
s32 effect_09_init(WORK* owner, s16 row);

// The placement rows of effect_09_init2, by kind: the routine, the colour
// (added to the owner's for the kinds that take it), the offset from the
// owner (dx mirrored by its facing), the depth step, the animation of
// _etc_char_table, whether it animates, and the stage-sync row.
struct Eff09Row {
    s16 routine, colour, dx, dy, prio, anim, animate, sync;
};
constexpr s16 kEff09Kinds = 43;
extern const Eff09Row eff09_data2[kEff09Kinds];
// The fixed props of effect_09_init, at stage coordinates, playing
// _eff09_char_table.
struct Eff09FixedRow {
    s16 routine, family, colour, x, y, depth, anim, animate, sync;
};
constexpr s16 kEff09FixedRows = 2;
extern const Eff09FixedRow eff09_data[kEff09FixedRows];
void effect_09_move(WORK* wk);

// The routines, by routine_no[0].
constexpr s16 kEff09Routines = 28;
void eff09_0000(WORK* wk);
void eff09_1000(WORK* wk);
void eff09_2000(WORK* wk);
void eff09_3000(WORK* wk);
void eff09_4000(WORK* wk);
void eff09_5000(WORK* wk);
void eff09_6000(WORK* wk);
void eff09_7000(WORK* wk);
void eff09_8000(WORK* wk);
void eff09_9000(WORK* wk);
void eff09_10000(WORK* wk);
void eff09_11000(WORK* wk);
void eff09_12000(WORK* wk);
void eff09_13000(WORK* wk);
void eff09_14000(WORK* wk);
void eff09_15000(WORK* wk);
void eff09_16000(WORK* wk);
void eff09_17000(WORK* wk);
void eff09_18000(WORK* wk);
void eff09_19000(WORK* wk);
void eff09_20000(WORK* wk);
void eff09_21000(WORK* wk);
void eff09_22000(WORK* wk);
void eff09_23000(WORK* wk);
void eff09_24000(WORK* wk);
void eff09_25000(WORK* wk);
void eff09_26000(WORK* wk);
void eff09_27000(WORK* wk);

// The shape the routines share.
namespace eff09 {

// The step of the routine.
inline s16& step(WORK* wk) { return wk->routine_no[1]; }
// Logic runs: EXE_flag 0 and Game_pause 0.
bool logicRuns();
// The start step: step 1, shown, dead_f 1 when `removable` (the stage's
// forced removal may take it), animation char_index of table 0.
void start(WORK* wk, bool removable);
// One animation step; the frame type afterwards.
u8 animate(WORK* wk);
// The current frame's type.
u8 frameType(const WORK* wk);
// An end: hidden, the step moved to `to` (the end steps count on from
// there, one a frame, until a step the routine does not handle frees it).
void end(WORK* wk, s16 to);
// Frees the work (a step the routine does not handle).
void release(WORK* wk);
// The drawing methods.
enum class Draw { RangedStage = 1, SyncSort, Stage, FighterEffect, StageS, SyncSort4 };
void draw(WORK* wk, Draw method);
// Links the owner and keeps its pool serial.
void bind(WORK* wk, WORK* owner);
// The owner (my_master), or null when it is gone: an effect owner's pool
// serial no longer matches the one kept at the spawn.
WORK* owner(WORK* wk);

}  // namespace eff09
