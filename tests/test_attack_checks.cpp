// The attack command checks on built sets: strengths, EX versions, chains,
// gauge claims, the rows of command moves, super arts tried in turn, the
// leap, the taunt, throws, the throw escape and the follow-up cancels.
#include <string>

#include "attack_fixture.h"

namespace {

// The tests set up side 0, call one check directly and read the outcome from the chosen row in
// plw[0].as, the state and the gauge fields. A successful check changes those fields, so the loops
// call again() between cases to keep one result from leaking into the next.
class AttackChecks : public AttackTest {
protected:
    void SetUp() override {
        AttackTest::SetUp();
        again();
    }
    // The row of strength s of slot `slot` counted from `base` of character 11.
    static const PLW_ATTACK_SELECT* rowOf(s16 slot, s16 base, s16 s) {
        // Each slot owns four consecutive rows, one per strength, and base is the first slot of
        // its group. Slot 21 counted from 20 at strength 0 gives row 4; slot 28 counted from 28 at
        // strength 3 gives row 3. The slot must be 20 or higher, because cmdixconv gives -1 below
        // that and would index before the table.
        return _assadr_lv_9900[11][cmdixconv(slot)] + (slot - base) * 4 + s;
    }
};

TEST_F(AttackChecks, SpecialStrengthsTwoButtonsFirstAndEXVersionsNeedAStock) {
    struct Case {
        const char* name;
        u16 btix;
        u16 pressed;
        s8 ex;
        s16 strength;  // -1: no move
        s8 ex_after;
    };
    // All cases share one slot and vary the flags above the low bits of btix: 0x200 allows
    // strength 3 for free, 0x400 allows it against an EX stock. When neither applies, 0xB0 still
    // starts the move, at strength 1 instead of 3.
    const Case cases[] = {
        {"two punches beat the single buttons", 0x203, 0xB0, 0, 3, 0},
        {"without the flag there is no strength 3", 0x003, 0xB0, 0, 1, 0},
        {"an EX version claims the EX stock", 0x403, 0xB0, 1, 3, -1},
        {"without the stock it falls back", 0x403, 0xB0, 0, 1, 0},
        {"a kick holds none of the punches", 0x203, 0x100, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        slotReady(28, c.btix);
        sa().ex = c.ex;
        input(0, 0, c.pressed);
        wcp[0].sw_new = c.pressed;
        EXPECT_EQ(check_special_attack(&w()), c.strength >= 0 ? 1 : 0);
        if (c.strength >= 0) {
            EXPECT_EQ(plw[0].as, rowOf(28, 28, c.strength));
            EXPECT_EQ(family(), 4);
            EXPECT_EQ(state(), 16);
            // Chain flags are counted from slot 20, so slot 28 uses entry 8.
            EXPECT_EQ(chainex_check[0][8], 1);
            EXPECT_EQ(wcp[0].waza_flag[28], 0);  // the command was taken
        }
        // Checked for refusals too: a claim turns the stock from 1 to -1, not to 0, and every
        // other case must leave it as it was.
        EXPECT_EQ(sa().ex, c.ex_after);
    }
}

TEST_F(AttackChecks, StrengthThreeWaitsWhileTheGaugeIsClaimed) {
    // Pass 0 has no claim, pass 1 claims through mp and pass 2 through ok. Either claim alone is
    // enough to lower the move to strength 1, but the move must still start.
    for (int claim = 0; claim < 3; ++claim) {
        SCOPED_TRACE(claim);
        again();
        slotReady(28, 0x203);
        sa().mp = claim == 1 ? -1 : 0;
        sa().ok = claim == 2 ? -1 : 0;
        input(0, 0, 0xB0);
        ASSERT_EQ(check_special_attack(&w()), 1);
        EXPECT_EQ(plw[0].as, rowOf(28, 28, claim ? 1 : 3));
    }
}

TEST_F(AttackChecks, AChainUsedSpecialSkipsToTheNextSlot) {
    for (bool used : {false, true}) {
        SCOPED_TRACE(used);
        again();
        // This rule bit makes the chain flags count for specials; with it set, a used slot 28 has
        // to give way to slot 29.
        plw[0].spmv_ng_flag2 = 0x400000;
        slotReady(28);
        // Slot 29 gets state 17 while slot 28 leads to 16, so the state reached tells which of the
        // two slots won.
        slotReady(29, 3, {0, 1, 2, 19}, 17);
        chainex_check[0][8] = used;
        input(0, 0, 0x10);
        ASSERT_EQ(check_special_attack(&w()), 1);
        EXPECT_EQ(state(), used ? 17 : 16);
        // Passing over the used slot must not be counted as a special: one call is expected
        // whether the first or the second slot starts.
        EXPECT_EQ(grade_add_command_waza_calls.count, 1u);
    }
}

TEST_F(AttackChecks, AnAirSlotWithoutAButtonStartsAtStrengthZero) {
    lift(60);
    slotReady(46, 0x80, {5, 5, 5, 5}, 17, 3);
    input(0);
    ASSERT_EQ(check_special_attack(&w()), 1);
    EXPECT_EQ(plw[0].as, rowOf(46, 46, 0));
    EXPECT_EQ(state(), 17);
    // The same slot on the ground needs a button.
    again();
    slotReady(28, 0x80);
    EXPECT_EQ(check_special_attack(&w()), 0);
}

TEST_F(AttackChecks, ACancelledSpecialKeepsHalfItsSpeeds) {
    slotReady(28);
    input(0, 0, 0x10);
    w().old_rno[1] = 4;
    w().old_rno[2] = 16;
    // The odd values pin down the rounding. Half of -0x30001 is expected as -0x18000, which is
    // division toward zero; an arithmetic right shift would give -0x18001. The acceleration is
    // dropped altogether, not halved.
    w().mvxy.a[0].sp = -0x30001;
    w().mvxy.a[1].sp = 0x50001;
    w().mvxy.d[0].sp = 0x800;
    ASSERT_EQ(check_special_attack(&w()), 1);
    EXPECT_EQ(w().mvxy.a[0].sp, -0x18000);
    EXPECT_EQ(w().mvxy.a[1].sp, 0x28000);
    EXPECT_EQ(w().mvxy.d[0].sp, 0);
    EXPECT_EQ(w().mvxy.index, 10);
}

TEST_F(AttackChecks, SuperArtSlotsRowsAndChainFlags) {
    struct Case {
        const char* name;
        u8 slot;
        u32 rule2;
        bool used;
        s32 result;
    };
    // A used flag blocks an art only together with rule bit 0x800000, hence the pair of cases for
    // slot 20. Slot 5 lies below the first group and has to be refused with a log line instead of
    // reading a row.
    const Case cases[] = {
        {"a ground art", 20, 0, false, 1},
        {"used in the chain, rule on", 20, 0x800000, true, 0},
        {"used in the chain, rule off", 20, 0, true, 1},
        {"a ground slot past 28", 29, 0, false, 0},
        {"a slot below the group names no row", 5, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        sa().ok = 1;
        sa().nmsa_g_ix = c.slot;
        slotReady(c.slot);
        plw[0].spmv_ng_flag2 = c.rule2;
        // The guard keeps slot 5 from writing to entry -15 of the chain flags.
        if (c.slot >= 20) chainex_check[0][c.slot - 20] = c.used;
        input(0, 0, 0x10);
        // The log is compared by its growth, so lines written by earlier cases do not disturb the
        // count.
        const size_t before = logged("no attack row");
        EXPECT_EQ(check_super_arts_attack(&w()), c.result);
        EXPECT_EQ(sa().ok, c.result ? -1 : 1);
        if (c.result) {
            EXPECT_EQ(plw[0].as, rowOf(c.slot, 20, 0));
            EXPECT_EQ(w().cg_cancel, 0);
        }
        EXPECT_EQ(logged("no attack row") - before, c.slot == 5 ? 1u : 0u);
        // A second try logs nothing more.
        check_super_arts_attack(&w());
        EXPECT_EQ(logged("no attack row") - before, c.slot == 5 ? 1u : 0u);
    }
}

TEST_F(AttackChecks, EveryArtTriedInTurnEndsOnArtTwo) {
    cmd_sel[0] = 1;
    My_char[0] = 11;
    sa().ok = 1;
    input(0, 0, 0x10);
    // With no slot recognised the search fails, yet it leaves its mark: the selected art and its
    // slot number stay those of the last art tried.
    EXPECT_EQ(check_super_arts_attack(&w()), 0);
    EXPECT_EQ(Super_Arts[0], 2);
    EXPECT_EQ(sa().nmsa_g_ix, super_arts_DATA[11][2].ix[0]);
    // With art 1's slot recognised, art 1 starts and stays.
    slotReady(super_arts_DATA[11][1].ix[0]);
    // A value planted to be overwritten: starting the art has to copy gauge_type into gt2.
    sa().gt2 = 5;
    EXPECT_EQ(check_super_arts_attack(&w()), 1);
    EXPECT_EQ(Super_Arts[0], 1);
    EXPECT_EQ(sa().gt2, sa().gauge_type);
}

TEST_F(AttackChecks, TheFullGaugeMoveNeedsAFullGaugeAndClaimsIt) {
    for (s8 mp : {0, 1}) {
        SCOPED_TRACE(mp);
        again();
        sa().mp = mp;
        sa().exsa_g_ix = 21;
        slotReady(21, 0x103);
        input(0, 0, 0x10);
        // The loop value doubles as the expected result: gauge 0 refuses and stays 0, gauge 1
        // starts the move and becomes -1.
        EXPECT_EQ(check_full_gauge_attack(&w(), 1), mp);
        EXPECT_EQ(sa().mp, mp ? -1 : 0);
    }
    // Asked for the running attack's button, a slot without 0x100 refuses.
    sa().mp = 1;
    sa().exsa_g_ix = 21;
    slotReady(21, 0x003);
    input(0, 0, 0x10);
    // The refusal has to come first. It leaves mp at 1, which the second call needs; in the other
    // order the successful call would already have claimed the gauge.
    EXPECT_EQ(check_full_gauge_attack(&w(), 1), 0);
    EXPECT_EQ(check_full_gauge_attack(&w(), 0), 1);
}

TEST_F(AttackChecks, ExecuteSuperArtsWhenTheRoundIsDecided) {
    struct Case {
        s8 type;
        u8 slot;
        u8 decided;
        s32 result;
    };
    // The revival still starts once the round is decided; an art without a
    // ground slot names no row.
    for (const Case c : {Case{0, 20, 0, 1}, Case{0, 20, 1, 0}, Case{3, 20, 1, 1}, Case{3, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " slot " << int(c.slot));
        again();
        sa().ok = 1;
        sa().gauge_type = c.type;
        sa().nmsa_g_ix = c.slot;
        // Only the state to enter is written here. No slot is made ready and no button is pressed
        // in this loop, so the art starts without its command.
        wcp[0].waza_r[c.slot][0] = 18;
        pcon_dp_flag = c.decided;
        const size_t before = logged("no attack row");
        EXPECT_EQ(execute_super_arts(&w()), c.result);
        if (c.result) {
            EXPECT_EQ(state(), 18);
            EXPECT_EQ(plw[0].as, rowOf(c.slot, 20, 0));
            EXPECT_EQ(sa().gt2, c.type);
            // Entry 0 belongs to slot 20. Starting the art this way leaves its chain flag clear,
            // whereas check_special_attack sets the flag of the slot it uses.
            EXPECT_EQ(chainex_check[0][0], 0);
        }
        EXPECT_EQ(logged("no attack row") - before, c.slot == 0 ? 1u : 0u);
        // The round flag is a global, so it is put back for the tests that follow. The
        // expectations above do not leave the loop when they fail, so this line is still reached.
        pcon_dp_flag = 0;
    }
}

TEST_F(AttackChecks, TheLeapByItsCommandOrByMediumPunchAndKick) {
    struct Case {
        const char* name;
        u32 rule2;
        s16 flag14;
        u16 held, pressed;
        s32 result;
    };
    // Rule bit 0x20 swaps the way in: the two buttons work and the command stops working. Bit 0x10
    // turns the leap off even with command and button present.
    const Case cases[] = {
        {"the command and a button", 0, 4, 0, 0x20, 1},
        {"the command without a button", 0, 4, 0, 0, 0},
        {"medium punch and kick, rule 0x20", 0x20, 0, 0, 0x220, 1},
        {"the same with a lever", 0x20, 0, 0x4, 0x220, 0},
        {"the command under rule 0x20", 0x20, 4, 0, 0x20, 0},
        {"no leap", 0x10, 4, 0, 0x20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        plw[0].spmv_ng_flag2 = c.rule2;
        wcp[0].waza_flag[14] = c.flag14;
        wcp[0].waza_r[14][0] = 10;
        input(c.held, 0, c.pressed);
        // The two-button flag is supplied by hand and is set just for the exact pair 0x220, which
        // is 0x20 plus 0x200.
        wcp[0].ca25 = static_cast<u8>(c.pressed == 0x220);
        EXPECT_EQ(check_leap_attack(&w()), c.result);
        if (c.result) {
            EXPECT_EQ(plw[0].as, &_asstbl_lv_D010[11]);
            EXPECT_EQ(state(), 10);
        }
        // The permission bit must be set even where the leap is refused for want of a button or
        // because of a lever. Under rule 0x10 the bit is not examined.
        EXPECT_TRUE(plw[0].permited_koa & 0x200 || c.rule2 == 0x10);
    }
}

TEST_F(AttackChecks, TheTauntWithUpHeldOnlyForCharacterSix) {
    for (s16 ch : {6, 11}) {
        for (u16 held : {0x0, 0x1, 0x2}) {
            SCOPED_TRACE(testing::Message() << "character " << ch << " held " << held);
            again();
            plw[0].player_number = ch;
            input(held, 0, 0x440);
            wcp[0].ca36 = 1;
            // Of the six combinations three succeed: no lever for both characters, and up for
            // character 6. Down, 0x2, is refused for both.
            const s32 want = held == 0 || (held == 0x1 && ch == 6);
            EXPECT_EQ(check_chouhatsu(&w()), want);
            if (want) {
                EXPECT_EQ(plw[0].as, &_asstbl_lv_E010[ch]);
                EXPECT_EQ(state(), 30);
            }
            }
    }
}

TEST_F(AttackChecks, ThrowRowsByLeverPostureAndHeight) {
    struct Case {
        const char* name;
        s16 ch;
        u8 posture;
        s16 height;
        u16 held;
        const PLW_ATTACK_SELECT* row;  // null: no throw
    };
    // The lever picks the row within a table: 0 for neutral, 1 for forward, 2 for back. Ground
    // throws come from the A010 table and air throws from B010, which character 11 cannot use. The
    // last two cases sit on either side of the height limit: 24 is enough, 23 is not.
    const Case cases[] = {
        {"no lever", 11, 0, 0, 0, &_asstbl_lv_A010[0]},
        {"forward", 11, 0, 0, 0x4, &_asstbl_lv_A010[1]},
        {"back", 11, 0, 0, 0x8, &_asstbl_lv_A010[2]},
        {"down on the ground", 11, 0, 0, 0x2, nullptr},
        {"posture 31 is the ground", 11, 31, 0, 0x8, &_asstbl_lv_A010[2]},
        {"in the air, character 11", 11, 22, 40, 0, nullptr},
        {"in the air, character 7", 7, 22, 40, 0x4, &_asstbl_lv_B010[1]},
        {"character 9 at height 24", 9, 20, 24, 0, &_asstbl_lv_B010[0]},
        {"character 15 below 24", 15, 20, 23, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        plw[0].player_number = c.ch;
        w().pat_status = c.posture;
        lift(c.height);
        input(c.held, 0, 0x110);
        wcp[0].ca14 = 1;
        EXPECT_EQ(check_catch_attack(&w()), c.row ? 1 : 0);
        if (c.row) {
            EXPECT_EQ(plw[0].as, c.row);
            EXPECT_EQ(state(), c.row->r_no);
        }
    }
}

TEST_F(AttackChecks, TheThrowEscapeInItsOrder) {
    struct Case {
        const char* name;
        u32 rule2;
        s8 reserved;
        u16 held, pressed;
        u8 ca14;
        s32 result;
    };
    // The order of the cases follows the priority of the conditions. Rule 0x400 refuses even a
    // reserved escape; a reserved escape then succeeds despite up, rule 0x800 and the wrong
    // button. Without a reservation, up blocks the escape only under 0x800, and ca14 alone does
    // not help when the buttons are 0x120.
    const Case cases[] = {
        {"no escape beats a reserved one", 0x400, 1, 0, 0x110, 1, 0},
        {"reserved", 0x800, 1, 0x1, 0x40, 0, 1},
        {"up held under 0x800", 0x800, 0, 0x1, 0x110, 1, 0},
        {"a medium button", 0, 0, 0, 0x120, 1, 0},
        {"light punch and kick", 0, 0, 0x1, 0x110, 1, 1},
        {"nothing", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        plw[0].spmv_ng_flag2 = c.rule2;
        plw[0].cat_break_reserve = c.reserved;
        input(c.held, 0, c.pressed);
        wcp[0].ca14 = c.ca14;
        EXPECT_EQ(check_nagenuke_cmd(&w()), c.result);
    }
}

TEST_F(AttackChecks, RapidPressPosturesAndTheStepItRestartsAt) {
    struct Case {
        const char* name;
        u8 posture;
        u16 held;
        u8 eftype;
        s32 result;
    };
    const Case cases[] = {
        {"standing, no lever", 0, 0, 3, 1},  {"up needs posture 20", 0, 0x1, 3, 0},
        {"posture 20 with up", 20, 0x1, 3, 1}, {"down needs 32", 32, 0x2, 3, 1},
        {"step 0 is none", 0, 0, 0, 0},      {"past the end", 0, 0, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        attack(0, &_asstbl_lv_E010[0]);
        set_char_move_init(&w(), 4, 0);
        w().pat_status = c.posture;
        w().cg_eftype = c.eftype;
        w().att_hit_ok = 1;
        // The running attack's button equals the one pressed below, so the cases differ just in
        // posture, lever and restart step.
        plw[0].current_attack = 0x20;
        input(c.held, 0, 0x20);
        const size_t before = logged("to press again from");
        EXPECT_EQ(check_renda_cancel(&w()), c.result);
        if (c.result) {
            // The next frame shows step cg_eftype.
            char_move(&w());
            EXPECT_EQ(frame(), c.eftype);
            EXPECT_EQ(w().att_hit_ok, 0);
        }
        // An unusable step is logged, a refusal because of posture or lever is not.
        EXPECT_EQ(logged("to press again from") - before, c.eftype == 0 || c.eftype == 9 ? 1u : 0u);
    }
}

TEST_F(AttackChecks, TargetCombosByListsReleasesAndJumps) {
    struct Case {
        const char* name;
        u16 meoshi;
        u8 cancel;
        u16 held, pressed, released;
        s32 result;
        bool jumped;
    };
    const Case cases[] = {
        {"a new button starts a normal", 0x20, 0, 0, 0x20, 0, 1, false},
        {"another button held", 0x20, 0, 0x100, 0x20, 0, 0, false},
        {"forward in list 1", 0x0021, 0, 0x4, 0x20, 0, 1, false},
        {"up is not in list 1", 0x0021, 0, 0x1, 0x20, 0, 0, false},
        {"exact list 4 is forward only", 0x00A4, 0, 0x6, 0x20, 0, 0, false},
        {"exact list 4 with forward", 0x00A4, 0, 0x4, 0x20, 0, 1, false},
        {"a release without 0x80", 0x820, 0, 0, 0, 0x20, 0, false},
        {"a release with 0x80", 0x820, 0x80, 0, 0, 0x20, 1, true},
        {"the release of another button", 0x820, 0x80, 0, 0, 0x10, 0, false},
        {"a press with 0x800 jumps", 0x820, 0, 0, 0x20, 0, 1, true},
        {"no buttons, 0x800 jumps", 0x800, 0, 0, 0, 0, 1, true},
        {"no buttons without 0x800", 0x001, 0, 0x4, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        attack(0, &_asstbl_lv_E010[0]);
        set_char_move_init(&w(), 4, 0);
        char_move(&w());
        w().meoshi_hit_flag = 1;
        w().cg_meoshi = c.meoshi;
        // Bit 0x08 is added so that a jump has something to clear besides the 0x80 that permits
        // releases; after a jump no bits outside 0x60 may remain.
        w().cg_cancel = static_cast<u8>(c.cancel | 0x08);
        // The jump goes to step 3 of the animation.
        w().cmms = CHCMD{0, 4, 0, 3};
        input(c.held, 0, c.pressed);
        wcp[0].sw_new = static_cast<u16>(c.held | c.pressed);
        wcp[0].sw_off = c.released;
        EXPECT_EQ(check_meoshi_cancel(&w()), c.result);
        EXPECT_EQ(grade_add_target_combo_calls.count, c.result ? 1u : 0u);
        EXPECT_EQ(plw[0].tc_1st_flag, c.result ? 1 : 0);
        if (c.jumped) {
            EXPECT_EQ(w().meoshi_hit_flag, 0);
            EXPECT_EQ(w().cg_cancel & ~0x60, 0);
            char_move(&w());
            EXPECT_EQ(frame(), 3);
        } else if (c.result) {
            EXPECT_EQ(plw[0].current_attack, 0x20);
        }
    }
    // Counted once per attack.
    attack(0, &_asstbl_lv_E010[0]);
    set_char_move_init(&w(), 4, 0);
    for (int i = 0; i < 2; ++i) {
        // The jump clears this flag, so it is set again for the second pass. Both passes succeed
        // but add one count between them. The part begins without again(), straight after the
        // table's last case, a refusal with a count of 0; keep a refusal last there.
        w().meoshi_hit_flag = 1;
        w().cg_meoshi = 0x800;
        w().cmms = CHCMD{0, 4, 0, 3};
        EXPECT_EQ(check_meoshi_cancel(&w()), 1);
    }
    EXPECT_EQ(grade_add_target_combo_calls.count, 1u);
}

TEST_F(AttackChecks, ButtonConditionsAndTheComputersConverters) {
    // Indexes 16-27 want their buttons alone; 32 and up hold for nothing.
    struct Case {
        u16 e, w;
        bool holds;
    };
    for (const Case c : {Case{0, 0x30, true}, Case{16, 0x10, true}, Case{16, 0x30, false}, Case{19, 0x90, true},
                         Case{19, 0x190, false}, Case{32, 0x10, false}, Case{40, 0xFFFF, false}}) {
        SCOPED_TRACE(testing::Message() << "e " << c.e << " w " << c.w);
        // All four strengths get the same condition, so no other strength can start the move when
        // the one under test fails.
        slotReady(28, 3, {c.e, c.e, c.e, c.e});
        input(0, 0, c.w);
        EXPECT_EQ(check_special_attack(&w()), c.holds ? 1 : 0);
        again();
    }
    const u16 list[2] = {0x23, 0x0B};
    EXPECT_EQ(renbanshot_conpaneshot(list, 0), 0x70);
    EXPECT_EQ(renbanshot_conpaneshot(list, 1), 0x770);
    // The low digit and the bits 0x70 stay, 0x80 drops out and the higher buttons move down one
    // bit: 0x4F5 becomes 0x200 + 0x70 + 0x5. Likewise 0x650 below turns into 0x300 + 0x50.
    EXPECT_EQ(datacmd_conpanecmd(0x4F5), 0x275);
    EXPECT_EQ(get_meoshi_lever(0x36), 8);
    EXPECT_EQ(get_meoshi_shot(0x650), 0x350);
    EXPECT_EQ(cmdixconv(19), -1);
    // Slots 45 and 46 lie on either side of a group boundary, which is why the air slot 46 is
    // counted from base 46.
    EXPECT_EQ(cmdixconv(45), 2);
    EXPECT_EQ(cmdixconv(46), 3);
}

}  // namespace
