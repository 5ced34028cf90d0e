// The training controllers run by hand frame by frame: the menu's options
// become the fighters' move masks, gauge starts, refill index and
// vibration switches; the partner's guard keeps cycling.
#include <gtest/gtest.h>

#include <cstring>

#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/presentation/training_controllers.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/sa_gauge_disp.h"
#include "kept_globals.h"

namespace {

// Checks, without a running match, how the training options reach two fighters through their E3
// and E4 effect works. The fixture builds two bare fighters in the game's own globals, spawnAll
// binds a pair of controllers to each, and frame sets the timer and steps the effect list once.
// Options have to be written before the frame that applies them: the first frame after a spawn
// applies, later frames do the upkeep. Results are read back from the fighters' masks, gauges,
// stun and vibration switches, which the fixture saves first because other tests share them.
constexpr u32 kMasksBefore = 0x0F10;  // the partner's masks before: parry locks and the low guard bit
constexpr s16 kTrainee = 0;
constexpr s16 kPartner = 1;

class TrainingControllers : public ::testing::Test {
protected:
    KeptGlobals kept;
    CMD_WORK cmd[2]{};

    // Also called by hand at the top of table-driven loops, so it must rebuild everything a case
    // can change: pool, fighters, options, timer and switches. A global added to a test needs both
    // a keep and a reset here.
    void SetUp() override {
        kept.keep(plw);
        kept.keep(super_arts);
        kept.keep(piyori_type);
        kept.keep(Training);
        kept.keep(Mode_Type);
        kept.keep(New_Challenger);
        kept.keep(Game_timer);
        kept.keep(vib_sel);
        kept.keep(omop_vital_ix);
        kept.keep(omop_spmv_ng_table);
        kept.keep(omop_spmv_ng_table2);
        kept.keep(spg_dat);
        kept.keep(col);
        kept.keep(spg_offset);
        for (auto* g : {&sast_now, &time_operate, &time_flag, &max2, &max_rno2, &time_clear}) kept.keep(*g);
        effect_work_init();
        std::memset(static_cast<void*>(plw), 0, sizeof plw);
        std::memset(static_cast<void*>(super_arts), 0, sizeof super_arts);
        std::memset(static_cast<void*>(piyori_type), 0, sizeof piyori_type);
        std::memset(Training, 0, sizeof Training);
        New_Challenger = kPartner;
        Game_timer = 0;
        // Both switches start on, so a controller turning one off shows up as a change from 1 to
        // 0.
        vib_sel[0] = vib_sel[1] = 1;
        for (s16 side = 0; side < 2; ++side) {
            PLW& p = plw[side];
            p.wu.work_id = 1;
            p.wu.id = side;
            p.wu.be_flag = 1;
            // The fighter's pointers lead into the global arrays, so a test can read super_arts
            // and piyori_type directly and see what a controller wrote through the fighter.
            p.sa = &super_arts[side];
            p.py = &piyori_type[side];
            cmd[side] = {};
            p.cp = &cmd[side];
            p.spmv_ng_flag = kMasksBefore;
            // The limit of 60 and the starting stun of 30 keep three outcomes apart: 0 is emptied,
            // 30 is untouched, and 59 is one short of the limit.
            piyori_type[side].genkai = 60;
            piyori_type[side].now.quantity.h = 30;
            super_arts[side].store_max = 2;
        }
    }
    // Controllers point at entries of plw, so the pool is emptied to keep them from living on into
    // another test.
    void TearDown() override {
        effect_work_init();
        kept.restore();
    }
    // Returns a reference into record 0, so tests set an option by assigning to the call.
    static s8& option(s32 byte) { return Training[0].option(byte); }
    // Both controllers of both fighters in `mode`, as the fighters' set-up spawns them.
    static void spawnAll(u8 mode) {
        // The mode is set before the spawn and stays for the following frames; 3 runs the E3
        // controllers and 4 the E4 ones.
        Mode_Type = mode;
        for (s16 side = 0; side < 2; ++side) {
            // ASSERT macros need a function returning void, which is why this helper hands nothing
            // back.
            ASSERT_EQ(effect_E3_init(&plw[side].wu), 0);
            ASSERT_EQ(effect_E4_init(&plw[side].wu), 0);
        }
    }
    static void frame(u16 timer = 0) {
        Game_timer = timer;
        // This 3 is the effect list the controllers are linked in, the listix checked by the spawn
        // test, and not the training mode.
        move_effect_work(3);
    }
    // Looks the work up through the fighter's current index, so it follows the binding and cannot
    // find a controller whose index has been overwritten.
    static WORK* controller(s16 side, bool parry = false) {
        const s16 ix = parry ? plw[side].wu.E4_work_index : plw[side].wu.E3_work_index;
        return effect_work(ix);
    }
    // The id is compared as well as the slot, since a freed slot may be taken by another kind of
    // effect.
    static bool taken(s16 side, bool parry = false) {
        const s16 ix = parry ? plw[side].wu.E4_work_index : plw[side].wu.E3_work_index;
        return effect_slot_taken(ix) && effect_work(ix)->id == (parry ? 144 : 143);
    }
    // Keeps bits 4 to 11. kMasksBefore lies wholly inside them, so an untouched fighter compares
    // equal to it.
    static u32 guardBits(s16 side = kPartner) { return plw[side].spmv_ng_flag & 0xFF0; }
};

TEST_F(TrainingControllers, SpawnBindsEachFighterToItsTwoControllers) {
    // Differs from side 0's zero, so a controller that saved the wrong fighter's masks would be
    // noticed.
    plw[1].spmv_ng_flag2 = 0x1234;
    spawnAll(3);
    for (s16 side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(plw[side].init_E3_flag, 1);
        // Both flags stand at 1 after the spawn: they are requests, still waiting for a first
        // frame to take them.
        EXPECT_EQ(plw[side].init_E4_flag, 1);
        for (const bool parry : {false, true}) {
            ASSERT_TRUE(taken(side, parry));
            const EFF_WORK* e = reinterpret_cast<const EFF_WORK*>(controller(side, parry));
            EXPECT_EQ(e->wu.listix, 3);
            EXPECT_EQ(e->wu.work_id, 16);
            EXPECT_EQ(e->my_master, &plw[side].wu);
            EXPECT_EQ(e->master_id, side);
            EXPECT_EQ(e->master_ng_flag, kMasksBefore);
            EXPECT_EQ(e->master_ng_flag2, side == 1 ? 0x1234u : 0u);
        }
    }
    // Only fighters have them.
    EXPECT_EQ(effect_E3_init(controller(0)), -1);
}

// The partner's masks after the application and after one frame of upkeep
// (Game_timer 0, not hit), by ACTION and GUARD.
TEST_F(TrainingControllers, OptionsBecomeThePartnersGuardMasks) {
    const struct Case {
        s8 action, guard;
        // Both columns start from 0xF10. All guard drops 0x10 and gains 0x80, giving 0xF80;
        // parrying loses 0xF00 and gains 0x40, giving 0x050. With all random, 0x10 is already gone
        // after the application, so its parrying frame gives 0x040.
        u32 applied, kept;
    } cases[] = {
        {0, 0, 0xFC0, 0xFC0},  // auto guard: no self guard until hit
        {0, 1, 0xFC0, 0xFD0},  // no guard
        {0, 2, 0xF80, 0xF80},  // all guard
        {0, 3, 0x050, 0x050},  // parrying
        {1, 4, 0xF80, 0xFC0},  // random guard: timer bit 4 clear, no self guard
        {2, 5, 0x050, 0x0D0},  // random parrying: timer bit 1 clear, no guard
        {0, 6, 0xFC0, 0x040},  // all random: timer % 3 = 0, parrying
        {3, 2, 0x0C0, 0x0C0},  // the partner acts by itself: no upkeep
        {4, 3, 0x0C0, 0x0C0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << int(c.action) << " guard " << int(c.guard));
        SetUp();
        option(0) = c.action;
        option(1) = c.guard;
        spawnAll(3);
        frame();
        EXPECT_EQ(guardBits(), c.applied);
        // The application also copies the finished mask into the omop table, so the two must agree
        // after this frame.
        EXPECT_EQ(omop_spmv_ng_table[kPartner], plw[kPartner].spmv_ng_flag);
        EXPECT_EQ(guardBits(kTrainee), kMasksBefore);
        // Set for actions 3 and 4, where the partner is moved by the CPU or a person; the same
        // cases skip the guard upkeep below.
        EXPECT_EQ(controller(kPartner)->direction, c.action >= 3);
        frame();
        EXPECT_EQ(guardBits(), c.kept);
        EXPECT_EQ(guardBits(kTrainee), kMasksBefore);
        // SetUp zeroed the command work, so the 2 was written by the controller for a partner that
        // does not act by itself, and 0 means it was left alone.
        EXPECT_EQ(cmd[kPartner].waza_flag[7], c.action >= 3 ? 0 : 2);
        effect_work_init();
    }
}

TEST_F(TrainingControllers, RefillVibrationAndSuperArtOptions) {
    const struct Case {
        s8 action, byte7, art;
        s16 vital_ix;
        s8 vib_player, vib_partner;
        u32 flag2;
        u8 filled;
    } cases[] = {
        {0, 0, 0, 3, 1, 0, 0xD0000, 0},
        {4, 1, 2, 1, 1, 1, 0xC0000, 0},  // a human partner keeps vibrating
        {4, 2, 3, 1, 0, 0, 0x50000, 1},
        {1, 1, 1, 1, 1, 0, 0x90000, 1},
        {0, 1, 5, 1, 1, 0, 0xD0000, 0},  // no such setting: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << int(c.action) << " byte 7 " << int(c.byte7) << " art "
                                        << int(c.art));
        SetUp();
        option(0) = c.action;
        option(7) = c.byte7;
        option(4) = c.art;
        for (s16 side = 0; side < 2; ++side) {
            // All three gauge bits start set and each valid art setting clears one: 1 takes
            // 0x40000 and leaves 0x90000, 2 takes 0x10000 and leaves 0xC0000, 3 takes 0x80000 and
            // leaves 0x50000.
            plw[side].spmv_ng_flag2 = 0xD0000;
            // For the unknown setting 5 the gauge starts at 1, so clearing it would be caught; for
            // the others it starts at 0, so a 1 afterwards was put there by the controller.
            super_arts[side].ok = c.art == 5;
        }
        spawnAll(3);
        frame();
        EXPECT_EQ(vib_sel[kTrainee], c.vib_player);
        EXPECT_EQ(vib_sel[kPartner], c.vib_partner);
        for (s16 side = 0; side < 2; ++side) {
            SCOPED_TRACE(side);
            EXPECT_EQ(omop_vital_ix[side], c.vital_ix);
            EXPECT_EQ(plw[side].spmv_ng_flag2 & 0xF0000, c.flag2);
            EXPECT_EQ(omop_spmv_ng_table2[side], plw[side].spmv_ng_flag2);
            EXPECT_EQ(super_arts[side].ok, c.art == 5 ? 1 : c.filled);
        }
        EXPECT_EQ(piyori_type[kPartner].now.quantity.h, 0);  // the partner's stun emptied
        EXPECT_EQ(piyori_type[kTrainee].now.quantity.h, 30);
        effect_work_init();
    }
}

