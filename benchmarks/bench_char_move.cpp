// The animation engine's frame step: 64 object works, each playing one of
// three 4-word scripts that mix short frames with a counted loop, register
// arithmetic, register conditions and jumps between animations. One
// iteration advances all 64 works by a frame; per_call is the time of
// one char_move.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_memory.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_work.h"
#include "tools/disc/charset_builder.h"

namespace {

constexpr u32 kSlot = 11;
constexpr int kWorks = 64;

constexpr const char* kScripts = R"(table 0
anim loop 4
frame ctr=2 cg=1
cmd comm_for 0 0 3
frame ctr=1 cg=2
frame ctr=1 cg=3
cmd comm_nex
cmd comm_end 0 0 1
anim count 4
label top
frame ctr=1 cg=4
cmd comm_wadd 0 1 0x7FFF
cmd comm_wcgt 0 5 reset
frame ctr=2 cg=5
cmd comm_end 0 0 top
label reset
cmd comm_wset 0 0 0
cmd comm_jmp 0 2 1
anim toggle 4
frame ctr=3 cg=6
cmd comm_wceq 1 0 skip
frame ctr=1 cg=7
label skip
cmd comm_wadd 1 1 1
cmd comm_wclt 1 1 last
frame ctr=2 cg=8
label last
frame ctr=1 cg=9
cmd comm_jmp 0 1 1
)";

void BM_CharMove64(benchmark::State& state) {
    eeMemoryReset();
    hostSetSaveDir(std::filesystem::temp_directory_path().string());
    disc::CharsetBuild b;
    std::string error;
    if (!disc::buildCharset(kScripts, 0, &b, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    u8* set = static_cast<u8*>(eeMalloc(b.bytes.size()));
    std::memcpy(set, b.bytes.data(), b.bytes.size());
    if (!charset_install(set, static_cast<u32>(b.bytes.size()), kSlot)) {
        state.SkipWithError("the scripts' set was refused");
        return;
    }
    std::vector<EFF_WORK> works(kWorks);
    for (int i = 0; i < kWorks; ++i) {
        WORK& wk = works[static_cast<size_t>(i)].wu;
        wk.work_id = 16;
        wk.rl_flag = 1;
        wk.charset_id = static_cast<u8>(kSlot);
        set_char_base_data(&wk);
        set_char_move_init(&wk, 0, static_cast<s16>(i % 3));
        // Each work at its own phase of its script.
        for (int f = 0; f < i; ++f) char_move(&wk);
    }
    for (auto _ : state)
        for (EFF_WORK& w : works) char_move(&w.wu);
    for (const EFF_WORK& w : works)
        if (w.wu.cg_stopped) state.SkipWithError("a script stopped");
    state.SetItemsProcessed(state.iterations() * kWorks);
    state.counters["per_call"] =
        benchmark::Counter(kWorks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    eeFree(set);
}
BENCHMARK(BM_CharMove64);

}  // namespace
