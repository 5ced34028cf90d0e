// The arcade screens between fights: the candidates, the choice, the next
// fighter's stage, art and colour, the boss speech, the bonus stage's
// choice and the special challenger's screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/frontend/next_opponent.h"
#include "Source/Game/screen_effects/select_widgets.h"
#include "Source/Game/frontend/select_exit.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_work.h"
#include "select_fixture.h"

namespace {

// The attack bit of a pad word, ORed with a direction such as kDown when a case presses both in
// one frame.
constexpr u16 kLP = 0x10;

// Starts each test in a fresh arcade run: side 0 is operated and side 1 is not, with no opponent
// beaten, no boss introduced and no bonus stage played. A test then sets just the globals its own
// rule depends on.
class NextOpponentTest : public SelectTest {
protected:
    void SetUp() override {
        SelectTest::SetUp();
        Operator_Status[0] = 1;
        Operator_Status[1] = 0;
        Setup_ID();
        // Fights 0-7 offer 2 + f and 10 + f; fight 8 the mid-boss 12 in both.
        for (s16 f = 0; f < 8; ++f) {
            // The two lists share no number, 2-9 against 10-17, so an opponent tells both its list
            // and its fight: index 7 offers 9 and 17.
            EM_Candidate[0][0][f] = static_cast<u8>(2 + f);
            EM_Candidate[0][1][f] = static_cast<u8>(10 + f);
        }
        EM_Candidate[0][0][8] = EM_Candidate[0][1][8] = 12;
        std::memset(Break_Com, 0, sizeof Break_Com);
        std::memset(Introduce_Boss, 0, sizeof Introduce_Boss);
        std::memset(Completion_Bonus, 0, sizeof Completion_Bonus);
        Stock_Com_Arts[0] = Stock_Com_Arts[1] = -1;
        Time_Over = 0;
        Moving_Plate[0] = 0;
        Sel_EM_Complete[0] = 0;
        VS_Index[0] = 0;
        // Character 5 meets opponent 0 in the last fight, while character 0 meets opponent 1, so
        // the list test sets My_char itself.
        My_char[0] = 5;
    }
};

struct ListCase {
    u8 player;
    s16 vs_index;
    u8 first, second;
};

TEST_F(NextOpponentTest, TheCandidatesOfAFightComeFromBothListsAndTheLastIsTheFinalBoss) {
    // The set-up fills candidate entries 0-8, so at index 9 the expected pair follows from the
    // player: 0 twice for character 5, 1 twice for character 0.
    const ListCase cases[] = {
        {5, 0, 2, 10}, {5, 7, 9, 17}, {5, 8, 12, 12}, {5, 9, 0, 0}, {0, 9, 1, 1}, {0, 0, 2, 10},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << int(c.player) << " fight " << c.vs_index + 1);
        My_char[0] = c.player;
        VS_Index[0] = c.vs_index;
        Setup_EM_List();
        EXPECT_EQ(EM_List[0][0], c.first);
        EXPECT_EQ(EM_List[0][1], c.second);
    }
}

// The cursor counts from 1, vs_index from 0. The field sounds is the number of sound calls made by
// the single Sel_CPU_Sub call.
struct ChoiceCase {
    const char* what;
    s8 cursor;
    u16 word;
    s8 time_over;
    s16 vs_index;
    bool chosen;
    s8 cursor_after;
    u32 sounds;
};

