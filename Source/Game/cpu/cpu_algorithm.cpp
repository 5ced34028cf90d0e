/*
 * Produces the computer opponent's pad word and keeps the per-side history that goes with it.
 * cpu_algorithm wraps CPU_Sub, which clears Lever_Buff, lets Main_Program run, filters the word,
 * and only then updates the charge counters and lever history, so both record the word really
 * sent. State lives in global arrays indexed by the low bit of the work's id. During replay
 * recording the word is also written to the side's pad global.
 */
#include "Source/Game/cpu/cpu_algorithm.h"

#include <cstdio>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/rules/rules.h"
#include "UlmSDK/ps2/flps2debug.h"

namespace {

// The cpu-log test option: a line per computer side on a fight's first
// frame and whenever its mode, pattern, step, phase or word changed.
struct CpuLogSide {
    // False until the side's first line, which is therefore printed even if all its values are 0.
    bool seen;
    u8 mode[4];
    u16 pattern;
    u8 step, phase;
    u16 word;
};
struct CpuTestOptions {
    bool log = false;
    bool idle = false;
    CpuLogSide side[2] = {};
} g_options;

void cpu_log(WORK* wk, u16 word) {
    const s16 id = wk->id & 1;
    CpuLogSide& s = g_options.side[id];
    const bool same = s.seen && s.mode[0] == CP_No[id][0] && s.mode[1] == CP_No[id][1] &&
                      s.mode[2] == CP_No[id][2] && s.mode[3] == CP_No[id][3] && s.pattern == Pattern_Index[id] &&
                      s.step == CP_Index[id][0] && s.phase == CP_Index[id][1] && s.word == word;
    if (same) return;
    s = CpuLogSide{true, {CP_No[id][0], CP_No[id][1], CP_No[id][2], CP_No[id][3]}, Pattern_Index[id],
                   CP_Index[id][0], CP_Index[id][1], word};
    char line[120];
    std::snprintf(line, sizeof line, "cpu %u side %d mode %d.%d.%d.%d pattern %u step %u phase %u word 0x%04x",
                  fight_frames(), id, s.mode[0], s.mode[1], s.mode[2], s.mode[3], s.pattern, s.step, s.phase, word);
    hostTestOutput(line);
}

}  // namespace

void cpu_test_options_fight_start() {
    // Replacing the whole struct also clears `seen`, so each fight logs its first frame again.
    g_options = CpuTestOptions{};
    g_options.log = hostTestOption("cpu-log").has_value();
    g_options.idle = hostTestOption("cpu-idle").has_value();
}

bool cpu_log_on() { return g_options.log; }

u16 cpu_algorithm(WORK* wk) {
    // The runs made before the computer moved keep their idle opponent.
    if (g_options.idle) return 0;
    const s16 id = wk->id & 1;
    const u16 word = CPU_Sub(wk) & 0xFFFF;
    if (Play_Mode == 1 && Replay_Status[id] != 99) {
        (id == 0 ? p1sw_0 : p2sw_0) = word;
        // Set whatever the lag; only the status check below waits for CPU_Time_Lag to reach 0.
        CPU_Rec[id] = 1;
        if (CPU_Time_Lag[id] == 0) {
            if (Debug_w[33]) {
                flPrintColor(0xFFFFFFFF);
                flPrintL(16, 9, "CPU REC!");
            }
            Check_Replay_Status(id, 1);
        }
    }
    if (g_options.log) cpu_log(wk, word);
    return word;
}

u16 CPU_Sub(WORK* wk) {
    // Leaves before touching anything, so charges and history stand still rather than reset.
    if (Allow_a_battle_f == 0 || pcon_dp_flag == 1) return 0;
    const s16 id = wk->id & 1;
    Lever_Buff[id] = 0;
    Lie_Flag[id] = wk->target_adrs->pat_status == 38;
    // Saved before Main_Program runs, so it holds the pattern the previous frame ended with.
    Last_Pattern_Index[id] = static_cast<s16>(Pattern_Index[id]);
    Main_Program(wk);
    Lever_Buff[id] = check_illegal_lever_data(Lever_Buff[id]);
    Check_Store_Lv(wk);
    Shift_Resume_Lv(wk);
    return Lever_Buff[id];
}

