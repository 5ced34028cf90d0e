/*
 * Loads the boot notice's pictures from a demo disc and checks what Warning_Init() sets up and
 * what Warning() releases again. The fixture builds the disc's file list, passes it through
 * alter() and writes the archive, so a derived fixture can damage the notice file before the game
 * reads it. Warning_Init() has to run before Warning(), which drops the pictures on its second
 * call without drawing them. The damaged variants must stop in Warning_Init() with a logged
 * message.
 */
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Source/Common/PPGFile.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/frontend/warning.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "UlmSDK/ps2/ps2Quad.h"
#include "demo_disc.h"
#include "loop_fixture.h"
#include "tools/ppg/ppg_writer.h"

namespace {

// Index of the notice's picture file in the boot archive.
constexpr u32 kNoticeFile = 12;

// A picture file of `textures` 32 x 32 indexed textures and `palettes` palettes.
std::vector<u8> noticeFile(u32 textures, u32 palettes) {
    ppgw::Texture t;
    t.pixelCode = 1;
    // One pitch of bytes for each of the 32 rows, every texel using colour 1. The picture's
    // content does not matter, only that the file is well formed.
    t.pixels.assign(static_cast<size_t>(ppgw::pitchOf(t)) * 32, 1);
    ppgw::Palettes p;
    p.colours = ppgw::le32(std::vector<u32>(256, 0xFF808080u));
    // The order of the stream is textures, then palettes, then the end chunk.
    std::vector<std::vector<u8>> chunks(textures, ppgw::textureChunk(t));
    for (u32 i = 0; i < palettes; ++i) chunks.push_back(ppgw::paletteChunk(p));
    chunks.push_back(ppgw::endChunk());
    return ppgw::stream(chunks);
}

}  // namespace

// The game after start-up over the demo disc (or an altered copy of it).
class BootNoticeTest : public LoopTest {
protected:
    void prepareDisc() override {
        std::vector<std::vector<u8>> files = demoDiscFiles();
        alter(files);
        writeBootArchive(disc(), files);
    }
    // By default the disc is left as it is.
    virtual void alter(std::vector<std::vector<u8>>&) {}
    void SetUp() override {
        LoopTest::SetUp();
        // The records are globals, so they are blanked to keep an earlier test's handles from
        // passing for loaded pictures.
        ppgWarTex = PPG_TEXTURE{};
        ppgWarPal = ppgAdxPal = PPG_PALETTE{};
        std::memset(D_No, 0, sizeof D_No);
    }
    // Takes the picture number as the game counts it, here from 590, and gives 0 when nothing is
    // loaded under it.
    static u16 texHandle(s32 n) { return ppgGetUsingTextureHandle(&ppgWarTex, n); }
    static u16 palHandle(PPG_PALETTE& p) { return ppgGetUsingPaletteHandle(&p, 0); }
};

TEST_F(BootNoticeTest, InitSetsUpFourTexturesFrom590AndBothPalettes) {
    // Taken before the load, so the count can show afterwards that the file's memory key was given
    // back.
    const s16 keysBefore = Search_ramcnt_type(2);
    Warning_Init();
    EXPECT_EQ(ppgWarTex.ixNum1st, 590);
    EXPECT_EQ(ppgWarTex.total, 4);
    for (s32 n = 590; n < 594; ++n) {
        const u16 h = texHandle(n);
        ASSERT_NE(h, 0) << "texture " << n;
        // The demo disc's pictures: 128 x 128 texels of 8-bit indices.
        const flTextureRec& r = flTexture[h - 1];
        EXPECT_EQ(r.width, 128) << n;
        EXPECT_EQ(r.height, 128) << n;
        EXPECT_EQ(r.bitdepth, 1u) << n;
    }
    // The numbers just outside the range must stay empty.
    EXPECT_EQ(texHandle(589), 0);
    EXPECT_EQ(texHandle(594), 0);
    for (PPG_PALETTE* p : {&ppgWarPal, &ppgAdxPal}) {
        EXPECT_EQ(p->total, 1);
        EXPECT_EQ(p->c_mode, 2);  // 256 colours
        EXPECT_NE(palHandle(*p), 0);
    }
    EXPECT_NE(palHandle(ppgWarPal), palHandle(ppgAdxPal));
    // Both lists draw from the same textures and differ only in their palette.
    EXPECT_EQ(ppgWarList.tex, &ppgWarTex);
    EXPECT_EQ(ppgWarList.pal, &ppgWarPal);
    EXPECT_EQ(ppgAdxList.tex, &ppgWarTex);
    EXPECT_EQ(ppgAdxList.pal, &ppgAdxPal);
    EXPECT_EQ(ppg_w.cur, &ppgWarList);
    // The file's key is given back and no record keeps its address.
    EXPECT_EQ(Search_ramcnt_type(2), keysBefore);
    EXPECT_EQ(ppgWarTex.srcAdrs, nullptr);
    EXPECT_EQ(ppgWarPal.srcAdrs, nullptr);
    EXPECT_EQ(ppgAdxPal.srcAdrs, nullptr);
}

