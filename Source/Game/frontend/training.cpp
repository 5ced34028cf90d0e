/*
 * Holds the training state that menus and fight share, and puts the settings back to their
 * defaults. Both resets fill record 0 and copy it over record 2, so fight and menus agree
 * afterwards; record 1 is left alone.
 */
#include "Source/Game/frontend/training.h"

#include <cstring>

#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"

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

namespace {

// The damage level and difficulty start from settings set 0's, in the
// active set too.
void defaultLevels(TRAINING_SETTINGS& r) {
    // Bytes 6 and 7 are id 0, type 1, rows 2 and 3 (0 * 8 + 1 * 4 + 3 = 7), whose highest values
    // in Menu_Max_Data_Tr are 3 and 7.
    r.option(6) = static_cast<s8>(save_w[0].Damage_Level);
    r.option(7) = static_cast<s8>(save_w[0].Difficulty);
    save_w[Present_Mode].Damage_Level = save_w[0].Damage_Level;
    save_w[Present_Mode].Difficulty = save_w[0].Difficulty;
}

}  // namespace

void Default_Training_Data(s32 flag) {
    if (flag == 0) {
        if (mpp_w.initTrainingData == 0) return;
        mpp_w.initTrainingData = 0;
    }
    std::memset(&Training[0], 0, sizeof(Training[0]));
    defaultLevels(Training[0]);
    Training[2] = Training[0];
    Disp_Attack_Data = 0;
}

void Default_Training_Option() {
    Training[0].option(4) = Training[0].option(5) = 0;
    defaultLevels(Training[0]);
    // The whole record is copied, so edits held only in record 2 are lost in the other options
    // too.
    Training[2] = Training[0];
    Disp_Attack_Data = 0;
}
