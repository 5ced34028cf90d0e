// Installing character sets into their slots, and the demo disc's sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "Host/kernel/ee_memory.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/texgroup.h"
#include "demo_disc.h"
#include "tools/disc/charset_builder.h"
#include "tools/disc/charset_demo.h"
#include "tools/disc/texgroup_file.h"
#include "byte_fields.h"

namespace {

TEST(DemoCharsets, EveryFighterSetIsAcceptedWithItsStandingLoop) {
    for (s16 c = 0; c < 20; ++c) {
        const TEXGRP_DATA& d = texgrpdat[c + 1];
        const std::vector<u8>& f = demoDiscFiles()[d.apfn];
        ASSERT_LT(d.to_chd, f.size()) << c;
        const u32 slot = static_cast<u32>(plid_data[c]);
        CharsetCheck chk = charset_check(f.data() + d.to_chd, static_cast<u32>(f.size() - d.to_chd), slot);
        ASSERT_EQ(chk.message, "") << "character " << c;
        const CharsetSummary& s = chk.summary;
        EXPECT_EQ(s.records[0][0], 5u);
        EXPECT_EQ(s.record_words[0][0], 4u);
        EXPECT_EQ(s.rows[8], 38u);
        // The first frame shows the group's first pattern (1 in a group that
        // starts at 0, which draws nothing) and box-set row 1.
        const u8* frame = f.data() + d.to_chd + s.start[0][0];
        EXPECT_EQ(frame[6] | frame[7] << 8, std::max<int>(d.num_of_1st, 1));
        EXPECT_EQ((rd32(frame + 8) >> 13) & 0x1FF, 1u);
    }
}

TEST(DemoCharsets, StandingSpritesShowThePostureAndTheBoxesOfTheirRow) {
    disc::CharsetBuild b;
    std::string error;
    ASSERT_TRUE(disc::buildCharset(disc::demoCharset("standing"), 500, &b, &error)) << error;
    ASSERT_EQ(b.pictures.size(), 4u);
    // Box-set row 1: body row 1 (head, neck, chest, hips); no attack or
    // catch box. Each sprite is first shown by the standing loop's step.
    const std::vector<std::array<s16, 4>> boxes{
        {-12, 24, 75, 25}, {-18, 36, 62, 13}, {-24, 48, 33, 29}, {-24, 48, 0, 33}};
    for (u32 k = 0; k < 4; ++k) {
        EXPECT_EQ(b.pictures[k].sprite, 500 + k);
        EXPECT_EQ(b.pictures[k].boxes, boxes);
        EXPECT_TRUE(b.pictures[k].attack.empty());
        EXPECT_TRUE(b.pictures[k].catches.empty());
        EXPECT_EQ(b.pictures[k].table, 0);
        EXPECT_EQ(b.pictures[k].entry, 0);
        EXPECT_EQ(b.pictures[k].step, static_cast<s32>(k) + 1);
    }
    // Every fighter's main group holds them on its first four patterns (from
    // 1 in the group that starts at 0), with the character's number.
    for (s16 c = 0; c < 20; ++c) {
        const TEXGRP_DATA& d = texgrpdat[c + 1];
        const std::vector<u8>& f = demoDiscFiles()[d.apfn];
        const u32 base = std::max<u32>(d.num_of_1st, 1);
        disc::CharsetBuild set;
        ASSERT_TRUE(disc::buildCharset(disc::demoCharset("fighter-" + std::to_string(c)), base, &set, &error))
            << error;
        for (u32 k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << "character " << c << " sprite +" << k);
            const auto pic = std::find_if(set.pictures.begin(), set.pictures.end(),
                                          [&](const disc::CharsetPicture& p) { return p.sprite == base + k; });
            ASSERT_NE(pic, set.pictures.end());
            EXPECT_EQ(pic->pose, "stand");
            EXPECT_EQ(pic->boxes, boxes);
            // The loop's last frame may show a character's own cue instead.
            if (k < 3) {
                EXPECT_EQ(pic->table, 0);
                EXPECT_EQ(pic->entry, 0);
            }
            const std::vector<disc::TrsChip> want = disc::fighterPicture(*pic, c);
            const u32 at = rd32(f.data() + 4 * (base - d.num_of_1st + k));
            ASSERT_LE(at + 2 + 8 * want.size(), f.size());
            ASSERT_EQ(f[at] | f[at + 1] << 8, static_cast<int>(want.size()));
            for (size_t i = 0; i < want.size(); ++i) {
                const u8* e = f.data() + at + 2 + 8 * i;
                EXPECT_EQ(static_cast<s16>(e[0] | e[1] << 8), want[i].x);
                EXPECT_EQ(static_cast<s16>(e[2] | e[3] << 8), want[i].y);
                EXPECT_EQ(e[6] | e[7] << 8, want[i].code);
            }
        }
    }
}

