/*
 * Checks how the host program reads its command line, refuses bad files at start-up, writes its
 * WAV dump and ends after a fatal stop. Argument strings go through hostParseOptions, and the run
 * tests hand the parsed options on to hostRun and compare its status and error text. The
 * fatal-stop tests call hostFatal directly, under a mode that belongs to the whole process. A test
 * that leaves Throw mode therefore sets it again before its checks, so that a failed check cannot
 * leave the mode changed for the next test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Host/app/options.h"
#include "Host/app/run.h"
#include "Host/app/wav_dump.h"
#include "Host/audio/audio.h"
#include "Host/gs/libgraph.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_test_options.h"
#include "byte_fields.h"
#include "console_fixture.h"
#include "test_paths.h"

namespace {

// A null data_home stands for a variable that is not set: the save folder is then built under
// home, as /home/p/.local/share/koval. With data_home "/data" it is /data/koval and home plays no
// part.
HostOptionsResult parse(std::vector<std::string> args, const char* data_home = nullptr,
                        const char* home = "/home/p") {
    return hostParseOptions(args, data_home, home);
}

std::vector<u8> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<u8>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(HostOptionsTest, Defaults) {
    HostOptionsResult r = parse({});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.save_dir, "/home/p/.local/share/koval");
    EXPECT_FALSE(r.options.headless);
    // The default lies outside what the option accepts: 0 and -5 are both refused on the command
    // line, so a run without --frames cannot be confused with one that was given a count.
    EXPECT_EQ(r.options.frames, -1);
    EXPECT_EQ(r.options.scale, 1);
    EXPECT_EQ(parse({}, "/data").options.save_dir, "/data/koval");
}

TEST(HostOptionsTest, ReadsEveryOption) {
    // --help stands in the middle on purpose: the options after it must still be read, so it sets
    // a flag and does not end the parse.
    HostOptionsResult r = parse({"--disc", "d", "--save-dir", "s", "--headless", "--frames", "120", "--scale", "3",
                                 "--fullscreen", "--help", "--input", "in.txt", "--record-input", "out.txt"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.disc, "d");
    EXPECT_EQ(r.options.save_dir, "s");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.scale, 3);
    EXPECT_TRUE(r.options.fullscreen);
    EXPECT_TRUE(r.options.help);
    EXPECT_EQ(r.options.input, "in.txt");
    EXPECT_EQ(r.options.record_input, "out.txt");
    // Both work in a window too.
    EXPECT_EQ(parse({"--input", "a", "--record-input", "b"}).error, "");
}

TEST(HostOptionsTest, RejectsBadCommandLines) {
    // Each row is a whole command line. Numbers must be plain digits: a sign (+3, -5) or a
    // trailing letter (12x) is refused just as an out-of-range value is. In the last row the path
    // is well formed and what is lacking is --headless, which the run helper below adds when it
    // uses the same option.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--frames"},       {"--frames", "0"},  {"--frames", "-5"}, {"--frames", "12x"},
        {"--frames", "+3"},   {"--scale", "9"},   {"--scale", "0"},   {"--disc"},         {"--disc", ""},
        {"headless"},         {"--input"},        {"--input", ""},    {"--record-input"}, {"--record-input", ""},
        {"--test", "mode-menu"}, {"--test", "mode-menu=training"}, {"--test", "round-winner=2"}, {"--test", "fight-digest=0"}, {"--test", "fight-digest=x"},
        {"--test", "commands"}, {"--test", "commands=2"}, {"--test", "debug-switch=72"}, {"--test", "debug-switch=41:x"},
        {"--test", "select=20,1"}, {"--test", "select=3"}, {"--test", "select=3,"}, {"--test", "select=1,2,3"},
        {"--test", "arts=3,0"}, {"--test", "arts=1"},
        {"--test", "rank-in=2:0"}, {"--test", "rank-in=0:4"}, {"--test", "rank-in=0,1"}, {"--test", "rank-in=1"},
        {"--test", "round-winner=0:"}, {"--test", "round-winner=1:x"}, {"--test", "round-winner=2:0x80"},
        {"--test", "round-winner=0:0x10000"}, {"--test", "round-winner=0:-1"},
        {"--dump-audio"}, {"--headless", "--dump-audio", ""}, {"--dump-audio", "a.wav"},
    };
    for (const auto& args : bad) {
        HostOptionsResult r = parse(args);
        EXPECT_NE(r.error, "") << args[0];
        // The caller prints the error as one line, so a message must not contain a line break of
        // its own.
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(HostOptionsTest, TheModeMenuTakesItsThreeRows) {
    for (const char* mode : {"arcade", "versus", "replay"})
        EXPECT_EQ(parse({"--headless", "--test", std::string("mode-menu=") + mode}).error, "") << mode;
    EXPECT_EQ(parse({"--headless", "--test", "mode-menu=training"}).error,
              "test option mode-menu takes arcade, versus or replay, not 'training'");
}

TEST(HostOptionsTest, TheAnimChoiceNamesWhatIsWrong) {
    HostAnimChoice c{};
    std::string error;
    // 19, 11 and 32767 are the highest values accepted, so this also pins the upper end of each
    // range. The rows below go one past each of them.
    ASSERT_TRUE(hostParseAnimChoice("19:11:32767", &c, &error)) << error;
    EXPECT_EQ(c.character, 19);
    EXPECT_EQ(c.table, 11);
    EXPECT_EQ(c.animation, 32767);
    const struct {
        const char* value;
        const char* says;
    } bad[] = {
        {"20:0:0", "character 20 is outside 0-19"}, {"0:12:0", "table 12 is outside 0-11"},
        {"0:0:32768", "animation 32768 is outside 0-32767"}, {"0:0", "takes C:T:I"}, {"0:0:0:0", "takes C:T:I"},
        {"-1:0:0", "takes C:T:I"}, {"0::1", "takes C:T:I"}, {"", "takes C:T:I"},
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(hostParseAnimChoice(b.value, &c, &error)) << b.value;
        EXPECT_NE(error.find(b.says), std::string::npos) << b.value << ": " << error;
    }
    // The same parser must be reached through --test, with its message kept inside the option
    // error.
    EXPECT_NE(parse({"--headless", "--test", "anim=3:12:0"}).error.find("table 12"), std::string::npos);
    EXPECT_EQ(parse({"--headless", "--test", "anim=3:1:2"}).error, "");
}

// Input files are read before the game starts: a bad one ends the run at
// once with one line naming the problem. Each run starts on a fresh
// console, as the program's own process would.
class HostRunInputTest : public ConsoleTest {
protected:
    // Gives a path inside the test's own folder and creates the file only when text is passed.
    // Without text the path can serve as an output or as a missing file. An empty name gives the
    // folder itself. The temporary stream closes at the end of its statement, so the text is on
    // disk before the path is returned.
    std::string file(const std::string& name, const char* text = nullptr) const {
        std::string p = (dir_.path() / name).string();
        if (text) std::ofstream(p) << text;
        return p;
    }
    // Adds what a short run needs after the test's own arguments: no window, one frame, the test
    // disc and a private save folder. The parse is checked with EXPECT because ASSERT can only be
    // used in a function returning void.
    int run(std::vector<std::string> args, std::string* error) {
        args.insert(args.end(), {"--headless", "--frames", "1", "--disc", kTestDisc, "--save-dir", file("save")});
        HostOptionsResult r = hostParseOptions(args, nullptr, "/home/p");
        EXPECT_EQ(r.error, "");
        return hostRun(r.options, error);
    }

private:
    TempFolder dir_;
};

TEST_F(HostRunInputTest, ABadInputFileNamesTheLine) {
    std::string in = file("bad.txt", "koval-input 1\n0 0 press up\n3 1 jump\n");
    std::string error;
    EXPECT_EQ(run({"--input", in}, &error), 2);
    // Lines are counted from 1 with the header included, so the third line of the text is the one
    // named, although it is only the second event.
    EXPECT_EQ(error, "input file " + in + ": line 3: unknown event 'jump'");
}

TEST_F(HostRunInputTest, AMissingOrUnreadableInputFileIsRefused) {
    // The first path was never created; the second is the folder itself, which exists but has no
    // contents to read as a file. Both must give the same message.
    for (const std::string& in : {file("none.txt"), file("")}) {
        std::string error;
        EXPECT_EQ(run({"--input", in}, &error), 2) << in;
        EXPECT_EQ(error, "cannot read the input file " + in);
    }
}

TEST_F(HostRunInputTest, ARecordingThatCannotBeWrittenIsRefused) {
    // Opening a file for writing does not create its parent folder, so this path fails whatever
    // the user's rights are.
    std::string out = file("no-such-dir/rec.txt");
    std::string error;
    EXPECT_EQ(run({"--record-input", out}, &error), 2);
    EXPECT_EQ(error, "cannot write the input recording " + out);
}

TEST_F(HostRunInputTest, TheAudioDumpIsAWholeWavFileOrTheRunIsRefused) {
    std::string bad = file("no-such-dir/a.wav");
    std::string error;
    EXPECT_EQ(run({"--dump-audio", bad}, &error), 2);
    EXPECT_EQ(error, "cannot write the audio dump " + bad);
    // One frame: one block of 800 frames.
    std::string wav = file("a.wav");
    EXPECT_EQ(run({"--dump-audio", wav}, &error), 0);
    std::vector<u8> bytes = fileBytes(wav);
    // A 44-byte header, then 4 bytes for each frame: two channels of 16 bits. With 800 frames that
    // is 44 + 3200 = 3244 bytes. The size at offset 4 leaves out the first 8 bytes (3236), and the
    // one at offset 40 counts samples alone (3200).
    ASSERT_EQ(bytes.size(), 44u + 4 * kAudioBlockFrames);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(rd32(bytes, 4), 36 + 4 * kAudioBlockFrames);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(rd32(bytes, 24), kAudioRate);
    EXPECT_EQ(bytes[22], 2);  // stereo
    EXPECT_EQ(bytes[34], 16);
    EXPECT_EQ(rd32(bytes, 40), 4 * kAudioBlockFrames);
    hostAudioReset();
}

// A run killed before the dump's close leaves the blocks so far as a whole file.
TEST(HostWavDumpTest, TheFileIsWholeAfterEveryBlockWithoutAClose) {
    TempFolder dir;
    const std::string path = (dir.path() / "a.wav").string();
    HostWavDump wav;
    ASSERT_TRUE(wav.open(path));
    // The header is already complete after open, with a data size of 0, so even a run that ends
    // before its first block leaves a readable file.
    EXPECT_EQ(rd32(fileBytes(path), 40), 0u);
    const s16 lr[] = {1, -2, 0x0304, -32768};
    size_t size = 44;
    // Both writes start at lr[0]. Two frames bring the file to 44 + 8 = 52 bytes, and one more to
    // 56. The file is read back while the dump is still open, so each write has to update both
    // sizes before it returns.
    for (u32 frames : {2u, 1u}) {
        wav.write(lr, frames);
        size += 4 * frames;
        const std::vector<u8> bytes = fileBytes(path);
        ASSERT_EQ(bytes.size(), size);
        EXPECT_EQ(rd32(bytes, 4), size - 8);
        EXPECT_EQ(rd32(bytes, 40), size - 44);
    }
    const std::vector<u8> bytes = fileBytes(path);
    // Samples are stored low byte first: -2 is FE FF, 0x0304 is 04 03 and -32768 is 00 80. The
    // last four bytes repeat the first pair, from the second write.
    EXPECT_EQ(std::vector<u8>(bytes.begin() + 44, bytes.end()),
              (std::vector<u8>{1, 0, 0xFE, 0xFF, 4, 3, 0, 0x80, 1, 0, 0xFE, 0xFF}));
}

// Start-up mounts the disc's archive: without it the run ends at once with
// status 2 and one line naming the file, rather than waiting for ever.
TEST_F(HostRunInputTest, ADiscWithoutItsArchiveEndsTheRunWithStatusTwo) {
    std::string disc = file("disc");
    // The archive is removed from a copy, since the other tests share kTestDisc.
    std::filesystem::copy(kTestDisc, disc, std::filesystem::copy_options::recursive);
    std::filesystem::remove(disc + "/KOVAL/TUMVEL.AFS");
    HostOptionsResult r = hostParseOptions({"--headless", "--frames", "600", "--disc", disc, "--save-dir", file("save")},
                                           nullptr, "/p");  // the limit only guards against a hang
    ASSERT_EQ(r.error, "");
    testing::internal::CaptureStderr();
    std::string error;
    int status = hostRun(r.options, &error);
    std::string err = testing::internal::GetCapturedStderr();
    hostSetFatalMode(HostFatalMode::Throw);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(error, "");  // the line is already out
    // The leading \n in the search demands that the message starts a line of its own; other output
    // may come before it.
    EXPECT_NE(err.find("\nkoval: archive cdrom0:\\KOVAL\\TUMVEL.AFS: not found\n"), std::string::npos) << err;
}

TEST(HostFatalTest, HeadlessStopEndsWhenTheErrorScreenShowsWithStatusThree) {
    eeTimeReset();
    hostFatalReset();
    hostSetFatalMode(HostFatalMode::Headless);
    // In Headless mode the first stop returns to its caller, and the run goes on until enough
    // VSyncs have passed. Capture starts only after this call, so the text found in err was
    // written later, as the run ended.
    hostFatal("ERROR something flps2etc");
    testing::internal::CaptureStderr();
    int status = -1;
    int frames = 0;
    try {
        // The HostExit thrown from sceGsSyncV is the only way out of this loop.
        for (;;) {
            sceGsSyncV(0);
            ++frames;
        }
    } catch (const HostExit& e) {
        status = e.status;
    }
    std::string err = testing::internal::GetCapturedStderr();
    hostSetFatalMode(HostFatalMode::Throw);
    hostFatalReset();
    EXPECT_EQ(status, 3);
    EXPECT_EQ(frames, kHeadlessFatalFrames - 1);  // the last VSync ends the run
    EXPECT_EQ(err, "ERROR something flps2etc\n");
}

TEST(HostFatalTest, ASecondStopWhileTheFirstIsShownEndsTheRunWithBoth) {
    eeTimeReset();
    hostFatalReset();
    hostSetFatalMode(HostFatalMode::Headless);
    hostFatal("ERROR first flps2etc");
    testing::internal::CaptureStderr();
    int status = -1;
    try {
        // With a stop already pending, this call must throw at once without any VSync. If it
        // returned, status would stay -1.
        hostFatal("ERROR second flps2render");
    } catch (const HostExit& e) {
        status = e.status;
    }
    std::string err = testing::internal::GetCapturedStderr();
    // Taken before hostFatalReset. The two messages are joined by a line break with none at the
    // end, while stderr gets one after each.
    const std::string message = hostFatalMessage();
    hostSetFatalMode(HostFatalMode::Throw);
    hostFatalReset();
    EXPECT_EQ(status, 3);
    EXPECT_EQ(err, "ERROR first flps2etc\nERROR second flps2render\n");
    EXPECT_EQ(message, "ERROR first flps2etc\nERROR second flps2render");
}

TEST(HostFatalTest, TestsSeeAThrowCarryingTheMessage) {
    hostSetFatalMode(HostFatalMode::Throw);
    try {
        hostFatal("ERROR x");
        // Reached only if hostFatal returns, which it must not do in Throw mode.
        FAIL();
    } catch (const HostFatalError& e) {
        EXPECT_STREQ(e.what(), "ERROR x");
    }
}

}  // namespace
