// Whether a struck fighter parries, guards or is hit, its chip damage, and
// the guard and parry applied, on records set by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/tama_data.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/defense.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/rules.h"
#include "records_fixture.h"

namespace {

constexpr s16 kGuardDirection = 2;  // the guard direction the defender holds

// Side 0 attacks and side 1 defends, on the shared plw and wcp records. SetUp leaves a defender
// who holds the guard direction and is free to guard or parry, so a test changes just the fields
// it is about. Tables that run a defence call reset() and SetUp() before each row, because a
// defence writes states, damage and marks into both records and these would carry over. The
// defence functions answer 0 for a parry, 1 for a guard and 2 for a hit.
class Defense : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        Play_Type = 0;
        Bonus_Game_Flag = 0;
        omop_r_block_ix[0] = omop_r_block_ix[1] = 1;  // m = 0
        fighter_effect_calls = {};
        linkFighters();
        // Side 0 attacks from 100 pixels to the left of side 1, level with
        // its head or below.
        xy_set_pos(att().xyz[0], 100);
        xy_set_pos(def().xyz[0], 200);
        att().rl_flag = 1;
        // An applied guard hands these two out as freeze: 9 frames to the attacker and 11 to the
        // defender. With both at 0 nothing is applied.
        att().att.hs_me = 9;
        att().att.hs_you = 11;
        def().vital_new = 160;
        def().dm_vital = 30;
        // Stays -1 unless chip damage finishes the defender, which sets it to 6.
        def().dm_guard_success = -1;
        p().saishin_lvdir = kGuardDirection;
    }
    void TearDown() override {
        // The option and the log are put back before the output is drained, so that no line from
        // this test turns up in the next one's logged().
        hostSetTestOptions({});
        fight_log_reset();
        hostTakeTestOutput();
        Play_Type = 0;
        Bonus_Game_Flag = 0;
        omop_r_block_ix[0] = omop_r_block_ix[1] = 0;
        fighter_effect_calls = {};
        RecordsTest::TearDown();
    }
    static WORK& att() { return plw[0].wu; }
    static WORK& def() { return plw[1].wu; }
    static PLW& p() { return plw[1]; }
    static CMD_WORK& cmd() { return wcp[1]; }
    static void fromAbove() { xy_set_pos(att().xyz[1], 300); }
    // Taking the output also empties it, so each call gives only the parries logged since the
    // previous one. The text in front of the word is cut off, which leaves lines such as "parry 1
    // 10": the side, then the points.
    static std::vector<std::string> logged() {
        std::vector<std::string> out;
        for (const std::string& l : hostTakeTestOutput())
            if (l.find(" parry ") != std::string::npos) out.push_back(l.substr(l.find("parry")));
        return out;
    }
    // The output is drained last, so whatever the set-up prints is not counted among the parries.
    static void logParries() {
        hostSetTestOptions({{"fight-log", ""}});
        fight_log_reset();
        fight_frames_set_up();
        hostTakeTestOutput();
    }
};

// The other tests lean on these two answers: a level attack is parried high in state 32 and
// guarded standing in state 5, one from above in states 31 and 4.
TEST_F(Defense, TheFixturesAttackHeight) {
    EXPECT_EQ(check_attbox_dir(&def()), 1);
    fromAbove();
    EXPECT_EQ(check_attbox_dir(&def()), 0);
}

// The rows sit on the edges of groups of eight, so the kind divided by 8 decides: 71 / 8 = 8 is
// not normal, 72 / 8 = 9 is. The low three bits make no difference.
TEST_F(Defense, SpecialMovesAndTimedArtsByKind) {
    const struct {
        u8 kind;
        s32 normal;
    } cases[] = {{0, 1}, {7, 1}, {8, 0}, {15, 0}, {16, 1}, {24, 0}, {71, 0}, {72, 1}, {95, 1},
                 {96, 1}, {0x20 | 8, 0}, {255, 1}};  // 96 and up read the last group
    for (const auto& c : cases) EXPECT_EQ(check_normal_attack(c.kind), c.normal) << int(c.kind);
}

