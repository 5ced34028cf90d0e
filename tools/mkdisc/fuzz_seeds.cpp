#include "tools/mkdisc/fuzz_seeds.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "tools/disc/charset_builder.h"
#include "tools/disc/charset_demo.h"
#include "tools/imagewriters/image_writers.h"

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

std::string bytesOf(const std::vector<u8>& v) { return std::string(v.begin(), v.end()); }

// Pixels of `w` x `h` at `bits` per pixel, one level per halving.
std::vector<std::vector<u8>> levels(u32 bits, u32 w, u32 h, u32 count) {
    std::vector<std::vector<u8>> out;
    for (u32 i = 0; i < count; ++i)
        out.push_back(imgw::pattern(((w >> i) * (h >> i) * bits + 7) / 8, static_cast<u8>(20 + 40 * i)));
    return out;
}

// The demo disc's TIM2 file (the debug font) and one picture of each
// pixel kind, version and alignment the writer makes, indexed ones with
// 32- and 16-bit colour tables, one with three levels.
bool tim2Seeds(const disc::DiscImage& image, const std::filesystem::path& dir) {
    for (const auto& [path, bytes] : image.loose)
        if (!writeSeed(dir / std::filesystem::path(path).filename(), bytesOf(bytes))) return false;
    struct Kind {
        const char* name;
        u8 type, bits, clutType;
        u32 levels;
        u8 version, alignment;
    };
    const Kind kinds[] = {{"rgb16", 1, 16, 0, 1, 4, 0},   {"rgb24", 2, 24, 0, 1, 4, 0},
                          {"rgba32", 3, 32, 0, 1, 3, 0},  {"index4", 4, 4, 1, 1, 4, 0},
                          {"index8", 5, 8, 3, 1, 4, 1},   {"mip3", 3, 32, 0, 3, 4, 0}};
    for (const Kind& k : kinds) {
        imgw::Tim2Picture p;
        p.imageType = k.type;
        p.width = p.height = 32;
        p.levels = levels(k.bits, 32, 32, k.levels);
        p.clutType = k.clutType;
        if (k.clutType) p.clut = imgw::pattern((k.type == 4 ? 16u : 256u) * (k.clutType == 1 ? 2 : 4), 99);
        if (!writeSeed(dir / (std::string(k.name) + ".tm2"), bytesOf(imgw::tim2(p, k.version, k.alignment))))
            return false;
    }
    return true;
}

// One APX picture of each pixel depth, indexed ones with two colour tables
// (32- and 16-bit entries), one with three levels.
bool apxSeeds(const std::filesystem::path& dir) {
    struct Kind {
        const char* name;
        u16 bits, clutBits;
        u32 levels;
    };
    const Kind kinds[] = {{"rgba32", 32, 0, 1}, {"rgb24", 24, 0, 1}, {"rgb16", 16, 0, 1},
                          {"index8", 8, 32, 1}, {"index4", 4, 16, 1}, {"mip3", 32, 0, 3}};
    for (const Kind& k : kinds) {
        imgw::ApxImage img;
        img.bits = k.bits;
        img.width = img.height = 32;
        img.levels = levels(k.bits, 32, 32, k.levels);
        img.clutBits = k.clutBits;
        if (k.clutBits) {
            const size_t table = (k.bits == 8 ? 256u : 16u) * k.clutBits / 8;
            img.tables = {imgw::pattern(table, 5), imgw::pattern(table, 77)};
        }
        if (!writeSeed(dir / (std::string(k.name) + ".apx"), bytesOf(imgw::apx(img)))) return false;
    }
    return true;
}

bool bmpSeeds(const std::filesystem::path& dir) {
    return writeSeed(dir / "rgb24.bmp", bytesOf(imgw::bmp24(32, 32, imgw::pattern(32 * 32 * 3, 7))));
}

// RGB and RGBA pictures: rows of repeat runs (one of more than 128 pixels,
// with its 16-bit count) and of literal runs.
bool picSeeds(const std::filesystem::path& dir) {
    for (bool alpha : {false, true}) {
        const u32 w = 256, h = 32, bpp = alpha ? 4 : 3;
        std::vector<u8> px(w * h * bpp, 0x40);
        for (u32 i = 0; i < w * bpp; ++i) px[i] = static_cast<u8>(i * 7);
        if (!writeSeed(dir / (alpha ? "rgba.pic" : "rgb.pic"), bytesOf(imgw::pic(w, h, alpha, px)))) return false;
    }
    return true;
}

// One colour file of each installation type the demo disc has, with the
// fuzzer's six bytes of selection in front: the row, the side, both
// colour choices, both characters. Type 1 also for character 0, whose file
// holds two sets, type 2 from palette 32 (which also sets palette 511) and
// from another, and type 3 for the shared side.
bool colourSeeds(const disc::Manifest& manifest, const disc::DiscImage& image, const std::filesystem::path& dir) {
    bool seen[9] = {};
    for (u32 row = 0; row < disc::kColorFileRows; ++row) {
        const disc::ColorRow& c = manifest.colors[row];
        if (!c.present || !c.file || c.type < 1 || c.type > 7) continue;
        const std::vector<u8>& file = image.files[*c.file];
        if (file.empty()) continue;
        auto seed = [&](const std::string& name, u8 side, u8 char0) {
            std::string bytes = {static_cast<char>(row), static_cast<char>(side), 2, 3, static_cast<char>(char0), 1};
            return writeSeed(dir / (name + ".bin"), bytes + bytesOf(file));
        };
        const std::string name = "type" + std::to_string(c.type) + "-row" + std::to_string(row);
        if (c.type == 1 && row == 0 && !seed(name + "-char0", 0, 0)) return false;
        if (c.type == 3 && !seen[3] && !seed(name + "-shared", 2, 3)) return false;
        const u32 kind = c.type == 2 && c.data != 32 ? 8 : c.type;
        if (seen[kind]) continue;
        seen[kind] = true;
        if (!seed(name, 1, static_cast<u8>(row == 0 ? 1 : 0))) return false;
    }
    return true;
}

}  // namespace

bool writeAll(const disc::Manifest& manifest, const disc::DiscImage& image, const std::filesystem::path& root,
              std::string* error) {
    return charsetSeeds(image, root / "charset_check", error) && tim2Seeds(image, root / "tim2") &&
           apxSeeds(root / "apx") && bmpSeeds(root / "bmp") && picSeeds(root / "pic") &&
           colourSeeds(manifest, image, root / "colour");
}

}  // namespace fuzzseeds
