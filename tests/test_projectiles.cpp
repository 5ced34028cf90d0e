// Projectiles (effect 13): the spawn and set-up from a row, the common
// frame, the hit step and the kinds of the standard cycle, and hits and
// clashes through the real hit judgement.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/tama_data.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/plw_combo.h"
#include "Source/Game/rules/rules.h"
#include "hit_boxes.h"
#include "projectile_fixture.h"
#include "records_fixture.h"
#include "struck_opponent.h"

namespace {

using Projectiles = ProjectileTest;

// Spawn and set-up are separate steps: shoot() fills the fields copied from the owner, and the
// first frame() then overwrites some of them from the row. my_family shows the order, being 5
// after the spawn and 2 after the set-up, so the owner's values have to be checked before that
// frame.
TEST_F(Projectiles, TheSpawnCopiesTheOwnerAndTheSetUpTheRow) {
    PLW& p = plw[0];
    p.wu.weight_level = 2;
    p.wu.my_family = 5;
    p.wu.operator_ = 1;
    p.wu.routine_no[1] = 4;
    p.tk_dageki = 3;
    p.tk_nage = 4;
    p.tk_kizetsu = 6;
    p.metamorphose = 1;
    xy_set_pos(p.wu.xyz[1], 10);
    WORK* wk = shoot(3);
    ASSERT_NE(wk, nullptr);
    EFF_WORK& e = eff(wk);
    EXPECT_EQ(wk->id, 13);
    EXPECT_EQ(wk->type, 3);
    EXPECT_EQ(p.wu.shell_ix[0], wk->myself);
    EXPECT_EQ(wk->my_effadrs, &tama_data[3]);
    EXPECT_EQ(wk->old_rno[7], 0x2000);
    EXPECT_EQ(wk->rl_waza, 2);
    EXPECT_EQ(wk->operator_, 1);
    EXPECT_EQ(wk->weight_level, 2);
    EXPECT_EQ(wk->my_family, 5);
    EXPECT_EQ(e.my_master, &p.wu);
    EXPECT_EQ(e.master_id, 0);
    EXPECT_EQ(e.master_work_id, 1);
    EXPECT_EQ(e.master_player, 5);
    // The first three are tk_dageki, tk_nage and tk_kizetsu in that order. The last is 4 again,
    // the value set in routine_no[1].
    const s16 ups[4] = {3, 4, 6, 4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(wk->olc_work_ix[i], ups[i]);
    EXPECT_EQ(wk->floor, 1);
    frame();  // the set-up: set 11's family and priority, then the row
    EXPECT_EQ(wk->routine_no[0], 1);
    EXPECT_EQ(wk->my_family, 2);
    EXPECT_EQ(wk->position_z, 28);
    EXPECT_EQ(wk->my_mts, 14);
    EXPECT_EQ(wk->work_id, 4);
    EXPECT_EQ(wk->charset_id, 0);
    EXPECT_EQ(wk->vital_new, 640);
    EXPECT_EQ(wk->dir_timer, 999);
    EXPECT_EQ(wk->original_vitality, 29);
    EXPECT_EQ(wk->disp_flag, 1);
    EXPECT_EQ(wk->my_col_code, tcct[17]);
    EXPECT_EQ(wk->kage_flag, 1);
    EXPECT_EQ(wk->kage_char, 9);
    EXPECT_EQ(wk->kage_prio, 71);
    EXPECT_EQ(X(wk), 264);  // facing right: x - hos_x
    EXPECT_EQ(Y(wk), 76);
    EXPECT_EQ(wk->char_index, 74);
    // Speeds and positions are 16.16 fixed point: 1920 << 8 is 491520, and 491520 / 65536 is 7.5
    // pixels. One frame from 264 gives 271.5, which reads back as 271.
    EXPECT_EQ(wk->mvxy.a[0].sp, 1920 << 8);
    // The set-up still leaves the row's own class here. The change to 0x80 comes with the first
    // running frame, so both values are checked, one frame apart.
    EXPECT_EQ(wk->at_koa, 16);
    frame();  // the transformed owner's projectile attacks as class 0x80
    EXPECT_EQ(wk->at_koa, 0x80);
    EXPECT_NE(wk->kind_of_waza & 0x20, 0);
    EXPECT_EQ(X(wk), 264 + 7);  // 7.5 pixels a frame
}

// For character 0 with rl_flag 1 the requested row is raised by one before the range is tested.
// Row 241 becomes 242, the last one, while 242 becomes 243 and is refused; character 5 can still
// take 242 itself.
TEST_F(Projectiles, CharacterZeroFacingRightTakesTheNextRowAndRowsPastTheTableMakeNothing) {
    const struct {
        s16 character;
        s8 rl;
        s16 row;
        s32 taken;  // the row taken, -1 none
    } cases[] = {
        {0, 1, 0, 1}, {0, 0, 0, 0}, {5, 1, 0, 0}, {0, 1, 241, 242}, {0, 1, 242, -1}, {5, 0, 242, 242}, {5, 0, 255, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.character << " " << int(c.rl) << " " << c.row);
        // The pool and the owner's list start afresh in each case, so a refused row can be checked
        // against a completely free pool and an empty first list entry.
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        plw[0].player_number = c.character;
        plw[0].wu.rl_flag = c.rl;
        WORK* wk = shoot(c.row);
        if (c.taken < 0) {
            EXPECT_EQ(wk, nullptr);
            // A refused row must not cost a slot: the free count is back at the full pool size and
            // the owner lists nothing.
            EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
            EXPECT_EQ(plw[0].wu.shell_ix[0], -1);
        } else {
            ASSERT_NE(wk, nullptr);
            EXPECT_EQ(wk->type, c.taken);
        }
    }
    // The number logged is 243, not the 242 asked for, which shows that the check is made on the
    // row after the shift.
    EXPECT_NE(log().find("data error: projectile row 243 is outside 0-242"), std::string::npos) << log();
}

TEST_F(Projectiles, AFullPoolMakesNothingAndLeavesTheOwnersList) {
    // Pulls until the pool answers with a negative index, so the spawn below finds no slot.
    while (pull_effect_work(4) >= 0) {
    }
    EXPECT_EQ(shoot(0), nullptr);
    for (s16 s : plw[0].wu.shell_ix) EXPECT_EQ(s, -1);
}

// An effect owner lends its side and character; nothing past its WORK is
// read as a fighter's record, and the projectile leaves only that work's
// list while the slot still holds it.
TEST_F(Projectiles, AnEffectOwnerLendsItsSideAndNoFighterRecord) {
    WORK* owner = effect_work(pull_effect_work(3));
    // Fills what follows the WORK with a nonzero pattern. If the spawn read a fighter's fields
    // from there, olc_work_ix and floor would come out nonzero instead of the zeros expected
    // below. The fill comes before the master fields are set, as it could otherwise overwrite
    // them.
    std::memset(reinterpret_cast<u8*>(owner) + sizeof(WORK), 0x5A, kEffectWorkBytes - sizeof(WORK));
    owner->be_flag = 1;
    owner->id = 88;  // a number that does nothing
    owner->work_id = 16;
    EFF_WORK& o = eff(owner);
    o.master_id = 1;
    o.master_work_id = 1;
    o.master_player = 7;
    clear_my_shell_ix(owner);
    WORK* wk = shootFrom(owner, 12);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->type, 12);
    EXPECT_EQ(eff(wk).master_id, 1);
    EXPECT_EQ(eff(wk).master_player, 7);
    for (s16 v : wk->olc_work_ix) EXPECT_EQ(v, 0);
    EXPECT_EQ(wk->floor, 0);
    frame();
    EXPECT_EQ(wk->my_col_code, tcct[3]);  // the second side's colour
    EXPECT_EQ(wk->blink_timing, 1);
    // The owner ends and its slot is taken by another work that lists the
    // projectile's slot by chance.
    const s16 slot = owner->myself;
    push_effect_work(owner);
    WORK* other = effect_work(pull_effect_work(4));
    // The test depends on the freed slot being the next one handed out. Otherwise the projectile's
    // link to its owner would not point at the new work at all.
    ASSERT_EQ(other->myself, slot);
    clear_my_shell_ix(other);
    other->shell_ix[0] = wk->myself;
    Suicide[6] = 1;
    // Three frames take the projectile through its whole ending, including the step that leaves
    // the owner's list. The new work's entry has to survive that step although it holds the same
    // slot number.
    frame(3);
    EXPECT_EQ(other->shell_ix[0], wk->myself);
    EXPECT_TRUE(listed(13).empty());
}

TEST_F(Projectiles, TheSetUpsOwnColoursShadowsAndKinds) {
    const struct {
        const char* name;
        s16 row, side;
        std::function<void(WORK*)> check;
    } cases[] = {
        {"colour 0 keeps the owner's", 168, 1, [](WORK* w) { EXPECT_EQ(w->my_col_code, 0x2010); }},
        {"shadow row past the table", 81, 0, [](WORK* w) { EXPECT_EQ(w->kage_flag, 0); }},
        {"kind 7 a step in front", 123, 0, [](WORK* w) { EXPECT_EQ(w->position_z, 30); }},
        {"kind 11 at twice the size", 159, 0,
         [](WORK* w) {
             EXPECT_EQ(w->next_z, 71);
             EXPECT_EQ(w->my_mr_flag, 1);
             EXPECT_EQ(w->my_mr.x, 127);
             EXPECT_EQ(w->my_mr.y, 127);
         }},
        {"kind 10 faces as the owner's move did", 222, 0, [](WORK* w) { EXPECT_EQ(w->rl_flag, 0); }},
    };
    // Row 222's projectile takes its facing from this field, so 0 here is what gives its rl_flag
    // of 0.
    plw[0].wu.rl_waza = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WORK* wk = ready(c.row, c.side);
        ASSERT_NE(wk, nullptr);
        c.check(wk);
    }
}

