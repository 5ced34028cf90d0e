// The whole program headless on the demo disc: the boot and the attract
// loop (maker logo, title, demonstration fight, ranking), as `koval
// --headless` runs them with idle pads. The figure is the time of one
// displayed frame (one VSync), the start-up before the first frame left out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_fatal.h"
#include "Host/pad/libpad2.h"
#include "Source/Game/flow/UlmMain.h"
#include "tests/fresh_boot.h"

namespace {

// Long enough for every screen of the attract loop to come round once.
constexpr u64 kFrames = 3000;

// A console as the program starts it, and game records as a process
// starts with them, so every repetition runs the same frames.
std::filesystem::path saveFolder() {
    return std::filesystem::temp_directory_path() / ("koval-bench-save-" + std::to_string(::getpid()));
}

void bootFresh() {
    resetStandIns();
    hostSetFatalMode(HostFatalMode::Headless);
    resetGameRecords();
    hostSetDiscRoot(KOVAL_BENCH_DISC);
    // An empty save folder of this process: no settings from a run before.
    const std::filesystem::path save = saveFolder();
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    hostSetSaveDir(save.string());
    hostPadSetInput(0, HostPadInput{});
    hostPadSetInput(1, HostPadInput{});
    hostPadSetSource(nullptr);
    UlmStartUp();
}

void BM_AttractFrame(benchmark::State& state) {
    for (auto _ : state) {
        bootFresh();
        const u64 first = eeVSyncCount();
        const auto start = std::chrono::steady_clock::now();
        while (eeVSyncCount() - first < kFrames) UlmFrame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / static_cast<double>(eeVSyncCount() - first));
    }
    std::filesystem::remove_all(saveFolder());
}
// One boot and its frames make an iteration; the time is that of one frame.
BENCHMARK(BM_AttractFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);

}  // namespace
