/*
 * Runs three tasks as small state machines kept in task->r_no[0]: the soft reset by a two-button
 * chord, the screen saver, and the pause. A reset has priority: RESET_X stays 1 from the accepted
 * chord until the reset task has started over, and the other two tasks return at once meanwhile.
 * Pause_ID is shared, naming the side that paused as well as the one that reset. The input tests
 * pass results through globals, so those must be read before the next test.
 */
#include "Source/Game/flow/reset.h"

#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/eff66.h"
#include "Source/Game/sound/adx_tunes.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_stop.h"
#include "Source/Game/resources/texgroup.h"

u8 Reset_Status[2];
u8 RESET_X;
u8 Switch_Type;
u8 Forbid_Reset;
u8 Pause_ID;
u8 Pause_Type;
u8 PAUSE_X;
u8 Pause_Down;
u8 Exit_Menu;

namespace {

constexpr u16 kSelect = 0x8000;
constexpr u16 kChord = kStartButton | kSelect;
constexpr u8 kStartFirst = 98;
constexpr u8 kChordHeld = 99;

u16 latched(s16 side) { return side == 0 ? p1sw_0 : p2sw_0; }

// ---- soft reset ----

void Reset_Init(_TASK* task) {
    task->r_no[0] = 1;
    RESET_X = 0;
}

void Reset_Move(_TASK* task) {
    RESET_X = 0;
    Check_Reset();
    if (RESET_X == 0) return;
    ToneDown(255, 0);
    sound_all_off();
    task->r_no[0] = 2;
    task->r_no[1] = 0;
    // Loads are only asked to stop here; Reset_Wait polls until Check_LDREQ_Break returns 0 and
    // runs Soft_Reset_Sub on a later frame.
    Request_LDREQ_Break();
    effect_work_init();
}

void Reset_Wait(_TASK* task) {
    ToneDown(255, 0);
    switch (task->r_no[1]) {
    case 0:
        sound_all_off();
        if (Check_LDREQ_Break() == 0) task->r_no[1] = 1;
        break;
    default:
        Soft_Reset_Sub();
        task->r_no[0] = 3;
        break;
    }
}

void Reset_Sleep(_TASK* task) {
    ToneDown(255, 0);
    // Waits for the side that reset to let go of Start, so that the held button does not act after
    // the restart. RESET_X is cleared only after that, in Reset_Init.
    if (latched(Pause_ID) & kStartButton) return;
    task->r_no[0] = 0;
    checkAdxFileLoaded();
    checkSelObjFileLoaded();
}

// ---- screen saver ----

bool anyInput() { return (PLsw[0][0] | PLsw[1][0]) != 0; }

void Saver_Init(_TASK* task) {
    task->r_no[0] = 1;
    task->r_no[1] = task->r_no[2] = task->r_no[3] = 0;
    task->timer = 0;
}

void Saver_Check(_TASK* task) {
    if (Demo_Flag == 0 || anyInput()) {
        task->timer = 0;
        return;
    }
    // The 18001st idle frame in a row starts the saver; input or a zero Demo_Flag in between sets
    // the count back to 0.
    if (++task->timer >= kSaverIdleFrames) task->r_no[0] = 2;
}

void Saver_Move(_TASK* task) {
    if (anyInput()) {
        Saver_Init(task);
        return;
    }
    switch (task->r_no[1]) {
    case 0:
        task->r_no[1] = 1;
        task->free[0] = 0;
        FadeInit();
        break;
    case 1:
        FadeOut(1, 4, 0);
        // The fade runs for 50 frames; after that the dimmed tone is set anew on each frame until
        // there is input.
        if (++task->free[0] >= 50) task->r_no[1] = 2;
        break;
    default:
        ToneDown(200, 0);
        break;
    }
}

// Never selected: a fade back in, then watching again.
void Saver_Exit(_TASK* task) {
    if (FadeIn(1, 4, 0)) Saver_Init(task);
}

// ---- pause ----

void Pause_Check(_TASK* task) {
    // Check_Pause_Term writes PAUSE_X only when it finds a reason, so an old result must be
    // cleared first.
    PAUSE_X = 0;
    // The mask leaves the buttons that are down now but were not before: 0x0030 after 0x0010 gives
    // 0x0020. Side 1 is tested only when side 0 gave no reason, since a further test could
    // overwrite Pause_ID.
    if (Check_Pause_Term(PLsw[0][0] & ~PLsw[0][1], 0) == 0) Check_Pause_Term(PLsw[1][0] & ~PLsw[1][1], 1);
    if (PAUSE_X == 1) {
        Setup_Pause(task);
    } else if (PAUSE_X == 2) {
        Setup_Come_Out(task);
    }
}

void Pause_Move(_TASK* task) {
    if (Exit_Menu) Exit_Pause(task);
}

void Flash_Pause_1st(_TASK* task) {
    if (--task->free[0] != 0) return;
    task->r_no[2] = 2;
    task->free[0] = 60;
}

void Flash_Pause_2nd(_TASK* task) {
    // The label shows for 59 frames, as the 60th only switches over, and then 30 frames of
    // Flash_Pause_1st pass without it.
    if (--task->free[0] == 0) {
        task->r_no[2] = 1;
        task->free[0] = 30;
        return;
    }
    SSPutStr2(20, 9, 9, Pause_ID == 0 ? "1P PAUSE" : "2P PAUSE");
}

void Flash_Pause_4th(_TASK* task) {
    // Once the controller is back, the notice turns into an ordinary pause for the same side, and
    // the pause menu is started again.
    if (Interface_Type[Pause_ID & 1]) {
        Pause_Type = 1;
        Setup_Pause(task);
        return;
    }
    dispControllerWasRemovedMessage(132, 82, 16);
}

void Flash_Pause(_TASK* task) {
    if (Pause_Down == 0) return;
    switch (task->r_no[2]) {
    case 1: Flash_Pause_1st(task); break;
    case 2: Flash_Pause_2nd(task); break;
    case 4: Flash_Pause_4th(task); break;
    default: break;
    }
}

// Both pause entries; the flash step 1 flashes the label, 4 shows the controller notice.
void enterPause(_TASK* task, u8 flash_step) {
    SE_selected();
    Pause_Down = 1;
    Game_pause = kGamePaused;
    task->r_no[0] = 1;
    task->r_no[2] = flash_step;
    // With flash step 1, a count of 1 runs out in the Flash_Pause call of this same frame, so the
    // label phase follows at once.
    task->free[0] = 1;
    Start_Menu(kMenuPause);
    Exit_Menu = 0;
    for (u8& f : Menu_Suicide) f = 0;
    Order[138] = 3;
    Order_Timer[138] = 1;
    effect_66_init(138, 9, 2, 7, -1, -1, -16380);
    SsBgmHalfVolume(1);
    spu_all_off();
}

}  // namespace

