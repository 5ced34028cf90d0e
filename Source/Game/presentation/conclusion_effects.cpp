#include "Source/Game/presentation/conclusion_effects.h"

#include "Host/kernel/host_trace.h"

// Nothing is drawn yet; the trace records which message was asked for.
s32 effect_56_init(s16 kind, s16 end_index) {
    hostTrace("effect_56_init(%d, %d)", kind, end_index);
    return 0;
}

