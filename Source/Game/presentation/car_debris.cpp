/*
 * Spawns and runs the loose pieces around the bonus car: its base part, fragments thrown off by
 * damage, and short-lived particles. The setup functions at the end pick records by a part's
 * damage level and type and create one work per piece. Every piece uses routine_no[0] the same
 * way: 0 sets it up, 1 runs it, and 2 and 3 hide it before it is freed. Fragments follow a
 * movement number from their record, and several movements hand over to the bounce movement to
 * finish. Fragments and the base also watch the work that made them, since its slot can be reused
 * while they are alive.
 */
#include "Source/Game/presentation/car_debris.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/box_display.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/effects/projectile.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/presentation/bonus_car.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/sound/se_request.h"

// Sideways offset of the base in pixels, indexed by the car's cg_number.
const s16 c2quake_table[19] = {0, 3, 3, 2, 2, 1, 1, 1, 0, 0, 0, -1, -1, -1, -2, -2, -3, -3, 0};

const s16 numof_effK3[4] = {2, 4, 6, 6};
const s16 effK3_life_time[4] = {24, 20, 16, 12};
// Indexed by blow level, then by direction; values are x and y speeds in 1/256 pixel per frame.
// The two tables below add a random variation.
const s16 effK3_isp_table[4][4][2] = {
    {{-512, 768}, {-1024, 512}, {512, 768}, {1024, 512}},
    {{-1024, 1280}, {-1536, 896}, {1024, 1280}, {1536, 896}},
    {{-1536, 1792}, {-2048, 1280}, {1536, 1792}, {2048, 1280}},
    {{-2048, 2304}, {-2560, 1664}, {2048, 2304}, {2560, 1664}},
};
const s16 effK3_isp_x_hosei[4][8] = {
    {0, 128, 256, 384, 0, -128, -256, -384},
    {0, 128, 256, 384, -128, -384, -512, -640},
    {0, 256, 384, 512, -256, -512, -768, -1024},
    {0, 256, 512, 768, -256, -512, -768, -1024},
};
const s16 effK3_isp_y_hosei[4][8] = {
    {0, 128, 256, 384, 512, 0, -128, -256},
    {0, 128, 256, 384, 512, 0, -128, -256},
    {0, 128, 128, 256, 256, 384, 384, -256},
    {0, 256, 512, 0, -256, -512, 384, -384},
};

