// The staged entrances of a match's first round: the record each fighter
// plays, where it starts, the routines run to their hand-over on built
// fighters, their duets and partners, and the round start never waiting
// for ever.
#include <cstdio>
#include <map>
#include <string>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/presentation/appear_routines.h"
#include "Source/Game/stages/bg_work.h"
#include "effect_lists.h"
#include "fight_log_on.h"
#include "neutral_fixture.h"

namespace {

constexpr s16 kOrigin = 512;

// Waiting poses 0-7: a loop of two frames, the second of type 9; 0 and
// 4-7 write cmwk[1] first, as the entrances that wait on it expect.
std::string waitingPose(int n) {
    const std::string write = n == 0 || n >= 4 ? "cmd comm_wset 1 0 1\n" : "";
    return "2\n" + write + "label loop\nframe ctr=1 cg=1\nframe ctr=1 cg=2 type=9\ncmd comm_end 0 0 loop\n";
}
// Entrances: twenty frames shown a step each, of type 9 at 2, 4 and 10
// (the kinds that start past the first record find one), 2 and 3 at 5 and
// 6, then 255 held.
std::string entrance() {
    std::string t = "2\n";
    for (int r = 1; r < 20; ++r) {
        const int type = r == 2 || r == 4 || r == 10 ? 9 : r == 5 ? 2 : r == 6 ? 3 : 0;
        t += "frame ctr=1 cg=" + std::to_string(r) + (type ? " type=" + std::to_string(type) : "") + "\n";
    }
    return t + "label end\nframe ctr=255 cg=20 type=255\ncmd comm_end 0 0 end\n";
}
// Kind 7's: the signal, then twice a hop, a fall held until the landing
// and the type 4 that moves the routine on.
const char* const kHops =
    "2\nframe ctr=1 cg=1\nframe ctr=1 cg=2 type=9\nframe ctr=1 cg=3 type=1\nframe ctr=255 cg=4 type=2\n"
    "frame ctr=1 cg=5 type=4\nframe ctr=1 cg=6 type=1\nframe ctr=255 cg=7 type=3\nframe ctr=1 cg=8 type=4\n"
    "frame ctr=1 cg=9\nlabel end\nframe ctr=255 cg=10 type=255\ncmd comm_end 0 0 end\n";

std::string entranceSet(const std::map<int, std::string>& t9 = {}, const std::map<int, std::string>& t0 = {}) {
    std::string t = neutral_fixture::neutralSet(t0) + "table 9\n";
    for (int i = 0; i <= 63; ++i) {
        const auto it = t9.find(i);
        t += "anim e" + std::to_string(i) + " " + (it != t9.end() ? it->second : i < 8 ? waitingPose(i) : entrance());
    }
    return t;
}

}  // namespace

class Entrances : public NeutralTest {
protected:
    void SetUp() override {
        NeutralTest::SetUp();
        // The built-in sets the props and vehicles play, a fresh pool, no texture uploads.
        No_Trans = 1;
        copy_char_base_data();
        effect_work_init();
        Play_Type = 0;
        Champion = 0;
        Player_id = 0;
        Introduce_Boss[0][1] = Introduce_Boss[1][1] = 0;
        bg_w = BG_WORK{};
        bg_w.bgw[1].pos_x_work = kOrigin;
        bg_app = bg_app_stop = 0;
        bg_stop = 0;
    }
    void TearDown() override {
        No_Trans = 0;
        Play_Type = 0;
        Champion = 0;
        bg_w = BG_WORK{};
        bg_app = bg_app_stop = 0;
        NeutralTest::TearDown();
    }

