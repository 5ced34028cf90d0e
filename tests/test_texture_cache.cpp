/*
 * Checks the cell unpackers token by token and then the texture cache built from slots of 16x16
 * and 32x32 cells. The cache tests make a slot, look cells up by a code of group and cell number,
 * and call texture_cash_update to let a step pass. Slots with a pattern cache also need
 * init_texcash_before_process ahead of each step's drawing, since their cells live as long as the
 * cached patterns that list them. Errors that stop the program arrive as HostFatalError, and some
 * are also read back from the log file.
 */
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Source/Game/resources/LzExt.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/resources/texcash.h"
#include "loop_fixture.h"
#include "tools/disc/cell_pack.h"
#include "tools/disc/texgroup_file.h"

namespace {

// ---------------------------------------------------------------------------
// Unpackers

std::vector<u8> unpackFx(const std::vector<u8>& src, s32 len, bool* ok, s32 prefill = 0) {
    // The buffer is filled with 0xEE so that a test can see where writing stopped. The last token
    // may run past len, which is why kLzExtMargin is added; prefill adds more room at the end.
    std::vector<u8> out(static_cast<size_t>(len + prefill + kLzExtMargin), 0xEE);
    std::vector<u8> in = src;
    *ok = lz_ext_p6_fx(in.data(), out.data(), len, static_cast<u32>(in.size())) == 1;
    return out;
}

TEST(LzExtTest, TokensGiveTheirTexels) {
    // The top two bits choose the token: 00 a literal, 01 a short copy, 10 a long copy, 11 a
    // packed run. 0x7F is 01 1111 11, distance 15 + 1 = 16 and length 3 + 2 = 5. 0xD0 is 11 01
    // 0000, so 0x10 is added to each texel and 0 + 2 bytes follow, two texels a byte with the high
    // nibble first.
    struct Case {
        const char* what;
        std::vector<u8> src;
        s32 len;
        std::vector<u8> want;  // the first texels
    } cases[] = {
        {"literal then short copy at distance 1", {0x05, 0x41}, 4, {5, 5, 5, 5}},
        {"packed run with bits 0x10", {0xD0, 0x12, 0x3F}, 4, {0x11, 0x12, 0x13, 0x1F}},
        {"long copy of 2 from 1 back", {0x07, 0x80, 0x00}, 3, {7, 7, 7}},
        {"short copy of 5 from 16 back", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0x7F}, 21,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        bool ok;
        std::vector<u8> out = unpackFx(c.src, c.len, &ok);
        EXPECT_TRUE(ok) << c.what;
        EXPECT_EQ(std::vector<u8>(out.begin(), out.begin() + static_cast<long>(c.want.size())), c.want) << c.what;
    }
}

TEST(LzExtTest, LongestCopyAndOverrunPastTheLength) {
    // 256 texels, then 0xBF 0xFF copies 65 from 256 back.
    std::vector<u8> src;
    for (u32 i = 0; i < 256; ++i) src.push_back(static_cast<u8>(i & 63));
    // After the two token bits come 8 bits of distance, 255 + 1 = 256, and 6 bits of length, 63 +
    // 2 = 65.
    src.push_back(0xBF);
    src.push_back(0xFF);
    bool ok;
    // With 256 of 257 texels written one more token is due, and it runs whole: the copy ends at
    // 256 + 65 = 321, 64 texels past the length.
    std::vector<u8> out = unpackFx(src, 257, &ok, 8);
    ASSERT_TRUE(ok);
    for (u32 i = 0; i < 65; ++i) EXPECT_EQ(out[256 + i], i & 63) << i;
    EXPECT_EQ(out[321], 0xEE);

    // 63 literals then a 17-byte run: 97 texels, the rest untouched.
    std::vector<u8> run(63, 9);
    // The low four bits give 15 + 2 = 17 bytes, which is 34 texels. Starting at texel 63 of 64,
    // the run ends at 97.
    run.push_back(0xCF);
    for (u32 i = 0; i < 17; ++i) run.push_back(0x21);
    out = unpackFx(run, 64, &ok);
    ASSERT_TRUE(ok);
    for (u32 i = 63; i < 97; ++i) EXPECT_EQ(out[i], (i - 63) % 2 ? 0x01 : 0x02) << i;
    EXPECT_EQ(out[63], 0x02);
    EXPECT_EQ(out[64], 0x01);
    EXPECT_EQ(out[96], 0x01);
    EXPECT_EQ(out[97], 0xEE);
}

TEST(LzExtTest, DamagedCellsFail) {
    struct Case {
        const char* what;
        std::vector<u8> src;
    } cases[] = {
        {"copy before the first texel", {0x41}},
        {"copy reaching past the start", {0x01, 0x45}},
        {"long copy from 256 back after 1 texel", {0x01, 0xBF, 0xC0}},
        {"long copy without its second byte", {0x01, 0x80}},
        {"run cut short", {0xC1, 0x12}},
        {"data ends before the cell", {0x01, 0x02, 0x03}},
    };
    // Every source is asked for 16 texels, so one that breaks off early cannot count as complete.
    // For example, 0x45 means distance 2, but only one texel has been written before it.
    for (const Case& c : cases) {
        bool ok;
        unpackFx(c.src, 16, &ok);
        EXPECT_FALSE(ok) << c.what;
    }
    u16 pal[64] = {};
    u16 out[16 + kLzExtMargin];
    const u8 bad[] = {0x41};
    EXPECT_EQ(lz_ext_p6_cx(bad, out, 4, pal, sizeof bad), 0);
}

TEST(LzExtTest, ColourFormLooksEveryTexelUp) {
    const u8 src[] = {0x03, 0x42, 0xD0, 0x12, 0x3F};  // 3, 3 3 3 3, 0x11 0x12 ..
    u16 pal[64];
    u16 out[2][8 + kLzExtMargin];
    // The same cell is unpacked with two palettes that differ in bit 0x4000, so a texel that
    // skipped the lookup would show in one of the results. The tokens give 1 + 4 + 4 = 9 texels
    // for a length of 7, which the margin takes up.
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 64; ++i) pal[i] = static_cast<u16>(0x8000 | (k ? 0x4000 : 0) | i);
        ASSERT_EQ(lz_ext_p6_cx(src, out[k], 7, pal, sizeof src), 1);
    }
    const u16 want[] = {3, 3, 3, 3, 3, 0x11, 0x12};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(out[0][i], 0x8000 | want[i]) << i;
        EXPECT_EQ(out[1][i], 0xC000 | want[i]) << i;  // copies changed too
    }
}

