// The super-art and EX signs beside a fighter of the attack family, on the
// demo disc's sign animations: the charge at mark 1, the gauge flash, the
// fighter's flash at mark 4, process 1's moves, and the cut that charges
// nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/sa_signs.h"
#include "Source/Game/rules/challenger_grade.h"
#include "projectile_fixture.h"
#include "tools/disc/sign_pictures.h"

namespace {

class SaSigns : public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        mts_ok[15].be = 1;
        prepare();
    }
    // Each case's start: an empty pool, both fighters attacking with a
    // claimed super art and full-gauge move, the camera's left edge at 108.
    static void prepare() {
        effect_work_init();
        std::memset(static_cast<void*>(judge_item), 0, sizeof judge_item);
        std::memset(sa_gauge_flash, 0, sizeof sa_gauge_flash);
        fighter_effect_calls = {};
        for (s16 side = 0; side < 2; ++side) {
            PLW& p = plw[side];
            p.sa = &super_arts[side];
            p.sa->saeff_ok = p.sa->saeff_mp = 1;
            p.wu.routine_no[1] = 4;
            p.wu.rl_flag = side ? 0 : 1;
            p.wu.position_x = xy_pos(p.wu.xyz[0]);
            p.wu.position_y = 30;
            p.wu.position_z = 40;
            clear_my_shell_ix(&p.wu);
        }
        bg_w.bgw[1].position_x = 108;
        bg_w.pos_offset = 192;
    }
    void TearDown() override {
        mts_ok[15].be = 0;
        ProjectileTest::TearDown();
    }
    static PLW& fighter(s16 side = 0) { return plw[side]; }
    // Sign `row` of side 0 and its first frame.
    static WORK* sign(s16 row, s16 number = 41) {
        WORK* f = &fighter().wu;
        const s16 before = frwctr;
        if ((number == 41 ? effect_41_init(f, row) : effect_I7_init(f, row)) != 0) return nullptr;
        EXPECT_EQ(frwctr, before - 1);
        WORK* wk = listed(number).back();
        frame();
        return wk;
    }
    // Frames run after the first until the sign's animation reaches the
    // first frame of type `type`.
    static s32 framesTo(u8 type) {
        s32 n = 0;
        for (const disc::BuiltinFrame& f : disc::superSignFrames()) {
            if (f.type == type) return n;
            n += f.steps;
        }
        return -1;
    }
    static s16 grade(s16 side = 0) { return judge_item[side][0].sa_exec; }
    static u32 flashes() {
        u32 n = 0;
        for (u32 i = 0; i < fighter_effect_calls.count; ++i) {
            const FighterEffectCalls::Call& c = fighter_effect_calls.log[i];
            if (std::string(c.effect) == "D9" && c.side == 0 && c.arg == 7) ++n;
        }
        return n;
    }
};

// The charge comes at mark 1 by the row's gauge kind; the gauge flashes
// from the first frame for kinds 1 and 2. Cut one frame before mark 1 (the
// fighter struck out of its attack), the sign charges nothing.
TEST_F(SaSigns, TheChargeComesAtMarkOneAndACutSignChargesNothing) {
    const struct {
        s16 row;
        bool cut;
        u8 flash;
        s8 ok, mp;
        s16 grade;
    } cases[] = {
        {0, false, 4, -1, 1, 1},  // the super art
        {30, false, 4, 1, -1, 2},  // the full-gauge move
        {38, false, 0, 1, 1, 0},  // charges nothing
        {0, true, 4, 1, 1, 0},
        {30, true, 4, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << (c.cut ? " cut" : ""));
        prepare();
        WORK* wk = sign(c.row);
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(sa_gauge_flash[0], c.flash);
        EXPECT_EQ(sa_gauge_flash[1], 0);
        frame(framesTo(1) - 1);
        EXPECT_EQ(fighter().sa->saeff_ok, 1);
        EXPECT_EQ(grade(), 0);
        if (c.cut) fighter().wu.routine_no[1] = 1;
        frame();
        EXPECT_EQ(fighter().sa->saeff_ok, c.ok);
        EXPECT_EQ(fighter().sa->saeff_mp, c.mp);
        EXPECT_EQ(grade(), c.grade);
        if (!c.cut) continue;
        EXPECT_EQ(wk->disp_flag, 0);
        frame(2);
        EXPECT_TRUE(listed(41).empty());
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
        EXPECT_EQ(fighter().wu.shell_ix[0], -1);  // out of the projectile list
        fighter().wu.routine_no[1] = 4;
        frame(40);
        EXPECT_EQ(fighter().sa->saeff_ok, 1);
        EXPECT_EQ(grade(), 0);
    }
}

