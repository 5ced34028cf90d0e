#pragma once
// The round bonus list's score lines (effect G0) and the bonus stages'
// notices and scenery pictures (effect 35).
#include "UlmSDK/common/types.h"

#include "Source/Game/effects/eff_work.h"

struct WORK;

// The six digit places, ones first; the value's digits sprites, and the
// place values they split it by.
extern const EFF_WORK_CONN_PART Result_Score[6];
extern const u32 bunkai_table_G0[6];
extern const u16 bunkai_numobj_G0[10];
// Per set (1 with a perfect round) and line: {x offset, y, unused}.
extern const s16 Compute_Score_Pos_Data_G0[2][4][3];
// The largest value a line shows; a larger one shows this.
constexpr u32 kScoreLineMax = 999999;

// Line `line` (0-3) of the tally showing `value` at widget slot `slot`,
// shown after `delay` frames: it slides in to its place and clears
// Order_Dir[slot]; Order[slot] 1 makes it flash, after which it clears
// Order[slot] and Order_Dir[slot] again. It ends with Suicide[2]. 0, or -1
// with nothing done for a slot or line outside them or a full pool.
s32 effect_G0_init(s16 slot, s16 delay, u32 value, s16 line);
void effect_G0_move(WORK* wk);

// Per kind {x, y, depth, animation, step, routine, duration} of
// _bns_char_table; the moving pictures' pauses between passes.
extern const s16 eff35_data_tbl[12][7];
extern const s16 eff35_03_b[4];
extern const s16 eff35_03_s[4];
// Picture or notice `kind` (0-11) after `timer` frames: kinds 0-4 the
// bonus stage's scenery, 5-11 the notices before and after a game; the
// notices of routine 6 set Next_Step when they have shown. Kind 10, the car
// game's result, shows only for results 3 and 2 (as 11); for any other it
// sets Next_Step at once. 0, or -1 with nothing done for a kind outside
// them or a full pool.
s16 effect_35_init(s16 timer, s16 kind);
void effect_35_move(WORK* wk);
