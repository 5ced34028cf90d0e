#pragma once
// The cooperative task table: eleven fixed slots run once per frame in slot
// order.
#include <cstddef>

#include "UlmSDK/common/types.h"

struct _TASK;
typedef void (*TaskFunc)(_TASK*);

struct _TASK {
    TaskFunc func_adrs;
    void (*callback_adrs)();
    u8 r_no[4];
    u16 condition;  // 0 free, 1 running, 2 ready, 3 asleep
    s16 timer;
    u8 free[4];
};

constexpr u16 kTaskSlots = 11;
// The slot each task runs in.
enum TaskSlot : u16 {
    kBootSlot = 0,
    kEntrySlot = 1,
    kResetSlot = 2,
    kMenuSlot = 3,
    kPauseSlot = 4,
    kGameSlot = 5,
    kSaverSlot = 6,
    kDebugSlot = 9,
};
enum TaskCondition : u16 { TASK_FREE = 0, TASK_RUNNING = 1, TASK_READY = 2, TASK_SLEEP = 3 };

extern _TASK task[kTaskSlots];
extern u16 current_task_num;
// Debug slow and stop frames, counted down by each pass.
extern u8 sysSLOW;
extern s8 Slow_Timer;

void cpInitTask();
void cpReadyTask(u16 num, TaskFunc func_adrs);
void cpExitTask(u16 num);
void cpLoopTask();

// Runs a step table's entry `index` with args. The writers of a step only
// use listed values; an unknown one runs nothing.
template <class F, std::size_t N, class... Args>
void Run_Step(const F (&table)[N], u8 index, Args... args) {
    if (index < N) table[index](args...);
}
