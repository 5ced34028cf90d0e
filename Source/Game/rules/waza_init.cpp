#include "Source/Game/rules/waza_init.h"

#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/rules/cmd_work.h"

const s16* const* pl_cmd[20];
const s16* const* pl_CMD[20];

void waza_compel_init(s16 side, s16 slot, const s16* const* list) {
    WAZA_WORK& w = waza_work[side][slot];
    const s16* step = list && list[slot] ? list[slot] + kCommandHeaderWords : nullptr;
    if (step) {
        w.w_type = step[0];
        w.w_int = step[1];
        w.free1 = w.free2 = step[2];
        w.w_lvr = step[3];
        w.w_ptr = step + kCommandStepWords;
    } else {
        // No descriptor: the slot waits for its first step.
        w.w_type = 0;
    }
    w.uni0 = {};
    w.free3 = 0;
    w.shot_ok = 0;
    wcp[side].waza_flag[slot] = 0;
}

void waza_flag_clear_only_1(s16 side, s16 slot) {
    const s16 ch = plw[side].player_number;
    const s16* const* list = ch < 0 || ch >= 20 ? nullptr : cmd_sel[side] ? pl_CMD[ch] : pl_cmd[ch];
    waza_compel_init(side, slot, list);
}
