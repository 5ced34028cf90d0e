#include "tools/mkdisc/fuzz_seeds.h"

#include <cstdio>
#include <fstream>
#include <system_error>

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

}  // namespace

bool writeAll(const disc::Manifest& manifest, const disc::DiscImage& image, const std::filesystem::path& root,
              std::string* error) {
    (void)manifest;
    return charsetSeeds(image, root / "charset_check", error);
}

}  // namespace fuzzseeds
