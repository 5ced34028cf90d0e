#pragma once
// A started game over the demo disc's archive, with the sprite pipeline's
// logic step (cache step, chip list, the test's requests, chip drawing,
// cache ageing) run by a task, texture groups built by the test, and the
// drawn picture read back.
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Host/gs/gs_probe.h"
#include "Host/kernel/ee_memory.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/PS2/ps2Draw.h"
#include "demo_disc.h"
#include "loop_fixture.h"
#include "neutral_families.h"

namespace sprite_fixture {

inline u8 cellWh(s32 w, s32 h, s32 s) { return static_cast<u8>((w / 8) << 5 | (h / 8) << 2 | s); }

// Packed texels: one literal, then long copies at distance 1 up to n.
inline std::vector<u8> solidTexels(u8 texel, s32 n) {
    std::vector<u8> d{texel};
    for (s32 done = 1; done < n; done += 65) d.insert(d.end(), {0x80, 0x3F});
    return d;
}

// A 16 x 16 (s 1) or 32 x 32 (s 3) cell of one texel value.
inline std::vector<u8> solidCell(u8 texel, s32 side) {
    std::vector<u8> c{cellWh(side, side, side == 32 ? 3 : 1)};
    const std::vector<u8> t = solidTexels(texel, side * side);
    c.insert(c.end(), t.begin(), t.end());
    return c;
}

struct Chip {
    s16 x, y;
    u16 attr, code;
};

// A texture-group file: one chip list per pattern of the group (an empty
// list unless given), the texture table and its cells.
struct GroupFile {
    u32 patterns = 1;
    std::map<u32, std::vector<Chip>> lists;  // by pattern index in the group
    std::vector<std::vector<u8>> cells;      // wh then the packed texels

