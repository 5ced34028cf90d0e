/*
 * Logs requests for fighter-bound effects and, for the part and K5 requests, takes a pool work and
 * links it to its owner. The spawners note the call before they check it, so refused requests are
 * logged too. The slot of a taken work is written back into the fighter, where a part's move later
 * compares it with its own.
 */
#include "Source/Game/effects/fighter_effects.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"

FighterEffectCalls fighter_effect_calls;

void note_fighter_effect(const char* effect, const WORK* wk, s16 arg) {
    FighterEffectCalls& c = fighter_effect_calls;
    if (c.count < FighterEffectCalls::kLogged) c.log[c.count] = {effect, wk ? wk->id : s16{-1}, arg};
    // The count goes on past kLogged, so a count of 40 means the last 8 calls were not kept.
    ++c.count;
}

namespace {
s32 spawned(const char* effect, const WORK* wk, s16 arg = 0) {
    note_fighter_effect(effect, wk, arg);
    return 0;
}
// Asked for, but no work is free.
s32 refused(const char* effect, const WORK* wk, s16 arg = 0) {
    spawned(effect, wk, arg);
    return -1;
}

bool isFighter(const WORK* wk) { return wk->work_id == 1; }

}  // namespace

EFF_WORK* pull_bound_effect(s16 number, WORK* owner) {
    const s16 slot = pull_effect_kind(number);
    if (slot < 0) return nullptr;
    EFF_WORK* e = reinterpret_cast<EFF_WORK*>(effect_work(slot));
    link_effect_owner(e, owner);
    return e;
}

void link_effect_owner(EFF_WORK* e, WORK* owner) {
    const EFF_WORK* up = reinterpret_cast<const EFF_WORK*>(owner);
    e->my_master = owner;
    e->master_work_id = owner->work_id;
    // An effect that owns another passes on its own master's side and character, so a chain of
    // effects still leads to the fighter.
    e->master_id = isFighter(owner) ? owner->id : up->master_id;
    e->master_player = isFighter(owner) ? reinterpret_cast<const PLW*>(owner)->player_number : up->master_player;
    e->master_priority = owner->my_priority;
}

s32 effect_01_init(WORK* wk, s16 part) {
    spawned("01", wk, part);
    if (part < 0 || part > 3) return -1;
    EFF_WORK* e = pull_bound_effect(1, wk);
    if (!e) return -1;
    e->wu.type = static_cast<u8>(part);
    e->wu.my_family = wk->my_family;
    e->wu.blink_timing = wk->blink_timing;
    e->wu.my_mts = wk->my_mts;
    wk->olc_work_ix[part] = e->wu.myself;
    return 0;
}
s32 effect_K5_init(WORK* wk) {
    spawned("K5", wk);
    if (!isFighter(wk) || Bonus_Game_Flag == 20) return -1;
    EFF_WORK* e = pull_bound_effect(205, wk);
    if (!e) return -1;
    reinterpret_cast<PLW*>(wk)->waku_ram_index = e->wu.myself;
    return 0;
}
