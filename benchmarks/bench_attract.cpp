// The whole program headless on the demo disc: the boot and one round of
// the attract loop (maker logo, title and opening, two demonstration
// fights, each with a ranking after it), as `koval --headless` runs them
// with idle pads, and a versus fight played from an input script. The
// figure is the time of one displayed frame (one VSync), the start-up
// before the first frame left out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_test_options.h"
#include "Host/pad/libpad2.h"
#include "Host/pad/pad_script.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/frontend/menu.h"
#include "benchmarks/bench_paths.h"
#include "tests/fresh_boot.h"

namespace {

// The attract loop comes round to the maker logo in about 8,000 frames.
constexpr u64 kMostLoopFrames = 12000;

// The attract loop's scene (G_No[0] 1) on its first step, the maker logo.
bool atMakerLogo() { return G_No[0] == 1 && G_No[1] == 1; }

// A console as the program starts it, and game records as a process
// starts with them, so every repetition runs the same frames.
std::filesystem::path saveFolder() {
    return std::filesystem::temp_directory_path() / ("koval-bench-save-" + std::to_string(::getpid()));
}

void bootFresh(HostPadSource* pads = nullptr) {
    resetStandIns();
    hostSetFatalMode(HostFatalMode::Headless);
    resetGameRecords();
    hostSetDiscRoot(kBenchDisc);
    // An empty save folder of this process: no settings from a run before.
    const std::filesystem::path save = saveFolder();
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    hostSetSaveDir(save.string());
    hostPadSetInput(0, HostPadInput{});
    hostPadSetInput(1, HostPadInput{});
    hostPadSetSource(pads);
    UlmStartUp();
}

// Runs to VSync `from`, then times the frames to VSync `to`; the
// iteration's time is that of one of them.
void timeFrames(u64 from, u64 to, benchmark::State& state) {
    while (eeVSyncCount() < from) UlmFrame();
    const u64 first = eeVSyncCount();
    const auto start = std::chrono::steady_clock::now();
    while (eeVSyncCount() < to) UlmFrame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count() / static_cast<double>(eeVSyncCount() - first));
}

void BM_AttractFrame(benchmark::State& state) {
    for (auto _ : state) {
        bootFresh();
        const u64 first = eeVSyncCount();
        const auto start = std::chrono::steady_clock::now();
        bool pastLogo = false;
        while (!(pastLogo && atMakerLogo()) && eeVSyncCount() - first < kMostLoopFrames) {
            UlmFrame();
            pastLogo = pastLogo || (G_No[0] == 1 && G_No[1] > 1);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / static_cast<double>(eeVSyncCount() - first));
        if (!atMakerLogo()) state.SkipWithError("the attract loop did not come round to the maker logo");
    }
    std::filesystem::remove_all(saveFolder());
}
// One boot and its loop make an iteration; the time is that of one frame.
BENCHMARK(BM_AttractFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);

// A versus match on the demo disc: start through the title and the mode
// menu, the character select skipped for characters 11 and 2, then side 0
// walks forward pressing heavy punch every 70 frames and knocks out the
// idle side 1 in both rounds (the script and test options of the
// demo-fight test). Timed from the frame round 1 begins in (after the
// staged entrances) to after round 2's knockout, which comes at 3042.
constexpr u64 kFightFrom = 584, kFightTo = 3303;

HostPadScript versusScript() {
    std::string text = "koval-input 1\n23 0 press start\n25 0 release start\n85 0 press start\n87 0 release start\n"
                       "547 0 press right\n";
    for (u64 i = 0; i <= 40; ++i) {
        const u64 f = 587 + i * 70;
        text += std::to_string(f) + " 0 press r1\n" + std::to_string(f + 3) + " 0 release r1\n";
    }
    HostPadScript script;
    std::string error;
    hostPadParseScript(text, &script, &error);
    return script;
}

void BM_VersusFrame(benchmark::State& state) {
    for (auto _ : state) {
        HostPadScriptSource pads(versusScript());
        hostSetTestOptions({{"mode-menu", "versus"}, {"select", "11,2"}});
        bootFresh(&pads);
        timeFrames(kFightFrom, kFightTo, state);
        hostPadSetSource(nullptr);
        hostSetTestOptions({});
        if (Mode_Type != 1 || Round_num < 1) state.SkipWithError("the versus fight did not reach round 2");
    }
    std::filesystem::remove_all(saveFolder());
}
BENCHMARK(BM_VersusFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);

// The button configuration page at rest: the menu step reading both sides,
// its 42 value and label letters and two windows stepped and drawn. The
// script goes through the mode menu and OPTION to the page; timed from
// when every widget has arrived.
constexpr u64 kConfigFrom = 420, kConfigTo = 1420;

void BM_ButtonConfigFrame(benchmark::State& state) {
    const std::string text = "koval-input 1\n23 0 press start\n25 0 release start\n83 0 press start\n"
                             "85 0 release start\n160 0 press down\n162 0 release down\n170 0 press down\n"
                             "172 0 release down\n180 0 press down\n182 0 release down\n190 0 press down\n"
                             "192 0 release down\n200 0 press down\n202 0 release down\n210 0 press cross\n"
                             "212 0 release cross\n300 0 press down\n302 0 release down\n310 0 press cross\n"
                             "312 0 release cross\n";
    for (auto _ : state) {
        HostPadScript script;
        std::string error;
        hostPadParseScript(text, &script, &error);
        HostPadScriptSource pads(std::move(script));
        bootFresh(&pads);
        timeFrames(kConfigFrom, kConfigTo, state);
        hostPadSetSource(nullptr);
        if (task[kMenuSlot].r_no[1] != 10 || task[kMenuSlot].r_no[2] != 3)
            state.SkipWithError("the run did not stay on the button configuration");
    }
    std::filesystem::remove_all(saveFolder());
}
BENCHMARK(BM_ButtonConfigFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);

}  // namespace