    // Both fighters (characters ch0, ch1) at round phase 2 on stage `stage`.
    void enter(s16 ch0, s16 ch1, s8 stage = 1, const std::string& set = entranceSet()) {
        fight(set, 0, 100, 300, ch0, ch1);
        bg_w.stage = stage;
        for (s16 s = 0; s < 2; ++s) {
            w(s).routine_no[0] = 2;
            w(s).routine_no[1] = w(s).routine_no[2] = w(s).routine_no[3] = 0;
            w(s).disp_flag = 1;
            w(s).my_priority = static_cast<s16>(40 + s);
        }
        appear_work_clear();
    }
    // Side `s` placed from `record` (its kind then forced to `kind` when given).
    static void place(s16 s, s16 record, s16 kind = -1) {
        appear_side[s] = AppearSideState{};
        appear_data_set(&w(s), record);
        if (kind >= 0) w(s).routine_no[4] = kind;
    }
    // One logic step of each side still in its entrance, then of the
    // props, vehicles and animals of lists 3 and 4, as a fight step runs them.
    static void stepBoth(bool one = true, bool two = true) {
        for (s16 s = 0; s < 2; ++s) {
            if ((s == 0 && !one) || (s == 1 && !two) || w(s).routine_no[2] != 0) continue;
            appear_player(&w(s));
            set_quake(&w(s));
        }
        move_effect_work(3);
        move_effect_work(4);
    }
    static bool handedOver(s16 s) { return w(s).routine_no[2] != 0; }
    // The next random_16() gives v.
    static void nextDraw(s16 v) {
        for (s16 i = 0; i < 64; ++i)
            if (random_tbl_16[i] == v) {
                Random_ix16 = static_cast<s16>((i + 63) & 63);
                return;
            }
    }
    // The record appear_data_init_set chooses for side s, from its log line.
    static int chosen(s16 s) {
        FightLogOn log;
        appear_data_init_set(&w(s));
        const auto out = hostTakeTestOutput();
        int side = -1, record = -1, kind = -1;
        if (out.size() != 1 || std::sscanf(out[0].c_str(), "fight-log 0 entrance %d record %d kind %d", &side, &record, &kind) != 3)
            return -1;
        return side == s && kind == w(s).routine_no[4] ? record : -2;
    }
    static s16 x(s16 s) { return xy_pos(w(s).xyz[0]); }
    static s16 y(s16 s) { return xy_pos(w(s).xyz[1]); }
};

