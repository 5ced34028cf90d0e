#pragma once
// Training options read outside the training menus.
#include "UlmSDK/common/types.h"

// The damage readout is shown.
extern u8 Disp_Attack_Data;
// The side of the player that started training; the readout records the
// damage taken by the other side.
extern u8 Training_ID;
