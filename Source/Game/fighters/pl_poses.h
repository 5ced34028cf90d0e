#pragma once
// The victory and defeat poses of a round's end (normal states 40 and 41
// outside training): the fighter's character picks a routine, the routine
// picks animations of table 9 by situation and by the fighters' random
// stream, and a few move the fighter, hide it or walk it off the screen.
// A pose's script reports its end by setting routine_no[3] to 9.
#include "UlmSDK/common/types.h"

struct WORK;

// [0] the variant of a multi-part victory, [1] its sub-step; one record,
// only the round's winner uses it.
extern s16 win_rno[2];
// Per side frame counter of a victory.
extern s16 win_free[2];
extern s16 lose_rno[3];
// The poses' other counters, cleared with the rest between rounds.
extern s16 a_rno;
extern s16 lose_free[2];

// Routine index by character.
extern const s16 winner_type_tbl[20];
extern const s16 loser_type_tbl[20];
// The pose of a transformed fighter, by the copied character.
extern const s16 meta_win_tbl[20];
extern const s16 meta_lose_tbl[20];
extern const s16 win_10000_tbl[2][8];
// By background number.
extern const s16 win_2000_tbl[18];
extern const s16 Win_3000_tbl[16];
extern const u8 Win_3001_tbl[16];
extern const s16 Win_15000_tbl[8];
// By the opponent's character; [1] when the two face opposite ways.
extern const s16 kv_em_distance_tbl[20][2];

void win_player(WORK* wk);
void lose_player(WORK* wk);

// random_16() & num.
s16 win_select(WORK* wk, s16 num);

void Normal_normal_Winner(WORK* wk);
void Judge_normal_winner(WORK* wk);
void Normal_normal_Loser(WORK* wk);
void Judge_normal_loser(WORK* wk);
void meta_win_pause(WORK* wk);
void meta_lose_pause(WORK* wk);
void bonus_game_win_pause(WORK* wk);

void Win_00000(WORK* wk);
void Win_01000(WORK* wk);
void Win_02000(WORK* wk);
void Win_03000(WORK* wk);
void Win_04000(WORK* wk);
void Win_05000(WORK* wk);
void Win_06000(WORK* wk);
void Win_07000(WORK* wk);
void Win_08000(WORK* wk);
void Win_09000(WORK* wk);
void Win_10000(WORK* wk);
void Win_11000(WORK* wk);
void Win_12000(WORK* wk);
void Win_13000(WORK* wk);
void Win_14000(WORK* wk);
void Win_15000(WORK* wk);
void Lose_00000(WORK* wk);
void Lose_10000(WORK* wk);
void Lose_20000(WORK* wk);
void Lose_30000(WORK* wk);

// Character 9's multi-part victories.
void jijii_nebukuro(WORK* wk);
void jijii_jump(WORK* wk);
void jijii_full(WORK* wk);
// Character 17's: true when the opponent is no further ahead than the
// table's distance.
s32 kv_em_distance_chk(WORK* wk);
// 0 when already in range (the final pose starts), else 1 with `direction`
// towards the opponent.
s32 kv_em_dir(WORK* wk);
void kv_keeping_action(WORK* wk);
void kv_leave_after_action(WORK* wk);
// Character 18's.
void quardo_win_away(WORK* wk);
void quardo_win_backjump(WORK* wk);
// Character 13's: rl_waza towards the opponent; true when it is closer than 88.
s32 gorax_dash_chk(WORK* wk);
void gorax_dash(WORK* wk);