// The tap's counter must be at least the window. On the ground a counter of 8 fails against a
// special move, whose window is 9, but passes against a normal one, whose window is 8. The air
// slot works the same way with 6 and 5. The rows without a parry end as hits because their attacks
// carry no guard bits to fall back on.
TEST_F(Defense, ARedParryNeedsTheTapStillValidForTheShorterWindow) {
    // Validities 11 on the ground and 8 in the air: windows 9 (special)
    // and 8 (normal), in the air 6 and 5.
    const struct {
        bool air;
        // The attack's own permission bits: 0x01 allows a low parry, 0x02 a high one and 0x04 one
        // in the air. Later tables add 0x08 for a crouching guard, 0x10 for a standing one and
        // 0x20 for the air guard.
        u8 guard;
        s16 slot, counter;
        u8 kind;
        u32 N;
        s32 result;
        s16 state;
    } cases[] = {
        {false, 0x02, 3, 9, 8, 0x80, 0, 32}, {false, 0x02, 3, 9, 0, 0x80, 0, 32},
        {false, 0x02, 3, 8, 8, 0x80, 2, 0},  {false, 0x02, 3, 8, 0, 0x80, 0, 32},
        {false, 0x01, 4, 8, 8, 0x80, 2, 0},  {false, 0x01, 4, 8, 0, 0x80, 0, 33},
        {true, 0x04, 5, 6, 8, 0x80, 0, 34},  {true, 0x04, 5, 5, 8, 0x80, 2, 0},
        {true, 0x04, 5, 5, 0, 0x80, 0, 34},
        {false, 0x02, 3, 11, 0, 0x1080, 2, 0},  // no red parry
        {false, 0x02, 3, 0, 8, 0, 0, 32},       // without the tap rule
        {false, 0x02, 3, -1, 0, 0x80, 2, 0},    // a slot the character lacks
    };
    for (const auto& c : cases) {
        reset();
        SetUp();
        make_red_blocking_time(1, 3, 11);
        make_red_blocking_time(1, 4, 11);
        make_red_blocking_time(1, 5, 8);
        // Being in guard recoil is what turns these into red parries; without it any live tap is
        // enough, as the next test shows.
        p().guard_chuu = 2;
        p().spmv_ng_flag = c.N;
        cmd().waza_flag[c.slot] = c.counter;
        att().att.guard = c.guard;
        att().kind_of_waza = c.kind;
        const s32 r = c.air ? defense_sky(&att(), &def(), kGuardDirection) : defense_ground(&att(), &def(), kGuardDirection);
        const auto at = [&] {
            return ::testing::Message() << "slot " << c.slot << " counter " << c.counter << " kind " << int(c.kind);
        };
        EXPECT_EQ(r, c.result) << at();
        // The state is compared only after a parry; the 0 in the other rows is a filler.
        if (c.result == 0) {
            EXPECT_EQ(def().routine_no[2], c.state) << at();
        }
    }
}

