/*
 * Holds moves built from common steps, each handler running one frame per call with sub(wk) as its
 * step. Step 0 usually starts the animation and prepares wk->mvxy; later steps advance the
 * animation and wait for signals in wk->cg_type that load motion rows or change the step. Airborne
 * steps go through jumping_union_process, which switches to the step number it is given on
 * landing. The row counter mvxy.index persists between steps, so successive signals walk through
 * consecutive rows. The homing hops and the transformation's rebirth also take per-character
 * offsets from the tables here.
 */
#include "Source/Game/fighters/sp_shared.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset_check.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/plattack.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sp_steps.h"
#include "Source/Game/rules/cmd_work.h"
#include "UlmSDK/ps2/flps2file.h"

// Picked by the row's r_no, as is the first index of ahj_empos_hos. A nonzero first entry would
// switch the homing off; the other three go to cal_delta_speed.
const s16 ahj_kop[3][4] = {{0, 24, 0, 2}, {0, 22, 0, 2}, {0, 23, 0, 2}};

// Indexed by r_no, then by the opponent's character: the distance in front and the target height.
// The first two sets are the same for all characters, the third is individual.
const s16 ahj_empos_hos[3][20][2] = {
    {{48, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0},
     {48, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0}},
    {{27, -8}, {27, -8}, {27, -8}, {27, -8}, {27, -8}, {27, -8}, {27, -8}, {27, -8}, {27, -8}, {27, -8},
     {27, -8}, {27, -8}, {27, -8}, {27, -8}, {27, -8}, {27, -8}, {27, -8}, {27, -8}, {27, -8}, {27, -8}},
    {{56, 56}, {48, 48}, {40, 40}, {40, 28}, {64, 40}, {52, 40}, {64, 56}, {64, 32}, {56, 40}, {56, 32},
     {40, 28}, {40, 40}, {40, 40}, {56, 56}, {40, 40}, {56, 32}, {48, 32}, {52, 44}, {48, 36}, {48, 36}}};

// Pixel offsets by character, x then y. The y value is subtracted, so a negative one raises the
// fighter, and x is mirrored by the facing.
const s16 metareb_pos[20][2] = {{1, 9}, {14, 19}, {5, 31}, {8, 24}, {9, 28}, {4, 22}, {6, -10},
                                {6, 35}, {15, 24}, {6, 26}, {8, 24}, {5, 31}, {4, 32}, {1, 9},
                                {5, 30}, {1, 23}, {6, 22}, {13, 25}, {-4, 22}, {0, 17}};

