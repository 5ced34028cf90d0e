#pragma once
// The effect pool's run lists as tests look at them: a list's works, those
// of one effect number, the first of them and their count, all in run
// order; whether a work holds its slot; a pool with no free work left;
// spawners' refusals.
#include <gtest/gtest.h>

#include <vector>

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"

// The works of run list `list`, in run order.
inline std::vector<WORK*> runListWorks(s16 list) {
    std::vector<WORK*> out;
    walk_effect_list(list, false, [&](WORK* wk) {
        out.push_back(wk);
        return true;
    });
    return out;
}

// The works of run list `list` with effect number `id`, in run order.
inline std::vector<WORK*> worksOf(s16 list, s16 id) {
    std::vector<WORK*> out;
    walk_effect_list(list, false, [&](WORK* wk) {
        if (wk->id == id) out.push_back(wk);
        return true;
    });
    return out;
}

// The first work of run list `list` with effect number `id`, null when
// there is none.
inline WORK* firstOf(s16 list, s16 id) {
    WORK* out = nullptr;
    walk_effect_list(list, false, [&](WORK* wk) {
        if (wk->id == id) out = wk;
        return out == nullptr;
    });
    return out;
}

// Whether the work's pool slot is still taken.
inline bool live(const WORK* wk) { return effect_slot_taken(effect_slot_of(wk)); }

// How many works of run list `list` have effect number `id`.
inline int countOf(s16 list, s16 id) { return static_cast<int>(worksOf(list, id).size()); }

// Takes every free work into run list `list`, so the next spawn is refused.
inline void fillPool(s16 list) {
    while (pull_effect_work(list) >= 0) {
    }
}

// A spawner that must refuse: from a fresh pool (a full one with `fill`),
// -1 with no work taken.
struct SpawnRefusal {
    const char* name;
    bool fill;
    s32 (*spawn)();
};
template <size_t N>
void expectRefusals(const SpawnRefusal (&cases)[N]) {
    for (const SpawnRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        if (c.fill) fillPool(4);
        const s16 free = frwctr;
        const size_t taken = runListWorks(4).size();
        EXPECT_EQ(c.spawn(), -1);
        EXPECT_EQ(frwctr, free);
        EXPECT_EQ(runListWorks(4).size(), taken);
    }
}