TEST_F(NextOpponentTest, TheChoiceMovesTheCursorAndAnAttackOrTheTimeChoosesIt) {
    // A move costs one sound and a choice two, so down with attack on 1 makes three: the cursor
    // goes to 2 first and 2 is what gets chosen. On 2, where down has nowhere to go, the same
    // buttons neither move nor choose. From index 8 on the fight is chosen without an attack and
    // without sound.
    const ChoiceCase cases[] = {
        {"down and attack on 2", 2, kDown | kLP, 0, 0, false, 2, 0},
        {"down and attack on 1", 1, kDown | kLP, 0, 0, true, 2, 3},
        {"up on 1", 1, kUp, 0, 0, false, 1, 0},
        {"up on 2", 2, kUp, 0, 0, false, 1, 1},
        {"attack on 1", 1, kLP, 0, 0, true, 1, 2},
        {"time over on 2", 2, 0, 1, 0, true, 2, 2},
        {"fight 9", 1, 0, 0, 8, true, 1, 0},
        {"fight 10", 2, kDown, 0, 9, true, 2, 0},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        VS_Index[0] = c.vs_index;
        // The list depends on VS_Index, so it is rebuilt after the index is set and before the
        // choice reads it.
        Setup_EM_List();
        Temporary_EM[0] = c.cursor;
        Sel_EM_Complete[0] = 0;
        Moving_Plate[0] = 0;
        Time_Over = c.time_over;
        Time_Stop = 0;
        sound_se_calls = {};
        Sel_CPU_Sub(0, c.word);
        EXPECT_EQ(Sel_EM_Complete[0] != 0, c.chosen);
        EXPECT_EQ(Temporary_EM[0], c.cursor_after);
        EXPECT_EQ(sound_se_calls.count, c.sounds);
        if (!c.chosen) continue;
        // The cursor counts from 1 and the list from 0: cursor 2 in the first fight reads
        // EM_List[0][1], opponent 10.
        EXPECT_EQ(EM_id, EM_List[0][c.cursor_after - 1]);
        EXPECT_EQ(My_char[1], EM_id);
        EXPECT_EQ(Time_Stop, 2);
        EXPECT_EQ(Last_Selected_EM[0], c.cursor_after);
    }
    // A plate still taking the last move holds the choice back.
    VS_Index[0] = 0;
    Sel_EM_Complete[0] = 0;
    Moving_Plate[0] = 1;
    Sel_CPU_Sub(0, kLP);
    EXPECT_EQ(Sel_EM_Complete[0], 0);
}

// The field stock is the art kept from an earlier meeting, -1 for none, and beaten goes into
// Break_Com for this opponent.
struct FighterCase {
    const char* what;
    u8 player;
    s8 opponent;
    s8 stock;
    s8 beaten;
    s16 stage;
    s8 art;  // -1: drawn
    s16 colour_shot;
};

TEST_F(NextOpponentTest, TheNextFighterGetsItsStageArtAndColour) {
    Kv_Country = 9;
    // A rematch keeps its stocked art 2 and takes colour 0x400 because Break_Com is set. Opponent
    // 0 gets art 1 even with 2 in stock. The stage is normally the opponent's number, but 1
    // against character 0 is fought on stage 0, and 17 on the stage held in Kv_Country.
    const FighterCase cases[] = {
        {"a new opponent", 5, 7, -1, 0, 7, -1, 0x10},
        {"a rematch", 5, 7, 2, 1, 7, 2, 0x400},
        {"the final boss", 5, 0, 2, 0, 0, 1, 0x10},
        {"character 1 against character 0", 0, 1, -1, 0, 0, -1, 0x10},
        {"the special challenger", 5, 17, -1, 0, 9, -1, 0x10},
    };
    for (const FighterCase& c : cases) {
        SCOPED_TRACE(c.what);
        My_char[0] = c.player;
        EM_id = c.opponent;
        Stock_Com_Arts[0] = c.stock;
        Break_Com[0][c.opponent] = c.beaten;
        // Emptying the queue first means that the files found below were requested by this case,
        // not by the one before.
        Init_Load_Request_Queue_1st();
        Setup_Next_Fighter();
        EXPECT_EQ(My_char[1], c.opponent);
        EXPECT_EQ(bg_w.stage, c.stage);
        EXPECT_EQ(Battle_Country, c.stage);
        EXPECT_EQ(Check_LDREQ_Queue_BG(c.stage), 0);  // its files queued
        if (c.art >= 0) EXPECT_EQ(Super_Arts[1], c.art);
        EXPECT_GE(Super_Arts[1], 0);
        EXPECT_LE(Super_Arts[1], 2);
        EXPECT_EQ(Stock_Com_Arts[0], Super_Arts[1]);  // kept for a rematch
        EXPECT_EQ(Com_Color_Shot, c.colour_shot);
        Break_Com[0][c.opponent] = 0;
    }
}

