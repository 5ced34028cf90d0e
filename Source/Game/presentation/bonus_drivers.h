#pragma once
// The drivers of the bonus games' other side, which stand in for its
// input: the ball game's thrower steps through a script of jumps, each
// throwing balls at the player; the car game's hidden side holds the car.
// And the choice of the ball game's script.
#include "UlmSDK/common/types.h"

struct WORK;

// [0] the driver's state (0 set-up, 1 running, 2 over), [1] its sub-state.
extern s16 Bonus_Stage_RNO[4];
// The ball game: the record of the script in use and its row of
// bbbs_table (its level, Bonus_Stage_Level, is the manager's).
extern s16 Bonus_Stage_Tix;
extern u8 bbbs_type;

// The car game's hidden side stands here.
inline constexpr s16 kHiddenCarSideX = 468;
// The thrower's jump: attack family, state 31, animation 71 of table 5.
inline constexpr s16 kThrowerFamily = 4, kThrowerState = 31, kThrowerJump = 71;
// Frame types of that animation: the take-off (the balls are called in)
// and the frames that can catch.
inline constexpr u8 kTakeOffFrame = 20, kCatchFrame = 40;

// A bonus game starts: both drivers at their set-up.
void bbbs_com_initialize();
// Back to the boot's state: also the script's row, level and record.
void bbbs_com_reset();

// The ball game's script for the side opposite `com_side`: held buttons
// pick a pattern, else the player's grade so far picks the level. Returns
// the pattern or the level; logs the script chosen.
s16 makeup_bonus_game_level(s16 com_side);
// Up with a punch or down with a kick is held.
bool katteni_bonus_nando(u16 w);
// The pattern of the exact word held, 0 for any other.
s16 set_bonus_game_nando(u16 w);
// The level by side p's grade index of its run: 0-4.
s16 set_bonus_game_difficulty(s16 p);

// The script the thrower steps through: bbbs_table's by bbbs_type and
// Bonus_Stage_Level, unless one of `length` records is given (null: the
// table's again).
struct BBBS_RECORD;
void bbbs_set_script(const BBBS_RECORD* records, s16 length);

// One frame of the ball game's thrower.
void bbbs_com_execute(WORK* wk);
// One frame of the car game's hidden side. Without a car (my_effadrs
// null, or no longer the car) the game does not end by the car.
void bbbs_com_execute2(WORK* wk);
