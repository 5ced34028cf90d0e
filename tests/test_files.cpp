/*
 * Checks how console file names reach the host's disc and save folders, how reads, writes and the
 * log behave on them, and in which order the middleware is set up. The file tests create real
 * files through the two helpers, call the fl functions by console name and compare the results
 * with the bytes on the host. Reads and failed calls must also leave the lock depth and the open
 * file count at zero. The setup tests turn on tracing before the call and compare the recorded
 * calls, since their order is what matters.
 */
#include <fstream>
#include <sstream>

#include "UlmSDK/MiddleWare/PS2/flAdx.h"
#include "console_fixture.h"

namespace {

using DiscFileTest = ConsoleTest;

// Creates the missing folders first. The stream is a temporary, so the file is flushed and closed
// when the statement ends and can be read at once; binary mode keeps line ends as given.
void writeHostFile(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison.
std::string readHostFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST_F(DiscFileTest, ConsolePathsMapOntoTheDiscAndSaveFolders) {
    writeHostFile(disc() / "KOVAL" / "IOP" / "FONT8_8.TM2", "x");
    writeHostFile(disc() / "KOVAL" / "Mixed" / "lower.bin", "y");
    struct Case {
        const char* console;
        std::string host;  // empty: refused
        bool writable;
    };
    const std::string d = disc().string(), s = save().string();
    // The ";1" suffix is optional and case is matched against what is on the disc, so MIXED finds
    // Mixed. A missing file still maps, because mapping does not promise existence. Dot parts are
    // refused, except for the log's own name, which goes to the save folder in lower case and is
    // the one writable entry.
    const Case cases[] = {
        {"cdrom0:\\KOVAL\\IOP\\FONT8_8.TM2;1", d + "/KOVAL/IOP/FONT8_8.TM2", false},
        {"cdrom0:\\KOVAL\\IOP\\FONT8_8.TM2", d + "/KOVAL/IOP/FONT8_8.TM2", false},
        {"cdrom0:\\KOVAL\\MIXED\\LOWER.BIN;1", d + "/KOVAL/Mixed/lower.bin", false},
        {"cdrom0:\\KOVAL\\IOP\\MISSING.BIN;1", d + "/KOVAL/IOP/MISSING.BIN", false},
        {"cdrom0:\\KOVAL\\../ULMOUT.TXT;1", s + "/ulmout.txt", true},
        {"cdrom0:\\KOVAL\\..\\IOP\\FONT8_8.TM2;1", "", false},
        {"cdrom0:\\..\\etc\\passwd", "", false},
        {"cdrom0:\\KOVAL\\.\\IOP", "", false},
        {"host0:KOVAL\\IOP", "", false},
        {"cdrom0:\\", "", false},
    };
    for (const Case& c : cases) {
        auto m = hostMapConsolePath(c.console);
        if (c.host.empty()) {
            EXPECT_FALSE(m.has_value()) << c.console;
            // A refused path has no value to look into, so the remaining checks are skipped.
            continue;
        }
        ASSERT_TRUE(m.has_value()) << c.console;
        EXPECT_EQ(m->path, c.host) << c.console;
        EXPECT_EQ(m->writable, c.writable) << c.console;
    }
}

TEST_F(DiscFileTest, ReadsByUpperCasedNameUnderTheGameDirectory) {
    writeHostFile(disc() / "KOVAL" / "IOP" / "DATA.BIN", "abcdef");
    char buf[6] = {};
    EXPECT_EQ(flFileLength("iop/data.bin"), 6);
    EXPECT_EQ(flFileLength("iop\\Data.bin"), 6);
    ASSERT_EQ(flFileRead("iop\\data.bin", buf, 6), 1);
    // The buffer has no terminating zero, so the length is given explicitly.
    EXPECT_EQ(std::string(buf, 6), "abcdef");
    EXPECT_EQ(hostAdx().lock_depth, 0);
    EXPECT_EQ(hostOpenFileCount(), 0);
}

// Failure is 0 for each of these calls, and a length of 0 therefore does not tell a missing file
// from an empty one. The short read asks for 8 bytes of a 3-byte file.
TEST_F(DiscFileTest, FailuresAreNotReportedAsSuccess) {
    writeHostFile(disc() / "KOVAL" / "SHORT.BIN", "abc");
    char buf[8] = {};
    EXPECT_EQ(flFileLength("missing.bin"), 0);
    EXPECT_EQ(flFileRead("missing.bin", buf, 4), 0);
    // A short read is a failure.
    EXPECT_EQ(flFileRead("short.bin", buf, 8), 0);
    // The disc is read-only.
    EXPECT_EQ(flFileWrite("short.bin", "zz", 2), 0);
    EXPECT_EQ(flFileAppend("short.bin", "zz", 2), 0);
    // Reads the file back because a refused write could still have emptied it on opening.
    EXPECT_EQ(readHostFile(disc() / "KOVAL" / "SHORT.BIN"), "abc");
    // A name too long for the path buffer is refused.
    std::string long_name(2040, 'A');
    EXPECT_EQ(flFileLength(long_name.c_str()), 0);
    EXPECT_EQ(hostAdx().lock_depth, 0);
    EXPECT_EQ(hostOpenFileCount(), 0);
}

// A line without a line end gets one, and a line ending in "\n" gets a single CR LF and no blank
// line after it. Multibyte text passes through unchanged.
TEST_F(DiscFileTest, LogStartsWithTheHeaderAndEndsEveryLineWithCrLf) {
    flLogOut("first %d", 1);
    flLogOut("second\n");
    flLogOut("ファイルの読み込みに失敗しました。ファイル番号：%d\n", 7);
    EXPECT_EQ(readHostFile(save() / "ulmout.txt"),
              "Debug Message Output for PS2\r\nfirst 1\r\nsecond\r\n"
              "ファイルの読み込みに失敗しました。ファイル番号：7\r\n");
}

// The first message of a run replaces the old file. Of 3000 characters 2045 are kept, and the CR
// LF is added after the cut, so the line takes 2047 bytes and still ends properly.
TEST_F(DiscFileTest, LogRestartsEachRunAndCutsLongLines) {
    writeHostFile(save() / "ulmout.txt", "old run\r\n");
    std::string line(3000, 'x');
    flLogOut("%s", line.c_str());
    EXPECT_EQ(readHostFile(save() / "ulmout.txt"),
              "Debug Message Output for PS2\r\n" + std::string(2045, 'x') + "\r\n");
}

}  // namespace

namespace {

using MiddlewareSetupTest = ConsoleTest;

// A null host name skips the host file system, which leaves three calls and an empty host_root.
// The cache list is loaded after the file system it is read from.
TEST_F(MiddlewareSetupTest, DiscFileSystemWithItsFileCacheThenThreads) {
    hostTraceEnable(true);
    flAdxInitialize(nullptr, "\\KOVAL\\");
    const HostAdxState& a = hostAdx();
    EXPECT_EQ(a.dvd_root, "\\KOVAL\\");
    EXPECT_EQ(a.host_root, "");
    EXPECT_EQ(a.fcache_list, "0flist.dir");
    EXPECT_EQ(a.fcache_maxflen, 32);
    EXPECT_EQ(a.fcache_size, 1640);
    EXPECT_TRUE(a.threads);
    EXPECT_EQ(hostTraceTake(), (std::vector<std::string>{"ADXPS2_SetupDvdFs(\\KOVAL\\)",
                                                         "ADXPS2_LoadFcacheDvd(0flist.dir, 32, 1640)",
                                                         "ADXPS2_SetupThrd"}));
}

TEST_F(MiddlewareSetupTest, HostFileSystemComesFirst) {
    hostTraceEnable(true);
    flAdxInitialize("host", "\\KOVAL\\");
    std::vector<std::string> calls = hostTraceTake();
    // Naming a host puts two calls in front of the three for the disc. The count is asserted first
    // because the checks below index into the list.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], "ADXPS2_SetupHostFs(host)");
    EXPECT_EQ(calls[1], "ADXPS2_LoadFcacheHost(0flist.dir, 32, 533)");
    EXPECT_EQ(calls[2], "ADXPS2_SetupDvdFs(\\KOVAL\\)");
}

}  // namespace
