/*
 * Runs the bonus game's car as a state machine over routine_no, with its parts as separate works
 * that point back to it. In the first phase a struck part books its damage in the car's shell_ix
 * slots; the car subtracts what reached the body and recomputes the break levels in cmwk, and the
 * parts choose their pictures from those levels and the car's pose. When the body falls below
 * zero, dir_old makes the parts leave, and the car is lifted, dropped and then hit directly until
 * it is knocked away. Movement and damage wait for effect_logic_runs, while drawing does not.
 */
#include "Source/Game/presentation/bonus_car.h"

#include <cstring>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/box_display.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/pl_facing.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/car_debris.h"
#include "Source/Game/presentation/car_floor.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/rules/damage.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/rules.h"

// Kinds 1, 2, 6 and 7 hold no points of their own: their vital is 0, and ix_exchange sends their
// hits to slot 4 or 5.
const BS2_DATA bs2_data_table[kCarKinds] = {
    {0, 70, 400, 8492, 30, 66}, {0, 60, 0, 8492, 29, 65},   {0, 50, 0, 8492, 29, 65},
    {0, 0, 300, 8492, 28, 64},  {0, 40, 500, 8492, 27, 63}, {0, 30, 500, 8492, 27, 63},
    {0, 20, 0, 8492, 26, 62},   {0, 10, 0, 8492, 26, 62},
};
const s16 ix_exchange[kCarKinds] = {0, 4, 5, 3, 4, 5, 4, 5};
// The break level from which half of a part's damage also reaches the body. Kind 4 needs level 4,
// which its 500 points reach at 150 or less.
const s16 dm_copy_to_master[kCarKinds] = {0, 4, 4, 2, 4, 4, 4, 4};
// Percent of a slot's full points at which each level starts. The closing zeros stop the count at
// 6 while points are left, so level 7 is kept for an empty slot.
const s16 pbl_select[kCarKinds][8] = {
    {90, 70, 50, 30, 20, 10, 0, 0}, {80, 70, 50, 30, 20, 10, 0, 0}, {80, 70, 50, 30, 20, 10, 0, 0},
    {90, 80, 70, 50, 30, 10, 0, 0}, {80, 70, 50, 30, 20, 10, 0, 0}, {80, 70, 50, 30, 20, 10, 0, 0},
    {80, 70, 50, 30, 20, 10, 0, 0}, {80, 70, 50, 30, 20, 10, 0, 0},
};
const s16 pbs_table[kCarKinds][8] = {
    {8, 9, 10, 18, 11, 12, 0, 0}, {}, {}, {6, 7, 8, 9, 10, 10, 10, 20},
    {6, 6, 7, 7, 8, 9, 18, 19},   {6, 6, 7, 7, 8, 9, 18, 19}, {}, {},
};
// Base animation by attack level and struck kind. firstDamage adds 6 with the player on the car
// and 1 when dm_rl is 0, so the highest is 84 + 6 + 1 = 91, just below the knock-aways at 92.
const s16 sel_dm_quake[4][kCarKinds] = {
    {80, 80, 80, 80, 80, 80, 80, 80},
    {82, 82, 82, 82, 82, 82, 82, 82},
    {84, 84, 84, 84, 84, 84, 84, 84},
    {84, 84, 84, 84, 84, 84, 84, 84},
};
// A row: the car's own offset, 0 for kinds 1 and 2, then kinds 3-7's.
#define KOVAL_SINK_ROW(B, P) {B, 0, 0, P, P, P, P, P}
// The row comes from old_pos[0]. Column 0 moves the player through sinkPlayer and columns 3 to 7
// move the parts, so both follow the same animation mark.
const s16 shizumi_guai[kCarSinkRows][kCarKinds] = {
    KOVAL_SINK_ROW(0, 0),   KOVAL_SINK_ROW(-2, 0),  KOVAL_SINK_ROW(-3, -2), KOVAL_SINK_ROW(-3, -3),
    KOVAL_SINK_ROW(-2, -3), KOVAL_SINK_ROW(-2, -2), KOVAL_SINK_ROW(-1, -2), KOVAL_SINK_ROW(0, -1),
    KOVAL_SINK_ROW(0, -2),  KOVAL_SINK_ROW(0, 1),   KOVAL_SINK_ROW(0, 2),   KOVAL_SINK_ROW(0, -1),
    KOVAL_SINK_ROW(0, -2),
};
const s16 shindou_guai[kCarShakeRows][kCarKinds] = {
    KOVAL_SINK_ROW(0, 0),  KOVAL_SINK_ROW(0, 1),  KOVAL_SINK_ROW(0, 2),  KOVAL_SINK_ROW(0, 3),
    KOVAL_SINK_ROW(0, -1), KOVAL_SINK_ROW(0, -2), KOVAL_SINK_ROW(0, -3),
};
#undef KOVAL_SINK_ROW
const u16 effC3_nsc[kCarStageSprites] = {32282, 32282, 32282, 32282, 32282, 32282};
const s16 c2_last_bomb[4][4] = {
    {1024, 0, 1024, -112}, {896, 0, 1280, -112}, {768, 0, 1536, -112}, {640, 0, 1792, -112}};
