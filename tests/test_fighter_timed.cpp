// Effects whose life follows their owner fighter: the boss's placed
// one-shots, the dust generator and its particles, the creature that walks
// in, acts and walks off, and the camera stop; rows and kinds past their
// tables spawn nothing.
#include <gtest/gtest.h>

#include <vector>

#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/effects/fighter_timed.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "console_fixture.h"
#include "kept_globals.h"
#include "records_fixture.h"

namespace {

// Texture slot that SetUp marks ready through mts_ok. The particle test later expects a drawn
// particle to carry this number in my_mts.
constexpr s16 kSlot = 14;
// The owner stands 20 to the left of the camera centre, so the creature test can tell a start
// measured from the owner from one measured from the camera.
constexpr s16 kBoundOwnerX = 300, kCameraX = 320;

class FighterTimed : public ConsoleTest {
protected:
    // The kept globals are recorded before anything here writes to them, so restore() brings back
    // the values from before the test. No_Trans and the records are not kept this way, and
    // TearDown resets them itself.
    void SetUp() override {
        ConsoleTest::SetUp();
        resetGameRecords();
        copy_char_base_data();
        kept_.keep(poison_flag);
        kept_.keep(bg_stop);
        kept_.keep(players_timer);
        kept_.keep(My_char);
        kept_.keep(Random_ix16);
        kept_.keep(Suicide);
        No_Trans = 1;
        mts_ok[kSlot].be = 1;
        effect_work_init();
        WORK& o = owner();
        o.be_flag = 1;
        o.work_id = 1;
        o.id = 0;
        o.disp_flag = 1;
        o.my_family = 2;
        o.my_col_mode = 0x4200;
        o.my_col_code = 0x2107;
        o.position_x = kBoundOwnerX;
        o.position_y = 40;
        o.position_z = 20;
        // The x place is written twice because the effects read different fields: the placed
        // animations are measured from position_x and position_y, the generator and the creature
        // from xyz.
        xy_set_pos(o.xyz[0], kBoundOwnerX);
        bg_w.bgw[1].wxy[0].disp.pos = kCameraX;
        bg_w.pos_offset = 192;
        players_timer = 0;
    }
    void TearDown() override {
        No_Trans = 0;
        Pause_Hit_Marks = 0;
        kept_.restore();
        resetGameRecords();
        ConsoleTest::TearDown();
    }
    static WORK& owner() { return plw[0].wu; }
    // Walks one list from its head through `behind` until a negative index. The result is a
    // snapshot of pointers into the pool, so a caller can run works that free themselves while it
    // loops over the vector.
    static std::vector<WORK*> works(s16 list, s16 id) {
        std::vector<WORK*> out;
        for (s16 s = head_ix[list]; s >= 0; s = effect_work(s)->behind)
            if (effect_work(s)->id == id) out.push_back(effect_work(s));
        return out;
    }
    // Gives nullptr both when no work matches and when several do, so a non-null result also
    // proves that nothing was spawned twice.
    static WORK* only(s16 list, s16 id) {
        const std::vector<WORK*> w = works(list, id);
        return w.size() == 1 ? w[0] : nullptr;
    }
    static void run(WORK* wk) { effmovejptbl[wk->id](wk); }
    // Asks the pool about the slot and not the work about its state, so the pointer can still be
    // passed after the work has been freed.
    static bool gone(WORK* wk) { return !effect_slot_taken(effect_slot_of(wk)); }
    // Runs the work until it is freed; the passes it took, or -1 past `limit`.
    static int runToEnd(WORK* wk, int limit) {
        for (int n = 1; n <= limit; ++n) {
            run(wk);
            if (gone(wk)) return n;
        }
        return -1;
    }
    // One pass of the generator and then of every particle, the fighters'
    // counter advanced as the fighter control does.
    static void generatorPass(WORK* g) {
        // The generator goes first, so a particle dropped in this pass also gets its first run in
        // it. The counter moves last, so the generator and its particles see the same frame
        // number.
        run(g);
        for (WORK* p : works(3, 169)) run(p);
        ++players_timer;
    }

