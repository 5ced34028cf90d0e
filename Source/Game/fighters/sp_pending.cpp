#include "Source/Game/fighters/sp_own.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"

// Moves not built yet play their row's animation of table 5.
void play_special_row(WORK* wk) {
    if (wk->routine_no[3] != 0) {
        char_move(wk);
        return;
    }
    wk->routine_no[3] = 1;
    const PLW_ATTACK_SELECT* as = plw[wk->id & 1].as;
    set_char_move_init(wk, 5, as ? as->char_ix : 0);
}