// Bit 0x80 of the defender's rule word demands a tap, 0x100 refuses the high parry and 0x200 the
// low one. With both taps live the high parry wins, so the low one is reached only when the
// attack, the taps or the rule rule out the high one. Against a jump attack the forward tap in
// slot 3 no longer serves and slot 12 takes its place, while the low parry still uses slot 4.
TEST_F(Defense, OutsideRecoilAnyLiveTapParriesHighBeforeLow) {
    const struct {
        u8 guard;
        s16 fwd, down;
        u32 N;
        u8 jump;
        s16 anti_jump;
        s32 result;
        s16 state;
    } cases[] = {
        {0x03, 1, 0, 0x80, 0, 0, 0, 32},  {0x03, 0, 1, 0x80, 0, 0, 0, 33},
        {0x03, 1, 1, 0x80, 0, 0, 0, 32},  {0x03, 0, 0, 0x80, 0, 0, 2, 0},
        {0x03, 1, 1, 0x180, 0, 0, 0, 33},  // no high parry: the low one
        {0x03, 0, 1, 0x280, 0, 0, 2, 0},   // no low parry
        {0x02, 0, 0, 0, 0, 0, 0, 32},      // without the tap rule
        // Jump attacks take the anti-jump tap high; 0x800 refuses both.
        {0x02, 1, 0, 0x80, 1, 0, 2, 0},    {0x02, 0, 0, 0x80, 1, 1, 0, 32},
        {0x02, 0, 0, 0x880, 1, 1, 2, 0},   {0x01, 0, 1, 0x880, 1, 0, 2, 0},
        {0x01, 0, 1, 0x80, 1, 0, 0, 33},   {0x02, 0, 0, 0x800, 1, 0, 2, 0},
    };
    for (const auto& c : cases) {
        reset();
        SetUp();
        p().spmv_ng_flag = c.N;
        cmd().waza_flag[3] = c.fwd;
        cmd().waza_flag[4] = c.down;
        cmd().waza_flag[12] = c.anti_jump;
        att().att.guard = c.guard;
        att().jump_att_flag = c.jump;
        const auto at = [&] {
            return ::testing::Message() << "guard " << int(c.guard) << " taps " << c.fwd << c.down << c.anti_jump
                                        << " N " << std::hex << c.N << " jump " << int(c.jump);
        };
        EXPECT_EQ(defense_ground(&att(), &def(), kGuardDirection), c.result) << at();
        if (c.result == 0) {
            EXPECT_EQ(def().routine_no[2], c.state) << at();
            // The mark left on the attacker tells what stopped the attack: 0x40 for a parry, 0x10
            // for a ground guard and 0x20 for an air guard.
            EXPECT_EQ(att().hf.b.player, 0x40) << at();
        }
    }
    // An attack from above is parried high in state 31.
    reset();
    SetUp();
    fromAbove();
    att().att.guard = 0x02;
    EXPECT_EQ(defense_ground(&att(), &def(), kGuardDirection), 0);
    EXPECT_EQ(def().routine_no[2], 31);
}

// The attack allows all three parries and no tap is demanded, so an able fighter would parry here.
// Each refusal therefore comes from the one field its row sets, and with no guard bits in the
// attack it ends as a hit.
TEST_F(Defense, StunnedDeadOrUnableToParryFightersDoNotParry) {
    const struct {
        u8 stunned, guard_flag;
        s8 dead;
    } cases[] = {{1, 0, 0}, {0, 2, 0}, {0, 0, 1}};
    for (const auto& c : cases) {
        reset();
        SetUp();
        piyori_type[1].flag = c.stunned;
        p().guard_flag = c.guard_flag;
        p().dead_flag = c.dead;
        att().att.guard = 0x07;
        EXPECT_EQ(defense_ground(&att(), &def(), kGuardDirection), 2) << int(c.stunned) << int(c.guard_flag);
        EXPECT_EQ(defense_sky(&att(), &def(), kGuardDirection), 2) << int(c.stunned) << int(c.guard_flag);
    }
    // The last row began with guard_flag at 0, so the 3 was written by the defence itself.
    EXPECT_EQ(p().guard_flag, 3);  // the dead fighter
}

