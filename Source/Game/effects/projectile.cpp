/*
 * Spawns, runs and retires projectiles, and supplies the shared steps from which their kinds are
 * built. A spawn takes a pool slot, lists it with the owner and copies the owner's state; the
 * first run then builds the work from its table row, and later runs hand it to its kind's
 * function. These stages are routine_no[0] values 0 to 3, and a removed work needs two more runs:
 * one to leave the owner's list, one to return to the pool. Within stage 1, routine_no[1] and
 * routine_no[2] carry the phase and vanishing mode from run to run.
 */
#include "Source/Game/effects/projectile.h"

#include <cstring>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/box_display.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/projectile_sparks.h"
#include "Source/Game/effects/shell_list.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/wrap_math.h"
#include "UlmSDK/ps2/flps2file.h"

const s16 kage_tbl[6][4] = {{0, 0, 71, 0}, {0, 0, 71, 3}, {0, 0, 71, 4}, {0, 0, 71, 9}, {0, 0, 71, 1}, {0, 0, 71, 0}};
const s16 tcct[36] = {0x2000, 0x2000, 0x2000, 0x2010, 0x2000, 0x2000, 0x2000, 0x2010, 0x2000, 0x2010, 0x2000, 0x2004,
                      0x2014, 0x2004, 0x2014, 0x2004, 0x2014, 0x2004, 0x2014, 0x2004, 0x2014, 0x2004, 0x2014, 0x2004,
                      0x2014, 0x2004, 0x2014, 0x2000, 0x2004, 0x2014, 0x2006, 0x2016, 0x2004, 0x2014, 0x2004, 0x2014};

