/*
 * Moves and draws three kinds of work that belong to a fighter's body: overlap parts, attached
 * animations and the vanishing fade. Each is a small state machine on routine_no[0], where one
 * call marks the end and a later one frees the pool slot. Parts read the fighter's cg_olc and
 * overlap records and copy its position, colours and visibility. Attached animations take their
 * look and offsets from a plef_data row. The fade draws nothing itself and writes the fighter's
 * display fields instead. Fields such as old_rno and dir_timer are reused as private state, so
 * their meaning depends on the kind of work.
 */
#include "Source/Game/effects/fighter_parts.h"

#include <array>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/charset_check.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/rules/rules.h"
#include "UlmSDK/ps2/flps2file.h"

const s16 parts_colmd_table[2] = {0x4000, 0};
// In get_new_parts_data an entry with the 0x2000 bit is a complete colour code, and the others are
// added to the fighter's code. Entry 0 is not read there, because selector 0 takes the fighter's
// colours first.
const s16 parts_colcd_table[kPartsColcdCodes] = {0x2000, 0, 6, 0x2000, 4, 0x2020, 4, 4, 0, 6, 5, 4, 0x203C, 0x202A};

namespace {

constexpr s16 kAttached = 3, kVanish = 210;
constexpr s16 kObjectSlot = 14;
constexpr s16 kScaledKind = 146;
// Header word of the overlap-part records.
constexpr u32 kPartsWord = 13;

// The animations of _plef_char_table the kinds play (the demo disc draws
// them): dust at the feet, a spark at the hand, a flame that ends
// blinking, a ring over the head, a streak.
enum : s16 { kDust = 100, kSpark = 101, kFlame = 102, kRing = 103, kStreak = 104 };
// hx, hy, hz, sel_pri, sel_rl, color, sel_col, dspf, ichi, mts, chix
constexpr PLEF_DATA kTemplates[5] = {
    {0, 0, -2, 0, 1, 0, 0, 1, 0, 0, kDust},       {40, 64, 2, 0, 1, 0, 0, 1, 1, 0, kSpark},
    {16, 80, 4, 0, 1, 0, 0, 1, 1, 0, kFlame},     {0, 120, 6, 0, 0, 0x20, 1, 2, 1, 0, kRing},
    {-24, 48, 30, 1, 1, 0, 0, 1, 0, 0, kStreak},
};
constexpr std::array<PLEF_DATA, kPlefKinds> plefRows() {
    std::array<PLEF_DATA, kPlefKinds> t{};
    // Kind 7 gets template 2, the flame. By this rule kind 146 would get template 1, the spark,
    // which is why it is set again after the loop.
    for (s16 k = 0; k < kPlefKinds; ++k) t[k] = kTemplates[k % 5];
    // The scaled kind is the wide streak.
    t[kScaledKind] = kTemplates[4];
    return t;
}

bool running() { return EXE_flag == 0 && Game_pause == 0; }

WORK* masterOf(WORK* wk) { return reinterpret_cast<EFF_WORK*>(wk)->my_master; }
PLW* fighterOf(WORK* wk) { return reinterpret_cast<PLW*>(masterOf(wk)); }

// Step 2 makes the work's next move call take its closing path, so a work ended here is hidden
// first and freed later.
void hideAndEnd(WORK* wk) {
    wk->disp_flag = 0;
    wk->routine_no[0] = 2;
}

// Colour selectors outside their tables, logged once per value.
struct FaultLog {
    bool colmd[256], colcd[256];
};
FaultLog fault_log;

// The part's private state.
s16& remembered(WORK* wk) { return wk->old_rno[0]; }  // the cg_olc entry last followed
// The place in the part's sequence, kept apart from the record number because get_new_parts_data
// may load the record after it.
s16& sequenceIndex(WORK* wk) { return wk->old_rno[1]; }
s16& record(WORK* wk) { return wk->old_rno[2]; }  // -1 none
s16& framesLeft(WORK* wk) { return wk->dir_timer; }

// Record n of the fighter's overlap-part table, null past it.
const WORK_OVERLAP_PART* partRecord(const WORK* fighter, s32 n) {
    // The row count in the character set's summary bounds the table. A fighter without a table or
    // summary gives null, as a negative index does, so callers must test the result.
    if (!fighter->overlap_char_tbl || !fighter->charset_summary || n < 0 ||
        static_cast<u32>(n) >= fighter->charset_summary->rows[kPartsWord])
        return nullptr;
    return fighter->overlap_char_tbl + n;
}

void copyFighterColours(WORK* wk, const WORK* fighter) {
    wk->my_col_code = fighter->my_col_code;
    wk->extra_col = fighter->extra_col;
    wk->extra_col_2 = fighter->extra_col_2;
}

// Selector 0, and one past the table, take the fighter's colours.
bool fighterColours(const WORK_OVERLAP_PART& r) {
    if (r.parts_colcd < kPartsColcdCodes) return r.parts_colcd == 0;
    if (!fault_log.colcd[r.parts_colcd]) {
        fault_log.colcd[r.parts_colcd] = true;
        flLogOut("data error: part colour selector %d is outside 0-%d; the fighter's colours are kept\n", r.parts_colcd,
                 kPartsColcdCodes - 1);
    }
    return true;
}

// Sets the part's place from the fighter's each time, so offsets do not add up over frames. Bits 0
// and 1 of parts_flip are the part's own flips, and bit 2 asks for the fighter's flips to be
// combined with them.
void placePart(WORK* wk, const WORK* fighter, const WORK_OVERLAP_PART& r) {
    wk->position_x = fighter->position_x;
    wk->position_y = fighter->position_y;
    wk->position_z = fighter->position_z;
    wk->rl_flag = fighter->rl_flag;
    wk->cg_flip = static_cast<u8>(r.parts_flip & 3);
    const bool combined = (r.parts_flip & 4) != 0;
    if (combined) {
        wk->cg_flip ^= fighter->cg_flip;
        // A horizontal flip of the fighter's picture turns the facing over, so that the x offset
        // below is mirrored with the picture.
        if (fighter->cg_flip & 1) wk->rl_flag = static_cast<s8>(wk->rl_flag ? 0 : 1);
    }
    wk->position_x = static_cast<s16>(wk->rl_flag ? wk->position_x - r.parts_hos_x : wk->position_x + r.parts_hos_x);
    wk->position_y = static_cast<s16>(wk->position_y + r.parts_hos_y);
    // The offset was already added once, so taking it away twice mirrors it: with the fighter at 0
    // and an offset of 20, y goes from 20 to -20.
    if (combined && (fighter->cg_flip & 2)) wk->position_y = static_cast<s16>(wk->position_y - 2 * r.parts_hos_y);
    // Each part number gets its own depth, 2 for part 0 up to 8 for part 3, so parts on the same
    // side of the fighter do not share a priority.
    const s16 step = static_cast<s16>(2 * (wk->type + 1));
    wk->position_z = static_cast<s16>(r.parts_prio == 2 ? wk->position_z - step : wk->position_z + step);
}

// Runs while the game is paused as well, so visibility and inherited colours keep up with the
// fighter. A part with a colour code of its own keeps the one set when its record was loaded.
void drawPart(WORK* wk, const WORK* fighter) {
    const WORK_OVERLAP_PART* r = partRecord(fighter, record(wk));
    if (!r || wk->cg_number == 0) return;
    set_parts_disp_flag(wk, fighter, r->parts_disp);
    if (fighterColours(*r)) copyFighterColours(wk, fighter);
    wk->my_mts = r->parts_mts ? kObjectSlot : fighter->my_mts;
    sort_push_request(wk);
}

}  // namespace