namespace {

// The signals the animations carry.
constexpr u8 kTakeOff = 1, kRow = 20, kStop = 21, kAddRow = 25, kTurn = 30, kBoxes = 31, kRise = 40,
             kRush = 50, kFree = 0x40, kEnd = 0xFF;
// Three punches and no kick among the buttons newly down.
constexpr u16 kButtons = 0x770, kThreePunches = 0x70;
// A transformation's fall: -0.5 pixel per frame per frame.
constexpr s32 kFall = -32768;
// Below this height a reborn fighter is on the floor.
constexpr s16 kAirborne = 3, kFloorRebirth = -8;
// The header word of the box-set table.
constexpr u32 kHitIxWord = 16;

using sp_steps::em;
using sp_steps::me;
using sp_steps::row;
using sp_steps::sub;
using sp_steps::took;
// Goes through 16 bits so a negative field is not sign-extended: -1 becomes 65535.
u32 row_no(s16 v) { return static_cast<u16>(v); }

using sp_steps::face;
void animation(WORK* wk) { set_char_move_init(wk, 5, row(wk).char_ix); }
void counter(WORK* wk, s16 v) { wk->mvxy.index = static_cast<u16>(v); }
void stop(WORK* wk) { reset_mvxy_data(wk); }
void take_off(WORK* wk) { add_mvxy_speed(wk); }
// Does the same as take_off. Handlers call take_off when they enter an airborne step, because that
// step's own motion starts on the next call.
void move(WORK* wk) { add_mvxy_speed(wk); }
void accelerate(WORK* wk) { cal_mvxy_speed(wk); }

void next_row(WORK* wk) { sp_steps::start_next_row(wk); }
using sp_steps::add_next_row;
using sp_steps::next_row_flat;

using sp_steps::common_start;
// On the floor facing the wanted way, the motion stopped at row r_no
// before the animation starts.
void motion_start(WORK* wk) { sp_steps::grounded_start(wk, row(wk).r_no); }
// Touches neither facing nor motion, so a move begun in the air keeps its speed.
void animation_start(WORK* wk) {
    sub(wk) = 1;
    animation(wk);
}

// One airborne frame; true while it has not landed into `step`.
bool airborne(WORK* wk, s16 step) {
    jumping_union_process(wk, step);
    // A landing shows as the step having changed to the given one. The caller must therefore pass
    // a step other than its current one, or the result is false at once.
    return sub(wk) != step;
}

// The fall of the transformation states: no speed, -0.5 downwards.
void fall(WORK* wk) {
    // Speeds are in 1/65536 pixel, so -32768 is half a pixel; four accelerations from rest give 2
    // pixels per frame downwards.
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = m.a[1].sp = 0;
    m.d[0].sp = 0;
    m.d[1].sp = kFall;
    m.kop[0] = m.kop[1] = 0;
}

// A character number no table row covers.
bool bad_character(s16 ch, const char* what) {
    // The bound of 20 matches the character dimension of both offset tables. On a bad number the
    // caller skips its table lookup.
    if (ch >= 0 && ch < 20) return false;
    flLogOut("data error: %s of character %d\n", what, ch);
    return true;
}

// Aims the hop at the row's point in front of the opponent.
void home(WORK* wk) {
    const s16 r = row(wk).r_no;
    // With a row outside 0 to 2 the hop keeps the speeds of the motion row just loaded.
    if (r < 0 || r > 2) {
        flLogOut("data error: fighter %d: homing row %d\n", wk->id, r);
        return;
    }
    const s16* k = ahj_kop[r];
    if (k[0] != 0) return;
    const WORK& e = em(wk).wu;
    const s16 ch = em(wk).player_number;
    if (bad_character(ch, "homing point")) return;
    const s16* p = ahj_empos_hos[r][ch];
    const s16 ex = xy_pos(e.xyz[0]);
    // For row 0 and an opponent at x 300, the target is 252 with rl_flag set and 348 without it.
    const s16 tx = static_cast<s16>(wk->rl_flag ? ex - p[0] : ex + p[0]);
    wk->mvxy.a[0].sp = 0;
    cal_delta_speed(wk, k[1], tx, p[1], k[2], k[3]);
    // Speed and acceleration change sign together; flipping one alone would turn a slowdown into a
    // speed-up.
    if (!wk->rl_flag) {
        wk->mvxy.a[0].sp = -wk->mvxy.a[0].sp;
        wk->mvxy.d[0].sp = -wk->mvxy.d[0].sp;
    }
}

}  // namespace

void att_ahj_table_reader(WORK* wk) {
    // The row must be loaded before home, which overwrites its speeds, and take_off comes last so
    // the first movement uses the aimed ones.
    if (took(wk, kTurn)) {
        next_row(wk);
        home(wk);
        // Raises the step by one instead of setting it: a hop from step 1 enters step 2, and one
        // from step 2 enters step 3, which Att_HOMING_JUMP folds back.
        ++sub(wk);
        take_off(wk);
    }
    if (took(wk, kRow)) {
        next_row(wk);
        ++sub(wk);
        take_off(wk);
    }
}

void Att_DUMMY(WORK*) {}

// Differs from Att_ZEMPAGAN2 just by clearing the camera flag on each frame.
void Att_ZEMPAGAN(WORK* wk) {
    me(wk).scr_pos_set_flag = 0;
    Att_ZEMPAGAN2(wk);
}

void Att_ZEMPAGAN2(WORK* wk) {
    if (sub(wk) == 0) common_start(wk);
    else if (sub(wk) == 1) char_move(wk);
}

void Att_NM_OKIAGARI(WORK* wk) {
    if (sub(wk) == 0) animation_start(wk);
    else if (sub(wk) == 1) char_move(wk);
}

void Att_VALDORENGAN(WORK* wk) {
    const PLW_ATTACK_SELECT& as = row(wk);
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        stop(wk);
        // Set after common_start and stop, so neither can overwrite the start row.
        counter(wk, as.r_no);
        return;
    case 1:
        char_move(wk);
        move(wk);
        accelerate(wk);
        // One signal is handled per frame. kTurn leaves the ground with row data_ix, kAddRow adds
        // the next row to the current motion, and kRow replaces the motion with it.
        if (took(wk, kTurn)) {
            setup_mvxy_data(wk, row_no(as.data_ix));
            sub(wk) = 3;
        } else if (took(wk, kAddRow)) {
            add_next_row(wk);
        } else if (took(wk, kRow)) {
            next_row(wk);
        }
        return;
    case 3: jumping_union_process(wk, 4); return;
    case 4: char_move(wk); return;
    default: return;
    }
}

