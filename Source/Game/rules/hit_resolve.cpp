#include "Source/Game/rules/hit_resolve.h"

#include <algorithm>
#include <cstdlib>

#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/hit.h"

namespace {

bool is_fighter(const WORK* wk) { return wk->work_id == 1; }
PLW& fighter(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }

void link_pair(WORK* a, WORK* d) {
    a->hit_adrs = d;
    d->dmg_adrs = a;
    a->hit_work_id = static_cast<u8>(d->work_id);
    d->dmg_work_id = a->work_id;
}

// Two fighters that hit each other: false when A's hit gives way.
bool a_wins_or_trades(s16 a, s16 d) {
    if (!(hs[a].flag & 0x0001) || hs[a].dm_me != d) return true;
    const s32 ca = trade_class(q_hit_push[a]);
    const s32 cd = trade_class(q_hit_push[d]);
    if (ca > cd) {
        hs[d].flag &= ~0x0010;
        hs[a].flag &= ~0x0001;
    } else if (cd > ca) {
        hs[a].flag &= ~0x0010;
        hs[d].flag &= ~0x0001;
        return false;
    }
    return true;
}

enum class Clash { kWins, kCancelled };

Clash on_parity() { return (Game_timer & 1) ? Clash::kWins : Clash::kCancelled; }

// Two fighters grabbing each other in one step.
Clash throw_clash(WORK* t, WORK* v) {
    const u8 td = t->att.dipsw;
    const u8 vd = v->att.dipsw;
    if (td & 0x40) return (vd & 0x40) ? on_parity() : Clash::kWins;
    if (td & 0x20) {
        if (vd & 0x40) return Clash::kCancelled;
        return (vd & 0x20) ? on_parity() : Clash::kWins;
    }
    if (vd & 0x60) return Clash::kCancelled;
    PLW& pt = fighter(t);
    PLW& pv = fighter(v);
    switch (check_blocking_flag(t, v)) {
    case 3:
        pt.hazusenai_flag = pv.hazusenai_flag = 1;
        return on_parity();
    case 2:
        pt.hazusenai_flag = 1;
        return Clash::kCancelled;
    case 1:
        pv.hazusenai_flag = 1;
        return Clash::kWins;
    default:
        pt.cat_break_reserve = pv.cat_break_reserve = 1;
        return on_parity();
    }
}

bool parry_input(const WORK* wk) {
    const CMD_WORK& c = wcp[wk->id & 1];
    return c.waza_flag[3] + c.waza_flag[4] != 0;
}

}  // namespace

s32 trade_class(const WORK* wk) {
    if (wk->att.dipsw & 0x40) return 4;
    if ((wk->att.dipsw & 0x20) || (wk->kind_of_waza & 0x04)) return 3;
    if (wk->kind_of_waza & 0x02) return 2;
    return 1;
}

s32 check_blocking_flag(const WORK* thrower, const WORK* victim) {
    return (parry_input(victim) ? 1 : 0) | (parry_input(thrower) ? 2 : 0);
}

bool check_pat_status(const WORK* wk) { return wk->pat_status >= 14 && wk->pat_status <= 30; }

void set_struck_status(s16 ix) {
    const s16 a_ix = static_cast<s16>(hs[ix].dm_me);
    WORK* a = q_hit_push[a_ix];
    WORK* d = q_hit_push[ix];
    link_pair(a, d);
    const s32 kind = (is_fighter(a) ? 1 : 0) + (is_fighter(d) ? 2 : 0);
    if (kind == 3) {
        if (!a_wins_or_trades(a_ix, ix)) return;
        fighter(d).dm_point = hs[ix].dm_body;
    } else if (kind == 2) {
        // The fighter hit this very object: only its hit counts.
        if ((hs[ix].flag & 0x0010) && hs[ix].my_hit == a_ix) {
            a->att_hit_ok = 1;
            return;
        }
        fighter(d).dm_point = hs[ix].dm_body;
    }
}

void set_caught_status(s16 ix) {
    const s16 t_ix = static_cast<s16>(hs[ix].dm_me);
    WORK* t = q_hit_push[t_ix];
    WORK* v = q_hit_push[ix];
    if ((hs[t_ix].flag & 0x0100) && hs[t_ix].dm_me == ix) {
        if (throw_clash(t, v) == Clash::kCancelled) {
            hs[t_ix].flag &= ~0x1000;
            hs[ix].flag &= ~0x0100;
            return;
        }
        hs[t_ix].flag &= ~0x0100;
        hs[ix].flag &= ~0x1000;
    }
    link_pair(t, v);
    fighter(v).dm_point = 1;
}

void check_result_extra() {
    WORK* w[2] = {&plw[0].wu, &plw[1].wu};
    for (WORK* f : w)
        if (f->routine_no[1] != 1 || f->routine_no[3] != 0 || !f->dmg_adrs || f->dmg_adrs->work_id != 1) return;
    aiuchi_flag = 1;
    const s16 m = static_cast<s16>(std::max(std::abs(w[0]->dm_stop), std::abs(w[1]->dm_stop)));
    const s16 k = std::max(w[0]->dm_quake, w[1]->dm_quake);
    for (WORK* f : w) {
        if (m) {
            f->hit_stop = m;
            f->hit_quake = k;
        }
        f->dm_stop = f->dm_quake = 0;
        f->dm_nodeathattack = 0;
    }
}
