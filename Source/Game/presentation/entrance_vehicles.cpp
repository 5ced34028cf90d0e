/*
 * Runs the vehicles that drive in, stop and back out, the parts attached to them, the animals that
 * run over the stage and the companion's runs, on top of the helpers in the entrance namespace.
 * The car and the van share one routine, as do their parts, with the differences held in small
 * constant records. A vehicle spawns its part, which follows the vehicle's x and watches its step
 * number, while demo_car_flag and Appear_car_stop report progress per side. An animal's type picks
 * a list of phase functions, and a phase that answers true hands over to the next.
 */
#include "Source/Game/presentation/entrance_vehicles.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/presentation/entrance_props.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2file.h"

// Steps a type 5 mouse runs before it stops, picked by the low four bits of a random number. An
// entry of 40 gives 39 moves of 3 pixels, 117 in all, as the 40th step is the stop.
const s16 animal_0005_tbl[16] = {40, 50, 160, 70, 80, 100, 30, 200, 340, 10, 110, 18, 40, 60, 30, 150};
// Eight of the sixteen entries are 1, and a 1 lets the victory run appear.
const u8 effm8_random_tbl[16] = {0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1};
// The waits of runners 1 to 4; runner 0 starts without one.
const s16 effm8_timer_tbl[4] = {24, 56, 72, 112};

using namespace entrance;

