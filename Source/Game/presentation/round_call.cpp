/*
 * Plays the round announcement from one controller work, effect_B2, whose routine_no[0] is the
 * timeline. Its children (letters, numeral, line and outline) read that state on each run, with
 * the controller's zoom or colour, and show, hide or free themselves by it. They answer through
 * rf_b2_flag, which serves twice: for the outline's landing and for the end of the vanishing
 * letters. The sequence ends in fightBegins, which a refused controller calls at once and a
 * break-in never reaches. The controller has to step before its letters do.
 */
#include "Source/Game/presentation/round_call.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"

// Each wait must start with this clear: kStart clears what the last round left, and kOutlineWait
// clears the outline's signal before the letters' signal is awaited.
u16 rf_b2_flag;
// The sounds for the round's words. outlineEntry plays the number after the chosen one, so 130 is
// followed by 131.
const s16 effb2_sound_tbl[4] = {128, 130, 132, 134};
// Offsets added to kColour. Entry 0 is not read, as fight_col_chg_sub steps its index before the
// first look-up.
const s16 fight_col_move_tbl[18] = {6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0};

namespace {

constexpr s16 kController = 112, kLetters = 113, kNumeral = 119, kLine = 186, kOutline = 215;
constexpr s16 kFamily = 4, kLayer = kFamily - 1;
constexpr s16 kColour = 82, kSlot = 14, kRow = 144;
constexpr s16 kFullZoom = 63, kDoubleZoom = 127;
constexpr s16 kFinalSound = 138;
// Animations of _etc_char_table: the letters (a step each), the numerals,
// the vanishing fight letters.
constexpr s16 kLettersAnim = 2, kNumeralsAnim = 3, kVanishAnim = 4;
constexpr s16 kBlankStep = 1, kRoundStep = 2, kLineStep = 3, kFinalStep = 4, kFightStep = 5, kOutlineStep = 6,
              kOutlineEndStep = 7;
constexpr u8 kEndFrame = 255;

// The controller's states.
enum : s16 {
    kStart = 0,
    kLineIn = 1,
    kRoundGrows = 2,
    kRoundShown = 3,
    kFightIn = 4,
    kFightGrows = 5,
    kOutlineWait = 6,
    kFlash = 7,
    kVanishWait = 8,
    kBegin = 9,
    kAfter = 10,
    // The controller passes 99 within its own step, so its children see
    // 100 for as long as a break-in lasts.
    kBreakIn = 99,
    kBreakHeld = 100,
};

// The controller's record that its letter object was refused: the wait
// for the vanishing letters then ends at once.
constexpr s16 kLetterMissing = 1;

void setZoom(WORK* wk, s16 x, s16 y) {
    wk->my_mr.x = x;
    wk->my_mr.y = y;
}

// A child keeps the screen centre it was spawned at in dir_old.
s16 centre(const WORK* wk) { return wk->dir_old; }

void place(WORK* wk, s16 x) {
    xy_set_pos(wk->xyz[0], x);
    xy_set_pos(wk->xyz[1], kRow);
}

// The set-up every child shares; null when the pool is full.
WORK* spawnChild(s16 number, WORK* parent, s16 priority) {
    WORK* wk = take_effect_work(number);
    if (!wk) return nullptr;
    bind_effect_owner(wk, parent);
    wk->my_family = kFamily;
    wk->my_col_code = kColour;
    wk->position_z = wk->my_priority = priority;
    wk->my_mts = kSlot;
    wk->my_trans_mode = get_my_trans_mode(kSlot);
    wk->char_table[0] = _etc_char_table;
    // Adding pos_offset undoes the subtraction in effect_B2_init, which gives 256 while the layer
    // stays where it was put. The controller's own dir_old holds a sound number instead.
    wk->dir_old = static_cast<s16>(bg_w.bgw[kLayer].position_x + bg_w.pos_offset);
    place(wk, centre(wk));
    return wk;
}

// The controller's state as a child sees it: 0 once the controller is gone.
s16 parentState(WORK* wk, WORK** parent) {
    *parent = effect_owner(wk);
    return *parent ? (*parent)->routine_no[0] : static_cast<s16>(kStart);
}

void show(WORK* wk, s16 anim, s16 step) {
    wk->disp_flag = 1;
    wk->my_mr_flag = 1;
    set_char_move_init2(wk, 0, anim, step, 0);
}

// A child whose controller is gone has nothing left to follow: it frees
// itself (true).
bool leftAlone(WORK* wk, const WORK* parent) {
    if (parent) return false;
    push_effect_work(wk);
    return true;
}

void copyZoom(WORK* wk, const WORK* parent) { wk->my_mr = parent->my_mr; }

void draw(WORK* wk) { disp_pos_trans_entry5(wk); }

bool decidingRound() {
    // Setting 1 makes Round_num 2 the deciding round, logged as round 3; settings 2 and 3 give
    // rounds 5 and 7. Any other setting has no deciding round.
    const u8 setting = Battle_Number_Now();
    return setting >= 1 && setting <= 3 && Round_num == 2 * setting;
}

void fightBegins() {
    Next_Step = 1;
    fight_log("fight-begins %d", Round_num + 1);
}

// The numeral and the line show with the round's words and go when the
// fight letters grow (their zoom the controller's from their first frame).
void followRoundWords(WORK* wk, s16 anim, s16 step) {
    WORK* p = nullptr;
    const s16 st = parentState(wk, &p);
    // Tested ahead of the switch because a lost controller reads as state 0, which default
    // ignores: the work would stay in the pool.
    if (leftAlone(wk, p)) return;
    switch (st) {
    case kRoundGrows:
        // routine_no[1] makes the set-up happen once; the fall-through then sets the zoom and
        // draws in the same frame.
        if (wk->routine_no[1] == 0) {
            wk->routine_no[1] = 1;
            show(wk, anim, step);
        }
        [[fallthrough]];
    case kRoundShown:
        copyZoom(wk, p);
        draw(wk);
        return;
    case kFightIn: wk->disp_flag = 0; return;
    case kFightGrows:
    case kBreakIn:
    case kBreakHeld: push_effect_work(wk); return;
    default: return;
    }
}

// One frame of the fight letters' colour flash (the controller's
// extra_col, which the letters copy); 1 once it is over.
s32 fight_col_chg_sub(WORK* wk) {
    // Takes 25 calls in all: one to reset, 17 for the colours, one to start the hold and 6 to hold
    // the last colour.
    switch (wk->routine_no[1]) {
    case 0:
        wk->vital_new = 0;
        wk->hit_stop = 1;
        wk->routine_no[1] = 1;
        return 0;
    case 1:
        if (++wk->vital_new < 18) {
            // Indices 1 to 17 are used. The first gives 0x2000 | 89 and the last 0x2000 | 82, the
            // base colour; the largest sum is 94, so it stays clear of the 0x2000 bit.
            wk->extra_col = static_cast<s16>(0x2000 | (kColour + fight_col_move_tbl[wk->vital_new]));
        } else {
            wk->hit_stop = 6;
            wk->routine_no[1] = 2;
        }
        return 0;
    case 2:
        if (--wk->hit_stop > 0) return 0;
        wk->routine_no[1] = 3;
        return 1;
    default: return 1;
    }
}

}  // namespace

