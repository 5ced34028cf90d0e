// The win and lose pose objects: the off-screen starts, character 6's
// walk-in figures, character 5's companion that releases its pose or runs
// to the loser, character 18's look-alikes that scatter with the special
// challenger's picture, and character 10's streak cats.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/presentation/win_objects.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/sound/sound_se.h"
#include "anim_fixture.h"
#include "fight_log_on.h"
#include "fresh_boot.h"
#include "stage_camera.h"
#include "tools/disc/pose_object_set.h"
#include "neutral_fixture.h"

namespace {

// Spawns the pose objects from a posed fighter, runs their effect list frame by frame and checks
// where they start, which steps and animations they pass through and where they end. The fixture
// stands two fighters on either side of a camera centred at 600, which makes the screen edges 408
// and 792; the expected positions are worked out from these numbers. Objects are found by walking
// an effect list for their id, list 4 for most and list 3 for the look-alikes. Global flags such
// as Perfect_Flag and Win_Record decide whether some objects appear, so they must be set before
// the spawn.
constexpr s16 kScreenCentre = 600, kScreenLeft = kScreenCentre - 192, kScreenRight = kScreenCentre + 192;
// The ids that works() looks for in the effect lists. Effects with plain numbers, such as 30 or
// 82, are looked up by the number itself.
constexpr s16 kL3 = 213, kL6 = 216, kM2 = 222, kC1 = 121;

// The winner's own tables for the look-alikes: table 0's walk (2), stop
// (11, ending on 255) and stand (0); table 9's leap (39) with its take-off
// on type 1 and its turn away on type 2.

std::string ownTables() {
    std::string t = "table 0\n";
    // An animation's number is its position in the table, so the unused places are filled with a
    // plain loop to bring the stop to 11, and below the leap to 39.
    for (int i = 0; i <= 11; ++i) t += "anim a" + std::to_string(i) + " " + (i == 11 ? neutral_fixture::kEnds : neutral_fixture::kLoop);
    t += "table 9\n";
    for (int i = 0; i <= 39; ++i)
        t += "anim b" + std::to_string(i) + " " +
             (i == 39 ? "2\nframe ctr=3 cg=1\nframe ctr=2 cg=2 type=1\nframe ctr=6 cg=3\nframe ctr=2 cg=4 type=2\n"
                        "frame ctr=8 cg=5\ncmd comm_end 0 0 5\n"
                      : neutral_fixture::kLoop);
    return t;
}

}  // namespace