// Without bit 0x40 the guard follows the attack: a 0x10 attack is guarded standing even with the
// stick down. With 0x40 the stick must match, so the same attack then hits. An attack with both
// bits can be guarded either way, and the stick picks state 5 or 6.
TEST_F(Defense, TheGuardByHeightStickAndRule) {
    const struct {
        u8 G;
        bool down;
        u32 N;
        s32 result;
        s16 state;
    } cases[] = {
        {0x10, false, 0, 1, 5},    {0x10, true, 0, 1, 5},    {0x10, false, 0x40, 1, 5}, {0x10, true, 0x40, 2, 0},
        {0x08, false, 0, 1, 6},    {0x08, true, 0, 1, 6},    {0x08, false, 0x40, 2, 0}, {0x08, true, 0x40, 1, 6},
        {0x18, false, 0, 1, 5},    {0x18, true, 0, 1, 6},    {0x18, false, 0x40, 1, 5}, {0x18, true, 0x40, 1, 6},
    };
    for (const auto& c : cases) {
        reset();
        SetUp();
        p().spmv_ng_flag = c.N;
        cmd().sw_lvbt = c.down ? 0x2 : 0;
        att().att.guard = c.G;
        const auto at = [&] { return ::testing::Message() << "G " << int(c.G) << " down " << c.down << " N " << c.N; };
        EXPECT_EQ(defense_ground(&att(), &def(), kGuardDirection), c.result) << at();
        if (c.result == 1) {
            EXPECT_EQ(def().routine_no[2], c.state) << at();
            EXPECT_EQ(att().hf.b.player, 0x10) << at();
        }
    }
    // From above a standing guard holds away (4); a crouching one stays 6.
    for (const bool down : {false, true}) {
        reset();
        SetUp();
        fromAbove();
        cmd().sw_lvbt = down ? 0x2 : 0;
        att().att.guard = 0x18;
        EXPECT_EQ(defense_ground(&att(), &def(), kGuardDirection), 1);
        EXPECT_EQ(def().routine_no[2], down ? 6 : 4);
    }
}

// The attack can be guarded at both heights, so height never decides a row. Bit 0x40 asks for the
// stick to be held back, and automatic guard or recoil lifts that demand; 0x2000 brings it back
// during recoil. Bit 0x10 and a guard_flag of 1 refuse the guard even with the stick held
// correctly.
TEST_F(Defense, WhenAGuardNeedsTheStickHeldBack) {
    const struct {
        const char* name;
        u32 N;
        u8 lvdir, guard_chuu, auto_guard, guard_flag;
        u16 lever;
        s32 result;
    } cases[] = {
        {"held back", 0x40, kGuardDirection, 0, 0, 0, 0, 1},
        {"not held back", 0x40, 1, 0, 0, 0, 0, 2},
        {"held up", 0x40, kGuardDirection, 0, 0, 0, 0x1, 2},
        {"not needed without 0x40", 0, 0, 0, 0, 0, 0x1, 1},
        {"automatic guard", 0x40, 0, 0, 1, 0, 0, 1},
        {"in recoil", 0x40, 0, 3, 0, 0, 0, 1},
        {"in recoil with 0x2000", 0x2040, 0, 3, 0, 0, 0, 2},
        {"no ground guard", 0x10, kGuardDirection, 0, 0, 0, 0, 2},
        {"cannot guard", 0, kGuardDirection, 0, 0, 1, 0, 2},
    };
    for (const auto& c : cases) {
        reset();
        SetUp();
        p().spmv_ng_flag = c.N;
        p().saishin_lvdir = c.lvdir;
        p().guard_chuu = c.guard_chuu;
        p().auto_guard = c.auto_guard;
        p().guard_flag = c.guard_flag;
        cmd().sw_lvbt = c.lever;
        att().att.guard = 0x18;
        EXPECT_EQ(defense_ground(&att(), &def(), kGuardDirection), c.result) << c.name;
    }
}

// The stick is held in the guard direction throughout, so only up (0x1) or down (0x2) can spoil
// it, and only under bit 0x40. The last two rows fail for other reasons: the attack lacks the air
// bit 0x20, or the defender's rule word has 0x20, which refuses air guards.
TEST_F(Defense, TheAirGuardIsRefusedWithTheStickUpOrDown) {
    const struct {
        u8 guard;
        u32 N;
        u16 lever;
        s32 result;
    } cases[] = {
        {0x20, 0x40, 0, 1},   {0x20, 0x40, 0x1, 2}, {0x20, 0x40, 0x2, 2}, {0x20, 0, 0x2, 1},
        {0x18, 0, 0, 2},      {0x20, 0x20, 0, 2},
    };
    for (const auto& c : cases) {
        reset();
        SetUp();
        p().spmv_ng_flag = c.N;
        cmd().sw_lvbt = c.lever;
        att().att.guard = c.guard;
        EXPECT_EQ(defense_sky(&att(), &def(), kGuardDirection), c.result) << int(c.guard) << " " << c.N << " " << c.lever;
        if (c.result == 1) {
            EXPECT_EQ(def().routine_no[2], 7);
            EXPECT_EQ(att().hf.b.player, 0x20);
        }
    }
}

