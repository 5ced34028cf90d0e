/*
 * Shows the bonus games' score, marks, counts and level as effect works built from lists of sprite
 * parts. An init function takes a work from the pool and fills it in; the matching move function
 * then advances that work by one frame, stepping routine_no[0] through the Routine values and
 * finishing with draw. The values shown are read from game globals as the work runs, not passed
 * in. Progress lives in the old_rno words behind the accessors below, so their meaning differs
 * from display to display. Four displays leave through ending(), while the large level frees
 * itself directly.
 */
#include "Source/Game/presentation/bonus_displays.h"

#include <algorithm>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/se_request.h"
#include "Source/Game/stages/bg_work.h"

namespace {
// Digits are picked by adding 0 to 9 to a base number, so each set of ten sprites must stay
// contiguous. A mark passes through the five sprites from kMarkOff to kMarkLit, one per step.
constexpr u16 kScoreDigit0 = 32474, kBallDigit0 = 32464, kMarkOff = 32484, kMarkLit = 32488;
constexpr u16 kSmallNumeral0 = 32490, kSmallWord = 32489, kLargeNumeral0 = 32455, kLargeWord = 32454;
}  // namespace

// Places run from the ones leftwards, 16 pixels apart: side 0 from -64 down to -176, side 1 from
// 176 down to 64. Showing the first n parts therefore shows the n lowest digits.
const EFF_WORK_CONN_PART bbbs_score[4][8] = {
    {{-64, 164, 0, kScoreDigit0}, {-80, 164, 0, kScoreDigit0}, {-96, 164, 0, kScoreDigit0},
     {-112, 164, 0, kScoreDigit0}, {-128, 164, 0, kScoreDigit0}, {-144, 164, 0, kScoreDigit0},
     {-160, 164, 0, kScoreDigit0}, {-176, 164, 0, kScoreDigit0}},
    {{176, 164, 0, kScoreDigit0}, {160, 164, 0, kScoreDigit0}, {144, 164, 0, kScoreDigit0},
     {128, 164, 0, kScoreDigit0}, {112, 164, 0, kScoreDigit0}, {96, 164, 0, kScoreDigit0},
     {80, 164, 0, kScoreDigit0}, {64, 164, 0, kScoreDigit0}},
    {},  // rows 2 and 3 are never read
    {},
};
const u32 bunkai_table[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
const u16 bunkai_numobj[10] = {32474, 32475, 32476, 32477, 32478, 32479, 32480, 32481, 32482, 32483};

// Rows of 10, 6, 3 and 1 marks, 18 pixels apart. The array order is also the order in which marks
// appear and light up.
const EFF_WORK_CONN_PART bbbs_blocking[20] = {
    {-172, -12, 0, kMarkOff}, {-154, -12, 0, kMarkOff}, {-136, -12, 0, kMarkOff}, {-118, -12, 0, kMarkOff},
    {-100, -12, 0, kMarkOff}, {-82, -12, 0, kMarkOff},  {-64, -12, 0, kMarkOff},  {-46, -12, 0, kMarkOff},
    {-28, -12, 0, kMarkOff},  {-10, -12, 0, kMarkOff},  {-172, 4, 0, kMarkOff},   {-154, 4, 0, kMarkOff},
    {-136, 4, 0, kMarkOff},   {-118, 4, 0, kMarkOff},   {-100, 4, 0, kMarkOff},   {-82, 4, 0, kMarkOff},
    {-172, 20, 0, kMarkOff},  {-154, 20, 0, kMarkOff},  {-136, 20, 0, kMarkOff},  {-172, 36, 0, kMarkOff},
};
const EFF_WORK_CONN_PART bbbs_clear = {0, 0, 2, 36};
const s16 effB1_wait_table[4] = {2, 2, 2, 2};
const s16 effB1_wait_tbl_2[4] = {2, 2, 2, 2};

const EFF_WORK_CONN_PART bbbs_ball[2][3] = {
    {{153, 0, 0, kBallDigit0}, {142, 0, 0, kBallDigit0}, {172, 8, 0, kMarkLit}},
    {{-141, 0, 0, kBallDigit0}, {-152, 0, 0, kBallDigit0}, {-174, 8, 0, kMarkLit}},
};
const EFF_WORK_CONN_PART bbbs_nando_small[2][2] = {
    {{176, -16, 0, kSmallNumeral0}, {132, -16, 0, kSmallWord}},
    {{-104, -16, 0, kSmallNumeral0}, {-148, -16, 0, kSmallWord}},
};
const EFF_WORK_CONN_PART bbbs_nando_large[2] = {{92, 78, 0, kLargeNumeral0}, {-20, 78, 0, kLargeWord}};

namespace {

constexpr s16 kScore = 16, kMarks = 111, kSmallLevel = 170, kBallCounter = 179, kLargeLevel = 192;
constexpr s16 kSlot = 14, kColour = 73;
constexpr s16 kFamilyStage = 3, kFamilyFront = 2;  // seen through layers 2 and 1
constexpr s16 kPartFrames = 3;                      // one more part shown every 3 frames
constexpr s16 kEndFrames = 2;
constexpr s16 kMarkCount = 20, kMarkSteps = 4;
constexpr u16 kMarkSound = 167;
constexpr s16 kLevelFrames = 60;

// Where the displays keep their counters.
s16& target(WORK* wk) { return wk->old_rno[0]; }
s16& timer(WORK* wk) { return wk->old_rno[1]; }
s16& lastResult(WORK* wk) { return wk->old_rno[2]; }
s16& turningBack(WORK* wk) { return wk->old_rno[3]; }

// Values of routine_no[0]. The init functions do not set it, so a newly taken work has to start at
// 0, which is kFirst.
enum Routine : s16 { kFirst, kCounting, kRunning, kEnding };

// Shared set-up of the works here. It returns null when the pool has no work, and the init
// functions turn that into -1.
WORK* spawn(s16 number, s16 family, s16 depth) {
    WORK* wk = take_effect_work(number);
    if (!wk) return nullptr;
    wk->cgromtype = 1;
    wk->my_family = family;
    wk->my_col_mode = 0x4200;
    wk->my_col_code = kColour;
    wk->my_mts = kSlot;
    wk->my_trans_mode = get_my_trans_mode(kSlot);
    wk->position_z = wk->my_priority = depth;
    conn(wk).prio_reverse = 0;
    return wk;
}

// A display of `n` parts from `parts`, all shown unless the display counts
// them up; x negated when `mirrored`.
WORK* spawnParts(s16 number, s16 family, s16 depth, const EFF_WORK_CONN_PART* parts, s16 n, bool mirrored = false) {
    WORK* wk = spawn(number, family, depth);
    if (!wk) return nullptr;
    EFF_WORK_CONN& c = conn(wk);
    for (s16 i = 0; i < n; ++i) {
        c.conn[i] = parts[i];
        if (mirrored) c.conn[i].nx = static_cast<s16>(-c.conn[i].nx);
    }
    c.num_of_conn = n;
    return wk;
}

// Fixed on the screen: at the integer camera of the layer the family is
// seen through.
void draw(WORK* wk) {
    // Layers count from 0 and families from 1, so family 3 reads bgw[2]. A family below 1 would
    // index before the array.
    const BG_LAYER& l = bg_w.bgw[wk->my_family - 1];
    wk->position_x = l.wxy[0].disp.pos;
    wk->position_y = l.wxy[1].disp.pos;
    sort_push_request3(wk);
}

// An end asked for: hidden at once, freed two frames later. True while the
// display is ending (or has been freed).
bool ending(WORK* wk, bool asked) {
    // The first call with an end asked for sets the timer to 2; the next call lowers it to 1 and
    // the one after frees the work. Movers must return at once on true, since the work may already
    // be back in the pool.
    if (wk->routine_no[0] != kEnding) {
        if (!asked) return false;
        wk->routine_no[0] = kEnding;
        wk->disp_flag = 0;
        wk->type = 0;
        timer(wk) = kEndFrames;
        return true;
    }
    if (--timer(wk) > 0) return true;
    push_effect_work(wk);
    return true;
}
bool endAsked(const WORK* wk) { return wk->dead_f == 1; }

u32 scoreOf(s16 side) {
    // Added in 64 bits, so the sum cannot wrap around before it is capped.
    const u64 v = static_cast<u64>(Score[side][0]) + Continue_Coin[side];
    return static_cast<u32>(std::min<u64>(v, kBonusScoreMax));
}

// --- the result marks ---

// A mark's state record, parts 20 to 39: state in nx, step in ny, timer in col.
EFF_WORK_CONN_PART& stateOf(WORK* wk, s16 mark) { return conn(wk).conn[kMarkCount + mark]; }
// kTurningBack is final for a mark: setMarks leaves such a mark alone.
enum MarkState : s16 { kOff, kLighting, kTurningBack };

s16 heldMarks(s16 result) { return static_cast<s16>(std::clamp<s16>(result, 0, kMarkCount)); }

// Marks step one sprite per step; a mark turned back before it was fully
// lit stops at the unlit picture.
void stepMark(WORK* wk, s16 mark, const s16* waits, s16 by) {
    // col counts down to the next step. With waits of 2, a mark changes on the 2nd, 4th, 6th and
    // 8th call, going from 32484 to 32488, and then rests because ny has reached 4.
    EFF_WORK_CONN_PART& s = stateOf(wk, mark);
    if (s.ny >= kMarkSteps || --s.col > 0) return;
    u16& chr = conn(wk).conn[mark].chr;
    chr = static_cast<u16>(std::clamp<s32>(chr + by, kMarkOff, kMarkLit));
    ++s.ny;
    if (s.ny < kMarkSteps) s.col = waits[s.ny];
}

// Safe to repeat every frame with the same state: a mark already in it is skipped, so its step and
// timer are not restarted.
void setMarks(WORK* wk, s16 from, s16 to, s16 state) {
    for (s16 m = from; m < to; ++m) {
        EFF_WORK_CONN_PART& s = stateOf(wk, m);
        if (s.nx == state || s.nx == kTurningBack) continue;
        s.nx = state;
        s.ny = 0;
        s.col = (state == kTurningBack ? effB1_wait_tbl_2 : effB1_wait_table)[0];
    }
}

// The first fall of the result latches turningBack, and from then on no further mark is lit. If
// the result falls from 5 to 3, marks 3 and 4 turn back while marks 0 to 2 keep their picture.
void followResult(WORK* wk) {
    const s16 result = Bonus_Game_result;
    if (turningBack(wk) || result < lastResult(wk)) {
        turningBack(wk) = 1;
        if (result < lastResult(wk)) setMarks(wk, heldMarks(result), heldMarks(lastResult(wk)), kTurningBack);
        for (s16 m = 0; m < kMarkCount; ++m)
            if (stateOf(wk, m).nx == kTurningBack) stepMark(wk, m, effB1_wait_tbl_2, -1);
    } else if (result > 0) {
        setMarks(wk, 0, heldMarks(result), kLighting);
        for (s16 m = 0; m < kMarkCount; ++m)
            if (stateOf(wk, m).nx == kLighting) stepMark(wk, m, effB1_wait_table, 1);
    }
    // Stored last, because the branches above compare against the previous frame's result.
    lastResult(wk) = result;
}

// --- the ball counter ---

s16 heldCount(s16 n) { return std::clamp<s16>(n, 0, kBallCountMax); }
// Part 0 is the ones and part 1 the tens, so 37 gives sprites 32471 and 32467. A count below ten
// keeps its leading zero. n must be 0 to 99 or the tens run past the digit sprites.
void showCount(WORK* wk, s16 n) {
    EFF_WORK_CONN& c = conn(wk);
    c.conn[0].chr = static_cast<u16>(kBallDigit0 + n % 10);
    c.conn[1].chr = static_cast<u16>(kBallDigit0 + n / 10);
}

// The added 10 keeps a negative level within the digit sprites: -3 gives 7, and 12 gives 2.
u16 levelDigit() { return static_cast<u16>((Bonus_Stage_Level % 10 + 10) % 10); }

}  // namespace

s16 score_bunkai_eff16(EFF_WORK_CONN* c, s16 side, u32 value) {
    // Without the cap a nine-digit value would lose its top digit: 123456789 would read 23456789
    // instead of 99999999.
    value = std::min(value, kBonusScoreMax);
    s16 shown = 0;
    for (s16 i = 0; i < 8; ++i) {
        const u32 digit = value / bunkai_table[i] % 10;
        c->conn[i] = bbbs_score[side & 1][i];
        c->conn[i].chr = bunkai_numobj[digit];
        // Ends up one past the highest non-zero place. For 1050 the digits from the ones up are 0,
        // 5, 0, 1, so shown is 4 and the inner zeros stay visible.
        if (digit) shown = static_cast<s16>(i + 1);
    }
    return shown;
}

s32 effect_16_init(WORK* owner, s16 kind) {
    WORK* wk = spawn(kScore, kFamilyStage, kind == 0 ? 67 : 29);
    if (!wk) return -1;
    // type holds the side whose score is shown: an owner with id 0 gives 1, and id 1 gives 0. The
    // kind is not stored; it only affects the depth and my_clear_level.
    wk->type = static_cast<u8>((owner->id + 1) & 1);
    if (kind != 0) wk->my_clear_level = 128;
    return 0;
}

void effect_16_move(WORK* wk) {
    if (ending(wk, endAsked(wk))) return;
    EFF_WORK_CONN& c = conn(wk);
    const s16 side = wk->type;
    switch (wk->routine_no[0]) {
    case kFirst:
        wk->disp_flag = 1;
        // Writes the eight parts and keeps how many to reveal. The count restarts at 0 below so
        // that the digits appear one by one, the ones first.
        target(wk) = score_bunkai_eff16(&c, side, scoreOf(side));
        c.num_of_conn = 0;
        timer(wk) = 0;
        wk->routine_no[0] = kCounting;
        break;
    case kCounting:
        if (++timer(wk) >= kPartFrames) {
            timer(wk) = 0;
            ++c.num_of_conn;
        }
        // A score of 0 has a target of 0 and passes straight on without revealing a part.
        if (c.num_of_conn >= target(wk)) wk->routine_no[0] = kRunning;
        break;
    // Cut afresh every frame, so points gained later show at once and the number widens as needed.
    // While counting, the digits stay those of the first frame.
    default: c.num_of_conn = score_bunkai_eff16(&c, side, scoreOf(side)); break;
    }
    draw(wk);
}

s32 effect_B1_init(WORK* thrower, s16 kind) {
    WORK* wk = spawnParts(kMarks, kFamilyStage, kind == 0 ? 67 : 8, bbbs_blocking, kMarkCount, thrower->rl_flag != 0);
    if (!wk) return -1;
    wk->type = static_cast<u8>(kind);
    if (kind != 0) wk->my_clear_level = 128;
    // The state records sit behind the 20 visible parts, so the part array must hold 40 entries.
    // num_of_conn stops at 20, which keeps the records out of the parts counted for display.
    for (s16 m = 0; m < kMarkCount; ++m) stateOf(wk, m) = bbbs_clear;
    return 0;
}

void effect_B1_move(WORK* wk) {
    if (ending(wk, endAsked(wk) || Suicide[0])) return;
    EFF_WORK_CONN& c = conn(wk);
    switch (wk->routine_no[0]) {
    case kFirst:
        wk->disp_flag = 1;
        wk->my_priority = 67;
        target(wk) = kMarkCount;
        c.num_of_conn = 0;
        timer(wk) = 0;
        // Taken before the marks are counted up, so a fall during the count-up is still noticed on
        // the first running frame.
        lastResult(wk) = Bonus_Game_result;
        wk->routine_no[0] = kCounting;
        break;
    case kCounting:
        // While effect logic is held the reveal waits, but the marks already out are still drawn.
        if (!effect_logic_runs()) break;
        if (++timer(wk) >= kPartFrames) {
            timer(wk) = 0;
            ++c.num_of_conn;
            // Both kinds run side by side; sounding for one of them gives a single sound per mark.
            if (wk->type == 1) sound_effect_request[kMarkSound](wk, kMarkSound);
        }
        if (c.num_of_conn >= target(wk)) wk->routine_no[0] = kRunning;
        break;
    default: followResult(wk); break;
    }
    draw(wk);
}

s32 effect_H0_init(WORK* thrower) {
    return spawnParts(kSmallLevel, kFamilyStage, 9, bbbs_nando_small[thrower->rl_flag ? 1 : 0], 2) ? 0 : -1;
}

void effect_H0_move(WORK* wk) {
    if (ending(wk, endAsked(wk))) return;
    switch (wk->routine_no[0]) {
    case kFirst:
        // Stays hidden for 60 frames after this one. The digit is fixed here, so a later change of
        // level is not followed.
        wk->disp_flag = 0;
        timer(wk) = kLevelFrames;
        conn(wk).conn[0].chr = static_cast<u16>(kSmallNumeral0 + levelDigit());
        wk->routine_no[0] = kCounting;
        break;
    case kCounting:
        if (--timer(wk) > 0) break;
        wk->disp_flag = 1;
        wk->routine_no[0] = kRunning;
        break;
    default: break;
    }
    draw(wk);
}

s32 effect_H9_init(WORK* thrower) {
    return spawnParts(kBallCounter, kFamilyStage, 9, bbbs_ball[thrower->rl_flag ? 1 : 0], 3) ? 0 : -1;
}

void effect_H9_move(WORK* wk) {
    if (ending(wk, endAsked(wk))) return;
    // A reference into the work, so changes to shown carry over to the next frame.
    s16& shown = target(wk);
    switch (wk->routine_no[0]) {
    case kFirst:
        wk->disp_flag = 1;
        shown = 0;
        timer(wk) = 0;
        wk->routine_no[0] = kCounting;
        break;
    // The timer is the last operand of the condition, so it advances only while logic runs and the
    // count is still short.
    case kCounting:
        // Counting up to the balls left, which the throws lower meanwhile.
        if (effect_logic_runs() && shown < heldCount(Bonus_Game_Work) && ++timer(wk) >= kPartFrames) {
            timer(wk) = 0;
            ++shown;
        }
        // The two numbers may meet from either side: shown climbs while the balls left drop. From
        // 0 towards 20, if the balls fall to 12 as shown reaches 12, the count-up ends there.
        if (shown < heldCount(Bonus_Game_Work)) break;
        wk->routine_no[0] = kRunning;
        shown = heldCount(Bonus_Game_Work);
        break;
    default: shown = heldCount(Bonus_Game_Work); break;
    }
    showCount(wk, heldCount(shown));
    draw(wk);
}

s32 effect_J2_init(s16 delay) {
    WORK* wk = spawnParts(kLargeLevel, kFamilyFront, 27, bbbs_nando_large, 2);
    if (!wk) return -1;
    // The delay waits in the timer until the first move calls use it up.
    timer(wk) = delay;
    return 0;
}

void effect_J2_move(WORK* wk) {
    // Freed in the same call, without the hidden frames of ending().
    if (wk->dead_f == 1 || Break_Into) {
        push_effect_work(wk);
        return;
    }
    switch (wk->routine_no[0]) {
    case kFirst:
        // A delay of 5 passes five frames unshown and shows the level on the sixth; 0 or less
        // shows it on the first.
        if (timer(wk)-- > 0) break;
        wk->disp_flag = 1;
        conn(wk).conn[0].chr = static_cast<u16>(kLargeNumeral0 + levelDigit());
        timer(wk) = kLevelFrames;
        wk->routine_no[0] = kRunning;
        break;
    default:
        // The frame that showed the level plus 59 more make 60; the 60th countdown frees the work,
        // and returning there keeps draw off a freed work.
        if (--timer(wk) > 0) break;
        push_effect_work(wk);
        return;
    }
    draw(wk);
}