TEST_F(Entrances, EachFighterTakesTheRecordOfItsCharacterOpponentAndStage) {
    struct Case {
        const char* what;
        s16 own, opp;
        s8 stage;
        s16 record;
        u8 play_type = 0;
        u8 human = 1;  // side 0's operator; side 1 is the computer
        s8 champion = 0;
        s8 area = 0;
    } cases[] = {
        {"TORV's ceremony on stage 0", 0, 5, 0, 19},
        {"TORV elsewhere", 0, 5, 3, 0},
        {"against TORV on stage 0", 5, 0, 0, 50},
        {"DOMA's default", 1, 2, 4, 22},
        {"DOMA against MOSK", 1, 6, 4, 48},
        {"TAZ against NUR", 2, 11, 4, 51},
        {"DOV on its ledge stage", 3, 1, 3, 4},
        {"DOV elsewhere", 3, 1, 5, 20},
        {"DOV against LIRO, even on stage 0", 3, 10, 0, 24},
        {"DOV against TEMISA", 3, 16, 6, 38},
        {"BRESKO by vehicle", 4, 1, 9, 6},
        {"BRESKO on foot", 4, 1, 8, 7},
        {"BRESKO against TEMISA by vehicle", 4, 16, 13, 30},
        {"ZALTO on stage 5", 5, 1, 5, 11},
        {"ZALTO against QUARDO", 5, 18, 5, 54},
        {"MOSK's first set of stages", 6, 2, 1, 26},
        {"MOSK's second set", 6, 2, 2, 25},
        {"MOSK against DOMA", 6, 1, 2, 49},
        {"TAVEL on its stage", 7, 1, 7, 16},
        {"TAVEL against TEMISA on stage 0", 7, 16, 0, 29},
        {"MIRSA", 8, 1, 1, 21},
        {"UVO on its stage", 9, 1, 9, 9},
        {"UVO elsewhere", 9, 1, 1, 2},
        {"LIRO against TEMISA", 10, 16, 0, 39},
        {"NUR against SALU_PI", 11, 15, 3, 47},
        {"NUR against FENN on stage 12", 11, 12, 12, 15},
        {"QUARDO against FENN on stage 12", 18, 12, 12, 15},
        {"QUARDO against DRAV on stage 12", 18, 19, 12, 15},
        {"QUARDO against UVO on stage 9", 18, 9, 9, 0},
        {"QUARDO against ZALTO", 18, 5, 3, 53},
        {"FENN on its stage", 12, 1, 12, 8},
        {"FENN against FENN on stage 12", 12, 12, 12, 8, 0, 0},
        {"TEMISA against BRESKO by vehicle", 16, 4, 4, 31},
        {"TEMISA against TEMISA, the visitor", 16, 16, 3, 37, 0, 0},
        {"Kv on its stages", 17, 1, 19, 40},
        {"Kv elsewhere", 17, 1, 18, 44},
        {"DRAV", 19, 1, 2, 45},
        {"the ball stage", 7, 3, 20, 28},
        {"the car stage", 7, 3, 21, 27},
        {"another area", 4, 1, 9, 0, 0, 1, 0, 1},
        // The home fighter of a mirror match: the human, or the champion.
        {"TORV against TORV at home", 0, 0, 0, 0},
        {"TORV against TORV as visitor", 0, 0, 0, 19, 0, 0},
        {"UVO at home", 9, 9, 3, 10},
        {"UVO at home on stage 6", 9, 9, 6, 0},
        {"MOSK at home", 6, 6, 2, 2},
        {"LIRO the champion", 10, 10, 3, 5, 1, 0, 0},
        {"LIRO the challenger", 10, 10, 3, 5, 1, 0, 1},
        {"FENN at home on stage 12", 12, 12, 12, 15},
        {"two MIRSAs", 8, 8, 1, 21},
        {"a character past the table", 20, 1, 1, 0},
        {"a stage past the table", 1, 2, 22, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(c.own, c.opp, c.stage);
        Play_Type = c.play_type;
        Champion = c.champion;
        bg_w.area = c.area;
        w(0).operator_ = c.human;
        w(1).operator_ = 0;
        EXPECT_EQ(chosen(0), c.record);
    }
}

TEST_F(Entrances, NoRuleChoosesTheFourUnusedRecords) {
    for (int own = 0; own < kAppearCharacters; ++own)
        for (int opp = 0; opp < kAppearCharacters; ++opp)
            for (int s = 0; s < kAppearStages; ++s)
                for (s8 r : {app_type_tbl.r[own][opp][s], own == opp ? app_type_tbl2.r[own][s] : s8{0}}) {
                    EXPECT_TRUE(r != 3 && r != 12 && r != 14 && r != 41) << own << " " << opp << " " << s;
                    EXPECT_TRUE(r >= 0 && r < kAppearRecords);
                }
}

TEST_F(Entrances, TheRecordPlacesSide1MirroredAndHandsItsFlagToTheOpponent) {
    enter(1, 2);
    xy_set_low(w(0).xyz[0], 0x1234);
    appear_data_set(&w(0), 0);
    appear_data_set(&w(1), 0);
    EXPECT_EQ(x(0), kOrigin - 88);
    EXPECT_EQ(w(0).rl_flag, 1);
    EXPECT_EQ(xy_low(w(0).xyz[0]), 0x1234) << "the fraction stays";
    EXPECT_EQ(x(1), kOrigin + 88);
    EXPECT_EQ(w(1).rl_flag, 0);
    // Record 5 starts 288 out on the far side, facing back, and holds the opponent.
    appear_data_set(&w(1), 5);
    EXPECT_EQ(x(1), kOrigin - 288);
    EXPECT_EQ(w(1).rl_flag, 1);
    EXPECT_EQ(Appear_flag[0], 1);
    EXPECT_EQ(Appear_flag[1], 0);
    appear_data_set(&w(0), 9);
    EXPECT_EQ(y(0), 200);
    EXPECT_EQ(w(0).char_index, 16);
    EXPECT_EQ(w(0).routine_no[4], 9);
}

TEST_F(Entrances, TheBossCeremonyIsStagedOnlyForAOnePlayerFirstMeeting) {
    struct Case {
        const char* what;
        s8 stage, area;
        s16 ch0, ch1;
        u8 play_type;
        s8 met;  // Introduce_Boss[Player_id][1]
        u8 answer;
    } cases[] = {
        {"a first meeting", 7, 0, 0, 3, 0, 0, 0},
        {"another area of stage 0", 0, 1, 0, 3, 0, 0, 0},
        {"stage and area both non-zero", 7, 1, 0, 3, 0, 0, 1},
        {"no TORV", 7, 0, 1, 3, 0, 0, 1},
        {"two players", 7, 0, 3, 0, 1, 0, 1},
        {"already met", 7, 0, 0, 3, 0, -128, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(c.ch0, c.ch1, c.stage);
        bg_w.area = c.area;
        Play_Type = c.play_type;
        Introduce_Boss[0][1] = c.met;
        EXPECT_EQ(torv_appear_check(), c.answer);
    }
}

// Each routine run alone on each side until it hands over: the steps it
// took, the step whose end counted it (0 never), what its start did to the
// camera and the display, and where it stands, in pixels from the origin
// toward its own edge (88 the mark, below 0 past the centre), at the
// hand-over and before its last move there (the snap of the kinds that end
// on the mark). A pair holds side 0's and side 1's values where they
// differ: side 1 walks in from further out to meet the boss, and a jump
// that ends between pixels rounds down, outward on side 0 and inward on
// side 1.
TEST_F(Entrances, EveryRoutineHandsOverAndCountsItselfOnce) {
    struct BySide {
        int v[2];
        BySide(int both) : v{both, both} {}
        BySide(int side0, int side1) : v{side0, side1} {}
    };
    struct Case {
        s16 kind, record;
        BySide steps, counted;
        s8 camera, shown;
        BySide end, before;
        s16 draw = -1;  // the first random_16(), when given
    } cases[] = {
        {0, 0, 1, 1, 0, 1, 88, 88},
        {1, 1, 21, 21, 1, 1, 88, 88},
        {2, 2, 21, 21, 1, 1, 88, 88},
        {3, 23, 20, 20, 1, 1, 88, 88},
        {4, 4, 49, 49, 1, 1, 88, 94},
        // The walk from the far side ends on its own side, short of 96 out.
        {5, 5, 68, 68, 1, 1, 88, 95},
        {6, 6, 109, 108, 0, 0, {92, 91}, {96, 95}},
        {7, 7, 44, 44, 1, 1, 88, 88},
        {8, 8, 20, 20, 1, 1, 62, 62},
        {9, 9, 87, 68, 1, 1, 88, 88},
        {10, 10, 106, 87, 1, 1, 87, 89},
        {11, 0, 1, 1, 0, 1, 88, 88},
        {12, 17, 50, 49, 1, 1, {92, 91}, {96, 95}},
        {13, 0, 1, 1, 0, 1, 88, 88},
        {14, 15, 1, 1, 0, 1, 88, 88},
        {15, 16, 20, 20, 1, 1, 128, 128},
        {16, 18, 20, 20, 1, 1, 88, 88},
        {17, 19, 21, 21, 1, 1, 88, 88},
        {18, 21, 34, 34, 1, 1, {87, 86}, {86, 85}},
        {19, 0, 1, 1, 0, 1, 88, 88},
        // Record 24 stands 256 past the centre; so does kind 21 on a 6 or 7.
        {20, 24, 20, 20, 1, 1, -256, -256},
        {21, 20, 20, 20, 1, 1, -256, 88, 7},
        {22, 25, 21, 21, 1, 1, 88, 88},
        {23, 26, 21, 21, 1, 1, 88, 88},
        {24, 27, 1, 0, 0, 1, 96, 96},
        {25, 28, 1, 0, 0, 1, 96, 96},
        {26, 29, 82, 82, 1, 1, 75, 62},
        {27, 30, 121, 118, 0, 0, {82, 81}, {76, 75}},
        {29, 40, 170, 170, 1, 1, 88, 89},
        {30, 0, 1, 1, 0, 1, 88, 88},
        {31, 42, 20, 20, 1, 1, 64, 64},
        {32, 43, 20, 20, 1, 1, 258, 258},
        {33, 44, 61, 61, 1, 1, 92, 96},
        // Waiting poses 0, 2, 6 and 7 stand 113 out, the others on the mark.
        {34, 45, 21, 21, 1, 1, 113, 88, 6},
        {34, 45, 21, 21, 1, 1, 88, 88, 1},
        {35, 46, 21, 21, 1, 1, 88, 88},
        {37, 49, 125, 125, 1, 1, 86, 85},
        {38, 37, 20, 20, 1, 1, 72, 72},
        {39, 50, {122, 143}, {122, 143}, 1, 1, 88, 90},
        {40, 52, 109, 108, 0, 0, {92, 91}, {96, 95}},
        {41, 53, 122, 122, 1, 1, 88, 88},
    };
    for (const Case& c : cases) {
        for (s16 s : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " side " << s);
            // The routine's own character on side s (FENN for kind 8, on its stage).
            const s16 own = c.kind == 8 ? 12 : 1;
            enter(s ? 2 : own, s ? own : 2, c.kind == 8 ? 12 : 1,
                  entranceSet(c.kind == 7 ? std::map<int, std::string>{{8, kHops}} : std::map<int, std::string>{}));
            Random_ix16 = 0;
            place(s, c.record, c.kind);
            ASSERT_EQ(w(s).routine_no[4], c.kind);
            if (c.draw >= 0) nextDraw(c.draw);
            // Pixels from the origin toward side s's own edge.
            const auto out = [s] { return s ? x(s) - kOrigin : kOrigin - x(s); };
            s8 camera = -1, shown = -1;
            int steps = 0, counted = 0, before = out(), end = before;
            while (!handedOver(s) && steps < kAppearGiveUp) {
                const s16 was = Appear_end;
                stepBoth(s == 0, s == 1);
                ++steps;
                if (steps == 1) {
                    camera = bg_app_stop;
                    shown = w(s).disp_flag;
                }
                if (Appear_end != was) {
                    EXPECT_EQ(counted, 0) << "counted twice";
                    counted = steps;
                }
                if (out() != end) {
                    before = end;
                    end = out();
                }
            }
            EXPECT_EQ(steps, c.steps.v[s]);
            EXPECT_EQ(counted, c.counted.v[s]);
            EXPECT_EQ(camera, c.camera);
            EXPECT_EQ(shown, c.shown);
            EXPECT_EQ(Appear_end, c.counted.v[s] ? 1 : 0);
            EXPECT_EQ(end, c.end.v[s]);
            EXPECT_EQ(before, c.before.v[s]);
            EXPECT_EQ(y(s), 0);
        }
    }
}

TEST_F(Entrances, AWaitingPoseShowsForOneFrameUnlessTheOpponentHoldsIt) {
    for (s8 held : {0, 1}) {
        SCOPED_TRACE(held ? "held" : "free");
        enter(2, 1);
        place(0, 1);
        Appear_flag[0] = held;
        nextDraw(6);
        stepBoth(true, false);
        EXPECT_EQ(w(0).char_index, 2) << "waiting pose 6 & 3";
        stepBoth(true, false);
        if (held) {
            EXPECT_EQ(w(0).char_index, 2);
            for (int i = 0; i < 10; ++i) stepBoth(true, false);
            EXPECT_EQ(w(0).char_index, 2) << "held in the pose";
            Appear_flag[0] = 0;
            for (int i = 0; i < 2 && w(0).char_index == 2; ++i) stepBoth(true, false);
        }
        EXPECT_EQ(w(0).char_index, 10) << "the pose's entrance, 2 + 8";
        EXPECT_EQ(w(0).routine_no[3], 3);
    }
}

TEST_F(Entrances, Kind21OnASixOrSevenBecomesKind20PastTheCentre) {
    for (s16 s : {0, 1}) {
        enter(3, 1);
        place(s, 20);
        nextDraw(7);
        appear_player(&w(s));
        EXPECT_EQ(w(s).routine_no[4], 20);
        EXPECT_EQ(w(s).char_index, 14);
        EXPECT_EQ(x(s), s ? kOrigin - 256 : kOrigin + 256);
    }
}

TEST_F(Entrances, TheBonusStagesMoveOnlyTheComputerAndNeverCount) {
    enter(1, 2, 21);
    w(1).operator_ = 0;
    place(0, 27);
    place(1, 27);
    const s16 human = x(0);
    stepBoth();
    EXPECT_TRUE(handedOver(0) && handedOver(1));
    EXPECT_EQ(x(0), human);
    EXPECT_EQ(x(1), kOrigin + 168);
    place(1, 28);
    w(1).routine_no[2] = 0;
    stepBoth(false, true);
    EXPECT_EQ(x(1), kOrigin);
    EXPECT_EQ(Appear_end, 0);
}

TEST_F(Entrances, TheVehicleKindCountsAtItsLandingBeforeItsLastAnimationEnds) {
    enter(4, 1, 9);
    place(0, 6);
    int steps = 0;
    while (Appear_end == 0 && steps++ < 200) stepBoth(true, false);
    EXPECT_EQ(Appear_end, 1);
    EXPECT_FALSE(handedOver(0));
    // The jump's count ends a step before its moves do: a few pixels short.
    EXPECT_NEAR(x(0), kOrigin - 88, 5);
    EXPECT_EQ(y(0), 0);
    EXPECT_EQ(w(0).position_z, 110);
    while (!handedOver(0) && steps++ < 400) stepBoth(true, false);
    EXPECT_TRUE(handedOver(0));
    EXPECT_EQ(Appear_end, 1);
}

TEST_F(Entrances, TheDuetOfKinds36And37EndsInEitherMoveOrder) {
    for (bool mosk_first : {false, true}) {
        SCOPED_TRACE(mosk_first ? "MOSK first" : "DOMA first");
        enter(1, 6, 4);
        EXPECT_EQ(chosen(0), 48);
        EXPECT_EQ(chosen(1), 49);
        int steps = 0;
        bool saw_signal = false;
        while (!(handedOver(0) && handedOver(1)) && steps++ < 600) {
            if (mosk_first) stepBoth(false, true);
            stepBoth(true, mosk_first ? false : true);
            if (w(1).cmwk[0] == 3) saw_signal = true;
        }
        EXPECT_TRUE(saw_signal);
        EXPECT_TRUE(handedOver(0) && handedOver(1));
        EXPECT_EQ(Appear_end, 2);
        // Both walks end a step before their count: a pixel or two short.
        EXPECT_NEAR(x(0), kOrigin - 88, 3);
        EXPECT_NEAR(x(1), kOrigin + 88, 3);
        EXPECT_LT(steps, kAppearGiveUp);
    }
}

TEST_F(Entrances, TheOpponentOfAVehicleWaitsForItsStopAndItsLanding) {
    enter(4, 16, 4);
    EXPECT_EQ(chosen(0), 30);
    EXPECT_EQ(chosen(1), 31);
    int steps = 0, stop_seen = 0, landed_seen = 0;
    while (!(handedOver(0) && handedOver(1)) && steps++ < 600) {
        stepBoth();
        if (!stop_seen && w(1).routine_no[3] >= 2) stop_seen = steps;
        if (!landed_seen && w(1).routine_no[3] >= 4) landed_seen = steps;
    }
    EXPECT_TRUE(handedOver(0) && handedOver(1));
    EXPECT_EQ(Appear_end, 2);
    EXPECT_GT(stop_seen, 0);
    EXPECT_GT(landed_seen, stop_seen);
    EXPECT_LT(steps, kAppearGiveUp);
}

TEST_F(Entrances, AgainstFennTheOpponentFollowsTheBallsSignal) {
    for (s8 signal : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "Appear_free " << int{signal});
        // The wait has no more records than the standing animation it hands over to.
        enter(12, 3, 12,
              entranceSet({{60, "2\nframe ctr=4 cg=1\nlabel end\nframe ctr=255 cg=2 type=255\ncmd comm_end 0 0 end\n"}},
                          {{0, "2\nlabel loop\nframe ctr=4 cg=1\nframe ctr=4 cg=2\ncmd comm_end 0 0 loop\n"}}));
        EXPECT_EQ(chosen(0), 8);
        EXPECT_EQ(chosen(1), 15);
        for (int i = 0; i < 5; ++i) stepBoth(false, true);
        EXPECT_FALSE(handedOver(1)) << "waits while the ball plays";
        EXPECT_EQ(Appear_end, 0);
        Appear_free[0] = signal;
        stepBoth(false, true);
        if (signal == 1) {
            EXPECT_TRUE(handedOver(1));
            EXPECT_EQ(w(1).routine_no[3], 1) << "the standing animation already runs";
            EXPECT_EQ(w(1).now_koc, 0);
            EXPECT_EQ(w(1).char_index, 0);
        }
        for (int i = 0; i < 10 && !handedOver(1); ++i) stepBoth(false, true);
        EXPECT_TRUE(handedOver(1));
        EXPECT_EQ(Appear_end, 1);
    }
}