s32 effect_B2_init() {
    WORK* wk = take_effect_work(kController);
    if (!wk) {
        // Nothing would ever tell the round it may begin.
        fightBegins();
        return -1;
    }
    wk->my_family = kFamily;
    // The layer and the type are set before effect_B3_init, because the children take their centre
    // from the layer and the deciding-round wording from the type as they spawn.
    BG_LAYER& l = bg_w.bgw[kLayer];
    l.xy[0].cal = l.wxy[0].cal = 16 << 16;
    l.xy[1].cal = l.wxy[1].cal = 0;
    l.position_x = static_cast<s16>(256 - bg_w.pos_offset);
    l.position_y = 0;
    Bg_Family_Set_appoint(kLayer);
    wk->type = decidingRound() ? 1 : 0;
    fight_log("round-call %d%s", Round_num + 1, wk->type ? " final" : "");
    // Only the letters signal the end of the vanishing animation, so their refusal is recorded;
    // otherwise kVanishWait would not end.
    if (effect_B3_init(wk) < 0) wk->dir_step = kLetterMissing;
    return 0;
}

void b3_Break_Into_check(WORK* wk) {
    // Checked before each step, so a break-in overrides whichever state is current. While
    // Break_Into stays set, each step goes to 99 and on to 100; once it clears, 100 becomes 101
    // and the next step frees the controller.
    if (Break_Into) wk->routine_no[0] = kBreakIn;
}

