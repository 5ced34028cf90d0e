// The suction wind pulls or blows the opponent by the distance from where
// its owner stood, blows the opponent's live projectiles away, ends with
// the owner's attack or its frames (which run out in a freeze too) and
// shows two pictures (drawn beside the owner on the demo disc) that close
// after it. The rose lands short of the opponent, one to a side and none
// for a transformed fighter, reacts to a hit, a guard, a parry or another
// effect, and drops petals whose speeds follow the random stream and the
// factor.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/effects/shell_list.h"
#include "Source/Game/effects/suction_rose.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/se_request.h"
#include "console_fixture.h"
#include "records_fixture.h"
#include "sprite_fixture.h"
#include "tools/disc/texgroup_file.h"
#include "tools/disc/wind_pictures.h"

namespace {

constexpr s16 kRoseController = 134, kRose = 135, kPetal = 136, kWind = 163;
constexpr s16 kRoseOwnerX = 200;

class SuctionRose : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        resetGameRecords();
        copy_char_base_data();
        No_Trans = 1;
        mts_ok[14].be = 1;
        effect_work_init();
        Random_ix16 = 0;
        for (s16 side = 0; side < 2; ++side) {
            PLW& p = plw[side];
            p.wu.be_flag = 1;
            p.wu.work_id = 1;
            p.wu.id = side;
            p.wu.target_adrs = &plw[side ^ 1].wu;
            p.wu.my_family = 2;
            p.wu.my_col_code = 0x20;
            p.player_number = static_cast<u8>(3 + side);
            My_char[side] = static_cast<u8>(3 + side);
            clear_my_shell_ix(&p.wu);
        }
        owner().rl_flag = 1;
        owner().routine_no[1] = 4;  // in its attack
        place(&owner(), kRoseOwnerX, 0);
    }
    void TearDown() override {
        No_Trans = 0;
        Bonus_Game_Flag = 0;
        My_char[0] = My_char[1] = 0;
        std::memset(Suicide, 0, sizeof Suicide);
        resetGameRecords();
        ConsoleTest::TearDown();
    }
    static WORK& owner() { return plw[0].wu; }
    static WORK& opponent() { return plw[1].wu; }
    static void place(WORK* wk, s16 x, s16 y) {
        wk->xyz[0].cal = x * 65536;
        wk->xyz[1].cal = y * 65536;
        wk->position_x = x;
        wk->position_y = y;
    }
    static std::vector<WORK*> works(s16 id) {
        std::vector<WORK*> out;
        for (s16 s = head_ix[3]; s >= 0; s = effect_work(s)->behind)
            if (effect_work(s)->id == id) out.push_back(effect_work(s));
        return out;
    }
    static void run(WORK* wk) { effmovejptbl[wk->id](wk); }
    // One pass over run list 3, the works there now in order.
    static void pass() {
        std::vector<WORK*> all;
        for (s16 s = head_ix[3]; s >= 0; s = effect_work(s)->behind) all.push_back(effect_work(s));
        for (WORK* wk : all)
            if (effect_slot_taken(effect_slot_of(wk)) && wk->be_flag) run(wk);
    }
    static bool gone(WORK* wk) { return !effect_slot_taken(effect_slot_of(wk)); }
    static std::vector<s16> nextRandom(int n) {
        const s16 at = Random_ix16;
        std::vector<s16> v;
        for (int i = 0; i < n; ++i) v.push_back(random_16());
        Random_ix16 = at;
        return v;
    }
    static WORK* controller() {
        std::vector<WORK*> c = works(kRoseController);
        return c.empty() ? nullptr : c[0];
    }
    static WORK* rose() {
        std::vector<WORK*> r = works(kRose);
        return r.empty() ? nullptr : r[0];
    }
    // A live projectile of the opponent at x.
    static WORK* shot(s16 x) {
        const s16 slot = pull_effect_kind(13);
        WORK* wk = effect_work(slot);
        reinterpret_cast<EFF_WORK*>(wk)->my_master = &opponent();
        write_my_shell_ix(&opponent(), slot);
        place(wk, x, 0);
        return wk;
    }
};

// ---------------------------------------------------------------------------
// The suction wind

