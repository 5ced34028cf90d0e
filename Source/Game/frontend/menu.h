#pragma once
// The menu task (slot 3).
#include "Source/Game/flow/task.h"

// One frame of the menus, by mode r_no[0] and, in mode 0, page r_no[1].
void Menu_Task(_TASK* task);
// The menu's steps (r_no[0]) that other tasks start or wait on.
enum MenuStep : u8 {
    kMenuModes = 0,
    kMenuPause = 1,
    kMenuOptionSave = 4,
    kMenuSuspend = 5,
    kMenuTraining = 7,
    kMenuAfterReplay = 8,
    kMenuAutoSave = 9,
    kMenuTrainingWait = 10,
    kMenuTrainingReset = 11,
    kMenuReplayRestart = 12,
    kMenuReplayEnd = 13,
};
// The mode menu's sub-screen (r_no[1]) for the versus result.
constexpr u8 kMenuVersusResult = 16;
// The menu frame's widget slot.
constexpr u8 kMenuFrameSlot = 78;
// With the test option mode-menu, once per life of the task from its 90th
// frame: the mode menu's row side 0 decides (0 arcade, 1 versus, 4 replay);
// else -1.
s8 Menu_Forced_Mode_Row();
// Readies the menu task in its slot at `step`.
void Start_Menu(u8 step);
// The menus' first step: page 0 of mode 0 (with the menu backdrop) and
// step 0 of the pause menu.
void Menu_Init(_TASK* task);
