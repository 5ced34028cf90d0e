// The centre messages: the server's hold on the fight, the message's
// colour flash drawn from the score sheet, and the victory mark that
// blinks before the head-up display shows it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/presentation/center_messages.h"
#include "Source/Game/presentation/conclusion_effects.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/stages/bg_work.h"
#include "effect_lists.h"
#include "fight_log_on.h"
#include "sheet_fixture.h"

namespace {

constexpr s16 kServer = 84, kMessage = 56, kMark = 92;

class MessageTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        effect_work_init();
        std::memset(Suicide, 0, sizeof Suicide);
        std::memset(Message_Suicide, 0, sizeof Message_Suicide);
        std::memset(win_type, 0, sizeof win_type);
        std::memset(sync_win_type, 0, sizeof sync_win_type);
        std::memset(flash_win_type, 0, sizeof flash_win_type);
        request_message = 0;
        message_index = 0;
        Game_pause = 0;
        Bonus_Game_Flag = 0;
        bg_w.stage = 2;
    }
    void TearDown() override {
        effect_work_init();
        Game_pause = 0;
        Bonus_Game_Flag = 0;
        SheetTest::TearDown();
    }
    // The textured quads of one pass of list 4 (and anything else `more` draws).
    std::vector<Quad> step(const std::function<void()>& more = {}) {
        return drawn([&] {
            move_effect_work(4);
            if (more) more();
        });
    }
};

// Every message lasts 90 frames from the frame that spawns it; only the
// fight's messages hold the fight; each ends with its own flag and the
// knockout voices.
TEST_F(MessageTest, TheServerShowsEachRequestForNinetyFrames) {
    const struct Case {
        s8 index;
        s16 kind;  // the message shown
        u8 end;    // its end flag
        u8 pause;
    } cases[] = {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 2, 0, 1}, {3, 3, 3, 0}, {4, 4, 2, 0}, {9, 4, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.index));
        effect_work_init();
        std::memset(Message_Suicide, 0, sizeof Message_Suicide);
        ASSERT_EQ(effect_84_init(), 0);
        const FightLogOn log;
        request_center_message(c.index);
        dead_voice_flag = 1;
        step();
        EXPECT_EQ(firstOf(4, kMessage), nullptr);
        step();
        WORK* m = firstOf(4, kMessage);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->type, c.kind);
        EXPECT_EQ(m->charset_id, c.end);
        const auto out = hostTakeTestOutput();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_NE(out[0].find(" message " + std::to_string(c.kind)), std::string::npos) << out[0];
        // A second request waits while the first shows.
        request_center_message(c.index);
        for (int f = 3; f <= 91; ++f) {
            step();
            ASSERT_EQ(Game_pause, c.pause) << f;
            ASSERT_EQ(request_message, 1) << f;
        }
        EXPECT_EQ(dead_voice_flag, 1);
        step();
        EXPECT_EQ(request_message, 0);
        EXPECT_EQ(Game_pause, 0);
        EXPECT_EQ(dead_voice_flag, 0);
        for (u8 i = 0; i < 4; ++i) EXPECT_EQ(Message_Suicide[i], i == c.end ? 1 : 0) << int(i);
        EXPECT_EQ(firstOf(4, kMessage), nullptr);
        ASSERT_NE(firstOf(4, kServer), nullptr);
        EXPECT_EQ(firstOf(4, kServer)->routine_no[0], 0);
    }
    // The server outlives everything but its own flag.
    Suicide[6] = 1;
    step();
    ASSERT_NE(firstOf(4, kServer), nullptr);
    Suicide[0] = 1;
    request_message = 1;
    step();
    EXPECT_EQ(firstOf(4, kServer), nullptr);
    EXPECT_EQ(request_message, 1);
}

