#include "Source/Game/presentation/conclusion_effects.h"

#include "Host/kernel/host_trace.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/rules/rules.h"

FinishObjectCalls effect_D3_calls;

// Nothing is drawn yet; the trace records which message was asked for.
s32 effect_56_init(s16 kind, s16 end_index) {
    hostTrace("effect_56_init(%d, %d)", kind, end_index);
    return 0;
}

// Nothing is drawn yet; character 14's finish still hands the round to the
// round manager as its object will.
void effect_D3_init(s16 kind) {
    hostTrace("effect_D3_init(%d)", kind);
    ++effect_D3_calls.count;
    effect_D3_calls.kind = kind;
    if (kind != 1) return;
    Conclusion_Flag = 1;
    Conclusion_Type = 0;
    request_center_message(0);
}
