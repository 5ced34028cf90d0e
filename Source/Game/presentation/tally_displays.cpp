/*
 * Shows the tally's score lines and the bonus stages' pictures and notices, each a pool work
 * stepped by its move function. A score line slides in and then talks to the tally through its
 * slot: it clears Order_Dir when in place, flashes when Order becomes 1, and clears both
 * afterwards. A picture or notice follows its row of eff35_data_tbl, whose routine field decides
 * how it moves and ends. Both effects keep their state in old_rno with different meanings, so the
 * accessors of one must not be used on a work of the other.
 */
#include "Source/Game/presentation/tally_displays.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/stages/bg_work.h"

// The offsets fall from 40 to 0 in steps of 8, so the ones digit keeps its place at the right and
// longer values grow to the left. setDigits replaces the sprite of each copied part.
const EFF_WORK_CONN_PART Result_Score[6] = {
    {40, 0, 0, 27159}, {32, 0, 0, 27159}, {24, 0, 0, 27159}, {16, 0, 0, 27159}, {8, 0, 0, 27159}, {0, 0, 0, 27159},
};
const u32 bunkai_table_G0[6] = {1, 10, 100, 1000, 10000, 100000};
const u16 bunkai_numobj_G0[10] = {27159, 27160, 27161, 27162, 27163, 27164, 27165, 27166, 27167, 27168};
const s16 Compute_Score_Pos_Data_G0[2][4][3] = {
    {{136, 136, 0}, {136, 120, 0}, {136, 104, 0}, {136, 104, 0}},
    {{136, 136, 0}, {136, 120, 0}, {136, 104, 0}, {136, 88, 0}},
};

// The duration is read for the notices alone, rows 5 to 11. Rows 7, 8, 10 and 11 have routine 6
// and so report through Next_Step.
const s16 eff35_data_tbl[12][7] = {
    {608, 0, 28, 1, 1, 0, 60},   {432, 0, 28, 1, 2, 0, 60},   {848, 20, 81, 1, 3, 3, 60},
    {512, 8, 82, 1, 4, 3, 60},   {512, 0, 75, 7, 1, 4, 60},   {0, 118, 20, 12, 1, 5, 60},
    {0, 118, 20, 12, 2, 5, 60},  {0, 112, 20, 12, 3, 6, 60},  {0, 112, 20, 12, 4, 6, 60},
    {0, 118, 20, 12, 5, 5, 60},  {0, 118, 20, 12, 6, 6, 60},  {0, 118, 20, 12, 7, 6, 60},
};
const s16 eff35_03_b[4] = {180, 120, 240, 60};
const s16 eff35_03_s[4] = {190, 130, 220, 60};

