/*
 * Runs the handicap screen, on which each side sets a vitality and one of them then picks the
 * stage. Handicap_1st builds it, Handicap_2nd runs both sides on each frame, and Handicap_3rd
 * counts the closing frames and hands back to the select exit through Exit_No. Each side has its
 * own step in SP_No, and most decisions look at the other side's step as well. Decide_Stage locks
 * the choice once it is made. Side 0 is handled before side 1 in a frame, which settles who gets
 * the stage when both act together.
 */
#include <algorithm>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/select.h"
#include "Source/Game/frontend/select_exit.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/screen_effects/eff66.h"
#include "Source/Game/screen_effects/pending_widgets.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound_stop.h"

u8 Decide_Stage;
u8 hc3alpha;
u8 hc3alphaadd = 1;

namespace {
constexpr u16 kLeft = 4, kRight = 8, kDecide = 0x100, kCancel = 0x200;
constexpr s8 kMaxVital = 7, kRandomStage = 20, kNoStage = 17;
constexpr s16 kCloseFrames = 60, kFadeAt = 9;
constexpr s16 kLayer = 2;
constexpr s16 kLetters = 28743, kStageLetters = 28839;
// The handicap steps of a side.
enum : u8 { kVital, kWaiting, kStage, kDecided };

// One row is the arguments of an effect_66_init call plus the order its slot gets right after;
// Handicap_1st walks the table.
struct Window {
    u8 slot;
    s16 id, picture, picture2, option;
    u8 command;
};
constexpr Window kWindows[] = {
    {138, 31, -1, -1, -32760, 3}, {139, 35, 71, 20, 0, 5}, {140, 36, 71, 20, 0, 5}, {141, 37, 71, 21, 0, 5},
    {91, 28, 71, 15, 0, 3},       {92, 29, 71, 16, 0, 3},  {93, 30, 71, 17, 0, 3},  {120, 32, 71, 18, 0, 2},
    {121, 33, 71, 18, 0, 2},      {122, 34, 71, 19, 0, 5},
};

// The mask accepts any side number, so callers can pass side ^ 1 for the other side.
u8& step(s16 side) { return SP_No[side & 1][2]; }
s8& vital(s16 side) { return Vital_Handicap[Present_Mode][side & 1]; }

void command(u8 slot, u8 order) { Order_Command(slot, order, 0, 1); }

void takeStage(s16 side) {
    step(side) = kStage;
    command(122, kOrderBowan);
}

// Back to the vitality: the stage window away, the side's windows back.
void backToVital(s16 side) {
    step(side) = kVital;
    SE_selected();
    command(139 + (side & 1), kOrderSuspend);
    command(120 + (side & 1), kOrderBowan);
}

bool cancelled(s16 side) { return !Decide_Stage && (Check_Menu_Lever(static_cast<u8>(side), 0) & kCancel); }

void Handicap_1(s16 side) { Handicap_Vital_Select(side); }

void Handicap_2(s16 side) {
    if (cancelled(side)) {
        backToVital(side);
        return;
    }
    // The side that had the stage has gone back to its vitality, so the waiting side takes over.
    // When side 0 cancels, side 1 does this in the same frame.
    if (step(side ^ 1) == kVital) takeStage(side);
}

void Handicap_3(s16 side) { Handicap_Stage_Select(side); }

void Handicap_4() {
    // Only a side still on its vitality keeps the screen open; a waiting side counts as finished.
    // A decided side reads no input here, so it cannot go back.
    if (step(0) == kVital || step(1) == kVital) return;
    Exit_No = 9;
    S_Timer = kCloseFrames;
}

// The marker's corners by side: x, y pairs.
constexpr f32 kMarker[2][8] = {{88, 90, 88, 98, 100, 90, 116, 112}, {296, 90, 296, 98, 284, 90, 268, 112}};
}  // namespace

s8 Clamped_Vital_Handicap(s16 side) { return std::clamp<s8>(vital(side), 0, kMaxVital); }

void Handicap_1st() {
    Exit_No = 8;
    // Left at 1 from an earlier visit, this would block cancelling and hide the stage marker.
    Decide_Stage = 0;
    Menu_Common_Init();
    Setup_Training_Difficulty();
    step(0) = step(1) = kVital;
    for (const Window& w : kWindows) {
        effect_66_init(w.slot, w.id, 0, kLayer, w.picture, w.picture2, w.option);
        command(w.slot, w.command);
    }
    effect_99_init(0, 0, kLetters, 0, 0, 0);
    effect_99_init(1, 0, kLetters, 1, 1, 0);
    effect_99_init(255, 1, kLetters, 2, 2, 0);
    effect_99_init(255, 1, kStageLetters, 3, 3, 0);
    effect_99_init(255, 1, kStageLetters, 4, 4, 0);
    Front_Log("screen handicap");
}

void Handicap_2nd() {
    Setup_Pad_or_Stick();
    for (s16 side = 0; side < 2; ++side) {
        ID2 = static_cast<s8>(side);
        Handicap_Control();
    }
}

void Handicap_3rd() {
    // Tested before the decrement: with 60 closing frames the fade starts on the 52nd call, and
    // the 60th sets Exit_No.
    if (S_Timer == kFadeAt) SsBgmFadeOut(4096);
    if (--S_Timer == 0) Exit_No = 1;
}

void Handicap_Control() {
    switch (step(ID2)) {
        case kVital: Handicap_1(ID2); break;
        case kWaiting: Handicap_2(ID2); break;
        case kStage: Handicap_3(ID2); break;
        default: Handicap_4(); break;
    }
}

void Handicap_Vital_Select(s16 pl_id) {
    const u16 sw = Check_Menu_Lever(static_cast<u8>(pl_id), 0);
    IO_Result = sw;
    Handicap_Vital_Move_Sub(sw, pl_id);
    if (!(sw & kDecide)) return;
    SE_selected();
    command(120 + (pl_id & 1), kOrderSuspend);
    command(139 + (pl_id & 1), kOrderFlash);
    Front_Log("handicap %d %d", pl_id & 1, Clamped_Vital_Handicap(pl_id));
    // Only one side picks the stage. If both decide in the same frame, side 0 has already moved to
    // kStage, so side 1 waits.
    if (step(pl_id ^ 1) == kStage) {
        step(pl_id) = kWaiting;
        return;
    }
    // When the other side has already decided the stage, its window stays closed, and leaving
    // kVital is enough for Handicap_4 to end the screen.
    const bool other_deciding = step(pl_id ^ 1) < kDecided;
    step(pl_id) = kStage;
    if (other_deciding) command(122, kOrderBowan);
}

void Handicap_Vital_Move_Sub(u16 sw, s16 pl_id) {
    s16 move = 0;
    if (sw == kRight) move = 1;
    if (sw == kLeft) move = -1;
    if (move == 0) return;
    // The sides are mirrored: left takes side 0 from 3 to 4 but side 1 from 3 to 2.
    if ((pl_id & 1) == 0) move = static_cast<s16>(-move);
    const s8 now = Clamped_Vital_Handicap(pl_id);
    const s8 next = static_cast<s8>(std::clamp<s16>(static_cast<s16>(now + move), 0, kMaxVital));
    // Stored even when the clamp allowed no step, so an out-of-range value is corrected too; only
    // a real change makes a sound.
    vital(pl_id) = next;
    if (next != now) SE_dir_cursor_move();
}

void Handicap_Stage_Select(s16 pl_id) {
    const u16 sw = Check_Menu_Lever(static_cast<u8>(pl_id), 0);
    IO_Result = sw;
    // A move needs the word to be exactly left or right, so a press that includes decide fixes the
    // stage as it stood.
    Handicap_Stage_Move_Sub(sw);
    if (sw & kDecide) {
        step(pl_id) = kDecided;
        SE_selected();
        command(141, kOrderFlash);
        command(122, kOrderSuspend);
        Decide_Stage = 1;
        Front_Log("stage %d", Clamped_VS_Stage());
    } else if (!Decide_Stage && (sw & kCancel)) {
        // The window is suspended at once because a waiting side 1 may order it open again later
        // in this frame.
        command(122, kOrderSuspend);
        backToVital(pl_id);
    }
    Handicap_Marker_Pulse();
    if (Decide_Stage) return;
    // The top byte is the alpha, which runs from 48 to 64 as hc3alpha goes from 0 to 16.
    const u32 colour = (static_cast<u32>(hc3alpha + 48) << 24) | 0xFFFFFFu;
    njdp2d_sort(kMarker[pl_id & 1], PrioBase[2], colour, 0);
}

void Handicap_Stage_Move_Sub(u16 sw) {
    s8 stage = Clamped_VS_Stage();
    if (sw == kRight) {
        stage = static_cast<s8>(stage + 1);
        // Stage 17 is stepped over both ways, 16 to 18 and 18 to 16, and the ends wrap: right from
        // 20 gives 0, left from 0 gives 20.
        if (stage == kNoStage) ++stage;
        if (stage > kRandomStage) stage = 0;
    } else if (sw == kLeft) {
        stage = static_cast<s8>(stage - 1);
        if (stage == kNoStage) --stage;
        if (stage < 0) stage = kRandomStage;
    } else {
        return;
    }
    VS_Stage = stage;
    SE_dir_cursor_move();
}

void Handicap_Marker_Pulse() {
    const u8 was = hc3alphaadd;
    // Adding 255 and masking with 15 steps down by one. Rising from 15 gives 0, which is replaced
    // by 16 and the step becomes 255; then 16 + 255 = 271 masks to 15. Falling to 0 turns the step
    // back to 1, so a full pulse takes 32 calls.
    hc3alpha = static_cast<u8>((hc3alpha + hc3alphaadd) & 15);
    if (hc3alpha != 0) return;
    if (was == 1) hc3alpha = 16;
    hc3alphaadd = static_cast<u8>(-hc3alphaadd);
}