    std::vector<u8> bytes(u32* to_tex) const {
        std::vector<u8> out(patterns * 4);
        auto put16 = [&](size_t at, u16 v) {
            out[at] = static_cast<u8>(v);
            out[at + 1] = static_cast<u8>(v >> 8);
        };
        auto put32 = [&](size_t at, u32 v) {
            put16(at, static_cast<u16>(v));
            put16(at + 2, static_cast<u16>(v >> 16));
        };
        // Records in pattern order, so the first one starts right after the
        // table: its offset / 4 is the pattern count.
        static const std::vector<Chip> kNone;
        for (u32 p = 0; p < patterns; ++p) {
            auto it = lists.find(p);
            const std::vector<Chip>& chips = it == lists.end() ? kNone : it->second;
            const size_t at = out.size();
            put32(p * 4, static_cast<u32>(at));
            out.resize(at + ((2 + chips.size() * 8 + 3) & ~size_t{3}));
            put16(at, static_cast<u16>(chips.size()));
            for (size_t i = 0; i < chips.size(); ++i) {
                const Chip& c = chips[i];
                put16(at + 2 + i * 8, static_cast<u16>(c.x));
                put16(at + 4 + i * 8, static_cast<u16>(c.y));
                put16(at + 6 + i * 8, c.attr);
                put16(at + 8 + i * 8, c.code);
            }
        }
        const size_t tex = out.size();
        *to_tex = static_cast<u32>(tex);
        out.resize(tex + cells.size() * 4);
        for (size_t c = 0; c < cells.size(); ++c) {
            put32(tex + c * 4, static_cast<u32>(out.size() - tex));
            out.insert(out.end(), cells[c].begin(), cells[c].end());
        }
        out.resize((out.size() + 3) & ~size_t{3});
        return out;
    }
};

// The group holding pattern cg and the number of patterns it owns.
inline u16 groupOf(u16 cg) { return obj_group_table[cg]; }
inline u32 patternsOf(u16 group) {
    const u16 first = texgrpdat[group].num_of_1st;
    u32 n = 0;
    while (first + n < kSpritePatterns && obj_group_table[first + n] == group) ++n;
    return n;
}

inline std::string readLog(const std::filesystem::path& save) {
    std::ifstream in(save / "ulmout.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace sprite_fixture

class SpriteTest : public LoopTest {
public:
    SpriteTest() { reads_pixels_ = true; }

protected:
    // The requests of the next logic step; empty steps draw nothing.
    static inline std::function<void()> requests;
    // The chips the last step stored, before they were drawn.
    static inline std::vector<seqsSprite> stepChips;

    static void stepTask(_TASK*) {
        VX9toPS2DrawOn();
        setBackGroundColor(0xFF000000);
        if (!requests) return;
        init_texcash_before_process();
        seqsBeforeProcess();
        requests();
        stepChips.assign(seqs_w.chip, seqs_w.chip + seqs_w.sprTotal);
        seqsAfterProcess();
        texture_cash_update();
    }

    void prepareDisc() override { writeBootArchive(disc(), files_); }
    // A test may change the archive's files before start-up.
    virtual void alterDisc(std::vector<std::vector<u8>>&) {}

    void SetUp() override {
        files_ = demoDiscFiles();
        alterDisc(files_);
        LoopTest::SetUp();
        Init_Load_Request_Queue_1st();
        Init_texgrplds_work();
        neutral_families();
        init_texcash_1st();
        Game_timer = 0;
        judge_flag = 0;
        No_Trans = 0;
        base_y_pos = 0;
        requests = nullptr;
        stepChips.clear();
        cpReadyTask(2, stepTask);
        runIdle(2);
    }
    void TearDown() override {
        requests = nullptr;
        LoopTest::TearDown();
    }

    // Loads the disc's group of pattern cg into a key of that kind.
    void loadGroup(u16 cg, u8 kind = 2) { load_any_texture_patnum(cg, kind); }

    // Installs a group file of the test's own as the group of pattern cg.
    void installGroup(u16 cg, sprite_fixture::GroupFile file) {
        const u16 group = sprite_fixture::groupOf(cg);
        ASSERT_NE(group, 0);
        if (file.patterns <= 1) file.patterns = sprite_fixture::patternsOf(group);
        u32 to_tex = 0;
        const std::vector<u8> bytes = file.bytes(&to_tex);
        TEXGRP_LDS& lds = texgrplds[group];
        if (lds.ok) purge_texture_group(group);
        const s16 key = Pull_ramcnt_key(static_cast<u32>(bytes.size()), 2, static_cast<u8>(group), 0);
        std::memcpy(Get_ramcnt_address(key), bytes.data(), bytes.size());
        Set_size_data_ramcnt_key(key, static_cast<u32>(bytes.size()));
        lds.key = key;
        lds.trans_table = eePhys(Get_ramcnt_address(key));
        lds.texture_table = lds.trans_table + to_tex;
        lds.ok = 1;
    }

    // A shown object drawing pattern cg through slot mts at (x, y), priority z.
    static WORK work(u16 cg, s16 mts, s16 x, s16 y, s16 z) {
        WORK wk{};
        wk.disp_flag = 1;
        wk.cg_number = cg;
        wk.my_mts = mts;
        wk.position_x = x;
        wk.position_y = y;
        wk.position_z = z;
        return wk;
    }

    // Colour i of DC ghost palette p (0..15) and of colour-RAM palette p.
    static void setDcColour(s32 p, s32 i, u16 colour) { njSetPaletteData(p * 64 + i, 1, &colour); }
    static void setRamColour(s32 p, s32 i, u16 colour) {
        ColorRAM[p][i] = colour;
        palUpdateGhostVX9(p, 1);
    }

    // Runs one frame whose logic step makes the given requests.
    void step(std::function<void()> r) {
        requests = std::move(r);
        runIdle(1);
        requests = nullptr;
    }
    // The drawn picture at a pixel of the 384 x 224 game picture (RGB),
    // once the frame built last is on display.
    u32 pixel(s32 x, s32 y) {
        runIdle(1);
        return shownPixel(x, y);
    }
    // The pixel as shown now, without running a frame.
    static u32 shownPixel(s32 x, s32 y) {
        std::vector<u32> shown;
        hostGsShownPicture(&shown);
        return shown[static_cast<size_t>(y * 2) * 512 + static_cast<size_t>(x * 4 / 3)] & 0xFFFFFF;
    }
    std::string log() const { return sprite_fixture::readLog(save()); }

    std::vector<std::vector<u8>> files_;
};
