// The super-art screen objects: the screen shadow (J4), the background
// panel (77), the background scene (K8) and its companion (K9).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/effects/round_effects.h"
#include "Source/Game/effects/sa_screen.h"
#include "Source/Game/effects/sa_screen_objects.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_y_sitei.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/sc_sub.h"
#include "effect_object_fixture.h"
#include "sprite_fixture.h"

namespace {

// The scene and its companion play animations of the built-in tables.
class SaScreenTest : public EffectObjectTest {
protected:
    // The first work of a run list.
    static WORK* first(s16 list) {
        // Returning false ends the walk at the first work met. On an empty list the callback never
        // runs and the result is null.
        WORK* out = nullptr;
        walk_effect_list(list, false, [&](WORK* wk) {
            out = wk;
            return false;
        });
        return out;
    }
    // One call is one frame of the object, sent through the table by its id.
    static void move(WORK* wk) { effmovejptbl[wk->id](wk); }
    // A scene object started by a fighter playing its animation (koc 1, 20).
    static WORK* startScene(s32 (*init)(WORK*, s16), s16 id, WORK& fighter, s16 parameter) {
        // The fighter must be in animation 1, 20 before the init, since tests later end the object
        // by changing now_koc or char_index.
        base_y_pos = 40;
        fighter.now_koc = 1;
        fighter.char_index = 20;
        if (init(&fighter, parameter) != 0) return nullptr;
        WORK* wk = first(5);
        // Null stands for a refused init as well as for an unexpected object at the head of list
        // 5, so one check in the caller covers both.
        return wk && wk->id == id ? wk : nullptr;
    }
    static void fightersShown(s8 v) { plw[0].wu.disp_flag = plw[1].wu.disp_flag = v; }
};

// The shadow's box goes to the polygon queue; the HUD's translucent bases
// beside it show whether SA_shadow_on was up when the HUD was drawn.
class SaShadowDrawTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        // The shadow takes its slot from the effect pool, so the pool is set up before any test
        // starts one.
        effect_work_init();
    }
    // box and bases count the polygons that the shadow and the HUD added in a frame. They stay -1
    // if the body given to step did not run.
    struct Frame {
        s16 box = -1, bases = -1;
        u32 col = 0;
    };
    // One frame: the shadow moves, then the HUD puts its four bases.
    Frame frame(WORK* wk, u8 pause = 0) {
        Frame f;
        step([&] {
            Game_pause = pause;
            // The queue's total is compared before and after each part, which tells the shadow's
            // polygons from the HUD's. The shadow has to move first, because the HUD is then drawn
            // with SA_shadow_on as this frame left it.
            const s16 before = njdp2d_w.total;
            effmovejptbl[wk->id](wk);
            f.box = static_cast<s16>(njdp2d_w.total - before);
            // The colour is read here, before the HUD's bases join the queue.
            if (f.box == 1) f.col = njdp2d_w.prim[njdp2d_w.ix1st].col;
            vital_base_put(0);
            stun_base_put(1, 2);
            face_base_put();
            f.bases = static_cast<s16>(njdp2d_w.total - before - f.box);
            Game_pause = 0;
        });
        return f;
    }
    static WORK* shadow() {
        WORK* out = nullptr;
        walk_effect_list(5, false, [&](WORK* wk) {
            out = wk;
            return false;
        });
        return out;
    }
    // Keeps the three colour bytes of the table entry and puts the level in the top byte: 144
    // becomes 0x90 in bits 24 to 31.
    static u32 boxColour(u8 level) { return (box_color_attr[1][0] & 0x00FFFFFF) | u32{level} << 24; }
};

// The effects' palettes the boot loads (colour row 20) give the scene and
// its companion colours to copy.
TEST_F(SaShadowDrawTest, TheBootLoadsThePalettesOfTheSceneAndItsCompanion) {
    // Cleared first, so a value found afterwards can only come from the load.
    for (int p : {54, 98, 99, 100, 101}) ColorRAM[p][1] = 0;
    load_any_color(20, 2);
    for (int p : {54, 98, 99, 100, 101}) EXPECT_NE(ColorRAM[p][1], 0) << p;
    // The scene switches between these palettes by frame type, so two of them must not be alike.
    EXPECT_NE(ColorRAM[98][63], ColorRAM[99][63]);
}