namespace {

constexpr s16 kSlotProjectileSet = 11;
constexpr s16 kTextureSlot = 14;
constexpr s16 kKindPriority7 = 30;

EFF_WORK_TAMA& tama(WORK* wk) { return *reinterpret_cast<EFF_WORK_TAMA*>(wk); }
bool isFighter(const WORK* wk) { return wk && wk->work_id == 1; }
// Valid only after isFighter, because the cast assumes that the record goes on past its WORK.
const PLW& fighter(const WORK* wk) { return *reinterpret_cast<const PLW*>(wk); }

s16 x_of(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 y_of(const WORK* wk) { return xy_pos(wk->xyz[1]); }

// Snapshots the owner, so later changes to its power-ups or facing do not reach a projectile in
// flight.
void spawnFields(WORK* wk, WORK* owner, u32 row) {
    EFF_WORK& e = eff(wk);
    wk->type = static_cast<u8>(row);
    wk->operator_ = owner->operator_;
    wk->rl_flag = owner->rl_flag;
    wk->my_family = owner->my_family;
    wk->cgromtype = owner->cgromtype;
    wk->my_col_mode = owner->my_col_mode;
    wk->old_rno[7] = owner->my_col_code;
    wk->weight_level = owner->weight_level;
    wk->rl_waza = static_cast<s8>(Round_num);
    e.my_master = owner;
    e.master_priority = owner->my_priority;
    // Reads my_master, so that field has to be assigned first.
    if (const PLW* f = tama_owner_fighter(wk)) {
        const PLW& p = *f;
        e.master_id = owner->id;
        e.master_work_id = owner->work_id;
        e.master_player = p.player_number;
        wk->olc_work_ix[0] = p.tk_dageki;
        wk->olc_work_ix[1] = p.tk_nage;
        wk->olc_work_ix[2] = p.tk_kizetsu;
        wk->olc_work_ix[3] = owner->routine_no[1];
        wk->floor = p.metamorphose;
    } else {
        // An effect passes on its own master's identity, so a projectile thrown by an effect still
        // names the master at the head of the chain. The serial recorded here is what
        // tama_owner_still compares later.
        const EFF_WORK& up = eff(owner);
        e.master_id = up.master_id;
        e.master_work_id = up.master_work_id;
        e.master_player = up.master_player;
        tama(wk).master_serial = effect_serial_of(owner);
    }
    wk->xyz[0] = owner->xyz[0];
    wk->xyz[1] = owner->xyz[1];
    wk->my_effadrs = const_cast<TAMA_DATA*>(&tama_data[row]);
}

void setUp(WORK* wk) {
    const TAMA_DATA* row = tama_row(wk);
    wk->my_mts = kTextureSlot;
    // The field holds the set number for the next call and is overwritten with the row's kind
    // further down, so the order matters.
    wk->charset_id = kSlotProjectileSet;
    set_char_base_data(wk);
    wk->hf.hit_flag = 0;
    wk->work_id = row->my_wkid;
    wk->dir_timer = row->life_time;
    wk->disp_flag = static_cast<s8>(row->disp_type);
    const EFF_WORK& e = eff(wk);
    wk->blink_timing = static_cast<u8>(e.master_id);
    wk->at_koa = row->koa;
    wk->vital_new = row->def_power;
    wk->dm_vital = 0;
    wk->original_vitality = row->waza_num;
    wk->shell_vs_refrect = static_cast<s8>(row->vs_refrect);
    wk->charset_id = row->kind_of_tama;
    const u8 col = e.master_id == 0 ? row->col_1p : row->col_2p;
    // Colour 0 or anything past the table keeps the owner's colour code saved at the spawn; colour
    // 3, for example, gives 0x2010.
    wk->my_col_code = col == 0 || col >= 36 ? wk->old_rno[7] : tcct[col];
    // Row 81 names shadow row 6, past the table: no shadow then.
    if (row->kage_index != 0 && row->kage_index < 6) {
        const s16* k = kage_tbl[row->kage_index];
        wk->kage_flag = 1;
        wk->kage_hx = k[0];
        wk->kage_hy = k[1];
        wk->kage_prio = k[2];
        wk->kage_char = k[3];
    } else {
        wk->kage_flag = 0;
    }
    const u8 kind = row->kind_of_tama;
    if (kind == 2 || kind == 15) tama_special_setup(wk, row);
    else tama_place_by_row(wk, row);
    if (kind == 11) {
        wk->next_z = 71;
        wk->my_mr_flag = 1;
        wk->my_mr.x = wk->my_mr.y = 127;
    }
    // Done after the placement, so the row's x offset was still mirrored by the facing copied at
    // the spawn.
    if (kind == 10) wk->rl_flag = e.my_master->rl_waza;
    tama_display(wk);
    effect_00_init(wk);
}

void running(WORK* wk) {
    // The end test ends the frame: a projectile told to end neither moves
    // nor is judged again.
    if (wk->dead_f == 1 || Suicide[6]) {
        wk->disp_flag = 0;
        wk->routine_no[0] = 2;
        return;
    }
    // The hit-stop steps count down to zero, so a negative value would move away from it; -6
    // becomes 6.
    if (wk->hit_stop < 0) wk->hit_stop = static_cast<s16>(-wk->hit_stop);
    const TAMA_DATA* row = tama_row(wk);
    // A pause holds back only the kind's step: the work is still drawn and queued for the hit
    // judgement below.
    if (EXE_flag == 0 && Game_pause == 0) {
        const u8 kind = row->kind_of_tama;
        if (kind < kTamaKinds) kind_of_tama_process[kind](wk, row);
        else tama_remove(wk);
    }
    tama_display(wk);
    // Repeated in each run before the hit request, so it overrides the at_koa that the set-up took
    // from the row.
    if (wk->floor) {
        wk->kind_of_waza |= 0x20;
        wk->at_koa = 0x80;
    }
    hit_push_request(wk);
}

void leave(WORK* wk) {
    // If the owner's slot now holds another effect, the list there belongs to that effect and must
    // not be touched.
    if (tama_owner_still(wk)) erase_my_shell_ix(eff(wk).my_master, wk->myself);
    wk->routine_no[0] = 3;
}

// Division rounds toward zero where an arithmetic shift would round down: -7 gives -1, not -2.
s32 truncate4(s32 v) { return v / 4; }

}  // namespace

const TAMA_DATA* tama_row(const WORK* wk) { return static_cast<const TAMA_DATA*>(wk->my_effadrs); }

bool tama_owner_still(const WORK* wk) {
    // A fighter is never freed; a pool work may hold another effect by now.
    return effect_work_kept(eff(wk).my_master, reinterpret_cast<const EFF_WORK_TAMA*>(wk)->master_serial);
}

const PLW* tama_owner_fighter(const WORK* wk) {
    const WORK* owner = eff(wk).my_master;
    return isFighter(owner) ? &fighter(owner) : nullptr;
}

void tama_place_by_row(WORK* wk, const TAMA_DATA* row) {
    // Positions carry 16 fraction bits, so an offset of 20 pixels is added or subtracted as
    // 1310720.
    const s32 dx = static_cast<s32>(row->hos_x) * 65536;
    wk->xyz[0].cal = wk->rl_flag ? wrap_add(wk->xyz[0].cal, -dx) : wrap_add(wk->xyz[0].cal, dx);
    wk->xyz[1].cal = wrap_add(wk->xyz[1].cal, static_cast<s32>(row->hos_y) * 65536);
    wk->position_z = row->kind_of_tama == 7 ? kKindPriority7 : wk->my_priority;
    setup_mvxy_data(wk, row->data00);
    set_char_move_init(wk, 0, row->chix);
}

s32 effect_13_init(WORK* owner, s16 row_number) {
    // The cast turns -1 into 255. The wider type lets the step below reach 256 instead of wrapping
    // to row 0, and the range test follows that step.
    u32 row = static_cast<u8>(row_number);
    if (isFighter(owner) && fighter(owner).player_number == 0 && owner->rl_flag == 1) ++row;
    if (row >= kTamaRows) {
        if (effect_first_bad(kBadProjectileRow, static_cast<s16>(row)))
            flLogOut("data error: projectile row %u is outside 0-%u\n", row, kTamaRows - 1);
        return -1;
    }
    const s16 slot = pull_effect_kind(kProjectileEffect);
    if (slot < 0) return -1;
    // The entry made here is the one that leave erases.
    write_my_shell_ix(owner, slot);
    WORK* wk = effect_work(slot);
    spawnFields(wk, owner, row);
    return 0;
}

// The first run only sets the work up and shows it; its kind's step starts with the second.
void effect_13_move(WORK* wk) {
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            setUp(wk);
            break;
        case 1: running(wk); break;
        case 2: leave(wk); break;
        default:
            all_cgps_put_back();
            push_effect_work(wk);
            break;
    }
}

