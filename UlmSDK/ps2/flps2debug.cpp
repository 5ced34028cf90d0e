#include "UlmSDK/ps2/flps2debug.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_fatal.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2etc.h"

u32 flDebugTrueTime[4];

// The overlay itself comes with the debug text; start-up needs only the
// accounting cleared.
void flPS2DebugInit() {
    std::memset(flDebugSysMem, 0, sizeof flDebugSysMem);
    flDebugSysMemHandleNum = 0;
    flDebugSysMemEtc = flDebugSysMemTexture = flDebugSysMemClay = flDebugSysMemMotion = 0;
}

void flPS2SystemError(s32, const char* format, ...) {
    char message[512];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(message, sizeof message, format, ap);
    va_end(ap);
    // The host hears of the stop first: a test ends here, a run ends after
    // the screen has been shown.
    hostFatal(message);
    flFlip(0);
    for (;;) flFlip(0);
}

// The system information and the text overlay come with the debug font.
void flPS2DispSystemInfo(s32, s32) {}
s32 flPS2DebugStrDisp() { return 0; }

s32 flBeginRender() {
    flDebugTrueTime[0] = eeTimerReadCount(0);
    flPs2State.SystemStatus = 1;
    return 1;
}

s32 flEndRender() {
    flDebugTrueTime[1] = eeTimerReadCount(0);
    flPs2State.SystemStatus = 2;
    return 1;
}
