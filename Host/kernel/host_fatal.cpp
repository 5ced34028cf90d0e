/*
 * Holds the fatal state of a run and decides how it ends. The first stop outside Throw mode is
 * recorded and returns, so the caller can go on drawing; after that a countdown in the VSync wait,
 * a second stop or the host's own exit finishes the run by exception.
 */
#include "Host/kernel/host_fatal.h"

#include <cstdio>

#include "Host/gs/libgraph.h"

namespace {
HostFatalMode g_mode = HostFatalMode::Throw;
std::string g_message;
bool g_stopped = false;
int g_frames_left = 0;
}  // namespace

void hostSetFatalMode(HostFatalMode mode) { g_mode = mode; }
HostFatalMode hostFatalMode() { return g_mode; }
const std::string& hostFatalMessage() { return g_message; }

void hostFatal(const char* message) {
    // Throws before any state is set, so hostFatalMessage stays as it was.
    if (g_mode == HostFatalMode::Throw) throw HostFatalError(message);
    if (g_stopped) {
        // A fault while the stopped program shows its error screen: that
        // screen cannot be trusted to draw, so the run ends here with both.
        const bool first_printed = g_mode == HostFatalMode::Window;
        // Window mode printed the first message when it happened; Headless holds it back until the
        // run ends.
        if (!first_printed) std::fprintf(stderr, "%s\n", g_message.c_str());
        std::fprintf(stderr, "%s\n", message);
        std::fflush(stderr);
        g_message += "\n";
        g_message += message;
        throw HostExit{kExitFatal};
    }
    g_stopped = true;
    g_message = message;
    g_frames_left = kHeadlessFatalFrames;
    if (g_mode == HostFatalMode::Window) std::fprintf(stderr, "%s\n", message);
}

void hostFatalStop(const char* message) {
    hostFatal(message);
    // Has no exit of its own: only an exception out of the wait ends it.
    for (;;) sceGsSyncV(0);
}

void hostFatalOnVSync() {
    if (!g_stopped || g_mode != HostFatalMode::Headless) return;
    // Starting from 4, the first three VSyncs return here and the fourth prints and exits.
    if (--g_frames_left > 0) return;
    std::fprintf(stderr, "%s\n", g_message.c_str());
    std::fflush(stderr);
    throw HostExit{kExitFatal};
}

void hostFatalReset() {
    g_message.clear();
    g_stopped = false;
    g_frames_left = 0;
}
