// The generic stage props (effects 05, 06, 12 and 44): what each spawner
// fills from its list's records, a full pool, lists outside the tables, the
// moves' start, drawing against the family's camera, animation and its
// holds, full-screen scenes, and two fights in a row each with its props.
#include <cstring>
#include <ostream>
#include <vector>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_zoom.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "Source/Game/stages/stage_props.h"
#include "anim_fixture.h"
#include "kept_globals.h"
#include "bg_fixture.h"
#include "stage_camera.h"
#include "stage_fixture.h"
#include "stage_prop_fixture.h"

namespace {

// The effect list the four spawners put their works in; the spawning test expects the other lists
// to stay empty.
constexpr s16 kPropList = 4;

// A spawner call: `list` is the background for 05 and 06.
s32 spawnProp(s16 effect, s16 list) {
    // Effects 05 and 06 are not given a list: they go by bg_w.bg_index, which the caller must set
    // first. 12 and 44 take theirs as an argument, and a number not named here runs 44's spawner.
    // The result is 0, or -1 when a list is invalid or the pool runs out.
    switch (effect) {
        case 5: return effect_05_init();
        case 6: return effect_06_init();
        case 12: return effect_12_init(list);
        default: return effect_44_init(list);
    }
}

s16 worksIn(s16 list) {
    s16 n = 0;
    walk_effect_list(list, false, [&](WORK*) {
        ++n;
        return true;
    });
    return n;
}

// What one move of a prop showed: placed on screen by its drawing wrapper
// and handed to the sprite request, which takes over its colour code.
struct MoveSeen {
    bool placed, requested;
};

MoveSeen moveAndSee(WORK* wk) {
    // kUnset marks the fields that a drawn move writes: the position by the wrapper, current_colcd
    // by the sprite request. A mark still there after the move shows that its part was skipped.
    // The move is picked by the work's own id.
    wk->position_x = wk->position_y = kUnset;
    wk->current_colcd = kUnset;
    effmovejptbl[wk->id](wk);
    return {wk->position_x != kUnset, wk->current_colcd == wk->my_col_code};
}

// Drawn where its record stands; the stage-line wrappers of 05, 06 and
// 44 place it one pixel right.
void expectDrawn(const WORK* wk, const MoveSeen& s, bool drawn) {
    EXPECT_EQ(s.placed, drawn);
    EXPECT_EQ(s.requested, drawn);
    // A hidden prop must keep the mark in both coordinates, so a move that placed it without
    // requesting a sprite fails as well.
    if (!drawn) {
        EXPECT_EQ(wk->position_x, kUnset);
        EXPECT_EQ(wk->position_y, kUnset);
        return;
    }
    EXPECT_EQ(wk->position_x, xy_pos(wk->xyz[0]) + (wk->id == 12 ? 0 : 1));
    EXPECT_EQ(wk->position_y, xy_pos(wk->xyz[1]));
}

// The fighters standing 60 either side of x, as the fighter control hands
// them to the camera.
void fightersAround(s16 x) {
    for (s16 s = 0; s < 2; ++s) {
        PLW& p = plw[s];
        // For x 512 the two stand at 452 and 572, which makes x their midpoint.
        const s16 at = static_cast<s16>(x + (s ? 60 : -60));
        p.scr_pos_set_flag = 1;
        xy_set_pos(p.wu.xyz[0], at);
        xy_set_pos(p.wu.xyz[1], 0);
        p.wu.scr_mv_x = at;
        p.wu.scr_mv_y = 0;
        p.micchaku_flag = 0;
        p.wu.cg_zoom = 0;
    }
}

}  // namespace