void Att_MERISKAL(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        stop(wk);
        counter(wk, row(wk).data_ix);
        return;
    case 1:
        char_move(wk);
        if (!took(wk, kRow)) return;
        next_row(wk);
        sub(wk) = 2;
        take_off(wk);
        return;
    case 2:
        // The landing check comes first, so no row is added to a fighter already on the floor.
        if (airborne(wk, 3) && took(wk, kRow)) add_next_row(wk);
        return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void Att_MERISKAL2(WORK* wk) {
    const PLW_ATTACK_SELECT& as = row(wk);
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        // Must come before the airtime calculation, which sets the vertical speed over the loaded
        // row.
        setup_mvxy_data(wk, row_no(as.data_ix));
        // r_no is the airtime: back on the floor after that many frames.
        cal_initial_speed_y(wk, as.r_no, 0);
        return;
    case 1:
        char_move(wk);
        if (!took(wk, kRow)) return;
        sub(wk) = 2;
        take_off(wk);
        return;
    case 2: jumping_union_process(wk, 3); return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void Att_FELUDOSK(WORK* wk) {
    WORK_MVXY& m = wk->mvxy;
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        setup_mvxy_data(wk, row_no(row(wk).r_no));
        return;
    case 1:
        char_move(wk);
        if (!took(wk, kRow)) return;
        sub(wk) = 2;
        take_off(wk);
        return;
    case 2:
        if (airborne(wk, 3)) return;
        // Landed: the slide runs down to a stop.
        if (m.kop[0] == 2) m.kop[0] = 1;
        // Without vertical speed and acceleration, step 3 can keep moving the fighter along the
        // floor.
        m.a[1].sp = m.d[1].sp = 0;
        return;
    case 3:
        accelerate(wk);
        move(wk);
        char_move(wk);
        // The end types stay set for the attack family.
        if (wk->cg_type == kFree || wk->cg_type == kEnd) {
            // Either end type stops the slide, even if speed is left, and from here just the
            // animation runs.
            sub(wk) = 4;
            m.a[0].sp = m.d[0].sp = 0;
        }
        return;
    default:
        char_move(wk);
        return;
    }
}

void Att_VALDORENREPPA(WORK* wk) {
    const PLW_ATTACK_SELECT& as = row(wk);
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        stop(wk);
        // The counter is not reset between rises, so the next one takes the following row.
        counter(wk, as.r_no);
        return;
    case 1:
        char_move(wk);
        if (took(wk, kRow)) {
            next_row(wk);
            sub(wk) = 2;
        } else if (took(wk, kTurn)) {
            setup_mvxy_data(wk, row_no(as.data_ix));
            sub(wk) = 3;
        } else if (wk->cg_type == kRise && (wcp[wk->id & 1].sw_new & kButtons) == kThreePunches) {
            // The mask must give exactly three punches: 0x070 passes, while 0x170 fails because of
            // the extra kick. The routine numbers are then rewritten, which takes the fighter out
            // of this move.
            wk->cg_type = 0;
            wk->routine_no[1] = 0;
            wk->routine_no[2] = 6;
            wk->routine_no[3] = 0;
        }
        return;
    case 2:
        // A landing starts the next rise from step 1.
        jumping_union_process(wk, 1);
        // Read after a landing too, so a kTurn on that frame still leads to step 3 and not back to
        // step 1.
        if (took(wk, kTurn)) {
            setup_mvxy_data(wk, row_no(as.data_ix));
            sub(wk) = 3;
        }
        return;
    case 3: jumping_union_process(wk, 4); return;
    case 4: char_move(wk); return;
    default: return;
    }
}

void Att_SHINVALDORENGAN(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        stop(wk);
        return;
    case 1:
        char_move(wk);
        if (!took(wk, kRow)) return;
        next_row(wk);
        sub(wk) = 2;
        return;
    case 2:
        // A landing returns to step 1, where the next kRow signal loads the following row and
        // rises again.
        jumping_union_process(wk, 1);
        // The same rise again.
        if (took(wk, kTurn)) setup_mvxy_data(wk, wk->mvxy.index);
        return;
    default: return;
    }
}