TEST_F(SaShadowDrawTest, TimedShadowIsDrawnFromItsSecondFrameToItsLastAndTheHudDropsItsBases) {
    base_y_pos = 40;
    ASSERT_EQ(setup_sa_shadow(nullptr, 3), 0);
    WORK* wk = shadow();
    ASSERT_NE(wk, nullptr);
    // The slot number is taken while the work is in use, so that its release can be checked at the
    // end.
    const s16 slot = effect_slot_of(wk);
    EXPECT_EQ(wk->id, 194);
    EXPECT_EQ(wk->type, 1);
    EXPECT_EQ(wk->work_id, 16);
    const Frame before = frame(wk);  // the first frame only sets it up
    EXPECT_EQ(before.box, 0);
    // The flag is up from the first frame, so the HUD loses its bases one frame before the box is
    // first drawn.
    EXPECT_EQ(before.bases, 0);
    EXPECT_EQ(SA_shadow_on, 1);
    EXPECT_EQ(wk->position_z, 71);
    const s16 box[4] = {0, 384, -40, 224};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(wk->shell_ix[i], box[i]) << i;
    Frame f = frame(wk);
    EXPECT_EQ(f.box, 1);
    EXPECT_EQ(f.col, boxColour(144));
    EXPECT_EQ(f.bases, 0);
    // The count starts at 3 and this is its first step. With the paused frame left out, the box is
    // drawn in exactly three frames.
    EXPECT_EQ(wk->dir_timer, 2);
    f = frame(wk, 1);  // paused: drawn, not counted
    EXPECT_EQ(f.box, 1);
    EXPECT_EQ(wk->dir_timer, 2);
    f = frame(wk);
    EXPECT_EQ(f.box, 1);
    EXPECT_EQ(SA_shadow_on, 1);
    f = frame(wk);  // the ending frame is still drawn, the flag already down
    EXPECT_EQ(f.box, 1);
    EXPECT_EQ(SA_shadow_on, 0);
    EXPECT_EQ(f.bases, 4);
    EXPECT_EQ(wk->routine_no[0], 2);
    // Two frames follow the last drawn one: the first clears disp_flag, the second gives the slot
    // back.
    f = frame(wk);
    EXPECT_EQ(f.box, 0);
    EXPECT_EQ(wk->disp_flag, 0);
    frame(wk);
    EXPECT_FALSE(effect_slot_taken(slot));
}

TEST_F(SaShadowDrawTest, PauseMenuHoldsTheShadowUndrawnUntilTheRoundIsDecided) {
    ASSERT_EQ(effect_J4_init(3), 0);
    WORK* wk = shadow();
    // The first frame only sets the shadow up and leaves its count at 3.
    frame(wk);
    // A pause of 1 alone still draws the shadow; with bit 7 added it is neither drawn nor counted.
    Frame f = frame(wk, 0x81);
    EXPECT_EQ(f.box, 0);
    EXPECT_EQ(wk->dir_timer, 3);
    EXPECT_EQ(wk->routine_no[0], 1);
    pcon_dp_flag = 1;  // decided: drawn, still not counted
    f = frame(wk, 0x81);
    EXPECT_EQ(f.box, 1);
    EXPECT_EQ(wk->dir_timer, 3);
    pcon_dp_flag = 0;
    f = frame(wk);
    EXPECT_EQ(f.box, 1);
    EXPECT_EQ(wk->dir_timer, 2);
}