namespace {

constexpr s16 kBaseNumber = 199, kFragmentNumber = 202, kParticleNumber = 203;
constexpr s16 kOrdinaryEffect = 16;
constexpr s16 kBaseSlot = 14;
constexpr s16 kFrontDepth = 24, kBackDepth = 68;
constexpr s16 kBaseStill = 68, kBaseLifted = 69;
constexpr s16 kBaseColourMode = 0x4400, kBaseColourCode = 0x21FF;
constexpr s16 kPlayerHop = 120, kHopOnTheCar = 1;
constexpr s16 kParticleX = 520, kParticleY = 96, kParticleFall = -96;
constexpr s16 kFirstParticle = 113;
constexpr u16 kLandingSound = 996;
constexpr s16 kLevels = 8, kKinds = 8, kSpecialSets = 5, kLastMove = 8;
constexpr s16 kBlinkFrames = 20, kRestFrames = 60;

// A fragment keeps its record beside the spawner and the spawner's serial.
struct FragmentWork {
    EFF_WORK_OWNED o;
    const HAHEN_RECORD* record;
};
// Pool slots have a fixed size; a larger fragment would overwrite its neighbour.
static_assert(sizeof(FragmentWork) <= kEffectWorkBytes);

FragmentWork& fragment(WORK* wk) { return *reinterpret_cast<FragmentWork*>(wk); }

s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
void place(WORK* wk, s16 x, s16 y) {
    xy_set_pos(wk->xyz[0], x);
    xy_set_pos(wk->xyz[1], y);
}
s16 add(s16 a, s16 b) { return static_cast<s16>(a + b); }

void textureSlot(WORK* wk, s16 slot) {
    wk->my_mts = slot;
    wk->my_trans_mode = get_my_trans_mode(slot);
}

// Master ids from the owner, which is always an effect here.
void masterIds(WORK* wk, WORK* owner) {
    eff(wk).master_id = eff(owner).master_id;
    eff(wk).master_player = eff(owner).master_player;
}

void bonusSet(WORK* wk) {
    wk->charset_id = kCarSet;
    set_char_base_data(wk);
}

// Levels outside 0 to 3 count as 0, so the result can index the four-row tables.
s16 levelOf(s16 attlv) { return attlv >= 0 && attlv < 4 ? attlv : 0; }

void draw(WORK* wk) {
    wk->position_x = X(wk);
    wk->position_y = Y(wk);
    sort_push_request(wk);
}

// Hidden now, freed two frames later.
void finish(WORK* wk) {
    wk->disp_flag = 0;
    wk->routine_no[0] = 2;
}
// Steps 2 and 3 of every object here.
void leave(WORK* wk) {
    if (wk->routine_no[0] == 2) {
        wk->routine_no[0] = 3;
        return;
    }
    push_effect_work(wk);
}

// ---------------------------------------------------------------------------
// The fragment

s16& move(WORK* wk) { return wk->routine_no[1]; }
s16& step(WORK* wk) { return wk->routine_no[2]; }
// A fragment borrows these WORK fields for its own counters, so inside a fragment they do not
// carry their usual meaning.
s16& bounces(WORK* wk) { return wk->kage_hy; }
s16& timer(WORK* wk) { return wk->kage_prio; }
s16& floorOf(WORK* wk) { return wk->next_y; }
s16& smokeHalf(WORK* wk) { return wk->old_rno[0]; }

const HAHEN_RECORD& recordOf(WORK* wk) { return *fragment(wk).record; }

void fly(WORK* wk) {
    add_mvxy_speed(wk);
    cal_mvxy_speed(wk);
}
void stopMotion(WORK* wk) {
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = m.a[1].sp = m.d[0].sp = m.d[1].sp = 0;
}
bool animationEnded(const WORK* wk) { return wk->cg_type == 255; }
// Snaps y to the floor on contact, so a fast fall does not leave the piece below it.
bool landed(WORK* wk) {
    if (Y(wk) > floorOf(wk)) return false;
    xy_set_pos(wk->xyz[1], floorOf(wk));
    return true;
}
bool offScreen(WORK* wk) { return screen_x_range_check(wk) != 0; }
void moveTo(WORK* wk, s16 type, s16 at) {
    move(wk) = type;
    step(wk) = at;
}

// The spawner is gone once its slot was freed or taken again, whatever now
// runs in it; it is left alone from then on.
void watchSpawner(WORK* wk) {
    // dir_old is the latch for a lost spawner. A spawner that carries the latch itself counts as
    // lost too.
    if (wk->dir_old) return;
    const WORK* spawner = effect_owner(wk);
    if (!spawner || spawner->dir_old) wk->dir_old = 1;
}

void depth(WORK* wk) {
    // After the spawner is gone the last depth is kept.
    if (wk->dir_old) return;
    const HAHEN_RECORD& r = recordOf(wk);
    const bool rising = wk->mvxy.a[1].sp >= 0;
    // The high half of pri_use applies while rising or level, the low half while falling. With
    // 0x1F a piece rises at the front depth, 24 plus hzr, and falls at the back depth, 68 plus
    // hzd; other values than 1 and 15 follow the spawner's priority.
    const s16 rule = rising ? r.pri_use >> 4 : r.pri_use & 15;
    const s16 offset = rising ? r.hzr : r.hzd;
    const WORK* spawner = effect_owner(wk);
    if (rule != 15 && rule != 1 && !spawner) return;
    const s16 base = rule == 15 ? kBackDepth : rule == 1 ? kFrontDepth : spawner->my_priority;
    wk->position_z = add(base, offset);
}

void startFragment(WORK* wk) {
    const HAHEN_RECORD& r = recordOf(wk);
    wk->routine_no[0] = 1;
    // Rejected before anything is placed or shown; the movement number steers the switch in
    // fragmentStep.
    if (r.rno < 0 || r.rno > kLastMove) {
        finish(wk);
        return;
    }
    move(wk) = r.rno;
    wk->disp_flag = r.init_dsp;
    wk->blink_timing = static_cast<u8>(eff(wk).master_id);
    // An offset from the position set by effect_K2_init, so that must be placed first.
    place(wk, add(X(wk), r.hx), add(Y(wk), r.hy));
    wk->position_z = kFrontDepth;
    step(wk) = 0;
    s16 floor = r.gr1st;
    // A floor of 0 means choose one: 4 to 11, made negative when kage_char is set. A piece
    // starting below 0 has its own height added: a start at -10 with a random floor of -5 gives
    // -15.
    if (floor == 0) {
        floor = static_cast<s16>(4 + (random_16() & 7));
        if (r.kage_char) floor = static_cast<s16>(-floor);
        if (Y(wk) < 0) floor = add(floor, Y(wk));
    }
    floorOf(wk) = floor;
    const s16 row = r.ispix >= 0 && r.ispix < kFragmentMotionRows ? r.ispix : 0;
    setup_move_data_easy(wk, k2_kidou[row], 1, 0);
    set_char_move_init(wk, 0, r.cix);
    if (r.cix == kPlayerHop && wk->hit_adrs) setup_demojump(wk->hit_adrs, kHopOnTheCar);
    draw(wk);
}

// doa decides how a piece that has come to rest ends: 1 leaves it lying in view, 0 removes it, and
// other values show it with disp_flag 2 for 20 frames first.
void bounceEnd(WORK* wk) {
    switch (recordOf(wk).doa) {
    case 1:
        wk->disp_flag = 1;
        step(wk) = 15;
        break;
    case 0:
        wk->disp_flag = 0;
        step(wk) = 20;
        break;
    default:
        wk->disp_flag = 2;
        timer(wk) = kBlinkFrames;
        step(wk) = 11;
        break;
    }
}

// Steps 0 and 1 are flight and rebound. Steps 10 (come to rest) and 20 (remove) are also entry
// points for other movements, which jump here with moveTo.
void bounceFlight(WORK* wk, bool loud) {
    const HAHEN_RECORD& r = recordOf(wk);
    switch (step(wk)) {
    case 0: {
        char_move(wk);
        // Stronger blows run the animation at two or three times the speed; the flight itself is
        // not sped up.
        const s16 extra = wk->dm_attlv == 1 ? 1 : wk->dm_attlv == 2 || wk->dm_attlv == 3 ? 2 : 0;
        for (s16 i = 0; i < extra; ++i) char_move(wk);
        fly(wk);
        if (animationEnded(wk)) {
            step(wk) = 10;
            return;
        }
        // A rising piece can neither land nor leave the screen, so one that starts under its floor
        // is not stopped at once.
        if (wk->mvxy.a[1].sp > 0) return;
        if (landed(wk)) {
            if (loud) sound_effect_request[kLandingSound](wk, kLandingSound);
            ++bounces(wk);
            // bau is the number of rebounds: with 1, the first landing rebounds and the second
            // brings the piece to rest.
            step(wk) = bounces(wk) > r.bau ? 10 : 1;
        }
        if (offScreen(wk)) step(wk) = 20;
        return;
    }
    case 1: {
        WORK_MVXY& m = wk->mvxy;
        // Sideways motion is halved, and the fall turns into a rise at a third of its speed: -3
        // pixels a frame becomes 1.
        m.a[0].sp /= 2;
        m.d[0].sp /= 2;
        m.a[1].sp = -m.a[1].sp / 3;
        // The mask 4 yields 0 or 4, so the floor shifts by 2 or 6 and successive landings are not
        // level.
        const s16 rise = static_cast<s16>(2 + (random_16() & 4));
        floorOf(wk) = add(floorOf(wk), r.kage_char ? static_cast<s16>(-rise) : rise);
        step(wk) = 0;
        return;
    }
    case 10: bounceEnd(wk); return;
    case 11:
        if (--timer(wk) <= 0) finish(wk);
        return;
    // Rests in view until dead_f or Suicide[0] ends it in effect_K2_move.
    case 15: return;
    default: finish(wk); return;
    }
}

// Animates and moves; once landed (falling, when asked) the animation's
// landing part plays with the motion stopped; off the screen it ends.
bool flyToLanding(WORK* wk, bool falling) {
    char_move(wk);
    fly(wk);
    if ((!falling || wk->mvxy.a[1].sp < 1) && landed(wk)) {
        char_move_cmja(wk);
        stopMotion(wk);
        return true;
    }
    if (offScreen(wk)) moveTo(wk, 1, 20);
    return false;
}

void fragmentStep(WORK* wk) {
    const HAHEN_RECORD& r = recordOf(wk);
    switch (move(wk)) {
    case 0:
        char_move(wk);
        fly(wk);
        if (animationEnded(wk)) {
            moveTo(wk, 1, 10);
            stopMotion(wk);
        } else if (offScreen(wk)) {
            moveTo(wk, 1, 20);
        }
        return;
    case 1: bounceFlight(wk, false); return;
    case 2:
        // After landing the motion is zero, so movement 0 just plays the rest of the animation in
        // place and then applies the end rule.
        if (flyToLanding(wk, false)) moveTo(wk, 0, 0);
        return;
    case 3:
        if (flyToLanding(wk, true)) {
            ++bounces(wk);
            moveTo(wk, 1, bounces(wk) > r.bau ? 10 : 1);
        }
        return;
    case 4:
        char_move(wk);
        if (step(wk) == 0) {
            // Stays until the spawner is gone, lasts another 60 frames, then plays the landing
            // part of its animation.
            if (wk->dir_old) {
                step(wk) = 1;
                timer(wk) = kRestFrames;
            }
        } else if (--timer(wk) <= 0) {
            char_move_cmja(wk);
            moveTo(wk, 0, 0);
        }
        return;
    case 5:
        char_move(wk);
        if (wk->dir_old) {
            wk->disp_flag = 0;
            moveTo(wk, 1, 20);
        }
        return;
    case 6:
        if (step(wk) == 0) {
            step(wk) = 1;
            timer(wk) = static_cast<s16>(28 + (random_16() & 7));
            // Half the life, so disp_flag changes to 2 midway: with 29 frames the half is 14, and
            // the change comes once the timer is down to 14.
            smokeHalf(wk) = static_cast<s16>(timer(wk) / 2);
        }
        wk->disp_flag = timer(wk) > smokeHalf(wk) ? 1 : 2;
        char_move(wk);
        fly(wk);
        if (--timer(wk) <= 0) finish(wk);
        return;
    case 7:
        char_move(wk);
        if (wk->dir_old) moveTo(wk, 1, 10);
        return;
    case 8: bounceFlight(wk, true); return;
    default: finish(wk); return;
    }
}

// ---------------------------------------------------------------------------
// The particle

s16& life(WORK* wk) { return wk->old_rno[0]; }
s16& lifeHalf(WORK* wk) { return wk->old_rno[1]; }

// Scatters a particle around a fixed point and gives it a random speed, life and animation, all
// scaled by the level of the blow.
void startParticle(WORK* wk) {
    const s16 lv = levelOf(wk->dm_attlv);
    wk->routine_no[0] = 1;
    wk->disp_flag = 1;
    wk->blink_timing = static_cast<u8>(eff(wk).master_id);
    const s16 o = static_cast<s16>(2 * random_32() - 32);
    place(wk, add(kParticleX, o), static_cast<s16>(kParticleY + random_16()));
    // A start left of the centre takes direction 2 or 3 and one at or right of it 0 or 1, so the
    // direction depends on the side.
    const s16 j = static_cast<s16>((random_16() & 1) + (o < 0 ? 2 : 0));
    const s32 sx = effK3_isp_table[lv][j][0] + effK3_isp_x_hosei[lv][random_16() & 7];
    const s32 sy = effK3_isp_table[lv][j][1] + effK3_isp_y_hosei[lv][random_16() & 7];
    WORK_MVXY& m = wk->mvxy;
    // Converts to the 16.16 speeds of mvxy. For level 0, -512 plus a variation of 128 is -384,
    // which becomes -98304, or -1.5 pixels a frame.
    m.a[0].sp = sx * 256;
    m.a[1].sp = sy * 256;
    m.d[0].sp = 0;
    m.d[1].sp = kParticleFall * 256;
    // Zero to three extra frames keep particles made together from ending together.
    life(wk) = static_cast<s16>(effK3_life_time[lv] + (random_16() & 3));
    lifeHalf(wk) = static_cast<s16>(life(wk) / 2);
    wk->position_z = kFrontDepth;
    set_char_move_init(wk, 0, static_cast<s16>(kFirstParticle + (random_16() & 1)));
}

// ---------------------------------------------------------------------------
// The base part

s16& baseStep(WORK* wk) { return wk->routine_no[1]; }

void startBase(WORK* wk) {
    bonusSet(wk);
    wk->my_col_mode = kBaseColourMode;
    wk->my_col_code = kBaseColourCode;
    wk->position_y = Y(wk);
    wk->my_priority = wk->position_z = kBackDepth;
    effect_00_init(wk);
    wk->next_x = 0;
    wk->routine_no[0] = 1;
}

// Frames past the end of the table do not shake.
s16 baseShake(const WORK* car) { return car->cg_number < 19 ? c2quake_table[car->cg_number] : 0; }

void spawnAll(WORK* spawner, const HAHEN_ENTRY& e, bool skipBomb) {
    for (s16 i = 0; i < e.kosuu; ++i) {
        if (skipBomb && e.dadd[i].bomb) continue;
        // A failure means the pool is full, so the remaining records would fail as well and are
        // dropped.
        if (effect_K2_init(spawner, &e.dadd[i]) < 0) return;
    }
}

}  // namespace

