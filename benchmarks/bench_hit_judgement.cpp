// One hit judgement of a full queue: 31 works, objects of both sides with
// four attack boxes and four body boxes each, judged by the attack pass.
// `BM_HitJudgementMissing` places them so that nothing meets; in
// `BM_HitJudgementHits` the works stand in pairs and the second of each
// pair is struck, by the first. The counter "struck" tells how many were. One iteration queues the works, judges and clears the queue.
#include <benchmark/benchmark.h>

#include <array>

#include "Source/Game/effects/eff_work.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/hit_overlap.h"
#include "tests/hit_boxes.h"

namespace {

struct Queue {
    std::array<EFF_WORK, kHitQueueLimit> works{};
    std::array<HitBoxes, kHitQueueLimit> boxes{};

    // Work i belongs to side i & 1 at x; `reach` puts its attack boxes
    // that far towards +x.
    void place(s32 i, s16 x, s16 reach) {
        EFF_WORK& e = works[static_cast<size_t>(i)];
        HitBoxes& b = boxes[static_cast<size_t>(i)];
        WORK& w = e.wu;
        w.work_id = 4;
        w.id = 13;
        e.master_id = static_cast<s16>(i & 1);
        attachBoxes(w, b, x, 0);
        for (s32 k = 0; k < 4; ++k) setBox(b.bod[k], -10, 20, static_cast<s16>(k * 20), 20);
        w.cg_ja.atix = 1;
        w.vs_id = 4;
        for (s32 k = 0; k < 4; ++k) setBox(b.att[k], static_cast<s16>(reach + k * 4), 8, static_cast<s16>(k * 20), 10);
    }
    // The defenders struck.
    s32 judge() {
        for (EFF_WORK& e : works) {
            e.wu.att_hit_ok = 1;
            hit_push_request(&e.wu);
        }
        attack_hit_check();
        s32 struck = 0;
        for (s32 i = 0; i < kHitQueueLimit; ++i) struck += hs[i].flag & 1;
        clear_hit_queue();
        return struck;
    }
};

void BM_HitJudgementMissing(benchmark::State& state) {
    clear_hit_queue();
    Queue q;
    // 200 pixels apart, attacks reaching 30: no box meets another.
    for (s32 i = 0; i < kHitQueueLimit; ++i) q.place(i, static_cast<s16>(i * 200 - 3000), 30);
    s32 struck = 0;
    for (auto _ : state) benchmark::DoNotOptimize(struck = q.judge());
    state.counters["struck"] = struck;
}
BENCHMARK(BM_HitJudgementMissing);

void BM_HitJudgementHits(benchmark::State& state) {
    clear_hit_queue();
    Queue q;
    // Pairs 40 pixels apart, sides alternating: the first of each pair
    // reaches the second's bodies (the second reaches nothing), and the
    // pairs lie 300 apart.
    for (s32 i = 0; i < kHitQueueLimit; ++i) {
        const s16 x = static_cast<s16>((i / 2) * 300 + (i % 2) * 40 - 2400);
        q.place(i, x, (i % 2) ? -200 : 20);
    }
    s32 struck = 0;
    for (auto _ : state) benchmark::DoNotOptimize(struck = q.judge());
    state.counters["struck"] = struck;
}
BENCHMARK(BM_HitJudgementHits);

}  // namespace
