#pragma once
// The small steps the characters' own special-move handlers share: the
// fighter behind a work, the selected row, frame types taken or seen, and
// the common start.
#include "Source/Game/anim/char_move.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/plattack.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"

namespace sp_steps {

inline PLW& me(const WORK* wk) { return plw[wk->id & 1]; }
inline PLW& em(const WORK* wk) { return plw[(wk->id + 1) & 1]; }
inline s16& sub(WORK* wk) { return wk->routine_no[3]; }

// A state entered without a selected move plays row 0.
inline const PLW_ATTACK_SELECT& row(const WORK* wk) {
    static constexpr PLW_ATTACK_SELECT kNoRow{};
    const PLW_ATTACK_SELECT* as = me(wk).as;
    return as ? *as : kNoRow;
}

// The frame type of the frame shown, consumed when it is `t`.
inline bool took(WORK* wk, u8 t) {
    if (wk->cg_type != t) return false;
    wk->cg_type = 0;
    return true;
}

inline void face(WORK* wk) { wk->rl_flag = wk->rl_waza; }
inline void play5(WORK* wk, s16 ix) { set_char_move_init(wk, 5, ix); }

// Step 1, faced the wanted way, on the floor.
inline void start_facing_landed(WORK* wk) {
    sub(wk) = 1;
    face(wk);
    hoken_muriyari_chakuchi(wk);
}
// Step 0 of most moves: that, then the row's animation.
inline void common_start(WORK* wk) {
    start_facing_landed(wk);
    play5(wk, row(wk).char_ix);
}

// The motion row the row counter names; the next one, counting on.
inline void start_row_counter(WORK* wk) { setup_mvxy_data(wk, wk->mvxy.index); }
inline void start_next_row(WORK* wk) {
    start_row_counter(wk);
    ++wk->mvxy.index;
}

// A limit: the value held to `limit` when it exceeds it.
inline void hold_to(s16& v, s16 limit) {
    if (v > limit) v = limit;
}

}  // namespace sp_steps
