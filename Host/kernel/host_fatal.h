#pragma once
// The one way a fatal stop of the game leaves the program, and the way the
// program ends at all (window closed, frame limit reached, reboot).
#include <stdexcept>
#include <string>

enum class HostFatalMode {
    Throw,     // tests: throw HostFatalError carrying the message
    Headless,  // let the error screen show, print, exit 3
    Window,    // the error screen stays until the window is closed
};

struct HostFatalError : std::runtime_error {
    explicit HostFatalError(const std::string& m) : std::runtime_error(m) {}
};

// Thrown to end the run with a status; caught by the program's main.
struct HostExit {
    int status;
};

constexpr int kExitFatal = 3;
// VSyncs a stopped headless run goes on for: the error screen's first flip
// and three turns of its loop, the first frame that shows the red screen.
constexpr int kHeadlessFatalFrames = 4;

void hostSetFatalMode(HostFatalMode mode);
HostFatalMode hostFatalMode();

// Reports a fatal stop. Returns in Headless and Window mode: the caller then
// runs its endless loop, which waits for VSyncs, and the host ends the run
// there. Throws in Throw mode. A second stop while the first is being shown
// prints both messages and ends the run at once (HostExit, status 3).
void hostFatal(const char* message);

// hostFatal, then the endless loop of a stopped program (VSync waits only).
[[noreturn]] void hostFatalStop(const char* message);

// The message of the fatal stop of this run (both, a line each, after a
// second stop), empty while none happened.
const std::string& hostFatalMessage();

// Called by the VSync wait: ends a headless run kHeadlessFatalFrames VSyncs
// after a stop.
void hostFatalOnVSync();
void hostFatalReset();
