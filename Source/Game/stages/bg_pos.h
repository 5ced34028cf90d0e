#pragma once
// What the stage camera gives everyone else: its centre and height, screen
// positions of stage-placed objects, each layer's scroll position with the
// shake, and the hand-over of the layers to the scroll and family records.
// Positions are 16-bit and wrap around.
#include "UlmSDK/common/types.h"

struct WORK;

constexpr s32 kQuakeEntries = 130;
// The shakes, by index: 0 none; the sign flips each entry.
extern const s8 (&quake_x_tbl)[kQuakeEntries];
extern const s8 (&quake_y_tbl)[kQuakeEntries];
// Entry `index` of a shake table, the index held to 0..129.
s16 quake_x_at(s16 index);
s16 quake_y_at(s16 index);

// The camera centre x: the base layer's working camera (512 in the ball game).
s16 get_center_position();
// The camera height: the base layer's camera y.
s16 get_height_position();
// 1 when the work is more than 192 + margin pixels from layer's camera.
s32 Ck_Range_Out_S(const WORK* wk, s16 layer, s16 margin);
// Screen position of a work placed in stage coordinates.
void suzi_sync_pos_set(WORK* wk);
void suzi_offset_set(WORK* wk);

// Every scrolling layer's position from its camera (the chase's while one
// runs) with the shake.
void bg_pos_hosei2();
// One layer's, without the chase; and without the shake either.
void bg_pos_hosei_sub2(s16 layer);
void bg_pos_hosei_sub3(s16 layer);
// The scrolling layers' positions into their scroll and family records.
void Bg_Family_Set();
void Bg_Family_Set_appoint(s16 layer);
// The same with the scroll y raised by 8.
void Bg_Family_Set_2();
void Bg_Family_Set_2_appoint(s16 layer);
// The special full-screen layer's records.
void ake_Family_Set2();
