// The breakable stage objects and their pieces: what the spawners place
// (nothing for a record or type without an entry), background 15's object
// breaking at a struck fighter's touch and vanishing, the start with its
// counter set, each object and piece kind from records of our own, the
// full-screen scene, the slow motion and the forced clear, and the object
// whole again at the fight set up after the one it broke in.
#include <set>
#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/breakables.h"
#include "Source/Game/stages/debris.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "anim_fixture.h"
#include "Source/Game/flow/candidates.h"
#include "flow_fixture.h"
#include "kept_globals.h"
#include "stage_camera.h"
#include "stage_fixture.h"
#include "stage_prop_fixture.h"

namespace {

constexpr s16 kBackground15 = 15;

// One pass of the props' run list; the works that drew (placed with their
// display on).
std::set<const WORK*> propStep() {
    walk_effect_list(4, false, [](WORK* wk) {
        wk->position_x = kUnset;
        return true;
    });
    move_effect_work(4);
    std::set<const WORK*> drawn;
    walk_effect_list(4, false, [&](WORK* wk) {
        if (wk->position_x != kUnset && wk->disp_flag) drawn.insert(wk);
        return true;
    });
    return drawn;
}

// Fighter `side` of character 0 in damage state `state` (routine 1) at x,
// y 0; its box against props reaches x - 11 .. x + 45, y 33 .. 71.
void struck(s16 side, s16 x, s16 state) {
    PLW& p = plw[side];
    p.wu.id = side;
    p.wu.work_id = 1;
    p.player_number = 0;
    xy_set_pos(p.wu.xyz[0], x);
    xy_set_pos(p.wu.xyz[1], 0);
    p.wu.routine_no[1] = 1;
    p.wu.routine_no[2] = state;
}
void fightersAway() {
    struck(0, 3000, 0);
    struck(1, 3000, 0);
}

// An object at (500, 0) of kind `kind`: intact animation 8 (idle), break
// 6 (its only mark the held 255), broken look 66, after-break 49, debris
// group 0. Its type-0 box
// covers x 433..492, y 13..42: a fighter at 450 touches it.
struct ObjectRecord {
    s16 v[kObjectRecordWords];
};
ObjectRecord objectRecord(s16 kind, s16 dead_f = 0) {
    return {{dead_f, 2, 300, 500, 0, 71, 8, 1, 0, 0, 6, 66, 49, kind, 0, -1}};
}
constexpr s16 kObjectToucher = 450;

// A piece at (500, 0) of type 1 (box x 531..626, y 24..39: a fighter at
// 560 touches it): intact animation 8 (idle), break 7, after-hit 49,
// broken look 66, debris group 0 at the object's break, 1 at its own.
struct PieceRecord {
    s16 v[kPieceRecordWords];
};
PieceRecord pieceRecord(s16 kind, s16 own_debris = 1) {
    return {{0, 1, 2, 300, 500, 0, 60, 8, 1, 0, 0, 7, kind, 49, 66, 0, own_debris}};
}
constexpr s16 kPieceToucher = 560;

}  // namespace

class Breakables : public StagePropTest {
protected:
    void SetUp() override {
        StagePropTest::SetUp();
        bg_w.bg_index = kBackground15;
        camera_at(500);
        fightersAway();
    }
    // The groups of the fragments that appeared so far.
    void noteFragments() {
        for (WORK* f : worksOf(4, 27)) groups_.insert(f->type);
    }
    std::set<const WORK*> stepNoting() {
        std::set<const WORK*> d = propStep();
        noteFragments();
        return d;
    }
    std::set<u8> groups_;
};

