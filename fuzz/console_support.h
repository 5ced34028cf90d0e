#pragma once
// For the fuzzers that need a started console: the demo disc as the disc,
// and the engine's log kept in a save folder of the run's own, so that the
// lines one input writes can be read back.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Host/kernel/ee_file.h"
#include "UlmSDK/ps2/flps2file.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

namespace detail {
inline std::string& saveFolder() {
    static std::string dir;
    return dir;
}
inline void removeSaveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(saveFolder(), ec);
}
}  // namespace detail

// The demo disc of the build and a fresh save folder (removed at exit), in
// memory where there is a memory file system: the log is written anew for
// every input that logs.
inline void useDemoDisc() {
    hostSetDiscRoot(kDemoDisc);
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string dir = (base / "koval-fuzz-XXXXXX").string();
    if (!::mkdtemp(dir.data())) std::abort();
    detail::saveFolder() = dir;
    std::atexit(detail::removeSaveFolder);
    hostSetSaveDir(dir);
}

// Starts a fresh log: the next line written creates it anew.
inline void logBegin() { bflLogOutFirst = 1; }

// The lines written since logBegin (none, and no file read, when nothing
// was written).
inline std::vector<std::string> logLines() {
    std::vector<std::string> lines;
    if (bflLogOutFirst) return lines;
    std::ifstream in(std::filesystem::path(detail::saveFolder()) / "ulmout.txt", std::ios::binary);
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!header) lines.push_back(line);
        header = false;
    }
    return lines;
}

}  // namespace fuzz
