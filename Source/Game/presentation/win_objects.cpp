/*
 * Spawns and runs the extra figures that join a fighter after a round. Each init function takes a
 * work, ties it to its fighter through my_master, and sets look, start position and depth; the
 * matching move function then advances it by small step counters in routine_no and draws it.
 * Movement and animation wait on effect_logic_runs, while drawing goes on during a pause. The
 * old_rno slots hold countdowns and targets whose meaning differs between figures. An init returns
 * -1 when no work is available, and 0 otherwise, even if its conditions called for no figure.
 */
#include "Source/Game/presentation/win_objects.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/wrap_math.h"

// Columns: start x from the screen centre, start y from the opponent, depth from the opponent,
// facing, a shadow_on argument, target x from the opponent, floor y (absolute), and entry routine
// (0 walks, 1 drops). Row 4 starts 112 right of centre and 128 above the opponent, and drops at
// the opponent's x to a floor of 2.
const s16 effl3_data_tbl[14][8] = {
    {-272, -8, -1, 1, 18, -32, -8, 0}, {272, -8, -1, 0, 18, 48, -8, 0},  {272, 2, 1, 0, 17, 96, 2, 0},
    {-272, -8, -1, 1, 18, -128, -8, 0}, {112, 128, 1, 0, 17, 0, 2, 1},  {-272, 2, 1, 1, 17, -80, 2, 0},
    // Read by nothing.
    {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0},
};
// Calls to wait before a look-alike leaves. delayOver succeeds below zero, so 3 means the fourth
// call and 0 the first.
const s16 effl3_wait_timer[8] = {3, 0, 30, 50, 40, 8, 20, 1};
// Opening animation by the variant drawn in effect_M2_move; variant 2 also turns the cat round
// before it runs.
const s16 effm2_char_tbl[4] = {50, 50, 29, 46};

