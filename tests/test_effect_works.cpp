// The works built so far: each spawner takes a work of its kind's list
// with its number, work_id and owner; the fighter-bound works stay until
// told to end; the round objects act as the round manager waits on them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/after_images.h"
#include "Source/Game/effects/box_display.h"
#include "Source/Game/effects/colour_controllers.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_kinds.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/entrance_props.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/screen_effects/pending_widgets.h"

namespace {

// Spawns effect works from a prepared fighter and checks where they land, what they record about
// their owner and when they give their slot back. The fixture resets the pool, the fighters and
// the switches around each test, and the table-driven tests reset them again for each case. Slots
// are followed through two shared values: works() walks a run list from head_ix, and frwctr gives
// the number of free works. Spawning comes first, then move_effect_work runs a list for one pass.
class EffectWorks : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        effect_work_init();
        std::memset(static_cast<void*>(plw), 0, sizeof plw);
        std::memset(Debug_w, 0, sizeof Debug_w);
        std::memset(Suicide, 0, sizeof Suicide);
        std::memset(Order_Dir, 0, sizeof Order_Dir);
        Bonus_Game_Flag = 0;
        My_char[0] = My_char[1] = 0;
        Player_Color[0] = Player_Color[1] = 0;
        request_message = 0;
        Event_Judge_Gals = 0;
        Next_Step = 0;
        fighter_effect_calls = {};
    }
    // Fighter `side` of character `ch`.
    static PLW& fighter(s16 side, s16 ch) {
        // These are the values the spawned work is later compared with, such as priority 20 +
        // side, which is 21 for side 1. clear() zeroes plw, so it has to run before this and not
        // after.
        PLW& p = plw[side];
        p.wu.work_id = 1;
        p.wu.id = side;
        p.wu.be_flag = 1;
        p.player_number = ch;
        p.wu.my_priority = static_cast<s16>(20 + side);
        p.wu.my_family = 2;
        return p;
    }
    // The works of run list `list`, head first.
    static std::vector<WORK*> works(s16 list) {
        std::vector<WORK*> out;
        // A negative index ends the chain. The size limit stops the walk if the links ever form a
        // loop, so a broken list fails a test instead of hanging it.
        for (s16 s = head_ix[list]; s >= 0 && out.size() < kEffectWorks; s = effect_work(s)->behind)
            out.push_back(effect_work(s));
        return out;
    }
};

