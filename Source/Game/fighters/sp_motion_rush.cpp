// The rushes, slides, run-throws and the wall jump of characters 6, 7,
// 10, 14, 16 and 19.
#include "Source/Game/fighters/sp_motion.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_timed.h"
#include "Source/Game/fighters/sp_motion_steps.h"
#include "Source/Game/fighters/sp_own.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_work.h"

using namespace sp_motion;

namespace {

// The rush of character 6 on steps 1 and 4 after its type tests.
void hashiri_move(WORK* wk) {
    // Moves before accelerating, so a row just loaded runs for one frame at its own starting
    // speed.
    add_mvxy_speed(wk);
    cal_mvxy_speed(wk);
}

// Types 40, 30 and 20 of character 6's rush; true when one was taken.
bool hashiri_rows(WORK* wk) {
    // One else-if chain, so at most one signal is taken per call: type 40 stops the rush, type 30
    // leads to the jump of step 2 and type 20 changes the row.
    if (took(wk, kHalt)) {
        reset_mvxy_data(wk);
    } else if (took(wk, kTurn)) {
        counter(wk) = static_cast<u16>(row(wk).data_ix);
        next_row(wk);
        sub(wk) = 2;
    } else if (took(wk, kMark)) {
        next_row(wk);
    } else {
        return false;
    }
    return true;
}

// Steps 1 to 3 of character 19's rushes.
void pl20_rush(WORK* wk) {
    switch (sub(wk)) {
    case 1:
        ground_amc(wk);
        if (took(wk, kLeap)) {
            next_row(wk);
            sub(wk) = 2;
        } else if (took(wk, kTurn)) {
            start_row(wk, row(wk).data_ix);
            counter(wk) = static_cast<u16>(row(wk).data_ix + 1);
            sub(wk) = 2;
        } else if (took(wk, kAdd)) {
            add_next_row(wk);
        } else if (took(wk, kMark)) {
            next_row(wk);
        }
        return;
    case 2: jumping_union_process(wk, 3); return;
    case 3:
        char_move(wk);
        // The fighter animates in place after landing until type 20 starts the next row and the
        // run resumes, so one move can chain several leaps.
        if (took(wk, kMark)) {
            next_row(wk);
            sub(wk) = 1;
        }
        return;
    default: return;
    }
}

// Steps 2 and 4 of character 14's throw: a catch frame takes the row for
// the opponent.
void trelmok_catch(WORK* wk) { catch_row(wk, pl14_TRELMOK_dat[em_char(wk)]); }

}  // namespace

