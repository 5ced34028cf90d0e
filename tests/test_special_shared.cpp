// The characters' slot tables and the shared special-move behaviours, each
// stepped frame by frame on the fixture's animations and motion rows.
#include <map>
#include <string>
#include <vector>

#include "Source/Game/fighters/sp_own.h"
#include "shared_moves_fixture.h"
#include "special_handlers.h"

namespace {

// By character: the slots that are not empty, 16 and 17 aside.
const std::vector<std::map<int, std::string>> kSlots = {
    {{0, "ZEMPAGAN"}, {1, "ULVERANK"}, {2, "SLIDE_and_JUMP"}, {3, "MERISKAL"}, {4, "ZEMPAGAN"},
     {5, "RESURRECTION"}, {6, "SELVIR"}, {14, "PL00_TOKUSHUKOUDOU"}},
    {{0, "GALVEROTH"}, {1, "VALDORENGAN"}, {2, "ZEMPAGAN"}, {3, "ZEMPAGAN2"}, {4, "GALVEROTH"},
     {5, "MERISKAL2"}, {6, "MERISKAL"}, {7, "NM_OKIAGARI"}, {8, "PL01_DDT"}, {9, "HOMING_JUMP"},
     {10, "SLIDE_and_JUMP"}, {14, "PL01_TOKUSHUKOUDOU"}},
    {{0, "ZEMPAGAN"}, {1, "VALDORENGAN"}, {2, "MERISKAL"}, {3, "ZEMPAGAN"}, {4, "SHINVALDORENGAN"},
     {5, "TALVORZEMPAGAN"}, {6, "KUUCHUUDOSVERA"}, {7, "SLIDE_and_JUMP"}, {14, "PL02_TOKUSHUKOUDOU"}},
    {{0, "ZEMPAGAN"}, {1, "VALDORENGAN"}, {2, "MERISKAL"}, {3, "ZEMPAGAN"}, {4, "SLIDE_and_JUMP"},
     {5, "SLIDE_and_JUMP"}, {6, "ZEMPAGAN"}, {8, "SLIDE_and_JUMP"}, {14, "PL03_TOKUSHUKOUDOU"}},
    {{0, "MERISKAL"}, {1, "MERISKAL"}, {2, "ZEMPAGAN"}, {3, "VALDORENREPPA"}, {4, "ZEMPAGAN2"},
     {5, "GALVEROTH"}, {6, "GALVEROTH"}, {7, "SLIDE_and_JUMP"}, {8, "SLIDE_and_JUMP"}, {9, "ZEMPAGAN"},
     {10, "NM_OKIAGARI"}, {12, "HOMING_JUMP"}, {14, "PL04_TOKUSHUKOUDOU"}},
    {{0, "GALVEROTH"}, {1, "ZEMPAGAN"}, {2, "ZEMPAGAN"}, {3, "ZEMPAGAN"}, {4, "ZEMPAGAN"}, {5, "MERISKAL"},
     {6, "ZEMPAGAN"}, {7, "ZEMPAGAN"}, {8, "ZEMPAGAN"}, {9, "PALTEMIRO"}, {10, "SLIDE_and_JUMP"},
     {14, "PL05_TOKUSHUKOUDOU"}},
    {{0, "ZEMPAGAN2"}, {1, "ZEMPAGAN2"}, {2, "GALVEROTH"}, {3, "ZEMPAGAN2"}, {4, "VALDORENGAN"},
     {5, "SLIDE_and_JUMP"}, {6, "ZEMPAGAN2"}, {7, "VALDORENGAN"}, {8, "PL06_HASHIRI_NAGE"},
     {9, "PL06_HASHIRI_NAGE"}, {14, "PL06_TOKUSHUKOUDOU"}},
    {{0, "VALDORENGAN"}, {1, "PL07_AT1"}, {2, "GALVEROTH"}, {3, "SLIDE_and_JUMP"}, {4, "GALVEROTH"},
     {5, "PL07_SA2"}, {6, "PL07_AT2"}, {7, "PL07_AT3"}, {8, "PL07_SA3"}, {9, "SLIDE_and_JUMP"},
     {10, "HOMING_JUMP"}, {14, "PL07_TOKUSHUKOUDOU"}},
    {{0, "VALDORENGAN"}, {1, "MERISKAL"}, {2, "MERISKAL"}, {3, "VALDORENREPPA"}, {4, "VALDORENREPPA"},
     {5, "PL08_HEALING"}, {7, "SLIDE_and_JUMP"}, {8, "ZEMPAGAN"}, {14, "PL08_TOKUSHUKOUDOU"}},
    {{0, "ZEMPAGAN"}, {1, "VALDORENGAN"}, {2, "KUUCHUUDOSVERA"}, {3, "ZEMPAGAN"}, {4, "ZEMPAGAN"},
     {5, "ZEMPAGAN"}, {6, "ZEMPAGAN"}, {7, "KUUCHUUPALTEMIRO"}, {8, "PALTEMIRO"}, {9, "PALTEMIRO_EX"},
     {10, "SP_MORTEKDAMA"}, {11, "PL09_EX_KOLMERAST"}, {12, "PL09_EX_BRANTOVEL"}, {14, "PL09_TOKUSHUKOUDOU"}},
    {{0, "ZEMPAGAN"}, {1, "ORVANDESK"}, {2, "SLIDE_and_JUMP"}, {3, "ZEMPAGAN"}, {4, "SLIDE_and_JUMP"},
     {5, "ORVANDESK"}, {6, "ZEMPAGAN"}, {7, "PL10_KESTRIM2"}, {14, "PL10_TOKUSHUKOUDOU"}},
    {{0, "ZEMPAGAN"}, {1, "VALDORENGAN"}, {2, "MERISKAL"}, {3, "VALDORENREPPA"}, {4, "VALDORENREPPA"},
     {5, "SLIDE_and_JUMP"}, {6, "KUUCHUUDOSVERA"}, {7, "GALVEROTH"}, {14, "PL11_TOKUSHUKOUDOU"}},
    {{0, "ZEMPAGAN"}, {1, "VALDORENREPPA"}, {2, "SLIDE_and_JUMP"}, {3, "FELUDOSK"}, {4, "GALVEROTH"},
     {5, "VALDORENGAN"}, {6, "GALVEROTH"}, {7, "KUUCHUUDOSVERA"}, {8, "MERISKAL"}, {9, "HOMING_JUMP"},
     {14, "PL12_TOKUSHUKOUDOU"}, {15, "PL12_BONUS_STAGE"}},
    {{0, "ZEMPAGAN"}, {1, "ULVERANK2"}, {2, "FELUDOSK"}, {3, "MERISKAL"}, {4, "GALVEROTH"}, {5, "GALVEROTH"},
     {6, "ZEMPAGAN"}, {7, "GALVEROTH"}, {8, "SLIDE_and_JUMP"}, {14, "PL13_TOKUSHUKOUDOU"}},
    {{0, "ZEMPAGAN"}, {1, "VALDORENGAN"}, {2, "MERISKAL"}, {3, "KUUCHUUPALTEMIRO"}, {4, "VALDORENREPPA"},
     {5, "SLIDE_and_JUMP"}, {6, "KUUCHUUDOSVERA"}, {7, "PL14_AT1"}, {8, "GALVEROTH"}, {9, "PL14_AT2"},
     {10, "ZEMPAGAN"}, {11, "PL14_AT3"}, {14, "PL14_TOKUSHUKOUDOU"}},
    {{0, "MERISKAL"}, {1, "ZEMPAGAN2"}, {2, "ZEMPAGAN"}, {3, "ZEMPAGAN"}, {4, "SLIDE_and_JUMP"},
     {5, "SLIDE_and_JUMP"}, {6, "SLIDE_and_JUMP"}, {14, "PL16_TOKUSHUKOUDOU"}},
    {{0, "GALVEROTH"}, {1, "PL17_AT1"}, {2, "ZEMPAGAN2"}, {3, "PL17_AT2"}, {4, "KUUCHUUPALTEMIRO"},
     {14, "PL17_TOKUSHUKOUDOU"}},
    {{0, "SLIDE_and_JUMP"}, {1, "SLIDE_and_JUMP"}, {2, "ZEMPAGAN2"}, {3, "ZEMPAGAN2"}, {4, "SLIDE_and_JUMP"},
     {5, "ZEMPAGAN2"}, {6, "ZEMPAGAN"}, {7, "PL18_TOSKAMER"}, {8, "ZEMPAGAN"}, {14, "PL18_TOKUSHUKOUDOU"}},
    {{0, "ZEMPAGAN"}, {1, "AIRDASH"}, {2, "KUUCHUUHISSATU"}, {3, "ZEMPAGAN"}, {4, "ZEMPAGAN"},
     {5, "EX__K_L_M"}, {6, "METAMORPHOSE"}, {7, "AIR_P_U_N"}, {8, "ZEMPAGAN"}, {9, "PALTEMIRO"},
     {10, "SLIDE_and_JUMP"}, {11, "SA__K_L_M"}, {14, "pl19_TOKUSHUKOUDOU"}},
    {{0, "ZEMPAGAN"}, {1, "PL20_AT1"}, {2, "PL20_AT2"}, {3, "HOMING_JUMP"}, {4, "ZEMPAGAN"}, {5, "PL20_AT3"},
     {14, "PL20_TOKUSHUKOUDOU"}}};

const ExtraAttack kDispatchers[20] = {
    pl00_extra_attack, pl01_extra_attack, pl02_extra_attack, pl03_extra_attack, pl04_extra_attack,
    pl05_extra_attack, pl06_extra_attack, pl07_extra_attack, pl08_extra_attack, pl09_extra_attack,
    pl10_extra_attack, pl11_extra_attack, pl12_extra_attack, pl13_extra_attack, pl14_extra_attack,
    pl16_extra_attack, pl17_extra_attack, pl18_extra_attack, pl19_extra_attack, pl20_extra_attack};

}  // namespace

