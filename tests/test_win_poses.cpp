// The victory and defeat poses: the routine each character picks by the
// round's state and the random stream, the transformed, judged and bonus
// poses, the multi-part poses stepped to their ends and the screen edges.
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_poses.h"
#include "Source/Game/fighters/player_control_bonus.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/presentation/win_objects.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_work.h"
#include "stage_camera.h"
#include "neutral_fixture.h"
#include "pose_round_state.h"

namespace {

// A pose of two frames whose script then reports the end (step 9) and
// holds a frame of type 255.
const char* const kPose =
    "2\nframe ctr=2 cg=1\ncmd comm_setr 3 9\nlabel end\nframe ctr=255 cg=2 type=255\ncmd comm_end 0 0 end\n";

// Table 9 entries 0-67: the poses from 24 on, `poses` in place of the
// default; table 0 as the neutral fixture's with `moves` in place.
std::string poseSet(const std::map<int, std::string>& poses = {}, const std::map<int, std::string>& moves = {}) {
    // The result is script text: the neutral fixture's set with a second table appended, which is
    // where the victory and defeat poses are looked up.
    std::string t = neutral_fixture::neutralSet(moves) + "table 9\n";
    for (int i = 0; i <= 67; ++i) {
        const auto it = poses.find(i);
        // A replacement wins for any number. Otherwise entries below 24 just loop, and the rest
        // run the two-frame pose that reports step 9, so a test can tell that a pose finished.
        t += "anim p" + std::to_string(i) + " " + (it != poses.end() ? it->second : i < 24 ? neutral_fixture::kLoop : kPose);
    }
    return t;
}

// Character 13's dash as a hop: take-off frame, landing part, 0x40, 255.
const char* const kHop =
    "2\ncmd comm_rja 0 a4 land\nframe ctr=2 cg=1\nframe ctr=255 cg=2 type=1\nlabel land\nframe ctr=2 cg=3\n"
    "frame ctr=2 cg=4 type=0x40\nlabel end\nframe ctr=255 cg=5 type=255\ncmd comm_end 0 0 end\n";

}  // namespace

// Runs the victory and defeat routines directly on two fighters put into their pose states. The
// routines read many globals, so the fixture records them, sets plain values and puts the old ones
// back.
class WinPoses : public NeutralTest {
protected:
    void SetUp() override {
        NeutralTest::SetUp();
        // Taken before clearPoses, so that what is restored later is the boot's state and not the
        // cleared one.
        saved_ = PoseRoundState::now();
        clearPoses();
    }
    void TearDown() override {
        // Clears first and restores second; the other way round the restored values would be wiped
        // again. The base class goes last, as it was set up first.
        clearPoses();
        saved_.restore();
        NeutralTest::TearDown();
    }
    // Also called between the cases of one test, after reset() and before the case's own values:
    // run later, it would wipe wins, stage and results the case had just set.
    void clearPoses() {
        // With 1 here two wins end the match, so PL_Wins of 2 stands for the match's end in most
        // tests below.
        save_w[Present_Mode].Battle_Number[0] = save_w[Present_Mode].Battle_Number[1] = 1;
        Play_Type = 0;
        Round_num = 1;
        PL_Wins[0] = PL_Wins[1] = 0;
        Bonus_Game_Flag = 0;
        Bonus_Game_result = Bonus_Game_ex_result = 0;
        Time_Over = 0;
        Extra_Break = 0;
        Perfect_Flag = 0;
        Round_Result = 0;
        Winner_id = 0;
        Loser_id = 1;
        My_char[0] = My_char[1] = 0;
        poison_flag[0] = poison_flag[1] = 0;
        p1sw_0 = p2sw_0 = 0;
        win_sp_flag = 0;
        bg_app_stop = 0;
        // Wiped before the camera is placed, since the camera's position is part of what the wipe
        // clears.
        bg_w = BG_WORK{};
        bg_work_clear();
        // 192 is the centre the edge and leaving distances in the later tests are counted from.
        camera_at(192);
        std::memset(bs_scrrrl, 0, sizeof bs_scrrrl);
        Clear_Pcon();
        win_lose_work_clear();
        Win_Record[0] = Win_Record[1] = 0;
    }
    // The pose object in the pool, {its effect number, its type byte, its
    // owner}; {0, 0, null} for none.
    struct PoseObject {
        s16 number = 0;
        u8 type = 0;
        WORK* owner = nullptr;
    };
    static PoseObject poseObject() {
        PoseObject found;
        for (const s16 list : {3, 4})
            walk_effect_list(list, false, [&](WORK* wk) {
                // A match copies the number, the type and the owner, which lies in the larger
                // EFF_WORK that these objects are made of. The walk goes on while the lambda
                // returns true, so it ends at the first match.
                for (const s16 n : {30, 31, 32, 82, 83, 121, 213, 216, 222})
                    if (wk->id == n) found = {n, wk->type, reinterpret_cast<EFF_WORK*>(wk)->my_master};
                return found.number == 0;
            });
        return found;
    }

    // Side 0 (character ch) won over side 1 (character em): both in their
    // pose states at step 0 playing table 0's animation 5, in settle
    // `settle` (2, time over: both pose).
    void poses(const std::string& set, s16 ch, s16 em = 0, s16 x0 = 150, s16 x1 = 234, s16 settle = 2) {
        fight(set, 40, x0, x1, ch, em);
        My_char[0] = static_cast<u8>(ch);
        My_char[1] = static_cast<u8>(em);
        // The losing side's pose state is 41, against the 40 handed to fight above.
        w(1).routine_no[2] = 41;
        // Animation 5 of table 0 serves as the marker: where a test still finds it, no pose was
        // started.
        for (s16 side = 0; side < 2; ++side) set_char_move_init(&w(side), 0, 5);
        pcon_rno[0] = 2;
        // The settle value decides what the loser does. With 1 or 2 it poses, with 3 it takes the
        // judged poses, and with 0 or 4 it stays down.
        pcon_rno[1] = settle;
    }
    // The next random_16() gives v.
    static void nextDraw(s16 v) {
        for (s16 i = 0; i < 64; ++i)
            if (random_tbl_16[i] == v) {
                // The index is left one entry before the wanted one because a draw steps it before
                // reading. For i = 0 that is 63, the end of the 64 entry ring. A value that is not
                // in the table leaves the index alone.
                Random_ix16 = static_cast<s16>((i + 63) & 63);
                return;
            }
    }
    static void win(int frames = 1) {
        // Only the pose routine of side 0 runs. Pool objects stand still unless a test moves the
        // effect lists itself.
        for (int i = 0; i < frames; ++i) win_player(&w(0));
    }
    // Runs side 0's victory until `done` holds, at most `limit` frames;
    // false when it never did.
    static bool winUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            // Asked before each frame, so a condition that already holds costs none. Callers use
            // this to count frames or watch values inside the condition.
            if (done()) return true;
            win_player(&w(0));
        }
        return done();
    }
    // The number of the table the current animation comes from: 9 for the poses, 0 for the normal
    // moves.
    static s16 koc(s16 side = 0) { return w(side).now_koc; }
    static s16 height(s16 side = 0) { return xy_pos(w(side).xyz[1]); }
    static s16 x(s16 side = 0) { return xy_pos(w(side).xyz[0]); }
    // Turns the offset into a record number counted from 1: an offset of two record sizes means
    // the third record is shown.
    static s16 shown(s16 side = 0) { return static_cast<s16>(w(side).cg_ix / w(side).cgd_type + 1); }

    // What the boot left that the tests change.
    PoseRoundState saved_{};
};