    KeptGlobals kept_;
};

// ---------------------------------------------------------------------------
// Placed one-shots

TEST_F(FighterTimed, APlacedAnimationTakesItsRowByFacingAndKeepsItsFirstPlace) {
    // `row` is the kind plus one when facing right, and x, y and z are the owner's place with the
    // row's offsets applied: the first case gives 300 - 42 = 258, 40 + 10 = 50 and 20 - 1 = 19.
    // The colour 0x0107 is the owner's 0x2107 without its 0x2000 bit.
    struct Case {
        s16 kind;
        s8 rl;
        s16 row, x, y, z, animation, colour;
    } const cases[] = {
        // Facing left the kind's own row, dx subtracted.
        {5, 0, 5, kBoundOwnerX - 42, 50, 19, 97, 0x2107},
        // Facing right one row further, dx added.
        {5, 1, 6, kBoundOwnerX - 24, 40, 19, 98, 0x2107},
        // Row 38 of kind 37 keeps the colour: the kind decides, not the row.
        {37, 1, 38, kBoundOwnerX - 37, 178, 18, 108, 0x2107},
        {38, 0, 38, kBoundOwnerX + 37, 178, 18, 108, 0x0107},
        {52, 1, 53, kBoundOwnerX - 40, 184, 18, 111, 0x0107},
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: kind 37 facing right shows as
        // 371.
        SCOPED_TRACE(c.kind * 10 + c.rl);
        // Empties the pool between cases, since a work left from the case before would make only()
        // return nullptr.
        effect_work_init();
        owner().rl_flag = c.rl;
        owner().position_x = kBoundOwnerX;
        owner().position_y = 40;
        ASSERT_EQ(effect_G4_init(&owner(), c.kind), 0);
        WORK* wk = only(3, 164);
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(wk->type, c.row);
        EXPECT_EQ(wk->my_col_code, c.colour);
        // The place, the animation and the display flag are checked after the first pass; the row
        // and the colour are already set by the spawn.
        run(wk);
        EXPECT_EQ(wk->position_x, c.x);
        EXPECT_EQ(wk->position_y, c.y);
        EXPECT_EQ(wk->position_z, c.z);
        EXPECT_EQ(wk->char_index, c.animation);
        EXPECT_EQ(wk->disp_flag, 1);
        // The owner moves on; the animation stays where it began.
        owner().position_x = 0;
        owner().position_y = 0;
        run(wk);
        EXPECT_EQ(wk->position_x, c.x);
        EXPECT_EQ(wk->position_y, c.y);
        // runToEnd gives -1 when the limit is reached, so a result above zero means the animation
        // freed itself within 200 passes.
        EXPECT_GT(runToEnd(wk, 200), 0);
    }
}

TEST_F(FighterTimed, APlacedAnimationEndsHiddenAfterItsLastFrameAndFreesTwoPassesLater) {
    ASSERT_EQ(effect_G4_init(&owner(), 0), 0);
    WORK* wk = only(3, 164);
    int passes = 0;
    // The pass limit keeps an animation that never ends from hanging the test; the assertion after
    // the loop then fails instead.
    while (wk->routine_no[0] < 2 && passes < 200) {
        run(wk);
        ++passes;
    }
    ASSERT_EQ(wk->routine_no[0], 2);
    EXPECT_EQ(wk->disp_flag, 0);
    EXPECT_EQ(wk->cg_type, 255);
    // Ending takes two more passes: the first leaves the slot taken and the second gives it back.
    run(wk);
    EXPECT_FALSE(gone(wk));
    run(wk);
    EXPECT_TRUE(gone(wk));
}

// The row is checked after the facing has been added: kind 53 is a valid row facing left, but
// facing right it becomes row 54, one past the last.
TEST_F(FighterTimed, RowsAndKindsPastTheirTablesSpawnNothingAndAreLogged) {
    struct Case {
        const char* what;
        s32 (*spawn)();
        const char* logged;
    } const cases[] = {
        {"row 54", [] { owner().rl_flag = 1; return effect_G4_init(&owner(), 53); },
         "placed animation row 54 is outside 0-53"},
        {"row -1", [] { owner().rl_flag = 0; return effect_G4_init(&owner(), -1); },
         "placed animation row -1 is outside 0-53"},
        {"generator 230", [] { return effect_G6_init(&owner(), 230); }, "particle generator kind 230 is outside 0-229"},
        {"camera stop 6", [] { return effect_I3_init(&owner(), 6); }, "camera stop kind 6 is outside 0-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The free slot count must be the same after a refusal, which shows that no slot was taken
        // and then lost.
        const s16 free_before = frwctr;
        EXPECT_EQ(c.spawn(), -1);
        EXPECT_EQ(frwctr, free_before);
        EXPECT_NE(log().find(c.logged), std::string::npos) << log();
    }
    // A refused camera stop must not leave the camera held, as there would be no work to release
    // it.
    EXPECT_EQ(bg_stop, 0);
}

// ---------------------------------------------------------------------------
// The dust generator and its particles

TEST_F(FighterTimed, AGeneratorThatMustStayOnTheGroundEndsAtOnceInTheAir) {
    xy_set_pos(owner().xyz[1], 40);
    ASSERT_EQ(effect_G6_init(&owner(), 6), 0);
    WORK* g = only(3, 166);
    run(g);
    EXPECT_EQ(g->routine_no[0], 2);
    EXPECT_TRUE(works(3, 169).empty());
    run(g);
    EXPECT_TRUE(gone(g));
}

TEST_F(FighterTimed, WithoutTheStillFlagAStandingOwnerGetsNoDustButKeepsItsGenerator) {
    // Kind 4 drops every eighth frame, 8 pixels behind and 18 up.
    ASSERT_EQ(effect_G6_init(&owner(), 4), 0);
    WORK* g = only(3, 166);
    // The fighters' counter is 0 here, which counts as an eighth frame, so the first pass drops at
    // once.
    run(g);
    ASSERT_EQ(works(3, 169).size(), 1u);
    WORK* p = works(3, 169)[0];
    EXPECT_EQ(xy_pos(p->xyz[0]), kBoundOwnerX + 8);
    EXPECT_EQ(xy_pos(p->xyz[1]), 18);
    // The x speed is stored along the facing, not along the screen: this negative value moves the
    // particle towards +x for an owner facing left, as the freeze test measures.
    EXPECT_EQ(p->mvxy.a[0].sp, -64 * 256);
    EXPECT_EQ(p->mvxy.a[1].sp, 384 * 256);
    EXPECT_EQ(p->type, 2);  // blinking
    EXPECT_EQ(p->char_index, 21);
    // The counter runs from 0 to 39, so the frame mask alone would allow drops at 0, 8, 16, 24 and
    // 32. The standing owner is what prevents all five.
    for (int i = 0; i < 40; ++i) generatorPass(g);
    EXPECT_EQ(g->routine_no[0], 1);
    EXPECT_EQ(works(3, 169).size(), 0u) << "the first particle has ended, no other came";
    // Facing right the offset turns round; the first drop waits for an eighth frame.
    effect_work_init();
    owner().rl_flag = 1;
    ASSERT_EQ(effect_G6_init(&owner(), 4), 0);
    g = only(3, 166);
    // Starting at 1, seven passes cover frames 1 to 7 without a drop and leave the counter at 8,
    // where the next run drops. The owner has stood still throughout, so standing does not hold
    // back the first drop.
    players_timer = 1;
    for (int i = 0; i < 7; ++i) generatorPass(g);
    EXPECT_TRUE(works(3, 169).empty());
    run(g);
    ASSERT_EQ(works(3, 169).size(), 1u);
    EXPECT_EQ(xy_pos(works(3, 169)[0]->xyz[0]), kBoundOwnerX - 8);
}

TEST_F(FighterTimed, TheFrameMaskAndTheStillFlagDecideEachDrop) {
    // Kind 0: every fourth frame of the fighters' counter plus the phase.
    owner().blink_timing = 1;
    ASSERT_EQ(effect_G6_init(&owner(), 0), 0);
    WORK* g = only(3, 166);
    std::vector<u16> drops;
    for (u16 t = 0; t < 12; ++t) {
        // The owner moves one pixel each pass, so that standing still cannot end this generator
        // and the frame mask alone decides.
        xy_set_pos(owner().xyz[0], static_cast<s16>(kBoundOwnerX + t));
        // Only the generator is run, so particles stay in the list and a growing count marks a
        // drop.
        const size_t before = works(3, 169).size();
        players_timer = t;
        run(g);
        if (works(3, 169).size() > before) drops.push_back(t);
    }
    EXPECT_EQ(drops, (std::vector<u16>{3, 7, 11}));
    // In hit stop a standing owner still drops; out of it the generator ends.
    owner().hit_stop = 4;
    // 15 and 19 both pass the mask with the phase added, and the owner no longer moves. Hit stop
    // is then the only difference between the run that drops and the run that ends.
    players_timer = 15;
    run(g);
    EXPECT_EQ(works(3, 169).size(), 4u);
    owner().hit_stop = 0;
    players_timer = 19;
    run(g);
    EXPECT_EQ(g->routine_no[0], 2);
}

// `ends_on` counts passes from the generator's first one. The three changes come after that pass
// and must end it on the very next, so they expect 2.
TEST_F(FighterTimed, AGeneratorEndsWhenItsOwnerIsHitAgainChangesStateOrItsTimeRunsOut) {
    struct Case {
        s16 kind;
        void (*change)(WORK&);
        int ends_on;
    } const cases[] = {
        {0, [](WORK& o) { o.dm_count_up = 1; }, 2},
        {0, [](WORK& o) { o.routine_no[2] = 5; }, 2},
        {0, [](WORK& o) { o.disp_flag = 0; }, 2},
        // Kind 13 counts 26 frames down and ends at 0.
        {13, [](WORK&) {}, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        effect_work_init();
        // A blank owner removes the change made by the case before, which would otherwise carry
        // over into the next generator.
        owner() = WORK{};
        owner().work_id = 1;
        owner().disp_flag = 1;
        // Hit stop keeps a standing owner from ending kind 0 by itself, so the end can only come
        // from the change under test.
        owner().hit_stop = 1;
        ASSERT_EQ(effect_G6_init(&owner(), c.kind), 0);
        WORK* g = only(3, 166);
        run(g);
        c.change(owner());
        int n = 1;
        while (g->routine_no[0] == 1 && n < 100) {
            run(g);
            ++n;
        }
        EXPECT_EQ(n, c.ends_on);
    }
}

TEST_F(FighterTimed, ParticlesFreezeAndVanishWhileHitMarksPauseAndGoOnAfterwards) {
    ASSERT_EQ(effect_G6_init(&owner(), 4), 0);
    WORK* g = only(3, 166);
    run(g);
    WORK* p = works(3, 169)[0];
    // The random index moves on by one for each draw, so its difference counts the draws made by
    // the run.
    const s16 at = Random_ix16;
    run(p);
    // One jitter for x and one for y.
    EXPECT_EQ(static_cast<s16>(Random_ix16 - at), 2);
    // Taken after the first run, when the jitter has already been applied, so that later
    // differences are pure movement.
    const s32 x = p->xyz[0].cal, y = p->xyz[1].cal;
    const u8 counter = p->cg_ctr;
    Pause_Hit_Marks = 1;
    for (int i = 0; i < 10; ++i) {
        // A draw request sets the texture slot again.
        p->my_mts = 0;
        run(p);
        EXPECT_EQ(p->my_mts, 0);
    }
    EXPECT_EQ(p->xyz[0].cal, x);
    EXPECT_EQ(p->xyz[1].cal, y);
    EXPECT_EQ(p->cg_ctr, counter);
    Pause_Hit_Marks = 0;
    run(p);
    EXPECT_EQ(p->my_mts, kSlot);
    // Facing left a speed along the facing moves towards +x.
    EXPECT_EQ(p->xyz[0].cal, x + 64 * 256);
    // Ten paused passes are followed by exactly one step of movement: paused time is not made up
    // afterwards.
    EXPECT_EQ(p->xyz[1].cal, y + 384 * 256);
    EXPECT_GT(runToEnd(p, 100), 0);
}

// ---------------------------------------------------------------------------
// The walking creature

TEST_F(FighterTimed, TheCreatureRefusesWithoutAWorkAFlagOrARandomDraw) {
    struct Case {
        const char* what;
        u16 lever;
        s16 poisoned;
        u8 own_character;
    } const cases[] = {
        {"up not held", 0x8, 0, 0},
        {"already about", 0x1, 1, 0},
        {"transformed", 0x1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        p1sw_0 = c.lever;
        poison_flag[0] = c.poisoned;
        // The owner counts as transformed when this differs from its player_number: 3 against 0 in
        // the last case.
        My_char[0] = c.own_character;
        plw[0].player_number = 0;
        const s16 at = Random_ix16;
        EXPECT_EQ(effect_L7_init(&owner()), 0);
        EXPECT_TRUE(works(4, 217).empty());
        EXPECT_EQ(poison_flag[0], c.poisoned);
        EXPECT_EQ(Random_ix16, at);
    }
}

TEST_F(FighterTimed, TheCreatureWalksInActsTurnsAndWalksOffThenFreesItsSide) {
    p1sw_0 = 0x1;
    owner().rl_flag = 1;
    xy_set_pos(owner().xyz[1], 0);
    // Draws once to learn which act is coming, then puts the index back so that the creature's own
    // draw picks the same one of the 16 entries.
    const s16 at = Random_ix16;
    const s16 act = effl7_data_tbl[random_16() & 15];
    Random_ix16 = at;
    ASSERT_EQ(effect_L7_init(&owner()), 0);
    WORK* wk = only(4, 217);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(poison_flag[0], 1);
    EXPECT_EQ(wk->old_rno[2], act);
    // Facing right with the camera centre right of the owner: from 256 behind.
    EXPECT_EQ(xy_pos(wk->xyz[0]), kBoundOwnerX - 256);
    EXPECT_EQ(xy_pos(wk->xyz[1]), -12);
    EXPECT_EQ(wk->position_z, 28);
    // A second one waits for the first.
    EXPECT_EQ(effect_L7_init(&owner()), 0);
    EXPECT_EQ(works(4, 217).size(), 1u);

    std::vector<s16> steps;
    int walk = 0;
    s16 arrived_x = 0;
    s8 facing_at_turn = -1;
    // Records each step once, when it changes, so `steps` shows the order and not the duration.
    // The check after run() leaves the loop before any field of a freed work is read.
    for (int n = 0; n < 2000 && !gone(wk); ++n) {
        run(wk);
        if (gone(wk)) break;
        const s16 s = wk->routine_no[1];
        if (steps.empty() || steps.back() != s) {
            steps.push_back(s);
            if (s == 2) arrived_x = xy_pos(wk->xyz[0]);
            if (s == 4) facing_at_turn = wk->rl_flag;
            if (s == 3) {
                EXPECT_EQ(wk->char_index, act);
            }
        }
        if (s == 1) ++walk;
    }
    EXPECT_TRUE(gone(wk));
    EXPECT_EQ(steps, (std::vector<s16>{1, 2, 3, 4, 5, 6, 7}));
    // The walk covers 224 pixels, from 300 - 256 = 44 to 300 - 32 = 268, and is seen in step 1 on
    // 80 passes.
    EXPECT_EQ(walk, 80);
    EXPECT_EQ(arrived_x, kBoundOwnerX - 32);
    EXPECT_EQ(facing_at_turn, 0);
    EXPECT_EQ(poison_flag[0], 0);
}

// The creature takes the further of two starts: 256 behind the owner or 224 from the camera
// centre. Facing right at 400 these are 144 and 96, so it starts at 96; facing left at 400 they
// are 656 and 544, so it starts at 656.
TEST_F(FighterTimed, TheCreatureStartsFromTheScreenEdgeWhenTheOwnerIsPastTheCentre) {
    p1sw_0 = 0x1;
    struct Case {
        s8 rl;
        s16 owner_x, start_x;
    } const cases[] = {
        {1, 400, kCameraX - 224},
        {0, 200, kCameraX + 224},
        {0, 400, 656},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner_x * 2 + c.rl);
        effect_work_init();
        // The spawn of the case before raised this flag, and a raised flag refuses a new creature.
        poison_flag[0] = 0;
        owner().rl_flag = c.rl;
        xy_set_pos(owner().xyz[0], c.owner_x);
        ASSERT_EQ(effect_L7_init(&owner()), 0);
        ASSERT_NE(only(4, 217), nullptr);
        EXPECT_EQ(xy_pos(only(4, 217)->xyz[0]), c.start_x);
    }
}

// Suicide ends the creature in the middle of its walk. The side's flag must be cleared on this way
// out too, or no other creature could come.
TEST_F(FighterTimed, TheGeneralEndFreesTheCreatureAndItsSide) {
    p1sw_0 = 0x1;
    ASSERT_EQ(effect_L7_init(&owner()), 0);
    WORK* wk = only(4, 217);
    run(wk);
    Suicide[0] = 1;
    run(wk);
    EXPECT_TRUE(gone(wk));
    EXPECT_EQ(poison_flag[0], 0);
}

// ---------------------------------------------------------------------------
// The camera stop

TEST_F(FighterTimed, ACameraStopOnHitStopCountsItsTimerDownAndFreesTheCameraAPassLater) {
    // A negative hit stop counts by its size: -6 gives a timer that reads 5 after the first pass
    // and -1 after the seventh. The camera is still held on that seventh pass and is released on
    // the eighth.
    owner().hit_stop = -6;
    ASSERT_EQ(effect_I3_init(&owner(), 1), 0);
    WORK* wk = only(3, 183);
    std::vector<s16> timer;
    for (int pass = 1; pass <= 7; ++pass) {
        run(wk);
        timer.push_back(wk->dir_timer);
        EXPECT_EQ(bg_stop, 1);
    }
    EXPECT_EQ(timer, (std::vector<s16>{5, 4, 3, 2, 1, 0, -1}));
    EXPECT_EQ(wk->routine_no[0], 2);
    run(wk);
    EXPECT_EQ(bg_stop, 0);
    EXPECT_TRUE(gone(wk));
}

TEST_F(FighterTimed, ThePausedGameHoldsTheTimerAndTheFirstOfTwoStopsToEndFreesTheCamera) {
    owner().hit_stop = 2;
    ASSERT_EQ(effect_I3_init(&owner(), 1), 0);
    // Changing the owner between the two spawns gives each stop its own length, because the timer
    // is taken at the spawn: the first still reads 2 afterwards.
    owner().hit_stop = 20;
    ASSERT_EQ(effect_I3_init(&owner(), 1), 0);
    const std::vector<WORK*> stops = works(3, 183);
    ASSERT_EQ(stops.size(), 2u);
    Game_pause = 1;
    for (int i = 0; i < 10; ++i)
        for (WORK* s : stops) run(s);
    Game_pause = 0;
    EXPECT_EQ(stops[0]->dir_timer, 2);
    int passes = 0;
    while (!gone(stops[0]) && passes < 20) {
        for (WORK* s : stops) run(s);
        ++passes;
    }
    // The timer goes 2, 1, 0, -1 in three passes and the fourth frees the work. The second stop is
    // still counting, yet bg_stop is 0, since it is a plain flag and not a count of holders.
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(bg_stop, 0);
    EXPECT_FALSE(gone(stops[1]));
}

// Kind 3 has no time limit: thirty passes change nothing while the owner keeps its animation. A
// new char_index with the same now_koc is enough to end it, and the camera is released one pass
// later.
TEST_F(FighterTimed, ACameraStopOnTheAnimationEndsWhenTheOwnerPlaysAnother) {
    owner().now_koc = 5;
    owner().char_index = 40;
    ASSERT_EQ(effect_I3_init(&owner(), 3), 0);
    WORK* wk = only(3, 183);
    for (int i = 0; i < 30; ++i) run(wk);
    EXPECT_EQ(wk->routine_no[0], 1);
    owner().char_index = 41;
    run(wk);
    EXPECT_EQ(wk->routine_no[0], 2);
    EXPECT_EQ(bg_stop, 1);
    run(wk);
    EXPECT_EQ(bg_stop, 0);
}

// The scripts' entry 28 and 30 spawn the placed animation and the generator.
TEST_F(FighterTimed, ScriptEntriesSpawnThePlacedAnimationAndTheGenerator) {
    // The last argument arrives as the kind. The placed animation's row equals it because the
    // owner faces left.
    effinit_exec(&owner(), 28, 3);
    effinit_exec(&owner(), 30, 2);
    ASSERT_NE(only(3, 164), nullptr);
    EXPECT_EQ(only(3, 164)->type, 3);
    ASSERT_NE(only(3, 166), nullptr);
    EXPECT_EQ(only(3, 166)->type, 2);
}

}  // namespace
