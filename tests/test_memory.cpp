#include <cstring>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "UlmSDK/common/memfound.h"
#include "UlmSDK/common/memmgr.h"
#include "UlmSDK/common/plcommon.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "console_fixture.h"

namespace {

constexpr s32 kArea = 64 << 10;

u32 align64(u32 n) { return (n + 63) & ~63u; }

void fillPattern(u8* p, u32 len, u8 seed) {
    for (u32 i = 0; i < len; ++i) p[i] = static_cast<u8>(seed + i * 7);
}

bool hasPattern(const u8* p, u32 len, u8 seed) {
    for (u32 i = 0; i < len; ++i)
        if (p[i] != static_cast<u8>(seed + i * 7)) return false;
    return true;
}

// ---------------------------------------------------------------------------
// Frame memory

class FrameMemoryTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        block_ = static_cast<u8*>(eeMemalign(64, kSize));
        ASSERT_NE(block_, nullptr);
        ASSERT_EQ(fmsInitialize(&flFMS, block_, kSize, 64), 1);
    }
    static constexpr s32 kSize = 4096;
    u8* block_ = nullptr;
};

TEST_F(FrameMemoryTest, EndsMeetAndTheCrossingRequestFails) {
    EXPECT_EQ(flGetSpace(), 4096u);
    EXPECT_EQ(flAllocMemory(100), block_);
    EXPECT_EQ(flAllocMemoryS(200), block_ + 4096 - 256);
    ASSERT_EQ(flGetSpace(), 4096u - 128 - 256);

    // The gap is 3712 bytes: one more aligned block would cross the top end.
    EXPECT_EQ(flAllocMemory(3713), nullptr);
    EXPECT_EQ(flAllocMemoryS(3713), nullptr);
    EXPECT_EQ(fmsAllocMemory(&flFMS, 0xFFFFFFF0u, 0), nullptr);  // would wrap when aligned
    EXPECT_EQ(flGetSpace(), 3712u);

    EXPECT_EQ(flAllocMemory(3700), block_ + 128);  // fills the gap exactly
    EXPECT_EQ(flGetSpace(), 0u);
    EXPECT_EQ(flAllocMemory(1), nullptr);
    EXPECT_EQ(flAllocMemoryS(1), nullptr);

    FMS_FRAME mark;
    ASSERT_EQ(flGetFrame(&mark), 1);
    EXPECT_EQ(mark.pFrame, block_ + 4096 - 256);
    EXPECT_EQ(mark.heapnum, 0);
}

TEST_F(FrameMemoryTest, SpaceFallsByTheAlignedSize) {
    struct Case {
        s32 bytes;
        bool top;
        u32 taken;
    };
    const Case cases[] = {{1, false, 64}, {64, true, 64}, {65, false, 128}, {130, true, 192}, {0, false, 0}};
    for (const Case& c : cases) {
        const u32 before = flGetSpace();
        ASSERT_NE(c.top ? flAllocMemoryS(c.bytes) : flAllocMemory(c.bytes), nullptr) << c.bytes;
        EXPECT_EQ(before - flGetSpace(), c.taken) << c.bytes;
    }
}

TEST_F(FrameMemoryTest, UnalignedBlockKeepsTheRangeInside) {
    FMS fms;
    fmsInitialize(&fms, block_ + 8, 1000, 64);
    EXPECT_EQ(fms.memoryblock, block_ + 8);
    EXPECT_EQ(fms.basecap[0], block_ + 64);
    EXPECT_EQ(fms.basecap[1], block_ + 960);
    EXPECT_EQ(fmsCalcSpace(&fms), 896u);
    EXPECT_EQ(fmsAllocMemory(&fms, 896, 1), block_ + 64);
}

// ---------------------------------------------------------------------------
// System memory

class SystemMemoryTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        flPs2State = FL_PS2_STATE{};
        std::memset(flDebugSysMem, 0, sizeof flDebugSysMem);
        flDebugSysMemHandleNum = flDebugSysMemEtc = flDebugSysMemTexture = 0;
        flDebugSysMemClay = flDebugSysMemMotion = 0;
        area_ = static_cast<u8*>(eeMemalign(64, kArea));
        ASSERT_NE(area_, nullptr);
        mflInit(area_, kArea, 64);
    }
    u8* at(u32 handle) { return static_cast<u8*>(mflRetrieve(handle)); }
    u8* area_ = nullptr;
};

