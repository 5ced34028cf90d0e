#pragma once
// What the menu widgets share: the owner kill test, the delay of a command,
// the layer camera, the slide-in motion and the shared KILL step.
#include "UlmSDK/common/types.h"

struct WORK;

// The command values every commanded widget knows.
enum WidgetCommand : u8 { kOrderWait = 0, kOrderSlideIn = 1, kOrderChange = 2, kOrderSuddenly = 3, kOrderKill = 4 };

// The palettes of a widget's text: on the cursor's row, and elsewhere.
constexpr u8 kWidgetLit = 5, kWidgetUnlit = 9;

// A fresh work of run list 4 with be_flag, id, work_id 16 and the slot in
// dir_old; null when the pool is full. A slot outside 0..147 or an owner
// outside 0..3 is logged and refused: nothing is taken.
WORK* take_widget_work(s16 kind, s16 slot, s16 owner);
// The owner's kill flag.
u8 Check_Die_61(const WORK* wk);
// Counts the command's delay down by one step; true on the step it reaches
// 0 (a delay of 0 is 256 steps).
bool widget_delay_done(const WORK* wk);
// The camera (whole pixels) of the widget's layer, my_family - 1; 0 for a
// family with no layer (the overlays').
s16 widget_camera_x(const WORK* wk);
s16 widget_camera_y(const WORK* wk);
// Counts the delay; on the step it ends the command acts (sub-step 1) and
// the widget takes `disp` as its display flag. True then.
bool widget_act(WORK* wk, s8 disp);
// Places the widget 384 px right of `stop_x` at `y`, priority `z`, moving
// left at 64 px per step, slowing by 5 px per step.
void widget_slide_start(WORK* wk, s16 stop_x, s16 y, s16 z);
// One moving step; true on the step it reaches the stop x, where it is set.
bool widget_slide_step(WORK* wk);
// Places the widget at (x, y), priority `z`.
void widget_place(WORK* wk, s16 x, s16 y, s16 z);
// True when the widget's row is its cursor's row.
bool widget_on_cursor(const WORK* wk);
// Takes a changed command at once, sub-step 0 (the kinds that any new
// command interrupts).
void widget_follow_order(WORK* wk);
// The command is done: back to WAIT, its slot cleared.
void widget_finish(WORK* wk);
// position_x and position_y take the integer parts of the position.
void widget_take_position(WORK* wk);
// The KILL step: the work is freed once the delay is over; true then.
bool EFF57_KILL(WORK* wk);
