#pragma once
// A fighter on a demo character's set as the disc holds it: the set of the
// character's main group, checked and installed in its slot by the game.
#include <cstring>
#include <string>
#include <vector>

#include "Source/Game/anim/charset_check.h"
#include "Source/Game/fighters/attack_tables.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/resources/texgroup.h"
#include "anim_fixture.h"
#include "demo_disc.h"

// The demo characters whose sets play the shared states.
inline constexpr s16 kStandIn[] = {11, 2};

// The five selection tables the normal attacks are chosen from.
inline const PLW_ATTACK_SELECT (*const kNormals[5])[6][3] = {_asstbl_lv_0010, _asstbl_lv_1010, _asstbl_lv_2010,
                                                              _asstbl_lv_3010, _asstbl_lv_4010};

// Character c's set: its bytes from the header to the file's end.
inline std::vector<u8> setOnDisc(s16 c) {
    const TEXGRP_DATA& d = texgrpdat[c + 1];
    const std::vector<u8>& f = demoDiscFiles()[d.apfn];
    return {f.begin() + d.to_chd, f.end()};
}

class DemoFighterTest : public AnimTest {
protected:
    // Character c's set installed in its slot: fighter `side` on it.
    PLW* onDisc(s16 c, s16 side = 0) {
        const std::vector<u8> set = setOnDisc(c);
        u8* p = static_cast<u8*>(eeMalloc(static_cast<u32>(set.size())));
        std::memcpy(p, set.data(), set.size());
        blocks_.push_back(p);
        const u32 slot = static_cast<u32>(plid_data[c]);
        EXPECT_TRUE(charset_install(p, static_cast<u32>(set.size()), slot)) << "character " << c;
        return fighter(side, slot);
    }
};

// What the hit judgement would miss on the frame shown: "" when it has
// head boxes 0 and 1 over trunk boxes 2 and 3, a push box, a caught box
// and, with attack boxes, boxes 0 and 1.
inline std::string missingBoxes(const WORK* wk) {
    if (wk->cg_hit_ix == 0) return "no box-set row";
    const WORK_BOX4& b = *wk->h_bod;
    for (int k = 0; k < 4; ++k)
        if (b[k][1] == 0) return "no body box " + std::to_string(k);
    if (b[1][2] < b[2][2] + b[2][3] || b[2][2] < b[3][2] + b[3][3]) return "body boxes out of order";
    if (wk->h_hos[0][1] == 0) return "no push box";
    if (wk->h_cau[0][1] == 0) return "no caught box";
    if (wk->cg_ja.atix && (wk->h_att[0][0][1] == 0 || wk->h_att[0][1][1] == 0)) return "attack box 0 or 1 missing";
    return "";
}

// One airborne frame as the states play it: move, accelerate, animate; at
// the floor the height becomes 0 and the script takes its landing
// register. True on the landing.
inline bool flyOneFrame(WORK* wk) {
    add_mvxy_speed(wk);
    cal_mvxy_speed(wk);
    char_move(wk);
    if (xy_pos(wk->xyz[1]) + wk->cg_jphos >= 1) return false;
    std::memset(&wk->xyz[1], 0, sizeof wk->xyz[1]);
    char_move_cmja(wk);
    return true;
}
