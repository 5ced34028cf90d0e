/*
 * Checks how colour files travel through ColorRAM to the platform's palettes, and how texture
 * slots and RAM keys are made and released. The fixture fills ColorRAM with a filler and gives
 * both sides character 3 and colour choice 2. Most tests then pack a colour file into a RAM key,
 * hand it to init_trans_color_ram with a transfer type, and read back ColorRAM or, through
 * ghost(), the uploaded palette. File values encode their own position, so a colour taken from the
 * wrong place shows up.
 */
#include <cstring>
#include <vector>

#include "Source/Game/resources/MMTMCNT.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/meta_col.h"
#include "Source/Game/resources/texcash.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "loop_fixture.h"

namespace {

// The colours made by colourFile all have bit 0x8000 set and this one does not, so an unwritten
// entry cannot be mistaken for a file colour.
constexpr u16 kUntouched = 0x1234;

// A colour file whose palette k, colour c is 0x8000 | k << 5 | c (green
// counts the palette, blue the colour, in the file layout).
std::vector<u16> colourFile(u32 palettes) {
    // A palette is 64 colours, or 128 bytes. Both numbers are kept to five bits, so palette 34
    // would look like palette 2, and colours 32 to 63 repeat 0 to 31.
    std::vector<u16> f(palettes * 64);
    for (u32 k = 0; k < palettes; ++k)
        for (u32 c = 0; c < 64; ++c) f[k * 64 + c] = static_cast<u16>(0x8000 | (k & 31) << 5 | (c & 31));
    return f;
}
// The value expected in ColorRAM for a colour of colourFile: palette 2, colour 5 is 0x8045 in the
// file and 0x9440 after red and blue change places.
u16 ram(u32 palette, u32 colour) { return palConvSrcToRam(static_cast<u16>(0x8000 | (palette & 31) << 5 | (colour & 31))); }

class ColourRamTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        for (auto& p : ColorRAM)
            for (u16& c : p) c = kUntouched;
        My_char[0] = My_char[1] = 3;
        Player_Color[0] = Player_Color[1] = 2;
        init_texcash_1st();
    }
    // A key holding `colours` as the file's data.
    s16 keyWith(const std::vector<u16>& colours) {
        u32 bytes = static_cast<u32>(colours.size() * 2);
        // An empty file still asks for one byte, but its recorded data size is 0. The type 1
        // install releases the key it is given, so a fresh key is made for each install.
        s16 key = Pull_ramcnt_key(bytes ? bytes : 1, 2, 0, 0);
        std::memcpy(Get_ramcnt_address(key), colours.data(), bytes);
        Set_size_data_ramcnt_key(key, bytes);
        return key;
    }
    // The 256 entries of a ghost palette as the platform keeps them.
    static std::vector<u16> ghost(u16 handle) {
        plContext ctx{};
        EXPECT_EQ(flLockPalette(nullptr, handle, &ctx, 2), 1);
        const u16* p = static_cast<const u16*>(ctx.ptr);
        // The entries are copied out while the palette is still locked; the pointer is not used
        // after the unlock.
        std::vector<u16> out(p, p + 256);
        flUnlockPalette(handle);
        return out;
    }
};

TEST_F(ColourRamTest, ConversionsAndClutOrder) {
    EXPECT_EQ(palConvSrcToRam(0x7C00), 0x001F);
    EXPECT_EQ(palConvSrcToRam(0x001F), 0x7C00);
    EXPECT_EQ(palConvSrcToRam(0x03E0), 0x03E0);
    EXPECT_EQ(palConvSrcToRam(0x8000), 0x8000);
    u16 src[64], dst[64] = {};
    for (u16 i = 0; i < 64; ++i) src[i] = i;
    palConvRowTim2CI8Clut(src, dst, 64);
    // In each block of 32 entries, 8 to 15 change places with 16 to 23 and the rest stay. Entry 40
    // is 32 + 8, so it gets colour 32 + 16 = 48.
    EXPECT_EQ(dst[16], 8);
    EXPECT_EQ(dst[8], 16);
    for (u16 i : {0, 7, 24, 31, 32, 63}) EXPECT_EQ(dst[i], i);
    EXPECT_EQ(dst[40], 48);
}

