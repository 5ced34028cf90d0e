// The entrance props: the creature that bolts when its fighter lands near
// it, the burst between two fighters, the bird that leaps off on its
// fighter's hand-over frame, the prop that copies its fighter's frames and
// is thrown, the companion's handshake and the six look-alikes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/presentation/entrance_props.h"
#include "entrance_fixture.h"
#include "tools/disc/builtin_tables.h"
#include "tools/disc/entrance_set.h"
#include "fixed_point.h"

namespace {

// Steps the entrance props pass by pass and checks their placing, their triggers and their end.
// Each test spawns a prop for a fighter, finds its work by run list and effect number, and
// advances it with move_effect_work or runUntil. The props read their owner's state as they run,
// so the tests write positions, routine numbers or cmwk between passes, and the order of writes
// and passes is part of what is tested. The constants are effect numbers as the spawners name
// them: C8 is 128, M1 is 221 and M7 is 227.
constexpr s16 kCreature = 46, kBurst = 86, kBird = 97, kProp = 128, kCompanion = 221, kLookAlike = 227;

// The pattern frame `k` of a built-in animation shows, as the disc draws it.
u32 framePattern(const char* table, u32 animation, u32 k) {
    // The result is 0 both when no animation matches and when k lies past its frames, so a missing
    // frame shows up as a wrong pattern in the comparison.
    for (const disc::DrawnAnimation& d : disc::drawnAnimations())
        if (std::strcmp(d.table, table) == 0 && d.animation == animation && k < d.frames.size())
            return d.frames[k].pattern;
    return 0;
}

class EntrancePropsTest : public EntranceTest {};

TEST_F(EntrancePropsTest, TheCreatureStartsBesideTheCentreOnTheOwnersSide) {
    for (s16 side : {0, 1}) {
        SCOPED_TRACE(side);
        effect_work_init();
        ASSERT_EQ(effect_46_init(&fighter(side)), 0);
        WORK* wk = only(4, kCreature);
        ASSERT_NE(wk, nullptr);
        // The start and the two motion values below change sign with the side: side 0 starts 112
        // left of the centre and later runs further left, side 1 does the opposite.
        EXPECT_EQ(X(wk), side == 0 ? kCentre - 112 : kCentre + 112);
        EXPECT_EQ(wk->mvxy.a[0].sp, side == 0 ? -5 * kOne : 5 * kOne);
        EXPECT_EQ(wk->mvxy.d[0].sp, side == 0 ? -kOne / 2 : kOne / 2);
        EXPECT_EQ(Y(wk), -12);
        // old_rno[0] keeps the creature's floor height, here equal to its starting height. The
        // bolting test changes this field to move the floor.
        EXPECT_EQ(wk->old_rno[0], -12);
        EXPECT_EQ(wk->my_priority, 28);
        EXPECT_EQ(wk->position_z, 16);
        EXPECT_EQ(wk->my_col_code, fighter(side).my_col_code + 6);
        EXPECT_EQ(wk->char_table[0], _etc2_char_table);
        EXPECT_EQ(reinterpret_cast<EFF_WORK*>(wk)->master_id, side);
    }
}

// Both limits are inclusive and hold in either direction: 48 bolts and 49 does not, 80 bolts and
// 81 does not. The last case is near enough across but too far down, so both distances must fit.
TEST_F(EntrancePropsTest, TheCreatureBoltsOnlyWithin48AcrossAnd80Up) {
    const struct Case {
        s16 dx, dy;
        bool bolts;
    } cases[] = {{48, 0, true}, {-48, 0, true}, {49, 0, false}, {-49, 0, false},
                 {0, 80, true}, {0, -80, true}, {0, 81, false}, {10, -81, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
        effect_work_init();
        ASSERT_EQ(effect_46_init(&fighter(0)), 0);
        WORK* wk = only(4, kCreature);
        move_effect_work(4);  // shown, sitting
        // The fighter is placed relative to the creature and not to the stage, so the case's
        // numbers are the exact distances compared.
        place(fighter(0), static_cast<s16>(X(wk) + c.dx), static_cast<s16>(Y(wk) + c.dy));
        move_effect_work(4);
        EXPECT_EQ(wk->routine_no[1], c.bolts ? 1 : 0);
        if (c.bolts) {
            // Either of two startle animations may be picked, so the test accepts both. 43 is the
            // sitting one, which must go on when the creature stays.
            EXPECT_TRUE(wk->char_index == 44 || wk->char_index == 45) << wk->char_index;
        } else {
            EXPECT_EQ(wk->char_index, 43);
        }
    }
}

TEST_F(EntrancePropsTest, TheBoltingCreatureWaitsForAMarkedFrameAndRisesOnlyFromItsFloorUp) {
    for (s16 lift : {0, 1}) {
        SCOPED_TRACE(lift);
        effect_work_init();
        ASSERT_EQ(effect_46_init(&fighter(0)), 0);
        WORK* wk = only(4, kCreature);
        move_effect_work(4);
        place(fighter(0), X(wk), Y(wk));
        // A floor above it: it is below its floor from the start.
        wk->old_rno[0] = static_cast<s16>(wk->old_rno[0] + lift);
        const s16 x0 = X(wk), y0 = Y(wk);
        // The creature must not move sideways until routine_no[1] reaches 2. That step waits for a
        // frame whose type is not 0, which is checked once the run has begun.
        const int started = runUntil(4, 40, [&] {
            if (wk->routine_no[1] < 2) {
                EXPECT_EQ(X(wk), x0);
            }
            return wk->routine_no[1] == 2;
        });
        // The startle shows at least one frame of type 0 before the run.
        ASSERT_GT(started, 2);
        EXPECT_NE(wk->cg_type, 0);
        s16 top = y0;
        const int gone = runUntil(4, 200, [&] {
            // The list is looked at first, so the position is read only while the creature still
            // holds its slot.
            if (works(4, kCreature).empty()) return true;
            top = std::max(top, Y(wk));
            EXPECT_LT(X(wk), x0);
            return false;
        });
        EXPECT_GT(gone, 0);
        // With the floor one pixel above it, the creature never gets higher than its start. With
        // the floor at its own height it rises by more than 8 pixels before it is gone.
        if (lift) {
            EXPECT_EQ(top, y0);
        } else {
            EXPECT_GT(top, y0 + 8);
        }
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    }
}

TEST_F(EntrancePropsTest, TheBurstPlaysOnceBetweenTheFightersAndATypePastTheRowsTakesNothing) {
    // Fighters at 400 and 701 have their middle at 550 once the half is dropped. Heights 10 and 30
    // give 20, to which the burst adds 92.
    fighter(0).position_x = 400;
    fighter(1).position_x = 701;
    fighter(0).position_y = 10;
    fighter(1).position_y = 30;
    const s16 free = frwctr;
    // Type 0 is accepted while 1 and -1 are refused, and a refusal must leave the free count as it
    // was.
    EXPECT_EQ(effect_86_init(1), -1);
    EXPECT_EQ(effect_86_init(-1), -1);
    EXPECT_EQ(frwctr, free);
    ASSERT_EQ(effect_86_init(0), 0);
    WORK* wk = only(4, kBurst);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->position_z, 10);
    EXPECT_EQ(wk->my_col_code, 8224);
    // The spawner leaves the burst at 511; the middle of the fighters is only taken in the first
    // pass. Fighters that move in between therefore still get the burst between them.
    EXPECT_EQ(X(wk), 511);
    move_effect_work(4);
    EXPECT_EQ(wk->disp_flag, 1);
    EXPECT_EQ(X(wk), 550);
    EXPECT_EQ(Y(wk), 20 + 92);
    // Frozen while logic does not run.
    Game_pause = 1;
    const u8 ctr = wk->cg_ctr;
    move_effect_work(4);
    EXPECT_EQ(wk->cg_ctr, ctr);
    Game_pause = 0;
    const int hidden = runUntil(4, 40, [&] { return wk->disp_flag == 0; });
    EXPECT_GT(hidden, 5);
    // The pass that hides the burst does not free it. One more pass gives the slot back.
    move_effect_work(4);
    EXPECT_EQ(frwctr, free);
}

// The hand-over frame is the one where the owner's routine_no[2] is 1 and routine_no[3] is 0. The
// first half lets it go by during a pause and the bird stays; the second half shows it to a
// running pass.
TEST_F(EntrancePropsTest, TheBirdReactsOnlyToAHandOverFrameOnWhichLogicRuns) {
    ASSERT_EQ(effect_97_init(&fighter(0)), 0);
    WORK* wk = only(3, kBird);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(X(wk), X(&fighter(0)) + 108);
    EXPECT_EQ(wk->rl_flag, 1);
    EXPECT_EQ(Y(wk), 40);
    EXPECT_EQ(wk->kage_char, 20);
    move_effect_work(3);
    ASSERT_EQ(wk->routine_no[0], 1);
    // The hand-over frame passes while paused, then the owner stands.
    fighter(0).routine_no[2] = 1;
    fighter(0).routine_no[3] = 0;
    Game_pause = 1;
    move_effect_work(3);
    Game_pause = 0;
    // The owner moves on before the next running pass, so no pass with logic ever sees the
    // hand-over pair. Forty more passes show that the bird does not catch up on it later.
    fighter(0).routine_no[3] = 1;
    for (int i = 0; i < 40; ++i) move_effect_work(3);
    EXPECT_EQ(wk->routine_no[0], 1);
    EXPECT_EQ(X(wk), X(&fighter(0)) + 108);

    // The first bird never left, so the pool is emptied before the second one is spawned and
    // looked up in the same list.
    effect_work_init();
    ASSERT_EQ(effect_97_init(&fighter(1)), 0);
    wk = only(3, kBird);
    move_effect_work(3);
    fighter(1).routine_no[2] = 1;
    fighter(1).routine_no[3] = 0;
    move_effect_work(3);
    fighter(1).routine_no[3] = 1;
    EXPECT_EQ(wk->routine_no[0], 2);
    const s16 x0 = X(wk);
    // After noticing the hand-over the bird waits 16 passes before it leaps, and another 16 pass
    // before it is hidden.
    EXPECT_EQ(runUntil(3, 40, [&] { return wk->routine_no[0] == 3; }), 16);
    EXPECT_EQ(wk->rl_flag, 1);  // turned from 0
    EXPECT_EQ(wk->mvxy.a[0].sp, -21 * kOne / 2);
    EXPECT_EQ(wk->mvxy.d[0].sp, -kOne / 16);
    EXPECT_EQ(wk->mvxy.a[1].sp, 29 * kOne / 2);
    EXPECT_EQ(runUntil(3, 40, [&] { return wk->disp_flag == 0; }), 16);
    EXPECT_LT(X(wk), x0 - 100);
    EXPECT_GT(Y(wk), 40 + 100);
    move_effect_work(3);
    move_effect_work(3);
    EXPECT_TRUE(works(3, kBird).empty());
}

// The cases run on one prop without a reset. A row that expects no change is measured against the
// frame left by the row before it, so reordering the rows changes what they test.
TEST_F(EntrancePropsTest, ThePropShowsTheFrameAfterItsOwnersWhileTheOwnerIsAtStepZeroOrTwo) {
    WORK& owner = fighter(0);
    ASSERT_EQ(effect_C8_init(&owner), 0);
    WORK* wk = only(2, kProp);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(X(wk), X(&owner));
    EXPECT_EQ(wk->position_z, 20);
    move_effect_work(2);
    owner.cgd_type = 2;
    const struct Case {
        s16 step, record, cgd;
        s32 shows;  // the prop's frame shown afterwards, -1 unchanged
    } cases[] = {
        {0, 1, 2, 2}, {0, 5, 2, 6}, {2, 9, 2, 10}, {1, 3, 2, -1}, {2, 3, 0, -1},
        // Past the prop's own frames it holds what it shows.
        {0, static_cast<s16>(disc::kEntrancePropFrames), 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " record " << c.record << " cgd " << c.cgd);
        owner.routine_no[3] = c.step;
        owner.cgd_type = c.cgd;
        // For cgd_type 2 the index is twice the record: record 5 gives 10, and the prop must then
        // show frame 6. The row with cgd_type 0 gets 1000 added, so its record 3 becomes 1006.
        owner.cg_ix = static_cast<s16>(c.record * 2 + 1000 * (c.cgd == 0));
        const u16 before = wk->cg_number;
        move_effect_work(2);
        if (c.shows < 0) {
            EXPECT_EQ(wk->cg_number, before);
        } else {
            EXPECT_EQ(wk->cg_number, framePattern("_etc_char_table", 12, static_cast<u32>(c.shows)));
        }
        EXPECT_EQ(wk->routine_no[0], 1);
    }
}

TEST_F(EntrancePropsTest, ThePropIsThrownFrom61PixelsBesideItsOwnerAtHeight137) {
    for (s16 side : {0, 1}) {
        SCOPED_TRACE(side);
        effect_work_init();
        WORK& owner = fighter(side);
        ASSERT_EQ(effect_C8_init(&owner), 0);
        WORK* wk = only(2, kProp);
        move_effect_work(2);
        // Step 3 of the owner starts the throw. One pass is not enough to check it: the prop is
        // expected in its state 3 after two.
        owner.routine_no[3] = 3;
        move_effect_work(2);
        move_effect_work(2);
        ASSERT_EQ(wk->routine_no[0], 3);
        EXPECT_EQ(X(wk), X(&owner) + (side == 0 ? -61 : 61));
        EXPECT_EQ(Y(wk), 137);
        EXPECT_EQ(wk->mvxy.a[0].sp, side == 0 ? -3 * kOne : 3 * kOne);
        EXPECT_EQ(wk->mvxy.d[0].sp, side == 0 ? -512 : 512);
        // This value is the same for both sides, while the two before it change sign with the
        // side.
        EXPECT_EQ(wk->mvxy.d[1].sp, -6144);
        const int hidden = runUntil(2, 100, [&] { return wk->disp_flag == 0; });
        EXPECT_GT(hidden, 40);
        // The prop is hidden only after it has dropped more than 80 pixels from its release
        // height, which puts it below 57.
        EXPECT_LT(Y(wk), 137 - 80);
        move_effect_work(2);
        move_effect_work(2);
        EXPECT_TRUE(works(2, kProp).empty());
    }
}

// The owner's cmwk[0] carries the handshake: 0 is idle, the owner writes 1 as its signal and the
// companion answers by writing 2. The owner has to set the signal itself, as the companion does
// not start on its own.
TEST_F(EntrancePropsTest, TheCompanionReactsToItsOwnersSignalAnswersTwoAndWalksOffBehind) {
    WORK& owner = fighter(1);  // faces left
    owner.cmwk[0] = 0;
    ASSERT_EQ(effect_M1_init(&owner), 0);
    WORK* wk = only(4, kCompanion);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(X(wk), X(&owner) + 64);
    EXPECT_EQ(Y(wk), -2);
    EXPECT_EQ(wk->my_col_code, owner.my_col_code + 1);
    // Fighter 1 faces left, so behind it is to the right. The companion's goal lies 32 pixels past
    // the right edge of the view, out of sight, and is kept in old_rno[1].
    const s16 exit = kCentre + kHalf + 32;
    EXPECT_EQ(wk->old_rno[1], exit);
    // Fifty passes without a signal show that the wait has no short time limit and that the
    // companion leaves the owner's flag alone.
    for (int i = 0; i < 50; ++i) move_effect_work(4);
    EXPECT_EQ(wk->routine_no[1], 0);
    EXPECT_EQ(owner.cmwk[0], 0);
    owner.cmwk[0] = 1;
    move_effect_work(4);
    EXPECT_EQ(wk->char_index, 13);
    const int answered = runUntil(4, 60, [&] { return owner.cmwk[0] == 2; });
    EXPECT_GT(answered, 20);
    EXPECT_EQ(wk->rl_flag, 1);
    const int left = runUntil(4, 80, [&] { return wk->routine_no[0] == 99; });
    EXPECT_EQ(left, 61);
    // The walk takes a fixed 61 passes and may end one pixel off its goal, so the test does not
    // ask for an exact position.
    EXPECT_LE(std::abs(X(wk) - exit), 1);
    EXPECT_EQ(wk->disp_flag, 0);
    move_effect_work(4);
    move_effect_work(4);
    EXPECT_TRUE(works(4, kCompanion).empty());
}

// Adds to the entrance fixture what the look-alikes take from the two fighters: the owner's
// animation table and the opponent's priority. 44 is the base of their depth, so a row offset of 3
// would put one at 47.
class LookAlikesTest : public EntranceTest {
protected:
    void SetUp() override {
        EntranceTest::SetUp();
        // The owner's own table 0 has a standing animation 0.
        fighter(1).char_table[0] = _etc3_char_table;
        fighter(1).charset_summary = nullptr;
        fighter(0).my_priority = 44;
    }
};

TEST_F(LookAlikesTest, SixGatherRoundTheOpponentMoveAfterTheFirstWaitAndLeaveAfterTheSecond) {
    ASSERT_EQ(effect_M7_init(&fighter(1)), 0);
    std::vector<WORK*> w = works(3, kLookAlike);
    ASSERT_EQ(w.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // As the checks below use it, a row holds the distance from the opponent, the height, the
        // depth offset, the facing, the shadow's character, and the two waits in columns 5 and 6.
        const s16* row = effm7_data_tbl[k];
        EXPECT_EQ(w[k]->disp_flag, 0);
        EXPECT_EQ(w[k]->my_col_code, 8);
        EXPECT_EQ(w[k]->position_z, 44 + row[2]);
        EXPECT_EQ(w[k]->kage_char, row[4]);
        EXPECT_EQ(w[k]->kage_prio, w[k]->position_z + 5);
        EXPECT_EQ(Y(w[k]), row[1]);
        EXPECT_EQ(w[k]->char_table[0], _etc3_char_table);
        EXPECT_EQ(w[k]->char_table[1], _etc_char_table);
        EXPECT_EQ(w[k]->my_mts, fighter(1).my_mts);
    }
    move_effect_work(3);
    const s16 ox = X(&fighter(0));  // faces right
    for (size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // They stay hidden until this first pass, which places them relative to where the opponent
        // stands at that time.
        EXPECT_EQ(w[k]->disp_flag, 1);
        EXPECT_EQ(X(w[k]), ox - effm7_data_tbl[k][0]);
        EXPECT_EQ(w[k]->rl_flag, effm7_data_tbl[k][3] ^ 1);
    }
    int moves[6] = {}, leaves[6] = {};
    // The count starts at 2 because one pass has already run, so f is the number of passes since
    // the spawn.
    for (int f = 2; f <= 120; ++f) {
        move_effect_work(3);
        for (size_t k = 0; k < 6; ++k) {
            if (!moves[k] && w[k]->routine_no[1] >= 2) moves[k] = f;
            if (!leaves[k] && w[k]->routine_no[1] >= 3) leaves[k] = f;
        }
    }
    for (size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // A wait of 10 would show as pass 12. Both waits count from the same start: the second is
        // not added to the first, so column 6 alone decides when a look-alike leaves.
        EXPECT_EQ(moves[k], effm7_data_tbl[k][5] + 2);
        EXPECT_EQ(leaves[k], effm7_data_tbl[k][6] + 2);
    }
    const int gone = runUntil(3, 300, [] { return works(3, kLookAlike).empty(); });
    EXPECT_GT(gone, 0);
}

// With three slots free the fourth look-alike is refused and the spawner returns -1, yet the three
// already made stay in the list. A caller must not read -1 as nothing having been spawned.
TEST_F(LookAlikesTest, ARefusalKeepsTheLookAlikesMadeBeforeIt) {
    leaveFree(3);
    EXPECT_EQ(effect_M7_init(&fighter(1)), -1);
    const std::vector<WORK*> w = works(3, kLookAlike);
    ASSERT_EQ(w.size(), 3u);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(w[k]->old_rno[0], effm7_data_tbl[k][5]);
    // The three look-alikes have used up the pool, so each other spawner must now refuse. The plus
    // signs turn the lambdas into plain function pointers, which gives the list a single element
    // type.
    for (const auto& spawn : {+[] { return effect_46_init(&fighter(0)); }, +[] { return effect_97_init(&fighter(0)); },
                              +[] { return effect_C8_init(&fighter(0)); }, +[] { return effect_M1_init(&fighter(0)); },
                              +[] { return effect_86_init(0); }})
        EXPECT_EQ(spawn(), -1);
}

}  // namespace