namespace {

// Converts pixels to 16.16 fixed point: 2.5 becomes 163840.
constexpr s32 fix(double pixels) { return static_cast<s32>(pixels * 65536.0); }

constexpr s16 kSlot = 14;
constexpr s16 kColourMode = 0x4200;
constexpr u8 kEnd = 255;
constexpr s16 kGone = 99;
constexpr s16 kL3 = 213, kL6 = 216, kM2 = 222, kC1 = 121;
constexpr s16 kEdgeMargin = 32, kPastCentre = 256;
constexpr s16 kLookAlikes = 6;
constexpr s16 kStreakForAny = 3, kStreakForComing = 4;

WORK* master(WORK* wk) { return eff(wk).my_master; }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
s16 sideOf(const WORK* f) { return static_cast<s16>(f->id & 1); }
s16& step(WORK* wk) { return wk->routine_no[0]; }

// The edges are the centre plus and minus pos_offset, read afresh on each call, so they follow the
// scrolling. add16 keeps the sums in 16-bit stage coordinates.
s16 centre() { return bg_w.bgw[1].wxy[0].disp.pos; }
s16 leftEdge() { return add16(centre(), -bg_w.pos_offset); }
s16 rightEdge() { return add16(centre(), bg_w.pos_offset); }

void place(WORK* wk, s16 x, s16 y) {
    xy_set_pos(wk->xyz[0], x);
    xy_set_pos(wk->xyz[1], y);
}
void atDepth(WORK* wk, s16 z) { wk->position_z = wk->my_priority = z; }

// The transfer mode is looked up from the slot, so the two must change together. effect_L3_init
// calls this again to replace kSlot with the winner's own slot.
void effectSlot(WORK* wk, s16 slot) {
    wk->my_mts = slot;
    wk->my_trans_mode = get_my_trans_mode(slot);
}

// The settings every pose object shares.
WORK* takePose(s16 number, WORK* owner) {
    WORK* wk = take_effect_work(number);
    if (!wk) return nullptr;
    eff(wk).my_master = owner;
    wk->cgromtype = 1;
    wk->sync_suzi = 0;
    effectSlot(wk, kSlot);
    return wk;
}

// The owner's colours and family, its colour code `code_up` on, its facing.
void ownerLook(WORK* wk, const WORK* owner, s16 code_up) {
    wk->my_col_mode = owner->my_col_mode;
    wk->my_family = owner->my_family;
    wk->my_col_code = static_cast<s16>(owner->my_col_code + code_up);
    wk->rl_flag = owner->rl_flag;
}

void logged(const char* name, const WORK* owner) { fight_log("pose-object %s %d", name, sideOf(owner)); }

void move(WORK* wk) {
    add_x_sub(wk);
    add_y_sub(wk);
}
bool ended(const WORK* wk) { return wk->cg_type == kEnd; }

// Drawn in stage terms (D2) or as a fighter's effect (D4).
void drawOnStage(WORK* wk) {
    suzi_sync_pos_set(wk);
    sort_push_request(wk);
}

void freeWork(WORK* wk) {
    all_cgps_put_back();
    push_effect_work(wk);
}

// `d` pixels on from x in the direction the fighter faces (back when d < 0).
s16 ahead(const WORK* f, s16 x, s16 d) { return add16(x, f->rl_flag ? d : -d); }

// --- the walk-in figures 30, 31, 32 ---
// old_rno[0] the walk's frames left, old_rno[1] the target x.

struct WalkIn {
    s16 number;
    s16 target;  // ahead of the winner (32: of its opponent)
    bool from_opponent;
    s16 dy, depth, frames, kage_hy;
    s16 pose;        // _etc3_char_table animation after the arrival
    s16 shadow_hop;  // kage_hx on each frame of type 10, ahead of the facing
};
constexpr WalkIn kWalkIns[3] = {
    {30, -32, false, -12, 28, 80, -10, 2, -4},
    {31, 80, false, -12, 28, 120, -10, 3, 4},
    {32, -144, true, -4, 36, 120, -4, 5, -8},
};
constexpr s16 kWalkInTypeFrame = 10;

const WORK* opponentOf(const WORK* f) {
    // The recorded target comes first; without one, the fighter on the other side stands in, so
    // the result is never null.
    return f->target_adrs ? f->target_adrs : &plw[sideOf(f) ^ 1].wu;
}

s32 walkInInit(const WalkIn& w, const char* name, WORK* winner) {
    WORK* wk = takePose(w.number, winner);
    if (!wk) return -1;
    ownerLook(wk, winner, 1);
    if (w.number != 30) wk->target_adrs = winner->target_adrs;
    const s16 base = w.from_opponent ? X(opponentOf(winner)) : X(winner);
    // The target is fixed at spawn; if the winner moves afterwards, the figure still heads for the
    // old spot.
    wk->old_rno[1] = ahead(winner, base, w.target);
    place(wk, pose_offscreen_behind(winner), add16(Y(winner), w.dy));
    atDepth(wk, w.depth);
    wk->char_table[0] = _etc3_char_table;
    wk->char_index = 0;
    logged(name, winner);
    return 0;
}

void walkInMove(WORK* wk, const WalkIn& w) {
    const bool runs = effect_logic_runs();
    switch (step(wk)) {
    case 0:
        step(wk) = 1;
        wk->disp_flag = 1;
        shadow_on(wk, 0, w.kage_hy, 71, 16);
        set_char_move_init(wk, 0, 0);
        wk->old_rno[0] = w.frames;
        // Speed is worked out from the same frame count that step 1 counts down. Changing one
        // without the other would make the figure stop short of the target or run past it.
        cal_initial_speed(wk, w.frames, wk->old_rno[1], Y(wk));
        return;
    case 1:
        if (runs) {
            char_move(wk);
            move(wk);
            // With 80 frames the figure moves 80 times, and the arrival animation replaces the
            // walk on the 80th.
            if (--wk->old_rno[0] < 1) {
                set_char_move_init(wk, 0, 1);
                step(wk) = 2;
            }
        }
        break;
    case 2:
        if (runs) {
            char_move(wk);
            if (ended(wk)) {
                set_char_move_init(wk, 0, w.pose);
                step(wk) = 3;
            }
        }
        break;
    default:
        if (runs) {
            char_move(wk);
            if (wk->cg_type == kWalkInTypeFrame) {
                // Clearing the type makes the hop happen once per type 10 frame. Otherwise it
                // would repeat on each call for as long as that frame is shown.
                wk->cg_type = 0;
                wk->kage_hx = static_cast<s16>(wk->kage_hx + w.shadow_hop);
            }
        }
        break;
    }
    drawOnStage(wk);
}

// --- L6 ---
// type 0 from behind, else from the front; old_rno as the walk-ins'.

constexpr s16 kL6FrontEnd = 59, kL6BackEnd = 52;

// Runs on routine_no[1], because a non-zero routine_no[0] makes effect_L6_move release the work.
// The speed was already set at spawn, so step 0 only shows the figure and starts its walk.
void l6Steps(WORK* wk) {
    s16& sub = wk->routine_no[1];
    switch (sub) {
    case 0:
        sub = 1;
        wk->disp_flag = 1;
        shadow_on(wk, 0, -10, 71, 16);
        set_char_move_init(wk, 0, 0);
        return;
    case 1:
        char_move(wk);
        move(wk);
        if (--wk->old_rno[0] < 1) {
            set_char_move_init(wk, 0, 1);
            sub = 2;
        }
        return;
    case 2:
        char_move(wk);
        if (ended(wk)) {
            // The closing animation comes from table 1, unlike the walk and arrival in table 0,
            // and depends on the side the figure came from.
            set_char_move_init(wk, 1, wk->type ? kL6FrontEnd : kL6BackEnd);
            sub = 3;
        }
        return;
    default: char_move(wk); return;
    }
}

// --- the companions 82, 83 and C1 ---
// old_rno[0] frames left, old_rno[1] 82's target x.

constexpr s16 kCompanionCodeUp = 6;
constexpr s16 kCompanionSound = 350, kSideSounds = 768;
constexpr u16 kReleased = 9;

struct Companion {
    s16 frames;
    s16 near;  // the distance from the owner at which it calls out
    s16 end_anim[2];  // after the run: by "the owner lies in 67" for C1
};

void callOut(WORK* wk) {
    // Side 0 plays sound 350 and side 1 plays 768 + 350 = 1118, so master_id must have been set to
    // the owner's side at spawn.
    Sound_SE(static_cast<s16>(kSideSounds * eff(wk).master_id + kCompanionSound));
    char_move_z(wk);
}

// Steps 1 to 3 of a companion; true as it arrives (step 3 reached).
bool companionSteps(WORK* wk, const WORK* owner, s16 near) {
    if (!effect_logic_runs()) return false;
    switch (step(wk)) {
    case 1: {
        --wk->old_rno[0];
        move(wk);
        const s32 d = X(wk) - X(owner);
        // The distance is taken in 32 bits and without sign, so it works from either side, and it
        // uses the owner's current position.
        if ((d < 0 ? -d : d) < near) {
            callOut(wk);
            step(wk) = 2;
        }
        return false;
    }
    case 2:
        char_move(wk);
        move(wk);
        if (--wk->old_rno[0] < 1) {
            step(wk) = 3;
            return true;
        }
        return false;
    default: char_move(wk); return false;
    }
}

// Relies on char_index having been set by the init function to the opening run animation.
void companionStart(WORK* wk, s16 frames, s16 goal) {
    step(wk) = 1;
    wk->disp_flag = 1;
    setup_shadow_of_the_Effy(wk);
    set_char_move_init(wk, 0, wk->char_index);
    wk->old_rno[0] = frames;
    cal_all_speed_data(wk, frames, goal, Y(wk), 2, 2);
}

constexpr s16 kFirstRun82 = 33, kFirstRun83 = 34;
constexpr s16 kArrived82 = 42, kArrived83 = 35;
constexpr s16 kRunFrames = 50, kNearWinner = 113, kAhead82 = 56;

s32 companionInit(s16 number, const char* name, WORK* winner) {
    WORK* wk = takePose(number, winner);
    if (!wk) return -1;
    eff(wk).master_id = sideOf(winner);
    ownerLook(wk, winner, kCompanionCodeUp);
    wk->old_rno[1] = ahead(winner, X(winner), kAhead82);
    place(wk, pose_offscreen_front(winner), add16(Y(winner), -12));
    // Both depths step down from the winner: a priority of 64 gives the companion 52 and a
    // position_z of 40.
    wk->my_priority = static_cast<s16>(winner->my_priority - 12);
    wk->position_z = static_cast<s16>(wk->my_priority - 12);
    wk->char_table[0] = _etc2_char_table;
    wk->char_index = number == 82 ? kFirstRun82 : kFirstRun83;
    logged(name, winner);
    return 0;
}

void companionMove(WORK* wk, bool to_owner, s16 arrived) {
    WORK* winner = master(wk);
    if (step(wk) == 0) {
        // 82 runs to the point fixed at spawn, 56 ahead of the winner; 83 runs to where the winner
        // stands when the run begins.
        companionStart(wk, kRunFrames, to_owner ? X(winner) : wk->old_rno[1]);
        return;
    }
    if (companionSteps(wk, winner, kNearWinner)) {
        // Written back to the winner once, on the frame of arrival; the companion then carries on
        // in its own final animation.
        winner->cmwk[1] = kReleased;
        set_char_move_init(wk, 0, arrived);
    }
    drawOnStage(wk);
}

constexpr s16 kC1First = 36, kC1Frames = 64, kC1NearLoser = 145, kC1Ahead = 74, kC1EdgeMargin = 16;
constexpr s16 kLoserLyingAnim = 67, kC1AtLoser = 37, kC1InFront = 38;

bool loserLies(const WORK* loser) { return loser->char_index == kLoserLyingAnim; }

// --- L3 ---
// type the row; old_rno[0] target x, [1] floor, [2] drop frames, [3] the
// scatter's variant, [4] its delay; routine_no[1] the routine, [2] and [3]
// their sub-steps, [4] the scatter variant's.

constexpr s32 kWalkSpeed = fix(2.5);
constexpr s16 kDropFrames = 60, kDropRise = 32;
constexpr s32 kDropFall = fix(-0.375);
constexpr s16 kWalk = 2, kStop = 11, kStand = 0;
constexpr s16 kDropAnim = 49, kFallAnim = 50, kVanishAnim = 94, kLeapAnim = 39;
constexpr s32 kLeapRise = fix(7.5), kLeapGravity = fix(-0.375), kLeapAway = fix(8.0);
constexpr s32 kLeapDrop = fix(-0.5), kLeapDropUp = fix(0.25);
constexpr s16 kLeapMargin = 208;

void standAndWait(WORK* wk) {
    // While Appear_Kv is zero the figure stands animating. A non-zero value moves it to the
    // scatter routine, which uses routine_no[3] and [4]; those are still zero, whatever sub-step
    // the entry reached.
    if (Appear_Kv != 0) wk->routine_no[1] = 2;
    char_move(wk);
}

void l3WalkIn(WORK* wk) {
    s16& sub = wk->routine_no[2];
    WORK_MVXY& m = wk->mvxy;
    switch (sub) {
    case 0:
        wk->disp_flag = 1;
        set_char_move_init(wk, 0, kWalk);
        m.a[0].sp = wk->rl_flag == 1 ? kWalkSpeed : -kWalkSpeed;
        sub = 1;
        [[fallthrough]];
    case 1: {
        char_move(wk);
        add_x_sub(wk);
        const s16 x = X(wk), target = wk->old_rno[0];
        // The test is strict and the position is not snapped: facing right with target 200, x =
        // 200 walks on and 201 stops.
        if (wk->rl_flag ? x > target : x < target) {
            set_char_move_init(wk, 0, kStop);
            sub = 2;
        }
        return;
    }
    case 2:
        char_move(wk);
        if (ended(wk)) {
            set_char_move_init(wk, 0, kStand);
            sub = 3;
        }
        return;
    default: standAndWait(wk); return;
    }
}

void l3DropIn(WORK* wk) {
    s16& sub = wk->routine_no[2];
    WORK_MVXY& m = wk->mvxy;
    switch (sub) {
    case 0:
        wk->disp_flag = 1;
        set_char_move_init(wk, 1, kDropAnim);
        wk->old_rno[2] = kDropFrames;
        // The glide reaches the target x while sinking 32 pixels in 60 frames. For row 4, that
        // takes it from 128 to 96 above the opponent's y.
        cal_all_speed_data(wk, kDropFrames, wk->old_rno[0], add16(Y(wk), -kDropRise), 2, 2);
        sub = 1;
        return;
    case 1:
        char_move(wk);
        // Counts 59 down to 0 for 60 moves; the 61st call switches to the fall.
        if (--wk->old_rno[2] >= 0) {
            move(wk);
        } else {
            set_char_move_init(wk, 1, kFallAnim);
            // The fall starts from rest and gains 0.375 pixels per frame downwards. Horizontal
            // movement is over, as the next step calls only add_y_sub.
            m.a[1].sp = 0;
            m.d[1].sp = kDropFall;
            sub = 2;
        }
        return;
    case 2:
        char_move(wk);
        add_y_sub(wk);
        if (Y(wk) < wk->old_rno[1]) {
            set_char_move_init(wk, 0, kStand);
            sub = 3;
        }
        return;
    default: standAndWait(wk); return;
    }
}

// A delay run out: true once it goes below 0.
bool delayOver(WORK* wk) { return --wk->old_rno[4] < 0; }

// Animation frame types pace the leap: type 1 launches it straight up, type 2 turns it into a
// sideways dash. Before type 1 appears the figure has not left the ground, so the animation must
// contain both types, in that order.
void l3Leap(WORK* wk) {
    s16& sub = wk->routine_no[4];
    WORK_MVXY& m = wk->mvxy;
    switch (sub) {
    case 0:
        if (delayOver(wk)) {
            set_char_move_init(wk, 9, kLeapAnim);
            sub = 1;
        }
        return;
    case 1:
        char_move(wk);
        if (wk->cg_type == 1) {
            m.a[0].sp = m.d[0].sp = 0;
            // Rising at 7.5 and losing 0.375 a frame, the upward speed reaches zero after 20
            // frames.
            m.a[1].sp = kLeapRise;
            m.d[1].sp = kLeapGravity;
            sub = 2;
        }
        return;
    case 2:
        add_y_sub(wk);
        char_move(wk);
        if (wk->cg_type == 2) {
            m.d[0].sp = 0;
            // The dash follows the facing at 8 pixels a frame, starting slightly downwards and
            // curving up by 0.25 a frame.
            m.a[0].sp = wk->rl_flag == 1 ? kLeapAway : -kLeapAway;
            m.a[1].sp = kLeapDrop;
            m.d[1].sp = kLeapDropUp;
            sub = 3;
        }
        return;
    default:
        move(wk);
        // Once out of range the work is only marked; effect_L3_move releases it on its next call.
        if (!range_x_check3(wk, kLeapMargin)) step(wk) = kGone;
        return;
    }
}

void l3Vanish(WORK* wk) {
    s16& sub = wk->routine_no[4];
    if (sub == 0) {
        if (delayOver(wk)) {
            set_char_move_init(wk, 1, kVanishAnim);
            sub = 1;
        }
        return;
    }
    char_move(wk);
    if (ended(wk)) step(wk) = kGone;
}

void l3Scatter(WORK* wk) {
    s16& sub = wk->routine_no[3];
    if (sub == 0) {
        wk->disp_flag = 1;
        // random_16 draws 0-15 for a table of 8.
        wk->old_rno[4] = effl3_wait_timer[random_16() & 7];
        // Odd rows leap away and even rows vanish on the spot, so the six split evenly, each with
        // its own random delay.
        wk->old_rno[3] = static_cast<s16>(wk->type & 1);
        sub = 1;
        return;
    }
    if (wk->old_rno[3]) l3Leap(wk);
    else l3Vanish(wk);
}

void l3Routine(WORK* wk) {
    switch (wk->routine_no[1]) {
    case 0: l3WalkIn(wk); return;
    case 1: l3DropIn(wk); return;
    case 2: l3Scatter(wk); return;
    default: return;
    }
}

// --- M2 ---
// old_rno[0] the variant; routine_no[1] the sub-step.

constexpr s16 kCatCode = 59, kCatY = 7, kCatBeside = 60, kCatEdgeMargin = 48, kCatNear = 48;
constexpr s16 kCatBesideDepth = 67, kCatComingDepth = 70;
constexpr s16 kCatRun = 26, kCatWalk = 27, kCatArrive = 51, kCatSit = 28;
constexpr s32 kCatRunSpeed = fix(2.75), kCatWalkSpeed = fix(1.5);
constexpr s16 kCatTurning = 2;
constexpr s16 kCatLeaveMargin = 64;

// Direction comes from rl_flag at the time of the call, so any turn has to be made first. The
// acceleration is cleared to keep the speed constant.
void catSet(WORK* wk, s16 anim, s32 speed) {
    set_char_move_init(wk, 0, anim);
    wk->mvxy.a[0].sp = wk->rl_flag == 1 ? speed : -speed;
    wk->mvxy.d[0].sp = 0;
}
void cat_run_set2(WORK* wk) { catSet(wk, kCatRun, kCatRunSpeed); }
void cat_walk_set(WORK* wk) { catSet(wk, kCatWalk, kCatWalkSpeed); }

void catShown(WORK* wk, s16 x, s16 depth) {
    wk->disp_flag = 1;
    shadow_on(wk, 0, kCatY, 71, 3);
    place(wk, x, kCatY);
    atDepth(wk, depth);
}

// The cat beside the fighter that leaves.
void effm2_move(WORK* wk, const WORK* f) {
    s16& sub = wk->routine_no[1];
    switch (sub) {
    case 0:
        // The cat sits 60 pixels to the right of a side 1 fighter and to the left of a side 0
        // fighter, whichever way the fighter faces.
        catShown(wk, add16(X(f), sideOf(f) ? kCatBeside : -kCatBeside), kCatBesideDepth);
        set_char_move_init(wk, 0, effm2_char_tbl[wk->old_rno[0] & 3]);
        sub = 1;
        return;
    case 1:
        char_move(wk);
        if (ended(wk)) {
            // The flip must come before cat_run_set2, which reads rl_flag to choose the direction
            // of the run.
            if (wk->old_rno[0] == kCatTurning) wk->rl_flag ^= 1;
            cat_run_set2(wk);
            sub = 2;
        }
        return;
    default:
        char_move(wk);
        add_x_sub(wk);
        if (!range_x_check3(wk, kCatLeaveMargin)) step(wk) = kGone;
        return;
    }
}

// The cat that comes to the fighter: it runs when the fighter stands past
// the centre away from its edge, else walks.
void effm2_move2(WORK* wk, const WORK* f) {
    s16& sub = wk->routine_no[1];
    switch (sub) {
    case 0: {
        const bool right = f->rl_flag != 0;
        // It enters from behind the fighter: beyond the left edge if the fighter faces right.
        // Having copied the fighter's facing at spawn, it moves towards the fighter.
        const s16 x = right ? add16(leftEdge(), -kCatEdgeMargin) : add16(rightEdge(), kCatEdgeMargin);
        catShown(wk, x, kCatComingDepth);
        const bool far = right ? X(f) > centre() : X(f) < centre();
        if (far) cat_run_set2(wk);
        else cat_walk_set(wk);
        sub = 1;
        return;
    }
    case 1: {
        char_move(wk);
        add_x_sub(wk);
        const s32 d = X(wk) - X(f);
        // At a distance of 48 it keeps going, at 47 it stops. It then plays the arrival animation
        // and sits for good.
        if ((d < 0 ? -d : d) < kCatNear) {
            set_char_move_init(wk, 0, kCatArrive);
            sub = 2;
        }
        return;
    }
    case 2:
        char_move(wk);
        if (ended(wk)) {
            set_char_move_init(wk, 0, kCatSit);
            sub = 3;
        }
        return;
    default: char_move(wk); return;
    }
}

}  // namespace