TEST_F(WinPoses, EachCharacterPicksItsVictoryByTheRoundAndOneDraw) {
    // The defaults describe the plain case, one draw spent, table 9 and no object, so each row
    // names only what sets it apart.
    struct Case {
        s16 ch;
        s16 r;              // the next draw
        u8 wins;            // the winner's, of 2 to win; Round_num 1
        s16 anim;           // table 9, or table 0's 5 (no pose) or 0
        s16 variant = 0;    // win_rno[0]
        s16 table = 9;
        s16 draws = 1;
        s8 stage = 0;
        u16 result = 0;     // Round_Result
        s8 perfect = 0;
        u16 sw = 0;         // p1sw_0
        s16 em_anim = 5;    // the opponent's animation
        s16 em = 0;         // the opponent's character
        s16 x1 = 234;
        s16 object = 0;     // the pose object spawned: its effect number
        s16 arg = 0;        // and its type
        u16 streak = 4;     // the winner's Win_Record
    };
    // Two rows worked: character 0 with a draw of 2 plays 32 + 2 = 34 before the match's end and
    // 36 + 2 = 38 at it, while character 2 adds its draw of 7 to 32 even at the end and plays 39.
    const Case cases[] = {
        {.ch = 0, .r = 2, .wins = 1, .anim = 34}, {.ch = 0, .r = 2, .wins = 2, .anim = 38},
        {.ch = 3, .r = 1, .wins = 0, .anim = 33}, {.ch = 16, .r = 0, .wins = 2, .anim = 36},
        {.ch = 1, .r = 5, .wins = 1, .anim = 37}, {.ch = 2, .r = 7, .wins = 2, .anim = 39},
        {.ch = 11, .r = 0, .wins = 2, .anim = 32},
        // 4: the lit backgrounds pick by the draw, the others by its parity;
        // a background past the table reads 0.
        {.ch = 4, .r = 1, .wins = 1, .anim = 32}, {.ch = 4, .r = 1, .wins = 2, .anim = 37, .stage = 2},
        {.ch = 4, .r = 1, .wins = 2, .anim = 32}, {.ch = 4, .r = 2, .wins = 2, .anim = 38},
        {.ch = 4, .r = 2, .wins = 2, .anim = 38, .stage = 19},
        // 5: pose 60 with an object, unless both are character 5.
        {.ch = 5, .r = 6, .wins = 1, .anim = 38}, {.ch = 5, .r = 3, .wins = 2, .anim = 60, .variant = 1, .object = 82},
        {.ch = 5, .r = 4, .wins = 2, .anim = 60, .variant = 2, .object = 83}, {.ch = 5, .r = 5, .wins = 2, .anim = 37, .em = 5},
        // 6: 7 plays 32; at the match's end it stands for the thrown-in object.
        {.ch = 6, .r = 7, .wins = 1, .anim = 32}, {.ch = 6, .r = 5, .wins = 2, .anim = 37, .object = 32},
        {.ch = 6, .r = 3, .wins = 2, .anim = 35, .object = 30}, {.ch = 6, .r = 0, .wins = 2, .anim = 32, .object = 216},
        {.ch = 6, .r = 7, .wins = 2, .anim = 0, .variant = 1, .table = 0, .object = 216, .arg = 1},
        {.ch = 7, .r = 9, .wins = 1, .anim = 34}, {.ch = 7, .r = 9, .wins = 2, .anim = 43, .stage = 7},
        {.ch = 7, .r = 2, .wins = 2, .anim = 41, .variant = 1}, {.ch = 7, .r = 0, .wins = 2, .anim = 36},
        {.ch = 8, .r = 2, .wins = 1, .anim = 34}, {.ch = 8, .r = 3, .wins = 2, .anim = 39},
        {.ch = 9, .r = 1, .wins = 1, .anim = 33}, {.ch = 9, .r = 4, .wins = 1, .anim = 36, .variant = 2},
        {.ch = 9, .r = 1, .wins = 2, .anim = 39}, {.ch = 9, .r = 4, .wins = 2, .anim = 36, .variant = 2},
        {.ch = 9, .r = 1, .wins = 2, .anim = 41, .variant = 1, .stage = 9},
        {.ch = 9, .r = 1, .wins = 2, .anim = 42, .variant = 3, .stage = 9, .result = 0x800},
        {.ch = 10, .r = 3, .wins = 1, .anim = 35}, {.ch = 10, .r = 3, .wins = 2, .anim = 35, .object = 222, .arg = 1},
        // The cats that come need a streak of 4.
        {.ch = 10, .r = 3, .wins = 2, .anim = 35, .streak = 3},
        // 12: one win short of the match already ends it.
        {.ch = 12, .r = 1, .wins = 0, .anim = 33, .variant = 1}, {.ch = 12, .r = 1, .wins = 1, .anim = 36, .draws = 0},
        {.ch = 13, .r = 1, .wins = 1, .anim = 33}, {.ch = 13, .r = 1, .wins = 2, .anim = 37},
        {.ch = 13, .r = 2, .wins = 2, .anim = 5, .variant = 1, .table = 0},
        {.ch = 14, .r = 3, .wins = 1, .anim = 35}, {.ch = 14, .r = 3, .wins = 2, .anim = 39},
        {.ch = 14, .r = 3, .wins = 1, .anim = 40, .draws = 0, .result = 0x800},
        {.ch = 15, .r = 0, .wins = 1, .anim = 32}, {.ch = 15, .r = 2, .wins = 2, .anim = 38},
        {.ch = 15, .r = 2, .wins = 2, .anim = 40, .draws = 0, .sw = 0x1},
        // 17 starts no pose at the match's end; the variant says how it goes on.
        {.ch = 17, .r = 1, .wins = 1, .anim = 33}, {.ch = 17, .r = 0, .wins = 2, .anim = 5, .variant = 2, .table = 0},
        {.ch = 17, .r = 3, .wins = 2, .anim = 5, .variant = 1, .table = 0},
        {.ch = 17, .r = 3, .wins = 2, .anim = 5, .variant = 3, .table = 0, .em_anim = 67},
        {.ch = 17, .r = 2, .wins = 2, .anim = 5, .variant = 4, .table = 0, .em_anim = 67},
        {.ch = 17, .r = 1, .wins = 2, .anim = 5, .variant = 1, .table = 0, .em_anim = 67},
        {.ch = 17, .r = 2, .wins = 2, .anim = 5, .variant = 2, .table = 0, .em_anim = 67, .x1 = 380},
        {.ch = 18, .r = 2, .wins = 1, .anim = 34}, {.ch = 18, .r = 0, .wins = 2, .anim = 36, .variant = 2},
        {.ch = 18, .r = 1, .wins = 2, .anim = 37}, {.ch = 18, .r = 3, .wins = 2, .anim = 39, .variant = 1},
        // Poses 2 and 3 ask for the look-alikes, which need a perfect win.
        {.ch = 18, .r = 1, .wins = 2, .anim = 38, .variant = 1, .perfect = 1, .object = 213},
        {.ch = 19, .r = 3, .wins = 1, .anim = 35}, {.ch = 19, .r = 5, .wins = 2, .anim = 40},
    };
    const std::string set = poseSet();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.ch << " draw " << c.r << " wins " << int(c.wins));
        reset();
        clearPoses();
        poses(set, c.ch, c.em, 150, c.x1);
        PL_Wins[0] = c.wins;
        bg_w.stage = c.stage;
        bg_w.bg_index = c.stage;
        Round_Result = c.result;
        Perfect_Flag = c.perfect;
        p1sw_0 = c.sw;
        Win_Record[0] = c.streak;
        // Animations above 50 are only found among the poses of table 9, the others in table 0.
        set_char_move_init(&w(1), c.em_anim > 50 ? 9 : 0, c.em_anim);
        // Comes after the rest of the set-up, so nothing there can use up the prepared draw.
        nextDraw(c.r);
        const s16 before = Random_ix16;
        win();
        EXPECT_EQ(koc(), c.table);
        EXPECT_EQ(anim(), c.anim);
        EXPECT_EQ(win_rno[0], c.variant);
        // The first update does the choosing and moves on from step 0 to step 1.
        EXPECT_EQ(substep(), 1);
        // Counts the draws the choice used, modulo the 64 entry ring. Fixed poses must use none,
        // or later random choices would shift.
        EXPECT_EQ((Random_ix16 - before) & 63, c.draws);
        EXPECT_EQ(bg_app_stop, 1);
        const PoseObject o = poseObject();
        EXPECT_EQ(o.number, c.object);
        EXPECT_EQ(o.type, c.arg);
        // The object has to belong to the winner; without an object the owner stays null.
        EXPECT_EQ(o.owner, c.object ? &w(0) : nullptr);
    }
}

