/*
 * Frees, flags or finds works of one run list by effect number, each through the pool's walk,
 * which refuses a list number outside 0..7 before visiting anything.
 */
#include "Source/Game/effects/eff_list.h"

#include "Source/Game/effects/eff_pool.h"

namespace {
bool is_num(const WORK* wk, s16 num) { return static_cast<u16>(wk->id) == static_cast<u16>(num); }
bool all(s16 num) { return static_cast<u16>(num) == 0xFFFF; }
}  // namespace

void effect_work_list_init(s16 list, s16 num) {
    walk_effect_list(list, false, [num](WORK* wk) {
        // The walk has already moved its cursor on, so the work it is visiting can be freed here.
        if (all(num) || is_num(wk, num)) push_effect_work(wk);
        return true;
    });
    if (all(num) && effect_list_ok(list)) exec_tm[list] = 0;
}

void effect_work_kill(s16 list, s16 num) {
    walk_effect_list(list, false, [num](WORK* wk) {
        if (all(num) || is_num(wk, num)) wk->dead_f = 1;
        return true;
    });
}

s16 search_effect_index(s16 list, s16 from_tail, s16 num) {
    s16 found = -1;
    walk_effect_list(list, from_tail != 0, [&](WORK* wk) {
        // No wildcard here: -1 matches only an id of 0xFFFF.
        if (!is_num(wk, num)) return true;
        found = effect_slot_of(wk);
        return false;
    });
    return found;
}