// 21, 22, 21, 20 for two frames each, three times, then 20 until the end
// flag; the car game's messages stay 20.
TEST_F(MessageTest, AMessageFlashesThenHoldsItsColourUntilItsFlag) {
    std::vector<u8> ordinary;
    for (int i = 0; i < 3; ++i)
        for (u8 c : {21, 22, 21, 20}) ordinary.insert(ordinary.end(), {c, c});
    const struct Case {
        const char* name;
        s16 bonus;
        std::vector<u8> colours;  // the first frames', then 20
    } cases[] = {{"fight", 0, ordinary}, {"car game", 20, std::vector<u8>(24, 20)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        Bonus_Game_Flag = c.bonus;
        bg_w.stage = c.bonus ? 20 : 2;
        Message_Suicide[0] = 0;
        ASSERT_EQ(effect_56_init(0, 0), 0);
        WORK* m = firstOf(4, kMessage);
        for (size_t f = 0; f < 40; ++f) {
            const u8 want = f < c.colours.size() ? c.colours[f] : 20;
            const auto q = step();
            ASSERT_EQ(q.size(), 1u) << f;
            // Message 0's block: sheet (16, 15) on texture 2, at cell (16, 9).
            expectCells(q[0], {16, 9, want, 2, 16, 15, 16, 7});
            EXPECT_EQ(m->routine_no[0], f + 1 < c.colours.size() ? 1 : 2) << f;
        }
        Message_Suicide[0] = 1;
        EXPECT_TRUE(step().empty());
        EXPECT_EQ(firstOf(4, kMessage), nullptr);
    }
}

// The winner messages: the human's, the computer's, a character's name
// with its word; an end flag outside the four is refused.
TEST_F(MessageTest, WinnerMessagesAndRefusedEndFlags) {
    const struct Case {
        s16 kind;
        size_t blocks;
        u8 page;
    } cases[] = {{5, 1, 1}, {6, 1, 1}, {7 + 12, 2, nwdata_tbl[12][4]}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        effect_work_init();
        Message_Suicide[1] = 0;
        ASSERT_EQ(effect_56_init(c.kind, 1), 0);
        const auto q = step();
        ASSERT_EQ(q.size(), c.blocks);
        EXPECT_EQ(q[0].texWord, texWord(c.page, ppgScrPal, 21));
        Message_Suicide[0] = Message_Suicide[2] = 1;
        for (int f = 0; f < 30; ++f) step();
        ASSERT_NE(firstOf(4, kMessage), nullptr);
        Message_Suicide[1] = 1;
        step();
        EXPECT_EQ(firstOf(4, kMessage), nullptr);
    }
    for (s16 end : {-1, 4}) EXPECT_EQ(effect_56_init(0, end), -1) << end;
    EXPECT_EQ(firstOf(4, kMessage), nullptr);
}

// The mark blinks 26 frames in the sheet's mark cell, hands over in its
// 27th, and only from then on does the head-up display draw it.
TEST_F(MessageTest, AVictoryMarkBlinksThenTheHeadUpDisplayShowsIt) {
    const FightLogOn log;
    omop_cockpit = 1;
    Mode_Type = 0;
    Present_Mode = 0;
    Play_Type = 0;
    save_w[0].Battle_Number[0] = 3;
    Game_pause = 1;  // the lamp's colour stands still
    Lamp_Color = 7;
    win_type[1][2] = 5;
    ASSERT_EQ(effect_92_init(1, 2), 0);
    EXPECT_EQ(sync_win_type[1][2], 5);
    const u16 cellX = vmark_tbl[4 + 2];
    // Frames 1-22 two shown, two hidden; 23-25 hidden; 26 shown.
    auto shown = [](int f) { return f == 26 || (f <= 22 && (f - 1) / 2 % 2 == 0); };
    for (int f = 1; f <= 30; ++f) {
        SCOPED_TRACE(f);
        std::vector<Quad> at;
        for (const Quad& q : step(Flash_Lamp))
            if (q.x0() == 8.0f * cellX && q.y0() == 32.0f) at.push_back(q);
        if (f < 27) {
            EXPECT_EQ(flash_win_type[1][2], 0);
            ASSERT_EQ(at.size(), shown(f) ? 1u : 0u);
        } else {
            EXPECT_EQ(flash_win_type[1][2], 5);
            ASSERT_EQ(at.size(), 1u);
        }
        // The draw mark's cells (10, 26), 2 x 1.
        if (!at.empty()) expectCells(at[0], {cellX, 4, 7, 0, 10, 26, 2, 1});
    }
    EXPECT_EQ(firstOf(4, kMark), nullptr);
    const auto out = hostTakeTestOutput();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find(" mark 1 2 5"), std::string::npos) << out[0];

    // Outside the two sides' four slots nothing is taken or copied.
    win_type[0][0] = 4;
    for (auto [side, slot] : {std::pair{2, 0}, {-1, 0}, {0, 4}, {0, -1}}) EXPECT_EQ(effect_92_init(side, slot), -1);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    EXPECT_EQ(sync_win_type[0][0], 0);
}

}  // namespace
