/*
 * Decides where a computer side's script goes next by testing the fight. ETC_Term runs a numbered
 * condition, whose 1 moves to the next step, 0 branches to another menu and -1 keeps the step for
 * another frame. Both ways out set Disposal_Again so that the new step runs in the same frame.
 * Check_BOSS and Check_BOSS_EX use the same two exits on Break_Into_CPU, in opposite senses.
 */
#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_situation.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/cpu/cpu_term.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/game_globals.h"

namespace {

const PLW_SUPER_ARTS* own_arts(const WORK* wk) { return plw[wk->id & 1].sa; }
// The side's equipped art; -1 for a fighter without the record.
s16 own_art(const WORK* wk) { return own_arts(wk) != nullptr ? own_arts(wk)->kind_of_arts : -1; }

// On to the next step in this frame.
void advance(WORK* wk) {
    Disposal_Again[wk->id & 1] = 1;
    Step_Advance(wk);
}

void branch(WORK* wk, s16 Next_Action, u16 Next_Menu) {
    Disposal_Again[wk->id & 1] = 1;
    Next_Another_Menu(wk, Next_Action, Next_Menu);
}

s32 ETC_Term_0000(WORK* wk, WORK* em) { return Check_VS_Squat(wk, em, 29, 33, 32) ? 1 : 0; }

// Gives 0, and so the branch, only for character 9 with art 0 equipped and its ok field at -1.
s32 ETC_Term_0001(WORK* wk, WORK*) {
    const PLW_SUPER_ARTS* sa = own_arts(wk);
    const bool art0_ready = sa != nullptr && sa->ok == -1 && sa->kind_of_arts == 0;
    return My_char[wk->id & 1] == 9 && art0_ready ? 0 : 1;
}

s32 ETC_Term_0002(WORK* wk, WORK*) { return wk->vital_new <= 48 ? 1 : 0; }

s32 ETC_Term_0003(WORK*, WORK* em) {
    const u8 p = em->pat_status;
    return p != 32 && p != 33 && p != 2 ? 1 : 0;
}

// True with the opponent at 79 or less and the side itself at 120 or more.
s32 ETC_Term_0004(WORK* wk, WORK* em) {
    if (em->vital_new >= 80) return 0;
    return wk->vital_new >= 120 ? 1 : 0;
}

s32 ETC_Term_0005(WORK* wk, WORK* em) { return em->vital_new < wk->vital_new ? 1 : 0; }

// The one condition that lasts several frames. The first call also counts, so the 120th ends it,
// after at most 119 frames with the button held; an opponent closer than 112 ends it sooner.
// CP_Index[id][1] must be 0 on entry.
s32 ETC_Term_0006(WORK* wk, WORK*) {
    const s16 id = wk->id & 1;
    if (CP_Index[id][1] == 0) {
        CP_Index[id][1] = 1;
        Timer_00[id] = 120;
    }
    if (CP_Index[id][1] != 1) return -1;
    if (--Timer_00[id] == 0 || PL_Distance[id] < 112) return 1;
    // The punch held while the opponent stays far.
    Lever_Buff[id] = 0x40;
    return -1;
}

// A fighter without the arts record has art -1, so this and the next two conditions give 0 for it.
s32 ETC_Term_0007(WORK* wk, WORK*) { return own_art(wk) == 2 ? 1 : 0; }
s32 ETC_Term_0008(WORK* wk, WORK*) { return own_art(wk) == 1 ? 1 : 0; }
s32 ETC_Term_0009(WORK* wk, WORK*) { return own_art(wk) == 0 ? 1 : 0; }

}  // namespace

const CpuCondition ETC_Term_Tbl[10] = {
    ETC_Term_0000, ETC_Term_0001, ETC_Term_0002, ETC_Term_0003, ETC_Term_0004,
    ETC_Term_0005, ETC_Term_0006, ETC_Term_0007, ETC_Term_0008, ETC_Term_0009,
};

void ETC_Term(WORK* wk, s16 Exit_No, s16 Next_Action, u16 Next_Menu) {
    // A number outside the table ends the pattern instead of being looked up.
    if (Exit_No < 0 || Exit_No > 9) {
        End_Pattern(wk);
        return;
    }
    const s16 r = static_cast<s16>(ETC_Term_Tbl[Exit_No](wk, wk->target_adrs));
    if (r == -1) return;
    if (r != 0) advance(wk);
    else branch(wk, Next_Action, Next_Menu);
}

void Check_BOSS(WORK* wk, s16 Next_Action, u16 Next_Menu) {
    if (Break_Into_CPU == 1) advance(wk);
    else branch(wk, Next_Action, Next_Menu);
}

void Check_BOSS_EX(WORK* wk, s16 Next_Action, u16 Next_Menu) {
    if (Break_Into_CPU == 1) branch(wk, Next_Action, Next_Menu);
    else advance(wk);
}
