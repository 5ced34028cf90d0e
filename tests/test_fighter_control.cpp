// The fighters' round set-up (base data, round clearing, gauge start,
// entrances, the fight's start) and their control frame (pauses, clocks,
// move order, each fighter's frame, hit stop, timers, debug switches).
#include <cstring>
#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/cal_math.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/rules/defense.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/plw_combo.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_center.h"
#include "anim_fixture.h"
#include "flow_fixture.h"

namespace {

// Copies globals when made and puts them back when destroyed.
class Kept {
public:
    // The fold expression calls keep once per argument, from left to right, so one object can hold
    // globals of unrelated types. Each argument is taken by reference: the address stored is that
    // of the global itself, and an array arrives as an array rather than as a pointer.
    template <typename... T>
    explicit Kept(T&... v) {
        (keep(v), ...);
    }
    // Writes the raw bytes back to the addresses taken at construction, so the kept variables must
    // outlive this object, as globals do. A pointer inside a kept struct gets its old value back,
    // but whatever it points to is not restored. If one variable were listed twice, both copies
    // would be written, which is harmless because both were taken in the same constructor.
    ~Kept() {
        for (const Entry& e : saved_) std::memcpy(e.at, e.bytes.data(), e.bytes.size());
    }
    // A copy would hold the same addresses and bytes and would write them a second time when it
    // died, perhaps over values that something else had set since then.
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

private:
    struct Entry {
        void* at;
        std::vector<u8> bytes;
    };
    // T is deduced from the reference, so for an array it is the whole array type and sizeof v
    // covers every element. Taken by value or as a pointer, the parameter would save the size of a
    // pointer only. Copying bytes in this way suits plain data, not types that own memory.
    template <typename T>
    void keep(T& v) {
        const u8* p = reinterpret_cast<const u8*>(&v);
        saved_.push_back({static_cast<void*>(&v), std::vector<u8>(p, p + sizeof v)});
    }
    std::vector<Entry> saved_;
};

// A standing animation of two sprites (1, 2) and a second one (sprite 9).
const std::string kStand = std::string(R"(table 0
anim a 4
frame ctr=1 cg=1
frame ctr=1 cg=2
cmd comm_end 0 0 1
anim b 4
frame ctr=1 cg=9
cmd comm_end 0 0 1
)") + kFighterTables;

// Base of most of the tests here. It starts each test from the same rule options, clocks, switches
// and empty effect log, and offers two ways in: fighting() puts both fighters straight into the
// fight without an entrance, while startRound() steps the real control from a cleared start until
// the fight begins.
class FighterFrame : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        // The set-up takes texture-cache slots: the console as after start-up.
        // The judges' figures load their textures from the disc.
        resetGameRecords();
        // The archive has to be on the disc before UlmStartUp runs, since start-up and the later
        // loads of the judges' textures work from what the disc holds.
        writeBootArchive(disc(), demoDiscFiles());
        UlmStartUp();
        Max_vitality = 160;
        for (s16 s = 0; s < 2; ++s) {
            // Two different characters, so that a value read from the wrong side's table shows up.
            // Operator_Status 0 makes both sides computer-controlled; tests that need a human set
            // it to a non-zero value before the set-up, or change operator_ in the work
            // afterwards.
            My_char[s] = s == 0 ? 3 : 10;
            Operator_Status[s] = 0;
            omop_spmv_ng_table[s] = omop_spmv_ng_table2[s] = 0;
            omop_vital_ix[s] = 1;  // no regeneration nor drain
            // Option 2 passes the stun recovery through at its full rate, 32 thirty-seconds of it.
            // The stun test further down replaces it to try the other rates.
            omop_stun_gauge_rcv[s] = 2;
            Super_Arts[s] = 0;
            cmd_sel[s] = no_sa[s] = 0;
            paring_ctr_vs[0][s] = paring_ctr_vs[1][s] = 0;
            paring_ctr_ori[s] = 0;
            sag_inc_timer[s] = 0;
        }
        Mode_Type = Play_Type = Round_num = 0;
        appear_type = 0;
        Appear_end = 0;
        Allow_a_battle_f = 1;
        Combo_Demo_Flag = 0;
        Clear_Pcon();
        pcon_dp_flag = 0;
        players_timer = 0;
        // The two vitality clocks begin at the values they reload to, 50 and 40, so a test that
        // steps the control once finds 49 and 39.
        vital_inc_timer = 50;
        vital_dec_timer = 40;
        Timer_Freeze = 0;
        Game_pause = 0;
        EXE_flag = 0;
        Game_timer = 1;
        std::memset(Debug_w, 0, sizeof Debug_w);
        No_Death = Break_Into = 0;
        aiuchi_flag = 0;
        ca_check_flag = 0;
        ichikannkei = 0;
        bg_app = bg_app_stop = 0;
        std::memset(static_cast<void*>(zanzou_table), 0, sizeof zanzou_table);
        std::memset(static_cast<void*>(Training), 0, sizeof Training);
        mpp_w = MPP_WORK{};
        fighter_effect_calls = {};
        init_texcash_1st();
        set_scrrrl();
    }
    // The effect log is emptied here as well as in SetUp, so no entry of this test is left for one
    // that uses another fixture. The kept globals still hold the test's values at this point: they
    // go back later, when the fixture object is destroyed.
    void TearDown() override {
        fighter_effect_calls = {};
        AnimTest::TearDown();
    }

    // The standing set in the slots of both sides' characters.
    void installStands() {
        // Scripts are installed by slot, which plid_data gives for a character, not by character
        // number. When both sides share a slot, as with characters 0 and 0, the second install is
        // skipped because the first already serves both.
        install(kStand, static_cast<u32>(plid_data[My_char[0]]));
        if (plid_data[My_char[1]] != plid_data[My_char[0]]) install(kStand, static_cast<u32>(plid_data[My_char[1]]));
    }
    // Both fighters built, then in the fight at x0 and x1, in a family
    // whose state does nothing (the throw family).
    void fighting(s16 x0 = 150, s16 x1 = 234) {
        // The scripts go in before pli_0000 so that the set-up finds the characters' slots filled.
        // The set-up leaves the works at routine_no[0] 0, so the loop then moves them by hand to
        // 4, the value a fighter has once the fight has begun, and to family 2.
        installStands();
        pli_0000();
        for (PLW& p : plw) {
            p.wu.routine_no[0] = 4;
            p.wu.routine_no[1] = 2;
        }
        xy_set_pos(plw[0].wu.xyz[0], x0);
        xy_set_pos(plw[1].wu.xyz[0], x1);
        // Clear_Pcon has to follow pli_0000, which leaves pcon_rno[1] at 1. With the steps cleared
        // and pcon_rno[0] set to 1, the next Player_control runs the fight step instead of
        // building the fighters again.
        Clear_Pcon();
        pcon_rno[0] = 1;
        round_timer.half.h = 99;  // the clock runs: no time over
    }
    // Control steps from a round start until the fight begins; the steps taken.
    int startRound(int limit = 10) {
        installStands();
        int steps = 0;
        // Does not clear pcon_rno itself, so it counts from wherever the control stands: 4 steps
        // from a cleared start, 2 when a test has already taken the first two. The limit keeps a
        // fight that is not allowed to begin from looping without end; the limit itself is then
        // returned. A control already in the fight returns 0.
        while (pcon_rno[0] != 1 && steps < limit) {
            Player_control();
            ++steps;
        }
        return steps;
    }
    std::vector<std::string> spawns() const {
        std::vector<std::string> out;
        // Both bounds are needed: count tells how many calls were made, kLogged how many entries
        // the log can hold. Calls beyond the log's size are left out of the result instead of
        // being read past its end.
        for (u32 i = 0; i < fighter_effect_calls.count && i < FighterEffectCalls::kLogged; ++i) {
            const auto& c = fighter_effect_calls.log[i];
            // Writes each call as effect:side, and adds the argument for the two effects whose
            // calls differ by it. A call of effect 01 for side 0 with argument 2 becomes "01:0.2",
            // one of K5 for side 1 becomes "K5:1". The order of the calls is kept, so comparing
            // the vectors also checks the order.
            out.push_back(std::string(c.effect) + ":" + std::to_string(c.side) +
                          (std::string(c.effect) == "01" || std::string(c.effect) == "C9" ? "." + std::to_string(c.arg)
                                                                                            : ""));
        }
        return out;
    }