TEST_F(TrainingControllers, AllRandomCyclesParryingNoGuardAllGuard) {
    option(1) = 6;
    spawnAll(3);
    frame();
    // Written under the 0xD0 mask used below, which holds the three bits that tell the modes
    // apart. Parrying comes to 0x40, because the first frame has already dropped 0x10.
    const u32 parrying = 0x050 & ~0x10u, noGuard = 0x0D0, allGuard = 0x080;
    const u32 expected[] = {parrying, noGuard, allGuard, parrying, noGuard};
    for (u16 t = 0; t < 5; ++t) {
        // The timers run from 30 to 34, whose remainders by 3 are 0, 1, 2, 0, 1, matching the
        // order of the expected list.
        frame(static_cast<u16>(30 + t));
        EXPECT_EQ(guardBits() & 0xD0, expected[t]) << "frame " << t;
    }
}

TEST_F(TrainingControllers, AutoGuardHoldsTwelveFramesAfterTheHit) {
    spawnAll(3);
    frame();
    WORK& f = plw[kPartner].wu;
    frame();
    EXPECT_TRUE(plw[kPartner].spmv_ng_flag & training_mask::kNoSelfGuard);
    f.routine_no[1] = 1;  // hit
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_FALSE(plw[kPartner].spmv_ng_flag & training_mask::kNoSelfGuard) << "in damage " << i;
    }
    // This frame must not use up the hold: twelve full frames are still expected after it.
    f.routine_no[1] = 3;  // thrown straight after
    frame();
    EXPECT_FALSE(plw[kPartner].spmv_ng_flag & training_mask::kNoSelfGuard);
    f.routine_no[1] = 0;
    for (int i = 0; i < 12; ++i) {
        frame();
        EXPECT_FALSE(plw[kPartner].spmv_ng_flag & training_mask::kNoSelfGuard) << "after " << i;
    }
    // The thirteenth frame after the damage, when the hold has run out and self guard is refused
    // again.
    frame();
    EXPECT_TRUE(plw[kPartner].spmv_ng_flag & training_mask::kNoSelfGuard);
}