void Att_KUUCHUUDOSVERA(WORK* wk) {
    const PLW_ATTACK_SELECT& as = row(wk);
    // Step 0 runs on into step 1 in the same call, so the fighter does not hang in the air for a
    // frame.
    if (sub(wk) == 0) animation_start(wk);
    if (sub(wk) == 1) {
        if (!airborne(wk, 2)) return;
        // Both signals add a row to the current motion instead of replacing it, data_ix for kRow
        // and r_no for kTurn.
        if (took(wk, kRow)) add_to_mvxy_data(wk, row_no(as.data_ix));
        if (took(wk, kTurn)) add_to_mvxy_data(wk, row_no(as.r_no));
    } else if (sub(wk) == 2) {
        char_move(wk);
    }
}

void Att_KUUCHUUPALTEMIRO(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        animation_start(wk);
        counter(wk, row(wk).r_no);
        return;
    case 1:
        char_move(wk);
        // The take-off type stays set.
        if (wk->cg_type == kTakeOff) sub(wk) = 2;
        if (took(wk, kRow)) next_row(wk);
        return;
    case 2:
        if (!airborne(wk, 3)) return;
        if (took(wk, kRow)) add_next_row(wk);
        // Replaces the motion with a fixed row, while kRow adds the one the counter has reached.
        if (took(wk, kTurn)) setup_mvxy_data(wk, row_no(row(wk).data_ix));
        return;
    case 3: char_move(wk); return;
    default: return;
    }
}

namespace {

// The rush's signals: 30 into the air at row data_ix's successor, 40 a
// stop, 20 the next row; then one frame of ground motion.
void rush_signals(WORK* wk) {
    if (took(wk, kTurn)) {
        // The counter is moved first because next_row takes the row after it: data_ix 10 starts
        // row 11.
        counter(wk, row(wk).data_ix);
        next_row(wk);
        sub(wk) = 2;
    } else if (sub(wk) == 1 && took(wk, kRush)) {
        sub(wk) = 4;
    } else if (took(wk, kRise)) {
        stop(wk);
    } else if (took(wk, kRow)) {
        next_row(wk);
    }
    // Also runs on the frame that changes to step 2, so the new row moves the fighter at once.
    move(wk);
    accelerate(wk);
}

}  // namespace

void Att_ORVANDESK(WORK* wk) {
    PLW& p = me(wk);
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        stop(wk);
        counter(wk, row(wk).r_no);
        return;
    case 1:
        char_move(wk);
        rush_signals(wk);
        // Held back by the field edge or the opponent: the part for it.
        if (sub(wk) != 4 && (p.hos_fi_flag || p.hos_em_flag)) {
            // Step 4 is left out of the test above, so a rush already sent there by its signal
            // does not switch the animation a second time.
            char_move_cmj4(wk);
            sub(wk) = 4;
        }
        return;
    case 2:
        if (airborne(wk, 3) && took(wk, kTurn)) next_row(wk);
        return;
    case 3: char_move(wk); return;
    // Runs the same signals without the edge and opponent test, so being held back cannot trigger
    // again.
    case 4:
        char_move(wk);
        rush_signals(wk);
        return;
    default: return;
    }
}

void Att_GALVEROTH(WORK* wk) {
    if (sub(wk) == 0) {
        motion_start(wk);
        return;
    }
    char_move(wk);
    // Accelerates before moving, unlike Att_VALDORENGAN, so the new speed counts on the same
    // frame. Signals are read last, and a row loaded here first moves the fighter on the next
    // call.
    accelerate(wk);
    move(wk);
    if (took(wk, kStop)) stop(wk);
    else if (took(wk, kRow)) next_row(wk);
}

void Att_SLIDE_and_JUMP(WORK* wk) {
    switch (sub(wk)) {
    case 0: motion_start(wk); return;
    case 1:
        char_move(wk);
        if (took(wk, kRow)) {
            next_row(wk);
            sub(wk) = 2;
        } else if (took(wk, kTurn)) {
            next_row_flat(wk);
            sub(wk) = 3;
        }
        // Either signal has loaded a row and changed the step, so this frame already moves with
        // it.
        if (sub(wk) != 1) take_off(wk);
        return;
    case 2:
        // Landing returns to step 1, from which another jump or slide can start.
        if (airborne(wk, 1) && took(wk, kRow)) next_row(wk);
        return;
    case 3:
        char_move(wk);
        accelerate(wk);
        move(wk);
        if (took(wk, kRow)) {
            next_row(wk);
            sub(wk) = 2;
        } else if (took(wk, kStop)) {
            // Ends the slide and waits in step 1 again, whereas kTurn chains into a further flat
            // row.
            stop(wk);
            sub(wk) = 1;
        } else if (took(wk, kTurn)) {
            next_row_flat(wk);
        }
        return;
    default: return;
    }
}

