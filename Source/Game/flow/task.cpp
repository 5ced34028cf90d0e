/*
 * Steps a fixed table of tasks, calling the function of each running slot once per cpLoopTask and
 * handing it its own slot to keep state in.
 */
#include "Source/Game/flow/task.h"

#include <cstring>

#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/flow/game_globals.h"

_TASK task[kTaskSlots];
u16 current_task_num;
u8 sysSLOW;
s8 Slow_Timer;

void cpInitTask() { std::memset(task, 0, sizeof task); }

void cpReadyTask(u16 num, TaskFunc func_adrs) {
    _TASK& t = task[num];
    std::memset(&t, 0, sizeof t);
    t.func_adrs = func_adrs;
    t.condition = TASK_READY;
}

// The end hook runs once per life: a slot already free has ended.
void cpExitTask(u16 num) {
    _TASK& t = task[num];
    if (t.condition == TASK_FREE) return;
    // Freed before the hook is called, so a hook that exits the same slot again returns at once.
    t.condition = TASK_FREE;
    if (t.callback_adrs) t.callback_adrs();
}

void cpLoopTask() {
    disp_ramcnt_free_area();
    if (sysSLOW) {
        Slow_Timer = static_cast<s8>(Slow_Timer - 1);
        if (Slow_Timer == 0) {
            sysSLOW = 0;
            Game_pause &= 0x7F;
        } else {
            Game_pause |= 0x80;
        }
    }
    for (u16 i = 0; i < kTaskSlots; ++i) {
        current_task_num = i;
        _TASK& t = task[i];
        if (t.condition == TASK_RUNNING) {
            t.func_adrs(&t);
        } else if (t.condition == TASK_READY) {
            // Promotion uses up this pass; the function is first called on the next one.
            t.condition = TASK_RUNNING;
        }
    }
}