TEST_F(ColourRamTest, CharacterPalettesOfSideOne) {
    s16 key = keyWith(colourFile(28));
    init_trans_color_ram(1, key, 1, 0);
    EXPECT_EQ(rckey_work[key].use, 0);  // released after the install
    EXPECT_EQ(ColorRAM[16][5], ram(2, 5));  // the colour choice
    EXPECT_EQ(ColorRAM[24][5], ram(2, 5));
    for (u32 p = 0; p < 6; ++p) {
        // File palettes 0 to 15 are the colour choices, 16 to 21 go to both facings of the side,
        // and 22 to 25 go to 506 to 509 for side 1. Side 0's group starts at 502 and must stay
        // untouched.
        EXPECT_EQ(ColorRAM[17 + p][9], ram(16 + p, 9));
        EXPECT_EQ(ColorRAM[25 + p][9], ram(16 + p, 9));
    }
    EXPECT_EQ(ColorRAM[23][0], kUntouched);
    EXPECT_EQ(ColorRAM[31][0], kUntouched);
    for (u32 p = 0; p < 4; ++p) EXPECT_EQ(ColorRAM[506 + p][1], ram(22 + p, 1));
    EXPECT_EQ(ColorRAM[502][1], kUntouched);
    // Uploaded in the chip's order: colour 8 sits at entry 16.
    std::vector<u16> g = ghost(colQon_w.palVX9.handle[16]);
    EXPECT_EQ(g[16], ColorRAM[16][8]);
    EXPECT_EQ(g[8], ColorRAM[16][16]);
    // SetUp wrote the filler to ColorRAM without a transfer, so finding it here shows that the
    // install uploads palette 31 although the file does not fill it.
    EXPECT_EQ(ghost(colQon_w.palVX9.handle[31])[0], kUntouched);
    EXPECT_EQ(ghost(colQon_w.palVX9.handle[509])[0], ColorRAM[509][0]);
}

TEST_F(ColourRamTest, CharacterZeroHasTwoSets) {
    My_char[0] = 0;
    std::vector<u16> f = colourFile(56);  // set 1 from byte 0xE00: palettes 28..55
    s16 key = keyWith(f);
    init_trans_color_ram(0, key, 1, 0);
    EXPECT_EQ(ColorRAM[0][3], ram(2, 3));
    // The second facing takes its palettes from set 1: 28 + 2 for the colour choice and 28 + 16
    // for the first of the others.
    EXPECT_EQ(ColorRAM[8][3], ram(28 + 2, 3));
    EXPECT_EQ(ColorRAM[1][3], ram(16, 3));
    EXPECT_EQ(ColorRAM[9][3], ram(28 + 16, 3));
    EXPECT_EQ(ColorRAM[502][3], ram(22, 3));
}

TEST_F(ColourRamTest, PaletteRunFillsWholeAndPartPalettes) {
    // 130 colours make two whole palettes and two colours of a third, so from palette 300 on the
    // last one written is 302, colour 1.
    std::vector<u16> f(130);
    for (u16 i = 0; i < 130; ++i) f[i] = static_cast<u16>(0x8000 | i);
    s16 key = keyWith(f);
    init_trans_color_ram(2, key, 2, 300);
    EXPECT_EQ(ColorRAM[300][0], palConvSrcToRam(0x8000));
    EXPECT_EQ(ColorRAM[301][63], palConvSrcToRam(0x8000 | 127));
    EXPECT_EQ(ColorRAM[302][1], palConvSrcToRam(0x8000 | 129));
    EXPECT_EQ(ColorRAM[302][2], kUntouched);
    EXPECT_EQ(ghost(colQon_w.palVX9.handle[301])[0], ColorRAM[301][0]);
    EXPECT_EQ(ghost(colQon_w.palVX9.handle[302])[1], 0);  // not uploaded
    // From palette 32, palette 511 is set too.
    key = keyWith(colourFile(2));
    init_trans_color_ram(2, key, 2, 32);
    EXPECT_EQ(ColorRAM[511][0], 0);
    EXPECT_EQ(ColorRAM[511][63], 0x8000);
}

TEST_F(ColourRamTest, ChoicePalettesOfTypesFourToSeven) {
    // The file holds one, three or two palettes per colour choice for types 4, 5 and 6, and `data`
    // is the first palette written. With choice 2, type 5 starts at file palette 2 * 3 = 6, so 6,
    // 7 and 8 go to 4, 5 and 6, and again to 12, 13 and 14 for the other facing.
    struct Case {
        u16 type, data;
        u32 palettes;
        std::vector<std::pair<u32, u32>> expect;  // colour-RAM palette <- file palette
    } cases[] = {
        {4, 6, 16, {{6, 2}, {14, 2}}},
        {5, 4, 48, {{4, 6}, {5, 7}, {6, 8}, {12, 6}, {14, 8}}},
        {6, 5, 32, {{5, 4}, {6, 5}, {13, 4}, {14, 5}}},
    };
    for (const Case& c : cases) {
        init_trans_color_ram(0, keyWith(colourFile(c.palettes)), c.type, c.data);
        for (auto [dst, src] : c.expect) EXPECT_EQ(ColorRAM[dst][7], ram(src, 7)) << "type " << c.type << " palette " << dst;
    }
    // Type 7: 16 colours by character and choice for each side.
    My_char[0] = 1;
    My_char[1] = 19;
    Player_Color[1] = 15;
    // 20 characters by 16 choices by 16 colours. Character 19 with choice 15 ends at (19 * 16 +
    // 15) * 16 + 15 = 5119, the file's last entry. One call serves both sides.
    std::vector<u16> f(20 * 16 * 16);
    for (u32 i = 0; i < f.size(); ++i) f[i] = static_cast<u16>(0x8000 | i);
    init_trans_color_ram(0, keyWith(f), 7, 0);
    EXPECT_EQ(ColorRAM[40][0], palConvSrcToRam(static_cast<u16>(0x8000 | (1 * 16 + 2) * 16)));
    EXPECT_EQ(ColorRAM[41][15], palConvSrcToRam(static_cast<u16>(0x8000 | ((19 * 16 + 15) * 16 + 15))));
    EXPECT_EQ(ColorRAM[41][16], kUntouched);
}

