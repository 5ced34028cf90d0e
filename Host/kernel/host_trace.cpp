/*
 * Keeps formatted call records in memory while recording is on; switching it either way drops
 * them, so take the records before switching off.
 */
#include "Host/kernel/host_trace.h"

#include <cstdarg>
#include <cstdio>

namespace {
bool g_on = false;
std::vector<std::string> g_calls;
}  // namespace

void hostTraceEnable(bool on) {
    g_on = on;
    g_calls.clear();
}

void hostTrace(const char* fmt, ...) {
    if (!g_on) return;
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    g_calls.emplace_back(buf);
}

std::vector<std::string> hostTraceTake() {
    std::vector<std::string> out;
    out.swap(g_calls);
    return out;
}
