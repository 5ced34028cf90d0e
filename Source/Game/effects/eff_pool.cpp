/*
 * Hands out fixed-size slots from a free stack and links each taken one into one of eight doubly
 * linked run lists, with slot numbers as links. A pull takes the top of the stack and appends to
 * the list's tail; a push unlinks the work, stacks its slot and zeroes it. Which list a slot is in
 * is also recorded outside the work, and links are checked against that record. Walks register
 * themselves, so that a free or a swap made during a visit can correct their cursors. The stack
 * starts empty, so effect_work_init has to run before the first pull.
 */
#include "Source/Game/effects/eff_pool.h"

#include <bitset>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_kinds.h"
#include "Source/Game/flow/fight_log.h"
#include "UlmSDK/ps2/flps2file.h"

alignas(EFF_SLOT) u8 frw[kEffectWorks][kEffectWorkBytes];

s16 frwque[kEffectWorks];
s16 frwctr;
s16 frwctr_min;
// Before the first reset the pool is empty and has no free slot.
s16 head_ix[kEffectLists] = {-1, -1, -1, -1, -1, -1, -1, -1};
s16 tail_ix[kEffectLists] = {-1, -1, -1, -1, -1, -1, -1, -1};
s16 exec_tm[kEffectLists];

namespace {

constexpr s16 kSlots = static_cast<s16>(kEffectWorks);

// The pool's own record of each slot, kept apart from the work's fields
// that its effect may write: the list + 1 of a taken slot (0 free), the
// serial of its last pull and the walk that last met it.
u8 g_list_of[kEffectWorks];
// Not cleared by effect_work_init, so a serial kept from before a reset does not match the slot's
// next pull.
u32 g_serial[kEffectWorks];
u32 g_met_by[kEffectWorks];
u32 g_walk_count;

// A walk under way: its cursor moves on when the work it would meet next
// is freed.
struct Walk {
    s16 list;
    bool from_tail;
    s16 next;
    Walk* outer;
};
// The innermost walk under way. A visit may start another walk, which chains to this one through
// outer, so a free has to correct the whole chain.
Walk* g_walks;

// One bit for each 16-bit value of each kind; -1 uses bit 65535.
std::bitset<65536> g_bad_seen[kEffectBadKinds];

bool g_log;

bool slot_in_range(s16 s) { return s >= 0 && s < kSlots; }
// The range test comes first, so a link of -1 answers false and is not used as an index.
bool in_list(s16 s, s16 list) { return slot_in_range(s) && g_list_of[s] == list + 1; }

void effect_log(const char* what, const WORK* wk, s16 slot, s16 list, u32 frame, s16 free) {
    char line[96];
    std::snprintf(line, sizeof line, "effect-log %u %s %s list %d slot %d free %d", frame, what,
                  effect_name(wk->id).c_str(), list, slot, free);
    hostTestOutput(line);
}

// A spawn line names the effect, which the taker writes after the pull: the
// pull keeps its line and the pool's next call writes it (a kind's pull at
// once, its number written), so a work taken by any way logs its spawn.
struct Spawned {
    s16 slot = -1;
    s16 list = 0;
    s16 free = 0;
    u32 frame = 0;
};
Spawned g_spawned;

void log_spawned() {
    if (g_spawned.slot < 0) return;
    const Spawned s = g_spawned;
    // Cleared before writing, so a spawn gives one line however many pool calls follow.
    g_spawned.slot = -1;
    if (g_log && slot_in_range(s.slot) && g_list_of[s.slot] != 0)
        effect_log("spawn", effect_work(s.slot), s.slot, s.list, s.frame, s.free);
}

// Links a neighbour of a work being freed to `to`, when the link is sound.
void set_before(s16 s, s16 list, s16 to) {
    if (in_list(s, list)) effect_work(s)->before = to;
}
void set_behind(s16 s, s16 list, s16 to) {
    if (in_list(s, list)) effect_work(s)->behind = to;
}

// Takes the work out of its list and closes the gap. In a list 5, 9, 2, freeing slot 9 makes 5's
// behind 2 and 2's before 5; freeing 5 makes 9 the head with a before of -1.
void unlink(WORK* wk, s16 s, s16 list) {
    const s16 before = wk->before, behind = wk->behind;
    if (head_ix[list] == s && tail_ix[list] == s) {
        head_ix[list] = tail_ix[list] = -1;
    } else if (head_ix[list] == s) {
        head_ix[list] = behind;
        set_before(behind, list, -1);
    } else if (tail_ix[list] == s) {
        tail_ix[list] = before;
        set_behind(before, list, -1);
    } else {
        set_behind(before, list, behind);
        set_before(behind, list, before);
    }
    // A walk that was to meet the freed slot next goes to the neighbour on its far side: with 9
    // freed from 5, 9, 2, a walk from the head meets 2 and one from the tail meets 5.
    for (Walk* w = g_walks; w; w = w->outer)
        if (w->list == list && w->next == s) w->next = w->from_tail ? before : behind;
}

}  // namespace

