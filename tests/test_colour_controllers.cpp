// The controllers that write a fighter's palettes: character 0's glow
// cycle (J7), character 16's super-art colours (L8) and character 18's
// transformation (K7), run by hand frame by frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Source/Game/anim/charset.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/colour_controllers.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/meta_col.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/rules.h"
#include "anim_fixture.h"
#include "neutral_fixture.h"

namespace {

// Filler for all of ColorRAM before a test. An entry that still holds it counts as unwritten, so a
// controller writing exactly 0x1234 would go unnoticed.
constexpr u16 kMarkColour = 0x1234;

// The controllers act on globals, so clear() runs both before and after a test. It frees no effect
// works: a test that loops over cases must call effect_work_init() as well, or the previous case's
// work stays in list 6.
class ColourControllers : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        clear();
    }
    void TearDown() override {
        clear();
        AnimTest::TearDown();
    }
    static void clear() {
        for (auto& p : ColorRAM)
            for (u16& c : p) c = kMarkColour;
        std::memset(metamor_original, 0, sizeof metamor_original);
        std::memset(hi_meta, 0, sizeof hi_meta);
        My_char[0] = My_char[1] = 0;
        Player_Color[0] = Player_Color[1] = 0;
        Game_pause = 0;
        EXE_flag = 0;
        test_flag = 0;
        omop_spmv_ng_table[0] = omop_spmv_ng_table[1] = 0;
        pcon_rno[0] = pcon_rno[1] = pcon_rno[2] = pcon_rno[3] = 0;
    }
    // Side `side` playing character `ch`, standing, with its records.
    static PLW& bare(s16 side, s16 ch) {
        // Gives the values later checks measure against: att_plus and def_plus start at 8, and
        // rl_flag is 1 for side 0 and 0 for side 1. Only routine_no[2] is written, so a test that
        // changes routine_no[1] or [3] must put them back itself.
        PLW& p = plw[side];
        p.wu.work_id = 1;
        p.wu.id = side;
        p.wu.be_flag = 1;
        p.wu.operator_ = 1;
        p.wu.rl_flag = side == 0;
        p.wu.routine_no[2] = 1;
        p.wu.vital_new = 100;
        p.wu.target_adrs = &plw[side ^ 1].wu;
        p.player_number = ch;
        p.sa = &super_arts[side];
        p.att_plus = p.def_plus = 8;
        My_char[side] = static_cast<u8>(ch);
        return p;
    }
    // The only work of run list 6, or null.
    static WORK* listed() {
        // Equal head and tail mean exactly one entry. Two or more works also give null, so a
        // non-null result proves that a single work is in the list.
        if (head_ix[6] < 0 || head_ix[6] != tail_ix[6]) return nullptr;
        return effect_work(head_ix[6]);
    }
    // The glow step of `family` the palette's first 48 colours show, -1 for
    // none.
    static s32 shown(s16 palette, s32 family = 0) {
        // The source colours must pass through palConvSrcToRam first, because ColorRAM holds the
        // converted form. The lowest matching step wins.
        for (s32 s = 0; s < kJ7ColourSets; ++s) {
            bool all = true;
            for (s32 c = 0; c < kJ7Colours && all; ++c)
                all = ColorRAM[palette][c] == palConvSrcToRam(pl00_color_set[family][s][c]);
            if (all) return s;
        }
        return -1;
    }
    static bool restUntouched(s16 palette, s32 from) {
        for (s32 c = from; c < 64; ++c)
            if (ColorRAM[palette][c] != kMarkColour) return false;
        return true;
    }
};

// --- J7