namespace {

// --- the score line ---

constexpr s16 kScoreLine = 160;
constexpr s16 kLines = 4;
constexpr s16 kLineSlot = 14, kLineColour = 82, kLinePriority = 5;
constexpr s16 kSlideIn = 416;
constexpr s32 kSlideSpeed = -0x18000, kSlideAcceleration = -0x28000;  // -1.5, -2.5
constexpr s16 kFlashFrames = 3, kFlashPhases = 8;                        // raised, restored, four times
constexpr u16 kFlashSprites = 10;
constexpr s16 kEndFrames = 2;

s16& lineSlot(WORK* wk) { return wk->old_rno[0]; }
// Serves three waits in turn: the delay before the line shows, the length of a flash phase, and
// the hidden frames before the work is freed.
s16& lineTimer(WORK* wk) { return wk->old_rno[1]; }
s16& flashPhase(WORK* wk) { return wk->old_rno[2]; }
s16& targetX(WORK* wk) { return wk->old_rno[3]; }
s16& lineY(WORK* wk) { return wk->old_rno[4]; }

// The line's digits without leading zeros, at least one.
void setDigits(EFF_WORK_CONN& c, u32 value) {
    if (value > kScoreLineMax) value = kScoreLineMax;
    // Starting at 1 makes a value of 0 show one digit. For 4050 the count stops at 4, as 4050 is
    // below 10000, and the digits from the ones up are 0, 5, 0, 4, so conn[1] gets 27164.
    s16 n = 1;
    while (n < 6 && value >= bunkai_table_G0[n]) ++n;
    c.num_of_conn = n;
    for (s16 i = 0; i < n; ++i) {
        c.conn[i] = Result_Score[i];
        c.conn[i].chr = bunkai_numobj_G0[value / bunkai_table_G0[i] % 10];
    }
}

// Raised by ten the digits show in the flash colour.
void flashDigits(EFF_WORK_CONN& c, bool raised) {
    // The change is relative to the sprite now set, so raising and restoring must alternate: two
    // raises in a row would leave a digit 20 sprites off.
    for (s16 i = 0; i < c.num_of_conn; ++i)
        c.conn[i].chr = static_cast<u16>(raised ? c.conn[i].chr + kFlashSprites : c.conn[i].chr - kFlashSprites);
}

void slide(WORK* wk) {
    add_x_sub(wk);
    // Compared in 16.16 and then set exactly, because the accelerating line runs past its target
    // on the last frame.
    const s32 target = static_cast<s32>(targetX(wk)) * 0x10000;
    if (wk->xyz[0].cal > target) return;
    wk->xyz[0].cal = target;
    wk->routine_no[1] = 1;
    Order_Dir[lineSlot(wk)] = 0;
}

void lineFrame(WORK* wk) {
    EFF_WORK_CONN& c = conn(wk);
    const s16 slot = lineSlot(wk);
    switch (wk->routine_no[1]) {
    case 0: slide(wk); return;
    case 1:
        if (Order[slot] != 1) return;
        wk->routine_no[1] = 2;
        flashPhase(wk) = 0;
        lineTimer(wk) = kFlashFrames;
        flashDigits(c, true);
        return;
    default:
        // Even phases raise the digits and odd ones restore them, so phase 7 leaves them restored
        // and phase 8 ends the flash: eight phases of 3 frames, 24 in all.
        if (--lineTimer(wk) > 0) return;
        if (++flashPhase(wk) >= kFlashPhases) {
            Order[slot] = 0;
            // Goes back to the slide, not to the wait. The line is at its target with its speed
            // still to the left, so slide puts it back there on the next frame and clears
            // Order_Dir again.
            wk->routine_no[1] = 0;
            return;
        }
        flashDigits(c, (flashPhase(wk) & 1) == 0);
        lineTimer(wk) = kFlashFrames;
        return;
    }
}

void drawLine(WORK* wk) {
    // The sprite number counts the line's frames, skipping 0. Nothing draws
    // by it: sort_push_request3 draws the parts from conn.
    wk->cg_number = static_cast<u16>((wk->cg_number + 1) & 0x7FFF);
    if (wk->cg_number == 0) wk->cg_number = 1;
    wk->position_x = xy_pos(wk->xyz[0]);
    // The height follows layer 1 on every frame, while x was fixed from the layer's position when
    // the line was taken.
    wk->position_y = static_cast<s16>(bg_w.bgw[1].xy[1].disp.pos + lineY(wk));
    sort_push_request3(wk);
}

// --- the notices and scenery ---

constexpr s16 kNotice = 35;
constexpr s16 kKinds = 12;
constexpr s16 kPictureSlot = 7, kPictureColour = 300, kNoticeColour = 73;
constexpr s16 kCarResult = 10, kCarResultGood = 11;
constexpr s16 kStartNotice = 7, kStartVariant = 8, kTitleNotice = 5, kTitleVariant = 9;
constexpr s16 kLeftPass = 2;
constexpr s32 kLeftSpeed = -0x78000, kRightSpeed = 0x5C000;  // 7.5 left, 5.75 right
constexpr s16 kLeftEnd = 416, kRightEnd = 769;
constexpr s16 kReactedAt = 10;
constexpr u8 kTurnFrame = 9;
constexpr s16 kCheerAnimation = 8;

enum Field { kX, kY, kDepth, kAnimation, kStep, kRoutine, kDuration };
enum Routine : s16 { kStatic = 0, kPassing = 3, kReacting = 4, kNoticeShown = 5, kNoticeReports = 6 };
enum State : s16 { kWaiting, kShown, kBetweenPasses, kTurning, kCheering, kKeeping };

const s16* record(const WORK* wk) { return eff35_data_tbl[wk->type]; }
s16& noticeTimer(WORK* wk) { return wk->old_rno[0]; }
s16& passIndex(WORK* wk) { return wk->old_rno[1]; }
// Counts the notice timer down a frame; true once it has run out.
bool delayOver(WORK* wk) { return --noticeTimer(wk) <= 0; }

s16 regional(s16 kind) {
    // Outside countries 1 and 8, kind 7 becomes 8 and kind 5 becomes 9. An 8 or 9 asked for
    // directly stays as it is.
    const bool own = Country == 1 || Country == 8;
    if (kind == kStartNotice && !own) return kStartVariant;
    if (kind == kTitleNotice && !own) return kTitleVariant;
    return kind;
}

void endPicture(WORK* wk) {
    all_cgps_put_back();
    push_effect_work(wk);
}

void placeAt(WORK* wk, s16 x, s16 y) {
    wk->xyz[0].cal = static_cast<s32>(x) * 0x10000;
    wk->xyz[1].cal = static_cast<s32>(y) * 0x10000;
}

void show(WORK* wk) {
    wk->disp_flag = 1;
    // The step field picks the picture within the animation. Routines that never call char_move
    // stay on that step.
    set_char_move_init2(wk, 0, record(wk)[kAnimation], record(wk)[kStep], 0);
}

// A moving picture back at its start.
void startPass(WORK* wk) {
    placeAt(wk, record(wk)[kX], record(wk)[kY]);
    wk->mvxy.a[0].sp = wk->type == kLeftPass ? kLeftSpeed : kRightSpeed;
    wk->mvxy.d[0].sp = 0;
    wk->disp_flag = 1;
}

bool passOver(const WORK* wk) {
    const s16 x = xy_pos(wk->xyz[0]);
    // The left pass, from 848 at 7.5 a frame, drops below 416 after 58 moves; the right pass, from
    // 512 at 5.75, reaches 769 after 45.
    return wk->type == kLeftPass ? x < kLeftEnd : x >= kRightEnd;
}

// Frames: the delay runs out on the frame the picture first shows.
void passing(WORK* wk) {
    switch (wk->routine_no[0]) {
    case kWaiting:
        if (!delayOver(wk)) return;
        wk->routine_no[0] = kShown;
        show(wk);
        startPass(wk);
        return;
    case kShown:
        // The picture stands still on frames where the effects' logic does not run.
        if (effect_logic_runs()) add_x_sub(wk);
        if (!passOver(wk)) return;
        wk->disp_flag = 0;
        wk->routine_no[0] = kBetweenPasses;
        // With the index starting at 1, the left picture waits 120, 240, 60 and 180 frames, then
        // 120 again. The mask below keeps the index within the four pauses.
        noticeTimer(wk) = (wk->type == kLeftPass ? eff35_03_b : eff35_03_s)[passIndex(wk)];
        passIndex(wk) = static_cast<s16>((passIndex(wk) + 1) & 3);
        return;
    default:
        if (!delayOver(wk)) return;
        wk->routine_no[0] = kShown;
        startPass(wk);
        return;
    }
}

bool settled() { return pcon_rno[0] == 2 && pcon_rno[2] >= 3; }

void reacting(WORK* wk) {
    switch (wk->routine_no[0]) {
    case kWaiting:
        if (!delayOver(wk)) return;
        wk->routine_no[0] = kShown;
        show(wk);
        return;
    case kShown:
        char_move(wk);
        if (!settled()) return;
        // The results are read once, on the frame settled() first holds. A 10 or more in either
        // leads to the turn; 9 in both keeps the present animation.
        wk->routine_no[0] =
            Bonus_Game_result < kReactedAt && Bonus_Game_ex_result < kReactedAt ? kKeeping : kTurning;
        return;
    case kTurning:
        char_move(wk);
        // The cheer waits for the running animation to reach its frame of type 9, so the change
        // comes at that point and not midway.
        if (wk->cg_type != kTurnFrame) return;
        wk->routine_no[0] = kCheering;
        set_char_move_init(wk, 0, kCheerAnimation);
        return;
    // Cheering and keeping both just run their animation; this routine has no end of its own.
    default: char_move(wk); return;
    }
}

// False once the notice has ended.
bool notice(WORK* wk) {
    switch (wk->routine_no[0]) {
    case kWaiting:
        if (!delayOver(wk)) return true;
        wk->routine_no[0] = kShown;
        wk->my_col_code = kNoticeColour;
        // The timer now counts the showing: 60 gives 60 frames on screen, this one included.
        noticeTimer(wk) = record(wk)[kDuration];
        show(wk);
        break;
    default:
        if (!delayOver(wk)) break;
        wk->disp_flag = 0;
        if (record(wk)[kRoutine] == kNoticeReports) Next_Step = 1;
        // The work is back in the pool after this, so it must not be drawn; the false result makes
        // effect_35_move return before its draw call.
        endPicture(wk);
        return false;
    }
    const BG_LAYER& l = bg_w.bgw[1];
    // Placed afresh from layer 1's position on each frame, so the notice keeps its place on screen
    // while the layer scrolls.
    placeAt(wk, static_cast<s16>(l.wxy[0].disp.pos + record(wk)[kX]), static_cast<s16>(l.xy[1].disp.pos + record(wk)[kY]));
    return true;
}

}  // namespace