private:
    // As a member this is built before SetUp runs and destroyed after TearDown, so it saves the
    // values from before the fixture's own changes and restores them last. A global that a test
    // changes and that is not listed here has to be put back by the test itself, as frwctr,
    // bg_w.area and omop_use_ex_gauge_ix are.
    Kept kept_{Max_vitality,     My_char,           Operator_Status,  omop_spmv_ng_table, omop_spmv_ng_table2,
               omop_vital_ix,    omop_stun_gauge_rcv, Super_Arts,     cmd_sel,            no_sa,
               paring_ctr_vs,    paring_ctr_ori,    sag_inc_timer,    Mode_Type,          Play_Type,
               Round_num,        appear_type,       Appear_end,       Allow_a_battle_f,   Combo_Demo_Flag,
               pcon_rno,         pcon_dp_flag,      players_timer,    vital_inc_timer,    vital_dec_timer,
               Timer_Freeze,     Game_pause,        EXE_flag,         Game_timer,         Debug_w,
               No_Death,         Break_Into,        aiuchi_flag,      ca_check_flag,      ichikannkei,
               bg_app,           bg_app_stop,       zanzou_table,     Training,           mpp_w,
               combo_type,       remake_power,      poison_flag,      round_slow_flag,    dead_voice_flag,
               chainex_check,    mts,               mts_ok,           scrr,               scrl,
               round_timer};
};

// ---- Set-up ----

TEST_F(FighterFrame, MatchSetUpZeroesBothWorksAndBuildsThemFromTheirCharacters) {
    struct Case {
        u8 ch0, ch1;
        s8 op0, op1;
    };
    // No effect work is free: character 0's set-up then caches no super-art
    // cells, whose sprites this fixture does not load.
    const s16 free_works = frwctr;
    // Different priorities; equal priorities of two characters; one character twice.
    for (const Case c : {Case{5, 7, 1, 0}, Case{3, 10, 0, 1}, Case{0, 0, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "characters " << int(c.ch0) << ", " << int(c.ch1));
        reset();
        frwctr = 0;
        My_char[0] = c.ch0;
        My_char[1] = c.ch1;
        Operator_Status[0] = c.op0;
        Operator_Status[1] = c.op1;
        // Each side gets different rule masks, so a set-up that gave both fighters the same entry,
        // or swapped the two, would fail below.
        omop_spmv_ng_table[0] = 0x11;
        omop_spmv_ng_table[1] = 0x22;
        omop_spmv_ng_table2[0] = 0x40000;
        omop_spmv_ng_table2[1] = 0x20001;
        poison_flag[0] = poison_flag[1] = 3;
        installStands();
        // Both works are filled with 0x5A first. A zero found after pli_0000 then proves that the
        // set-up cleared the work, and not just that the memory happened to be zero.
        std::memset(static_cast<void*>(plw), 0x5A, sizeof plw);
        Clear_Pcon();
        pli_0000();
        EXPECT_EQ(pcon_rno[1], 1);
        // The expected the_same_players flag rests on the characters' priorities, not on their
        // numbers. Two different characters with equal my_pr raise it, just as one character
        // chosen twice does, so the expectation is worked out from the table instead of being
        // written into each case.
        const s16 pr0 = char_init_data2[plid_data[c.ch0]].my_pr, pr1 = char_init_data2[plid_data[c.ch1]].my_pr;
        for (s16 s = 0; s < 2; ++s) {
            SCOPED_TRACE(testing::Message() << "side " << s);
            const PLW& p = plw[s];
            const WORK& w = p.wu;
            const u8 ch = My_char[s];
            const u32 slot = static_cast<u32>(plid_data[ch]);
            EXPECT_EQ(w.be_flag, 1);
            EXPECT_EQ(w.disp_flag, 0);
            EXPECT_EQ(w.blink_timing, s);
            EXPECT_EQ(w.id, s);
            EXPECT_EQ(w.work_id, 1);
            EXPECT_EQ(w.operator_, static_cast<u8>(Operator_Status[s]));
            EXPECT_EQ(w.charset_id, slot);
            EXPECT_EQ(p.player_number, ch);
            // s ^ 1 is the other side: 0 gives 1 and 1 gives 0. All three pointers must lead to
            // the opponent's work inside plw, since the fighters stay in that array for the whole
            // match.
            EXPECT_EQ(w.target_adrs, &plw[s ^ 1].wu);
            EXPECT_EQ(w.hit_adrs, &plw[s ^ 1].wu);
            EXPECT_EQ(w.dmg_adrs, &plw[s ^ 1].wu);
            EXPECT_EQ(p.cp, &wcp[s]);
            EXPECT_EQ(p.cb, &combo_type[s]);
            EXPECT_EQ(p.rp, &remake_power[s]);
            EXPECT_EQ(p.sa, &super_arts[s]);
            EXPECT_EQ(p.py, &piyori_type[s]);
            EXPECT_EQ(w.my_mts, 3 + s);
            // The second side's colour code is the character's own with bit 16 set, which keeps
            // two fighters of one character on different colours.
            EXPECT_EQ(w.my_col_code, char_init_data2[slot].my_cc | (s == 1 ? 16 : 0));
            EXPECT_EQ(w.my_priority, char_init_data2[slot].my_pr);
            EXPECT_EQ(p.spmv_ng_flag, omop_spmv_ng_table[s]);
            EXPECT_EQ(p.spmv_ng_flag2, omop_spmv_ng_table2[s]);
            EXPECT_EQ(w.weight_level, weight_lv_table[ch]);
            EXPECT_EQ(w.kage_flag, 1);
            EXPECT_EQ(w.kage_prio, 68);
            EXPECT_EQ(w.kage_hx, kage_base[ch][0]);
            EXPECT_EQ(w.kage_char, kage_base[ch][1]);
            EXPECT_EQ(w.cg_hit_ix, 0);
            EXPECT_EQ(w.cg_olc_ix, 0);
            EXPECT_EQ(std::memcmp(&w.cg_ja, &w.hit_ix_table[0], sizeof w.cg_ja), 0);
            EXPECT_EQ(p.the_same_players, pr0 == pr1 ? 1 : 0);
            // What set-up does not write is zero.
            EXPECT_EQ(p.dead_flag, 0);
            EXPECT_EQ(p.zuru_timer, 0);
            EXPECT_EQ(p.tsukami_f, 0);
            EXPECT_EQ(w.hit_stop, 0);
            EXPECT_EQ(w.routine_no[0], 0);
            EXPECT_EQ(p.pt_free[19], 0);
            EXPECT_EQ(poison_flag[s], 0);
        }
    }
    // frwctr is not among the globals the fixture keeps, so it is put back by hand. The checks
    // above are EXPECTs, which do not leave the test when they fail, so this line is still
    // reached.
    frwctr = free_works;
}

TEST_F(FighterFrame, SetUpSpawnsEachFightersObjectsAndTheTrainingControllersOnlyInTraining) {
    // The expected order of the calls: first each side's own group, side 0 complete before side 1,
    // then the objects made in pairs. In the training modes the four controllers come after all of
    // these, so the training list is the common one with a tail.
    const std::vector<std::string> common = {"01:0.0", "01:0.1", "01:0.2", "01:0.3", "K5:0", "00:0",
                                             "01:1.0", "01:1.1", "01:1.2", "01:1.3", "K5:1", "00:1",
                                             "J7:0",   "J7:1",   "E5:0",   "E5:1"};
    std::vector<std::string> training = common;
    for (const char* e : {"E3:0", "E3:1", "E4:0", "E4:1"}) training.push_back(e);
    installStands();
    for (u8 mode : {0, 1, 3, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "mode " << int(mode));
        Mode_Type = mode;
        // The log grows with each set-up. Without this reset the second mode would be compared
        // with the calls of two set-ups.
        fighter_effect_calls = {};
        pli_0000();
        EXPECT_EQ(spawns(), mode == 3 || mode == 4 ? training : common);
    }
}

TEST_F(FighterFrame, TheRoundClearingResetsTheFighterAndStartsItsEntrance) {
    fighting();
    PLW& p = plw[0];
    WORK& w = p.wu;
    // From here each field the clearing must reset gets a value it could not have afterwards, so
    // the zeros checked below come from player_mv_0000 and not from the set-up that fighting() has
    // just run.
    for (s16& x : p.old_pos_data) x = 7;
    w.hit_stop = w.dm_stop = w.hit_quake = w.dm_quake = 5;
    p.zuru_timer = 3;
    p.zuru_flag = p.tsukami_f = p.tsukamare_f = p.tsukamarenai_flag = 1;
    p.bullet_hcnt = p.bhcnt_timer = p.ukemi_ok_timer = 4;
    p.uot_cd_ok_flag = p.ukemi_success = p.sa_stop_flag = p.metamorphose = p.dead_flag = 1;
    p.att_plus = p.def_plus = 3;
    p.tk_dageki = 2;
    w.routine_no[6] = w.cmwk[0] = 9;
    w.vital_new = 12;
    p.sa->mp = p.sa->ex = 1;
    // A gauge that starts the round empty, so the upkeep after the clearing
    // finds it neither full nor able to pay a gauge special.
    p.spmv_ng_flag2 = 0x40000;
    p.sa->store_max = 1;
    // Changed for this one call and set back to 0 straight after it, because the fixture does not
    // keep this table. An early exit between the two lines would carry the value into later tests.
    omop_use_ex_gauge_ix[0] = 1;
    player_mv_0000(&w);
    omop_use_ex_gauge_ix[0] = 0;
    for (s16 x : p.old_pos_data) EXPECT_EQ(x, 0);
    // The fields are joined with OR, so the result is zero only when each of them is zero; one
    // check covers the group, at the price of not naming the field that failed.
    EXPECT_EQ(w.hit_stop | w.dm_stop | w.hit_quake | w.dm_quake, 0);
    EXPECT_EQ(p.zuru_timer | p.zuru_flag | p.tsukami_f | p.tsukamare_f | p.tsukamarenai_flag, 0);
    EXPECT_EQ(p.bullet_hcnt | p.bhcnt_timer | p.ukemi_ok_timer | p.uot_cd_ok_flag | p.ukemi_success, 0);
    EXPECT_EQ(p.sa_stop_flag | p.metamorphose | p.tk_dageki | p.sa->mp | p.sa->ex, 0);
    // The attack and defence bonuses do not go to zero: 8 is their starting value, and the 3 set
    // above shows that the clearing writes it.
    EXPECT_EQ(p.att_plus, 8);
    EXPECT_EQ(p.def_plus, 8);
    EXPECT_EQ(w.shell_ix[0], -1);
    EXPECT_EQ(w.vital_new, Max_vitality);
    EXPECT_EQ(w.routine_no[0], 1);
    EXPECT_EQ(w.routine_no[6], 0);
    EXPECT_EQ(w.cmwk[0], 0);
    EXPECT_EQ(p.omop_vital_timer, 40);
}

TEST_F(FighterFrame, TheGaugeStartsEmptyFullOrAsItWasByTheRuleMask) {
    enum Start { Empty, Full, Unchanged };
    struct Case {
        u32 mask2;
        u8 round;
        Start start;
    };
    // Two bits of the mask decide. 0x40000 alone empties the gauge in any round. 0x20000 alone
    // fills it in round 0 and leaves it as it was in round 1. Both together leave it alone even in
    // round 0, and neither gives a full gauge. The masks 0x20001 and 0x80000 show that these other
    // bits do not matter.
    const Case cases[] = {{0x40000, 0, Empty},     {0x40000, 1, Empty},     {0, 0, Full},
                          {0, 2, Full},            {0x20000, 0, Full},      {0x20000, 1, Unchanged},
                          {0x60000, 0, Unchanged}, {0x60000, 1, Unchanged}, {0x20001, 0, Full},
                          {0x80000, 1, Full}};
    fighting();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mask2 << " round " << int(c.round));
        PLW& p = plw[0];
        p.spmv_ng_flag2 = c.mask2;
        Round_num = c.round;
        // The seeds keep the three outcomes apart: of a maximum of 3, a stock of 1 and a gauge of
        // 5 can become 0 and 0 (empty), 3 and 0 (full), or stay 1 and 5 (unchanged).
        p.sa->store_max = 3;
        p.sa->store = 1;
        gauge_set_h(p.sa->gauge, 5);
        player_mv_0000(&p.wu);
        const s16 store = c.start == Empty ? 0 : c.start == Full ? 3 : 1;
        EXPECT_EQ(p.sa->store, store);
        EXPECT_EQ(gauge_h(p.sa->gauge), c.start == Unchanged ? 5 : 0);
        // The upkeep that ends the frame readies the art of any stock.
        EXPECT_EQ(p.sa->sa_rno, store ? 1 : 0);
        EXPECT_EQ(p.sa->ok, store ? 1 : 0);
    }
}

