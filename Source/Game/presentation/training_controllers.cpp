/*
 * Spawning a controller saves the fighter's two masks in the new work and raises a request flag on
 * the fighter; the move functions later consume that flag and turn menu options into mask bits,
 * gauge state and per-side globals. E3 steps routine_no[0] from 0 (waiting for a request) to 1
 * (driving the partner) and back to 0 on a new request, while E4 does its work only on calls that
 * find a request. The fighter's stored work index names its current controller, so spawning
 * another makes the older one retire itself. The partner's guard and stun counters live in
 * borrowed WORK fields: direction, vital_old, dir_timer, dir_step and dm_vital.
 */
#include "Source/Game/presentation/training_controllers.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/sa_gauge_disp.h"

using namespace training_mask;

namespace {

constexpr s16 kTrainingNumber = 143;
constexpr s16 kParryNumber = 144;
constexpr s16 kGuardHold = 12;
constexpr s16 kStunDelay = 20;

enum Action : s8 { kActsAlone = 3, kHuman = 4 };
enum Guard : s8 { kAutoGuard, kNoGuard, kAllGuard, kParrying, kRandomGuard, kRandomParrying, kAllRandom };

s8 option(s32 byte) { return Training[0].option(byte); }

// Valid only for works made by spawn, which has checked that the master has work_id 1 before this
// cast treats it as a PLW.
PLW& fighterOf(WORK* wk) { return *reinterpret_cast<PLW*>(reinterpret_cast<EFF_WORK*>(wk)->my_master); }
s16 sideOf(const PLW& p) { return p.wu.id & 1; }
bool isPartner(const PLW& p) { return sideOf(p) == New_Challenger; }

void noGuard(PLW& p) { p.spmv_ng_flag |= kNoSelfParry | kNoSelfGuard | kNoSelfGuardLow; }
void allGuard(PLW& p) {
    p.spmv_ng_flag |= kNoSelfParry;
    p.spmv_ng_flag &= ~(kNoSelfGuard | kNoSelfGuardLow);
}
// Guarding is barred while parrying is opened. The kParryLocks bits must be cleared as well as
// kNoSelfParry, and noGuard and allGuard do not set them again.
void parrying(PLW& p) {
    p.spmv_ng_flag |= kNoSelfGuard;
    p.spmv_ng_flag &= ~(kNoSelfParry | kParryLocks);
}

// Settings 0 and 2 empty the gauge, 1 and 3 fill it. Setting 0 sets all three bits 0x10000,
// 0x40000 and 0x80000; each of the others leaves exactly one clear, so 2 clears 0x10000 and sets
// 0xC0000. An unknown setting changes nothing.
void superArtStart(PLW& p, s8 setting) {
    const s8 side = static_cast<s8>(sideOf(p));
    u32& f = p.spmv_ng_flag2;
    switch (setting) {
        case 0:
            f |= 0xD0000;
            clear_super_arts_point(&p.wu);
            tr_spgauge_cont_init(side);
            return;
        case 2:
            f = (f & ~0x10000u) | 0xC0000;
            clear_super_arts_point(&p.wu);
            tr_spgauge_cont_init(side);
            return;
        case 3:
            f = (f & ~0x80000u) | 0x50000;
            demo_set_sa_full(p.sa);
            tr_spgauge_cont_init2(side);
            return;
        case 1:
            f = (f & ~0x40000u) | 0x90000;
            demo_set_sa_full(p.sa);
            tr_spgauge_cont_init2(side);
            return;
        default: return;
    }
}

// Copies the masks to the per-side tables once options are applied. The partner's later
// frame-by-frame changes stay in the fighter's own masks.
void publishMasks(const PLW& p) {
    omop_spmv_ng_table[sideOf(p)] = p.spmv_ng_flag;
    omop_spmv_ng_table2[sideOf(p)] = p.spmv_ng_flag2;
}

// The masks are saved before any option touches them, so E3 can return to them later. Writing the
// new work's index into the fighter is what dismisses an earlier controller, through the
// comparison in ending.
s32 spawn(WORK* wk, s16 number, u8 PLW::*request, s16 WORK::*index) {
    note_fighter_effect(number == kTrainingNumber ? "E3" : "E4", wk);
    if (wk == nullptr || wk->work_id != 1) return -1;
    EFF_WORK* e = pull_bound_effect(number, wk);
    if (e == nullptr) return -1;
    PLW& p = *reinterpret_cast<PLW*>(wk);
    e->master_ng_flag = p.spmv_ng_flag;
    e->master_ng_flag2 = p.spmv_ng_flag2;
    p.*request = 1;
    wk->*index = e->wu.myself;
    return 0;
}

// The work ends when its fighter took another controller, it was told to,
// or training is over. True when it is gone or going.
bool ending(WORK* wk, s16 WORK::*index) {
    if (wk->routine_no[0] >= 2) {
        // Release takes two calls: the first sets routine_no[0] to 2 below, the next arrives here
        // and returns the work to the pool.
        push_effect_work(wk);
        return true;
    }
    if (fighterOf(wk).wu.*index != wk->myself || wk->dead_f || !Training_Mode()) {
        wk->routine_no[0] = 2;
        return true;
    }
    return false;
}

bool inDamage(const WORK& f) { return f.routine_no[1] == 1; }
bool inThrown(const WORK& f) { return f.routine_no[1] == 3; }

void applyTraining(WORK* wk, PLW& p) {
    const s16 side = sideOf(p);
    const s8 action = option(0);
    if (isPartner(p) && action != kHuman) vib_sel[side] = 0;
    if (option(7) == 2) vib_sel[side] = 0;
    // For the rest of this setup, direction means that the partner is not steered by the guard
    // options: true for kActsAlone and kHuman. trainPartner reads it on later frames.
    wk->direction = action == kActsAlone || action == kHuman;
    omop_vital_ix[side] = option(7) == 0 ? 3 : 1;
    // Clears the guard hold (vital_old, dir_timer) and the stun delay (dir_step, dm_vital), so a
    // countdown from the previous settings cannot run on into the new ones.
    wk->vital_old = wk->dir_timer = wk->dir_step = wk->dm_vital = 0;
    if (isPartner(p)) {
        p.py->now.quantity.h = 0;
        if (wk->direction) {
            p.spmv_ng_flag |= kNoSelfParry | kNoSelfGuard;
            p.spmv_ng_flag &= ~(kNoSelfGuardLow | kParryLocks);
        } else {
            // These are starting masks; partnerGuard takes over from the next call. That is why
            // kNoGuard may begin here with kNoSelfGuardLow clear, although noGuard sets it a frame
            // later.
            switch (option(1)) {
                case kAutoGuard:
                case kNoGuard:
                case kAllRandom:
                    p.spmv_ng_flag &= ~kNoSelfGuardLow;
                    p.spmv_ng_flag |= kNoSelfParry | kNoSelfGuard;
                    break;
                case kAllGuard:
                case kRandomGuard: allGuard(p); break;
                case kParrying:
                case kRandomParrying: parrying(p); break;
                default: break;
            }
        }
    }
    superArtStart(p, option(4));
    wk->routine_no[0] = 1;
    // Must come last, after both masks have their final bits, because the tables receive plain
    // copies.
    publishMasks(p);
}

// A guard that holds while `held` and for 12 frames after; `after` runs
// every frame past the hold.
template <typename After>
void guardHold(WORK* wk, PLW& p, bool held, After after) {
    if (held) {
        p.spmv_ng_flag &= ~kNoSelfGuard;
        wk->vital_old = 1;
        // The count is reloaded on each held frame, so the 12 frames start at the last one. They
        // run 12 down to 0 with guarding still open, and the 13th frame after the hold calls
        // `after`.
        wk->dir_timer = kGuardHold;
    } else if (wk->vital_old && wk->dir_timer > 0) {
        --wk->dir_timer;
    } else {
        wk->vital_old = 0;
        after();
    }
}

void partnerGuard(WORK* wk, PLW& p) {
    const WORK& f = p.wu;
    switch (option(1)) {
        case kAutoGuard:
            // Guarding opens once the partner is hit or thrown and closes again when the hold runs
            // out, so the first hit lands and the follow-ups are guarded.
            guardHold(wk, p, inDamage(f) || inThrown(f), [&] { p.spmv_ng_flag |= kNoSelfGuard; });
            return;
        case kNoGuard: noGuard(p); return;
        case kAllGuard: allGuard(p); return;
        case kParrying: parrying(p); return;
        case kRandomGuard:
            guardHold(wk, p, inDamage(f) && f.routine_no[2] >= 4 && f.routine_no[2] <= 13, [&] {
                // Outside the hold, bit 2 of Game_timer decides: values 4 to 7 open the guard, 0
                // to 3 close it, and so on in blocks of four.
                if (Game_timer & 4)
                    p.spmv_ng_flag &= ~kNoSelfGuard;
                else
                    p.spmv_ng_flag |= kNoSelfGuard;
            });
            return;
        case kRandomParrying:
            if (Game_timer & 2)
                parrying(p);
            else
                noGuard(p);
            return;
        case kAllRandom:
            // The remainder picks the behaviour: 0 parries, 1 leaves the partner open, 2 guards.
            // Successive timer values therefore rotate through all three.
            switch (Game_timer % 3) {
                case 1: noGuard(p); return;
                case 2: allGuard(p); return;
                default: parrying(p); return;
            }
        default: return;
    }
}

void quickStanding(PLW& p) {
    switch (option(2)) {
        case 0: p.spmv_ng_flag2 |= kNoQuickStanding; return;
        case 1: p.spmv_ng_flag2 &= ~kNoQuickStanding; return;
        case 2:
            // Flips the bit when the timer is a multiple of 16, so each state lasts for 16 timer
            // counts.
            if ((Game_timer & 15) == 0) p.spmv_ng_flag2 ^= kNoQuickStanding;
            return;
        default: return;
    }
}

// Keeps the stun gauge one short of its limit from 20 frames after each
// hit, so the next hit stuns.
void stunReady(WORK* wk, PLW& p) {
    const WORK& f = p.wu;
    // A damage state with guard_chuu set does not arm the refill. Being hit again during the wait
    // reloads the delay, so the gauge is written only after the partner has been left alone.
    if ((inDamage(f) && p.guard_chuu == 0) || inThrown(f)) {
        wk->dm_vital = 1;
        wk->dir_step = kStunDelay;
    } else if (wk->dm_vital) {
        if (wk->dir_step > 0) {
            --wk->dir_step;
        } else {
            wk->dm_vital = 0;
            p.py->now.quantity.h = static_cast<s16>(p.py->genkai - 1);
        }
    }
}

void trainPartner(WORK* wk, PLW& p) {
    if (!wk->direction) {
        // Rewritten on each call while the guard options steer the partner. The stun option below
        // is outside this branch and also works on a partner that acts alone or is played.
        if (p.cp) p.cp->waza_flag[7] = 2;
        quickStanding(p);
        partnerGuard(wk, p);
    }
    if (option(3) == 1) stunReady(wk, p);
}

}  // namespace