namespace {

constexpr s16 kCar = 125, kCarPart = 126, kVan = 225, kVanPart = 226, kAnimal = 220, kRun = 228;
constexpr s32 kPixel = 1 << 16;
constexpr s16 kAnimals = 7;
constexpr s16 kCompanionCharacter = 7;
constexpr s16 kPinkCharacter = 16;

s16 origin() { return bg_w.bgw[1].pos_x_work; }
s16 leftEdge() { return static_cast<s16>(centre() - half_view()); }
s16 rightEdge() { return static_cast<s16>(centre() + half_view()); }

// --- the vehicles: old_rno[0] the timer ---

// The two vehicles' differences.
struct Vehicle {
    s16 number;
    s16 drive, stop;  // animations
    s16 colour_add;
    s16 goal;  // from the origin
    bool clears_stop;
    s32 (*part)(WORK*);
};
const Vehicle kCarKind = {kCar, 8, 9, 6, 192, true, &effect_C6_init};
const Vehicle kVanKind = {kVan, 103, 104, 4, 168, false, &effect_M6_init};

// A non-zero `from` starts the vehicle on the right. With the origin at 512 the car then heads
// from 832 to 704, and the van from 832 to 680.
s32 spawnVehicle(const Vehicle& v, WORK* fighter, s16 from) {
    const s16 s = side_of(fighter);
    WORK* wk = take(v.number, _etc_char_table, fighter);
    if (!wk) return -1;
    demo_car_flag[s] = 0;
    if (v.clears_stop) Appear_car_stop[s] = 0;
    wk->disp_flag = 0;
    wk->char_index = v.drive;
    at_priority(wk, 57);
    stage_colours(wk, static_cast<s16>(fighter->my_col_code + v.colour_add));
    xy_set_low(wk->xyz[0], 0);
    wk->xyz[1].cal = 0;
    const s16 dir = from ? 1 : -1;
    wk->rl_flag = from ? 0 : 1;
    xy_set_pos(wk->xyz[0], static_cast<s16>(origin() + dir * 320));
    // The timer and the speed call have to agree on the 40 frames, and the start x must already be
    // set when the speed is worked out.
    wk->old_rno[0] = 40;
    cal_all_speed_data(wk, 40, static_cast<s16>(origin() + dir * v.goal), 0, 1, 1);
    // Comes last because the part copies the vehicle's place, priority, colour and facing. Its
    // answer is not looked at, so a vehicle without a part still counts as spawned.
    v.part(wk);
    return 0;
}

void vehicleMove(WORK* wk, const Vehicle& v) {
    if (wind_down(wk, 6)) return;
    const s16 s = side_of(wk);
    const bool runs = effect_logic_runs();
    s16& timer = wk->old_rno[0];
    switch (wk->routine_no[0]) {
        case 0:
            if (!runs) return;
            wk->disp_flag = 1;
            set_char_move_init(wk, 0, wk->char_index);
            // Gives 308 for side 0 and 1076 for side 1.
            Sound_SE(static_cast<s16>(768 * s + 308));
            wk->routine_no[0] = 1;
            return;
        case 1:
            if (runs) {
                char_move(wk);
                if (--timer <= 0) {
                    wk->routine_no[0] = 2;
                    Appear_car_stop[s] = 1;
                    set_char_move_init(wk, 0, v.stop);
                    if (Demo_Flag) SsRequestPan(309, 64);
                } else {
                    add_x_sub(wk);
                }
            }
            break;
        case 2:
            if (runs) {
                char_move(wk);
                // The stop animation sets the pace: a frame of type 2 raises demo_car_flag, and
                // one of type 1 ends the stop.
                if (wk->cg_type == 1) {
                    wk->routine_no[0] = 3;
                    timer = 20;
                } else if (wk->cg_type == 2) {
                    demo_car_flag[s] = 1;
                }
            }
            break;
        case 3:
            if (runs && --timer < 0) {
                wk->routine_no[0] = 4;
                timer = 48;
                // The vehicle backs out the way it came: one from the left has rl_flag set and now
                // gets a negative speed. From 2 pixels a frame, gaining 1/16 a frame, the 48 moves
                // cover about 170 pixels.
                const bool back = wk->rl_flag != 0;
                wk->mvxy.a[0].sp = back ? -2 * kPixel : 2 * kPixel;
                wk->mvxy.d[0].sp = back ? -kPixel / 16 : kPixel / 16;
            }
            break;
        case 4:
            if (runs) {
                if (--timer >= 0) add_x_sub(wk);
                else wk->routine_no[0] = 5;
            }
            break;
        case 5:
            // Lowered before the work winds down, so that the flag does not outlast the vehicle.
            demo_car_flag[s] = 0;
            hide(wk, 6);
            return;
    }
    draw(wk);
}

// --- the parts ---

struct Part {
    s16 number;
    s16 first, turn;  // animations
};
const Part kCarPartKind = {kCarPart, 10, 11};
const Part kVanPartKind = {kVanPart, 105, 106};

// Taken without an owner and tied through bind_effect_owner instead, the link that effect_owner
// reads back in partMove. The side must then be written by hand, since take writes it just for an
// owner it is given.
s32 spawnPart(const Part& p, WORK* vehicle) {
    WORK* wk = take(p.number, _etc_char_table, nullptr);
    if (!wk) return -1;
    bind_effect_owner(wk, vehicle);
    reinterpret_cast<EFF_WORK*>(wk)->master_id = side_of(vehicle);
    wk->disp_flag = 0;
    wk->char_index = p.first;
    at_priority(wk, static_cast<s16>(vehicle->my_priority - 1));
    wk->xyz[0] = vehicle->xyz[0];
    wk->xyz[1] = vehicle->xyz[1];
    wk->rl_flag = vehicle->rl_flag;
    stage_colours(wk, vehicle->my_col_code);
    return 0;
}

// The part gets no signal of its own: it turns once the vehicle's step reaches 2, which is the
// stop, and goes when its turning animation shows type 1.
void partMove(WORK* wk, const Part& p) {
    if (wind_down(wk, 3)) return;
    const WORK* vehicle = effect_owner(wk);
    const bool runs = effect_logic_runs();
    switch (wk->routine_no[0]) {
        case 0:
            wk->disp_flag = 1;
            set_char_move_init(wk, 0, p.first);
            wk->routine_no[0] = 1;
            return;
        default:
            // A part whose vehicle is gone goes with it.
            if (!vehicle) {
                free_work(wk);
                return;
            }
            if (runs && wk->routine_no[0] == 1) {
                if (vehicle->routine_no[0] >= 2) {
                    // The car's part has another turning animation, 19, for when the fighter on
                    // the other side is character 16.
                    const bool pink = p.number == kCarPart &&
                                      plw[(side_of(vehicle) ^ 1) & 1].player_number == kPinkCharacter;
                    set_char_move_init(wk, 0, pink ? 19 : p.turn);
                    wk->routine_no[0] = 2;
                } else {
                    char_move(wk);
                }
            } else if (runs) {
                char_move(wk);
                if (wk->cg_type == 1) {
                    hide(wk, 3);
                }
            }
            // Just x follows the vehicle, even while the logic is paused; y stays as copied at
            // spawn.
            wk->xyz[0] = vehicle->xyz[0];
            draw(wk);
            return;
    }
}

// --- the animals: routine_no[1] the sub-step, old_rno[0] the timer,
// old_rno[2] and [3] animal 5's draw and running frames ---

void runAt(WORK* wk, s16 animation, s32 speed) {
    set_char_move_init(wk, 0, animation);
    wk->mvxy.a[0].sp = speed;
    wk->mvxy.d[0].sp = 0;
}

void ground(WORK* wk, s16 y) {
    xy_set_pos(wk->xyz[1], y);
    at_priority(wk, 27);
}

// Edges go by the spawn's rl_flag, read before it is flipped. A type 1 mouse with the flag set
// starts at the right edge, has the flag cleared, and so runs right, off the edge it stands on. A
// type 0 cat with it set starts at the left edge and runs right across the view.
void animalInit(WORK* wk) {
    const bool rl = wk->rl_flag != 0;
    switch (wk->type) {
        case 6: {
            // Fighter 1 is taken to be the companion's character whenever fighter 0 is not. Its
            // colour code replaces the 58 set at spawn.
            const s16 owner = plw[0].player_number == kCompanionCharacter ? 0 : 1;
            wk->my_col_code = plw[owner].wu.my_col_code;
            shadow_on(wk, -2, 24, 71, 8);
            xy_set_pos(wk->xyz[0], rl ? leftEdge() : rightEdge());
            break;
        }
        case 2:
            shadow_on(wk, -4, 33, 71, 3);
            wk->rl_flag = static_cast<s8>(wk->rl_flag ^ 1);
            break;
        case 0:
            shadow_on(wk, -4, 33, 71, 3);
            xy_set_pos(wk->xyz[0], rl ? leftEdge() : rightEdge());
            break;
        default:
            xy_set_pos(wk->xyz[0], rl ? rightEdge() : leftEdge());
            shadow_on(wk, 0, 33, 71, 0);
            wk->rl_flag = static_cast<s8>(wk->rl_flag ^ 1);
            break;
    }
}

// Runs on; off the camera's range by `margin`, it is done.
bool runOff(WORK* wk, s16 margin) {
    add_x_sub(wk);
    char_move(wk);
    return !range_x_check3(wk, margin);
}

// Step 99 leads through wind_down_99, which frees the work two calls later. The work is not hidden
// here, as it has already run out of range.
void leave(WORK* wk) { wk->routine_no[0] = 99; }

// Shown on the floor at height y with its run set, waiting `timer` frames.
void shown(WORK* wk, s16 timer, void (*set)(WORK*), s16 y) {
    wk->old_rno[0] = timer;
    wk->disp_flag = 1;
    set(wk);
    ground(wk, y);
}

// Plays its animation to the end, then runs as `set` makes it: true then.
bool playsThen(WORK* wk, void (*set)(WORK*)) {
    char_move(wk);
    if (!ended(wk)) return false;
    set(wk);
    return true;
}

void turnAndRun(WORK* wk) {
    // The flag must turn first, as cat_run_set takes the sign of the speed from it.
    wk->rl_flag = static_cast<s8>(wk->rl_flag ^ 1);
    cat_run_set(wk);
}
void catPose(WORK* wk) { set_char_move_init(wk, 0, 47); }

// The animals' sub-steps: each answers true when the next one starts.
using Phase = bool (*)(WORK*);

bool crosserShown(WORK* wk) {
    if (wk->type == 6) shown(wk, 10, &vuk_run_set, 24);
    else shown(wk, 60, &cat_run_set, 32);
    return true;
}
// A wait of 60 is over on the 60th call, and one of 0 on the first.
bool waitsOut(WORK* wk) { return --wk->old_rno[0] < 1; }
bool crosses(WORK* wk) { return runOff(wk, 48); }
// Makes one more move past the margin before the end, and answers false so that the sub-step stays
// on this last phase.
bool lastStride(WORK* wk) {
    add_x_sub(wk);
    char_move(wk);
    leave(wk);
    return false;
}
// A mouse or a cat runs off the view and ends.
bool runsAway(WORK* wk) {
    if (runOff(wk, 32)) leave(wk);
    return false;
}
bool mouseShown(WORK* wk) {
    shown(wk, 30, &mouse_run_set, 32);
    return true;
}
bool catPoses(WORK* wk) {
    shown(wk, 0, &catPose, 32);
    // animalInit gives type 2 no x, so it is set here.
    xy_set_pos(wk->xyz[0], centre());
    return true;
}
bool catTurns(WORK* wk) { return playsThen(wk, &turnAndRun); }
bool mouseStands(WORK* wk) {
    shown(wk, 30, &mouse_stand_set, 32);
    // The mouse later runs toward the centre and past it: with rl_flag set it stands at centre +
    // 48 and runs left.
    xy_set_pos(wk->xyz[0], static_cast<s16>(centre() + (wk->rl_flag ? 48 : -48)));
    return true;
}
bool standsThenRuns(WORK* wk) { return playsThen(wk, &mouse_run_set); }
bool mouseShownForADraw(WORK* wk) {
    shown(wk, 30, &mouse_run_set, 32);
    // The running time is drawn as the mouse appears and kept for runsItsTime, which starts after
    // the wait of 30.
    wk->old_rno[2] = random_16();
    wk->old_rno[3] = animal_0005_tbl[wk->old_rno[2] & 15];
    return true;
}
bool runsItsTime(WORK* wk) {
    char_move(wk);
    if (--wk->old_rno[3] > 0) {
        add_x_sub(wk);
        return false;
    }
    // The length of the pause is that of the standing animation, which standsThenRuns plays to its
    // end.
    mouse_stand_set(wk);
    return true;
}

struct AnimalRoutine {
    const Phase* phases;
    s16 count;
};
template <s16 N>
constexpr AnimalRoutine routine(const Phase (&p)[N]) {
    // The count comes from the array itself, so a phase added to a list needs no second change.
    return {p, N};
}
// Types 0 (a cat) and 6 (the companion) cross the whole view; 1 and 3, mice,
// run off the edge they start on; 2, a cat, poses at the centre first; 4, a
// mouse, stands beside the centre first; 5, a mouse, stops half way for a
// drawn time.
constexpr Phase animal_0000[] = {&crosserShown, &waitsOut, &crosses, &lastStride};
constexpr Phase animal_0001[] = {&mouseShown, &waitsOut, &runsAway};
constexpr Phase animal_0002[] = {&catPoses, &catTurns, &runsAway};
constexpr Phase animal_0004[] = {&mouseStands, &waitsOut, &standsThenRuns, &runsAway};
constexpr Phase animal_0005[] = {&mouseShownForADraw, &waitsOut, &runsItsTime, &standsThenRuns, &runsAway};
// Indexed by the work's type, so the order must follow the type numbers.
constexpr AnimalRoutine kAnimalControl[kAnimals] = {
    routine(animal_0000), routine(animal_0001), routine(animal_0002), routine(animal_0001),
    routine(animal_0004), routine(animal_0005), routine(animal_0000)};

void animal_control(WORK* wk) {
    if (wk->type >= kAnimals) return;
    const AnimalRoutine& r = kAnimalControl[wk->type];
    // The sub-step moves on by at most one per call. The last phase of each list answers false, so
    // the index stays inside the list until step 99 takes over.
    s16& sub = wk->routine_no[1];
    if (sub >= 0 && sub < r.count && r.phases[sub](wk)) ++sub;
}

// --- the companion's runs: type 1 the victory run, 0 the entrance run;
// routine_no[1] the sub-step, old_rno[0] the timer ---

void vuk_run_sub_m8(WORK* wk) {
    // The margin is wider than the 48 pixels past the right edge at which a victory runner can
    // start, so that runner is not ended as it sets off.
    if (!runOff(wk, 56)) return;
    ++wk->routine_no[1];
    hide(wk, static_cast<s16>(wk->routine_no[0] + 1));
}

void effm8_move_win(WORK* wk) {
    if (wk->routine_no[1] == 0) {
        // A timer of 0 runs out on the first call and one of 24 on the 24th, so runner 1 sets off
        // 23 frames behind runner 0, about 103 pixels at 4.5 a frame.
        if (--wk->old_rno[0] < 1) {
            wk->disp_flag = 1;
            set_char_move_init(wk, 0, wk->char_index);
            wk->routine_no[1] = 1;
        }
        return;
    }
    vuk_run_sub_m8(wk);
}

void effm8_move_app(WORK* wk) {
    s16& sub = wk->routine_no[1];
    switch (sub) {
        case 0:
            wk->disp_flag = 1;
            set_char_move_init(wk, 0, wk->char_index);
            wk->old_rno[0] = 60;
            sub = 1;
            return;
        case 1:
            // char_move is not called during this wait, so the animation does not advance until
            // the next sub-step.
            if (--wk->old_rno[0] < 1) sub = 2;
            return;
        case 2:
            char_move(wk);
            if (ended(wk)) {
                // The speed was set at spawn, so the change to animation 52 is all the run needs.
                set_char_move_init(wk, 0, 52);
                sub = 3;
            }
            return;
        default:
            vuk_run_sub_m8(wk);
            return;
    }
}

WORK* takeRunner(WORK* fighter, s16 type, s16 animation) {
    WORK* wk = take(kRun, _etc2_char_table, fighter);
    if (!wk) return nullptr;
    wk->disp_flag = 0;
    wk->type = static_cast<u8>(type);
    stage_colours(wk, fighter->my_col_code);
    wk->char_index = animation;
    return wk;
}

}  // namespace

