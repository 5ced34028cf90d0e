// Damage, stun, combo scaling and score of a hit, on fighters set by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <utility>

#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/damage.h"
#include "Source/Game/rules/plw_combo.h"
#include "Source/Game/rules/rules.h"
#include "records_fixture.h"

namespace {

// Side 0 attacks side 1: both neutral (factors 8, full vitality, a toughness
// that leaves the damage as it is), character 7, round level 3, stun option 32.
class DamageTest : public RecordsTest {
protected:
    // These are the neutral values the expected numbers rest on. A dm_guard_success of -1 means
    // the hit was not guarded, routine_no[1] 4 is an attack rather than a throw, which is 2, and a
    // fighter is stunned when the gauge reaches genkai, 50. Stun option 2 leaves the stun
    // unchanged and vitality option 1 takes the damage as it is.
    void SetUp() override {
        RecordsTest::SetUp();
        clearRecords();
        linkFighters();
        for (int s = 0; s < 2; ++s) {
            PLW& p = plw[s];
            p.player_number = 7;
            p.wu.dm_guard_success = -1;
            p.wu.routine_no[1] = 4;
            piyori_type[s].genkai = 50;
            omop_stun_gauge_add[s] = 2;
            omop_vital_ix[s] = 1;
        }
        a.wu.att.pow = 20;  // 100 at 100 %
        // This points the defender at its attacker. subtract_dm_vital is handed the defender
        // alone, yet the points go to side 0.
        d.wu.dmg_adrs = &a.wu;
        Round_Level = 3;
    }
    void TearDown() override {
        // The records are plain globals, so they are cleared on the way out as well as on the way
        // in.
        clearRecords();
        RecordsTest::TearDown();
    }
    // A test that calls this midway also loses the values from SetUp: Round_Level, both options
    // and the stun limits go to 0 and must be set again if the case needs them. Mode_Type is left
    // alone.
    static void clearRecords() {
        std::memset(combo_type, 0, sizeof combo_type);
        std::memset(remake_power, 0, sizeof remake_power);
        std::memset(calc_hit, 0, sizeof calc_hit);
        std::memset(super_arts, 0, sizeof super_arts);
        std::memset(piyori_type, 0, sizeof piyori_type);
        std::memset(Score, 0, sizeof Score);
        std::memset(tr_data, 0, sizeof tr_data);
        std::memset(vib_req, 0, sizeof vib_req);
        std::memset(vib_sel, 0, sizeof vib_sel);
        for (int s = 0; s < 2; ++s) omop_stun_gauge_add[s] = omop_vital_ix[s] = 0;
        Round_Level = 0;
        Play_Type = 0;
        Training_ID = 0;
        round_slow_flag = dead_voice_flag = 0;
    }

    // One counted hit of `kind` in the defender's damage-scaling record.
    void counted(int kind) {
        // Only the kind of the hit matters to the record, so a blank work will do as the hitter.
        // The record belongs to side 1, the one being hit.
        WORK hitter{};
        hitter.kind_of_waza = static_cast<u8>(kind);
        add_combo_work(&hitter, &d.wu);
    }
    s16 hit() {
        // This works out dm_vital and dm_piyo but takes no vitality, so it can be called again and
        // again on the same defender. It does spend the attacker's power-up levels and stored
        // counter damage.
        set_damage_and_piyo(&a.wu, &d.wu);
        return d.wu.dm_vital;
    }

