#include "Source/Game/frontend/front_log.h"

#include <cstdarg>
#include <cstdio>

#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_test_options.h"

bool Front_Log_On() { return hostTestOption("front-log").has_value(); }

void Front_Log(const char* format, ...) {
    if (!Front_Log_On()) return;
    char event[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(event, sizeof event, format, args);
    va_end(args);
    char line[192];
    std::snprintf(line, sizeof line, "front-log %llu %s", static_cast<unsigned long long>(eeVSyncCount()), event);
    hostTestOutput(line);
}