// --- The common frame ---

TEST_F(Projectiles, TheEndTestEndsTheFrameAndTheProjectileLeavesItsOwnersList) {
    // There are two ways to be told to end, the shared Suicide[6] flag and the work's own dead_f,
    // and both must lead through the same steps.
    for (int told = 0; told < 2; ++told) {
        SCOPED_TRACE(told ? "dead_f" : "Suicide[6]");
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        WORK* wk = ready(0);
        const s16 x = X(wk);
        if (told) wk->dead_f = 1;
        else Suicide[6] = 1;
        // Ending takes three frames: the first hides the work and sets routine 2, the second
        // removes it from the owner's list, and the third gives the slot back. The owner therefore
        // still lists a hidden projectile for one frame.
        frame();
        EXPECT_EQ(X(wk), x);  // neither moved
        EXPECT_EQ(hpq_in, 0);  // nor queued
        EXPECT_EQ(wk->disp_flag, 0);
        EXPECT_EQ(wk->routine_no[0], 2);
        EXPECT_EQ(plw[0].wu.shell_ix[0], wk->myself);
        frame();
        EXPECT_EQ(plw[0].wu.shell_ix[0], -1);
        frame();
        EXPECT_TRUE(listed(13).empty());
        // The flag is global. Left set, it would end the second pass's projectile by itself and
        // dead_f would not be tested.
        Suicide[6] = 0;
    }
}