    PLW& a = plw[0];
    PLW& d = plw[1];
};

TEST_F(DamageTest, BaseDamageFollowsPowerLevelAndFactors) {
    struct Case {
        u8 pow;
        s16 level;
        u8 play_type;
        s16 att_plus, def_plus;
        s16 want;
    };
    // Power counts five points each up to 179, which gives 895, but 180 gives 800 and 255 gives
    // 999, so the top of the range does not follow that rule. Factors are in eighths: an attack
    // factor of 12 gives 100 x 12 / 8 = 150, and a defence factor of 4 gives 50.
    const Case cases[] = {
        {20, 3, 0, 8, 8, 100},   {20, 7, 0, 8, 8, 112},  {20, 7, 1, 8, 8, 100},  // two humans play at 100 %
        {180, 3, 0, 8, 8, 800},  {179, 3, 0, 8, 8, 895}, {255, 3, 0, 8, 8, 999},
        {1, 0, 0, 8, 8, 4},      {20, 3, 0, 12, 8, 150}, {20, 3, 0, 8, 4, 50},
        {20, 9, 0, 8, 8, 112},  // a level beyond the table reads its last entry
    };
    for (const Case& c : cases) {
        a.wu.att.pow = c.pow;
        Round_Level = c.level;
        Play_Type = c.play_type;
        a.att_plus = c.att_plus;
        d.def_plus = c.def_plus;
        // Called directly, this leaves out posture, power-ups and combo scaling, which hit() would
        // add.
        cal_damage_vitality(&a.wu, &d.wu);
        EXPECT_EQ(d.wu.dm_vital, c.want) << "pow " << int(c.pow) << " level " << c.level;
    }
}

TEST_F(DamageTest, AnObjectNeverAppliesItsOwnersAttackFactor) {
    // Twice the neutral 8, so the result would be 200 if either function read the owner's factor.
    a.att_plus = 16;
    EFF_WORK shot{};
    shot.wu.work_id = 4;
    shot.wu.att.pow = 20;
    shot.my_master = &a.wu;
    cal_damage_vitality_eff(&shot.wu, &d.wu);
    EXPECT_EQ(d.wu.dm_vital, 100);
    cal_damage_vitality(&shot.wu, &d.wu);  // not a fighter either way
    EXPECT_EQ(d.wu.dm_vital, 100);
}

TEST_F(DamageTest, PostureRaisesTheDamage) {
    // Posture raises the damage by a quarter, by a half or to double, and 0 leaves it alone. The
    // vitality is not touched between cases, so no reset is needed.
    const std::pair<u8, s16> cases[] = {{0, 100}, {3, 125}, {25, 125}, {32, 125}, {7, 150},
                                        {23, 150}, {35, 150}, {1, 200}, {21, 200}, {37, 200}};
    for (const auto& [status, want] : cases) {
        d.wu.pat_status = status;
        EXPECT_EQ(hit(), want) << "posture " << int(status);
    }
}

TEST_F(DamageTest, StunByCharacterLevelAndOption) {
    struct Case {
        s16 character;
        u8 piyo;
        s16 option;
        u16 want;
    };
    const Case cases[] = {
        {7, 10, 2, 21}, {0, 10, 2, 22}, {2, 15, 2, 50}, {6, 15, 2, 40},
        {7, 10, 3, 28},  // 21 x 44 / 32
        {7, 10, 0, 0},   // the option can take stun away
        {2, 200, 2, 50}, // a level beyond the row reads its last entry
    };
    for (const Case& c : cases) {
        a.player_number = c.character;
        a.wu.att.piyo = c.piyo;
        // The option is read from the attacker's side. Side 1 keeps its neutral 2 throughout.
        omop_stun_gauge_add[0] = c.option;
        hit();
        EXPECT_EQ(d.wu.dm_piyo, c.want) << "character " << c.character << " piyo " << int(c.piyo);
    }
}

TEST_F(DamageTest, PowerUpsRaiseTheHitAndDecayByTwo) {
    // Levels are added to a base of 32. An attack level of 8 gives 100 x 40 / 32 = 125, and a stun
    // level of 16 gives 21 x 48 / 32 = 31 after rounding down.
    a.tk_dageki = 8;
    a.tk_nage = 1;
    a.tk_kizetsu = 16;
    a.wu.att.piyo = 10;  // 21
    EXPECT_EQ(hit(), 125);
    EXPECT_EQ(d.wu.dm_piyo, 31);  // 21 x 48 / 32
    EXPECT_EQ(a.tk_dageki, 6);
    EXPECT_EQ(a.tk_nage, 1);  // a throw level is not spent on an attack
    EXPECT_EQ(a.tk_kizetsu, 14);
    // The defender is given the levels as they stand after the spending: 6 and not 8, 14 and not
    // 16. The throw level, which was not spent, is passed on as it is.
    EXPECT_EQ(d.utk_dageki, 6);
    EXPECT_EQ(d.utk_nage, 1);
    EXPECT_EQ(d.utk_kizetsu, 14);

    a.wu.routine_no[1] = 2;  // holding a throw
    EXPECT_EQ(hit(), 103);   // 100 x 33 / 32
    // A level of 1 drops to 0, not to -1. The attack level stays at 6 because this hit was a
    // throw.
    EXPECT_EQ(a.tk_nage, 0);
    EXPECT_EQ(a.tk_dageki, 6);
}

TEST_F(DamageTest, AnObjectAppliesTheCopiesItWasLaunchedWith) {
    a.tk_dageki = 20;  // the owner's levels now: not read, not spent
    a.att_plus = 16;
    EFF_WORK shot{};
    shot.wu.work_id = 4;
    shot.wu.att.pow = 20;
    shot.wu.att.piyo = 11;
    shot.my_master = &a.wu;
    shot.master_player = 2;  // stun 28
    shot.master_id = 0;
    // The last entry says which level applies, with the values routine_no[1] has on a fighter: 4
    // picks the attack level and 2 the throw level.
    const s16 copies[4] = {8, 4, 16, 4};  // dageki, nage, kizetsu, family
    std::memcpy(shot.wu.olc_work_ix, copies, sizeof copies);

    set_damage_and_piyo_eff(&shot.wu, &d.wu);
    // 100 x 40 / 32 = 125 from the copied attack level, and 28 x 48 / 32 = 42 from the copied stun
    // level.
    EXPECT_EQ(d.wu.dm_vital, 125);
    EXPECT_EQ(d.wu.dm_piyo, 42);
    EXPECT_EQ(d.utk_dageki, 8);
    EXPECT_EQ(d.utk_nage, 4);
    EXPECT_EQ(d.utk_kizetsu, 16);
    // The copies are not spent, so one object can hit several times at full strength, and the
    // defender is given 8, 4 and 16 undiminished.
    EXPECT_EQ(0, std::memcmp(shot.wu.olc_work_ix, copies, sizeof copies));
    EXPECT_EQ(a.tk_dageki, 20);

    shot.wu.olc_work_ix[3] = 2;  // launched from a throw
    set_damage_and_piyo_eff(&shot.wu, &d.wu);
    // The throw level is 4, so 100 x 36 / 32 = 112 after rounding down.
    EXPECT_EQ(d.wu.dm_vital, 112);

    shot.my_master = nullptr;  // no fighter owns it: no levels
    set_damage_and_piyo_eff(&shot.wu, &d.wu);
    EXPECT_EQ(d.wu.dm_vital, 100);
    // The plain stun is still that of master_player 2, which is stored in the object itself and
    // does not need the owner.
    EXPECT_EQ(d.wu.dm_piyo, 28);
}

TEST_F(DamageTest, ComboScalingByWeightedHitsCounted) {
    struct Case {
        int counted;  // -1: none yet
        int hits;
        u8 kind;
        s16 character;
        s16 want;
    };
    // The kind of the new hit picks a weight table, and each hit already counted adds the weight
    // of its group. The sum picks a factor in 32nds: one hit of weight 6 gives 26, and 100 x 26 /
    // 32 = 81. Forty such hits add up to 240 and stop at the last factor, 8, which gives 25.
    const Case cases[] = {
        {-1, 0, 0, 7, 100},  // the first hit of a combo
        {0, 1, 0, 7, 81},    // weight 6: factor 26
        {0, 1, 2, 7, 96},    // weight 1: factor 31
        {0, 40, 0, 7, 25},   // 240 weighted hits read the last factor, 8
        {0, 1, 0, 3, 65},    // the timed art's steep row: factor 21
        {0, 1, 0, 10, 65},
        {8, 1, 64, 7, 75},   // the last weight table: weight 4, factor 24
        {8, 1, 127, 7, 75},  // kinds beyond the tables read their last entries
        {72, 1, 0, 7, 100},  // hits of groups 9 and above weigh nothing
    };
    for (const Case& c : cases) {
        clearRecords();
        // clearRecords has just set the level to 0, and the expected numbers need the 100 % of
        // level 3.
        Round_Level = 3;
        for (int i = 0; i < c.hits; ++i) counted(c.counted);
        a.player_number = c.character;
        // Every case has the timed art running, so the rows for character 7 also show that the
        // steep factors are limited to certain characters.
        super_arts[0].kind_of_arts = 2;
        super_arts[0].ok = -1;
        a.wu.kind_of_waza = c.kind;
        EXPECT_EQ(hit(), c.want) << "counted " << c.counted << " x" << c.hits << ", kind " << int(c.kind)
                                 << ", character " << c.character;
    }
}

TEST_F(DamageTest, TheTimedArtRowNeedsTheArtRunning) {
    counted(0);
    a.player_number = 3;
    super_arts[0].kind_of_arts = 2;
    super_arts[0].ok = 1;  // chosen but not claimed
    EXPECT_EQ(hit(), 81);
    // Now the art is running but is of the wrong kind. Each of the two conditions is missing once,
    // and both times the ordinary factor 26 applies.
    super_arts[0].kind_of_arts = 1;
    super_arts[0].ok = -1;
    EXPECT_EQ(hit(), 81);
}

TEST_F(DamageTest, HeavyScaledDamageDoesNotWrap) {
    counted(0);
    a.wu.kind_of_waza = 2;  // factor 31
    // 1058 x 31 is 32798, which no longer fits in 16 signed bits, so the product must be wider;
    // divided by 32 it gives 1024. 1057 x 31 is 32767, the largest value that still fits. A damage
    // of 1 would round down to 0 but is kept at 1.
    for (const auto& [dm, want] : {std::pair<s16, s16>{1058, 1024}, {1057, 1023}, {1, 1}}) {
        d.wu.dm_vital = dm;
        cal_combo_waribiki(&a.wu, &d.wu);
        EXPECT_EQ(d.wu.dm_vital, want) << dm;
    }
}

TEST_F(DamageTest, TheScoreIndexIsTakenBeforeScaling) {
    counted(0);
    a.wu.att.pow = 13;  // 65, index 2; scaled to 52, index 1
    EXPECT_EQ(hit(), 52);
    // 65 falls in the band from 61 to 120. If the index were taken after the scaling, 52 would
    // give 1 and the attacker would earn less for hits later in a combo.
    EXPECT_EQ(a.wu.at_ten_ix, 2);
}

TEST_F(DamageTest, StunScalingByHitsInTheCombo) {
    // Stun depends on the plain number of hits, not on their weights, so the total is set by hand.
    // The values fit a loss of two 32nds a hit: 31 x 30 / 32 = 29 after one, 31 x 12 / 32 = 11
    // after ten. However long the combo, 1 is left.
    const std::pair<s16, u16> cases[] = {{0, 31}, {1, 29}, {10, 11}, {16, 1}, {40, 1}};
    for (const auto& [total, want] : cases) {
        combo_type[1].total = total;
        d.wu.dm_piyo = 31;
        cal_combo_waribiki2(&d.wu);
        EXPECT_EQ(d.wu.dm_piyo, want) << total << " hits";
    }
}

TEST_F(DamageTest, StoredCounterDamageJoinsTheNextHit) {
    // The hit takes the stored damage divided by dm_vital_use: 40 / 2 = 20 now, and the remaining
    // 20 / 1 next time, after which nothing is left to add.
    a.dm_vital_use = 2;
    a.dm_vital_backup = 40;
    EXPECT_EQ(hit(), 120);
    EXPECT_EQ(a.dm_vital_backup, 20);
    a.dm_vital_use = 1;
    EXPECT_EQ(hit(), 120);
    EXPECT_EQ(a.dm_vital_backup, 0);
    EXPECT_EQ(hit(), 100);
}

TEST_F(DamageTest, HitsAreCountedByKind) {
    // A kind splits into group, pair and member: 13 is 8 + 5, so the group is 1, and 5 splits into
    // 2 and 1. That gives kind_of[1][2][1], and calc_hit counts by the group alone.
    counted(13);
    for (const PLW_COMBO* c : {&combo_type[1], &remake_power[1]}) {
        EXPECT_EQ(c->total, 1);
        EXPECT_EQ(c->kind_of[1][2][1], 1);
    }
    EXPECT_EQ(combo_type[1].new_dm, 13);
    EXPECT_EQ(d.kizetsu_kow, 13);
    EXPECT_EQ(calc_hit[1][1], 1);
    EXPECT_EQ(combo_type[0].total, 0);

    // 96 would be group 12. Each index is held at its last entry, [9][3][1], so the count stays
    // inside the arrays, while new_dm keeps the real kind.
    counted(96);  // beyond the records: their last entries
    EXPECT_EQ(combo_type[1].kind_of[9][3][1], 1);
    EXPECT_EQ(remake_power[1].kind_of[9][3][1], 1);
    EXPECT_EQ(calc_hit[1][9], 1);
    EXPECT_EQ(combo_type[1].new_dm, 96);

    WORK thrower{};
    thrower.kind_of_waza = 48;
    // This adds several hits at once: 2 counted before plus 3 make 5. Kind 48 is 6 x 8, so they go
    // to the first entry of group 6.
    nise_combo_work(&thrower, &d.wu, 3);
    EXPECT_EQ(combo_type[1].total, 5);
    EXPECT_EQ(remake_power[1].kind_of[6][0][0], 3);
    EXPECT_EQ(calc_hit[1][6], 3);
}

TEST_F(DamageTest, ScoreIndexByDamage) {
    // Each step is 60 points wide and includes its upper end, so 60 gives 1 and 61 gives 2. Zero
    // and negative damage still give 1, and from 961 on the index stays at 17.
    const std::pair<s16, u16> cases[] = {{-5, 1}, {0, 1},    {60, 1},   {61, 2},    {120, 2},
                                         {121, 3}, {960, 16}, {961, 17}, {1021, 17}, {5000, 17}};
    for (const auto& [dm, want] : cases) EXPECT_EQ(remake_score_index(dm), want) << dm;
}

TEST_F(DamageTest, WhichScoresCount) {
    struct Case {
        u8 mode;
        u8 play_type;
        u8 human;
        u32 want_play, want_other;
    };
    const Case cases[] = {
        {0, 0, 1, 200, 0}, {0, 0, 0, 0, 0},  // the computer's arcade score does not count
        {1, 1, 0, 200, 0}, {5, 0, 0, 200, 0}, {0, 1, 1, 200, 0},
    };
    for (const Case& c : cases) {
        clearRecords();
        Mode_Type = c.mode;
        // Play_Type must be set after clearRecords, which resets it. It also picks the column that
        // is checked below.
        Play_Type = c.play_type;
        a.wu.operator_ = c.human;
        Additinal_Score_DM(&a.wu, 2);
        // The third column gets the points in every case. Only the column picked by Play_Type
        // depends on the mode and on who is playing.
        EXPECT_EQ(Score[0][2], 200u);
        EXPECT_EQ(Score[0][c.play_type], c.want_play) << "mode " << int(c.mode);
        EXPECT_EQ(Score[0][c.play_type ^ 1], c.want_other);
        EXPECT_EQ(Score[1][2], 0u);
    }
}

TEST_F(DamageTest, AnObjectScoresForItsFighter) {
    EFF_WORK shot{};
    shot.wu.work_id = 4;
    shot.wu.id = 13;
    shot.my_master = &d.wu;
    Additinal_Score_DM(&shot.wu, 17);
    EXPECT_EQ(Score[1][2], 10000u);

    EFF_WORK spark{};  // owned by the shot, not by a fighter
    spark.wu.work_id = 16;
    // The owner is followed one step only. It turns out to be another object, so nobody gets the
    // points, and the unchanged 10000 at the end covers this call and the two after it.
    spark.my_master = &shot.wu;
    Additinal_Score_DM(&spark.wu, 17);
    Additinal_Score_DM(nullptr, 17);
    Additinal_Score_DM(&d.wu, 21);  // beyond the table
    EXPECT_EQ(Score[1][2], 10000u);
}

TEST_F(DamageTest, ScoresStopAtTheCap) {
    Score[0][2] = 99'999'000;
    Additinal_Score_DM(&a.wu, 20);
    // The sum would pass 99,999,900, so the score stops there.
    EXPECT_EQ(Score[0][2], 99'999'900u);
}

// The defender takes damage at the first frame of a damage state.
class TakeOverTest : public DamageTest {
protected:
    void SetUp() override {
        DamageTest::SetUp();
        // A defender in a damage state, in a kind of state that scores at once, with a score index
        // worth 200 points.
        d.wu.routine_no[1] = 1;
        d.wu.routine_no[2] = 20;
        d.wu.dm_ten_ix = 2;
    }
    void take(s16 dm, u16 stun = 0) {
        d.wu.dm_vital = dm;
        d.wu.dm_piyo = stun;
        subtract_dm_vital(&d.wu);
    }
};

TEST_F(TakeOverTest, DamageLeavesVitalityScoresAndIsCleared) {
    // Vitality starts at 160, so 130 is left. The pending damage and stun are set to 0 so that the
    // next call does not take them a second time.
    take(30, 7);
    EXPECT_EQ(d.wu.vital_new, 130);
    EXPECT_EQ(piyori_type[1].now.quantity.h, 7);
    EXPECT_EQ(Score[0][2], 200u);
    EXPECT_EQ(d.wu.dm_vital, 0);
    EXPECT_EQ(d.wu.dm_piyo, 0);
    EXPECT_EQ(d.dead_flag, 0);
}

TEST_F(TakeOverTest, LightStatesScoreAfterTheirFirstFrame) {
    struct Case {
        s16 state, step;
        u32 want;
    };
    // States 5 and 11 hold the points back while routine_no[3] is 0; state 12 does not. Vitality
    // is not refilled between cases, and four hits of 30 still leave 40, so no case ends in a
    // knockout.
    for (const Case& c : {Case{5, 0, 0}, Case{5, 1, 200}, Case{11, 0, 0}, Case{12, 0, 200}}) {
        Score[0][2] = 0;
        d.wu.routine_no[2] = c.state;
        d.wu.routine_no[3] = c.step;
        take(30);
        EXPECT_EQ(Score[0][2], c.want) << "state " << c.state << " step " << c.step;
    }
}

TEST_F(TakeOverTest, KnockoutAndTheSliverLeftByACleanHit) {
    struct Case {
        s16 vital_old;
        s16 guard;  // dm_guard_success
        s8 no_death;
        s16 dm;
        s16 want;
        bool dead;
    };
    // Vitality 0 is still alive and -1 is a knockout. From 2, damage of 3 or 4 would end at -1 or
    // -2 and is lifted to 0, but 5 ends at -3 and kills. An attack that must not kill leaves 0
    // however strong it is.
    const Case cases[] = {
        {2, -1, 0, 3, 0, false},  {2, -1, 0, 4, 0, false}, {2, -1, 0, 5, -1, true},
        {0, -1, 0, 3, -1, true},  // no sliver for one already empty at the frame's start
        {2, 0, 0, 3, -1, true},   // nor for chip damage through a guard
        {2, -1, 1, 50, 0, false},
    };
    for (const Case& c : cases) {
        d.dead_flag = 0;
        d.wu.vital_new = 2;
        d.wu.vital_old = c.vital_old;
        d.wu.dm_guard_success = c.guard;
        d.wu.dm_nodeathattack = c.no_death;
        take(c.dm);
        EXPECT_EQ(d.wu.vital_new, c.want) << "old " << c.vital_old << " guard " << c.guard << " dm " << c.dm;
        EXPECT_EQ(d.dead_flag, c.dead ? 1 : 0);
        EXPECT_EQ(d.kezurijini_flag, c.dead && c.guard != -1 ? 1 : 0);
        // The flag marks a knockout by chip damage. It is set back by hand so that it cannot carry
        // over into the next case.
        d.kezurijini_flag = 0;
    }
}

TEST_F(TakeOverTest, AKnockoutStartsTheSlowMotionOncePerRound) {
    d.wu.vital_new = d.wu.vital_old = 2;
    take(5);
    EXPECT_EQ(dead_voice_flag, 1);
    EXPECT_EQ(round_slow_flag, 1);
    EXPECT_NE(SLOW_timer, 0);

    // A value of its own shows whether the second knockout starts the timer again. With
    // round_slow_flag already set it must stay at 10.
    SLOW_timer = 10;
    a.wu.dm_guard_success = -1;
    a.wu.vital_new = a.wu.vital_old = 2;
    a.wu.dm_vital = 5;
    subtract_dm_vital(&a.wu);  // a double knockout
    EXPECT_EQ(a.dead_flag, 1);
    EXPECT_EQ(SLOW_timer, 10);

    const u32 score = Score[0][2];
    // A dead fighter gives no points and loses no vitality, but the pending damage is still
    // cleared.
    take(50);  // the dead take nothing more
    EXPECT_EQ(d.wu.vital_new, -1);
    EXPECT_EQ(Score[0][2], score);
    EXPECT_EQ(d.wu.dm_vital, 0);
}

TEST_F(TakeOverTest, AChipFinishStopsComboCounting) {
    counted(0);
    d.wu.vital_new = d.wu.vital_old = 2;
    // Any value other than -1 makes this chip damage, so the sliver rule does not save the
    // defender: 2 - 5 is a knockout.
    d.wu.dm_guard_success = 4;
    take(5);
    ASSERT_EQ(d.kezurijini_flag, 1);
    // With kezurijini_flag set, the hit is left out of both records, whose totals stay at the 1
    // counted before the finish.
    counted(0);
    EXPECT_EQ(combo_type[1].total, 1);
    EXPECT_EQ(remake_power[1].total, 1);
}

TEST_F(TakeOverTest, StunGrowsUntilTheLimitOnAFighterNotStunned) {
    // The limit from SetUp is 50. 40 + 5 = 45 is below it, and the next 5 reaches it exactly,
    // which is enough to stun.
    piyori_type[1].now.quantity.h = 40;
    take(1, 5);
    EXPECT_EQ(piyori_type[1].now.quantity.h, 45);
    EXPECT_EQ(piyori_type[1].flag, 0);
    take(1, 5);
    EXPECT_EQ(piyori_type[1].flag, 1);
    EXPECT_EQ(piyori_type[1].now.timer, 0);
    take(1, 5);
    // The third hit adds nothing, because a fighter who is already stunned gathers no new stun.
    EXPECT_EQ(piyori_type[1].now.quantity.h, 0);
}

TEST_F(TakeOverTest, TheVitalityOptionAndTheCounterStance) {
    // In the counter stance the damage is stored for a later hit as well as taken from vitality,
    // and any earlier use count is reset.
    d.atemi_flag = 1;
    d.dm_vital_use = 2;
    take(30);
    EXPECT_EQ(d.dm_vital_backup, 30);
    EXPECT_EQ(d.dm_vital_use, 0);
    EXPECT_EQ(d.wu.vital_new, 130);

    d.atemi_flag = 0;
    omop_vital_ix[1] = 5;  // damage takes no vitality
    take(30);
    // A hit outside the stance throws the stored damage away, even when the option keeps the
    // vitality at 130.
    EXPECT_EQ(d.dm_vital_backup, 0);
    EXPECT_EQ(d.wu.vital_new, 130);
}

TEST_F(TakeOverTest, TheTrainingReadoutRecordsTheOtherSide) {
    // The readout is filled only in mode 3, and only when the side being hit is not the trainee.
    // It is indexed by the side that takes the damage.
    for (const auto& [mode, trainee, want] : {std::tuple<u8, u8, s16>{3, 0, 30}, {3, 1, 0}, {4, 0, 0}, {0, 0, 0}}) {
        std::memset(tr_data, 0, sizeof tr_data);
        Mode_Type = mode;
        Training_ID = trainee;
        take(30);
        EXPECT_EQ(tr_data[1].damage, want) << "mode " << int(mode) << " trainee " << int(trainee);
    }
}

TEST_F(TakeOverTest, VibrationAndTheTradeVariant) {
    vib_sel[0] = vib_sel[1] = 1;
    // Either entry of side 1 counts as a vibration.
    const auto shook = [] { return vib_req[1][0] != 0 || vib_req[1][1] != 0; };
    take(10);
    EXPECT_TRUE(shook());

    std::memset(vib_req, 0, sizeof vib_req);
    d.guard_chuu = 1;
    take(10);
    EXPECT_FALSE(shook());
    d.guard_chuu = 0;
    // guard_chuu and state 12 each stop the vibration alone, so one is cleared before the other is
    // tried.
    d.wu.routine_no[2] = 12;
    take(10);
    EXPECT_FALSE(shook());

    d.guard_chuu = 1;
    d.wu.dm_arts_point = 5;
    d.wu.dm_vital = 10;
    // guard_chuu is set and the state is still 12, either of which silences the ordinary call, yet
    // the trade variant vibrates.
    subtract_dm_vital_aiuchi(&d.wu);
    EXPECT_TRUE(shook());
    EXPECT_EQ(d.wu.dm_arts_point, 5);  // no gauge for a trade
    // Three ordinary hits and the trade took 10 each from 160.
    EXPECT_EQ(d.wu.vital_new, 120);
    take(10);
    // The ordinary call uses up the gauge points that the trade left pending.
    EXPECT_EQ(d.wu.dm_arts_point, 0);
}

}  // namespace