void Att_PL06_HASHIRI_NAGE(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        reset_mvxy_data(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        return;
    case 1:
        char_move(wk);
        // Type 70 enters step 4 with a new row, type 60 with the motion it has. Step 4 mirrors
        // this: type 71 returns with the speeds cleared, type 50 with them kept.
        if (took(wk, kRun)) {
            next_row(wk);
            sub(wk) = 4;
        } else if (took(wk, kSkip)) {
            sub(wk) = 4;
        } else {
            hashiri_rows(wk);
        }
        hashiri_move(wk);
        return;
    case 4: {
        char_move(wk);
        if (took(wk, kRunEnd)) {
            reset_mvxy_data(wk);
            sub(wk) = 1;
        } else if (took(wk, kBack)) {
            sub(wk) = 1;
        } else {
            hashiri_rows(wk);
        }
        hashiri_move(wk);
        const PLW& p = me(wk);
        // In step 4 either hos flag cuts the run short, changing the animation and returning to
        // step 1. The step test leaves out a frame on which type 71 or 50 has already returned
        // there.
        if (sub(wk) != 1 && (p.hos_fi_flag || p.hos_em_flag)) {
            char_move_cmj4(wk);
            sub(wk) = 1;
        }
        return;
    }
    case 2:
        if (fly(wk, 3) && took(wk, kTurn)) next_row(wk);
        return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void Att_PL07_SA2(WORK* wk) {
    if (sub(wk) == 0) {
        grounded_start(wk, row(wk).r_no);
        return;
    }
    ground_acm(wk);
    if (took(wk, kRushStop)) {
        reset_mvxy_data(wk);
    } else if (took(wk, kTurn)) {
        counter(wk) = static_cast<u16>(row(wk).data_ix);
        start_counter(wk);
    } else if (took(wk, kMark)) {
        start_counter(wk);
    }
}

void Att_PL07_AT1(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        hoken_muriyari_chakuchi(wk);
        face(wk);
        anim(wk);
        reset_mvxy_data(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        return;
    case 1:
        ground_acm(wk);
        // The motion record is not cleared, but step 2 just animates, so the fighter stands until
        // type 1 loads the row at the counter and step 3 flies it.
        if (took(wk, kTurn)) sub(wk) = 2;
        else if (took(wk, kStop)) reset_mvxy_data(wk);
        else if (took(wk, kMark)) next_row(wk);
        return;
    case 2:
        char_move(wk);
        if (!took(wk, kTakeOff)) return;
        start_counter(wk);
        sub(wk) = 3;
        return;
    case 3: jumping_union_process(wk, 4); return;
    case 4: char_move(wk); return;
    default: return;
    }
}

void Att_PL07_AT2(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        faced_start(wk);
        reset_mvxy_data(wk);
        return;
    case 1:
        ground_amc(wk);
        if (!took(wk, kMark)) return;
        // The speeds were cleared in step 0, so the fighter stands until this row, whose motion
        // begins on the next frame, when step 2 runs.
        start_row(wk, row(wk).r_no);
        sub(wk) = 2;
        return;
    case 2:
        jumping_union_process(wk, 3);
        if (took(wk, kTurn)) start_counter(wk);
        return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void Att_PL07_AT3(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        // No row is loaded and the speeds are not cleared, so step 2 flies with the motion the
        // fighter brought into the move.
        sub(wk) = 1;
        anim(wk);
        return;
    case 1:
        char_move(wk);
        // The type stays for the frame's other readers.
        if (wk->cg_type == kMark) sub(wk) = 2;
        return;
    case 2: jumping_union_process(wk, 3); return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void Att_PL07_SA3(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        faced_start(wk);
        [[fallthrough]];
    case 1:
        // Reached on the starting frame too, through the fallthrough, and flies with the motion
        // already in the record until type 20 or 30 replaces it by row data_ix or r_no.
        if (!fly(wk, 2)) return;
        if (took(wk, kMark)) start_row(wk, row(wk).data_ix);
        else if (took(wk, kTurn)) start_row(wk, row(wk).r_no);
        return;
    case 2: char_move(wk); return;
    default: return;
    }
}

void Att_PL10_KESTRIM2(WORK* wk) {
    PLW& p = me(wk);
    switch (sub(wk)) {
    case 0:
        grounded_start(wk, row(wk).r_no);
        // Saved after grounded_start, so that it holds the facing the move starts with; step 3
        // moves by it even if rl_flag changes.
        p.rl_save = wk->rl_flag;
        return;
    case 1:
        char_move(wk);
        if (!took(wk, kFlatRow)) return;
        next_row_flat(wk);
        sub(wk) = 3;
        add_mvxy_speed(wk);
        return;
    case 3:
        char_move(wk);
        cal_mvxy_speed(wk);
        // The slide keeps the direction it started in.
        move_along(wk, p.rl_save);
        if (p.micchaku_flag != 0) char_move_z(wk);
        if (took(wk, kStop)) {
            reset_mvxy_data(wk);
            sub(wk) = 1;
        } else if (took(wk, kFlatRow)) {
            next_row_flat(wk);
        }
        return;
    default: return;
    }
}

void Att_PL14_AT1(WORK* wk) {
    PLW& p = me(wk);
    if (sub(wk) == 0) {
        grounded_start(wk, row(wk).r_no);
        p.rl_save = wk->rl_flag;
        stop_count[wk->id & 1] = 0;
        return;
    }
    // Both later steps move first, along the direction saved at the start, and then read the
    // signals, so a row loaded below drives the motion from the next frame.
    char_move(wk);
    cal_mvxy_speed(wk);
    move_along(wk, p.rl_save);
    if (sub(wk) == 1) {
        if (took(wk, kStop)) {
            reset_mvxy_data(wk);
        } else if (took(wk, kMark)) {
            next_row(wk);
        } else if (took(wk, kCling)) {
            next_row(wk);
            sub(wk) = 2;
        }
        return;
    }
    // From step 2 on the fighter faces by rl_waza, but its motion does not turn with it, since
    // move_along goes by rl_save.
    wk->rl_flag = wk->rl_waza;
    // A rush that stands still against something runs its animation on.
    if (wk->mvxy.a[0].sp != 0 && p.old_pos_data[0] == p.old_pos_data[1]) char_move_z(wk);
    if (took(wk, kStop)) {
        reset_mvxy_data(wk);
        char_move_z(wk);
    } else if (took(wk, kMark)) {
        next_row(wk);
    }
}

void Att_PL14_AT2(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        anim(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        return;
    case 1:
        char_move(wk);
        if (took(wk, kTurn)) add_next_row(wk);
        else if (took(wk, kMark)) next_row(wk);
        else if (took(wk, kCling)) sub(wk) = 2;
        return;
    case 2:
        jumping_union_process(wk, 3);
        // Back to step 1, which animates without running the flight, so the fighter is held where
        // it is until type 10 lets it fly on.
        if (took(wk, kHalt)) sub(wk) = 1;
        return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void Att_PL14_AT3(WORK* wk) {
    switch (sub(wk)) {
    case 0: grounded_start(wk, row(wk).r_no); return;
    case 1: stand(wk, 2, 3); return;
    case 2: {
        // Kept before type 1 is tested, because that changes the step too: the row change and the
        // catch are still handled on the frame that goes to step 4. Landing leads back to step 1,
        // where the fighter may jump or slide again.
        const bool air = fly(wk, 1);
        if (took(wk, kTakeOff)) sub(wk) = 4;
        if (!air) return;
        if (took(wk, kMark)) next_row(wk);
        trelmok_catch(wk);
        return;
    }
    case 3: slide(wk, 2, 1); return;
    case 4:
        char_move(wk);
        if (took(wk, kTakeOff)) {
            sub(wk) = 2;
            return;
        }
        if (took(wk, kMark)) next_row(wk);
        trelmok_catch(wk);
        return;
    default: return;
    }
}

void set_kabe_move_spd(WORK* wk, s16 tm) {
    const s16 c = get_center_position();
    // With the camera centre at 500, facing right (rl_flag set) gives 308 and facing left gives
    // 692.
    const s16 tx = static_cast<s16>(wk->rl_flag ? c - kScreenHalf : c + kScreenHalf);
    cal_all_speed_data(wk, tm, tx, static_cast<s16>(height_of(wk) + 120), kCalModeDecelerate, kCalModeDecelerate);
    along_facing(wk);
    wk->mvxy.kop[0] = 1;
}

s32 kabe_check(WORK* wk) {
    if (height_of(wk) < 85) return 0;
    const s16 c = get_center_position();
    // With the centre at 500 and rl_flag set the line is 358: x 400 has not reached it and gives
    // 0, while x 350 is put back to 358 and gives 1. The line is 50 inside the screen edge.
    const s16 line = static_cast<s16>(wk->rl_flag ? c - kClingLine : c + kClingLine);
    if (wk->rl_flag ? X(wk) > line : X(wk) < line) return 0;
    xy_set_pos(wk->xyz[0], line);
    return 1;
}

void Att_PL17_AT1(WORK* wk) {
    PLW& p = me(wk);
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        face(wk);
        p.scr_pos_set_flag = 0;
        reset_mvxy_data(wk);
        start_row(wk, row(wk).r_no);
        counter(wk) = static_cast<u16>(row(wk).data_ix);
        // Puts the fighter on the floor unless it is on the car in that bonus game. This must come
        // before set_kabe_move_spd, whose target is the present height plus 120.
        if (!(Bonus_Game_Flag == kCarGame && p.bs2_on_car)) wk->xyz[1].cal = 0;
        anim(wk);
        set_kabe_move_spd(wk, 28);
        p.rl_save = 0;
        return;
    case 1:
        char_move(wk);
        // The type stays for the frame's other readers.
        if (wk->cg_type != kCling) return;
        sub(wk) = 3;
        effect_I3_init(wk, 2);
        add_mvxy_speed(wk);
        return;
    case 2: stand(wk, 3, 4); return;
    case 3:
        if (!fly(wk, 2)) return;
        if (took(wk, kMark)) {
            next_row(wk);
        } else if (took(wk, kStop)) {
            reset_mvxy_data(wk);
            sub(wk) = 2;
        } else if (took(wk, kAdd)) {
            // Step 5 is the flight that can cling. Step 3 does not call kabe_check, so without
            // type 25 the fighter is not held at the line.
            sub(wk) = 5;
        }
        return;
    case 4: slide(wk, 3, 2); return;
    case 5:
        if (!fly(wk, 2)) return;
        if (took(wk, kStop)) {
            reset_mvxy_data(wk);
            sub(wk) = 2;
        } else if (took(wk, kWallRun)) {
            sub(wk) = 3;
        } else if (took(wk, kTurn)) {
            // Ends the horizontal acceleration but keeps the speed, so the fighter drifts on
            // evenly.
            wk->mvxy.d[0].sp = 0;
        }
        if (p.rl_save) {
            // Off the wall it clung to on the frame before.
            p.rl_save = 0;
            // In this move rl_save is a latch for one frame, not a direction. It overrides a step
            // chosen by the signals above, and the fighter is set on the line again because fly
            // has run once more.
            sub(wk) = 2;
            const s16 c = get_center_position();
            xy_set_pos(wk->xyz[0], static_cast<s16>(wk->rl_flag ? c - kClingLine : c + kClingLine));
        }
        // The step test keeps a fighter that a signal, the landing or the latch has just sent to
        // another step from clinging on the same frame.
        if (sub(wk) == 5 && kabe_check(wk)) {
            char_move_cmj4(wk);
            reset_mvxy_data(wk);
            p.rl_save = 1;
        }
        return;
    default: return;
    }
}

void Att_PL20_AT1(WORK* wk) {
    if (sub(wk) == 0) {
        common_start(wk);
        reset_mvxy_data(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        return;
    }
    pl20_rush(wk);
}

void Att_PL20_AT3(WORK* wk) {
    if (sub(wk) == 0) {
        sub(wk) = 1;
        hoken_muriyari_chakuchi(wk);
        face(wk);
        reset_mvxy_data(wk);
        // Against an opponent hit high the playing animation goes on.
        if (em(wk).hit_mark_y < 32) set_char_move_init(wk, 5, 55);
        return;
    }
    pl20_rush(wk);
}

void Att_PL20_AT2(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        start_row(wk, row(wk).r_no);
        ++counter(wk);
        return;
    case 1:
        char_move(wk);
        if (!took(wk, kMark)) return;
        sub(wk) = 2;
        add_mvxy_speed(wk);
        return;
    case 2:
        // Landing leads to step 4. Type 30 in flight leads to step 3 instead, a second flight on a
        // new row, which also lands on 4.
        jumping_union_process(wk, 4);
        if (took(wk, kTurn)) {
            start_counter(wk);
            ++sub(wk);
        }
        return;
    case 3:
        if (!fly(wk, 4)) land_fix(wk);
        return;
    case 4:
        // Step 4 takes no frame of its own: it loads the floor row and falls through, so the slide
        // moves at once.
        sub(wk) = 5;
        start_row(wk, row(wk).data_ix);
        [[fallthrough]];
    case 5:
        // The animation runs after the move here, so the type tested below is the one char_move
        // leaves at the end of the frame.
        cal_mvxy_speed(wk);
        add_mvxy_speed(wk);
        char_move(wk);
        // The type stays for the frame's other readers.
        if (wk->cg_type == kMark) {
            ++sub(wk);
            reset_mvxy_data(wk);
        }
        return;
    default: char_move(wk); return;
    }
}
