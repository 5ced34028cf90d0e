#include "tools/mkdisc/fuzz_seeds.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Host/kernel/ee_memory.h"
#include "Host/sound_driver/sound_driver.h"
#include "fuzz/sound_driver_input.h"
#include "tools/afs/afs_writer.h"
#include "tools/compress/compress.h"
#include "tools/disc/charset_builder.h"
#include "tools/disc/charset_demo.h"
#include "tools/disc/stage_backgrounds.h"
#include "tools/disc/stage_pictures.h"
#include "tools/imagewriters/image_writers.h"
#include "tools/ppg/ppg_writer.h"
#include "tools/sound/kwav_writer.h"
#include "tools/sound/sound_commands.h"
#include "tools/sound/stream_writer.h"

namespace fuzzseeds {

bool writeFile(const std::filesystem::path& p, const std::string& bytes) {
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
        if (!writeFile(dir / ("set-" + std::to_string(file) + ".bin"), std::string(f.begin() + chd, f.end())))
            return false;
    }
    for (const char* name : {"builtin_a", "builtin_b"}) {
        disc::CharsetBuild set;
        if (!disc::buildCharset(disc::demoCharset(name), 0, &set, error)) {
            *error = std::string(name) + ": " + *error;
            return false;
        }
        if (!writeFile(dir / (std::string(name) + ".bin"), std::string(set.bytes.begin(), set.bytes.end())))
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
    const std::string start = header + "23 0 press start\n25 0 release start\n83 0 press start\n85 0 release start\n";
    std::string fight = start + "547 0 press right\n";
    for (int i = 0; i <= 40; ++i) {
        const int f = 587 + i * 70;
        fight += std::to_string(f) + " 0 press r1\n" + std::to_string(f + 3) + " 0 release r1\n";
    }
    const std::pair<const char*, std::string> scripts[] = {
        {"header", header},
        {"start", start},
        {"demo_fight", fight},
        {"versus_record", start + "547 0 press right cross\n607 1 press left square\n847 0 release right\n"
                                  "1047 1 release left\n"},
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
        if (!writeFile(dir / (std::string(name) + ".txt"), text)) return false;
    return true;
}

using Bytes = std::vector<u8>;

bool writeBytes(const std::filesystem::path& p, const Bytes& bytes) {
    return writeFile(p, std::string(bytes.begin(), bytes.end()));
}

// The disc's picture containers: the files of every kind a picture loader reads.
bool isPictureKind(const std::string& kind) {
    for (const char* k : {"ppg", "sheet", "stage", "stage-colours", "etc-backgrounds", "special-layer", "ending"})
        if (kind == k) return true;
    return false;
}

// The demo archive's table with the smallest file of each kind kept (none
// of the large ones), a small archive of the tests' shape and an empty one.
bool archiveSeeds(const disc::Manifest& manifest, const disc::DiscImage& image, const std::filesystem::path& dir) {
    constexpr size_t kLargest = 64 << 10;
    std::map<std::string, u32> smallest;
    for (const auto& [num, f] : manifest.files) {
        const size_t n = image.files[num].size();
        if (n == 0 || n > kLargest) continue;
        auto it = smallest.find(f.kind);
        if (it == smallest.end() || n < image.files[it->second].size()) smallest[f.kind] = num;
    }
    std::vector<Bytes> files(image.files.size());
    for (const auto& [kind, num] : smallest) files[num] = image.files[num];
    return writeBytes(dir / "demo.afs", afs::archive(files)) &&
           writeBytes(dir / "small.afs", afs::archive({{0x5A}, imgw::pattern(3000, 7), {}})) &&
           writeBytes(dir / "empty.afs", afs::archive({}));
}

u32 be16(const u8* p) { return u32(p[0]) << 8 | p[1]; }
u32 be32(const u8* p) { return u32(p[0]) << 24 | u32(p[1]) << 16 | u32(p[2]) << 8 | p[3]; }

// A decoder's input: the method byte, the 24-bit size it decodes to and
// the encoded bytes.
Bytes record(u8 method, u32 decoded, const u8* data, size_t n) {
    Bytes r = {method, static_cast<u8>(decoded >> 16), static_cast<u8>(decoded >> 8), static_cast<u8>(decoded)};
    r.insert(r.end(), data, data + n);
    return r;
}

// The first record of each chunk kind and method the disc's containers
// hold, and small ones of each method from the tools' encoders.
bool decompressSeeds(const disc::Manifest& manifest, const disc::DiscImage& image, const std::filesystem::path& dir) {
    constexpr u32 kMaxDecoded = 1u << 20;
    std::map<std::string, Bytes> first;
    for (const auto& [num, f] : manifest.files) {
        if (!isPictureKind(f.kind)) continue;
        const Bytes& b = image.files[num];
        for (size_t at = 0; at + 16 <= b.size();) {
            const u8* c = b.data() + at;
            const std::string tag(reinterpret_cast<const char*>(c), 4);
            const u32 len = be32(c + 4);
            if (tag == "pEND" || len < 16 || at + len > b.size()) break;
            u32 head = 16, decoded = 0;
            if (tag == "pTEX") {
                static const u32 kBits[4] = {4, 8, 16, 32};
                head += 3 * be16(c + 14);
                decoded = c[8] * 16u * c[9] * 16u * kBits[c[11] & 3] / 8;
            } else if (tag == "pPAL") {
                static const u32 kColours[4] = {16, 64, 256, 1};
                decoded = be16(c + 14) * kColours[c[11] & 3] * (be16(c + 12) == 0x8888 ? 4 : 2);
            } else if (tag == "pCMP") {
                decoded = be32(c + 12);
            }
            const std::string key = tag + "-" + std::to_string(c[10] & 3);
            if (decoded < kMaxDecoded && head <= len && !first.count(key))
                first[key] = record(c[10], decoded, c + head, len - head);
            at += (static_cast<size_t>(len) + 3) & ~size_t{3};
        }
    }
    for (const auto& [key, r] : first)
        if (!writeBytes(dir / ("disc-" + key + ".bin"), r)) return false;
    const Bytes data = imgw::pattern(5000, 3);
    Bytes runs(3000, 0x11);
    runs.insert(runs.end(), data.begin(), data.begin() + 500);
    const Bytes head(data.begin(), data.begin() + 300);
    const struct {
        const char* name;
        u8 method;
        size_t decoded;
        Bytes encoded;
    } fixtures[] = {
        {"lz77.bin", ppgw::kLZ77, runs.size(), pack::encodeLZ77(runs)},
        {"lz77-literal.bin", ppgw::kLZ77, head.size(), pack::encodeLZ77Literal(head)},
        {"zlib.bin", ppgw::kZlib, data.size(), pack::deflateZlib(data)},
        {"stored.bin", ppgw::kStored, head.size(), head},
    };
    for (const auto& f : fixtures)
        if (!writeBytes(dir / f.name,
                        record(f.method, static_cast<u32>(f.decoded), f.encoded.data(), f.encoded.size())))
            return false;
    return true;
}

// One container of each kind the disc holds (every picture file of the
// plain kind: they differ in depth and palettes), and small ones of every
// pixel code, colour layout, method and cell table from the tools' writer.
bool pictureSeeds(const disc::Manifest& manifest, const disc::DiscImage& image, const std::filesystem::path& dir) {
    std::map<std::string, u32> seen;
    for (const auto& [num, f] : manifest.files) {
        if (!isPictureKind(f.kind) || (f.kind != "ppg" && seen.count(f.kind))) continue;
        seen[f.kind] = num;
        if (!writeBytes(dir / ("disc-" + std::to_string(num) + ".ppg"), image.files[num])) return false;
    }
    ppgw::Texture four;
    four.pixelCode = 0;
    four.method = ppgw::kLZ77;
    four.cells = {{0, 0, 0x00}, {1, 1, 0x10}, {2, 2, 0x01}};
    four.pixels = imgw::pattern(ppgw::pitchOf(four) * 32, 5);
    ppgw::Palettes sixteen;
    sixteen.colourMode = 0;
    sixteen.method = ppgw::kLZ77;
    sixteen.count = 3;
    sixteen.colours = imgw::pattern(3 * 16 * 4, 6);
    ppgw::Texture eight;
    eight.pixelCode = 1;
    eight.method = ppgw::kZlib;
    eight.pixels = imgw::pattern(ppgw::pitchOf(eight) * 32, 7);
    ppgw::Palettes sixtyFour;
    sixtyFour.colourMode = 1;
    sixtyFour.formARGB = 0x1555;
    sixtyFour.colours = imgw::pattern(64 * 2, 8);
    ppgw::Texture direct16;
    direct16.pixelCode = 2;
    direct16.formARGB = 0x4444;
    direct16.littleEndian = true;
    direct16.width = 1;
    direct16.pixels = imgw::pattern(ppgw::pitchOf(direct16) * 32, 9);
    ppgw::Texture direct32;
    direct32.width = direct32.height = 1;
    direct32.pixels = imgw::pattern(ppgw::pitchOf(direct32) * 16, 10);
    const Bytes small = ppgw::stream({ppgw::paletteChunk(sixteen), ppgw::textureChunk(four),
                                      ppgw::paletteChunk(sixtyFour), ppgw::textureChunk(eight),
                                      ppgw::blobChunk({1, ppgw::kLZ77, imgw::pattern(700, 11)}),
                                      ppgw::blobChunk({2, ppgw::kStored, imgw::pattern(40, 12)}), ppgw::endChunk()});
    const Bytes direct =
        ppgw::stream({ppgw::textureChunk(direct16), ppgw::textureChunk(direct32), ppgw::endChunk(true)});
    return writeBytes(dir / "small.ppg", small) && writeBytes(dir / "direct.ppg", direct);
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
        if (!writeBytes(dir / std::filesystem::path(path).filename(), bytes)) return false;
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
        if (!writeBytes(dir / (std::string(k.name) + ".tm2"), imgw::tim2(p, k.version, k.alignment)))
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
        if (!writeBytes(dir / (std::string(k.name) + ".apx"), imgw::apx(img))) return false;
    }
    return true;
}

bool bmpSeeds(const std::filesystem::path& dir) {
    return writeBytes(dir / "rgb24.bmp", imgw::bmp24(32, 32, imgw::pattern(32 * 32 * 3, 7)));
}

// RGB and RGBA pictures: rows of repeat runs (one of more than 128 pixels,
// with its 16-bit count) and of literal runs.
bool picSeeds(const std::filesystem::path& dir) {
    for (bool alpha : {false, true}) {
        const u32 w = 256, h = 32, bpp = alpha ? 4 : 3;
        std::vector<u8> px(w * h * bpp, 0x40);
        for (u32 i = 0; i < w * bpp; ++i) px[i] = static_cast<u8>(i * 7);
        if (!writeBytes(dir / (alpha ? "rgba.pic" : "rgb.pic"), imgw::pic(w, h, alpha, px))) return false;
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
            return writeFile(dir / (name + ".bin"), bytes + bytesOf(file));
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
        if (!writeFile(dir / ("row-" + std::to_string(row) + "-file-" + std::to_string(file) + ".bin"),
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
        if (!writeFile(dir / ("stage-" + std::to_string(stage) + "-file-" + std::to_string(num) + ".bin"),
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
    return writeFile(dir / "stage-0-plain-chips.bin", withSelector(0, disc::chipStream(chips)));
}

// Streams after the stream fuzzer's option byte (bit 0 a mono player, bit
// 1 from the archive, bit 2 a pause, bits 3-7 a volume): a looping tone, a
// one-shot from memory (paused once) and from the archive (played twice),
// both ending inside the fuzzer's blocks, a looping stereo stream at a
// lower volume and the same to a mono player, and the tests' streams that
// are not ours.
bool streamSeeds(const std::filesystem::path& dir) {
    auto stream = [](u16 channels, u32 rate, u32 frames, u32 loop_start, u32 loop_end) {
        kstr::Stream s;
        s.channels = channels;
        s.rate = rate;
        s.loop_start = loop_start;
        s.loop_end = loop_end;
        s.samples = kstr::tone(480, rate, frames, channels, 12000);
        return kstr::write(s);
    };
    const Bytes once = stream(1, 22050, 1000, 0, 0), stereo = stream(2, 32000, 1600, 400, 1200);
    Bytes tag = once, version = once, length = once;
    tag[0] = 'X';
    version[4] = 2;
    length.pop_back();
    const std::pair<const char*, std::string> seeds[] = {
        {"loop", withSelector(0, stream(1, 48000, 1000, 0, 1000))},
        {"once-paused", withSelector(0x04, once)},
        {"once-archive", withSelector(0x02, once)},
        {"stereo-quieter", withSelector(10 << 3, stereo)},
        {"stereo-mono-player", withSelector(0x01, stereo)},
        {"bad-tag", withSelector(0, tag)},
        {"bad-version", withSelector(0, version)},
        {"bad-channels", withSelector(0, stream(3, 22050, 100, 0, 0))},
        {"bad-rate", withSelector(0, stream(1, 4 * 48000 + 1, 100, 0, 0))},
        {"bad-length", withSelector(0, length)},
        {"bad-loop", withSelector(0, stream(1, 22050, 1000, 0, 1001))},
    };
    for (const auto& [name, bytes] : seeds)
        if (!writeFile(dir / (std::string(name) + ".bin"), bytes)) return false;
    return true;
}

void put32(Bytes& b, size_t at, u32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<u8>(v >> (8 * i));
}

// The sound driver fuzzer's input: `bank` sent to `spu`, then the records.
struct DriverInput {
    Bytes bytes;
    DriverInput(const Bytes& bank, u32 spu) : bytes(soundfuzz::kBankHead) {
        put32(bytes, 0, static_cast<u32>(bank.size()));
        put32(bytes, 4, spu);
        bytes.insert(bytes.end(), bank.begin(), bank.end());
    }
    DriverInput& add(u8 kind, const Bytes& record = {}) {
        bytes.push_back(kind);
        bytes.push_back(static_cast<u8>(record.size()));
        bytes.insert(bytes.end(), record.begin(), record.end());
        return *this;
    }
    DriverInput& command(const Bytes& c) { return add(soundfuzz::kRecordCommand, c); }
    DriverInput& block() { return add(soundfuzz::kRecordBlock); }
};

Bytes byteCommand(u32 word, u8 a, u8 b = 0) {
    Bytes c(12, 0);
    put32(c, 0, word);
    c[8] = a;
    c[9] = b;
    return c;
}

sndcmd::Phdp wave(u32 addr, u32 rate = 48000) {
    sndcmd::Phdp p;
    p.s_addr = addr;
    p.freq = rate;
    return p;
}

// The bytes of `c` up to `n`.
Bytes head(const Bytes& c, size_t n) { return Bytes(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(n)); }

// The driver's: a bank of a looping tone and a one-shot played with an
// envelope, volumes, both modulations, mono, status, key-off, stop and a
// driver start; every voice taken, with a limit, automatic key-offs, a
// drop and a steal; and the tests' malformed commands and waves, with
// transfers clipped, refused and one made by a record.
bool soundDriverSeeds(const std::filesystem::path& dir) {
    using namespace soundfuzz;
    constexpr u32 kSpu = 0x5000;
    std::vector<u32> at;
    const Bytes two =
        kwav::bank({kwav::loopingTone(48000, 480, 1, 16000), kwav::oneShot(32000, 1000, 1600, 12000)}, &at);
    sndcmd::Reqp tone, shot, all;
    tone.bank = shot.bank = 1;
    tone.id1 = 1;
    shot.id1 = 2;
    shot.note = 64;
    sndcmd::Phdp envelope = wave(kSpu + at[1], 32000);
    envelope.adsr1 = 0x0101;
    envelope.adsr2 = 0x4002;
    sndcmd::Reqp first = tone, second = shot;
    first.flags = second.flags = 0x03;
    DriverInput play(two, kSpu);
    play.command(sndcmd::startVoice(tone, wave(kSpu + at[0])))
        .command(sndcmd::startVoice(shot, envelope))
        .command(byteCommand(kSndCmdVolume, 255, 100))
        .command(byteCommand(kSndCmdVolume, 1, 90))
        .command(sndcmd::lfo(first, 16384, 300, 0, 0))
        .block()
        .block()
        .command(sndcmd::lfo(second, 0, 0, 16384, 40000))
        .command(byteCommand(kSndCmdMono, 1))
        .block()
        .add(kRecordStatus, head(byteCommand(kSndCmdStatus, 0), 8))
        .command(sndcmd::request(kSndCmdKeyOff, all))
        .block()
        .block()
        .command(sndcmd::request(kSndCmdStop, all))
        .command(byteCommand(kSndCmdMono, 0))
        .add(kRecordStart);

    DriverInput voices(two, kSpu);
    for (int v = 0; v < kSndVoices; ++v) {
        sndcmd::Reqp r = tone;
        r.prio = 5;
        r.id1 = v % 4 == 0 ? 7 : 1;
        r.limit = r.id1 == 7 ? 3 : 0;
        r.kofftime = v % 5 == 0 ? 2 : 0;
        voices.command(sndcmd::startVoice(r, wave(kSpu + at[0])));
    }
    sndcmd::Reqp low = tone, high = tone;
    low.prio = 4;
    high.prio = 6;
    voices.command(sndcmd::startVoice(low, wave(kSpu + at[0])))
        .command(sndcmd::startVoice(high, wave(kSpu + at[0])))
        .block()
        .block()
        .block();

    const kwav::Sample little = kwav::oneShot(48000, 100, 16, 100);
    Bytes four = kwav::bank({kwav::loopingTone(48000, 480, 1, 16000), little, little, little}, &at);
    four[at[1] + 3] = 'X';
    put32(four, at[2] + 8, 16);
    put32(four, at[3] + 4, 0x100000);
    const Bytes start = sndcmd::startVoice(tone, wave(kSpu + at[0]));
    DriverInput bad(four, kSpu);
    bad.add(kRecordCommand | kSoundRecordExact, head(start, 40))
        .add(kRecordCommand | kSoundRecordExact, head(byteCommand(kSndCmdMono, 1), 8))
        .command(sndcmd::request(0x10000003, all))
        .add(kRecordCommand | kSoundRecordExact, head(start, 2));
    for (u32 addr : {kSpu + at[1], kSpu + at[2], kSpu + at[3], 0x4000u, kSpuImageSize - 8})
        bad.command(sndcmd::startVoice(tone, wave(addr)));
    bad.command(sndcmd::startVoice(tone, wave(kSpu + at[0], 0)))
        .add(kRecordTransfer | kSoundRecordExact, head(sndcmd::transfer(kSoundBankSource, 0x8000, 16), 16))
        .add(kRecordTransfer, sndcmd::transfer(kEeMainMemorySize - 8, 0x200, 16))
        .add(kRecordTransfer, sndcmd::transfer(0xFFFFFFF0u, 0x200, 0x20))
        .add(kRecordTransfer, sndcmd::transfer(kSoundBankSource, kSpuImageSize - 16, 32))
        .add(kRecordTransfer, sndcmd::transfer(kSoundBankSource, 0x8000, at[1]))
        .command(sndcmd::startVoice(tone, wave(0x8000)))
        .add(kRecordOtherFunction, byteCommand(kSndCmdVolume, 255, 9))
        .block();
    return writeBytes(dir / "play.bin", play.bytes) && writeBytes(dir / "voices.bin", voices.bytes) &&
           writeBytes(dir / "bad.bin", bad.bytes);
}

}  // namespace

bool writeAll(const disc::Manifest& manifest, const disc::DiscImage& image, const std::filesystem::path& root,
              std::string* error) {
    if (!charsetSeeds(image, root / "charset_check", error)) return false;
    const bool written = inputScriptSeeds(root / "input_script") && archiveSeeds(manifest, image, root / "archive") &&
                         decompressSeeds(manifest, image, root / "decompress") &&
                         pictureSeeds(manifest, image, root / "picture") && tim2Seeds(image, root / "tim2") &&
                         apxSeeds(root / "apx") && bmpSeeds(root / "bmp") && picSeeds(root / "pic") &&
                         colourSeeds(manifest, image, root / "colour") &&
                         texgroupSeeds(manifest, image, root / "texgroup") &&
                         stageBgSeeds(manifest, image, root / "stage_bg") && streamSeeds(root / "stream") &&
                         soundDriverSeeds(root / "sound_driver");
    if (!written) *error = "cannot write the seeds under " + root.string();
    return written;
}

}  // namespace fuzzseeds
