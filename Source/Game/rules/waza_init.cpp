/*
 * Fills and restarts each side's command slots from the descriptor tables. Set-up loads the header
 * of every usable slot and marks the others with a waza_flag of -1; a restart then copies a live
 * slot's first step into its record. The two halves are separate, so set-up leaves the step fields
 * as they were. Restarts test the -1 mark and read the same list, so set-up has to come first.
 */
#include "Source/Game/rules/waza_init.h"

#include <algorithm>

#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/rules/cmd_tables.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/defense.h"

namespace {

bool known_side(s16 side) { return side == 0 || side == 1; }
bool known_slot(s16 slot) { return slot >= 0 && slot < kCommandSlots; }

}  // namespace

const s16* const* command_list(s16 side) {
    const s16 ch = plw[side & 1].player_number;
    if (ch < 0 || ch >= kCommandCharacters) return nullptr;
    return cmd_sel[side & 1] ? pl_CMD[ch] : pl_cmd[ch];
}

void cmd_data_set(WORK* wk, s16 slot, const s16* d) {
    const s16 side = wk->id & 1;
    CMD_WORK& cw = wcp[side];
    WAZA_WORK& w = waza_work[side][slot];
    cw.reset[slot] = d[0];
    w.w_dead = d[1];
    w.w_dead2 = d[2];
    for (s32 i = 0; i < 4; ++i) cw.waza_r[slot][i] = static_cast<u8>(d[3 + i]);
    cw.btix[slot] = static_cast<u16>(d[7]);
    for (s32 i = 0; i < 4; ++i) cw.exdt[slot][i] = static_cast<u16>(d[8 + i]);
    // The clamp keeps a stray rule option inside the four entries of blok_b_omake.
    if (slot == 3 || slot == 4 || slot == 5 || slot == 6 || slot == 12) {
        const s16 option = std::clamp<s16>(omop_b_block_ix[side], 0, 3);
        cw.reset[slot] = static_cast<s16>(cw.reset[slot] + blok_b_omake[option]);
    }
    // Has to follow the addition above, so that it receives the lengthened time. Slots 6 and 12
    // get the extra lifetime but no red blocking time.
    if (slot == 3 || slot == 4 || slot == 5) make_red_blocking_time(side, slot, cw.reset[slot]);
}

void waza_compel_all_init(WORK* wk) {
    const s16 side = wk->id & 1;
    const s16 ch = plw[side].player_number;
    const s16* const* list = command_list(side);
    const u64 refused = list ? cmd_refused[cmd_sel[side] ? 1 : 0][ch] : ~u64{0};
    for (s32 g = 0; g < kCommandGroups; ++g) {
        // The table gives the slot a group's commands end before, not their count: for a group
        // starting at slot 20, a value of 23 loads 20 to 22. With no list it is 0, so every slot
        // is disabled.
        const s32 used_end = list ? pl_cmd_num[ch][g] : 0;
        for (s16 slot = kCommandGroupStart[g]; slot < kCommandGroupStart[g + 1]; ++slot) {
            if (slot < used_end && !((refused >> slot) & 1)) cmd_data_set(wk, slot, list[slot]);
            else wcp[side].waza_flag[slot] = -1;
        }
    }
}

void waza_compel_init(s16 side, s16 slot, const s16* const* list) {
    if (!known_side(side) || !known_slot(slot) || !list) return;
    // Disabled from one set-up to the next: its descriptor is not the
    // character's own, or the check refused it.
    if (wcp[side].waza_flag[slot] == -1) return;
    WAZA_WORK& w = waza_work[side][slot];
    // The first step is words 12 to 15 of the descriptor, and w_ptr is left on word 16, where the
    // second step begins.
    const s16* step = list[slot] + kCommandHeaderWords;
    w.w_type = step[0];
    w.w_int = step[1];
    w.free1 = w.free2 = step[2];
    w.w_lvr = step[3];
    w.w_ptr = step + kCommandStepWords;
    w.uni0 = {};
    w.free3 = 0;
    w.shot_ok = 0;
    wcp[side].waza_flag[slot] = 0;
}

void waza_flag_clear_only_1(s16 side, s16 slot) {
    if (!known_side(side)) return;
    waza_compel_init(side, slot, command_list(side));
}

void waza_compel_all_init2(WORK* wk) {
    const s16 side = wk->id & 1;
    for (s16 slot = 0; slot < kCommandSlots; ++slot)
        if (wcp[side].waza_flag[slot] != -1) waza_work[side][slot].w_type = 0;
}

void dash_flag_clear(s16 side) {
    waza_flag_clear_only_1(side, 0);
    waza_flag_clear_only_1(side, 1);
}

void hi_jump_flag_clear(s16 side) { waza_flag_clear_only_1(side, 2); }