const std::array<PLEF_DATA, kPlefKinds> plef_data = plefRows();

void fighter_parts_log_clear() { fault_log = FaultLog{}; }

void get_new_parts_data(WORK* wk, const WORK* fighter, s16 index) {
    const PLW* p = reinterpret_cast<const PLW*>(fighter);
    // Part 0 of character 0 has a separate record for the other facing, placed right after the
    // normal one: index 12 loads record 13 when rl_flag is set. The caller's sequence index stays
    // 12.
    const s32 n = index + (wk->type == 0 && p->player_number == 0 && fighter->rl_flag ? 1 : 0);
    const WORK_OVERLAP_PART* r = partRecord(fighter, n);
    if (!r) {
        flLogOut("data error: part %d of side %d names overlap record %d, past the character set's table\n", wk->type,
                 fighter->id, n);
        // With no record and no picture, effect_01_move neither counts nor draws until cg_olc
        // changes.
        record(wk) = -1;
        framesLeft(wk) = 0;
        wk->cg_number = 0;
        return;
    }
    record(wk) = static_cast<s16>(n);
    framesLeft(wk) = r->parts_timer;
    if (r->parts_colmd == 0) {
        wk->my_col_mode = fighter->my_col_mode;
    } else if (r->parts_colmd == 1) {
        // Selector 1 borrows the colour mode of the fighter's target, and falls back to the
        // fighter's own when there is no target.
        wk->my_col_mode = fighter->target_adrs ? fighter->target_adrs->my_col_mode : fighter->my_col_mode;
    } else {
        // parts_colmd_table holds two entries, so no selector from 2 names one.
        wk->my_col_mode = fighter->my_col_mode;
        if (!fault_log.colmd[r->parts_colmd]) {
            fault_log.colmd[r->parts_colmd] = true;
            flLogOut("data error: part colour mode selector %d is outside 0-1; the fighter's mode is kept\n",
                     r->parts_colmd);
        }
    }
    if (fighterColours(*r)) {
        copyFighterColours(wk, fighter);
    } else {
        const s16 code = parts_colcd_table[r->parts_colcd];
        // With a fighter code of 0x10, selector 4 gives 0x10 + 4 = 0x14, while selector 5 gives
        // 0x2020 whatever the fighter's code is.
        wk->my_col_code = (code & 0x2000) ? code : static_cast<s16>(fighter->my_col_code + code);
        wk->extra_col = wk->extra_col_2 = 0;
    }
    // A parts_char of 0 leaves the part undrawn while its timer still runs, which makes a gap in
    // the sequence.
    wk->cg_number = r->parts_char;
}

