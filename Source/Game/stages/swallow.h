#pragma once
// Background 15's swallow: it sits at its nest, flies down to a perch,
// sits there and flies back, over and over; a strong vertical shake while
// it sits sends it straight off the stage until the camera has moved far
// enough right.
#include "UlmSDK/common/types.h"

struct WORK;

// The program's steps.
enum SwallowStep : s16 {
    kSwallowNest, kSwallowTakeOff, kSwallowFlightDown, kSwallowAlight, kSwallowPerch,
    kSwallowLeavePerch, kSwallowFlightBack, kSwallowLand, kSwallowStartled,
};
constexpr s16 kSwallowSteps = 9;
// The animation each step starts (0: the step picks its own or none).
extern const s16 eff85_char_index_tbl[kSwallowSteps];

// The swallow: 0, or -1 when the pool is full.
s32 effect_85_init();
void effect_85_move(WORK* wk);

// 1 while the shake is weaker than 4; else the swallow is startled
// (step 8 from its start) and 0.
s32 swallow_sprize_check(WORK* wk);