// The demo disc's cells unpack to their pictures, and need every byte.
TEST(LzExtTest, PackedDiscCellsRoundTrip) {
    const auto& cells = disc::texGroupCells();
    ASSERT_EQ(cells.size(), static_cast<size_t>(disc::kTexGroupCells));
    bool sizes[4] = {};
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::vector<u8>& c = cells[i];
        // The low two bits of a cell's first byte give its side as (s + 1) * 8 texels: 1 is 16x16,
        // or 256 texels, and 3 is 32x32, or 1024. The packed data starts at the next byte.
        const u32 s = c[0] & 3;
        sizes[s] = true;
        const s32 n = static_cast<s32>((s + 1) * (s + 1) * 64);
        std::vector<u8> out(static_cast<size_t>(n + kLzExtMargin));
        ASSERT_EQ(lz_ext_p6_fx(c.data() + 1, out.data(), n, static_cast<u32>(c.size() - 1)), 1) << i;
        std::vector<u8> again = disc::packCell(std::vector<u8>(out.begin(), out.begin() + n));
        EXPECT_EQ(again, std::vector<u8>(c.begin() + 1, c.end())) << i;
        // One byte fewer than the packed data must fail, which shows that no cell carries a spare
        // byte at its end.
        EXPECT_EQ(lz_ext_p6_fx(c.data() + 1, out.data(), n, static_cast<u32>(c.size() - 2)), 0) << i;
    }
    for (bool s : sizes) EXPECT_TRUE(s);
    // Texel 2 of the twiddled order is row 1, column 0.
    std::vector<u8> rows(16 * 16, 0);
    rows[16] = 7;
    EXPECT_EQ(disc::twiddledCell(rows, 16)[1], 7);
}