NextBeFreeCalls next_be_free_calls;

void Next_Be_Free(WORK* wk) {
    ++next_be_free_calls.count;
    next_be_free_calls.wk = wk;
    const s16 id = wk->id & 1;
    CP_No[id][0] = 1;
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    // Keeps the held lever in this frame's word, so ending a step doesn't release it. CP_Index and
    // Pattern_Index stay as they were.
    Lever_Buff[id] = Lever_LR[id];
}

void Check_At_Count(WORK* wk) {
    const s16 id = wk->id & 1;
    // A latch that counts an attack once: a flag up for 12 frames adds 1 to Attack_Counter, and
    // the flag must drop before the next one counts.
    if (Attack_Count_No0[id]) {
        if (Attack_Flag[id] == 0) Attack_Count_No0[id] = 0;
    } else if (Attack_Flag[id]) {
        const u8 kind = wk->target_adrs->kind_of_waza;
        ++Attack_Counter[id];
        Attack_Count_No0[id] = 1;
        Type_of_Attack[id] = kind;
        Attack_Count_Buff[id][Attack_Count_Index[id] & 3] = kind;
        Attack_Count_Index[id] = (Attack_Count_Index[id] + 1) & 3;
    }
    if (Attack_Flag[id] == 0) {
        // After 120 quiet frames the buffer is refilled with four different values, so no kind
        // looks repeated. The u8 timer then wraps to 255, and the refill recurs every 256 quiet
        // frames.
        if (--Reset_Timer[id] == 0) {
            for (u8 k = 0; k < 4; ++k) Attack_Count_Buff[id][k] = k;
        }
    } else {
        Reset_Timer[id] = 120;
    }
}

void Store_LR_Sub(WORK* wk) {
    const s16 id = wk->id & 1;
    const u16 toward = wk->rl_waza ? 8 : 4;
    // Swaps the two side bits: 8 gives 4 and 4 gives 8.
    const u16 away = toward ^ 12;
    const u16 word = Lever_Buff[id];
    // A counter stops at its top: wrapping would lose a charge.
    auto up = [](u16& n) {
        if (n != 0xFFFF) ++n;
    };
    if (word & toward) {
        up(Lever_Store[id][1]);
        Lever_Store[id][2] = 0;
    }
    if (word & away) {
        Lever_Store[id][1] = 0;
        up(Lever_Store[id][2]);
    }
}

void Check_Store_Lv(WORK* wk) {
    const s16 id = wk->id & 1;
    auto down = [id] {
        if (Lever_Store[id][0] != 0xFFFF) ++Lever_Store[id][0];
    };
    // Sideways alone keeps the down count, and down alone keeps the side counts; neutral or any up
    // clears all three. With rl_waza 1, 40 frames of 6 give down 40 and away 40; one frame of 8
    // then leaves down 40, toward 1, away 0.
    switch (Lever_Buff[id] & 15) {
    case 8:
    case 4: Store_LR_Sub(wk); break;
    case 10:
    case 6:
        Store_LR_Sub(wk);
        down();
        break;
    case 2: down(); break;
    default: Lever_Store[id][0] = Lever_Store[id][1] = Lever_Store[id][2] = 0; break;
    }
}

void Shift_Resume_Lv(WORK* wk) {
    const s16 id = wk->id & 1;
    // Runs from the oldest entry so that none is overwritten before it has been copied.
    for (int k = 19; k > 0; --k) Resume_Lever[id][k] = Resume_Lever[id][k - 1];
    Resume_Lever[id][0] = Lever_Buff[id];
}