s16 bs2_current_damage;

namespace {

// What a fighter's attack may strike: the car and its parts take hits.
constexpr s16 kCarWorkId = 2;
// Box tables of the set's header words.
constexpr u32 kHiitWord = 16, kHoseWord = 22;
constexpr u8 kEndFrame = 0xFF;
// A pose out of 1-18 is taken for the car standing free.
constexpr s16 kFreePose = 9, kBoardedPose = 18;
// Kinds 4 and 5 must stay neighbours, since effc2_parts_work_chain_check looks only at the work
// directly behind the first of the two.
constexpr s16 kSpawnOrder[7] = {3, 4, 5, 6, 7, 1, 2};
constexpr s16 kAllBroken = 49;
// Car states; the second phase's steps (routine_no[2] of sub-state 0).
enum CarState : s16 { kSetUp, kPlaying, kKnockedAway, kFreed };
constexpr s16 kLiftWait = 9, kLiftFall = 10, kLiftLand = 11;
constexpr s16 kAwayStep = 9, kAwayEnd = 10;
// Part states; kind 3's step over the car in the second phase.
enum PartState : s16 { kPartSetUp, kPartPlaying, kPartLeaving, kPartFreed };
constexpr s16 kOverCar = 10;
// The player's normal states of the short jump.
constexpr s16 kJumpState = 56, kJumpOffCar = 58;
constexpr s16 kFragmentFloor = 64, kAwayHeight = 80, kAwayDepth = 25;

// A part: the owner link (the holder) and the pool serial of its car.
struct CAR_PART_WORK {
    EFF_WORK e;
    u32 car_serial;
};
// The serial lies behind the EFF_WORK in the same pool slot, so a part must not outgrow that slot.
static_assert(sizeof(CAR_PART_WORK) <= sizeof(EFF_SLOT));
u32& carSerial(WORK* part) { return reinterpret_cast<CAR_PART_WORK*>(part)->car_serial; }
WORK* carOf(const WORK* wk) { return static_cast<WORK*>(wk->my_effadrs); }
// A part's car while it is still the car it was spawned by.
WORK* liveCar(const WORK* part) {
    WORK* car = carOf(part);
    return car && effect_work_still(car, reinterpret_cast<const CAR_PART_WORK*>(part)->car_serial) ? car : nullptr;
}
PLW* playerOf(const WORK* wk) {
    WORK* t = wk->target_adrs;
    return t && t->work_id == 1 ? reinterpret_cast<PLW*>(t) : nullptr;
}
bool onCar(const WORK* wk) {
    const PLW* p = playerOf(wk);
    return p && p->bs2_on_car;
}

s16 x_of(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 y_of(const WORK* wk) { return xy_pos(wk->xyz[1]); }
// Whole pixels go into the upper 16 bits and the fraction is cleared: 64 becomes 0x400000. The
// unsigned casts keep a negative y from being shifted as a signed value.
void setY(WORK* wk, s16 y) { wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(y)) << 16); }

s16 pose(const WORK* car) {
    const u16 p = car->cg_number;
    return p >= 1 && p <= kCarPoses ? static_cast<s16>(p) : kFreePose;
}
// The index is a raw animation mark and may be the end mark 255, which lies outside the 13 rows
// and so gives row 0, no offset.
s16 sinkIndex(const WORK* car) {
    const s16 i = car->old_pos[0];
    return i >= 0 && i < kCarSinkRows ? i : 0;
}
s16 shakeIndex(const WORK* car) {
    const s16 i = car->old_pos[1];
    return i >= 0 && i < kCarShakeRows ? i : 0;
}
s16 kindOf(const WORK* wk) { return wk->type < kCarKinds ? wk->type : 0; }
s16 attackLevel(const WORK* wk) { return wk->dm_attlv >= 0 && wk->dm_attlv < 4 ? wk->dm_attlv : 0; }
s16 fullVital(s16 slot) { return bs2_data_table[slot].vital; }

void get_bs2_parts_data(WORK* wk) {
    const BS2_DATA& d = bs2_data_table[kindOf(wk)];
    wk->my_col_code = d.color;
    xy_set_pos(wk->xyz[0], kCarStartX);
    xy_set_pos(wk->xyz[1], 0);
    wk->my_priority = wk->position_z = d.prio_low;
    wk->dmcal_m = 1;
    wk->dmcal_d = 2;
}

// The car's flag: the player on or over the car or right of it.
void setup_prio_ix(WORK* car) {
    const PLW* p = playerOf(car);
    // bs2_floor[2] is 0 until set_bs2_floor has run; without that test the cleared bs2_hosei[0]
    // would count a player at any positive x as right of the car.
    car->vital_new = p && (p->bs2_on_car || (bs2_floor[2] != 0 && x_of(&p->wu) >= bs2_hosei[0])) ? 1 : 0;
}

