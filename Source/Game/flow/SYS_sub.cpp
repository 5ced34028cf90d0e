#include "Source/Game/flow/SYS_sub.h"

#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/task.h"

s32 Check_Menu_Task() {
    const _TASK& menu = task[3];
    if (Mode_Type != 3 && Mode_Type != 4) return menu.condition == TASK_RUNNING ? 1 : 0;
    return menu.r_no[0] == 7 && menu.r_no[1] == 7 ? 1 : 0;
}