// The same damage of 30 with a chip power of 4 costs 7 on the ground and 15 in the air. A chip
// finishes the defender only when it exceeds the vitality: 7 against 5 turns the guard into a hit,
// 7 against 7 does not. An attack that may not kill, or the flag2 bit, cuts the 7 down to the 5
// that are left. With the option off both the damage and the chip power are cleared.
TEST_F(Defense, ChipDamageOfAGuard) {
    const struct {
        const char* name;
        bool air;
        u32 chips;  // the attacking side's rule word
        u32 flag2;
        s8 no_death;
        s16 vital;
        s32 result;
        s16 dm_vital, kezuri_pow;
        u8 kezurare;
        s16 success;
    } cases[] = {
        {"ground", false, 0x8000, 0, 0, 160, 1, 7, 4, 1, -1},
        {"air", true, 0x8000, 0, 0, 160, 1, 15, 4, 1, -1},
        {"option off", false, 0, 0, 0, 160, 1, 0, 0, 0, -1},
        {"crushed", false, 0x8000, 0, 0, 5, 2, 7, 4, 1, 6},
        {"no death attack", false, 0x8000, 0, 1, 5, 1, 5, 4, 1, -1},
        {"chips never finish", false, 0x8000, 0x10000000, 0, 5, 1, 5, 4, 1, -1},
        {"exactly the vitality", false, 0x8000, 0, 0, 7, 1, 7, 4, 1, -1},
    };
    for (const auto& c : cases) {
        reset();
        SetUp();
        plw[0].spmv_ng_flag = c.chips;
        plw[0].spmv_ng_flag2 = c.flag2;
        att().no_death_attack = c.no_death;
        att().kezuri_pow = 4;
        // Crouching and air guard bits together let one attack serve both branches. The ground
        // rows need the stick down for this; the air rows accept it because the defender's rule
        // word lacks 0x40.
        att().att.guard = 0x28;
        cmd().sw_lvbt = 0x2;
        def().vital_new = c.vital;
        const s32 r = c.air ? defense_sky(&att(), &def(), kGuardDirection) : defense_ground(&att(), &def(), kGuardDirection);
        EXPECT_EQ(r, c.result) << c.name;
        EXPECT_EQ(def().dm_vital, c.dm_vital) << c.name;
        EXPECT_EQ(att().kezuri_pow, c.kezuri_pow) << c.name;
        EXPECT_EQ(def().kezurare_flag, c.kezurare) << c.name;
        EXPECT_EQ(def().dm_guard_success, c.success) << c.name;
    }
    // An object's chips follow its owner's rules; no damage, no chip.
    reset();
    SetUp();
    EFF_WORK e{};
    e.wu.work_id = 4;
    e.wu.id = 13;
    // With owner 0 the chip reads side 0's rule word, which has 0x8000 set below, and comes to the
    // same 7 as a fighter's ground attack.
    e.master_id = 0;
    e.wu.kezuri_pow = 4;
    plw[0].spmv_ng_flag = 0x8000;
    EXPECT_EQ(check_dm_att_guard(&e.wu, &def(), 1), 0);
    EXPECT_EQ(def().dm_vital, 7);
    def().dm_vital = 0;
    EXPECT_EQ(check_dm_att_guard(&e.wu, &def(), 1), 0);
    EXPECT_EQ(def().dm_vital, 0);
    EXPECT_EQ(def().kezurare_flag, 0);
    e.master_id = 1;  // the owner is the defender's own side, without the rule
    def().dm_vital = 30;
    EXPECT_EQ(check_dm_att_guard(&e.wu, &def(), 1), 0);
    EXPECT_EQ(def().dm_vital, 0);
}