s16 effect_slot_of(const WORK* wk) {
    // Compared as integers, since the pointer may belong to an object outside the array, a fighter
    // for example, and null has to give -1 too.
    const auto base = reinterpret_cast<std::uintptr_t>(frw), at = reinterpret_cast<std::uintptr_t>(wk);
    if (at < base || at - base >= sizeof frw || (at - base) % kEffectWorkBytes != 0) return -1;
    return static_cast<s16>((at - base) / kEffectWorkBytes);
}

bool effect_slot_taken(s16 slot) { return slot_in_range(slot) && g_list_of[slot] != 0; }

void effect_work_init() {
    // The waiting spawn line reads the work's id, so it is written before the memset wipes it.
    log_spawned();
    std::memset(frw, 0, sizeof frw);
    for (s16 i = 0; i < kSlots; ++i) {
        // The stack is filled from the bottom with 127 down to 0, which leaves slot 0 on top at
        // frwque[127].
        const s16 s = static_cast<s16>(kSlots - 1 - i);
        WORK* wk = effect_work(s);
        wk->myself = s;
        wk->before = wk->behind = -1;
        frwque[i] = s;
        g_list_of[s] = 0;
    }
    frwctr = frwctr_min = kSlots;
    for (s16 l = 0; l < kEffectLists; ++l) {
        head_ix[l] = tail_ix[l] = -1;
        exec_tm[l] = 0;
    }
    // Walks under way would otherwise go on to slots that are now free; -1 ends each one when its
    // current visit returns.
    for (Walk* w = g_walks; w; w = w->outer) w->next = -1;
    // The option is read only here, so the pool's logging follows it from one reset to the next.
    g_log = hostTestOption("effect-log").has_value();
}

bool effect_list_ok(s16 list) {
    if (list >= 0 && list < kEffectLists) return true;
    if (effect_first_bad(kBadEffectList, list)) flLogOut("data error: effect run list %d is outside 0-7\n", list);
    return false;
}

s16 pull_effect_work(s16 list) {
    log_spawned();
    if (!effect_list_ok(list) || frwctr < 1) return -1;
    const s16 s = frwque[frwctr - 1];
    // Tested before the counter moves, so a refused pull leaves the stack as it was.
    if (!slot_in_range(s) || g_list_of[s] != 0) {
        if (effect_first_bad(kBadEffectFree, s)) flLogOut("data error: effect free stack holds slot %d\n", s);
        return -1;
    }
    --frwctr;
    WORK* wk = effect_work(s);
    // An empty list has a tail of -1, which fails the test, and the new work becomes both head and
    // tail. Its links are already -1 from the last free or reset.
    if (!in_list(tail_ix[list], list)) {
        head_ix[list] = tail_ix[list] = s;
    } else {
        effect_work(tail_ix[list])->behind = s;
        wk->before = tail_ix[list];
        tail_ix[list] = s;
    }
    // A walk under way can still reach this work at the tail; the equal stamp is what makes
    // move_effect_work pass it over.
    wk->timing = exec_tm[list];
    wk->listix = list;
    g_list_of[s] = static_cast<u8>(list + 1);
    ++g_serial[s];
    // Drops the mark of the slot's former work. Without this, a walk that met that one and then
    // reaches the new one would take it for a loop and stop.
    g_met_by[s] = 0;
    if (frwctr < frwctr_min) frwctr_min = frwctr;
    if (g_log) g_spawned = Spawned{s, list, frwctr, fight_frames()};
    return s;
}

