#include "Source/Game/stages/bg_camera.h"

s16 chase_x, chase_y;
WORK_MVXY bg_mvxy;

void check_cg_zoom() {}
void zoom_ud_check() {}
