#include "Source/Game/sound/conclusion_sounds.h"

#include "Host/kernel/host_trace.h"

// No hit sound is remembered yet; the trace shows that the finish asked.
void Finish_SE() { hostTrace("Finish_SE"); }

s16 Last_Called_SE;

s16 Check_Finish_SE() { return -1; }
