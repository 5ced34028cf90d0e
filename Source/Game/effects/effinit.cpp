/*
 * Carries out the numbered effect calls that scripts make for a work. effinit_exec checks the
 * entry number, calls that entry of effinitjptbl with the low byte of the parameter, and logs the
 * result when the effect log is on. Some entries spawn effects through functions declared in other
 * headers; the setters defined here write a field of the work, of its fighter or of the
 * background. A WORK is treated as a fighter's PLW only when its work_id is 1, so on an effect's
 * work the fighter setters change nothing and still return 0.
 */
#include "Source/Game/effects/effinit.h"

#include <cstdio>

#include "Host/kernel/host_test_options.h"

#include "Source/Game/anim/charset_check.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/after_images.h"
#include "Source/Game/effects/color_flash.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/fighter_parts.h"
#include "Source/Game/effects/fighter_timed.h"
#include "Source/Game/effects/projectile.h"
#include "Source/Game/effects/hit_marks.h"
#include "Source/Game/effects/pending_effects.h"
#include "Source/Game/effects/thrown_objects.h"
#include "Source/Game/effects/wipe_props.h"
#include "Source/Game/effects/body_marks.h"
#include "Source/Game/endings/pending_endings.h"
#include "Source/Game/presentation/entrance_vehicles.h"
#include "Source/Game/presentation/entrance_props.h"
#include "Source/Game/presentation/judges.h"
#include "Source/Game/presentation/entrance_vehicles.h"
#include "Source/Game/presentation/win_objects.h"
#include "Source/Game/effects/round_effects.h"
#include "Source/Game/effects/sa_signs.h"
#include "Source/Game/effects/sa_screen.h"
#include "Source/Game/effects/sa_screen_objects.h"
#include "Source/Game/effects/special_objects.h"
#include "Source/Game/effects/suction_rose.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {

// The fighter's record, or null for an effect's work.
PLW* ownFighter(WORK* wk) { return wk->work_id == 1 ? reinterpret_cast<PLW*>(wk) : nullptr; }

// The side a work belongs to.
s16 sideOf(const WORK* wk) {
    // A fighter's id is its side; an effect's work has it in master_id, which EFF_WORK_CONN and
    // EFF_WORK_JUDGE keep at the same offset as EFF_WORK, so one cast serves them all.
    return wk->work_id == 1 ? wk->id : reinterpret_cast<const EFF_WORK*>(wk)->master_id;
}

// With the effect log on, every script call of an entry is a line with its
// result, so a refused spawn shows as well as a made one.
void logCall(const WORK* wk, s32 entry, s32 param, s32 result) {
    // Asked at each call, while the pool keeps the answer it got at its last reset.
    if (!hostTestOption("effect-log").has_value()) return;
    char line[96];
    std::snprintf(line, sizeof line, "effect-log %u call %d %d side %d result %d", fight_frames(), entry, param,
                  sideOf(wk), result);
    hostTestOutput(line);
}

// Header word of the step table; its rows are elements.
constexpr u32 kStepTableWord = 10;

}  // namespace

void effinit_exec(WORK* wk, s32 entry, s32 param) {
    // Entry 0 is refused here although the table holds a function for it.
    if (entry < 1 || entry >= kEffInitEntries) {
        if (effect_first_bad(kBadEffectEntry, static_cast<s16>(entry)))
            flLogOut("data error: effect entry %d does not exist (work id %d, work_id %d)\n", entry, wk->id, wk->work_id);
        return;
    }
    // The mask gives the entry functions a value from 0 to 255: 0x1FF arrives as 255, and so does
    // -1.
    const s32 result = effinitjptbl[static_cast<u32>(entry)](wk, static_cast<s16>(param & 0xFF));
    logCall(wk, entry, param & 0xFF, result);
}

// Answers -1, as a refused spawn does, so the log shows that nothing was made.
s32 effect_dummy_init(WORK*, s16) { return -1; }
s32 effect_F4_init(WORK*, s16) { return 0; }
s32 setup_free_program(WORK*, s16) { return 0; }

