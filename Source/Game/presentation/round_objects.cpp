#include "Source/Game/presentation/round_objects.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/screen_effects/slide_targets.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_work.h"

u8 Appear_Kv;
u8 win_pause_go;
u8 Pause_Hit_Marks;
s8 request_message;
s8 message_index;
s8 Event_Judge_Gals;
s8 Fade_Half_Flag;

// Stands in until the tally label is written: no label shows.
void effect_76_init(s16) {}

namespace {
constexpr s16 kSceneCommand = 58;

// One step of a layer slide; true on the step it arrives. The test uses the
// speed after this step's acceleration. The arrival sets the camera on the
// whole stop x, so a later slide starts from no fraction left by this one.
bool layerSlide(WORK* wk, bool own_speed) {
    BG_LAYER& l = bg_w.bgw[wk->direction];
    s32 speed = l.speed_x;
    if (own_speed) {
        l.wxy[0].cal += speed;
    } else {
        l.wxy[0].cal += bg_mvxy.a[0].sp;
        bg_mvxy.a[0].sp += bg_mvxy.d[0].sp;
        speed = bg_mvxy.a[0].sp;
    }
    const s16 stop = static_cast<s16>(Target_BG_X[wk->direction] + Offset_BG_X[wk->direction]);
    const s16 x = l.wxy[0].disp.pos;
    if (speed > 0 ? x < stop : x > stop) return false;
    Next_Step |= 1;
    bg_pos_whole(l.wxy[0], stop);
    return true;
}
}  // namespace

s32 effect_58_init(s16 kind, s16 delay, s16 param) {
    // Only the layer slides are written; the other kinds still spawn
    // nothing, as before. A slide names one of the target arrays' layers.
    if (kind != kSceneSlide && kind != kSceneSharedSlide) return -1;
    if (param < 0 || param >= kSlideLayers) return -1;
    WORK* wk = take_effect_work(kSceneCommand);
    if (wk == nullptr) return -1;
    wk->routine_no[1] = kind;
    wk->dir_timer = wk->dir_old = delay;
    wk->direction = param;
    return 0;
}

void effect_58_move(WORK* wk) {
    switch (wk->routine_no[0]) {
    case 0:
        if (--wk->dir_timer == 0) wk->routine_no[0] = 1;
        break;
    case 1:
        if (layerSlide(wk, wk->routine_no[1] == kSceneSlide)) ++wk->routine_no[0];
        break;
    default: push_effect_work(wk); break;
    }
}