TEST_F(WinPoses, CharacterEightPicksItsStanceUpWhereTheStandingAnimationIs) {
    const std::string three = "2\nframe ctr=2 cg=1\nframe ctr=2 cg=2\nframe ctr=2 cg=3\ncmd comm_end 0 0 1\n";
    // stand is the animation of table 0 the fighter is in beforehand, record the record of the
    // pose it shows after its first update.
    struct Case {
        s16 r, stand, record;
        bool short_pose = false;
    };
    // Odd draws while standing: one record on from the standing one; a
    // pose without that record plays from its first.
    for (const Case c : {Case{1, 0, 3}, Case{3, 0, 3}, Case{2, 0, 1}, Case{1, 5, 1}, Case{1, 0, 1, true}}) {
        // After two updates the standing animation 0 is on its second record, so an odd draw
        // enters the pose at the third. An even draw, or an odd one out of animation 5, starts at
        // the first.
        SCOPED_TRACE(testing::Message() << "draw " << c.r << " from animation " << c.stand);
        reset();
        clearPoses();
        poses(poseSet({{32 + c.r, c.short_pose ? neutral_fixture::kLoop : three}}, {{0, three}}), 8);
        set_char_move_init(&w(), 0, c.stand);
        char_move(&w());
        char_move(&w());  // the standing animation's second record
        nextDraw(c.r);
        win();
        EXPECT_EQ(koc(), 9);
        EXPECT_EQ(anim(), 32 + c.r);
        EXPECT_EQ(shown(), c.record);
        EXPECT_EQ(substep(), 1);
    }
}

TEST_F(WinPoses, ATransformedFighterPlaysTheCopiedCharactersPose) {
    // Losers are tried with all four settles: with 2 and 3 they play the copied character's pose,
    // with 0 and 4 they keep animation 5.
    struct Case {
        s16 copied;
        bool winner;
        s16 settle;
        s16 anim;  // 5: nothing played
    };
    for (const Case c : {Case{9, true, 0, 37}, Case{0, true, 2, 33}, Case{14, true, 3, 34}, Case{2, true, 0, 32},
                         Case{13, false, 2, 28}, Case{4, false, 3, 24}, Case{13, false, 0, 5},
                         Case{13, false, 4, 5}}) {
        SCOPED_TRACE(testing::Message() << "copied " << c.copied << (c.winner ? " winner" : " loser"));
        reset();
        clearPoses();
        poses(poseSet(), 18, 18, 150, 234, c.settle);
        const s16 side = c.winner ? 0 : 1;
        // The pair stays character 18; only player_number names the character it has turned into,
        // and the pose has to follow that.
        plw[side].player_number = c.copied;
        nextDraw(3);
        const s16 before = Random_ix16;
        if (c.winner) win_player(&w(side));
        else lose_player(&w(side));
        EXPECT_EQ(anim(side), c.anim);
        // These poses are fixed per copied character, so the draw of 3 prepared above must still
        // be waiting.
        EXPECT_EQ(Random_ix16, before);
        // Also the loser's pose holds the camera, even lying.
        EXPECT_EQ(bg_app_stop, 1);
    }
}

