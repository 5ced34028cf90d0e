#pragma once
// The stage scripts, one per background index.

// Per background index; each is called once per step with the background
// task's step in bg_w.bg_routine.
extern void (*const ta_move_tbl[22])();