// A parry normally clears the damage altogether. It leaves a chip only when work_id is 4, id is 13
// and the object's data row has kz_blocking set; the 0x8000 rule is not set here and is not
// needed. A chip of 7 against a vitality of 5 makes the parry fail as a hit, unless the attack may
// not kill.
TEST_F(Defense, OnlyAProjectileMarkedForItChipsAParry) {
    TAMA_DATA row{};
    row.kz_blocking = 1;
    const struct {
        const char* name;
        s16 work_id, id;
        bool marked;
        s8 no_death;
        s16 vital;
        s32 result;
        s16 dm_vital;
    } cases[] = {
        {"marked projectile", 4, 13, true, 0, 160, 0, 7},
        {"crushed", 4, 13, true, 0, 5, 2, 7},
        {"no death attack", 4, 13, true, 1, 5, 0, 5},
        {"unmarked", 4, 13, false, 0, 160, 0, 0},
        {"another object", 4, 14, true, 0, 160, 0, 0},
        {"a fighter", 1, 0, true, 0, 160, 0, 0},
    };
    for (const auto& c : cases) {
        reset();
        SetUp();
        EFF_WORK e{};
        e.wu.work_id = c.work_id;
        e.wu.id = c.id;
        e.wu.kezuri_pow = 4;
        e.wu.no_death_attack = c.no_death;
        e.wu.att.guard = 0x01;
        // An unmarked object has no data row at all, so the null pointer must be handled as well.
        e.wu.my_effadrs = c.marked ? &row : nullptr;
        cmd().waza_flag[4] = 1;
        def().vital_new = c.vital;
        EXPECT_EQ(defense_ground(&e.wu, &def(), kGuardDirection), c.result) << c.name;
        EXPECT_EQ(def().dm_vital, c.dm_vital) << c.name;
        EXPECT_EQ(def().dm_guard_success, c.result == 2 ? 6 : -1) << c.name;
    }
}

// The rows stand on both sides of each range: in family 0 states 31 to 35 give kind 1, in family 1
// states 4 to 7 give kind 2, and anything else tried gives 0. The records are not reset between
// rows, so a 0 after a 1 shows that the old kind is overwritten.
TEST_F(Defense, TheKindOfParryByTheStateItIsMadeFrom) {
    const struct {
        s16 family, state;
        u8 kind;
    } cases[] = {{0, 31, 1}, {0, 35, 1}, {0, 30, 0}, {0, 36, 0}, {1, 4, 2}, {1, 7, 2},
                 {1, 3, 0},  {1, 8, 0},  {4, 5, 0}};
    for (const auto& c : cases) {
        def().routine_no[1] = c.family;
        def().routine_no[2] = c.state;
        blocking_point_count_up(&def());
        EXPECT_EQ(p().kind_of_blocking, c.kind) << c.family << "." << c.state;
    }
    // Only a parry that needs the tap counts for the grade.
    EXPECT_EQ(grade_add_blocking_calls.count, 0u);
    p().spmv_ng_flag = 0x80;
    blocking_point_count_up(&def());
    EXPECT_EQ(grade_add_blocking_calls.count, 1u);
    EXPECT_EQ(grade_add_blocking_calls.id, 1);
}

// With no freeze on either side, applying the guard or parry only puts back the state saved in
// old_rno. The stun value stays at 4 and neither the guard count nor the parry count moves.
TEST_F(Defense, AnAttackWithoutFreezeLeavesTheStateOfTheFrameStart) {
    for (const bool guard : {true, false}) {
        reset();
        SetUp();
        att().att.hs_me = att().att.hs_you = 0;
        def().routine_no[1] = 0;
        def().old_rno[2] = 3;
        def().routine_no[2] = guard ? 5 : 33;
        def().dm_piyo = 4;
        if (guard) set_guard_status(&att(), &def());
        else set_paring_status(&att(), &def());
        EXPECT_EQ(def().routine_no[2], 3) << guard;
        EXPECT_EQ(def().routine_no[1], 0) << guard;
        EXPECT_EQ(def().dm_piyo, 4) << guard;
        EXPECT_EQ(att().cmwk[8], 0) << guard;
        EXPECT_EQ(paring_ctr_vs[0][1], 0) << guard;
    }
}

