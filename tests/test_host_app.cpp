#include <gtest/gtest.h>

#include "Host/app/options.h"
#include "Host/gs/libgraph.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_fatal.h"

namespace {

HostOptionsResult parse(std::vector<std::string> args, const char* data_home = nullptr,
                        const char* home = "/home/p") {
    return hostParseOptions(args, data_home, home);
}

TEST(HostOptionsTest, Defaults) {
    HostOptionsResult r = parse({});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.save_dir, "/home/p/.local/share/koval");
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.frames, -1);
    EXPECT_EQ(r.options.scale, 1);
    EXPECT_EQ(parse({}, "/data").options.save_dir, "/data/koval");
}

TEST(HostOptionsTest, ReadsEveryOption) {
    HostOptionsResult r = parse({"--disc", "d", "--save-dir", "s", "--headless", "--frames", "120", "--scale", "3",
                                 "--fullscreen", "--help"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.disc, "d");
    EXPECT_EQ(r.options.save_dir, "s");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.scale, 3);
    EXPECT_TRUE(r.options.fullscreen);
    EXPECT_TRUE(r.options.help);
}

TEST(HostOptionsTest, RejectsBadCommandLines) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--frames"},       {"--frames", "0"},  {"--frames", "-5"}, {"--frames", "12x"},
        {"--frames", "+3"},   {"--scale", "9"},   {"--scale", "0"},   {"--disc"},         {"--disc", ""},
        {"headless"},
    };
    for (const auto& args : bad) {
        HostOptionsResult r = parse(args);
        EXPECT_NE(r.error, "") << args[0];
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(HostFatalTest, HeadlessStopEndsWhenTheErrorScreenShowsWithStatusThree) {
    eeTimeReset();
    hostFatalReset();
    hostSetFatalMode(HostFatalMode::Headless);
    hostFatal("ERROR something flps2etc");
    testing::internal::CaptureStderr();
    int status = -1;
    int frames = 0;
    try {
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

TEST(HostFatalTest, TestsSeeAThrowCarryingTheMessage) {
    hostSetFatalMode(HostFatalMode::Throw);
    try {
        hostFatal("ERROR x");
        FAIL();
    } catch (const HostFatalError& e) {
        EXPECT_STREQ(e.what(), "ERROR x");
    }
}

}  // namespace
