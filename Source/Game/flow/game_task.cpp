#include "Source/Game/flow/game_task.h"

#include "Source/Game/flow/game_globals.h"

// The scenes are not run from here yet; the task only holds its slot.
void Game_Task(_TASK*) {}

// Only the flow's own state so far: the title after start, in real play.
void Next_Title_Sub() {
    for (u8& g : G_No) g = 0;
    G_No[0] = 2;
    Demo_Flag = 1;
    Game_pause = 0;
    Present_Mode = 1;
}