TEST_F(TrainingControllers, RandomGuardHoldsOnlyInGuardDamage) {
    option(1) = 4;
    spawnAll(3);
    frame();
    WORK& f = plw[kPartner].wu;
    f.routine_no[1] = 1;
    f.routine_no[2] = 14;  // not a guard state: the timer decides
    // Timer 4 allows self guard and timer 0 refuses it. Seeing both while the fighter is in damage
    // shows that state 14 starts no hold.
    frame(4);
    EXPECT_FALSE(plw[kPartner].spmv_ng_flag & training_mask::kNoSelfGuard);
    frame(0);
    EXPECT_TRUE(plw[kPartner].spmv_ng_flag & training_mask::kNoSelfGuard);
    f.routine_no[2] = 4;
    // Timer 0 would refuse self guard by itself, so from here the bit can stay clear through the
    // hold alone, for twelve frames after this one.
    frame(0);
    f.routine_no[1] = 0;
    for (int i = 0; i < 12; ++i) frame(0);
    EXPECT_FALSE(plw[kPartner].spmv_ng_flag & training_mask::kNoSelfGuard);
    frame(0);
    EXPECT_TRUE(plw[kPartner].spmv_ng_flag & training_mask::kNoSelfGuard);
}

TEST_F(TrainingControllers, StunReadiesTwentyFramesAfterEachHit) {
    option(3) = 1;
    option(0) = 3;  // acting by itself: the stun upkeep still runs
    spawnAll(3);
    frame();
    PLW& p = plw[kPartner];
    p.wu.routine_no[1] = 1;
    p.guard_chuu = 1;  // a guarded hit does not count
    frame();
    p.wu.routine_no[1] = 0;
    // Longer than the 21 frames a counted hit needs, so a stun still at 0 means the guarded hit
    // started no countdown.
    for (int i = 0; i < 25; ++i) frame();
    EXPECT_EQ(piyori_type[kPartner].now.quantity.h, 0);
    p.guard_chuu = 0;
    p.wu.routine_no[1] = 1;
    frame();
    // Set by hand because no hit is really processed. The value is neither 0 nor 59, so it shows
    // the stun being left alone while the countdown runs.
    piyori_type[kPartner].now.quantity.h = 7;  // what the hit added
    p.wu.routine_no[1] = 0;
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(piyori_type[kPartner].now.quantity.h, 7);
    frame();
    // The 21st frame after the hit lifts the stun to one below the limit: 60 - 1 = 59.
    EXPECT_EQ(piyori_type[kPartner].now.quantity.h, 59);
    EXPECT_EQ(piyori_type[kTrainee].now.quantity.h, 30);
}

