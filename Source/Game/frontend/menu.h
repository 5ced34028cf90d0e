#pragma once
// The menu task (slot 3).
#include "Source/Game/flow/task.h"

// One frame of the menus, by mode r_no[0]. Until the menus exist, the mode
// menu after the title waits a fixed time and chooses arcade (the test
// option mode-menu=versus or mode-menu=replay chooses another mode).
void Menu_Task(_TASK* task);
// The menus' own step vector.
extern u8 M_No[4];
// The menu's steps (r_no[0]) that other tasks start or wait on.
enum MenuStep : u8 {
    kMenuModes = 0,
    kMenuPause = 1,
    kMenuTraining = 7,
    kMenuAfterReplay = 8,
    kMenuAutoSave = 9,
    kMenuTrainingWait = 10,
    kMenuReplayEnd = 13,
};
// The mode menu's sub-screen (r_no[1]) for the versus result.
constexpr u8 kMenuVersusResult = 16;
// Readies the menu task in its slot at `step`.
void Start_Menu(u8 step);
// The menu's first page step.
void Menu_Init(_TASK* task);
// Sets the loaded replay up for playback and makes its match the next fight.
void Load_Replay_Sub();
