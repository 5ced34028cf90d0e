#pragma once
// The option menu (page 7), the game options (page 9) and the decide and
// cancel handling the option sub-pages share.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

void Option_Select(_TASK* task);
void Game_Option(_TASK* task);
// One side's input on the game options: the word masked with 0x20F.
u16 Game_Option_Sub(s16 side);
// Left or right on the row under cursor `cursor`: 4, 8 or 0.
u16 GO_Move_Sub_LR(u16 sw, s16 cursor);
// Decide and cancel of pages 9, 10 and 13.
void Button_Exit_Check(_TASK* task, s16 side);