// Every field the guard must clear starts with something else in it, and the defender starts 3
// below the floor to show that the height is brought back to 0.
TEST_F(Defense, AGuardTakesTheAttacksFreezeAndNoStun) {
    for (const u32 spark : {0u, 0x01000000u}) {
        reset();
        SetUp();
        p().spmv_ng_flag = spark;
        p().dm_point = 3;
        def().routine_no[2] = 6;
        def().routine_no[3] = 2;
        def().dm_piyo = 9;
        def().dm_arts_point = 5;
        xy_set_pos(def().xyz[1], -3);
        set_guard_status(&att(), &def());
        EXPECT_EQ(def().routine_no[1], 1);
        EXPECT_EQ(def().routine_no[2], 6);
        EXPECT_EQ(def().routine_no[3], 0);
        EXPECT_EQ(def().dm_piyo, 0);
        EXPECT_EQ(def().dm_arts_point, 0);
        EXPECT_EQ(xy_pos(def().xyz[1]), 0);
        EXPECT_EQ(def().dm_stop, 11);
        EXPECT_EQ(att().hit_stop, 9);
        EXPECT_EQ(att().cmwk[8], 1);
        // The guard spark by the rule.
        const auto& first = fighter_effect_calls.log[0];
        // The effect takes the defender's dm_point as its argument, hence the 3.
        const bool sparked = fighter_effect_calls.count == 1 && std::string(first.effect) == "02" && first.arg == 3;
        EXPECT_EQ(sparked, spark != 0) << spark;
    }
}

// The defender's freeze is stored as -15 for every parry state. A grounded attacker parried in
// states 31 to 33 gets 20 less half the kind for normal moves, so kind 6 gives 17; a special move,
// an attacker in the air or an air parry gives 16. States outside the parry range give no freeze,
// yet the quake, the family and cg_type are still cleared.
TEST_F(Defense, ParryFreezesByStateAndTheAttackersHeight) {
    const struct {
        s16 state, y;
        u8 kind;
        s16 dm_stop, hit_stop;
    } cases[] = {
        {31, 0, 0, -15, 20}, {32, 0, 2, -15, 19}, {33, 0, 4, -15, 18}, {31, 0, 6, -15, 17},
        {31, 0, 8, -15, 16},                       // a special move
        {31, 40, 0, -15, 16}, {33, 40, 0, -15, 16},  // an attacker in the air
        {34, 0, 0, -15, 16}, {34, 40, 0, -15, 16}, {35, 40, 0, -15, 16},
        {36, 0, 0, 0, 0},   {30, 40, 0, 0, 0},       // no parry state
    };
    for (const auto& c : cases) {
        reset();
        SetUp();
        xy_set_pos(att().xyz[1], c.y);
        att().kind_of_waza = c.kind;
        att().hit_quake = 1;
        def().routine_no[1] = 1;
        def().routine_no[2] = c.state;
        def().cg_type = 0x40;
        def().dm_quake = 7;
        set_paring_status(&att(), &def());
        const auto at = [&] {
            return ::testing::Message() << "state " << c.state << " y " << c.y << " kind " << int(c.kind);
        };
        EXPECT_EQ(def().dm_stop, c.dm_stop) << at();
        EXPECT_EQ(att().hit_stop, c.hit_stop) << at();
        EXPECT_EQ(att().hit_quake, c.hit_stop) << at();
        EXPECT_EQ(def().dm_quake, 0) << at();
        EXPECT_EQ(def().routine_no[1], 0) << at();
        EXPECT_EQ(def().cg_type, 0) << at();
    }
}