s32 nowSoftReset() { return RESET_X > 0 ? 1 : 0; }

void Reset_Task(_TASK* task) {
    Check_Reset_IO(0);
    Check_Reset_IO(1);
    switch (task->r_no[0]) {
    case 0: Reset_Init(task); break;
    case 1: Reset_Move(task); break;
    case 2: Reset_Wait(task); break;
    default: Reset_Sleep(task); break;
    }
}

// Accepts Select first or both together, but not Start first. Select then Start goes 0, 0, 99;
// Start then Select stays at 98 until Start is released, so an ordinary Start press cannot grow
// into a reset.
void Check_Reset_IO(s16 side) {
    const u16 w = Switch_Type == 1 ? PLsw[side][0] : latched(side);
    u8& status = Reset_Status[side];
    if ((w & kChord) == 0) {
        status = 0;
        return;
    }
    switch (status) {
    case kStartFirst:
        if ((w & kStartButton) == 0) status = 0;
        break;
    case 0:
        if ((w & kChord) == kChord) {
            status = kChordHeld;
        } else if (w & kStartButton) {
            status = kStartFirst;
        }
        break;
    default:
        if (w != kChord) status = 0;
        break;
    }
}

void Check_Reset() {
    if (Forbid_Reset) {
        RESET_X = 0;
        return;
    }
    Switch_Type = 1;
    // Side 1 is asked only when side 0 has no chord, because a failed test sets RESET_X to 0 and
    // would erase the hit.
    if (Check_SoftReset(0) == 0) Check_SoftReset(1);
}