// Picks a start x outside the view but not too close. With centre 512 and pos_offset 192, the left
// edge is 320: a fighter at 600 facing right gets 288, just past the edge, while one at 400 gets
// 400 - 256 = 144, because the edge would leave too short a walk.
s16 pose_offscreen_behind(const WORK* f) {
    const s16 c = centre(), x = X(f);
    if (f->rl_flag) return c <= x ? add16(leftEdge(), -kEdgeMargin) : add16(x, -kPastCentre);
    return x <= c ? add16(rightEdge(), kEdgeMargin) : add16(x, kPastCentre);
}

// The mirror of the case behind: with the same centre and offset, a right-facing fighter at 400
// gets 704 + 32 = 736, and one at 600 gets 856.
s16 pose_offscreen_front(const WORK* f) {
    const s16 c = centre(), x = X(f);
    if (f->rl_flag) return x <= c ? add16(rightEdge(), kEdgeMargin) : add16(x, kPastCentre);
    return c <= x ? add16(leftEdge(), -kEdgeMargin) : add16(x, -kPastCentre);
}

s32 effect_30_init(WORK* winner) { return walkInInit(kWalkIns[0], "30", winner); }
s32 effect_31_init(WORK* winner) { return walkInInit(kWalkIns[1], "31", winner); }
s32 effect_32_init(WORK* winner) { return walkInInit(kWalkIns[2], "32", winner); }
void effect_30_move(WORK* wk) { walkInMove(wk, kWalkIns[0]); }
void effect_31_move(WORK* wk) { walkInMove(wk, kWalkIns[1]); }
void effect_32_move(WORK* wk) { walkInMove(wk, kWalkIns[2]); }