namespace {

// Steps 0 and 1 of the homing hops: the row counter at data_ix, then the
// animation until a signal starts a hop.
bool homing_steps(WORK* wk) {
    // Returns true when the frame is dealt with, so the callers handle just the later steps.
    if (sub(wk) == 0) {
        common_start(wk);
        counter(wk, row(wk).data_ix);
        return true;
    }
    if (sub(wk) != 1) return false;
    char_move(wk);
    att_ahj_table_reader(wk);
    return true;
}

}  // namespace

void Att_PALTEMIRO(WORK* wk) {
    if (homing_steps(wk)) return;
    switch (sub(wk)) {
    case 2:
        if (took(wk, kRow)) next_row(wk);
        // Held in the air until the animation lets go again.
        if (took(wk, kTakeOff)) {
            sub(wk) = 3;
            return;
        }
        // Step 3 serves both the landing and the hold in the air. It runs the animation without
        // motion, and a kTakeOff signal there resumes step 2 with the speeds kept.
        jumping_union_process(wk, 3);
        return;
    case 3:
        char_move(wk);
        if (took(wk, kTakeOff)) sub(wk) = 2;
        return;
    default: return;
    }
}

void Att_HOMING_JUMP(WORK* wk) {
    if (homing_steps(wk)) return;
    switch (sub(wk)) {
    // A hop started in the air has raised the step to 3; it is set back to 2 so the flight
    // continues on this call.
    case 3: sub(wk) = 2; [[fallthrough]];
    case 2:
        // A landing returns to step 1, where another hop may start.
        if (airborne(wk, 1)) att_ahj_table_reader(wk);
        return;
    default: return;
    }
}

void Att_METAMOR_WAIT(WORK* wk) {
    me(wk).scr_pos_set_flag = 0;
    switch (sub(wk)) {
    case 1:
        char_move(wk);
        // The controller reads type 30 as well: it stays set.
        if (wk->cg_type == kTurn) sub(wk) = 2;
        return;
    case 2:
        char_move(wk);
        // Waits as long as type 30 lasts; the first frame with another type starts the fall.
        if (wk->cg_type == kTurn) return;
        sub(wk) = 3;
        fall(wk);
        return;
    case 3: jumping_union_process(wk, 4); return;
    case 4: char_move(wk); return;
    default: return;
    }
}

void Att_METAMOR_REBIRTH(WORK* wk) {
    PLW& p = me(wk);
    // Computed before the switch, so a step change made below shows here one call later. That is
    // why the change to step 2 sets the flag itself.
    p.scr_pos_set_flag = sub(wk) == 2 || sub(wk) == 3 ? 1 : 0;
    switch (sub(wk)) {
    case 0: {
        sub(wk) = 1;
        // Comes before the offset, whose x direction depends on rl_flag.
        face(wk);
        stop(wk);
        if (height_of(wk) >= kAirborne) {
            if (!bad_character(p.player_number, "rebirth offset")) {
                const s16* o = metareb_pos[p.player_number];
                // The shift turns pixels into 16.16 and is done unsigned so negative offsets are
                // well defined. Character 6 has y -10, which raises the fighter by 10 pixels.
                wk->xyz[1].cal -= static_cast<s32>(static_cast<u32>(static_cast<s32>(o[1])) << 16);
                const s32 dx = wk->rl_flag ? o[0] : -o[0];
                wk->xyz[0].cal += static_cast<s32>(static_cast<u32>(dx) << 16);
            }
        } else {
            // Near the floor the height is set outright and the character's offset is not used.
            wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<s32>(kFloorRebirth)) << 16);
        }
        set_char_move_init(wk, 5, 1);
        p.metamor_over = 0;
        return;
    }
    case 1:
        char_move(wk);
        if (took(wk, kBoxes)) {
            p.caution_flag = 0;
            // The box set of the frame shown, its boxes pointed again.
            const u32 rows = wk->charset_summary ? wk->charset_summary->rows[kHitIxWord] : 0;
            // The index is checked against the table's row count, which is 0 without a summary; an
            // index out of range keeps the old box set.
            if (wk->hit_ix_table && wk->cg_hit_ix < rows) wk->cg_ja = wk->hit_ix_table[wk->cg_hit_ix];
            // Must follow the change of cg_ja, from which the boxes are taken.
            set_jugde_area(wk);
        }
        // Type 40 stays set.
        if (wk->cg_type == kRise) {
            sub(wk) = 2;
            fall(wk);
            p.scr_pos_set_flag = 1;
        }
        return;
    case 2: jumping_union_process(wk, 3); return;
    case 3: char_move(wk); return;
    default: return;
    }
}
