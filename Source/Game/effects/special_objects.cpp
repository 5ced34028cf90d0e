/*
 * Spawns props from two constant tables and steps and draws one on each call. A spawner takes a
 * free work, copies its table row into it and leaves the routine number in routine_no[0];
 * effect_09_move tests for forced removal and then dispatches through eff09_tbl. Nine routines
 * share runPlain and differ only in a constant Plain row of flags and callbacks, while eff09_6000
 * has its own switch. The state lives in the work: routine_no[1] is the step, hit_stop carries the
 * row's animate flag and type the table index. Ending takes several calls, so a work stays taken
 * for a short while after it is hidden.
 */
#include "Source/Game/effects/special_objects.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2file.h"

namespace eff09 {

bool logicRuns() { return effect_logic_runs(); }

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
    // There is no default: a value outside the enum draws nothing.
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

void bind(WORK* wk, WORK* up) { bind_effect_owner(wk, up); }

WORK* owner(WORK* wk) { return effect_owner(wk); }

}  // namespace eff09

// The placement tables.
const Eff09Row eff09_data2[kEff09Kinds] = {
    {1, 0, 0, 4, 1, 25, 1, 0},        {2, 0, -34, 153, -10, 26, 1, 0},  {3, 6, 48, 240, -1, 99, 1, 0},
    {4, 0, 48, -4, -10, 28, 1, 0},    {5, 0, 10, 96, -20, 46, 1, 0},    {6, 0, 0, 0, -20, 47, 1, 0},
    {7, 0, 0, 80, -10, 43, 1, 0},     {0, 0, -38, 84, -2, 41, 1, 0},    {8, 0, 0, 0, -2, 55, 1, 0},
    {8, 0, 0, 0, -2, 56, 1, 0},       {9, 0, 0, 0, -12, 71, 1, 0},      {9, 0, 0, 0, -12, 72, 1, 0},
    {10, 0, 0, 0, -12, 73, 1, 0},     {11, 0, 48, -10, -10, 28, 1, 0},  {12, 0, 0, 74, 2, 75, 1, 0},
    {13, 0, -4, 154, -2, 80, 1, 0},   {13, 0, -32, 112, -2, 81, 1, 0},  {13, 0, 16, 122, -2, 82, 1, 0},
    {14, 26, 45, 0, -16, 84, 1, 0},   {14, 26, 12, 0, -16, 84, 1, 0},   {15, 0, -18, 62, -2, 85, 1, 0},
    {17, 0, -32, 72, -2, 85, 1, 0},   {16, 0, 0, 0, -12, 87, 1, 0},     {18, 0, 0, 0, 1, 96, 1, 0},
    {20, 0, 160, 45, 10, 20, 1, 0},   {20, 0, 192, 45, 10, 21, 1, 0},   {20, 0, 208, 45, 10, 22, 1, 0},
    {20, 0, 176, 45, 10, 23, 1, 0},   {5, 0, 30, 3, 2, 48, 1, 0},       {21, 0, -24, 136, -2, 51, 1, 0},
    {21, 0, -24, 136, -2, 51, 1, 0},  {0, 26, 34, 42, -2, 60, 1, 0},    {22, 0, 0, 0, -2, 61, 1, 0},
    {23, 0, 72, -5, 2, 63, 1, 0},     {24, 0, -96, 8, 4, 97, 1, 0},     {24, 0, 80, 4, 3, 98, 1, 0},
    {25, 0, 68, 40, 1, 26, 1, 0},     {25, 0, 42, 51, 1, 26, 1, 0},     {24, 0, -432, 4, 3, 98, 1, 0},
    {24, 0, -192, 8, 4, 88, 1, 0},    {24, 0, -304, 8, 4, 97, 1, 0},    {26, 6, 0, 0, 1, 101, 1, 0},
    {27, 0, 0, 16, -10, 107, 1, 0},
};
// Positions here are absolute, unlike the owner-relative dx and dy of eff09_data2. Row 1, for
// example, stands at x 528, y 108 and depth 78, and runs routine 19 with its animate field at 0.
const Eff09FixedRow eff09_data[kEff09FixedRows] = {
    {0, 2, 0x212C, 832, 192, 10, 0, 1, 0},
    {19, 2, 0x212C, 528, 108, 78, 1, 0, 0},
};