TEST_F(ColourControllers, TheGlowCycleStartsAtEntryOneAndRestartsThereUntilAKnockout) {
    PLW& p = bare(0, 0);
    p.wu.routine_no[2] = 0;  // not standing yet
    ASSERT_EQ(effect_J7_init(&p.wu), 0);
    WORK* j = listed();
    ASSERT_NE(j, nullptr);
    for (int f = 0; f < 3; ++f) effect_J7_move(j);
    EXPECT_EQ(shown(0), -1);
    // The first change comes in the frame the fighter stands.
    p.wu.routine_no[2] = 1;
    std::vector<s32> seen;
    // 110 calls cover 22 entries of five frames: entries 1 to 20 take 100 of them, then entries 1
    // and 2 come again. Palette 8 must match palette 0 after each call.
    for (int f = 0; f < 110; ++f) {
        effect_J7_move(j);
        seen.push_back(shown(0));
        ASSERT_EQ(shown(8), seen.back());
        // A paused frame or one the slow motion skips holds the cycle.
        if (f == 40 || f == 60) {
            if (f == 40) Game_pause = 1;
            else EXE_flag = 1;
            // This extra call is not recorded. If it advanced the cycle, the later values would
            // come one frame early and the comparison with `want` would fail.
            effect_J7_move(j);
            Game_pause = 0;
            EXE_flag = 0;
            ASSERT_EQ(shown(0), seen.back()) << f;
        }
    }
    std::vector<s32> want;
    const s32 order[21] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    // The wrap goes from entry 20 (step 2) to entry 1 (step 1), so entry 0 with the resting step 0
    // never appears in the running cycle.
    for (int e = 1; want.size() < 110; e = e == 20 ? 1 : e + 1)
        for (int k = 0; k < 5 && want.size() < 110; ++k) want.push_back(order[e]);
    EXPECT_EQ(seen, want);
    EXPECT_TRUE(restUntouched(0, kJ7Colours));
    EXPECT_TRUE(restUntouched(8, kJ7Colours));
    EXPECT_TRUE(restUntouched(16, 0));

    // Knocked out: the resting colours, kept until the fighter has been
    // through attack state 21; then the cycle goes on from entry 1.
    p.wu.vital_new = -1;
    effect_J7_move(j);
    effect_J7_move(j);
    EXPECT_EQ(shown(0), 0);
    EXPECT_EQ(shown(8), 0);
    for (int f = 0; f < 20; ++f) effect_J7_move(j);
    // The work must be moved while the fighter is in state 21 and again after it has left;
    // changing the fields without calls in between would hide the passage from it.
    p.wu.routine_no[1] = 4;
    p.wu.routine_no[2] = 21;
    for (int f = 0; f < 10; ++f) effect_J7_move(j);
    p.wu.routine_no[1] = 0;
    p.wu.routine_no[2] = 1;
    p.wu.vital_new = 50;
    // This call is the first to see the fighter standing again and is not recorded. The next four
    // still show step 0, so step 1 appears on the sixth call counted from here.
    effect_J7_move(j);
    seen.clear();
    for (int f = 0; f < 6; ++f) {
        effect_J7_move(j);
        seen.push_back(shown(0));
    }
    EXPECT_EQ(seen, (std::vector<s32>{0, 0, 0, 0, 1, 1}));

    // Told to end: freed a frame later, the colours left as they are.
    j->dead_f = 1;
    effect_J7_move(j);
    effect_J7_move(j);
    EXPECT_EQ(head_ix[6], -1);
    EXPECT_EQ(shown(0), 1);
}

