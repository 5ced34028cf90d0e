#pragma once
// The staged entrances before a match's first round: which one a fighter
// plays, where it starts, and the per-side signals its partners (the other
// fighter, props, vehicles, stage scripts) poll across frames.
#include "UlmSDK/common/types.h"

struct WORK;

// Fighters whose entrance has counted itself finished; the round call
// waits for 2.
extern s16 Appear_end;
// Side s holds its waiting pose while this is 1: the ixod of its
// opponent's record.
extern s8 Appear_flag[2];
// Each side's entrance handshake with its props and the stage script (0
// busy; the phases 1 and 2 mean what each user makes of them).
extern s8 Appear_free[2];
// 1 for the home fighter of a mirror match.
extern s8 Appear_hv[2];
// The boss stage's answer of torv_appear_check: 0 stages the ceremony.
extern u8 Torv_Appear_Flag;
// Side s's entrance vehicle has stopped; its fighter may jump out.
extern s8 Appear_car_stop[2];
extern s8 demo_car_flag[2];
// The routines' own per-side counters; each sets them before use.
extern s16 app_counter[2];
extern s16 appear_work[2];

// Steps after which an entrance whose partner never signals is ended.
constexpr s16 kAppearGiveUp = 1200;

// False with the no-entrances test option: the first round starts as the
// later ones do.
bool staged_entrances();
// Clears the count and the signals before the match and the round call.
void appear_work_clear();
// 1 for the home fighter of a mirror match: the champion side in two-player
// play, the human side otherwise; never for two of character 8.
s8 home_visitor_check(const WORK* wk);
// Puts the fighter on a record's mark with its facing and kind.
void appear_data_set(WORK* wk, s16 record);
// Chooses the fighter's record (by character, opponent, stage) and places it.
void appear_data_init_set(WORK* wk);
// One logic step of the fighter's entrance (normal state 0).
void appear_player(WORK* wk);
// 1 when the boss's opening ceremony is not staged.
u8 torv_appear_check();
// 1 when the fighter of `side` is character 12 on its own stage.
u8 fenn_appear_check(const WORK* wk, s16 side);
