#pragma once
// What the image-file fuzzers share: the console as start-up leaves it (the
// demo disc's debug font holds texture 1), and a texture made from the
// input as the game makes one from a file: the whole file in a block of its
// own length, load mode 4. Its promises: a refusal takes no texture or
// palette number and no memory, and logs only its reader's "data error: "
// lines or the records' refusals of a size or depth; an accepted file logs
// nothing and gives a record of the shape its reader's contexts describe;
// releasing it leaves the console as start-up left it. Included by one
// fuzzer's file, it gives the fuzzer's entry points.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Host/kernel/host_fatal.h"
#include "UlmSDK/common/memmgr.h"
#include "UlmSDK/common/plcommon.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "fuzz/console_support.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

// The load mode of the game's one texture from a file (the debug font).
constexpr u32 kLoadMode = 4;

// What the reader, asked directly, makes of the image.
struct Shape {
    bool accepted = false;  // contexts for every level, all inside the image
    plContext first{};      // level 0's context
    u32 levels = 0;
    bool palette = false;   // a colour-table context inside the image
};

// The shape of a one-level picture the reader accepted.
inline Shape oneLevel(const plContext& c) {
    Shape s;
    s.accepted = true;
    s.first = c;
    s.levels = 1;
    return s;
}

// Bytes of the pixels a context describes.
inline u64 contextBytes(const plContext& c) {
    const u64 n = static_cast<u64>(static_cast<u32>(c.width)) * static_cast<u32>(c.height);
    return c.bitdepth == 0 ? n / 2 : n * static_cast<u32>(c.bitdepth);
}

// `p` .. `p` + `bytes` lies inside the image.
inline void inside(const u8* image, size_t len, const void* p, u64 bytes) {
    const u8* b = static_cast<const u8*>(p);
    require(b != nullptr && b >= image && b <= image + len && bytes <= static_cast<u64>(image + len - b));
}

struct Counts {
    u32 textures = 0, palettes = 0;
    s32 created = 0, createdPalettes = 0;
    u32 handles = 0, textureBytes = 0;
    s32 freeSpace = 0;
    bool operator==(const Counts&) const = default;
};

inline Counts counts() {
    Counts c;
    for (const flTextureRec& r : flTexture) c.textures += r.be_flag != 0;
    for (const flTextureRec& r : flPalette) c.palettes += r.be_flag != 0;
    c.created = flCTNum;
    c.createdPalettes = flPTNum;
    c.handles = flDebugSysMemHandleNum;
    c.textureBytes = flDebugSysMemTexture;
    c.freeSpace = mflGetFreeSpace();
    return c;
}

inline Counts& bootCounts() {
    static Counts c;
    return c;
}

// The records in use at start-up.
inline std::vector<bool>& bootTextures() {
    static std::vector<bool> v;
    return v;
}

inline void bootConsole() {
    useDemoDisc();
    hostSetFatalMode(HostFatalMode::Throw);
    if (flInitialize() != 1) std::abort();
    bootCounts() = counts();
    for (const flTextureRec& r : flTexture) bootTextures().push_back(r.be_flag != 0);
}

// After a fatal stop: the records it left taken are released.
inline void releaseNew() {
    for (u32 i = 0; i < kTextureHandles; ++i)
        if (flTexture[i].be_flag && !bootTextures()[i]) flReleaseTextureHandle(i + 1);
    for (u32 i = 0; i < kPaletteHandles; ++i)
        if (flPalette[i].be_flag) flReleasePaletteHandle(i + 1);
    flCTNum = bootCounts().created;
    flPTNum = bootCounts().createdPalettes;
}

// A line a refusal may log.
inline bool refusalLine(const std::string& l) {
    return l.rfind("data error: pl", 0) == 0 || l.rfind("Not supported ", 0) == 0 ||
           l.rfind("Supported only 1 palette.", 0) == 0;
}

using TextureFromImage = u32 (*)(void*, size_t, u32);

// Builds the texture from `image` (`len` bytes) with `build` and checks the
// promises against the reader's `shape`; every record it took is released.
inline void checkTexture(TextureFromImage build, u8* image, size_t len, const Shape& shape) {
    logBegin();
    u32 r = 0;
    const std::string stop = fatalOrNone([&] { r = build(image, len, kLoadMode); });
    const std::vector<std::string> lines = logLines();
    if (!stop.empty()) {
        releaseNew();
        require(counts() == bootCounts());
        return;
    }
    if (r == 0) {
        require(counts() == bootCounts());
        for (const std::string& l : lines) require(refusalLine(l));
        return;
    }
    require(shape.accepted && lines.empty());
    const u32 th = r & 0xFFFF, pn = r >> 16;
    require(th >= 1 && th <= kTextureHandles && flTexture[th - 1].be_flag && !bootTextures()[th - 1]);
    const flTextureRec& t = flTexture[th - 1];
    require(t.width == shape.first.width && t.height == shape.first.height && t.tex_num == shape.levels &&
            t.bitdepth == static_cast<u32>(shape.first.bitdepth) && t.mem_handle != 0);
    const bool indexed = t.format == 0x13 || t.format == 0x14;
    require((pn != 0) == indexed);
    if (pn != 0) {
        require(shape.palette && pn <= kPaletteHandles && flPalette[pn - 1].be_flag && flPalette[pn - 1].mem_handle != 0);
        flReleasePaletteHandle(pn);
    }
    flReleaseTextureHandle(th);
    require(counts() == bootCounts());
}

// The input in a heap block of its exact length, so a read past the file
// is caught; the game reads no empty file.
inline std::unique_ptr<u8[]> exactCopy(const std::uint8_t* data, size_t size) {
    std::unique_ptr<u8[]> image(new u8[size]);
    std::memcpy(image.get(), data, size);
    return image;
}

// Inputs the fuzzers take: the largest texture is 1,024 x 1,024 x 4 bytes
// with its levels.
constexpr size_t kMaxImage = 6u << 20;

// One input: the reader's shape of it (`shapeOf(image, len)`), then the
// texture `build` makes of it.
inline int imageInput(const std::uint8_t* data, size_t size, Shape (*shapeOf)(u8*, size_t), TextureFromImage build) {
    if (size == 0 || size > kMaxImage) return 0;
    auto image = exactCopy(data, size);
    const Shape s = shapeOf(image.get(), size);
    checkTexture(build, image.get(), size, s);
    return 0;
}

}  // namespace fuzz

// Each image fuzzer's file gives its reader's shape of an image and the
// game's texture path for the format.
fuzz::Shape imageShape(u8* image, size_t len);
extern const fuzz::TextureFromImage kImageTexture;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::bootConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::imageInput(data, size, imageShape, kImageTexture);
}