TEST_F(ColourRamTest, CopyingCharacterGetsItsSpecialColours) {
    std::vector<u16> f = colourFile(32);
    My_char[1] = 0;  // facing character 0: the second palette differs
    init_trans_color_ram(0, keyWith(f), 3, 0);
    // hi_meta keeps the file's layout, so the values are compared without conversion.
    EXPECT_EQ(hi_meta[0][0][4], f[2 * 64 + 4]);
    EXPECT_EQ(hi_meta[0][1][4], f[(16 + 2) * 64 + 4]);
    My_char[1] = 5;
    init_trans_color_ram(0, keyWith(f), 3, 0);
    EXPECT_EQ(hi_meta[0][1][4], hi_meta[0][0][4]);
}

TEST_F(ColourRamTest, OutsideValuesStayInsideTheirTables) {
    // A choice past the file's palettes, a file shorter than its palettes.
    Player_Color[0] = 120;
    init_trans_color_ram(0, keyWith(colourFile(28)), 1, 0);
    // Choice 120 is held to 15, the last of the choice palettes.
    EXPECT_EQ(ColorRAM[0][0], ram(15, 0));
    for (auto& p : ColorRAM)
        for (u16& c : p) c = kUntouched;
    std::vector<u16> short_file = colourFile(17);
    // 1034 colours leave palette 16 with only its first ten, 0 to 9.
    short_file.resize(16 * 64 + 10);
    Player_Color[0] = 0;
    init_trans_color_ram(0, keyWith(short_file), 1, 0);
    EXPECT_EQ(ColorRAM[1][9], ram(16, 9));
    EXPECT_EQ(ColorRAM[1][10], kUntouched);  // past the file's end
    EXPECT_EQ(ColorRAM[2][0], kUntouched);
    EXPECT_EQ(ColorRAM[502][0], kUntouched);
    // A run reaching past the colour RAM's end.
    init_trans_color_ram(2, keyWith(colourFile(20)), 2, 500);
    // Only 12 palettes fit from 500 to 511, so the last one filled comes from file palette 11.
    EXPECT_EQ(ColorRAM[511][63], ram(11, 63));
    // A copy into the DC buffer past its end, crossing a slot.
    u16 colours[100];
    for (u16 i = 0; i < 100; ++i) colours[i] = i;
    palCopyGhostDC(1000, 100, colours);
    // Only 24 of the 100 colours fit between 1000 and 1023, so the last one stored is colour 23.
    EXPECT_EQ(colPalBuffDC[1023], 23);
    colQon_w.upBits = 0;
    // Entries 60 to 69 touch slots 0 and 1 of 64 colours each, which sets bits 0 and 1. The bits
    // are cleared first because the copy above may have marked its own slot.
    palCopyGhostDC(60, 10, colours);
    EXPECT_EQ(colQon_w.upBits, 0x3u);
}

TEST_F(ColourRamTest, TransfersShowInTheSmallSetAtOnce) {
    for (u32 c = 0; c < 64; ++c) ColorRAM[31][c] = static_cast<u16>(0x8000 | c);
    push_color_trans_req(31, 9);
    // No bit is left pending, so the palette was uploaded within the request itself.
    EXPECT_EQ(colQon_w.upBits, 0u);
    std::vector<u16> g = ghost(colQon_w.palDC.handle[9]);
    EXPECT_EQ(g[16], 0x8000 | 8);
    EXPECT_EQ(g[63], 0x8000 | 63);
    set_hitmark_color();
    EXPECT_EQ(ColorRAM[7][5], palConvSrcToRam(hitmark_color[5]));
    EXPECT_EQ(ColorRAM[31][5], palConvSrcToRam(hitmark_color[69]));
    EXPECT_EQ(ghost(colQon_w.palDC.handle[1])[5], ColorRAM[15][5]);
    EXPECT_EQ(ghost(colQon_w.palVX9.handle[23])[5], ColorRAM[23][5]);
}

