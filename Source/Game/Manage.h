#pragma once
// State of the round manager that the drawing code reads.
#include "UlmSDK/common/types.h"

// A judges' decision is in progress.
extern s8 judge_flag;