TEST_F(Entrances, AnEntranceWhosePartnerNeverSignalsEndsAsThePlainStart) {
    FightLogOn log;
    enter(1, 2, 4);
    place(0, 48);  // kind 36 waits for its partner's cmwk[0]
    int steps = 0;
    while (!handedOver(0) && steps < 2 * kAppearGiveUp) {
        stepBoth(true, false);
        ++steps;
    }
    EXPECT_EQ(steps, kAppearGiveUp + 1);
    EXPECT_EQ(Appear_end, 1);
    EXPECT_EQ(x(0), kOrigin - 88);
    EXPECT_EQ(w(0).routine_no[4], 0);
    const auto out = hostTakeTestOutput();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], "fight-log 0 entrance 0 gave up");
    EXPECT_EQ(out[1], "fight-log 0 entrance 0 done");
}

TEST_F(Entrances, AKindPastTheTableRunsThePlainStart) {
    enter(1, 2);
    place(0, 0, 42);
    stepBoth(true, false);
    EXPECT_TRUE(handedOver(0));
    EXPECT_EQ(Appear_end, 1);
}

TEST_F(Entrances, AnEntranceWhosePartnerThePoolRefusesGivesItselfTheSignal) {
    struct Case {
        s16 record;
        int steps;  // as with the partner's signal at once
    } cases[] = {{6, 45}, {30, 57}, {52, 45}, {49, 101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "record " << c.record);
        enter(4, 1, 9);
        place(0, c.record);
        fillPool(3);
        fillPool(4);
        int steps = 0;
        while (!handedOver(0) && steps < kAppearGiveUp) {
            stepBoth(true, false);
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(Appear_end, 1);
    }
}
