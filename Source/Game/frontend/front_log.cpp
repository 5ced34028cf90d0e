/*
 * Writes printf-style trace lines stamped with the VSync count, and returns before touching the
 * arguments when the option is not given.
 */
#include "Source/Game/frontend/front_log.h"

#include <cstdarg>

#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_test_options.h"

bool Front_Log_On() { return hostTestOption("front-log").has_value(); }

void Front_Log(const char* format, ...) {
    if (!Front_Log_On()) return;
    va_list args;
    va_start(args, format);
    hostTestOutputEvent("front-log", static_cast<unsigned long long>(eeVSyncCount()), format, args);
    va_end(args);
}