// Every frame of a demo set on the disc shows a pattern whose small label
// names a frame showing that same pattern: its own, or where patterns run
// out (character 0's pinned file soonest) the first of the frames sharing
// it. Frames past a sprite's first take patterns of their own, so far more
// patterns are shown than the postures' couple of hundred.
TEST(DemoCharsets, EveryFramesPictureIsLabelledWithAFrameThatShowsIt) {
    for (s16 c : {0, 11, 19}) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        const TEXGRP_DATA& d = texgrpdat[c + 1];
        const std::vector<u8>& f = demoDiscFiles()[d.apfn];
        const u8* set = f.data() + d.to_chd;
        const CharsetCheck chk = charset_check(set, static_cast<u32>(f.size() - d.to_chd), plid_data[c]);
        ASSERT_EQ(chk.message, "");
        const CharsetSummary& s = chk.summary;
        auto frameAt = [&](u32 t, u32 e, u32 step) -> const u8* {
            if (e >= s.start[t].size() || step == 0 || step > s.records[t][e]) return nullptr;
            return set + s.start[t][e] + 4 * s.record_words[t][e] * (step - 1);
        };
        // The text a pattern's chips spell at a row: digits of cells from
        // `cell0`, dashes of kCellSlotDash.
        auto spelt = [&](u32 cg, s32 row, u16 cell0) {
            const u32 at = rd32(f.data() + 4 * (cg - d.num_of_1st));
            std::vector<std::pair<s32, char>> text;
            s32 x = 0, y = 0;
            for (u32 i = 0; i < static_cast<u32>(f[at] | f[at + 1] << 8); ++i) {
                const u8* e = f.data() + at + 2 + 8 * i;
                x -= static_cast<s16>(e[0] | e[1] << 8);
                y += static_cast<s16>(e[2] | e[3] << 8);
                const u16 cell = static_cast<u16>(e[6] | e[7] << 8);
                if (y != row) continue;
                if (cell >= cell0 && cell < cell0 + 10) text.push_back({x, char('0' + cell - cell0)});
                if (cell == disc::kCellSlotDash) text.push_back({x, '-'});
            }
            std::sort(text.begin(), text.end());
            std::string out;
            for (const auto& t : text) out += t.second;
            return out;
        };
        std::set<u32> labelled;
        for (u32 t = 0; t < 10; ++t)
            for (u32 e = 0; e < s.start[t].size(); ++e)
                for (u32 step = 1; step <= s.records[t][e]; ++step) {
                    const u8* rec = frameAt(t, e, step);
                    if (rec[1] == 0) continue;  // a command
                    const u32 cg = rec[6] | rec[7] << 8;
                    SCOPED_TRACE(testing::Message() << "frame " << t << "-" << e << "-" << step << " pattern " << cg);
                    ASSERT_GE(cg, d.num_of_1st);
                    ASSERT_EQ(spelt(cg, disc::kCharacterTop, disc::kCellBigDigit0), std::to_string(c));
                    const std::string label = spelt(cg, disc::kLabelTop, disc::kCellSlotDigit0);
                    u32 lt = 0, le = 0, ls = 0;
                    ASSERT_EQ(std::sscanf(label.c_str(), "%u-%u-%u", &lt, &le, &ls), 3) << label;
                    const u8* named = frameAt(lt, le, ls);
                    ASSERT_NE(named, nullptr) << label;
                    EXPECT_EQ(named[6] | named[7] << 8, static_cast<int>(cg)) << label;
                    labelled.insert(cg);
                }
        EXPECT_GT(labelled.size(), c == 0 ? 200u : 1000u);
    }
}

// The two sides draw one set's pictures from colour choices 0 and 1 (the
// demonstrations', versus' and arcade's), file palettes 0 and 1 of the
// character's colour file: every texel the pictures use differs between
// them, so the sides tell apart even for one character.
TEST(DemoCharsets, TheSidesColourChoicesDrawThePicturesInColoursOfTheirOwn) {
    for (s16 c = 0; c < 20; ++c) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        const COLOR_FILE& cf = color_file[c];
        ASSERT_EQ(cf.type, 1);
        const std::vector<u8>& f = demoDiscFiles().at(cf.apfn);
        ASSERT_GE(f.size(), 2u * 128);
        for (u8 t : {disc::kTexelMark, disc::kTexelDigit, disc::kTexelOutline}) {
            const u16 side0 = static_cast<u16>(f[2 * t] | f[2 * t + 1] << 8);
            const u16 side1 = static_cast<u16>(f[128 + 2 * t] | f[128 + 2 * t + 1] << 8);
            EXPECT_NE(side0 & 0x7FFF, side1 & 0x7FFF) << int{t};
            EXPECT_TRUE(side0 & side1 & 0x8000) << int{t};  // both opaque
        }
    }
}

