#pragma once
// The effect pool: 128 works with a free stack and eight run lists.
#include <cstddef>
#include <type_traits>

#include "Source/Game/effects/eff_work.h"
#include "UlmSDK/common/types.h"

constexpr u32 kEffectWorks = 128;
constexpr s16 kEffectLists = 8;
// A slot is as large as the largest layout it may hold.
constexpr u32 kEffectWorkBytes = sizeof(EFF_SLOT);

// A slot's bytes; its first bytes are always its WORK.
alignas(EFF_SLOT) extern u8 frw[kEffectWorks][kEffectWorkBytes];

// Free slot numbers; entries 0 .. frwctr-1 are free, the top handed out
// first.
extern s16 frwque[kEffectWorks];
extern s16 frwctr;
// The fewest free slots since the last reset.
extern s16 frwctr_min;
// First and last slot of each run list, -1 when it is empty.
extern s16 head_ix[kEffectLists];
extern s16 tail_ix[kEffectLists];
// Each list's pass count; a work stamped with it does not run again in
// the same pass.
extern s16 exec_tm[kEffectLists];

inline WORK* effect_work(s16 slot) { return reinterpret_cast<WORK*>(frw[slot]); }
// The slot a work occupies, -1 when it is not the start of a pool slot.
s16 effect_slot_of(const WORK* wk);
// True while the slot is handed out.
bool effect_slot_taken(s16 slot);

// Every slot free and zeroed, every list empty; slots 0, 1, 2 come first.
void effect_work_init();
// A zeroed work linked at the tail of run list `list`: its slot, -1 when
// the pool is empty. The work does not run in a pass of its list that is
// under way. Its effect-log spawn line names the number the taker writes
// after the pull: the pool writes it on its next call.
s16 pull_effect_work(s16 list);
// Pulls from the run list of effect `number` and writes be_flag, id and
// work_id; the spawner fills the rest. The slot, or -1.
s16 pull_effect_kind(s16 number);
// A work of run list 7 (never run) that effect `number` takes as storage
// of its own: be_flag and id written, logged as that effect's spawn. The
// slot, or -1.
s16 pull_effect_scratch(s16 number);
// Unlinks a taken work and returns its slot to the free stack zeroed. A
// work that is not a taken slot is logged and left alone.
void push_effect_work(WORK* wk);

// Each pull advances the serial of its slot: a work that keeps a linked
// work's slot and serial can tell whether it is still the same work.
u32 effect_work_serial(s16 slot);
bool effect_work_still(const WORK* wk, u32 serial);
// The serial of the slot a work occupies, 0 outside the pool; and whether
// a linked work is still there: always for one outside the pool (a
// fighter), else while its slot's serial is unchanged.
u32 effect_serial_of(const WORK* wk);
bool effect_work_kept(const WORK* wk, u32 serial);
// A taken work of kind `number` (pull_effect_kind), null when its list is
// full.
WORK* take_effect_work(s16 number);
// An owned work (EFF_WORK_OWNED) links its owner and keeps its serial;
// effect_owner is that owner while it is still the same work, else null.
void bind_effect_owner(WORK* wk, WORK* owner);
WORK* effect_owner(WORK* wk);

// Visits the works of a run list from the head (or from the tail) until
// `visit` answers false. A visit may free the work it is given or the one
// it would meet next. Links that lead to a free slot, a slot of another
// list or a work already met end the walk with a log line.
using EffectVisit = bool (*)(void* ctx, WORK* wk);
void effect_list_walk(s16 list, bool from_tail, EffectVisit visit, void* ctx);
template <class F>
void walk_effect_list(s16 list, bool from_tail, F&& visit) {
    using V = std::remove_reference_t<F>;
    effect_list_walk(
        list, from_tail, [](void* c, WORK* wk) -> bool { return (*static_cast<V*>(c))(wk); },
        const_cast<void*>(static_cast<const void*>(&visit)));
}
// Swaps a work with the one behind it in its run list (`second` must be
// `first`'s behind). Refused, with a log line, when the two are not
// soundly linked neighbours of one list; refused without one while a walk
// of that list has met one of them and not the other (it would meet the
// first again or never meet the second). True when they changed places.
bool swap_effect_works(WORK* first, WORK* second);
// The run list is 0..7; otherwise logged once per value.
bool effect_list_ok(s16 list);

// Zeroes exactly n bytes.
void work_init_zero(void* adrs, std::size_t n);

// A bad effect number or run list: true the first time a value is met (the
// caller logs it), so each is logged once per run.
enum EffectBadValue : u8 {
    kBadEffectNumber,
    kBadEffectList,
    kBadEffectEntry,  // an animation's effect byte naming no entry
    kBrokenEffectList,
    kBadEffectFree,  // a push of what is not a taken slot (-1: outside the pool)
    kBadProjectileRow,  // a projectile row past tama_data
    kEffectBadKinds
};
bool effect_first_bad(EffectBadValue kind, s16 v);
// Forgets what was logged (each run and each test starts empty).
void effect_bad_log_clear();

// With the effect-log test option: the works of each list and the free
// counts, kept as the run's closing lines.
void effect_log_summary();