// Two fighters and an empty effect pool. Cases inside one test call effect_work_init() again, so
// that an object of the previous case is not found in place of the new one.
class PoseObjects : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        resetGameRecords();
        njdp2d_init();
        No_Trans = 1;
        copy_char_base_data();
        effect_work_init();
        camera_at(kScreenCentre);
        // Side 0 stands at 560 facing right and side 1 at 700 facing left, each the other's
        // target. Depth and priority are 40 for both, so an object's expected depth of 28 means 12
        // less than its owner's.
        for (s16 s = 0; s < 2; ++s) {
            WORK& f = plw[s].wu;
            f.id = s;
            f.work_id = 1;
            f.rl_flag = static_cast<s8>(s == 0);
            f.target_adrs = &plw[s ^ 1].wu;
            f.my_col_mode = 0x2000;
            // 0 for side 0 and 16 for side 1; colour codes expected further down, such as 16 *
            // side + 6, build on this.
            f.my_col_code = static_cast<s16>(16 * s);
            f.my_family = 1;
            f.my_priority = 40;
            f.position_z = 40;
            f.my_mts = 7;
            place(f, s == 0 ? 560 : 700, 0);
        }
        Perfect_Flag = 0;
        Appear_Kv = 0;
        Win_Record[0] = Win_Record[1] = 0;
        sound_se_calls = SoundSeCalls{};
    }
    // The flags are global and would let later tests spawn look-alikes or cats they did not ask
    // for.
    void TearDown() override {
        Perfect_Flag = 0;
        Appear_Kv = 0;
        Win_Record[0] = Win_Record[1] = 0;
        Game_pause = 0;
        No_Trans = 0;
        AnimTest::TearDown();
    }
    static WORK& w(s16 side) { return plw[side].wu; }
    static void place(WORK& wk, s16 x, s16 y) {
        xy_set_pos(wk.xyz[0], x);
        xy_set_pos(wk.xyz[1], y);
    }
    static s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
    static s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
    // Gathers the matching works in list order, which the look-alike tests rely on to pair a work
    // with its table row. The pointers lead into the effect pool, so after an object has ended its
    // id must be checked before the rest is read.
    static std::vector<WORK*> works(s16 id, s16 list = 4) {
        std::vector<WORK*> out;
        walk_effect_list(list, false, [&](WORK* wk) {
            if (wk->id == id) out.push_back(wk);
            // Returning true keeps the walk going to the end of the list.
            return true;
        });
        return out;
    }
    static WORK* only(s16 id, s16 list = 4) {
        const auto all = works(id, list);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // Callers test for null themselves before using the result.
        EXPECT_EQ(all.size(), 1u) << id;
        return all.empty() ? nullptr : all[0];
    }
    // Runs list `list` until `done` holds: the frames it took, -1 past `limit`.
    static int until(const std::function<bool()>& done, s16 list = 4, int limit = 600) {
        // The condition is tested before each move, so the result is the number of moves made, and
        // 0 means that it held already.
        for (int i = 0; i <= limit; ++i) {
            if (done()) return i;
            move_effect_work(list);
        }
        return -1;
    }
    // The winner on the look-alikes' set of its own (ownTables): the object
    // work that installed it.
    WORK* ownSet(WORK& winner) {
        install(ownTables(), 11);
        WORK* own = object(11);
        winner.charset_id = own->charset_id;
        winner.charset_summary = own->charset_summary;
        // Table 0 holds the walk, stop and stand, table 9 the leap. The look-alikes take both from
        // the winner, so they must be in place before the spawn.
        winner.char_table[0] = own->char_table[0];
        winner.char_table[9] = own->char_table[9];
        return own;
    }
    static bool allStand(const std::vector<WORK*>& all) {
        // Step 3 is the stand. An empty list would pass as well, so callers first check that there
        // are six.
        for (const WORK* wk : all)
            if (wk->routine_no[2] != 3) return false;
        return true;
    }
    // The next random_16() gives v.
    static void nextDraw(s16 v) {
        for (s16 i = 0; i < 64; ++i)
            if (random_tbl_16[i] == v) {
                // A draw moves the index on before it reads, so the index is set one place early,
                // wrapping round: for a value found at 0 it becomes 63. A value that is not in the
                // table leaves the index as it was.
                Random_ix16 = static_cast<s16>((i + 63) & 63);
                return;
            }
    }
};

TEST_F(PoseObjects, OffScreenBehindAndInFrontTakeTheEdgeOrTwoHundredFiftySixFromAFighterPastTheCentre) {
    // Facing right, behind is normally 408 - 32 = 376 and in front 792 + 32 = 824. From 640, right
    // of the centre, the front moves out to 896; from 500 the back moves out to 244. At exactly
    // 600 both edges hold, and facing left mirrors it all.
    const struct Case {
        s8 rl;
        s16 x, behind, front;
    } cases[] = {
        {1, 600, kScreenLeft - 32, kScreenRight + 32}, {1, 640, kScreenLeft - 32, 640 + 256}, {1, 500, 500 - 256, kScreenRight + 32},
        {0, 600, kScreenRight + 32, kScreenLeft - 32}, {0, 700, 700 + 256, kScreenLeft - 32}, {0, 500, kScreenRight + 32, 500 - 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << int{c.rl} << " at " << c.x);
        w(0).rl_flag = c.rl;
        place(w(0), c.x, 0);
        EXPECT_EQ(pose_offscreen_behind(&w(0)), c.behind);
        EXPECT_EQ(pose_offscreen_front(&w(0)), c.front);
    }
}