struct SpeechCase {
    u8 player;
    s16 vs_index;
    s8 introduced;
    bool due;
};

TEST_F(NextOpponentTest, TheBossSpeaksOnceBeforeTheFightItsPlayerTableNames) {
    // Character 1 is due a speech at index 8 and character 0 at index 9. Character 14 has none at
    // index 8, and a speech already given is not due again.
    const SpeechCase cases[] = {
        {1, 8, 0, true},  {1, 9, 0, false}, {0, 9, 0, true}, {0, 8, 0, false}, {14, 8, 0, false},
        {1, 8, 1, false}, {1, 7, 0, false}, {1, 10, 0, false},
    };
    for (const SpeechCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << int(c.player) << " VS_Index " << c.vs_index);
        My_char[0] = c.player;
        VS_Index[0] = c.vs_index;
        // Both entries are set alike, so a row does not depend on which of the two the check
        // reads.
        Introduce_Boss[0][0] = Introduce_Boss[0][1] = c.introduced;
        EXPECT_EQ(Check_EM_Speech() != 0, c.due);
    }
}

// In car and ball, -128 means played through and 1 means announced; type 0 means that no bonus
// stage is due.
struct BonusCase {
    const char* what;
    s8 option;
    s16 vs_index;
    s8 car, ball;  // Completion_Bonus
    u8 type;
};

TEST_F(NextOpponentTest, ABonusStageComesAfterThreeAndSixWinsUntilPlayedThrough) {
    // The car is offered from three to five wins and the ball from six, so a missed stage stays
    // open for a while. Just -128 closes it: a car at 1 is offered again. A car never played is
    // not made up for once six wins are reached.
    const BonusCase cases[] = {
        {"option off", 0, 3, 0, 0, 0},
        {"two wins", 1, 2, 0, 0, 0},
        {"three wins", 1, 3, 0, 0, kBonusStageCar},
        {"five wins", 1, 5, 0, 0, kBonusStageCar},
        {"five wins, car played", 1, 5, -128, 0, 0},
        {"three wins, car announced", 1, 3, 1, 0, kBonusStageCar},
        {"six wins", 1, 6, 0, 0, kBonusStageBall},
        {"six wins, car never played", 1, 6, 0, 0, kBonusStageBall},
        {"seven wins", 1, 7, -128, 0, kBonusStageBall},
        {"seven wins, ball played", 1, 7, -128, -128, 0},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.what);
        save_w[Present_Mode].extra_option.contents[0][5] = c.option;
        VS_Index[0] = c.vs_index;
        Completion_Bonus[0][0] = c.car;
        Completion_Bonus[0][1] = c.ball;
        My_char[1] = 3;
        // 99 is no expected result, so the check below also proves that Bonus_Type is written when
        // no stage is due.
        Bonus_Type = 99;
        Init_Load_Request_Queue_1st();
        EXPECT_EQ(Check_Bonus_Stage(), c.type ? 1 : 0);
        EXPECT_EQ(Bonus_Type, c.type);
        if (c.type == 0) continue;
        EXPECT_EQ(bg_w.stage, c.type);
        EXPECT_EQ(My_char[1], c.type == kBonusStageBall ? 12 : 5);
        // The type less kBonusStageCar indexes Completion_Bonus, car at 0 and ball at 1, so the
        // two constants must stay consecutive.
        EXPECT_EQ(Completion_Bonus[0][c.type - kBonusStageCar], 1);
    }
    // The computer side's colour: already beaten, 0x400.
    save_w[Present_Mode].extra_option.contents[0][5] = 1;
    Completion_Bonus[0][1] = 0;
    // The ball stage's opponent is 12, so this is the entry that decides its colour.
    Break_Com[0][12] = 1;
    VS_Index[0] = 6;
    Init_Load_Request_Queue_1st();
    ASSERT_EQ(Check_Bonus_Stage(), 1);
    EXPECT_EQ(Com_Color_Shot, 0x400);
}