// The sideways speed is turned round and halved, 2 becoming -1, but only for a normal move in
// pattern 20. A special move, or pattern 10 or 31, keeps its speed.
TEST_F(Defense, AParriedAirborneNormalAttackerRebounds) {
    const struct {
        u8 pat, kind;
        s8 rebound;
    } cases[] = {{20, 0, -1}, {20, 8, 2}, {10, 0, 2}, {31, 0, 2}};
    for (const auto& c : cases) {
        reset();
        SetUp();
        att().pat_status = c.pat;
        att().kind_of_waza = c.kind;
        att().mvxy.a[0].set_h(2);
        def().routine_no[2] = 31;
        set_paring_status(&att(), &def());
        EXPECT_EQ(att().mvxy.a[0].h(), c.rebound) << int(c.pat) << " " << int(c.kind);
    }
}

TEST_F(Defense, ConsecutiveParriesScoreByPlayTypeUpToTheThirtyNinth) {
    logParries();
    p().spmv_ng_flag = 0x80;
    std::vector<u8> points;
    for (int n = 0; n < 41; ++n) {
        // The state is set again each time so that every call starts from a parry.
        def().routine_no[2] = 31;
        set_paring_status(&att(), &def());
        points.push_back(paring_counter[1]);
    }
    EXPECT_EQ(points[0], 10);
    EXPECT_EQ(points[1], 11);
    EXPECT_EQ(points[10], 20);
    EXPECT_EQ(points[11], 22);
    EXPECT_EQ(points[34], 96);
    // Index 35 is the thirty-sixth parry. The points stop rising there, while the counter itself
    // runs on to 39, so the two limits are separate.
    for (int n = 35; n < 41; ++n) EXPECT_EQ(points[n], 100) << n;
    EXPECT_EQ(paring_ctr_vs[0][1], 39);
    EXPECT_EQ(paring_ctr_vs[1][1], 0);
    EXPECT_EQ(paring_bonus_r[1], 1);
    const std::vector<std::string> lines = logged();
    ASSERT_EQ(lines.size(), 41u);
    EXPECT_EQ(lines[0], "parry 1 10");
    EXPECT_EQ(lines[40], "parry 1 100");
    // Two humans: 20 a parry, counted in their row.
    Play_Type = 1;
    def().routine_no[2] = 33;
    set_paring_status(&att(), &def());
    EXPECT_EQ(paring_counter[1], 20);
    EXPECT_EQ(paring_ctr_vs[1][1], 1);
    EXPECT_EQ(logged(), std::vector<std::string>{"parry 1 20"});
    // A hit clears the play type's row only.
    clear_parry_counters(1);
    // The argument is the side; the row comes from Play_Type, which is still 1.
    EXPECT_EQ(paring_ctr_vs[1][1], 0);
    EXPECT_EQ(paring_ctr_vs[0][1], 39);
    EXPECT_EQ(paring_counter[1] | paring_bonus_r[1], 0);
    // A new player's data clears both rows.
    paring_ctr_vs[1][1] = 4;
    Clear_Personal_Data(1);
    EXPECT_EQ(paring_ctr_vs[0][1] | paring_ctr_vs[1][1], 0);
}

// The two counts are made in different steps: the defence adds to the grade, set_paring_status
// gives the points. In a bonus stage the tap rule still earns the grade entry while the points
// stay 0, and without the rule neither is given. The parry is logged in both cases, with 0 points.
TEST_F(Defense, ParriesWithoutTheTapRuleOrInBonusStagesScoreNothing) {
    const struct {
        u32 N;
        s16 bonus;
    } cases[] = {{0, 0}, {0x80, 21}};
    for (const auto& c : cases) {
        reset();
        SetUp();
        logParries();
        p().spmv_ng_flag = c.N;
        Bonus_Game_Flag = c.bonus;
        att().att.guard = 0x02;
        cmd().waza_flag[3] = 1;
        ASSERT_EQ(defense_ground(&att(), &def(), kGuardDirection), 0);
        set_paring_status(&att(), &def());
        EXPECT_EQ(paring_ctr_vs[0][1] | paring_counter[1] | paring_bonus_r[1], 0) << c.N;
        EXPECT_EQ(grade_add_blocking_calls.count, c.N ? 1u : 0u) << c.N;
        EXPECT_EQ(logged(), std::vector<std::string>{"parry 1 0"}) << c.N;
    }
}

}  // namespace