TEST_F(SuctionRose, TheOpponentMovesBySpeedOfItsDistanceFromTheSpawnPoint) {
    const struct Case {
        s16 kind, dx, dy;
        s32 x_halves, y_halves;  // the move in half pixels, towards the owner for a pull
    } cases[] = {
        // Level: nothing under 16 or past 207 pixels, 6.5 at 16 to 31.
        {0, 15, 0, 0, 0},
        {0, 16, 0, 13, 0},
        {0, 31, 0, 13, 0},
        {0, 207, 0, 1, 0},
        {0, 208, 0, 0, 0},
        {0, -16, 0, 13, 0},
        // Above: the middle rows pull 2 pixels at 207 and 208, and down too
        // from 32 pixels on.
        {0, 15, 48, 0, 0},
        {0, 16, 48, 13, 0},
        {0, 31, 48, 13, 0},
        {0, 207, 48, 4, 0},
        {0, 208, 48, 4, 0},
        {0, 40, 48, 13, 7},
        {0, 40, 16, 13, 2},
        // Higher than the table: its top row, which pulls no more down.
        {0, 40, 250, 7, 0},
        // Below the owner counts as level.
        {0, 40, -48, 7, 0},
        // Blowing pushes away and up.
        {1, 16, 0, -13, 0},
        {1, 40, 48, -13, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " dx " << c.dx << " dy " << c.dy);
        effect_work_init();
        place(&owner(), kRoseOwnerX, 10);
        place(&opponent(), static_cast<s16>(kRoseOwnerX + c.dx), static_cast<s16>(10 + c.dy));
        ASSERT_EQ(effect_D4_init(&owner(), c.kind), 0);
        // The owner moves off: the distance still counts from the spawn.
        place(&owner(), kRoseOwnerX + 300, 10);
        const s32 x0 = opponent().xyz[0].cal, y0 = opponent().xyz[1].cal;
        run(controller());
        const s32 toward = c.dx > 0 ? -1 : 1;
        EXPECT_EQ(opponent().xyz[0].cal - x0, toward * c.x_halves * 0x8000);
        EXPECT_EQ(opponent().xyz[1].cal - y0, -c.y_halves * 0x8000);
        EXPECT_EQ(controller()->position_x, kRoseOwnerX + 300);
    }
}

TEST_F(SuctionRose, BlowingMovesTheOpponentsProjectilesButNotAnUnmovableOpponent) {
    place(&opponent(), kRoseOwnerX + 16, 0);
    opponent().swallow_no_effect = 1;
    WORK* right = shot(kRoseOwnerX + 50);  // column 3: 2 pixels
    WORK* left = shot(kRoseOwnerX - 20);   // column 1: 6.5 pixels
    // A listed projectile that was freed is no longer moved.
    WORK* freed = shot(kRoseOwnerX + 20);
    push_effect_work(freed);
    ASSERT_EQ(effect_D4_init(&owner(), 1), 0);
    const s32 ox = opponent().xyz[0].cal;
    run(controller());
    EXPECT_EQ(opponent().xyz[0].cal, ox);
    EXPECT_EQ(right->xyz[0].cal, (kRoseOwnerX + 50) * 65536 + 4 * 0x8000);
    EXPECT_EQ(left->xyz[0].cal, (kRoseOwnerX - 20) * 65536 - 13 * 0x8000);
    // Pulling leaves projectiles alone.
    effect_work_init();
    clear_my_shell_ix(&opponent());
    WORK* kept = shot(kRoseOwnerX + 50);
    ASSERT_EQ(effect_D4_init(&owner(), 0), 0);
    run(controller());
    EXPECT_EQ(xy_pos(kept->xyz[0]), kRoseOwnerX + 50);
}

TEST_F(SuctionRose, ItEndsWhenItsFramesRunOutAlsoInTheOwnersFreeze) {
    for (u8 freeze : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(freeze));
        effect_work_init();
        place(&opponent(), kRoseOwnerX + 16, 0);
        plw[0].sa_stop_flag = freeze;
        ASSERT_EQ(effect_D4_init(&owner(), 0), 0);
        WORK* wk = controller();
        EXPECT_EQ(wk->dir_timer, 90);
        int frames = 0;
        while (!gone(wk) && frames < 200) {
            run(wk);
            ++frames;
        }
        // 89 frames that act, the 90th ends it, the next frees it.
        EXPECT_EQ(frames, 91);
        const s32 moved = (kRoseOwnerX + 16) * 65536 - opponent().xyz[0].cal;
        if (freeze) EXPECT_EQ(moved, 0);
        else EXPECT_GT(moved, 0);
    }
}