// ---------------------------------------------------------------------------

s32 effect_J9_init(WORK* car, s16 kind) {
    WORK* wk = take_effect_work(kBaseNumber);
    if (!wk) return -1;
    wk->work_id = kOrdinaryEffect;
    wk->type = static_cast<u8>(kind);
    textureSlot(wk, kBaseSlot);
    bind_effect_owner(wk, car);
    eff(wk).master_work_id = car->work_id;
    masterIds(wk, car);
    wk->xyz[0] = car->xyz[0];
    wk->xyz[1] = car->xyz[1];
    return 0;
}

void effect_J9_move(WORK* wk) {
    // Not followed by a return: the first call also checks the car, starts the animation and
    // draws.
    if (wk->routine_no[0] == 0) startBase(wk);
    if (wk->routine_no[0] >= 2) {
        leave(wk);
        return;
    }
    const WORK* car = effect_owner(wk);
    // Without its car the base ends, and the car pointer is not used below this point.
    if (wk->dead_f == 1 || !car) {
        finish(wk);
        return;
    }
    switch (baseStep(wk)) {
    case 0:
        wk->disp_flag = 1;
        set_char_move_init(wk, 0, kBaseStill);
        baseStep(wk) = 1;
        break;
    case 1:
        if (!effect_logic_runs()) break;
        char_move(wk);
        wk->next_x = baseShake(car);
        if (car->char_index == kCarLift) {
            // The shake is cleared on the change, because the next step no longer writes next_x
            // and would keep the last offset.
            wk->next_x = 0;
            set_char_move_init(wk, 0, kBaseLifted);
            baseStep(wk) = 2;
        }
        break;
    default:
        if (!effect_logic_runs()) break;
        char_move(wk);
        // Once the car is lifted the base follows it sideways only; its height stays where it was.
        wk->xyz[0] = car->xyz[0];
        break;
    }
    // The shake is added at drawing time, so it does not build up in the real position.
    wk->position_x = add(X(wk), wk->next_x);
    wk->position_y = Y(wk);
    sort_push_request(wk);
}

