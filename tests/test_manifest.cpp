#include <fstream>
#include <set>
#include <vector>

#include "Source/Game/FileLoad.h"
#include "Source/Game/color3rd.h"
#include "Source/Game/ldreq.h"
#include "Source/Game/texgroup.h"
#include "demo_disc.h"

namespace {

u32 rd32(const std::vector<u8>& b, size_t at) {
    return static_cast<u32>(b[at]) | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<u32>(b[at + 3]) << 24;
}

// The built disc's archive: each file's size from its directory.
std::vector<u32> archiveSizes() {
    std::ifstream in(std::string(KOVAL_TEST_DISC) + "/KOVAL/TUMVEL.AFS", std::ios::binary);
    std::vector<u8> head(8);
    in.read(reinterpret_cast<char*>(head.data()), 8);
    u32 count = rd32(head, 4);
    std::vector<u8> table(count * 8);
    in.read(reinterpret_cast<char*>(table.data()), static_cast<std::streamsize>(table.size()));
    std::vector<u32> sizes(count);
    for (u32 i = 0; i < count; ++i) sizes[i] = rd32(table, i * 8 + 4);
    return sizes;
}

TEST(ManifestTest, SizeTableAgreesWithTheArchive) {
    std::vector<u32> sizes = archiveSizes();
    ASSERT_EQ(sizes.size(), kArchiveFiles);
    for (u32 i = 0; i < kArchiveFiles; ++i) EXPECT_EQ(static_cast<u32>(appFileSizes[i]), sizes[i]) << "file " << i;
    for (u32 r = 0; r < kTexGroups; ++r) {
        if (texgrpdat[r].apfn == 0xFFFF) continue;
        EXPECT_EQ(texgrpdat[r].use, static_cast<u32>(appFileSizes[texgrpdat[r].apfn])) << "row " << r;
    }
}

TEST(ManifestTest, EveryQueuedRowReachesAFile) {
    for (u32 row = 0; row < kLdreqRows; ++row) {
        const LDREQ_DATA& d = ldreq_tbl[row];
        if (d.type == LDREQ_EMP) continue;
        u16 fnum;
        if (d.type == LDREQ_TEX) {
            fnum = texgrpdat[d.ix].apfn;
        } else {
            if (color_file[d.ix].type == 9) {
                EXPECT_EQ(color_file[d.ix].apfn, 0xFFFF) << "row " << row;
                continue;
            }
            fnum = color_file[d.ix].apfn;
        }
        ASSERT_LT(fnum, kArchiveFiles) << "request row " << row;
        EXPECT_GT(appFileSizes[fnum], 0) << "request row " << row << ", file " << fnum;
    }
    for (u32 r = 0; r < kColorFiles; ++r) {
        if (color_file[r].apfn != 0xFFFF) {
            EXPECT_GT(appFileSizes[color_file[r].apfn], 0) << "colour row " << r;
        }
    }
}

TEST(ManifestTest, CopyRowsResolveToTheirGroups) {
    struct Case {
        u16 row, group;
    } cases[] = {{89, 27}, {90, 27}, {93, 27}, {97, 27}, {85, 45}, {86, 44},
                 {87, 48}, {88, 42}, {98, 23}, {1, 1},   {27, 27}, {35, 35}};
    for (const Case& c : cases) EXPECT_EQ(texgrp_group_of_row(c.row), c.group) << "row " << c.row;
    // Every other non-empty row is a group of its own.
    for (u16 r = 1; r < 85; ++r) {
        if (texgrpdat[r].apfn != 0xFFFF) {
            EXPECT_EQ(texgrp_group_of_row(r), r);
        }
    }
}

TEST(ManifestTest, PinnedRowsAndSizes) {
    const TEXGRP_DATA& g1 = texgrpdat[1];
    EXPECT_EQ(g1.num_of_1st, 0);
    EXPECT_EQ(g1.apfn, 1460);
    EXPECT_EQ(g1.use, 3040072u);
    EXPECT_EQ(g1.to_tex, 0x33784u);
    EXPECT_EQ(g1.to_chd, 0x2CF158u);
    EXPECT_EQ(texgrpdat[18].num_of_1st, 23008);
    EXPECT_EQ(texgrpdat[18].apfn, 1525);
    EXPECT_EQ(texgrpdat[23].num_of_1st, 27104);
    EXPECT_EQ(texgrpdat[23].apfn, 1454);
    EXPECT_EQ(texgrpdat[23].use, 1128236u);
    EXPECT_EQ(texgrpdat[98].apfn, 1453);
    EXPECT_EQ(texgrpdat[98].use, 1126132u);
    EXPECT_EQ(texgrpdat[27].num_of_1st, 30640);
    EXPECT_EQ(texgrpdat[35].num_of_1st, 36896);
    EXPECT_EQ(obj_group_table[27104], 23);
    // Both select-screen files fit the key kept for them.
    EXPECT_LE(texgrpdat[23].use, 551u * 2048);
    EXPECT_LE(texgrpdat[98].use, 551u * 2048);
    const std::set<u32> empty = {0, 22, 24, 28, 29, 31, 32, 36, 37, 39, 40, 41, 57, 60, 99};
    for (u32 r = 0; r < kTexGroups; ++r) {
        const TEXGRP_DATA& d = texgrpdat[r];
        EXPECT_EQ(d.apfn == 0xFFFF, empty.count(r) == 1) << "row " << r;
        EXPECT_EQ(d.conv, 0);
        s16 ix1st = r >= 1 && r <= 20 ? 1 : r == 27 || r == 35 || (r >= 89 && r <= 97) ? 2 : 0;
        EXPECT_EQ(d.ix1st, ix1st) << "row " << r;
        EXPECT_EQ(d.to_chd != 0, ix1st == 1) << "row " << r;
    }
    EXPECT_EQ(appFileSizes[7], 1343776);
    EXPECT_EQ(appFileSizes[9], 61440);
    EXPECT_EQ(appFileSizes[80], 780800);
    EXPECT_EQ(appFileSizes[81], 23856);
    EXPECT_EQ(appFileSizes[82], 185188);
    for (u32 f : {10u, 12u, 75u, 78u, 83u, 84u, 85u, 87u, 88u, 89u, 90u}) EXPECT_GT(appFileSizes[f], 0) << f;
    for (u32 f = 54; f <= 73; ++f) EXPECT_GT(appFileSizes[f], 0) << f;
}

TEST(ManifestTest, ColourRowsHaveTheirTypes) {
    auto type = [](u32 r) -> std::pair<u16, u16> {
        if (r < 20) return {1, 0};
        if (r == 20) return {2, 32};
        if (r <= 40 || r == 84 || r == 88 || (r >= 89 && r <= 108)) return {2, 300};
        if (r <= 62 || r == 156 || r == 157) return {0, 0};
        if (r == 63) return {7, 0};
        if (r <= 83) return {3, 0};
        if (r == 85) return {4, 6};
        if (r == 155) return {4, 4};
        if (r == 86) return {5, 4};
        if (r == 87) return {6, 5};
        if (r == 109) return {8, 0};
        if ((r >= 110 && r <= 129) || r == 151) return {9, 0};
        if (r >= 130 && r <= 149) return {10, static_cast<u16>(r - 130)};
        return {0xFFFF, 0};  // 150, 152-154, 158-160: kept in their keys
    };
    for (u32 r = 0; r < kColorFiles; ++r) {
        auto [t, d] = type(r);
        if (t == 0xFFFF) {
            EXPECT_TRUE(color_file[r].type == 11 || color_file[r].type == 12 || color_file[r].type == 98 ||
                        color_file[r].type == 99)
                << "row " << r;
            continue;
        }
        EXPECT_EQ(color_file[r].type, t) << "row " << r;
        EXPECT_EQ(color_file[r].data, d) << "row " << r;
        EXPECT_EQ(color_file[r].apfn == 0xFFFF, t == 9) << "row " << r;
    }
    EXPECT_EQ(color_file[109].apfn, 7);
}

TEST(ManifestTest, BadManifestsAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"koval-disc 2\n", "line 1: the first line must be 'koval-disc 1'"},
        {"koval-disc 1\nfile 1535 blob size=1\n", "line 2: file number 1535 out of range"},
        {"koval-disc 1\nfile 3 blob size=1\nfile 3 blob size=2\n", "line 3: file 3 listed twice"},
        {"koval-disc 1\nfile 3 movie size=1\n", "line 2: unknown file kind 'movie'"},
        {"koval-disc 1\n\ncolor 0 type=1 data=x file=3\n", "line 3: bad number for data: 'x'"},
        {"koval-disc 1\nplease\n", "line 2: unknown entry 'please'"},
        {"koval-disc 1\n", "texture-group row 0 missing"},
    };
    for (const Case& c : cases) {
        disc::Manifest m;
        std::string error;
        EXPECT_FALSE(disc::parseManifest(c.text, &m, &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