void setPriority(WORK* wk, const WORK* car) {
    const BS2_DATA& d = bs2_data_table[kindOf(wk)];
    wk->my_priority = wk->position_z = car->vital_new ? d.prio_hi : d.prio_low;
}

// The push-box row of the player's character for this work and phase.
void player_hosei_data(WORK* wk, const WORK* car) {
    const PLW* p = playerOf(car);
    const u32 row = static_cast<u32>((p ? get_sel_hosei_tbl_ix(p->player_number) : 0) + (kindOf(wk) ? 1 : 0) +
                                     (car->dir_timer == 1 ? 2 : 0));
    wk->h_hos = wk->hosei_adrs && charset_row_ok(wk, kHoseWord, row) ? &wk->hosei_adrs[row] : nullptr;
}

bool pushRow(const WORK* car, s32 row, s16 box[4]) {
    if (!car->hosei_adrs || row < 0 || !charset_row_ok(car, kHoseWord, static_cast<u32>(row))) return false;
    // The set's tables carry no alignment promise.
    std::memcpy(box, car->hosei_adrs[row], sizeof(s16) * 4);
    return true;
}

void boxSet(WORK* wk, u16 row) {
    // Row 0 stands for no boxes. A missing table or a row outside the set ends there too, and
    // cg_ja is then emptied instead of keeping the boxes of the last picture.
    if (!wk->hit_ix_table || !charset_row_ok(wk, kHiitWord, row)) row = 0;
    wk->cg_hit_ix = row;
    wk->cg_ja = row && wk->hit_ix_table ? wk->hit_ix_table[row] : WORK_BOX_SET{};
    set_jugde_area(wk);
}

// The offsets go into the drawing position alone; xyz stays as it is, so shake and sink do not add
// up over the frames.
void drawAt(WORK* wk, s16 dx, s16 dy) {
    wk->position_x = static_cast<s16>(x_of(wk) + dx);
    wk->position_y = static_cast<s16>(y_of(wk) + dy);
    sort_push_request(wk);
}

void freeLater(WORK* wk) {
    wk->disp_flag = 0;
    wk->old_rno[7] = 0;
    wk->routine_no[0] = kPartFreed;
}

// --- The car ---

void carSetUp(WORK* car) {
    car->routine_no[0] = kPlaying;
    car->routine_no[3] = 2;
    Bonus_Game_result = 0;
    car->charset_id = kCarSet;
    set_char_base_data(car);
    car->disp_flag = 0;
    setup_prio_ix(car);
    get_bs2_parts_data(car);
    for (s16 i = 0; i < kCarKinds; ++i) {
        car->shell_ix[i] = fullVital(i);
        car->cmwk[i] = 0;
    }
    car->cg_number = kFreePose;
    // effect_C3_init runs each part's set-up at once, and that reads the car's levels and pose
    // through partPicture, so cmwk and cg_number must be filled in before this loop.
    for (s16 k : kSpawnOrder) effect_C3_init(car, k);
    effect_00_init(car);
    clear_attack_num(car);
    car->dir_timer = 0;
    effect_J9_init(car, 8);
}

// Compares the on-car flag of the last frame with the present one: 2 is stepping on, 1 stepping
// off, 3 and 0 no change. A change restarts the idle animation with r[3] 0. Without one, the
// fitting idle is restored after a reaction with r[3] 2, which holds the pose and plays nothing.
void standing(WORK* car) {
    const s16 on = onCar(car) ? 1 : 0;
    s16* r = car->routine_no;
    // A hit that firstDamage has not yet taken up. Stepping on or off must not wipe it out, while
    // a reaction already running may be cut short.
    const bool reacting = r[1] == 1 && r[2] == 0;
    switch (car->direction + 2 * on) {
        case 2:
            if (!reacting) r[1] = 0, r[2] = 1, r[3] = 0;
            break;
        case 1:
            if (!reacting) r[1] = r[2] = 0, r[3] = 0;
            break;
        case 3:
            if (r[1] != 1 && r[2] != 1) r[2] = 1, r[3] = 2;
            break;
        default:
            if (r[1] != 1 && r[2] != 0) r[2] = 0, r[3] = 2;
            break;
    }
    car->old_pos[0] = car->old_pos[1] = 0;
}

void firstDamage(WORK* car) {
    s16* r = car->routine_no;
    if (r[2] == 0) {
        const s16 on = onCar(car) ? 1 : 0;
        car->shell_ix[0] = static_cast<s16>(car->shell_ix[0] - car->dm_vital);
        car->dm_vital = 0;
        car->hit_stop = on ? 0 : static_cast<s16>((car->dm_stop < 0 ? -car->dm_stop : car->dm_stop) / 2);
        const s16 hit = car->rl_waza >= 0 && car->rl_waza < kCarKinds ? car->rl_waza : 0;
        set_char_move_init(car, 0, static_cast<s16>(6 * on + (car->dm_rl == 0 ? 1 : 0) + sel_dm_quake[attackLevel(car)][hit]));
        // The body must go below zero; at exactly 0 the phase goes on. Setting dir_timer hands the
        // next frame to effC2_main_process_second, and dir_old sends the parts off.
        if (car->shell_ix[0] < 0) {
            car->dir_old = 1;
            car->dir_timer = 1;
            r[1] = 0;
            r[2] = kLiftWait;
            return;
        }
        check_parts_break_level(car);
        r[2] = 1;
    }
    if (car->hit_stop > 0) --car->hit_stop;
    if (car->hit_stop < 1) {
        char_move(car);
        if (car->cg_type == kEndFrame) r[1] = r[2] = 0;
    }
    car->old_pos[1] = car->cg_type;
    car->cg_type = 0;
}

