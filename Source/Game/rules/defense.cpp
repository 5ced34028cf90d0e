#include "Source/Game/rules/defense.h"

#include <algorithm>

#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"

s16 grdb[2][2][2];
s16 grdb2[2][2];

void make_red_blocking_time(s16 side, s16 slot, s16 validity) {
    if (side != 0 && side != 1) return;
    const s16 m = blok_r_omake[std::clamp<s16>(omop_r_block_ix[side], 0, 3)];
    const s16 special = static_cast<s16>(validity - (m + 2));
    const s16 normal = static_cast<s16>(validity - (m + 3));
    switch (slot) {
    case 3:
    case 4:
        grdb[side][0][slot - 3] = special;
        grdb[side][1][slot - 3] = normal;
        break;
    case 5:
        grdb2[side][0] = special;
        grdb2[side][1] = normal;
        break;
    default:
        break;
    }
}

DefenseCalls defense_calls;

void clear_parry_counters(s16 side) {
    paring_ctr_vs[side] = 0;
    paring_counter[side] = 0;
    paring_bonus_r[side] = 0;
}

s32 defense_ground(WORK*, WORK*, s16) {
    ++defense_calls.ground;
    return 2;
}
s32 defense_sky(WORK*, WORK*, s16) {
    ++defense_calls.sky;
    return 2;
}
void set_guard_status(WORK*, WORK*) {}
void set_paring_status(WORK*, WORK*) {}
