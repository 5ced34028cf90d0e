#include "Source/Game/stages/bg_scripts.h"

#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"

namespace {

constexpr s16 kStartX = 512;

// Until the scripts are built every background holds its cameras on x 512:
// the first call anchors each scrolling layer there.
void fixed_camera() {
    for (s32 i = 0; i < bg_w.scno && i < kBgLayers; ++i) {
        BG_LAYER& l = bg_w.bgw[i];
        if (l.r_no_0 != 0) continue;
        l.r_no_0 = 1;
        l.xy[0].disp.pos = l.wxy[0].disp.pos = l.chase_xy[0].disp.pos = kStartX;
        l.pos_x_work = kStartX;
        l.old_pos_x = kStartX;
    }
    bg_pos_hosei2();
    Bg_Family_Set();
}

}  // namespace

void (*const ta_move_tbl[22])() = {fixed_camera, fixed_camera, fixed_camera, fixed_camera, fixed_camera,
                                   fixed_camera, fixed_camera, fixed_camera, fixed_camera, fixed_camera,
                                   fixed_camera, fixed_camera, fixed_camera, fixed_camera, fixed_camera,
                                   fixed_camera, fixed_camera, fixed_camera, fixed_camera, fixed_camera,
                                   fixed_camera, fixed_camera};