TEST_F(SuctionRose, LeavingTheAttackEndsItAndThePicturesCloseAfterIt) {
    place(&opponent(), kRoseOwnerX + 100, 0);
    ASSERT_EQ(effect_D4_init(&owner(), 0), 0);
    WORK* wk = controller();
    std::vector<WORK*> winds = works(kWind);
    ASSERT_EQ(winds.size(), 2u);
    pass();
    // They stand 80 pixels to either side, facing opposite ways.
    EXPECT_EQ(winds[0]->rl_flag, 0);
    EXPECT_EQ(winds[0]->position_x, kRoseOwnerX + 80);
    EXPECT_EQ(winds[1]->rl_flag, 1);
    EXPECT_EQ(winds[1]->position_x, kRoseOwnerX - 80);
    EXPECT_EQ(winds[0]->position_y, -8);
    EXPECT_EQ(winds[0]->cg_number, disc::kWindFirstPattern);
    owner().routine_no[1] = 1;
    pass();
    EXPECT_EQ(wk->dir_timer, 0);
    EXPECT_EQ(winds[0]->routine_no[1], 1);
    EXPECT_EQ(winds[0]->char_index, 1);
    pass();
    EXPECT_TRUE(gone(wk));
    // The closing wind plays to its held end and then goes.
    int frames = 0;
    while (!gone(winds[0]) && frames < 100) {
        pass();
        ++frames;
    }
    EXPECT_TRUE(gone(winds[0]));
    EXPECT_TRUE(gone(winds[1]));
    EXPECT_GT(frames, 8);
}

// A picture whose controller's slot was freed and handed to another work
// ends at once, whatever that work holds.
TEST_F(SuctionRose, APictureEndsWhenItsControllerIsGone) {
    ASSERT_EQ(effect_D4_init(&owner(), 0), 0);
    std::vector<WORK*> winds = works(kWind);
    WORK* wk = controller();
    pass();
    push_effect_work(wk);
    const s16 slot = pull_effect_kind(kRoseController);
    ASSERT_EQ(effect_work(slot), wk);
    wk->dir_timer = 50;
    run(winds[0]);
    EXPECT_EQ(winds[0]->disp_flag, 0);
    run(winds[0]);
    EXPECT_TRUE(gone(winds[0]));
}

