#pragma once
// The normal-training menus: the main menu with its three ways to start
// (plain, recording the dummy from the second pad, replaying that), the
// dummy settings and the training options with their value editing.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

void Normal_Training(_TASK* task);
// The replay state, the round clock and record 0 for a run: 0 normal,
// 1 recording, 2 replay of the recording.
void Setup_NTr_Data(s16 mode);
// The cursor passes RECORDING MODE while the dummy is the computer, and
// row `row` (REPLAY) while no recording exists, in the direction it moved
// (down when it did not move).
void Check_Skip_Recording();
void Check_Skip_Replay(s8 row);
void Dummy_Setting(_TASK* task);
void Training_Option(_TASK* task);
// Cursor and value editing of a settings page over rows 0..max on the pad
// of `side`; the values are record 2's bytes of (id, type, row).
void Dummy_Move_Sub(_TASK* task, s16 side, s16 id, s16 type, s16 max);
void Dummy_Move_Sub_LR(u16 sw, s16 id, s16 type, s16 cursor);
