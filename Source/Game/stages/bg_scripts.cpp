/*
 * Runs one background's layers for a step. Each layer is a small state machine: r_no_0 picks its
 * routine, the first call sets origins and spawns props, and later calls move the layer. Routines
 * take no arguments and work on the layer bgw_ptr points at, so that pointer has to be set before
 * each one. Most fights are described by a FightStage record run by run_fight_stage; backgrounds 0
 * and 9 have hand-written entrances, and the two bonus stages share run_bonus. A step ends by
 * computing layer positions and then handing them to the families.
 */
#include "Source/Game/stages/bg_scripts.h"

#include <iterator>

#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/presentation/tally_displays.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/companion_figure.h"
#include "Source/Game/stages/crows_flicker.h"
#include "Source/Game/stages/dragonflies.h"
#include "Source/Game/stages/hittable_object.h"
#include "Source/Game/stages/breakables.h"
#include "Source/Game/stages/ambient_props.h"
#include "Source/Game/stages/quake_hoppers.h"
#include "Source/Game/stages/quake_props.h"
#include "Source/Game/stages/signs_crowd.h"
#include "Source/Game/stages/stage_props.h"
#include "Source/Game/stages/swallow.h"

namespace {

// One whole pixel in the 16.16 positions; as a scroll factor, 0x10000 is 1.0 and 0xC000 is 0.75.
constexpr s32 k1 = 0x10000;
using Step = void (*)();

BG_LAYER& lay() { return *bgw_ptr; }

// Layer n's routine: the step its r_no_0 names.
template <size_t N>
void run_layer(s16 n, const Step (&steps)[N]) {
    bgw_ptr = &bg_w.bgw[n];
    const s16 r = bgw_ptr->r_no_0;
    if (r >= 0 && r < static_cast<s16>(N)) steps[r]();
}

// The layer's camera and anchor on x, the fraction of the camera kept.
void set_x_origin(s16 x) {
    BG_LAYER& l = lay();
    l.pos_x_work = x;
    l.xy[0].disp.pos = x;
    l.old_pos_x = x;
    // Copies the whole 32-bit value, so the working camera gets the same fraction as the camera
    // and not just the same pixel.
    l.wxy[0] = l.xy[0];
    l.zuubun = 0;
}

void set_y_origin(s16 y) {
    BG_LAYER& l = lay();
    l.pos_y_work = y;
    bg_pos_whole(l.xy[1], y);
    bg_pos_whole(l.wxy[1], y);
}

void clear_y() {
    BG_LAYER& l = lay();
    l.r_no_1 = 0;
    l.xy[1].cal = l.wxy[1].cal = 0;
}

// The followers: layers above the scrolling ones that the script moves
// itself, each drawn through its own family.
struct Follower {
    // The layer number doubles as the family number given to sync_fam_set3. The speeds are 16.16
    // factors, and the ceiling fills both y limits.
    s8 layer;
    s32 speed_x, speed_y;
    s16 ceiling;
};

// Advancing r_no_0 makes the next call take the moving path. The speeds are in place on return,
// which background 9 relies on: its demo check runs straight afterwards and multiplies speed_y.
void follower_init(const Follower& f, s16 x0) {
    BG_LAYER& l = lay();
    ++l.r_no_0;
    l.fam_no = f.layer;
    set_x_origin(x0);
    l.pos_y_work = 0;
    l.xy[1].disp.pos = 0;
    l.y_limit = l.y_limit2 = f.ceiling;
    l.speed_x = f.speed_x;
    l.speed_y = f.speed_y;
    sync_fam_set3(l.fam_no);
}

void follower_move() {
    bg_x_move_check();
    bg_y_move_check();
    sync_fam_set3(lay().fam_no);
}

// What sets a fight stage apart from the standard routines.
enum Quirk : u8 {
    // Each quirk is a bit of its own, so a stage can join several, as background 14 does.
    kMiddleStep = 1,   // layers 0 and 1 wait one call before they move
    kClearY = 2,       // both inits clear r_no_1 and the camera's y
    kClearYBase = 4,   // the base's init clears them, layer 0's r_no_1 only
    kYOrigin16 = 8,    // layers 0 and 2 stand 16 up
    kStageShown = 16,  // the base's init ends the entrance
    kOwnFactors2 = 32, // layer 2 scrolls with factors of its own
};

// A null props pointer spawns nothing. The family callback runs last in the step, and only the
// first followers_n entries of followers are used.
struct FightStage {
    s16 x0;
    void (*props1)();  // spawned by the base's init
    void (*props0)();  // spawned by layer 0's init
    void (*family)();
    bool scroll2;  // layer 2 is a scrolling layer moved by the script
    u8 quirks;
    Follower followers[3];
    u8 followers_n;
};

// The stage being run. The init steps have no parameters and read it, so run_fight_stage sets it
// before the first layer.
const FightStage* cur;

void init_common(bool base) {
    BG_LAYER& l = lay();
    ++l.r_no_0;
    set_x_origin(cur->x0);
    if (cur->quirks & kClearY) clear_y();
    if (cur->quirks & kClearYBase) {
        if (base) clear_y();
        else l.r_no_1 = 0;
    }
    // Only layer 0 is raised from here; layer 2 has its own init, which tests the same bit.
    if ((cur->quirks & kYOrigin16) && !base) set_y_origin(16);
}

void init_base() {
    init_common(true);
    if (cur->quirks & kStageShown) bg_app = 0;
    if (cur->props1) cur->props1();
}
void init_l0() {
    init_common(false);
    if (cur->props0) cur->props0();
}
void init_l2() {
    BG_LAYER& l = lay();
    ++l.r_no_0;
    set_x_origin(cur->x0);
    if (cur->quirks & kYOrigin16) set_y_origin(16);
    if (cur->quirks & kOwnFactors2) {
        // 0xA000 is 0.625 and 0xE000 is 0.875, so this layer's x and y factors differ.
        l.speed_x = 0xA000;
        l.speed_y = 0xE000;
        l.y_limit = l.y_limit2 = 240;
    }
}
// Uses up one call just advancing the state: call 1 initialises, call 2 lands here, and call 3 is
// the first to move the layer.
void middle() { ++lay().r_no_0; }

// The index is r_no_0: each init raises it from 0 to 1, which selects the next entry. The last
// entry is the one a layer stays on.
constexpr Step kBase[] = {init_base, bg_base_move_common};
constexpr Step kBase3[] = {init_base, middle, bg_base_move_common};
constexpr Step kL0[] = {init_l0, bg_move_common};
constexpr Step kL03[] = {init_l0, middle, bg_move_common};
constexpr Step kL2[] = {init_l2, bg_move_common};

// Followers are not run through a step table: state 0 initialises and any other state moves. The
// pointer must be set first, as both paths reach the layer through lay().
void run_followers() {
    for (u8 i = 0; i < cur->followers_n; ++i) {
        const Follower& f = cur->followers[i];
        bgw_ptr = &bg_w.bgw[f.layer];
        if (bgw_ptr->r_no_0 == 0) follower_init(f, cur->x0);
        else follower_move();
    }
}

// After the layers: the zoom, the layers' positions, the families.
void end_fight_step(void (*family)()) {
    zoom_ud_check();
    bg_pos_hosei2();
    family();
}

// The base runs ahead of layer 0, so on the first call the base's props spawn before layer 0's.
// Both layers use the same kind of table, which keeps them in the same state as they start.
void run_fight_stage(const FightStage& s) {
    cur = &s;
    const bool three = s.quirks & kMiddleStep;
    if (three) {
        run_layer(1, kBase3);
        run_layer(0, kL03);
    } else {
        run_layer(1, kBase);
        run_layer(0, kL0);
    }
    if (s.scroll2) run_layer(2, kL2);
    run_followers();
    end_fight_step(s.family);
}

// Props of each background, in the order its init spawns them.
void props_bg01() {
    effect_07_init();
    effect_05_init();
    effect_06_init();
    effect_11_init();
}
void props_bg02() {
    effect_06_init();
    effect_78_init();
}
void props_bg03() {
    effect_05_init();
    effect_06_init();
    effect_71_init();
    effect_L2_init();
}
void props_bg04() {
    effect_12_init(1);
    effect_06_init();
    effect_44_init(3);
    effect_53_init();
}
void props_bg05() {
    effect_05_init();
    effect_06_init();
}
void props_bg06() {
    effect_05_init();
    effect_60_init(0);
    effect_60_init(1);
    effect_44_init(1);
    effect_24_init();
}
void props_bg07() {
    effect_06_init();
    effect_94_init(3);
    effect_J8_init();
}
void props_bg08() {
    effect_05_init();
    effect_06_init();
    effect_44_init(0);
    effect_21_init(0);
}
void props_bg10() {
    effect_05_init();
    effect_06_init();
    effect_44_init(5);
}
// Spawned from layer 0's init, so on the stage's first call it comes after the base's three props.
void props_bg10_l0() { effect_29_init(); }
void props_bg12() {
    effect_05_init();
    effect_06_init();
    effect_55_init();
    effect_12_init(2);
}
void props_bg13() { effect_05_init(); }
void props_bg14() {
    effect_06_init();
    effect_12_init(0);
}
void props_bg15() {
    effect_05_init();
    effect_12_init(5);
    effect_06_init();
    effect_44_init(8);
    effect_25_init(0);
    effect_94_init(0);
    effect_94_init(1);
    effect_I4_init();
    effect_85_init();
}
void props_bg16() {
    effect_05_init();
    effect_06_init();
    effect_44_init(2);
    effect_19_init();
    effect_94_init(2);
}
void props_bg18() {
    effect_05_init();
    effect_06_init();
    effect_22_init();
    effect_44_init(4);
}
void props_bg19() {
    effect_05_init();
    effect_06_init();
    effect_L4_init();
    effect_44_init(6);
    effect_12_init(3);
}

// 9 and 12 share the followers.
constexpr Follower kFollowers09[] = {{2, 0xC000, k1, 240}, {6, 0x9000, k1, 240}, {5, 0x12000, k1, 240}};

constexpr FightStage kBG010{512, nullptr, props_bg01, Bg_Family_Set, false, 0, {{2, 0xB000, 0xE000, 240}}, 1};
// Layers are named one by one because only layer 0 takes the scroll raised by 8; the base and
// layer 2 go over unraised.
constexpr FightStage kBG020{512, props_bg02, nullptr, [] {
                                Bg_Family_Set_appoint(1);
                                Bg_Family_Set_2_appoint(0);
                                Bg_Family_Set_appoint(2);
                            },
                            true, 0, {{5, 0xE000, 0xE000, 240}}, 1};
constexpr FightStage kBG030{512, props_bg03, nullptr, Bg_Family_Set, false, 0, {}, 0};
constexpr FightStage kBG040{512, nullptr, props_bg04, Bg_Family_Set_2, false, kMiddleStep, {}, 0};
constexpr FightStage kBG050{512, props_bg05, nullptr, Bg_Family_Set, false, 0, {{2, 0xE000, 0xE000, 240}}, 1};
constexpr FightStage kBG060{512, props_bg06, nullptr, Bg_Family_Set, false, kClearY, {{2, 0x10800, k1, 240}}, 1};
constexpr FightStage kBG070{512, props_bg07, nullptr, Bg_Family_Set, true, kYOrigin16, {{5, 0xE000, 0xF800, 192}}, 1};
constexpr FightStage kBG080{512,
                            props_bg08,
                            nullptr,
                            Bg_Family_Set,
                            false,
                            0,
                            {{2, 0xC000, 0xFC00, 240}, {5, 0xB000, 0xFC00, 240}, {6, 0x7000, 0xF100, 240}},
                            3};
constexpr FightStage kBG100{512, props_bg10, props_bg10_l0, Bg_Family_Set, false, kClearYBase, {}, 0};
constexpr FightStage kBG120{512,
                            props_bg12,
                            nullptr,
                            Bg_Family_Set,
                            false,
                            0,
                            {kFollowers09[0], kFollowers09[1], kFollowers09[2]},
                            3};
constexpr FightStage kBG130{512, props_bg13, nullptr, Bg_Family_Set, false, 0, {{2, 0xE000, 0xE000, 208}}, 1};
constexpr FightStage kBG140{512, props_bg14, nullptr, Bg_Family_Set, true, kStageShown | kOwnFactors2, {}, 0};
constexpr FightStage kBG150{512, props_bg15, nullptr, Bg_Family_Set, false, 0, {{2, 0xF000, 0xF000, 240}}, 1};
constexpr FightStage kBG160{512, props_bg16, nullptr, Bg_Family_Set, false, 0, {{2, 0x12000, k1, 240}}, 1};
constexpr FightStage kBG180{512, props_bg18, nullptr, Bg_Family_Set, false, 0, {{2, 0xE000, 0xE000, 240}}, 1};
// This stage starts 48 pixels left of the 512 the other records use, and its follower takes the
// same origin.
constexpr FightStage kBG190{464, props_bg19, nullptr, Bg_Family_Set, false, 0, {{2, 0xD000, 0xE000, 240}}, 1};

// Background 0: the boss's stage pans its layers in while the boss's
// opening ceremony plays.
constexpr s16 kBossX = 464;

// Moves the camera off its origin, scaled by the layer's own speed, so set_x_origin has to come
// first. At speed 0x10000 the start is 464 - 192 = 272 with u_line 1, or 464 + 224 = 688 with
// u_line 0. The unsigned arithmetic lets the sum wrap without signed overflow.
void pan_prepare() {
    BG_LAYER& l = lay();
    if (plw[0].player_number != 0) {
        l.u_line = 1;
        l.xy[0].cal = static_cast<s32>(static_cast<u32>(l.xy[0].cal) - 192u * static_cast<u32>(l.speed_x));
    } else {
        l.u_line = 0;
        l.xy[0].cal = static_cast<s32>(static_cast<u32>(l.xy[0].cal) + 224u * static_cast<u32>(l.speed_x));
    }
    l.wxy[0] = l.xy[0];
}

void bg0001_init00() {
    ++lay().r_no_0;
    set_x_origin(kBossX);
    // Decided once here, by the base, and read by layer 0's init later in the same step; with
    // layer 0 first, it would act on an old value.
    Torv_Appear_Flag = torv_appear_check();
    if (Torv_Appear_Flag == 0) {
        make_texcash_work(16);
        setup_TORV_Opening_Ceremony();
    }
    effect_06_init();
    effect_44_init(7);
    effect_60_init(2);
    // State 2 skips the pan and goes straight to normal movement from the origin; otherwise the
    // layer stays in state 1 with its camera displaced.
    if (Torv_Appear_Flag != 0) lay().r_no_0 = 2;
    else pan_prepare();
}

void bg0000_init00() {
    ++lay().r_no_0;
    set_x_origin(kBossX);
    if (Torv_Appear_Flag != 0) {
        lay().r_no_0 = 2;
        bg_app = 0;
    } else {
        bg_app = 1;
        pan_prepare();
    }
}

// Each layer runs its own copy of this sequence in r_no_1: one call to load the counter, 30 to
// count it down, then the pan, and a last call that leaves for state 2. The pan adds speed_x per
// call, so the distance set by pan_prepare takes about the same number of calls at any speed.
void bg0000_demo() {
    BG_LAYER& l = lay();
    switch (l.r_no_1) {
        case 0:
            l.free = 30;
            l.r_no_1 = 1;
            break;
        case 1:
            if (--l.free <= 0) l.r_no_1 = 2;
            break;
        case 2: {
            bool done;
            if (l.u_line == 1) {
                l.wxy[0].cal = static_cast<s32>(static_cast<u32>(l.wxy[0].cal) + static_cast<u32>(l.speed_x));
                // The pan runs just past the target before it stops: rightwards it ends at 465 or
                // more, leftwards at 463 or less. From 272 at one pixel a call that is 193 calls.
                done = l.wxy[0].disp.pos >= kBossX + 1;
            } else {
                l.wxy[0].cal = static_cast<s32>(static_cast<u32>(l.wxy[0].cal) - static_cast<u32>(l.speed_x));
                done = l.wxy[0].disp.pos < kBossX;
            }
            if (done) {
                // Puts the overshoot back to 464. Until now only the working camera moved, and xy
                // kept its starting value; here the two meet again, so normal movement begins from
                // equal cameras.
                bg_pos_whole(l.wxy[0], kBossX);
                l.xy[0] = l.wxy[0];
                l.old_pos_x = kBossX;
                l.r_no_1 = 3;
            }
            break;
        }
        default:
            bg_app = 0;
            l.r_no_0 = 2;
            break;
    }
}

// Background 9: the layers come down with character 9's entrance and go
// up with that character's special victory pose.
constexpr s16 kRiser = 9;

// Sets r_no_0 outright, overriding any advance made by the init. Without character 9 the layer
// goes straight to movement; with it, the layer is lifted by 192 times speed_y, which is 192
// pixels at 0x10000 and 168 at 0xE000. The layer's speed_y must be set before this.
void bg090_demo_check() {
    BG_LAYER& l = lay();
    if (plw[0].player_number != kRiser && plw[1].player_number != kRiser) {
        l.r_no_0 = 2;
        return;
    }
    l.r_no_0 = 1;
    l.xy[1].cal = l.wxy[1].cal = static_cast<s32>(192u * static_cast<u32>(l.speed_y));
}

// Stays frozen while EXE_flag or Game_pause is set. The layer waits for the entrance to release
// it, comes down, then waits again for Appear_end to reach 2 before normal movement starts.
void demo90_base() {
    if (EXE_flag || Game_pause) return;
    BG_LAYER& l = lay();
    switch (l.r_no_1) {
        case 0: {
            s16 side;
            // With character 9 on both sides, Appear_hv[0] picks whose entrance to wait for;
            // otherwise it is the side that has the character.
            if (plw[0].player_number == kRiser && plw[1].player_number == kRiser) side = Appear_hv[0] ? 1 : 0;
            else side = plw[0].player_number == kRiser ? 0 : 1;
            if (Appear_free[side]) l.r_no_1 = 1;
            break;
        }
        case 1: {
            // The drop is scaled like the lift, so layers of different speeds land together: at
            // 0x10000, 192 pixels at 10 a call leaves 2 after 19 calls, and call 20 goes to -8 and
            // is set to 0.
            const u32 d = 10u * static_cast<u32>(l.speed_y);
            l.xy[1].cal = static_cast<s32>(static_cast<u32>(l.xy[1].cal) - d);
            l.wxy[1].cal = static_cast<s32>(static_cast<u32>(l.wxy[1].cal) - d);
            if (l.xy[1].disp.pos <= 0) {
                l.xy[1].cal = l.wxy[1].cal = 0;
                l.r_no_1 = 2;
            }
            break;
        }
        default:
            if (Appear_end == 2) {
                ++l.r_no_0;
                // The victory rise uses r_no_1 as its own done mark and runs only while the base's
                // is 0, so leaving 2 here would keep it from starting.
                l.r_no_1 = 0;
                l.xy[1].cal = l.wxy[1].cal = 0;
            }
            break;
    }
}

bool rise_held() { return EXE_flag || Game_pause; }

// Lifts the base by a fixed 10 pixels a call, not scaled by speed_y. From 0 it reaches 180 on call
// 18, passes the 177 test, and sets win_sp_flag to 3, which stops the other layers too.
void jijii_win_bg() {
    BG_LAYER& l = lay();
    if (rise_held() || l.r_no_1 != 0) return;
    if (win_sp_flag != 2) return;
    l.xy[1].cal = static_cast<s32>(static_cast<u32>(l.xy[1].cal) + (10u << 16));
    l.wxy[1].cal = static_cast<s32>(static_cast<u32>(l.wxy[1].cal) + (10u << 16));
    if (l.xy[1].disp.pos >= 177) {
        l.r_no_1 = 1;
        win_sp_flag = 3;
    }
}

// Tests the base's r_no_1 and not its own layer's, so the base must run first in the step; once
// the base is done, this layer no longer moves.
void jijii_win_bg2() {
    BG_LAYER& l = lay();
    if (rise_held() || bg_w.bgw[1].r_no_1 != 0 || win_sp_flag != 2) return;
    const u32 d = 10u * static_cast<u32>(l.speed_y);
    l.xy[1].cal = static_cast<s32>(static_cast<u32>(l.xy[1].cal) + d);
    l.wxy[1].cal = static_cast<s32>(static_cast<u32>(l.wxy[1].cal) + d);
}

// There is no advance of r_no_0 here, unlike in the other inits: the demo check at the end picks
// state 1 or 2 itself.
void bg0902_init00() {
    set_x_origin(512);
    effect_05_init();
    effect_06_init();
    effect_68_init();
    bg090_demo_check();
}
void bg0901_init00() {
    set_x_origin(512);
    bg090_demo_check();
}

// Bonus stages: the layers' start follows the human's side.
struct BonusLayer {
    s16 anchor[2], start[2];  // by Player_id
};

void bonus_origin(const BonusLayer& b) {
    BG_LAYER& l = lay();
    ++l.r_no_0;
    const s16 side = Player_id == 0 ? 0 : 1;
    const s16 x = b.start[side];
    l.pos_x_work = b.anchor[side];
    l.xy[0].disp.pos = x;
    l.old_pos_x = x;
    l.wxy[0] = l.xy[0];
    l.zuubun = 0;
}

void bonus_base_move() {
    bg_base_x_move_check();
    bg_base_y_move_check();
}
// Keeps layer 2 where its init put it while still giving the table a second state.
void bonus_still() {}

void run_bonus(const Step (&l1)[2], const Step (&l0)[2], const Step (&l2)[2]) {
    run_layer(1, l1);
    run_layer(0, l0);
    run_layer(2, l2);
    // Layer 2 gets its position, without the shake, and its records by number. The two calls after
    // that cover just the layers below bg_w.scno.
    bg_pos_hosei_sub3(2);
    Bg_Family_Set_appoint(2);
    bg_pos_hosei2();
    Bg_Family_Set();
}

}  // namespace

