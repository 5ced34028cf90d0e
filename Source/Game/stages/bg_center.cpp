/*
 * Derives both screen edges from one read of the camera centre.
 */
#include "Source/Game/stages/bg_center.h"

s16 scrr;
s16 scrl;

void set_scrrrl() {
    const s16 c = get_center_position();
    scrr = static_cast<s16>(c + kHalfView);
    scrl = static_cast<s16>(c - kHalfView);
}