TEST(SpecialTables, EveryCharactersSlotsHoldTheirNamedHandlers) {
    ASSERT_EQ(kSlots.size(), 20u);
    for (int ch = 0; ch < 20; ++ch) {
        EXPECT_EQ(plxx_extra_attack_table[ch], kDispatchers[ch]) << ch;
        for (int slot = 0; slot < kExattSlots; ++slot) {
            std::string name = "Att_DUMMY";
            if (slot == 16) name = "Att_METAMOR_WAIT";
            else if (slot == 17) name = "Att_METAMOR_REBIRTH";
            else if (auto it = kSlots[ch].find(slot); it != kSlots[ch].end()) name = "Att_" + it->second;
            ASSERT_TRUE(special_handlers::kHandlers.count(name)) << name;
            EXPECT_EQ(special_handlers::kTables[ch][slot], special_handlers::kHandlers.at(name)) << "character " << ch << " slot " << slot << ": " << name;
        }
    }
}

namespace {

// One frame as the behaviour left it: step, x, y, speeds (1/256 pixel),
// frame type.
struct Seen {
    s16 step, x, y;
    s32 vx, vy;
    u8 type;
    bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Seen& s) {
    return o << "{" << s.step << ", " << s.x << ", " << s.y << ", " << s.vx << ", " << s.vy << ", "
             << int(s.type) << "}";
}

}  // namespace