void BG000() {
    static constexpr Step l1[] = {bg0001_init00, bg0000_demo, bg_base_move_common};
    static constexpr Step l0[] = {bg0000_init00, bg0000_demo, bg_move_common};
    run_layer(1, l1);
    run_layer(0, l0);
    end_fight_step(Bg_Family_Set);
}

void BG010() { run_fight_stage(kBG010); }
void BG020() { run_fight_stage(kBG020); }
void BG030() { run_fight_stage(kBG030); }
void BG040() { run_fight_stage(kBG040); }
void BG050() { run_fight_stage(kBG050); }
void BG060() { run_fight_stage(kBG060); }
void BG070() { run_fight_stage(kBG070); }
void BG080() { run_fight_stage(kBG080); }

void BG090() {
    static constexpr Step l1[] = {bg0902_init00, demo90_base, bg_base_move_common};
    static constexpr Step l0[] = {bg0901_init00, demo90_base, bg_move_common};
    // Read before any layer runs, so the whole step follows one path even when the base changes
    // the flag from 2 to 3. As 3 is also non-zero, later steps keep to this path and the normal
    // movement stays off.
    const bool rising = win_sp_flag != 0;
    if (rising) {
        bgw_ptr = &bg_w.bgw[1];
        jijii_win_bg();
        bgw_ptr = &bg_w.bgw[0];
        jijii_win_bg2();
    } else {
        run_layer(1, l1);
        run_layer(0, l0);
    }
    // The followers go through the same three states as layers 0 and 1: set up, entrance,
    // movement. While rising, their families still have to be synchronised on every call, since
    // the rise changes only the cameras.
    for (const Follower& f : kFollowers09) {
        bgw_ptr = &bg_w.bgw[f.layer];
        BG_LAYER& l = lay();
        if (rising) {
            jijii_win_bg2();
            sync_fam_set3(l.fam_no);
            continue;
        }
        switch (l.r_no_0) {
            case 0:
                follower_init(f, 512);
                // Replaces the state follower_init has just set and lifts the layer using the
                // speed_y it has just stored, so these two calls cannot be swapped.
                bg090_demo_check();
                break;
            case 1:
                demo90_base();
                sync_fam_set3(l.fam_no);
                break;
            default:
                follower_move();
                break;
        }
    }
    end_fight_step(Bg_Family_Set);
}