void effect_B2_move(WORK* wk) {
    b3_Break_Into_check(wk);
    s16& state = wk->routine_no[0];
    switch (state) {
    case kStart:
        // The last round's controller left its signal set.
        rf_b2_flag = 0;
        wk->hit_stop = 2;
        wk->dir_old = effb2_sound_tbl[random_16() & 3];
        setZoom(wk, kFullZoom, kFullZoom);
        state = kLineIn;
        return;
    case kLineIn:
        // A wait written as --n >= 0 passes on call n + 1: set to 2, this one passes on the third.
        if (--wk->hit_stop >= 0) return;
        wk->my_mr.y = 0;
        effect_I6_init(wk);
        state = kRoundGrows;
        return;
    case kRoundGrows:
        // In steps of 10 from 0, the height reaches 70 on the seventh frame and is cut back to 63.
        wk->my_mr.y = static_cast<s16>(wk->my_mr.y + 10);
        if (wk->my_mr.y < kFullZoom) return;
        wk->my_mr.y = kFullZoom;
        wk->hit_stop = 64;
        state = kRoundShown;
        return;
    case kRoundShown:
        if (--wk->hit_stop >= 0) return;
        wk->hit_stop = 10;
        state = kFightIn;
        return;
    case kFightIn:
        // Leaves the height at 0, from which kFightGrows starts.
        setZoom(wk, kFullZoom, 0);
        if (--wk->hit_stop >= 0) return;
        // A missing outline counts as its entry done.
        if (effect_L5_init(wk) < 0) rf_b2_flag = 1;
        state = kFightGrows;
        return;
    case kFightGrows:
        // Steps of 6 reach 66 on the eleventh frame. The outline takes 19 runs to its signal, so
        // kOutlineWait covers the difference.
        wk->my_mr.y = static_cast<s16>(wk->my_mr.y + 6);
        if (wk->my_mr.y < kFullZoom) return;
        wk->my_mr.y = kFullZoom;
        state = kOutlineWait;
        return;
    case kOutlineWait:
        if (!rf_b2_flag) return;
        rf_b2_flag = 0;
        state = kFlash;
        return;
    case kFlash:
        if (!fight_col_chg_sub(wk)) return;
        wk->routine_no[1] = 0;
        state = kVanishWait;
        return;
    case kVanishWait:
        if (rf_b2_flag || wk->dir_step == kLetterMissing) state = kBegin;
        return;
    case kBegin:
        fightBegins();
        state = kAfter;
        return;
    // The controller lives on after the round has begun so that its letters can follow it out:
    // they hide at 10 and free themselves at 11.
    case kAfter: state = kAfter + 1; return;
    case kBreakIn: state = kBreakHeld; return;
    case kBreakHeld: state = kBreakHeld + 1; return;
    default: push_effect_work(wk); return;
    }
}

s32 effect_B3_init(WORK* parent) {
    WORK* wk = spawnChild(kLetters, parent, 10);
    if (!wk) return -1;
    // hit_quake serves here as the letters' deciding-round mark, read when the round's words
    // appear.
    wk->hit_quake = parent->type != 0 ? 1 : 0;
    // Spawned from here, so refused letters mean no numeral either, while a refused numeral is
    // ignored.
    effect_B9_init(parent);
    return 0;
}

void effect_B3_move(WORK* wk) {
    WORK* p = nullptr;
    const s16 st = parentState(wk, &p);
    // Each state of the controller starts with a first frame of its own.
    if (st != wk->old_rno[1]) {
        wk->routine_no[1] = 0;
        wk->old_rno[1] = st;
    }
    const bool first = wk->routine_no[1] == 0;
    if (first) wk->routine_no[1] = 1;
    switch (st) {
    case kLineIn:
        if (first) show(wk, kLettersAnim, kBlankStep);
        copyZoom(wk, p);
        draw(wk);
        return;
    case kRoundGrows:
        if (first) {
            if (wk->hit_quake) {
                Sound_SE(kFinalSound);
                // The deciding round's wording is two works side by side, these letters at centre
                // - 96 and the numeral's work at centre + 80. In other rounds they stand at -32
                // and +112.
                place(wk, static_cast<s16>(centre(wk) - 96));
                set_char_move_init2(wk, 0, kLettersAnim, kFinalStep, 0);
            } else {
                Sound_SE(p->dir_old);
                place(wk, static_cast<s16>(centre(wk) - 32));
                set_char_move_init2(wk, 0, kLettersAnim, kRoundStep, 0);
            }
        }
        copyZoom(wk, p);
        draw(wk);
        return;
    case kRoundShown:
    case kFightGrows:
    case kOutlineWait:
        copyZoom(wk, p);
        draw(wk);
        return;
    case kFightIn:
        // Zero height until the controller grows it.
        if (first) {
            set_char_move_init2(wk, 0, kLettersAnim, kFightStep, 0);
            setZoom(wk, kFullZoom, 0);
            // Back to the centre, since the round's words were shifted to leave room beside them.
            place(wk, centre(wk));
        } else {
            copyZoom(wk, p);
        }
        draw(wk);
        return;
    case kFlash:
        wk->extra_col = p->extra_col;
        draw(wk);
        return;
    case kVanishWait:
        if (first) {
            set_char_move_init2(wk, 0, kVanishAnim, 1, 0);
            wk->my_col_code = kColour;
            // The flash's last colour would otherwise stay on the vanishing letters.
            wk->extra_col = 0;
        } else if (wk->routine_no[1] == 1) {
            // Runs from the frame after the set-up. Moving routine_no[1] to 2 raises the signal
            // once and holds the last frame.
            char_move(wk);
            if (wk->cg_type == kEndFrame) {
                rf_b2_flag = 1;
                wk->routine_no[1] = 2;
            }
        }
        draw(wk);
        return;
    case kBegin:
    case kAfter:
    case kBreakIn: wk->disp_flag = 0; return;
    // States 11 and 100 end here, and so does 0. A lost controller therefore frees the letters
    // without p being read, but letters that ran before the controller had left kStart would be
    // freed as well.
    default: push_effect_work(wk); return;
    }
}