TEST_F(NextOpponentTest, TheBonusTestOptionForcesItsStageAfterTheFirstWin) {
    hostSetTestOptions({{"bonus-stage", "ball"}});
    // With the saved option off and a single win, the ordinary rules would give no stage, so the
    // result comes from the test option.
    save_w[Present_Mode].extra_option.contents[0][5] = 0;
    VS_Index[0] = 1;
    EXPECT_EQ(Check_Bonus_Stage(), 1);
    EXPECT_EQ(Bonus_Type, kBonusStageBall);
    // Even a forced stage ends once it is marked as played through.
    Completion_Bonus[0][1] = -128;
    EXPECT_EQ(Check_Bonus_Stage(), 0);
    EXPECT_EQ(Bonus_Type, 0);
    // Clears the forced stage for later tests. The checks above are EXPECTs, so a failed one still
    // reaches this line.
    hostSetTestOptions({});
}

// The challenger's panel: the fight on the stage where it appeared, the
// panel shortened by a held attack to its fade, and the load wait after.
TEST_F(NextOpponentTest, TheChallengerFightsOnItsStageAndASkipShortensOnlyThePanel) {
    Kv_Country = 9;
    int panel[2] = {};
    for (int held = 0; held < 2; ++held) {
        SCOPED_TRACE(held ? "attack held" : "no button");
        effect_work_init();
        std::memset(SC_No, 0, sizeof SC_No);
        Demo_Flag = 1;
        Next_Kv();
        EXPECT_EQ(EM_id, 17);
        EXPECT_EQ(My_char[1], 17);
        EXPECT_EQ(bg_w.stage, 9);
        int f = 0;
        // The limit of 600 keeps a stuck sequence from hanging the test; the check of SC_No after
        // the wait then reports it.
        for (; SC_No[0] < 3 && f < 600; ++f) {
            // The button is down in step 2 alone, so any frames saved come from the panel and not
            // from the steps around it.
            pads(held && SC_No[0] == 2 ? kLP : 0, 0);
            Next_Kv();
        }
        panel[held] = f;
        // The loads are still queued: the wait holds.
        for (int i = 0; i < 30; ++i) EXPECT_EQ(Next_Kv(), 0);
        EXPECT_EQ(SC_No[0], 3);
    }
    // The 180 frames of the panel beyond its fade are cut to one.
    EXPECT_GT(panel[0] - panel[1], 100);
}

}  // namespace

namespace {

// The plates take a highlight change in the frame after it, the last one
// clearing Moving_Plate; the boss speech's objects end it 210 frames after
// their command acts, or at a new attack press.
TEST_F(NextOpponentTest, ThePlatesTakeTheHighlightAndTheSpeechEnds) {
    effect_work_init();
    for (s16 k = 1; k <= 2; ++k) {
        ASSERT_EQ(effect_E0_init(k, 0, 0), 0);
        ASSERT_EQ(effect_E0_init(k, 1, 0), 0);
    }
    // One pass stands for one frame: the count of 2 must reach 0 within it, and the flag must
    // clear with it.
    Moving_Plate[0] = 2;
    Moving_Plate_Counter[0] = 2;
    move_effect_work(4);
    EXPECT_EQ(Moving_Plate[0], 0);
    EXPECT_EQ(Moving_Plate_Counter[0], 0);

    for (bool press : {false, true}) {
        SCOPED_TRACE(press ? "an attack pressed" : "no button");
        effect_work_init();
        // Releasing the pads first makes the attack at frame 100 a new press.
        pads(0, 0);
        Next_Step = 0;
        Result_Object(67, 1, 8, 10);
        int f = 0;
        // The loop counts frames until Next_Step turns negative. A press at f = 100 ends it in
        // that same frame, and the increment leaves f at 101; without a press it is 221.
        for (; Next_Step >= 0 && f < 400; ++f) {
            pads(press && f == 100 ? kLP : 0, 0);
            move_effect_work(4);
        }
        // The command acts on the 11th step (the wait, then its delay).
        EXPECT_EQ(f, press ? 101 : 11 + 210);
    }
}

}  // namespace
