#include "Source/Game/presentation/round_objects.h"

#include "Source/Game/flow/Manage.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/presentation/bonus_drivers.h"
#include "Source/Game/stages/bg_center.h"

s16 Appear_end;
s8 bg_app;
u8 Appear_Kv;
u8 win_pause_go;
u8 win_sp_flag;
u8 Pause_Hit_Marks;
s8 request_message;
s8 message_index;
u8 Event_Judge_Gals;
s8 Fade_Half_Flag;

namespace {
bool g_tally_live[kOrderSlots];
// The bonus stages' start and result objects: frames left before each
// reports; 0 is a free slot.
constexpr int kTimedSlots = 4;
s16 g_timed_left[kTimedSlots];
}  // namespace

// The objects are not drawn yet: each does at once what the round manager
// waits for, so a match runs to its end.
// The victory poses hold the stage's entrance flag while they run.
void appear_work_clear() {
    Appear_end = 0;
    bg_app_stop = 0;
}
s16 effect_84_init() { return 0; }
void effect_B2_init() { Next_Step = 1; }
void effect_92_init(s16, s16) {}
void effect_G0_init(s16 slot, s16, u32, s16) {
    if (slot >= 0 && slot < static_cast<s16>(kOrderSlots)) g_tally_live[slot] = true;
}
void effect_76_init(s16) {}
void effect_81_init(s16) {}
void effect_58_init(s16, s16, s16) {}

void bbbs_com_initialize() { bbbs_com_reset(); }
s16 makeup_bonus_game_level(s16) { return 0; }
s16 effect_35_init(s16 timer, s16) {
    for (s16& left : g_timed_left) {
        if (left != 0) continue;
        left = timer > 0 ? timer : 1;
        return 0;
    }
    return -1;
}
void effect_J2_init(s16) {}

void round_objects_step() {
    for (u32 slot = 0; slot < kOrderSlots; ++slot)
        if (g_tally_live[slot]) Order_Dir[slot] = 0;
    for (s16& left : g_timed_left)
        if (left != 0 && --left == 0) Next_Step = 1;
    if (request_message) request_message = 0;
    Event_Judge_Gals = 0;
}

void round_objects_clear() {
    for (bool& live : g_tally_live) live = false;
    for (s16& left : g_timed_left) left = 0;
}
