// The summoned rocks (projectile kind 2): they fly in from behind their
// owner, hover by it while its super art lasts, fly at its attack whenever
// its own frame shows an attack box, recoil when hit and never break.
//
// Work fields: old_pos[0..1] the standing hover offset, scr_mv_x/y the
// crouching or airborne one, old_pos[2] the priority offset, direction the
// fly-in height (all written by set_kolmerast after the spawn); dir_old the
// owner's super-art serial at the set-up; dmcal_m, dmcal_d the home point;
// dir_step the distance to it; dir_timer the current flight's frames;
// routine_no[2] the sub-step below.
#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/projectile.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/hit_overlap.h"
#include "Source/Game/stages/bg_pos.h"

namespace {

enum RockStep : s16 { kFlyIn, kToPoint, kHover, kAttack, kReturn, kRecoil };

constexpr s32 kFlyGravity = -0x7000;
constexpr s32 kRecoilGravity = -0x4000;
constexpr s16 kRehome = 9;       // distance from home that sends it back
constexpr s16 kRehomeFrames = 8;
constexpr s16 kBehind = 320;     // the fly-in start from the camera centre
constexpr u8 kCrouching = 32;    // pat_status from which the low offset holds

WORK* owner(WORK* wk) { return reinterpret_cast<EFF_WORK*>(wk)->my_master; }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }

// The owner's super-art state as the rocks compare it. An owner that is no
// fighter (or has no record) runs no super art: its rocks leave once they
// hover.
struct ArtState {
    s8 ok;
    s16 id_arts;
};
ArtState owner_art(const WORK* wk) {
    const PLW* f = tama_owner_fighter(wk);
    if (!f || !f->sa) return {0, 0};
    return {f->sa->ok, f->sa->id_arts};
}

// The fly-in start, behind the owner off screen.
void fly_in_point(const WORK* wk, const WORK* o, s16* x, s16* y) {
    const s16 c = get_center_position();
    *x = static_cast<s16>(o->rl_flag ? c - kBehind : c + kBehind);
    *y = wk->direction;
}

void set_accelerations(WORK* wk, s32 y) {
    wk->mvxy.d[0].sp = 0;
    wk->mvxy.d[1].sp = y;
}

// Flights go by their speeds whatever the facing.
void move(WORK* wk) {
    add_mvxy_speed_no_use_rl(wk);
    cal_mvxy_speed(wk);
}

// Counts the flight down: true once it is over.
bool flown(WORK* wk) {
    --wk->dir_timer;
    return wk->dir_timer < 0;
}

void go_home(WORK* wk, WORK* o, s16 frames) {
    set_kolmer_my_home(wk, o);
    cal_all_speed_data(wk, frames, wk->dmcal_m, wk->dmcal_d, kCalModeDecelerate, kCalModeDecelerate);
}

void flight(WORK* wk, WORK* o, const TAMA_DATA* row) {
    if (tama_hit_stop_step(wk)) return;
    char_move(wk);
    switch (wk->routine_no[2]) {
        case kFlyIn:
            wk->routine_no[2] = kToPoint;
            wk->disp_flag = 1;
            wk->dir_timer = row->data00;
            set_accelerations(wk, kFlyGravity);
            cal_initial_speed(wk, row->data00, static_cast<s16>(X(o) + wk->old_pos[0]),
                              static_cast<s16>(Y(o) + wk->old_pos[1]));
            break;
        case kToPoint:
            move(wk);
            if (check_kolmer_attack(wk, o, row)) return;
            if (flown(wk)) wk->routine_no[2] = kHover;
            break;
        case kHover: {
            wk->position_z = static_cast<s16>(o->position_z + wk->old_pos[2]);
            const ArtState art = owner_art(wk);
            if (art.ok != -1 || art.id_arts != wk->dir_old) {
                wk->routine_no[1] = kTamaVanishing;
                wk->routine_no[2] = 0;
                wk->cg_hit_ix = 0;
                make_speed_xy_back(wk, o, row);
                return;
            }
            if (check_kolmer_attack(wk, o, row)) return;
            set_kolmer_my_home(wk, o);
            if (wk->dir_step >= kRehome) {
                wk->routine_no[2] = kToPoint;
                wk->dir_timer = kRehomeFrames;
                cal_all_speed_data(wk, kRehomeFrames, wk->dmcal_m, wk->dmcal_d, kCalModeDecelerate,
                                   kCalModeDecelerate);
            }
            break;
        }
        case kAttack:
            move(wk);
            if (!flown(wk)) break;
            wk->routine_no[2] = kReturn;
            wk->att_hit_ok = 0;
            wk->dir_timer = row->hos_x;
            go_home(wk, o, row->hos_x);
            break;
        case kReturn:
            move(wk);
            wk->cg_hit_ix = 0;
            if (flown(wk)) wk->routine_no[2] = kHover;
            break;
        case kRecoil:
            set_kolmer_my_home(wk, o);
            wk->routine_no[2] = kReturn;
            wk->cg_hit_ix = 0;
            // Struck in the middle of an attack it goes home unarmed.
            wk->att_hit_ok = 0;
            wk->dir_timer = row->hos_y;
            set_accelerations(wk, kRecoilGravity);
            cal_initial_speed(wk, row->hos_y, wk->dmcal_m, wk->dmcal_d);
            break;
        default: break;
    }
}

}  // namespace

