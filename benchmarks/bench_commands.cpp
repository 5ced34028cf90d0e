// The command input's frame: both fighters' lever bookkeeping and command
// slots (waza_check), each with character 14's table, the one with the
// most used slots, under a scripted input that keeps the slots busy:
// dashes, parry taps, quarter and half circles, charges, rotations and
// mashed buttons, the two sides a few frames apart. One iteration is one
// fight frame of both fighters.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/rules/cmd_input.h"
#include "Source/Game/rules/cmd_work.h"

namespace {

constexpr u16 U = 0x1, D = 0x2, L = 0x4, R = 0x8, P = 0x10, K = 0x100;

// Absolute words, one a frame, for a fighter facing +x (right is forward).
std::vector<u16> script() {
    std::vector<u16> s;
    auto hold = [&](u16 w, int n) { s.insert(s.end(), static_cast<size_t>(n), w); };
    for (u16 w : {R, u16{0}, R, u16{0}, L, u16{0}, L, u16{0}}) hold(w, 2);  // dashes
    hold(0, 2);
    hold(R, 1);  // parry taps
    hold(0, 3);
    hold(D, 1);
    hold(0, 3);
    for (u16 w : {D, u16(D | R), R, u16(R | P)}) hold(w, 2);  // quarter circle
    hold(0, 2);
    for (u16 w : {L, u16(D | L), D, u16(D | R), u16(R | K)}) hold(w, 2);  // half circle
    hold(u16(D | L), 45);  // charges
    hold(u16(U | R | P), 2);
    hold(L, 45);
    hold(u16(R | K), 2);
    for (u16 w : {U, L, D, R, U, L, D, R}) hold(w, 3);  // rotations
    for (int i = 0; i < 8; ++i) {  // mashing
        hold(P, 1);
        hold(0, 1);
        hold(K, 1);
        hold(0, 1);
    }
    hold(0, 10);
    return s;
}

void BM_WazaCheckBothFighters(benchmark::State& state) {
    std::memset(static_cast<void*>(plw), 0, sizeof plw);
    std::memset(static_cast<void*>(wcp), 0, sizeof wcp);
    std::memset(static_cast<void*>(t_pl_lvr), 0, sizeof t_pl_lvr);
    std::memset(static_cast<void*>(waza_work), 0, sizeof waza_work);
    cmd_sel[0] = cmd_sel[1] = 1;
    omop_b_block_ix[0] = omop_b_block_ix[1] = 1;
    for (s16 side = 0; side < 2; ++side) {
        PLW& p = plw[side];
        p.wu.id = side;
        p.wu.work_id = 1;
        p.wu.rl_flag = p.wu.rl_waza = static_cast<s8>(side == 0 ? 1 : 0);
        p.player_number = 14;
        cmd_init(&p.wu);
    }
    const std::vector<u16> words = script();
    const size_t n = words.size();
    // The second side plays the same script seven frames behind, facing -x.
    auto frame = [&](size_t t) {
        const u16 w1 = words[(t + n - 7) % n];
        wcp[0].sw_lvbt = words[t % n];
        waza_check(&plw[0].wu);
        wcp[1].sw_lvbt = static_cast<u16>((w1 & ~0xC) | ((w1 & 0x4) << 1) | ((w1 & 0x8) >> 1));
        waza_check(&plw[1].wu);
    };
    // One untimed pass: the commands the script raises.
    s64 rises = 0;
    for (size_t t = 0; t < n; ++t) {
        s16 before[kCommandSlots];
        std::memcpy(before, wcp[0].waza_flag, sizeof before);
        frame(t);
        for (s32 s = 0; s < kCommandSlots; ++s) rises += wcp[0].waza_flag[s] > 0 && wcp[0].waza_flag[s] > before[s];
    }
    size_t t = 0;
    for (auto _ : state) {
        frame(t++);
        benchmark::ClobberMemory();
    }
    state.counters["script_frames"] = static_cast<double>(n);
    state.counters["side0_rises_per_pass"] = static_cast<double>(rises);
}
BENCHMARK(BM_WazaCheckBothFighters);

}  // namespace