class CharsetInstall : public testing::Test {
protected:
    void TearDown() override {
        for (u32 s = 0; s < kCharsetSlots; ++s) {
            charset_summary[s] = CharsetSummary{};
            charset_refused[s] = false;
        }
        std::memset(char_init_data, 0, sizeof char_init_data);
        for (void* p : blocks_) eeFree(p);
    }
    u8* placed(const std::vector<u8>& bytes) {
        u8* p = static_cast<u8*>(eeMalloc(bytes.size()));
        std::memcpy(p, bytes.data(), bytes.size());
        blocks_.push_back(p);
        return p;
    }
    std::vector<void*> blocks_;
};

TEST_F(CharsetInstall, WordsBecomeAbsoluteAndTheWorkPointsAtThem) {
    // The standing set with a table 6 (header word 2).
    std::string text = std::string(disc::demoCharset("standing")) + "table 6\nanim d 2\nframe ctr=1\ncmd comm_end 0 0 1\n";
    disc::CharsetBuild b;
    std::string error;
    ASSERT_TRUE(disc::buildCharset(text, 0, &b, &error)) << error;
    const struct {
        u32 slot;
        s16 priority;
    } kSlots[] = {{1, 38}, {11, 28}, {17, 28}, {22, 40}};
    for (const auto& k : kSlots) {
        SCOPED_TRACE(k.slot);
        u8* head = placed(b.bytes);
        ASSERT_TRUE(charset_install(head, static_cast<u32>(b.bytes.size()), k.slot));
        const u32* words = &char_init_data[k.slot].nmca;
        for (u32 w = 0; w < kCharsetHeaderWords; ++w) {
            u32 ofs = rd32(b.bytes.data() + 4 * w);
            EXPECT_EQ(words[w], ofs == 0 ? 0u : eePhys(head) + ofs) << w;
        }
        WORK wk{};
        wk.charset_id = static_cast<u8>(k.slot);
        set_char_base_data(&wk);
        EXPECT_EQ(wk.char_table[0], eePtr(words[0]));
        EXPECT_EQ(wk.char_table[6], eePtr(words[2]));
        EXPECT_EQ(wk.char_table[2], nullptr);  // word 3: no table
        EXPECT_EQ(reinterpret_cast<void*>(wk.hosei_adrs), eePtr(words[22]));
        EXPECT_EQ(reinterpret_cast<void*>(wk.att_ix_table), eePtr(words[23]));
        EXPECT_EQ(wk.my_col_mode, 0x4200);
        EXPECT_EQ(wk.my_col_code, 0x2000);
        EXPECT_EQ(wk.my_priority, k.priority);
        EXPECT_EQ(wk.position_z, k.priority);
        EXPECT_EQ(wk.my_family, 2);
        EXPECT_EQ(wk.charset_summary, &charset_summary[k.slot]);
    }
}

TEST_F(CharsetInstall, BuiltInSetsHaveTheirCountsInSlots11And17) {
    copy_char_base_data();
    const struct {
        u32 slot, animations, four_word;
    } kSets[] = {{11, 226, 104}, {17, 145, 67}};
    for (const auto& k : kSets) {
        SCOPED_TRACE(k.slot);
        const CharsetSummary& s = charset_summary[k.slot];
        ASSERT_TRUE(s.accepted);
        EXPECT_EQ(s.rows[0], k.animations);
        u32 four = 0, two = 0;
        for (u8 w : s.record_words[0]) (w == 4 ? four : two) += 1;
        EXPECT_EQ(four, k.four_word);
        EXPECT_EQ(two, k.animations - k.four_word);
        // Set in the arena like a loaded one; dmca to yuca, sernd, ovct,
        // ovix, rict and prot are null.
        const CHARSET_HEADER& h = char_init_data[k.slot];
        EXPECT_TRUE(eeIsConsoleAddress(eePtr(h.nmca)));
        for (u32 w : {h.dmca, h.btca, h.caca, h.cuca, h.atca, h.saca, h.exca, h.cbca, h.yuca, h.sernd, h.ovct, h.ovix,
                      h.rict, h.prot})
            EXPECT_EQ(w, 0u);
        for (u32 w : {h.stxy, h.mvxy, h.hiit, h.boda, h.hana, h.cata, h.caua, h.atta, h.hosa, h.atit}) EXPECT_NE(w, 0u);
    }
}

}  // namespace