namespace {

constexpr s16 kEffect09 = 9;
// The slot every object draws from but the few the colour rule moves.
constexpr s16 kOwnSlot = 14;

s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
void setX(WORK* wk, s16 x) { xy_set_pos(wk->xyz[0], x); }
void setY(WORK* wk, s16 y) { xy_set_pos(wk->xyz[1], y); }

// Step 3 of the spawn: the colour code by kind, and the slots that go
// with it.
void colourOf(WORK* wk, const WORK* owner, u8 kind, const Eff09Row& r) {
    // A code given outright ignores both the row's colour and the owner's: kinds 18, 19 and 31
    // hold 26 in their rows yet get 0x2020. The sums use both, so kind 2 gets the owner's code
    // plus 6.
    switch (kind) {
    case 41:
        // The same sum as the default branch, kept apart for the my_mr values that only this kind
        // sets.
        wk->my_col_code = static_cast<s16>(r.colour + owner->my_col_code);
        wk->my_mr_flag = 1;
        wk->my_mr = {127, 127};
        break;
    case 34:
        // Only kind 34 sends this request. It then needs the fall through to get the code and slot
        // it shares with kinds 35 and 38 to 40.
        push_color_trans_req(81, 10);
        [[fallthrough]];
    case 35: case 38: case 39: case 40:
        // Slot 16 exists only while the boss's ceremony is staged.
        wk->my_col_code = 10;
        wk->my_mts = 16;
        break;
    case 33:
        wk->my_col_code = 80;
        wk->my_mts = 7;
        break;
    case 32: wk->my_col_code = 79; break;
    case 24: case 25: case 26: case 27: wk->my_col_code = 62; break;
    case 18: case 19: case 31: wk->my_col_code = 0x2020; break;
    default: wk->my_col_code = static_cast<s16>(r.colour + owner->my_col_code); break;
    }
}

}  // namespace

s32 effect_09_init2(WORK* owner, s16 kind_arg) {
    // Only the low byte counts: 261 gives kind 5, and -1 gives 255, which the range test rejects.
    const u8 kind = static_cast<u8>(kind_arg);
    if (kind >= kEff09Kinds) {
        flLogOut("data error: special object kind %u is outside 0-%d\n", kind, kEff09Kinds - 1);
        return 0;
    }
    // Leaves before a work is taken, so nothing has to be given back. The caller gets the same 0
    // as for a prop that was made.
    if (kind == 31 && bg_w.stage == 10) return 0;
    // be_flag, id 9 and work_id 16 come with the work.
    const s16 slot = pull_effect_kind(kEffect09);
    if (slot < 0) return -1;
    WORK* wk = effect_work(slot);
    const Eff09Row& r = eff09_data2[kind];
    wk->type = kind;
    eff09::bind(wk, owner);
    wk->target_adrs = owner->target_adrs;
    // Routines find the fighter's side from this id; the steered ball of routine 2 takes its
    // lowest bit.
    eff(wk).master_id = owner->id;
    wk->cgromtype = 1;
    wk->char_table[0] = _etc_char_table;
    wk->my_col_mode = owner->my_col_mode;
    wk->routine_no[0] = r.routine;
    // The default slot has to be set before colourOf, which replaces it for some kinds, and
    // get_my_trans_mode has to come after both because it takes the final slot.
    wk->my_mts = kOwnSlot;
    colourOf(wk, owner, kind, r);
    wk->my_family = owner->my_family;
    // Kind 4 is drawn with rl_flag 0 whichever way its owner faces, but its dx below is still
    // mirrored by the owner's facing.
    wk->rl_flag = kind == 4 ? 0 : owner->rl_flag;
    // Kind 1 has dx -34: with the owner at x 400 it lands at 366, or at 434 when the owner's
    // rl_flag is set.
    setX(wk, static_cast<s16>(owner->rl_flag ? X(owner) - r.dx : X(owner) + r.dx));
    setY(wk, static_cast<s16>(Y(owner) + r.dy));
    wk->my_priority = static_cast<s16>(owner->my_priority + r.prio);
    wk->position_z = wk->my_priority;
    wk->char_index = r.anim;
    // hit_stop serves as the animate flag for these objects; runPlain reads it for the routines
    // that set needsFlag.
    wk->hit_stop = r.animate;
    wk->sync_suzi = r.sync;
    suzi_offset_set(wk);
    wk->my_trans_mode = get_my_trans_mode(wk->my_mts);
    return 0;
}

