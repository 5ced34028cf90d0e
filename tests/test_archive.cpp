// The middleware's archive file system: the partition load, opens by file
// number, sector reads that advance only in the main service, and the
// archive writer the demo disc uses.
#include <algorithm>
#include <cstring>
#include <functional>

#include "tests/console_fixture.h"
#include "tools/afs/afs_writer.h"
#include "tools/imagewriters/image_writers.h"

namespace {

// The unit for read counts, ADXF_GetFsizeSct results and the file boundaries in the archive;
// buffers below are sized in multiples of it.
constexpr size_t kSct = 2048;

// Loading takes two steps: startLoad requests the partition, and the next ADXM_ExecMain does the
// work. mount runs both on a sound archive; loadFailure runs both and catches the exit that a bad
// one causes.
class ArchiveTest : public ConsoleTest {
protected:
    // Must stay in step with the root and file name that startLoad passes, or the load will look
    // elsewhere.
    std::filesystem::path archivePath() const { return disc() / "KOVAL" / "TUMVEL.AFS"; }
    // Bypasses the writer so that a test can store a damaged image. The stream is a temporary, so
    // the file is flushed and closed before the function returns and a load can follow at once.
    void writeBytes(const std::vector<u8>& bytes) const {
        std::ofstream(archivePath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Returns void because the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    void writeArchive(const std::vector<std::vector<u8>>& files) const {
        std::string error;
        ASSERT_TRUE(afs::writeArchive(archivePath(), files, &error)) << error;
    }
    void startLoad() {
        ADXPS2_SPRM_DVD prm{"\\KOVAL\\", 0, 0, 0, 0};
        ADXPS2_SetupDvdFs(&prm);
        ASSERT_EQ(ADXF_LoadPartitionNw(0, "TUMVEL.AFS", nullptr, ptinfo_), 0);
    }
    void mount(const std::vector<std::vector<u8>>& files) {
        writeArchive(files);
        startLoad();
        ADXM_ExecMain();
        ASSERT_EQ(ADXF_GetPtStat(0), ADXF_PT_STAT_LOADED);
    }
    // The line printed and the status of the exit that ExecMain ends in.
    std::pair<std::string, int> loadFailure() {
        // The request comes before the capture, so the captured text holds just what ADXM_ExecMain
        // prints.
        startLoad();
        testing::internal::CaptureStderr();
        // Stays -1 when no HostExit is thrown, which is how a caller recognises a load that
        // succeeded.
        int status = -1;
        try {
            ADXM_ExecMain();
        } catch (const HostExit& e) {
            status = e.status;
        }
        return {testing::internal::GetCapturedStderr(), status};
    }

    // A member rather than a local of startLoad, since the load is still pending when startLoad
    // returns.
    u8 ptinfo_[3352] = {};
};

// Parentheses matter here: braces would build a two-element vector of n and v. Tests fill buffers
// with 0xAA to tell bytes never written from bytes written as zero.
std::vector<u8> filled(size_t n, u8 v) { return std::vector<u8>(n, v); }

TEST_F(ArchiveTest, ThePartitionIsLoadedAfterTheNextExecMain) {
    writeArchive({filled(10, 1)});
    EXPECT_EQ(ADXF_GetPtStat(0), 0);
    startLoad();
    EXPECT_EQ(ADXF_GetPtStat(0), ADXF_PT_STAT_READING);
    EXPECT_EQ(ADXF_OpenAfs(0, 0), nullptr);  // not loaded yet
    ADXM_ExecMain();
    EXPECT_EQ(ADXF_GetPtStat(0), ADXF_PT_STAT_LOADED);
    ADXF f = ADXF_OpenAfs(0, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ADXF_GetStat(f), ADXF_STAT_STOP);
}

TEST_F(ArchiveTest, WithoutADiscRootTheArchiveIsInTheDiscFolder) {
    std::string error;
    ASSERT_TRUE(afs::writeArchive(disc() / "TUMVEL.AFS", {filled(10, 1)}, &error)) << error;
    ASSERT_EQ(ADXF_LoadPartitionNw(0, "TUMVEL.AFS", nullptr, ptinfo_), 0);
    ADXM_ExecMain();
    EXPECT_EQ(ADXF_GetPtStat(0), ADXF_PT_STAT_LOADED);
}

// A read fills whole sectors from the file's first one; past the file's end
// they are zero, not the archive's next bytes.
TEST_F(ArchiveTest, ReadsWholeSectorsZeroPaddedPastTheFilesEnd) {
    // 3000 bytes is one full sector plus 952 bytes, so the file counts as 2 sectors and the last
    // 1096 bytes of a two-sector read must be zero.
    std::vector<u8> second = imgw::pattern(3000, 7);
    mount({{0x5A}, second, {}});
    ADXF f = ADXF_OpenAfs(0, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ADXF_GetFsizeSct(f), 1);
    std::vector<u8> buf = filled(2 * kSct, 0xAA);
    // Asks for one sector more than the file has. The next sector of the archive holds the second
    // file, so a read not bounded by the file's size would bring in its bytes.
    EXPECT_EQ(ADXF_ReadNw(f, 2, buf.data()), 2);
    EXPECT_EQ(ADXF_GetStat(f), ADXF_STAT_READING);
    EXPECT_EQ(buf, filled(2 * kSct, 0xAA));  // nothing before the main service runs
    ADXM_ExecMain();
    EXPECT_EQ(ADXF_GetStat(f), ADXF_STAT_READEND);
    std::vector<u8> want(2 * kSct, 0);
    want[0] = 0x5A;
    EXPECT_EQ(buf, want);
    ADXF_Close(f);

    f = ADXF_OpenAfs(0, 1);
    EXPECT_EQ(ADXF_GetFsizeSct(f), 2);
    buf = filled(2 * kSct, 0xAA);
    ADXF_ReadNw(f, 2, buf.data());
    ADXM_ExecMain();
    want.assign(2 * kSct, 0);
    std::copy(second.begin(), second.end(), want.begin());
    EXPECT_EQ(buf, want);
    ADXF_Close(f);

    f = ADXF_OpenAfs(0, 2);  // an empty entry opens, with no sectors
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ADXF_GetFsizeSct(f), 0);
    // Each entry is partition, file and sectors asked for. The third file was opened but not read,
    // so it has none.
    EXPECT_EQ(hostAdxReads(), (std::vector<HostAdxRead>{{0, 0, 2}, {0, 1, 2}}));
}

TEST_F(ArchiveTest, ReadsMoveOnKSectorsPerExecMain) {
    // 10,340 bytes: five full sectors and 100 bytes of a sixth. At two sectors per call the read
    // needs three calls.
    std::vector<u8> data = imgw::pattern(5 * kSct + 100, 3);
    mount({{1}, data});
    hostAdxSetSectorsPerExec(2);
    ADXF f = ADXF_OpenAfs(0, 1);
    EXPECT_EQ(ADXF_GetFsizeSct(f), 6);
    std::vector<u8> buf = filled(6 * kSct, 0xAA);
    ADXF_ReadNw(f, 6, buf.data());
    EXPECT_EQ(ADXF_ReadNw(f, 6, buf.data()), 0);  // a running read is not restarted
    std::vector<u8> want = filled(6 * kSct, 0xAA);
    for (size_t step = 1; step <= 3; ++step) {
        ASSERT_EQ(ADXF_GetStat(f), ADXF_STAT_READING) << step;
        ADXM_ExecMain();
        size_t to = step * 2 * kSct;
        // Zero the sectors delivered so far, then lay the data over them. At step 3 `to` is 12,288
        // but the copy stops at 10,340, leaving a zero tail; in earlier steps the bytes past `to`
        // are still 0xAA.
        std::fill(want.begin(), want.begin() + to, 0);
        std::copy(data.begin(), data.begin() + std::min(to, data.size()), want.begin());
        EXPECT_EQ(buf, want) << step;
    }
    EXPECT_EQ(ADXF_GetStat(f), ADXF_STAT_READEND);
    // One entry, so the refused second request was not logged as a read.
    EXPECT_EQ(hostAdxReads(), (std::vector<HostAdxRead>{{0, 1, 6}}));
}

TEST_F(ArchiveTest, OpenRefusesWhatIsNotThereAndHandlesRunOut) {
    mount({{1}, {2}});
    // In order: one past the last file, a negative file, a partition that was never loaded, and
    // partition numbers below and at the end of the range.
    const std::pair<s32, s32> bad[] = {{0, 2}, {0, -1}, {1, 0}, {-1, 0}, {kHostAdxPartitions, 0}};
    for (auto [pt, fl] : bad) EXPECT_EQ(ADXF_OpenAfs(pt, fl), nullptr) << pt << " " << fl;

    std::vector<ADXF> open;
    // Alternates between two files, so the same file is open through many handles at once; the
    // limit is on handles, not files.
    for (s32 i = 0; i < kHostAdxHandles; ++i) open.push_back(ADXF_OpenAfs(0, i % 2));
    EXPECT_EQ(std::count(open.begin(), open.end(), nullptr), 0);
    EXPECT_EQ(ADXF_OpenAfs(0, 0), nullptr);
    ADXF_Close(open[5]);
    EXPECT_NE(ADXF_OpenAfs(0, 1), nullptr);
}

TEST_F(ArchiveTest, AStoppedReadGoesNoFurtherAndCanBeStartedAgain) {
    std::vector<u8> data = imgw::pattern(3 * kSct, 9);
    mount({data});
    hostAdxSetSectorsPerExec(1);
    ADXF f = ADXF_OpenAfs(0, 0);
    std::vector<u8> buf = filled(3 * kSct, 0xAA);
    ADXF_ReadNw(f, 3, buf.data());
    ADXM_ExecMain();
    ADXF_StopNw(f);
    EXPECT_EQ(ADXF_GetStat(f), ADXF_STAT_STOP);
    // This call would have delivered the second sector had the read still been running.
    ADXM_ExecMain();
    EXPECT_TRUE(std::equal(data.begin(), data.begin() + kSct, buf.begin()));
    EXPECT_EQ(std::count(buf.begin() + kSct, buf.end(), 0xAA), static_cast<long>(2 * kSct));

    // Zero lifts the limit, so all three sectors arrive in a single call. The restarted read
    // begins at the file's first sector, not where the stopped one left off.
    hostAdxSetSectorsPerExec(0);
    std::vector<u8> again(3 * kSct, 0);
    EXPECT_EQ(ADXF_ReadNw(f, 3, again.data()), 3);
    ADXM_ExecMain();
    EXPECT_EQ(ADXF_GetStat(f), ADXF_STAT_READEND);
    EXPECT_EQ(again, data);
    ADXF_StopNw(f);  // an ended read stays ended
    EXPECT_EQ(ADXF_GetStat(f), ADXF_STAT_READEND);
}

TEST_F(ArchiveTest, TheFailureHookFailsTheNthReadAtItsFirstStep) {
    mount({imgw::pattern(kSct, 1)});
    // Reads are counted from 1 and the hook fires once: the second read fails and the third
    // succeeds.
    hostAdxFailRead(2);
    std::vector<s32> ends;
    for (int i = 0; i < 3; ++i) {
        ADXF f = ADXF_OpenAfs(0, 0);
        std::vector<u8> buf = filled(kSct, 0xAA);
        ADXF_ReadNw(f, 1, buf.data());
        // The doomed read is accepted like any other; its error appears when the main service
        // runs.
        EXPECT_EQ(ADXF_GetStat(f), ADXF_STAT_READING);
        ADXM_ExecMain();
        ends.push_back(ADXF_GetStat(f));
        if (ends.back() == ADXF_STAT_ERROR) {
            EXPECT_EQ(buf, filled(kSct, 0xAA));
        }
        ADXF_Close(f);
    }
    EXPECT_EQ(ends, (std::vector<s32>{ADXF_STAT_READEND, ADXF_STAT_ERROR, ADXF_STAT_READEND}));
    // The failed read is logged too.
    EXPECT_EQ(hostAdxReads().size(), 3u);
}

// A closed handle's read never writes again: its buffer may be gone.
TEST_F(ArchiveTest, CloseFreesTheHandleAndEndsItsRead) {
    mount({imgw::pattern(2 * kSct, 4)});
    hostAdxSetSectorsPerExec(1);
    ADXF f = ADXF_OpenAfs(0, 0);
    std::vector<u8> buf = filled(2 * kSct, 0xAA);
    ADXF_ReadNw(f, 2, buf.data());
    ADXF_Close(f);
    ADXM_ExecMain();
    EXPECT_EQ(buf, filled(2 * kSct, 0xAA));

    ADXF_Close(nullptr);
    EXPECT_EQ(ADXF_GetStat(nullptr), ADXF_STAT_STOP);
    // A null handle is accepted above, but a handle that was already closed is a fatal error.
    EXPECT_THROW(ADXF_Close(f), HostFatalError);  // already closed
    std::vector<ADXF> all;
    for (s32 i = 0; i < kHostAdxHandles; ++i) all.push_back(ADXF_OpenAfs(0, 0));
    EXPECT_EQ(std::count(all.begin(), all.end(), nullptr), 0);  // every slot free again
}

TEST_F(ArchiveTest, ResetUnloadsClosesAndTurnsTheHooksOff) {
    mount({imgw::pattern(2 * kSct, 4)});
    hostAdxSetSectorsPerExec(1);
    // Both hooks are set and a read is left pending, so the reset has each kind of state to clear.
    hostAdxFailRead(1);
    ADXF f = ADXF_OpenAfs(0, 0);
    std::vector<u8> buf(2 * kSct);
    ADXF_ReadNw(f, 2, buf.data());
    hostAdxReset();
    EXPECT_EQ(ADXF_GetPtStat(0), 0);
    EXPECT_TRUE(hostAdxReads().empty());
    EXPECT_THROW(ADXF_GetStat(f), HostFatalError);

    startLoad();
    ADXM_ExecMain();
    f = ADXF_OpenAfs(0, 0);
    // Two sectors finishing in one call shows the sector limit is gone, and READEND instead of
    // ERROR shows the failure hook is too.
    ADXF_ReadNw(f, 2, buf.data());
    ADXM_ExecMain();
    EXPECT_EQ(ADXF_GetStat(f), ADXF_STAT_READEND);
}

TEST_F(ArchiveTest, AMissingArchiveEndsTheRunWithStatusTwo) {
    std::filesystem::remove(archivePath());  // the fixture's empty one
    auto [line, status] = loadFailure();
    EXPECT_EQ(status, 2);
    EXPECT_EQ(line, "koval: archive cdrom0:\\KOVAL\\TUMVEL.AFS: not found\n");
}

TEST_F(ArchiveTest, AMalformedArchiveEndsTheRunNamingTheProblem) {
    // Overwrites one little-endian header field. The file count is at 4; entry i has its offset at
    // 8 + 8 * i and its size 4 bytes later, so 16 and 20 are file 1's offset and size.
    auto le32 = [](std::vector<u8>& v, size_t at, u32 x) {
        for (int i = 0; i < 4; ++i) v[at + i] = static_cast<u8>(x >> (8 * i));
    };
    const std::vector<u8> good = afs::archive({{1}, filled(kSct, 2)});  // 6,144 bytes
    struct Case {
        std::function<void(std::vector<u8>&)> damage;
        std::string problem;
    };
    // Several values sit on an edge. A table of 768 files needs 8 + 768 * 8 = 6152 bytes, just
    // over 6144, while 767 would fit exactly. With 0xFFFFFFFF files, or offset 0xFFFFF800 plus
    // size 2048, the end wraps to 0 in 32-bit arithmetic, so the check must work in a wider type
    // or avoid the sum.
    const std::vector<Case> cases = {
        {[](auto& v) { v.resize(7); }, "too short for its header (7 bytes)"},
        {[](auto& v) { v[2] = 'X'; }, "not an AFS archive (bad magic)"},
        {[&](auto& v) { le32(v, 4, 0xFFFFFFFF); },
         "the table of 4294967295 files runs past the end of the file (6144 bytes)"},
        {[&](auto& v) { le32(v, 4, 768); }, "the table of 768 files runs past the end of the file (6144 bytes)"},
        {[&](auto& v) { le32(v, 8, 2049); }, "file 0 (offset 2049, size 1) does not start on a 2048-byte boundary"},
        {[&](auto& v) { le32(v, 20, 4097); }, "file 1 (offset 4096, size 4097) runs past the end of the file (6144 bytes)"},
        {[&](auto& v) { le32(v, 16, 0xFFFFF800); },
         "file 1 (offset 4294965248, size 2048) runs past the end of the file (6144 bytes)"},
        {[&](auto& v) { le32(v, 8, 0); }, "file 0 (offset 0, size 1) overlaps the archive's table"},
    };
    for (const Case& c : cases) {
        std::vector<u8> bytes = good;
        c.damage(bytes);
        writeBytes(bytes);
        auto [line, status] = loadFailure();
        EXPECT_EQ(status, 2) << c.problem;
        EXPECT_EQ(line, "koval: archive cdrom0:\\KOVAL\\TUMVEL.AFS: " + c.problem + "\n");
        // Clears the failed load so that the next case starts with nothing loaded.
        hostAdxReset();
    }
    // The table's last entry ending exactly at the file's end is sound.
    writeBytes(good);
    auto [line, status] = loadFailure();
    EXPECT_EQ(status, -1) << line;

    std::filesystem::remove(archivePath());
    // A folder of that name exists but cannot be read as a file, which gives a different message
    // from a missing archive.
    std::filesystem::create_directory(archivePath());
    hostAdxReset();
    EXPECT_EQ(loadFailure().first, "koval: archive cdrom0:\\KOVAL\\TUMVEL.AFS: cannot be read\n");
}

TEST(ArchiveWriterTest, PlacesEachFileOnASectorBoundaryAfterTheTable) {
    std::vector<u8> a = imgw::pattern(3, 1), c = imgw::pattern(kSct, 2);
    std::vector<u8> out = afs::archive({a, {}, c});
    // One sector for the table and one each for the first and third files; the empty file takes no
    // space.
    ASSERT_EQ(out.size(), 3 * kSct);
    // The magic, a count of 3, then offset and size pairs: (2048, 3), (0, 0) for the empty file,
    // and (4096, 2048).
    const u8 head[] = {'A', 'F', 'S', 0, 3, 0, 0, 0,                    //
                       0, 8, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                       0, 16, 0, 0, 0, 8, 0, 0};
    EXPECT_EQ(std::vector<u8>(out.begin(), out.begin() + sizeof head), std::vector<u8>(head, head + sizeof head));
    EXPECT_TRUE(std::equal(a.begin(), a.end(), out.begin() + kSct));
    EXPECT_EQ(std::count(out.begin() + kSct + 3, out.begin() + 2 * kSct, 0), static_cast<long>(kSct - 3));
    EXPECT_TRUE(std::equal(c.begin(), c.end(), out.begin() + 2 * kSct));

    // A table longer than a sector pushes the first file to the next one.
    std::vector<std::vector<u8>> many(300);
    // Only the last file has data. The table takes 8 + 300 * 8 = 2408 bytes, hence two sectors,
    // and the data starts at 4096.
    many[299] = {7};
    out = afs::archive(many);
    EXPECT_EQ(out.size(), 3 * kSct);
    EXPECT_EQ(out[8 + 8 * 299 + 1], 0x10);  // offset 4096
    EXPECT_EQ(out[2 * kSct], 7);
    // An archive with no files still has its table sector.
    EXPECT_EQ(afs::archive({}).size(), kSct);
}

TEST_F(ArchiveTest, TheWriterMakesMissingFoldersAndReportsAPathItCannotWrite) {
    std::string error;
    ASSERT_TRUE(afs::writeArchive(disc() / "NEW" / "DIR" / "A.AFS", {{1}}, &error)) << error;
    EXPECT_EQ(std::filesystem::file_size(disc() / "NEW" / "DIR" / "A.AFS"), 2 * kSct);
    // A.AFS is a regular file, so no folder can be made at that path and the write has to fail.
    std::filesystem::path under_a_file = disc() / "NEW" / "DIR" / "A.AFS" / "B.AFS";
    EXPECT_FALSE(afs::writeArchive(under_a_file, {{1}}, &error));
    EXPECT_EQ(error, "cannot write " + under_a_file.string());
}

}  // namespace