TEST_F(FighterFrame, EntrancesPlaceTheFightersAndCountTheirEnds) {
    // The computer sides stand still: the stand pictures have no attack
    // for them to play once the round begins.
    hostSetTestOptions({{"cpu-idle", ""}});
    // Called after each change of the host's options, here and at the end of the test, so that the
    // computer player works with the options now in force.
    cpu_test_options_fight_start();
    struct Case {
        s16 type;
        s16 after_second_step;  // routine_no[0] once the entrance began
    };
    // Kind 2 and unknown kinds start like 1, with the entrance script; in
    // an area past the first it is the plain start, done on its first step.
    for (const Case c : {Case{0, 3}, Case{1, 2}, Case{2, 2}, Case{7, 2}, Case{-1, 2}}) {
        SCOPED_TRACE(testing::Message() << "appear type " << c.type);
        reset();
        Clear_Pcon();
        Appear_end = 0;
        appear_type = c.type;
        bg_w.area = 1;
        installStands();
        Player_control();
        EXPECT_EQ(plw[0].wu.routine_no[0], 1);
        EXPECT_EQ(plw[1].wu.routine_no[0], 1);
        EXPECT_EQ(pcon_rno[1], 2);
        Player_control();
        // The second step tells the kinds apart: kind 0 is already at 3, its entrance over, while
        // the others are at 2 and still playing theirs. They all reach the fight on the fourth
        // step, so the count of the remaining steps is 2 for each.
        EXPECT_EQ(plw[0].wu.routine_no[0], c.after_second_step);
        EXPECT_EQ(plw[1].wu.routine_no[0], c.after_second_step);
        EXPECT_EQ(startRound(), 2);
        // Each fighter adds one when its entrance ends, so 2 means that both are done.
        EXPECT_EQ(Appear_end, 2);
        for (s16 s = 0; s < 2; ++s) {
            const WORK& w = plw[s].wu;
            // The fighters stand 88 to either side of the stage's centre, 176 apart, on the ground
            // and facing each other: rl_flag is 1 for the left one and 0 for the right one.
            EXPECT_EQ(X(w), get_center_position() + (s == 0 ? -88 : 88));
            EXPECT_EQ(xy_pos(w.xyz[1]), 0);
            EXPECT_EQ(w.rl_flag, s == 0 ? 1 : 0);
            EXPECT_EQ(w.disp_flag, 1);
            EXPECT_EQ(w.routine_no[0], 4);
        }
        EXPECT_EQ(ca_check_flag, 1);
        EXPECT_EQ(pcon_rno[1], 0);
        // bg_w is not kept by the fixture, so the area goes back to the first one before the next
        // case and the next test.
        bg_w.area = 0;
    }
    EXPECT_EQ(log().find("error"), std::string::npos) << log();
    hostSetTestOptions({});
    cpu_test_options_fight_start();
}

TEST_F(FighterFrame, TheFightWaitsForAllowABattle) {
    Allow_a_battle_f = 0;
    // With the permission withheld the loop runs into its limit, so 12 here means that the fight
    // did not begin. Both fighters wait at routine_no[0] 3, their entrances over, and a single
    // step after the permission is enough to take them to 4.
    EXPECT_EQ(startRound(12), 12);
    EXPECT_EQ(pcon_rno[0], 0);
    EXPECT_EQ(pcon_rno[1], 1);
    EXPECT_EQ(plw[0].wu.routine_no[0], 3);
    EXPECT_EQ(plw[1].wu.routine_no[0], 3);
    EXPECT_EQ(ca_check_flag, 0);
    Allow_a_battle_f = 1;
    Player_control();
    EXPECT_EQ(pcon_rno[0], 1);
    EXPECT_EQ(plw[0].wu.routine_no[0], 4);
    EXPECT_EQ(plw[1].wu.routine_no[0], 4);
    EXPECT_EQ(ca_check_flag, 1);
}

TEST_F(FighterFrame, TheFirstStepMarksHumanCharactersAndTheSecondTakesHumanParryCounters) {
    for (u8 type : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "play type " << int(type));
        reset();
        Clear_Pcon();
        // The marks in useChar stay set once made, so they are cleared for each play type;
        // otherwise the mark from type 0 would still be there when type 1 expects none.
        mpp_w = MPP_WORK{};
        Play_Type = type;
        Operator_Status[0] = 1;
        // Side 0 is human and takes its own counter, 7. Side 1 is a computer and gets 0: neither
        // its 9 nor the 5 already in paring_ctr_vs may survive, which is why both are set to
        // something other than zero.
        paring_ctr_ori[0] = 7;
        paring_ctr_ori[1] = 9;
        paring_ctr_vs[0][1] = 5;
        installStands();
        Player_control();
        EXPECT_EQ(mpp_w.useChar[My_char[0]], type == 0 ? 1 : 0);
        EXPECT_EQ(mpp_w.useChar[My_char[1]], 0);
        EXPECT_EQ(plw[0].scr_pos_set_flag, 1);
        EXPECT_EQ(plw[1].scr_pos_set_flag, 1);
        Player_control();
        EXPECT_EQ(paring_ctr_vs[0][0], 7);
        EXPECT_EQ(paring_ctr_vs[0][1], 0);
    }
}

