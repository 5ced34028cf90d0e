#pragma once
// The computer opponent's word for its fighter; it holds still until the
// opponent engine exists.
#include "UlmSDK/common/types.h"

struct WORK;

u16 cpu_algorithm(WORK* wk);
