#pragma once
// Effect objects run on a console that is not started: the boot's records,
// an empty pool and 2-D queue, the built-in tables installed, and the draw
// requests taken without drawing; with the run lists' helpers
// (effect_lists.h).
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "console_fixture.h"
#include "effect_lists.h"
#include "fresh_boot.h"

class EffectObjectTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        resetGameRecords();
        njdp2d_init();
        No_Trans = 1;
        copy_char_base_data();
        effect_work_init();
    }
    void TearDown() override {
        No_Trans = 0;
        ConsoleTest::TearDown();
    }
};
