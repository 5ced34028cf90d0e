#pragma once
// Projectiles thrown by two fighters set by hand, on built-in set A as the
// boot installs it, with the stage camera at a known centre; run list 3 is
// run as the fight step runs it (the hit queue emptied before each pass).
#include <vector>

#include "Source/Game/effects/eff_list.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/projectile.h"
#include "Source/Game/effects/projectile_sparks.h"
#include "Source/Game/effects/shell_list.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/stages/bg_work.h"
#include "anim_fixture.h"

class ProjectileTest : public AnimTest {
protected:
    static constexpr s16 kCentre = 300;

    void SetUp() override {
        AnimTest::SetUp();
        copy_char_base_data();
        // Draw requests are taken without drawing.
        No_Trans = 1;
        mts_ok[14].be = 1;
        bg_w = BG_WORK{};
        bg_w.bgw[1].wxy[0].disp.pos = kCentre;
        Round_num = 2;
        for (s16 side = 0; side < 2; ++side) {
            PLW& p = plw[side];
            p.wu.work_id = 1;
            p.wu.id = side;
            p.wu.rl_flag = side ? 0 : 1;
            p.wu.my_col_code = static_cast<s16>(0x2000 + 16 * side);
            p.player_number = 5;
            xy_set_pos(p.wu.xyz[0], side ? 400 : 200);
            clear_my_shell_ix(&p.wu);
        }
    }
    void TearDown() override {
        No_Trans = 0;
        mts_ok[14].be = 0;
        Game_pause = 0;
        EXE_flag = 0;
        Round_num = 0;
        bg_w = BG_WORK{};
        AnimTest::TearDown();
    }

    // Row `row` thrown by side `side` (or by `owner`): the projectile's
    // work, null when it was refused.
    static WORK* shoot(s16 row, s16 side = 0) { return shootFrom(&plw[side].wu, row); }
    static WORK* shootFrom(WORK* owner, s16 row) {
        if (effect_13_init(owner, row) != 0) return nullptr;
        return effect_work(owner->shell_ix[0]);
    }
    // n passes of run list 3, each with an empty hit queue.
    static void frame(s32 n = 1) {
        for (s32 i = 0; i < n; ++i) {
            clear_hit_queue();
            move_effect_work(3);
        }
    }
    // Thrown and set up (its first pass).
    static WORK* ready(s16 row, s16 side = 0) {
        WORK* wk = shoot(row, side);
        if (wk) frame();
        return wk;
    }
    // The works of run list 3 with effect number `id`, head first.
    static std::vector<WORK*> listed(s16 id) {
        std::vector<WORK*> out;
        walk_effect_list(3, false, [&](WORK* wk) {
            if (wk->id == id) out.push_back(wk);
            return true;
        });
        return out;
    }
    // The owner in attack state `state` on a frame of type `type`.
    static void attacking(WORK& owner, s16 state, u8 type) {
        owner.routine_no[1] = 4;
        owner.routine_no[2] = state;
        owner.cg_type = type;
    }
    static bool freed(const WORK* wk) { return !effect_slot_taken(effect_slot_of(wk)); }
    // A ball held still where the owner's hands are (118 above its feet).
    static void heldAtHands(WORK* wk, const WORK& owner) {
        xy_set_pos(wk->xyz[0], xy_pos(owner.xyz[0]));
        xy_set_pos(wk->xyz[1], static_cast<s16>(xy_pos(owner.xyz[1]) + 118));
        wk->mvxy = WORK_MVXY{};
    }
    static s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
    static s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
    static s16 phase(const WORK* wk) { return wk->routine_no[1]; }
    static s16 mode(const WORK* wk) { return wk->routine_no[2]; }
};