TEST_F(ColourControllers, TheGlowCycleStartsOnTheBossRequestAndTheSecondLoadSetsTheTiming) {
    PLW& p = bare(1, 0);
    // State 7 is not standing, so the torv_ccch_go request alone starts the cycle here, on the
    // very first call.
    p.wu.routine_no[2] = 7;
    p.torv_ccch_go = 1;
    ASSERT_EQ(effect_J7_init(&p.wu), 0);
    EFF_WORK_J7* j = reinterpret_cast<EFF_WORK_J7*>(listed());
    effect_J7_move(&j->e.wu);
    EXPECT_EQ(shown(16), 1);  // side 1's palettes 16 and 24
    EXPECT_EQ(shown(24), 1);
    EXPECT_EQ(shown(0), -1);

    // Tables of different timings: the facing decides which loads last.
    const u16* a = pl00_color_set[0][3].data();
    const u16* b = pl00_color_set[0][7].data();
    // Both palettes are loaded for either facing, but the work has one `frames` and one `restart`,
    // so the later load overwrites the earlier. With rl_flag 1, table[1] loads last and leaves 3
    // and 1; with rl_flag 0, table[0] loads last and leaves 1 and 0.
    const J7_CYCLE_ENTRY p_table[] = {{1, 0, a}, {0, 0, nullptr}};
    const J7_CYCLE_ENTRY p8_table[] = {{3, 1, b}, {0, 0, nullptr}};
    j->table[0] = p_table;
    j->table[1] = p8_table;
    const struct {
        u8 rl_flag;
        s16 frames, restart;
    } cases[] = {{1, 3, 1}, {0, 1, 0}};
    for (const auto& c : cases) {
        j->e.wu.rl_flag = c.rl_flag;
        get_new_color_data(j, 0);
        EXPECT_EQ(j->frames, c.frames) << int(c.rl_flag);
        EXPECT_EQ(j->restart, c.restart) << int(c.rl_flag);
        EXPECT_EQ(shown(16), 3);
        EXPECT_EQ(shown(24), 7);
    }
}

TEST_F(ColourControllers, TheColourChoicePicksTheCycleAndOneOutsideTheTableSpawnsNone) {
    // Choices 0 and 15 share family 0, and choice 1 uses family 1. 16 is the first choice refused
    // at the upper end, and -1 checks the lower end, since the choice is signed.
    const struct {
        s8 choice;
        s32 result;
        s32 family;  // -1: no work
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {15, 0, 0}, {16, -1, -1}, {-1, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.choice));
        clear();
        effect_work_init();
        PLW& p = bare(0, 0);
        Player_Color[0] = c.choice;
        EXPECT_EQ(effect_J7_init(&p.wu), c.result);
        if (c.family < 0) {
            EXPECT_EQ(head_ix[6], -1);
            continue;
        }
        WORK* j = listed();
        ASSERT_NE(j, nullptr);
        effect_J7_move(j);
        EXPECT_EQ(shown(0, c.family), 1);
    }
}

// --- L8

TEST_F(ColourControllers, TheSuperArtColoursChangeTwelveColoursAndGiveThemBackExactly) {
    // Both ways out, dead_f and the end of the super art, must restore the same things in one call
    // and free the work in the next.
    for (const bool told : {false, true}) {
        SCOPED_TRACE(told ? "told to end" : "super art over");
        clear();
        effect_work_init();
        PLW& p = bare(1, 16);
        p.sa->ok = -1;
        p.spmv_ng_flag = 0x101;
        for (s32 c = 0; c < 12; ++c) {
            // Each value tells its palette and colour, so 0x8105 in palette 24 at the end shows it
            // was filled from palette 16's save and not from its own 0x8205.
            ColorRAM[16][c] = static_cast<u16>(0x8100 + c);
            ColorRAM[24][c] = static_cast<u16>(0x8200 + c);  // the other facing differs
        }
        ASSERT_EQ(effect_L8_init(&p.wu), 0);
        WORK* l = listed();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->id, 218);
        // Five calls show that the change is made once: att_plus goes from 8 to 14 and stays
        // there. The saved masks must stay 0x101; saving again after the change would store 0x131,
        // which is 0x101 with 0x30 added.
        for (int f = 0; f < 5; ++f) effect_L8_move(l);
        for (const s16 pal : {16, 24}) {
            for (s32 c = 0; c < 12; ++c) EXPECT_EQ(ColorRAM[pal][c], palConvSrcToRam(pl17_0_00[c])) << pal << " " << c;
            EXPECT_TRUE(restUntouched(pal, 12));
        }
        EXPECT_TRUE(restUntouched(0, 0));
        EXPECT_EQ(p.att_plus, 14);
        EXPECT_EQ(p.spmv_ng_flag, 0x131u);
        EXPECT_EQ(spmv_ng_save[1], 0x101u);

        if (told) l->dead_f = 1;
        else p.sa->ok = 0;
        effect_L8_move(l);
        // Both facings get palette 16's saved colours.
        for (const s16 pal : {16, 24}) {
            for (s32 c = 0; c < 12; ++c) EXPECT_EQ(ColorRAM[pal][c], 0x8100 + c) << pal << " " << c;
            EXPECT_TRUE(restUntouched(pal, 12));
        }
        EXPECT_EQ(p.att_plus, 8);
        EXPECT_EQ(p.spmv_ng_flag, 0x101u);
        effect_L8_move(l);
        EXPECT_EQ(head_ix[6], -1);
    }
}