TEST_F(PoseObjects, WalkInFiguresComeFromBehindToTheirMarkThenStepTheirShadowAsideOnce) {
    // Targets are measured from the winner at 560 for effects 30 and 31, 32 behind and 80 in
    // front, but from the opponent for 32: 700 - 144 = 556. Effect 30 facing right covers 304 to
    // 528 in 80 frames.
    const struct Case {
        s16 number;
        s8 rl;
        s16 start, target, y, depth, frames, kage_hy, pose, hop;
    } cases[] = {
        // Side 0 at 560 stands left of the centre: facing right, it is past
        // it on the side it turns its back to.
        {30, 1, 560 - 256, 528, -12, 28, 80, -10, 2, -4},
        {31, 1, 560 - 256, 640, -12, 28, 120, -10, 3, 4},
        {32, 1, 560 - 256, 700 - 144, -4, 36, 120, -4, 5, -8},
        {30, 0, kScreenRight + 32, 592, -12, 28, 80, -10, 2, -4},
        {32, 0, kScreenRight + 32, 700 + 144, -4, 36, 120, -4, 5, -8},
    };
    // Indexed by the effect number less 30.
    s32 (*const spawn[3])(WORK*) = {effect_30_init, effect_31_init, effect_32_init};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.number << " facing " << int{c.rl});
        effect_work_init();
        w(0).rl_flag = c.rl;
        ASSERT_EQ(spawn[c.number - 30](&w(0)), 0);
        WORK* wk = only(c.number);
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(X(wk), c.start);
        EXPECT_EQ(Y(wk), c.y);
        EXPECT_EQ(wk->position_z, c.depth);
        EXPECT_EQ(wk->my_priority, c.depth);
        EXPECT_EQ(wk->rl_flag, c.rl);
        EXPECT_EQ(wk->my_col_code, 1);
        EXPECT_EQ(wk->my_col_mode, 0x2000);
        // Effect 30 goes by the winner alone and has no target; the other two keep the opponent.
        EXPECT_EQ(wk->target_adrs, c.number == 30 ? nullptr : &w(1));
        EXPECT_EQ(wk->char_table[0], _etc3_char_table);
        move_effect_work(4);
        EXPECT_EQ(wk->disp_flag, 1);
        EXPECT_EQ(wk->kage_hy, c.kage_hy);
        // Nothing moves while the game is paused.
        const s32 at = wk->xyz[0].cal;
        // The comparison uses the full position word, so even a move of less than a pixel would
        // show.
        Game_pause = 1;
        move_effect_work(4);
        Game_pause = 0;
        EXPECT_EQ(wk->xyz[0].cal, at);
        // The first move above was the set-up and the paused one did not count, so exactly the
        // walk's frames remain.
        EXPECT_EQ(until([&] { return wk->routine_no[0] == 2; }), c.frames);
        EXPECT_EQ(X(wk), c.target);
        EXPECT_EQ(wk->char_index, 1);
        ASSERT_GE(until([&] { return wk->routine_no[0] == 3; }), 0);
        EXPECT_EQ(wk->char_index, c.pose);
        // The shadow's step comes from a frame of the pose animation, so it is waited for, within
        // 60 frames.
        ASSERT_GE(until([&] { return wk->kage_hx != 0; }, 4, 60), 0);
        EXPECT_EQ(wk->kage_hx, c.hop);
        // The frame's type is back to 0 once it has been acted on; left standing, it would move
        // the shadow again in the next frame.
        EXPECT_EQ(wk->cg_type, 0);
        for (int i = 0; i < 200; ++i) move_effect_work(4);
        // Still a single step after 200 frames of the looping pose: a second one would make -4
        // into -8.
        EXPECT_EQ(wk->kage_hx, c.hop);
        EXPECT_EQ(wk->routine_no[0], 3);
        EXPECT_EQ(X(wk), c.target);
    }
}

