#pragma once
// The debug switches and the debug task of slot 9.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

struct DEBUG_STRING_DATA {
    u32 max;
    const char* name;
};

// 0 "SLOW" and 1 "FAST" are the rates of the debug frame keys.
extern s8 Debug_w[72];
extern const u8 OLMES_debug_data[73];
extern const DEBUG_STRING_DATA debug_string_data[72];
// Development switches, 0 in play: test_flag refuses the super-art shadow
// and the transformation and, with ixbfw_cut, lets the box glide's look-ahead
// ignore the frame jumps.
extern s8 test_flag;
extern s8 ixbfw_cut;
// The debug task's own item cursor.
extern s8 Debug_Index;

void Debug_Task(_TASK* task_ptr);
void Debug_Init(_TASK* task_ptr);
void Debug_1st(_TASK* task_ptr);
void Disp_Free_work();
void Disp_Random();
