#include "Source/Game/screen_effects/select_widgets.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/game_globals.h"

namespace {
constexpr s16 kPlateKind = 79;
// Frames from the end of the delay to the plate standing in its row, and
// from the choice to its confirmation.
constexpr s16 kArrival = 8, kConfirm = 5;
enum : s16 { kDelay, kArriving, kStanding };

void countDown(s8& n) {
    if (n > 0) --n;
}

// Plate 0 ends each plate move in the frame it sees it and confirms the
// choice.
void leadPlate(WORK* wk, s16 side) {
    if (Moving_Plate[side] != 0) {
        Moving_Plate[side] = 0;
        Moving_Plate_Counter[side] = 0;
        OK_Priority[side] = 0;
        for (u8& d : Plate_Disposal_No[side]) d = 0;
    }
    if (Sel_Arts_Complete[side] != 1) return;
    if (wk->old_rno[0] == 0) wk->old_rno[0] = kConfirm + 1;
    if (--wk->old_rno[0] == 0) Sel_Arts_Complete[side] = static_cast<s16>(Sel_Arts_Complete[side] | 0x8000);
}
}  // namespace

s32 effect_79_init(s16 pl_id, s16 plate_id, s16 pos_id, s16 time, s16) {
    WORK* wk = take_select_widget(kPlateKind, 0, pl_id);
    if (wk != nullptr) {
        wk->type = static_cast<u8>(plate_id);
        wk->dir_step = pos_id;
        wk->dir_timer = time;
    }
    return select_spawned(wk);
}

void effect_79_move(WORK* wk) {
    if (select_group_ended(wk)) return;
    const s16 side = eff(wk).master_id & 1;
    s16& state = wk->routine_no[0];
    switch (state) {
        case kDelay:
            if (--wk->dir_timer != 0) break;
            state = kArriving;
            wk->dir_timer = kArrival;
            break;
        case kArriving:
            if (--wk->dir_timer != 0) break;
            state = kStanding;
            countDown(Select_Arts[side]);
            countDown(Move_Super_Arts[side]);
            break;
        default:
            if (wk->type == 0) leadPlate(wk, side);
            break;
    }
}
