#pragma once
// What the menu widgets share: the owner kill test, the delay of a command,
// the layer camera, the slide-in motion, the shared KILL step, the glyph
// layout and the stand-ins' screen-font text.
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
// A font label of the pause and training menus (10, A3): it takes no
// commands (slot 0, the channel's check only) and shows from its first
// step at (x, y), following cursor `id`'s row `row` with text `text` of
// string row `type`. Null when the pool is full.
WORK* take_font_label(s16 kind, s16 id, s16 type, s16 row, s16 text, s16 owner, s16 x, s16 y);
// The owner's kill flag.
u8 Check_Die_61(const WORK* wk);
// Frees the work when its owner's kill flag is set; true then.
bool widget_die_61(WORK* wk);
// The WAIT step: takes up the slot's command, sub-step 0.
void widget_wait(WORK* wk);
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
// The SLIDE_IN step of the labels and values, resting at (x, y) with
// priority `z`: a changed command is taken at once; true on the step the
// slide ends (the command cleared if it still stands).
bool widget_slide_in(WORK* wk, s16 x, s16 y, s16 z);

// How a glyph string is laid out: the advance of a glyph and of a space, a
// byte that advances half a glyph and makes none ('\0' for none), and
// whether a '/' sits 8 px left and 17 px up.
struct GlyphRules {
    s16 advance, space;
    char half;
    bool raised_slash;
};
// The glyphs of `s` from glyph base `base` into the work's glyph list.
void widget_lay_out(WORK* wk, const char* s, u16 base, const GlyphRules& rules);
// The cell of a glyph base: 8 px for the narrow font 28839, else 14.
s16 widget_cell(u16 base);
// The rule pages' glyph kinds (18, 51, C4, 40) take no commands: a work of
// `kind` for `owner` on layer `layer`, shown at once at the layer camera +
// (x, y) with priority `z`, in font slot `mts`; null when none was taken.
WORK* take_shown_widget(s16 kind, s16 owner, s16 layer, s16 x, s16 y, s16 z, s16 mts);
// The glyph kinds' highlight: clear level 0 on the shared cursor's row,
// else 128.
void widget_row_highlight(WORK* wk);
// A value text in the narrow font (8 px cells, '/' half a cell and no
// glyph), every glyph in the changed palette (offset 24) when `changed`.
void widget_lay_out_value(WORK* wk, const char* s, bool changed);
// The stand-in's drawing: `s` in the screen font at cell (column, row),
// palette 5 when lit else 9, with the bytes of `blanks` shown as spaces and
// `drop` left out; nothing while the widget is hidden.
void widget_put_text(const WORK* wk, u16 column, u16 row, bool lit, const char* s, const char* blanks,
                     char drop = '\0');
