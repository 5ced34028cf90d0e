#include "Source/Game/frontend/training.h"

u8 Disp_Attack_Data;
u8 Training_ID;
TRAINING_SETTINGS Training[3];
u8 Record_Data_Tr;
s8 Training_Cursor;
u8 Training_Index;
u8 control_player;
u8 control_pl_rno;

const u8 Menu_Max_Data_Tr[2][2][6] = {
    {{4, 6, 2, 1, 0, 0}, {3, 1, 3, 7, 0, 0}},
    {{2, 3, 1, 3, 0, 0}, {0, 0, 0, 0, 0, 0}},
};

const TRAINING_LETTER training_letter_data[6] = {
    {104, "NORMAL TRAINING"}, {92, "PARRYING TRAINING"}, {124, "DUMMY SETTING"},
    {108, "TRAINING OPTION"}, {100, "RECORDING SETTING"}, {114, "BUTTON CONFIG."},
};
