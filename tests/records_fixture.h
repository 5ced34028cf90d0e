#pragma once
// Tests of the fight rules on records set by hand, without a console.
#include <gtest/gtest.h>

#include "Source/Game/flow/Game.h"
#include "fresh_boot.h"

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        resetGameRecords();
        Game_timer = 0;
    }
};
