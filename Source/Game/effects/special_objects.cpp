#include "Source/Game/effects/special_objects.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_pos.h"

static_assert(sizeof(EFF_WORK_09) <= kEffectWorkBytes);

namespace eff09 {

bool logicRuns() { return EXE_flag == 0 && Game_pause == 0; }

void start(WORK* wk, bool removable) {
    step(wk) = 1;
    wk->disp_flag = 1;
    if (removable) wk->dead_f = 1;
    set_char_move_init(wk, 0, wk->char_index);
}

u8 animate(WORK* wk) {
    char_move(wk);
    return wk->cg_type;
}

u8 frameType(const WORK* wk) { return wk->cg_type; }

void end(WORK* wk, s16 to) {
    wk->disp_flag = 0;
    step(wk) = to;
}

void release(WORK* wk) { push_effect_work(wk); }

void draw(WORK* wk, Draw method) {
    switch (method) {
    case Draw::RangedStage: disp_pos_trans_entry_rs(wk); break;
    case Draw::SyncSort:
        suzi_sync_pos_set(wk);
        sort_push_request(wk);
        break;
    case Draw::Stage: disp_pos_trans_entry(wk); break;
    case Draw::FighterEffect: pl_eff_trans_entry(wk); break;
    case Draw::StageS: disp_pos_trans_entry_s(wk); break;
    case Draw::SyncSort4:
        suzi_sync_pos_set(wk);
        sort_push_request4(wk);
        break;
    }
}

void bind(WORK* wk, WORK* up) {
    EFF_WORK_09& e = *reinterpret_cast<EFF_WORK_09*>(wk);
    e.e.my_master = up;
    e.master_serial = effect_serial_of(up);
}

WORK* owner(WORK* wk) {
    EFF_WORK_09& e = *reinterpret_cast<EFF_WORK_09*>(wk);
    return e.e.my_master && effect_work_kept(e.e.my_master, e.master_serial) ? e.e.my_master : nullptr;
}

}  // namespace eff09

namespace {

using Routine = void (*)(WORK*);
constexpr Routine eff09_tbl[kEff09Routines] = {
    eff09_0000,  eff09_1000,  eff09_2000,  eff09_3000,  eff09_4000,  eff09_5000,  eff09_6000,
    eff09_7000,  eff09_8000,  eff09_9000,  eff09_10000, eff09_11000, eff09_12000, eff09_13000,
    eff09_14000, eff09_15000, eff09_16000, eff09_17000, eff09_18000, eff09_19000, eff09_20000,
    eff09_21000, eff09_22000, eff09_23000, eff09_24000, eff09_25000, eff09_26000, eff09_27000};

}  // namespace

void effect_09_move(WORK* wk) {
    if (compel_dead_check(wk)) {
        wk->disp_flag = 0;
        eff09::step(wk) = 99;
    }
    const s16 r = wk->routine_no[0];
    if (r < 0 || r >= kEff09Routines) {
        eff09::release(wk);
        return;
    }
    eff09_tbl[r](wk);
}

// Until each is built, a routine frees its work.
void eff09_0000(WORK* wk) { eff09::release(wk); }
void eff09_2000(WORK* wk) { eff09::release(wk); }
void eff09_5000(WORK* wk) { eff09::release(wk); }
void eff09_6000(WORK* wk) { eff09::release(wk); }
void eff09_8000(WORK* wk) { eff09::release(wk); }
void eff09_9000(WORK* wk) { eff09::release(wk); }
void eff09_10000(WORK* wk) { eff09::release(wk); }
void eff09_14000(WORK* wk) { eff09::release(wk); }
void eff09_15000(WORK* wk) { eff09::release(wk); }
void eff09_16000(WORK* wk) { eff09::release(wk); }
void eff09_17000(WORK* wk) { eff09::release(wk); }