TEST_F(EffectWorks, EachSpawnerTakesAWorkOfItsListWithItsNumberAndOwner) {
    const struct Case {
        const char* what;
        s16 number;
        s16 side, ch;
        std::function<s32(WORK*)> spawn;
        std::function<void(const PLW&, const EFF_WORK&)> check;
    } cases[] = {
        {"00 with the player-type boxes shown", 0, 0, 5,
         [](WORK* w) {
             // The switch is set inside the spawn function because the case loop calls clear()
             // just before, which would wipe a value set earlier.
             Debug_w[18] = 1;
             return effect_00_init(w);
         },
         [](const PLW& p, const EFF_WORK& e) {
             EXPECT_EQ(p.wu.waku_work_index, e.wu.myself);
             EXPECT_EQ(e.wu.my_family, 2);
         }},
        {"00 with the effect-type boxes shown", 0, 1, 5,
         [](WORK* w) {
             Debug_w[23] = 1;
             return effect_00_init(w);
         },
         nullptr},
        {"01 part 2", 1, 1, 7, [](WORK* w) { return effect_01_init(w, 2); },
         [](const PLW& p, const EFF_WORK& e) {
             // The part number is kept as the work's type and also picks the slot of olc_work_ix
             // that receives the work's index: part 2 fills olc_work_ix[2].
             EXPECT_EQ(e.wu.type, 2);
             EXPECT_EQ(p.wu.olc_work_ix[2], e.wu.myself);
         }},
        {"K5", 205, 0, 3, [](WORK* w) { return effect_K5_init(w); },
         [](const PLW& p, const EFF_WORK& e) { EXPECT_EQ(p.waku_ram_index, e.wu.myself); }},
        {"E5", 145, 1, 3, [](WORK* w) { return effect_E5_init(w); },
         [](const PLW& p, const EFF_WORK& e) {
             EXPECT_EQ(p.illusion_work, &e.wu);
             EXPECT_EQ(e.wu.blink_timing, 1);
         }},
        {"J7 of a side that chose character 0", 197, 1, 0,
         [](WORK* w) {
             // My_char[1] is still 0 from clear(), which is the chosen character this spawner asks
             // for. The colour 1 set here must come out as the work's type.
             Player_Color[1] = 1;
             return effect_J7_init(w);
         },
         [](const PLW&, const EFF_WORK& e) { EXPECT_EQ(e.wu.type, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        PLW& p = fighter(c.side, c.ch);
        ASSERT_EQ(c.spawn(&p.wu), 0);
        const EffectKind kind = effect_kind(c.number);
        const std::vector<WORK*> in = works(kind.list);
        // One work in the expected list and one fewer free in the pool together show that the
        // spawner made nothing else, not even in another list.
        ASSERT_EQ(in.size(), 1u);
        ASSERT_EQ(frwctr, static_cast<s16>(kEffectWorks - 1));
        const EFF_WORK& e = *reinterpret_cast<const EFF_WORK*>(in[0]);
        EXPECT_EQ(e.wu.be_flag, 1);
        EXPECT_EQ(e.wu.id, c.number);
        EXPECT_EQ(e.wu.work_id, kind.work_id);
        EXPECT_EQ(e.my_master, &p.wu);
        // 1 is the work_id that fighter() gives the owner; the next lines compare the owner's
        // side, character and priority in the same way.
        EXPECT_EQ(e.master_work_id, 1);
        EXPECT_EQ(e.master_id, c.side);
        EXPECT_EQ(e.master_player, c.ch);
        EXPECT_EQ(e.master_priority, p.wu.my_priority);
        if (c.check) c.check(p, e);
    }
}

// A spawner can decline in two ways: 0 where there is nothing to do and -1 where it refuses.
// Either way the pool must stay full, so a caller cannot tell from 0 alone that a work was made.
TEST_F(EffectWorks, SpawnersWhoseConditionsFailTakeNoWork) {
    const struct Case {
        const char* what;
        s32 result;
        std::function<s32()> spawn;
    } cases[] = {
        {"00 with no box switch", 0, [] { return effect_00_init(&fighter(0, 0).wu); }},
        {"K5 in the car game", -1,
         [] {
             Bonus_Game_Flag = 20;
             return effect_K5_init(&fighter(0, 0).wu);
         }},
        {"J7 of another character", 0, [] { return effect_J7_init(&fighter(0, 4).wu); }},
        {"J7 of a side that chose another character", 0,
         [] {
             // The fighter is character 0 at this moment but 18 was chosen, so the choice decides
             // and not the present character.
             My_char[1] = 18;  // transformed into character 0
             return effect_J7_init(&fighter(1, 0).wu);
         }},
        {"a placeholder spawner", -1, [] { return effect_43_init(1, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        EXPECT_EQ(c.spawn(), c.result);
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    }
}

TEST_F(EffectWorks, FighterBoundWorksStayUntilToldToEnd) {
    PLW& p = fighter(0, 0);
    p.wu.routine_no[2] = 1;  // standing: the palette cycle runs
    Debug_w[18] = 1;
    effect_00_init(&p.wu);
    effect_K5_init(&p.wu);
    effect_01_init(&p.wu, 0);
    effect_E5_init(&p.wu);
    effect_J7_init(&p.wu);
    for (int frame = 0; frame < 3; ++frame)
        for (const s16 list : {6, 0, 1, 3}) move_effect_work(list);
    // The box work was spawned before K5 and stands ahead of it, so a new work joins the end of
    // its list and works run in the order they were spawned.
    ASSERT_EQ(works(0).size(), 2u);
    EXPECT_EQ(works(0)[0]->id, 0);
    EXPECT_EQ(works(0)[1]->id, 205);
    EXPECT_EQ(works(7).size(), 1u);  // the glide's boxes
    EXPECT_EQ(works(1).size(), 1u);
    EXPECT_EQ(works(3).size(), 1u);
    EXPECT_EQ(works(6).size(), 1u);
    // List 7 is neither marked nor run here. The full pool expected at the end therefore also
    // needs one of the ending works to release the one in list 7.
    for (const s16 list : {0, 1, 3, 6})
        for (WORK* w : works(list)) w->dead_f = 1;
    // A part, the box display, the palette cycle and the glide hide or end
    // in the first pass and free their works in the next.
    for (int frame = 0; frame < 2; ++frame)
        for (const s16 list : {6, 0, 1, 3}) move_effect_work(list);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

TEST_F(EffectWorks, ADummyNumberWorkStaysIdleInItsList) {
    // The number 88 has no run list of its own, so the test takes a slot of list 4 by hand and
    // fills in the fields a spawner would set.
    const s16 s = pull_effect_work(4);
    ASSERT_GE(s, 0);
    WORK* wk = effect_work(s);
    wk->be_flag = 1;
    wk->id = 88;
    // A non-zero position makes it visible if a pass moves or clears the work.
    wk->xyz[0].cal = 5;
    for (int i = 0; i < 3; ++i) move_effect_work(4);
    EXPECT_TRUE(effect_slot_taken(s));
    EXPECT_EQ(wk->id, 88);
    EXPECT_EQ(wk->xyz[0].cal, 5);
    EXPECT_EQ(wk->routine_no[0], 0);
}

}  // namespace
