#pragma once
// Selection tables of a test's own for the computer's choices: attack
// entries 0 and reaction entries 255 (no answer) until the test writes a
// cell; install() makes them the ones the choices read.
#include <cstring>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_select.h"

struct CpuSelectionTables {
    CpuSelectionTables() { clear(); }
    CpuSelectionTables(const CpuSelectionTables&) = delete;
    CpuSelectionTables& operator=(const CpuSelectionTables&) = delete;

    void clear() {
        std::memset(active, 0, sizeof active);
        std::memset(super_art, 0, sizeof super_art);
        std::memset(passive, 255, sizeof passive);
        std::memset(passive_d, 255, sizeof passive_d);
    }
    void install() const { cpu_install_selection(&installed); }
    // Every column of a reaction row's level.
    void answer(s16 area, s16 pl, s16 row, s16 level, u8 v) {
        for (s16 c = 0; c < 16; ++c) reaction(area, pl, row, level, c) = v;
    }
    u8& reaction(s16 area, s16 pl, s16 row, s16 level, s16 column) {
        return area == 3 ? passive_d[pl][row][level][column] : passive[area][pl][row][level][column];
    }

    u8 active[4][20][8][32];
    u8 super_art[4][4][4][32];
    u8 passive[3][20][32][4][16];
    u8 passive_d[20][16][4][16];
    const CpuSelection installed = {
        {&active[0], &active[1], &active[2], &active[3]},
        {&super_art[0], &super_art[1], &super_art[2], &super_art[3]},
        {&passive[0], &passive[1], &passive[2]},
        &passive_d,
    };
};

// After a test: the game's selection tables back, no test options, and the
// output the test left unread dropped.
inline void cpu_selection_test_done() {
    cpu_install_selection(nullptr);
    hostSetTestOptions({});
    cpu_test_options_fight_start();
    hostTakeTestOutput();
}
