#pragma once
// What every fuzzer shares: a quiet log, fatal stops that come back as an
// answer, and the checks that make a finding out of a broken promise.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Host/kernel/ee_file.h"
#include "Host/kernel/host_fatal.h"

namespace fuzz {

// The build's demo disc folder, compiled into one source of its own
// (fuzz_paths.cpp) so the fuzzers read the same in every clone.
extern const char* const kDemoDisc;

// The engine's log lines go to a save folder that does not exist (a
// unique name, removed at once): writing them would grow a file for the
// whole run.
inline void quietLog() {
    std::string dir = (std::filesystem::temp_directory_path() / "koval-fuzz-XXXXXX").string();
    if (!::mkdtemp(dir.data()) || ::rmdir(dir.c_str()) != 0) std::abort();
    hostSetSaveDir(dir);
}

// A disc folder of the run's own, made the host's disc root and removed
// when the fuzzer ends; in memory where there is a memory file system, as
// the fuzzers that mount an archive write one there input after input.
// Returns the host path of the archive the start-up mounts.
inline std::string scratchDisc() {
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string disc = (base / "koval-fuzz-disc-XXXXXX").string();
    if (!::mkdtemp(disc.data())) std::abort();
    std::filesystem::create_directories(std::filesystem::path(disc) / "KOVAL");
    hostSetDiscRoot(disc);
    static const std::string kept = disc;
    std::atexit([] { std::filesystem::remove_all(kept); });
    return (std::filesystem::path(disc) / "KOVAL" / "TUMVEL.AFS").string();
}

// A finding: the fuzzer reports the input.
[[noreturn]] inline void finding() { std::abort(); }

// A promise of the reader's that the input broke; the line tells which.
inline void require(bool ok, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (ok) return;
    std::fprintf(stderr, "finding: %s:%d\n", file, line);
    finding();
}

// Runs `read`; a fatal stop of the game is one of its answers (the stop's
// message is returned, empty when there was none). The host is in the
// tests' mode, where a stop throws.
template <class F>
std::string fatalOrNone(F&& read) {
    hostSetFatalMode(HostFatalMode::Throw);
    try {
        read();
    } catch (const HostFatalError& e) {
        hostFatalReset();
        return e.what()[0] ? e.what() : "fatal stop";
    }
    return {};
}

}  // namespace fuzz