s32 effect_K2_init(WORK* spawner, const HAHEN_RECORD* record) {
    if (!record) return -1;
    WORK* wk = take_effect_work(kFragmentNumber);
    if (!wk) return -1;
    wk->work_id = kOrdinaryEffect;
    bonusSet(wk);
    wk->type = spawner->type;
    wk->dm_rl = spawner->dm_rl;
    // Fragments fly the way the blow went.
    wk->rl_flag = spawner->dm_rl;
    wk->dm_attlv = spawner->dm_attlv;
    wk->my_family = spawner->my_family;
    wk->cgromtype = spawner->cgromtype;
    wk->my_col_mode = spawner->my_col_mode;
    wk->my_col_code = spawner->my_col_code;
    wk->my_priority = spawner->my_priority;
    textureSlot(wk, kCarTextureSlot);
    bind_effect_owner(wk, spawner);
    eff(wk).master_work_id = spawner->id;
    masterIds(wk, spawner);
    wk->hit_adrs = spawner->target_adrs;
    // The record is kept by pointer and read throughout the fragment's life, so it must outlive
    // the fragment.
    fragment(wk).record = record;
    place(wk, kCarStartX, 0);
    // The first step runs straight away, so owner, record, colours and position must be in place
    // before this call.
    effect_K2_move(wk);
    return 0;
}