TEST_F(ColourRamTest, CopyingFighterStoresCopiesAndRestores) {
    for (u32 p = 0; p < 32; ++p)
        for (u32 c = 0; c < 64; ++c) ColorRAM[p][c] = static_cast<u16>(p << 8 | c);
    ColorRAM[504][0] = 0x5040;
    ColorRAM[508][0] = 0x5080;
    // The store must come before the copy, or the opponent's colours would be saved as the
    // fighter's own.
    metamor_color_store(0);
    metamor_color_copy(0);
    EXPECT_EQ(ColorRAM[1][3], 17 << 8 | 3);
    EXPECT_EQ(ColorRAM[14][3], 30 << 8 | 3);
    EXPECT_EQ(ColorRAM[0][3], 0 << 8 | 3);
    EXPECT_EQ(ColorRAM[8][3], 8 << 8 | 3);
    EXPECT_EQ(ColorRAM[504][0], 0x5080);
    metamor_color_restore(0);
    for (u32 i = 0; i < 4; ++i) {
        EXPECT_EQ(ColorRAM[i][3], i << 8 | 3);
        // Palettes 0 to 3 are restored to both facings, so palette 9 gets the saved palette 1.
        // Palettes 4 and 12 keep what the copy gave them.
        EXPECT_EQ(ColorRAM[8 + i][3], i << 8 | 3);  // the saved 0 to 3
    }
    EXPECT_EQ(ColorRAM[4][3], 20 << 8 | 3);  // the opponent's, kept
    EXPECT_EQ(ColorRAM[12][3], 28 << 8 | 3);
    EXPECT_EQ(ColorRAM[504][0], 0x5040);
    EXPECT_EQ(ghost(colQon_w.palVX9.handle[504])[0], 0x5040);
    metamor_color_trans(1);
    EXPECT_EQ(ColorRAM[16][0], palConvSrcToRam(hi_meta[1][0][0]));
}

TEST_F(ColourRamTest, ReleaseListsAskForTheirSlotsAndKinds) {
    auto madeSlots = [] {
        std::vector<s16> made;
        for (s16 i = 0; i < static_cast<s16>(kTexcashSlots); ++i)
            if (get_my_trans_mode(i) >= 0) made.push_back(i);
        return made;
    };
    const std::vector<s16> listed{7, 8, 10, 11, 12, 13};
    for (s16 i : listed) make_texcash_work(i);
    make_texcash_work(2);
    make_texcash_work(3);
    s16 kept = Pull_ramcnt_key(64, 2, 0, 0);
    s16 gone = Pull_ramcnt_key(64, 12, 0, 0);
    s16 gone2 = Pull_ramcnt_key(64, 22, 0, 0);
    Purge_mmtm_area(3);
    EXPECT_EQ(madeSlots(), (std::vector<s16>{2, 3}));
    EXPECT_EQ(rckey_work[kept].use, 1);
    EXPECT_EQ(rckey_work[gone].use, 0);
    EXPECT_EQ(rckey_work[gone2].use, 0);
    struct Case {
        s16 row;
        std::vector<s16> made;
    } cases[] = {{3, {2, 3, 4, 7, 14, 15, 17}}, {5, {}}, {6, {}}, {8, {7}}};
    for (const Case& c : cases) {
        // Every slot is emptied first, so the slots found afterwards come from this row alone.
        for (s16 i = 0; i < static_cast<s16>(kTexcashSlots); ++i) purge_texcash_work(i);
        Make_texcash_of_list(c.row);
        EXPECT_EQ(madeSlots(), c.made) << "row " << c.row;
    }
}

TEST_F(ColourRamTest, ComputerFightersLoseTheirTextures) {
    s16 side0 = Pull_ramcnt_key(64, 3, 0, 0);
    s16 side1 = Pull_ramcnt_key(64, 4, 0, 0);
    plw[0].wu.operator_ = plw[1].wu.operator_ = 1;
    // With operator_ set on both sides nothing is released; clearing it on side 1 frees only the
    // key of kind 4.
    Purge_com_player_from_mm();
    EXPECT_EQ(rckey_work[side0].use, 1);
    EXPECT_EQ(rckey_work[side1].use, 1);
    plw[1].wu.operator_ = 0;
    Purge_com_player_from_mm();
    EXPECT_EQ(rckey_work[side0].use, 1);
    EXPECT_EQ(rckey_work[side1].use, 0);
}

}  // namespace