s32 effect_L6_init(WORK* winner, s16 type) {
    WORK* wk = takePose(kL6, winner);
    if (!wk) return -1;
    wk->type = static_cast<u8>(type);
    ownerLook(wk, winner, 1);
    // The x of 0 is a placeholder that both branches below replace; the y is needed before
    // cal_initial_speed runs.
    place(wk, 0, add16(Y(winner), -12));
    atDepth(wk, 28);
    wk->char_table[0] = _etc3_char_table;
    wk->char_table[1] = _etc_char_table;
    wk->char_index = 0;
    const s16 wx = X(winner);
    s16 frames;
    // From the front, the figure faces the winner and takes 120 frames to a point 96 ahead; from
    // behind, it takes 80 frames to a point 32 behind. With the winner at 200 facing right, those
    // points are 296 and 168.
    if (wk->type != 0) {
        wk->rl_flag = winner->rl_flag ? 0 : 1;
        xy_set_pos(wk->xyz[0], winner->rl_flag ? add16(rightEdge(), kEdgeMargin) : add16(leftEdge(), -kEdgeMargin));
        wk->old_rno[1] = ahead(winner, wx, 96);
        frames = 120;
    } else {
        xy_set_pos(wk->xyz[0], pose_offscreen_behind(winner));
        wk->old_rno[1] = ahead(winner, wx, -32);
        frames = 80;
    }
    wk->old_rno[0] = frames;
    cal_initial_speed(wk, frames, wk->old_rno[1], Y(wk));
    logged("L6", winner);
    return 0;
}

