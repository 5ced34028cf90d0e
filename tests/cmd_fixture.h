#pragma once
// A fighter record built by hand (side, character, facing, height) fed one
// input word a frame through the command input, from the boot's state.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/rules/cmd_input.h"
#include "Source/Game/rules/cmd_tables.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/defense.h"
#include "fresh_boot.h"

// Lever words as a fighter facing -x reads them, where the absolute word
// is already facing-relative: 0x4 forward, 0x8 back.
constexpr u16 U = 0x1, D = 0x2, F = 0x4, B = 0x8;
constexpr u16 DF = D | F, DB = D | B, UF = U | F, UB = U | B;
constexpr u16 LP = 0x10, MP = 0x20, HP = 0x40, LK = 0x100, MK = 0x200, HK = 0x400;

inline void resetCommandInput() {
    std::memset(static_cast<void*>(plw), 0, sizeof plw);
    clearCommandInput();
    cmd_sel[0] = cmd_sel[1] = 0;
    omop_b_block_ix[0] = omop_b_block_ix[1] = 0;
    omop_r_block_ix[0] = omop_r_block_ix[1] = 0;
}

class CommandInput : public ::testing::Test {
protected:
    void SetUp() override {
        resetCommandInput();
        // The default rule set's parry options: index 1 adds nothing.
        omop_b_block_ix[0] = omop_b_block_ix[1] = 1;
        omop_r_block_ix[0] = omop_r_block_ix[1] = 1;
    }
    void TearDown() override { resetCommandInput(); }

    // The side's fighter of character `ch`, its slots set up as at a round
    // build; rl is both facing bytes.
    static PLW& fighter(s16 ch, s8 rl = 0, s16 height = 0, s16 side = 0) {
        PLW& p = plw[side];
        p.wu.id = side;
        p.wu.work_id = 1;
        p.wu.rl_flag = p.wu.rl_waza = rl;
        xy_set_pos(p.wu.xyz[1], height);
        p.player_number = ch;
        cmd_init(&p.wu);
        return p;
    }
    // One frame: the word stored as the fighter frame stores it, then the
    // recogniser (or the bookkeeping alone).
    static void frame(u16 word, s16 side = 0, bool frozen = false) {
        wcp[side].sw_lvbt = word;
        if (frozen) key_thru(&plw[side].wu);
        else waza_check(&plw[side].wu);
    }
    // The slot's flag after each frame of `words`.
    static std::vector<s16> flags(s16 slot, const std::vector<u16>& words, s16 side = 0) {
        std::vector<s16> out;
        for (u16 w : words) {
            frame(w, side);
            out.push_back(wcp[side].waza_flag[slot]);
        }
        return out;
    }
    // `n` frames of `word`.
    static std::vector<u16> hold(u16 word, int n) { return std::vector<u16>(static_cast<size_t>(n), word); }
    static std::vector<u16> cat(std::initializer_list<std::vector<u16>> parts) {
        std::vector<u16> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
};

// Two runs of slot flags, one after the other.
inline std::vector<s16> cat_flags(std::vector<s16> a, const std::vector<s16>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
