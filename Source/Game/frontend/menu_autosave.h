#pragma once
// The menu task's automatic-save modes, after the option menu (mode 4) and
// after a game over (mode 9), and the return from a replay screen to the
// mode menu.
#include "Source/Game/flow/task.h"

// Mode 4: the save, then the mode menu.
void Disp_Auto_Save(_TASK* task);
// Mode 9: the save, then the game over goes on and the menu task ends.
void Disp_Auto_Save2(_TASK* task);
// The steps, by r_no[1]: the dark window, the black hold, the fade-in, the
// save screen (DAS_4th for mode 4, DAS2_4th for mode 9).
void DAS_1st(_TASK* task);
void DAS_2nd(_TASK* task);
void DAS_3rd(_TASK* task);
void DAS_4th(_TASK* task);
void DAS2_4th(_TASK* task);
// The game flow and the menu task back to the mode menu, opened afresh on
// the next frame; the menu tune goes on if it plays.
void Back_to_Mode_Select(_TASK* task);
