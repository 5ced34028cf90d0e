#pragma once
// Props that react when the screen quakes vertically: five types that
// wobble, creep and fall off, or drop from above (backgrounds 7, 15, 16),
// and background 16's seven objects that fall by chance and come back
// once the camera has looked away.
#include "UlmSDK/common/types.h"

struct WORK;

// Per type: family, colour code, x, y, priority, resting animation,
// reaction animation, hit_stop, kind, drawn only near the camera.
constexpr s32 kEff94Types = 5;
constexpr s32 kEff94RecordWords = 10;
extern const s16 eff94_data_tbl[kEff94Types][kEff94RecordWords];
// Kind 2 by a random value 0..15: non-zero skips the shake; its drop x by
// the value & 7; kind 3's drop {x, y, rl_flag} by a random value & 3.
extern const s8 eff94_2000_1_tbl[16];
extern const s16 eff94_2000_tbl[8];
extern const s16 eff94_3000_tbl[4][3];

// The seven objects' start points; by a random value 0..15: whether a weak,
// medium or strong shake makes it fall, and the frames before the fall.
constexpr s32 kEff19Objects = 7;
extern const s16 eff19_data_tbl[kEff19Objects][2];
extern const s8 effect_19_s_tbl[16];
extern const s8 effect_19_m_tbl[16];
extern const s8 effect_19_l_tbl[16];
extern const s16 eff19_wait_tbl[16];

// One prop of type 0..4: 0, or -1 when the pool is full; another type
// (or no background) spawns nothing and answers -1.
s32 effect_94_init(u8 type94);
// The seven objects: 0, or -1 as soon as the pool is full (those spawned
// stay).
s32 effect_19_init();

// Whether integer x lies strictly inside the base layer's camera limits
// widened by half the view.
bool eff94_in_range(const WORK* wk);

void effect_94_move(WORK* wk);
void effect_19_move(WORK* wk);