s32 clear_caution_flag(WORK* wk, s16) {
    if (PLW* p = ownFighter(wk)) p->caution_flag = 0;
    return 0;
}
s32 set_caution_flag(WORK* wk, s16) {
    if (PLW* p = ownFighter(wk)) p->caution_flag = 1;
    return 0;
}
s32 setup_exdm_ix(WORK* wk, s16 data) {
    if (PLW* p = ownFighter(wk)) p->exdm_ix = static_cast<u8>(data);
    return 0;
}
s32 setup_dmv_use_flag(WORK* wk, s16 data) {
    if (PLW* p = ownFighter(wk)) p->dm_vital_use = static_cast<u8>(data);
    return 0;
}
s32 setup_command_number(WORK* wk, s16 data) {
    if (PLW* p = ownFighter(wk)) p->cmd_request = data;
    return 0;
}

s32 setup_status_flag(WORK* wk, s16 data) {
    wk->pat_status = static_cast<u8>(data);
    return 0;
}
s32 reset_extra_bg_flag(WORK* wk, s16) {
    const s16 side = sideOf(wk);
    // The side may come from an effect's master_id, so it is tested before it is used as an index.
    if (side == 0 || side == 1) another_bg[side] = 0;
    return 0;
}
s32 flip_my_rl_flag(WORK* wk, s16) {
    // Only the lowest bit survives, so the flag goes from 0 to 1 and from 1 to 0.
    wk->rl_flag = static_cast<s8>((wk->rl_flag + 1) & 1);
    return 0;
}
s32 setup_meoshi_hit_flag(WORK* wk, s16 data) {
    wk->meoshi_hit_flag = static_cast<u8>(data);
    return 0;
}
s32 exec_char_asxy(WORK* wk, s16 data) {
    // Without a step table the call does nothing. The sign test matters to direct callers, as
    // effinit_exec passes no negative value.
    if (!wk->step_xy_table || data < 0) return 0;
    // A set's step table is bounded by its summary; one without it is ours.
    if (wk->charset_summary && static_cast<u32>(data) + 1 >= wk->charset_summary->rows[kStepTableWord]) {
        // data is the index of the x element, and y follows it, so both have to lie inside the
        // table. With 10 elements, 8 reads elements 8 and 9 and is accepted, while 9 is refused.
        flLogOut("data error: work %d: step pair %d past its step table\n", wk->id, data);
        return 0;
    }
    // One table unit is 256 in cal, so a step of -3 becomes -768. The sums are done unsigned,
    // where passing the range wraps and is not undefined as it would be for signed values.
    const u32 dx = static_cast<u32>(static_cast<s32>(wk->step_xy_table[data])) * 256u;
    const u32 dy = static_cast<u32>(static_cast<s32>(wk->step_xy_table[data + 1])) * 256u;
    const u32 x = static_cast<u32>(wk->xyz[0].cal);
    // The x step is added when rl_flag is set and subtracted when it is clear, which mirrors the
    // movement; the y step is the same for both.
    wk->xyz[0].cal = static_cast<s32>(wk->rl_flag ? x + dx : x - dx);
    wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(wk->xyz[1].cal) + dy);
    return 0;
}
s32 setup_my_clear_level(WORK* wk, s16 data) {
    wk->my_clear_level = data;
    return 0;
}
s32 setup_my_bright_level(WORK* wk, s16 data) {
    wk->my_bright_level = data;
    return 0;
}
s32 setup_bg_quake_x(WORK*, s16 data) {
    bg_w.quake_x_index = data;
    return 0;
}
s32 setup_bg_quake_y(WORK*, s16 data) {
    bg_w.quake_y_index = data;
    // The horizontal setter above has no such call; only a vertical quake is passed on.
    pp_screen_quake(data);
    return 0;
}
s32 setup_disp_flag(WORK* wk, s16 data) {
    // The narrowing keeps the byte's bits, so a parameter of 255 is stored as -1.
    wk->disp_flag = static_cast<s8>(data);
    return 0;
}
s32 setup_sa_shadow(WORK*, s16 data) {
    // While test_flag is set the spawn is refused, and the log shows -1.
    if (test_flag) return -1;
    return effect_J4_init(data);
}