TEST_F(FighterFrame, ComboDemoLeavesThePlacingToItsOwnerAndFillsTheGauge) {
    Combo_Demo_Flag = 1;
    // An empty gauge at the round's start: only the demo fills it.
    omop_spmv_ng_table2[0] = omop_spmv_ng_table2[1] = 0x40000;
    EXPECT_EQ(startRound(), 4);
    EXPECT_EQ(Appear_end, 2);
    for (s16 s = 0; s < 2; ++s) {
        const PLW& p = plw[s];
        // The demo places the fighters itself, so the control must not have moved them to the
        // usual 88 from the centre, nor turned on their display.
        EXPECT_NE(X(p.wu), get_center_position() + (s == 0 ? -88 : 88));
        EXPECT_EQ(p.wu.disp_flag, 0);
        EXPECT_EQ(p.sa->ok, 1);
        EXPECT_EQ(p.sa->sa_rno, 1);
        EXPECT_GT(p.sa->store_max, 0);
        // The 0x40000 mask starts the round with an empty stock, so a full one can only come from
        // the demo's own filling. The check above that store_max is positive keeps this from
        // passing as 0 equal to 0.
        EXPECT_EQ(p.sa->store, p.sa->store_max);
    }
}

TEST_F(FighterFrame, TheJudgesRestartPlacesTheFightersWideAndGoesToTheSettle) {
    My_char[0] = 6;  // the character with an object of its own for the judges
    ASSERT_EQ(startRound(), 4);
    for (PLW& p : plw) {
        // Values left from the fight, which the restart has to clear: the checks below expect 0 in
        // all three fields.
        p.wu.routine_no[1] = 2;
        p.wu.routine_no[5] = 7;
        p.do_not_move = 1;
    }
    // A vitality that the set-up would not give. Found again after the restart, it shows that the
    // works were carried over and not built anew.
    const s16 vital = plw[1].wu.vital_new = 33;
    // The cleared steps together with appear_type 3 are what make the next Player_control a
    // judges' restart. The first step places the fighters 128 from the centre, wider than the 88
    // of a normal entrance, and the second goes on to the settle at 2, 3, 1 and makes the judges'
    // objects.
    Clear_Pcon();
    appear_type = 3;
    fighter_effect_calls = {};
    Player_control();
    EXPECT_EQ(pcon_rno[0], 0);
    EXPECT_EQ(pcon_rno[1], 1);
    for (s16 s = 0; s < 2; ++s) {
        const PLW& p = plw[s];
        EXPECT_EQ(p.wu.routine_no[0], 3);
        EXPECT_EQ(p.wu.routine_no[1], 0);
        EXPECT_EQ(p.wu.routine_no[5], 0);
        EXPECT_EQ(p.do_not_move, 0);
        EXPECT_EQ(X(p.wu), get_center_position() + (s == 0 ? -128 : 128));
        EXPECT_EQ(p.wu.rl_flag, s == 0 ? 1 : 0);
    }
    // The works are not rebuilt.
    EXPECT_EQ(plw[1].wu.vital_new, vital);
    EXPECT_TRUE(spawns().empty());
    Player_control();
    EXPECT_EQ(pcon_rno[0], 2);
    EXPECT_EQ(pcon_rno[1], 3);
    EXPECT_EQ(pcon_rno[2], 1);
    EXPECT_EQ(spawns(), (std::vector<std::string>{"C9:0.0", "C9:0.1", "C9:0.2", "33:0"}));
}

// The judges' group is their own: loaded under kind 14 for them and let
// go with that kind, while the resident group the boot loaded stays.
TEST_F(FighterFrame, TheJudgesRestartLoadsTheJudgesGroupUnderTheirOwnKind) {
    Init_texgrplds_work();  // no group left from the tests before
    load_any_texture_patnum(29344, 15);
    const u8 judges = obj_group_table[29152], resident = obj_group_table[29344];
    ASSERT_NE(judges, resident);
    // The judges' group must be absent at this point, or finding it loaded after the restart would
    // prove nothing. The ASSERTs end the test at once, since the lines below index by these
    // groups.
    ASSERT_EQ(texgrplds[judges].ok, 0);
    ASSERT_EQ(startRound(), 4);
    Clear_Pcon();
    appear_type = 3;
    Player_control();
    Player_control();
    ASSERT_EQ(pcon_rno[2], 1);
    ASSERT_EQ(texgrplds[judges].ok, 1);
    EXPECT_EQ(rckey_work[texgrplds[judges].key].type, 14);
    // Freeing by kind is the point of the test: had the judges' group been loaded under the
    // resident kind 15, this call would leave it in memory, and freeing kind 15 would take the
    // resident group with it.
    Purge_memory_of_kind_of_key(14);
    EXPECT_EQ(texgrplds[judges].ok, 0);
    EXPECT_EQ(texgrplds[resident].ok, 1);
    EXPECT_EQ(rckey_work[texgrplds[resident].key].type, 15);
    // The resident group was loaded by this test itself, so the test also lets it go, leaving no
    // group behind for the next one.
    purge_texture_group(resident);
}

// ---- The control frame ----

TEST_F(FighterFrame, PausedAndSkippedStepsStoreAfterImagesUnlessPausedBy0x81) {
    struct Case {
        bool restart;  // first step after the round flow's restart
        u8 pause;
        s16 exe;
        bool ran, stored;
    };
    // Two separate rules are at work. The step runs when neither the pause nor the skip flag is
    // set, or on the first step after a restart whatever they say. After-images are stored unless
    // the pause is exactly 0x81, whether the step ran or not: pause 1 stores without running,
    // while a restart under 0x81 runs without storing.
    const Case cases[] = {
        {false, 0, 0, true, true},    {false, 1, 0, false, true},  {false, 0x81, 0, false, false},
        {false, 0, 1, false, true},   {false, 0x81, 1, false, false}, {true, 1, 0, true, true},
        {true, 0x81, 0, true, false}, {true, 0, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "restart " << c.restart << " pause " << int(c.pause) << " exe " << c.exe);
        reset();
        fighting();
        if (c.restart) Clear_Pcon();
        Game_pause = c.pause;
        EXE_flag = c.exe;
        players_timer = 10;
        vital_inc_timer = 20;
        std::memset(static_cast<void*>(zanzou_table), 0, sizeof zanzou_table);
        // A store moves slot 0 to slot 1 and writes the current position into slot 0. So 777 in
        // slot 1 proves a store, and 777 still in slot 0 proves none.
        zanzou_table[0][0].pos_x = 777;
        plw[0].wu.position_x = 5;
        Player_control();
        EXPECT_EQ(players_timer, c.ran ? 11 : 10);
        // The vitality clock belongs to the fight step. A restart step runs and advances
        // players_timer, but it builds the fighters instead and leaves this clock at 20.
        EXPECT_EQ(vital_inc_timer, c.ran && !c.restart ? 19 : 20);
        EXPECT_EQ(zanzou_table[0][1].pos_x, c.stored ? 777 : 0);
        // Slot 0 is compared only when the step did not run, because then position_x is surely
        // still the 5 set above; a step that ran may have changed it before the store.
        if (!c.ran) {
            EXPECT_EQ(zanzou_table[0][0].pos_x, c.stored ? 5 : 777);
        }
    }
}

TEST_F(FighterFrame, TheClocksRunTheirPeriodsAndHoldOnceTheRoundIsDecided) {
    fighting();
    vital_inc_timer = 50;
    vital_dec_timer = 40;
    std::vector<int> inc_zeros, dec_zeros;
    std::vector<u16> first;
    // A clock shows its reload value for a frame of its own, so its period is one longer than that
    // value. From 50 it reaches 0 on frame 50, is 50 again on frame 51 and 0 on frame 101: a
    // period of 51. The other one, from 40, has a period of 41 and is 0 on frames 40, 81 and 122.
    for (int f = 1; f <= 130; ++f) {
        Player_control();
        if (f <= 52) first.push_back(vital_inc_timer);
        if (vital_inc_timer == 0) inc_zeros.push_back(f);
        if (vital_dec_timer == 0) dec_zeros.push_back(f);
    }
    EXPECT_EQ(first.front(), 49);
    EXPECT_EQ(first[48], 1);
    EXPECT_EQ(first[49], 0);
    EXPECT_EQ(first[50], 50);
    EXPECT_EQ(first[51], 49);
    EXPECT_EQ(inc_zeros, (std::vector<int>{50, 101}));
    EXPECT_EQ(dec_zeros, (std::vector<int>{40, 81, 122}));
    // Once the round is decided the clocks are held at their reload values, 50 and 40, instead of
    // counting down. The negative gauge timers are seeded to show that they are set again as well.
    pcon_dp_flag = 1;
    sag_inc_timer[0] = sag_inc_timer[1] = -3;
    Player_control();
    EXPECT_EQ(vital_inc_timer, 50);
    EXPECT_EQ(vital_dec_timer, 40);
    // 20, less the automatic fill's count-down in the same step.
    EXPECT_EQ(sag_inc_timer[0], 19);
    EXPECT_EQ(sag_inc_timer[1], 19);
    pcon_dp_flag = 0;
    // The frame counter is a signed 16-bit value, and at its largest it goes round to 0 rather
    // than to a negative number.
    players_timer = 32767;
    Player_control();
    EXPECT_EQ(players_timer, 0);
}