void set_kolmer_init_pos(WORK* wk, const WORK* o) {
    s16 x, y;
    fly_in_point(wk, o, &x, &y);
    wk->xyz[0].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(x)) << 16);
    wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(y)) << 16);
}

void set_kolmer_my_home(WORK* wk, const WORK* o) {
    const bool low = o->pat_status >= kCrouching;
    wk->dmcal_m = static_cast<s16>(X(o) + (low ? wk->scr_mv_x : wk->old_pos[0]));
    wk->dmcal_d = static_cast<s16>(Y(o) + (low ? wk->scr_mv_y : wk->old_pos[1]));
    wk->dir_step = cal_move_quantity2(X(wk), Y(wk), wk->dmcal_m, wk->dmcal_d);
}

bool check_kolmer_attack(WORK* wk, const WORK* o, const TAMA_DATA* row) {
    if (o->cg_ja.atix == 0) return false;
    wk->routine_no[2] = kAttack;
    wk->att_hit_ok = 1;
    wk->rl_flag = o->rl_flag;
    wk->dir_timer = row->life_time;
    grade_add_att_renew(wk);
    const bool air = Y(o) > 0;
    make_speed_xy_att(wk, o, row->life_time, air ? kCalModeDecelerate : 0, air ? 0 : kCalModeDecelerate);
    return true;
}

void make_speed_xy_att(WORK* wk, const WORK* o, s16 frames, s16 x_mode, s16 y_mode) {
    s16 x, y;
    get_target_att_position(o, &x, &y);
    cal_all_speed_data(wk, frames, x, y, x_mode, y_mode);
}

void make_speed_xy_back(WORK* wk, const WORK* o, const TAMA_DATA* row) {
    set_accelerations(wk, kFlyGravity);
    wk->dir_timer = row->data01;
    s16 x, y;
    fly_in_point(wk, o, &x, &y);
    cal_initial_speed(wk, row->data01, x, y);
}

void tama_rock_setup(WORK* wk, const TAMA_DATA* row) {
    set_kolmer_init_pos(wk, owner(wk));
    wk->disp_flag = 0;
    wk->dir_old = owner_art(wk).id_arts;
    set_char_move_init2(wk, 0, row->chix, static_cast<s16>(random_16() & 7), 0);
}

void kotp_02000(WORK* wk, const TAMA_DATA* row) {
    WORK* o = owner(wk);
    tama_hit_entry(wk);
    switch (wk->routine_no[1]) {
        case kTamaFlight: flight(wk, o, row); break;
        case kTamaHit:
            // Hit or struck, it does not break: it recoils and comes back.
            wk->routine_no[1] = kTamaFlight;
            wk->routine_no[2] = kRecoil;
            wk->hf.hit_flag = 0;
            wk->cg_hit_ix = 0;
            set_hit_stop_hit_quake(wk);
            break;
        default:
            move(wk);
            wk->cg_hit_ix = 0;
            if (flown(wk)) tama_remove(wk);
            break;
    }
}
