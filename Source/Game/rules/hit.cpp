/*
 * Finds which works touch each other in a step and hands the pairs to the hit resolution. Works
 * enter the queue through hit_push_request; hit_check_main_process then tests throws, tests
 * strikes, resolves the marked entries and empties the queue. The tests just mark pairs in hs, so
 * two fighters can strike each other in the same step. The queue, hs and mkm_wk share one index
 * per work, which is valid until clear_hit_queue. The queue holds plain pointers, so a queued work
 * must stay alive until then.
 */
#include "Source/Game/rules/hit.h"

#include <cstring>

#include "Host/kernel/host_trace.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/hit_mark_hosei.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/rules/hit_overlap.h"
#include "Source/Game/rules/hit_resolve.h"
#include "UlmSDK/ps2/flps2file.h"

s8 ca_check_flag;
s8 aiuchi_flag;
WORK* q_hit_push[kHitQueueSlots];
s16 hpq_in;
HIT_STATUS hs[kHitQueueSlots];
// The best overlap found so far for each defender. It starts at 0, so a test result of 0 is no
// hit.
s16 mkm_wk[kHitQueueSlots];

// By the victim's routine_no[2]: 1 where a throw with one of the dipsw bits 0x60 may take it.
const u8 dm_oiuchi_catch[32] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1};

