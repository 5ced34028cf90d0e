#pragma once
// Loading a work's motion record from the rows of its move table.
#include "UlmSDK/common/types.h"

struct WORK;

// Loads motion row `row` of the work's move table (6 s16: speed,
// acceleration and mode of x, then of y; speeds and accelerations in
// 1/256 pixel) and sets `index`. A row the work's set does not have logs a
// data error and stops the motion instead.
void setup_mvxy_data(WORK* wk, u32 row);
// Loads a 6-value row {speed, acceleration, mode of x, then of y} (1/256
// pixel) into the motion record; `index` is left alone.
void read_adrs_store_mvxy(WORK* wk, const s16* row);
// Speeds, accelerations and modes to 0; `index` stays.
void reset_mvxy_data(WORK* wk);