TEST_F(FighterFrame, TheMoveOrderTakesTheThrowerThenTheOnlyHumanThenTheOnlyAttackerThenTheParity) {
    struct Case {
        s8 throw0, throw1;
        u8 op0, op1;
        bool att0, att1;
        u16 game_timer;
        bool first_first;
    };
    // The rules are tried in order, and a rule decides only when it holds for exactly one side;
    // when it holds for both or for neither the next one is asked. Last comes Game_timer, with
    // side 0 first on odd values. In the first seven cases the parity alone would give the
    // opposite answer, so they cannot pass by falling through. Any non-zero operator_ counts as
    // human, as the 2, 3 and 5 show.
    const Case cases[] = {
        {1, 0, 0, 1, false, true, 2, true},  // the thrower before the human and the attacker
        {0, 1, 1, 0, true, false, 1, false}, // a computer side's throw before the human
        {1, 1, 0, 1, false, false, 1, false},  // both throwing: the human
        {0, 0, 1, 0, false, true, 2, true},  // the human before the attacker
        {0, 0, 0, 2, true, false, 1, false},
        {0, 0, 1, 1, false, true, 1, false}, // both human: the attacker
        {0, 0, 0, 0, true, false, 2, true},
        {0, 0, 0, 0, true, true, 3, true},   // both attacking: the parity
        {0, 0, 0, 0, true, true, 4, false},
        {0, 0, 0, 0, false, false, 7, true},
        {0, 0, 3, 5, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "throws " << int(c.throw0) << int(c.throw1) << " operators " << int(c.op0)
                                        << int(c.op1) << " attacks " << c.att0 << c.att1 << " timer "
                                        << c.game_timer);
        reset();
        fighting();
        plw[0].tsukami_f = c.throw0;
        plw[1].tsukami_f = c.throw1;
        plw[0].wu.operator_ = c.op0;
        plw[1].wu.operator_ = c.op1;
        if (c.att0) plw[0].wu.routine_no[1] = 4;
        if (c.att1) plw[1].wu.routine_no[1] = 4;
        Game_timer = c.game_timer;
        // The second side's freeze stops the timers of whoever moves after it.
        plw[1].sa_stop_flag = 1;
        plw[0].tsukamarenai_flag = 5;
        move_player_work();
        EXPECT_EQ(plw[0].tsukamarenai_flag, c.first_first ? 4 : 5);
        EXPECT_EQ(Timer_Freeze, 1);
    }
}

TEST_F(FighterFrame, EachFighterFacesItsOpponentAndAtTheSameXThePairKeepsItsFacings) {
    struct Case {
        s16 x0, x1;
        s8 was0, was1, now0, now1;
    };
    // With different positions the fighter on the left gets 1 and the other 0, and the starting
    // values are the reverse, so both must change. At the same x a pair that faces opposite ways
    // keeps that, whichever way round it is, while two equal facings, 0 and 0, are settled as 1
    // and 0.
    const Case cases[] = {{100, 200, 0, 1, 1, 0}, {200, 100, 1, 0, 0, 1}, {150, 150, 1, 0, 1, 0},
                          {150, 150, 0, 1, 0, 1}, {150, 150, 0, 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << " " << c.x1 << " was " << int(c.was0) << int(c.was1));
        reset();
        fighting(c.x0, c.x1);
        plw[0].wu.rl_waza = c.was0;
        plw[1].wu.rl_waza = c.was1;
        move_player_work();
        EXPECT_EQ(plw[0].wu.rl_waza, c.now0);
        EXPECT_EQ(plw[1].wu.rl_waza, c.now1);
    }
}

TEST_F(FighterFrame, ImpossibleLeverCombinationsAreCleanedAndButtonsKept) {
    constexpr u16 U = 1, D = 2, L = 4, R = 8;
    // Entry n holds the lever bits n and what must be left of them. Up with down gives down and
    // left with right gives right, but a third direction changes that: up + down + left gives up +
    // left, and up + left + right gives up + left too. All four together give nothing.
    const u16 cleaned[16][2] = {{0, 0},         {U, U},         {D, D},     {U | D, D},
                                {L, L},         {U | L, U | L}, {D | L, D | L}, {U | D | L, U | L},
                                {R, R},         {U | R, U | R}, {D | R, D | R}, {U | D | R, U | R},
                                {L | R, R},     {U | L | R, U | L}, {D | L | R, D | R}, {U | D | L | R, 0}};
    for (const auto& c : cleaned) {
        // 0xA50 has its low four bits clear, so it adds only bits above the lever, and these must
        // come through unchanged.
        EXPECT_EQ(check_illegal_lever_data(static_cast<u16>(0xA50 | c[0])), 0xA50 | c[1]) << c[0];
        EXPECT_EQ(check_illegal_lever_data(c[0]), c[1]) << c[0];
    }
}

TEST_F(FighterFrame, TheFighterTakesItsWordCleanedAndNoneWhileHeldOff) {
    struct Case {
        u8 op;
        u8 metamor_over, resurrection, dead, wkey;
        u16 kept;
        bool may_turn;  // hurimukenai_flag cleared
    };
    // The word 0x113 is cleaned to 0x112, since up with down leaves down. In the other cases the
    // fighter gets 0. A computer side, metamor_over and the resurrection still let
    // hurimukenai_flag be cleared, whereas a dead fighter or one with wkey_flag set keeps it.
    const Case cases[] = {{1, 0, 0, 0, 0, 0x112, true},  {0, 0, 0, 0, 0, 0, true},     {1, 1, 0, 0, 0, 0, true},
                          {1, 0, 1, 0, 0, 0, true},      {1, 0, 0, 1, 0, 0, false},    {1, 0, 0, 0, 1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.op) << int(c.metamor_over) << int(c.resurrection) << int(c.dead)
                                        << int(c.wkey));
        reset();
        fighting();
        PLW& p = plw[0];
        p.wu.operator_ = c.op;
        p.metamor_over = c.metamor_over;
        p.resurrection_resv = c.resurrection;
        p.dead_flag = static_cast<s8>(c.dead);
        p.wkey_flag = static_cast<s8>(c.wkey);
        p.hurimukenai_flag = 1;
        Player_move(&p.wu, 0x113);  // up + down and a button
        EXPECT_EQ(wcp[0].sw_lvbt, c.kept);
        EXPECT_EQ(p.hurimukenai_flag, c.may_turn ? 0 : 1);
    }
}

TEST_F(FighterFrame, TheFighterFrameKeepsItsHistoryAndFillsTheScriptRegisters) {
    fighting(150, 234);
    PLW& p = plw[0];
    WORK& w = p.wu;
    // The history starts as 100, 110 and so on up to 170. One frame drops the oldest entry, moves
    // the rest down and puts the current x, 150, at the end. The distance is then taken between
    // the new oldest and the newest, 110 and 150, which gives 40.
    for (s16 i = 0; i < 8; ++i) p.old_pos_data[i] = static_cast<s16>(100 + 10 * i);
    xy_set_pos(w.xyz[1], 12);
    w.routine_no[3] = 6;
    p.guard_flag = 3;
    w.renew_attack = 2;
    w.vital_new = 90;
    // Chosen so that this frame's score of 8 passes the top of a 15-bit total: 0x7FFE + 8 is
    // 0x8006, and without its top bit that leaves the 6 expected in cmwk[11].
    w.cmwk[11] = 0x7FFE;
    // Up and medium punch, medium punch held since last frame, whose
    // presses the mashing score counts this frame.
    t_pl_lvr[0].sw_new = 0x20;
    wcp[0].sw_now = 0x31;
    w.operator_ = 1;
    Player_move(&w, 0x21);
    EXPECT_EQ(w.old_rno[0], 4);
    EXPECT_EQ(w.old_rno[1], 2);
    EXPECT_EQ(w.old_rno[3], 6);
    EXPECT_EQ(w.old_pos[0], 150);
    EXPECT_EQ(w.old_pos[1], 12);
    EXPECT_EQ(p.old_pos_data[0], 110);
    EXPECT_EQ(p.old_pos_data[6], 170);
    EXPECT_EQ(p.old_pos_data[7], 150);
    EXPECT_EQ(p.move_distance, 40);
    EXPECT_EQ(p.move_power, cal_move_quantity2(110, 0, 150, 0) >> 3);
    EXPECT_EQ(p.old_gdflag, 3);
    EXPECT_EQ(w.renew_attack, 0);
    EXPECT_EQ(w.vital_old, 90);
    EXPECT_EQ(w.cmwk[10], 8);
    EXPECT_EQ(w.cmwk[11], 6);
    EXPECT_EQ(w.cmwk[12], 0x21);
    // Only newly pressed bits are left here: the word is 0x21, and 0x20 was already down in the
    // frame before, so 0x1 remains. cmwk[12] has the whole word.
    EXPECT_EQ(w.cmwk[13], 0x1);
}

