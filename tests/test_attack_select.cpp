// The normal-attack selection: the button by priority, the posture's table,
// the variants by distance, lever and height, and the rows of character 1.
#include "attack_fixture.h"

namespace {

// Checks how a press becomes a row of the attack tables, first stage by stage and then through
// check_nm_attack as a whole. The button word is reduced to one index from 0 to 5, the posture
// picks a table, and waza_select tests distance, lever and height to pick one of three variants.
// The cases set the fighter's fields directly, so each starts with again() and applies its own
// position, speed and input after it. The last test reads table rows directly and ties them to the
// variants chosen before.
class AttackSelect : public AttackTest {
protected:
    void SetUp() override {
        AttackTest::SetUp();
        again();
    }
};

TEST_F(AttackSelect, TheStrongestButtonByItsPriority) {
    struct Case {
        u16 w;
        s16 button;
    };
    // Heavy punch beats heavy kick, then medium punch, medium kick, light
    // punch, light kick.
    for (const Case c : {Case{0x440, 2}, Case{0x140, 2}, Case{0x600, 5}, Case{0x120, 1}, Case{0x220, 1},
                         Case{0x110, 0}, Case{0x100, 3}, Case{0x80, -1}, Case{0, -1}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.w);
        EXPECT_EQ(shot_data_convert(c.w), c.button);
    }
    EXPECT_EQ(shot_data_refresh(4), 0x200);
}

TEST_F(AttackSelect, ThePostureChoosesTheTableAndAirAttacksNeedHeight) {
    struct Case {
        const char* name;
        u8 posture;
        u16 held;
        s16 height;
        s32 y_speed;  // 16.16
        // Null means the attack must be refused.
        const PLW_ATTACK_SELECT (*table)[6][3];
        s16 variant;
    };
    const Case cases[] = {
        {"standing, 72 from the body: the far light punch", 0, 0, 0, 0, _asstbl_lv_0010, 1},
        {"crouching by the absolute down", 0, 0x2, 0, 0, _asstbl_lv_1010, 0},
        {"a ground posture in the air", 0, 0, 30, 0, nullptr, 0},
        {"straight jump 16", 16, 0, 40, 0, _asstbl_lv_2010, 0},
        {"straight jump 28", 28, 0, 40, 0, _asstbl_lv_2010, 0},
        {"forward jump 14", 14, 0, 40, 0, _asstbl_lv_3010, 0},
        {"back jump 30", 30, 0, 40, 0, _asstbl_lv_4010, 0},
        {"falling below 16", 22, 0, 15, -0x10000, nullptr, 0},
        {"falling at 16", 22, 0, 16, -0x10000, _asstbl_lv_2010, 0},
        {"rising below 16", 22, 0, 15, 0x10000, _asstbl_lv_2010, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        w().pat_status = c.posture;
        xy_set_pos(w().xyz[1], c.height);
        w().mvxy.a[1].sp = c.y_speed;
        // All bits start set so that the check below shows which ones an attack clears: 0xFF
        // becomes 0xF8, the low three gone.
        w().cg_cancel = 0xFF;
        input(c.held, 0, 0x10);
        EXPECT_EQ(check_nm_attack(&w()), c.table ? 1 : 0);
        // Checked before the refused cases leave the loop, because this bit is set for them too.
        EXPECT_TRUE(plw[0].permited_koa & 0x4);
        if (!c.table) continue;
        // Compares addresses, so the fighter must point at the table's own row and not at an equal
        // one.
        EXPECT_EQ(plw[0].as, &c.table[11][0][c.variant]);
        EXPECT_EQ(family(), 4);
        EXPECT_EQ(state(), plw[0].as->r_no);
        EXPECT_EQ(plw[0].current_attack, 0x10);
        EXPECT_EQ(w().cg_cancel, 0xF8);
    }
}

TEST_F(AttackSelect, VariantsByDistanceLeverAndHeight) {
    // Character 0's light punch, 0000/0040: far from 64 pixels of body
    // distance on (the opponent's push box starts 12 nearer).
    for (s16 gap : {63, 64}) {
        again(0, static_cast<s16>(150 + gap + 12));
        EXPECT_EQ(get_em_body_range(&w()), gap);
        EXPECT_EQ(waza_select(&w(), 0, 0), gap >= 64 ? 1 : 0);
    }
    // Character 1's heavy punch, 8008/4004: exactly back, forward held.
    struct Lever {
        u16 held;
        s16 variant;
    };
    // The back condition wants the lever word to be exactly 0x8, so 0x9 falls to variant 0. The
    // forward one only wants its bit, so 0x6 still gives variant 1.
    for (const Lever l : {Lever{0x8, 2}, Lever{0x4, 1}, Lever{0x6, 1}, Lever{0x9, 0}, Lever{0x0, 0}}) {
        SCOPED_TRACE(l.held);
        again(1);
        input(l.held);
        EXPECT_EQ(waza_select(&w(), 2, 0), l.variant);
    }
    // Nibble 5 with height 0x30: not rising, at 48 or more, the lever bit.
    struct Height {
        s16 y;
        s32 speed;
        u16 held;
        bool holds;
    };
    // The limit 0x30 is 48, so 48 holds and 47 fails. At 60 any upward speed fails, while falling
    // with 0x6 holds because bit 0x4 is among the held ones.
    for (const Height h : {Height{48, 0, 0x4, true}, Height{47, 0, 0x4, false}, Height{60, 0x100, 0x4, false},
                           Height{60, -0x100, 0x6, true}, Height{60, 0, 0x8, false}}) {
        SCOPED_TRACE(testing::Message() << "y " << h.y << " speed " << h.speed << " held " << h.held);
        again();
        xy_set_pos(w().xyz[1], h.y);
        w().mvxy.a[1].sp = h.speed;
        input(h.held);
        EXPECT_EQ(decode_wst_data(&w(), 0x5004, 0x30) != 0, h.holds);
    }
    // The word 0 never holds; 0xC-0xF measure the whole word.
    EXPECT_EQ(decode_wst_data(&w(), 0, 0), 0);
    EXPECT_EQ(decode_wst_data(&w(), 0xC000, 0), 0);
    // A negative limit is an upper bound and a positive one a lower bound: 10 passes -10, 11 does
    // not, and 9 falls short of 10.
    EXPECT_EQ(cmd_ex_check(10, -10), 1);
    EXPECT_EQ(cmd_ex_check(11, -10), 0);
    EXPECT_EQ(cmd_ex_check(9, 10), 0);
    EXPECT_EQ(waza_select(&w(), 0, 11), 0);
}

TEST_F(AttackSelect, CharacterOnesRowsAndTheComputersRange) {
    const auto same = [](const PLW_ATTACK_SELECT& r, PLW_ATTACK_SELECT want) {
        return r.r_no == want.r_no && r.char_ix == want.char_ix && r.data_ix == want.data_ix;
    };
    // Index 2 is the heavy punch, and its three rows follow the variants of the lever test: 0
    // plain, 1 forward, 2 back.
    EXPECT_TRUE(same(_asstbl_lv_0010[1][2][0], {0, 6, 0}));
    EXPECT_TRUE(same(_asstbl_lv_0010[1][2][1], {4, 7, 0}));
    EXPECT_TRUE(same(_asstbl_lv_0010[1][2][2], {0, 8, 0}));
    EXPECT_TRUE(same(_asstbl_lv_1010[1][2][0], {1, 24, 32}));
    EXPECT_TRUE(same(_asstbl_lv_1010[1][2][2], {1, 26, 32}));
    EXPECT_TRUE(same(_asstbl_lv_2010[1][2][1], {3, 40, 0}));
    EXPECT_TRUE(same(_asstbl_lv_2010[1][2][2], {8, 41, 51}));
    // 0x40 is the same 64 pixels at which the light punch turned far above. Without a button the
    // range is 0.
    EXPECT_EQ(get_nearing_range(0, 0x10), 0x40);
    EXPECT_EQ(get_nearing_range(1, 0x20), 4);
    EXPECT_EQ(get_nearing_range(1, 0), 0);
}

}  // namespace