TEST_F(Projectiles, FramesTheSlowMotionOrAPauseSkipStillShakeDrawAndQueue) {
    for (int paused = 0; paused < 2; ++paused) {
        SCOPED_TRACE(paused ? "pause" : "slow motion");
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        WORK* wk = ready(0);
        const s16 x = X(wk);
        // A negative hit stop is one not yet begun. The skipped frame turns -3 into 3 without
        // counting it down, while the quake does count, from 2 to 1.
        wk->hit_stop = -3;
        wk->hit_quake = 2;
        if (paused) Game_pause = 1;
        else EXE_flag = 1;
        frame();
        EXPECT_EQ(X(wk), x);
        EXPECT_EQ(wk->hit_stop, 3);
        EXPECT_EQ(wk->hit_quake, 1);
        // The shake is an offset added to the drawn position alone. The true position stays at x,
        // so shaking cannot make the projectile drift.
        EXPECT_EQ(wk->position_x, x + wk->next_x);
        EXPECT_NE(wk->next_x, 0);
        // A projectile that stands still must still be in the hit queue, or attacks could not meet
        // it during a pause or slow motion.
        ASSERT_EQ(hpq_in, 1);
        EXPECT_EQ(q_hit_push[0], wk);
        Game_pause = 0;
        EXE_flag = 0;
        frame(4);  // three frames of hit stop, then on
        EXPECT_GT(X(wk), x);
    }
}

