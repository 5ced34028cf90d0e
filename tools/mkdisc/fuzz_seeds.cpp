#include "tools/mkdisc/fuzz_seeds.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "tools/disc/charset_builder.h"
#include "tools/disc/charset_demo.h"

namespace fuzzseeds {

bool writeSeed(const std::filesystem::path& p, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) std::fprintf(stderr, "koval_mkdisc: cannot write %s\n", p.c_str());
    return static_cast<bool>(f);
}

namespace {

// Every main group's set (from its header to the file's end) and the two
// built-in sets.
bool charsetSeeds(const disc::DiscImage& image, const std::filesystem::path& dir, std::string* error) {
    for (const auto& [file, chd] : image.to_chd) {
        if (chd == 0) continue;
        const std::vector<u8>& f = image.files[file];
        if (!writeSeed(dir / ("set-" + std::to_string(file) + ".bin"), std::string(f.begin() + chd, f.end())))
            return false;
    }
    for (const char* name : {"builtin_a", "builtin_b"}) {
        disc::CharsetBuild set;
        if (!disc::buildCharset(disc::demoCharset(name), 0, &set, error)) {
            *error = std::string(name) + ": " + *error;
            return false;
        }
        if (!writeSeed(dir / (std::string(name) + ".bin"), std::string(set.bytes.begin(), set.bytes.end())))
            return false;
    }
    return true;
}

// The input scripts the tests play: the header alone, the start presses
// through the title, the demonstration fight's moves, the versus
// recording's, the frozen game's, the pads that change kind and come and
// go, every other event with comments and CR LF line ends, and the
// refused unknown button.
bool inputScriptSeeds(const std::filesystem::path& dir) {
    const std::string header = "koval-input 1\n";
    const std::string start = header + "20 0 press start\n22 0 release start\n80 0 press start\n82 0 release start\n";
    std::string fight = start + "544 0 press right\n";
    for (int i = 0; i <= 40; ++i) {
        const int f = 584 + i * 70;
        fight += std::to_string(f) + " 0 press r1\n" + std::to_string(f + 3) + " 0 release r1\n";
    }
    const std::pair<const char*, std::string> scripts[] = {
        {"header", header},
        {"start", start},
        {"demo_fight", fight},
        {"versus_record", start + "544 0 press right cross\n604 1 press left square\n844 0 release right\n"
                                  "1044 1 release left\n"},
        {"freeze", header + "# freeze the game for a while\n40 1 press r3\n41 1 release r3\n50 0 press up cross\n"
                            "70 0 release up\n"},
        {"pads", header + "5 1 profile digital\n8 1 press cross l1\n12 1 release cross l1\n30 1 profile sticks\n"
                          "30 1 stick left 200 40\n40 1 profile pressure\n40 1 pressure cross 90\n44 1 press cross\n"
                          "50 1 disconnect\n60 1 connect\n345 0 stick right 20 240\n367 0 press l2 select\n"
                          "372 0 release l2\n386 1 stick left 128 128\n390 0 profile digital\n"},
        {"events", "# a hand-written script\r\nkoval-input 1   # version\r\n\r\n2 0 press up cross\n"
                   "4 0 pressure cross 90\n4 0 vibration small\n5 1 vibration 131\n"
                   "6 1 vibrate profile 3 data 1 0\n9 1 connect\n999999999999999999 1 release triangle\n"},
        {"unknown_button", header + "3 0 press jump\n"},
    };
    for (const auto& [name, text] : scripts)
        if (!writeSeed(dir / (std::string(name) + ".txt"), text)) return false;
    return true;
}

}  // namespace

bool writeAll(const disc::Manifest& manifest, const disc::DiscImage& image, const std::filesystem::path& root,
              std::string* error) {
    (void)manifest;
    return charsetSeeds(image, root / "charset_check", error) && inputScriptSeeds(root / "input_script");
}

}  // namespace fuzzseeds