s16 pull_effect_kind(s16 number) {
    const EffectKind kind = effect_kind(number);
    if (kind.list < 0) {
        if (effect_first_bad(kBadEffectNumber, number))
            flLogOut("data error: effect number %d %s\n", number,
                     number < 0 || number >= kEffectNumbers ? "is outside 0-228" : "has no run list");
        return -1;
    }
    const s16 s = pull_effect_work(kind.list);
    if (s < 0) return -1;
    WORK* wk = effect_work(s);
    wk->be_flag = 1;
    wk->id = number;
    wk->work_id = kind.work_id;
    // The number is written by now, so the spawn line need not wait for the pool's next call.
    log_spawned();
    return s;
}

s16 pull_effect_scratch(s16 number) {
    constexpr s16 kScratchList = 7;
    const s16 s = pull_effect_work(kScratchList);
    if (s < 0) return -1;
    WORK* wk = effect_work(s);
    wk->be_flag = 1;
    wk->id = number;
    log_spawned();
    return s;
}

void push_effect_work(WORK* wk) {
    log_spawned();
    const s16 s = effect_slot_of(wk);
    if (s < 0 || g_list_of[s] == 0) {
        if (effect_first_bad(kBadEffectFree, s))
            flLogOut("data error: freeing effect slot %d, which is not taken\n", s);
        return;
    }
    // Taken from the pool's record and not from wk->listix, which the effect could have
    // overwritten.
    const s16 list = static_cast<s16>(g_list_of[s] - 1);
    unlink(wk, s, list);
    g_list_of[s] = 0;
    // The slot was taken, so its number is not on the stack and there is room for it.
    frwque[frwctr] = s;
    frwctr += 1;
    // Logged before the memset, because the line names the effect by the work's id.
    if (g_log) effect_log("free", wk, s, list, fight_frames(), frwctr);
    std::memset(frw[s], 0, kEffectWorkBytes);
    // Zero is a valid slot number, so zeroed links would point at slot 0; they go back to -1, and
    // the slot gets its own number again.
    wk->before = wk->behind = -1;
    wk->myself = s;
}

u32 effect_work_serial(s16 slot) { return slot_in_range(slot) ? g_serial[slot] : 0; }

// Fails both for a slot that is free now and for one freed and pulled again, whose serial has
// moved on.
bool effect_work_still(const WORK* wk, u32 serial) {
    const s16 s = effect_slot_of(wk);
    return s >= 0 && g_list_of[s] != 0 && g_serial[s] == serial;
}

u32 effect_serial_of(const WORK* wk) {
    const s16 s = effect_slot_of(wk);
    return s >= 0 ? g_serial[s] : 0;
}

// Null is never kept. For a work outside the pool the serial is not looked at.
bool effect_work_kept(const WORK* wk, u32 serial) {
    return wk && (effect_slot_of(wk) < 0 || effect_work_still(wk, serial));
}

bool swap_effect_works(WORK* first, WORK* second) {
    log_spawned();
    const s16 a = effect_slot_of(first), b = effect_slot_of(second);
    const s16 list = a >= 0 && g_list_of[a] ? static_cast<s16>(g_list_of[a] - 1) : -1;
    // The outer links are checked as well as the pair's own, because the relinking below writes to
    // both outer neighbours or moves the head or tail.
    const bool linked = list >= 0 && in_list(b, list) && first->behind == b && second->before == a &&
                        (first->before == -1 ? head_ix[list] == a : in_list(first->before, list)) &&
                        (second->behind == -1 ? tail_ix[list] == b : in_list(second->behind, list));
    if (!linked) {
        if (effect_first_bad(kBrokenEffectList, list))
            flLogOut("data error: effect slots %d and %d are no neighbours of one run list; not swapped\n", a, b);
        return false;
    }
    for (Walk* w = g_walks; w; w = w->outer)
        if (w->list == list && w->next == (w->from_tail ? a : b)) return false;
    // With first 7 and second 9, the list 4, 7, 9, 2 becomes 4, 9, 7, 2: 4's behind and 2's before
    // are changed, then the links of the pair. At an end of the list, the head or tail is moved
    // instead.
    const s16 before = first->before, behind = second->behind;
    if (before == -1) head_ix[list] = b;
    else effect_work(before)->behind = b;
    if (behind == -1) tail_ix[list] = a;
    else effect_work(behind)->before = a;
    second->before = before;
    second->behind = a;
    first->before = b;
    first->behind = behind;
    // A walk about to meet the first of the two now meets the other first.
    for (Walk* w = g_walks; w; w = w->outer)
        if (w->list == list && w->next == (w->from_tail ? b : a)) w->next = w->from_tail ? a : b;
    return true;
}