TEST_F(SuctionRose, RefusalsSpawnNothing) {
    const struct Case {
        const char* what;
        s32 (*call)();
        s32 result;
        const char* logged;
    } cases[] = {
        {"a bonus game",
         [] {
             Bonus_Game_Flag = 21;
             return effect_D4_init(&owner(), 0);
         },
         0, nullptr},
        {"a kind past the table", [] { return effect_D4_init(&owner(), 2); }, 0, "suction kind 2"},
        {"a suction of an effect", [] { return effect_D4_init(effect_work(pull_effect_kind(9)), 0); }, 0,
         "which is no fighter"},
        {"a rose of an effect", [] { return effect_D5_init(effect_work(pull_effect_kind(9))); }, -1,
         "rose for work 9"},
        {"a script's wind picture", [] { return effinitjptbl[27](&owner(), 1); }, 0, "wind picture 1"},
        {"a script's petal", [] { return effinitjptbl[46](&owner(), 3); }, 0, "petal 3"},
        {"a transformed fighter's rose",
         [] {
             plw[0].player_number = 9;
             return effect_D5_init(&owner());
         },
         -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        Bonus_Game_Flag = 0;
        plw[0].player_number = My_char[0];
        EXPECT_EQ(c.call(), c.result);
        EXPECT_TRUE(works(kRoseController).empty());
        EXPECT_TRUE(works(kWind).empty());
        EXPECT_TRUE(works(kRose).empty());
        EXPECT_TRUE(works(kPetal).empty());
        if (c.logged) EXPECT_NE(log().find(c.logged), std::string::npos) << log();
    }
}

// ---------------------------------------------------------------------------
// The rose

TEST_F(SuctionRose, OneRoseToASide) {
    EXPECT_EQ(effect_D5_init(&owner()), 0);
    EXPECT_EQ(owner().cmwk[0], 1);
    owner().cmwk[0] = 0;
    EXPECT_EQ(effect_D5_init(&owner()), -1);
    EXPECT_EQ(owner().cmwk[0], 0);
    // The other side's is its own; a third, found from either end, is not.
    EXPECT_EQ(effect_D5_init(&opponent()), 0);
    EXPECT_EQ(effect_D5_init(&opponent()), -1);
    EXPECT_EQ(effect_D5_init(&owner()), -1);
    EXPECT_EQ(works(kRose).size(), 2u);
}

TEST_F(SuctionRose, TheRoseLandsShortOfTheOpponent) {
    const struct Case {
        s16 owner_x;
        s8 facing;
        s16 opponent_x, goal, frames;
    } cases[] = {
        {100, 1, 300, 284, 40},
        {300, 0, 100, 116, 40},
        // Too close: a short hop on past the start.
        {250, 1, 260, 294, 32},
        // Farther than a screen: the longest arc.
        {0, 1, 700, 684, 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner_x);
        effect_work_init();
        owner().rl_flag = c.facing;
        place(&owner(), c.owner_x, 0);
        place(&opponent(), c.opponent_x, 0);
        ASSERT_EQ(effect_D5_init(&owner()), 0);
        WORK* wk = rose();
        EXPECT_EQ(wk->position_x, c.owner_x + (c.facing ? 28 : -28));
        EXPECT_EQ(wk->position_y, 124);
        run(wk);
        EXPECT_EQ(wk->my_col_code, 0x20 + 6);
        EXPECT_EQ(wk->char_index, 124);
        EXPECT_EQ(wk->position_z, 28);
        // The set-up's own first move carries it one first step past the
        // point its speeds bring it to rest on.
        const s32 first = wk->mvxy.a[0].sp >> 16;
        // It flies until it lies on the floor at rest; its landing part
        // then plays to its end.
        auto resting = [&] {
            return wk->xyz[1].cal == 0 && (wk->mvxy.a[0].sp | wk->mvxy.a[1].sp | wk->mvxy.d[1].sp) == 0;
        };
        int frames = 0;
        while (!resting() && frames < 100) {
            run(wk);
            ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 1);
        EXPECT_NEAR(xy_pos(wk->xyz[0]), c.goal + (c.facing ? first : -first), 1);
        EXPECT_EQ(wk->xyz[1].cal, 0);
        EXPECT_EQ(wk->mvxy.a[0].sp | wk->mvxy.a[1].sp | wk->mvxy.d[1].sp, 0);
        while (!gone(wk) && frames < 200) {
            run(wk);
            ++frames;
        }
        EXPECT_TRUE(gone(wk));
    }
}

TEST_F(SuctionRose, AContactThrowsPetalsByItsKind) {
    const struct Case {
        const char* what;
        u8 player, effect, waza;
        s16 state, set, factor;
    } cases[] = {
        {"a hit", 0x01, 0, 0, 0, 0, 8},
        {"a guard in the air", 0x20, 0, 0, 0, 0, 8},
        {"a parry", 0x40, 0, 0, 0, 1, 24},
        {"a parry in the air", 0x80, 0, 0, 0, 1, 24},
        {"a weak effect", 0, 1, 0x02, 2, 1, 16},
        {"a strong effect", 0, 1, 0x04, 2, 2, 18},
        {"an effect past the weak kinds", 0, 2, 0x08, 2, 3, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        owner().rl_flag = 1;
        place(&opponent(), kRoseOwnerX + 150, 0);
        ASSERT_EQ(effect_D5_init(&owner()), 0);
        WORK* wk = rose();
        for (int i = 0; i < 5; ++i) run(wk);
        const s32 vy = wk->mvxy.a[1].sp;
        wk->hf.b.player = c.player;
        wk->hf.b.effect = c.effect;
        wk->dm_kind_of_waza = c.waza;
        wk->dm_dir = 5;
        sound_request_calls = {};
        const std::vector<s16> drawn = nextRandom(1 + num_of_hana[c.set]);
        const s16 at = Random_ix16;
        run(wk);
        EXPECT_EQ(wk->hf.hit_flag, 0);
        EXPECT_EQ(wk->routine_no[1], c.state);
        EXPECT_EQ(Random_ix16, (at + 1 + num_of_hana[c.set]) & 63);
        s16 direction = 0;
        if (c.player & 0x33) {
            direction = cal_attdir_flip(2);
            EXPECT_EQ(wk->mvxy.a[0].sp | wk->mvxy.a[1].sp | wk->mvxy.d[0].sp, 0);
            EXPECT_EQ(wk->type, 1);
        } else if (c.player) {
            direction = 13;
            EXPECT_EQ(wk->rl_flag, 0);
            EXPECT_EQ(reinterpret_cast<EFF_WORK*>(wk)->refrected, 1);
            EXPECT_EQ(wk->mvxy.a[0].sp, 0x60000);
            EXPECT_EQ(wk->mvxy.d[0].sp, -0x3000);
            EXPECT_EQ(wk->mvxy.a[1].sp, -(vy / 3));
            EXPECT_EQ(wk->hit_stop, 4);
            EXPECT_EQ(wk->type, 1);  // it may hit again
        } else {
            direction = 5;
            EXPECT_EQ(wk->rl_flag, 0);
            EXPECT_EQ(wk->disp_flag, 2);
            EXPECT_EQ(wk->type, 0);
            EXPECT_EQ(wk->kage_flag, 0);
            EXPECT_EQ(sound_request_calls.number, 267);
        }
        EXPECT_EQ(wk->direction, direction);
        // One draw picks the directions' row, then one per petal its speed.
        const std::vector<WORK*> petals = works(kPetal);
        ASSERT_EQ(petals.size(), static_cast<size_t>(num_of_hana[c.set]));
        const s16 row = drawn[0] & 3;
        for (size_t i = 0; i < petals.size(); ++i) {
            SCOPED_TRACE(i);
            const s16 s = drawn[i + 1] & 3;
            EXPECT_EQ(petals[i]->direction, (hana_dir_hosei[row][i] + direction * 4) & 63);
            EXPECT_EQ(petals[i]->dir_old, hana_speed_hosei[s][i] * c.factor / 16);
            EXPECT_EQ(petals[i]->dir_step, hana_delta_hosei[s][i] * c.factor / 16);
            EXPECT_EQ(petals[i]->position_x, wk->position_x);
            EXPECT_EQ(petals[i]->position_z, wk->position_z + 1);
        }
        if (c.state != 2) continue;
        // Broken by an effect: it blinks 16 frames, then goes.
        for (int f = 1; f < 16; ++f) {
            run(wk);
            ASSERT_EQ(wk->disp_flag, 2) << f;
        }
        run(wk);
        EXPECT_EQ(wk->disp_flag, 0);
        run(wk);
        run(wk);
        EXPECT_TRUE(gone(wk));
    }
}

// A flying rose is queued for the judgement on frames with boxes; not in
// a freeze, where it is only drawn, nor once broken.
TEST_F(SuctionRose, OnlyAWholeRoseIsJudged) {
    place(&opponent(), kRoseOwnerX + 150, 0);
    ASSERT_EQ(effect_D5_init(&owner()), 0);
    WORK* wk = rose();
    run(wk);
    auto queued = [wk] {
        clear_hit_queue();
        wk->cg_hit_ix = 1;
        wk->hit_stop = 3;  // held: the frame stays as set
        run(wk);
        return hpq_in == 1 && q_hit_push[0] == wk;
    };
    EXPECT_TRUE(queued());
    plw[1].sa_stop_flag = 1;
    EXPECT_FALSE(queued());
    plw[1].sa_stop_flag = 0;
    EXPECT_TRUE(queued());
    wk->hf.b.effect = 1;
    run(wk);
    EXPECT_FALSE(queued());
    clear_hit_queue();
}

TEST_F(SuctionRose, PetalSpeedsScaleByTheFactorTowardsZero) {
    ASSERT_EQ(effect_D5_init(&owner()), 0);
    const struct Case {
        s16 speed, delta, factor, dir_old, dir_step;
    } cases[] = {
        {1001, -81, 8, 500, -40},
        {1001, -81, 24, 1501, -121},
        {960, -64, 16, 960, -64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        ASSERT_EQ(effect_D6_init(rose(), 16, c.speed, c.delta, c.factor), 0);
        WORK* petal = works(kPetal).back();
        EXPECT_EQ(petal->dir_old, c.dir_old);
        EXPECT_EQ(petal->dir_step, c.dir_step);
    }
    // A set past the table throws none and draws nothing.
    const size_t petals = works(kPetal).size();
    const s16 at = Random_ix16;
    setup_hana_extra(rose(), 4, 8);
    EXPECT_EQ(works(kPetal).size(), petals);
    EXPECT_EQ(Random_ix16, at);
    EXPECT_NE(log().find("petal set 4 is outside 0-3"), std::string::npos);
}

TEST_F(SuctionRose, APetalFliesRestsBlinksAndGoes) {
    ASSERT_EQ(effect_D5_init(&owner()), 0);
    ASSERT_EQ(effect_D6_init(rose(), 16, 64, -32, 16), 0);
    WORK* petal = works(kPetal).at(0);
    const s32 x0 = petal->xyz[0].cal;
    for (int f = 0; f < 3; ++f) run(petal);
    // A first jump of twice its speed, then 32 and 0 on the way to rest.
    EXPECT_EQ(petal->xyz[0].cal - x0, (128 + 32) * 256);
    EXPECT_EQ(petal->routine_no[1], 1);
    EXPECT_EQ(petal->char_index, 125);
    for (int f = 0; f < 24; ++f) run(petal);
    EXPECT_EQ(petal->disp_flag, 2);
    for (int f = 0; f < 11; ++f) run(petal);
    EXPECT_EQ(petal->disp_flag, 2);
    run(petal);
    EXPECT_EQ(petal->disp_flag, 0);
    run(petal);
    run(petal);
    EXPECT_TRUE(gone(petal));
}

// ---------------------------------------------------------------------------
// The wind pictures on the demo disc

class WindDraw : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        copy_char_base_data();
        Init_load_on_memory_data();
        make_texcash_work(14);
        effect_work_init();
        for (s16 side = 0; side < 2; ++side) {
            WORK& w = plw[side].wu;
            w.work_id = 1;
            w.id = side;
            w.target_adrs = &plw[side ^ 1].wu;
            w.my_family = 2;
        }
        WORK& o = plw[0].wu;
        o.routine_no[1] = 4;
        o.position_x = kX;
        o.position_y = 60;
        plw[1].wu.position_x = kX + 150;
    }
    void TearDown() override {
        std::memset(static_cast<void*>(plw), 0, sizeof plw);
        effect_work_init();
        SpriteTest::TearDown();
    }
    static constexpr s16 kX = 192;
    // Pixels of colour c in picture columns x0..x1, rows 0..223.
    static s32 count(s32 x0, s32 x1, u32 c) {
        std::vector<u32> shown;
        hostGsShownPicture(&shown);
        s32 n = 0;
        for (s32 y = 0; y < 224; ++y)
            for (s32 x = x0; x <= x1; ++x)
                n += (shown[static_cast<size_t>(y * 2) * 512 + static_cast<size_t>(x * 4 / 3)] & 0xFFFFFF) == c ? 1 : 0;
        return n;
    }
};

TEST_F(WindDraw, TheGustsShowBesideTheOwnerUntilTheClosingWindEnds) {
    const u16 kWindColour = 0x83E0;
    const u32 kWindRgb = 0x00F800;
    for (s32 p : {0, 1, 4, 20, 32}) setRamColour(p, disc::kTexelWind, kWindColour);
    for (s32 p = 0; p < 16; ++p) setDcColour(p, disc::kTexelWind, kWindColour);
    ASSERT_EQ(effect_D4_init(&plw[0].wu, 0), 0);
    step([] { move_effect_work(3); });
    runIdle(1);
    EXPECT_GT(count(kX - 140, kX - 35, kWindRgb), 100);
    EXPECT_GT(count(kX + 35, kX + 140, kWindRgb), 100);
    EXPECT_EQ(count(kX - 20, kX + 20, kWindRgb), 0);
    // The owner leaves its attack: the wind closes and is gone.
    plw[0].wu.routine_no[1] = 1;
    for (int f = 0; f < 20; ++f) step([] { move_effect_work(3); });
    runIdle(1);
    EXPECT_EQ(count(0, 383, kWindRgb), 0);
    EXPECT_EQ(head_ix[3], -1);
}

}  // namespace
