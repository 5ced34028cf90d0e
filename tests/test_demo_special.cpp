// The shared special moves on the demo disc's sets: the disc tool's copy of
// the command states and slot tables is the game's, and each behaviour,
// played on a (character, slot) of the disc that uses it, runs from step 0
// through the steps its animation's signals lead to and hands the fighter
// back.
#include <gtest/gtest.h>

#include <string>

#include "Source/Game/fighters/attack_tables.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/plattack.h"
#include "Source/Game/rules/cmd_tables.h"
#include "demo_fighter.h"
#include "special_handlers.h"
#include "tools/disc/fighter_moves.h"
#include "tools/disc/special_moves.h"

namespace {

TEST(DemoSpecialTables, AreTheGamesCommandStatesAndSlotHandlers) {
    for (int c = 0; c < 20; ++c) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        for (int slot = 0; slot < kExattSlots; ++slot) {
            const char* name = disc::specialHandler(c, 16 + slot);
            ASSERT_NE(name, nullptr) << slot;
            const auto it = special_handlers::kHandlers.find(std::string("Att_") + name);
            ASSERT_NE(it, special_handlers::kHandlers.end()) << name;
            EXPECT_EQ(special_handlers::kTables[c][slot], it->second) << "slot " << slot << ": " << name;
        }
        EXPECT_EQ(disc::specialHandler(c, 15), nullptr);
        EXPECT_EQ(disc::specialHandler(c, 34), nullptr);
        // The states of the command slots, descriptor words 3-6.
        for (int slot = 20; slot < 56; ++slot)
            for (int k = 0; k < 4; ++k) {
                const s16* d = pl_cmd[c][slot];
                const int state = d == dm_cmd_xx ? 0 : d[3 + k];
                EXPECT_EQ(disc::commandState(c, slot, k), state) << "slot " << slot << " strength " << k;
            }
    }
}

// A behaviour on a slot of the disc: the steps it goes through (each
// change of routine_no[3]), whether it leaves the floor, and which way it
// moves (1 forward, 0 in place).
struct Case {
    const char* handler;
    s16 character, slot, strength;
    const char* steps;
    bool flies;
    int forward;
};

const Case kCases[] = {
    {"ZEMPAGAN", 2, 20, 0, "1", false, 0},
    {"ZEMPAGAN2", 1, 20, 0, "1", false, 0},
    {"VALDORENGAN", 11, 28, 0, "1 3 4", true, 1},
    {"VALDORENGAN", 2, 28, 3, "1 3 4", true, 1},  // the given rows
    {"MERISKAL", 4, 28, 1, "1 2 3", true, 1},
    {"MERISKAL2", 1, 22, 0, "1 2 3", true, 1},
    {"FELUDOSK", 12, 30, 2, "1 2 3 4", true, 1},
    // Lands between its two rises.
    {"VALDORENREPPA", 11, 20, 0, "1 2 1 2 3 4", true, 1},
    {"SHINVALDORENGAN", 2, 22, 0, "1 2 1 2 1", true, 1},
    {"KUUCHUUDOSVERA", 11, 46, 0, "1 2", true, 1},
    {"KUUCHUUPALTEMIRO", 16, 46, 0, "1 2 3", true, 1},
    {"ORVANDESK", 10, 31, 0, "1 4 2 3", true, 1},
    {"GALVEROTH", 1, 30, 0, "1", false, 1},
    {"SLIDE_and_JUMP", 11, 22, 0, "1 3 2 1", true, 1},
    {"SLIDE_and_JUMP", 2, 31, 0, "1 3 1", false, 1},  // the given row: slides and stops
    // Held in the air between its two type-1 frames.
    {"PALTEMIRO", 9, 31, 0, "1 2 3 2 3", true, 1},
    {"HOMING_JUMP", 1, 31, 3, "1 2 3 2 1", true, 1},
};

class DemoSpecialMoves : public DemoFighterTest {
protected:
    // Character c on side 0 at 150 facing +x, character 13 at 300 facing
    // it, both standing in the fight.
    WORK* ready(s16 c) {
        reset();
        for (s16 side : {1, 0}) {
            PLW* p = onDisc(side ? 13 : c, side);
            p->player_number = side ? 13 : c;
            p->wu.operator_ = 1;
            p->wu.rl_flag = p->wu.rl_waza = side ? 0 : 1;
            p->wu.routine_no[0] = 4;
            p->wu.routine_no[2] = 1;
            xy_set_pos(p->wu.xyz[0], side ? 300 : 150);
            p->wu.vitality = p->wu.vital_new = p->wu.vital_old = 160;
        }
        return &plw[0].wu;
    }
};

TEST_F(DemoSpecialMoves, RunThroughTheirSignalsAndHandTheFighterBack) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(testing::Message() << k.handler << " on " << k.character << "/" << k.slot);
        const s16 state = static_cast<s16>(disc::commandState(k.character, k.slot, k.strength));
        ASSERT_STREQ(disc::specialHandler(k.character, state), k.handler);
        const bool failed = HasFailure();
        WORK* wk = ready(k.character);
        ASSERT_EQ(HasFailure(), failed);
        int g = 0;
        while (k.slot >= disc::kGroupEnd[g]) ++g;
        const PLW_ATTACK_SELECT row = _assadr_lv_9900[k.character][g][4 * (k.slot - disc::kGroupBase[g]) + k.strength];
        // Air moves start falling from 60 high.
        if (g >= 2) {
            xy_set_pos(wk->xyz[1], 60);
            setup_mvxy_data(wk, 7);
        }
        plw[0].as = &row;
        wk->routine_no[1] = 4;
        wk->routine_no[2] = state;
        wk->routine_no[3] = 0;
        std::string steps;
        s16 last = 0;
        bool flew = false, ended = false;
        for (int n = 0; n < 400 && !ended; ++n) {
            check_lever_data(wk);
            if (wk->routine_no[1] != 4) break;
            Player_attack(wk);
            if (wk->routine_no[3] != last) {
                last = wk->routine_no[3];
                steps += (steps.empty() ? "" : " ") + std::to_string(last);
            }
            if (n > 0 && xy_pos(wk->xyz[1]) > 0) flew = true;
            ended = wk->cg_type == 0xFF;
        }
        EXPECT_EQ(steps, k.steps);
        EXPECT_EQ(flew, k.flies);
        // Free (the family's 0x40) or ended, on the floor.
        EXPECT_TRUE(ended || wk->routine_no[1] == 0) << "animation 5." << wk->char_index << " frame " << wk->cg_ix;
        EXPECT_EQ(xy_pos(wk->xyz[1]), 0);
        EXPECT_EQ(xy_pos(wk->xyz[0]) > 150, k.forward == 1) << xy_pos(wk->xyz[0]);
    }
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

}  // namespace
