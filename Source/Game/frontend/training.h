#pragma once
// Training options read outside the training menus.
#include "UlmSDK/common/types.h"

// The damage readout is shown.
extern u8 Disp_Attack_Data;
// The side of the player that started training; the readout records the
// damage taken by the other side.
extern u8 Training_ID;

// The three training settings records; contents[1][1][1] of the first is
// 0 while fighters cannot be knocked out.
struct TRAINING_SETTINGS {
    s8 contents[4][2][2];
    // Byte `i` (0-15) of the record, as the menu numbers its options.
    s8& option(s32 i) { return reinterpret_cast<s8*>(contents)[i & 15]; }
    s8 option(s32 i) const { return reinterpret_cast<const s8*>(contents)[i & 15]; }
};
static_assert(sizeof(TRAINING_SETTINGS) == 16);
extern TRAINING_SETTINGS Training[3];
// 1 once a dummy recording exists.
extern u8 Record_Data_Tr;
