/*
 * Carries the input, cursor, fade and page-change steps that the menu pages are built from. Pad
 * words are copied once, turned into a press or a timed repeat, and then into a cursor move or a
 * button in IO_Result. A page's r_no[2] runs from black through a timed hold and a fade-in to
 * input at step 3, and the leave routines set r_no[1] to the next page and start it at step 0.
 * Menu_Suicide flags decide which level's widgets go at each change.
 */
#include "Source/Game/frontend/menu_shared.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/grade_work.h"
#include "Source/Game/screen_effects/eff61.h"
#include "Source/Game/sound/sound_stop.h"

u16 plsw_00[2];
u16 plsw_01[2];
u16 IO_Result;
s8 Menu_Cursor_Y[2];
s8 Menu_Cursor_X[2];
s8 Menu_Cursor_Move;
char Cursor_Y_Pos[2][4];
s8 Deley_Shot_No[2];
s8 Deley_Shot_Timer[2];
// Entries 0 to 2 time up and down, 3 to 5 left and right. Holding down repeats after 15 frames,
// then 10, then every 6; holding left repeats every 15.
const u8 Menu_Deley_Time[6] = {15, 10, 6, 15, 15, 15};
u8 Connect_Status;
u8 r_no_plus;
s8 Menu_Page;
s8 Menu_Page_Buff;
s8 Menu_Max;
s8 Page_Max;

void Setup_Pad_or_Stick() {
    for (int s = 0; s < 2; ++s) {
        plsw_00[s] = PLsw[s][0];
        plsw_01[s] = PLsw[s][1];
    }
}

u16 Check_Menu_Lever(u8 side, s16) {
    side &= 1;
    const u16 fresh = plsw_00[side] & ~plsw_01[side];
    const u16 held = plsw_00[side] & 0xF;
    // A new button wins over a direction, and a new direction returns before the repeat timer is
    // touched, so the count begins on the next held frame.
    if (fresh & 0x4FF0) return fresh;
    if (fresh & 0xF) return fresh & 0xF;
    if (held == 0) {
        Deley_Shot_No[side] = 0;
        Deley_Shot_Timer[side] = static_cast<s8>(Menu_Deley_Time[0]);
        return 0;
    }
    if (--Deley_Shot_Timer[side] != 0) return 0;
    if (++Deley_Shot_No[side] > 2) Deley_Shot_No[side] = 2;
    const int k = (held & 3) ? 0 : 3;
    Deley_Shot_Timer[side] = static_cast<s8>(Menu_Deley_Time[Deley_Shot_No[side] + k]);
    return held;
}

u16 MC_Move_Sub(u16 sw, u8 cursor, s16 max, s16 skip) {
    // The test is for above 0, so a count that a refused label left negative does not lock the
    // cursor.
    if (Menu_Cursor_Move > 0) return 0;
    s8& row = Menu_Cursor_Y[cursor & 1];
    switch (sw) {
        case 1:
            if (--row < 0) row = static_cast<s8>(max);
            // With max 6 and skip 1, up from row 2 lands on 0 and down from row 0 lands on 2. This
            // second step does not wrap, so skip must not be the first or the last row.
            if (row == skip && Connect_Status == 0) --row;
            break;
        case 2:
            if (++row > max) row = 0;
            if (row == skip && Connect_Status == 0) ++row;
            break;
        case 0x10: case 0x20: case 0x40: case 0x80: case 0x100:
        case 0x200: case 0x400: case 0x800: case 0x4000:
            IO_Result = sw;
            return sw;
        // Several bits at once, such as 0x110, match no case and count as no input.
        default:
            IO_Result = 0;
            return 0;
    }
    SE_cursor_move();
    IO_Result = sw;
    return sw;
}

s16 Poll_Shared_Cursor(s16 max, s16 skip) {
    // Both calls move cursor 0. When side 0 gives nothing, side 1's call sets the final IO_Result,
    // so the page reads one result for both pads.
    if (MC_Move_Sub(Check_Menu_Lever(0, 0), 0, max, skip) != 0) return 0;
    MC_Move_Sub(Check_Menu_Lever(1, 0), 0, max, skip);
    return 1;
}

