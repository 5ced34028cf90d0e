// The debug box display: by the switches a fighter shows its position
// mark, its body and hand boxes or its attack boxes in the second colour;
// an object shows its mark only with switch 23; a display whose owner was
// freed ends.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/box_display.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/resources/aboutspr.h"
#include "sprite_fixture.h"

namespace {

// At (100, 40): one body box with a hand box inside it, and an attack box
// apart.
WORK_BOX4 kBodyBoxes = {{-30, 50, 0, 60}, {}, {}, {}};
WORK_BOX4 kHand = {{0, 15, 30, 20}, {}, {}, {}};
WORK_BOX4 kAttackBoxes = {{30, 30, 60, 20}, {}, {}, {}};
constexpr s16 kX = 100, kY = 40;
// Picture points on each box's outline (left edge, half way up) and on
// the mark's centre; y grows downward from 224.
constexpr s32 kBodyAt[2] = {kX - 30, 224 - (kY + 30)};
constexpr s32 kHandAt[2] = {kX, 224 - (kY + 40)};
constexpr s32 kAttackAt[2] = {kX + 30, 224 - (kY + 70)};
constexpr s32 kMarkAt[2] = {kX, 224 - kY};

enum Kind { kBodyKind = 0, kHandKind = 1, kAttackKind = 4, kMarkKind = 6 };

class BoxDisplay : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        effect_work_init();
        std::memset(Debug_w, 0, sizeof Debug_w);
        std::memset(static_cast<void*>(&plw[0]), 0, sizeof(PLW));
        owner_ = &plw[0].wu;
        WORK& p = *owner_;
        p.be_flag = 1;
        p.work_id = 1;
        place(p);
    }
    void TearDown() override {
        std::memset(Debug_w, 0, sizeof Debug_w);
        std::memset(static_cast<void*>(&plw[0]), 0, sizeof(PLW));
        SpriteTest::TearDown();
    }
    static void place(WORK& w) {
        w.disp_flag = 1;
        w.h_bod = &kBodyBoxes;
        w.h_han = &kHand;
        w.h_att = &kAttackBoxes;
        xy_set_pos(w.xyz[0], kX);
        xy_set_pos(w.xyz[1], kY);
    }
    // The display's frames: its set-up, then one drawn frame.
    void show(WORK* display) {
        step([&] { effect_00_move(display); });
        step([&] { effect_00_move(display); });
    }
    WORK* display() { return effect_work(owner_->waku_work_index); }
    // An object of work_id 16 (no fighter's kind) in the slot, placed.
    static WORK* object(s16 slot) {
        WORK* obj = effect_work(slot);
        obj->be_flag = 1;
        obj->work_id = 16;
        place(*obj);
        return obj;
    }
    // As the shown picture holds it (blue in the high byte).
    static u32 colour(s32 set, Kind k) {
        const u32 c = waku_box_colour[set][k];
        return (c & 0xFF) << 16 | (c & 0xFF00) | c >> 16;
    }
    WORK* owner_ = nullptr;
};

