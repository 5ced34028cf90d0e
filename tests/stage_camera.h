#pragma once
// The stage camera put by hand, for fixtures that place fighters and
// objects around a known camera centre without running a stage.
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_work.h"

// Every layer's camera on x (y 0), half the view as a set-up leaves it,
// and the screen edges around it.
inline void camera_at(s16 x) {
    bg_w.pos_offset = kHalfView;
    for (BG_LAYER& l : bg_w.bgw) {
        l.xy[0].cal = l.wxy[0].cal = l.chase_xy[0].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(x)) << 16);
        l.xy[1].cal = l.wxy[1].cal = l.chase_xy[1].cal = 0;
    }
    set_scrrrl();
}
