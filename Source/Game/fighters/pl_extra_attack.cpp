#include "Source/Game/fighters/pl_extra_attack.h"

#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sp_own.h"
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
    play_special_row(wk);
}

}  // namespace

const ExtraAttack plxx_extra_attack_table[20] = {
    extra_attack, extra_attack, extra_attack, extra_attack, extra_attack, extra_attack, extra_attack,
    extra_attack, extra_attack, extra_attack, extra_attack, extra_attack, extra_attack, extra_attack,
    extra_attack, extra_attack, extra_attack, extra_attack, extra_attack, extra_attack};