void effect_L6_move(WORK* wk) {
    if (step(wk) != 0) {
        freeWork(wk);
        return;
    }
    if (effect_logic_runs()) l6Steps(wk);
    drawOnStage(wk);
}

s32 effect_82_init(WORK* winner) { return companionInit(82, "82", winner); }
s32 effect_83_init(WORK* winner) { return companionInit(83, "83", winner); }
void effect_82_move(WORK* wk) { companionMove(wk, false, kArrived82); }
void effect_83_move(WORK* wk) { companionMove(wk, true, kArrived83); }

s32 effect_C1_init(WORK* loser) {
    WORK* wk = takePose(kC1, loser);
    if (!wk) return -1;
    eff(wk).master_id = sideOf(loser);
    ownerLook(wk, loser, kCompanionCodeUp);
    place(wk, loser->rl_flag ? add16(rightEdge(), kC1EdgeMargin) : add16(leftEdge(), -kC1EdgeMargin),
          add16(Y(loser), -16));
    wk->my_priority = static_cast<s16>(loser->my_priority - 12);
    wk->position_z = static_cast<s16>(wk->my_priority - 12);
    wk->char_table[0] = _etc2_char_table;
    wk->char_index = kC1First;
    logged("C1", loser);
    return 0;
}

void effect_C1_move(WORK* wk) {
    WORK* loser = master(wk);
    if (step(wk) == 0) {
        // Whether the loser lies is tested here for the goal and again on arrival for the
        // animation. A lying loser is run right up to; otherwise the figure aims 74 pixels in
        // front.
        const s16 goal = loserLies(loser) ? X(loser) : ahead(loser, X(loser), kC1Ahead);
        companionStart(wk, kC1Frames, goal);
        return;
    }
    if (companionSteps(wk, loser, kC1NearLoser))
        set_char_move_init(wk, 0, loserLies(loser) ? kC1AtLoser : kC1InFront);
    drawOnStage(wk);
}