TEST_F(Breakables, SpawnersPlaceTheirRecordsAndNothingWithoutAnEntry) {
    ASSERT_EQ(effect_25_init(0), 0);
    const std::vector<WORK*> got = worksOf(4, 25);
    ASSERT_EQ(got.size(), 1u);
    const WORK* o = got[0];
    EXPECT_EQ(o->type, 0);
    EXPECT_EQ(o->work_id, 16);
    EXPECT_EQ(o->cgromtype, 1);
    EXPECT_EQ(o->my_col_mode, 0x4200);
    EXPECT_EQ(o->my_mts, 7);
    EXPECT_EQ(o->my_family, 2);
    EXPECT_EQ(o->my_col_code, 300);
    EXPECT_EQ(o->xyz[0].cal, whole(160));
    EXPECT_EQ(o->xyz[1].cal, whole(32));
    EXPECT_EQ(o->position_z, 71);
    EXPECT_EQ(o->my_priority, 71);
    EXPECT_EQ(o->char_index, 6);
    EXPECT_EQ(o->hit_stop, 0);
    // Debris group, break, kind, after-break, hit mode, broken look.
    EXPECT_EQ((std::vector<s16>(o->old_rno, o->old_rno + 8)), (std::vector<s16>{0, 6, 9, 66, 0, 0, 0, 6}));
    EXPECT_EQ(o->char_table[0], *char_add[kBackground15]);
    EXPECT_EQ(worksOf(4, 26).size(), 0u);  // no piece

    // A piece from a record of our own belongs to its object.
    WORK owner{};
    const PieceRecord pr = pieceRecord(11, 2);
    ASSERT_EQ(effect_26_spawn(&owner, pr.v, 1), 0);
    ASSERT_EQ(worksOf(4, 26).size(), 1u);
    WORK* p = worksOf(4, 26)[0];
    EXPECT_EQ(reinterpret_cast<EFF_WORK*>(p)->my_master, &owner);
    EXPECT_EQ(p->type, 1);
    EXPECT_EQ(p->position_z, 60);
    EXPECT_EQ(p->my_priority, 0);
    EXPECT_EQ(p->char_index, 8);
    EXPECT_EQ((std::vector<s16>(p->old_rno, p->old_rno + 8)), (std::vector<s16>{0, 7, 11, 49, 0, 2, 0, 66}));

    // A record outside the table, a piece type without an entry (the one
    // type's placeholder holds no whole record) spawn nothing.
    effect_work_init();
    for (s8 num : {s8{-1}, s8{1}, s8{127}}) EXPECT_EQ(effect_25_init(num), -1) << int(num);
    for (s16 t : {-1, 0, 1, 300}) EXPECT_EQ(effect_26_init(&owner, t), 0) << t;
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    // A full pool.
    for (u32 i = 2; i < kEffectWorks; ++i) ASSERT_GE(pull_effect_work(0), 0);
    EXPECT_GE(pull_effect_work(0), 0);
    EXPECT_GE(pull_effect_work(0), 0);
    EXPECT_EQ(effect_25_init(0), -1);
}

// Every animation the built-in records name lies in background 15's set.
TEST_F(Breakables, TheBuiltInRecordsAnimationsLieInTheirSet) {
    const CharsetSummary* set = builtin_table_summary(*char_add[kBackground15]);
    ASSERT_NE(set, nullptr);
    const size_t n = set->start[0].size();
    const s16* o = scr_obj_data25[0];
    for (s32 f : {kObjAnimation, kObjBreakAnimation, kObjBrokenAnimation, kObjAfterAnimation})
        EXPECT_LT(static_cast<size_t>(o[f]), n) << f;
    for (s32 g = 0; g < kDebrisGroups; ++g)
        for (s16 i = 0; i < scr_obj_num27[g]; ++i)
            EXPECT_LT(static_cast<size_t>(scr_obj_data27[g][i * kFragmentRecordWords + kFragAnimation]), n) << g;
}