s32 effect_09_init(WORK* owner, s16 row) {
    if (row < 0 || row >= kEff09FixedRows) {
        flLogOut("data error: special stage prop row %d is outside 0-%d\n", row, kEff09FixedRows - 1);
        return 0;
    }
    // be_flag, id 9 and work_id 16 come with the work.
    const s16 slot = pull_effect_kind(kEffect09);
    if (slot < 0) return -1;
    WORK* wk = effect_work(slot);
    const Eff09FixedRow& r = eff09_data[row];
    // type holds a row number here, not a kind. A routine that looks up rowOf(wk->type), as
    // routine 14 does, would read the wrong table for these props.
    wk->type = static_cast<u8>(row);
    // The owner may be null, as only its id is read. No owner is bound, so a routine that depends
    // on eff09::owner does not suit these rows.
    eff(wk).master_id = owner ? owner->id : 0;
    wk->cgromtype = 1;
    wk->rl_flag = 0;
    wk->my_col_mode = 0x4200;
    wk->char_table[0] = _eff09_char_table;
    wk->routine_no[0] = r.routine;
    wk->my_family = r.family;
    wk->my_col_code = r.colour;
    setX(wk, r.x);
    setY(wk, r.y);
    wk->position_z = wk->my_priority = r.depth;
    wk->char_index = r.anim;
    wk->hit_stop = r.animate;
    wk->sync_suzi = r.sync;
    suzi_offset_set(wk);
    wk->my_mts = kOwnSlot;
    wk->my_trans_mode = get_my_trans_mode(kOwnSlot);
    return 0;
}

namespace {

using Routine = void (*)(WORK*);
// The position in this list is the routine number stored in the tables, so the order must not
// change. An entry left out would become a null pointer at the end, which the range test in
// effect_09_move does not catch.
constexpr Routine eff09_tbl[kEff09Routines] = {
    eff09_0000,  eff09_1000,  eff09_2000,  eff09_3000,  eff09_4000,  eff09_5000,  eff09_6000,
    eff09_7000,  eff09_8000,  eff09_9000,  eff09_10000, eff09_11000, eff09_12000, eff09_13000,
    eff09_14000, eff09_15000, eff09_16000, eff09_17000, eff09_18000, eff09_19000, eff09_20000,
    eff09_21000, eff09_22000, eff09_23000, eff09_24000, eff09_25000, eff09_26000, eff09_27000};

}  // namespace

void effect_09_move(WORK* wk) {
    if (compel_dead_check(wk)) {
        wk->disp_flag = 0;
        // No routine shown here has a step 99, so the dispatch below lands in its default branch
        // and frees the work, unless a frozen routine is waiting for a full-screen scene to pass.
        eff09::step(wk) = 99;
    }
    const s16 r = wk->routine_no[0];
    // Keeps the index inside the table; a work with any other number is freed instead of called.
    if (r < 0 || r >= kEff09Routines) {
        eff09::release(wk);
        return;
    }
    eff09_tbl[r](wk);
}