TEST_F(WinPoses, TheJudgesDecisionHasItsOwnPosesExceptCharacterThirteensLoser) {
    struct Case {
        s16 ch;
        bool winner;
        s16 r;
        s16 anim;
    };
    // Winners play 52 plus the draw and losers 56 plus the draw: a draw of 2 gives 54 and 58.
    // Character 13 as a loser plays 58 whatever it drew.
    for (const Case c : {Case{17, true, 2, 54}, Case{9, true, 3, 55}, Case{5, true, 1, 53}, Case{0, false, 2, 58},
                         Case{8, false, 3, 59}, Case{5, false, 1, 57}, Case{13, false, 1, 58},
                         Case{13, false, 3, 58}}) {
        SCOPED_TRACE(testing::Message() << "character " << c.ch << (c.winner ? " winner" : " loser"));
        reset();
        clearPoses();
        // Two wins would otherwise bring the match-end poses, which shows that the judges'
        // decision is asked first.
        PL_Wins[0] = 2;
        poses(poseSet(), c.ch, c.ch, 150, 234, 3);
        nextDraw(c.r);
        if (c.winner) win_player(&w(0));
        else lose_player(&w(1));
        EXPECT_EQ(anim(c.winner ? 0 : 1), c.anim);
        EXPECT_EQ(win_rno[0], 0);
        // Pose 58 and the judged loser's later steps: it animates to its end.
        for (int i = 0; i < 3; ++i) lose_player(&w(1));
        if (!c.winner) {
            // Only the loser is checked for this; after four updates its two-frame pose has
            // reported step 9.
            EXPECT_EQ(substep(1), 9);
        }
    }
}

TEST_F(WinPoses, AKnockedOutLoserStaysDownWhileATimedOutOnePoses) {
    struct Case {
        s16 ch, settle, anim;
        s16 step;
    };
    // Character 5's defeat takes its first step even lying (its object
    // comes with the match's end), but plays nothing.
    for (const Case c : {Case{0, 0, 5, 0}, Case{8, 4, 5, 0}, Case{13, 0, 5, 0}, Case{5, 0, 5, 1}, Case{0, 2, 27, 1},
                         Case{8, 1, 27, 1}, Case{13, 2, 28, 1}, Case{5, 2, 27, 1}}) {
        SCOPED_TRACE(testing::Message() << "character " << c.ch << " settle " << c.settle);
        reset();
        clearPoses();
        poses(poseSet(), 0, c.ch, 150, 234, c.settle);
        // The defeat pose is 24 plus the draw, so 27 here, while character 13 has the fixed 28.
        nextDraw(3);
        lose_player(&w(1));
        EXPECT_EQ(anim(1), c.anim);
        EXPECT_EQ(substep(1), c.step);
        // Unlike a victory, the plain defeat does not raise this flag, whether the loser poses or
        // lies.
        EXPECT_EQ(bg_app_stop, 0);
    }
    // Character 5 losing the match brings its defeat object, lying or not,
    // unless the match was broken into.
    for (const s8 broken : {0, 1}) {
        // The flag is the only thing that differs between the two passes, so the missing object
        // can only be due to it.
        reset();
        clearPoses();
        poses(poseSet(), 0, 5, 150, 234, 0);
        PL_Wins[0] = 2;
        Extra_Break = broken;
        lose_player(&w(1));
        const PoseObject o = poseObject();
        EXPECT_EQ(o.owner, broken ? nullptr : &w(1));
        EXPECT_EQ(o.number, broken ? 0 : 121);
    }
}

// Character 5's pose holds its first animation until its companion, run
// up to the winner, writes 9 into cmwk[1]; it goes on on its next update.
TEST_F(WinPoses, CharacterFivesPoseGoesOnOnceItsCompanionHasArrived) {
    copy_char_base_data();
    for (const auto& [draw, companion, after] : {std::tuple{3, 82, 32}, std::tuple{4, 83, 37}}) {
        SCOPED_TRACE(testing::Message() << "draw " << draw);
        reset();
        clearPoses();
        // Pose 60 is replaced by a loop and cannot end by itself, so only the companion's signal
        // can carry the winner on.
        poses(poseSet({{60, neutral_fixture::kLoop}}), 5, 0);
        PL_Wins[0] = 2;
        nextDraw(static_cast<s16>(draw));
        win();
        ASSERT_EQ(poseObject().number, companion);
        // poseObject reports numbers and the owner but not the object itself, so the list is
        // walked again to get hold of its work.
        WORK* c = nullptr;
        walk_effect_list(4, false, [&](WORK* wk) {
            if (wk->id == companion) c = wk;
            return c == nullptr;
        });
        ASSERT_NE(c, nullptr);
        int frames = 0;
        // The winner moves before its companion in each frame. The 9 written on the companion's
        // last move is therefore not seen until the win() after the loop, and pose 60 has to hold
        // through the whole loop.
        for (; c->routine_no[0] != 3 && frames < 200; ++frames) {
            win();
            EXPECT_EQ(anim(), 60);
            move_effect_work(4);
        }
        EXPECT_LT(frames, 200);
        EXPECT_EQ(w(0).cmwk[1], 9);
        win();
        EXPECT_EQ(anim(), after);
    }
}