class StageProps : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        freshStage();
        // The flag is saved before it is cleared, because the restore in TearDown puts back the
        // value found here.
        kept_.keep(vandel_flag);
        vandel_flag = 0;
        // The boot's start-up step installs the props' animation sets.
        copy_char_base_data();
        camera_at(512);
    }
    void TearDown() override {
        kept_.restore();
        freshStage();
        AnimTest::TearDown();
    }
    // The prop of type `type` spawned from `list` on background `bg`,
    // through its first move.
    static WORK* started(s16 effect, s16 list, s16 bg, s16 type = 0) {
        // The type is the record's index in its list, so it picks one prop out of those spawned.
        // The single move starts the animation and draws nothing; the caller's next move is the
        // first that can show it. Empty the pool first, or an earlier prop of that type may be the
        // one returned.
        bg_w.bg_index = bg;
        EXPECT_EQ(spawnProp(effect, list), 0);
        WORK* wk = nullptr;
        for (WORK* p : props())
            if (p->type == type) wk = p;
        if (!wk) {
            ADD_FAILURE() << "no prop of type " << type;
            return nullptr;
        }
        moveAndSee(wk);
        return wk;
    }

    KeptGlobals kept_;
};

TEST_F(StageProps, EachSpawnerFillsOneWorkPerRecordInOrder) {
    // The texture slot the props draw through, with a mode of its own.
    mts_ok[7].be = 1;
    // A value the checks can recognise: my_trans_mode must come out as 18, which shows that the
    // spawner took it from slot 7.
    mts[7].mode = 18;
    // List 3 of effect 12 runs on backgrounds 19 and 4 to show that the animation set follows the
    // background while the records follow the list.
    const struct {
        const char* what;
        s16 effect, list, bg;
        const s16* records;
        s16 count;
        bool wide;          // every record's right bound widened
        s16 zoomed = -1;    // the record drawn at 127/127
        s16 dx = 0, dy = 0;  // that record's shift
    } cases[] = {
        {"05 on 1", 5, 1, 1, scr_obj_data[1], 2, false},
        {"05 on 8", 5, 8, 8, scr_obj_data[8], 3, false},
        {"05 on 11: background 1's first", 5, 11, 11, scr_obj_data[1], 1, false},
        {"06 on 1", 6, 1, 1, scr_obj_data6[1], 6, false},
        {"06 on 8", 6, 8, 8, scr_obj_data6[8], 8, false},
        {"12 list 3", 12, 3, 19, scr_obj_data12[3], 3, false, 2},
        {"12 list 3 on background 4's set", 12, 3, 4, scr_obj_data12[3], 3, false, 2},
        {"44 list 2", 44, 2, 16, scr_obj_data44[2], 2, true},
        {"44 list 3", 44, 3, 4, scr_obj_data44[3], 7, false},
        {"44 list 6", 44, 6, 19, scr_obj_data44[6], 3, false, 2, -4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        bg_w.bg_index = c.bg;
        ASSERT_NE(*char_add[c.bg], nullptr);
        EXPECT_EQ(spawnProp(c.effect, c.list), 0);
        const std::vector<WORK*> got = props();
        ASSERT_EQ(got.size(), static_cast<size_t>(c.count));
        // Each spawned work lowers the free count by one, and none may land in another list, whose
        // head stays at -1.
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks - c.count));
        for (s16 l = 0; l < kEffectLists; ++l) {
            if (l == kPropList) continue;
            EXPECT_EQ(head_ix[l], -1) << "list " << l;
        }
        for (s16 i = 0; i < c.count; ++i) {
            SCOPED_TRACE(testing::Message() << "record " << i);
            const WORK* wk = got[i];
            const s16* r = recordAt(c.records, i);
            // A case without a zoomed record has -1 here, which matches no index, so its records
            // are all checked without shift or zoom.
            const bool zoomed = i == c.zoomed;
            EXPECT_EQ(wk->be_flag, 1);
            EXPECT_EQ(wk->id, c.effect);
            EXPECT_EQ(wk->work_id, 16);
            EXPECT_EQ(wk->cgromtype, 1);
            EXPECT_EQ(wk->rl_flag, 0);
            EXPECT_EQ(wk->my_col_mode, 0x4200);
            EXPECT_EQ(wk->type, i);
            EXPECT_EQ(wk->dead_f, r[kPropDeadF]);
            EXPECT_EQ(wk->my_family, r[kPropFamily]);
            EXPECT_EQ(wk->my_col_code, r[kPropColour]);
            // The whole pixels go to the upper 16 bits with a zero fraction. For 44 list 6, record
            // 2: 618 - 4 = 614, stored as 614 << 16.
            EXPECT_EQ(wk->xyz[0].cal, static_cast<s32>(r[kPropX] + (zoomed ? c.dx : 0)) << 16);
            EXPECT_EQ(wk->xyz[1].cal, static_cast<s32>(r[kPropY] + (zoomed ? c.dy : 0)) << 16);
            EXPECT_EQ(wk->position_z, r[kPropPriority]);
            EXPECT_EQ(wk->my_priority, r[kPropPriority]);
            EXPECT_EQ(wk->char_index, r[kPropAnimation]);
            EXPECT_EQ(wk->sync_suzi, r[kPropSyncSuzi]);
            EXPECT_EQ(wk->char_table[0], *char_add[c.bg]);
            EXPECT_EQ(wk->my_mts, 7);
            EXPECT_EQ(wk->my_trans_mode, 18);
            // hit_stop carries the marker for a wider right bound, here on 44 list 2; the range
            // test below shows what it changes.
            EXPECT_EQ(wk->hit_stop, c.wide ? kWidePropMarker : 0);
            EXPECT_EQ(wk->my_mr_flag, zoomed ? 1 : 0);
            EXPECT_EQ(wk->my_mr.x, zoomed ? 127 : 0);
            EXPECT_EQ(wk->my_mr.y, zoomed ? 127 : 0);
            // Spawning leaves the prop unstarted: its first move sets both the routine and
            // disp_flag to 1.
            EXPECT_EQ(wk->routine_no[0], 0);
            EXPECT_EQ(wk->disp_flag, 0);
        }
    }
    // The pinned rows: background 11's one prop is background 1's first.
    effect_work_init();
    bg_w.bg_index = 11;
    effect_05_init();
    ASSERT_EQ(props().size(), 1u);
    EXPECT_EQ(xy_pos(props()[0]->xyz[0]), 568);
    EXPECT_EQ(xy_pos(props()[0]->xyz[1]), 48);
    EXPECT_EQ(props()[0]->my_family, 1);
    // 44 list 6's third record moves from (618, 119) to (614, 121).
    effect_work_init();
    bg_w.bg_index = 19;
    effect_44_init(6);
    ASSERT_EQ(props().size(), 3u);
    EXPECT_EQ(xy_pos(props()[2]->xyz[0]), 614);
    EXPECT_EQ(xy_pos(props()[2]->xyz[1]), 121);
}

