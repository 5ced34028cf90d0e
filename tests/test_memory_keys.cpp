/*
 * Checks a unit-based heap allocator, then the table of numbered memory keys built on it, then the
 * debug overlay that prints the table's free space. The heap tests set up a heap inside aligned
 * console memory and compare returned pointers and remaining bytes with hand-worked layouts. The
 * key tests hand one area to Init_ram_control_work, after which keys, their records and the heap
 * are shared globals that SetUp builds anew for each test. Taking a key allocates a block and
 * releasing it frees the block, so the key counter and the heap remainder are checked side by
 * side. Misuse is expected to end in a fatal message, which fatalMessage hands back as text.
 */
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Source/Common/MemMan.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/resources/texgroup.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "console_fixture.h"
#include "started_console.h"

namespace {

// ---------------------------------------------------------------------------
// The heap

class HeapTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        mmSystemInitialize();
    }
    // A 64-byte aligned buffer in console memory.
    u8* buffer(size_t n) {
        u8* p = static_cast<u8*>(eeMemalign(64, n));
        EXPECT_NE(p, nullptr);
        return p;
    }
    // A heap of unit 16 with room for exactly `units` units between its sentinels.
    MEMMAN_OBJ heap16(u32 units) {
        // The heap spends one unit on a sentinel at each end, hence the two extra units: heap16(8)
        // takes 160 bytes and leaves 128 to allocate.
        MEMMAN_OBJ h{};
        mmHeapInitialize(&h, buffer((units + 2) * 16), static_cast<s32>((units + 2) * 16), 16, "test");
        EXPECT_EQ(mmGetRemainder(&h), static_cast<s32>(units * 16));
        return h;
    }
    static u8* at(u8* p, s32 delta) { return p + delta; }
};

TEST_F(HeapTest, UnalignedRangeLosesItsFractions) {
    u8* base = buffer(1000200);
    MEMMAN_OBJ a{}, b{};
    // The returned pointer is the end of the usable range, not its start. 1000100 bytes hold 15626
    // whole units of 64, which is 1000064 bytes, and the two sentinels take 128 of those, leaving
    // 999936.
    EXPECT_EQ(mmHeapInitialize(&a, base, 1000100, 64, "a"), base + 1000064);
    EXPECT_EQ(a.memHead, eePhys(base));
    EXPECT_EQ(a.memSize, 1000064);
    EXPECT_EQ(mmGetRemainder(&a), 999936);
    EXPECT_EQ(mmGetRemainderMin(&a), 999936);
    EXPECT_EQ(a.cell_fin, eePhys(base) + 1000000);
    EXPECT_EQ(a.ownNumber, 0u);

    // Starting 10 bytes in: both ends are cut to the unit.
    EXPECT_EQ(mmHeapInitialize(&b, base + 10, 1000100, 64, "b"), base + 1000064);
    EXPECT_EQ(b.memHead, eePhys(base + 64));
    EXPECT_EQ(b.memSize, 1000000);
    EXPECT_EQ(b.oriHead, eePhys(base + 10));
    EXPECT_EQ(b.oriSize, 1000100);
    EXPECT_EQ(b.ownNumber, 1u);

    // Heaps are numbered in the order they are initialized, and a new system initialization starts
    // the numbering at 0 again.
    mmSystemInitialize();
    MEMMAN_OBJ c{};
    mmHeapInitialize(&c, base, 1024, 16, "c");
    EXPECT_EQ(c.ownNumber, 0u);
}

TEST_F(HeapTest, ARangeWithoutRoomForTheSentinelsStops) {
    u8* base = buffer(256);
    MEMMAN_OBJ h{};
    // 63 bytes hold a single whole unit of 32, too few for two sentinels. The next range has ample
    // room, so there it is the unit of 24 that is refused.
    EXPECT_NE(fatalMessage([&] { mmHeapInitialize(&h, base, 63, 32, "tiny"); }), "");
    EXPECT_NE(fatalMessage([&] { mmHeapInitialize(&h, base, 256, 24, "odd unit"); }), "");
}