// The limits themselves are inside: 256 passes and 257 fails. The x test ignores height, so 900
// passes. The third test is lopsided in y, reaching 512 above the camera but only 288 below.
TEST_F(Projectiles, RangeCountsFromTheCameraCentre) {
    const struct {
        s32 (*test)(WORK*);
        s16 dx, y;
        s32 out;
    } cases[] = {
        {screen_x_range_check, 256, 0, 0},   {screen_x_range_check, 257, 0, 1},  {screen_x_range_check, -256, 0, 0},
        {screen_x_range_check, -257, 0, 1},  {screen_x_range_check, 0, 900, 0},  {screen_range_check, 256, 288, 0},
        {screen_range_check, -257, 0, 1},    {screen_range_check, 0, 289, 1},    {tama15_screen_check, 512, 512, 0},
        {tama15_screen_check, -513, 0, 1},   {tama15_screen_check, 0, 513, 1},   {tama15_screen_check, 0, -288, 0},
        {tama15_screen_check, 0, -289, 1},
    };
    // With the camera's y at 40 instead of 0, a test that measured from the world's origin would
    // give wrong answers at the y limits.
    bg_w.bgw[1].xy[1].disp.pos = 40;
    WORK wk{};
    for (const auto& c : cases) {
        xy_set_pos(wk.xyz[0], static_cast<s16>(kCentre + c.dx));
        xy_set_pos(wk.xyz[1], static_cast<s16>(40 + c.y));
        EXPECT_EQ(c.test(&wk), c.out) << c.dx << " " << c.y;
    }
    // A projectile flying past the range fades out, slowed to a quarter.
    WORK* p = ready(0);
    // Row 0 flies 1152 << 8, or 4.5 pixels a frame, so one move carries it from 253 to at least
    // 257 and just over the limit of 256.
    xy_set_pos(p->xyz[0], kCentre + 253);
    frame();
    EXPECT_EQ(phase(p), kTamaVanishing);
    EXPECT_EQ(p->char_index, 1);
    EXPECT_EQ(p->mvxy.a[0].sp, (1152 << 8) / 4);
}

// --- The hit step ---

