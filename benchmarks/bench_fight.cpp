// One fight logic step, `Player_control`, run list 0 (the fighters' box
// glides) and `hit_check_main_process`, in
// a versus fight on the demo disc between characters 11 and 2 trading
// heavy punches at close range: side 0 walks in, then both press heavy
// punch together every 40 frames, so both are attacking with their boxes
// overlapping and hits landing. The game runs its own frames between the
// timed steps (not timed), so each timed step starts from a real fight
// state; both fighters' vitality and stun are put back after each step so
// no round ends. The counters are the shares of the timed steps in which
// side 0's or side 1's vitality fell ("struck_0", "struck_1") and after
// which both fighters were in their attack states ("both_attacking").
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_test_options.h"
#include "Host/pad/libpad2.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/rules/hit.h"
#include "benchmarks/bench_paths.h"
#include "tests/fresh_boot.h"

namespace {

constexpr u16 kRight = 0x8;
constexpr u16 kR1 = 0x400;
constexpr u16 kStart = 0x8000;
// Frames count VSyncs, as input scripts do. Start is pressed through the
// title and the mode menu on the run tests' frames; the test options then
// skip the character select and the staged entrances, so the fight is set
// up at frame 346 and begins at 516. By 600 side 0 has walked in and the
// exchange has begun.
constexpr u64 kExchange = 600;
constexpr u64 kPunchEvery = 40;

u16 titlePresses(s32 port, u64 n) { return port == 0 && ((n >= 23 && n < 25) || (n >= 85 && n < 87)) ? kStart : 0; }

// The pads of frame n: side 0 walks forward and both sides punch.
u16 buttons(s32 port, u64 n) {
    u16 b = titlePresses(port, n);
    if (port == 0 && n >= 400) b |= kRight;
    if (n >= 440 && (n - 440) % kPunchEvery < 3) b |= kR1;
    return b;
}

// Against the computer (arcade, side 1 computer-run): side 0 in turns of
// 240 frames throws its projectile from afar (down, down-toward, toward
// with light punch) twice, walks in jabbing and sweeps (down with heavy
// kick): the computer guards, answers the projectile and is hit and
// knocked down.
u16 cpuFightButtons(s32 port, u64 n) {
    u16 b = titlePresses(port, n);
    if (port != 0 || n < 523) return b;
    const u64 t = (n - 523) % 240;
    if (t < 120) {
        const u64 k = t % 60;
        if (k < 6) b |= kHostPadDown;
        if (k >= 3 && k < 10) b |= kRight;
        if (k >= 7 && k < 9) b |= kHostPadSquare;
    } else if (t < 170) {
        b |= kRight;
        if (t % 15 < 2) b |= kHostPadSquare;
    } else if (t < 200) {
        b |= kHostPadDown;
        if (t >= 172 && t < 175) b |= kHostPadR2;
    }
    return b;
}

using Buttons = u16 (*)(s32, u64);

// One frame with the pads of its VSync.
void step(Buttons pads) {
    const u64 frame = eeVSyncCount();
    for (s32 port = 0; port < 2; ++port) {
        HostPadInput in;
        in.buttons = pads(port, frame);
        hostPadSetInput(port, in);
    }
    UlmFrame();
}

std::filesystem::path saveFolder() {
    return std::filesystem::temp_directory_path() / ("koval-bench-fight-" + std::to_string(::getpid()));
}

// Boots, passes the title and the mode menu (versus, or with `arcade` the
// computer's arcade) and plays up to the exchange; false (the benchmark
// skipped) when the fight is not the expected one.
bool startExchange(benchmark::State& state, bool arcade = false) {
    resetStandIns();
    hostSetFatalMode(HostFatalMode::Headless);
    resetGameRecords();
    hostSetDiscRoot(kBenchDisc);
    std::filesystem::remove_all(saveFolder());
    std::filesystem::create_directories(saveFolder());
    hostSetSaveDir(saveFolder().string());
    hostSetTestOptions({{"mode-menu", arcade ? "arcade" : "versus"}, {"select", "11,2"}, {"no-entrances", ""}});
    hostPadSetSource(nullptr);
    UlmStartUp();
    while (eeVSyncCount() < kExchange) step(arcade ? cpuFightButtons : buttons);
    hostSetTestOptions({});  // read before the fight began
    if (plw[0].player_number != 11 || plw[1].player_number != 2) {
        state.SkipWithError("the fight is not between characters 11 and 2");
        std::filesystem::remove_all(saveFolder());
        return false;
    }
    return true;
}

// Both fighters' vitality and stun as the exchange began, put back
// between steps so no round ends.
struct Kept {
    PLW_PIYORI stun[2] = {piyori_type[0], piyori_type[1]};
    s16 vital[2] = {plw[0].wu.vital_new, plw[1].wu.vital_new};
    void restore() const {
        for (s32 s = 0; s < 2; ++s) {
            plw[s].wu.vital_new = plw[s].wu.vital_old = vital[s];
            piyori_type[s] = stun[s];
        }
    }
};

void BM_FightStep(benchmark::State& state) {
    if (!startExchange(state)) return;
    const Kept kept;
    const s16* vital = kept.vital;
    s64 steps = 0;
    s64 struck[2] = {};
    s64 bothAttacking = 0;
    for (auto _ : state) {
        state.PauseTiming();
        step(buttons);
        kept.restore();
        state.ResumeTiming();
        Player_control();
        move_effect_work(0);
        hit_check_main_process();
        ++steps;
        bothAttacking += plw[0].wu.routine_no[1] == 4 && plw[1].wu.routine_no[1] == 4;
        for (s32 s = 0; s < 2; ++s) struck[s] += plw[s].wu.vital_new < vital[s];
    }
    state.counters["struck_0"] = static_cast<double>(struck[0]) / static_cast<double>(steps);
    state.counters["struck_1"] = static_cast<double>(struck[1]) / static_cast<double>(steps);
    state.counters["both_attacking"] = static_cast<double>(bothAttacking) / static_cast<double>(steps);
    if (!struck[0] || !struck[1] || !bothAttacking) state.SkipWithError("the fighters did not trade blows");
    std::filesystem::remove_all(saveFolder());
}
// 20 s of fight: the exchange repeats every 400 frames, so three turns of it.
BENCHMARK(BM_FightStep)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// Run list 0 alone in the same exchange: the two box glides after the
// fighters moved (their boxes change with every blow). Argument 0 times
// nothing: the cost of pausing and resuming the timer around it.
void BM_BoxGlides(benchmark::State& state) {
    if (!startExchange(state)) return;
    const Kept kept;
    for (auto _ : state) {
        state.PauseTiming();
        step(buttons);
        kept.restore();
        Player_control();
        state.ResumeTiming();
        if (state.range(0)) move_effect_work(0);
    }
    std::filesystem::remove_all(saveFolder());
}
BENCHMARK(BM_BoxGlides)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond)->Iterations(1200);