// r[3] runs from 0 start over 1 play to 2 hold. While the animation plays, its own cg_number is
// the pose that the parts follow; the end mark replaces it with 18 or 9.
void idle(WORK* car) {
    s16* r = car->routine_no;
    const bool on = r[2] == 1;
    const s16 pose = on ? kBoardedPose : kFreePose;
    switch (r[3]) {
        case 0:
            set_char_move_init(car, 0, on ? kCarIdleOn : kCarIdle);
            r[3] = 1;
            break;
        case 1:
            char_move(car);
            if (car->cg_type == kEndFrame) {
                car->cg_number = static_cast<u16>(pose);
                r[3] = 2;
            }
            break;
        default: car->cg_number = static_cast<u16>(pose); break;
    }
    car->old_pos[0] = car->cg_type;
    car->cg_type = 0;
}

void sinkPlayer(const WORK* car) {
    if (PLW* p = playerOf(car)) p->wu.next_y = shizumi_guai[sinkIndex(car)][0];
}

// Starts the lift once the hit stop has run out.
void liftWait(WORK* car) {
    // The count runs through 0 to -1: with hit_stop 2, two frames pass, and on the third this call
    // is made and the lift starts, so both happen once.
    if (car->hit_stop == 0) illegal_setup_effK2(car, 0);
    if (--car->hit_stop >= 0) return;
    car->hit_stop = 0;
    Time_Stop = 1;
    setup_demojump(car->target_adrs, 0);
    car->routine_no[2] = kLiftFall;
    reset_mvxy_data(car);
    car->mvxy.a[1].sp = 2 << 16;
    car->mvxy.d[1].sp = -(1 << 15);
    setY(car, 64);
    set_char_move_init(car, 0, kCarLift);
    car->disp_flag = 1;
    bs2_score_add_next(car);
    // One part at level 6 already makes the sum 48. As kinds share slots, 49 means that slots 3, 4
    // and 5 are all empty.
    s16 sum = 0;
    for (s16 k = 1; k < kCarKinds; ++k) sum = static_cast<s16>(sum + car->cmwk[k]);
    if (sum == kAllBroken) Bonus_Game_result = 1;
    fight_log("bonus car lifted");
}

void lift(WORK* car) {
    s16* r = car->routine_no;
    switch (r[2]) {
        case kLiftWait: liftWait(car); return;
        case kLiftFall:
            add_mvxy_speed(car);
            cal_mvxy_speed(car);
            if (y_of(car) >= 1) return;
            r[2] = kLiftLand;
            setY(car, 0);
            reset_mvxy_data(car);
            char_move_z(car);
            illegal_setup_effK2(car, 1);
            return;
        case kLiftLand:
            char_move(car);
            // A marked frame throws its set once, however long it shows.
            if (car->cg_type == 3 || car->cg_type == 2) {
                illegal_setup_effK2(car, car->cg_type);
                car->cg_type = 0;
            }
            if (car->cg_type != kEndFrame) return;
            set_char_move_init(car, 0, kCarStages);
            // From here the car can be struck again, as hit_push_request waits for dir_old 0. With
            // r[2] 0, lift has nothing to do until a hit arrives.
            car->dir_old = 0;
            r[2] = 0;
            car->shell_ix[0] = car->original_vitality = kCarSecondVital;
            car->vital_old = 0;
            Time_Stop = 0;
            return;
        default: return;
    }
}

void secondDamage(WORK* car) {
    s16* r = car->routine_no;
    if (r[2] == 0) {
        if (Time_Over) car->dm_vital = 0;
        car->shell_ix[0] = static_cast<s16>(car->shell_ix[0] - car->dm_vital);
        car->dm_vital = 0;
        car->hit_stop = static_cast<s16>((car->dm_stop < 0 ? -car->dm_stop : car->dm_stop) / 2);
        r[2] = 1;
        // On the first hit of this phase cmwk[0] still holds the level of the old body, so this
        // must come before check_parts_break_level.
        setup_parts_break2(car);
        if (check_parts_break_level(car)) {
            char_move_z(car);
            setup_effK2(car);
        }
        setup_effK4(car);
        if (car->shell_ix[0] < 0 || car->cg_type == kEndFrame) {
            car->dir_old = 1;
            r[0] = kKnockedAway;
            r[1] = r[2] = 0;
            car->cg_type = 0;
            Time_Stop = 1;
        }
        return;
    }
    if (car->hit_stop > 0) --car->hit_stop;
    if (car->hit_stop < 1) r[1] = r[2] = 0;
}