void effect_list_walk(s16 list, bool from_tail, EffectVisit visit, void* ctx) {
    log_spawned();
    if (!effect_list_ok(list)) return;
    const u32 walk = ++g_walk_count;
    Walk w{list, from_tail, from_tail ? tail_ix[list] : head_ix[list], g_walks};
    // Popped however the walk ends, a fatal stop included.
    struct Pop {
        Walk& w;
        ~Pop() { g_walks = w.outer; }
    } pop{w};
    g_walks = &w;
    while (w.next != -1) {
        const s16 s = w.next;
        // The walk's number marks each slot it has met, so links that form a loop end here and do
        // not run for ever.
        if (!in_list(s, list) || g_met_by[s] == walk) {
            if (effect_first_bad(kBrokenEffectList, list))
                flLogOut("data error: effect run list %d links to slot %d, which it cannot hold; walk ended\n", list,
                         s);
            return;
        }
        g_met_by[s] = walk;
        WORK* wk = effect_work(s);
        // Read before the visit, which may free this work and wipe its links. If the visit frees
        // the next work instead, unlink moves w.next on.
        w.next = from_tail ? wk->before : wk->behind;
        if (!visit(ctx, wk)) return;
    }
}

void work_init_zero(void* adrs, std::size_t n) { std::memset(adrs, 0, n); }

bool effect_first_bad(EffectBadValue kind, s16 v) {
    // A kind outside the table answers false, so the caller logs nothing.
    if (kind >= kEffectBadKinds) return false;
    auto& seen = g_bad_seen[kind];
    const u16 ix = static_cast<u16>(v);
    if (seen.test(ix)) return false;
    seen.set(ix);
    return true;
}

void effect_bad_log_clear() {
    for (auto& seen : g_bad_seen) seen.reset();
}

void effect_log_summary() {
    log_spawned();
    if (!g_log) return;
    const std::string frame = "effect-log " + std::to_string(fight_frames());
    for (s16 l = 0; l < kEffectLists; ++l) {
        std::string line = frame + " list " + std::to_string(l);
        walk_effect_list(l, false, [&](WORK* wk) {
            line += " " + effect_name(wk->id);
            return true;
        });
        hostTestResult("effect-log list " + std::to_string(l), line);
    }
    hostTestResult("effect-log pool",
                   frame + " pool free " + std::to_string(frwctr) + " min " + std::to_string(frwctr_min));
}

WORK* take_effect_work(s16 number) {
    const s16 slot = pull_effect_kind(number);
    return slot < 0 ? nullptr : effect_work(slot);
}

// The work must use the EFF_WORK_OWNED layout, since the serial is stored behind its EFF_WORK. An
// owner outside the pool gets serial 0, which effect_work_kept does not compare.
void bind_effect_owner(WORK* wk, WORK* owner) {
    EFF_WORK_OWNED& e = *reinterpret_cast<EFF_WORK_OWNED*>(wk);
    e.e.my_master = owner;
    e.master_serial = effect_serial_of(owner);
}

WORK* effect_owner(WORK* wk) {
    EFF_WORK_OWNED& e = *reinterpret_cast<EFF_WORK_OWNED*>(wk);
    return e.e.my_master && effect_work_kept(e.e.my_master, e.master_serial) ? e.e.my_master : nullptr;
}
