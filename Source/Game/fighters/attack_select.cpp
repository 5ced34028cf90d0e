#include "Source/Game/fighters/attack_select.h"

HikusugiCheckCalls hikusugi_check_calls;

s32 hikusugi_check(WORK* wk) {
    ++hikusugi_check_calls.count;
    hikusugi_check_calls.wk = wk;
    return 0;
}