void cat_run_set(WORK* wk) { runAt(wk, 26, wk->rl_flag ? 7 * kPixel / 2 : -7 * kPixel / 2); }
// The sign is the reverse of the other runs: with rl_flag set a mouse goes left, while the cat and
// the companion go right.
void mouse_run_set(WORK* wk) { runAt(wk, 25, wk->rl_flag ? -3 * kPixel : 3 * kPixel); }
void mouse_stand_set(WORK* wk) { runAt(wk, 18, 0); }
void vuk_run_set(WORK* wk) { runAt(wk, 52, wk->rl_flag ? 9 * kPixel / 2 : -9 * kPixel / 2); }

// Side 1 comes from the right unless `flip` is non-zero. Side 0 with a flip gives 0 ^ 1 = 1, so it
// comes from the right too.
s32 effect_C5_init(WORK* fighter, s16 flip) {
    return spawnVehicle(kCarKind, fighter, static_cast<s16>(side_of(fighter) ^ (flip != 0 ? 1 : 0)));
}
void effect_C5_move(WORK* wk) { vehicleMove(wk, kCarKind); }

s32 effect_M5_init(WORK* fighter) { return spawnVehicle(kVanKind, fighter, side_of(fighter)); }
void effect_M5_move(WORK* wk) { vehicleMove(wk, kVanKind); }

