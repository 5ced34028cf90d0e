#pragma once
// The judges' decision after a drawn time over: the votes, the three
// judges (C9), the panels they raise with the voted fighter's face (37), the
// side markers over the panels of a mirror match (H2) and character 6's
// companion that reacts to the verdict (33).
#include "UlmSDK/common/types.h"

struct WORK;

// The votes of seats 0-2 (the side each judge raises) and a closing 255.
extern u8 EJG_index[4];
// By winner and frame parity: which judge dissents in a split decision.
extern const u8 sel_ejg_ix_table[2][2][4];
// The appearance 0-7 of each seat, by stage and Round_num & 3; the fourth
// value of a row is never read.
extern const u8 (&ag_sel_table)[22][4][4];
// By appearance: colour code and shadow {x, y, priority, kind}.
extern const s16 ag_cc_table[8];
extern const s16 judge_gals_kage_tbl[8][4];
// By seat: x from the screen centre, y, depth - 32.
extern const s16 app_pos_hosei[3][3];
// Appearance 7's entrance: delay, x offset (low half), then x speed, x
// acceleration, y speed, y acceleration in 16.16.
extern const s32 efy_data[6];
// The panel's offset {x, y} from its judge, by appearance and by the
// judge's frame type 1, 2, 3 or any other non-zero one.
extern const s16 panel_pos_hosei[8][4][2];
// The marker's bob offsets.
extern const s16 panel_guide[8][2];
// By the companion's side and the winner: 1 for its own side's win.
extern const u8 WinLoseID[2][2];

// Fixes EJG_index from the two sides' judge_gals grades and Winner_id.
void setup_EJG_index();
// A judge of seat k (0-2); the panel of a judge showing the face of the
// fighter of side `vote` (its low bit); a panel's marker; character 6's
// companion beside its fighter. Each 0, or -1 when the pool is full (or,
// for a judge, the seat is none).
s32 effect_C9_init(WORK* wk, s16 k);
s32 effect_37_init(WORK* judge, s16 appearance, s16 vote);
s32 effect_H2_init(WORK* panel, s16 appearance, s16 vote);
s32 effect_33_init(WORK* wk);
void effect_C9_move(WORK* wk);
void effect_37_move(WORK* wk);
void effect_H2_move(WORK* wk);
void effect_33_move(WORK* wk);

// The judges in the pool that have still to raise their panels: what the
// round manager counts down from, so a judge the pool refused holds
// nothing.
s8 judges_to_raise();