TEST_F(ColourControllers, TheSuperArtColoursAreCharacter16sOnly) {
    PLW& p = bare(0, 15);
    EXPECT_EQ(effect_L8_init(&p.wu), -1);
    // A full free count means the refused request took no work from the pool.
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

// --- K7

class Transformation : public ColourControllers {
protected:
    void SetUp() override {
        ColourControllers::SetUp();
        // Character 18 on side 0 against character 5, each on its own set.
        install(neutral_fixture::neutralSet(), static_cast<u32>(plid_data[18]));
        install(neutral_fixture::neutralSet(), static_cast<u32>(plid_data[5]));
        for (s16 side = 0; side < 2; ++side) {
            PLW& p = bare(side, side ? 5 : 18);
            p.wu.charset_id = static_cast<u8>(plid_data[p.player_number]);
            set_char_base_data(&p.wu);
            // Different masks for each side make it visible whose option set is in force: 0x100 is
            // the fighter's own, 0x200 the opponent's.
            omop_spmv_ng_table[side] = side ? 0x200u : 0x100u;
            p.spmv_ng_flag = omop_spmv_ng_table[side];
            p.cp = &wcp[side];
        }
        me().wu.operator_ = 0;  // the computer plays it
        me().sa->ok = -1;
        pcon_rno[0] = 1;
        // Own saved colours, the opponent's and the copying colours apart.
        for (s32 c = 0; c < 64; ++c) {
            // Colour 9 is the probe in the tests below: 0x8309 in palette 0 means the saved
            // colours came back, 0x8409 in palette 1 means the opponent's palette 17 was copied.
            metamor_original[0][0][c] = static_cast<u16>(0x8300 + c);
            ColorRAM[17][c] = static_cast<u16>(0x8400 + c);
        }
        next_be_free_calls = {};
    }
    static PLW& me() { return plw[0]; }
    // Steps checked below: 1 with the opponent's data in, 2 transformed, 3 waiting to return, 4 in
    // the return move, 9 idle outside the fight. routine_no[0] is the outer stage, 1 while running
    // and 2 or 3 while ending.
    static s16 sub(const WORK* k) { return k->routine_no[1]; }
    // The controller's frame with the fighter's frame type.
    static void frame(WORK* k, u8 type) {
        // The type must be set before the move, as the controller acts on the fighter's current
        // frame type.
        me().wu.cg_type = type;
        effect_K7_move(k);
    }
    WORK* spawn() {
        // Cleared first, so that the index read below can only be one this init stored.
        me().metamor_index = -1;
        EXPECT_EQ(effect_K7_init(&me().wu), 0);
        WORK* k = effect_work(me().metamor_index);
        EXPECT_EQ(k->id, 207);
        EXPECT_EQ(reinterpret_cast<EFF_WORK*>(k)->my_master, &me().wu);
        return k;
    }
    // A spawned controller through the copy: character 5's data and colours.
    WORK* transformed() {
        // Type 0 uses up the starting call, 20 brings in the opponent's character data, and 30
        // copies the palettes and sets metamorphose.
        WORK* k = spawn();
        frame(k, 0);
        frame(k, 20);
        frame(k, 30);
        EXPECT_EQ(me().metamorphose, 1);
        return k;
    }
};

TEST_F(Transformation, RunsThroughTheFrameTypesAndLastsWhileTheSuperArtRuns) {
    WORK* k = spawn();
    frame(k, 20);  // its first run only starts it
    EXPECT_EQ(me().player_number, 18);
    Game_pause = 1;
    frame(k, 20);
    EXPECT_EQ(me().player_number, 18);
    Game_pause = 0;

    // 0x230 differs from side 1's option masks of 0x200, so the check below shows that the fighter
    // takes the option set's value and not the opponent's current flags.
    plw[1].spmv_ng_flag = 0x230;  // the opponent's own locks of the moment
    frame(k, 20);
    EXPECT_EQ(me().player_number, 5);
    EXPECT_EQ(me().wu.charset_id, plid_data[5]);
    EXPECT_EQ(me().att_plus, 10);
    EXPECT_EQ(me().def_plus, 6);
    // Side 1's option set: its move masks and its colour bank.
    EXPECT_EQ(me().spmv_ng_flag, 0x200u);
    EXPECT_EQ(plw[1].spmv_ng_flag, 0x230u);
    EXPECT_EQ(me().wu.my_col_code & 16, 16);
    EXPECT_EQ(next_be_free_calls.count, 1u);
    EXPECT_EQ(me().metamorphose, 0);

    frame(k, 30);
    EXPECT_EQ(me().metamorphose, 1);
    EXPECT_EQ(ColorRAM[1][9], 0x8409);  // the opponent's palettes copied
    EXPECT_EQ(sub(k), 2);
    // Alternating the two triggering types shows that neither has an effect once step 2 is reached
    // and the super art still runs.
    for (int f = 0; f < 30; ++f) frame(k, f % 2 ? 30 : 20);
    EXPECT_EQ(sub(k), 2);
    EXPECT_EQ(me().player_number, 5);
    EXPECT_EQ(me().metamor_over, 0);

    // The art is over, but the fighter is guarding: it waits.
    me().sa->ok = 0;
    me().guard_flag = 3;
    frame(k, 0);
    // metamor_over is raised as soon as the art ends, while the return itself waits in step 3 and
    // the fighter's routine stays unchanged.
    EXPECT_EQ(me().metamor_over, 1);
    EXPECT_EQ(sub(k), 3);
    EXPECT_EQ(me().wu.routine_no[1], 0);
    me().guard_flag = 0;
    frame(k, 7);
    EXPECT_EQ(sub(k), 4);
    EXPECT_EQ(me().wu.routine_no[1], 4);
    EXPECT_EQ(me().wu.routine_no[2], 33);
    EXPECT_EQ(me().wu.routine_no[3], 0);
    // The 7 passed in has been cleared, so the type 30 that completes the return has to come from
    // a frame set after state 33 began.
    EXPECT_EQ(me().wu.cg_type, 0);

    frame(k, 30);
    EXPECT_EQ(me().player_number, 18);
    EXPECT_EQ(me().wu.charset_id, plid_data[18]);
    EXPECT_EQ(me().spmv_ng_flag, 0x100u);
    EXPECT_EQ(ColorRAM[0][9], 0x8309);  // the saved colours back
    EXPECT_EQ(next_be_free_calls.count, 2u);
    // One call takes the controller to stage 2; the next clears the flags, puts att_plus and
    // def_plus back to 8 and frees the work.
    frame(k, 0);
    EXPECT_EQ(k->routine_no[0], 2);
    frame(k, 0);
    EXPECT_EQ(me().metamorphose, 0);
    EXPECT_EQ(me().metamor_over, 0);
    EXPECT_EQ(me().att_plus, 8);
    EXPECT_EQ(me().def_plus, 8);
    EXPECT_EQ(me().wu.my_col_mode, 0x4200);
    EXPECT_EQ(me().wu.my_col_code, 0x2000);
    EXPECT_EQ(me().wu.disp_flag, 1);
    EXPECT_EQ(head_ix[6], -1);
}

TEST_F(Transformation, TheReturnWaitsForAFreeFighterAndIsDroppedOutsideTheFight) {
    // While undecided, the check needs family 0, no guard and no hit stop. Once pcon_dp_flag is
    // set, guard 3 and hit stop 2 no longer block it, but the position counts: state 1 passes at
    // step 2 and is refused at step 0, and state 2 is refused.
    const struct {
        const char* what;
        s16 family, state, step;
        u8 decided, guard;
        s16 hit_stop;
        bool passes;
    } cases[] = {
        {"free", 0, 1, 0, 0, 0, 0, true},          {"in damage", 1, 1, 0, 0, 0, 0, false},
        {"guarding", 0, 1, 0, 0, 3, 0, false},     {"in hit stop", 0, 1, 0, 0, 0, 2, false},
        {"decided, standing", 0, 1, 2, 1, 3, 2, true}, {"decided, at step 0", 0, 1, 0, 1, 0, 0, false},
        {"decided, walking", 0, 2, 2, 1, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WORK& f = me().wu;
        f.routine_no[1] = c.family;
        f.routine_no[2] = c.state;
        f.routine_no[3] = c.step;
        pcon_dp_flag = c.decided;
        me().guard_flag = c.guard;
        f.hit_stop = c.hit_stop;
        EXPECT_EQ(K7_mt0_rebirth_check(&f), c.passes);
    }
    pcon_dp_flag = 0;
    me().guard_flag = 0;
    me().wu.hit_stop = 0;
    me().wu.routine_no[1] = 0;

    // Outside the fight phase the controller idles, the fighter as it is,
    // until it is told to end.
    WORK* k = transformed();
    me().sa->ok = 0;
    pcon_rno[0] = 2;
    frame(k, 0);
    EXPECT_EQ(sub(k), 9);
    EXPECT_EQ(me().wu.routine_no[1], 0);
    // Type 30 would complete the return in step 4; in step 9 it must leave character 5 in place.
    for (int f = 0; f < 5; ++f) frame(k, 30);
    EXPECT_EQ(me().player_number, 5);
    k->dead_f = 1;
    frame(k, 0);
    EXPECT_EQ(me().metamorphose, 0);
    EXPECT_EQ(ColorRAM[0][9], 0x8309);
    frame(k, 0);
    EXPECT_EQ(head_ix[6], -1);
}

TEST_F(Transformation, ANewerControllerTakesOverAndTheOlderRestoresAndEnds) {
    WORK* older = transformed();
    me().wu.my_col_code = 0x2011;
    WORK* newer = spawn();
    ASSERT_NE(newer, older);
    // Runs the whole list, so both works get a turn in each call. In the first the older one gives
    // the colours back and goes to stage 3 while the newer only starts; in the second the older is
    // freed, and listed() finds a single work again.
    move_effect_work(6);
    EXPECT_EQ(older->routine_no[0], 3);
    EXPECT_EQ(me().metamorphose, 0);
    EXPECT_EQ(me().wu.my_col_code, 0x2000);
    EXPECT_EQ(ColorRAM[0][9], 0x8309);
    EXPECT_EQ(newer->routine_no[0], 1);
    move_effect_work(6);
    EXPECT_FALSE(effect_slot_taken(effect_slot_of(older)));
    EXPECT_EQ(listed(), newer);
    // The newer one transforms as the first did.
    frame(newer, 20);
    EXPECT_EQ(sub(newer), 1);
}

TEST_F(Transformation, IsRefusedInTheDebugTestMode) {
    test_flag = 1;
    EXPECT_EQ(effect_K7_init(&me().wu), -1);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

TEST_F(Transformation, TheRoundResetTurnsATransformedFighterBack) {
    // The controller is not moved after this, so the restoration checked below is the work of
    // init_app_30000() alone.
    transformed();
    plw[1].player_number = 5;
    pcon_rno[1] = 0;
    init_app_30000();
    EXPECT_EQ(me().player_number, 18);
    EXPECT_EQ(me().wu.charset_id, plid_data[18]);
    EXPECT_EQ(me().spmv_ng_flag, 0x100u);
    EXPECT_EQ(me().metamorphose, 0);
    EXPECT_EQ(me().metamor_over, 0);
    EXPECT_EQ(ColorRAM[0][9], 0x8309);
    // A fighter that is not transformed is left alone.
    EXPECT_EQ(plw[1].player_number, 5);
    // clear() zeroed side 1's saved colours, so a restore run for side 1 as well would have
    // replaced the filler here.
    EXPECT_EQ(ColorRAM[16][9], kMarkColour);
}

}  // namespace