TEST_F(FighterFrame, ATradeGivesBothFightersTheHitStopOfItsKnockouts) {
    struct Case {
        s8 dead0, dead1;
        s16 stop, quake;  // 0: untouched
    };
    // A double knockout gets the short stop, 2 with a quake of 4, and a single one gets 4 with 8,
    // on both fighters whichever of them fell. The handed stop and quake are then cleared so that
    // they are not added later. With no knockout the trade changes nothing, and the 7 and 3 set
    // below stay.
    for (const Case c : {Case{1, 1, 2, 4}, Case{1, 0, 4, 8}, Case{0, 1, 4, 8}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << int(c.dead0) << int(c.dead1));
        reset();
        fighting();
        aiuchi_flag = 1;
        plw[0].dead_flag = c.dead0;
        plw[1].dead_flag = c.dead1;
        for (PLW& p : plw) {
            p.wu.dm_stop = 7;
            p.wu.dm_quake = 3;
        }
        plcnt_move();
        for (const PLW& p : plw) {
            EXPECT_EQ(p.wu.hit_stop, c.stop);
            EXPECT_EQ(p.wu.hit_quake, c.quake);
            EXPECT_EQ(p.wu.dm_stop, c.stop ? 0 : 7);
            EXPECT_EQ(p.wu.dm_quake, c.stop ? 0 : 3);
        }
    }
}