namespace {

// The dropped work is logged once per step, not once per request.
bool g_overflow_logged;

constexpr s32 kHurtBoxes = 11;

bool is_fighter(const WORK* wk) { return wk->work_id == 1; }
// The cast relies on WORK lying at the very start of PLW, so the work must be known to be a
// fighter; the same goes for effect() and the other kinds.
const PLW& fighter(const WORK* wk) { return *reinterpret_cast<const PLW*>(wk); }
const EFF_WORK& effect(const WORK* wk) { return *reinterpret_cast<const EFF_WORK*>(wk); }
bool reflected_object(const WORK* wk) { return !is_fighter(wk) && effect(wk).refrected; }

// A box is absent when its width is 0; the set's tables carry no alignment
// promise, hence the copy.
bool present(const s16* box) {
    if (!box) return false;
    s16 w;
    std::memcpy(&w, box + 1, sizeof w);
    return w != 0;
}

s16 index_of(s32 i) { return static_cast<s16>(i); }

bool catchable(const WORK* t, const WORK* v) {
    // A grab marked guardable takes whatever it reaches.
    if (t->att.guard & 0x18) return true;
    // Outside routine 1, or while its routine_no[3] is still 0, a victim can be taken freely; past
    // this point its state decides.
    if (fighter(v).tsukamarenai_flag) return false;
    if (v->routine_no[1] != 1 || v->routine_no[3] == 0) return true;
    const s16 state = v->routine_no[2];
    if (t->att.dipsw & 0x60) return v->cg_type == 10 || (state >= 0 && state < 32 && dm_oiuchi_catch[state] == 1);
    return state == 25;
}

bool kinds_meet(const WORK* a, const WORK* d) {
    // Attacks that both carry bit 0x02 can meet, and so can such an attack and a reflected object,
    // whatever vs_id says. Otherwise vs_id is a mask of the work kinds the attacker may hit.
    if ((a->att.dipsw & 0x02) && ((d->att.dipsw & 0x02) || reflected_object(d))) return true;
    if ((is_fighter(a) || a->work_id == 8) && (d->att.dipsw & 0x02)) return true;
    return (a->vs_id & d->work_id) != 0;
}

bool sides_meet(const WORK* a, const WORK* d) {
    // An object hits neither its master nor another object of the same master. A fighter can hit
    // an object of its own once that has been reflected.
    if (!is_fighter(a)) {
        const s16 owner = effect(a).master_id;
        return is_fighter(d) ? owner != d->id : owner != effect(d).master_id;
    }
    return is_fighter(d) || effect(d).master_id != a->id || reflected_object(d);
}

// Hurt-box list: body 0-3, hands 4-7, the defender's attack boxes 2 and 3,
// the push box.
void hurt_boxes(const WORK* d, const s16* list[kHurtBoxes]) {
    // The caller reuses one list for all defenders, so entries of the previous one have to go;
    // present() treats null as no box.
    for (s32 i = 0; i < kHurtBoxes; ++i) list[i] = nullptr;
    for (s32 i = 0; i < 4; ++i) {
        if (d->h_bod) list[i] = (*d->h_bod)[i];
        if (d->cg_ja.bhix && d->h_han) list[4 + i] = (*d->h_han)[i];
    }
    if (d->cg_ja.atix && d->h_att) {
        list[8] = (*d->h_att)[2];
        list[9] = (*d->h_att)[3];
    }
    list[10] = d->h_hos ? *d->h_hos : nullptr;
}

bool hurt_box_counts(const WORK* a, const WORK* d, s32 b, s32 k) {
    if (k >= 4 && k <= 9) {
        // Attack boxes 2 and 3 of both sides do not meet each other; just boxes 0 and 1 reach the
        // defender's attack boxes.
        if (b >= 2 && k >= 8) return false;
        // When both face the same way, hands and attack boxes behind the attacker do not count.
        // With rl_flag set and the attacker at 200, a defender at 150 is skipped and one at 250 is
        // not.
        if (a->rl_flag == d->rl_flag) {
            const s16 ax = xy_pos(a->xyz[0]);
            const s16 dx = xy_pos(d->xyz[0]);
            if (a->rl_flag ? dx < ax : dx > ax) return false;  // behind the attacker
        }
        if ((a->att.dipsw & 0x04) && (k >= 8 || !d->cg_ja.bhix)) return false;
    }
    if (k == 10)
        return (a->att.dipsw & 0x40) && !(d->kind_of_waza & 0x60) && !pcon_dp_flag && d->pat_status != 38;
    return true;
}

// Searches the attackers of defender d; false once the search has ended.
bool search_attacker(s32 a_ix, s32 d_ix, const s16* const list[kHurtBoxes]) {
    WORK* a = q_hit_push[a_ix];
    const WORK* d = q_hit_push[d_ix];
    for (s32 b = 0; b < 4; ++b) {
        const s16* ab = (*a->h_att)[b];
        if (!present(ab)) continue;
        for (s32 k = 0; k < kHurtBoxes; ++k) {
            // The first contact clears att_hit_ok. After that the remaining body boxes are still
            // compared for a larger overlap, but reaching the hand boxes ends the whole search for
            // this defender, other attackers included.
            if (k >= 4 && a->att_hit_ok == 0) return false;
            if (!present(list[k]) || !hurt_box_counts(a, d, b, k)) continue;
            const s16 r = hit_check_subroutine(a, d, ab, list[k]);
            // Needs a strictly larger overlap, so on a tie the earlier pair stays.
            if (r <= mkm_wk[d_ix]) continue;
            HIT_STATUS& at = hs[a_ix];
            at.flag |= 0x0010;
            at.my_hit = static_cast<u16>(d_ix);
            at.my_att = static_cast<u8>(b);
            at.ah = ab;
            HIT_STATUS& df = hs[d_ix];
            df.flag |= 0x0001;
            df.dm_me = static_cast<u16>(a_ix);
            df.dm_body = static_cast<u8>(k);
            df.dh = list[k];
            // Also keeps the attack from being tried on later defenders, as attack_hit_check skips
            // attackers without it.
            a->att_hit_ok = 0;
            mkm_wk[d_ix] = r;
        }
    }
    return true;
}

// The attack row's fixed spot; false when it names none.
bool fixed_hit_mark(WORK* as) {
    const u8 ix = as->att.mkh_ix;
    if (ix == 0 || ix >= kHitMarkHoseiRows) return false;
    const s16 dx = hit_mark_hosei_table[ix][0];
    const s16 x = xy_pos(as->xyz[0]);
    // The offset is mirrored with the facing: from x 200 an offset of 30 gives 170 with rl_flag
    // set and 230 without.
    as->hit_mark_x = static_cast<s16>(as->rl_flag ? x - dx : x + dx);
    as->hit_mark_y = static_cast<s16>(xy_pos(as->xyz[1]) + hit_mark_hosei_table[ix][1]);
    return true;
}

}  // namespace

void cal_hit_mark_pos(WORK* as, WORK* ds, s16 a_ix, s16 d_ix) {
    // Reads the boxes that search_attacker stored in hs, so it has to be called before the queue
    // is cleared.
    if (!fixed_hit_mark(as)) cal_hit_mark_position(ds, as, hs[d_ix].dh, hs[a_ix].ah);
    as->hit_mark_z = static_cast<s16>(as->position_z - 8);
}

