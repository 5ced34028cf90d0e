#pragma once
#include "UlmSDK/common/types.h"
// The stage-trace test option: a line per background-task step for N steps
// from the run's first fight set-up.

// At a fight set-up: the run's first starts the trace.
void stage_trace_begin();
// After each background-task step (also one the debug stop holds), with
// the shake indexes the step's positions took.
void stage_trace_step(s16 quake_x, s16 quake_y);
// Back to the run's start: no fight set up yet.
void stage_trace_reset();
