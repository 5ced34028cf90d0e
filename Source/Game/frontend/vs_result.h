#pragma once
// Pages 16 and 17: the versus result, where each player chooses on his own
// (continue needs both), and the replay save that returns to it.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

// The win percentages of counts `wins`: the smaller share truncated,
// raised to 1 when its wins are above 0; the pair sums to 100. In 32-bit
// arithmetic, as 16-bit counts times 100 need it.
void VS_Win_Percent(const u16 wins[2], s16 percent[2]);

void VS_Result(_TASK* task);
// One side's input; 1 when it ended the menu.
s32 VS_Result_Select_Sub(_TASK* task, s16 side);
// One side's cursor over rows 0..max, passing the replay save while a side
// is computer-played; sets IO_Result.
u16 After_VS_Move_Sub(u16 sw, s16 side, s16 max);
// Acts on IO_Result for `side`; 1 when the page moves on.
s32 VS_Result_Move_Sub(_TASK* task, s16 side);
void Setup_Win_Lose_OBJ();
// Page 17: the card's replay save screen, then back to the result.
void Save_Replay(_TASK* task);
void Setup_Save_Replay_1st(_TASK* task);
// The way back from the save screen; `n` is not read.
void Save_Replay_MC_Sub(_TASK* task, s16 n);
void Exit_Replay_Save(_TASK* task);
// Back from the replay save to the result, built again with both cursors
// where they were.
void Return_VS_Result_Sub(_TASK* task);