s32 effect_G0_init(s16 slot, s16 delay, u32 value, s16 line) {
    // Checked before a work is taken, so a refusal has nothing to give back. The slot later
    // indexes Order and Order_Dir with no further check.
    if (slot < 0 || slot >= static_cast<s16>(kOrderSlots) || line < 0 || line >= kLines) return -1;
    WORK* wk = take_effect_work(kScoreLine);
    if (!wk) return -1;
    EFF_WORK_CONN& c = conn(wk);
    const s16* pos = Compute_Score_Pos_Data_G0[Perfect_Flag ? 1 : 0][line];
    lineSlot(wk) = slot;
    lineTimer(wk) = delay;
    targetX(wk) = static_cast<s16>(bg_w.bgw[1].wxy[0].disp.pos + pos[0]);
    lineY(wk) = pos[1];
    xy_set_pos(wk->xyz[0], static_cast<s16>(targetX(wk) + kSlideIn));
    wk->mvxy.a[0].sp = kSlideSpeed;
    wk->mvxy.d[0].sp = kSlideAcceleration;
    wk->my_family = 2;
    wk->my_col_mode = 0x4200;
    wk->my_col_code = kLineColour;
    wk->my_mts = kLineSlot;
    wk->my_trans_mode = get_my_trans_mode(kLineSlot);
    wk->position_z = wk->my_priority = kLinePriority;
    c.prio_reverse = 0;
    // The digits' pictures are wider than their places: drawn at half width.
    wk->my_mr_flag = 1;
    wk->my_mr = {31, 63};
    setDigits(c, value);
    return 0;
}

