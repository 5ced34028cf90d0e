// The background tables generated with the disc and the background files
// they describe: the values the game pins, tiles that show chips their
// screen's file holds, scripts that always count down and end, the load
// sets' files, and chunk counts and pictures of the files.
#include <gtest/gtest.h>
#include <zlib.h>

#include <bit>
#include <set>
#include <string>
#include <vector>

#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/stages/bg_tex_tables.h"
#include "demo_disc.h"
#include "tools/disc/stage_backgrounds.h"
#include "tools/disc/stage_pictures.h"
#include "byte_fields.h"

namespace {

// One chunk of a stream: its four-letter tag and the byte offset of its header, from which the
// tests below read header fields directly.
struct Chunk {
    std::string tag;
    size_t at;
};

// The chunks of a picture stream up to its end.
std::vector<Chunk> chunksOf(const std::vector<u8>& f) {
    // A chunk is a four-byte tag, a big-endian length and its data. The loop needs eight readable
    // bytes for the first two, so a short tail ends the walk without an error.
    std::vector<Chunk> v;
    for (size_t at = 0; at + 8 <= f.size();) {
        const std::string tag(f.begin() + at, f.begin() + at + 4);
        if (tag == "pEND") break;
        v.push_back({tag, at});
        // The length counts from the tag, so adding it lands on the next chunk once rounded up to
        // a multiple of four: 417 advances by 420.
        at += (be32(f, at + 4) + 3) & ~3u;
    }
    return v;
}

u32 count(const std::vector<Chunk>& v, const char* tag) {
    u32 n = 0;
    for (const Chunk& c : v) n += c.tag == tag;
    return n;
}

// A 4-bit texture chunk's texels, row by row.
std::vector<u8> texels(const std::vector<u8>& f, const Chunk& c) {
    // Bytes 8 and 9 give the size in units of 16 texels, so 8 by 8 means 128 by 128. Bytes 14 and
    // 15 are the big-endian cell count.
    const u32 w = f[c.at + 8] * 16u, h = f[c.at + 9] * 16u, cells = f[c.at + 14] << 8 | f[c.at + 15];
    // Each cell takes three bytes between the 16-byte header and the zlib data. With one cell the
    // data starts at offset 19 and is 19 bytes shorter than the chunk's length.
    const size_t data = c.at + 16 + 3 * cells, size = be32(f, c.at + 4) - 16 - 3 * cells;
    std::vector<u8> packed(w * h / 2);
    uLongf out = packed.size();
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
    EXPECT_EQ(uncompress(packed.data(), &out, f.data() + data, size), Z_OK);
    std::vector<u8> t(w * h);
    for (size_t i = 0; i < packed.size(); ++i) {
        // The low nibble is the left texel of each pair. Swapping the two would shift every column
        // checked by the post test by one.
        t[2 * i] = packed[i] & 15;
        t[2 * i + 1] = packed[i] >> 4;
    }
    return t;
}

u32 screensOf(s32 st) { return use_real_scr[bg_index_tbl[st][0]]; }
// A stage with a single screen has it as screen 1; the others start at screen 0. Per-stage tables
// are indexed by slot, so callers add or subtract this value to convert.
u32 firstScreenOf(s32 st) { return screensOf(st) == 1 ? 1 : 0; }

// Texture t may be shown on screen s of stage st: a chip its file holds
// there or one of the stage's rewrite textures.
bool shows(s32 st, u32 s, s32 t) {
    // Texture numbers start at 100 with 64 for each screen, and rewrite textures follow the last
    // screen. One screen (number 1) or two screens both give 228; three give 292.
    const s32 rw = 100 + 64 * static_cast<s32>(firstScreenOf(st) + screensOf(st));
    if (t >= rw && t < rw + rewrite_scr[st]) return true;
    // The first 32 numbers of a screen give a negative j and never count as chips. On screen 0,
    // texture 132 is j 0.
    const s32 j = t - 132 - 64 * static_cast<s32>(s);
    // The range checks must come before the table read and the shift. The highest bit stands for j
    // 0: with the word 0xF0F0F0F0 on screen 0, texture 132 passes, while 136 (j 4) fails.
    return s >= firstScreenOf(st) && s < firstScreenOf(st) + screensOf(st) && j >= 0 && j < 32 &&
           (bgtex_stage_gbix[st][s - firstScreenOf(st)] >> (31 - j)) & 1;
}

// The records of a script of `words` halfwords a record.
u32 records(const s16* s, u32 words) {
    u32 n = 0;
    // The first halfword of a record is its duration, which must be at least 1. The walk stops
    // only at the end marker, so the script must contain one at a record boundary.
    for (; s[0] != kTileScriptEnd; s += words, ++n) EXPECT_GE(s[0], 1) << "record " << n;
    return n;
}

TEST(StageBackgrounds, TheGamesValuesAreKept) {
    EXPECT_EQ(bgtex_stage_gbix[0][0], 0xF0F0F0F0u);
    EXPECT_EQ(bgtex_stage_gbix[0][1], 0x7F7FFFFFu);
    EXPECT_EQ(bgtex_stage_gbix[0][2], 0u);
    const u8 rewrite[kStages] = {0, 0, 0, 25, 0, 0, 0, 12, 24, 0, 96, 0, 0, 0, 1, 0, 0, 0, 10, 18, 0, 0};
    const std::vector<s8> on[kStages] = {{},   {}, {}, {14, 15, 16, 17}, {}, {}, {}, {0, 1, 2, 3},
                                         {6, 7, 8, 9, 10, 11, 12, 13}, {}, {}, {}, {}, {}, {18}, {}, {}, {},
                                         {4, 5}, {19}, {}, {}};
    for (s32 st = 0; st < kStages; ++st) {
        SCOPED_TRACE(testing::Message() << "stage " << st);
        EXPECT_EQ(stage_priority[st], 0x5E546800u);
        EXPECT_EQ(rewrite_scr[st], rewrite[st]);
        // The used slots: 1 and 2, 1 2 and 3, or slot 1 alone.
        const u32 n = screensOf(st);
        // Indexed by the screen count less one, so a count outside 1 to 3 has no row here.
        const u8 want[3][3] = {{0, 2, 0}, {1, 2, 0}, {1, 2, 3}};
        for (u32 i = 0; i < 3; ++i) EXPECT_EQ(stage_bgw_number[st][i], want[n - 1][i]) << "slot " << i;
        // Unused entries must hold -1, since the next test stops at the first negative one.
        for (u32 i = 0; i < 8; ++i) EXPECT_EQ(bgrw_on[st][i], i < on[st].size() ? on[st][i] : -1) << i;
    }
    EXPECT_EQ(bgrw_data_tbl[0].screen, 0u);
    EXPECT_EQ(bgrw_data_tbl[0].replaced, 158u);
    // Four records of six frames each, showing 158, 228, 232 and 236, then the end marker: a
    // 24-frame run that begins with the replaced texture itself.
    const s16 row0[] = {6, 158, 6, 228, 6, 232, 6, 236, -1};
    for (u32 i = 0; i < 9; ++i) EXPECT_EQ(bgrw_data_tbl[0].script[i], row0[i]);
    const u8 etc0[16] = {16, 17, 18, 19, 8, 9, 10, 11, 20, 21, 22, 23, 12, 13, 14, 15};
    for (u32 i = 0; i < 16; ++i) EXPECT_EQ(etcBgGixCnvTable[0][i], etc0[i]);
    for (s32 e = 0; e < kEndings; ++e) {
        EXPECT_EQ(bgtex_ending_file[e], 54 + e);
        EXPECT_EQ(edrw_num[e][0], -1);
        EXPECT_EQ(ending_rewrite_scr[e], e == 14 ? 120 : e == 15 ? 16 : 0);
    }
}

TEST(StageBackgrounds, TilesShowChipsOfTheirScreen) {
    for (s32 st = 0; st < kStages; ++st)
        for (u32 i = 0; i < 8 && bgrw_on[st][i] >= 0; ++i) {
            // Row numbers index one table shared by all stages, so a row is checked against the
            // chips of the stage that lists it.
            const BG_RW_ROW& r = bgrw_data_tbl[bgrw_on[st][i]];
            SCOPED_TRACE(testing::Message() << "stage " << st << " row " << int(bgrw_on[st][i]));
            EXPECT_TRUE(shows(st, r.screen, static_cast<s32>(r.replaced)));
            EXPECT_GE(records(r.script, 2), 1u);
            for (const s16* p = r.script; *p != kTileScriptEnd; p += 2) EXPECT_TRUE(shows(st, r.screen, p[1])) << p[1];
        }
    EXPECT_EQ(bgrw_data_tbl[bgrw_on[3][0]].screen, 0u);
    EXPECT_EQ(bgrw_data_tbl[bgrw_on[19][0]].screen, 1u);
    // Stage 3: the normal sequence alternates its chips with the lit set,
    // the tints alternate white and light grey.
    const u16 plain[13] = {196, 197, 204, 205, 206, 212, 213, 214, 215, 220, 221, 222, 223};
    // Each record is a duration and 13 textures, hence the stride of 14. The tint table has no end
    // marker of its own and is read once per record.
    for (const auto& [seq, col] : {std::pair<const s16*, const u32*>{rw30, rw30col}, {rw31, rw31col}}) {
        const u32 n = records(seq, 14);
        EXPECT_GE(n, 2u);
        for (u32 r = 0; r < n; ++r) {
            const s16* rec = seq + 14 * r;
            // The first texture decides which set the whole record must match. The lit set runs
            // from 228 to 240, within the 25 rewrite textures of stage 3, which start at 228.
            const bool lit = rec[1] == 228;
            EXPECT_LE(rec[0], 2);
            for (u32 k = 0; k < 13; ++k) EXPECT_EQ(rec[1 + k], lit ? 228 + k : plain[k]) << "record " << r;
            // Record 0 has no predecessor to differ from.
            if (r > 0) EXPECT_NE(lit, seq[14 * (r - 1) + 1] == 228) << "record " << r;
            EXPECT_EQ(col[r], r % 2 ? 0xFFF5F5F5u : 0xFFFFFFFFu);
        }
        for (u32 k = 0; k < 13; ++k) EXPECT_TRUE(shows(3, 1, plain[k]));
    }
    // These records are a duration and four textures, all of which must be available on screen 1
    // of stage 19.
    for (const s16* seq : {rw190, rw191, rw192}) {
        const u32 n = records(seq, 5);
        EXPECT_GE(n, 1u);
        for (u32 r = 0; r < n; ++r) {
            EXPECT_LE(seq[5 * r], 2);
            for (u32 k = 1; k < 5; ++k) EXPECT_TRUE(shows(19, 1, seq[5 * r + k])) << seq[5 * r + k];
        }
    }
    for (s32 r = 0; r < kEdRwRows; ++r) EXPECT_GE(records(edrw_data_tbl[r].script, 2), 1u);
}

TEST(StageBackgrounds, MapsNameThePresentChips) {
    for (s32 st = 0; st < kStages; ++st)
        for (u32 i = 0; i < 3; ++i) {
            // A slot has a map exactly when the stage uses it. ASSERT ends the test on a mismatch,
            // before a missing map could be read.
            ASSERT_EQ(bg_map_tbl[st][i] != nullptr, i < screensOf(st)) << st;
            if (!bg_map_tbl[st][i]) continue;
            const u32 s = firstScreenOf(st) + i;
            // An entry holds its own texture number when the chip is present, otherwise 0. With
            // the word 0xF0F0F0F0 on screen 0, entry 40 must be 140 and entry 44 must be 0.
            for (u32 j = 0; j < 64; ++j)
                EXPECT_EQ(bg_map_tbl[st][i][j], shows(st, s, 100 + 64 * s + j) && j >= 32 ? 100 + 64 * s + j : 0u)
                    << "stage " << st << " chip " << j;
        }
}

// Each stage's load set reads the colour row and stage file row whose
// files hold that stage's screens (stage 17's set reads stage 11's).
TEST(StageBackgrounds, LoadSetsReadTheStagesFiles) {
    const disc::Manifest m = demoManifest();
    for (s32 st = 0; st < kStages; ++st) {
        SCOPED_TRACE(testing::Message() << "stage " << st);
        const LDREQ_SET& set = ldreq_ix[20 + st];
        // The -1 values show that no matching request was found; they are asserted away below
        // before either is used as an index.
        s32 colour = -1, file = -1;
        for (s32 r = set.first; r < set.first + set.count; ++r) {
            if (ldreq_tbl[r].type == LDREQ_COL && ldreq_tbl[r].kokey == 2) colour = ldreq_tbl[r].ix;
            if (ldreq_tbl[r].type == LDREQ_SCR) {
                EXPECT_EQ(ldreq_tbl[r].kokey, 18);
                file = ldreq_tbl[r].ix;
            }
        }
        ASSERT_GE(colour, 0);
        ASSERT_GE(file, 0);
        EXPECT_EQ(m.files.at(*m.colors[colour].file).kind, "stage-colours");
        const disc::FileEntry& f = m.files.at(*m.colors[file].file);
        ASSERT_EQ(f.kind, "stage");
        const s32 of = std::stoi(f.args.at("stage"));
        EXPECT_EQ(of, st == 17 ? 11 : st);
        // A stage that reads another's file must have the same chip words, rewrite count and
        // screen count, or its tables would name textures the file lacks.
        for (u32 i = 0; i < 3; ++i) EXPECT_EQ(bgtex_stage_gbix[st][i], bgtex_stage_gbix[of][i]);
        EXPECT_EQ(rewrite_scr[st], rewrite_scr[of]);
        EXPECT_EQ(screensOf(st), screensOf(of));
    }
}

TEST(StageBackgrounds, FilesHoldTheChipsTheTablesName) {
    const disc::DiscImage& disc = demoDisc();
    for (s32 st = 0; st < kStages; ++st) {
        SCOPED_TRACE(testing::Message() << "stage " << st);
        const std::vector<u8>& f = disc.files[1041 + st];
        const std::vector<Chunk> c = chunksOf(f);
        u32 chips = 0;
        // Each set bit is one chip and so one texture chunk: 0xF0F0F0F0 adds 16 and 0x7F7FFFFF
        // adds 30.
        for (u32 i = 0; i < screensOf(st); ++i) chips += std::popcount(bgtex_stage_gbix[st][i]);
        EXPECT_EQ(count(c, "pTEX"), chips + rewrite_scr[st] + (st == 7 ? 3 : 0));
        EXPECT_EQ(count(c, "pPAL"), st == 7 ? 1u : 0u);
        // Each chip's one cell covers it with its screen's palette.
        u32 n = 0;
        // The index n runs on across screens, so the chips must be the first chunks of the file,
        // in screen order, ahead of the rewrite textures.
        for (u32 i = 0; i < screensOf(st); ++i)
            for (u32 k = 0; k < static_cast<u32>(std::popcount(bgtex_stage_gbix[st][i])); ++k, ++n) {
                const size_t at = c[n].at;
                EXPECT_EQ(f[at + 8], 8);
                EXPECT_EQ(f[at + 11] & 3, 0);
                EXPECT_EQ(f[at + 15], 1);
                EXPECT_EQ(f[at + 16], firstScreenOf(st) + i);
                EXPECT_EQ(f[at + 18], 0x77);
            }
    }
    const std::vector<Chunk> layer = chunksOf(disc.files[1157]);
    EXPECT_EQ(count(layer, "pTEX"), 3u);
    ASSERT_EQ(count(layer, "pPAL"), 1u);
    EXPECT_EQ(disc.files[1157][layer[0].at + 15], 3);  // three palettes
    EXPECT_EQ(count(chunksOf(disc.files[1156]), "pTEX"), 96u);
    for (s32 e = 0; e < kEndings; ++e) {
        const std::vector<Chunk> c = chunksOf(disc.files[bgtex_ending_file[e]]);
        u32 chips = 0;
        for (u32 w = 0; w < 6; ++w) chips += std::popcount(bgtex_ending_gbix[e][w]);
        // Endings 14 and 19 carry textures beyond their chips and rewrites, and only these two
        // files have a palette chunk.
        const u32 extras = e == 14 ? 24 : e == 19 ? 1 : 0;
        EXPECT_EQ(count(c, "pTEX"), chips + ending_rewrite_scr[e] + extras) << e;
        EXPECT_EQ(count(c, "pPAL"), extras ? 1u : 0u) << e;
    }
}

// Each screen's post stands at map x 508..515 in its own colour, and
// nothing else of its pictures takes that colour.
TEST(StageBackgrounds, PostsMarkMapX512) {
    const disc::StageBackgrounds& d = disc::demoBackgrounds();
    for (u32 st : {0u, 2u, 19u}) {
        const std::vector<u8> f = disc::stageFile(d, st);
        const std::vector<Chunk> c = chunksOf(f);
        u32 n = 0;
        std::set<u32> screens_with_post;
        for (u32 i = 0; i < d.screens[st]; ++i)
            for (u32 j = 32; j < 64; ++j) {
                // Absent chips have no chunk, so they are skipped before n advances; otherwise
                // every later chip would be paired with the wrong picture.
                if (!disc::stageHasChip(d, st, d.first[st] + i, j)) continue;
                const std::vector<u8> t = texels(f, c[n++]);
                for (u32 y = 0; y < 128; ++y)
                    for (u32 x = 0; x < 128; ++x) {
                        // Chips lie eight to a row, so the post straddles two: x 124 to 127 in
                        // column 3 and x 0 to 3 in column 4.
                        const u32 mx = 128 * (j % 8) + x;
                        if (t[y * 128 + x] != disc::kPost) continue;
                        ASSERT_TRUE(mx >= disc::kPostLeft && mx < disc::kPostRight) << st << " chip " << j << " x " << x;
                        screens_with_post.insert(d.first[st] + i);
                    }
            }
        // The loop above only rejects misplaced post texels; this also requires each screen to
        // have at least one.
        EXPECT_EQ(screens_with_post.size(), d.screens[st]) << "stage " << st;
    }
    std::set<u32> posts;
    for (u32 s = 0; s < 3; ++s) posts.insert(disc::screenColours(s)[disc::kPost]);
    EXPECT_EQ(posts.size(), 3u);
    for (u32 s = 0; s < 3; ++s)
        for (u32 k = 0; k < disc::kColours; ++k)
            if (k != disc::kPost) EXPECT_EQ(posts.count(disc::screenColours(s)[k]), 0u) << s << " " << k;
}

TEST(StageBackgrounds, ScriptsThatCannotCountDownAreRejected) {
    struct Case {
        std::vector<s16> script;
        const char* why;  // nullptr: accepted
    };
    const Case cases[] = {
        {{6, 158, -1}, nullptr},
        {{-1}, "no record before its end marker"},
        {{0, 158, -1}, "lasts 0 frames"},
        {{6, 158, 6, 228}, "no end marker"},
        {{6}, "cut short"},
        {{6, 158, -1, 6}, "after its end marker"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(disc::checkTileScript(c.script, 2, &why), c.why == nullptr) << why;
        if (c.why) EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    // The generator refuses a description with an empty script, a tile
    // showing a chip its screen lacks, or a sequence record that never
    // counts out.
    disc::StageBackgrounds bad = disc::demoBackgrounds();
    std::string source, error;
    // The unedited description must pass first, so that each refusal below comes from the single
    // edit made to a fresh copy.
    ASSERT_TRUE(disc::stageBackgroundTablesSource(bad, &source, &error)) << error;
    bad.rows[5].script = {-1};
    EXPECT_FALSE(disc::stageBackgroundTablesSource(bad, &source, &error));
    EXPECT_NE(error.find("tile row 5: no record"), std::string::npos) << error;
    bad = disc::demoBackgrounds();
    // Index 3 is the texture of the second record. Row 0 belongs to stage 7, whose rewrite
    // textures are 228 to 239, so 300 is neither a rewrite nor a chip of screen 0.
    bad.rows[0].script[3] = 300;
    EXPECT_FALSE(disc::stageBackgroundTablesSource(bad, &source, &error));
    EXPECT_NE(error.find("texture 300"), std::string::npos) << error;
    bad = disc::demoBackgrounds();
    // Index 0 is the duration of the first record.
    bad.rw190[0] = 0;
    EXPECT_FALSE(disc::stageBackgroundTablesSource(bad, &source, &error));
    EXPECT_NE(error.find("rw190"), std::string::npos) << error;
}

}  // namespace