TEST_F(SystemMemoryTest, FirstFitPlacesIntoTheFreedGap) {
    const u32 h1 = mflRegisterS(100), h2 = mflRegisterS(200), h3 = mflRegisterS(100);
    ASSERT_EQ(h1, 1u);
    ASSERT_EQ(h2, 2u);
    ASSERT_EQ(h3, 3u);
    EXPECT_EQ(at(h1), area_);
    EXPECT_EQ(at(h2), area_ + 128);
    EXPECT_EQ(at(h3), area_ + 384);
    ASSERT_EQ(mflRelease(h2), 1);
    EXPECT_EQ(mflGetSpace(), kArea - 200);

    const u32 big = mflRegisterS(257);  // wider than the gap: goes to the front
    EXPECT_EQ(at(big), area_ + 512);
    const u32 fit = mflRegisterS(256);  // exactly the gap's aligned length
    EXPECT_EQ(at(fit), area_ + 128);

    // The list stays in address order.
    std::vector<u8*> order;
    for (u32 i = sysmemmgr.blocklist; i != kMemListEnd; i = sysmemblock[i].next) order.push_back(sysmemblock[i].ptr);
    EXPECT_EQ(order, (std::vector<u8*>{area_, area_ + 128, area_ + 384, area_ + 512}));
}

TEST_F(SystemMemoryTest, ReleaseRules) {
    const u32 h1 = mflRegister(100), h2 = mflRegister(100);
    ASSERT_EQ(mflRelease(h1), 1);
    const s32 space = mflGetSpace(), free_space = mflGetFreeSpace();
    for (u32 bad : {0u, 4097u, h1}) {
        EXPECT_EQ(mflRelease(bad), 0) << bad;
        EXPECT_EQ(flPS2ReleaseSystemMemory(bad), 0) << bad;
    }
    EXPECT_EQ(mflRetrieve(0), nullptr);
    EXPECT_EQ(mflRetrieve(4097), nullptr);
    EXPECT_EQ(mflGetSpace(), space);
    EXPECT_EQ(mflGetFreeSpace(), free_space);

    // Releasing the block nearest the front leaves the front; the last one
    // resets it.
    const u32 h3 = mflRegister(100);
    const s32 before = mflGetFreeSpace();
    ASSERT_EQ(mflRelease(h3), 1);
    EXPECT_EQ(mflGetFreeSpace(), before);
    ASSERT_EQ(mflRelease(h2), 1);
    EXPECT_EQ(sysmemmgr.memnow, area_);
    EXPECT_EQ(mflGetFreeSpace(), kArea);
    EXPECT_EQ(sysmemmgr.blocklist, kMemListEnd);
}

TEST_F(SystemMemoryTest, RegisterRefusesEmptyAndTooLargeRequests) {
    EXPECT_EQ(mflRegister(0), 0u);
    EXPECT_EQ(mflRegisterS(0), 0u);
    EXPECT_EQ(mflRegister(kArea - 64), 0u);  // len + align must stay below the free space
    EXPECT_EQ(mflRegister(0x7FFFFFFF), 0u);
    EXPECT_NE(mflRegister(kArea - 65), 0u);
}

TEST_F(SystemMemoryTest, CompactionKeepsOrderAndContents) {
    const u32 lens[] = {100, 64, 1000, 1, 300, 2000};
    u32 h[6];
    for (int i = 0; i < 6; ++i) {
        h[i] = mflRegister(static_cast<s32>(lens[i]));
        fillPattern(at(h[i]), lens[i], static_cast<u8>(i * 31));
    }
    ASSERT_EQ(mflRelease(h[0]), 1);  // the 1000-byte block now overlaps its own destination
    ASSERT_EQ(mflRelease(h[3]), 1);

    u8* front = static_cast<u8*>(flCompact());
    u8* expect = area_;
    u32 sum = 0;
    for (int i : {1, 2, 4, 5}) {
        EXPECT_EQ(at(h[i]), expect) << i;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(at(h[i])) % 64, 0u) << i;
        EXPECT_TRUE(hasPattern(at(h[i]), lens[i], static_cast<u8>(i * 31))) << i;
        expect += align64(lens[i]);
        sum += align64(lens[i]);
    }
    EXPECT_EQ(front, area_ + sum);
    EXPECT_EQ(mflGetFreeSpace(), static_cast<s32>(kArea - sum));
    EXPECT_EQ(flPS2GetSystemBuffAdrs(h[5]), area_ + sum - align64(2000));
}