TEST_F(PoseObjects, FigureL6ComesFromTheFrontOrFromBehindAndEndsOnItsOwnPose) {
    // Type 1 comes from the front and stops 96 ahead of the winner, 560 + 96 = 656. Type 0 comes
    // from behind and stops 32 behind, at 528. Facing left mirrors both.
    const struct Case {
        s16 type;
        s8 rl;
        s16 start, target, frames, last;
    } cases[] = {
        {1, 1, kScreenRight + 32, 656, 120, 59},
        {1, 0, kScreenLeft - 32, 464, 120, 59},
        {0, 1, 560 - 256, 528, 80, 52},
        {0, 0, kScreenRight + 32, 592, 80, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " facing " << int{c.rl});
        effect_work_init();
        w(0).rl_flag = c.rl;
        ASSERT_EQ(effect_L6_init(&w(0), c.type), 0);
        WORK* wk = only(kL6);
        ASSERT_NE(wk, nullptr);
        // The speed's division remainder already moved it up to a pixel.
        EXPECT_LE(std::abs(X(wk) - c.start), 1);
        // Coming from the front it has to face against the winner in order to walk towards it.
        EXPECT_EQ(wk->rl_flag, c.type ? !c.rl : c.rl);
        EXPECT_EQ(wk->char_table[1], _etc_char_table);
        // One more than the walk, because here the set-up move is counted too.
        EXPECT_EQ(until([&] { return wk->routine_no[1] == 2; }), c.frames + 1);
        EXPECT_EQ(X(wk), c.target);
        ASSERT_GE(until([&] { return wk->routine_no[1] == 3; }), 0);
        EXPECT_EQ(wk->now_koc, 1);
        EXPECT_EQ(wk->char_index, c.last);
        // It stays there; any other step frees it.
        for (int i = 0; i < 100; ++i) move_effect_work(4);
        EXPECT_EQ(works(kL6).size(), 1u);
        // Forces a step other than the resting one, to see that the object leaves the list.
        wk->routine_no[0] = 1;
        move_effect_work(4);
        EXPECT_TRUE(works(kL6).empty());
    }
}

TEST_F(PoseObjects, CharacterFivesCompanionRunsInFromTheFrontCallsOutAndReleasesThePose) {
    // Goals follow the winner's facing: 560 + 56 = 616 for side 0 and 700 - 56 = 644 for side 1.
    // Side 1's sound code lies 768 above side 0's.
    const struct Case {
        s16 number, side;
        s16 start, goal, first, arrived, sound;
    } cases[] = {
        // 82 stops 56 in front of the winner, 83 runs to the winner itself.
        {82, 0, kScreenRight + 32, 616, 33, 42, 350},
        {83, 0, kScreenRight + 32, 560, 34, 35, 350},
        {82, 1, kScreenLeft - 32, 644, 33, 42, 768 + 350},
        {83, 1, kScreenLeft - 32, 700, 34, 35, 768 + 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.number << " side " << c.side);
        effect_work_init();
        sound_se_calls = SoundSeCalls{};
        WORK& f = w(c.side);
        // The companion reports to its owner through this word. It is cleared first, so the 9
        // found later can only come from this run.
        f.cmwk[1] = 0;
        ASSERT_EQ((c.number == 82 ? effect_82_init : effect_83_init)(&f), 0);
        WORK* wk = only(c.number);
        ASSERT_NE(wk, nullptr);
        // The lists hand out WORK pointers; the owner's side is kept in the EFF_WORK around it.
        EXPECT_EQ(reinterpret_cast<EFF_WORK*>(wk)->master_id, c.side);
        EXPECT_EQ(X(wk), c.start);
        EXPECT_EQ(Y(wk), -12);
        EXPECT_EQ(wk->my_priority, 28);
        EXPECT_EQ(wk->position_z, 16);
        EXPECT_EQ(wk->my_col_code, 16 * c.side + 6);
        EXPECT_EQ(wk->char_table[0], _etc2_char_table);
        move_effect_work(4);
        EXPECT_EQ(wk->kage_flag, 1);
        EXPECT_EQ(wk->char_index, c.first);
        ASSERT_GE(until([&] { return wk->routine_no[0] == 2; }), 0);
        // The call comes while still running, once the winner is less than 113 away.
        EXPECT_LT(std::abs(X(wk) - X(&f)), 113);
        EXPECT_EQ(sound_se_calls.count, 1u);
        EXPECT_EQ(sound_se_calls.code, c.sound);
        // Calling out does not release the pose yet; the 9 is written when the companion reaches
        // its goal.
        EXPECT_EQ(f.cmwk[1], 0);
        ASSERT_GE(until([&] { return wk->routine_no[0] == 3; }), 0);
        EXPECT_EQ(f.cmwk[1], 9);
        EXPECT_EQ(X(wk), c.goal);
        EXPECT_EQ(wk->char_index, c.arrived);
        for (int i = 0; i < 100; ++i) move_effect_work(4);
        EXPECT_EQ(wk->routine_no[0], 3);
        EXPECT_EQ(works(c.number).size(), 1u);
    }
}