void effect_G0_move(WORK* wk) {
    switch (wk->routine_no[0]) {
    case 0:
        if (--lineTimer(wk) <= 0) {
            wk->routine_no[0] = 1;
            wk->disp_flag = 1;
        }
        break;
    case 1:
        // Takes precedence over the slide and the flash alike. The line is hidden at once, and its
        // work is freed two moves later.
        if (Suicide[2]) {
            wk->routine_no[0] = 2;
            wk->disp_flag = 0;
            lineTimer(wk) = kEndFrames;
            break;
        }
        lineFrame(wk);
        break;
    default:
        if (--lineTimer(wk) <= 0) {
            push_effect_work(wk);
            return;
        }
        break;
    }
    drawLine(wk);
}

s16 effect_35_init(s16 timer, s16 kind) {
    if (kind < 0 || kind >= kKinds) return -1;
    if (kind == kCarResult) {
        if (Bonus_Game_result == 2) {
            kind = kCarResultGood;
        } else if (Bonus_Game_result != 3) {
            // No result to show: the tally goes on at once.
            Next_Step = 1;
            // Returns 0 as for a success, though no work was taken.
            return 0;
        }
    }
    // Must come before the type is stored, since record() finds the row by the type from then on.
    kind = regional(kind);
    WORK* wk = take_effect_work(kNotice);
    if (!wk) return -1;
    wk->type = static_cast<u8>(kind);
    const s16* r = eff35_data_tbl[kind];
    placeAt(wk, r[kX], r[kY]);
    wk->position_z = wk->my_priority = r[kDepth];
    noticeTimer(wk) = timer;
    wk->cgromtype = 1;
    wk->my_col_mode = 0x4200;
    wk->my_col_code = kPictureColour;
    wk->my_mts = kPictureSlot;
    wk->my_trans_mode = get_my_trans_mode(kPictureSlot);
    wk->my_family = 2;
    wk->char_table[0] = _bns_char_table;
    passIndex(wk) = 1;  // the pauses cycle from the second
    return 0;
}

void effect_35_move(WORK* wk) {
    const s16 routine = record(wk)[kRoutine];
    // Static and reacting pictures stay through a break-in; passing pictures and notices end at
    // once. A notice of routine 6 cut short here does not set Next_Step.
    if (routine != kStatic && routine != kReacting && Break_Into) {
        endPicture(wk);
        return;
    }
    switch (routine) {
    case kStatic:
        if (wk->routine_no[0] == kWaiting && delayOver(wk)) {
            wk->routine_no[0] = kShown;
            show(wk);
        }
        break;
    case kPassing: passing(wk); break;
    case kReacting: reacting(wk); break;
    default:
        if (!notice(wk)) return;
        break;
    }
    disp_pos_trans_entry(wk);
}