namespace {

using eff09::Draw;

// The table-driven routines: how each draws, starts, animates and ends.
struct Plain {
    Draw draw;
    bool removable;  // dead_f at the start: the stage's forced removal takes it
    bool frozen;     // nothing at all while a full-screen scene hides the fight
    bool needsFlag;  // animates only while hit_stop (the row's animate flag) is set
    bool always;     // advances on paused and skipped frames too
    bool (*ended)(WORK* wk);     // tested where it advances; null: endless
    void (*placed)(WORK* wk);    // the start's own placement
    bool (*follow)(WORK* wk);    // every frame while it lives; false: the owner is gone
};

// Steps below this one are the living ones. From here on follow is no longer called and nothing is
// drawn.
constexpr s16 kFirstEndStep = 2;

// Step 0 places and starts the prop, step 1 animates it and tests for its end, and the later steps
// count down to the release. An end found on one call hides the prop at once, the next call moves
// step 2 to 3, and the one after frees the work.
void runPlain(WORK* wk, const Plain& p) {
    if (p.frozen && obr_no_disp_check()) return;
    // A reference, so the changes that start and end make to the step show here too.
    s16& st = eff09::step(wk);
    // Runs before the switch, so the position is already right for the first draw at step 0. It
    // does not wait for logicRuns, so the prop stays with its owner on paused frames as well.
    if (p.follow && st < kFirstEndStep && !p.follow(wk)) {
        eff09::end(wk, kFirstEndStep);
        return;
    }
    switch (st) {
    case 0:
        if (p.placed) p.placed(wk);
        eff09::start(wk, p.removable);
        break;
    case 1:
        // When the logic is held the switch is simply left, and the prop is still drawn on its
        // current frame.
        if (p.always || eff09::logicRuns()) {
            // A cleared flag stops only the animation; the end test below still runs.
            if (!p.needsFlag || wk->hit_stop != 0) eff09::animate(wk);
            if (p.ended && p.ended(wk)) {
                eff09::end(wk, kFirstEndStep);
                return;
            }
        }
        break;
    case kFirstEndStep: st = kFirstEndStep + 1; return;
    default: eff09::release(wk); return;
    }
    eff09::draw(wk, p.draw);
}

// Any nonzero frame type ends the prop, whereas lastFrame waits for 255 and lets other marks pass.
bool anyType(WORK* wk) { return eff09::frameType(wk) != 0; }
bool lastFrame(WORK* wk) { return eff09::frameType(wk) == 255; }
bool ownerShowsNine(WORK* wk) {
    const WORK* up = eff09::owner(wk);
    // A lost owner counts as the end too, so the prop cannot wait for a mark that will never come.
    return !up || up->cg_type == 9;
}
// The owner's personal action (attack state 30) is over, or its mark came.
bool personalActionOver(WORK* wk) {
    const WORK* up = eff09::owner(wk);
    return !up || up->cg_type == 9 || up->routine_no[1] != 4 || up->routine_no[2] != 30;
}

// The placement row of a kind (an empty one past the table).
const Eff09Row& rowOf(u8 kind) {
    static constexpr Eff09Row kNone{};
    // The kind is tested first because type is a plain byte and may exceed the table. The empty
    // row gives offsets of 0.
    return kind < kEff09Kinds ? eff09_data2[kind] : kNone;
}

// Adds to the current y, so it may run only once, as a placed callback. Used as follow it would
// move the prop by base_y_pos on every call.
void onFloor(WORK* wk) { setY(wk, static_cast<s16>(Y(wk) + base_y_pos)); }
void facingLeftOnFloor(WORK* wk) {
    wk->rl_flag = 0;
    onFloor(wk);
}
void shiftedLeftOnFloor(WORK* wk) {
    // rl_flag has to be read before facingLeftOnFloor clears it. A prop at x 300 goes to 294 when
    // the flag is set and to 298 when it is not.
    setX(wk, static_cast<s16>(X(wk) - (wk->rl_flag ? 6 : 2)));
    facingLeftOnFloor(wk);
}
void shiftedRightOnFloor(WORK* wk) {
    setX(wk, static_cast<s16>(X(wk) + 2));
    facingLeftOnFloor(wk);
}
// Kinds 18 and 19 keep their place beside the owner by their own facing.
bool besideOwner(WORK* wk) {
    const WORK* up = eff09::owner(wk);
    if (!up) return false;
    const Eff09Row& r = rowOf(wk->type);
    // Both coordinates are worked out afresh from the owner, so repeated calls do not add up, and
    // base_y_pos can be included each time.
    setX(wk, static_cast<s16>(wk->rl_flag ? X(up) - r.dx : X(up) + r.dx));
    setY(wk, static_cast<s16>(Y(up) + r.dy + base_y_pos));
    return true;
}
// Kind 21 keeps kind 21's offset behind the owner's facing.
bool behindOwner(WORK* wk) {
    const WORK* up = eff09::owner(wk);
    if (!up) return false;
    // The kind is fixed, so the offset does not depend on type. Its dx is -32: an owner at x 400
    // puts the prop at 368, or at 432 with rl_flag set. The y is left as the start placed it.
    const s16 dx = rowOf(21).dx;
    setX(wk, static_cast<s16>(up->rl_flag ? X(up) - dx : X(up) + dx));
    return true;
}

constexpr Plain kRoutine0 = {Draw::RangedStage, true, true, true, false, anyType, nullptr, nullptr};
// Has no end test, so it plays on until effect_09_move forces its step.
constexpr Plain kRoutine5 = {Draw::SyncSort, false, true, false, false, nullptr, nullptr, nullptr};
// The only row here with always set: it advances while the logic is held, and ends on type 255
// alone.
constexpr Plain kRoutine8 = {Draw::StageS, true, false, true, true, lastFrame, nullptr, nullptr};
constexpr Plain kRoutine9 = {Draw::RangedStage, false, false, true, false, nullptr, shiftedLeftOnFloor, nullptr};
constexpr Plain kRoutine10 = {Draw::RangedStage, true, false, true, false, anyType, shiftedLeftOnFloor, nullptr};
// Needs no placed callback, since besideOwner sets the whole position before the first draw.
constexpr Plain kRoutine14 = {Draw::RangedStage, true, false, true, false, anyType, nullptr, besideOwner};
constexpr Plain kRoutine15 = {Draw::RangedStage, true, true, true, false, ownerShowsNine, facingLeftOnFloor, nullptr};
constexpr Plain kRoutine16 = {Draw::SyncSort4, true, false, true, false, anyType, shiftedRightOnFloor, nullptr};
// The start sets the y and the facing once, and behindOwner then renews only the x. Either
// callback can end the prop when the owner is gone.
constexpr Plain kRoutine17 = {Draw::RangedStage, true, true, false, false, personalActionOver, facingLeftOnFloor,
                              behindOwner};

}  // namespace