s32 effect_L3_init(WORK* winner) {
    // Without a perfect win nothing is spawned, and that counts as success.
    if (!Perfect_Flag) return 0;
    const s16 side = sideOf(winner);
    const WORK& em = plw[side ^ 1].wu;
    bool any = false;
    for (s16 row = 0; row < kLookAlikes; ++row) {
        WORK* wk = takePose(kL3, winner);
        // Running out of works partway keeps the look-alikes already made; they play on even
        // though -1 is returned.
        if (!wk) {
            if (any) logged("L3", winner);
            return -1;
        }
        any = true;
        const s16* r = effl3_data_tbl[row];
        wk->disp_flag = 0;
        eff(wk).master_id = side;
        wk->my_family = 2;
        wk->my_col_mode = kColourMode;
        wk->my_col_code = side == 1 ? 8 : 0;
        wk->type = static_cast<u8>(row);
        place(wk, add16(centre(), r[0]), add16(Y(&em), r[1]));
        // Has to precede shadow_on below, which derives the shadow's depth from position_z.
        atDepth(wk, add16(em.position_z, r[2]));
        wk->rl_flag = static_cast<s8>(r[3]);
        wk->old_rno[0] = add16(X(&em), r[5]);
        wk->old_rno[1] = r[6];
        wk->routine_no[1] = r[7];
        // The winner's own tables play by its set's records.
        wk->charset_id = winner->charset_id;
        wk->charset_summary = winner->charset_summary;
        // Tables 0 and 9 are the winner's own, for walking, standing and leaping; table 1 supplies
        // the drop, fall and vanish animations.
        wk->char_table[0] = winner->char_table[0];
        wk->char_table[9] = winner->char_table[9];
        wk->char_table[1] = _etc_char_table;
        shadow_on(wk, 6, 0, add16(wk->position_z, 5), r[4]);
        effectSlot(wk, winner->my_mts);
    }
    logged("L3", winner);
    return 0;
}