void BG100() { run_fight_stage(kBG100); }
void BG120() { run_fight_stage(kBG120); }
void BG130() { run_fight_stage(kBG130); }
void BG140() { run_fight_stage(kBG140); }
void BG150() { run_fight_stage(kBG150); }
void BG160() { run_fight_stage(kBG160); }
void BG180() { run_fight_stage(kBG180); }
void BG190() { run_fight_stage(kBG190); }

void Bonus_bg() {
    // Layer 0 is the base here; layer 1 runs first and follows the base's
    // last step.
    static constexpr BonusLayer o0{{453, 521}, {453, 521}}, o1{{453, 521}, {453, 521}}, o2{{452, 525}, {452, 525}};
    static constexpr Step l1[] = {[] { bonus_origin(o1); }, bg_move_common};
    static constexpr Step l0[] = {[] {
                                      bonus_origin(o0);
                                      bg_app = 0;
                                      effect_05_init();
                                  },
                                  bonus_base_move};
    static constexpr Step l2[] = {[] { bonus_origin(o2); }, bonus_still};
    run_bonus(l1, l0, l2);
}

void Bonus_bg2() {
    // Only the starts depend on the side: layer 1 is anchored at 512 but begins at 547 for
    // Player_id 0 and at 491 otherwise. Layer 2 begins at 512 for both.
    static constexpr BonusLayer o1{{512, 512}, {547, 491}}, o0{{512, 512}, {529, 501}}, o2{{512, 512}, {512, 512}};
    static constexpr Step l1[] = {[] {
                                      bonus_origin(o1);
                                      bg_app = 0;
                                      effect_05_init();
                                      effect_12_init(4);
                                      // The first scenery picture shows the
                                      // computer's variant.
                                      effect_35_init(2, plw[0].wu.operator_ == 0 ? 1 : 0);
                                      effect_35_init(12, 2);
                                      effect_35_init(18, 3);
                                      effect_35_init(2, 4);
                                  },
                                  bonus_base_move};
    static constexpr Step l0[] = {[] { bonus_origin(o0); }, bg_move_common};
    static constexpr Step l2[] = {[] { bonus_origin(o2); }, bonus_still};
    run_bonus(l1, l0, l2);
}

// Indexed directly by background number, so the caller has to keep the index within 0 to 21.
// Entries 20 and 21 are the bonus stages.
void (*const ta_move_tbl[22])() = {BG000, BG010, BG020, BG030, BG040, BG050, BG060, BG070,
                                   BG080, BG090, BG100, BG010, BG120, BG130, BG140, BG150,
                                   BG160, BG180, BG180, BG190, Bonus_bg, Bonus_bg2};
