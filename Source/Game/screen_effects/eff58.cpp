#include "Source/Game/screen_effects/eff58.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/next_opponent.h"
#include "Source/Game/screen_effects/slide_targets.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_work.h"

u8 Disappear_LOGO;

namespace {
constexpr s16 kSceneCommand = 58;
enum : s16 { kDelay, kRunning, kDone };
// The cover wipe's end: any value from kDone on frees the work.
constexpr s16 kCoverDone = 99;

// The speed factor of a shared-speed slide.
s32 slideFactor(s16 kind) {
    if (kind == kSceneSharedSlide) return 1;
    const s32 full = kind == kScenePlace ? 3 : 5;
    return Cut_Scroll == 0 ? full : Cut_Cut_Sub(full);
}

// One step of a layer slide; true on the step it arrives. The test uses the
// speed after this step's acceleration. The arrival sets the camera on the
// whole stop x, so a later slide starts from no fraction left by this one.
bool layerSlide(WORK* wk, bool own_speed) {
    BG_LAYER& l = bg_w.bgw[wk->direction];
    s32 speed = l.speed_x;
    if (own_speed) {
        l.wxy[0].cal += speed;
    } else {
        l.wxy[0].cal += bg_mvxy.a[0].sp * slideFactor(wk->routine_no[1]);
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

// Kind 1: the screen stays covered while Cover_Timer runs out, then the
// reverse wipe uncovers it. A timer already run out starts the wipe at once
// rather than counting through the char's wrap.
void coverWipe(WORK* wk) {
    if (wk->routine_no[2] == 0) {
        Switch_Screen(1);
        if (--Cover_Timer > 0) return;
        wk->routine_no[2] = 1;
        Switch_Screen_Init();
        return;
    }
    if (Switch_Screen_Revival(1)) wk->routine_no[0] = kCoverDone;
}

// One running step of the command; true when it has ended.
bool run(WORK* wk) {
    switch (wk->routine_no[1]) {
        case kSceneCover:
            coverWipe(wk);
            return false;
        case kSceneSlide:
        case kScenePlace:
        case kScenePlaceToo:
        case kSceneSharedSlide:
            return layerSlide(wk, wk->routine_no[1] == kSceneSlide);
        case kSceneSound:
            if (Demo_Flag) Sound_SE(wk->direction);
            return true;
        case kSceneLogo:
            if (Disappear_LOGO == 0) return false;
            Disappear_LOGO = 0;
            return true;
        case kSceneEndGroup:
            Suicide[wk->direction & 7] = 1;
            return true;
        case kSceneLowerLayer:
        case kSceneShiftLayer: {
            const BG_LAYER& l = bg_w.bgw[wk->direction];
            const bool lower = wk->routine_no[1] == kSceneLowerLayer;
            Setup_BG(wk->direction, static_cast<s16>(l.wxy[0].disp.pos + (lower ? 0 : 512)),
                     static_cast<s16>(l.wxy[1].disp.pos + (lower ? 256 : 0)));
            return true;
        }
        default:
            return true;
    }
}
}  // namespace

s32 effect_58_init(s16 kind, s16 delay, s16 param) {
    // A slide names one of the target arrays' layers.
    const bool layer = kind == kSceneSlide || kind == kSceneSharedSlide || kind == kScenePlace ||
                       kind == kScenePlaceToo || kind == kSceneLowerLayer || kind == kSceneShiftLayer;
    if (layer && (param < 0 || param >= kSlideLayers)) return -1;
    WORK* wk = take_effect_work(kSceneCommand);
    if (wk == nullptr) return -1;
    wk->routine_no[1] = kind;
    wk->dir_timer = wk->dir_old = delay;
    wk->direction = param;
    return 0;
}

void effect_58_move(WORK* wk) {
    switch (wk->routine_no[0]) {
        case kDelay:
            if (--wk->dir_timer == 0) wk->routine_no[0] = kRunning;
            break;
        case kRunning:
            if (run(wk)) wk->routine_no[0] = kDone;
            break;
        default:
            push_effect_work(wk);
            break;
    }
}
