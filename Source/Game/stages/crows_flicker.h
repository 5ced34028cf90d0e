#pragma once
// The crows of background 2, which take off away from the fighters when a
// strong quake shakes the screen and fly back home; and background 3's
// flicker pair, played now and then by an invisible controller.
#include "UlmSDK/common/types.h"

struct WORK;

// Crow homes {x, y}; by flight direction (0 up, 1 left, 2 right) the
// flight's animation base and target offset {base, dx, dy}.
extern const s16 eff78_data_tbl[2][2];
extern const s16 crow_char_tbl[3][3];
// The controller's pauses between pairs, picked by random_16.
extern const s16 eff71_time_tbl[8];

// Both crows; the controller; one part (0 or 1) of the pair. Each 0, or
// -1 when the pool is full (crows spawned before stay).
s32 effect_78_init();
s32 effect_71_init();
s32 effect_72_init(WORK* master, s16 part);

void effect_78_move(WORK* wk);
void effect_71_move(WORK* wk);
void effect_72_move(WORK* wk);