TEST_F(BoxDisplay, TheSwitchesChooseTheBoxesOfAFighterAndTheirColours) {
    const struct Case {
        const char* what;
        std::vector<std::pair<s16, s8>> switches;
        u32 body, hand, attack;  // 0: not drawn
    } cases[] = {
        {"player type alone: the mark", {{18, 1}}, 0, 0, 0},
        {"with the body: body and hand boxes", {{18, 1}, {19, 1}}, colour(0, kBodyKind), colour(0, kHandKind), 0},
        {"attack at 2: the second colour", {{18, 1}, {20, 2}}, 0, 0, colour(1, kAttackKind)},
        {"body at 2 and attack", {{18, 1}, {19, 2}, {20, 1}}, colour(1, kBodyKind), colour(1, kHandKind),
         colour(0, kAttackKind)},
        {"the body without the player type: nothing", {{23, 1}, {19, 1}}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        std::memset(Debug_w, 0, sizeof Debug_w);
        for (auto [n, v] : c.switches) Debug_w[n] = v;
        ASSERT_EQ(effect_00_init(owner_), 0);
        WORK* d = display();
        EXPECT_EQ(d->id, 0);
        show(d);
        EXPECT_EQ(d->type, 1);
        EXPECT_EQ(d->position_z, 1);
        EXPECT_EQ(pixel(kBodyAt[0], kBodyAt[1]), c.body);
        EXPECT_EQ(shownPixel(kHandAt[0], kHandAt[1]), c.hand);
        EXPECT_EQ(shownPixel(kAttackAt[0], kAttackAt[1]), c.attack);
        // The mark is shown whenever the player type is, in the colour its
        // mask always marks.
        const bool marked = Debug_w[18] > 0;
        EXPECT_EQ(shownPixel(kMarkAt[0], kMarkAt[1]), marked ? colour(1, kMarkKind) : 0u);
    }
}

TEST_F(BoxDisplay, FacingRightMirrorsTheBoxesAboutTheFighter) {
    Debug_w[18] = Debug_w[19] = 1;
    owner_->rl_flag = 1;
    ASSERT_EQ(effect_00_init(owner_), 0);
    show(display());
    // The body box now spans x 80..130, outlined from 80.
    EXPECT_EQ(pixel(kX - 19, kBodyAt[1]), colour(0, kBodyKind));
    EXPECT_EQ(shownPixel(kBodyAt[0], kBodyAt[1]), 0u);
}

TEST_F(BoxDisplay, AnObjectShowsItsMarkOnlyWithSwitchTwentyThree) {
    for (const s8 effectType : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(effectType));
        effect_work_init();
        const s16 slot = pull_effect_work(3);
        ASSERT_GE(slot, 0);
        WORK* obj = object(slot);
        std::memset(Debug_w, 0, sizeof Debug_w);
        Debug_w[18] = Debug_w[19] = Debug_w[20] = 1;
        Debug_w[23] = effectType;
        ASSERT_EQ(effect_00_init(obj), 0);
        WORK* d = effect_work(obj->waku_work_index);
        show(d);
        EXPECT_EQ(d->type, 0);
        const EFF_WORK_JUDGE& j = *reinterpret_cast<const EFF_WORK_JUDGE*>(d);
        for (const auto& box : j.jx) EXPECT_EQ(box[1], 0);  // never copied
        EXPECT_EQ(pixel(kBodyAt[0], kBodyAt[1]), 0u);
        EXPECT_EQ(shownPixel(kMarkAt[0], kMarkAt[1]), effectType ? colour(1, kMarkKind) : 0u);
    }
}

TEST_F(BoxDisplay, TheSwitchBitsAndMasks) {
    EXPECT_EQ(jdb[0], 0x8000);
    EXPECT_EQ(jdb[1], 0x80FF);
    EXPECT_EQ(jdb[2], 0xBC00);
    EXPECT_EQ(jdb[4], 0x8300);
    EXPECT_EQ(jdb[8], 0xC000);
    EXPECT_EQ(jdb[15], 0xFFFF);
    Debug_w[18] = 1;
    Debug_w[20] = 2;
    Debug_w[22] = 1;
    Debug_w[23] = 2;
    EXPECT_EQ(get_dip_modoki(18, 1), 0x1000 | 0x2000 | 0x200 | 0x800);
    EXPECT_EQ(get_dip_modoki(18, 0), 0x1000 | 0x2000);
    EXPECT_EQ(get_dip_modoki2(18, 1), 0x2000 | 0x200);
    Debug_w[19] = -1;
    EXPECT_EQ(get_dip_modoki(18, 1) & 0x100, 0);
}

// A display keeps its owner's pool serial: an owner freed from the pool
// (its waku_work_index zeroed) ends the display even in slot 0, where the
// zeroed index would name the display itself.
TEST_F(BoxDisplay, TheDisplayOfAFreedOwnerEnds) {
    Debug_w[23] = 1;
    const s16 first = pull_effect_work(3);
    const s16 ownerSlot = pull_effect_work(3);
    ASSERT_EQ(first, 0);
    WORK* obj = object(ownerSlot);
    push_effect_work(effect_work(first));
    ASSERT_EQ(effect_00_init(obj), 0);
    ASSERT_EQ(obj->waku_work_index, 0);
    WORK* d = effect_work(0);
    show(d);
    ASSERT_EQ(d->routine_no[0], 1);
    push_effect_work(obj);
    step([&] { effect_00_move(d); });
    EXPECT_EQ(d->disp_flag, 0);
    step([&] { effect_00_move(d); });
    EXPECT_FALSE(effect_slot_taken(0));
    // A fighter's display ends when the fighter names another display.
    effect_work_init();
    ASSERT_EQ(effect_00_init(owner_), 0);
    WORK* fd = display();
    show(fd);
    owner_->waku_work_index = static_cast<s16>(fd->myself + 1);
    step([&] { effect_00_move(fd); });
    step([&] { effect_00_move(fd); });
    EXPECT_FALSE(effect_slot_taken(effect_slot_of(fd)));
}

}  // namespace