// Rules 11 and 12 show the part even when the fighter is hidden. Rules 1 and 2 force the same two
// values but hide the part with the fighter, and any other rule copies the fighter's flag.
void set_parts_disp_flag(WORK* wk, const WORK* fighter, u8 rule) {
    const bool shown = fighter->disp_flag != 0;
    switch (rule) {
    case 12: wk->disp_flag = 2; break;
    case 11: wk->disp_flag = 1; break;
    case 2: wk->disp_flag = shown ? 2 : 0; break;
    case 1: wk->disp_flag = shown ? 1 : 0; break;
    default: wk->disp_flag = fighter->disp_flag; break;
    }
}

// The first call only prepares the state, and following the fighter starts with the next one. From
// then on cg_olc chooses the sequence, and the records' timers and links carry it forward.
void effect_01_move(WORK* wk) {
    WORK* f = masterOf(wk);
    switch (wk->routine_no[0]) {
    case 0:
        wk->cgromtype = f->cgromtype;
        wk->blink_timing = f->blink_timing;
        wk->cg_number = 0;
        remembered(wk) = 0;
        record(wk) = -1;
        wk->routine_no[0] = 1;
        return;
    case 1: {
        // The fighter's olc_work_ix names the one work that may act as this part. Once another
        // slot is written there, the older work ends itself, so a part is not drawn twice.
        if (wk->dead_f || f->olc_work_ix[wk->type & 3] != wk->myself) {
            hideAndEnd(wk);
            return;
        }
        const s16 olc = f->cg_olc[wk->type & 3];
        if (olc == 0) {
            // Forgetting the last entry makes the same cg_olc value start its sequence from the
            // beginning when it comes back after a 0.
            remembered(wk) = 0;
            wk->cg_number = 0;
            return;
        }
        if (running()) {
            if (olc != remembered(wk)) {
                remembered(wk) = sequenceIndex(wk) = olc;
                get_new_parts_data(wk, f, olc);
            } else if (reinterpret_cast<const PLW*>(f)->sa_stop_flag != 1 && record(wk) >= 0 && --framesLeft(wk) == 0) {
                const WORK_OVERLAP_PART* r = partRecord(f, record(wk));
                // A nonzero parts_nix is a jump, which allows loops; 0 goes on to the following
                // index.
                sequenceIndex(wk) = static_cast<s16>(r && r->parts_nix ? r->parts_nix : sequenceIndex(wk) + 1);
                get_new_parts_data(wk, f, sequenceIndex(wk));
            }
            const WORK_OVERLAP_PART* r = partRecord(f, record(wk));
            if (r && wk->cg_number) placePart(wk, f, *r);
        }
        drawPart(wk, f);
        return;
    }
    default: push_effect_work(wk); return;
    }
}