void carPlaying(WORK* car) {
    // Step kAwayEnd skips the flight: knockedAway only moves on to kFreed, and car_knocked_away
    // stays false.
    if (car->dead_f == 1) {
        car->disp_flag = 0;
        car->routine_no[0] = kKnockedAway;
        car->routine_no[1] = kAwayEnd;
        return;
    }
    if (car->dir_timer == 0) effC2_main_process_first(car);
    else effC2_main_process_second(car);
    set_bs2_floor(car);
}

void knockAwayStart(WORK* car) {
    // Sits out the hit stop of the last blow: a count of 3 waits two frames and goes on the third,
    // 0 goes at once.
    if (--car->hit_stop >= 1) return;
    car->hit_stop = 0;
    car->routine_no[1] = kAwayStep;
    car->routine_no[2] = 0;
    Bonus_Game_result = static_cast<s16>(Bonus_Game_result | 2);
    setY(car, kAwayHeight);
    car->next_y = kFragmentFloor;
    car->my_priority = car->position_z = kAwayDepth;
    illegal_setup_effK2(car, 4);
    const s16 d = c2_last_dir_select(car);
    const s16 lv = attackLevel(car);
    // Eight animations start at 92: attack level 2 with direction 4 gives 92 + 2 + 4 = 98.
    set_char_move_init(car, 0, static_cast<s16>(kCarKnockAway + lv + d));
    setup_move_data_easy(car, c2_last_bomb[lv], 0, 0);
    if (d == 4) car->mvxy.a[0].sp = -car->mvxy.a[0].sp;
    setup_demojump(car->target_adrs, 2);
    fight_log("bonus car knocked-away result %d", Bonus_Game_result);
}

void knockedAway(WORK* car) {
    s16* r = car->routine_no;
    if (effect_logic_runs()) {
        if (r[1] == 0) {
            knockAwayStart(car);
        } else if (r[1] == kAwayStep) {
            if (r[2] == 0) {
                char_move(car);
                add_mvxy_speed(car);
                cal_mvxy_speed(car);
                // The height alone does not end the flight: the car lands only when it no longer
                // rises by a whole pixel a frame.
                if (car->mvxy.a[1].h() < 1 && y_of(car) <= car->next_y) {
                    setY(car, car->next_y);
                    r[2] = 1;
                    char_move_cmja(car);
                }
            } else if (r[2] == 1) {
                char_move(car);
                if (car->cg_type == kEndFrame) {
                    r[2] = 2;
                } else if (car->cg_type == 2 || car->cg_type == 1) {
                    // Along the way it flew: the facing turns the speed's sign.
                    const s16 step = car->cg_type == 2 ? 256 : 128;
                    add_mvxy_speed_direct(car, car->mvxy.a[0].sp >= 0 ? step : static_cast<s16>(-step), 0);
                }
            }
        } else {
            r[0] = kFreed;
        }
    }
    set_c2_quake(car);
    drawAt(car, car->next_x, 0);
}

}  // namespace

// Counts the thresholds that h has come down to. In slot 4 with v 500 and h 240, 80, 70 and 50
// percent are 400, 350 and 250, but 30 percent is 150, so the level is 3. An empty slot gives 7.
s16 car_break_level(s16 slot, s16 v, s16 h) {
    if (h <= 0) return 7;
    const s16* row = pbl_select[slot >= 0 && slot < kCarKinds ? slot : 0];
    s16 n = 0;
    while (n < 8 && row[n] * v / 100 >= h) ++n;
    return n;
}

s32 effect_C2_init(WORK* holder, s16 kind) {
    const s16 slot = pull_effect_kind(kCarEffect);
    if (slot < 0) return -1;
    WORK* car = effect_work(slot);
    // No standing surface of an earlier car game is left for the fighters.
    for (s16 i = 0; i < 3; ++i) bs2_floor[i] = bs2_hosei[i] = 0;
    link_effect_owner(&eff(car), holder);
    car->type = static_cast<u8>(kind);
    car->work_id = kCarWorkId;
    car->my_mts = kCarTextureSlot;
    car->target_adrs = holder->target_adrs;
    holder->my_effadrs = car;
    car->my_effadrs = car;
    // The set-up runs inside this call and passes the owner and target_adrs on to the parts, so
    // the links above must already stand.
    effect_C2_move(car);
    return 0;
}

void effect_C2_move(WORK* car) {
    switch (car->routine_no[0]) {
        case kSetUp: carSetUp(car); return;
        case kPlaying: carPlaying(car); return;
        case kKnockedAway: knockedAway(car); return;
        default: {
            // The holder no longer points at a slot another work may take.
            WORK* holder = eff(car).my_master;
            if (holder && holder->my_effadrs == car) holder->my_effadrs = nullptr;
            push_effect_work(car);
            return;
        }
    }
}