// The shipped object shows animation 6's first frame; a fighter in a
// counted damage state breaks it: debris group 0 in the hit frame, drawn
// in that frame and the next, freed four frames after.
TEST_F(Breakables, TheShippedObjectBreaksAtACountedTouchAndVanishes) {
    const struct {
        s16 state;
        bool breaks;
    } cases[] = {{13, false}, {14, true}, {23, true}, {24, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        effect_work_init();
        eff_hit_flag_clear();
        fightersAway();
        camera_at(160);
        ASSERT_EQ(effect_25_init(0), 0);
        WORK* o = worksOf(4, 25)[0];
        for (int f = 0; f < 4; ++f) EXPECT_EQ(propStep().count(o), 1u) << f;
        EXPECT_EQ(o->routine_no[1], 1);
        EXPECT_EQ(o->cg_ix, 0);  // the idle flag is 0: it does not animate
        // Its box covers x 93..152, y 45..74.
        struck(1, 100, c.state);
        EXPECT_EQ(propStep().count(o), 1u);
        EXPECT_EQ(eff_hit_flag[0], c.breaks ? 1 : 0);
        if (!c.breaks) {
            EXPECT_EQ(o->routine_no[1], 1);
            EXPECT_TRUE(worksOf(4, 27).empty());
            continue;
        }
        const std::vector<WORK*> debris = worksOf(4, 27);
        ASSERT_EQ(debris.size(), 3u);
        for (WORK* d : debris) {
            EXPECT_EQ(d->type, 0);
            EXPECT_EQ(reinterpret_cast<EFF_WORK*>(d)->my_master, o);
        }
        EXPECT_EQ(propStep().count(o), 1u);
        for (int f = 0; f < 4; ++f) {
            EXPECT_EQ(propStep().count(o), 0u);
            EXPECT_TRUE(live(o)) << f;
        }
        propStep();
        EXPECT_FALSE(live(o));
        EXPECT_EQ(worksOf(4, 25).size(), 0u);
    }
}

TEST_F(Breakables, WithItsCounterSetAtTheFirstMoveTheObjectNeverShows) {
    camera_at(160);
    eff_hit_flag[0] = 1;
    ASSERT_EQ(effect_25_init(0), 0);
    WORK* o = worksOf(4, 25)[0];
    EXPECT_EQ(propStep().count(o), 0u);
    EXPECT_EQ(propStep().count(o), 0u);
    EXPECT_TRUE(live(o));
    propStep();
    EXPECT_FALSE(live(o));
    EXPECT_TRUE(worksOf(4, 27).empty());
}

// Kinds 2k and 2k + 1 share a handler; odd kinds throw debris at the
// break. Whole and touched from the sixth frame, or with the counter set
// at the first move.
TEST_F(Breakables, EachObjectKindBreaksOrStartsBrokenItsOwnWay) {
    struct End {
        bool live;
        s16 sub, animation;
    };
    const End gone{false, 0, 0};
    const struct {
        s16 kind;
        End touched, broken;
    } cases[] = {
        {0, gone, gone},           {1, gone, gone},
        {2, {true, 3, 6}, {true, 4, 66}}, {3, {true, 3, 6}, {true, 4, 66}},
        {4, gone, gone},           {5, gone, gone},
        {6, {true, 3, 49}, {true, 4, 66}}, {7, {true, 3, 49}, {true, 4, 66}},
        {8, gone, gone},           {9, gone, gone},
    };
    for (const auto& c : cases) {
        for (bool setFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << (setFirst ? " counted at the start" : " touched"));
            effect_work_init();
            eff_hit_flag_clear();
            fightersAway();
            groups_.clear();
            if (setFirst) eff_hit_flag[0] = 1;
            const ObjectRecord r = objectRecord(c.kind);
            ASSERT_EQ(effect_25_spawn(0, r.v), 0);
            WORK* o = worksOf(4, 25)[0];
            bool everDrawn = false;
            for (int f = 0; f < 40; ++f) {
                if (f == 5 && !setFirst) struck(0, kObjectToucher, 14);
                everDrawn |= stepNoting().count(o) > 0;
                if (f == 4 && !setFirst) {
                    EXPECT_EQ(o->routine_no[1], 1);
                    EXPECT_GT(o->cg_ix, 0);  // idle: the intact animation runs
                }
            }
            const End& e = setFirst ? c.broken : c.touched;
            EXPECT_EQ(live(o), e.live);
            if (e.live) {
                EXPECT_EQ(o->routine_no[1], e.sub);
                EXPECT_EQ(o->char_index, e.animation);
            }
            EXPECT_EQ(everDrawn, !(setFirst && !e.live));
            EXPECT_EQ(groups_, (!setFirst && c.kind % 2 ? std::set<u8>{0} : std::set<u8>{}));
        }
    }
}