TEST_F(WinPoses, TheBonusGamesPosesFollowTheResultAndWhoPlays) {
    struct Case {
        s16 game;
        u8 human;
        s16 result, ex;
        s8 time_over;
        s16 anim;  // 5: none
        s16 step;
        bool hop;
    };
    // In game 21 a human with 20 in either count plays 65, with 11 plays 66 and with 10 plays 67.
    // The computer plays 66 with a hop at 20 and 52 below it. In game 20 running out of time gives
    // 67, and the computer plays nothing and goes straight to step 99.
    const Case cases[] = {
        {21, 1, 20, 0, 0, 65, 1, false}, {21, 1, 3, 20, 0, 65, 1, false}, {21, 1, 10, 0, 0, 67, 1, false},
        {21, 1, 11, 0, 0, 66, 1, false}, {21, 0, 0, 20, 0, 66, 1, true},  {21, 0, 19, 0, 0, 52, 1, false},
        {20, 1, 0, 0, 1, 67, 1, false},  {20, 1, 20, 0, 0, 65, 1, false}, {20, 0, 20, 0, 0, 5, 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << " human " << int(c.human) << " result " << c.result);
        reset();
        clearPoses();
        poses(poseSet(), 9);  // the victory of 9 would not be these
        Bonus_Game_Flag = c.game;
        Bonus_Game_result = c.result;
        Bonus_Game_ex_result = c.ex;
        Time_Over = c.time_over;
        w(0).operator_ = c.human;
        w(0).rl_flag = 0;
        // A leftover variant from a victory; the bonus pose has to clear it, as checked below.
        win_rno[0] = 3;
        // The bonus stage's edges hold both fighters.
        bs_scrrrl[0][0] = 140;
        bs_scrrrl[0][1] = 0;
        bs_scrrrl[1][0] = 300;
        bs_scrrrl[1][1] = 240 + satse[0];
        win();
        EXPECT_EQ(anim(), c.anim);
        EXPECT_EQ(substep(), c.step);
        EXPECT_EQ(win_rno[0], 0);
        // Speeds are 16.16 fixed point: 2 backwards along x, 8 upwards, and 0.375 taken off the
        // rise per frame.
        EXPECT_EQ(w(0).mvxy.a[0].sp, c.hop ? -0x20000 : 0);
        EXPECT_EQ(w(0).mvxy.a[1].sp, c.hop ? 0x80000 : 0);
        EXPECT_EQ(w(0).mvxy.d[1].sp, c.hop ? -24576 : 0);
        EXPECT_EQ(x(0), 140 - satse[9]);
        EXPECT_EQ(x(1), 240 + 2 * satse[0]);
    }
}

TEST_F(WinPoses, TheScreensRightEdgeHoldsFirstAndTheLeftOnlyWhenTheFighterIsClearOfIt) {
    struct Case {
        s16 x, right, left, expect;
    };
    // The distance character 1 keeps from an edge. A fighter standing at exactly 100 - h already
    // counts as held by the right edge, so the left edge at 200 is not tried on it.
    const s16 h = satse[1];
    // Edges drawn crossed show the order: a fighter the right edge moved
    // is not moved again by the left one.
    for (const Case c : {Case{380, 384, 0, static_cast<s16>(384 - h)}, Case{5, 384, 0, h}, Case{200, 384, 0, 200},
                         Case{150, 100, 200, static_cast<s16>(100 - h)},
                         Case{static_cast<s16>(100 - h), 100, 200, static_cast<s16>(100 - h)},
                         Case{50, 300, 200, static_cast<s16>(200 + h)}}) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " edges " << c.right << " " << c.left);
        reset();
        clearPoses();
        poses(poseSet(), 1, 0, c.x, 234);
        scrr = c.right;
        scrl = c.left;
        win();
        EXPECT_EQ(x(), c.expect);
        EXPECT_EQ(x(1), 234);  // only the poser outside the bonus games
    }
}

TEST_F(WinPoses, CharacterNinesSleepingBagRisesPast257AndRaisesTheStageFlag) {
    poses(poseSet({{41, "2\nframe ctr=2 cg=1\nframe ctr=2 cg=2 type=1\nframe ctr=255 cg=3 type=2\n"
                        "cmd comm_end 0 0 3\n"}}),
          9);
    PL_Wins[0] = 2;
    bg_w.stage = 9;
    // No screen edge holds character 9.
    scrr = 100;
    win();
    ASSERT_EQ(anim(), 41);
    ASSERT_TRUE(winUntil([] { return win_rno[1] == 1; }));
    EXPECT_EQ(shown(), 3);  // the rise goes on at once with the next record
    // Starts at 15 per frame and loses 1536 / 65536, about 0.023, each frame, so it passes 257
    // while still rising fast.
    EXPECT_EQ(w().mvxy.a[1].sp, 15 * 0x10000);
    EXPECT_EQ(w().mvxy.d[1].sp, -1536);
    s16 top = 0;
    ASSERT_TRUE(winUntil([&] {
        // Remembers the last height seen while the flag was still down. As that is below 257, the
        // flag goes up in the very frame that passes the limit.
        if (win_sp_flag == 0) top = height();
        return win_sp_flag != 0;
    }));
    EXPECT_LT(top, 257);
    EXPECT_EQ(win_sp_flag, 2);
    EXPECT_EQ(win_rno[1], 2);
    EXPECT_EQ(anim(), 40);
    // The second part does not continue from the top: the fighter is placed anew at 200 with
    // animation 40.
    EXPECT_EQ(height(), 200);
    EXPECT_EQ(x(), 150);
    ASSERT_TRUE(winUntil([] { return substep() == 9; }));
}

TEST_F(WinPoses, CharacterNinesJumpLeavesPastTheLayerAndWalksBackFromBehind) {
    const std::string jump =
        "2\nframe ctr=2 cg=1\nframe ctr=2 cg=2 type=9\nframe ctr=255 cg=3 type=99\nframe ctr=1 cg=4\n"
        "frame ctr=1 cg=5\nframe ctr=1 cg=6\nframe ctr=4 cg=7\ncmd comm_setr 3 9\nlabel end\n"
        "frame ctr=255 cg=8 type=255\ncmd comm_end 0 0 end\n";
    poses(poseSet({{36, jump}}), 9);
    // The layer's position is what the exit is measured from: the first part ends beyond 192 + 320
    // = 512.
    bg_w.bgw[1].xy[0].disp.pos = 192;
    w(1).position_z = 40;
    nextDraw(4);
    win();
    ASSERT_EQ(win_rno[0], 2);
    ASSERT_TRUE(winUntil([] { return win_rno[1] == 1; }));
    EXPECT_EQ(w().mvxy.a[0].sp, 6 * 0x10000);
    // 4096 is 0.0625 in 16.16, so it gains a little on its starting speed of 6 in every frame.
    EXPECT_EQ(w().mvxy.d[0].sp, 4096);
    // One less than the opponent's depth of 40; the drawing priority follows it.
    EXPECT_EQ(w().position_z, 39);
    EXPECT_EQ(w().my_priority, 39);
    s16 last = 0;
    ASSERT_TRUE(winUntil([&] {
        // Holds the position of the last frame still in part 1. At most 512 there and more than
        // 512 now means the part changed on the first frame past the limit.
        if (win_rno[1] == 1) last = x();
        return win_rno[1] >= 2;
    }));
    EXPECT_LE(last, 192 + 320);
    EXPECT_GT(x(), 192 + 320);
    win();
    EXPECT_EQ(win_rno[1], 3);
    EXPECT_EQ(anim(), 36);
    // The same pose is taken up again at its seventh record, which serves as the walk back.
    EXPECT_EQ(shown(), 7);
    EXPECT_EQ(win_free[0], 48);
    // A count of 48 keeps it waiting off screen: 47 more updates stay in part 3 and the next one
    // leaves it.
    win(47);
    EXPECT_EQ(win_rno[1], 3);
    win();
    EXPECT_EQ(win_rno[1], 4);
    // Placed behind the left edge, it walks in at 1.5 on the ground.
    EXPECT_EQ(w().xyz[0].cal, (192 - 328) * 0x10000 + 0x18000);
    EXPECT_EQ(height(), 0);
    ASSERT_TRUE(winUntil([] { return substep() == 9; }));
}

