// The projectile rows and built-in set A, written together by the disc
// tools: the rows follow the kind map and name what the set holds, the set
// plays as each kind reads it, and its frames show the projectiles'
// pictures in the resident group.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Source/Game/anim/charset_check.h"
#include "Source/Game/resources/texgroup.h"
#include "demo_disc.h"
#include "projectile_fixture.h"
#include "tools/disc/projectile_set.h"

namespace {

u8 kindOfRow(u32 r) {
    static const struct {
        u32 last;
        u8 kind;
    } kMap[] = {{14, 0},   {15, 6},   {19, 0},   {23, 1},   {35, 2},   {43, 0},   {47, 9},   {51, 3},   {52, 0},
                {56, 9},   {74, 3},   {80, 0},   {81, 4},   {82, 3},   {85, 0},   {86, 16},  {103, 5},  {109, 0},
                {113, 8},  {121, 0},  {122, 6},  {126, 7},  {132, 0},  {134, 3},  {138, 0},  {142, 8},  {154, 0},
                {158, 10}, {159, 11}, {167, 0},  {197, 1},  {201, 0},  {202, 12}, {206, 0},  {207, 12}, {211, 0},
                {212, 13}, {221, 14}, {222, 10}, {225, 13}, {226, 1},  {239, 15}, {242, 0}};
    for (const auto& m : kMap)
        if (r <= m.last) return m.kind;
    return 255;
}

// What an animation shows over its first `frames` frames.
struct PlayedProjectile {
    bool ends = false;       // reaches 255
    bool boxed = true;       // every frame before the end has boxes and an attack box
    bool unboxed = true;     // no frame has boxes
    std::set<u8> types;
    std::set<s16> attacks;   // attack rows
    std::set<u16> patterns;
    u32 records = 0;
    bool renews = false;  // starts an attack anew (a new attack number)
};

class ProjectileData : public ProjectileTest {
protected:
    PlayedProjectile play(s16 anim, s32 frames = 200) {
        WORK* wk = object(11);
        wk->work_id = 4;  // a projectile's frames activate their boxes
        PlayedProjectile p;
        p.records = anim_records(wk, 0, anim);
        const u16 number = wk->attack_num;
        set_char_move_init(wk, 0, anim);
        for (s32 f = 0; f < frames && !p.ends; ++f) {
            p.renews = p.renews || wk->attack_num != number;
            p.types.insert(wk->cg_type);
            if (wk->cg_type == 255) {
                p.ends = true;
                break;
            }
            p.boxed = p.boxed && wk->cg_hit_ix != 0 && wk->cg_ja.atix != 0;
            p.unboxed = p.unboxed && wk->cg_hit_ix == 0;
            if (wk->cg_att_ix) p.attacks.insert(wk->cg_att_ix);
            p.patterns.insert(wk->cg_number);
            char_move(wk);
        }
        EXPECT_EQ(wk->cg_stopped, 0) << "animation " << anim;
        return p;
    }
};

TEST_F(ProjectileData, TheRowsFollowTheKindMapAndKeepThePinnedRows) {
    u32 twos = 0;
    for (u32 r = 0; r < kTamaRows; ++r) {
        SCOPED_TRACE(r);
        const TAMA_DATA& t = tama_data[r];
        EXPECT_EQ(t.kind_of_tama, kindOfRow(r));
        EXPECT_TRUE(t.my_wkid == 4 || t.my_wkid == 2);
        if (t.my_wkid == 2) {
            ++twos;
            EXPECT_TRUE(t.kind_of_tama == 2 || t.kind_of_tama == 3 || t.kind_of_tama == 13);
        }
        EXPECT_LT(t.data00, disc::kProjectileMotionRows);
        EXPECT_LT(t.col_1p, 36);
        EXPECT_LT(t.col_2p, 36);
        // Row 81 names shadow row 6, past the table, as the game's data does.
        if (r != 81) EXPECT_LT(t.kage_index, 6);
        for (u8 a : {t.chix, t.ernm, t.erht, t.erdf, t.erex}) EXPECT_LT(a, disc::kProjectileAnimations);
        EXPECT_TRUE(t.koa == 4 || t.koa == 16 || t.koa == 128);
        EXPECT_EQ(t.kz_blocking, 0);
        if (r >= 168 && r <= 197) EXPECT_EQ(t.hos_x, -64 - 8 * static_cast<s32>(r - 168));
        if (r <= 15) EXPECT_LE(std::abs(t.hos_y - 66), 4);
        // The kinds' own fields: the rocks' five frame counts; a homing
        // shot's start direction forward (it would stop steering at once
        // otherwise); a placed or carried object's life.
        if (t.kind_of_tama == 2)
            for (s32 frames : {s32{t.data00}, s32{t.data01}, s32{t.hos_x}, s32{t.hos_y}, s32{t.life_time}})
                EXPECT_GT(frames, 0);
        if (t.kind_of_tama == 6) EXPECT_TRUE(t.data01 > 0 && t.data01 < 128);
        if (t.kind_of_tama == 15) EXPECT_GT(t.life_time, 0);
    }
    EXPECT_EQ(twos, 22u);
    const struct {
        u32 row;
        TAMA_DATA t;
    } pinned[] = {
        {0, {4, 29, 0, 16, 0, 1, 0, 1, 2, 3, 4, 11, 12, 0, 0, 1, 384, 999, -64, 66, 0, 0}},
        {3, {4, 29, 0, 16, 0, 3, 74, 75, 76, 77, 78, 17, 18, 3, 0, 1, 640, 999, -64, 66, 0, 0}},
        {12, {4, 30, 0, 16, 0, 4, 27, 28, 29, 30, 31, 2, 3, 12, 0, 1, 384, 120, -104, 66, 0, 0}},
        {20, {4, 0, 0, 16, 1, 0, 10, 11, 12, 13, 14, 6, 7, 59, 0, 1, 128, 0, -16, 0, 0, 0}},
        {81, {4, 0, 0, 4, 4, 6, 74, 74, 74, 74, 74, 8, 9, 60, 0, 1, 256, 999, -18, 14, 0, 0}},
        {159, {4, 0, 1, 128, 11, 0, 156, 157, 157, 157, 157, 30, 31, 114, 0, 1, 28784, 999, -90, 5, 0, 0}},
        {168, {4, 0, 0, 128, 1, 0, 170, 171, 172, 173, 174, 0, 0, 0, 0, 1, 128, 999, -64, 0, 0, 0}},
        {222, {4, 0, 1, 128, 10, 0, 203, 203, 203, 203, 203, 25, 26, 0, 0, 1, 0, 999, 0, 0, 0, 0}},
    };
    for (const auto& p : pinned) EXPECT_EQ(std::memcmp(&tama_data[p.row], &p.t, sizeof(TAMA_DATA)), 0) << p.row;
}

TEST_F(ProjectileData, TheMotionTableKeepsThePinnedRows) {
    WORK* wk = object(11);
    ASSERT_EQ(charset_summary[11].rows[11], disc::kProjectileMotionRows);
    const struct {
        u32 row;
        s16 v[6];
    } pinned[] = {{0, {1152, 0, 0, 0, 0, 0}},      {1, {1440, 0, 0, 0, 0, 0}},     {2, {1728, 0, 0, 0, 0, 0}},
                  {3, {1920, 0, 0, 0, 0, 0}},      {4, {2304, 0, 0, 0, 0, 0}},     {7, {2304, 0, 0, 0, 0, 0}},
                  {13, {1408, 0, 0, 704, 0, 0}},   {16, {1152, 0, 0, -896, 0, 0}}, {20, {512, 0, 0, 256, -4, 0}},
                  {32, {2560, 0, 1, 0, 0, 0}},     {33, {1792, 128, 0, 0, 0, 0}},  {101, {1120, -64, 1, 0, 0, 1}},
                  {114, {896, -16, 1, -768, -16, 0}}, {147, {15360, 64, 0, 0, 0, 0}}};
    for (const auto& p : pinned)
        for (int i = 0; i < 6; ++i) EXPECT_EQ(wk->move_xy_table[6 * p.row + i], p.v[i]) << p.row << " " << i;
}

// Flights loop with their boxes, vanishings end on 255 without boxes, and
// the kinds find the frame types and steps they read.
TEST_F(ProjectileData, EachRowsAnimationsPlayAsItsKindReadsThem) {
    const CharsetSummary& s = charset_summary[11];
    ASSERT_EQ(s.rows[0], disc::kProjectileAnimations);
    EXPECT_EQ(std::count(s.record_words[0].begin(), s.record_words[0].end(), 4), disc::kProjectileFourWord);
    std::set<s16> attacks;
    for (u32 r = 0; r < kTamaRows; ++r) {
        SCOPED_TRACE(r);
        const TAMA_DATA& t = tama_data[r];
        const u8 k = t.kind_of_tama;
        if (k == 4) continue;  // never plays
        const PlayedProjectile f = play(t.chix);
        EXPECT_TRUE(f.boxed);
        attacks.insert(f.attacks.begin(), f.attacks.end());
        // Played once: the bursts that stay, the kinds that end with their animation.
        const bool once = k == 1 || k == 10 || k == 13 || k == 14;
        EXPECT_EQ(f.ends, once);
        if (k == 12) EXPECT_TRUE(f.types.count(10));
        if (k == 7) EXPECT_TRUE(f.types.count(20));
        // It starts at a random step 1-7; only its owner's blow arms it.
        if (k == 2) EXPECT_GE(f.records, 7u);
        if (k == 2) EXPECT_FALSE(f.renews);
        if (k == 10) continue;  // its one animation is all of them
        for (u8 a : {t.ernm, t.erht, t.erdf, t.erex}) {
            const PlayedProjectile v = play(a);
            EXPECT_TRUE(v.ends) << int(a);
            EXPECT_TRUE(v.unboxed) << int(a);
        }
    }
    // Attack rows name hit marks of the burst and shaking groups and the
    // guard mark of their strength; some reflect projectiles.
    WORK* wk = object(11);
    bool reflects = false;
    for (s16 a : attacks) {
        SCOPED_TRACE(a);
        ASSERT_LT(static_cast<u32>(a), s.rows[23]);
        const WORK_ATTACK_DATA& d = wk->att_ix_table[a];
        EXPECT_GE(d.hit_mark, 13);
        EXPECT_LE(d.hit_mark, 60);
        EXPECT_EQ(d.dmg_mark, (d.hit_mark - 13) % 4 + 1);
        EXPECT_EQ(d.ng_type >> 4, 7);  // fighters, projectiles and breakable objects
        reflects = reflects || (d.dipsw & 0x02);
    }
    EXPECT_TRUE(reflects);
}

// Every pattern set A's frames show is one of the projectiles' pictures in
// the group the boot keeps loaded, drawn through texture-cache slot 14.
TEST_F(ProjectileData, TheFramesShowTheProjectilesPicturesInTheResidentGroup) {
    std::set<u16> shown;
    for (s16 a = 0; a < static_cast<s16>(disc::kProjectileAnimations); ++a) {
        const PlayedProjectile p = play(a, 60);
        shown.insert(p.patterns.begin(), p.patterns.end());
    }
    const auto& pictures = disc::projectilePictures();
    ASSERT_EQ(pictures.size(), disc::kProjectilePatterns);
    for (u16 cg : shown) EXPECT_TRUE(pictures.count(cg)) << cg;
    const u8 group = obj_group_table[29344];
    const TEXGRP_DATA& g = texgrpdat[group];
    const std::vector<u8>& f = demoDiscFiles()[g.apfn];
    auto rd = [&](u32 at, u32 n) {
        u32 v = 0;
        for (u32 i = 0; i < n; ++i) v |= static_cast<u32>(f[at + i]) << (8 * i);
        return v;
    };
    for (const auto& [cg, chips] : pictures) {
        SCOPED_TRACE(cg);
        ASSERT_EQ(obj_group_table[cg], group);
        const u32 at = rd(4 * (cg - g.num_of_1st), 4);
        ASSERT_EQ(rd(at, 2), chips.size());
        for (size_t i = 0; i < chips.size(); ++i) {
            EXPECT_EQ(rd(at + 2 + 8 * static_cast<u32>(i) + 6, 2), chips[i].code);
            EXPECT_GE(chips[i].code, disc::kCellShotFill);
        }
    }
}

}  // namespace