s32 Check_SoftReset(s16 side) {
    if (Reset_Status[side] == kChordHeld) {
        Game_pause = kGamePaused;
        Pause_ID = static_cast<u8>(side);
        RESET_X = 1;
        return 1;
    }
    RESET_X = 0;
    return 0;
}

void Saver_Task(_TASK* task) {
    if (nowSoftReset()) return;
    switch (task->r_no[0]) {
    case 0: Saver_Init(task); break;
    case 1: Saver_Check(task); break;
    case 2: Saver_Move(task); break;
    default: Saver_Exit(task); break;
    }
}

void Pause_Task(_TASK* task) {
    if (nowSoftReset() || Mode_Type == 2 || Mode_Type == 3 || Mode_Type == 4) return;
    switch (task->r_no[0]) {
    case 0: Pause_Check(task); break;
    case 1: Pause_Move(task); break;
    default: break;
    }
    Flash_Pause(task);
}

s32 Check_Play_Status(s16 side) {
    if (Mode_Type == 1) return 1;
    return Round_Operator[side];
}

s32 Check_Pause_Term(u16 sw, s16 PL_id) {
    if (Demo_Flag == 0 || Allow_a_battle_f == 0 || Extra_Break != 0) return 0;
    if (Exec_Wipe) return 0;
    // Set before the remaining tests, so it can change even when the answer is 0; this is why
    // Exit_Pause saves and restores it.
    Pause_ID = static_cast<u8>(PL_id);
    if (!Check_Play_Status(PL_id)) return 0;
    if (sw & kStartButton) {
        Pause_Type = 1;
        PAUSE_X = 1;
        return 1;
    }
    // In this mode the controller of the Decide_ID side counts, whichever side was asked about,
    // and Pause_ID moves to that side.
    if (Present_Mode == 3) {
        const s16 decider = Decide_ID & 1;
        if (Interface_Type[decider] != 0) return 0;
        Pause_ID = static_cast<u8>(decider);
    } else if (Interface_Type[PL_id] != 0 || plw[PL_id].wu.operator_ == 0) {
        return 0;
    }
    Pause_Type = 2;
    PAUSE_X = 2;
    return 2;
}

void Setup_Pause(_TASK* task) { enterPause(task, 1); }

void Setup_Come_Out(_TASK* task) { enterPause(task, 4); }

void Exit_Pause(_TASK* task) {
    if (Present_Mode != 3) {
        // The test names the side it looks at; a refused exit keeps the pause as it is.
        const u8 id = Pause_ID, type = Pause_Type, last = PAUSE_X;
        // With no buttons passed in, only a removed controller can give a result. The exit is then
        // refused, and clearing Exit_Menu makes the pause wait for a new request.
        const s32 other_out = Check_Pause_Term(0, static_cast<s16>((Pause_ID & 1) ^ 1));
        Pause_ID = id;
        Pause_Type = type;
        PAUSE_X = last;
        if (other_out != 0) {
            Exit_Menu = 0;
            return;
        }
    }
    SE_selected();
    Game_pause = 0;
    Pause = 0;
    Pause_Down = 0;
    // State 0 puts the task back to watching for a pause; with Pause_Down at 0, the Flash_Pause
    // call of this frame draws nothing.
    for (u8& r : task->r_no) r = 0;
    for (u8& f : task->free) f = 0;
    for (u8& f : Menu_Suicide) f = 1;
    pulpul_request_again();
    cpExitTask(kSaverSlot);
    cpExitTask(kMenuSlot);
    SsBgmHalfVolume(0);
}

void dispControllerWasRemovedMessage(s16 x, s16 y, s16 step) {
    const u16 ux = static_cast<u16>(x);
    // The three lines stand step apart: 82, 98 and 114 for the values Flash_Pause_4th passes.
    SSPutStrPro(0, ux, static_cast<u16>(y), 9, 0xFFFFFFFF, "Please reconnect");
    SSPutStrPro(0, ux, static_cast<u16>(y + step), 9, 0xFFFFFFFF, "the controller to");
    SSPutStrPro(0, ux, static_cast<u16>(y + 2 * step), 9, 0xFFFFFFFF,
                Pause_ID == 1 ? "controller port 2." : "controller port 1.");
}