void effect_K2_move(WORK* wk) {
    watchSpawner(wk);
    switch (wk->routine_no[0]) {
    case 0: startFragment(wk); return;
    case 1:
        if (wk->dead_f == 1 || Suicide[0]) {
            finish(wk);
            return;
        }
        if (effect_logic_runs()) fragmentStep(wk);
        // A step may have finished the fragment; it is then hidden already and neither sorted nor
        // drawn again.
        if (wk->routine_no[0] != 1) return;
        depth(wk);
        draw(wk);
        return;
    default: leave(wk); return;
    }
}

// Unlike a fragment, a particle does not run its first step here, and its move function does not
// look at the part again.
s32 effect_K3_init(WORK* part) {
    WORK* wk = take_effect_work(kParticleNumber);
    if (!wk) return -1;
    wk->work_id = kOrdinaryEffect;
    bonusSet(wk);
    textureSlot(wk, kCarTextureSlot);
    wk->my_family = part->my_family;
    wk->cgromtype = part->cgromtype;
    wk->my_col_mode = part->my_col_mode;
    wk->my_col_code = part->my_col_code;
    wk->dm_attlv = part->dm_attlv;
    wk->rl_flag = part->rl_flag;
    eff(wk).my_master = part;
    eff(wk).master_work_id = part->id;
    masterIds(wk, part);
    return 0;
}

