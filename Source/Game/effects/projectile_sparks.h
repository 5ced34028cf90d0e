#pragma once
// What a projectile leaves behind: the spark where it survived a hit
// (effect 96) and its trail, a controller (I9) keeping the projectile's
// last positions and images (J0) drawn where it was some frames before.
#include "UlmSDK/common/types.h"

struct WORK;
struct IMAGE_BUFF;

// A spark of set A's animation `animation` at the projectile's place: 0, or
// -1 when the pool is full.
s32 effect_96_init(WORK* projectile, s16 animation, s16 disp_flag);
// A trail of `images` images `step` frames apart, for `life` frames: the
// controller in run list 3 and its history in run list 7 (the controller
// is given back when that take fails); 0 or -1.
s32 effect_I9_init(WORK* projectile, s16 images, s16 step, s16 life);
// One image `delay` frames behind the projectile; 0 or -1.
s32 effect_J0_init(WORK* controller, WORK* projectile, s16 delay);
// Every history entry the projectile's place; and one frame on: the
// entries move one back and entry 0 takes its place.
void init_image_buff(const WORK* projectile, IMAGE_BUFF* history);
void push_image_buff(const WORK* projectile, IMAGE_BUFF* history);

void effect_96_move(WORK* wk);
void effect_I9_move(WORK* wk);
void effect_J0_move(WORK* wk);