TEST_F(PoseObjects, TheDefeatCompanionAimsAtALyingLoserOrSeventyFourInFrontOfAStandingOne) {
    // The loser is side 1 at 700. Animation 67 is the lying one, and the goal is the loser itself;
    // for 5, a standing one, it is 74 in front: 626 facing left, 774 facing right.
    const struct Case {
        s8 rl;
        s16 anim, start, goal, last;
    } cases[] = {
        {0, 67, kScreenLeft - 16, 700, 37},
        {0, 5, kScreenLeft - 16, 626, 38},
        {1, 67, kScreenRight + 16, 700, 37},
        {1, 5, kScreenRight + 16, 774, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << int{c.rl} << " animation " << c.anim);
        effect_work_init();
        sound_se_calls = SoundSeCalls{};
        WORK& loser = w(1);
        loser.rl_flag = c.rl;
        // The loser's current animation is what chooses between the two goals, so it has to be set
        // before the spawn.
        loser.char_index = c.anim;
        ASSERT_EQ(effect_C1_init(&loser), 0);
        WORK* wk = only(kC1);
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(X(wk), c.start);
        EXPECT_EQ(Y(wk), -16);
        EXPECT_EQ(wk->char_index, 36);
        ASSERT_GE(until([&] { return wk->routine_no[0] == 2; }), 0);
        // This companion calls from farther away than the winner's, at less than 145.
        EXPECT_LT(std::abs(X(wk) - 700), 145);
        EXPECT_EQ(sound_se_calls.code, 768 + 350);
        ASSERT_GE(until([&] { return wk->routine_no[0] == 3; }), 0);
        EXPECT_EQ(X(wk), c.goal);
        EXPECT_EQ(wk->char_index, c.last);
    }
}

TEST_F(PoseObjects, LookAlikesNeedAPerfectWinAndTakeTheirRowsPlaces) {
    // Without a perfect win the spawn still returns 0: nothing made is not an error.
    EXPECT_EQ(effect_L3_init(&w(0)), 0);
    EXPECT_TRUE(works(kL3, 3).empty());

    const WORK* own = ownSet(w(1));
    Perfect_Flag = 1;
    // Side 1 wins over side 0 at 560.
    ASSERT_EQ(effect_L3_init(&w(1)), 0);
    const auto all = works(kL3, 3);
    ASSERT_EQ(all.size(), 6u);
    for (s16 row = 0; row < 6; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        // A row gives the start as an offset from the screen centre, the height, the depth offset,
        // the facing, the shadow and the mark as an offset from the loser at 560. Its last value
        // used here is the first step.
        const s16* r = effl3_data_tbl[row];
        WORK* wk = all[row];
        EXPECT_EQ(wk->type, row);
        EXPECT_EQ(wk->disp_flag, 0);
        EXPECT_EQ(X(wk), kScreenCentre + r[0]);
        EXPECT_EQ(Y(wk), r[1]);
        EXPECT_EQ(wk->position_z, 40 + r[2]);
        // The shadow's priority is five above the object's depth.
        EXPECT_EQ(wk->kage_prio, 45 + r[2]);
        EXPECT_EQ(wk->rl_flag, r[3]);
        EXPECT_EQ(wk->kage_char, r[4]);
        // The mark the figure walks to is kept in old_rno[0] and is read again below, when the
        // figures have stopped.
        EXPECT_EQ(wk->old_rno[0], 560 + r[5]);
        EXPECT_EQ(wk->routine_no[1], r[7]);
        EXPECT_EQ(wk->my_col_code, 8);
        EXPECT_EQ(wk->my_mts, 7);
        EXPECT_EQ(wk->char_table[9], own->char_table[9]);
    }
    // Row 4 drops in on its own animation, the others walk in on the winner's.
    move_effect_work(3);
    for (WORK* wk : all) {
        // now_koc is the table in use: row 4 starts on the shared table 1, the others on the
        // winner's table 0.
        EXPECT_EQ(wk->now_koc, wk->type == 4 ? 1 : 0) << int{wk->type};
        EXPECT_EQ(wk->char_index, wk->type == 4 ? 49 : 2) << int{wk->type};
    }
    // All come to stand, walking past their marks or dropping below the floor.
    ASSERT_GE(until([&] { return allStand(all); }, 3), 0);
    for (WORK* wk : all) {
        SCOPED_TRACE(testing::Message() << "row " << int{wk->type});
        EXPECT_EQ(wk->disp_flag, 1);
        EXPECT_EQ(wk->now_koc, 0);
        EXPECT_EQ(wk->char_index, 0);
        if (wk->type == 4) {
            EXPECT_LT(Y(wk), 2);
        } else if (wk->rl_flag) {
            // Facing right the figure must have passed its mark, not merely reached it; facing
            // left the comparison turns round.
            EXPECT_GT(X(wk), wk->old_rno[0]);
        } else {
            EXPECT_LT(X(wk), wk->old_rno[0]);
        }
    }
    // Standing has no time limit. Without the challenger's picture the six stay where they are.
    for (int i = 0; i < 200; ++i) move_effect_work(3);
    EXPECT_EQ(works(kL3, 3).size(), 6u);
}

