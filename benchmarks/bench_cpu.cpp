// Both sides' computer word of one frame, `cpu_algorithm` for side 0 and
// side 1, both computer-operated on the stand-in scripts, the fighters
// standing 100 pixels apart (distance class 1 for both characters, whose
// choices walk, jab, jump in and guard). The fighters do not move between
// frames: the cost is the mode machine's and the scripts', not the
// fighters'. The counters are the shares of frames on which side 0's word
// held a button ("pressed") and a lever ("lever").
#include <benchmark/benchmark.h>

#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_script.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/rules/rules.h"
#include "tests/fresh_boot.h"

namespace {

void placeFighters() {
    const s16 chars[2] = {11, 2};
    const s16 xs[2] = {400, 500};
    for (s16 side = 0; side < 2; ++side) {
        WORK& w = plw[side].wu;
        w.id = side;
        w.operator_ = 0;
        w.target_adrs = &plw[side ^ 1].wu;
        w.rl_waza = side == 0;
        w.xyz[0].cal = static_cast<s32>(xs[side]) << 16;
        plw[side].player_number = chars[side];
        CP_No[side][0] = 0;
    }
}

void BM_CpuFrame(benchmark::State& state) {
    resetGameRecords();  // not the computer's records or draws an earlier benchmark left
    cpu_install_game_tables();
    placeFighters();
    Allow_a_battle_f = 1;
    pcon_dp_flag = 0;
    s64 frames = 0, pressed = 0, lever = 0;
    for (auto _ : state) {
        const u16 word = cpu_algorithm(&plw[0].wu);
        benchmark::DoNotOptimize(cpu_algorithm(&plw[1].wu));
        ++frames;
        pressed += (word & 0xFF0) != 0;
        lever += (word & 0xF) != 0;
    }
    state.counters["pressed"] = static_cast<double>(pressed) / static_cast<double>(frames);
    state.counters["lever"] = static_cast<double>(lever) / static_cast<double>(frames);
    Allow_a_battle_f = 0;
}
// About 50 s of fight frames.
BENCHMARK(BM_CpuFrame)->Unit(benchmark::kNanosecond)->Iterations(3000);

}  // namespace
