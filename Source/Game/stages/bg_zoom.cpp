/*
 * Holds the zoom state and resets it to step 64, scale 1.0 and no shift.
 */
#include "Source/Game/stages/bg_zoom.h"

u16 zoom_add = 64;
f32 scr_sc = 1.0f;
s16 scrn_adgjust_x;
s16 scrn_adgjust_y;

void Zoomf_Init() {
    zoom_add = 64;
    scr_sc = 1.0f;
    scrn_adgjust_x = scrn_adgjust_y = 0;
}
