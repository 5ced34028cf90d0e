#pragma once
// The select screen's widgets. They draw nothing yet: each takes a work of
// run list 4 (-1 when the pool is full), obeys its slot as every widget
// does, and writes back what the screen waits for. They end when the
// select group's flag Suicide[0] is set or the pool is reset.
#include "UlmSDK/common/types.h"

struct WORK;

// The select group's end flag.
constexpr u8 kSelectGroup = 0;

// The commanded kinds' step: WAIT takes the slot's command; the acting
// step counts the delay down and, at 0, ends the command (its slot
// cleared) and returns it; KILL frees the work after its delay. Returns
// 0 on the other steps and kWidgetGone once the work is freed.
constexpr u8 kWidgetGone = 0xFF;
u8 select_widget_step(WORK* wk);
// A commanded stand-in of `kind` in `slot` for side `side`; null when the
// pool is full or the slot is out of range.
WORK* take_select_widget(s16 kind, s16 slot, s16 side);
// A spawner's answer: 0, or -1 when no work was taken.
s32 select_spawned(const WORK* wk);
// Frees the work once the select group's flag is set; true then.
bool select_group_ended(WORK* wk);

// A face of the grid: counts Complete_Face down ten frames after spawn.
s32 effect_70_init(s16 id);
void effect_70_move(WORK* wk);
// A part of a side's face cursor: confirms the pick (Sel_PL_Complete
// -32768) 20 frames after it sees it, once the faces are in.
s32 effect_D8_init(s16 pl_id, s16 type);
void effect_D8_move(WORK* wk);
// The name plate and the name display: Select_Start of the side counts
// down when a slide-in or sudden command acts.
s32 effect_38_init(s16 pl_id, s16 dir_old, s16 your_char, s16 play_status, s16 target_bg);
s32 effect_39_init(s16 pl_id, s16 dir_old, s16 your_char, s16 target_bg, s16 option);
void select_name_move(WORK* wk);
// The name covers, pattern plates, position plates and the panels' hidden
// object: commanded, with nothing to write back.
s32 effect_K6_init(s16 pl_id, s16 dir_old, s16 dm_vital, s16 target_bg);
s32 effect_52_init(s16 pl_id, s16 dir_old);
s32 effect_69_init(s16 dir_old);
s32 effect_75_init(s16 dir_old, s16 id, s16 target_bg);
void select_plain_move(WORK* wk);
// The countdown: Select_Timer down one unit per Unit_Of_Timer frames while
// Time_Stop lets it, Time_Over 30 frames after 0.
s32 effect_A5_init();
void effect_A5_move(WORK* wk);
// A timer plate or digit: Time_Stop 0 ten frames after its command's delay.
s32 effect_42_init(s16 type);
void effect_42_move(WORK* wk);
// A super-art plate: arrives (Select_Arts, Move_Super_Arts down) 8 frames
// after its delay; plate 0 also ends the plate moves and confirms the
// choice (bit 15 of Sel_Arts_Complete).
s32 effect_79_init(s16 pl_id, s16 plate_id, s16 pos_id, s16 time, s16 target_bg);
void effect_79_move(WORK* wk);
// A plate lamp of the super-art choice.
s32 effect_50_init(s16 pl_id, s16 direction, s16 dm_vital);
void effect_50_move(WORK* wk);
// The face-layer slide: clears Face_Move `time` frames after spawn.
s32 effect_93_init(s16 move_type, s16 time);
void effect_93_move(WORK* wk);

// A next-opponent candidate plate (mode 0) or its label (1): a plate takes
// a highlight change of the human's cursor the frame after it, the last
// one clearing Moving_Plate. It lives until the pool's reset.
s32 effect_E0_init(s16 direction, s16 dm_vital, s16 pos_type);
void effect_E0_move(WORK* wk);

// The select screen's state that the widgets read and write back.
extern s8 Complete_Face;
extern s8 Face_Move;
extern s8 Select_Arts[2];
extern s8 Move_Super_Arts[2];
// The plate animation per side: 1 up, 2 down; its counter, priority and
// each plate's pending move.
extern s8 Moving_Plate[2];
extern s8 Moving_Plate_Counter[2];
extern s8 OK_Priority[2];
extern u8 Plate_Disposal_No[2][3];