TEST_F(TrainingControllers, QuickStandingOptions) {
    for (const s8 quick : {0, 1, 2}) {
        SCOPED_TRACE(int(quick));
        SetUp();
        option(2) = quick;
        // Options 0 and 1 start from the opposite of their expected result, so each passes only if
        // the controller changes the bit.
        plw[kPartner].spmv_ng_flag2 = quick == 1 ? training_mask::kNoQuickStanding : 0;
        spawnAll(3);
        frame();
        frame(1);
        const bool refused = plw[kPartner].spmv_ng_flag2 & training_mask::kNoQuickStanding;
        EXPECT_EQ(refused, quick == 0);
        // Moving the timer from 1 to 16 flips the random setting 2 from allowed to refused, while
        // settings 0 and 1 hold their answer.
        frame(16);
        EXPECT_EQ(static_cast<bool>(plw[kPartner].spmv_ng_flag2 & training_mask::kNoQuickStanding),
                  quick == 2 ? !refused : refused);
        EXPECT_FALSE(plw[kTrainee].spmv_ng_flag2 & training_mask::kNoQuickStanding);
        effect_work_init();
    }
}

TEST_F(TrainingControllers, NewRequestRestoresTheSpawnMasksFirst) {
    option(1) = 3;
    spawnAll(3);
    frame();
    frame();
    ASSERT_EQ(guardBits(), 0x050u);
    plw[kPartner].spmv_ng_flag2 |= 0x8;
    option(1) = 2;
    // Raising the flag asks a living controller to start over. That takes two frames: the first
    // puts back the masks saved at the spawn, the second applies the new options.
    plw[kPartner].init_E3_flag = 1;
    frame();
    EXPECT_EQ(plw[kPartner].spmv_ng_flag, kMasksBefore);
    // The 0x8 added after the spawn is gone too, since the saved masks overwrite whatever was set
    // in between.
    EXPECT_EQ(plw[kPartner].spmv_ng_flag2, 0u);
    frame();
    EXPECT_EQ(guardBits(), 0xF80u);  // all guard on the masks of the spawn
    EXPECT_EQ(plw[kPartner].init_E3_flag, 0);
}

