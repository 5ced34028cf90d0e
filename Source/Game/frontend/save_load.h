#pragma once
// Page 13: the system data saved to or loaded from the card, and the
// automatic save switched on or off; the page slides aside while a card
// screen is open.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

// One frame of page 13.
void Memory_Card(_TASK* task);
// One side's input on the page's rows 0 to 3; decide on AUTO SAVE (row 2)
// is swallowed.
void Memory_Card_Sub(s16 side);
// Left or right on AUTO SAVE toggles it; turning it on asks for the save
// screen at once (IO_Result 0x100, the soft reset forbidden). 4, 8, or 0
// when nothing changed.
u16 Memory_Card_Move_Sub_LR(u16 sw, s16 cursor);
// Steps 4 to 6: the card screen of the system data, with the slides away
// and back.
void Save_Load_Menu(_TASK* task);
// The slide back to the page, the cursor on the row that opened the screen.
void Go_Back_MC(_TASK* task);