s32 effect_B9_init(WORK* parent) {
    WORK* wk = spawnChild(kNumeral, parent, 10);
    if (!wk) return -1;
    // In the deciding round this work shows the round word from the letters' animation instead of
    // a number. Otherwise Round_num 0 picks step 1 of the numerals.
    if (parent->type) {
        wk->old_rno[0] = kLettersAnim;
        wk->char_index = kRoundStep;
        place(wk, static_cast<s16>(centre(wk) + 80));
    } else {
        wk->old_rno[0] = kNumeralsAnim;
        wk->char_index = static_cast<s16>(Round_num + 1);
        place(wk, static_cast<s16>(centre(wk) + 112));
    }
    return 0;
}

void effect_B9_move(WORK* wk) { followRoundWords(wk, wk->old_rno[0], wk->char_index); }

s32 effect_I6_init(WORK* parent) {
    WORK* wk = spawnChild(kLine, parent, 10);
    if (!wk) return -1;
    wk->cgromtype = 1;
    wk->position_x = centre(wk);
    return 0;
}

void effect_I6_move(WORK* wk) { followRoundWords(wk, kLettersAnim, kLineStep); }

s32 effect_L5_init(WORK* parent) {
    // One less than the other children's priority of 10, which puts the outline just in front of
    // the letters.
    WORK* wk = spawnChild(kOutline, parent, 9);
    return wk ? 0 : -1;
}

namespace {

// The outlined letters shrink from double size onto the fight letters.
void outlineEntry(WORK* wk, const WORK* parent) {
    switch (wk->routine_no[1]) {
    case 0:
        show(wk, kLettersAnim, kOutlineStep);
        setZoom(wk, kDoubleZoom, kDoubleZoom);
        wk->hit_stop = 2;
        wk->routine_no[1] = 1;
        return;
    case 1:
        if (--wk->hit_stop >= 0) return;
        // Taken from the controller's chosen sound in the deciding round too, although the letters
        // played kFinalSound there.
        Sound_SE(static_cast<s16>(parent->dir_old + 1));
        wk->routine_no[1] = 2;
        return;
    case 2:
        // From 127, ten runs give 67 and the eleventh 61, which is below 64 and snaps to 63 before
        // it is drawn.
        setZoom(wk, static_cast<s16>(wk->my_mr.x - 6), static_cast<s16>(wk->my_mr.y - 6));
        if (wk->my_mr.x >= 64) return;
        setZoom(wk, kFullZoom, kFullZoom);
        wk->hit_stop = 4;
        set_char_move_init2(wk, 0, kLettersAnim, kOutlineEndStep, 0);
        wk->routine_no[1] = 3;
        return;
    case 3:
        // This wait tests > 0, so it passes on the fourth call, not the fifth. State 4 then keeps
        // the flag from being raised again after the controller has cleared it.
        if (--wk->hit_stop > 0) return;
        rf_b2_flag = 1;
        wk->routine_no[1] = 4;
        return;
    default: return;
    }
}

}  // namespace

void effect_L5_move(WORK* wk) {
    WORK* p = nullptr;
    const s16 st = parentState(wk, &p);
    if (leftAlone(wk, p)) return;
    switch (st) {
    // Its entry runs on across the controller's two states.
    case kFightGrows:
    case kOutlineWait:
        outlineEntry(wk, p);
        draw(wk);
        return;
    case kFlash:
        wk->extra_col = p->extra_col;
        draw(wk);
        return;
    // The vanishing letters play without the outline, which is freed from kBegin on.
    case kVanishWait: wk->disp_flag = 0; return;
    case kBegin:
    case kBreakIn:
    case kBreakHeld: push_effect_work(wk); return;
    default: return;
    }
}