class SharedMoves : public SharedMovesTest {
protected:
    // Runs `h` for `n` frames from step 0, what each frame left.
    std::vector<Seen> run(ExtraAttack h, int n) {
        std::vector<Seen> seen;
        for (int i = 0; i < n; ++i) {
            h(&w());
            seen.push_back({substep(), X(), Y(), vx(), vy(), w().cg_type});
        }
        return seen;
    }
};

TEST_F(SharedMoves, GroundMotionAcceleratesThenMovesOrMovesThenAccelerates) {
    // The rush of row 33 (3 pixels slowing by 1) started on type 20.
    struct Case {
        ExtraAttack h;
        s16 ch, slot, anim;
        std::vector<Seen> want;
    } cases[] = {
        // Accelerates, then moves; type 21 stops the motion.
        {Att_GALVEROTH, 1, 0, 0,
         {{1, 150, 0, 0, 0, 0}, {1, 150, 0, 768, 0, 0}, {1, 152, 0, 512, 0, 0}, {1, 153, 0, 256, 0, 0},
          {1, 153, 0, 0, 0, 0}, {1, 153, 0, 0, 0, 255}}},
        // Moves, then accelerates.
        {Att_ORVANDESK, 10, 1, 2,
         {{1, 150, 0, 0, 0, 0}, {1, 153, 0, 512, 0, 0}, {1, 155, 0, 256, 0, 0}, {1, 156, 0, 0, 0, 0},
          {1, 156, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        start(c.ch);
        w().mvxy.a[0].sp = 5 << 16;  // whatever ran before is stopped
        const PLW_ATTACK_SELECT row{33, c.anim, 0};
        enter(c.slot, &row);
        EXPECT_EQ(run(c.h, static_cast<int>(c.want.size())), c.want);
        EXPECT_EQ(w().mvxy.index, 34);
    }
}

TEST_F(SharedMoves, TheRushHeldBackByTheEdgeOrTheOpponentJumpsToItsPushedPart) {
    for (int by : {0, 1}) {
        SCOPED_TRACE(by);
        start(10);
        const PLW_ATTACK_SELECT row{33, 2, 0};
        enter(1, &row);
        run(Att_ORVANDESK, 2);
        (by ? plw[0].hos_em_flag : plw[0].hos_fi_flag) = by ? 1 : 2;
        EXPECT_EQ(run(Att_ORVANDESK, 1), (std::vector<Seen>{{4, 155, 0, 256, 0, 0}}));
        EXPECT_EQ(w().cg_number, 7);  // the part `back`
        // The pushed part goes on with the motion, not the push test.
        EXPECT_EQ(run(Att_ORVANDESK, 1), (std::vector<Seen>{{4, 156, 0, 0, 0, 0}}));
        EXPECT_EQ(w().cg_number, 7);  // the part `back`
    }
}

TEST_F(SharedMoves, ASlideStaysOnTheFloorAndAJumpFromItLandsBackOnTheStandingStep) {
    start(0);
    lift(20);  // the start lands first
    const PLW_ATTACK_SELECT row{31, 3, 0};
    enter(2, &row);
    // Type 30: the slide on row 31 with its rise cleared, taking off at
    // once; type 20 in the slide: the jump of row 32.
    EXPECT_EQ(run(Att_SLIDE_and_JUMP, 5),
              (std::vector<Seen>{{1, 150, 0, 0, 0, 0},
                                 {3, 151, 0, 256, 0, 0},
                                 {3, 152, 0, 256, 0, 0},
                                 {3, 153, 0, 256, 0, 0},
                                 {2, 154, 0, 256, 1024, 0}}));
    EXPECT_EQ(w().mvxy.index, 33);
    // 4 up slowing by 0.5: back at 0 on the 17th frame in the air.
    int air = 0;
    while (substep() == 2 && air < 40) {
        Att_SLIDE_and_JUMP(&w());
        ++air;
    }
    EXPECT_EQ(air, 17);
    EXPECT_EQ(substep(), 1);
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(X(), 171);
    EXPECT_EQ(w().cg_number, 8);  // the landing part
}

TEST_F(SharedMoves, TheHomingHopAimsInFrontOfTheOpponentFacingEitherWay) {
    struct Case {
        s16 r_no, opponent;
        s8 rl;
        s16 tx, frames;
    } cases[] = {
        // Row 2 against characters 0 and 13: 56 in front, in 23 frames.
        {2, 0, 1, 178, 23},
        {2, 13, 1, 178, 23},
        {2, 1, 1, 186, 23},
        // Rows 0 and 1, 48 and 27 in front in 24 and 22 frames; facing
        // away the point is on the far side.
        {0, 5, 1, 186, 24},
        {1, 5, 1, 207, 22},
        {0, 5, 0, 282, 24},
        {1, 5, 0, 261, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r_no << " " << c.opponent << " " << int(c.rl));
        start(1, c.opponent);
        w().rl_waza = c.rl;
        const PLW_ATTACK_SELECT row{c.r_no, 4, 35};
        enter(9, &row);
        run(Att_HOMING_JUMP, 2);
        EXPECT_EQ(substep(), 2);
        EXPECT_EQ(w().cg_type, 0);
        EXPECT_EQ(w().mvxy.index, 36);
        // The row's own drift is dropped: a constant speed that reaches
        // the point with the frames the take-off leaves.
        EXPECT_EQ(w().mvxy.d[0].sp, 0);
        const s32 world = c.rl ? w().mvxy.a[0].sp : -w().mvxy.a[0].sp;
        EXPECT_EQ(w().xyz[0].cal + (c.frames - 1) * world, s32{c.tx} << 16);
        EXPECT_GT(Y(), 0);
    }
    // Row 2 against character 13 all the way: there at 56 high's side.
    start(1, 13);
    const PLW_ATTACK_SELECT row{2, 4, 35};
    enter(9, &row);
    run(Att_HOMING_JUMP, 2 + 22);
    EXPECT_EQ(substep(), 2);
    EXPECT_EQ(X(), 178);
    EXPECT_GT(Y(), 40);
}

TEST_F(SharedMoves, ThreePunchesOnARiseFrameLeaveForTheNormalFamily) {
    struct Case {
        u16 pressed;
        int at;  // the frame that sees the input, 2 the plain one
        bool leaves;
    } cases[] = {
        {0x70, 3, true},           // three punches on type 40
        {0x70 | 0x00C, 3, true},   // the lever does not count
        {0x70 | 0x100, 3, false},  // a kick with them
        {0x30, 3, false},          // two punches
        {0x70, 2, false},          // a frame that is not type 40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.pressed << " " << c.at);
        start(4);
        const PLW_ATTACK_SELECT row{30, 5, 30};
        enter(3, &row);
        for (int f = 1; f <= c.at; ++f) {
            wcp[0].sw_new = f == c.at ? c.pressed : 0;
            Att_VALDORENREPPA(&w());
        }
        EXPECT_EQ(family(), c.leaves ? 0 : 4);
        EXPECT_EQ(state(), c.leaves ? 6 : 19);
        EXPECT_EQ(substep(), c.leaves ? 0 : 1);
        EXPECT_EQ(w().cg_type, c.leaves || c.at == 2 ? 0 : 40);
    }
}

TEST_F(SharedMoves, TheRebirthComesDownByTheCharactersOffsetOrStandsOnTheFloorAtMinusEight) {
    struct Case {
        s16 ch, y0;
        s8 rl;
        s16 x, y;
    } cases[] = {
        {18, 50, 1, 146, 28},  // {-4, 22} towards the facing
        {18, 50, 0, 154, 28},
        {1, 3, 1, 164, -16},
        {1, 2, 1, 150, -8},  // below 3: on the floor
        {1, 0, 0, 150, -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ch << " " << c.y0 << " " << int(c.rl));
        start(c.ch);
        lift(c.y0);
        w().rl_waza = c.rl;
        w().mvxy.a[1].sp = 3 << 16;
        plw[0].metamor_over = 1;
        attack(33, nullptr);
        EXPECT_EQ(run(Att_METAMOR_REBIRTH, 1), (std::vector<Seen>{{1, c.x, c.y, 0, 0, 0}}));
        EXPECT_EQ(w().rl_flag, c.rl);
        EXPECT_EQ(w().char_index, 1);
        EXPECT_EQ(plw[0].metamor_over, 0);
        EXPECT_EQ(plw[0].scr_pos_set_flag, 0);
    }
    // Type 31 reloads the frame's box set; type 40, left set, falls.
    w().h_bod = nullptr;
    plw[0].caution_flag = 1;
    Att_METAMOR_REBIRTH(&w());
    EXPECT_EQ(w().cg_type, 0);
    EXPECT_EQ(plw[0].caution_flag, 0);
    EXPECT_EQ(w().cg_hit_ix, 1);
    EXPECT_NE(w().h_bod, nullptr);
    Att_METAMOR_REBIRTH(&w());
    EXPECT_EQ(substep(), 2);
    EXPECT_EQ(w().cg_type, 40);
    EXPECT_EQ(w().mvxy.d[1].sp, -32768);
    EXPECT_EQ(plw[0].scr_pos_set_flag, 1);
    Att_METAMOR_REBIRTH(&w());  // from -8: landed at once
    EXPECT_EQ(substep(), 3);
    EXPECT_EQ(Y(), 0);
}

TEST_F(SharedMoves, TheWaitHoldsWhileTypeThirtyShowsThenFalls) {
    start(1);
    lift(40);
    w().mvxy.a[0].sp = 2 << 16;
    attack(32, nullptr);
    w().routine_no[3] = 1;
    set_char_move_init(&w(), 5, 6);
    plw[0].scr_pos_set_flag = 1;
    EXPECT_EQ(run(Att_METAMOR_WAIT, 4), (std::vector<Seen>{{2, 150, 40, 512, 0, 30},
                                                            {2, 150, 40, 512, 0, 30},
                                                            {3, 150, 40, 0, 0, 0},
                                                            {3, 150, 40, 0, -128, 0}}));
    EXPECT_EQ(plw[0].scr_pos_set_flag, 0);
    EXPECT_EQ(w().mvxy.d[1].sp, -32768);
}

TEST_F(SharedMoves, ATransformedFighterRunsTheCopiedCharactersSlot) {
    // Slot 0: character 1's ground motion against character 18's plain move.
    for (s16 copied : {1, 18}) {
        SCOPED_TRACE(copied);
        start(copied);
        My_char[0] = 18;
        plw[0].metamorphose = copied != 18;
        const PLW_ATTACK_SELECT row{33, 0, 0};
        enter(0, &row);
        Player_attack(&w());
        Player_attack(&w());
        EXPECT_EQ(w().char_index, 0);
        EXPECT_EQ(vx(), copied == 1 ? 768 : 0);
    }
}

TEST_F(SharedMoves, EachMoveFollowsItsAnimationsSignalsFrameByFrame) {
    struct Case {
        const char* name;
        ExtraAttack h;
        s16 ch, slot, y0;
        PLW_ATTACK_SELECT row;
        std::vector<Seen> want;
    } cases[] = {
        // Ground motion on 20 and 25, into the air on 30 with row data_ix.
        {"VALDORENGAN", Att_VALDORENGAN, 1, 1, 0, {30, 7, 31},
         {{1, 150, 0, 0, 0, 0}, {1, 150, 0, 512, 0, 0}, {1, 152, 0, 768, 1024, 0}, {3, 155, 4, 256, 1024, 0},
          {3, 156, 8, 256, 896, 0}}},
        // Take-off on 20; in the air 20 adds the next row.
        {"MERISKAL", Att_MERISKAL, 0, 3, 0, {0, 8, 31},
         {{1, 150, 0, 0, 0, 0}, {2, 151, 4, 256, 1024, 0}, {2, 152, 8, 512, 1920, 0}, {2, 154, 15, 512, 1664, 0}}},
        // The hop flies, lands into a slide that runs down to a stop and
        // ends on the end type, left set.
        {"FELUDOSK", Att_FELUDOSK, 12, 3, 0, {34, 10, 0},
         {{1, 150, 0, 1024, 1024, 0}, {2, 154, 4, 1024, 1024, 0}, {2, 158, 8, 1024, 768, 0},
          {2, 162, 11, 1024, 512, 0}, {2, 166, 13, 1024, 256, 0}, {2, 170, 14, 1024, 0, 0},
          {2, 174, 14, 1024, -256, 0}, {2, 178, 13, 1024, -512, 0}, {2, 182, 11, 1024, -768, 0},
          {2, 186, 8, 1024, -1024, 0}, {2, 190, 4, 1024, -1280, 0}, {3, 194, 0, 1024, 0, 0},
          {3, 197, 0, 768, 0, 0}, {4, 199, 0, 0, 0, 255}, {4, 199, 0, 0, 0, 255}}},
        // The counter as it stood; 30 in the air restarts its row.
        {"SHINVALDORENGAN", Att_SHINVALDORENGAN, 2, 4, 0, {0, 11, 0},
         {{1, 150, 0, 0, 0, 0}, {2, 150, 0, 256, 1024, 0}, {2, 151, 4, 256, 1024, 0}, {2, 152, 8, 256, 896, 0}}},
        // In the air from the start, no landing first: 20 adds row
        // data_ix, 30 row r_no.
        {"KUUCHUUDOSVERA", Att_KUUCHUUDOSVERA, 2, 6, 30, {30, 12, 35},
         {{1, 150, 30, 256, 512, 0}, {1, 151, 32, 768, 384, 0}, {1, 154, 33, 768, 256, 0}}},
        // Type 1, left set, takes off; in the air 20 adds, 30 starts
        // row data_ix.
        {"KUUCHUUPALTEMIRO", Att_KUUCHUUPALTEMIRO, 9, 7, 10, {30, 13, 31},
         {{1, 150, 10, 0, 0, 0}, {1, 150, 10, 512, 0, 0}, {2, 150, 10, 512, 0, 1}, {2, 152, 10, 768, 1024, 0},
          {2, 155, 14, 256, 1024, 0}, {2, 156, 18, 256, 896, 0}}},
        // Up on 20; type 1 holds it in the air until the next type 1.
        {"PALTEMIRO", Att_PALTEMIRO, 5, 9, 0, {0, 14, 35},
         {{1, 150, 0, 0, 0, 0}, {2, 151, 2, 256, 512, 0}, {2, 152, 4, 256, 384, 1}, {3, 152, 4, 256, 384, 0},
          {3, 152, 4, 256, 384, 0}, {3, 152, 4, 256, 384, 0}, {2, 152, 4, 256, 384, 0},
          {2, 153, 5, 256, 256, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.ch);
        lift(c.y0);
        w().mvxy.index = 31;
        enter(c.slot, &c.row);
        EXPECT_EQ(run(c.h, static_cast<int>(c.want.size())), c.want);
    }
}

TEST_F(SharedMoves, TheHopWithAnAirtimeComesBackToTheFloor) {
    start(1);
    const PLW_ATTACK_SELECT row{8, 9, 35};
    enter(5, &row);
    // Back at 0 after 8 frames of the row's -0.5: 1.75 up.
    EXPECT_EQ(run(Att_MERISKAL2, 2), (std::vector<Seen>{{1, 150, 0, 256, 448, 0}, {2, 151, 1, 256, 448, 0}}));
    int air = 0;
    while (substep() == 2 && air < 20) {
        Att_MERISKAL2(&w());
        ++air;
    }
    EXPECT_EQ(substep(), 3);
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(air, 9);  // the take-off's move comes on top of the eight
}

TEST_F(SharedMoves, TheStandingMovesFaceLandAndAnimateOrOnlyAnimate) {
    struct Case {
        ExtraAttack h;
        bool starts;  // faces and lands
        s8 scr;       // the camera flag after the start
    } cases[] = {{Att_ZEMPAGAN, true, 0}, {Att_ZEMPAGAN2, true, 1}, {Att_NM_OKIAGARI, false, 1}};
    for (const Case& c : cases) {
        start(4);
        lift(20);
        w().rl_waza = 0;
        plw[0].scr_pos_set_flag = 1;
        const PLW_ATTACK_SELECT row{0, 0, 0};
        enter(2, &row);
        EXPECT_EQ(run(c.h, 3), (std::vector<Seen>{{1, 150, c.starts ? s16{0} : s16{20}, 0, 0, 0},
                                                   {1, 150, c.starts ? s16{0} : s16{20}, 0, 0, 20},
                                                   {1, 150, c.starts ? s16{0} : s16{20}, 0, 0, 0}}));
        EXPECT_EQ(w().rl_flag, c.starts ? 0 : 1);
        EXPECT_EQ(plw[0].scr_pos_set_flag, c.scr);
        EXPECT_EQ(w().now_koc, 5);
    }
}
