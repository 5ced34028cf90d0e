// One logic step of the sprite pipeline: 60 objects, each a pattern of the
// demo disc's picture groups (eight visible chips: a mark, a number, the
// four corners of a box), through the draw request, the cache, the chips and
// the frame's packet chain into drawn pixels. Warm: the cells are cached;
// cold: the cache is emptied before every step, so every cell is unpacked.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/ee_time.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/stages/bg_family.h"
#include "benchmarks/bench_paths.h"
#include "tests/fresh_boot.h"
#include "tests/neutral_families.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/PS2/ps2Draw.h"
#include "UlmSDK/ps2/flps2disp.h"

namespace {

constexpr s16 kSlot = 2;
// A pattern of a group no other code loads, numbered 100 to 159 by object.
constexpr u16 kFirstPattern = 36896 + 100;

std::vector<WORK> startWithObjects() {
    resetStandIns();
    hostSetFatalMode(HostFatalMode::Headless);
    resetGameRecords();
    hostSetDiscRoot(kBenchDisc);
    hostSetSaveDir(std::filesystem::temp_directory_path().string());
    UlmStartUp();
    neutral_families();
    init_texcash_1st();
    Init_texgrplds_work();
    load_any_texture_patnum(kFirstPattern, 2);
    make_texcash_work(kSlot);
    VX9toPS2DrawOn();
    std::vector<WORK> works(60);
    for (s32 i = 0; i < 60; ++i) {
        WORK& wk = works[static_cast<size_t>(i)];
        wk.disp_flag = 1;
        wk.cg_number = static_cast<u16>(kFirstPattern + i);
        wk.my_mts = kSlot;
        wk.my_col_code = 3;
        wk.position_x = static_cast<s16>(24 + (i % 10) * 34);
        wk.position_y = static_cast<s16>(200 - (i / 10) * 34);
        wk.position_z = static_cast<s16>(10 + i);
    }
    return works;
}

void logicStep(std::vector<WORK>& works) {
    init_texcash_before_process();
    seqsBeforeProcess();
    for (WORK& wk : works) sort_push_request(&wk);
    seqsAfterProcess();
    texture_cash_update();
    VX9toPS2Draw();
    flFlip(0);
}

void BM_SpriteStepWarm(benchmark::State& state) {
    std::vector<WORK> works = startWithObjects();
    logicStep(works);
    for (auto _ : state) logicStep(works);
    state.counters["chips"] = seqs_w.sprTotal;
}
BENCHMARK(BM_SpriteStepWarm)->Unit(benchmark::kMillisecond);

void BM_SpriteStepCold(benchmark::State& state) {
    std::vector<WORK> works = startWithObjects();
    for (auto _ : state) {
        purge_texcash_work(kSlot);
        make_texcash_work(kSlot);
        logicStep(works);
    }
    state.counters["chips"] = seqs_w.sprTotal;
}
BENCHMARK(BM_SpriteStepCold)->Unit(benchmark::kMillisecond);

}  // namespace
