#include "Source/Game/presentation/win_objects.h"

WinObjectCalls win_object_calls;

namespace {
void asked(s16 number, WORK* owner, s16 arg = 0) {
    ++win_object_calls.count;
    win_object_calls.number = number;
    win_object_calls.owner = owner;
    win_object_calls.arg = arg;
}
}  // namespace

void effect_30_init(WORK* owner) { asked(30, owner); }
void effect_31_init(WORK* owner) { asked(31, owner); }
void effect_32_init(WORK* owner) { asked(32, owner); }
void effect_82_init(WORK* owner) { asked(82, owner); }
void effect_83_init(WORK* owner) { asked(83, owner); }
void effect_L3_init(WORK* owner) { asked(213, owner); }
void effect_L6_init(WORK* wk, s16 typel6) { asked(216, wk, typel6); }
void effect_M2_init(WORK* wk, s16 data) { asked(222, wk, data); }
void effect_C1_init(WORK* owner) { asked(121, owner); }