// Every piece kind, following an object (a work of our own) that breaks
// from the third frame with a fighter touching the piece; with the
// object's counter set at the start; with its own counter set too.
TEST_F(Breakables, EachPieceKindFromRecordsOfOurOwn) {
    struct End {
        bool live;
        s16 sub, animation;
        std::set<u8> groups;
    };
    const struct {
        s16 kind;
        End follows, counted, both;
    } cases[] = {
        {0, {false, 0, 8, {}}, {true, 0, 8, {}}, {true, 0, 8, {}}},
        {1, {false, 0, 8, {0}}, {true, 0, 8, {}}, {true, 0, 8, {}}},
        {2, {false, 2, 7, {}}, {false, 1, 8, {}}, {false, 1, 8, {}}},
        {3, {false, 2, 7, {0}}, {false, 1, 8, {}}, {false, 1, 8, {}}},
        {4, {true, 3, 7, {}}, {true, 3, 66, {}}, {true, 3, 66, {}}},
        {5, {true, 3, 7, {0}}, {true, 3, 66, {}}, {true, 3, 66, {}}},
        {6, {false, 4, 7, {}}, {true, 4, 7, {}}, {false, 4, 7, {}}},
        {7, {false, 4, 7, {0, 1}}, {true, 4, 7, {}}, {false, 4, 7, {}}},
        // Untouched, it plays its intact animation on as the after-hit one.
        {8, {false, 4, 49, {}}, {false, 3, 8, {}}, {false, 3, 8, {}}},
        {9, {false, 4, 49, {0, 1}}, {false, 3, 8, {}}, {false, 3, 8, {}}},
        {10, {true, 6, 49, {}}, {true, 4, 7, {}}, {true, 7, 66, {}}},
        {11, {true, 6, 49, {0, 1}}, {true, 4, 7, {}}, {true, 7, 66, {}}},
    };
    for (const auto& c : cases) {
        for (int scenario = 0; scenario < 3; ++scenario) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " scenario " << scenario);
            effect_work_init();
            eff_hit_flag_clear();
            fightersAway();
            groups_.clear();
            WORK object{};
            object.type = 0;
            object.routine_no[1] = 1;
            if (scenario > 0) eff_hit_flag[0] = 1;
            if (scenario > 1) eff_hit_flag[1] = 1;
            if (scenario == 0) struck(0, kPieceToucher, 14);
            const PieceRecord r = pieceRecord(c.kind);
            ASSERT_EQ(effect_26_spawn(&object, r.v, 1), 0);
            WORK* p = worksOf(4, 26)[0];
            for (int f = 0; f < 60; ++f) {
                if (f == 3 && scenario == 0) object.routine_no[1] = 2;
                stepNoting();
                if (f == 2 && scenario == 0) {
                    EXPECT_EQ(p->char_index, 8);
                    EXPECT_EQ(eff_hit_flag[1], 0);  // not tested while whole
                }
            }
            const End& e = scenario == 0 ? c.follows : scenario == 1 ? c.counted : c.both;
            EXPECT_EQ(live(p), e.live);
            if (e.live) {
                EXPECT_EQ(p->routine_no[1], e.sub);
                EXPECT_EQ(p->char_index, e.animation);
            }
            EXPECT_EQ(groups_, e.groups);
        }
    }
}

// A piece's break ends at a type-1 frame only: on animation 6, whose one
// mark is the held 255, it stays breaking.
TEST_F(Breakables, APieceWaitsForATypeOneFrame) {
    WORK object{};
    object.routine_no[1] = 1;
    PieceRecord r = pieceRecord(2);
    r.v[kPieceBreakAnimation] = 6;
    ASSERT_EQ(effect_26_spawn(&object, r.v, 1), 0);
    WORK* p = worksOf(4, 26)[0];
    propStep();
    object.routine_no[1] = 2;
    for (int f = 0; f < 40; ++f) propStep();
    EXPECT_TRUE(live(p));
    EXPECT_EQ(p->routine_no[1], 2);
    EXPECT_EQ(p->cg_type, 255);
}

// Field 16 must be positive for the piece's own debris; field 10 takes 0.
TEST_F(Breakables, APiecesOwnDebrisNeedsAPositiveGroup) {
    for (s16 own : {0, 1}) {
        SCOPED_TRACE(own);
        effect_work_init();
        eff_hit_flag_clear();
        groups_.clear();
        WORK object{};
        object.routine_no[1] = 1;
        struck(0, kPieceToucher, 14);
        const PieceRecord r = pieceRecord(7, own);
        ASSERT_EQ(effect_26_spawn(&object, r.v, 1), 0);
        for (int f = 0; f < 40; ++f) {
            if (f == 3) object.routine_no[1] = 2;
            stepNoting();
        }
        EXPECT_EQ(groups_, own ? (std::set<u8>{0, 1}) : (std::set<u8>{0}));
        EXPECT_GT(eff_hit_flag[1], 0);
    }
}

