#pragma once
// The stage work; only the stage number so far.
#include "UlmSDK/common/types.h"

struct BG_WORK {
    s8 stage;  // 0 to 21; 20 and 21 the bonus stages
};
extern BG_WORK bg_w;
