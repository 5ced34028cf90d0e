/*
 * Puts known camera, stage and fighter values into the game's global records on top of a freshly
 * reset effect pool, so effect objects can be stepped and inspected without a fight. The helpers
 * share those globals: runUntil advances one run list, while works and only look objects up by
 * list and effect number. A test's own changes belong after SetUp, which overwrites these records.
 */
#pragma once
// The entrance objects' stage: the camera centred at kCentre with the
// base layer's anchor at kOrigin, the two fighters on their marks facing
// each other, logic running.
#include <cstring>
#include <vector>

#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "effect_object_fixture.h"

class EntranceTest : public EffectObjectTest {
public:
    // Centre and anchor differ by 40, so a position measured from the wrong one comes out 40 off.
    static constexpr s16 kCentre = 600, kOrigin = 560, kHalf = 192;

protected:
    void SetUp() override {
        // Must come first: the base set-up resets bg_w, plw and the random indices, and would wipe
        // the values below.
        EffectObjectTest::SetUp();
        bg_pos_whole(bg_w.bgw[1].wxy[0], kCentre);
        bg_w.bgw[1].pos_x_work = kOrigin;
        // 600 - 192 = 408; adding pos_offset gives the centre again.
        bg_w.bgw[1].position_x = kCentre - kHalf;
        bg_w.pos_offset = kHalf;
        bg_w.chase_flag = 0;
        EXE_flag = 0;
        Game_pause = 0;
        Random_ix16 = 0;
        std::memset(static_cast<void*>(plw), 0, sizeof plw);
        for (s16 s = 0; s < 2; ++s) {
            WORK& f = plw[s].wu;
            f.id = s;
            f.work_id = 1;
            f.rl_flag = static_cast<s8>(s == 0 ? 1 : 0);
            f.my_priority = 40;
            f.my_col_code = static_cast<s16>(20 + s);
            f.my_col_mode = 0x2000;
            f.my_family = 2;
            f.my_mts = static_cast<s16>(s + 1);
            // Side 0 stands at 560 - 88 = 472, side 1 at 648, both at height 0.
            place(f, static_cast<s16>(kOrigin + (s == 0 ? -88 : 88)), 0);
            plw[s].player_number = static_cast<s16>(s == 0 ? 4 : 3);
        }
    }
    void TearDown() override {
        EXE_flag = 0;
        Game_pause = 0;
        EffectObjectTest::TearDown();
    }
    static WORK& fighter(s16 side) { return plw[side].wu; }
    static void place(WORK& wk, s16 x, s16 y) {
        xy_set_pos(wk.xyz[0], x);
        xy_set_pos(wk.xyz[1], y);
    }
    static s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
    static s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
    static std::vector<WORK*> works(s16 list, s16 id) {
        std::vector<WORK*> out;
        walk_effect_list(list, false, [&](WORK* wk) {
            if (wk->id == id) out.push_back(wk);
            return true;
        });
        return out;
    }
    static WORK* only(s16 list, s16 id) {
        const std::vector<WORK*> w = works(list, id);
        // Null for several matches as well as for none.
        return w.size() == 1 ? w[0] : nullptr;
    }
    // Leaves exactly n free works in the pool.
    static void leaveFree(s16 n) {
        while (frwctr > n) pull_effect_work(7);
    }
    // Runs list `list` until `done` or `limit` passes; the passes run.
    template <class F>
    static int runUntil(s16 list, int limit, F&& done) {
        for (int i = 1; i <= limit; ++i) {
            move_effect_work(list);
            // Checked only after a pass, so the result is at least 1, or -1 when the limit runs
            // out.
            if (done()) return i;
        }
        return -1;
    }
};
