/*
 * Builds small TIM2, APX, BMP and PIC images in memory with the imgw writers, hands them to the
 * plTIM2, plAPX, plBMP and plPIC readers and checks the answers. A good image must give a matching
 * plContext and addresses that point into the caller's own buffer; only PIC is also decoded into a
 * separate one. The other half changes single header bytes or cuts the image short and expects a
 * refusal. The fixture reads the log file back, so tests note its length before a call and look at
 * what was added.
 */
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "UlmSDK/common/plapx.h"
#include "UlmSDK/common/plbmp.h"
#include "UlmSDK/common/plcommon.h"
#include "UlmSDK/common/plpic.h"
#include "UlmSDK/common/pltim2.h"
#include "console_fixture.h"
#include "tools/imagewriters/image_writers.h"

namespace {

// Four triples for red, green, blue and alpha, holding the number of bits, the shift and the mask.
// In the kGs formats red is lowest; in the file formats of BMP and PIC it is at bit 16, with blue
// lowest.
constexpr plPixelFormat kGs32{8, 0, 255, 8, 8, 255, 8, 16, 255, 8, 24, 255};
constexpr plPixelFormat kGs24{8, 0, 255, 8, 8, 255, 8, 16, 255, 0, 0, 0};
// Five bits per colour and the single top bit for alpha.
constexpr plPixelFormat kGs16{5, 0, 31, 5, 5, 31, 5, 10, 31, 1, 15, 1};
constexpr plPixelFormat kRgbFile{8, 16, 255, 8, 8, 255, 8, 0, 255, 0, 0, 0};
constexpr plPixelFormat kRgbaFile{8, 16, 255, 8, 8, 255, 8, 0, 255, 8, 24, 255};
// Indexed pixels have no channels of their own, so their format is expected to be all zero.
constexpr plPixelFormat kNoFormat{};

// Compares the raw bytes, which covers all twelve values at once.
bool operator==(const plPixelFormat& a, const plPixelFormat& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A heap copy of exactly `n` bytes, so that a read past the end trips the sanitizer.
struct Exact {
    // `n` may be smaller than the vector, which is how the cut images are made, but never larger.
    // With n = 0 the pointer is still not null, though no byte behind it may be read.
    Exact(const std::vector<u8>& v, size_t n) : bytes(new u8[n]), len(n) { std::memcpy(bytes.get(), v.data(), n); }
    explicit Exact(const std::vector<u8>& v) : Exact(v, v.size()) {}
    u8* data() { return bytes.get(); }
    // Owns the image. Addresses returned by the readers point in here and end with the Exact
    // object, in most tests at the end of a loop pass.
    std::unique_ptr<u8[]> bytes;
    size_t len;
};

// Bytes in one level without padding. The 4-bit type packs two pixels into a byte, so the product
// is halved last: 32 by 8 gives 128. Types not listed count one byte per pixel, which serves type
// 5.
size_t levelSize(u8 imageType, u32 w, u32 h) {
    switch (imageType) {
        case 1: return w * h * 2;
        case 2: return w * h * 3;
        case 3: return w * h * 4;
        case 4: return w * h / 2;
        default: return w * h;
    }
}

// Gives each level half the sides of the one before and its own fill seed, 10, 50, 90 and so on,
// so that mixing up two levels shows in the contents. Seven levels end at seed 250, the last that
// fits a byte.
imgw::Tim2Picture tim2Picture(u8 imageType, u16 w, u16 h, int levels, u8 clutType = 0, size_t colours = 0) {
    imgw::Tim2Picture p;
    p.imageType = imageType;
    p.width = w;
    p.height = h;
    for (int i = 0; i < levels; ++i)
        p.levels.push_back(imgw::pattern(levelSize(imageType, w >> i, h >> i), static_cast<u8>(10 + 40 * i)));
    p.clutType = clutType;
    // Bytes per colour: 2 for clut type 1, 3 for type 2 and 4 otherwise. Type 0 means no table,
    // and `colours` is then ignored.
    const size_t entry = clutType == 1 ? 2 : clutType == 2 ? 3 : 4;
    if (clutType) p.clut = imgw::pattern(colours * entry, 99);
    return p;
}

class ImageReaderTest : public ConsoleTest {
protected:
    // Reads the whole log anew on each call; if the file does not exist yet the result is an empty
    // string. Because the log may already hold lines, callers compare lengths or search from a
    // remembered position.
    std::string logText() const {
        std::ifstream f(save() / "ulmout.txt", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
};

using ImageReaderTim2Test = ImageReaderTest;
using ImageReaderApxTest = ImageReaderTest;
using ImageReaderBmpTest = ImageReaderTest;
using ImageReaderPicTest = ImageReaderTest;

// Within each group of 32 the second and third block of eight change places. Entry 40 is 8 in the
// second group, so it becomes 32 + 16 = 48, while 24 to 31 stay put. Applying the mapping twice
// gives the first index back.
TEST(PlContextTest, ClutIndexSwapsEntries8To15With16To23OfEvery32) {
    const std::pair<u32, u32> cases[] = {{0, 0},   {7, 7},   {8, 16},  {15, 23},  {16, 8},
                                         {23, 15}, {24, 24}, {40, 48}, {63, 63},  {255, 255}};
    for (auto [linear, clut] : cases) EXPECT_EQ(plCLUTIndex(linear), clut) << linear;
}

// Each report replaces the previous one and returns 1, so a caller sees only the newest text.
TEST(PlContextTest, ReportKeepsTheLastMessageWithinItsBuffer) {
    EXPECT_EQ(plReport("first %d", 1), 1);
    EXPECT_EQ(plReport("second %s", "x"), 1);
    EXPECT_STREQ(plReportMessage, "second x");
    const std::string longText(5000, 'a');
    plReport("%s", longText.c_str());
    // An overlong text is cut to leave room for the terminator. The sizeof works because
    // plReportMessage is an array whose size is visible here, not a pointer.
    EXPECT_EQ(std::strlen(plReportMessage), sizeof plReportMessage - 1);
}

// Covers each image type with a single level. The bit depth field counts bytes per pixel and is 0
// for 4-bit images, whose pitch is half the width: 32 pixels give 16. Pixels begin at 16 + 48 = 64
// without alignment; with alignment byte 1 both headers are padded to 128, which gives 256. In a
// version 3 file alignment byte 2 counts as unaligned, although version 4 refuses it.
TEST_F(ImageReaderTim2Test, OneLevelOfEachDepthVersionAndAlignment) {
    struct Case {
        u8 imageType;
        u8 version, alignment;
        s32 bitdepth, pitch;
        u32 desc;
        plPixelFormat pf;
        size_t dataOffset;
    };
    const Case cases[] = {
        {3, 4, 0, 4, 128, 0, kGs32, 64},  {2, 4, 1, 3, 96, 0, kGs24, 256},   {1, 3, 0, 2, 64, 0, kGs16, 64},
        {5, 3, 1, 1, 32, 4, kNoFormat, 256},  {4, 4, 0, 0, 16, 0x14, kNoFormat, 64}, {3, 3, 2, 4, 128, 0, kGs32, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << int(c.imageType) << " version " << int(c.version)
                                          << " alignment " << int(c.alignment));
        const imgw::Tim2Picture pic = tim2Picture(c.imageType, 32, 8, 1);
        Exact f(imgw::tim2(pic, c.version, c.alignment));
        // For TIM2 this counts the levels after the first, so a single-level image gives 0. The
        // APX function of the same kind counts all levels and gives 1.
        EXPECT_EQ(plTIM2GetMipmapTextureNum(f.data(), f.len), 0);
        int sentinel = 0;
        plContext ctx[7] = {};
        // The reader must leave `ptr` to the caller but must overwrite the pixel format, also with
        // zeros for indexed images. The sentinel and the 77 make either mistake visible.
        ctx[0].ptr = &sentinel;
        ctx[0].pixelformat.rl = 77;
        ASSERT_EQ(plTIM2SetContextFromImage(ctx, f.data(), f.len), 1);
        EXPECT_EQ(ctx[0].width, 32);
        EXPECT_EQ(ctx[0].height, 8);
        EXPECT_EQ(ctx[0].bitdepth, c.bitdepth);
        EXPECT_EQ(ctx[0].pitch, c.pitch);
        EXPECT_EQ(ctx[0].desc, c.desc);
        EXPECT_TRUE(ctx[0].pixelformat == c.pf);
        EXPECT_EQ(ctx[0].ptr, &sentinel);
        const u8* pixels = static_cast<u8*>(plTIM2GetPixelAddressFromImage(f.data(), 0, f.len));
        ASSERT_EQ(pixels, f.data() + c.dataOffset);
        EXPECT_EQ(std::memcmp(pixels, pic.levels[0].data(), pic.levels[0].size()), 0);
        // An index equal to the level count, and a request for a table that the image does not
        // have, both give null.
        EXPECT_EQ(plTIM2GetPixelAddressFromImage(f.data(), 1, f.len), nullptr);
        EXPECT_EQ(plTIM2GetPaletteAddressFromImage(f.data(), f.len), nullptr);
    }
}

// Checks the contents of each level and not just the sizes, since a wrong step from one level to
// the next would land in neighbouring bytes. The seven-level case goes down to 1 by 1, where a
// level is only two bytes.
TEST_F(ImageReaderTim2Test, MipmapLevelsHalveAndFollowTheirAlignedSizes) {
    struct Case {
        u8 imageType;
        int levels;
        u8 alignment;
        size_t dataOffset;  // picture header at 16 or 128, then 80 or 96 bytes rounded up
    };
    const Case cases[] = {{3, 3, 0, 96}, {5, 6, 1, 256}, {4, 4, 1, 256}, {1, 7, 0, 112}, {5, 2, 0, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << int(c.imageType) << " levels " << c.levels);
        const imgw::Tim2Picture pic = tim2Picture(c.imageType, 64, 64, c.levels);
        Exact f(imgw::tim2(pic, 4, c.alignment));
        // The count leaves out the base level, hence the + 1.
        EXPECT_EQ(plTIM2GetMipmapTextureNum(f.data(), f.len) + 1, c.levels);
        // Seven entries are needed, because the reader fills one context per level.
        plContext ctx[7] = {};
        ASSERT_EQ(plTIM2SetContextFromImage(ctx, f.data(), f.len), 1);
        EXPECT_EQ(static_cast<u8*>(plTIM2GetPixelAddressFromImage(f.data(), 0, f.len)), f.data() + c.dataOffset);
        for (int i = 0; i < c.levels; ++i) {
            EXPECT_EQ(ctx[i].width, 64 >> i);
            EXPECT_EQ(ctx[i].height, 64 >> i);
            const u8* level = static_cast<u8*>(plTIM2GetPixelAddressFromImage(f.data(), i, f.len));
            ASSERT_NE(level, nullptr) << i;
            EXPECT_EQ(std::memcmp(level, pic.levels[i].data(), pic.levels[i].size()), 0) << i;
        }
        EXPECT_EQ(plTIM2GetPixelAddressFromImage(f.data(), c.levels, f.len), nullptr);
    }
}

// A table is described as an image one row high: 256 colours of 4 bytes give width 256, height 1
// and pitch 1,024.
TEST_F(ImageReaderTim2Test, ColourTablesAreDescribedAndLeftAsStored) {
    struct Case {
        u8 imageType, clutType;
        size_t colours;
        s32 bitdepth;
        plPixelFormat pf;
    };
    const Case cases[] = {{5, 3, 256, 4, kGs32}, {4, 1, 16, 2, kGs16}, {5, 1, 256, 2, kGs16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << int(c.imageType) << " clut " << int(c.clutType));
        const imgw::Tim2Picture pic = tim2Picture(c.imageType, 32, 32, 2, c.clutType, c.colours);
        Exact f(imgw::tim2(pic, 4, 1));
        plContext pal{};
        // Garbage on purpose, to prove that the reader sets the field to 0 for a table.
        pal.desc = 0xFF;
        ASSERT_EQ(plTIM2SetPaletteContextFromImage(&pal, f.data(), f.len), 1);
        EXPECT_EQ(pal.desc, 0u);
        EXPECT_EQ(pal.width, static_cast<s32>(c.colours));
        EXPECT_EQ(pal.height, 1);
        EXPECT_EQ(pal.bitdepth, c.bitdepth);
        EXPECT_EQ(pal.pitch, static_cast<s32>(c.colours) * c.bitdepth);
        EXPECT_TRUE(pal.pixelformat == c.pf);
        const u8* table = static_cast<u8*>(plTIM2GetPaletteAddressFromImage(f.data(), f.len));
        ASSERT_NE(table, nullptr);
        // The bytes must equal the stored ones in the stored order; the reader does not apply the
        // index swap of plCLUTIndex.
        EXPECT_EQ(std::memcmp(table, pic.clut.data(), pic.clut.size()), 0);
    }
}

// Starts from one good file and breaks a single property per case. A fault in the file or picture
// header stops both the picture and the table, whereas a fault in the table alone leaves the
// picture readable, so the two results are listed separately.
TEST_F(ImageReaderTim2Test, HeadersAndTablesTheReaderRefuses) {
    const auto base = [] { return imgw::tim2(tim2Picture(5, 32, 8, 1, 3, 256)); };
    const auto patched = [&](size_t at, u8 value) {
        // `at` and `value` are parameters of the outer lambda and are gone when `make` runs, so
        // the inner one has to copy them.
        return [=] {
            std::vector<u8> f = base();
            f[at] = value;
            return f;
        };
    };
    struct Case {
        const char* name;
        std::function<std::vector<u8>()> make;
        s32 context, palette;
        bool logged;
    };
    // Bytes 4, 5 and 6 hold the version, the alignment and the picture count. The picture header
    // begins at 16, with the level count at 17 from there, the clut type at 18 and the image type
    // at 19. In the last case the table size drops from 0x400 to 0x100, so 256 bytes are claimed
    // for 256 colours of 4 bytes.
    const Case cases[] = {
        {"version 4 with alignment byte 2", patched(5, 2), 0, 0, false},
        {"version 5", patched(4, 5), 0, 0, false},
        {"two pictures", patched(6, 2), 0, 0, false},
        {"colour-table file", [&] { auto f = base(); std::memcpy(f.data(), "CLT2", 4); return f; }, 0, 0, false},
        {"eight levels", patched(16 + 17, 8), 0, 0, false},
        {"unknown image type", patched(16 + 19, 6), 0, 0, true},
        {"clut type with flag bits", patched(16 + 18, 0x83), 1, 0, false},
        {"8-bit picture with 16 colours", [] { return imgw::tim2(tim2Picture(5, 32, 8, 1, 3, 16)); }, 1, 0, false},
        {"4-bit picture with 256 colours", [] { return imgw::tim2(tim2Picture(4, 32, 8, 1, 3, 256)); }, 1, 0, false},
        {"direct colour", [] { return imgw::tim2(tim2Picture(3, 32, 8, 1)); }, 1, 0, false},
        {"24-bit colour table", [] { return imgw::tim2(tim2Picture(5, 32, 8, 1, 2, 256)); }, 1, 0, true},
        {"colour table size smaller than its entries", patched(16 + 5, 0x01), 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exact f(c.make());
        const size_t logBefore = logText().size();
        plContext ctx[7] = {};
        plContext pal{};
        EXPECT_EQ(plTIM2SetContextFromImage(ctx, f.data(), f.len), c.context);
        EXPECT_EQ(plTIM2SetPaletteContextFromImage(&pal, f.data(), f.len), c.palette);
        // Works in both directions: cases marked false must leave the log exactly as long as it
        // was.
        EXPECT_EQ(logText().size() > logBefore, c.logged) << logText();
    }
}

TEST_F(ImageReaderTim2Test, CutImagesAreRefusedWithALogLine) {
    // 16-byte file header, 80-byte picture header, levels of 512 and 128
    // bytes from 96, the 1,024-byte table from 736 to 1,760.
    const std::vector<u8> whole = imgw::tim2(tim2Picture(5, 32, 16, 2, 3, 256));
    ASSERT_EQ(whole.size(), 1760u);
    // The pairs 607 and 735 are one byte short of the end of a level, 736 is the first cut with
    // both levels whole, and 1759 lacks only the last byte of the table.
    const size_t cuts[] = {0, 3, 15, 16, 40, 63, 90, 96, 400, 607, 700, 735, 736, 1200, 1759};
    for (size_t cut : cuts) {
        SCOPED_TRACE(cut);
        Exact f(whole, cut);
        // Describing the picture needs the pixel data to be complete, not just the headers. The
        // table always fails, because even the longest cut does not hold it whole.
        const bool pixelsWhole = cut >= 736;
        const size_t logBefore = logText().size();
        // The result does not matter here; the call is made to see that it stays inside the
        // shortened buffer.
        plTIM2GetMipmapTextureNum(f.data(), f.len);
        plContext ctx[7] = {};
        plContext pal{};
        EXPECT_EQ(plTIM2SetContextFromImage(ctx, f.data(), f.len), pixelsWhole ? 1 : 0);
        EXPECT_EQ(plTIM2GetPixelAddressFromImage(f.data(), 1, f.len) != nullptr, pixelsWhole);
        EXPECT_EQ(plTIM2SetPaletteContextFromImage(&pal, f.data(), f.len), 0);
        EXPECT_EQ(plTIM2GetPaletteAddressFromImage(f.data(), f.len), nullptr);
        const std::string log = logText().substr(logBefore);
        // One line naming a plTIM2 function is enough, whichever of the calls wrote it.
        EXPECT_NE(log.find("plTIM2"), std::string::npos) << log;
    }
}

// The same depths as in the TIM2 test, but with a fixed header of 32 bytes, so the pixels always
// begin at offset 32.
TEST_F(ImageReaderApxTest, OneLevelOfEachDepth) {
    struct Case {
        u16 bits;
        s32 bitdepth, pitch;
        u32 desc;
        plPixelFormat pf;
    };
    const Case cases[] = {{32, 4, 128, 0, kGs32}, {24, 3, 96, 0, kGs24}, {16, 2, 64, 0, kGs16},
                          {8, 1, 32, 4, kNoFormat},   {4, 0, 16, 0x14, kNoFormat}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        imgw::ApxImage img;
        img.bits = c.bits;
        img.width = 32;
        img.height = 8;
        // Multiplying before dividing by 8 keeps the 4-bit case whole: 32 * 8 * 4 / 8 = 128 bytes.
        img.levels = {imgw::pattern(32 * 8 * c.bits / 8, 5)};
        Exact f(imgw::apx(img));
        EXPECT_EQ(plAPXGetMipmapTextureNum(f.data(), f.len), 1);
        plContext ctx[7] = {};
        ASSERT_EQ(plAPXSetContextFromImage(ctx, f.data(), f.len), 1);
        EXPECT_EQ(ctx[0].width, 32);
        EXPECT_EQ(ctx[0].height, 8);
        EXPECT_EQ(ctx[0].bitdepth, c.bitdepth);
        EXPECT_EQ(ctx[0].pitch, c.pitch);
        EXPECT_EQ(ctx[0].desc, c.desc);
        EXPECT_TRUE(ctx[0].pixelformat == c.pf);
        EXPECT_EQ(static_cast<u8*>(plAPXGetPixelAddressFromImage(f.data(), 0, f.len)), f.data() + 32);
        EXPECT_EQ(plAPXGetPixelAddressFromImage(f.data(), 1, f.len), nullptr);
    }
}

// Uses three levels and two tables to check the running offsets. The levels begin at 32, 32 +
// 2,048 = 2,080 and 2,080 + 512 = 2,592, with no gaps between them.
TEST_F(ImageReaderApxTest, LevelsFollowOneAnotherAndTablesStayLinear) {
    imgw::ApxImage img;
    img.bits = 8;
    img.width = 64;
    img.height = 32;
    img.levels = {imgw::pattern(2048, 1), imgw::pattern(512, 2), imgw::pattern(128, 3)};
    img.clutBits = 32;
    img.tables = {imgw::pattern(1024, 50), imgw::pattern(1024, 60)};
    Exact f(imgw::apx(img));
    ASSERT_EQ(plAPXGetMipmapTextureNum(f.data(), f.len), 3);
    EXPECT_EQ(plAPXGetPaletteNum(f.data(), f.len), 2);
    plContext ctx[7] = {};
    ASSERT_EQ(plAPXSetContextFromImage(ctx, f.data(), f.len), 1);
    const size_t offsets[] = {32, 2080, 2592};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ctx[i].width, 64 >> i);
        EXPECT_EQ(ctx[i].height, 32 >> i);
        EXPECT_EQ(ctx[i].pitch, 64 >> i);
        EXPECT_EQ(static_cast<u8*>(plAPXGetPixelAddressFromImage(f.data(), i, f.len)), f.data() + offsets[i]);
    }
    plContext pal{};
    ASSERT_EQ(plAPXSetPaletteContextFromImage(&pal, f.data(), f.len), 1);
    EXPECT_EQ(pal.width, 256);
    EXPECT_EQ(pal.height, 1);
    EXPECT_EQ(pal.bitdepth, 4);
    EXPECT_EQ(pal.pitch, 1024);
    EXPECT_TRUE(pal.pixelformat == kGs32);
    // The reader hands out the tables in the file's linear order; putting
    // them into CLUT order is the texture path's work.
    const u8* t1 = static_cast<u8*>(plAPXGetPaletteAddressFromImage(f.data(), 1, f.len));
    // Table 1 comes after the header, all levels (2,048 + 512 + 128 = 2,688 bytes) and table 0
    // with its 1,024 bytes.
    ASSERT_EQ(t1, f.data() + 32 + 2688 + 1024);
    EXPECT_EQ(std::memcmp(t1, img.tables[1].data(), 1024), 0);
    EXPECT_EQ(plAPXGetPaletteAddressFromImage(f.data(), 2, f.len), nullptr);
}

// A 4-bit image has 16 colours instead of 256, so with 16-bit entries the table is 32 bytes long
// and follows directly after the 512 pixel bytes.
TEST_F(ImageReaderApxTest, SixteenEntryTable) {
    imgw::ApxImage img;
    img.bits = 4;
    img.width = 32;
    img.height = 32;
    img.levels = {imgw::pattern(512, 1)};
    img.clutBits = 16;
    img.tables = {imgw::pattern(32, 9)};
    Exact f(imgw::apx(img));
    plContext pal{};
    ASSERT_EQ(plAPXSetPaletteContextFromImage(&pal, f.data(), f.len), 1);
    EXPECT_EQ(pal.width, 16);
    EXPECT_EQ(pal.pitch, 32);
    EXPECT_EQ(pal.bitdepth, 2);
    EXPECT_TRUE(pal.pixelformat == kGs16);
    EXPECT_EQ(static_cast<u8*>(plAPXGetPaletteAddressFromImage(f.data(), 0, f.len)), f.data() + 32 + 512);
}

// Here the picture and its table are judged apart: a wrong level count refuses the picture but not
// the table, and a table depth that cannot be used leaves the picture readable. Only an unknown
// pixel depth refuses both.
TEST_F(ImageReaderApxTest, HeadersTheReaderRefusesAreLogged) {
    const auto make = [](u16 bits, u16 clutBits, int levels) {
        imgw::ApxImage img;
        img.bits = bits;
        img.width = 128;
        img.height = 128;
        // Eight levels of a 128 by 128 image end at 1 by 1, so the too-long chain is still made of
        // real sizes and is refused for its count alone.
        for (int i = 0; i < levels; ++i) img.levels.push_back(imgw::pattern((128 >> i) * (128 >> i) * bits / 8, 1));
        img.clutBits = clutBits;
        const size_t entries = bits == 8 ? 256 : 16;
        if (clutBits) img.tables = {imgw::pattern(entries * clutBits / 8, 2)};
        return imgw::apx(img);
    };
    struct Case {
        const char* name;
        std::vector<u8> file;
        s32 context, palette;
    };
    std::vector<u8> noLevels = make(8, 32, 1), eightLevels = make(8, 32, 8), oddDepth = make(8, 32, 1);
    // Byte 18 holds the level count and byte 12 the pixel depth in bits.
    noLevels[18] = 0;
    oddDepth[12] = 12;
    const Case cases[] = {
        {"24-bit colour table", make(8, 24, 1), 1, 0},
        {"unknown colour-table depth", make(8, 8, 1), 1, 0},
        {"direct colour", make(32, 0, 1), 1, 0},
        {"no levels", noLevels, 0, 1},
        {"eight levels", eightLevels, 0, 1},
        {"pixel depth 12", oddDepth, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exact f(c.file);
        const size_t logBefore = logText().size();
        plContext ctx[8] = {};
        plContext pal{};
        EXPECT_EQ(plAPXSetContextFromImage(ctx, f.data(), f.len), c.context);
        EXPECT_EQ(plAPXSetPaletteContextFromImage(&pal, f.data(), f.len), c.palette);
        // Searching from the old length ignores lines left by earlier cases.
        EXPECT_NE(logText().find("plAPX", logBefore), std::string::npos);
    }
}

// The file is 32 header bytes, 512 + 128 pixel bytes up to 672, and a table of 1,024 up to 1,696.
TEST_F(ImageReaderApxTest, CutImagesAreRefusedWithALogLine) {
    imgw::ApxImage img;
    img.bits = 8;
    img.width = 32;
    img.height = 16;
    img.levels = {imgw::pattern(512, 1), imgw::pattern(128, 2)};
    img.clutBits = 32;
    img.tables = {imgw::pattern(1024, 3)};
    const std::vector<u8> whole = imgw::apx(img);
    ASSERT_EQ(whole.size(), 1696u);
    const size_t cuts[] = {0, 17, 31, 32, 300, 671, 672, 1000, 1695};
    for (size_t cut : cuts) {
        SCOPED_TRACE(cut);
        Exact f(whole, cut);
        // 671 and 672 stand on either side of this limit. The table stays refused throughout, as
        // the longest cut lacks its last byte.
        const bool pixelsWhole = cut >= 672;
        const size_t logBefore = logText().size();
        plAPXGetMipmapTextureNum(f.data(), f.len);
        plAPXGetPaletteNum(f.data(), f.len);
        plContext ctx[7] = {};
        plContext pal{};
        EXPECT_EQ(plAPXSetContextFromImage(ctx, f.data(), f.len), pixelsWhole ? 1 : 0);
        EXPECT_EQ(plAPXGetPixelAddressFromImage(f.data(), 1, f.len) != nullptr, pixelsWhole);
        EXPECT_EQ(plAPXSetPaletteContextFromImage(&pal, f.data(), f.len), 0);
        EXPECT_EQ(plAPXGetPaletteAddressFromImage(f.data(), 0, f.len), nullptr);
        EXPECT_NE(logText().find("plAPX", logBefore), std::string::npos);
    }
}

// The writer takes the rows from the top down as red, green, blue. The rows differ, so a flipped
// image cannot pass.
std::vector<u8> blueBottomRow() {
    // Top row red, green, blue, white; bottom row pure blue.
    return {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255};
}

// The reader does not turn the image over or reorder its channels. It describes what is stored,
// and the caller has to deal with the bottom row coming first.
TEST_F(ImageReaderBmpTest, DescribesTheStoredRowsBottomUp) {
    const std::vector<u8> rgb = blueBottomRow();
    Exact f(imgw::bmp24(4, 2, rgb));
    plContext ctx{};
    ASSERT_EQ(plBMPSetContextFromImage(&ctx, f.data(), f.len), 1);
    EXPECT_EQ(ctx.width, 4);
    EXPECT_EQ(ctx.height, 2);
    // Four pixels of 3 bytes make 12, already a multiple of four, so these rows have no padding.
    EXPECT_EQ(ctx.pitch, 12);
    EXPECT_EQ(ctx.bitdepth, 3);
    EXPECT_EQ(ctx.desc, 0u);
    EXPECT_TRUE(ctx.pixelformat == kRgbFile);
    const u8* pixels = static_cast<u8*>(plBMPGetPixelAddressFromImage(f.data(), f.len));
    // A 14-byte file header and a 40-byte info header come before the pixels.
    ASSERT_EQ(pixels, f.data() + 54);
    // Stored first: the bottom row, blue, green, red per pixel.
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(pixels[x * 3 + 0], 255);
        EXPECT_EQ(pixels[x * 3 + 1], 0);
        EXPECT_EQ(pixels[x * 3 + 2], 0);
    }
    // The top row as stored, with blue first: red becomes 0, 0, 255.
    const u8 top[12] = {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255};
    EXPECT_EQ(std::memcmp(pixels + 12, top, 12), 0);
}

// A wrong signature or an unsupported depth goes to plReportMessage and not into the log file,
// which must keep its length. Each message replaces the last, so it has to be compared straight
// after the call that made it.
TEST_F(ImageReaderBmpTest, RefusalsGoToTheReportBuffer) {
    std::vector<u8> notBmp = imgw::bmp24(4, 2, blueBottomRow());
    notBmp[1] = 'X';
    std::vector<u8> deep = imgw::bmp24(4, 2, blueBottomRow());
    // Byte 28 is the low byte of the bits per pixel.
    deep[28] = 32;
    const size_t logBefore = logText().size();
    plContext ctx{};
    Exact a(notBmp), b(deep);
    EXPECT_EQ(plBMPSetContextFromImage(&ctx, a.data(), a.len), 0);
    EXPECT_STREQ(plReportMessage, "This is not BMP image. @plBMPSetContextFromImage");
    EXPECT_EQ(plBMPGetPixelAddressFromImage(a.data(), a.len), nullptr);
    EXPECT_STREQ(plReportMessage, "This is not BMP image. @plCreateContextFromBMPImage");
    EXPECT_EQ(plBMPSetContextFromImage(&ctx, b.data(), b.len), 0);
    EXPECT_STREQ(plReportMessage, "Not support except 24bit. @plCreateContextFromBMPImage");
    EXPECT_EQ(logText().size(), logBefore);
}

// The whole file is 54 + 4 * 2 * 3 = 78 bytes. Cut 29 splits the 16-bit depth field at 28, and 30
// is the first to hold it whole; 53 lacks a header byte, 60 and 77 lack pixels. A cut is logged
// once the two signature bytes are there to identify a BMP.
TEST_F(ImageReaderBmpTest, CutImagesAreRefused) {
    const std::vector<u8> whole = imgw::bmp24(4, 2, blueBottomRow());
    ASSERT_EQ(whole.size(), 78u);
    struct Case {
        size_t cut;
        bool logged;  // below two bytes it is simply not a BMP
    };
    const Case cases[] = {{0, false}, {1, false}, {2, true}, {20, true}, {29, true},
                          {30, true}, {53, true}, {60, true}, {77, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        Exact f(whole, c.cut);
        const size_t logBefore = logText().size();
        plContext ctx{};
        EXPECT_EQ(plBMPSetContextFromImage(&ctx, f.data(), f.len), 0);
        EXPECT_EQ(plBMPGetPixelAddressFromImage(f.data(), f.len), nullptr);
        EXPECT_EQ(logText().find("plBMP", logBefore) != std::string::npos, c.logged);
    }
}

// Makes pixels that use both packet kinds of the run-length coding. After the uniform row 0, three
// differing pixels alternate with three equal ones: x 0, 1, 2 give 0, 1, 2 and x 3, 4, 5 all give
// 1. The channel and row terms keep channels and rows distinct, and larger values simply wrap in
// the byte.
std::vector<u8> picPixels(u16 w, u16 h, size_t bpp) {
    std::vector<u8> px(static_cast<size_t>(w) * h * bpp);
    for (size_t i = 0; i < px.size(); ++i) {
        const size_t x = i / bpp % w, y = i / bpp / w, ch = i % bpp;
        // Row 0 one colour, then literal stretches between short repeats.
        const size_t v = y == 0 ? 1 : (x / 3) % 2 ? x / 3 : x;
        px[i] = static_cast<u8>(v * 11 + ch * 50 + y * 3);
    }
    return px;
}

// The widths of 256 and 300 are too long for a one-byte repeat, so row 0 needs the long form with
// its own 16-bit count.
TEST_F(ImageReaderPicTest, RgbAndRgbaPicturesDecodeToTheirPixels) {
    struct Case {
        bool alpha;
        u16 width, height;
        s32 bitdepth;
        plPixelFormat pf;
        size_t pixelOffset;
    };
    // The RGB file has one 4-byte packet description after the 104-byte header, giving 108. Alpha
    // has a description of its own, giving 112.
    const Case cases[] = {{false, 256, 3, 3, kRgbFile, 108}, {true, 300, 2, 4, kRgbaFile, 112}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        const std::vector<u8> px = picPixels(c.width, c.height, c.bitdepth);
        Exact f(imgw::pic(c.width, c.height, c.alpha, px));
        plContext ctx{};
        ASSERT_EQ(plPICSetContextFromImage(&ctx, f.data(), f.len), 1);
        EXPECT_EQ(ctx.width, c.width);
        EXPECT_EQ(ctx.height, c.height);
        EXPECT_EQ(ctx.bitdepth, c.bitdepth);
        EXPECT_EQ(ctx.pitch, c.width * c.bitdepth);
        EXPECT_TRUE(ctx.pixelformat == c.pf);
        const u8* packets = static_cast<u8*>(plPICGetPixelAddressFromImage(f.data(), f.len));
        ASSERT_EQ(packets, f.data() + c.pixelOffset);
        // Row 0 is one long run: count byte 128 and the 16-bit count.
        EXPECT_EQ(packets[0], 128);
        // The count is stored high byte first: 300 is 1, 44.
        EXPECT_EQ(packets[1] << 8 | packets[2], c.width);
        std::vector<u8> out(px.size(), 0xEE);
        // The description does not provide storage. The caller sets `ptr` to a buffer of pitch
        // times height bytes before decoding.
        ctx.ptr = out.data();
        ASSERT_EQ(plPICDecodeImage(&ctx, f.data(), f.len), 1);
        EXPECT_EQ(out, px);
    }
}

// Overwrites one header field per case in an otherwise good file. The ratio at 96 is a big-endian
// float, and the packet description at 104 consists of a chain flag, the bits, the type and the
// channel mask, in which 0xE0 means the three colours and 0xF0 adds alpha.
TEST_F(ImageReaderPicTest, HeadersTheReaderRefuses) {
    const std::vector<u8> good = imgw::pic(4, 2, false, picPixels(4, 2, 3));
    struct Case {
        const char* name;
        size_t at;
        std::vector<u8> bytes;
    };
    const Case cases[] = {
        {"ratio 0.5", 96, {0x3F, 0x00, 0x00, 0x00}},
        {"one field", 100, {0x00, 0x01}},
        {"magic", 0, {0x53, 0x80, 0xF6, 0x35}},
        {"picture tag", 88, {'P', 'I', 'C', 'X'}},
        {"uncompressed packet", 106, {0x00}},
        {"alpha in the colour packet", 107, {0xF0}},
        {"chained to a second colour packet", 104, {0x01, 0x08, 0x02, 0xE0, 0x00, 0x08, 0x02, 0xE0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<u8> v = good;
        std::memcpy(v.data() + c.at, c.bytes.data(), c.bytes.size());
        Exact f(v);
        plContext ctx{};
        EXPECT_EQ(plPICSetContextFromImage(&ctx, f.data(), f.len), 0);
        EXPECT_EQ(plPICGetPixelAddressFromImage(f.data(), f.len), nullptr);
    }
}

// A packet may claim more pixels than the row has left. The surplus must not be written, yet a
// literal's surplus bytes must still be read past, or the second row would begin in the middle of
// them.
TEST_F(ImageReaderPicTest, RunsLongerThanTheRowStopAtItsEnd) {
    const std::vector<u8> header = [] {
        std::vector<u8> v = imgw::pic(4, 2, false, std::vector<u8>(24, 0));
        // Keeps the header and drops the written pixels, so that the packets of each case can
        // follow it.
        v.resize(108);
        return v;
    }();
    const std::vector<u8> rowB = {9, 8, 7, 9, 8, 7, 9, 8, 7, 9, 8, 7};
    struct Case {
        const char* name;
        std::vector<u8> packets;
        std::vector<u8> row0;
    };
    // A count byte above 128 repeats one pixel count - 127 times: 140 gives 13 and 131 gives 4.
    // Exactly 128 takes the next two bytes as the count, here 256. Below 128 it announces count +
    // 1 literal pixels, so 5 means six.
    const Case cases[] = {
        {"short repeat of 13", {140, 1, 2, 3, 131, 9, 8, 7}, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}},
        {"long repeat of 256", {128, 1, 0, 1, 2, 3, 131, 9, 8, 7}, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}},
        {"literal of 6", {5, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 131, 9, 8, 7},
         {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<u8> v = header;
        v.insert(v.end(), c.packets.begin(), c.packets.end());
        Exact f(v);
        plContext ctx{};
        ASSERT_EQ(plPICSetContextFromImage(&ctx, f.data(), f.len), 1);
        // Exactly two rows of 12 bytes, so that a write past the last row trips the sanitizer.
        std::unique_ptr<u8[]> out(new u8[24]);
        ctx.ptr = out.get();
        ASSERT_EQ(plPICDecodeImage(&ctx, f.data(), f.len), 1);
        EXPECT_EQ(std::vector<u8>(out.get(), out.get() + 12), c.row0);
        // Row 1 comes out right only if the decoder has resumed at the packet that starts with
        // 131.
        EXPECT_EQ(std::vector<u8>(out.get() + 12, out.get() + 24), rowB);
    }
}

// With alpha the header ends at 112. From there on the picture can be described, but none of the
// cuts holds all packets, so decoding fails for each, down to the one that lacks a single byte.
TEST_F(ImageReaderPicTest, CutImagesAreRefusedWithALogLine) {
    const std::vector<u8> whole = imgw::pic(4, 2, true, picPixels(4, 2, 4));
    const size_t cuts[] = {0, 3, 4, 60, 107, 108, 111, 112, 115, whole.size() - 1};
    for (size_t cut : cuts) {
        SCOPED_TRACE(cut);
        Exact f(whole, cut);
        const size_t logBefore = logText().size();
        plContext ctx{};
        const s32 described = plPICSetContextFromImage(&ctx, f.data(), f.len);
        EXPECT_EQ(described, cut >= 112 ? 1 : 0);
        std::unique_ptr<u8[]> out(new u8[32]);
        // Filled in by hand, because for the shorter cuts there is no description to use. The
        // decoder thus gets a valid target of 4 by 2 pixels with pitch 16, and only the cut file
        // can be the cause of the refusal.
        ctx = plContext{0, 4, 2, 16, out.get(), 4, kRgbaFile};
        EXPECT_EQ(plPICDecodeImage(&ctx, f.data(), f.len), 0);
        EXPECT_NE(logText().find("plPIC", logBefore), std::string::npos);
    }
}

}  // namespace
