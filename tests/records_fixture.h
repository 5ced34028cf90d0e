#pragma once
// Tests of the fight rules on records set by hand, without a console.
#include <gtest/gtest.h>

#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/rules/plw_combo.h"
#include "fresh_boot.h"

// Both fighters as the fight set-up links them to their side's records,
// with neutral factors and full vitality.
inline void linkFightRecords() {
    for (s16 s = 0; s < 2; ++s) {
        PLW& p = plw[s];
        p.wu.id = s;
        p.wu.work_id = 1;
        p.cb = &combo_type[s];
        p.rp = &remake_power[s];
        p.sa = &super_arts[s];
        p.py = &piyori_type[s];
        p.att_plus = p.def_plus = 8;
        p.wu.dmcal_m = p.wu.dmcal_d = 32;
        p.wu.vital_new = p.wu.vital_old = 160;
    }
}

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        resetGameRecords();
        Game_timer = 0;
    }
    static void linkFighters() { linkFightRecords(); }
};
