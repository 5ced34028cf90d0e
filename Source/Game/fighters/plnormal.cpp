#include "Source/Game/fighters/plnormal.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/presentation/round_objects.h"

void Player_normal(WORK* wk) {
    if (wk->routine_no[2] == 0) appear_player(wk);
    if (wk->routine_no[3] == 0) {
        // Table 0 animation 0: standing.
        wk->routine_no[3] = 1;
        set_char_move_init(wk, 0, 0);
        return;
    }
    char_move(wk);
}

void appear_player(WORK* wk) {
    wk->routine_no[2] = 1;
    Appear_end = static_cast<s16>(Appear_end + 1);
}