s32 effect_C6_init(WORK* vehicle) { return spawnPart(kCarPartKind, vehicle); }
void effect_C6_move(WORK* wk) { partMove(wk, kCarPartKind); }
s32 effect_M6_init(WORK* vehicle) { return spawnPart(kVanPartKind, vehicle); }
void effect_M6_move(WORK* wk) { partMove(wk, kVanPartKind); }

// The place is left to the first calls of effect_M0_move, so the edges used are those of the
// camera at that moment.
s32 effect_M0_init(s16 rl, s16 animal) {
    if (animal < 0 || animal >= kAnimals) {
        flLogOut("data error: animal %d is outside 0-%d\n", animal, kAnimals - 1);
        return -1;
    }
    WORK* wk = take(kAnimal, _etc2_char_table, nullptr);
    if (!wk) return -1;
    wk->type = static_cast<u8>(animal);
    stage_colours(wk, 58);
    wk->rl_flag = rl ? 1 : 0;
    return 0;
}

void effect_M0_move(WORK* wk) {
    if (wind_down_99(wk)) return;
    switch (wk->routine_no[0]) {
        case 0:
            animalInit(wk);
            wk->routine_no[0] = 1;
            return;
        case 1:
            if (effect_logic_runs()) animal_control(wk);
            disp_pos_trans_entry(wk);
            return;
    }
}