// The order matters: standing settles the idle state before a hit or idle step, the levels are
// taken after the damage, and direction is stored only after standing has compared it with the
// present flag.
void effC2_main_process_first(WORK* car) {
    if (!effect_logic_runs()) return;
    standing(car);
    if (car->routine_no[1] == 1) firstDamage(car);
    else idle(car);
    player_hosei_data(car, car);
    setup_parts_break(car);
    setup_prio_ix(car);
    sinkPlayer(car);
    car->direction = onCar(car) ? 1 : 0;
    for (s16 i = 0; i < 8; ++i) car->old_rno[i] = car->routine_no[i];
    if (car->dir_timer == 0) effc2_parts_work_chain_check(car);
}

void effC2_main_process_second(WORK* car) {
    if (effect_logic_runs()) {
        if (car->routine_no[1] == 0) lift(car);
        else if (car->routine_no[1] == 1) secondDamage(car);
    }
    // Drawn also on the frame its last blow sends it into the knock-away.
    if (car->dir_old == 0) hit_push_request(car);
    set_c2_quake(car);
    player_hosei_data(car, car);
    setup_prio_ix(car);
    setPriority(car, car);
    drawAt(car, car->next_x, 0);
}

// Shakes on odd counts only: with dm_rl 0, a hit_stop of 9 gives -2, 8 gives 0 and 5 gives -1. A
// set dm_rl turns the sign.
void set_c2_quake(WORK* car) {
    car->next_x = 0;
    if (car->hit_stop == 0) return;
    if (car->hit_stop & 1) car->next_x = -1;
    if (car->hit_stop >= 7) car->next_x = static_cast<s16>(car->next_x * 2);
    if (car->dm_rl) car->next_x = static_cast<s16>(-car->next_x);
}

// A hit of 100 on kind 4 takes 50 from slot 4, since dmcal_m and dmcal_d are 1 and 2. From level 4
// on the body gets 25 as well, and the full 50 once the slot is empty. The level used is the one
// from before this hit.
void c3_new_damage(WORK* part) {
    WORK* car = liveCar(part);
    if (!car) return;
    if (Time_Over) part->dm_vital = 0;
    const s16 kind = kindOf(part);
    s16* r = car->routine_no;
    r[1] = 1;
    r[2] = 0;
    car->dm_attlv = part->dm_attlv;
    car->dm_dir = part->dm_dir;
    car->dm_rl = part->dm_rl;
    car->dm_stop = static_cast<s16>(part->dm_stop < 0 ? -part->dm_stop : part->dm_stop);
    car->rl_waza = static_cast<s8>(kind);
    const s16 d = static_cast<s16>(part->dm_vital * part->dmcal_m / (part->dmcal_d ? part->dmcal_d : 1));
    const s16 s = ix_exchange[kind];
    car->shell_ix[s] = static_cast<s16>(car->shell_ix[s] - d);
    if (car->shell_ix[s] <= 0) {
        car->shell_ix[s] = 0;
        // Added up and not assigned, so parts struck in the same frame all count until firstDamage
        // takes the sum.
        car->dm_vital = static_cast<s16>(car->dm_vital + d);
    } else if (car->cmwk[kind] >= dm_copy_to_master[kind]) {
        car->dm_vital = static_cast<s16>(car->dm_vital + d / 2);
    }
    part->dm_vital = 0;
    bs2_current_damage = kind;
}

s32 check_parts_break_level(WORK* wk) {
    const bool isCar = wk->id == kCarEffect;
    WORK* car = isCar ? wk : liveCar(wk);
    if (!car) return 0;
    const s16 kind = kindOf(wk);
    const s16 l = car->cmwk[kind];
    if (l == wk->vital_old) return 0;
    if (isCar && car->dir_timer == 0) {
        wk->vital_old = l;
        return 1;
    }
    // Pays for each level passed, even when one blow passes several: the body going from level 1
    // to 3 pays entries 1 and 2, which are 9 and 10.
    for (s16 j = wk->vital_old; j < l; ++j)
        if (j >= 0 && j < 8) Additinal_Score_DM(car->target_adrs, static_cast<u16>(pbs_table[kind][j]));
    wk->vital_old = l;
    fight_log("bonus car part %d level %d", kind, l);
    return 1;
}

// Kinds on one slot get the same level, so 1, 4 and 6 break together, as do 2, 5 and 7.
void setup_parts_break(WORK* car) {
    for (s16 k = 0; k < kCarKinds; ++k) {
        const s16 s = ix_exchange[k];
        car->cmwk[k] = car_break_level(s, fullVital(s), car->shell_ix[s]);
    }
}

void setup_parts_break2(WORK* car) { car->cmwk[0] = car_break_level(0, kCarSecondVital, car->shell_ix[0]); }