TEST_F(PoseObjects, LookAlikesScatterOnTheChallengersPictureAfterDelaysOfTheirDrawsTakenAndSeven) {
    ownSet(w(0));
    Perfect_Flag = 1;
    ASSERT_EQ(effect_L3_init(&w(0)), 0);
    const auto all = works(kL3, 3);
    ASSERT_EQ(all.size(), 6u);
    ASSERT_GE(until([&] { return allStand(all); }, 3), 0);
    // Set once all six stand, since the scatter begins from there. One move takes them to step 2,
    // and the draws come in the move after.
    Appear_Kv = 1;
    move_effect_work(3);
    for (WORK* wk : all) EXPECT_EQ(wk->routine_no[1], 2);
    // The six draws, in list order; a draw of 8 or more lies past the
    // table's eight delays and takes its low three bits.
    nextDraw(13);
    // Saved before the move, because the six draws advance the index. The k-th draw is then read
    // back at from + 1 + k, wrapping at 64.
    const s16 from = Random_ix16;
    move_effect_work(3);
    bool past = false;
    for (s16 k = 0; k < 6; ++k) {
        const s16 draw = random_tbl_16[(from + 1 + k) & 63];
        past |= draw >= 8;
        // The first draw is 13, and 13 & 7 = 5 picks the sixth delay.
        EXPECT_EQ(all[k]->old_rno[4], effl3_wait_timer[draw & 7]) << k;
        // Even or odd place in the list decides the way out, and old_rno[3] keeps it for the end
        // of the delay.
        EXPECT_EQ(all[k]->old_rno[3], k & 1) << k;
    }
    // Makes sure that a draw past the table was really among the six; the 13 set above provides
    // one.
    EXPECT_TRUE(past);
    // The odd rows leap away on the winner's own leap, the even ones vanish,
    // each once its delay is over.
    std::vector<int> started(6, -1);
    for (int i = 0; i < 80; ++i) {
        move_effect_work(3);
        for (s16 k = 0; k < 6; ++k) {
            WORK* wk = all[k];
            // Skips figures already noted, works whose id shows they are no longer look-alikes,
            // and those still waiting. What remains is the first frame of a figure's exit.
            if (started[k] >= 0 || wk->id != kL3 || wk->routine_no[4] == 0) continue;
            started[k] = i;
            EXPECT_EQ(wk->now_koc, k & 1 ? 9 : 1) << k;
            EXPECT_EQ(wk->char_index, k & 1 ? 39 : 94) << k;
        }
    }
    for (s16 k = 0; k < 6; ++k) {
        const s16 draw = random_tbl_16[(from + 1 + k) & 63];
        // The frame noted must equal the delay itself: with a delay of 0 the exit would begin in
        // the loop's first move.
        EXPECT_EQ(started[k], effl3_wait_timer[draw & 7]) << k;
    }
    EXPECT_GE(until([] { return works(kL3, 3).empty(); }, 3, 300), 0);
}