// The low byte of `parameter` picks the run: 0, or a value such as 0x100, gives the entrance run
// with one runner, other values the victory run with up to five. The entrance runner starts at 648
// or 376, which is 136 either side of 512.
s32 effect_M8_init(WORK* fighter, s16 parameter) {
    const s16 fy = xy_pos(fighter->xyz[1]);
    if ((parameter & 0xFF) == 0) {
        WORK* wk = takeRunner(fighter, 0, 54);
        if (!wk) return -1;
        const bool right = side_of(fighter) == 1;
        xy_set_pos(wk->xyz[0], right ? 648 : 376);
        wk->mvxy.a[0].sp = right ? 9 * kPixel / 2 : -9 * kPixel / 2;
        wk->mvxy.d[0].sp = 0;
        xy_set_pos(wk->xyz[1], fy);
        at_priority(wk, static_cast<s16>(fighter->my_priority + 1));
        wk->rl_flag = static_cast<s8>(fighter->rl_flag ? 0 : 1);
        shadow_on(wk, -2, 4, 71, 8);
        return 0;
    }
    // The 0 answered here is no failure: the draw decided against the run and nothing was taken.
    if (effm8_random_tbl[random_16() & 15] == 0) return 0;
    const bool rl = fighter->rl_flag != 0;
    for (s16 k = 0; k < 5; ++k) {
        WORK* wk = takeRunner(fighter, 1, k == 0 ? 52 : 55);
        // Runners taken before the refusal stay and make their run.
        if (!wk) return -1;
        wk->rl_flag = fighter->rl_flag;
        xy_set_pos(wk->xyz[0], static_cast<s16>(rl ? bg_w.bgw[1].position_x - 48 : rightEdge() + 48));
        wk->mvxy.a[0].sp = rl ? 9 * kPixel / 2 : -9 * kPixel / 2;
        wk->mvxy.d[0].sp = 0;
        wk->xyz[1] = fighter->xyz[1];
        xy_set_pos(wk->xyz[1], static_cast<s16>(fy - 5));
        at_priority(wk, static_cast<s16>(fighter->my_priority - 2));
        shadow_on(wk, -2, 0, 71, 8);
        wk->old_rno[0] = k == 0 ? 0 : effm8_timer_tbl[k - 1];
    }
    return 0;
}

void effect_M8_move(WORK* wk) {
    // vuk_run_sub_m8 leaves step 0 once the runner is out of range, and the next call frees the
    // work here.
    if (wk->routine_no[0] != 0) {
        free_work(wk);
        return;
    }
    if (effect_logic_runs()) {
        if (wk->type == 1) effm8_move_win(wk);
        else effm8_move_app(wk);
    }
    pl_eff_trans_entry(wk);
}