TEST_F(BootNoticeTest, PassesInTwoCallsReleasingThePicturesUnseen) {
    Warning_Init();
    drawnQuads = 0;
    // From here on the tap counts the quads drawn, so the zero at the end shows that nothing
    // reached the screen.
    ps2QuadTap = countQuad;
    njdp2d_init();
    struct Call {
        s32 result;
        u8 step;
        bool loaded;
    };
    // The first call returns 0, moves to step 1 and keeps the pictures. The second returns 1, goes
    // back to step 0 and has released them.
    const Call calls[] = {{0, 1, true}, {1, 0, false}};
    for (const Call& c : calls) {
        // Render state and done flag as another screen may leave them.
        setTexAdrsMode(2);
        setFilterMode(0);
        Next_Demo = 1;
        EXPECT_EQ(Warning(), c.result);
        EXPECT_EQ(D_No[1], c.step);
        EXPECT_EQ(Next_Demo, 0);
        EXPECT_EQ(flSystemRenderOperation & 0x60000, 0x20000u);  // addressing mode 0
        EXPECT_EQ(flSystemRenderOperation & 0x10000, 0u);        // filter mode 1
        EXPECT_EQ(texHandle(590) != 0, c.loaded) << c.result;
        EXPECT_EQ(texHandle(593) != 0, c.loaded) << c.result;
        EXPECT_EQ(palHandle(ppgWarPal) != 0, c.loaded) << c.result;
        EXPECT_EQ(palHandle(ppgAdxPal) != 0, c.loaded) << c.result;
    }
    ps2QuadTap = nullptr;
    EXPECT_EQ(drawnQuads, 0u);
    EXPECT_EQ(njdp2d_w.total, 0);
    // Released records may be set up again by the next boot.
    EXPECT_EQ(ppgWarTex.be, 0);
    EXPECT_EQ(ppgWarPal.be, 0);
    EXPECT_EQ(ppgAdxPal.be, 0);
}

// File 12 as the archive holds it: absent, empty or damaged.
struct BadNotice {
    const char* what;
    // Changes the file list before the archive is written.
    std::function<void(std::vector<std::vector<u8>>&)> alter;
    // Makes a failure print the case's name instead of the parameter's raw bytes.
    friend void PrintTo(const BadNotice& b, std::ostream* os) { *os << b.what; }
};

class BadNoticeTest : public BootNoticeTest, public ::testing::WithParamInterface<BadNotice> {
protected:
    void alter(std::vector<std::vector<u8>>& files) override { GetParam().alter(files); }
};

TEST_P(BadNoticeTest, LogsAndStops) {
    const std::string msg = fatalMessage([] { Warning_Init(); });
    // An empty message would mean that Warning_Init() returned normally.
    EXPECT_NE(msg, "");
    EXPECT_NE(logOf(save()).find("警告文のテクスチャが読み込めませんでした。\r\n"), std::string::npos) << msg;
}

// "absent" cuts the list down to 12 files, so index 12 no longer exists, while "empty" keeps the
// entry with no bytes. The next two are well formed but one short of the four textures or the two
// palettes needed.
INSTANTIATE_TEST_SUITE_P(
    Notice, BadNoticeTest,
    ::testing::Values(BadNotice{"absent", [](auto& f) { f.resize(kNoticeFile); }},
                      BadNotice{"empty", [](auto& f) { f[kNoticeFile].clear(); }},
                      BadNotice{"three textures", [](auto& f) { f[kNoticeFile] = noticeFile(3, 2); }},
                      BadNotice{"one palette", [](auto& f) { f[kNoticeFile] = noticeFile(4, 1); }},
                      BadNotice{"cut short",
                                [](auto& f) { f[kNoticeFile].resize(f[kNoticeFile].size() / 2); }}),
    [](const auto& info) {
        // GoogleTest allows no spaces in a test name, so "three textures" becomes
        // "three_textures".
        std::string n = info.param.what;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });
