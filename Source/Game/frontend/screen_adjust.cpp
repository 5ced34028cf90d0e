/*
 * Edits the picture's position, size and filter while they are in use. The position passes through
 * a delay line of three coming values, of which entry 2 is the newest: input changes that one, and
 * the working copy is taken from it. Each frame the lines advance first and then the step on
 * r_no[2] runs. The input step reads side 0, then side 1 if no result came, and calls
 * Save_Game_Data every frame.
 */
#include "Source/Game/frontend/screen_adjust.h"

#include <algorithm>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/resources/SYS_sub2.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/eff57.h"
#include "Source/Game/screen_effects/value_letters.h"
#include "Source/Game/sound/sound_stop.h"

namespace {

constexpr u8 kTitleSlot = 101;
constexpr u8 kFirstValueSlot = 102;
constexpr s16 kValues = 5;
constexpr s16 kRows = 7;
constexpr s16 kFirstLabel = 14;
constexpr s8 kSlidingLabels = 5;
constexpr s16 kOwner = 2;
// These are the cursor's row numbers, so their order must agree with the labels and with kRows.
// The first five rows have a value slot each.
enum Row : s8 { kXPos, kYPos, kXSize, kYSize, kFilter, kDefault, kExit };
constexpr s32 kPosMin = -10, kPosMax = 10;
constexpr s32 kSizeMin = 94, kSizeMax = 100;
// From 0 the position moves through even values up to 10 either way; the size takes 94, 96, 98 or
// 100.
constexpr s32 kStep = 2;

// `now` takes the oldest of the three coming values, each moving up one.
template <typename T>
void advance(T& now, T* coming) {
    // Front to back, so that no value is overwritten before it has moved. The newest stays in
    // place and repeats: 2, 4, 6 puts 2 in `now` and leaves 4, 6, 6.
    now = coming[0];
    coming[0] = coming[1];
    coming[1] = coming[2];
}

void advanceDelayLines() {
    advance(X_Adjust, X_Adjust_Buff);
    advance(Y_Adjust, Y_Adjust_Buff);
    advance(Correct_X[0], Correct_X + 1);
    advance(Correct_Y[0], Correct_Y + 1);
}

void flushDelayLines() {
    // Only Screen_Adjust advances the lines, so on leaving the page the newest values are put in
    // place at once instead of staying on their way.
    std::fill(Correct_X, Correct_X + 3, Correct_X[3]);
    std::fill(Correct_Y, Correct_Y + 3, Correct_Y[3]);
    X_Adjust = X_Adjust_Buff[2];
    Y_Adjust = Y_Adjust_Buff[2];
}

// One step of `delta` kept inside lo..hi; true when it needed no clamp.
template <typename T>
bool stepWithin(T& value, s32 delta, s32 lo, s32 hi) {
    // Added up in 32 bits, so a narrow type can't wrap before the clamp. A size of 100 plus 2
    // gives 102, is held at 100 and returns false, which keeps the cursor sound off.
    const s32 next = value + delta;
    value = static_cast<T>(std::clamp(next, lo, hi));
    return next == value;
}

void setup(_TASK* task) {
    Menu_Sub_Page_In(task);
    Menu_Cursor_Y[0] = 0;
    Order_Command(79, 4, Order_Dir[79], 1);
    Order_Command(78, 2, 2, 1);
    effect_57_init(kTitleSlot, 3, 0, 63, 2);
    Order_Command(kTitleSlot, 1, 8, 1);
    for (s16 k = 0; k < kValues; ++k) {
        const u8 slot = static_cast<u8>(kFirstValueSlot + k);
        effect_63_init(slot, 0, kOwner, k, k);
        // Timers 20 to 24 bring the values in one after another.
        Order_Command(slot, 1, 4, static_cast<u8>(20 + k));
    }
    // Five arrivals free the cursor; fewer when the pool refused labels,
    // which never count themselves off.
    Menu_Cursor_Move = std::min(kSlidingLabels, Spawn_Menu_Labels(kFirstLabel, kOwner, kRows));
}

void input(_TASK* task) {
    Screen_Adjust_Sub(0);
    Screen_Exit_Check(task, 0);
    if (IO_Result == 0) {
        Screen_Adjust_Sub(1);
        Screen_Exit_Check(task, 0);
    }
    Save_Game_Data();
}

}  // namespace

void Screen_Adjust(_TASK* task) {
    advanceDelayLines();
    switch (task->r_no[2]) {
        case 0: setup(task); break;
        case 1: Menu_Sub_case1(task); break;
        case 2: Menu_Fade_In_Sub(task); break;
        default: input(task); break;
    }
}

void Screen_Adjust_Sub(s16 side) {
    const u16 sw = Check_Menu_Lever(static_cast<u8>(side), 0);
    MC_Move_Sub(sw, 0, kRows - 1, 0xFF);
    Screen_Move_Sub_LR(sw);
    Convert_Buff[2][0][0] = static_cast<s8>(X_Adjust_Buff[2]);
    Convert_Buff[2][0][1] = static_cast<s8>(Y_Adjust_Buff[2]);
    // Both sizes are packed into one byte, the form the working copy and set 1 keep.
    const u8 size = dspwhPack(Disp_Size_H, Disp_Size_V);
    Convert_Buff[2][0][2] = static_cast<s8>(size);
    save_w[1].Screen_Size = size;
    Convert_Buff[2][0][3] = static_cast<s8>(sys_w.screen_mode);
    save_w[1].Screen_Mode = sys_w.screen_mode;
}

void Screen_Move_Sub_LR(u16 sw) {
    if (sw == 4 || sw == 8) {
        const s32 delta = sw == 4 ? -kStep : kStep;
        bool sound = true;
        switch (Menu_Cursor_Y[0]) {
            case kXPos: sound = stepWithin(X_Adjust_Buff[2], delta, kPosMin, kPosMax); break;
            case kYPos: sound = stepWithin(Y_Adjust_Buff[2], delta, kPosMin, kPosMax); break;
            case kXSize:
            case kYSize:
                sound = stepWithin(Menu_Cursor_Y[0] == kXSize ? Disp_Size_H : Disp_Size_V, delta, kSizeMin, kSizeMax);
                Setup_Disp_Size();
                break;
            // Left and right both toggle between 0 and 1.
            case kFilter: sys_w.screen_mode = static_cast<u8>((sys_w.screen_mode + 1) & 1); break;
            default: sound = false; break;
        }
        if (sound) SE_dir_cursor_move();
    }
    // The whole line takes the newest value, so a move shows this frame.
    X_Adjust_Buff[1] = X_Adjust_Buff[0] = X_Adjust = X_Adjust_Buff[2];
    Y_Adjust_Buff[1] = Y_Adjust_Buff[0] = Y_Adjust = Y_Adjust_Buff[2];
}

void Screen_Exit_Check(_TASK* task, s16 side) {
    if (IO_Result != 0x100 && IO_Result != 0x200) return;
    const s8 row = Menu_Cursor_Y[side & 1];
    // Cancel leaves from any row, decide only from the exit row; decide on a value row does
    // nothing.
    if (IO_Result == 0x200 || row == kExit) {
        SE_selected();
        Menu_Suicide[1] = 0;
        Menu_Suicide[2] = 1;
        flushDelayLines();
        Return_Option_Mode_Sub(task);
        Order[kTitleSlot] = 4;
        Order_Timer[kTitleSlot] = 4;
        task->free[0] = 0;
        return;
    }
    if (row != kDefault) return;
    SE_selected();
    // Only the newest entries are reset. The next Screen_Move_Sub_LR call levels the lines to
    // them, and Screen_Adjust_Sub then copies the defaults to the working copy and set 1.
    X_Adjust_Buff[2] = Y_Adjust_Buff[2] = 0;
    Disp_Size_H = Disp_Size_V = 100;
    Setup_Disp_Size();
    sys_w.screen_mode = 1;
}
