#include "Source/Game/fighters/attack_select.h"

#include "Source/Game/fighters/attack_check.h"

HikusugiCheckCalls hikusugi_check_calls;

s32 hikusugi_check(WORK* wk) {
    ++hikusugi_check_calls.count;
    hikusugi_check_calls.wk = wk;
    return 0;
}

s32 check_nm_attack(WORK* wk) { return attack_check_called(wk, kCheckNA); }
