#pragma once
// The soft-reset (slot 2), screen-saver (slot 6) and pause (slot 4) tasks.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

// Per side: 0 idle, 98 start came first (refused until released), 99 the chord is held.
extern u8 Reset_Status[2];
// 1 while a soft reset is under way.
extern u8 RESET_X;
// 0 the chord test reads the latched words, 1 the menu words.
extern u8 Switch_Type;
// Set while a reset must not happen.
extern u8 Forbid_Reset;
// The side that paused, reset, or whose controller was removed.
extern u8 Pause_ID;
// 1 pause, 2 controller removed.
extern u8 Pause_Type;
// The last pause test: 0 none, 1 pause, 2 controller removed.
extern u8 PAUSE_X;
// 1 while the pause state is shown.
extern u8 Pause_Down;
// Set by the pause menu to end the pause.
extern u8 Exit_Menu;

// Idle frames after which the saver dims the screen.
constexpr s16 kSaverIdleFrames = 18001;

void Reset_Task(_TASK* task);
void Saver_Task(_TASK* task);
void Pause_Task(_TASK* task);

s32 nowSoftReset();
void Check_Reset_IO(s16 side);
void Check_Reset();
s32 Check_SoftReset(s16 side);

s32 Check_Pause_Term(u16 sw, s16 PL_id);
s32 Check_Play_Status(s16 side);
void Setup_Pause(_TASK* task);
void Setup_Come_Out(_TASK* task);
void Exit_Pause(_TASK* task);
void dispControllerWasRemovedMessage(s16 x, s16 y, s16 step);