TEST_F(PoseObjects, AFullPoolKeepsTheLookAlikesMadeSoFar) {
    Perfect_Flag = 1;
    while (frwctr > 3) pull_effect_work(7);
    // Three places are free, so three figures are made and the fourth fails. The -1 therefore does
    // not mean that nothing was spawned.
    EXPECT_EQ(effect_L3_init(&w(0)), -1);
    EXPECT_EQ(works(kL3, 3).size(), 3u);
    // The three figures used up the pool, so the single objects now fail outright.
    for (s32 (*spawn)(WORK*) : {effect_30_init, effect_82_init, effect_C1_init}) EXPECT_EQ(spawn(&w(0)), -1);
    EXPECT_EQ(effect_L6_init(&w(0), 0), -1);
}

TEST_F(PoseObjects, StreakCatsNeedThreeWinsForTheCatBesideAndFourForTheOneThatComes) {
    const struct Case {
        s16 type;
        u16 streak;
        bool spawns;
        bool script = false;  // through the animation scripts' entry 56
    } cases[] = {
        {0, 2, false}, {0, 3, true}, {1, 3, false}, {1, 4, true},
        {0x100, 3, true, true}, {0x101, 3, false, true}, {0x101, 4, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " streak " << c.streak);
        effect_work_init();
        Win_Record[1] = c.streak;
        Win_Record[0] = 9;  // the other side's streak counts for nothing
        // The script entry is given types with 0x100 added; the low byte is the cat's type, so
        // 0x101 needs four wins just as 1 does.
        const s32 r = c.script ? effinitjptbl[56](&w(1), c.type) : effect_M2_init(&w(1), c.type);
        EXPECT_EQ(r, 0);
        const auto cats = works(kM2);
        ASSERT_EQ(cats.size(), c.spawns ? 1u : 0u);
        if (c.spawns) {
            EXPECT_EQ(cats[0]->type, c.type & 0xFF);
        }
    }
}

TEST_F(PoseObjects, TheCatBesideTheFighterLeavesTurnedRoundOnlyInVariantTwo) {
    for (const s16 variant : {0, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "variant " << variant);
        effect_work_init();
        Win_Record[0] = 3;
        ASSERT_EQ(effect_M2_init(&w(0), 0), 0);
        WORK* wk = only(kM2);
        ASSERT_NE(wk, nullptr);
        // Set after the spawn, because the cat draws its variant in its first move and not when it
        // is made.
        nextDraw(variant);
        move_effect_work(4);
        EXPECT_EQ(wk->old_rno[0], variant);
        move_effect_work(4);
        // The second move places it, 60 behind the fighter at 560 and 27 deeper than its 40.
        EXPECT_EQ(X(wk), 500);
        EXPECT_EQ(Y(wk), 7);
        EXPECT_EQ(wk->position_z, 67);
        EXPECT_EQ(wk->char_index, effm2_char_tbl[variant]);
        ASSERT_GE(until([&] { return wk->routine_no[1] == 2; }), 0);
        // Variant 2 turns the cat round, and its speed must change sign with the facing or it
        // would run backwards.
        const s8 facing = variant == 2 ? 0 : 1;
        EXPECT_EQ(wk->rl_flag, facing);
        EXPECT_EQ(wk->char_index, 26);
        EXPECT_EQ(wk->mvxy.a[0].sp, facing ? 0x2C000 : -0x2C000);
        EXPECT_GE(until([] { return works(kM2).empty(); }, 4, 400), 0);
    }
}