// A full-screen scene: the object still tests and breaks, undrawn; a piece
// neither moves nor draws. The slow motion and the pause: both drawn,
// neither tests nor animates.
TEST_F(Breakables, FullScreenSceneSlowMotionAndPause) {
    const struct {
        const char* what;
        s8* flag;
        bool drawn, tests;
    } cases[] = {
        {"full-screen scene", &vandel_flag, false, true},
        {"slow motion", nullptr, true, false},
        {"pause", nullptr, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        eff_hit_flag_clear();
        fightersAway();
        const ObjectRecord r = objectRecord(8);
        ASSERT_EQ(effect_25_spawn(0, r.v), 0);
        WORK piece_owner{};
        const PieceRecord pr = pieceRecord(0);
        ASSERT_EQ(effect_26_spawn(&piece_owner, pr.v, 1), 0);
        WORK* o = worksOf(4, 25)[0];
        WORK* p = worksOf(4, 26)[0];
        propStep();
        propStep();
        const u8 objectCtr = o->cg_ctr, pieceCtr = p->cg_ctr;
        if (c.flag) *c.flag = 1;
        if (std::string(c.what) == "slow motion") EXE_flag = 1;
        if (std::string(c.what) == "pause") Game_pause = 1;
        struck(0, kObjectToucher, 14);
        const std::set<const WORK*> drawn = propStep();
        EXPECT_EQ(drawn.count(o), c.drawn ? 1u : 0u);
        EXPECT_EQ(drawn.count(p), c.drawn ? 1u : 0u);
        EXPECT_EQ(eff_hit_flag[0], c.tests ? 1 : 0);
        EXPECT_EQ(o->routine_no[1], c.tests ? 2 : 1);
        EXPECT_EQ(worksOf(4, 27).empty(), true);  // kind 8 throws none
        if (!c.tests) {
            EXPECT_EQ(o->cg_ctr, objectCtr);
        }
        EXPECT_EQ(p->cg_ctr, pieceCtr);  // its idle animation stands
        if (c.flag) *c.flag = 0;
        EXE_flag = 0;
        Game_pause = 0;
    }
}

// Forced off while the stage clears its props: hidden for as long as the
// clear holds, freed in the first frame it no longer does.
TEST_F(Breakables, AForcedClearHidesAnObjectUntilItEnds) {
    const ObjectRecord r = objectRecord(2, 1);
    ASSERT_EQ(effect_25_spawn(0, r.v), 0);
    WORK* o = worksOf(4, 25)[0];
    EXPECT_EQ(propStep().count(o), 1u);
    bg_w.compel_flag = 1;
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(propStep().count(o), 0u);
        EXPECT_EQ(o->routine_no[0], 99);
        EXPECT_EQ(o->disp_flag, 0);
    }
    bg_w.compel_flag = 0;
    propStep();
    EXPECT_FALSE(live(o));
}

// At game level: broken by hand in a fight on background 15, the object
// stays broken for the rest of that fight and is whole again in the next
// one, whose set-up clears the counters before its first move.
class BreakableFlow : public GameFlowTest {
protected:
    void TearDown() override {
        Conclusion_Flag = Conclusion_Type = 0;
        GameFlowTest::TearDown();
    }
    static bool fighting() { return G_No[2] == 1 && C_No[0] == 2 && Allow_a_battle_f; }
};

TEST_F(BreakableFlow, AnObjectBrokenInOneFightIsWholeInTheNext) {
    hostSetTestOptions({{"stage", "15"}, {"round-winner", "0"}});
    playToFight(&flowScenes);
    // The next fight's opponent is character 15, on its own stage 15.
    EM_Candidate[0][0][1] = EM_Candidate[0][1][1] = 15;
    ASSERT_TRUE(until(fighting, 600));
    ASSERT_EQ(bg_w.bg_index, kBackground15);
    std::vector<WORK*> objects = worksOf(4, 25);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->routine_no[1], 1);
    EXPECT_EQ(objects[0]->disp_flag, 1);
    eff_hit_flag[0] = 1;
    frame();
    EXPECT_EQ(objects[0]->routine_no[1], 2);
    // The rest of the fight: both rounds, then on to the next fight.
    bool reappeared = false, left = false;
    ASSERT_TRUE(fastForwardUntil(
        [&] {
            if (G_No[1] != 2) left = true;
            for (const WORK* o : worksOf(4, 25)) reappeared |= !left && o->routine_no[1] == 1;
            return left && G_No[1] == 2 && fighting();
        },
        3000));
    EXPECT_FALSE(reappeared);
    ASSERT_EQ(bg_w.bg_index, kBackground15);
    objects = worksOf(4, 25);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->routine_no[0], 0);
    EXPECT_EQ(objects[0]->routine_no[1], 1);
    EXPECT_EQ(objects[0]->disp_flag, 1);
    EXPECT_EQ(eff_hit_flag[0], 0);
}
