// The training record's two readings agree: the controllers and the menus
// number its bytes id * 8 + type * 4 + row, the fighter step reads the cell.
#include <gtest/gtest.h>

#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/training.h"

namespace {

TEST(TrainingSettings, ByteNumbersAndCellsAreTheSameBytes) {
    TRAINING_SETTINGS t{};
    for (int id = 0; id < 2; ++id)
        for (int type = 0; type < 2; ++type)
            for (int row = 0; row < 4; ++row) {
                const int byte = id * 8 + type * 4 + row;
                t.option(byte) = static_cast<s8>(byte + 1);
                EXPECT_EQ(t.contents[id][type][row], byte + 1) << byte;
            }
    // The normal-training mode of record 0 and the parry-training mode.
    EXPECT_EQ(&t.option(7), &t.contents[0][1][3]);
    EXPECT_EQ(&t.option(15), &t.contents[1][1][3]);
}

// The settings reset once per choice of training on the mode menu (a
// character change keeps them), or always when asked outright.
TEST(TrainingSettings, DefaultsComeOncePerTrainingChoice) {
    Present_Mode = 4;
    save_w[0].Damage_Level = 2;
    save_w[0].Difficulty = 5;
    const auto dirty = [] {
        for (int b = 0; b < 16; ++b) Training[0].option(b) = Training[2].option(b) = 1;
        Disp_Attack_Data = 1;
    };
    dirty();
    mpp_w.initTrainingData = 1;
    Default_Training_Data(0);
    EXPECT_EQ(mpp_w.initTrainingData, 0);
    for (int r : {0, 2})
        for (int b = 0; b < 16; ++b) EXPECT_EQ(Training[r].option(b), b == 6 ? 2 : b == 7 ? 5 : 0) << r << " " << b;
    EXPECT_EQ(save_w[4].Damage_Level, 2);
    EXPECT_EQ(save_w[4].Difficulty, 5);
    EXPECT_EQ(Disp_Attack_Data, 0);
    dirty();
    Default_Training_Data(0);
    EXPECT_EQ(Training[2].option(0), 1);
    Default_Training_Data(1);
    EXPECT_EQ(Training[2].option(0), 0);
    // The options alone: the dummy's rows stay.
    dirty();
    Default_Training_Option();
    EXPECT_EQ(Training[2].option(0), 1);
    EXPECT_EQ(Training[2].option(4), 0);
    EXPECT_EQ(Training[2].option(6), 2);
    EXPECT_EQ(Training[2].option(7), 5);
}

}  // namespace
