// The picture probe the whole-program runs read dumped frames with: its
// count of the pixels of one colour, on a small picture written as the
// frame dumps are.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Host/app/picture.h"
#include "temp_folder.h"
#include "test_paths.h"

namespace {

struct Probed {
    std::string out;
    int status = -1;
};

Probed probe(const std::string& args) {
    Probed p;
    FILE* f = popen((std::string(kPngProbe) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!f) return p;
    char buf[256];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) p.out.append(buf, n);
    const int w = pclose(f);
    p.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
    return p;
}

TEST(PngProbe, CountsThePixelsOfOneColour) {
    TempFolder dir;
    // 5 x 3, words 0xBBGGRR: red in a corner, across the middle row's ends
    // and in the last row; the rest black and one near-red.
    constexpr u32 R = 0x0000FF, K = 0, N = 0x0000FE;
    const std::vector<u32> px = {R, K, K, K, K, R, K, N, K, R, K, K, R, K, K};
    const std::string file = (dir.path() / "small.png").string();
    std::string error;
    ASSERT_TRUE(hostWritePng(file, px, 5, 3, &error)) << error;
    const struct {
        const char* args;
        const char* out;
        int status;
    } kCases[] = {
        {"--count ff0000", "5x3\n4\n", 0},
        {"--count FE0000", "5x3\n1\n", 0},
        {"--count 00ff00", "5x3\n0\n", 0},
        {"--count ff00", "5x3\n", 1},    // not RRGGBB
        {"--count gg0000", "5x3\n", 1},
        {"--count", "", 2},              // the usage
        {"0 1 2 1", "5x3\nff0000\nfe0000\n", 0},  // the pixel mode stays
    };
    for (const auto& k : kCases) {
        const Probed p = probe(file + " " + k.args);
        EXPECT_EQ(p.out, k.out) << k.args;
        EXPECT_EQ(p.status, k.status) << k.args;
    }
}

}  // namespace
