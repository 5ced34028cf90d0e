#include "Source/Game/fighters/attack_check.h"

#include "Source/Game/anim/work.h"

AttackCheckCalls attack_check_calls;

s32 attack_check_called(WORK* wk, AttackCheckId id) {
    AttackCheckCalls& c = attack_check_calls;
    if (c.count < AttackCheckCalls::kLogged) c.log[c.count] = id;
    ++c.count;
    if (!(c.fire & (1u << id))) return 0;
    wk->routine_no[1] = 4;
    wk->routine_no[2] = 0;
    wk->routine_no[3] = 0;
    return 1;
}

s32 check_full_gauge_attack(WORK* wk, s16 cancel) { return attack_check_called(wk, cancel ? kCheckFGCancel : kCheckFG); }
s32 check_full_gauge_attack2(WORK* wk, s16) { return attack_check_called(wk, kCheckFG2); }
s32 check_super_arts_attack(WORK* wk) { return attack_check_called(wk, kCheckSA); }
s32 check_special_attack(WORK* wk) { return attack_check_called(wk, kCheckSP); }
s32 check_chouhatsu(WORK* wk) { return attack_check_called(wk, kCheckTA); }
s32 check_catch_attack(WORK* wk) { return attack_check_called(wk, kCheckTH); }
s32 check_leap_attack(WORK* wk) { return attack_check_called(wk, kCheckLP); }
s32 check_renda_cancel(WORK* wk) { return attack_check_called(wk, kCheckRenda); }
s32 check_meoshi_cancel(WORK* wk) { return attack_check_called(wk, kCheckMeoshi); }
void execute_super_arts(WORK*) {}