void tama_display(WORK* wk) {
    set_quake(wk);
    // Rebuilt from xyz at each call, so the shake offset never accumulates in the position.
    wk->position_x = add16(x_of(wk), wk->next_x);
    wk->position_y = y_of(wk);
    sort_push_request(wk);
}

s32 screen_x_range_check(WORK* wk) {
    const s32 c = get_center_position(), x = x_of(wk);
    return x > c + 256 || x < c - 256 ? 1 : 0;
}

s32 screen_range_check(WORK* wk) {
    if (screen_x_range_check(wk)) return 1;
    // Only the upper edge is tested: with the camera height at 0, y 288 is still in and 289 is
    // out. Falling projectiles are ended by the ground test.
    return y_of(wk) > get_height_position() + 288 ? 1 : 0;
}

s32 tama15_screen_check(WORK* wk) {
    const s32 c = get_center_position(), h = get_height_position(), x = x_of(wk), y = y_of(wk);
    // Reaches further than the tests above and also has a lower edge, 288 below the camera height.
    return x > c + 512 || x < c - 512 || y > h + 512 || y < h - 288 ? 1 : 0;
}

// --- The standard cycle ---

bool tama_hit_stop_step(WORK* wk) {
    // The run that counts from 1 to 0 is still held, so a stop of 3 holds three runs and flight
    // resumes on the fourth.
    if (wk->hit_stop == 0) return false;
    --wk->hit_stop;
    return true;
}

void tama_flight_step(WORK* wk) {
    // Moves before accelerating, so the first step uses the row's starting speed.
    add_mvxy_speed(wk);
    cal_mvxy_speed(wk);
    char_move(wk);
}

void tama_start(WORK* wk, u8 anim, s16 phase, s16 mode) {
    set_char_move_init(wk, 0, anim);
    wk->routine_no[1] = phase;
    wk->routine_no[2] = mode;
}

bool tama_end_of_animation(WORK* wk, const TAMA_DATA* row) {
    if (wk->cg_type != 255) return false;
    tama_start(wk, row->ernm, kTamaVanishing, kTamaMoving);
    return true;
}

