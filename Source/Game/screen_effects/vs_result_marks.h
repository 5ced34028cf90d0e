#pragma once
// The versus result's numbers (effect A0: three digits, leading zeros
// hidden or shown) and its choices (effect 91: one entry of one side's
// column, lit by that side's cursor). Neither takes commands; both die by
// their owner's flag.
#include "UlmSDK/common/types.h"

struct WORK;

// {x, y, priority} by place, relative to the layer camera.
extern const s16 Pos_Data_A0[4][3];
// {x, y} by side and row, relative to the layer camera.
extern const s16 EFF91_Pos_Data[2][3][2];

// 0, or -1 when no work was taken (a full pool, a place outside 0..3).
s32 effect_A0_init(s16 type, u16 disp_target, s16 pos_index, s16 old_rno, s16 zero, s16 target_bg,
                   s16 master_player);
s32 effect_91_init(s16 master_id, s16 type, s16 target_bg, s16 char_ix, s16 char_ix2, s16 master_player);
void effect_A0_move(WORK* wk);
void effect_91_move(WORK* wk);