namespace {

// An attached animation keeps the pool serial of an owner that is an
// effect, so one that follows it ends when the slot is freed.
struct EFF_WORK_PLEF {
    EFF_WORK e;
    u32 master_serial;
};
// The pool hands out slots of fixed size and this struct is laid over one, so anything larger
// would write into memory outside the slot.
static_assert(sizeof(EFF_WORK_PLEF) <= kEffectWorkBytes);
EFF_WORK_PLEF& plef(WORK* wk) { return *reinterpret_cast<EFF_WORK_PLEF*>(wk); }

const PLEF_DATA& plefOf(const WORK* wk) { return plef_data[wk->type < kPlefKinds ? wk->type : 0]; }

// On entry xyz holds the owner's position at the spawn, and on exit it holds what effect_03_move
// needs: offsets for a kind that follows its owner, a fixed place for the others. The first
// position must therefore be worked out before xyz is overwritten.
void attachedStart(WORK* wk) {
    const PLEF_DATA& r = plefOf(wk);
    wk->disp_flag = static_cast<s8>(r.dspf);
    wk->blink_timing = static_cast<u8>(plef(wk).e.master_id);
    if (r.sel_rl) wk->rl_flag = wk->rl_waza;
    // Offsets are written for a nonzero rl_flag. The spark's hx of 40 gives +40 there and -40 with
    // the flag at 0.
    const s16 hx = wk->rl_flag ? r.hx : static_cast<s16>(-r.hx);
    const s16 x = static_cast<s16>(xy_pos(wk->xyz[0]) + hx);
    const s16 y = static_cast<s16>(xy_pos(wk->xyz[1]) + r.hy);
    const s16 z = r.sel_pri ? r.hz : static_cast<s16>(xy_pos(wk->xyz[2]) + r.hz);
    wk->position_x = x;
    wk->position_y = y;
    wk->position_z = z;
    // The ring's colour 0x20 with sel_col becomes 0x2020. Without sel_col the row's colour is
    // added to the code copied from the owner.
    wk->my_col_code = r.sel_col ? static_cast<s16>(r.color | 0x2000) : static_cast<s16>(wk->my_col_code + r.color);
    wk->my_mts = kObjectSlot;
    set_char_move_init(wk, 0, r.chix);
    if (r.ichi) {
        xy_set_pos(wk->xyz[0], hx);
        xy_set_pos(wk->xyz[1], r.hy);
        xy_set_pos(wk->xyz[2], r.hz);
    } else {
        xy_set_pos(wk->xyz[0], x);
        xy_set_pos(wk->xyz[1], y);
        xy_set_pos(wk->xyz[2], z);
    }
    if (wk->type == kScaledKind) {
        wk->my_mr_flag = 1;
        wk->my_mr = {127, 63};
    }
}

// Steps 2 and 3 of the attached animation; true when it is ending.
bool attachedEnded(WORK* wk) {
    // Step 2 lasts one hidden frame. The call after it puts the pictures back before the slot is
    // given up.
    if (wk->routine_no[0] == 2) {
        wk->routine_no[0] = 3;
        return true;
    }
    if (wk->routine_no[0] < 3) return false;
    all_cgps_put_back();
    push_effect_work(wk);
    return true;
}

// The vanishing's private state.
s16& life(WORK* wk) { return wk->dir_timer; }

// Animations the vanishing leaves alone: the personal action's own and
// table 5's that carry bit 0x20.
bool exemptAnimation(const WORK* f) {
    return f->now_koc == 5 && (f->char_index == 64 || f->char_index == 1 || (f->kind_of_waza & 0x20));
}
bool struck(const WORK* f) { return f->routine_no[1] == 1 || f->routine_no[1] == 2 || f->routine_no[1] == 3; }

// Counts life down and sets the fighter's look from what is left. From 40, the fighter is hidden
// down to 30, shown with disp_flag 2 from 29 to 10, then shown with disp_flag 1 and a brightness
// level falling from 9 to 1. At 0 the normal look is restored.
void vanishStep(WORK* wk) {
    PLW* p = fighterOf(wk);
    WORK* f = &p->wu;
    switch (wk->routine_no[0]) {
    case 0:
        f->disp_flag = 0;
        wk->routine_no[0] = 1;
        [[fallthrough]];
    case 1:
        if (wk->dead_f || Suicide[0]) {
            wk->routine_no[0] = 2;
            return;
        }
        if (p->sa_stop_flag != 1) --life(wk);
        // Being struck or starting an exempt animation ends the fade at once, whatever life is
        // left, and goes straight to the restoring lines below.
        if (life(wk) > 0 && !struck(f) && !exemptAnimation(f)) {
            if (life(wk) >= 30) {
                f->disp_flag = 0;
            } else if (life(wk) >= 10) {
                f->disp_flag = 2;
                f->my_bright_type = 1;
                f->my_bright_level = 13;
                f->my_col_mode = 0x4400;
            } else {
                f->disp_flag = 1;
                f->my_bright_type = 1;
                f->my_bright_level = life(wk);
            }
            return;
        }
        f->disp_flag = 1;
        f->my_bright_type = f->my_bright_level = f->my_clear_level = 0;
        f->my_col_mode = 0x4200;
        wk->routine_no[0] = 2;
        return;
    default: push_effect_work(wk); return;
    }
}

}  // namespace