TEST_F(WinPoses, CharacterNinesSpecialFinishRisesUntil42ThenItsLastPart) {
    // The script itself writes 1 into cmwk[0] after three frames, and the rise waits for that.
    poses(poseSet({{42, "2\nframe ctr=3 cg=1\ncmd comm_wset 0 0 1\nframe ctr=255 cg=2\ncmd comm_end 0 0 2\n"}}), 9);
    PL_Wins[0] = 2;
    Round_Result = 0x800;
    // A leftover value; it has to be cleared when the pose starts, or the rise could begin before
    // the script asks for it.
    w().cmwk[0] = 7;
    win();
    EXPECT_EQ(w().cmwk[0], 0);
    ASSERT_TRUE(winUntil([] { return win_rno[1] == 1; }));
    EXPECT_EQ(height(), 0);
    ASSERT_TRUE(winUntil([] { return win_rno[1] == 2; }));
    // Stops at exactly 42, and cmwk[0] is set to 2 in the same update that starts animation 43.
    EXPECT_EQ(height(), 42);
    EXPECT_EQ(w().cmwk[0], 2);
    EXPECT_EQ(anim(), 43);
    ASSERT_TRUE(winUntil([] { return substep() == 9; }));
}

TEST_F(WinPoses, CharacterSeventeenWalksUpTurnsOrStandsInRangeAtOnce) {
    // x0 and x1 are the two positions, r the draw, em_anim and em the opponent's animation and
    // character, and turns says whether it faces about before walking.
    struct Case {
        s16 x0, x1;
        s8 facing;
        s16 r, em_anim, em;
        s16 final_pose;
        bool turns;
        int walked;  // frames of the walk, -1 none
    };
    // The opponent (character 0 unless said) faces -x: in range 16 ahead.
    const Case cases[] = {
        {100, 300, 1, 1, 5, 0, 36, false, 106},  // keeps: 1
        {100, 200, 1, 3, 67, 0, 37, false, 48},  // keeps: 3
        // Character 6 facing the same way is in range only 12 behind it:
        // it turns and is then in range at once.
        {100, 105, 0, 1, 5, 6, 36, true, 1},
        {290, 300, 1, 3, 67, 0, 36, false, -1},  // 3 already in range: 1 with 36
        {290, 300, 1, 1, 5, 0, 36, false, -1},
        {330, 300, 1, 0, 5, 0, 36, false, -1},  // the opponent behind it
        {100, 300, 0, 1, 5, 0, 36, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.x0 << " to " << c.x1 << " draw " << c.r);
        reset();
        clearPoses();
        poses(poseSet({{41, neutral_fixture::kLoop}}), 17, c.em, c.x0, c.x1);
        PL_Wins[0] = 2;
        w().rl_flag = c.facing;
        w(1).rl_flag = c.em == 6 ? 0 : w(1).rl_flag;
        w(1).position_z = 30;
        set_char_move_init(&w(1), c.em_anim > 50 ? 9 : 0, c.em_anim);
        nextDraw(c.r);
        win();
        // The first update only picks the variant. The second sets the depth and decides between
        // turning, walking and posing on the spot.
        win();
        // One more than the opponent's depth of 30, the opposite side of it from character 9's
        // jump.
        EXPECT_EQ(w().position_z, 31);
        EXPECT_EQ(w().next_z, 31);
        if (c.walked < 0) {
            EXPECT_EQ(win_rno[1], 4);
            EXPECT_EQ(anim(), c.final_pose);
            // A variant of 3 is changed to 1 when the fighter is in range from the start, which is
            // also why the pose is 36 and not 37.
            EXPECT_LE(win_rno[0], 2);
            EXPECT_EQ(x(), c.x0);
            continue;
        }
        if (c.turns) {
            EXPECT_EQ(anim(), 40);
            EXPECT_EQ(w().rl_flag, 1);
            ASSERT_TRUE(winUntil([] { return win_rno[1] == 2; }));
        }
        ASSERT_TRUE(winUntil([] { return win_rno[1] == 3; }));
        EXPECT_EQ(anim(), 41);
        int frames = 0;
        // The comma expression counts one for each look that does not find part 4 yet, which
        // equals the number of updates the walk took.
        ASSERT_TRUE(winUntil([&] { return win_rno[1] == 4 || (++frames, false); }));
        EXPECT_EQ(frames, c.walked);
        EXPECT_EQ(anim(), c.final_pose);
        // Asks the game's own range test, so arrival is checked by the same rule that ended the
        // walk.
        EXPECT_TRUE(kv_em_distance_chk(&w()));
        ASSERT_TRUE(winUntil([] { return substep() == 9; }));
    }
}

