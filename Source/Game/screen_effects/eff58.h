#pragma once
// The scene commands: an invisible object that carries out one command
// after its delay.
#include "UlmSDK/common/types.h"

struct WORK;

// Kind 0 slides layer `param` at its own speed_x, kinds 12, 13 and 14 at
// bg_mvxy's speed (times 3, 5 and 1; 12 and 13 only while a human holds an
// attack when Cut_Scroll is not 0) and acceleration, each to Target_BG_X +
// Offset_BG_X of the layer, then set bit 0 of Next_Step; kind 1 keeps the
// screen covered until Cover_Timer has run out, then uncovers it with a
// reverse wipe; kind 6 requests sound `param` in real play; kind 10 (the
// fight's logo) waits for Disappear_LOGO, clears it and ends; 15 sets
// Suicide[param]; 16 and 17 place layer `param` 256 lower or 512 to the
// right. The other kinds end at once. `delay` is at least 1. 0, or -1 when
// nothing was spawned.
constexpr s16 kSceneSlide = 0, kSceneCover = 1, kSceneSound = 6, kSceneLogo = 10, kScenePlace = 12,
              kScenePlaceToo = 13, kSceneSharedSlide = 14, kSceneEndGroup = 15, kSceneLowerLayer = 16,
              kSceneShiftLayer = 17;
s32 effect_58_init(s16 kind, s16 delay, s16 param);
void effect_58_move(WORK* wk);

// The logo over a demonstration fight is to leave.
extern u8 Disappear_LOGO;