// The computer's word of one frame, `cpu_algorithm` for side 1, in an
// arcade fight against side 0's scripted projectiles, jabs and sweeps (the
// game's own frames between, not timed; so the computer's scripts step
// twice a frame). The timer's own pause and resume cost is in it:
// BM_BoxGlides/0 measures that. The counters are the shares of the timed
// steps the computer spent in its guard modes (7, 9), its projectile
// answers (8, 9) and its damage modes (10, 11).
void BM_CpuFight(benchmark::State& state) {
    if (!startExchange(state, true)) return;
    const Kept kept;
    s64 steps = 0, guard = 0, shell = 0, damage = 0;
    for (auto _ : state) {
        state.PauseTiming();
        step(cpuFightButtons);
        kept.restore();
        state.ResumeTiming();
        benchmark::DoNotOptimize(cpu_algorithm(&plw[1].wu));
        ++steps;
        const u8 mode = CP_No[1][0];
        guard += mode == 7 || mode == 9;
        shell += mode == 8 || mode == 9;
        damage += mode == 10 || mode == 11;
    }
    state.counters["guard"] = static_cast<double>(guard) / static_cast<double>(steps);
    state.counters["shell"] = static_cast<double>(shell) / static_cast<double>(steps);
    state.counters["damage"] = static_cast<double>(damage) / static_cast<double>(steps);
    if (!guard || !shell || !damage) state.SkipWithError("the computer did not guard, answer a projectile and take hits");
    std::filesystem::remove_all(saveFolder());
}
// 20 s of fight: five of side 0's turns.
BENCHMARK(BM_CpuFight)->Unit(benchmark::kNanosecond)->Iterations(1200);

}  // namespace