s32 effect_E3_init(WORK* wk) { return spawn(wk, kTrainingNumber, &PLW::init_E3_flag, &WORK::E3_work_index); }
s32 effect_E4_init(WORK* wk) { return spawn(wk, kParryNumber, &PLW::init_E4_flag, &WORK::E4_work_index); }

void effect_E3_move(WORK* wk) {
    if (ending(wk, &WORK::E3_work_index)) return;
    PLW& p = fighterOf(wk);
    if (wk->routine_no[0] == 0) {
        if (!p.init_E3_flag || Mode_Type != 3) return;
        p.init_E3_flag = 0;
        applyTraining(wk, p);
        return;
    }
    if (p.init_E3_flag) {
        // A new menu request starts again from the masks the fighter had.
        const EFF_WORK* e = reinterpret_cast<const EFF_WORK*>(wk);
        // Without restoring the saved masks, bits changed by the old options would leak into the
        // new ones; parrying, for example, clears kParryLocks for good. The request flag stays
        // raised, so the next call applies the options from step 0.
        p.spmv_ng_flag = e->master_ng_flag;
        p.spmv_ng_flag2 = e->master_ng_flag2;
        wk->routine_no[0] = 0;
        return;
    }
    if (isPartner(p)) trainPartner(wk, p);
}

void effect_E4_move(WORK* wk) {
    if (ending(wk, &WORK::E4_work_index)) return;
    PLW& p = fighterOf(wk);
    if (!p.init_E4_flag || Mode_Type != 4) return;
    p.init_E4_flag = 0;
    const s16 side = sideOf(p);
    const bool partner = isPartner(p);
    // Vibration survives only on the player's side and only with option 15 on; the partner's is
    // turned off regardless.
    if (!(option(15) && !partner)) vib_sel[side] = 0;
    omop_vital_ix[side] = 1;
    p.spmv_ng_flag &= ~0x10000u;
    superArtStart(p, option(partner ? 9 : 11));
    // Parrying is opened just for the player's side with option 10 on. The partner falls to the
    // other branch and cannot parry.
    if (!partner && option(10)) {
        p.spmv_ng_flag &= ~(kNoSelfParry | kParryLocks);
    } else {
        p.spmv_ng_flag |= kNoSelfParry;
    }
    publishMasks(p);
}
