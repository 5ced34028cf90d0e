/*
 * Keeps a work's list of effect slots in shell_ix, packed from the newest entry down, with -1
 * filling the end. Writers shift the raw slots, while readers go through listed(), which turns
 * stale entries into null.
 */
#include "Source/Game/effects/shell_list.h"

#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/plw.h"

namespace {
constexpr s16 kEntries = 8;

// The projectile of entry ix, null when the entry is empty or stale.
EFF_WORK* listed(WORK* owner, s16 ix) {
    if (ix < 0 || ix >= kEntries) return nullptr;
    const s16 slot = owner->shell_ix[ix];
    if (!effect_slot_taken(slot)) return nullptr;
    EFF_WORK* e = reinterpret_cast<EFF_WORK*>(effect_work(slot));
    return e->my_master == owner ? e : nullptr;
}

s16 character_of(const WORK* wk) { return wk->work_id == 1 ? plw[wk->id & 1].player_number : -1; }
}  // namespace

void write_my_shell_ix(WORK* owner, s16 slot) {
    // Runs downwards; upwards, entry 0 would be copied over the whole list.
    for (s16 i = kEntries - 1; i > 0; --i) owner->shell_ix[i] = owner->shell_ix[i - 1];
    owner->shell_ix[0] = slot;
}

s32 erase_my_shell_ix(WORK* owner, s16 slot) {
    for (s16 i = 0; i < kEntries; ++i) {
        if (static_cast<u16>(owner->shell_ix[i]) != static_cast<u16>(slot)) continue;
        // Closes the gap: taking 5 out of {9, 5, 3, -1} gives {9, 3, -1, -1}.
        for (s16 j = i; j < kEntries - 1; ++j) owner->shell_ix[j] = owner->shell_ix[j + 1];
        owner->shell_ix[kEntries - 1] = -1;
        return 1;
    }
    return 0;
}

void clear_my_shell_ix(WORK* owner) {
    for (s16& s : owner->shell_ix) s = -1;
}

s32 get_my_shell_ix(WORK* owner, s16 ix, WORK** tmw) {
    EFF_WORK* e = listed(owner, ix);
    *tmw = e ? &e->wu : nullptr;
    return e && e->wu.be_flag ? 1 : 0;
}

s32 get_vs_shell_adrs(WORK* owner, s16 side, s16 ix, WORK** tmw) {
    EFF_WORK* e = listed(owner, ix);
    *tmw = e ? &e->wu : nullptr;
    return e && e->master_id == side ? 1 : 0;
}

s32 shell_live_check(WORK* owner, s16 kind) {
    const bool ch14 = character_of(owner) == 14;
    for (s16 i = 0; i < kEntries; ++i) {
        EFF_WORK* e = listed(owner, i);
        if (!e) {
            if (ch14) return 0;
            continue;
        }
        // Entries that are not live or are turned back are passed over, even for character 14,
        // whose search stops early only at a null entry.
        if (!e->wu.be_flag || e->refrected) continue;
        // This field is read as the projectile's move number here.
        const s16 waza = e->wu.original_vitality;
        if (ch14 ? waza == 31 || waza == 33 || waza == 46 : waza == kind) return 1;
    }
    return 0;
}