void effect_K3_move(WORK* wk) {
    switch (wk->routine_no[0]) {
    case 0: startParticle(wk); break;
    case 1:
        if (wk->dead_f == 1 || Suicide[0]) {
            finish(wk);
            return;
        }
        if (effect_logic_runs()) {
            wk->disp_flag = life(wk) > lifeHalf(wk) ? 1 : 2;
            char_move(wk);
            fly(wk);
            // A life of 24 lasts through 24 logic frames and ends on the 25th. Frames without
            // effect logic do not count.
            if (--life(wk) < 0) {
                finish(wk);
                return;
            }
        }
        break;
    default: leave(wk); return;
    }
    draw(wk);
}

// The part's vital_old selects the row and its type the column; values outside the 8 by 8 table
// spawn nothing.
void setup_effK2(WORK* wk) {
    const s16 level = wk->vital_old, kind = wk->type;
    if (level < 0 || level >= kLevels || kind >= kKinds) return;
    spawnAll(wk, hahen_data[level][kind], false);
}

// Makes up for the damage levels a part has not reached yet: at level 4 it spawns those of 5, 6
// and 7, below 0 those of every level. Sets and single records marked bomb are left out.
void setup_effK2_sync_bomb(WORK* part) {
    if (part->type >= kKinds) return;
    for (s16 level = static_cast<s16>(part->vital_old < 0 ? 0 : part->vital_old + 1); level < kLevels; ++level) {
        const HAHEN_ENTRY& e = hahen_data[level][part->type];
        if (e.kosuu > 0 && !e.bomb) spawnAll(part, e, true);
    }
}

void illegal_setup_effK2(WORK* car, s16 n) {
    if (n < 0 || n >= kSpecialSets) return;
    spawnAll(car, ill_hahen_data[n], false);
}

// Applies to parts of type 3 at damage level 3 or 4 and spawns 2, 4 or 6 particles by the strength
// of the blow. Returns 1 for such a part even when the pool runs out, else 0.
s32 setup_effK3(WORK* part) {
    if (part->type != 3 || (part->vital_old != 3 && part->vital_old != 4)) return 0;
    for (s16 i = 0; i < numof_effK3[levelOf(part->dm_attlv)]; ++i)
        if (effect_K3_init(part) < 0) break;
    return 1;
}

void setup_effK4(WORK*) {}