void set_catch_hit_mark_pos(WORK* as, WORK* ds) {
    if (!fixed_hit_mark(as) && as->h_cat && ds->h_cau) cal_hit_mark_position(ds, as, *ds->h_cau, *as->h_cat);
}

void hit_push_request(WORK* wk) {
    if (!wk->cg_hit_ix) return;
    // The order of requests is the order of judging, and it decides which throw or equal overlap
    // comes first.
    if (hpq_in < kHitQueueLimit) {
        q_hit_push[hpq_in++] = wk;
        return;
    }
    if (g_overflow_logged) return;
    g_overflow_logged = true;
    flLogOut("hit queue full: work %d (kind %d) not judged this step\n", wk->id, wk->work_id);
}

void clear_hit_queue() {
    hpq_in = 0;
    std::memset(mkm_wk, 0, sizeof mkm_wk);
    std::memset(static_cast<void*>(q_hit_push), 0, sizeof q_hit_push);
    std::memset(static_cast<void*>(hs), 0, sizeof hs);
    g_overflow_logged = false;
}

// A thrower takes the first victim in the queue that it reaches. Throwing and being caught are
// separate bits and fields, so two fighters can catch each other in one step.
void catch_hit_check() {
    for (s32 t = 0; t < hpq_in; ++t) {
        WORK* tw = q_hit_push[t];
        if ((hs[t].flag & 0x1000) || !is_fighter(tw) || !tw->att_hit_ok || !tw->h_cat || !present(*tw->h_cat))
            continue;
        for (s32 v = 0; v < hpq_in; ++v) {
            const WORK* vw = q_hit_push[v];
            if (v == t || (hs[v].flag & 0x0100) || !is_fighter(vw) || !vw->h_cau || !present(*vw->h_cau)) continue;
            if (!catchable(tw, vw) || hit_check_subroutine(tw, vw, *tw->h_cat, *vw->h_cau) == 0) continue;
            hs[t].flag |= 0x1000;
            hs[t].my_hit = static_cast<u16>(v);
            hs[t].ah = *tw->h_cat;
            hs[v].flag |= 0x0100;
            hs[v].dm_me = static_cast<u16>(t);
            hs[v].dh = *vw->h_cau;
            tw->att_hit_ok = 0;
            break;
        }
    }
}

void attack_hit_check() {
    const s16* list[kHurtBoxes];
    for (s32 d = 0; d < hpq_in; ++d) {
        // Throws win over strikes: works marked by catch_hit_check are left out both here and as
        // attackers below.
        if (hs[d].flag & 0x1101) continue;
        const WORK* dw = q_hit_push[d];
        hurt_boxes(dw, list);
        for (s32 a = 0; a < hpq_in; ++a) {
            const WORK* aw = q_hit_push[a];
            // Bit 0x0001 is missing from this mask, so a work already struck in this step can
            // still land its own attack.
            if (a == d || (hs[a].flag & 0x1110) || !aw->cg_ja.atix || !aw->h_att || !aw->att_hit_ok) continue;
            if (!kinds_meet(aw, dw) || !sides_meet(aw, dw)) continue;
            if (!search_attacker(a, d, list)) break;
        }
    }
}

s32 set_judge_result() {
    s32 resolved = 0;
    for (s32 i = 0; i < hpq_in; ++i) {
        // Resolving one entry may clear bits of later ones.
        if (hs[i].flag & 0x0100) {
            // The flag is read afresh for each entry, and being caught goes before being struck.
            set_caught_status(index_of(i));
            resolved = 1;
        } else if (hs[i].flag & 0x0001) {
            set_struck_status(index_of(i));
            resolved = 1;
        }
    }
    return resolved;
}

void hit_check_main_process() {
    hostTrace("hit_check_main_process");
    aiuchi_flag = 0;
    // A single work has nothing to meet, but the queue must still be emptied for the next step.
    if (hpq_in >= 2) {
        if (ca_check_flag) catch_hit_check();
        attack_hit_check();
        if (set_judge_result()) check_result_extra();
    }
    // Comes last because the resolution above still reads the queue and hs.
    clear_hit_queue();
}
