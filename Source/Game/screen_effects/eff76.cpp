/*
 * Keeps an undrawn object per Order slot that carries out its commands, and times the boss speech
 * for slots 67 and 68. routine_no[0] holds the command, while routine_no[2] separately tracks the
 * speech.
 */
#include "Source/Game/screen_effects/eff76.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/next_opponent.h"
#include "Source/Game/screen_effects/widget_channel.h"

namespace {
constexpr s16 kObject = 76;
constexpr s16 kSpeechFrames = 210;
constexpr u16 kStart = 0x4000;
enum : s16 { kQuiet, kSpeaking, kSpoken };

bool speechSlot(const WORK* wk) { return wk->dir_old == 67 || wk->dir_old == 68; }

bool startHeld() {
    // A held start counts just from a side a human operates.
    for (s16 side = 0; side < 2; ++side)
        if (plw[side].wu.operator_ && (PLsw[side][0] & kStart)) return true;
    return false;
}

void speak(WORK* wk) {
    // Any one of the three ends the speech: the count reaching 0, an attack press or start.
    if (--wk->dir_timer > 0 && !Auto_Cut_Sub() && !startHeld()) return;
    wk->routine_no[2] = kSpoken;
    Next_Step = static_cast<s8>(Next_Step | 0x80);
}
}  // namespace

s32 effect_76_init(s16 slot) {
    WORK* wk = take_widget_work(kObject, slot, 0);
    if (wk == nullptr) return -1;
    wk->routine_no[2] = kQuiet;
    return 0;
}

void effect_76_move(WORK* wk) {
    // Runs ahead of the commands, so a speech begun below is first counted on the next step.
    if (wk->routine_no[2] == kSpeaking) speak(wk);
    switch (wk->routine_no[0]) {
        case kOrderWait:
            widget_wait(wk);
            break;
        case kOrderKill:
            EFF57_KILL(wk);
            break;
        default:
            if (!widget_delay_done(wk)) break;
            widget_finish(wk);
            // Needs kQuiet, so a later command cannot restart a speech.
            if (speechSlot(wk) && wk->routine_no[2] == kQuiet) {
                wk->routine_no[2] = kSpeaking;
                wk->dir_timer = kSpeechFrames;
            }
            break;
    }
}