s8 Spawn_Menu_Labels(s16 first_label, s16 owner, s16 rows, u16 letter_type, s16 layer) {
    s8 sliding = 0;
    for (s16 row = 0; row < rows; ++row) {
        const u8 slot = static_cast<u8>(80 + row);
        // Row 0 takes slot 80 with delay 20, row 6 slot 86 with delay 26. The order is given even
        // for a refused label, which is only left out of the count.
        if (effect_61_init(0, slot, layer, owner, static_cast<s16>(first_label + row), row, letter_type) >= 0) ++sliding;
        Order_Command(slot, 1, 4, static_cast<u8>(20 + row));
    }
    return sliding;
}

s32 Exit_Sub(_TASK* task, s16 slot, s16 page) {
    // free[0] marks a fade under way, so FadeInit runs once. It must be 0 when the exit begins,
    // and the routine must be called each frame until it returns 1.
    if (task->free[0] == 0) {
        task->free[0] = 1;
        FadeInit();
    }
    if (task->free[0] != 1) return 0;
    if (!FadeOut(1, 25, 8)) return 0;
    task->r_no[1] = static_cast<u8>(page);
    task->r_no[2] = task->r_no[3] = 0;
    task->free[0] = 0;
    Cursor_Y_Pos[0][slot] = Menu_Cursor_Y[0];
    Cursor_Y_Pos[1][slot] = Menu_Cursor_Y[1];
    pulpul_stop();
    return 1;
}

void Menu_Common_Init() {
    for (int s = 0; s < 2; ++s) {
        Deley_Shot_No[s] = 0;
        Deley_Shot_Timer[s] = static_cast<s8>(Menu_Deley_Time[0]);
    }
    // This clears the sliding count, so it has to run before the count from Spawn_Menu_Labels is
    // stored.
    Menu_Cursor_Move = 0;
    r_no_plus = 0;
}

void Menu_in_Sub(_TASK* task) {
    FadeOut(1, 255, 8);
    ++task->r_no[2];
    task->timer = 5;
    Menu_Common_Init();
    Menu_Cursor_Y[0] = Cursor_Y_Pos[0][1];
    Menu_Suicide[0] = 1;
    Menu_Suicide[1] = 0;
    Order[100] = 4;
    Order_Timer[100] = 1;
}

void Menu_Sub_Page_In(_TASK* task) {
    FadeOut(1, 255, 8);
    task->r_no[2] = 1;
    task->timer = 5;
    Menu_Common_Init();
    Menu_Suicide[1] = 1;
    Menu_Suicide[2] = 0;
}

void Return_Option_Mode_Sub(_TASK* task) {
    Menu_Suicide[1] = 0;
    Menu_Suicide[2] = 1;
    task->r_no[1] = 7;
    task->r_no[2] = task->r_no[3] = 0;
    task->free[0] = 0;
    Cursor_Y_Pos[0][2] = Menu_Cursor_Y[0];
    Cursor_Y_Pos[1][2] = Menu_Cursor_Y[1];
}

void Leave_To_Mode_Menu(_TASK* task) {
    Menu_Suicide[0] = 0;
    Menu_Suicide[1] = 1;
    task->r_no[1] = 1;
    task->r_no[2] = task->r_no[3] = 0;
    task->free[0] = 0;
}

void Leave_To_Direction_Menu(_TASK* task) {
    Menu_Suicide[0] = Menu_Suicide[1] = 0;
    Menu_Suicide[2] = 1;
    task->r_no[1] = 5;
    task->r_no[2] = task->r_no[3] = 0;
    task->free[0] = 0;
}

s32 Menu_Sub_case1(_TASK* task) {
    FadeOut(1, 255, 8);
    // A timer of 5 returns 0 four times and 1 on the fifth call. The timer must be at least 1 on
    // entry.
    if (--task->timer != 0) return 0;
    ++task->r_no[2];
    FadeInit();
    return 1;
}

void Menu_Fade_In_Sub(_TASK* task) {
    if (!FadeIn(1, 25, 8)) return;
    task->r_no[2] = 3;
    Suicide[3] = 0;
}

void Decide_PL(s16 side) {
    side &= 1;
    Set_Operator(side, 1);
    Set_Operator(side ^ 1, 0);
    Champion = static_cast<s8>(side);
    // Grading starts afresh only for a side with no continue coin; otherwise its work is kept.
    if (Continue_Coin[side] == 0) grade_check_work_1st_init(side, 0);
}
