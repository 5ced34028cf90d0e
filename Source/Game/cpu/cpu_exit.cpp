#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_situation.h"
#include "Source/Game/cpu/cpu_term.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/game_globals.h"

namespace {

// A timed exit's first frame in its step loads the timer; the waiting
// steps clear Term_No when they begin.
bool timer_started(s16 id, s16 frames) {
    if (Term_No[id] != 0) return false;
    Term_No[id] = 1;
    Timer_00[id] = frames;
    return true;
}

// Counts the timer down: true on the frame it reaches 0, when it is left
// at 1 so that the next frame expires again.
bool timer_expired(s16 id) {
    if (--Timer_00[id] != 0) return false;
    Timer_00[id] = 1;
    return true;
}

// The timed exits: from the frame after the start.
s32 timed_exit(WORK* wk, s16 frames) {
    const s16 id = wk->id & 1;
    if (timer_started(id, frames)) return 0;
    return timer_expired(id) ? 1 : 0;
}

// The same, but against character 11's ready art the expiry is not taken
// and the timer runs on below 0: not again in this step.
s32 timed_exit_unless_shintaz(WORK* wk, s16 frames) {
    const s16 id = wk->id & 1;
    if (timer_started(id, frames)) return 0;
    if (--Timer_00[id] != 0) return 0;
    if (Check_SHINTAZ(wk)) return 0;
    Timer_00[id] = 1;
    return 1;
}

s32 Exit_Term_0000(WORK* wk, WORK*) { return timed_exit(wk, 30); }
s32 Exit_Term_0001(WORK*, WORK*) { return 1; }
s32 Exit_Term_0002(WORK*, WORK* em) { return em->routine_no[1] == 2 || em->id != 13 ? 1 : 0; }
s32 Exit_Term_0003(WORK* wk, WORK*) { return timed_exit_unless_shintaz(wk, 10); }
s32 Exit_Term_0004(WORK* wk, WORK*) { return timed_exit_unless_shintaz(wk, 1); }
s32 Exit_Term_0005(WORK* wk, WORK*) { return timed_exit_unless_shintaz(wk, 5); }
s32 Exit_Term_0006(WORK* wk, WORK*) { return timed_exit_unless_shintaz(wk, 60); }

s32 Exit_Term_0007(WORK* wk, WORK* em) {
    const s16 id = wk->id & 1;
    timer_started(id, 30);
    // The opponent coming down close: a counter in the nearer classes.
    if (Check_Drop_Term(em, 40)) {
        if (Area_Number[id] < 3) {
            VS_Tech[id] = 26;
            return -1;
        }
        return 1;
    }
    return timer_expired(id) ? 1 : 0;
}

s32 Exit_Term_0008(WORK* wk, WORK*) {
    const s16 id = wk->id & 1;
    timer_started(id, 180);
    // Landed, a frame on the floor, and not attacking.
    if (height_of(wk) == 0 && wk->old_pos[1] == 0 && wk->routine_no[1] != 4) return 1;
    return --Timer_00[id] == 0 ? 1 : 0;
}

}  // namespace

const CpuCondition Exit_Term_Tbl[9] = {
    Exit_Term_0000, Exit_Term_0001, Exit_Term_0002, Exit_Term_0003, Exit_Term_0004,
    Exit_Term_0005, Exit_Term_0006, Exit_Term_0007, Exit_Term_0008,
};

s32 Check_Exit_Term(WORK* wk, WORK* em, s16 Exit_No) {
    s16 jump = 0;
    if (VS_Jump_Term(wk, em, &jump)) return jump;
    return Exit_Term_Tbl[Exit_No](wk, em);
}

s32 VS_Jump_Term(WORK* wk, WORK* em, s16* xx) {
    const s16 id = wk->id & 1;
    // A projectile answered by SHELL_Term does not jump in.
    if (em->work_id != 1 || !Attack_Flag[id]) return 0;
    s16 r = 0;
    switch (My_char[em->id & 1]) {
    case 9:
        if (Check_Special_Technique(wk, em, 15, 8, 44, 1, -1)) r = 3;
        break;
    case 8:
        if (Check_Limited_Jump_Attack(em, 20, 5)) {
            VS_Tech[id] = 15;
            r = 3;
        }
        break;
    case 5:
        if (Check_Special_Technique(wk, em, 0, 0, 42, -1, -1)) {
            r = 2;
        } else if (Check_Limited_Jump_Attack(em, 20, 4)) {
            VS_Tech[id] = 15;
            r = 3;
        }
        break;
    case 10:
    case 3:
        if (Check_Special_Technique(wk, em, 0, 0, 43, -1, -1)) r = 2;
        break;
    case 1:
        if (Check_F_Cross_Chop(wk, em, 15)) r = 3;
        break;
    default: break;
    }
    if (r) *xx = r;
    return r;
}

s32 Check_Drop_Term(WORK* em, s16 Y) { return em->mvxy.a[1].h() < 0 && Y > height_of(em) ? 1 : 0; }

s32 Check_SHINTAZ(WORK* wk) {
    const WORK* em = wk->target_adrs;
    const PLW_SUPER_ARTS* sa = plw[em->id & 1].sa;
    if (sa == nullptr || sa->ok != -1) return 0;
    if (My_char[em->id & 1] != 11) return 0;
    return sa->kind_of_arts == 1 ? 1 : 0;
}