namespace {

// Spawners that take the owner alone, or nothing.
template <s32 (*F)(WORK*)>
s32 ownerOnly(WORK* wk, s16) {
    // F is a template argument, so each spawner gets a plain function of its own that fits the
    // table's signature and drops the parameter.
    return F(wk);
}
s32 effectG7(WORK*, s16) { return effect_G7_init(); }
// The call names the panel's appearance alone: a judge's call raises its
// seat's vote, any other work's a vote for its own side.
s32 judgePanel(WORK* wk, s16 appearance) {
    constexpr s16 kJudge = 129;
    // The type is tested before it indexes EJG_index. A fighter is ruled out by work_id because
    // its id is a side, and a work numbered 129 with a type of 3 or more votes for its own side.
    const bool judge = wk->work_id != 1 && wk->id == kJudge && wk->type < 3;
    return effect_37_init(wk, appearance, judge ? EJG_index[wk->type] : sideOf(wk));
}
s32 setupAccessories(WORK* wk, s16 data) {
    setup_accessories(wk, data);
    return 0;
}

constexpr std::array<EffInitFn, kEffInitEntries> table() {
    // Starts with null entries. effinit_exec calls without a null test, so each number below
    // kEffInitEntries needs a function here; 0 to 58 are filled below.
    std::array<EffInitFn, kEffInitEntries> t{};
    t[1] = &effect_03_init;
    t[2] = &effect_13_init;
    t[3] = &effect_09_init;
    t[4] = &effectG7;
    t[5] = &ownerOnly<effect_C0_init>;
    t[6] = &effect_C7_init;
    t[7] = &ownerOnly<effect_D0_init>;
    t[8] = &ownerOnly<effect_D1_init>;
    t[10] = &ownerOnly<effect_34_init>;
    t[11] = &judgePanel;
    t[12] = &effect_09_init2;
    t[13] = &effect_41_init;
    t[16] = &effect_D9_init;
    t[17] = &setupAccessories;
    t[18] = &setup_after_images;
    t[19] = &erase_after_images;
    t[25] = &effect_F8_init;
    t[27] = &script_wind_picture;
    t[28] = &effect_G4_init;
    t[29] = &setup_ase_extra;
    t[30] = &effect_G6_init;
    t[40] = &ownerOnly<effect_47_init>;
    t[41] = &setup_koishi_extra;
    t[42] = &effect_77_init;
    t[45] = &ownerOnly<effect_D5_init>;
    t[46] = &script_petal;
    t[49] = &effect_I7_init;
    t[52] = &ownerOnly<effect_73_init>;
    t[53] = &effect_K8_init;
    t[54] = &effect_K9_init;
    t[55] = &ownerOnly<effect_L7_init>;
    t[56] = &effect_M2_init;
    t[57] = &effect_M8_init;
    t[58] = &ownerOnly<effect_F0_init>;
    t[0] = t[20] = t[36] = t[50] = &effect_dummy_init;
    t[9] = &effect_F4_init;
    t[37] = &setup_free_program;
    t[14] = &effect_D4_init;
    t[15] = &set_kolmerast;
    t[21] = t[26] = &clear_caution_flag;
    t[22] = &setup_status_flag;
    t[23] = &reset_extra_bg_flag;
    t[24] = &flip_my_rl_flag;
    t[31] = &setup_meoshi_hit_flag;
    t[32] = &exec_char_asxy;
    t[33] = &set_caution_flag;
    t[34] = &setup_my_clear_level;
    t[35] = &setup_my_bright_level;
    t[38] = &setup_bg_quake_x;
    t[39] = &setup_bg_quake_y;
    t[43] = &setup_exdm_ix;
    t[44] = &setup_dmv_use_flag;
    t[47] = &setup_disp_flag;
    t[48] = &setup_command_number;
    t[51] = &setup_sa_shadow;
    return t;
}

}  // namespace

// Built from constants alone, so the table is filled before any code runs and does not depend on
// the order in which other globals are set up.
const std::array<EffInitFn, kEffInitEntries> effinitjptbl = table();