void effect_L3_move(WORK* wk) {
    switch (step(wk)) {
    case 0:
        step(wk) = 1;
        [[fallthrough]];
    case 1:
        // A paused game freezes the routine but still draws the figure. Once step is kGone, the
        // default branch releases it without drawing.
        if (effect_logic_runs()) l3Routine(wk);
        pl_eff_trans_entry(wk);
        return;
    default: freeWork(wk); return;
    }
}

s32 effect_M2_init(WORK* fighter, s16 type) {
    const u8 t = static_cast<u8>(type & 0xFF);
    const u16 streak = Win_Record[sideOf(fighter)];
    // Win_Record must reach 3 for type 0 and 4 for other types; below that, no cat appears and the
    // call still returns 0.
    if (streak < (t != 0 ? kStreakForComing : kStreakForAny)) return 0;
    WORK* wk = takePose(kM2, fighter);
    if (!wk) return -1;
    eff(wk).master_id = sideOf(fighter);
    wk->my_col_mode = kColourMode;
    wk->my_col_code = kCatCode;
    wk->my_family = 2;
    wk->rl_flag = fighter->rl_flag;
    wk->type = t;
    wk->char_table[0] = _etc2_char_table;
    logged("M2", fighter);
    return 0;
}

void effect_M2_move(WORK* wk) {
    switch (step(wk)) {
    case 0:
        // The variant is drawn for both kinds of cat, but only the one that leaves uses it.
        wk->old_rno[0] = static_cast<s16>(random_16() % 4);
        step(wk) = 1;
        return;
    case 1: {
        if (effect_logic_runs()) {
            const WORK* f = master(wk);
            if (wk->type) effm2_move2(wk, f);
            else effm2_move(wk, f);
        }
        pl_eff_trans_entry(wk);
        return;
    }
    // A cat that has gone spends one undrawn call here and is released on the next, one call later
    // than the look-alikes.
    case kGone: step(wk) = 100; return;
    default: freeWork(wk); return;
    }
}
