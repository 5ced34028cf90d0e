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

// Step 0 of the moves that land, face and stop before the counter and the
// animation.
inline void grounded_start(WORK* wk, s16 counter) {
    sub(wk) = 1;
    hoken_muriyari_chakuchi(wk);
    face(wk);
    reset_mvxy_data(wk);
    wk->mvxy.index = static_cast<u16>(counter);
    play5(wk, row(wk).char_ix);
}

// The motion row the row counter names; the next one, counting on.
inline void start_row_counter(WORK* wk) { setup_mvxy_data(wk, wk->mvxy.index); }
inline void start_next_row(WORK* wk) {
    start_row_counter(wk);
    ++wk->mvxy.index;
}
// Adds the counter's row to the motion and counts on.
inline void add_next_row(WORK* wk) {
    add_to_mvxy_data(wk, wk->mvxy.index);
    ++wk->mvxy.index;
}
// The next row kept on the floor: its vertical part dropped.
inline void next_row_flat(WORK* wk) {
    start_next_row(wk);
    wk->mvxy.kop[1] = 0;
    wk->mvxy.a[1].sp = wk->mvxy.d[1].sp = 0;
}

// A limit: the value held to `limit` when it exceeds it.
inline void hold_to(s16& v, s16 limit) {
    if (v > limit) v = limit;
}

}  // namespace sp_steps