TEST_F(Projectiles, DurabilityDecidesWhetherAHitBreaksItAndTheAnimationTellsTheHit) {
    const struct {
        const char* name;
        s16 row;
        // The low byte holds the result against a fighter, the high byte the result against
        // another projectile. So 0x0100 is a clash, and 0x0001 and 0x0010 are a hit and a guard.
        u16 hf;
        s16 damage;
        bool struck;  // a fighter's attack met it: the rules set the phase
        s16 vital;    // left
        s16 anim;     // the vanishing's or the spark's
        bool breaks;
    } cases[] = {
        {"384 hit once", 0, 0x0001, 256, false, 128, 2, true},
        {"640 hit once", 3, 0x0002, 256, false, 384, 76, false},
        {"640 guarded", 3, 0x0010, 256, false, 384, 77, false},
        {"384 parried", 0, 0x0040, 256, false, 128, 3, true},
        {"384 in a clash", 0, 0x0100, 384, false, 0, 4, true},
        {"384 struck by a fighter", 0, 0, 256, true, 128, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        WORK* wk = ready(c.row);
        wk->hf.hit_flag = c.hf;
        wk->dm_vital = c.damage;
        wk->hit_quake = 5;
        wk->hit_stop = c.struck ? 6 : 0;
        // No hit flag is set in this case, so the phase alone has to send the projectile into the
        // hit step.
        if (c.struck) wk->routine_no[1] = kTamaHit;
        // Read before the frame, because a survivor's spark must appear where the contact was.
        const s16 x = X(wk), y = Y(wk);
        frame();
        EXPECT_EQ(wk->vital_new, c.vital);
        EXPECT_EQ(wk->dm_vital, 0);
        EXPECT_EQ(wk->hf.hit_flag, 0);
        EXPECT_EQ(wk->hit_quake, 0);
        const std::vector<WORK*> sparks = listed(96);
        // A broken projectile shows the contact with its own vanishing animation and makes no
        // spark. One that survives keeps flying and leaves the picture to a single separate
        // effect.
        if (c.breaks) {
            EXPECT_EQ(phase(wk), kTamaVanishing);
            EXPECT_EQ(mode(wk), kTamaInPlace);
            EXPECT_EQ(wk->char_index, c.anim);
            EXPECT_EQ(wk->kage_flag, 0);
            EXPECT_EQ(wk->hit_stop, 0);
            EXPECT_TRUE(sparks.empty());
        } else {
            EXPECT_EQ(phase(wk), kTamaFlight);
            ASSERT_EQ(sparks.size(), 1u);
            EXPECT_EQ(sparks[0]->char_index, c.anim);
            EXPECT_EQ(sparks[0]->position_x, x);
            EXPECT_EQ(sparks[0]->position_y, y);
        }
    }
}

TEST_F(Projectiles, AReflectedProjectileTurnsAndMayHitItsThrower) {
    WORK* wk = ready(3);  // 640: it survives the reflector's 128
    HitBoxes b;
    WORK& thrower = plw[0].wu;
    attachBoxes(thrower, b, 0, 1);
    setBox(b.bod[0], -20, 40, 0, 120);
    // Puts the thrower on top of the shot and runs the real judgement on just these two. The queue
    // is cleared first because frame() adds to it too. The shot goes in first, so hs[1] is the
    // thrower's result.
    auto struckBy = [&](WORK* shot) {
        xy_set_pos(thrower.xyz[0], X(shot));
        clear_hit_queue();
        hit_push_request(shot);
        hit_push_request(&thrower);
        attack_hit_check();
        return (hs[1].flag & 0x0001) != 0;
    };
    // The same overlap must fail before the reflection, so that the later hit can be put down to
    // the change of side and not to the boxes.
    EXPECT_FALSE(struckBy(wk));  // its own side's
    wk->hf.b.effect = 1;
    wk->dm_vital = 128;
    // dm_refrect is a request that the hit step uses up: it changes the side and the facing, then
    // clears the flag so that the turn happens once.
    eff(wk).dm_refrect = eff(wk).refrected = 1;
    wk->att_hit_ok = 1;
    frame();
    EXPECT_EQ(phase(wk), kTamaFlight);
    EXPECT_EQ(eff(wk).master_id, 1);
    EXPECT_EQ(wk->rl_flag, 0);
    EXPECT_EQ(eff(wk).dm_refrect, 0);
    EXPECT_TRUE(struckBy(wk));
}

// --- The kinds of the standard cycle ---

struct KindCase {
    const char* name;
    s16 row;
    // Gets a projectile that has finished its set-up and is in routine 1, and does its own frames
    // and checks.
    std::function<void(ProjectileTest&, WORK*)> run;
};

TEST_F(Projectiles, EachKindOfTheStandardCycle) {
    const KindCase cases[] = {
        {"0: half the x speed on the last hit-stop frame", 0,
         [](ProjectileTest&, WORK* w) {
             // The first frame only counts from 2 to 1. The second reaches 0 and already moves by
             // half the speed, 2.25 of the 4.5 pixels.
             w->hit_stop = 2;
             const s32 x = w->xyz[0].cal;
             frame();
             EXPECT_EQ(w->xyz[0].cal, x);
             frame();
             EXPECT_EQ(w->xyz[0].cal, x + (1152 << 8) / 2);
             EXPECT_EQ(w->hit_stop, 0);
         }},
        {"0: the end of its animation ends it on screen", 0,
         [](ProjectileTest&, WORK* w) {
             set_char_move_init(w, 0, 134);  // a one-shot
             frame(12);
             EXPECT_EQ(phase(w), kTamaVanishing);
             EXPECT_EQ(w->char_index, 1);
         }},
        {"0: the floor", 16,
         [](ProjectileTest&, WORK* w) {
             // From height 1 a fall of 2 pixels would end below the ground. The position is put
             // back to exactly 0, fraction included, and the x speed is dropped.
             xy_set_pos(w->xyz[1], 1);
             w->mvxy.a[1].sp = -0x20000;
             frame();
             EXPECT_EQ(phase(w), kTamaVanishing);
             EXPECT_EQ(mode(w), kTamaInPlace);
             EXPECT_EQ(w->char_index, tama_data[16].erex);
             EXPECT_EQ(w->xyz[1].cal, 0);
             EXPECT_EQ(w->mvxy.a[0].sp, 0);
         }},
        {"1: no motion; any hit ends it, moving on", 20,
         [](ProjectileTest&, WORK* w) {
             const s32 x = w->xyz[0].cal;
             frame();
             EXPECT_EQ(w->xyz[0].cal, x);
             w->hf.b.player = 0x10;
             // With this much durability and no damage set, wear cannot be what ends it; the
             // contact alone does.
             w->vital_new = 9999;
             frame();
             EXPECT_EQ(phase(w), kTamaVanishing);
             EXPECT_EQ(mode(w), kTamaMoving);
             EXPECT_EQ(w->char_index, 13);
         }},
        {"1: out of range it is removed at once", 20,
         [](ProjectileTest&, WORK* w) {
             xy_set_pos(w->xyz[0], kCentre - 300);
             frame();
             // Routine 2 right away means that no vanishing animation is played, unlike row 0's
             // projectile when it leaves the range.
             EXPECT_EQ(w->routine_no[0], 2);
             EXPECT_EQ(w->disp_flag, 0);
         }},
        {"3: guarded, it bounces back at a third blinking", 48,
         [](ProjectileTest&, WORK* w) {
             w->hf.b.player = 0x10;
             w->dm_vital = 256;
             w->hit_stop = w->hit_quake = 4;
             const s32 vx = w->mvxy.a[0].sp;
             // Nonzero values in fields that the bounce must clear. Left at 0 they would prove
             // nothing.
             w->mvxy.d[0].sp = 5;
             w->mvxy.a[1].sp = 7;
             frame();
             EXPECT_EQ(w->char_index, tama_data[48].erdf);
             EXPECT_EQ(mode(w), kTamaMoving);
             EXPECT_EQ(w->disp_flag, 2);
             // The division is by whole numbers and comes before the sign change, so the remainder
             // is lost the same way for both directions.
             EXPECT_EQ(w->mvxy.a[0].sp, -(vx / 3));
             EXPECT_EQ(w->mvxy.d[0].sp, 0);
             EXPECT_EQ(w->mvxy.a[1].sp, 0);
             EXPECT_EQ(w->hit_stop, 0);
             EXPECT_TRUE(listed(96).empty());
         }},
        {"3: a clean hit stops it; a clash it survives clears the damage", 57,
         [](ProjectileTest&, WORK* w) {
             w->hf.b.effect = 1;
             w->dm_vital = 100;
             frame();
             EXPECT_EQ(phase(w), kTamaFlight);
             EXPECT_EQ(w->vital_new, 284);
             EXPECT_EQ(w->dm_vital, 0);  // not charged again by a contact without damage
             // No new damage is given here. Had the earlier 100 stayed in dm_vital, this contact
             // would bring 284 down to 184.
             w->hf.b.effect = 1;
             frame();
             EXPECT_EQ(w->vital_new, 284);
             EXPECT_TRUE(listed(96).empty());
             w->hf.b.player = 1;
             w->dm_vital = 256;
             frame();
             EXPECT_EQ(w->char_index, tama_data[57].erht);
             EXPECT_EQ(mode(w), kTamaInPlace);
             EXPECT_EQ(w->mvxy.a[0].sp, 0);
         }},
        {"4: removed in its first running frame", 81,
         [](ProjectileTest&, WORK* w) {
             frame();
             EXPECT_EQ(w->routine_no[0], 2);
             EXPECT_EQ(w->disp_flag, 0);
         }},
        {"5: falls in from above and is tested in x only", 87,
         [](ProjectileTest&, WORK* w) {
             bg_w.bgw[1].xy[1].disp.pos = 30;
             frame();
             EXPECT_EQ(w->routine_no[3], 1);
             // The height is set relative to the camera: 256 above its 30 is 286.
             EXPECT_EQ(Y(w), 286);
             EXPECT_EQ(phase(w), kTamaFlight);
         }},
        {"8: a clash it survives ends it, unless it was reflected", 110,
         [](ProjectileTest&, WORK* w) {
             w->hf.b.effect = 1;
             w->dm_vital = 128;
             eff(w).dm_refrect = 1;
             frame();
             EXPECT_EQ(phase(w), kTamaFlight);
             EXPECT_EQ(listed(96).size(), 1u);
             // The same clash again, without setting dm_refrect. The first frame must have used
             // the flag up, so this time the projectile ends.
             w->hf.b.effect = 1;
             w->dm_vital = 128;
             frame();
             EXPECT_EQ(phase(w), kTamaVanishing);
             EXPECT_EQ(w->char_index, tama_data[110].erex);
         }},
        {"9: a fighter hit it survives ends it; a clash leaves a spark", 44,
         [](ProjectileTest&, WORK* w) {
             w->hf.b.effect = 2;
             w->dm_vital = 128;
             frame();
             EXPECT_EQ(phase(w), kTamaFlight);
             EXPECT_EQ(listed(96).size(), 1u);
             w->hf.b.player = 2;
             w->dm_vital = 128;
             frame();
             EXPECT_EQ(phase(w), kTamaVanishing);
             EXPECT_EQ(w->char_index, tama_data[44].erht);
         }},
        {"10: takes no hit and ends with its animation, still shown", 155,
         [](ProjectileTest&, WORK* w) {
             w->hf.b.player = 1;
             w->dm_vital = 256;
             frame();
             // This kind lives with a durability of 0, and the 256 is not subtracted. The hit flag
             // stays set as well, since no hit step handles it.
             EXPECT_EQ(w->vital_new, 0);
             EXPECT_EQ(w->hf.b.player, 1);
             frame(11);
             EXPECT_EQ(w->routine_no[0], 2);
             EXPECT_EQ(w->disp_flag, 1);
         }},
        {"12: its marked frame adds a motion row and ends the frame", 202,
         [](ProjectileTest&, WORK* w) {
             const s32 x = w->xyz[0].cal;
             frame();
             // With a remainder of 0 this is 2560 << 8, or 10 pixels a frame, and each further
             // step of the remainder adds half a pixel.
             EXPECT_EQ(w->mvxy.a[0].sp, (tama_data[202].data00 % 12 * 128 + 768 + 1792) << 8);
             EXPECT_EQ(w->mvxy.d[0].sp, 128 << 8);
             // The mark is cleared once it has been acted on, so the added motion is not applied a
             // second time from it.
             EXPECT_EQ(w->cg_type, 0);
             EXPECT_NE(w->xyz[0].cal, x);
         }},
        {"16: drifts 3.5 pixels; no movement on the last hit-stop frame", 86,
         [](ProjectileTest&, WORK* w) {
             s32 x = w->xyz[0].cal;
             const s32 v = w->mvxy.a[0].sp;
             frame();
             EXPECT_EQ(w->xyz[0].cal, x + v + 0x38000);
             w->hit_stop = 2;
             x = w->xyz[0].cal;
             // Both frames hold still, including the one that brings the counter to 0, where kind
             // 0 would already move by half. The 3.5 pixel drift stops as well.
             frame(2);
             EXPECT_EQ(w->xyz[0].cal, x);
             EXPECT_EQ(w->hit_stop, 0);
             frame();
             EXPECT_EQ(w->xyz[0].cal, x + v + 0x38000);
         }},
        {"16: expiry keeps the speeds", 86,
         [](ProjectileTest&, WORK* w) {
             const s32 v = w->mvxy.a[0].sp;
             // The lifetime has run out. The vanishing starts, but the speed is not quartered as
             // it is for row 0's projectile leaving the range.
             w->dir_timer = 0;
             frame();
             EXPECT_EQ(phase(w), kTamaVanishing);
             EXPECT_EQ(w->mvxy.a[0].sp, v);
         }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        WORK* wk = ready(c.row);
        ASSERT_NE(wk, nullptr);
        ASSERT_EQ(wk->routine_no[0], 1);
        c.run(*this, wk);
    }
}

// --- Through the hit judgement ---

using ProjectileHits = WithStruckOpponent<ProjectileTest>;

TEST_F(ProjectileHits, AThrownProjectileHitsOrIsGuarded) {
    const struct {
        const char* name;
        u32 rules;  // side 1's move rules: 0x80 taps for parries, 0x10 no guard
        u8 result;
        s16 anim;
    } cases[] = {{"hit", 0x90, 0x01, 2}, {"guarded", 0x80, 0x10, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        plw[1].spmv_ng_flag = c.rules;
        // Puts side 1 back in its neutral routine. The first case ends with it struck, and a
        // fighter still reacting could not be relied on to guard in the second.
        plw[1].wu.routine_no[1] = plw[1].wu.routine_no[2] = 0;
        WORK* wk = ready(0);
        xy_set_pos(wk->xyz[0], 360);
        // Counts the tries so that a miss ends the loop after 19 steps and fails the checks below
        // instead of hanging.
        s32 frames = 0;
        while (wk->hf.hit_flag == 0 && ++frames < 20) step();
        EXPECT_EQ(wk->hf.b.player, c.result);
        // A guard costs the projectile as much as a hit. From 384 both leave 128, so it vanishes
        // either way and only the animation differs.
        EXPECT_EQ(wk->dm_vital, 256);
        EXPECT_EQ(plw[1].wu.dmg_adrs, wk);
        // The judgement only records the contact in the flags and dm_vital. The projectile acts on
        // it in its next frame.
        frame();
        EXPECT_EQ(phase(wk), kTamaVanishing);
        EXPECT_EQ(wk->char_index, c.anim);
    }
}

// Both sides are charged 384, the smaller strength in all three cases. 640 keeps 256 and survives,
// 600 keeps 216 and breaks, and equal strengths leave 0.
TEST_F(ProjectileHits, TwoProjectilesClashAndWearEachOtherDown) {
    const struct {
        s16 first, second;
        bool first_breaks, second_breaks;
        s16 second_left;
    } cases[] = {{384, 640, true, false, 256}, {384, 600, true, true, 216}, {384, 384, true, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " against " << c.second);
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        clear_my_shell_ix(&plw[1].wu);
        WORK* a = ready(0, 0);
        WORK* b = ready(0, 1);
        // Set after ready(), because the set-up writes the row's own durability into this field.
        a->vital_new = c.first;
        b->vital_new = c.second;
        xy_set_pos(a->xyz[0], 290);
        xy_set_pos(b->xyz[0], 310);
        // The order matters: this frame queues both projectiles, the judgement then compares them,
        // and the following frame carries out the result.
        frame();
        hit_check_main_process();
        EXPECT_EQ(a->dm_vital, c.first);
        EXPECT_EQ(b->dm_vital, c.first);
        EXPECT_EQ(a->hit_stop, 6);
        frame();
        EXPECT_EQ(phase(a) == kTamaVanishing, c.first_breaks);
        EXPECT_EQ(phase(b) == kTamaVanishing, c.second_breaks);
        EXPECT_EQ(b->vital_new, c.second_left);
        if (c.first_breaks) EXPECT_EQ(a->char_index, tama_data[0].erex);
        // The first projectile breaks in every case and leaves no spark, so a spark here can only
        // come from the second one surviving.
        EXPECT_EQ(listed(96).size(), c.second_breaks ? 0u : 1u);
    }
}

}  // namespace
