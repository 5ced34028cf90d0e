#pragma once
// The special knockout finishes: the dawn finish (kind 0: white flashes over
// the full-screen layer, sixteen sparks) and character 14's black finish
// (kind 1: a sign over two pictures, then the knockout itself).
#include "UlmSDK/common/types.h"

struct WORK;

extern const u8 ake_timer_tbl[13];
extern const u32 ake_color[13];
// {x speed, x acceleration, y speed, y acceleration} in 16.16; rows 0-15
// serve the sparks.
extern const s32 effg8_sp_tbl[28][4];

// 0, or -1 when the pool is full; a refused kind 1 concludes the round as a
// knockout at once, since the settle leaves that to the finish.
s32 effect_D3_init(s16 kind);
void effect_D3_move(WORK* wk);
// The sixteen sparks; -1 as soon as one cannot be taken.
s32 effect_G8_init();
void effect_G8_move(WORK* wk);
// 1 outside the rectangle 88..296 x 64..208.
s32 effg8_range_check(const WORK* wk);
// The sign and the two pictures of the black finish.
s32 effect_20_init(WORK* controller);
void effect_20_move(WORK* wk);
s32 effect_L9_init(WORK* controller, s16 kind);
void effect_L9_move(WORK* wk);

// The finishes asked for since the boot.
struct FinishObjectCalls {
    u32 count;
    s16 kind;  // the last one's
};
extern FinishObjectCalls effect_D3_calls;
