#include "Source/Game/fighters/pl_extra_attack.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {

// A character's 18 slots.
constexpr s16 kFirst = 16, kLast = 33;

void extra_attack(WORK* wk) {
    const s16 state = wk->routine_no[2];
    if (state < kFirst || state > kLast) {
        if (first_bad_entry(wk, kSpecialState, state))
            flLogOut("data error: fighter %d: attack state %d is no special move\n", wk->id, state);
        wk->routine_no[1] = 0;
        wk->routine_no[2] = 1;
        wk->routine_no[3] = 0;
        return;
    }
    if (wk->routine_no[3] != 0) {
        char_move(wk);
        return;
    }
    wk->routine_no[3] = 1;
    const PLW_ATTACK_SELECT* as = plw[wk->id & 1].as;
    set_char_move_init(wk, 5, as ? as->char_ix : 0);
}

}  // namespace

const ExtraAttack plxx_extra_attack_table[20] = {
    extra_attack, extra_attack, extra_attack, extra_attack, extra_attack, extra_attack, extra_attack,
    extra_attack, extra_attack, extra_attack, extra_attack, extra_attack, extra_attack, extra_attack,
    extra_attack, extra_attack, extra_attack, extra_attack, extra_attack, extra_attack};