TEST_F(TrainingControllers, ParryTrainingOptions) {
    const struct Case {
        s8 auto_parry, vibrate;
        u32 player, partner;  // guard bits
        s8 vib_player;
    } cases[] = {
        {0, 0, 0xF90, 0xF90, 0},
        {1, 1, 0x010, 0xF90, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "auto parrying " << int(c.auto_parry) << " vibration " << int(c.vibrate));
        SetUp();
        option(10) = c.auto_parry;
        option(15) = c.vibrate;
        option(9) = 3;   // the partner's gauge full
        option(11) = 2;  // the player's empty
        // An extra bit outside the guard range, set so that the controller's clearing of it can be
        // seen.
        for (s16 side = 0; side < 2; ++side) plw[side].spmv_ng_flag |= 0x10000;
        spawnAll(4);
        frame();
        // Without auto parrying the player gets 0xF10 with 0x80 added, 0xF90; with it the 0xF00
        // bits go and 0x010 is left.
        EXPECT_EQ(guardBits(kTrainee), c.player);
        EXPECT_EQ(guardBits(kPartner), c.partner);
        EXPECT_EQ(vib_sel[kTrainee], c.vib_player);
        EXPECT_EQ(vib_sel[kPartner], 0);
        for (s16 side = 0; side < 2; ++side) {
            EXPECT_FALSE(plw[side].spmv_ng_flag & 0x10000);
            EXPECT_EQ(omop_vital_ix[side], 1);
            EXPECT_EQ(omop_spmv_ng_table[side], plw[side].spmv_ng_flag);
        }
        // These masks began at 0, so the controller sets the gauge bits itself: setting 3 gives
        // 0x50000 and setting 2 gives 0xC0000, the same results as in normal training.
        EXPECT_EQ(plw[kPartner].spmv_ng_flag2 & 0xF0000, 0x50000u);
        EXPECT_EQ(plw[kTrainee].spmv_ng_flag2 & 0xF0000, 0xC0000u);
        EXPECT_EQ(super_arts[kPartner].ok, 1);
        // It waits for the next request; the training controllers stay idle.
        EXPECT_TRUE(taken(kTrainee, true));
        EXPECT_EQ(controller(kPartner)->routine_no[0], 0);
        // The spawn request is still raised, which shows that the E3 controller did not apply
        // anything in mode 4.
        EXPECT_EQ(plw[kPartner].init_E3_flag, 1);
        effect_work_init();
    }
}

TEST_F(TrainingControllers, ControllersEndWhenUnboundToldOrOutOfTraining) {
    const struct Case {
        const char* what;
        // A plain function pointer, so each lambda captures nothing and can reach the controllers
        // through globals alone.
        void (*cut)();
        bool e3_gone[2], e4_gone[2];
    } cases[] = {
        {"training over", [] { Mode_Type = 1; }, {true, true}, {true, true}},
        {"another controller bound", [] { plw[0].wu.E3_work_index = -2; }, {true, false}, {false, false}},
        {"told to end", [] { effect_work(plw[1].wu.E4_work_index)->dead_f = 1; }, {false, false}, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        spawnAll(3);
        frame();
        // Saved before the cut, because one case overwrites the index with -2 and the slot could
        // no longer be found through the fighter.
        const s16 e3[2] = {plw[0].wu.E3_work_index, plw[1].wu.E3_work_index};
        c.cut();
        frame();
        for (s16 side = 0; side < 2; ++side) EXPECT_TRUE(effect_slot_taken(e3[side]));  // freed the frame after
        frame();
        for (s16 side = 0; side < 2; ++side) {
            EXPECT_EQ(!effect_slot_taken(e3[side]), c.e3_gone[side]) << "E3 " << side;
            // E4 can still be looked up through the fighter, as no case changes that index. Each
            // controller checks its own binding, so losing E3 on side 0 leaves its E4 running.
            EXPECT_EQ(!taken(side, true), c.e4_gone[side]) << "E4 " << side;
        }
        effect_work_init();
    }
}

}  // namespace
