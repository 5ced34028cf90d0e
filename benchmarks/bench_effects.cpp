// The effect pool: one pass over a run list holding all 128 works, each of
// an empty move, for every list; and one pull with its push.
#include <benchmark/benchmark.h>

#include <cstring>

#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"

namespace {

constexpr s16 kNumber = 13;

void empty_move(WORK*) {}

void BM_EffectListPass(benchmark::State& state) {
    const s16 list = static_cast<s16>(state.range(0));
    std::memset(Debug_w, 0, sizeof Debug_w);
    effmovejptbl[kNumber] = &empty_move;
    effect_work_init();
    for (u32 i = 0; i < kEffectWorks; ++i) effect_work(pull_effect_work(list))->id = kNumber;
    for (auto _ : state) {
        move_effect_work(list);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kEffectWorks);
    effect_work_init();
    effmovejptbl = effmovejptbl_built();
}
BENCHMARK(BM_EffectListPass)->DenseRange(0, 7);

void BM_EffectPullPush(benchmark::State& state) {
    effect_work_init();
    for (auto _ : state) {
        const s16 s = pull_effect_work(4);
        benchmark::DoNotOptimize(s);
        push_effect_work(effect_work(s));
    }
    effect_work_init();
}
BENCHMARK(BM_EffectPullPush);

}  // namespace