TEST_F(PoseObjects, TheCatThatComesRunsFromFarAndWalksFromNearThenSits) {
    // The distance from the start decides the pace. Facing right at 700 the cat starts at 360 and
    // has 340 to go, so it runs; at 560 it has 200 and walks at the lower speed. The left-facing
    // cases have the same distances.
    const struct Case {
        s8 rl;
        s16 x, start, anim;
        s32 speed;
    } cases[] = {
        {1, 700, kScreenLeft - 48, 26, 0x2C000}, {1, 560, kScreenLeft - 48, 27, 0x18000},
        {0, 500, kScreenRight + 48, 26, -0x2C000}, {0, 640, kScreenRight + 48, 27, -0x18000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << int{c.rl} << " at " << c.x);
        effect_work_init();
        Win_Record[0] = 4;
        w(0).rl_flag = c.rl;
        place(w(0), c.x, 0);
        ASSERT_EQ(effect_M2_init(&w(0), 1), 0);
        WORK* wk = only(kM2);
        ASSERT_NE(wk, nullptr);
        move_effect_work(4);
        move_effect_work(4);
        EXPECT_EQ(X(wk), c.start);
        EXPECT_EQ(wk->position_z, 70);
        EXPECT_EQ(wk->char_index, c.anim);
        EXPECT_EQ(wk->mvxy.a[0].sp, c.speed);
        ASSERT_GE(until([&] { return wk->routine_no[1] == 2; }), 0);
        // It stops short, less than 48 from the fighter, and passes through animation 51 before it
        // sits on 28.
        EXPECT_LT(std::abs(X(wk) - c.x), 48);
        EXPECT_EQ(wk->char_index, 51);
        ASSERT_GE(until([&] { return wk->routine_no[1] == 3; }), 0);
        EXPECT_EQ(wk->char_index, 28);
        for (int i = 0; i < 100; ++i) move_effect_work(4);
        EXPECT_EQ(works(kM2).size(), 1u);
    }
}

TEST_F(PoseObjects, EachSpawnLogsThePoseObjectAndItsOwnersSide) {
    // Logging must be on before the spawns, since the lines are written as the objects are made.
    FightLogOn log;
    Perfect_Flag = 1;
    Win_Record[1] = 4;
    EXPECT_EQ(effect_82_init(&w(1)), 0);
    EXPECT_EQ(effect_L3_init(&w(0)), 0);
    EXPECT_EQ(effect_M2_init(&w(1), 1), 0);
    EXPECT_EQ(effect_M2_init(&w(0), 1), 0);  // no streak: nothing, no line
    const auto out = hostTakeTestOutput();
    // Four calls give three lines. The look-alikes are six objects but log once, and the cat
    // refused for want of a streak logs nothing.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_NE(out[0].find(" pose-object 82 1"), std::string::npos) << out[0];
    EXPECT_NE(out[1].find(" pose-object L3 0"), std::string::npos) << out[1];
    EXPECT_NE(out[2].find(" pose-object M2 1"), std::string::npos) << out[2];
}

TEST_F(PoseObjects, TheDiscSetHasEachAnimationOnceWithTheFrameTypesItsObjectReads) {
    std::set<std::pair<std::string, u32>> seen;
    // The set's insert reports whether the pair of table and animation was new, so a repeated
    // animation fails here and is named.
    for (const disc::DrawnAnimation& d : disc::drawnAnimations())
        EXPECT_TRUE(seen.insert({d.table, d.animation}).second) << d.table << " " << d.animation;
    // The walk-in poses step aside on type 10 once, before their loop.
    for (const disc::DrawnAnimation& d : disc::poseObjectAnimations()) {
        // Made a string so that the comparison goes by the text and not by the pointer.
        const std::string t = d.table;
        if (t != "_etc3_char_table") continue;
        ASSERT_EQ(d.frames.size(), 4u);
        EXPECT_EQ(d.frames[1].type, disc::kPoseStepType);
        // The loop returns to frame 2, past the stepping frame 1. Looping from 1 or earlier would
        // move the shadow on each pass, which the walk-in test rules out.
        EXPECT_EQ(d.loop_from, 2u);
    }
}
