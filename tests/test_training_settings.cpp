// The training record's two readings agree: the controllers and the menus
// number its bytes id * 8 + type * 4 + row, the fighter step reads the cell.
#include <gtest/gtest.h>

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

}  // namespace
