#include "Source/Game/flow/UlmMain.h"

#include "Host/gs/libgraph.h"
#include "UlmSDK/ps2/flps2.h"

// Until the frame loop exists: bring the platform up, then let VSyncs pass.
void UlmMain() {
    flInitialize();
    for (;;) sceGsSyncV(0);
}