TEST_F(SystemMemoryTest, HandleRequestCompactsWhenFragmented) {
    const u32 h1 = flPS2GetSystemMemoryHandle(16 << 10, 1);
    const u32 h2 = flPS2GetSystemMemoryHandle(16 << 10, 2);
    const u32 h3 = flPS2GetSystemMemoryHandle(16 << 10, 3);
    const u32 h4 = flPS2GetSystemMemoryHandle(8 << 10, 4);
    fillPattern(at(h2), 16 << 10, 2);
    fillPattern(at(h4), 8 << 10, 4);
    EXPECT_EQ(flDebugSysMemHandleNum, 4u);
    EXPECT_EQ(flDebugSysMemClay, 16u << 10);
    ASSERT_EQ(flPS2ReleaseSystemMemory(h1), 1);
    ASSERT_EQ(flPS2ReleaseSystemMemory(h3), 1);
    EXPECT_EQ(flDebugSysMemEtc, 0u);
    EXPECT_EQ(flDebugSysMemClay, 0u);
    EXPECT_EQ(flDebugSysMemHandleNum, 2u);

    // 24 KiB fits in no gap nor at the front, but after compaction.
    const u32 h5 = flPS2GetSystemMemoryHandle(24 << 10, 1);
    EXPECT_EQ(at(h2), area_);
    EXPECT_EQ(at(h4), area_ + (16 << 10));
    EXPECT_EQ(at(h5), area_ + (24 << 10));
    EXPECT_TRUE(hasPattern(at(h2), 16 << 10, 2));
    EXPECT_TRUE(hasPattern(at(h4), 8 << 10, 4));
    EXPECT_EQ(flDebugSysMemEtc, 24u << 10);
    EXPECT_EQ(flDebugSysMem[h5 - 1], 1u);

    EXPECT_EQ(fatalMessage([] { flPS2GetSystemMemoryHandle(kArea, 1); }),
              "ERROR flPS2GetSystemMemoryHandle flps2etc");
}

TEST_F(SystemMemoryTest, NoFreeRecordRefusesTheRequest) {
    plMemMgr mgr;
    plMemBlock records[2];
    plmemInit(&mgr, records, 2, area_, kArea, 64, 1);
    ASSERT_EQ(plmemRegister(&mgr, 10), 1u);
    ASSERT_EQ(plmemRegisterS(&mgr, 10), 2u);
    EXPECT_EQ(plmemRegister(&mgr, 10), 0u);
    EXPECT_EQ(plmemRegisterS(&mgr, 10), 0u);
    EXPECT_EQ(plmemRelease(&mgr, 3), 0);
}

TEST_F(SystemMemoryTest, TemporaryUseCompactsWhenShort) {
    const u32 h1 = mflRegister(20 << 10);
    const u32 h2 = mflRegister(20 << 10);
    fillPattern(at(h2), 20 << 10, 9);
    mflRegister(20 << 10);
    ASSERT_EQ(mflRelease(h1), 1);
    // Free beyond the front is 4 KiB; 10 KiB needs the compaction.
    EXPECT_EQ(mflTemporaryUse(10 << 10), area_ + kArea - (10 << 10));
    EXPECT_EQ(at(h2), area_);
    EXPECT_TRUE(hasPattern(at(h2), 20 << 10, 9));
    EXPECT_EQ(mflTemporaryUse(30 << 10), nullptr);
}

TEST_F(SystemMemoryTest, DownwardManagerMirrorsTheRules) {
    plMemMgr mgr;
    plMemBlock records[8];
    u8* top = area_ + 4096;
    plmemInit(&mgr, records, 8, area_, 4096, 64, 0);
    const u32 h1 = plmemRegister(&mgr, 100), h2 = plmemRegister(&mgr, 200), h3 = plmemRegister(&mgr, 100);
    EXPECT_EQ(plmemRetrieve(&mgr, h1), top - 128);
    EXPECT_EQ(plmemRetrieve(&mgr, h2), top - 384);
    EXPECT_EQ(plmemRetrieve(&mgr, h3), top - 512);
    fillPattern(static_cast<u8*>(plmemRetrieve(&mgr, h3)), 100, 3);
    ASSERT_EQ(plmemRelease(&mgr, h2), 1);

    const u32 fit = plmemRegisterS(&mgr, 256);
    EXPECT_EQ(plmemRetrieve(&mgr, fit), top - 384);
    ASSERT_EQ(plmemRelease(&mgr, h1), 1);
    EXPECT_EQ(plmemCompact(&mgr), top - 384);
    EXPECT_EQ(plmemRetrieve(&mgr, fit), top - 256);
    EXPECT_EQ(plmemRetrieve(&mgr, h3), top - 384);
    EXPECT_TRUE(hasPattern(static_cast<u8*>(plmemRetrieve(&mgr, h3)), 100, 3));
    EXPECT_EQ(plmemGetFreeSpace(&mgr), 4096 - 384);
    EXPECT_EQ(plmemTemporaryUse(&mgr, 10), area_);
}

// ---------------------------------------------------------------------------
// Temporary buffers

