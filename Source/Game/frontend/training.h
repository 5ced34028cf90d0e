#pragma once
// Training options read outside the training menus.
#include "UlmSDK/common/types.h"

// The damage readout is shown.
extern u8 Disp_Attack_Data;
// The side of the player that started training; the readout records the
// damage taken by the other side.
extern u8 Training_ID;

// A training settings record: the byte of (id, type, row) is
// id * 8 + type * 4 + row. Record 0 is what the fight reads (its byte 7
// the normal-training mode, 0 while fighters cannot be knocked out; byte
// 15 the parry-training mode), record 1 the copy taken when a recording
// starts, record 2 what the menus edit and show.
struct TRAINING_SETTINGS {
    s8 contents[2][2][4];
    // Byte `i` (0-15) of the record, as the menu numbers its options.
    s8& option(s32 i) { return reinterpret_cast<s8*>(contents)[i & 15]; }
    s8 option(s32 i) const { return reinterpret_cast<const s8*>(contents)[i & 15]; }
};
static_assert(sizeof(TRAINING_SETTINGS) == 16);
extern TRAINING_SETTINGS Training[3];
// 1 once a dummy recording exists.
extern u8 Record_Data_Tr;
// The row the training main menu opens on, and the page title shown.
extern s8 Training_Cursor;
extern u8 Training_Index;
// The side whose pad word is forced while training runs, and the stance
// forced: 0 stand, 1 crouch, 2 jump, 99 none.
extern u8 control_player;
extern u8 control_pl_rno;
// The highest value of each menu row, by id, type and row; 0 a row
// without a value.
extern const u8 Menu_Max_Data_Tr[2][2][6];
// The page titles: x in pixels and text, drawn at y 22.
struct TRAINING_LETTER {
    s16 x;
    const char* text;
};
extern const TRAINING_LETTER training_letter_data[6];

// Resets every training setting to its default (flag non-zero), or only
// once after training was chosen on the mode menu (flag 0): a character
// change keeps them.
void Default_Training_Data(s32 flag);
// Resets the four training options (gauge, readout, damage, difficulty).
void Default_Training_Option();