bool tama_ground_test(WORK* wk, u8 anim) {
    if (y_of(wk) + wk->cg_jphos > 0) return false;
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = m.a[1].sp = m.d[0].sp = m.d[1].sp = 0;
    tama_start(wk, anim, kTamaVanishing, kTamaInPlace);
    // Set after the new animation starts, from the cg_jphos in force then, so that y + cg_jphos is
    // exactly 0: -12 puts y at 12 with no fraction. The unsigned casts keep a negative height from
    // being shifted left as a signed value.
    wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(-wk->cg_jphos)) << 16);
    return true;
}

bool tama_life_range_test(WORK* wk, s32 (*range)(WORK*)) {
    // A life of 3 passes three calls and expires on the fourth. Once the timer is negative, the
    // range is no longer asked.
    --wk->dir_timer;
    return wk->dir_timer < 0 || range(wk);
}

void tama_slow_expiry(WORK* wk, const TAMA_DATA* row) {
    // Only the speeds are cut; the accelerations in d stay and go on acting while it vanishes.
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = truncate4(m.a[0].sp);
    m.a[1].sp = truncate4(m.a[1].sp);
    tama_start(wk, row->ernm, kTamaVanishing, kTamaMoving);
}

void tama_remove(WORK* wk) {
    wk->disp_flag = 0;
    wk->routine_no[0] = 2;
}

// Acts in whichever phase the work is, so a hit during the vanishing also leads to the hit step.
// That step must end in tama_hit_done, or the next run enters it again.
bool tama_hit_entry(WORK* wk) {
    if (wk->hf.hit_flag == 0) return false;
    wk->routine_no[1] = kTamaHit;
    return true;
}

u8 tama_hit_animation(const WORK* wk, const TAMA_DATA* row) {
    const u8 against = wk->hf.b.player;
    // The high bits win: 0x11 gives erdf, 0x01 erht and 0 erex.
    if (against & 0xF0) return row->erdf;
    return against ? row->erht : row->erex;
}

bool tama_take_damage(WORK* wk) {
    wk->vital_new = static_cast<s16>(wk->vital_new - wk->dm_vital);
    // Cleared so the same damage is not taken again at the next hit. From 512, damage of 256
    // leaves 256 and it survives, while 257 leaves 255 and destroys it.
    wk->dm_vital = 0;
    return wk->vital_new < 256;
}

// The speeds can stay as they are, since vanishing in place never applies them.
void tama_destroyed(WORK* wk, u8 anim) {
    tama_start(wk, anim, kTamaVanishing, kTamaInPlace);
    wk->kage_flag = 0;
    wk->hit_stop = 0;
}

void tama_survived(WORK* wk, u8 anim, bool spark, bool reflects) {
    wk->routine_no[1] = kTamaFlight;
    if (spark) effect_96_init(wk, anim, 1);
    EFF_WORK& e = eff(wk);
    // Flipping rl_flag is enough to send it back, because the speeds are applied along the facing.
    // my_master does not change, so the projectile stays in the list of the owner that threw it.
    // Clearing dm_refrect makes one reflection turn it once.
    if (reflects && e.dm_refrect) {
        e.master_id = static_cast<s16>((e.master_id + 1) & 1);
        wk->rl_flag = static_cast<s8>((wk->rl_flag + 1) & 1);
        e.dm_refrect = 0;
    }
}

void tama_hit_done(WORK* wk) {
    wk->hf.hit_flag = 0;
    wk->hit_quake = 0;
}

void tama_durable_hit_step(WORK* wk, const TAMA_DATA* row, bool reflects) {
    // Chosen before tama_hit_done, which clears the result that it is read from.
    const u8 anim = tama_hit_animation(wk, row);
    if (tama_take_damage(wk)) tama_destroyed(wk, anim);
    else tama_survived(wk, anim, true, reflects);
    tama_hit_done(wk);
}

// Does not look at hit_stop, so a stop never delays the vanishing.
void tama_vanishing_step(WORK* wk) {
    if (wk->routine_no[2] == kTamaMoving) {
        add_mvxy_speed(wk);
        cal_mvxy_speed(wk);
    }
    char_move(wk);
    if (wk->cg_type == 255) tama_remove(wk);
}