class TmpBuffTest : public SystemMemoryTest {
protected:
    void SetUp() override {
        SystemMemoryTest::SetUp();
        big_ = static_cast<u8*>(eeMemalign(64, 2 * kSystemTmpBuffSize + 4096));
        ASSERT_NE(big_, nullptr);
        mflInit(big_, 2 * kSystemTmpBuffSize + 4096, 64);
        flPs2State.SystemIndex = 0;
        flPS2SystemTmpBuffInit();
    }
    u8* big_ = nullptr;
};

TEST_F(TmpBuffTest, BumpsAlignedAndFlushesPerIndex) {
    const FL_PS2_STATE& st = flPs2State;
    EXPECT_EQ(st.SystemTmpBuffStartAdrs, eePhys(flPS2GetSystemBuffAdrs(st.SystemTmpBuffHandle[0])));
    EXPECT_EQ(st.SystemTmpBuffEndAdrs, st.SystemTmpBuffStartAdrs + kSystemTmpBuffSize);
    EXPECT_EQ(flDebugSysMemEtc, 2 * kSystemTmpBuffSize);

    u8* a = static_cast<u8*>(flPS2GetSystemTmpBuff(10, 16));
    u8* b = static_cast<u8*>(flPS2GetSystemTmpBuff(16, 16));
    EXPECT_EQ(a, eePtr(st.SystemTmpBuffStartAdrs));
    EXPECT_EQ(b, a + 16);

    flPs2State.SystemIndex = 1;
    flPS2SystemTmpBuffFlush();
    EXPECT_EQ(flPS2GetSystemTmpBuff(4, 16), flPS2GetSystemBuffAdrs(st.SystemTmpBuffHandle[1]));
    flPs2State.SystemIndex = 0;
    flPS2SystemTmpBuffFlush();
    EXPECT_EQ(flPS2GetSystemTmpBuff(4, 16), a);
}

TEST_F(TmpBuffTest, OverflowIsFatal) {
    flPS2GetSystemTmpBuff(10, 16);
    EXPECT_NE(flPS2GetSystemTmpBuff(kSystemTmpBuffSize - 16, 16), nullptr);  // ends exactly at the end
    for (s32 len : {1, 0x7FFFFFFF, -1}) {
        EXPECT_EQ(fatalMessage([len] { flPS2GetSystemTmpBuff(len, 1); }), "ERROR flPS2GetSystemTmpBuff flps2etc")
            << len;
    }
}

// ---------------------------------------------------------------------------
// Byte and quadword routines

TEST(MemoryRoutines, MemmoveHandlesOverlapBothWays) {
    struct Case {
        int dst, src;
    };
    for (Case c : {Case{4, 0}, Case{0, 4}, Case{1, 0}, Case{0, 1}, Case{20, 0}}) {
        u8 buf[40];
        std::iota(buf, buf + 40, 0);
        plMemmove(buf + c.dst, buf + c.src, 16);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(buf[c.dst + i], c.src + i) << c.dst << "<-" << c.src << " @" << i;
    }
}

TEST(MemoryRoutines, FillAndCopyTouchOnlyTheirCount) {
    alignas(16) u8 src[160], dst[160];
    std::iota(src, src + 160, 0);
    auto reset = [&] { std::memset(dst, 0xEE, sizeof dst); };
    auto untouchedFrom = [&](int n) {
        for (int i = n; i < 160; ++i)
            if (dst[i] != 0xEE) return false;
        return true;
    };

    reset();
    plMemset(dst, 0x1A5, 7);  // only the low byte counts
    EXPECT_EQ(dst[6], 0xA5);
    EXPECT_TRUE(untouchedFrom(7));
    reset();
    flMemset(dst, 0x33, 5);
    EXPECT_EQ(dst[4], 0x33);
    EXPECT_TRUE(untouchedFrom(5));

    struct Case {
        const char* name;
        std::function<void()> run;
        int bytes;
    };
    const Case copies[] = {
        {"flMemcpy", [&] { flMemcpy(dst, src, 9); }, 9},
        {"move16", [&] { flPS2_Mem_move16_16A(src, dst, 3); }, 48},
        {"move64", [&] { flPS2_Mem_move64(src, dst, 2); }, 128},
    };
    for (const Case& c : copies) {
        reset();
        c.run();
        EXPECT_EQ(std::memcmp(dst, src, c.bytes), 0) << c.name;
        EXPECT_TRUE(untouchedFrom(c.bytes)) << c.name;
    }
    reset();
    flPS2_Clear_Mem16_16A(dst, 2);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(dst[i], 0) << i;
    EXPECT_TRUE(untouchedFrom(32));
}

}  // namespace