void set_bs2_floor(WORK* car) {
    const s16 r = car->h_hos && car->hosei_adrs ? static_cast<s16>(car->h_hos - car->hosei_adrs) : -1;
    s16 f[4], h[4];
    // Both rows are read before anything is written; if one is missing, the surfaces of the last
    // frame stay.
    if (!pushRow(car, r, f) || !pushRow(car, r + 1, h)) return;
    const s16 x = x_of(car);
    // Left edge, right edge and top: at x 448, a row of -60, 120, 0, 50 would give 388, 508 and
    // 50.
    bs2_floor[0] = static_cast<s16>(x + f[0]);
    bs2_floor[1] = static_cast<s16>(x + f[0] + f[1]);
    bs2_floor[2] = static_cast<s16>(f[2] + f[3]);
    bs2_hosei[0] = static_cast<s16>(x + h[0]);
    bs2_hosei[1] = static_cast<s16>(x + h[0] + h[1]);
    bs2_hosei[2] = static_cast<s16>(h[2] + h[3]);
}

bool car_knocked_away(const WORK* car) { return car->routine_no[0] == kKnockedAway && car->routine_no[1] == kAwayStep; }

bool check_effc2_p2_rno(const WORK* part) {
    const WORK* car = liveCar(part);
    return car && car->dir_timer == 1 && car->routine_no[0] == kPlaying && car->routine_no[1] == 0 &&
           car->routine_no[2] == kLiftFall;
}

// If no condition for m holds, state stays 0 and the player's routine is left alone; the hit stop
// is shortened either way, but not below 1.
void setup_demojump(WORK* player, s16 m) {
    if (!player || player->work_id != 1) return;
    PLW& p = *reinterpret_cast<PLW*>(player);
    s16 state = 0;
    if (m == 2 && ((player->pat_status >= 14 && player->pat_status <= 30) || p.bs2_on_car)) state = kJumpState;
    if (m == 1 && p.bs2_on_car) state = kJumpOffCar;
    if (m == 0 && xy_pos(player->xyz[1]) >= 4) state = kJumpState;
    if (state) {
        player->routine_no[1] = 0;
        player->routine_no[2] = state;
        player->routine_no[3] = 0;
    }
    if (player->hit_stop) player->hit_stop = static_cast<s16>(player->hit_stop / 2 ? player->hit_stop / 2 : 1);
}

// Pays the entry of the level reached, where check_parts_break_level pays those below it: kind 3
// taken step by step to level 3 has had 6, 7 and 8 and now gets 9.
void bs2_score_add_next(WORK* car) {
    for (s16 k = 1; k < kCarKinds; ++k) {
        const s16 l = car->cmwk[k];
        if (l >= 0 && l < 8) Additinal_Score_DM(car->target_adrs, static_cast<u16>(pbs_table[k][l]));
    }
}

s16 c2_last_dir_select(WORK* car) {
    const WORK* pl = car->target_adrs;
    const PLW* p = playerOf(car);
    s16 box[4];
    if (!p || !pushRow(car, get_sel_hosei_tbl_ix(p->player_number), box)) return 4;
    const s16 centre = static_cast<s16>(x_of(car) + box[0] + box[1] / 2);
    return check_work_position_bonus(pl, centre) ? 0 : 4;
}

// The walk stops at the first part of kind 4 or 5. The swap comes after the walk, so the list does
// not change under it, and is made only if the wanted leader is the very next work.
void effc2_parts_work_chain_check(WORK* car) {
    WORK* first = nullptr;
    walk_effect_list(1, false, [&](WORK* wk) {
        if (wk->id != kCarPartEffect || (wk->type != 4 && wk->type != 5)) return true;
        first = wk;
        return false;
    });
    if (!first) return;
    const u8 leader = car->vital_new ? 4 : 5;
    if (first->type == leader) return;
    const s16 next = first->behind;
    if (next < 0 || !effect_slot_taken(next)) return;
    WORK* other = effect_work(next);
    if (other->id == kCarPartEffect && other->type == leader) swap_effect_works(first, other);
}

// --- The parts ---

s32 effect_C3_init(WORK* car, s16 kind) {
    const s16 slot = pull_effect_kind(kCarPartEffect);
    if (slot < 0) return -1;
    WORK* wk = effect_work(slot);
    link_effect_owner(&eff(wk), car);
    // Puts the car's holder in place of the car that link_effect_owner was given, so it must
    // follow that call.
    eff(wk).my_master = eff(car).my_master;
    wk->type = static_cast<u8>(kind);
    wk->work_id = kCarWorkId;
    wk->my_mts = kCarTextureSlot;
    wk->target_adrs = car->target_adrs;
    wk->my_effadrs = car;
    // Must be set before effect_C3_move, whose liveCar test would otherwise take the car for gone.
    carSerial(wk) = effect_serial_of(car);
    effect_C3_move(wk);
    return 0;
}

