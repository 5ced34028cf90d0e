#include "Source/Game/frontend/training.h"

u8 Disp_Attack_Data;
u8 Training_ID;
TRAINING_SETTINGS Training[3];
u8 Record_Data_Tr;
