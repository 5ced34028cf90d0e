// Background 3's companion figure: which fights have one, its pose by its
// fighter's band, its win and lose poses once the round is settled, and
// its watching again after the wipe.
#include <vector>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/companion_figure.h"
#include "anim_fixture.h"
#include "kept_globals.h"
#include "stage_prop_fixture.h"
#include "stage_camera.h"
#include "stage_fixture.h"

namespace {

std::vector<WORK*> list3() { return runListWorks(3); }

// One move; whether it was drawn, at its x and y.
bool moveOnceAtXY(WORK* wk) {
    if (!movedAndPlaced(wk, 0)) return false;
    EXPECT_EQ(wk->position_y, xy_pos(wk->xyz[1]));
    return true;
}

void fighterAt(s16 side, s16 x) { xy_set_pos(plw[side].wu.xyz[0], x); }

}  // namespace

class CompanionFigure : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        freshStage();
        kept_.keep(vandel_flag);
        kept_.keep(C_No);
        kept_.keep(Complete_Victory);
        kept_.keep(Allow_a_battle_f);
        kept_.keep(Winner_id);
        copy_char_base_data();
        effect_work_init();
        camera_at(512);
        C_No[0] = 0;
        Allow_a_battle_f = 1;
        Conclusion_Flag = 0;
        Complete_Victory = 0;
    }
    void TearDown() override {
        kept_.restore();
        My_char[0] = My_char[1] = 0;
        Conclusion_Flag = 0;
        Exec_Wipe = 0;
        freshStage();
        AnimTest::TearDown();
    }
    // The figure of `side` (its fighter at x), through its first move.
    static WORK* figure(s16 side, s16 x) {
        My_char[side] = 3;
        My_char[side ^ 1] = 0;
        fighterAt(side, x);
        EXPECT_EQ(effect_L2_init(), 0);
        WORK* wk = list3()[0];
        EXPECT_FALSE(moveOnceAtXY(wk));  // its set-up draws nothing
        return wk;
    }
    static void settle(bool complete) {
        Allow_a_battle_f = 0;
        Conclusion_Flag = 1;
        C_No[0] = 2;
        Complete_Victory = complete ? 1 : 0;
    }
    KeptGlobals kept_;
};

TEST_F(CompanionFigure, OnlyAFightOfCharacter3AgainstAnotherHasOne) {
    const struct {
        u8 c0, c1;
        s16 side;  // -1 none
    } cases[] = {{3, 0, 0}, {0, 3, 1}, {3, 19, 0}, {3, 3, -1}, {3, 10, -1}, {10, 3, -1}, {0, 0, -1}, {10, 10, -1}, {0, 2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.c0) << " against " << int(c.c1));
        effect_work_init();
        My_char[0] = c.c0;
        My_char[1] = c.c1;
        EXPECT_EQ(effect_L2_init(), c.side < 0 ? -1 : 0);
        const std::vector<WORK*> got = list3();
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks - got.size()));
        if (c.side < 0) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        const WORK* wk = got[0];
        const EFF_WORK& e = *reinterpret_cast<const EFF_WORK*>(wk);
        EXPECT_EQ(wk->id, 212);
        EXPECT_EQ(e.master_id, c.side);
        EXPECT_EQ(e.my_master, &plw[c.side].wu);
        EXPECT_EQ(wk->work_id, 16);
        EXPECT_EQ(wk->my_mts, 7);
        EXPECT_EQ(wk->my_family, 2);
        EXPECT_EQ(wk->my_col_code, c.side == 0 ? 8198 : 8214);
        EXPECT_EQ(wk->position_z, 71);
        EXPECT_EQ(wk->xyz[0].cal, (c.side == 0 ? 240 : 768) << 16);
        EXPECT_EQ(wk->xyz[1].cal, 10 << 16);
        EXPECT_EQ(wk->char_table[0], _direct_03_char_table);
        EXPECT_EQ(wk->kage_flag, 1);
        EXPECT_EQ(wk->kage_hy, 11);
        EXPECT_EQ(wk->kage_char, 10);
        EXPECT_EQ(wk->kage_prio, 72);
        EXPECT_EQ(wk->disp_flag, 1);
    }
    // A full pool: none.
    effect_work_init();
    My_char[0] = 3;
    My_char[1] = 0;
    for (u32 i = 0; i < kEffectWorks; ++i) ASSERT_GE(pull_effect_work(0), 0);
    EXPECT_EQ(effect_L2_init(), -1);
}