namespace {

// Kind 4 at level 2 in pose 9 reads car_parts[3][2][8]. The entry also names the box set, so what
// can be struck follows what is shown.
void partPicture(WORK* wk, const WORK* car) {
    const s16 p = pose(car);
    const s16 level = car->cmwk[kindOf(wk)] >= 0 && car->cmwk[kindOf(wk)] < 8 ? car->cmwk[kindOf(wk)] : 0;
    wk->scr_mv_x = p;
    wk->scr_mv_y = level;
    const s16 k = kindOf(wk) ? kindOf(wk) : 1;
    const u16* pic = car_parts[k - 1][level][p - 1];
    wk->cg_number = pic[0];
    boxSet(wk, pic[1]);
    wk->next_x = shindou_guai[shakeIndex(car)][kindOf(wk)];
    wk->next_y = shizumi_guai[sinkIndex(car)][kindOf(wk)];
}

void partSetUp(WORK* wk, const WORK* car) {
    wk->routine_no[0] = kPartPlaying;
    wk->disp_flag = 1;
    wk->charset_id = kCarSet;
    set_char_base_data(wk);
    get_bs2_parts_data(wk);
    partPicture(wk, car);
    if (bs2_data_table[kindOf(wk)].vital > 0) effect_00_init(wk);
    clear_attack_num(wk);
}

void partLeaves(WORK* wk, const WORK* car) {
    const s16 kind = kindOf(wk);
    wk->routine_no[0] = kPartLeaving;
    wk->routine_no[1] = wk->routine_no[2] = 0;
    wk->scr_mv_x = pose(car);
    wk->scr_mv_y = car->cmwk[kind];
    set_char_move_init2(wk, 0, static_cast<s16>(bs2_data_table[kind].chix + 7), pose(car), 0);
    if (wk->vital_old < 7) setup_effK2_sync_bomb(wk);
}

// A hit takes two steps. The first books the damage in the car; the second, a logic frame later,
// reads the level that the car has worked out in between. Once dir_old is set, leaving comes
// before either step.
void partStep(WORK* wk, WORK* car) {
    if (car->dir_old) {
        partLeaves(wk, car);
        return;
    }
    if (wk->routine_no[1] == 1) {
        if (wk->routine_no[2] == 0) {
            c3_new_damage(wk);
            wk->routine_no[2] = 1;
        } else {
            if (check_parts_break_level(wk)) setup_effK2(wk);
            if (!setup_effK3(wk)) setup_effK4(wk);
            wk->routine_no[1] = wk->routine_no[2] = 0;
        }
    }
    partPicture(wk, car);
}

void partPlaying(WORK* wk, WORK* car) {
    if (wk->dead_f == 1) {
        freeLater(wk);
        return;
    }
    wk->dir_old = car->dir_old;
    // A part that starts to leave is still drawn on that frame.
    if (effect_logic_runs()) partStep(wk, car);
    if (wk->dir_old == 0) hit_push_request(wk);
    setPriority(wk, car);
    drawAt(wk, wk->next_x, wk->next_y);
    wk->next_y = 0;
}

void partLeaving(WORK* wk, WORK* car) {
    if (wk->routine_no[1] == kOverCar) {
        xy_set_pos(wk->xyz[0], static_cast<s16>(x_of(car) + car->next_x));
        xy_set_pos(wk->xyz[1], y_of(car));
        wk->my_priority = wk->position_z = static_cast<s16>(car->position_z + 2);
        const u16 cg = car->cg_number;
        // Sprites 32170 to 32175 pick entries 0 to 5. Under any other sprite the part is hidden,
        // and it is freed once the knocked-away car has landed.
        if (cg >= kCarStageSprite && cg < kCarStageSprite + kCarStageSprites) {
            wk->disp_flag = 1;
            wk->cg_number = effC3_nsc[cg - kCarStageSprite];
        } else {
            wk->disp_flag = 0;
            if (car->routine_no[0] == kKnockedAway && car->routine_no[2] == 1) freeLater(wk);
        }
        drawAt(wk, 0, 0);
        return;
    }
    if (effect_logic_runs()) {
        char_move(wk);
        if (check_effc2_p2_rno(wk)) {
            wk->disp_flag = 0;
            boxSet(wk, 0);
            if (kindOf(wk) == 3) wk->routine_no[1] = kOverCar;
            else freeLater(wk);
            return;
        }
    }
    setPriority(wk, car);
    drawAt(wk, 0, 0);
}

}  // namespace

void effect_C3_move(WORK* wk) {
    // A car gone from the pool leaves its parts nothing to follow.
    WORK* car = liveCar(wk);
    // Past this test the set-up, playing and leaving states can use car without checking for null.
    // The state check keeps freeLater from restarting the count each frame for a part already on
    // its way out.
    if (!car && wk->routine_no[0] < kPartFreed) freeLater(wk);
    switch (wk->routine_no[0]) {
        case kPartSetUp: partSetUp(wk, car); return;
        case kPartPlaying: partPlaying(wk, car); return;
        case kPartLeaving: partLeaving(wk, car); return;
        case kPartFreed:
            // Freed two frames after it was hidden.
            if (++wk->old_rno[7] < 2) return;
            push_effect_work(wk);
            return;
        default: push_effect_work(wk); return;
    }
}
