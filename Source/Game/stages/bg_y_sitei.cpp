/*
 * Stores the forced camera height and its flag, with the height held at 0 while the flag is off.
 */
#include "Source/Game/stages/bg_y_sitei.h"

s16 y_sitei_flag;
s16 y_sitei_pos;

void Bg_Y_Sitei(s16 on_off, s16 pos) {
    y_sitei_flag = on_off;
    y_sitei_pos = on_off ? pos : 0;
}
