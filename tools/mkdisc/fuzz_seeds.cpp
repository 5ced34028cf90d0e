#include "tools/mkdisc/fuzz_seeds.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <system_error>

#include "tools/disc/charset_builder.h"
#include "tools/disc/charset_demo.h"
#include "tools/disc/stage_backgrounds.h"
#include "tools/disc/stage_pictures.h"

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

std::string withSelector(u8 selector, const std::vector<u8>& file) {
    std::string bytes(1, static_cast<char>(selector));
    bytes.append(file.begin(), file.end());
    return bytes;
}

// Each texture group file, after the first table row that names it (the
// fuzzer's first byte).
bool texgroupSeeds(const disc::Manifest& manifest, const disc::DiscImage& image, const std::filesystem::path& dir) {
    std::map<u32, u32> row_of_file;
    for (u32 r = 0; r < disc::kTexGroupRows; ++r) {
        const disc::GroupRow& g = manifest.groups[r];
        if (g.kind == disc::GroupRow::Owner || g.kind == disc::GroupRow::Copy) row_of_file.emplace(g.file, r);
    }
    for (const auto& [file, row] : row_of_file)
        if (!writeSeed(dir / ("row-" + std::to_string(row) + "-file-" + std::to_string(file) + ".bin"),
                       withSelector(static_cast<u8>(row), image.files[file])))
            return false;
    return true;
}

// Each stage's background file after its stage (the fuzzer's first byte),
// and the background tests' kind of file: one plain chip for each the
// stage's tables name.
bool stageBgSeeds(const disc::Manifest& manifest, const disc::DiscImage& image, const std::filesystem::path& dir) {
    for (const auto& [num, f] : manifest.files) {
        if (f.kind != "stage") continue;
        const u32 stage = static_cast<u32>(std::stoul(f.args.at("stage")));
        if (!writeSeed(dir / ("stage-" + std::to_string(stage) + "-file-" + std::to_string(num) + ".bin"),
                       withSelector(static_cast<u8>(stage), image.files[num])))
            return false;
    }
    const disc::StageBackgrounds& d = disc::demoBackgrounds();
    std::vector<disc::ChipPicture> chips;
    for (u32 i = 0; i < d.screens[0]; ++i)
        for (u32 j = 32; j < 64; ++j)
            if (disc::stageHasChip(d, 0, d.first[0] + i, j)) {
                disc::ChipPicture c;
                c.texels.assign(c.texels.size(), static_cast<u8>(1 + chips.size() % 15));
                c.palette = 0;
                chips.push_back(c);
            }
    return writeSeed(dir / "stage-0-plain-chips.bin", withSelector(0, disc::chipStream(chips)));
}

}  // namespace

bool writeAll(const disc::Manifest& manifest, const disc::DiscImage& image, const std::filesystem::path& root,
              std::string* error) {
    if (!charsetSeeds(image, root / "charset_check", error)) return false;
    if (!texgroupSeeds(manifest, image, root / "texgroup") || !stageBgSeeds(manifest, image, root / "stage_bg")) {
        *error = "cannot write the seeds";
        return false;
    }
    return true;
}

}  // namespace fuzzseeds