// ---------------------------------------------------------------------------
// The cache

class TextureCacheTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        init_texcash_1st();
        bg_w.stage = 0;
    }
    void TearDown() override {
        // Slots are purged while the base fixture is still up, and starting at 1 because slot 0 is
        // never made. A slot whose keys are broken would stop here, so a test that breaks one must
        // reset its record first.
        for (s16 i = 1; i < static_cast<s16>(kTexcashSlots); ++i) purge_texcash_work(i);
        LoopTest::TearDown();
    }
    std::string log() const {
        std::ifstream in(save() / "ulmout.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static u32 code(u32 group, u32 cell) { return group << 16 | cell; }
    static s32 look16(s16 slot, u32 c, s16 palt = 0) {
        s32 ret = -1;
        s32 r = get_mltbuf16(&mts[slot], c, palt, &ret);
        return r == 1 ? 1000 + ret : ret;  // 1000 + n: newly placed at n
    }
    // One step of a pattern-cache slot as the transfer runs it: 1 when the
    // pattern was newly cached.
    static s32 drawPattern(s16 slot, u32 cg, const std::vector<u32>& codes) {
        MTS_WORK* mt = &mts[slot];
        s16 j = check_patcash_ex_trans(mt->cpat, cg);
        if (j < 0) {
            // On a miss the entry must be emptied before the lookups, because get_mltbuf16_ext_2
            // records each cell it uses in the entry's map and counts.
            PATCASH* cp = &mt->cpat->patt[get_free_patcash_index(mt->cpat)];
            patcash_append(mt->cpat, cp);
            cp->curr_disp = 1;
            cp->time = static_cast<s16>(mt->mltcshtime16);
            cp->cg = cg;
            cp->x16 = cp->x32 = 0;
            std::memset(&cp->map, 0, sizeof cp->map);
            for (u32 c : codes) {
                s32 ret;
                get_mltbuf16_ext_2(mt, c, 0, &ret, cp);
            }
            return 1;
        }
        PATCASH* cp = patcash_adr(mt->cpat, j);
        cp->curr_disp = 1;
        cp->time = static_cast<s16>(mt->mltcshtime16);
        // On a hit the lists of used cells are rebuilt from this pattern's map first, since
        // get_mltbuf16_ext finds cells only among those. A page is 256 small cells or 64 large
        // ones.
        makeup_tpu_free(mt->mltnum16 / 256, mt->mltnum32 / 64, &cp->map);
        for (u32 c : codes) get_mltbuf16_ext(mt, c, 0);
        return 0;
    }
    static s32 cellOf(s16 slot, u32 c) {
        for (s32 i = 0; i < mts[slot].mltnum16; ++i)
            if (mts[slot].mltcsh16[i].cs == c) return i;
        return -1;
    }
};

TEST_F(TextureCacheTest, SlotsReportTheirKindsOnlyWhileMade) {
    struct Case {
        s16 slot, mode;
    } cases[] = {{1, 18}, {2, 17}, {3, 17}, {9, 33}, {18, 20}};
    for (const Case& c : cases) {
        EXPECT_EQ(get_my_trans_mode(c.slot), -1);
        make_texcash_work(c.slot);
        EXPECT_EQ(get_my_trans_mode(c.slot), c.mode) << c.slot;
    }
    EXPECT_EQ(mts[9].mltnum, 38);
    EXPECT_EQ(mts[9].mltgidx32, 504);
    EXPECT_EQ(mts[3].ext, 1);
    EXPECT_EQ(mts[3].mltnum16, 768);
    make_texcash_work(0);
    EXPECT_EQ(get_my_trans_mode(0), -1);
    purge_texcash_work(2);
    EXPECT_EQ(get_my_trans_mode(2), -1);
    EXPECT_EQ(mts_ok[2].key0, 0);
    purge_texcash_work(2);  // not made: nothing
    // Slot 7 takes its pages from the stage.
    bg_w.stage = 17;
    make_texcash_work(7);
    EXPECT_EQ(mts[7].mltnum32, 4 * 64);
    EXPECT_EQ(mts_ob_curr_stage, 17);
}

TEST_F(TextureCacheTest, PlainCellsAgeOutAfterTheirLife) {
    make_texcash_work(2);  // life 8
    EXPECT_EQ(look16(2, code(5, 1)), 1000);
    EXPECT_EQ(look16(2, code(5, 2)), 1001);
    EXPECT_EQ(look16(2, code(5, 1)), 0);  // a hit
    // Both cells start at 8, so seven updates leave 1. Looking up only the second one renews it,
    // and the next update frees the first alone.
    for (int step = 0; step < 7; ++step) texture_cash_update();
    EXPECT_EQ(mts[2].mltcsh16[0].time, 1);
    EXPECT_EQ(look16(2, code(5, 2)), 1);  // restarts its life
    texture_cash_update();
    EXPECT_EQ(cellOf(2, code(5, 1)), -1);  // freed at the end of the 7th step after
    EXPECT_EQ(cellOf(2, code(5, 2)), 1);
    EXPECT_EQ(look16(2, code(5, 3)), 1000);  // the lowest free cell again
    EXPECT_EQ(mts_ok[2].min16, 510);
    // Making it again keeps the cells; clearing empties them.
    make_texcash_work(2);
    EXPECT_EQ(cellOf(2, code(5, 3)), 0);
    clear_texcash_work(2);
    EXPECT_EQ(cellOf(2, code(5, 3)), -1);
    EXPECT_EQ(mts_ok[2].min16, 32767);
}

TEST_F(TextureCacheTest, ColourStatesAndSlotsThatNeverAge) {
    make_texcash_work(18);  // direct colour, life 0
    EXPECT_EQ(look16(18, code(3, 4), 10), 1000);
    EXPECT_EQ(look16(18, code(3, 4), 11), 1001);  // another palette: another cell
    EXPECT_EQ(look16(18, code(3, 4), 10), 0);
    for (int i = 0; i < 100; ++i) texture_cash_update();
    EXPECT_EQ(look16(18, code(3, 4), 11), 1);
    // Full: the 257th cell stops with the slot's number.
    for (u32 i = 2; i < 256; ++i) look16(18, code(3, 100 + i));
    try {
        look16(18, code(3, 99));
        FAIL() << "no stop";
    } catch (const HostFatalError& e) {
        EXPECT_EQ(std::string(e.what()), "CG CACHE FULL 16x16 : 18");
    }
    EXPECT_NE(log().find("ＣＧキャッシュが一杯になりました。１６×１６ : 18"), std::string::npos);
    // Slot 9's cells are never reset.
    make_texcash_work(9);
    mts[9].mltcsh16[0] = MTS_CELL{0, 0, code(1, 1)};
    clear_texcash_work(9);
    EXPECT_EQ(mts[9].mltcsh16[0].cs, code(1, 1));
}

TEST_F(TextureCacheTest, PatternCacheCountsUsersOfEachCell) {
    make_texcash_work(3);  // life 20
    const u32 a = code(1, 1), b = code(1, 2), c = code(1, 3);
    init_texcash_before_process();
    EXPECT_EQ(drawPattern(3, 100, {a, b, b}), 1);
    PATCASH* p100 = patcash_adr(mts[3].cpat, 0);
    EXPECT_EQ(p100->x16, 2);  // b counted once
    EXPECT_EQ(cellOf(3, a), 0);
    EXPECT_EQ(cellOf(3, b), 1);
    texture_cash_update();
    init_texcash_before_process();
    EXPECT_EQ(drawPattern(3, 101, {b, a}), 1);  // no new cell
    // In a slot with a pattern cache this field counts the patterns that use the cell, not the
    // steps it has left: patterns 100 and 101 both list each cell.
    EXPECT_EQ(mts[3].mltcsh16[0].time, 2);
    EXPECT_EQ(mts[3].mltcsh16[1].time, 2);
    EXPECT_EQ(mts[3].tpu->x16, 2);
    texture_cash_update();
    // Pattern 101 drawn every step, 100 never again; 101 also takes c.
    for (int step = 0; step < 18; ++step) {
        init_texcash_before_process();
        EXPECT_EQ(drawPattern(3, 101, {b, a}), 0);
        texture_cash_update();
    }
    // Pattern 100 began at 20 and was not drawn again, so 2 + 18 updates bring it to 0. Each cell
    // loses that user and drops to 1, and pattern 101 keeps both alive.
    EXPECT_EQ(p100->time, 0);  // expired at the end of the 19th step after
    EXPECT_EQ(mts[3].mltcsh16[0].time, 1);
    init_texcash_before_process();
    EXPECT_EQ(mts[3].cpat->kazu, 1);
    EXPECT_EQ(check_patcash_ex_trans(mts[3].cpat, 100), -1);
    EXPECT_EQ(drawPattern(3, 102, {c}), 1);
    // Cells 0 and 1 are still held by pattern 101, so the new code takes the next one.
    EXPECT_EQ(cellOf(3, c), 2);
    EXPECT_EQ(mts_ok[3].mincg, 2);
    // A cell a cached pattern does not list stops the lookup.
    makeup_tpu_free(3, 6, &patcash_adr(mts[3].cpat, 0)->map);
    EXPECT_THROW(get_mltbuf16_ext(&mts[3], c, 0), HostFatalError);
}

TEST_F(TextureCacheTest, MapsAndEntriesRunOut) {
    PATCASH_MAP map{};
    // 273 is 256 + 17: page 1, then 17 = 16 + 1 gives row 1, bit 1. The large cell 75 is 64 + 11:
    // page 1, then 11 = 8 + 3 gives row 1, bit 3. The result is 1 only when the bit was not set
    // before.
    EXPECT_EQ(x16_mapping_set(&map, 273), 1);
    EXPECT_EQ(x16_mapping_set(&map, 273), 0);
    EXPECT_EQ(map.x16_map[1][1], 1 << 1);
    EXPECT_EQ(x32_mapping_set(&map, 75), 1);
    EXPECT_EQ(map.x32_map[1][1], 1 << 3);
    x16_mapping_set(&map, 2);
    makeup_tpu_free(4, 10, &map);
    EXPECT_EQ(tpuFreeTable()->x16, 2);
    // The list follows cell order, not the order of setting: 2 comes before 273 although it was
    // set later.
    EXPECT_EQ(tpuFreeTable()->x16_used[0], 2);
    EXPECT_EQ(tpuFreeTable()->x16_used[1], 273);
    EXPECT_EQ(tpuFreeTable()->x32_used[0], 75);

    make_texcash_work(5);  // life 2
    init_texcash_before_process();
    // No step passes between these draws, so no pattern can expire and all 64 entries stay taken
    // when the next one is asked for.
    for (u32 i = 0; i < 64; ++i) drawPattern(5, i, {code(2, i)});
    EXPECT_THROW(drawPattern(5, 64, {code(2, 64)}), HostFatalError);
    EXPECT_NE(log().find("ＣＧキャッシュバッファが一杯になりました。"), std::string::npos);
}

TEST_F(TextureCacheTest, LostKeysStopWithTheKeyTable) {
    make_texcash_work(2);
    make_texcash_work(3);
    // Gives the slot's key back behind its own record, which still claims to hold it.
    Push_ramcnt_key_original(mts_ok[2].key1);
    try {
        make_texcash_work(2);
        FAIL() << "no stop";
    } catch (const HostFatalError& e) {
        const std::string m = e.what();
        // Searching backwards from position 0 can match only at the start, so the message must
        // begin with this text.
        EXPECT_EQ(m.rfind("TEXCASH KEY ERROR SLOT 2", 0), 0u) << m;
        EXPECT_NE(m.find(" " + std::to_string(mts_ok[3].key1) + ":9/0"), std::string::npos) << m;
        EXPECT_LT(m.size(), 512u);
    }
    EXPECT_THROW(purge_texcash_work(2), HostFatalError);
    // With an empty record the slot counts as not made, so the purge in TearDown passes it by
    // instead of stopping again.
    mts_ok[2] = MTS_OK{};  // the broken slot is given up
}

}  // namespace