TEST_F(FighterFrame, DebugSwitchesAndNoDeathClearDamageOrVitality) {
    struct Case {
        s16 sw;  // debug switch, or -1 No_Death, -2 Break_Into, 0 none
        s16 dm0, dm1, vital0, vital1;
    };
    // Switches 27 and 28 clear the pending damage of side 0 and side 1, and 25 and 26 clear their
    // vitality. No_Death and Break_Into clear the damage of both sides and leave the vitality
    // alone.
    const Case cases[] = {{0, 10, 10, 100, 100},  {27, 0, 10, 100, 100}, {28, 10, 0, 100, 100}, {25, 10, 10, 0, 100},
                          {26, 10, 10, 100, 0},   {-1, 0, 0, 100, 100},  {-2, 0, 0, 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.sw);
        reset();
        fighting();
        // Done for each case, since a switch left on from the case before would clear a second
        // value and hide which switch did it.
        std::memset(Debug_w, 0, sizeof Debug_w);
        No_Death = Break_Into = 0;
        if (c.sw > 0) Debug_w[c.sw] = 1;
        if (c.sw == -1) No_Death = 1;
        if (c.sw == -2) Break_Into = 1;
        for (PLW& p : plw) {
            p.wu.dm_vital = 10;
            p.wu.vital_new = 100;
        }
        plcnt_move();
        EXPECT_EQ(plw[0].wu.dm_vital, c.dm0);
        EXPECT_EQ(plw[1].wu.dm_vital, c.dm1);
        EXPECT_EQ(plw[0].wu.vital_new, c.vital0);
        EXPECT_EQ(plw[1].wu.vital_new, c.vital1);
    }
    No_Death = Break_Into = 0;
    std::memset(Debug_w, 0, sizeof Debug_w);
    // Training without knockouts: hits cannot knock out.
    struct TrainingCase {
        u8 mode;
        s8 setting;
        u8 no_death;
    };
    for (const TrainingCase t : {TrainingCase{3, 0, 1}, TrainingCase{3, 1, 0}, TrainingCase{0, 0, 0}, TrainingCase{4, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "mode " << int(t.mode) << " setting " << int(t.setting));
        reset();
        fighting();
        Mode_Type = t.mode;
        // The setting works the other way round from the flag: 0 in mode 3 turns dm_nodeathattack
        // on and 1 turns it off. Outside mode 3 a 0 has no effect, not even in mode 4.
        Training[0].contents[0][1][3] = t.setting;
        plcnt_move();
        EXPECT_EQ(plw[0].wu.dm_nodeathattack, t.no_death);
        EXPECT_EQ(plw[1].wu.dm_nodeathattack, t.no_death);
    }
}

TEST_F(FighterFrame, OutOfTableStepsRunNothingAndLogOnce) {
    struct Case {
        const char* table;
        s16 value;
    };
    for (const Case c : {Case{"player_main_process", 3}, Case{"player_main_process", -1}, Case{"plmain_lv_00", 5},
                         Case{"plmain_lv_00", -2}, Case{"plmain_lv_02", 5}, Case{"plmain_lv_02", -1}}) {
        SCOPED_TRACE(testing::Message() << c.table << " " << c.value);
        reset();
        fighting();
        const std::string table = c.table;
        // The log's length before the step; only the text added after it is searched, so messages
        // from the set-up or from earlier cases do not count.
        const size_t before = log().size();
        plw[0].tsukamarenai_flag = plw[1].tsukamarenai_flag = 5;
        if (table == "player_main_process") {
            pcon_rno[0] = c.value;
            Player_control();
            EXPECT_EQ(plw[0].tsukamarenai_flag, 5);
            EXPECT_EQ(plw[1].tsukamarenai_flag, 5);
        } else {
            // The table named in the case selects the field to spoil: plmain_lv_00 is indexed by
            // routine_no[0], plmain_lv_02 by routine_no[1]. Values past the end and negative ones
            // must both be refused before the table is read.
            plw[0].wu.routine_no[table == "plmain_lv_00" ? 0 : 1] = c.value;
            Player_move(&plw[0].wu, 0);
            // The fight frame runs round its state; the state itself did not.
            EXPECT_EQ(plw[0].tsukamarenai_flag, table == "plmain_lv_00" ? 5 : 4);
        }
        const std::string added = log().substr(before);
        EXPECT_NE(added.find(table), std::string::npos) << added;
        size_t lines = 0;
        for (size_t at = added.find("data error"); at != std::string::npos; at = added.find("data error", at + 1)) ++lines;
        EXPECT_EQ(lines, 1u) << added;
    }
}

// ---- Hit stop ----

TEST_F(FighterFrame, MergedHitStopsKeepTheSignOfTheFirstAndTheLargerSize) {
    struct Case {
        s16 a, b, merged;
    };
    // The size is the larger of the two and the sign is that of the first, with 0 counted as
    // positive: 3 and -7 give 7, -3 and 7 give -7. -32768 has no positive counterpart in 16 bits,
    // so it is kept as it is under a negative first value and becomes 32767 under a positive one.
    for (const Case c : {Case{0, 5, 5}, Case{0, -5, 5}, Case{3, -7, 7}, Case{7, 3, 7}, Case{-3, 2, -3},
                         Case{-3, 7, -7}, Case{-1, -4, -4}, Case{-32768, 5, -32768}, Case{-1, -32768, -32768},
                         Case{5, -32768, 32767}})
        EXPECT_EQ(select_hit_stop(c.a, c.b), c.merged) << c.a << " " << c.b;
}

TEST_F(FighterFrame, HitStopDecidesWhetherTheStateRunsAndCountsTowardsZero) {
    struct Case {
        s16 dm_stop, hit_stop, step;  // step: routine_no[3]
        s16 family, other;            // routine_no[1] of the fighter and of its opponent
        bool runs;
        s16 dm_after, hit_after;
        bool animated;  // its animation advanced
    };
    // At step 0 the two stops merge into dm_stop, whose sign wins: 3 and -5 become 5. At a later
    // step they merge into hit_stop with its own sign: 4 and -2 become -4, and -3 after the count.
    // A negative stop also holds the state but lets the animation go on. Families 1 and 3 run
    // their first step during the pause, unless the opponent is in one of them too.
    const Case cases[] = {
        {0, 0, 0, 0, 0, true, 0, 0, false},
        {0, 3, 1, 0, 0, false, 0, 2, false},
        {0, -3, 1, 0, 0, false, 0, -2, true},
        {5, 3, 1, 0, 0, false, 0, 4, false},     // merged into the own stop
        {5, 3, 0, 0, 0, true, 5, 0, false},      // merged into the handed stop, at once
        {-2, 6, 1, 0, 0, false, 0, 5, false},
        {-6, 2, 1, 0, 0, false, 0, 5, false},
        {4, -2, 1, 0, 0, false, 0, -3, true},
        {3, -5, 0, 0, 0, true, 5, 0, false},
        {0, 3, 0, 1, 0, true, 0, 2, false},      // hit, the opponent free: the state runs in the pause
        {0, 3, 0, 3, 2, true, 0, 2, false},      // thrown
        {0, -3, 0, 1, 4, true, 0, -2, true},
        {0, 3, 0, 1, 1, false, 0, 2, false},     // both hit
        {0, 3, 0, 1, 3, false, 0, 2, false},
        {0, 3, 1, 1, 0, false, 0, 2, false},     // not at its first step
        {0, 3, 0, 2, 0, false, 0, 2, false},
        {0, 3, 0, 4, 0, false, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dm " << c.dm_stop << " hit " << c.hit_stop << " step " << c.step
                                        << " families " << c.family << "," << c.other);
        reset();
        fighting();
        WORK& w = plw[0].wu;
        set_char_move_init(&w, 0, 0);
        w.dm_stop = c.dm_stop;
        w.hit_stop = c.hit_stop;
        w.routine_no[3] = c.step;
        w.routine_no[1] = c.family;
        plw[1].wu.routine_no[1] = c.other;
        Timer_Freeze = 0;
        EXPECT_EQ(check_hit_stop(&w), c.runs ? 0 : 1);
        EXPECT_EQ(w.dm_stop, c.dm_after);
        EXPECT_EQ(w.hit_stop, c.hit_after);
        // One more animation step shows whether check_hit_stop had already taken one: sprite 2 if
        // it had, sprite 1 if it had not.
        EXPECT_EQ(step(&w), c.animated ? 2 : 1);
        // An ordinary hit stop does not freeze the timers; that belongs to the super-art freeze,
        // tested next.
        EXPECT_EQ(Timer_Freeze, 0);
    }
}

TEST_F(FighterFrame, TheSuperArtFreezeHoldsOnItsFirstFrameAndLatchesTheLeverAtItsEnd) {
    fighting();
    PLW& p = plw[0];
    WORK& w = p.wu;
    p.sa_stop_flag = 2;
    p.sa_stop_sai = 7;
    // Equal to Game_timer on the first pass, which marks that frame as the start of the freeze:
    // hit_stop stays at 10 there and counts from the next frame on.
    p.just_sa_stop_timer = 100;
    w.hit_stop = 10;
    wcp[0].sw_lvbt = 0x1A5;
    std::vector<s16> stops;
    std::vector<u8> flags;
    for (u16 t = 100; t < 106; ++t) {
        Game_timer = t;
        Timer_Freeze = 0;
        EXPECT_EQ(check_hit_stop(&w), 1);
        EXPECT_EQ(Timer_Freeze, 1);
        stops.push_back(w.hit_stop);
        flags.push_back(p.sa_stop_flag);
        // The lever is changed once the flag has fallen to 1, so a second latch on a later frame
        // would be noticed. The expected 0xA5 is the low byte of the word 0x1A5 that was there
        // when the stop came down to sa_stop_sai, 7.
        if (p.sa_stop_flag == 1) wcp[0].sw_lvbt = 0x10F;
    }
    EXPECT_EQ(stops, (std::vector<s16>{10, 9, 8, 7, 6, 5}));
    EXPECT_EQ(flags, (std::vector<u8>{2, 2, 2, 1, 1, 1}));
    EXPECT_EQ(p.sa_stop_lvdir, 0xA5);
    // The frame counter meeting the start again later no longer holds it.
    Game_timer = 100;
    check_hit_stop(&w);
    EXPECT_EQ(w.hit_stop, 4);
}

TEST_F(FighterFrame, TheHitStopJumpRunsOnceTheStopReachesZero) {
    for (s16 stop : {2, -2}) {
        SCOPED_TRACE(stop);
        reset();
        fighting();
        PLW& p = plw[0];
        WORK& w = p.wu;
        w.routine_no[3] = 1;
        set_char_move_init(&w, 0, 0);
        // These select the second animation of the set, the one with sprite 9, so the jump can be
        // seen in cg_number.
        w.cmhs.koc = 0;
        w.cmhs.ix = 1;
        w.cmhs.pat = 0;
        p.hsjp_ok = 1;
        w.hit_stop = stop;
        check_hit_stop(&w);
        // The stop of 2 is at 1 after the first call, and the jump must still wait. The second
        // call brings it to 0, jumps, and clears hsjp_ok so that the jump is made once. A stop of
        // -2 takes the same two calls upwards.
        EXPECT_EQ(p.hsjp_ok, 1);
        EXPECT_NE(w.cg_number, 9);
        check_hit_stop(&w);
        EXPECT_EQ(w.hit_stop, 0);
        EXPECT_EQ(p.hsjp_ok, 0);
        EXPECT_EQ(w.cg_number, 9);
    }
}

TEST_F(FighterFrame, HeldFightersLoseTheirStopsAndTheDodgeTimerFallsByTwoOnlyWhileTheStateRuns) {
    struct Case {
        s16 zuru, hit_stop, family;
        u8 freeze;  // sa_stop_flag
        s16 after;
        u8 flag;
    };
    // The timer falls by two and the flag is raised when it is below zero: 1 becomes -1 and sets
    // the flag, 2 lands on 0 and does not. A timer at 0 or already negative is not lowered again,
    // so -1 stays -1 and keeps the flag raised.
    const Case cases[] = {
        {1, 0, 1, 0, -1, 1}, {2, 0, 1, 0, 0, 0},  {0, 0, 1, 0, 0, 0},   {-1, 0, 1, 0, -1, 1},
        {5, 0, 1, 0, 3, 0},  {5, 3, 2, 0, 5, 0},  // paused: the state did not run
        {5, 3, 1, 0, 5, 0},  // the state ran during the pause: no count-down
        {5, 0, 1, 1, 5, 0},  // frozen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zuru " << c.zuru << " stop " << c.hit_stop << " family " << c.family
                                        << " freeze " << int(c.freeze));
        reset();
        fighting();
        PLW& p = plw[0];
        p.zuru_timer = c.zuru;
        p.zuru_flag = 0;
        p.wu.hit_stop = c.hit_stop;
        p.wu.routine_no[1] = c.family;
        p.wu.routine_no[3] = 1;  // a damage state under way leaves the timer alone
        p.sa_stop_flag = c.freeze;
        Timer_Freeze = 0;
        player_mv_4000(&p.wu);
        EXPECT_EQ(p.zuru_timer, c.after);
        if (c.hit_stop == 0 || c.family == 1) {
            EXPECT_EQ(p.zuru_flag, c.flag);
        }
    }
    // Two frames from 2: it stays at 0.
    reset();
    fighting();
    plw[0].wu.routine_no[1] = 1;
    plw[0].wu.routine_no[3] = 1;
    Timer_Freeze = 0;
    plw[0].zuru_timer = 2;
    player_mv_4000(&plw[0].wu);
    player_mv_4000(&plw[0].wu);
    EXPECT_EQ(plw[0].zuru_timer, 0);
    EXPECT_EQ(plw[0].zuru_flag, 0);
    // A held fighter's stops are dropped before the hit-stop test.
    plw[0].tsukamare_f = 1;
    plw[0].wu.hit_stop = 6;
    plw[0].wu.dm_stop = 4;
    plw[0].zuru_timer = 4;
    player_mv_4000(&plw[0].wu);
    EXPECT_EQ(plw[0].wu.hit_stop, 0);
    EXPECT_EQ(plw[0].wu.dm_stop, 0);
    // The fall from 4 to 2 shows that the state ran in this same frame, which a stop of 6 or 4
    // still in force would have prevented.
    EXPECT_EQ(plw[0].zuru_timer, 2);
}

