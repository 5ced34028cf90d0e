// Applying a hit: the reaction code, the attack copied into the defender,
// the freezes and facing, and the attacker's contact frame data with the
// cancel rights it opens.
#include <gtest/gtest.h>

#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/rules/hit_apply.h"
#include "Source/Game/rules/reaction_tables.h"
#include "Source/Game/rules/rules.h"
#include "anim_fixture.h"
#include "records_fixture.h"

namespace {

// Reads back the vertical position that setHeight writes, so a height set by a test and the one
// found after a hit compare directly.
s16 height(const WORK& wk) { return xy_pos(wk.xyz[1]); }

}  // namespace

// The lookups turn one reaction code into another. Codes 32 to 114 lie inside the tables: there 0
// is a real answer, meaning no hit uses the code, as for 50. Outside that range the input comes
// back unchanged, so 5, 115 and -1 return themselves.
TEST(ReactionTables, TheGeneratedTablesFollowTheirRules) {
    const struct {
        const char* what;
        // A plain function pointer, so one loop can run the same check over four different
        // lookups.
        s16 (*lookup)(s16);
        s16 code, want;
    } cases[] = {
        {"air normal, a light hit", get_sky_nm_damage, 35, 88},
        {"air normal, a sweep", get_sky_nm_damage, 39, 97},
        {"air normal, 108", get_sky_nm_damage, 108, 91},
        {"air normal, an air code stays", get_sky_nm_damage, 95, 95},
        {"air special, 35", get_sky_sp_damage, 35, 95},
        {"air special, 99", get_sky_sp_damage, 99, 90},
        {"air special, 112", get_sky_sp_damage, 112, 97},
        {"crouching, 36", get_kagami_damage, 36, 64},
        {"crouching, 108", get_kagami_damage, 108, 65},
        {"crouching, the second set stays", get_kagami_damage, 67, 67},
        {"hand, 65", get_grd_hand_damage, 65, 41},
        {"hand, 107", get_grd_hand_damage, 107, 96},
        {"hand, 41 stays", get_grd_hand_damage, 41, 41},
        {"a code no hit uses", get_sky_nm_damage, 50, 0},
        {"a code no hit uses", get_grd_hand_damage, 80, 0},
        // Outside the tables a code stays as it is.
        {"a guard code", get_sky_nm_damage, 5, 5},
        {"past the last code", get_kagami_damage, 115, 115},
        {"negative", get_grd_hand_damage, -1, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.lookup(c.code), c.want) << c.what << " " << c.code;

    // The flag checks treat codes outside their tables differently from the lookups above: 31 and
    // 200 give 0, not the code itself.
    const struct {
        s32 (*flag)(s16);
        s16 code;
        s32 want;
    } flags[] = {
        {check_head_damage, 32, 1},        {check_head_damage, 34, 0},        {check_head_damage, 38, 1},
        {check_head_damage, 64, 1},        {check_trunk_damage, 38, 1},       {check_trunk_damage, 39, 0},
        {check_ttk_damage_request, 66, 1}, {check_ttk_damage_request, 95, 0}, {check_ttk_damage_request, 114, 1},
        {check_head_damage, 31, 0},        {check_ttk_damage_request, 200, 0},
    };
    for (const auto& f : flags) EXPECT_EQ(f.flag(f.code), f.want) << f.code;
    // These arrays are read directly, without a range check, so the caller subtracts the first
    // code, 32. Code 103 is entry 71 and becomes 104; code 66 is entry 34 and becomes 69.
    EXPECT_EQ(attr_thunder_tbl[103 - 32], 104);
    EXPECT_EQ(attr_freeze_tbl[66 - 32], 69);
}

// Fighter 0 attacks and fighter 1 defends throughout. Both live in the global plw array, so a test
// that loops over rows keeps using the same two records, and each row must set again whatever an
// earlier row could have changed.
class HitApply : public RecordsTest {
protected:
    // The default attack is written last, after the base set-up and linkFighters, so that these
    // values stand whatever those two write.
    void SetUp() override {
        RecordsTest::SetUp();
        fighter_effect_calls = {};
        linkFighters();
        a().att.reaction = 35;
        a().att.hs_me = 9;
        // Negative on purpose: the sign survives in the defender's dm_stop, while dm_quake takes
        // the size, 11.
        a().att.hs_you = -11;
        a().routine_no[1] = 4;
        a().kow = 0x10;  // a special move: no normal-move chains
        plw[1].dm_point = 2;
    }
    // The effect log is a global that outlives the fixture, so it is emptied again here and not
    // left for whichever test runs next.
    void TearDown() override {
        fighter_effect_calls = {};
        RecordsTest::TearDown();
    }
    // Returned by reference, so writing through a() or d() changes the global record that the
    // rules code also reads.
    static WORK& a() { return plw[0].wu; }
    static WORK& d() { return plw[1].wu; }
    static void setX(WORK& wk, s16 x) { xy_set_pos(wk.xyz[0], x); }
    static void setHeight(WORK& wk, s16 y) { xy_set_pos(wk.xyz[1], y); }
};

// Several rules act in turn on the attack's code. The attribute can replace it (35 with flame
// gives 42), then the box and posture can: 33 on hand box 5 gives 41, and 36 against a crouching
// defender gives 64. A head box changes just the codes that check_head_damage marks, so 32 becomes
// 35 and 34 stays.
TEST_F(HitApply, TheReactionOfAGroundHitByAttributePostureAndBox) {
    const struct {
        const char* what;
        u8 reaction;
        u16 attribute;
        s16 character;
        // 1 is facing right. For character 0 that side swaps attributes 1 and 3, so flame (1)
        // lands as code 44 with attribute 3; facing left, the same attack stays flame with code
        // 42.
        s8 rl;
        u8 pat, box;
        // Bit 0x80 switches the box rules off. Its row has both a crouching defender and hand box
        // 5, and code 33 still comes through unchanged.
        u16 zu;
        s16 code;
        u16 attribute_after;
    } cases[] = {
        {"flame on the body", 35, 1, 3, 1, 0, 2, 0, 42, 1},
        {"character 0 facing right: flame is freeze", 35, 1, 0, 1, 0, 2, 0, 44, 3},
        {"character 0 facing right: freeze is flame", 35, 3, 0, 1, 0, 2, 0, 42, 1},
        {"character 0 facing left", 35, 1, 0, 0, 0, 2, 0, 42, 1},
        {"thunder", 65, 2, 3, 1, 0, 2, 0, 68, 2},
        {"a hand box, then no body rule", 33, 0, 3, 1, 0, 5, 0, 41, 0},
        {"a head box keeps an unmarked code", 34, 0, 3, 1, 0, 0, 0, 34, 0},
        {"a head box turns a marked code", 32, 0, 3, 1, 0, 1, 0, 35, 0},
        {"the body turns a body code", 33, 0, 3, 1, 0, 9, 0, 38, 0},
        {"crouching", 36, 0, 3, 1, 32, 0, 0, 64, 0},
        {"no box rules for this attack", 33, 0, 3, 1, 32, 5, 0x80, 33, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        a().att.reaction = c.reaction;
        a().at_attribute = c.attribute;
        a().rl_flag = c.rl;
        a().zu_flag = c.zu;
        // The direction and the defender's facing are held constant, so differences between rows
        // come from the columns of the table.
        a().dir_atthit = 0;
        d().dm_rl = 1;
        plw[0].player_number = c.character;
        d().pat_status = c.pat;
        plw[1].dm_point = c.box;
        hit_on_ground(&a(), &d(), 0);
        EXPECT_EQ(d().routine_no[2], c.code);
        // The swap is written back to the attacker's own record before the copy, so attacker and
        // defender must agree on the attribute.
        EXPECT_EQ(a().at_attribute, c.attribute_after);
        EXPECT_EQ(d().dm_attribute, c.attribute_after);
        // A ground hit leaves 0x01 in the attacker's hit flag, an air hit 0x02.
        EXPECT_EQ(a().hf.b.player, 0x01);
    }
}

// Bit 0x10 of dipsw picks the table: 35 goes to 95 through the special one and to 88 through the
// normal one. The attacker's kow stays at the fixture's 0x10 in every row, so the kind of move is
// not what decides here.
TEST_F(HitApply, AnAirHitBySpecialOrNormalAttack) {
    const struct {
        u8 reaction, dipsw;
        s16 code;
    } cases[] = {{35, 0x10, 95}, {35, 0, 88}, {108, 0, 91}, {39, 0x10, 97}};
    for (const auto& c : cases) {
        a().att.reaction = c.reaction;
        a().att.dipsw = c.dipsw;
        setHeight(d(), 40);
        hit_in_air(&a(), &d(), 0);
        EXPECT_EQ(d().routine_no[2], c.code) << int(c.reaction) << " " << int(c.dipsw);
        EXPECT_EQ(a().hf.b.player, 0x02);
        // An air hit leaves the defender at its height, unlike a ground hit, which puts it at 0.
        EXPECT_EQ(height(d()), 40);
    }
}

// Codes 89 and 90 become 99 when the defender is running toward the attacker and the attack's
// direction is in range. Directions 10, 12 and 14 qualify and 9 does not. If one condition fails,
// the code is returned as it was.
TEST_F(HitApply, ADefenderRunningIntoALowAttack) {
    const struct {
        const char* what;
        u8 reaction, dir;
        s8 running;
        // The defender stands at 200, so 100 puts the attacker on its left and 300 on its right.
        // The sign of the distance is the way the defender moves: -3 with the attacker at 100 is
        // toward it, +3 is away.
        s16 a_x, distance;
        s16 code;
    } cases[] = {
        {"runs left toward an attacker on its left", 90, 12, 1, 100, -3, 99},
        {"runs right toward an attacker on its right", 89, 10, 1, 300, 2, 99},
        {"runs away", 90, 12, 1, 100, 3, 90},
        {"the attack's direction", 90, 9, 1, 100, -3, 90},
        {"the last direction", 90, 14, 1, 300, 1, 99},
        {"walking", 90, 12, 0, 100, -3, 90},
        {"another code", 88, 12, 1, 100, -3, 88},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        a().att.reaction = c.reaction;
        a().att.dir = c.dir;
        setX(a(), c.a_x);
        setX(d(), 200);
        plw[1].running_f = c.running;
        plw[1].move_distance = c.distance;
        EXPECT_EQ(dm_reaction_init_set(&a(), &d()), c.code);
    }
}

// Every source field gets its own recognisable value where it can, so a field copied from the
// wrong place shows up as a wrong number.
TEST_F(HitApply, TheHitCopiesTheAttackAndCountsIt) {
    WORK& att = a();
    att.att.level = 2;
    att.att.impact = 13;
    att.att.but_ix = 4;
    att.att.dmg_mark = 1;
    att.dir_atthit = 6;
    att.weight_level = 3;
    att.att_zuru = 5;
    att.at_ten_ix = 7;
    att.at_koa = 0x80;
    att.add_arts_point = 2;
    att.kind_of_waza = 0x21;
    att.no_death_attack = 8;
    att.jump_att_flag = 0x40;
    // Starts at 4 and not 0, so that the 5 expected later proves the hit adds one and does not
    // just store a 1.
    att.cmwk[8] = 4;
    plw[0].exdm_ix = 1;
    plw[0].player_number = 9;
    // Slightly below the ground; a ground hit must bring the defender back to exactly 0.
    setHeight(d(), -3);
    plw[1].dm_point = 3;
    plw[1].atemi_flag = 1;
    // The same box as dm_point, so this hit lands on the stance's own box and the stance must
    // survive it.
    plw[1].atemi_point = 3;
    paring_counter[1] = 5;
    paring_bonus_r[1] = 2;
    hit_on_ground(&att, &d(), 0);
    const WORK& def = d();
    EXPECT_EQ(def.routine_no[1], 1);
    EXPECT_EQ(def.routine_no[3], 0);
    EXPECT_EQ(def.dm_attlv, 2);
    EXPECT_EQ(def.dm_impact, 13);
    EXPECT_EQ(def.dm_dir, 6);
    EXPECT_EQ(def.dm_stop, -11);
    // The size of the stop without its sign: hs_you is -11, dm_stop keeps -11 and dm_quake is 11.
    EXPECT_EQ(def.dm_quake, 11);
    EXPECT_EQ(def.dm_weight, 3);
    EXPECT_EQ(def.dm_butt_type, 4);
    EXPECT_EQ(def.dm_zuru, 5);
    EXPECT_EQ(def.dm_ten_ix, 7);
    EXPECT_EQ(def.dm_koa, 0x80);
    EXPECT_EQ(def.hm_dm_side, 1);
    EXPECT_EQ(def.dm_work_id, 1);
    EXPECT_EQ(def.dm_arts_point, 2);
    EXPECT_EQ(def.dm_kind_of_waza, 0x21);
    EXPECT_EQ(def.dm_nodeathattack, 8);
    EXPECT_EQ(def.dm_jump_att_flag, 0x40);
    EXPECT_EQ(def.dm_exdm_ix, 1);
    EXPECT_EQ(def.dm_plnum, 9);
    EXPECT_EQ(att.hit_stop, 9);
    EXPECT_EQ(att.meoshi_hit_flag, 1);
    EXPECT_EQ(att.cmwk[8], 5);
    EXPECT_EQ(att.cmwk[15], 1);
    EXPECT_EQ(def.dm_count_up, 1);
    EXPECT_EQ(height(def), 0);
    // Combo and parry records are indexed by the side that is hit, here 1.
    EXPECT_EQ(combo_type[1].total, 1);
    EXPECT_EQ(plw[1].atemi_flag, 1);  // struck on the stance's own box
    EXPECT_EQ(paring_counter[1], 0);
    EXPECT_EQ(paring_bonus_r[1], 0);
    // ASSERT, not EXPECT, because the next lines read the first log entry and mean nothing if the
    // log is empty.
    ASSERT_EQ(fighter_effect_calls.count, 1u);
    EXPECT_STREQ(fighter_effect_calls.log[0].effect, "02");
    EXPECT_EQ(fighter_effect_calls.log[0].arg, 3);  // the box's mark

    // Struck on another box the stance breaks.
    plw[1].dm_point = 8;
    hit_on_ground(&att, &d(), 0);
    EXPECT_EQ(plw[1].atemi_flag, 0);
    EXPECT_EQ(d().dm_count_up, 2);
}

// An object has no character number of its own, so the hit reaches it through my_master, which
// must be set before the call. The owner's exdm_ix is 1 here to show that it is not passed on in
// the same way.
TEST_F(HitApply, AnObjectsHitNamesItsOwnersCharacter) {
    EFF_WORK e{};
    e.wu.work_id = 4;
    e.wu.att.hs_you = 7;
    e.my_master = &a();
    plw[0].player_number = 12;
    plw[0].exdm_ix = 1;
    hit_on_ground(&e.wu, &d(), 0);
    EXPECT_EQ(d().dm_plnum, 12);
    EXPECT_EQ(d().dm_exdm_ix, 0);  // only a fighter's own attack has one
    EXPECT_EQ(d().dm_work_id, 4);
    EXPECT_EQ(d().dm_quake, 7);
}

// With bit 0x01 of dipsw, the defender's stop takes its size from hs_me and its sign from hs_you:
// 9 and -11 give -9, -9 and 11 give 9. It applies in the air, or on the ground when the damage
// takes vitality below -2: 10 - 13 = -3 qualifies, 10 - 12 = -2 does not and keeps -11. An
// object's attack is left out.
TEST_F(HitApply, AnEqualFreezeTakesTheAttackersStopWithTheDefendersSign) {
    const struct {
        const char* what;
        bool object;
        u8 dipsw;
        s8 hs_me, hs_you;
        s16 y, vital, damage;
        s16 dm_stop;
    } cases[] = {
        {"in the air, both positive", false, 0x01, 9, 11, 30, 160, 20, 9},
        {"in the air, the defender's stop negative", false, 0x01, 9, -11, 30, 160, 20, -9},
        {"in the air, both negative", false, 0x01, -9, -11, 30, 160, 20, -9},
        {"in the air, the attacker's negative", false, 0x01, -9, 11, 30, 160, 20, 9},
        {"on the ground, knocked out", false, 0x01, 9, -11, 0, 10, 13, -9},
        {"on the ground, left at -2", false, 0x01, 9, -11, 0, 10, 12, -11},
        {"without the equal freeze", false, 0x00, 9, -11, 30, 160, 20, -11},
        {"an object's attack", true, 0x01, 9, -11, 30, 160, 20, -11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EFF_WORK e{};
        e.wu.work_id = 4;
        WORK& att = c.object ? e.wu : a();
        att.att.dipsw = c.dipsw;
        att.att.hs_me = c.hs_me;
        att.att.hs_you = c.hs_you;
        setHeight(d(), c.y);
        d().vital_new = c.vital;
        d().dm_vital = c.damage;
        // The order matters: the copy first puts hs_you into dm_stop, and same_dm_stop then
        // replaces it if the rule applies. The damage set above has to survive the copy, since the
        // knock-out rows depend on it.
        dm_status_copy(&att, &d());
        same_dm_stop(&att, &d());
        EXPECT_EQ(d().dm_stop, c.dm_stop);
    }
}

// The facing comes either from the attacker's rl_flag or from the positions, where a defender to
// the right of the attacker gets 1 and one to the left gets 0. For a fighter, being airborne or
// bit 0x20 selects the positions, but code 39 follows the attacker even then. For an object,
// positions count in the air with bit 0x02.
TEST_F(HitApply, TheReactionFacingFollowsTheAttackerOrThePositions) {
    const struct {
        const char* what;
        bool object;
        u8 reaction, dipsw;
        s8 rl;
        s16 a_x, d_x, d_y;
        s8 dm_rl;
    } cases[] = {
        {"a ground hit follows the attacker", false, 33, 0, 1, 300, 100, 0, 1},
        {"in the air by position", false, 33, 0, 1, 300, 100, 40, 0},
        {"in the air, right of the attacker", false, 33, 0, 0, 100, 300, 40, 1},
        {"in the air at one x", false, 33, 0, 1, 200, 200, 40, 1},
        {"a throw on the ground by position", false, 33, 0x20, 1, 300, 100, 0, 0},
        {"a code that follows the attacker", false, 39, 0x20, 1, 300, 100, 40, 1},
        {"an object on the ground", true, 33, 0x02, 1, 300, 100, 0, 1},
        {"an object in the air", true, 33, 0x02, 1, 300, 100, 40, 0},
        {"an object in the air without the rule", true, 33, 0x20, 1, 300, 100, 40, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WORK& att = a();
        att.att.reaction = c.reaction;
        att.att.dipsw = c.dipsw;
        att.rl_flag = c.rl;
        setX(att, c.a_x);
        setX(d(), c.d_x);
        setHeight(d(), c.d_y);
        // Both variants are given the fighter's record as the attacker; what differs is the
        // function, and with it the rule for choosing between facing and position.
        if (c.object) setup_dm_rl_pldm(&att, &d());
        else setup_dm_rl(&att, &d());
        EXPECT_EQ(d().dm_rl, c.dm_rl);
    }
}

// The cancel rights a connected attack opens, by the rule mask, the move's
// kind and the attack state.
TEST_F(HitApply, TheContactOpensCancelRightsByTheRules) {
    const struct {
        const char* what;
        u32 rules;
        u8 kow;
        s16 family, state, sub, character;
        // The rights held before contact. Non-zero starts show whether the call adds to them,
        // keeps them or clears them: 0x33 in meoshi survives when no chain is opened.
        u8 cancel;
        u16 meoshi;
        u8 cancel_after;
        u16 meoshi_after;
    } cases[] = {
        {"a ground normal", 0x04, 2, 4, 0, 0, 0, 0, 0, 0x0B, 0x640},
        {"a ground normal, special and EX too", 0, 2, 4, 0, 0, 0, 0, 0, 0x6B, 0x640},
        {"character 4's chains", 0x04, 3, 4, 2, 0, 4, 0, 0, 0x0B, 0x470},
        {"no jump or chain", 0x1100004, 2, 4, 0, 0, 0, 0, 0x33, 0x02, 0x33},
        {"class 9 on step 1", 0x04, 0, 4, 1, 1, 0, 0, 0, 0x0B, 0x760},
        {"class 9 on another step", 0, 0, 4, 1, 0, 0, 0, 0, 0x00, 0},
        {"an air normal", 0, 1, 4, 3, 0, 0, 0, 0, 0x68, 0x660},
        {"character 7's air chains", 0x04, 1, 4, 3, 0, 7, 0, 0, 0x08, 0x220},
        {"an air normal without its chains", 0x200004, 1, 4, 3, 0, 0, 0, 0, 0x00, 0},
        {"a special state past the shared ones", 0, 2, 4, 20, 0, 0, 0, 0, 0x00, 0},
        {"a catching thrower", 0, 2, 2, 0, 0, 0, 0, 0, 0x00, 0},
        {"rule 1, a strength kind loses the chain", 0x05, 2, 0, 0, 0, 0, 0x08, 0x640, 0x00, 0},
        {"rule 1, a light kind keeps some targets", 0x05, 0, 0, 0, 0, 0, 0x08, 0x1FF, 0x08, 0x19F},
        {"rule 1, no target of 0x110", 0x05, 0, 0, 0, 0, 0, 0x08, 0x0EF, 0x00, 0},
        {"an EX move opens the super art", 0x02, 0x40, 0, 0, 0, 0, 0, 0, 0x40, 0},
        {"an EX move under rule 8", 0x0A, 0x40, 0, 0, 0, 0, 0, 0, 0x00, 0},
        {"a special opens special and EX", 0x08, 0x10, 0, 0, 0, 0, 0, 0, 0x60, 0},
        {"a special under rule 2", 0x0A, 0x10, 0, 0, 0, 0, 0, 0, 0x00, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WORK& wk = a();
        plw[0].spmv_ng_flag2 = c.rules;
        plw[0].player_number = c.character;
        wk.kow = c.kow;
        wk.routine_no[1] = c.family;
        wk.routine_no[2] = c.state;
        wk.routine_no[3] = c.sub;
        // Without contact data on the frame the call has no jump or frame end to carry out, which
        // leaves the cancel rights to check.
        wk.cg_extdat = 0;
        wk.cg_cancel = c.cancel;
        wk.cg_meoshi = c.meoshi;
        hit_pattern_extdat_check(&wk);
        EXPECT_EQ(wk.cg_cancel, c.cancel_after);
        EXPECT_EQ(wk.cg_meoshi, c.meoshi_after);
    }
}

// An object (its set in slot 11) or a fighter playing six frames whose
// first carries the contact data.
class ContactFrames : public AnimTest {
protected:
    // Builds an animation of six frames lasting three ticks each, whose cg numbers equal their
    // step numbers, 1 to 6; the closing command is step 7. The init call already shows frame 1 and
    // uses its first tick, so undisturbed playback gives "1122" over the next four calls.
    WORK* play(u8 extdat) {
        install(std::string("table 0\nanim a 4\nframe ctr=3 cg=1 extdat=") + std::to_string(extdat) +
                    "\nframe ctr=3 cg=2\nframe ctr=3 cg=3\nframe ctr=3 cg=4\nframe ctr=3 cg=5\nframe ctr=3 cg=6\n"
                    "cmd comm_end 0 0 1\n",
                11);
        WORK* wk = object();
        set_char_move_init(wk, 0, 0);
        return wk;
    }
    // The frames shown by the next n calls.
    static std::string frames(WORK* wk, s32 n) {
        std::string s;
        for (s32 i = 0; i < n; ++i) {
            char_move(wk);
            s += std::to_string(wk->cg_number);
        }
        return s;
    }
};

// The top two bits of the contact data say when: 0x00 as the frame runs out, 0x40 on the next
// call, 0x80 at once, and 0xC0 does nothing. The low six bits are the step to jump to, and 0 there
// ends the current frame instead. So 0x45 still shows 1, then gives "5556", while 0x85 shows 5
// immediately and has two ticks of it left: "5566".
TEST_F(ContactFrames, TheJumpsAndEndsOfTheFrame) {
    const struct {
        const char* what;
        u8 extdat;
        const char* now;  // the frame right after the contact
        const char* next;
        u8 extdat_after;
    } cases[] = {
        {"jump once the frame has run out", 0x05, "1", "1155", 0},
        {"jump on the next frame", 0x45, "1", "5556", 0},
        {"jump at once", 0x85, "5", "5566", 0},
        {"end the frame on the next one", 0x40, "1", "2223", 0},
        {"end the frame now", 0x80, "2", "2233", 0},
        {"nothing", 0xC5, "1", "1122", 0xC5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WORK* wk = play(c.extdat);
        hit_pattern_extdat_check(wk);
        EXPECT_EQ(std::to_string(wk->cg_number), c.now);
        // The data is cleared as soon as it is accepted, even when the jump itself is still
        // waiting, so it cannot trigger twice. The ignored 0xC5 stays.
        EXPECT_EQ(wk->cg_extdat, c.extdat_after);
        EXPECT_EQ(frames(wk, 4), c.next);
    }
}

// The return point is stored by the contact call itself: no char_move has run yet, and with 0x45
// the jump is still pending.
TEST_F(ContactFrames, TheJumpRemembersWhereItLeft) {
    WORK* wk = play(0x45);
    hit_pattern_extdat_check(wk);
    EXPECT_EQ(wk->cmb3.koc, 0);
    EXPECT_EQ(wk->cmb3.ix, 0);
    EXPECT_EQ(wk->cmb3.pat, 2);  // the step after the contact frame
}

TEST_F(ContactFrames, AJumpPastTheAnimationIsLoggedAndNotTaken) {
    // Six frames and the closing command: step 8 is past the end.
    for (const u8 e : {0x08, 0x48, 0x88}) {
        // The three values ask for step 8 with each timing. A refused jump leaves the contact data
        // in place, unlike an accepted one, and playback goes on as normal: two more ticks of
        // frame 1, then frame 2.
        WORK* wk = play(e);
        hit_pattern_extdat_check(wk);
        EXPECT_EQ(wk->cg_extdat, e);
        EXPECT_EQ(frames(wk, 3), "112") << int(e);
    }
    // The message identifies the animation by the slot, 11, that play() installed it in, and gives
    // the step without the timing bits, so 0x48 and 0x88 also count as step 8.
    EXPECT_NE(log().find("data error: charset 11 table 0 animation 0 step 8: contact jump past the animation"),
              std::string::npos)
        << log();
}
