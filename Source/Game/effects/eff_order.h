#pragma once
// The command channel to the screen widgets and their removal requests.
#include "UlmSDK/common/types.h"

constexpr u32 kOrderSlots = 148;

// Per widget slot: a command, its parameter and the frames before it runs.
extern u8 Order[kOrderSlots];
extern u8 Order_Dir[kOrderSlots];
extern u8 Order_Timer[kOrderSlots];
// 1 asks the widgets of that kind to remove themselves.
extern u8 Suicide[8];
extern u8 Menu_Suicide[4];

// Gives the widget in `slot` a command with its parameter and delay.
void Order_Command(u8 slot, u8 order, u8 dir, u8 timer);