s32 effect_03_init(WORK* owner, s16 kind) {
    if (kind < 0 || kind >= kPlefKinds) {
        flLogOut("data error: attached animation kind %d is outside 0-%d (work id %d)\n", kind, kPlefKinds - 1,
                 owner->id);
        return -1;
    }
    const s16 slot = pull_effect_kind(kAttached);
    if (slot < 0) return -1;
    WORK* wk = effect_work(slot);
    EFF_WORK_PLEF& a = plef(wk);
    const EFF_WORK* up = reinterpret_cast<const EFF_WORK*>(owner);
    const bool fighter = owner->work_id == 1;
    wk->type = static_cast<u8>(kind);
    wk->rl_waza = owner->rl_flag;
    wk->my_family = owner->my_family;
    wk->cgromtype = owner->cgromtype;
    wk->my_col_mode = owner->my_col_mode;
    wk->my_col_code = owner->my_col_code;
    a.e.my_master = owner;
    // When the owner is an effect, this copies the work id of that effect's master, while
    // link_effect_owner stores the owner's own. That is why the links are written out here.
    a.e.master_work_id = fighter ? owner->work_id : up->master_work_id;
    a.e.master_id = fighter ? owner->id : up->master_id;
    a.e.master_player = fighter ? reinterpret_cast<const PLW*>(owner)->player_number : up->master_player;
    // A slot can be freed and taken again while this work still points at it. The serial tells the
    // first owner from a later user of the same slot.
    a.master_serial = effect_serial_of(owner);
    xy_set_pos(wk->xyz[0], owner->position_x);
    xy_set_pos(wk->xyz[1], owner->position_y);
    xy_set_pos(wk->xyz[2], owner->position_z);
    wk->char_table[0] = _plef_char_table;
    return 0;
}

void effect_03_move(WORK* wk) {
    if (attachedEnded(wk)) return;
    if (wk->routine_no[0] == 0) {
        attachedStart(wk);
        wk->routine_no[0] = 1;
        return;
    }
    const bool follows = plefOf(wk).ichi != 0;
    WORK* owner = plef(wk).e.my_master;
    // The serial is checked just for kinds that follow, since the others no longer read the owner
    // after the spawn. The test must come before the position code below, which reads through that
    // pointer.
    if (wk->dead_f || Suicide[0] || (follows && !effect_work_kept(owner, plef(wk).master_serial))) {
        hideAndEnd(wk);
        return;
    }
    // Returning here skips the draw request too, so the animation is both frozen and absent from
    // the screen while the flag is set.
    if (Pause_Hit_Marks) return;
    if (running()) {
        char_move(wk);
        if (wk->cg_type == 255) {
            hideAndEnd(wk);
            return;
        }
        // Any other nonzero cg_type changes the display to 2, and nothing sets it back before the
        // animation ends.
        if (wk->cg_type != 0) wk->disp_flag = 2;
    }
    if (follows) {
        wk->position_x = static_cast<s16>(owner->position_x + xy_pos(wk->xyz[0]));
        wk->position_y = static_cast<s16>(owner->position_y + xy_pos(wk->xyz[1]));
        wk->position_z = plefOf(wk).sel_pri ? xy_pos(wk->xyz[2])
                                            : static_cast<s16>(owner->position_z + xy_pos(wk->xyz[2]));
    } else {
        wk->position_x = xy_pos(wk->xyz[0]);
        wk->position_y = xy_pos(wk->xyz[1]);
        wk->position_z = xy_pos(wk->xyz[2]);
    }
    sort_push_request(wk);
}

s32 effect_L0_init(WORK* fighter, s16 frames) {
    note_fighter_effect("L0", fighter, frames);
    if (fighter->work_id != 1) return -1;
    EFF_WORK* e = pull_bound_effect(kVanish, fighter);
    if (!e) return -1;
    WORK* wk = &e->wu;
    const s16 slot = wk->myself;
    life(wk) = frames;
    wk->my_col_mode = fighter->my_col_mode;
    wk->my_col_code = fighter->my_col_code;
    wk->now_koc = fighter->now_koc;
    wk->char_index = fighter->char_index;
    // The fighter is hidden within the spawn call itself. With frames at 1 the count reaches 0
    // here, so the fighter is already shown again on return, provided the game is running and
    // sa_stop_flag is not 1.
    effect_L0_move(wk);
    // The spawn's frame is counted here: the run list's pass of this logic
    // step (the fighters move before it) leaves the work alone.
    if (effect_slot_taken(slot)) wk->timing = static_cast<s16>(static_cast<u16>(exec_tm[wk->listix]) + 1);
    return 0;
}

void effect_L0_move(WORK* wk) {
    if (running()) vanishStep(wk);
}