TEST_F(FighterFrame, TheTimersCountDownAndTheRecoveryWindowCloses) {
    fighting();
    PLW& p = plw[0];
    WORK& w = p.wu;
    p.tsukamarenai_flag = 2;
    p.cat_break_ok_timer = 1;
    p.uot_cd_ok_flag = 1;
    p.ukemi_ok_timer = 2;
    p.bullet_hcnt = 3;
    p.bhcnt_timer = 2;
    // After one call bhcnt_timer is at 1 and the bullet count of 3 still stands; the next call
    // brings the timer to 0 and drops the count at once instead of lowering it by one. The
    // recovery window of 2 closes in the same way, without success since no input came.
    look_after_timers(&w);
    EXPECT_EQ(p.tsukamarenai_flag, 1);
    EXPECT_EQ(p.cat_break_ok_timer, 0);
    EXPECT_EQ(p.uot_cd_ok_flag, 1);
    EXPECT_EQ(p.ukemi_ok_timer, 1);
    EXPECT_EQ(p.bullet_hcnt, 3);
    look_after_timers(&w);
    look_after_timers(&w);
    EXPECT_EQ(p.tsukamarenai_flag, 0);
    EXPECT_EQ(p.cat_break_ok_timer, 0);
    EXPECT_EQ(p.uot_cd_ok_flag, 0);
    EXPECT_EQ(p.ukemi_ok_timer, 0);
    EXPECT_EQ(p.ukemi_success, 0);
    EXPECT_EQ(p.bullet_hcnt, 0);
    // The recovery input in time.
    p.uot_cd_ok_flag = 1;
    p.ukemi_ok_timer = 5;
    // The input flag arrives with the window still open, so the window closes at once and counts
    // as a success, with the timer cut from 5 to 0 rather than run out.
    wcp[0].waza_flag[7] = 1;
    look_after_timers(&w);
    EXPECT_EQ(p.uot_cd_ok_flag, 0);
    EXPECT_EQ(p.ukemi_ok_timer, 0);
    EXPECT_EQ(p.ukemi_success, 1);
    // Debug switch 9 readies the art's slots.
    p.sa->nmsa_g_ix = 5;
    p.sa->exs2_a_ix = 9;
    look_after_timers(&w);
    EXPECT_EQ(wcp[0].waza_flag[5], 0);
    Debug_w[9] = 1;
    look_after_timers(&w);
    EXPECT_EQ(wcp[0].waza_flag[5], 9);
    EXPECT_EQ(wcp[0].waza_flag[9], 9);
    EXPECT_EQ(wcp[0].waza_flag[0], 0);
}

TEST_F(FighterFrame, StunRecoversOnlyWhileTheFightersTimersRunAndNoStopHoldsIt) {
    struct Case {
        s16 option, hit_stop;
        u8 freeze;
        s32 fall;
    };
    // A recovery of 1.0 a frame: 0, 20, 32 and 44 thirty-seconds of it by the option.
    const Case cases[] = {{0, 0, 0, 0},      {1, 0, 0, 0xA000}, {2, 0, 0, 0x10000},
                          {3, 0, 0, 0x16000}, {2, 3, 0, 0},      {2, 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " stop " << c.hit_stop << " freeze "
                                        << int(c.freeze));
        reset();
        fighting();
        PLW& p = plw[0];
        omop_stun_gauge_rcv[0] = c.option;
        // The stun timer is in 16.16 fixed point, so this is 10.0 and a recover of 0x10000 is 1.0.
        // Option 1 takes 20/32 of it, 0xA000, and option 3 takes 44/32, 0x16000.
        p.py->now.timer = 10 << 16;
        p.py->recover = 0x10000;
        p.wu.hit_stop = c.hit_stop;
        p.wu.routine_no[3] = 1;
        p.sa_stop_flag = c.freeze;
        player_mv_4000(&p.wu);
        EXPECT_EQ(p.py->now.timer, (10 << 16) - c.fall);
    }
}

TEST_F(FighterFrame, TheQuakeShakesByItsTableAwayFromTheFacing) {
    struct Case {
        s16 quake;
        s8 rl;
        s16 next_x, after;
    };
    // The offset changes sign with the facing, and the quake counts down by one each time. Larger
    // values than the 64 tried here still give an offset, as 100 gives -3, and a negative quake
    // gives none and is set to 0.
    const Case cases[] = {{0, 0, 0, 0},   {1, 0, 0, 0},    {5, 0, 1, 4},    {5, 1, -1, 4}, {14, 0, -2, 13},
                          {64, 0, -3, 63}, {64, 1, 3, 63}, {63, 0, 3, 62}, {100, 0, -3, 99}, {-4, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quake << " rl " << int(c.rl));
        WORK w{};
        w.hit_quake = c.quake;
        w.rl_flag = c.rl;
        // Not one of the expected offsets, so the cases that expect 0 show that next_x is written
        // even when there is no quake.
        w.next_x = 9;
        set_quake(&w);
        EXPECT_EQ(w.next_x, c.next_x);
        EXPECT_EQ(w.hit_quake, c.after);
    }
}

TEST_F(FighterFrame, AfterImagesKeepTheLast48DrawnFramesNewestFirst) {
    fighting();
    // Each slot holds its own number, so the shift can be followed: 0 moves to slot 1, 46 to slot
    // 47, and the 47 of the oldest frame is dropped. The fields set next all differ, which would
    // reveal two of them being swapped.
    for (s16 k = 0; k < 48; ++k) zanzou_table[1][k].pos_x = static_cast<s16>(k);
    WORK& w = plw[1].wu;
    w.position_x = 300;
    w.position_y = 4;
    w.position_z = 50;
    w.cg_number = 77;
    w.renew_attack = 2;
    w.cg_hit_ix = 8;
    w.rl_flag = 1;
    w.cg_flip = 3;
    w.kind_of_waza = 12;
    store_player_after_image_data();
    const ZANZOU_FRAME& z = zanzou_table[1][0];
    EXPECT_EQ(z.pos_x, 300);
    EXPECT_EQ(z.pos_y, 4);
    EXPECT_EQ(z.pos_z, 50);
    EXPECT_EQ(z.cg_num, 77);
    EXPECT_EQ(z.renew, 2);
    EXPECT_EQ(z.hit_ix, 8);
    EXPECT_EQ(z.flip, 1);
    EXPECT_EQ(z.cg_flp, 3);
    EXPECT_EQ(z.kowaza, 12);
    EXPECT_EQ(zanzou_table[1][1].pos_x, 0);
    EXPECT_EQ(zanzou_table[1][47].pos_x, 46);
    EXPECT_EQ(zanzou_table[0][0].pos_x, plw[0].wu.position_x);
}

// ---- The judges' restart in the whole step ----

// The match is left in the judges' settle: the fighter control's records
// go back as the boot left them.
class JudgesRestart : public GameFlowTest {
    Kept kept_{pcon_rno, pcon_dp_flag, players_timer, vital_inc_timer, vital_dec_timer, sag_inc_timer, Timer_Freeze,
               zanzou_table, appear_type, Appear_end, Allow_a_battle_f, round_slow_flag, dead_voice_flag};
};

TEST_F(JudgesRestart, TheFightersGoToTheSettleFirstAndTheRoundManagerWritesItAgainOnItsFifthStep) {
    std::vector<Scene> scenes;
    playToFight(&scenes);
    // The second argument limits the number of frames waited, so a flow that goes wrong fails the
    // assertion instead of running on for ever.
    ASSERT_TRUE(until([] { return G_No[1] == 2 && C_No[0] == 2; }, 600));
    // A time-over with equal vitality goes to the judges.
    plw[0].wu.vital_new = plw[1].wu.vital_new = 80;
    Winner_id = 1;
    Loser_id = 0;
    Conclusion_Type = 2;
    Conclusion_Flag = 1;
    // The fighters' time-over settle played to its last step: a draw.
    pcon_rno[0] = 2;
    pcon_rno[1] = 2;
    pcon_rno[2] = 4;
    pcon_dp_flag = 1;
    complete_victory_pause();
    ASSERT_TRUE(until([] { return appear_type == 3 && C_No[1] == 5; }, 2000));
    // The round flow has cleared the control's steps for the restart, and the next two frames take
    // it through the placing and into the settle.
    EXPECT_EQ(pcon_rno[0] | pcon_rno[1] | pcon_rno[2], 0);
    frame();
    EXPECT_EQ(pcon_rno[0], 0);
    EXPECT_EQ(pcon_rno[1], 1);
    frame();
    EXPECT_EQ(pcon_rno[0], 2);
    EXPECT_EQ(pcon_rno[1], 3);
    EXPECT_EQ(pcon_rno[2], 1);
    // Marks that only the round manager's write replaces.
    pcon_rno[1] = pcon_rno[2] = 9;
    // Two frames have passed since the restart, so the loop covers the third and the fourth, which
    // must leave the marks alone. The fifth puts 3 and 1 back in their place and moves the round
    // manager on to its next step.
    for (int step = 3; step <= 4; ++step) {
        frame();
        EXPECT_EQ(pcon_rno[1], 9) << step;
    }
    frame();
    EXPECT_EQ(pcon_rno[0], 2);
    EXPECT_EQ(pcon_rno[1], 3);
    EXPECT_EQ(pcon_rno[2], 1);
    EXPECT_EQ(C_No[1], 6);
}

}  // namespace
