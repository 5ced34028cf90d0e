#pragma once
// What the motion special moves' handlers share: the signal types their
// data carries and the small steps over the motion record and the catch box.
#include <cstring>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset_check.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/plattack.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sp_steps.h"
#include "UlmSDK/ps2/flps2file.h"

namespace sp_motion {

// Frame types the moves' data signals with.
inline constexpr u8 kTakeOff = 1, kCling = 10, kMark = 20, kStop = 21, kAdd = 25, kWallRun = 26, kTurn = 30,
             kFlatRow = 30, kLeap = 35, kHalt = 40, kBack = 50, kSkip = 60, kRun = 70, kRunEnd = 71,
             kRushStop = 88, kFree = 0x40, kEnd = 0xFF;
inline constexpr u32 kMvxyWord = 11, kCataWord = 19, kRowValues = 6;
// The wall lines from the camera centre: the screen edge, the cling line.
inline constexpr s16 kScreenHalf = 192, kClingLine = 142;

using sp_steps::common_start;
using sp_steps::face;
using sp_steps::me;
using sp_steps::row;
using sp_steps::sub;
using sp_steps::took;

inline WORK& em(const WORK* wk) { return sp_steps::em(wk).wu; }
inline s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
// The opponent's character, as a table index.
inline s16 em_char(const WORK* wk) {
    const s16 ch = sp_steps::em(wk).player_number;
    return ch >= 0 && ch < 20 ? ch : 0;
}
inline void anim(WORK* wk) { sp_steps::play5(wk, row(wk).char_ix); }
// Step 1, faced the wanted way, the row's animation; no landing.
inline void faced_start(WORK* wk) {
    sub(wk) = 1;
    face(wk);
    anim(wk);
}

using sp_steps::grounded_start;

inline u16& counter(WORK* wk) { return wk->mvxy.index; }
inline void start_row(WORK* wk, s16 r) { setup_mvxy_data(wk, static_cast<u32>(static_cast<u16>(r))); }
inline void start_counter(WORK* wk) { setup_mvxy_data(wk, counter(wk)); }
inline void next_row(WORK* wk) { sp_steps::start_next_row(wk); }
using sp_steps::add_next_row;
using sp_steps::next_row_flat;
inline void stop_x(WORK* wk) { wk->mvxy.a[0].sp = wk->mvxy.d[0].sp = 0; }
// The solvers answer in stage x; the motion runs along the facing.
inline void along_facing(WORK* wk) {
    if (wk->rl_flag) return;
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = static_cast<s32>(0u - static_cast<u32>(m.a[0].sp));
    m.d[0].sp = static_cast<s32>(0u - static_cast<u32>(m.d[0].sp));
}
// Moves by the speed along `rl` rather than the facing.
inline void move_along(WORK* wk, s16 rl) {
    const u32 dx = static_cast<u32>(wk->mvxy.a[0].sp);
    wk->xyz[0].cal = static_cast<s32>(static_cast<u32>(wk->xyz[0].cal) + (rl ? dx : 0u - dx));
    wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(wk->xyz[1].cal) + static_cast<u32>(wk->mvxy.a[1].sp));
}
inline void land_fix(WORK* wk) {
    WORK_MVXY& m = wk->mvxy;
    if (m.kop[0] == 2) m.kop[0] = 1;
    m.a[1].sp = m.d[1].sp = 0;
}
// Airborne motion to `to`; true while still in the air.
inline bool fly(WORK* wk, s16 to) {
    const s16 was = sub(wk);
    jumping_union_process(wk, to);
    return sub(wk) == was;
}
// A throw's catch box by the opponent: a frame with one takes row `r`. A
// row the set's catch table lacks keeps the box it has.
inline void catch_row(WORK* wk, s16 r) {
    if (wk->cg_ja.caix == 0) return;
    const CharsetSummary* s = wk->charset_summary;
    if (!wk->catch_adrs || !s || r < 0 || static_cast<u32>(r) >= s->rows[kCataWord]) {
        if (first_bad_entry(wk, kCatchRow, r))
            flLogOut("data error: fighter %d character %d: catch row %d past cata (%u rows)\n", wk->id,
                     me(wk).player_number, r, s ? s->rows[kCataWord] : 0u);
        return;
    }
    wk->cg_ja.caix = static_cast<u16>(r);
    wk->h_cat = wk->catch_adrs + r;
}

// Animate, move, accelerate; the order the rushes of characters 18 and 19
// use.
inline void ground_amc(WORK* wk) {
    char_move(wk);
    add_mvxy_speed(wk);
    cal_mvxy_speed(wk);
}
// Animate, accelerate, move.
inline void ground_acm(WORK* wk) {
    char_move(wk);
    cal_mvxy_speed(wk);
    add_mvxy_speed(wk);
}

// The standing step of the slide-and-jump moves: type 20 jumps to `jump`,
// type 30 slides to `slide` on the row without its rise; either takes off.
inline void stand(WORK* wk, s16 jump, s16 slide_step) {
    const s16 was = sub(wk);
    char_move(wk);
    if (took(wk, kMark)) {
        next_row(wk);
        sub(wk) = jump;
    } else if (took(wk, kFlatRow)) {
        next_row_flat(wk);
        sub(wk) = slide_step;
    }
    if (sub(wk) != was) add_mvxy_speed(wk);
}
// Their slide: type 20 jumps to `jump`, 21 stops and stands at `stand_step`,
// 30 the next flat row.
inline void slide(WORK* wk, s16 jump, s16 stand_step) {
    ground_acm(wk);
    if (took(wk, kMark)) {
        next_row(wk);
        sub(wk) = jump;
    } else if (took(wk, kStop)) {
        reset_mvxy_data(wk);
        sub(wk) = stand_step;
    } else if (took(wk, kFlatRow)) {
        next_row_flat(wk);
    }
}

}  // namespace sp_motion