TEST_F(SaShadowDrawTest, EndlessShadowLeavesTheFlagAndEndsOnlyWhenToldTo) {
    struct Case {
        const char* name;
        void (*end)(WORK*);
    };
    const Case cases[] = {
        {"Suicide[0]", [](WORK*) { Suicide[0] = 1; }},
        {"dead_f", [](WORK* wk) { wk->dead_f = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves both of these raised, and a raised Suicide[0] would end the new
        // shadow at once.
        Suicide[0] = 0;
        SA_shadow_on = 0;
        // 255 asks for a shadow without an end: its timer stands at 0x7FFF and does not move in
        // the 40 frames below. It also gets type 0, where a counted shadow has type 1.
        ASSERT_EQ(effect_J4_init(255), 0);
        WORK* wk = shadow();
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(wk->type, 0);
        frame(wk);
        EXPECT_EQ(wk->dir_timer, 0x7FFF);
        EXPECT_EQ(SA_shadow_on, 0);
        for (int i = 0; i < 40; ++i) frame(wk);
        const Frame f = frame(wk);
        EXPECT_EQ(f.box, 1);
        EXPECT_EQ(f.col, boxColour(160));
        EXPECT_EQ(f.bases, 4);  // the judges' shadow leaves the HUD whole
        EXPECT_EQ(wk->dir_timer, 0x7FFF);
        SA_shadow_on = 1;  // a super art's shadow is up meanwhile
        c.end(wk);
        EXPECT_EQ(frame(wk).box, 0);
        EXPECT_EQ(wk->routine_no[0], 2);
        // A timed shadow lowers the flag as it ends; this one must leave it to the super art that
        // raised it.
        EXPECT_EQ(SA_shadow_on, 1);
        frame(wk);
        frame(wk);
        EXPECT_EQ(shadow(), nullptr);
    }
}

TEST_F(SaScreenTest, ShadowRefusedByAFullPool) {
    // Takes slots until a negative index says that none is left, so the init below has nowhere to
    // put its work.
    while (pull_effect_work(0) >= 0) {
    }
    EXPECT_EQ(effect_J4_init(10), -1);
    EXPECT_EQ(first(5), nullptr);
}

TEST_F(SaScreenTest, WhitePanelHidesTheFightersAndTheStageForItsFrames) {
    bg_w.stage = 2;  // families 0, 1 and 2 go off
    Screen_Switch = 0xF;
    fightersShown(1);
    chk77_flag = 5;
    // A kind of 7 is refused and puts nothing on list 4.
    EXPECT_EQ(effect_77_init(nullptr, 7), -1);
    EXPECT_EQ(first(4), nullptr);
    ASSERT_EQ(effect_77_init(nullptr, 0), 0);
    EXPECT_EQ(chk77_flag, 0);
    WORK* wk = first(4);
    ASSERT_NE(wk, nullptr);
    const s16 slot = effect_slot_of(wk);
    EXPECT_EQ(wk->id, 77);
    EXPECT_EQ(wk->work_id, 0);
    Game_pause = 1;  // nothing starts while paused
    // These two are cleared even in a paused frame, while the routine stays at 0 and the break-in
    // lock is not yet set.
    another_bg[1] = Flash_MT[0] = 1;
    move(wk);
    EXPECT_EQ(another_bg[1], 0);
    EXPECT_EQ(Flash_MT[0], 0);
    EXPECT_EQ(wk->routine_no[0], 0);
    EXPECT_EQ(Extra_Break, 0);
    Game_pause = 0;
    move(wk);  // routines 0 and 1 in one frame
    EXPECT_EQ(wk->routine_no[0], 2);
    EXPECT_EQ(Extra_Break, 1);
    EXPECT_EQ(sa_pa_flag, 1);
    EXPECT_EQ(plw[0].wu.disp_flag, 0);
    EXPECT_EQ(plw[1].wu.disp_flag, 0);
    // Families 0, 1 and 2 are bits 0 to 2: 0xF without 0x7 leaves 0x8.
    EXPECT_EQ(Screen_Switch, 0x8);
    EXPECT_EQ(wk->old_rno[0], 64);
    EXPECT_EQ(wk->old_rno[1], 0);
    Screen_Switch = 0xF;  // switched off again on entering the count
    move(wk);
    EXPECT_EQ(Screen_Switch, 0x8);
    EXPECT_EQ(wk->old_rno[0], 63);
    EXPECT_EQ(Extra_Break, 1);
    EXPECT_EQ(sa_pa_flag, 1);
    // The move above already took the count from 64 to 63, so counting starts at 1. The move that
    // leaves routine 3 is the 64th.
    int frames = 1;
    while (wk->routine_no[0] == 3) {
        move(wk);
        ++frames;
        if (wk->routine_no[0] == 3) ASSERT_EQ(sa_pa_flag, 1);
    }
    EXPECT_EQ(frames, 64);
    EXPECT_EQ(sa_pa_flag, 0);
    EXPECT_EQ(plw[0].wu.disp_flag, 1);
    EXPECT_EQ(plw[1].wu.disp_flag, 1);
    EXPECT_EQ(Screen_Switch, 0xF);
    EXPECT_EQ(Extra_Break, 1);
    move(wk);  // the first frame after the panel still blocks a break-in
    EXPECT_EQ(wk->routine_no[0], 5);
    EXPECT_EQ(Extra_Break, 0);
    move(wk);
    EXPECT_FALSE(effect_slot_taken(slot));
}

TEST_F(SaScreenTest, WhitePanelLocksBreakInsUntilTwoFramesAfterItsEnd) {
    bg_w.stage = 0;
    ASSERT_EQ(effect_77_init(nullptr, 0), 0);
    WORK* wk = first(4);
    ASSERT_NE(wk, nullptr);
    // The entry task checks a waiting challenger before the game's step
    // runs the effects.
    auto breakInTaken = [] {
        // The request is up for this one check only. Game_pause is cleared afterwards so that the
        // panel's next move runs unpaused whatever the check did.
        Request_Break[0] = 1;
        const bool taken = Ck_Break_Into(0, 0, 0) == 1;
        Request_Break[0] = 0;
        Game_pause = 0;
        return taken;
    };
    std::vector<bool> taken;
    int end = -1;
    // The limit of 80 ends the loop even if the panel never frees its slot.
    for (int f = 0; f < 80 && first(4); ++f) {
        taken.push_back(breakInTaken());
        const s16 r = wk->routine_no[0];
        move(wk);
        if (r == 3 && wk->routine_no[0] == 4) end = f;  // the panel's last frame
    }
    // Frame 0 hides the stage and frames 1 to 64 are the count. Frame 65 lifts the lock and frame
    // 66 frees the slot, which makes 67 checks, numbered 0 to 66.
    ASSERT_EQ(end, 64);
    ASSERT_EQ(taken.size(), 67u);  // freed in the second frame after its end
    // The first check comes before the panel has moved, so nothing is locked yet. The check of
    // frame 65 still fails because it runs before the move that lifts the lock.
    EXPECT_TRUE(taken[0]);
    for (int f = 1; f <= end + 1; ++f) EXPECT_FALSE(taken[f]) << f;
    EXPECT_TRUE(taken[end + 2]);
}

TEST_F(SaScreenTest, PanelsCutShortGiveBackTheFightersTheStageAndBreakIns) {
    struct Case {
        const char* name;
        s16 kind, frames_before;  // unpaused frames before akebono_flag rises
        bool paused_first;
    };
    // The cases catch the panel in routines 0, 2, 3 and 4. For the last, one frame of hiding and
    // 64 of counting make 65.
    const Case cases[] = {
        {"before hiding", 0, 0, true},
        {"after hiding", 0, 1, false},
        {"during the count", 3, 5, false},
        {"after the panel, before the lock is lifted", 0, 65, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves this raised, which would end the new panel in its first frame.
        akebono_flag = 0;
        bg_w.stage = 0;  // families 0 and 1
        Screen_Switch = 0xF;
        fightersShown(1);
        ASSERT_EQ(effect_77_init(nullptr, c.kind), 0);
        WORK* wk = first(4);
        ASSERT_NE(wk, nullptr);
        const s16 slot = effect_slot_of(wk);
        if (c.paused_first) {
            Game_pause = 1;
            move(wk);
            Game_pause = 0;
        }
        for (int i = 0; i < c.frames_before; ++i) move(wk);
        // From routine 4 on, the fighters and the stage are already back, so there is nothing
        // hidden to check.
        if (c.frames_before > 0 && wk->routine_no[0] < 4) {
            ASSERT_EQ(plw[0].wu.disp_flag, 0);
            ASSERT_NE(Screen_Switch, 0xF);
        }
        if (c.kind == 0 && c.frames_before > 0) ASSERT_EQ(Extra_Break, 1);
        akebono_flag = 1;
        // This single move must give everything back and free the slot too, where a panel that
        // runs out takes two more frames.
        move(wk);
        EXPECT_FALSE(effect_slot_taken(slot));
        EXPECT_EQ(plw[0].wu.disp_flag, 1);
        EXPECT_EQ(plw[1].wu.disp_flag, 1);
        EXPECT_EQ(Screen_Switch, 0xF);
        EXPECT_EQ(Extra_Break, 0);
        EXPECT_EQ(sa_pa_flag, 0);
    }
}

TEST_F(SaScreenTest, SixthSuicideEndsTheCountInThatFrame) {
    bg_w.stage = 0;
    Screen_Switch = 0xF;
    ASSERT_EQ(effect_77_init(nullptr, 3), 0);
    WORK* wk = first(4);
    move(wk);
    move(wk);
    ASSERT_EQ(wk->routine_no[0], 3);
    // With more than 20 frames left, the end seen below cannot be the count running out.
    ASSERT_GT(wk->old_rno[0], 20);
    Suicide[6] = 1;
    move(wk);
    EXPECT_EQ(wk->routine_no[0], 4);
    EXPECT_EQ(sa_pa_flag, 0);
    EXPECT_EQ(plw[0].wu.disp_flag, 1);
    EXPECT_EQ(Screen_Switch, 0xF);
}

TEST_F(SaScreenTest, SceneGivesTheStageBackWhenItsFighterMovesOn) {
    WORK* wk = startScene(effect_K8_init, 208, plw[0].wu, 3);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->position_x, -8);
    EXPECT_EQ(wk->position_y, 200);
    EXPECT_EQ(wk->type, 3);
    move(wk);
    EXPECT_EQ(vandel_flag, 1);
    EXPECT_EQ(bg_disp_off, 1);
    EXPECT_EQ(wk->position_z, 67);
    // Makes a vertical setting of the background while the scene is up, so that its end has
    // something to take back; y_sitei_flag shows it below.
    Bg_Y_Sitei(1, 30);
    move(wk);
    Game_pause = 1;  // a change while paused is not seen
    plw[0].wu.char_index = 21;
    move(wk);
    EXPECT_EQ(vandel_flag, 1);
    EXPECT_EQ(wk->routine_no[0], 1);
    Game_pause = 0;
    // The change made during the pause is noticed in the first unpaused frame, and the stage comes
    // back in that same frame.
    move(wk);
    EXPECT_EQ(wk->routine_no[0], 2);
    EXPECT_EQ(vandel_flag, 0);
    EXPECT_EQ(bg_disp_off, 0);
    EXPECT_EQ(y_sitei_flag, 0);
    move(wk);
    EXPECT_EQ(wk->disp_flag, 0);
    move(wk);
    EXPECT_EQ(first(5), nullptr);
}

TEST_F(SaScreenTest, SceneTakesThePaletteItsFrameTypeChoosesEvenWhilePaused) {
    // Gives each of the four palettes its own colour, 0x8100 for 98 up to 0x8103 for 101, so the
    // copied entry tells which palette was taken.
    for (int p = 0; p < 4; ++p) ColorRAM[98 + p][1] = static_cast<u16>(0x8100 + p);
    ASSERT_EQ(effect_K8_init(&plw[0].wu, 0), 0);
    WORK* wk = first(5);
    ASSERT_NE(wk, nullptr);
    move(wk);
    EXPECT_EQ(wk->my_col_code, 2);
    std::vector<int> seen;
    // Four types of four frames each take 16 frames, so 18 are enough to see the loop return to
    // type 0.
    for (int f = 0; f < 18; ++f) {
        move(wk);
        // The type is added to 98 to find the palette, so it has to stay within the four coloured
        // above.
        ASSERT_LT(wk->cg_type, 4);
        EXPECT_EQ(colPalBuffDC[2 * 64 + 1], ColorRAM[98 + wk->cg_type][1]) << f;
        if (seen.empty() || seen.back() != wk->cg_type) seen.push_back(wk->cg_type);
    }
    // Four steps a frame: the loop is back at its first frame.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
    const u8 type = wk->cg_type;
    ColorRAM[98 + type][1] = 0x8777;
    Game_pause = 1;
    // The frame type stands still in the pause, but the palette is copied again, so the new colour
    // arrives.
    move(wk);
    EXPECT_EQ(wk->cg_type, type);
    EXPECT_EQ(colPalBuffDC[2 * 64 + 1], 0x8777);
}

TEST_F(SaScreenTest, CompanionEndsWhenItsFighterLeavesTheAnimationOrItsOwnEnds) {
    struct Case {
        const char* name;
        bool fighter_hit;
        int frames;  // frames before the one that ends it
    };
    // Its animation moves to type 255 in the sixteenth frame, seen in the next.
    const Case cases[] = {{"the fighter is hit", true, 2}, {"its animation ends", false, 16}};
    ColorRAM[54][1] = 0x8123;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // startScene puts the fighter back into the animation, which undoes the hit of the first
        // case.
        WORK* wk = startScene(effect_K9_init, 209, plw[1].wu, 0);
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(wk->position_x, 192);
        EXPECT_EQ(wk->position_y, 72);
        move(wk);
        EXPECT_EQ(wk->disp_flag, 1);
        EXPECT_EQ(wk->my_col_code, 10);
        EXPECT_EQ(colPalBuffDC[10 * 64 + 1], 0x8123);
        EXPECT_EQ(wk->position_z, 32);
        EXPECT_EQ(wk->my_clear_level, 160);
        // The move above was the first frame, so this loop adds frames - 1 more. For the
        // animation's end that makes 16, and the move after them ends the object.
        for (int f = 1; f < c.frames; ++f) {
            move(wk);
            ASSERT_EQ(wk->routine_no[0], 1) << f;
        }
        // In the other case the fighter stays in its animation, so the companion's own end is the
        // only cause left.
        if (c.fighter_hit) plw[1].wu.now_koc = 0;
        move(wk);
        EXPECT_EQ(wk->routine_no[0], 2);
        // The companion is hidden in the very frame that notices the end, and is off the list one
        // frame later.
        EXPECT_EQ(wk->disp_flag, 0);
        move(wk);
        EXPECT_EQ(first(5), nullptr);
    }
}

}  // namespace