TEST_F(WinPoses, CharacterSeventeenLeavesPastTheScreenEdgeAfterItsPose) {
    poses(poseSet({{41, neutral_fixture::kLoop}}), 17, 0, 250, 300);
    PL_Wins[0] = 2;
    nextDraw(2);  // even, close and no animation 67: leaves
    win();
    ASSERT_EQ(win_rno[0], 2);
    ASSERT_TRUE(winUntil([] { return win_rno[1] == 4; }));
    EXPECT_EQ(anim(), 36);
    ASSERT_TRUE(winUntil([] { return win_rno[1] == 5; }));
    EXPECT_EQ(anim(), 41);
    // Step 9 does not mean standing still here: the pose already counts as finished while the
    // fighter is walking out.
    EXPECT_EQ(substep(), 9);
    ASSERT_TRUE(winUntil([] { return win_rno[1] == 6; }));
    // No edge holds it: it walks past the centre + 256.
    EXPECT_EQ(x(), 192 + 256 + 1);
    // Once past the limit it has to stop, or it would drift on for as long as the winner is
    // updated.
    const s32 at = w().xyz[0].cal;
    win(5);
    EXPECT_EQ(w().xyz[0].cal, at);
}

TEST_F(WinPoses, CharacterEighteenFliesOffOrJumpsBackAndRises) {
    // Record 2, of type 1, starts the climb and record 4, of type 2, the flight to the side.
    const std::string away =
        "2\nframe ctr=2 cg=1\nframe ctr=3 cg=2 type=1\nframe ctr=4 cg=3\nframe ctr=255 cg=4 type=2\n"
        "cmd comm_end 0 0 4\n";
    const std::string back =
        "2\nframe ctr=2 cg=1\nframe ctr=2 cg=2 type=1\nframe ctr=6 cg=3\nframe ctr=255 cg=4 type=2\n"
        "frame ctr=3 cg=5\nframe ctr=2 cg=6 type=9\ncmd comm_setr 3 9\nframe ctr=255 cg=7\ncmd comm_end 0 0 7\n";
    {
        SCOPED_TRACE("perfect: away");
        poses(poseSet({{38, away}}), 18);
        PL_Wins[0] = 2;
        Perfect_Flag = 1;
        scrr = 200;  // no edge holds it
        win();
        ASSERT_EQ(win_rno[0], 1);
        ASSERT_TRUE(winUntil([] { return win_rno[1] == 1; }));
        // 7.5 per frame in 16.16.
        EXPECT_EQ(w().mvxy.a[1].sp, 0x78000);
        ASSERT_TRUE(winUntil([] { return win_rno[1] == 2; }));
        EXPECT_GT(height(), 0);
        EXPECT_EQ(w().mvxy.a[0].sp, 8 * 0x10000);
        ASSERT_TRUE(winUntil([] { return win_rno[1] == 3; }));
        // 592 is the camera centre plus half a screen plus the margin of 208. At 8 per frame, x -
        // 8 is where it stood one frame earlier, so it stopped on the first frame beyond the
        // limit.
        EXPECT_GT(x(), 192 + 192 + 208);
        EXPECT_LE(x() - 8, 192 + 192 + 208);
        EXPECT_FALSE(range_x_check3(&w(), 208));
    }
    {
        SCOPED_TRACE("draw 0: back jump");
        reset();
        clearPoses();
        poses(poseSet({{36, back}}), 18, 0, 150, 234);
        PL_Wins[0] = 2;
        // Only 10 behind the start at 150. The jump goes back at 3 per frame and would pass it,
        // but ends at 140 + satse[18].
        scrl = 140;  // the back jump is held by the edge behind it
        nextDraw(0);
        win();
        ASSERT_EQ(win_rno[0], 2);
        ASSERT_TRUE(winUntil([] { return win_rno[1] == 1; }));
        EXPECT_EQ(w().mvxy.a[0].sp, -3 * 0x10000);
        ASSERT_TRUE(winUntil([] { return win_rno[1] == 2; }));
        EXPECT_EQ(height(), 0);
        EXPECT_EQ(shown(), 5);
        EXPECT_EQ(x(), 140 + satse[18]);
        ASSERT_TRUE(winUntil([] { return win_rno[1] == 3; }));
        ASSERT_TRUE(winUntil([] { return win_rno[1] == 4; }));
        // The pose is over once the rise has reached 258; step 9 is set in the same update.
        EXPECT_EQ(height(), 258);
        EXPECT_EQ(substep(), 9);
    }
}

TEST_F(WinPoses, CharacterThirteenHopsUpToTheOpponentThenPoses) {
    // Below a distance of 88 the fighter is close enough to pose. From 100 an opponent at 180 is
    // 80 away and needs no hop, one at 200 is 100 away and needs one.
    struct Case {
        s16 x1;
        int hops;
    };
    for (const Case c : {Case{400, 3}, Case{200, 1}, Case{180, 0}}) {
        SCOPED_TRACE(testing::Message() << "opponent at " << c.x1);
        reset();
        clearPoses();
        // Replaces animation 4 of table 0, the dash, which this pose borrows for its hops.
        poses(poseSet({}, {{4, kHop}}), 13, 0, 100, c.x1);
        PL_Wins[0] = 2;
        w().rl_flag = 0;  // it turns to the opponent
        nextDraw(2);
        win();
        ASSERT_EQ(win_rno[0], 1);
        int hops = 0;
        s16 was = 0;
        ASSERT_TRUE(winUntil([&] {
            // Part 2 lasts several frames, so only the change into it counts as a hop.
            if (win_rno[1] == 2 && was != 2) ++hops;
            was = win_rno[1];
            return win_rno[1] == 6;
        }));
        EXPECT_EQ(hops, c.hops);
        // Close at once, it poses where it faces.
        EXPECT_EQ(w().rl_flag, c.hops ? 1 : 0);
        EXPECT_EQ(anim(), 36);
        EXPECT_EQ(height(), 0);
        EXPECT_LT(c.x1 - x(), 88);
        ASSERT_TRUE(winUntil([] { return substep() == 9; }));
    }
}