TEST_F(StageProps, AFullPoolKeepsTheRecordsSpawnedBeforeIt) {
    const struct {
        const char* what;
        s16 effect, list, bg;
        const s16* records;
        s16 free;
    } cases[] = {
        {"06 on 8, 3 free", 6, 8, 8, scr_obj_data6[8], 3},
        {"05 on 1, none free", 5, 1, 1, scr_obj_data[1], 0},
        // The records with extra settings are past the free works.
        {"12 list 3, 2 free", 12, 3, 19, scr_obj_data12[3], 2},
        {"44 list 6, 2 free", 44, 6, 19, scr_obj_data44[6], 2},
        {"44 list 3, 6 free", 44, 3, 4, scr_obj_data44[3], 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        // Takes works into list 0 until c.free are left. There they stay apart from the props, so
        // their number can be checked again after the spawner has run out.
        for (u32 i = c.free; i < kEffectWorks; ++i) ASSERT_GE(pull_effect_work(0), 0);
        bg_w.bg_index = c.bg;
        // A spawner that runs out returns -1 but keeps what it has placed: with 3 works free, 06
        // on background 8 places records 0 to 2 of its 8.
        EXPECT_EQ(spawnProp(c.effect, c.list), -1);
        EXPECT_EQ(frwctr, 0);
        EXPECT_EQ(worksIn(0), static_cast<s16>(kEffectWorks - c.free));
        // The spawned ones stay and keep running.
        for (int step = 0; step < 3; ++step) move_effect_work(kPropList);
        const std::vector<WORK*> got = props();
        ASSERT_EQ(got.size(), static_cast<size_t>(c.free));
        for (s16 i = 0; i < c.free; ++i) {
            SCOPED_TRACE(testing::Message() << "record " << i);
            const s16* r = recordAt(c.records, i);
            EXPECT_EQ(got[i]->id, c.effect);
            EXPECT_EQ(got[i]->type, i);
            EXPECT_EQ(got[i]->my_family, r[kPropFamily]);
            EXPECT_EQ(xy_pos(got[i]->xyz[0]), r[kPropX]);
            EXPECT_EQ(xy_pos(got[i]->xyz[1]), r[kPropY]);
            EXPECT_EQ(got[i]->char_index, r[kPropAnimation]);
            EXPECT_EQ(got[i]->my_mr_flag, 0);
            EXPECT_EQ(got[i]->routine_no[0], 1);
        }
    }
}

TEST_F(StageProps, ListsOutsideTheTablesSpawnNothingAndEmptyListsSucceed) {
    const struct {
        const char* what;
        s16 effect, list, bg;
        s32 result;
    } cases[] = {
        {"12 list 6", 12, 6, 19, -1},
        {"12 list -1", 12, -1, 19, -1},
        {"12 list 32767", 12, 32767, 19, -1},
        {"44 list 10", 44, 10, 19, -1},
        {"44 list -1", 44, -1, 19, -1},
        {"05 on 0: an empty list", 5, 0, 0, 0},
        {"05 on 17: an empty list", 5, 17, 17, 0},
        {"06 on 3: an empty list", 6, 3, 3, 0},
        {"06 on 21: an empty list", 6, 21, 21, 0},
        {"05 on no background", 5, 22, 22, 0},
        {"06 on no background", 6, -1, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        bg_w.bg_index = c.bg;
        // Effect 12 has lists 0 to 5 and 44 has 0 to 9; outside these the spawner returns -1. For
        // 05 and 06 a background outside the table, 22 or -1, counts as an empty list and returns
        // 0.
        EXPECT_EQ(spawnProp(c.effect, c.list), c.result);
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
        for (s16 l = 0; l < kEffectLists; ++l) EXPECT_EQ(head_ix[l], -1) << "list " << l;
    }
    EXPECT_EQ(count(log(), "data error"), 0u) << log();
}

TEST_F(StageProps, RangedPropsShowOnlyNearTheirLayersCamera) {
    const struct {
        const char* what;
        s16 effect, list, bg, type;
        // The family's camera, from the prop's x, and whether it shows.
        std::vector<std::pair<s16, bool>> cameras;
    } cases[] = {
        {"06 on 1, family 2",
         6, 1, 1, 0,
         {{193, true}, {194, false}, {0, true}, {-193, true}, {-194, false}, {-400, false}, {193, true}}},
        {"44 list 3, family 2",
         44, 3, 4, 3,
         {{193, true}, {194, false}, {-193, true}, {-194, false}, {-225, false}, {0, true}}},
        {"44 list 2, family 1: 225 to the right",
         44, 2, 16, 1,
         {{193, true}, {194, false}, {-194, true}, {-225, true}, {-226, false}, {500, false}, {-10, true}}},
        {"05 on 1: always", 5, 1, 1, 1, {{0, true}, {194, true}, {-1000, true}, {3000, true}}},
        {"12 list 3: always", 12, 3, 19, 0, {{0, true}, {-226, true}, {1000, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        camera_at(512);
        WORK* wk = started(c.effect, c.list, c.bg, c.type);
        ASSERT_NE(wk, nullptr);
        const s16 x = xy_pos(wk->xyz[0]);
        BG_LAYER& own = bg_w.bgw[wk->my_family - 1];
        for (const auto& [offset, shown] : c.cameras) {
            SCOPED_TRACE(testing::Message() << "camera at x " << offset);
            // With the camera 193 away on either side a ranged prop still shows, and at 194 it is
            // hidden. The wide prop shows up to 225 with the camera on its left, 32 further, while
            // the other side keeps 193.
            bg_pos_whole(own.wxy[0], static_cast<s16>(x + offset));
            expectDrawn(wk, moveAndSee(wk), shown);
        }
        // Only the family's own layer counts.
        camera_at(static_cast<s16>(x + 1000));
        bg_pos_whole(own.wxy[0], x);
        expectDrawn(wk, moveAndSee(wk), true);
        // Now the reverse: the other layers' camera is on the prop and its own layer is 1000 away.
        // That hides 06 and 44, while 05 and 12 are drawn at whatever distance.
        camera_at(x);
        bg_pos_whole(own.wxy[0], static_cast<s16>(x + 1000));
        const bool ranged = c.effect == 6 || c.effect == 44;
        expectDrawn(wk, moveAndSee(wk), !ranged);
        // Being out of view does not free a prop; its slot is still taken, so it can come back.
        EXPECT_TRUE(effect_slot_taken(effect_slot_of(wk)));
    }
}

TEST_F(StageProps, AnimatedPropsStepOncePerMoveUnlessTheFightIsHeld) {
    const struct {
        const char* what;
        s16 effect, list, bg;
        bool animates;
    } cases[] = {
        {"05 on 19", 5, 19, 19, false},
        {"06 on 2", 6, 2, 2, false},
        {"12 list 3", 12, 3, 19, true},
        {"44 list 6", 44, 6, 19, true},
    };
    const struct {
        const char* what;
        s16 exe;
        u8 pause;
    } holds[] = {{"super-art freeze", 1, 0}, {"pause", 0, kGamePaused}, {"debug stop", 0, 0x80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        bg_w.bg_index = c.bg;
        ASSERT_EQ(spawnProp(c.effect, c.list), 0);
        const size_t spawned = props().size();
        WORK* wk = props()[0];
        // The serial tells this use of the slot from a later one, so the check at the end would
        // notice a prop that was freed and replaced.
        const u32 serial = effect_work_serial(effect_slot_of(wk));
        const s16 animation = wk->char_index;
        // The start: its record's animation on its set, nothing drawn yet.
        expectDrawn(wk, moveAndSee(wk), false);
        EXPECT_EQ(wk->routine_no[0], 1);
        EXPECT_EQ(wk->disp_flag, 1);
        // A work outside the pool is started on the same set and animation. It gives the expected
        // frame without relying on the prop's own move.
        WORK ref{};
        ref.char_table[0] = *char_add[c.bg];
        set_char_move_init(&ref, 0, wk->char_index);
        ASSERT_NE(ref.cg_number, 0);
        EXPECT_EQ(wk->cg_number, ref.cg_number);
        EXPECT_EQ(wk->cg_ctr, 16);
        // One frame held 16 steps: one count per move.
        u8 ctr = 16;
        auto expectStep = [&](bool advances, const char* when) {
            // Mirrors the frame's count: 16 falls to 1 and then restarts at 16. The 20 running
            // steps pass one restart and end on 12.
            if (advances) ctr = static_cast<u8>(ctr == 1 ? 16 : ctr - 1);
            const MoveSeen s = moveAndSee(wk);
            expectDrawn(wk, s, true);
            EXPECT_EQ(wk->cg_ctr, ctr) << when;
            EXPECT_EQ(wk->cg_number, ref.cg_number) << when;
            EXPECT_EQ(wk->char_index, animation) << when;
            EXPECT_EQ(wk->routine_no[0], 1) << when;
        };
        for (int step = 0; step < 20; ++step) expectStep(c.animates, "running");
        for (const auto& h : holds) {
            SCOPED_TRACE(h.what);
            EXE_flag = h.exe;
            Game_pause = h.pause;
            // While held the prop is still drawn on each move and just the count stands still.
            // After the release it goes on from the held value, so 12 becomes 11.
            for (int step = 0; step < 3; ++step) expectStep(false, "held");
            EXE_flag = 0;
            Game_pause = 0;
            expectStep(c.animates, "released");
        }
        // Out of its camera's view a 44 animates on unseen.
        if (c.effect == 44) {
            // 400 is well past the 193 at which the prop last shows. An animated prop stands at 9
            // after the three releases, and three unseen moves take it to 6.
            bg_pos_whole(bg_w.bgw[wk->my_family - 1].wxy[0], static_cast<s16>(xy_pos(wk->xyz[0]) + 400));
            for (int step = 0; step < 3; ++step) {
                ctr = static_cast<u8>(ctr == 1 ? 16 : ctr - 1);
                expectDrawn(wk, moveAndSee(wk), false);
                EXPECT_EQ(wk->cg_ctr, ctr);
            }
        }
        // It never frees itself.
        EXPECT_TRUE(effect_work_still(wk, serial));
        EXPECT_EQ(props().size(), spawned);
    }
}

TEST_F(StageProps, AFullScreenSceneStopsEveryPropWhole) {
    for (const auto& f : kFullScreenFlags) {
        SCOPED_TRACE(f.name);
        effect_work_init();
        // Background 19's four kinds, as its script spawns them.
        bg_w.bg_index = 19;
        ASSERT_EQ(effect_05_init(), 0);
        ASSERT_EQ(effect_06_init(), 0);
        ASSERT_EQ(effect_44_init(6), 0);
        ASSERT_EQ(effect_12_init(3), 0);
        const std::vector<WORK*> all = props();
        // Four props of effect 05, one of 06, three of 44 and three of 12 make 11.
        ASSERT_EQ(all.size(), 11u);
        // From the start: not even the animation's start.
        *f.flag = 1;
        // The scene is on before the first move, so even the start is put off: routine and frame
        // number stay 0, and the prop begins as usual once the flag drops.
        for (int step = 0; step < 3; ++step)
            for (WORK* wk : all) {
                expectDrawn(wk, moveAndSee(wk), false);
                EXPECT_EQ(wk->routine_no[0], 0) << wk->id;
                EXPECT_EQ(wk->disp_flag, 0) << wk->id;
                EXPECT_EQ(wk->cg_number, 0) << wk->id;
            }
        *f.flag = 0;
        // The first of the five moves starts the animation and the other four count, so a count of
        // 16 stands at 12. That is clear of the restart, which lets the last check use a plain -
        // 1.
        for (int step = 0; step < 5; ++step)
            for (WORK* wk : all) moveAndSee(wk);
        std::vector<u8> ctr;
        for (WORK* wk : all) ctr.push_back(wk->cg_ctr);
        // Under way: nothing drawn, nothing advanced.
        *f.flag = 1;
        for (int step = 0; step < 4; ++step)
            for (size_t i = 0; i < all.size(); ++i) {
                expectDrawn(all[i], moveAndSee(all[i]), false);
                EXPECT_EQ(all[i]->cg_ctr, ctr[i]) << all[i]->id;
            }
        *f.flag = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            const bool animates = all[i]->id == 12 || all[i]->id == 44;
            expectDrawn(all[i], moveAndSee(all[i]), true);
            EXPECT_EQ(all[i]->cg_ctr, animates ? ctr[i] - 1 : ctr[i]) << all[i]->id;
        }
    }
}

namespace {

struct Spawned {
    s16 effect;
    const s16* records;
    s16 count;
};

// A prop as the background task's run leaves it.
struct PropSeen {
    s16 id, type, family, x, y, animation, routine;
    s8 disp;
    bool operator==(const PropSeen&) const = default;
};
// The test library prints a mismatch through this. disp goes through int because an s8 would come
// out as a character.
std::ostream& operator<<(std::ostream& o, const PropSeen& p) {
    return o << "{" << p.id << " #" << p.type << " fam " << p.family << " at " << p.x << "," << p.y << " anim "
             << p.animation << " routine " << p.routine << " disp " << int(p.disp) << "}";
}

// Lists the props in spawning order, list after list and record after record, each one started
// (routine 1, disp 1). Positions come straight from the records, so it does not suit a list with a
// shifted record, such as 44 list 6.
std::vector<PropSeen> expectedProps(const std::vector<Spawned>& lists) {
    std::vector<PropSeen> out;
    for (const Spawned& s : lists)
        for (s16 i = 0; i < s.count; ++i) {
            const s16* r = recordAt(s.records, i);
            out.push_back({s.effect, i, r[kPropFamily], r[kPropX], r[kPropY], r[kPropAnimation], 1, 1});
        }
    return out;
}

}  // namespace

TEST_F(StageProps, TwoFightsInARowEachShowTheirOwnStagesProps) {
    bg_fixture::stageLoadLayers();
    // Stage 1 comes up again after stage 6, which shows that nothing from the fight between is
    // left over.
    const struct {
        s8 stage;
        std::vector<Spawned> lists;
        s16 own;  // the props with steps of their own beside them
    } fights[] = {
        {1, {{5, scr_obj_data[1], 2}, {6, scr_obj_data6[1], 6}}, 6},
        {6, {{5, scr_obj_data[6], 1}, {44, scr_obj_data44[1], 1}}, 10},
        {1, {{5, scr_obj_data[1], 2}, {6, scr_obj_data6[1], 6}}, 6},
    };
    auto generic = [](const WORK* wk) { return wk->id == 5 || wk->id == 6 || wk->id == 12 || wk->id == 44; };
    for (const auto& f : fights) {
        SCOPED_TRACE(testing::Message() << "stage " << int(f.stage));
        // The fight's set-up: the pool and the stage's screens cleared, the
        // stage record back to the task's first step.
        System_all_clear_Level_B();
        bg_w.stage = f.stage;
        bg_w.area = 0;
        // Puts the task back to step 0 and keeps the stage just set. Without it the task would
        // stay in its running step and the new stage would not be set up.
        bg_work_clear();
        int drawn = 0;
        for (int step = 0; step < 8; ++step) {
            // The order matters: the fighters are in place before the camera step, and the
            // background task, which spawns the props, runs before the lists that move and draw
            // them.
            fightersAround(512);
            check_cg_zoom();
            TATE00();
            // The mark goes on after TATE00 so that props spawned in this very step have it too,
            // and before the run that may overwrite it.
            for (WORK* wk : props()) wk->current_colcd = kUnset;
            Basic_Sub_Ex();
            // Adds 1 for each generic prop drawn in this step; the stage's own props stand in the
            // same list and are left out. Stage 1 has 2 + 6 = 8 generic props, so six drawn steps
            // give 48; stage 6 has 2, which gives 12.
            for (WORK* wk : props()) drawn += generic(wk) && wk->current_colcd == wk->my_col_code;
        }
        ASSERT_EQ(bg_w.bg_index, f.stage);
        std::vector<PropSeen> seen;
        for (const WORK* wk : props())
            if (generic(wk))
                seen.push_back({wk->id, wk->type, wk->my_family, xy_pos(wk->xyz[0]), xy_pos(wk->xyz[1]), wk->char_index,
                            wk->routine_no[0], wk->disp_flag});
        const std::vector<PropSeen> want = expectedProps(f.lists);
        EXPECT_EQ(seen, want);
        // Spawned by the set-up's second step and started by the lists' run
        // in that step: drawn on each of the six steps after it, all in view
        // of the cameras on their start.
        EXPECT_EQ(drawn, static_cast<int>(want.size()) * 6);
        // With its own props counted in, stage 1 holds 8 + 6 = 14 works and stage 6 holds 2 + 10 =
        // 12. A lower free count would mean that works from the fight before were still taken.
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks - want.size() - f.own));
    }
    EXPECT_EQ(count(log(), "data error"), 0u) << log();
}