// The pose follows the band of its fighter's x (x / 64, 16 bands that
// wrap); each new pose shows its own step of the watching animation. The
// set-up finds the first pose but shows step 1.
TEST_F(CompanionFigure, ThePoseFollowsItsFightersBand) {
    for (s16 side : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        effect_work_init();
        WORK* wk = figure(side, 5 * 64);
        const s16 first = effl2_dir_tbl[side][5];
        EXPECT_EQ(wk->direction, first);
        EXPECT_EQ(wk->char_index, 0);
        EXPECT_EQ(scriptStep(wk), 1);
        EXPECT_TRUE(moveOnceAtXY(wk));
        EXPECT_EQ(scriptStep(wk), 1);
        s16 shown = 1;
        const s16 bands[] = {0, 3, 4, 6, 8, 12, 13, 14, 15, 2, 7};
        for (s16 b : bands) {
            for (s16 x : {static_cast<s16>(b * 64), static_cast<s16>(b * 64 + 63), static_cast<s16>(b * 64 + 1024)}) {
                SCOPED_TRACE(testing::Message() << "x " << x);
                fighterAt(side, x);
                // The other fighter does not count.
                fighterAt(side ^ 1, 999);
                const s16 pose = effl2_dir_tbl[side][b];
                if (pose != wk->direction) shown = static_cast<s16>(pose + 1);
                EXPECT_TRUE(moveOnceAtXY(wk));
                EXPECT_EQ(wk->direction, pose);
                EXPECT_EQ(wk->char_index, 0);
                EXPECT_EQ(scriptStep(wk), shown);
            }
        }
        // The slow motion keeps the pose.
        fighterAt(side, side == 0 ? 0 : 15 * 64);
        EXE_flag = 1;
        const s16 kept = wk->direction;
        EXPECT_TRUE(moveOnceAtXY(wk));
        EXPECT_EQ(wk->direction, kept);
        EXE_flag = 0;
    }
}

TEST_F(CompanionFigure, ItPosesOnlyOnceTheRoundIsSettledAndWatchesAgainAfterTheWipe) {
    const struct {
        const char* what;
        s16 side;
        s8 winner;
        s16 animation;
    } cases[] = {{"winner side 0", 0, 0, 1}, {"loser side 0", 0, 1, 2}, {"winner side 1", 1, 1, 1}, {"loser side 1", 1, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        WORK* wk = figure(c.side, 512);
        moveOnceAtXY(wk);
        Winner_id = c.winner;
        // Decided, but the settlement not complete: the last pose stays,
        // the pose check does not run.
        settle(false);
        const s16 pose = wk->direction, step = scriptStep(wk);
        fighterAt(c.side, c.side == 0 ? 3 * 64 : 14 * 64);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(moveOnceAtXY(wk));
        EXPECT_EQ(wk->routine_no[0], 1);
        EXPECT_EQ(wk->direction, pose);
        EXPECT_EQ(scriptStep(wk), step);
        // Before the round manager's fight phase the figure still watches.
        Complete_Victory = 1;
        C_No[0] = 1;
        EXPECT_TRUE(moveOnceAtXY(wk));
        EXPECT_EQ(wk->routine_no[0], 1);
        EXPECT_NE(wk->direction, pose);
        settle(true);
        EXPECT_TRUE(moveOnceAtXY(wk));
        EXPECT_EQ(wk->routine_no[0], 2);
        EXPECT_EQ(wk->char_index, c.animation);
        EXPECT_EQ(wk->old_rno[0], 0);
        // Posed through the wipe, drawn under a full-screen scene too.
        vandel_flag = 1;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(moveOnceAtXY(wk));
        vandel_flag = 0;
        Exec_Wipe = 1;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(moveOnceAtXY(wk));
        EXPECT_EQ(wk->routine_no[0], 2);
        EXPECT_EQ(wk->old_rno[0], 1);
        EXPECT_EQ(wk->char_index, c.animation);
        Exec_Wipe = 0;
        EXPECT_TRUE(moveOnceAtXY(wk));
        EXPECT_EQ(wk->routine_no[0], 0);
        // The next round: watching again from its set-up.
        Allow_a_battle_f = 1;
        Conclusion_Flag = 0;
        Complete_Victory = 0;
        EXPECT_FALSE(moveOnceAtXY(wk));
        EXPECT_EQ(wk->routine_no[0], 1);
        EXPECT_EQ(wk->char_index, 0);
        EXPECT_EQ(scriptStep(wk), 1);
    }
}

// Its animation never advances: each pose is one step of its script.
TEST_F(CompanionFigure, ItNeverAdvancesItsAnimation) {
    WORK* wk = figure(0, 8 * 64);
    fighterAt(0, 3 * 64);
    moveOnceAtXY(wk);
    const s16 ix = wk->cg_ix;
    const u8 ctr = wk->cg_ctr;
    const u16 cg = wk->cg_number;
    for (int i = 0; i < 60; ++i) EXPECT_TRUE(moveOnceAtXY(wk));
    EXPECT_EQ(wk->cg_ix, ix);
    EXPECT_EQ(wk->cg_ctr, ctr);
    EXPECT_EQ(wk->cg_number, cg);
    EXPECT_NE(cg, 0);
}