// Row 0 (offset {28, 70}, process 1): beside the fighter by its facing,
// under it on the ground from mark 1 on (following its x), then at the
// view's centre at its height plus 70 from mark 2.
TEST_F(SaSigns, ProcessOneMovesToTheGroundAndToTheViewsCentre) {
    PLW& f = fighter();
    WORK* wk = sign(0);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->my_mts, 15);
    EXPECT_EQ(wk->my_col_code, 10);
    EXPECT_EQ(wk->position_z, 24);
    EXPECT_EQ(f.wu.shell_ix[0], effect_slot_of(wk));
    EXPECT_EQ(wk->position_x, 200 - 28);  // facing right
    EXPECT_EQ(wk->position_y, 30 + 70);
    f.wu.rl_flag = 0;
    frame();
    EXPECT_EQ(wk->position_x, 200 + 28);
    frame(framesTo(1) - 2);
    EXPECT_EQ(wk->routine_no[1], 0);
    frame();
    EXPECT_EQ(wk->routine_no[1], 1);
    EXPECT_EQ(wk->position_x, 200);
    EXPECT_EQ(wk->position_y, 0);
    f.wu.position_x = 230;
    f.wu.position_y = 50;
    frame();
    EXPECT_EQ(wk->position_x, 230);
    EXPECT_EQ(wk->position_y, 0);
    frame(framesTo(2) - framesTo(1) - 2);
    EXPECT_EQ(wk->routine_no[1], 1);
    frame();
    EXPECT_EQ(wk->routine_no[1], 2);
    EXPECT_EQ(wk->position_x, 108 + 192);
    EXPECT_EQ(wk->position_y, 50 + 70);
    // A process-0 row follows the fighter through its marks.
    prepare();
    WORK* still = sign(30);  // {20, 130}
    frame(framesTo(2) + 2);
    EXPECT_EQ(still->position_x, 200 - 20);
    EXPECT_EQ(still->position_y, 30 + 130);
}

// Mark 4 flashes the fighter once (kind 7); the last frame ends the sign,
// which leaves the fighter's projectile list and the pool.
TEST_F(SaSigns, MarkFourFlashesTheFighterOnceAndTheLastFrameEndsTheSign) {
    WORK* wk = sign(0);
    ASSERT_NE(wk, nullptr);
    frame(framesTo(4) - 1);
    EXPECT_EQ(flashes(), 0u);
    frame();
    EXPECT_EQ(flashes(), 1u);
    EXPECT_EQ(head_ix[6] >= 0 ? effect_work(head_ix[6])->id : -1, 139);
    s32 n = 0;
    while (!listed(41).empty() && ++n < 40) frame();
    EXPECT_LT(n, 40);
    EXPECT_EQ(flashes(), 1u);
    EXPECT_EQ(fighter().wu.shell_ix[0], -1);
}

// The EX sign stands by its row in front of the fighter, outside its
// projectile list; a row of follow 0 stays where it started. It ends when
// the fighter leaves the attack family.
TEST_F(SaSigns, TheExSignFollowsByItsRowAndEndsWithTheAttack) {
    const struct {
        s16 row, dx, dy;
        bool follows;
    } cases[] = {{0, 28, 70, true}, {1, -44, 60, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        prepare();
        PLW& f = fighter();
        WORK* wk = sign(c.row, 187);
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(f.wu.shell_ix[0], -1);
        EXPECT_EQ(wk->my_mts, 14);
        EXPECT_EQ(wk->position_z, 36);
        EXPECT_EQ(wk->position_x, 200 - c.dx);
        EXPECT_EQ(wk->position_y, 30 + c.dy);
        f.wu.position_x = 260;
        frame();
        EXPECT_EQ(wk->position_x, (c.follows ? 260 : 200) - c.dx);
        EXPECT_NE(wk->cg_number, 0);
        f.wu.routine_no[1] = 0;
        frame();
        EXPECT_EQ(wk->disp_flag, 0);
        frame(2);
        EXPECT_TRUE(listed(187).empty());
    }
}

// A sign number past the tables, or a sign asked by a work that is no
// fighter, spawns nothing and says so in the log.
TEST_F(SaSigns, ABadSignNumberOrOwnerSpawnsNothing) {
    WORK* f = &fighter().wu;
    WORK other{};
    other.work_id = 16;
    other.id = 13;
    EXPECT_EQ(effect_41_init(f, kSignRows), -1);
    EXPECT_EQ(effect_I7_init(f, 255), -1);
    EXPECT_EQ(effect_41_init(&other, 0), -1);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
    EXPECT_EQ(f->shell_ix[0], -1);
    EXPECT_EQ(sa_gauge_flash[0], 0);
    EXPECT_NE(log().find("data error: sign 69 of effect 41 is outside 0-68"), std::string::npos) << log();
    EXPECT_NE(log().find("data error: sign 255 of effect 187 is outside 0-68"), std::string::npos) << log();
    EXPECT_NE(log().find("data error: sign 0 of effect 41 asked by a work that is no fighter"), std::string::npos);
}

}  // namespace
