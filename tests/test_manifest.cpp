#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "Source/Common/PPGFile.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/flow/score_disp.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texgroup.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "demo_disc.h"
#include "ppg_fixture.h"
#include "test_paths.h"
#include "tools/disc/sheet.h"
#include "tools/disc/stage_pictures.h"
#include "tools/disc/texgroup_file.h"
#include "byte_fields.h"

namespace {

// The built disc's archive: each file's size from its directory.
std::vector<u32> archiveSizes() {
    std::ifstream in(std::string(kTestDisc) + "/KOVAL/TUMVEL.AFS", std::ios::binary);
    std::vector<u8> head(8);
    in.read(reinterpret_cast<char*>(head.data()), 8);
    u32 count = rd32(head, 4);
    std::vector<u8> table(count * 8);
    in.read(reinterpret_cast<char*>(table.data()), static_cast<std::streamsize>(table.size()));
    std::vector<u32> sizes(count);
    for (u32 i = 0; i < count; ++i) sizes[i] = rd32(table, i * 8 + 4);
    return sizes;
}

// The tests read the build's archive in place of building the disc again.
TEST(ManifestTest, TheBuiltArchiveHoldsWhatTheDiscBuilderMakes) {
    const std::vector<std::vector<u8>>& built = demoDiscFiles();
    const std::vector<std::vector<u8>>& made = demoDisc().files;
    ASSERT_EQ(built.size(), made.size());
    for (size_t i = 0; i < made.size(); ++i) EXPECT_TRUE(built[i] == made[i]) << "file " << i;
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
        {"koval-disc 1\nfile 11 sheet\n", "line 2: the sheet must be file 10"},
        {"koval-disc 1\n", "texture-group row 0 missing"},
        {"koval-disc 1\nfile 7 soundbank\n", "line 2: missing bank="},
        {"koval-disc 1\nfile 1150 soundbank bank=21\n", "line 2: bank= must be below 21"},
        {"koval-disc 1\nfile 8 soundbank bank=0\n", "line 2: the system sound bank must be file 7"},
        {"koval-disc 1\nfile 1130 soundbank bank=1\nfile 1131 soundbank bank=1\n",
         "line 3: sound bank 1 is already file 1130"},
    };
    for (const Case& c : cases) {
        disc::Manifest m;
        std::string error;
        EXPECT_FALSE(disc::parseManifest(c.text, &m, &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

// A character's sound row loads the header and table of bank data + 1:
// its file must hold that bank's waves.
TEST(ManifestTest, ASoundRowNamesItsCharactersBank) {
    std::ifstream in(kTestManifest);
    std::stringstream text;
    text << in.rdbuf();
    std::string manifest = text.str();
    const std::string row = "color 131 type=10 data=1 file=1131\n";
    const size_t at = manifest.find(row);
    ASSERT_NE(at, std::string::npos);
    manifest.replace(at, row.size(), "color 131 type=10 data=1 file=1132\n");
    disc::Manifest m;
    std::string error;
    EXPECT_FALSE(disc::parseManifest(manifest, &m, &error));
    EXPECT_EQ(error, "colour-file row 131 names no file of sound bank 2");
}

TEST(ManifestTest, APatternTakesOnePicture) {
    disc::TexGroupPlan plan;
    plan.first = 100;
    std::string error;
    ASSERT_TRUE(disc::addPicture(&plan, 3, {{0, 0, 0, 1}}, "charset standing line 1", &error));
    EXPECT_FALSE(disc::addPicture(&plan, 3, {{0, 0, 0, 2}}, "list166", &error));
    EXPECT_EQ(error, "two pictures on pattern 103: charset standing line 1 and list166");
    EXPECT_EQ(plan.lists[3][0].code, 1);  // the first stays
    EXPECT_TRUE(disc::addPicture(&plan, 4, {}, "list166", &error));
}

// A colour file built alone from its manifest arguments.
bool buildColours(const std::map<std::string, std::string>& args, std::vector<u8>* out, std::string* error) {
    disc::Manifest m;
    m.files[1020] = disc::FileEntry{"colours", args, 7};
    disc::DiscImage img;
    if (!disc::buildDisc(m, &img, error)) return false;
    *out = img.files[1020];
    return true;
}

TEST(ManifestTest, DistinctPalettesTakeHuesOfTheirOwn) {
    std::vector<u8> plain, distinct;
    std::string error;
    ASSERT_TRUE(buildColours({{"palettes", "20"}}, &plain, &error)) << error;
    ASSERT_TRUE(buildColours({{"palettes", "20"}, {"distinct", "2,5-9,15"}}, &distinct, &error)) << error;
    auto brightest = [](const std::vector<u8>& b, u32 p) { return b[(p * 64 + 63) * 2] | b[(p * 64 + 63) * 2 + 1] << 8; };
    const u32 listed[] = {2, 5, 6, 7, 8, 9, 15};
    for (u32 a : listed)
        for (u32 b : listed)
            if (a != b) EXPECT_NE(brightest(distinct, a), brightest(distinct, b)) << a << " and " << b;
    EXPECT_EQ(brightest(distinct, 3), brightest(plain, 3));  // the others keep their ramps
    EXPECT_EQ(distinct[0], 0);  // colour 0 stays clear
    // A white ramp: grey at every level, and the other palettes as they were.
    std::vector<u8> white;
    ASSERT_TRUE(buildColours({{"palettes", "20"}, {"distinct", "2,5-9,15"}, {"white", "19"}}, &white, &error)) << error;
    for (u32 c : {2u, 30u, 63u}) {
        const u32 v = white[(19 * 64 + c) * 2] | white[(19 * 64 + c) * 2 + 1] << 8;
        EXPECT_EQ(v, 0x8000u | (c / 2) << 10 | (c / 2) << 5 | c / 2) << c;
    }
    EXPECT_TRUE(std::equal(white.begin(), white.begin() + 19 * 128, distinct.begin()));
    struct Case {
        const char* list;
        const char* error;
    } bad[] = {
        {"3-1", "line 7: file 1020: bad list for distinct: '3-1'"},
        {"4,x", "line 7: file 1020: bad list for distinct: '4,x'"},
        {"1,0-2", "line 7: file 1020: distinct lists 1 twice"},
        {"20", "line 7: file 1020: distinct= names palette 20 of 20"},
    };
    for (const Case& c : bad) {
        EXPECT_FALSE(buildColours({{"palettes", "20"}, {"distinct", c.list}}, &plain, &error)) << c.list;
        EXPECT_EQ(error, c.error);
    }
    EXPECT_FALSE(buildColours({{"palettes", "20"}, {"white", "20"}}, &plain, &error));
    EXPECT_EQ(error, "line 7: file 1020: white= names palette 20 of 20");
    EXPECT_FALSE(buildColours({{"palettes", "20"}, {"distinct", "3-5"}, {"white", "4"}}, &plain, &error));
    EXPECT_EQ(error, "line 7: file 1020: palette 4 is both distinct and white");
    // A backdrop palette: a background screen's colours, the sky's among them.
    std::vector<u8> backdrop;
    ASSERT_TRUE(buildColours({{"palettes", "20"}, {"backdrop", "18"}}, &backdrop, &error)) << error;
    const std::vector<u16> screen = disc::screenPalette(0);
    for (u32 c = 0; c < 64; ++c)
        EXPECT_EQ(backdrop[(18 * 64 + c) * 2] | backdrop[(18 * 64 + c) * 2 + 1] << 8, screen[c]) << c;
    EXPECT_EQ(screen[disc::kSky], disc::colour1555(0xFF4888D8u));
    EXPECT_TRUE(std::equal(backdrop.begin(), backdrop.begin() + 18 * 128, plain.begin()));
    EXPECT_FALSE(buildColours({{"palettes", "20"}, {"white", "4"}, {"backdrop", "4"}}, &plain, &error));
    EXPECT_EQ(error, "line 7: file 1020: palette 4 is both white and backdrop");
    EXPECT_FALSE(buildColours({{"palettes", "20"}, {"backdrop", "20"}}, &plain, &error));
    EXPECT_EQ(error, "line 7: file 1020: backdrop= names palette 20 of 20");
}

// What colour row type 7 copies 16 at a time: every run of 16 a ramp of
// its own from a clear colour 0, the runs' hues changing.
TEST(ManifestTest, ShortRampsStartClearEverySixteenColours) {
    std::vector<u8> b;
    std::string error;
    ASSERT_TRUE(buildColours({{"palettes", "2"}, {"ramp", "16"}}, &b, &error)) << error;
    ASSERT_EQ(b.size(), 2u * 128);
    auto colour = [&](u32 i) { return static_cast<u16>(b[i * 2] | b[i * 2 + 1] << 8); };
    auto level = [&](u32 i) {
        const u16 c = colour(i);
        return std::max({c >> 10 & 31, c >> 5 & 31, c & 31});
    };
    for (u32 run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(colour(run * 16), 0);
        for (u32 k = 1; k < 16; ++k) {
            EXPECT_NE(colour(run * 16 + k) & 0x8000, 0) << k;
            EXPECT_GT(level(run * 16 + k), level(run * 16 + k - 1)) << k;
        }
        EXPECT_EQ(level(run * 16 + 15), 31);
    }
    EXPECT_NE(colour(15), colour(31));
    EXPECT_FALSE(buildColours({{"palettes", "2"}, {"ramp", "8"}}, &b, &error));
    EXPECT_EQ(error, "line 7: file 1020: ramp= must be 16");
    EXPECT_FALSE(buildColours({{"palettes", "2"}, {"ramp", "16"}, {"distinct", "1"}}, &b, &error));
    EXPECT_EQ(error, "line 7: file 1020: ramp= takes no distinct=, white= or backdrop=");
}

// A picture file built alone from its manifest arguments.
bool buildPictures(const std::map<std::string, std::string>& args, std::vector<u8>* out, std::string* error) {
    disc::Manifest m;
    m.files[12] = disc::FileEntry{"ppg", args, 7};
    disc::DiscImage img;
    if (!disc::buildDisc(m, &img, error)) return false;
    *out = img.files[12];
    return true;
}

TEST(ManifestTest, IndexedPicturesRefuseBadPaletteOptions) {
    struct Case {
        std::map<std::string, std::string> args;
        const char* error;
    } cases[] = {
        {{{"pictures", "card:32x32"}, {"depth", "12"}}, "line 7: file 12: depth= must be 8, 16 or 32"},
        {{{"pictures", "card:32x32"}, {"depth", "16"}, {"palettes", "2"}}, "line 7: file 12: palettes= needs depth=8"},
        {{{"pictures", "card:32x32"}, {"depth", "8"}, {"palettes", "0"}},
         "line 7: file 12: palettes= must be from 1 to 3"},
        {{{"pictures", "card:32x32"}, {"depth", "8"}, {"palettes", "4"}},
         "line 7: file 12: palettes= must be from 1 to 3"},
        // The wide card's grey ramp and bars come close to 256 colours; the
        // checkerboard's blue and red take them past it.
        {{{"pictures", "card:256x256,checker:32x32"}, {"depth", "8"}},
         "line 7: file 12: the pictures hold more than the 256 colours of an 8-bit palette"},
    };
    for (const Case& c : cases) {
        std::vector<u8> file;
        std::string error;
        EXPECT_FALSE(buildPictures(c.args, &file, &error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

// Palette 1 is palette 0 with the channels turned, so the red corner of
// the card shows green in it.
TEST(ManifestTest, IndexedPicturesShareOnePaletteAndItsVariant) {
    std::vector<u8> file;
    std::string error;
    ASSERT_TRUE(buildPictures(
        {{"pictures", "card:32x32,checker:32x32"}, {"depth", "8"}, {"palettes", "2"}, {"method", "stored"}}, &file,
        &error))
        << error;
    std::vector<size_t> tex, pal;
    for (size_t at = 0; std::memcmp(&file[at], "pEND", 4) != 0; at += (be32(file, at + 4) + 3) & ~size_t{3}) {
        if (std::memcmp(&file[at], "pTEX", 4) == 0) tex.push_back(at);
        if (std::memcmp(&file[at], "pPAL", 4) == 0) pal.push_back(at);
    }
    ASSERT_EQ(tex.size(), 2u);
    ASSERT_EQ(pal.size(), 2u);
    EXPECT_EQ(file[tex[0] + 11], 1);  // 8-bit indices
    EXPECT_EQ(file[pal[0] + 11], 2);  // 256 colours
    auto colour = [&](size_t chunk, u32 i) { return be32(file, chunk + 16 + 4 * i); };
    const u8 corner = file[tex[0] + 16];
    EXPECT_EQ(colour(pal[0], corner), 0xFFFF0000u);
    EXPECT_EQ(colour(pal[1], corner), 0xFF00FF00u);
    for (u32 i = 0; i < 256; ++i) {
        const u32 c = colour(pal[0], i);
        EXPECT_EQ(colour(pal[1], i), (c & 0xFF000000u) | (c & 0xFFFF00u) >> 8 | (c & 0xFFu) << 16) << i;
    }
}

// The score-screen sheet, read by the game's own picture reader.
class ManifestSheetTest : public PpgConsoleTest {};

TEST_F(ManifestSheetTest, FileTenLoadsAsTheSheet) {
    const std::vector<u8>& file = demoDiscFiles()[10];
    ASSERT_EQ(static_cast<size_t>(appFileSizes[10]), file.size());
    auto* src = static_cast<u8*>(eeMemalign(16, file.size()));
    std::memcpy(src, file.data(), file.size());
    const u32 size = static_cast<u32>(file.size());
    PPG_TEXTURE tex{};
    ASSERT_EQ(ppgSetupTexChunk_1st(&tex, src, size, 0, 7, 0, 0), 1);
    EXPECT_EQ(tex.textures, 7);
    for (s32 i = 0; i < 7; ++i) {
        ppgSetupTexChunk_2nd(&tex, i);
        ASSERT_EQ(ppgSetupTexChunk_3rd(&tex, i, 1), 1);
        const flTextureRec& r = flTexture[ppgGetUsingTextureHandle(&tex, i) - 1];
        EXPECT_EQ(r.width, 256) << "texture " << i;
        EXPECT_EQ(r.height, i >= 5 ? 128 : 256) << "texture " << i;
        EXPECT_EQ(r.format, 0x14u) << "texture " << i;  // 4-bit indices
    }
    // Main, faces (13 per character entry), button pictures, option screens.
    const u16 least[4] = {31, 21 * 13, 1, 1};
    for (s32 sec = 0; sec < 4; ++sec) {
        PPG_PALETTE pal{};
        ASSERT_EQ(ppgSetupPalChunk(&pal, src, size, 0, sec), 1) << "section " << sec;
        EXPECT_GE(pal.total, least[sec]) << "section " << sec;
        EXPECT_EQ(flPalette[pal.handle[0] - 1].width, 8) << "section " << sec;  // 16 colours
    }
    PPG_PALETTE none{};
    EXPECT_EQ(ppgSetupPalChunk(&none, src, size, 0, 4), -1);
}

TEST(ManifestTest, SheetTablesKeepTheirFixedValues) {
    const u8 cap[14][2] = {{0, 25}, {0, 26}, {0, 27}, {1, 25}, {2, 25}, {4, 25}, {2, 26},
                           {4, 26}, {5, 26}, {1, 27}, {2, 27}, {3, 27}, {4, 27}, {5, 27}};
    for (int l = 0; l < 6; ++l) {
        const SC_CELL_LIST& c = sc_ram_vram_tbl[l];
        ASSERT_EQ(c.cells[0], 14) << "list " << l;
        for (int i = 0; i < 14; ++i) {
            EXPECT_EQ(c.pos[2 * i], l % 2 ? 47 - cap[i][0] : cap[i][0]) << "list " << l << " cell " << i;
            EXPECT_EQ(c.pos[2 * i + 1], cap[i][1]) << "list " << l << " cell " << i;
        }
    }
    for (int l = 6; l < 8; ++l) {
        const SC_CELL_LIST& c = sc_ram_vram_tbl[l];
        ASSERT_EQ(c.cells[0], 55) << "list " << l;
        EXPECT_EQ(c.pos[0], 11);
        EXPECT_EQ(c.pos[1], 10);
    }
    const u8 names[3][7] = {{0, 16, 28, 10, 13, 2, 24}, {1, 0, 8, 13, 11, 3, 25}, {17, 0, 8, 4, 16, 4, 21}};
    for (const auto& n : names)
        for (int k = 0; k < 6; ++k) EXPECT_EQ(nwdata_tbl[n[0]][k], n[k + 1]) << "character " << int{n[0]};
    const u8 coin[8] = {0, 0, 0, 0, 0, 0, 17, 37};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Coin_Message_Data[i], coin[i]) << i;
    // The banner's slices tile its left half, texels (0..184, 72..96): inside
    // it, and their areas (corners TL, TR, BL, BR) add up to the whole.
    s32 twice = 0;
    for (const auto& q : hnc_wipe_tbl1) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_GE(q[2 * k], 0);
            EXPECT_LE(q[2 * k], 184);
            EXPECT_TRUE(q[2 * k + 1] == 72 || q[2 * k + 1] == 96);
        }
        const int order[4] = {0, 1, 3, 2};
        for (int k = 0; k < 4; ++k) {
            const int a = order[k], b = order[(k + 1) % 4];
            twice += q[2 * a] * q[2 * b + 1] - q[2 * b] * q[2 * a + 1];
        }
    }
    EXPECT_EQ(twice, 2 * 184 * 24);
}

// Every block the tables name holds a picture, and name blocks share no
// cell with each other or with the winner's fixed word.
TEST(ManifestTest, SheetTablesPointAtDrawnPictures) {
    const auto& pics = disc::sheetPictures();
    auto inked = [&](u32 tex, u32 cx, u32 cy, u32 w, u32 h) {
        for (u32 y = 8 * cy; y < 8 * (cy + h); ++y)
            for (u32 x = 8 * cx; x < 8 * (cx + w); ++x)
                if (pics[tex][y * 256 + x] != 0) return true;
        return false;
    };
    const u8 page[8] = {0, 0, 0, 0, 0, 0, 4, 4};
    for (int l = 0; l < 8; ++l) {
        const u8* c = sc_ram_vram_tbl[l].cells;
        bool any = false;
        for (int i = 0; i < c[0]; ++i) {
            if (l < 6) {
                EXPECT_TRUE(inked(page[l], c[1 + 2 * i], c[2 + 2 * i], 1, 1)) << "list " << l << " cell " << i;
            }
            any = any || inked(page[l], c[1 + 2 * i], c[2 + 2 * i], 1, 1);
        }
        EXPECT_TRUE(any) << "list " << l;
    }
    std::set<u32> taken;
    auto claim = [&](u32 tex, u32 cx, u32 cy, u32 w, u32 h, int who) {
        for (u32 y = cy; y < cy + h; ++y)
            for (u32 x = cx; x < cx + w; ++x)
                EXPECT_TRUE(taken.insert(tex << 16 | y << 8 | x).second) << "entry " << who;
    };
    claim(2, 17, 22, 13, 4, -1);
    for (int e = 0; e < 21; ++e) {
        const u8* n = nwdata_tbl[e];
        EXPECT_GE(n[4], 2);
        EXPECT_LE(n[4], 4);
        EXPECT_LE(n[0] + n[2], 32) << "entry " << e;
        EXPECT_LE(n[1] + 4, 32) << "entry " << e;
        EXPECT_TRUE(inked(n[4], n[0], n[1], n[2], 4)) << "entry " << e;
        claim(n[4], n[0], n[1], n[2], 4, e);
        EXPECT_EQ(n[5], n[3] + n[2] + 1) << "entry " << e;  // the word follows the name
    }
    EXPECT_TRUE(inked(1, 0, 9, 23, 6));  // the banner
}

}  // namespace
