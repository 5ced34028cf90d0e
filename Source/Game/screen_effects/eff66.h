#pragma once
// The panel and window widgets of the menus and the pause (effect 66).
#include "UlmSDK/common/types.h"

struct WORK;

// The see-through shapes: x offset, width, y offset, height, border steps,
// clear level, display mode.
constexpr s16 kHalfObjShapes = 15;
extern const s16 EFF66_Half_OBJ_Data[kHalfObjShapes][7];
// The clear levels of a flash.
extern const u8 Flash_Data_66[14];

// The commands past KILL.
constexpr u8 kOrderBowan = 2, kOrderSuspend = 5, kOrderFlash = 6;

// A window on command slot `slot` at place `kind` of layer `layer`, owner
// `owner`; `option` 1 dims a picture, bit 15 makes it the see-through
// shape `option & 0x3FFF` and bit 14 a pause-screen one. Hidden until its
// command acts. 0, or -1 when no work was taken.
s16 effect_66_init(s16 slot, s16 kind, s16 owner, s16 layer, s16 picture, s16 picture2, s16 option);
void effect_66_move(WORK* wk);
