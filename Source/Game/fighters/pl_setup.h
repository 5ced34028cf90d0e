#pragma once
// The fighters' set-up: the match and round starts, the base data of a
// fighter from its character, the per-round clearing and the entrances.
#include "UlmSDK/common/types.h"

struct WORK;

extern const s8 weight_lv_table[20];
extern const s16 kage_base[20][2];
// Per side one byte per chain entry.
extern u8 chainex_check[2][36];
extern s16 poison_flag[2];
extern u8 round_slow_flag;
extern u8 dead_voice_flag;

// Phase 0 of the fighter control: the round start, then both moves.
void plcnt_init();
void pli_0000();
void pli_1000();
void init_app_10000();
void init_app_30000();
void setup_base_and_other_data();
void set_base_data(WORK* wk, s16 pl);
void set_base_data_metamorphose(WORK* wk, s16 pl);
void set_player_shadow(WORK* wk);
void setup_other_data(WORK* wk);
void clear_chainex_check(s16 pl);
// The round start's first step, shared with the bonus games: both works
// built anew and the round's flags cleared; then step 2.
void round_build();
// The round start's steps after the build, shared with the bonus games:
// 2 each human side's parry counter, 3 a frame's wait, 1 the wait for the
// entrances and the fight's permission.
void round_start_steps();

// The fighter's states 0-3: the round's clearing and the entrance.
void player_mv_0000(WORK* wk);
// The clearing player_mv_0000 shares with the bonus games: all but the
// revival request, the vitality option's delay, the palettes and the gauge;
// it ends with the entrance state (routine_no[0] 1).
void player_round_clearing(WORK* wk);
void player_mv_1000(WORK* wk);
void plmv_1010(WORK* wk);
void plmv_1020(WORK* wk, s16 d);
// plmv_1020 without the gauge upkeep: d pixels either side of the centre.
void place_for_round(WORK* wk, s16 d);
// The entrance script has ended (routine_no[2] 1): the fighter waits.
void check_entrance_end(WORK* wk);
void player_mv_2000(WORK* wk);
void player_mv_3000(WORK* wk);