TEST_F(HeapTest, TheExactGapFitsAndOneMoreByteDoesNot) {
    for (s32 flag : {0, 1}) {
        SCOPED_TRACE(flag);
        MEMMAN_OBJ h = heap16(8);
        // A block costs its size plus a 16-byte header, rounded up to the unit: 112 + 16 is
        // exactly the 128 free bytes, while 113 would need 144. Flag 0 searches from below and
        // flag 1 from above; with a single exact gap both must give the same address.
        u8* p = static_cast<u8*>(mmAlloc(&h, 8 * 16 - 16, flag));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(eePhys(p), h.memHead + 32);  // after the first sentinel and its own header
        EXPECT_EQ(mmGetRemainder(&h), 0);
        mmFree(&h, p);
        EXPECT_EQ(mmGetRemainder(&h), 128);
        // The minimum is a low-water mark, so it stays at 0 after the block is freed.
        EXPECT_EQ(mmGetRemainderMin(&h), 0);
        EXPECT_EQ(mmAlloc(&h, 8 * 16 - 15, flag), nullptr);
        EXPECT_EQ(mmAlloc(&h, 0xFFFFFFF8u, flag), nullptr);  // must not wrap into a small block
        EXPECT_EQ(mmGetRemainder(&h), 128);
    }
}

TEST_F(HeapTest, EqualSurplusGoesLowestFromBelowAndHighestFromAbove) {
    MEMMAN_OBJ h = heap16(20);
    u8* b[5];
    for (u8*& p : b) p = static_cast<u8*>(mmAlloc(&h, 48, 0));  // 64 bytes each, filling the heap
    ASSERT_EQ(mmGetRemainder(&h), 0);
    mmFree(&h, b[1]);
    mmFree(&h, b[3]);
    u8* low = static_cast<u8*>(mmAlloc(&h, 16, 0));
    EXPECT_EQ(low, b[1]);
    mmFree(&h, low);
    u8* high = static_cast<u8*>(mmAlloc(&h, 16, 1));
    // The gap starts at the header, 16 bytes before b[3]. The 32-byte block takes its upper half
    // from b[3] + 16, and its own header moves the returned pointer to b[3] + 32.
    EXPECT_EQ(high, at(b[3], 32));  // the top 32 bytes of the upper gap
}

TEST_F(HeapTest, BestFitPrefersTheSmallestSurplusOverTheFirstGap) {
    MEMMAN_OBJ h = heap16(64);
    u8* a = static_cast<u8*>(mmAlloc(&h, 112, 0));  // 128 bytes
    mmAlloc(&h, 16, 0);  // keeps the two gaps apart
    u8* b = static_cast<u8*>(mmAlloc(&h, 48, 0));   // 64 bytes
    // Without this block the gap left by b would merge with the free space above it, and there
    // would be no 64-byte gap to prefer.
    u8* s2 = static_cast<u8*>(mmAlloc(&h, 16, 0));
    ASSERT_NE(s2, nullptr);
    mmFree(&h, a);
    mmFree(&h, b);
    // Gaps of 128 and 64 bytes and the rest above: 48 bytes of need fit best in the 64.
    EXPECT_EQ(mmAlloc(&h, 32, 0), b);
}

TEST_F(HeapTest, TheFreedMiddleBlockIsTakenAgainByTheSameSize) {
    for (s32 flag : {0, 1}) {
        SCOPED_TRACE(flag);
        MEMMAN_OBJ h = heap16(64);  // a large gap stays above the three blocks
        void* p[3];
        // 40 bytes plus the header round up to 64, so the freed middle gap fits with no surplus
        // and wins over the large gap from either direction.
        for (void*& q : p) q = mmAlloc(&h, 40, flag);
        mmFree(&h, p[1]);
        EXPECT_EQ(mmAlloc(&h, 40, flag), p[1]);
    }
}

TEST_F(HeapTest, FreeingTwiceOrAForeignPointerStops) {
    MEMMAN_OBJ h = heap16(16);
    void* p = mmAlloc(&h, 20, 0);
    void* q = mmAlloc(&h, 20, 0);
    mmFree(&h, nullptr);
    mmFree(&h, p);
    const s32 left = mmGetRemainder(&h);
    EXPECT_NE(fatalMessage([&] { mmFree(&h, p); }), "");
    // This address lies inside the live block q but is not one that mmAlloc returned. Stopped
    // calls must leave the accounting alone, which the remainder checks below confirm, and q must
    // still be freeable.
    EXPECT_NE(fatalMessage([&] { mmFree(&h, static_cast<u8*>(q) + 16); }), "");
    EXPECT_NE(fatalMessage([&] { mmFree(&h, eeMalloc(64)); }), "");
    EXPECT_EQ(mmGetRemainder(&h), left);
    mmFree(&h, q);
    EXPECT_EQ(mmGetRemainder(&h), 16 * 16);
}

// ---------------------------------------------------------------------------
// Memory keys

constexpr s32 kKeyHeap = 1 << 20;

class MemoryKeysTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        mmSystemInitialize();
        // Releasing a key that belongs to a texture group writes to the group table, so that table
        // is reset along with the heap.
        Init_texgrplds_work();
        area_ = static_cast<u8*>(eeMemalign(64, kKeyHeap));
        ASSERT_NE(area_, nullptr);
        Init_ram_control_work(area_, kKeyHeap);
    }
    std::string logText() const {
        std::ifstream f(save() / "ulmout.txt", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    u8* area_ = nullptr;
};

TEST_F(MemoryKeysTest, StartsWith63FreeKeysOverAUnit64Heap) {
    EXPECT_EQ(rckeyctr, 63);
    EXPECT_EQ(rckeymin, 63);
    EXPECT_EQ(rckey_mmobj.ownUnit, 64u);
    EXPECT_EQ(mmGetRemainder(&rckey_mmobj), kKeyHeap - 128);
    for (s16 k = 0; k < 64; ++k) EXPECT_EQ(rckey_work[k].use, 0) << k;
}

TEST_F(MemoryKeysTest, KeysGoOutInOrderAndAReleasedKeyComesBackFirst) {
    EXPECT_EQ(Pull_ramcnt_key(100, 2, 0, 0), 1);
    EXPECT_EQ(Pull_ramcnt_key(100, 2, 0, 1), 2);
    EXPECT_EQ(Pull_ramcnt_key(100, 2, 0, 0), 3);
    EXPECT_EQ(rckeyctr, 60);
    // Free keys form a stack: the key released last is handed out next, ahead of key 4, which has
    // not been used yet. rckeymin keeps the lowest count reached, 60.
    Push_ramcnt_key(2);
    EXPECT_EQ(rckeyctr, 61);
    EXPECT_EQ(rckeymin, 60);
    EXPECT_EQ(Pull_ramcnt_key(100, 2, 0, 0), 2);
}

TEST_F(MemoryKeysTest, TakingAKeyRecordsItsBlockAtTheAskedEnd) {
    const u32 head = rckey_mmobj.memHead;
    s16 low = Pull_ramcnt_key(100, 18, 0, 0);
    // The last argument picks the end of the heap: 0 allocates from the bottom, 2 from the top.
    // 100 bytes round up to 128 and the header adds 64, so each key costs 192 bytes.
    s16 high = Pull_ramcnt_key(100, 19, 7, 2);
    const RCKEY_WORK& l = rckey_work[low];
    EXPECT_EQ(l.adr, head + 128);  // first sentinel, then the block's header
    EXPECT_EQ(l.size, 100u);
    EXPECT_EQ(l.type, 18);
    EXPECT_EQ(l.group_num, 0);
    EXPECT_EQ(l.use, 1);
    EXPECT_EQ(rckey_work[high].adr, rckey_mmobj.cell_fin - 192 + 64);  // right below the last sentinel
    EXPECT_EQ(rckey_work[high].group_num, 7);
    EXPECT_EQ(mmGetRemainder(&rckey_mmobj), kKeyHeap - 128 - 2 * 192);
    EXPECT_EQ(Get_ramcnt_address(low), eePtr(l.adr));
    EXPECT_EQ(Get_ramcnt_block_size(low), 128u);

    // This changes the recorded size alone; the block keeps its 128 usable bytes.
    Set_size_data_ramcnt_key(low, 77);
    EXPECT_EQ(Get_size_data_ramcnt_key(low), 77u);
    // Releasing keeps the old address and size.
    Push_ramcnt_key(low);
    EXPECT_EQ(rckey_work[low].use, 0);
    EXPECT_EQ(rckey_work[low].type, 0);
    EXPECT_EQ(rckey_work[low].adr, head + 128);
    EXPECT_EQ(rckey_work[low].size, 77u);
}

TEST_F(MemoryKeysTest, ReleasingTwiceDoesNothingTheSecondTime) {
    s16 key = Pull_ramcnt_key(1000, 2, 0, 0);
    Pull_ramcnt_key(1000, 2, 0, 0);
    Push_ramcnt_key(key);
    const s32 free_bytes = mmGetRemainder(&rckey_mmobj);
    Push_ramcnt_key(key);
    // The release cleared the type, yet this call does not stop with the wrong-kind error, so the
    // check for a taken key comes before the check of its kind.
    Push_ramcnt_key_original(key);
    EXPECT_EQ(rckeyctr, 62);
    EXPECT_EQ(mmGetRemainder(&rckey_mmobj), free_bytes);
    EXPECT_EQ(Pull_ramcnt_key(1000, 2, 0, 0), key);
    EXPECT_EQ(Pull_ramcnt_key(1000, 2, 0, 0), 3);  // the key was on the stack once only
}

TEST_F(MemoryKeysTest, TestKeyTellsPlainTakenKeysAndKeyZero) {
    s16 plain = Pull_ramcnt_key(64, 2, 0, 0);
    s16 grouped = Pull_ramcnt_key(64, 5, 12, 0);
    s16 freed = Pull_ramcnt_key(64, 2, 0, 0);
    Push_ramcnt_key(freed);
    struct Case {
        // Key 0 is never handed out but still passes the test. A taken key with a group number
        // fails it, as do released, unused and out-of-range keys.
        s16 key;
        s32 want;
    } cases[] = {{0, 1}, {plain, 1}, {grouped, 0}, {freed, 0}, {40, 0}, {64, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(Test_ramcnt_key(c.key), c.want) << c.key;
}

TEST_F(MemoryKeysTest, RunningOutOfKeysStopsWithItsLogLine) {
    for (s16 k = 1; k <= 63; ++k) ASSERT_EQ(Pull_ramcnt_key(64, 2, 0, 0), k);
    EXPECT_EQ(rckeymin, 0);
    EXPECT_EQ(fatalMessage([] { Pull_ramcnt_key(64, 2, 0, 0); }), "メモリキーの個数が足りなくなりました。");
    EXPECT_NE(logText().find("メモリキーの個数が足りなくなりました。\r\n"), std::string::npos);
}

TEST_F(MemoryKeysTest, ZeroSizeOrNoMemoryStopsAndPutsTheKeyBack) {
    // The request leaves 128 bytes for the sentinels and 64 for the block's header, so it fits
    // exactly.
    Pull_ramcnt_key(kKeyHeap - 128 - 64, 2, 0, 0);  // the whole heap
    EXPECT_EQ(mmGetRemainder(&rckey_mmobj), 0);
    for (u32 size : {0u, 1u}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(fatalMessage([&] { Pull_ramcnt_key(size, 2, 0, 0); }), "メモリの確保に失敗しました。");
        EXPECT_EQ(rckeyctr, 62);
    }
    // The key is taken off the stack before the allocation is tried, so the count dips to 61 and
    // the minimum records it, although the failed call puts the key back.
    EXPECT_EQ(rckeymin, 61);
}

TEST_F(MemoryKeysTest, TextureCacheKindsGoOnlyThroughTheirOwnRelease) {
    s16 cache = Pull_ramcnt_key(64, 8, 0, 0);
    s16 cache2 = Pull_ramcnt_key(64, 9, 0, 0);
    s16 other = Pull_ramcnt_key(64, 3, 0, 0);
    EXPECT_EQ(fatalMessage([&] { Push_ramcnt_key(cache); }), "TEXCASH KEY PUSH ERROR");
    EXPECT_EQ(fatalMessage([&] { Push_ramcnt_key_original(other); }), "TEXCASH KEY PUSH ERROR2");
    // Purging by kind goes through the ordinary release, so it stops on texture cache kinds too.
    EXPECT_EQ(fatalMessage([&] { Purge_memory_of_kind_of_key(9); }), "TEXCASH KEY PUSH ERROR");
    EXPECT_EQ(rckey_work[cache].use, 1);
    EXPECT_EQ(rckey_work[other].use, 1);
    Push_ramcnt_key_original(cache);
    Push_ramcnt_key_original(cache2);
    EXPECT_EQ(rckey_work[cache].use, 0);
    EXPECT_EQ(rckey_work[cache2].use, 0);
}

TEST_F(MemoryKeysTest, PurgeByKindReleasesEveryKeyOfThatKindOnly) {
    Pull_ramcnt_key(64, 3, 0, 0);  // 1
    Pull_ramcnt_key(64, 4, 0, 0);  // 2
    Pull_ramcnt_key(64, 3, 0, 2);  // 3
    Pull_ramcnt_key(64, 4, 0, 0);  // 4
    // The search returns the lowest matching key, 2 rather than 4, and 0 when there is none, which
    // cannot be mistaken for a real key.
    EXPECT_EQ(Search_ramcnt_type(4), 2);
    Purge_memory_of_kind_of_key(3);
    EXPECT_EQ(Search_ramcnt_type(3), 0);
    EXPECT_EQ(Search_ramcnt_type(4), 2);
    EXPECT_EQ(rckeyctr, 61);
    EXPECT_EQ(mmGetRemainder(&rckey_mmobj), kKeyHeap - 128 - 2 * 128);
}

TEST_F(MemoryKeysTest, ReleasingAGroupKeyUnloadsTheGroupAndTheOtherWayRound) {
    // Through the key: the group is marked unloaded.
    s16 a = Pull_ramcnt_key(64, 5, 40, 0);
    texgrplds[40].ok = 1;
    texgrplds[40].key = a;
    Push_ramcnt_key(a);
    EXPECT_EQ(texgrplds[40].ok, 0);
    EXPECT_EQ(rckey_work[a].group_num, 0);
    EXPECT_EQ(rckeyctr, 63);

    // Through the group: its key is released once.
    s16 b = Pull_ramcnt_key(64, 5, 41, 0);
    texgrplds[41].ok = 1;
    texgrplds[41].key = b;
    purge_texture_group(41);
    EXPECT_EQ(texgrplds[41].ok, 0);
    EXPECT_EQ(rckey_work[b].use, 0);
    // Group and key each refer to the other, so unloading one reaches the other. A key released
    // twice on that path would push the count past 63.
    EXPECT_EQ(rckeyctr, 63);
    EXPECT_EQ(mmGetRemainder(&rckey_mmobj), kKeyHeap - 128);
}

TEST_F(MemoryKeysTest, AccessorsStopOnAKeyThatIsNotTaken) {
    s16 freed = Pull_ramcnt_key(64, 2, 0, 0);
    Push_ramcnt_key(freed);
    const std::string store = "未使用のメモリキーへファイルサイズを格納しようとしました。";
    const std::string size = "未使用のメモリキーからファイルサイズを取得しようとしました。";
    const std::string address = "未使用のメモリキーからアドレスを取得しようとしました。";
    // Key 0 stops here even though Test_ramcnt_key accepts it. 64 is one past the last record.
    for (s16 key : {s16(0), s16(-3), freed, s16(64), s16(200)}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(fatalMessage([&] { Set_size_data_ramcnt_key(key, 5); }), store);
        EXPECT_EQ(fatalMessage([&] { Get_size_data_ramcnt_key(key); }), size);
        EXPECT_EQ(fatalMessage([&] { Get_ramcnt_address(key); }), address);
        EXPECT_EQ(fatalMessage([&] { Get_ramcnt_block_size(key); }), size);
    }
    EXPECT_EQ(rckey_work[freed].size, 64u);
}

// The overlay needs the debug text of a started console.
class RamcntOverlayTest : public StartedConsoleTest {
protected:
    void SetUp() override {
        StartedConsoleTest::SetUp();
        area_ = static_cast<u8*>(eeMemalign(64, 64 << 10));
        ASSERT_NE(area_, nullptr);
        Init_ram_control_work(area_, 64 << 10);
        std::memset(Debug_w, 0, sizeof Debug_w);
    }
    void TearDown() override {
        std::memset(Debug_w, 0, sizeof Debug_w);
        StartedConsoleTest::TearDown();
    }
    // The characters printed on text row `row`, spaces where no cell is.
    static std::string row(u32 r) {
        const auto* cells = static_cast<const flDebugStrCell*>(flPS2GetSystemBuffAdrs(flDebugStrHan));
        std::string line;
        for (u32 i = 0; i < flDebugStrCtr; ++i) {
            // A cell's position is in pixels and a character is 8 by 8, so row 8 matches y 64. The
            // line grows to its rightmost cell, so cells may come in any order.
            if (cells[i].y != r * 8) continue;
            size_t col = cells[i].x / 8;
            if (line.size() <= col) line.resize(col + 1, ' ');
            line[col] = static_cast<char>(cells[i].code);
        }
        return line;
    }
    u8* area_ = nullptr;
};

TEST_F(RamcntOverlayTest, ShowsFreeBytesAndKeysOnlyUnderItsSwitch) {
    // This key is released before the next is taken, so the byte minimum keeps the large block's
    // mark while the key count never drops below 62.
    s16 key = Pull_ramcnt_key(0x1000, 2, 0, 0);
    Push_ramcnt_key(key);
    Pull_ramcnt_key(64, 2, 0, 0);
    flPS2DebugStrClear();
    disp_ramcnt_free_area();
    EXPECT_EQ(flDebugStrCtr, 0u);

    Debug_w[10] = 1;
    disp_ramcnt_free_area();
    EXPECT_EQ(flDebugStrCol, 0x807F7F47u);
    EXPECT_EQ(row(8), "    Ramcnt Status");
    EXPECT_EQ(row(9), "    Now 000FF00");  // 65,536 - 128 - 128
    EXPECT_EQ(row(10), "    Min 000EF40");  // with the 0x1040-byte block taken
    EXPECT_EQ(row(11), "    Key 62 / 62");
}

}  // namespace