void eff09_0000(WORK* wk) { runPlain(wk, kRoutine0); }
void eff09_5000(WORK* wk) { runPlain(wk, kRoutine5); }
void eff09_8000(WORK* wk) { runPlain(wk, kRoutine8); }
void eff09_9000(WORK* wk) { runPlain(wk, kRoutine9); }
void eff09_10000(WORK* wk) { runPlain(wk, kRoutine10); }
void eff09_14000(WORK* wk) { runPlain(wk, kRoutine14); }
void eff09_15000(WORK* wk) { runPlain(wk, kRoutine15); }
void eff09_16000(WORK* wk) { runPlain(wk, kRoutine16); }
void eff09_17000(WORK* wk) { runPlain(wk, kRoutine17); }

// Kind 5 plays on paused and skipped frames too: shown, blinking from its
// frame of type 9, gone on its last frame.
void eff09_6000(WORK* wk) {
    s16& st = eff09::step(wk);
    switch (st) {
    case 0: eff09::start(wk, false); break;
    case 1:
        // No logicRuns test guards this call, which is what keeps the animation going through a
        // pause.
        if (eff09::animate(wk) == 9) {
            wk->disp_flag = 2;
            wk->blink_timing = 1;
            st = 2;
        }
        break;
    case 2:
        if (eff09::animate(wk) == 255) {
            // The end steps begin at 3 because step 2 is the blinking phase: 3 becomes 4 on the
            // next call, and the default branch then frees the work.
            eff09::end(wk, 3);
            return;
        }
        break;
    case 3: st = 4; return;
    default: eff09::release(wk); return;
    }
    eff09::draw(wk, Draw::SyncSort);
}