TEST_F(WinPoses, TheMultiPartPosesOfCharactersFiveSixSevenAndTwelveEnd) {
    // After three frames this writes 9 into cmwk[1], the signal the companion would give, so pose
    // 60 can go on without the object being moved.
    const std::string calls = "2\nframe ctr=3 cg=1\ncmd comm_wset 1 0 9\nframe ctr=255 cg=2\ncmd comm_end 0 0 2\n";
    const std::string leaves = "2\nframe ctr=3 cg=1\ncmd comm_setr 3 9\nlabel end\nframe ctr=255 cg=2 type=255\n"
                               "cmd comm_end 0 0 end\n";
    {
        SCOPED_TRACE("5: pose 60, then 37");
        poses(poseSet({{60, calls}}), 5);
        PL_Wins[0] = 2;
        nextDraw(6);
        // A leftover that the start of the pose has to clear, so that an old value cannot pass for
        // the signal.
        w().cmwk[1] = 4;
        win();
        EXPECT_EQ(w().cmwk[1], 0);
        ASSERT_TRUE(winUntil([] { return anim() != 60; }));
        EXPECT_EQ(anim(), 37);
        EXPECT_EQ(win_rno[1], 1);
        ASSERT_TRUE(winUntil([] { return substep() == 9; }));
    }
    {
        SCOPED_TRACE("6: stands until the object arrives, then 39");
        reset();
        clearPoses();
        poses(poseSet(), 6);
        PL_Wins[0] = 2;
        nextDraw(7);
        // The object has been made but is not moved here, so it cannot arrive and the fighter goes
        // on standing in table 0.
        win(20);
        EXPECT_EQ(koc(), 0);
        // Gives the arrival signal in the object's place. This character listens on cmwk[0], not
        // on cmwk[1] as character 5 does.
        w().cmwk[0] = 9;
        win();
        EXPECT_EQ(anim(), 39);
        ASSERT_TRUE(winUntil([] { return substep() == 9; }));
        // Poisoned this fight: no object, a plain pose.
        reset();
        clearPoses();
        poses(poseSet(), 6);
        PL_Wins[0] = 2;
        poison_flag[0] = 1;
        nextDraw(7);
        win();
        EXPECT_EQ(anim(), 32);
        EXPECT_EQ(win_rno[0], 0);
    }
    {
        SCOPED_TRACE("7: the leaving pose ends hidden");
        reset();
        clearPoses();
        poses(poseSet({{41, leaves}}), 7);
        PL_Wins[0] = 2;
        // Set to 1 first so that the 0 at the end is the pose's doing.
        w().disp_flag = 1;
        nextDraw(2);
        win();
        ASSERT_TRUE(winUntil([] { return win_rno[0] == 0; }));
        EXPECT_EQ(w().disp_flag, 0);
        EXPECT_EQ(substep(), 9);
    }
    {
        SCOPED_TRACE("12: the match-end jump lands");
        reset();
        clearPoses();
        poses(poseSet({{36, "2\nframe ctr=255 cg=1\nframe ctr=2 cg=2\ncmd comm_setr 3 9\nframe ctr=255 cg=3\n"
                            "cmd comm_end 0 0 3\n"}}),
              12, 0, 150, 234);
        // One win is enough here, as this character plays its match-end pose one win early.
        PL_Wins[0] = 1;
        win();
        int frames = 0;
        ASSERT_TRUE(winUntil([&] { return win_rno[1] == 1 || (++frames, false); }));
        // Up at 8, down by 0.375: below the ground on the 44th move.
        EXPECT_EQ(frames, 44);
        EXPECT_EQ(w().xyz[1].cal, 0);
        EXPECT_EQ(x(), 150 + 2 * 44);
        EXPECT_EQ(shown(), 2);
        ASSERT_TRUE(winUntil([] { return substep() == 9; }));
    }
}

TEST_F(WinPoses, ASetWithoutThePoseKeepsTheAnimationAndEndsThePoseAtOnce) {
    for (bool winner : {true, false}) {
        SCOPED_TRACE(winner ? "winner" : "loser");
        reset();
        clearPoses();
        // The neutral set has no table 9, so any pose asked for is missing.
        poses(neutral_fixture::neutralSet(), 0, 0, 150, 234, 2);
        // The log already has text from the set-up, so the search below begins at this offset and
        // sees only what the pose added.
        const size_t logged = log().size();
        if (winner) win_player(&w(0));
        else lose_player(&w(1));
        const s16 side = winner ? 0 : 1;
        EXPECT_EQ(substep(side), 9);
        EXPECT_EQ(koc(side), 0);
        EXPECT_EQ(anim(side), 5);
        // The fighter must still have a picture; ending the pose may not blank it.
        EXPECT_NE(w(side).cg_number, 0);
        EXPECT_EQ(log().find("data error", logged), std::string::npos);
    }
}

TEST_F(WinPoses, TheRestartClearsThePoseRecords) {
    win_rno[0] = 3;
    win_rno[1] = 4;
    win_free[1] = 20;
    lose_rno[2] = 5;
    win_lose_work_clear();
    // The values are ORed together, so the result is 0 only if every one of them is.
    EXPECT_EQ(win_rno[0] | win_rno[1] | win_free[0] | win_free[1], 0);
    EXPECT_EQ(lose_rno[0] | lose_rno[1] | lose_rno[2], 0);
}

TEST_F(WinPoses, TheRangeTestAndTheWorldMotionOfTheLeavingPoses) {
    WORK* wk = object();
    wk->my_family = 2;
    struct Case {
        s16 x, margin;
        s32 inside;
    };
    // The camera centre 192: the bounds themselves are inside.
    for (const Case c : {Case{-208, 208, 1}, Case{-209, 208, 0}, Case{592, 208, 1}, Case{593, 208, 0},
                         Case{0, 0, 1}, Case{385, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " margin " << c.margin);
        xy_set_pos(wk->xyz[0], c.x);
        EXPECT_EQ(range_x_check3(wk, c.margin), c.inside);
    }
    // Speed first, then the acceleration; the facing does not mirror it.
    wk->rl_flag = 0;
    wk->xyz[0].cal = 10 * 0x10000;
    wk->mvxy.a[0].sp = 0x18000;
    wk->mvxy.d[0].sp = -0x8000;
    wk->xyz[1].cal = 0;
    wk->mvxy.a[1].sp = -0x8000;
    wk->mvxy.d[1].sp = 0x4000;
    add_x_sub(wk);
    add_y_sub(wk);
    // 10 + 1.5 = 11.5 with the old speed, and only then does the speed drop from 1.5 to 1.
    EXPECT_EQ(wk->xyz[0].cal, 10 * 0x10000 + 0x18000);
    EXPECT_EQ(wk->mvxy.a[0].sp, 0x10000);
    // The height goes to -0.5 and stays there: these helpers do not stop at the ground, so a pose
    // that lands has to check for it.
    EXPECT_EQ(wk->xyz[1].cal, -0x8000);
    EXPECT_EQ(wk->mvxy.a[1].sp, -0x4000);
}
