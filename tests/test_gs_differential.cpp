// The chip's fast paths against plain ones. Random primitives in random
// drawing states over random local memory are drawn by the span kernels and
// by the per-pixel reference rasteriser from the same start; local memory
// must come out identical. The transfers' whole blocks and block-row runs
// are held to the pixel-at-a-time reads and writes of the pixel probe the
// same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Host/gs/gs.h"

namespace {

struct Rng {
    u64 s;
    u32 next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<u32>(s >> 32);
    }
    u32 below(u32 n) { return next() % n; }
    bool chance(u32 percent) { return below(100) < percent; }
    u32 pick(std::initializer_list<u32> v) { return v.begin()[below(static_cast<u32>(v.size()))]; }
};

// A+D writes, sent as one packet.
struct Packet {
    std::vector<u128> regs;
    void ad(u32 reg, u64 v) { regs.push_back({v, reg}); }
    void send() const {
        const u128 tag{gsGifTagLo(static_cast<u32>(regs.size()), 1, 0, 0, kGifPacked, 1), GIF_AD};
        hostGsGifWrite(&tag, 1);
        hostGsGifWrite(regs.data(), static_cast<u32>(regs.size()));
    }
};

// Noise with runs of zeros (transparent 16-bit and 24-bit texels, depth 0).
std::vector<u8> noise(u64 seed) {
    Rng r{seed};
    std::vector<u8> m(kGsLocalMemorySize);
    for (size_t i = 0; i < m.size(); i += 4) {
        const u32 v = r.chance(12) ? 0 : r.next();
        std::memcpy(&m[i], &v, 4);
    }
    return m;
}

// The frame (256 x 128) at page 0, depth at page 16, textures from 2 MiB,
// palettes from 3.5 MiB: texture reads never see what the primitive writes.
constexpr u32 kFrameFbw = 4, kDepthBp = 16, kTextureBp = 8192, kPaletteBp = 14336;
constexpr u32 kFrameOfs = 1024 * 16;

u64 xyzf(Rng& r, s32 x16, s32 y16) {
    const u32 z = r.pick({r.next(), r.next() & 0xFFFF, r.next() & 0xFFFFFF, 0, 0xFFFFFFFF});
    return u64(static_cast<u32>(kFrameOfs + x16) & 0xFFFF) | u64(static_cast<u32>(kFrameOfs + y16) & 0xFFFF) << 16 | u64(z) << 32;
}

// One drawing state for context `ctx` (registers 0x..._1 + ctx); `plain`:
// no alpha, destination or depth test, as the frame clears are drawn.
void randomContext(Rng& r, Packet& p, u32 ctx, bool plain) {
    const u32 fpsm = r.pick({GS_PSMCT32, GS_PSMCT32, GS_PSMCT24, GS_PSMCT16, GS_PSMCT16S});
    const u32 fbmsk = r.chance(75) ? 0 : r.pick({r.next(), 0xFF000000, 0x00FFFFFF, r.next() & 0x80808080});
    // Half the width: columns past it run into later pages.
    p.ad(GS_FRAME_1 + ctx, u64(r.chance(20) ? kFrameFbw / 2 : kFrameFbw) << 16 | u64(fpsm) << 24 | u64(fbmsk) << 32);
    const u32 zpsm = r.pick({0, 1, 2, 0xA});
    p.ad(GS_ZBUF_1 + ctx, kDepthBp | u64(zpsm) << 24 | u64(r.chance(20)) << 32);
    const u64 test = u64(r.chance(50)) | u64(r.below(8)) << 1 | u64(r.pick({r.below(256), 0x80, 0, 0xFF})) << 4 |
                     u64(r.below(4)) << 12 | u64(r.chance(20)) << 14 | u64(r.below(2)) << 15 |
                     u64(r.chance(80)) << 16 | u64(r.below(4)) << 17;
    p.ad(GS_TEST_1 + ctx, plain ? u64(r.below(2)) << 16 | u64(1) << 17 : test);
    const u64 alpha = r.chance(40) ? 0x44 : r.below(256);
    p.ad(GS_ALPHA_1 + ctx, alpha | u64(r.pick({r.below(256), 0x80, 0})) << 32);
    p.ad(GS_FBA_1 + ctx, r.chance(20));
    p.ad(GS_XYOFFSET_1 + ctx, u64(kFrameOfs) | u64(kFrameOfs) << 32);
    const u32 x0 = r.chance(70) ? 0 : r.below(200), y0 = r.chance(70) ? 0 : r.below(100);
    const u32 x1 = r.chance(70) ? 255 : x0 + r.below(256 - x0), y1 = r.chance(70) ? 127 : y0 + r.below(128 - y0);
    p.ad(GS_SCISSOR_1 + ctx, x0 | u64(x1) << 16 | u64(y0) << 32 | u64(y1) << 48);

    const u32 tpsm = r.pick({GS_PSMCT32, GS_PSMCT24, GS_PSMCT16, GS_PSMCT16S, GS_PSMT8, GS_PSMT4});
    const u32 tbw = 1 + r.below(4), tw = r.below(9), th = r.below(8);
    const u32 cpsm = r.pick({GS_PSMCT32, GS_PSMCT16});
    const u64 tex0 = u64(kTextureBp) | u64(tbw) << 14 | u64(tpsm) << 20 | u64(tw) << 26 | u64(th) << 30 |
                     u64(r.below(2)) << 34 | u64(r.below(4)) << 35 | u64(kPaletteBp) << 37 | u64(cpsm) << 51 |
                     u64(r.below(2)) << 55 | u64(r.below(32)) << 56 | u64(1) << 61;
    p.ad(GS_TEX0_1 + ctx, tex0);
    const u64 clamp = r.below(4) | u64(r.below(4)) << 2 | u64(r.below(64)) << 4 | u64(r.below(300)) << 14 |
                      u64(r.below(64)) << 24 | u64(r.below(300)) << 34;
    p.ad(GS_CLAMP_1 + ctx, clamp);
    const u64 tex1 = r.below(2) | u64(r.below(2)) << 5 | u64(r.below(6)) << 6 | u64(r.below(4)) << 19 |
                     u64(r.pick({0, 0, 16, 0xFF0, r.below(4096)})) << 32;
    p.ad(GS_TEX1_1 + ctx, tex1);
}

u64 rgbaq(Rng& r) {
    const u32 rgba = r.pick({r.next(), 0x80808080, (r.next() & 0x00FFFFFF) | 0x80000000, r.next() & 0x7FFFFFFF});
    const float q = r.chance(50) ? 1.0f : 0.25f + static_cast<float>(r.below(1000)) / 256.0f;
    return rgba | u64(std::bit_cast<u32>(q)) << 32;
}

// A primitive: 1 to 4 vertices, mostly small, some far outside the frame;
// `plain`: a large untextured, unblended sprite.
void randomPrimitive(Rng& r, Packet& p, bool plain) {
    const u32 type = plain ? 6 : r.pick({0, 3, 4, 5, 6, 6, 6});
    const u32 prim = plain ? 6 | r.below(2) << 9
                           : type | r.below(2) << 3 | r.chance(70) << 4 | r.chance(50) << 6 | r.below(2) << 8 |
                                 r.below(2) << 9;
    p.ad(GS_PRIM, prim);
    const s32 cx = static_cast<s32>(r.below(300)) - 20, cy = static_cast<s32>(r.below(170)) - 20;
    const s32 size = r.chance(plain ? 60 : 10) ? 300 : r.chance(30) ? 70 : 24;
    const u32 vertices = type == 0 ? 1 : type == 6 ? 2 : 3 + r.below(2);
    for (u32 k = 0; k < vertices; ++k) {
        p.ad(GS_RGBAQ, rgbaq(r));
        const float s = static_cast<float>(static_cast<s32>(r.below(3000)) - 1000) / 1000.0f;
        const float t = static_cast<float>(static_cast<s32>(r.below(3000)) - 1000) / 1000.0f;
        p.ad(GS_ST, u64(std::bit_cast<u32>(s)) | u64(std::bit_cast<u32>(t)) << 32);
        p.ad(GS_UV, r.pick({r.below(0x4000), r.below(4096), k * 16 * 24 + 8}) |
                        u64(r.pick({r.below(0x4000), r.below(2048), k * 16 * 24 + 8})) << 16);
        const s32 x16 = cx * 16 + static_cast<s32>(r.below(static_cast<u32>(size) * 16)) - size * 8;
        const s32 y16 = cy * 16 + static_cast<s32>(r.below(static_cast<u32>(size) * 16)) - size * 8;
        // Whole and half pixels are the common corners.
        const s32 snap = r.pick({1, 8, 16});
        p.ad(GS_XYZ2, xyzf(r, x16 / snap * snap, y16 / snap * snap));
    }
}

class GsDifferentialTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostGsChipReset();
        hostGsSetPixelWork(true);  // a suite before may have left it off
    }
    void TearDown() override { hostGsChipReset(); }

    // Draws `draw` from `start` (then `prepare`d) by the kernels or the
    // reference; local memory holds the result.
    static void drawFrom(const std::vector<u8>& start, const Packet& draw, bool reference,
                         const std::function<void()>& prepare) {
        hostGsChipReset();
        std::memcpy(hostGsLocalMemory(), start.data(), start.size());
        if (prepare) prepare();
        hostGsUseReference(reference);
        draw.send();
    }

    // `p` drawn from `start` by the kernels (into `fast`) and by the
    // reference leave the same local memory.
    static void expectSame(const std::vector<u8>& start, const Packet& p, u32 c, std::vector<u8>* fast,
                           const std::function<void()>& prepare = {}) {
        drawFrom(start, p, false, prepare);
        std::memcpy(fast->data(), hostGsLocalMemory(), fast->size());
        drawFrom(start, p, true, prepare);
        const u8* ref = hostGsLocalMemory();
        if (std::memcmp(fast->data(), ref, fast->size()) == 0) return;
        size_t at = 0;
        while ((*fast)[at] == ref[at]) ++at;
        std::string regs;
        for (const u128& q : p.regs) regs += std::to_string(q.hi) + ":" + std::to_string(q.lo) + " ";
        FAIL() << "case " << c << ": byte " << at << " is " << int((*fast)[at]) << ", the reference wrote "
               << int(ref[at]) << "\nregisters " << regs;
    }
};

TEST_F(GsDifferentialTest, KernelsDrawWhatTheReferenceDraws) {
    const std::vector<u8> start = noise(7);
    std::vector<u8> fast(kGsLocalMemorySize);
    Rng r{2024};
    for (u32 c = 0; c < 800; ++c) {
        Packet p;
        p.ad(GS_PRMODECONT, 1);
        p.ad(GS_PABE, r.chance(20));
        p.ad(GS_COLCLAMP, r.chance(70));
        p.ad(GS_TEXA, r.below(256) | u64(r.below(2)) << 15 | u64(r.below(256)) << 32);
        p.ad(GS_TEXCLUT, r.below(4) | r.below(4) << 6 | r.below(64) << 12);
        const bool plain = r.chance(25);
        randomContext(r, p, 0, plain);
        randomContext(r, p, 1, plain);
        for (u32 k = 1 + r.below(3); k > 0; --k) randomPrimitive(r, p, plain);
        ASSERT_NO_FATAL_FAILURE(expectSame(start, p, c, &fast));
    }
}

// The program's own sprites, far more often than random states give
// them: the scaled picture copy (bilinear, decal, nothing tested or
// blended, the kept frame bits) and blended sprites with alpha and depth
// tests, at any column, scale and wrap, mirrored or not. Half the copies
// follow a frame clear of their rectangle or of one a little larger or
// smaller. Palettes and TEXA give the program's alphas as often as any:
// 0 and 0x80 (cut-out cells), 0x80 alone, 0 alone (nothing drawn), or
// one between, so every way the alphas settle the test and the blend
// comes round.
TEST_F(GsDifferentialTest, ProgramSpritesDrawWhatTheReferenceDraws) {
    const std::vector<u8> start = noise(13);
    std::vector<u8> fast(kGsLocalMemorySize);
    Rng r{77};
    for (u32 c = 0; c < 400; ++c) {
        const bool copy = r.chance(50);
        Packet p;
        p.ad(GS_PRMODECONT, 1);
        p.ad(GS_COLCLAMP, 1);
        const u32 ta0 = r.pick({0x80, 0x80, 0, r.below(256)}), ta1 = r.pick({0x80, 0, r.below(256)});
        p.ad(GS_TEXA, ta0 | u64(r.chance(30)) << 15 | u64(ta1) << 32);
        // The palette's alphas, each entry one of `alphas` (none: as the noise has them).
        const std::vector<u32> alphas = r.pick({0, 1, 1, 2, 3, 4}) == 0 ? std::vector<u32>{}
                                        : r.chance(40)                  ? std::vector<u32>{0, 0x80}
                                        : r.chance(40)                  ? std::vector<u32>{0x80}
                                        : r.chance(50)                  ? std::vector<u32>{0}
                                                                        : std::vector<u32>{0, 0x40 + r.below(0x40), 0x80};
        const u64 paletteSeed = r.next();
        auto palette = [alphas, paletteSeed] {
            Rng pr{paletteSeed};
            for (u32 i = 0; i < 256 && !alphas.empty(); ++i)
                hostGsWritePixel(kPaletteBp, 1, GS_PSMCT32, i % 16, i / 16,
                                 (pr.next() & 0xFFFFFF) | alphas[pr.below(static_cast<u32>(alphas.size()))] << 24);
        };
        const u32 fbmsk = r.pick({0, 1, 0xFF000000, r.next()});
        p.ad(GS_FRAME_1, u64(kFrameFbw) << 16 | u64(GS_PSMCT32) << 24 | u64(fbmsk) << 32);
        p.ad(GS_ZBUF_1, kDepthBp | u64(r.pick({0, 1, 2, 0xA})) << 24 | u64(copy || r.chance(20)) << 32);
        // Copies: ZTST ALWAYS or no depth test, an alpha test every alpha
        // passes or none. Sprites: GEQUAL or GREATER, and an alpha test
        // as the program sets it (GREATER, GEQUAL or NOTEQUAL) with any AFAIL.
        const u64 test = copy ? u64(r.chance(50)) | u64(5) << 1 | u64(r.chance(50)) << 16 | u64(1) << 17
                              : u64(r.chance(80)) | u64(r.pick({5, 6, 7})) << 1 | u64(r.pick({0, 0x80, r.below(256)})) << 4 |
                                    u64(r.below(4)) << 12 | u64(1) << 16 | u64(r.pick({2, 3})) << 17;
        p.ad(GS_TEST_1, test);
        p.ad(GS_ALPHA_1, 0x44 | u64(0x80) << 32);
        p.ad(GS_XYOFFSET_1, u64(kFrameOfs) | u64(kFrameOfs) << 32);
        p.ad(GS_SCISSOR_1, u64(255) << 16 | u64(127) << 48);
        const u32 tpsm = copy ? r.pick({GS_PSMCT32, GS_PSMCT32, GS_PSMT8})
                              : r.pick({GS_PSMCT32, GS_PSMT8, GS_PSMT8, GS_PSMT4, GS_PSMT4, GS_PSMCT16, GS_PSMCT24});
        const u32 tfx = copy ? r.pick({0, 1}) : r.pick({0, 0, 0, 1, 2});
        p.ad(GS_TEX0_1, u64(kTextureBp) | u64(4) << 14 | u64(tpsm) << 20 | u64(8) << 26 | u64(7) << 30 | u64(!copy) << 34 |
                            u64(tfx) << 35 | u64(kPaletteBp) << 37 | u64(GS_PSMCT32) << 51 | u64(1) << 61);
        p.ad(GS_CLAMP_1, r.below(3) | u64(r.below(3)) << 2 | u64(r.below(30)) << 4 | u64(100 + r.below(156)) << 14 |
                             u64(r.below(30)) << 24 | u64(60 + r.below(68)) << 34);
        p.ad(GS_TEX1_1, copy || r.chance(70) ? 0x60 : 0);
        const u32 w = r.pick({32, 64, 256, 1 + r.below(256)}), h = r.pick({32, 128, 1 + r.below(128)});
        const s32 x0 = static_cast<s32>(r.pick({0, 4 * r.below(56), r.below(224)})), y0 = static_cast<s32>(r.below(100));
        // Texels per pixel in sixteenths: 1:1, the copy's 3:4 and 1:2, 2:1 or any.
        const u32 su = r.pick({16, 12, 8, 32, 1 + r.below(40)}), sv = r.pick({16, 8, 32, 1 + r.below(40)});
        const u32 u0 = r.pick({0, 8, r.below(1024)}), v0 = r.pick({0, 8, r.below(1024)});
        const u32 rgba = r.pick({0x80808080, 0x80000000 | (r.next() & 0xFFFFFF), r.next()});
        // Mirrored: u (or v) from the far end back, on texel centres or not.
        const bool mirrorU = !copy && r.chance(30), mirrorV = !copy && r.chance(15);
        if (copy && r.chance(50)) {
            const s32 grow = r.chance(60) ? 0 : static_cast<s32>(r.below(17)) - 8;
            p.ad(GS_PRIM, 6);
            p.ad(GS_RGBAQ, r.next());
            p.ad(GS_XYZ2, u64(kFrameOfs + (x0 - grow) * 16) | u64(kFrameOfs + (y0 - grow) * 16) << 16);
            p.ad(GS_XYZ2, u64(kFrameOfs + (x0 + static_cast<s32>(w) + grow) * 16) |
                              u64(kFrameOfs + (y0 + static_cast<s32>(h) + grow) * 16) << 16);
        }
        p.ad(GS_PRIM, 6 | 1 << 4 | r.below(2) << 6 | 1 << 8);
        p.ad(GS_RGBAQ, rgba | u64(std::bit_cast<u32>(1.0f)) << 32);
        // Depth 0 meets the noise's zeros: GEQUAL and GREATER part there.
        const u32 z = r.pick({r.next(), r.next() & 0xFFFF, 0});
        const u32 ua = mirrorU ? u0 + w * su : u0, ub = mirrorU ? u0 : u0 + w * su;
        const u32 va = mirrorV ? v0 + h * sv : v0, vb = mirrorV ? v0 : v0 + h * sv;
        p.ad(GS_UV, ua | u64(va) << 16);
        p.ad(GS_XYZ2, u64(kFrameOfs + x0 * 16) | u64(kFrameOfs + y0 * 16) << 16 | u64(z) << 32);
        p.ad(GS_UV, ub | u64(vb) << 16);
        p.ad(GS_XYZ2, u64(kFrameOfs + (x0 + static_cast<s32>(w)) * 16) | u64(kFrameOfs + (y0 + static_cast<s32>(h)) * 16) << 16 |
                          u64(z) << 32);
        ASSERT_NO_FATAL_FAILURE(expectSame(start, p, c, &fast, palette));
    }
}

// ---- transfers -------------------------------------------------------------

u32 bitsOf(u32 psm) {
    switch (psm) {
        case GS_PSMCT24: case GS_PSMZ24: return 24;
        case GS_PSMCT16: case GS_PSMCT16S: case GS_PSMZ16: case GS_PSMZ16S: return 16;
        case GS_PSMT8: return 8;
        case GS_PSMT4: return 4;
        default: return 32;
    }
}

struct BufferRegion {
    u32 bp, bw, psm, x, y;
};

BufferRegion randomRect(Rng& r, u32 psm) {
    // Some at the end of memory, so that addresses wrap.
    const u32 bp = r.chance(20) ? 16384 - 1 - r.below(64) : r.below(12000);
    return BufferRegion{bp, 1 + r.below(10), psm, r.chance(30) ? 2048 - r.below(40) : r.below(300), r.below(300)};
}

// Bytes of an upload, whole quadwords.
std::vector<u8> randomBytes(Rng& r, u32 bytes) {
    std::vector<u8> data((bytes + 15) / 16 * 16);
    for (u8& b : data) b = static_cast<u8>(r.next());
    return data;
}

// The pixels of a w x h upload of `data` to `dst` written one at a time
// through the pixel probe, in the rectangle's order (4-bit pixels low
// nibble first).
void probeUpload(const BufferRegion& dst, u32 w, u32 h, const std::vector<u8>& data) {
    const u32 bits = bitsOf(dst.psm);
    for (u32 i = 0; i < w * h; ++i) {
        const u32 bit = i * bits;
        u32 v = 0;
        std::memcpy(&v, &data[bit / 8], bits >= 8 ? bits / 8 : 1);
        if (bits == 4) v = (v >> (bit % 8)) & 15;
        hostGsWritePixel(dst.bp, dst.bw, dst.psm, (dst.x + i % w) & 2047, (dst.y + i / w) & 2047, v);
    }
}

TEST_F(GsDifferentialTest, TransfersMoveWhatThePixelProbeMoves) {
    const std::vector<u8> start = noise(11);
    std::vector<u8> expected(kGsLocalMemorySize);
    const u32 formats[] = {GS_PSMCT32, GS_PSMCT24, GS_PSMCT16, GS_PSMCT16S, GS_PSMT8, GS_PSMT4, GS_PSMZ32, GS_PSMZ16};
    Rng r{99};
    for (u32 c = 0; c < 150; ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        const u32 spsm = r.pick({GS_PSMCT32, GS_PSMCT32, GS_PSMT8, formats[r.below(8)]});
        const u32 dpsm = r.chance(70) ? spsm : formats[r.below(8)];
        BufferRegion src = randomRect(r, spsm), dst = r.chance(20) ? BufferRegion{src.bp, src.bw, dpsm, src.x + 1, src.y}
                                                            : randomRect(r, dpsm);
        u32 w = 1 + r.below(r.chance(50) ? 20 : 200), h = 1 + r.below(40);
        if (r.chance(20)) {
            // Whole pages on both sides, as the picture copy moves them.
            for (BufferRegion* q : {&src, &dst}) {
                q->x = 64 * r.below(4);
                q->y = 32 * r.below(4);
            }
            w = 64 * (1 + r.below(3));
            h = 32 * (1 + r.below(2));
        }
        Packet p;
        p.ad(GS_BITBLTBUF, src.bp | u64(src.bw) << 16 | u64(spsm) << 24 | u64(dst.bp) << 32 | u64(dst.bw) << 48 |
                               u64(dpsm) << 56);
        p.ad(GS_TRXPOS, src.x | u64(src.y) << 16 | u64(dst.x) << 32 | u64(dst.y) << 48);
        p.ad(GS_TRXREG, w | u64(h) << 32);

        // Local to local, in the order of the rows and the pixels.
        std::memcpy(hostGsLocalMemory(), start.data(), start.size());
        for (u32 y = 0; y < h; ++y)
            for (u32 x = 0; x < w; ++x)
                hostGsWritePixel(dst.bp, dst.bw, dpsm, (dst.x + x) & 2047, (dst.y + y) & 2047,
                                 hostGsReadPixel(src.bp, src.bw, spsm, (src.x + x) & 2047, (src.y + y) & 2047));
        std::memcpy(expected.data(), hostGsLocalMemory(), expected.size());
        std::memcpy(hostGsLocalMemory(), start.data(), start.size());
        Packet copy = p;
        copy.ad(GS_TRXDIR, 2);
        copy.send();
        ASSERT_TRUE(std::memcmp(hostGsLocalMemory(), expected.data(), expected.size()) == 0) << "local copy";

        // Host to local: the pixels of a byte stream, split across calls
        // at an odd quadword.
        const u32 bits = bitsOf(dpsm), bytes = (w * h * bits + 7) / 8;
        const std::vector<u8> data = randomBytes(r, bytes);
        std::memcpy(hostGsLocalMemory(), start.data(), start.size());
        probeUpload(dst, w, h, data);
        std::memcpy(expected.data(), hostGsLocalMemory(), expected.size());
        std::memcpy(hostGsLocalMemory(), start.data(), start.size());
        Packet up = p;
        up.ad(GS_TRXDIR, 0);
        up.send();
        const u32 qwc = static_cast<u32>(data.size() / 16), split = qwc / 2 + (qwc > 2);
        const std::vector<u128> q = [&] {
            std::vector<u128> v(qwc);
            std::memcpy(v.data(), data.data(), data.size());
            return v;
        }();
        const u128 tag{gsGifTagLo(qwc, 1, 0, 0, kGifImage, 0), 0};
        hostGsGifWrite(&tag, 1);
        hostGsGifWrite(q.data(), split);
        hostGsGifWrite(q.data() + split, qwc - split);
        ASSERT_TRUE(std::memcmp(hostGsLocalMemory(), expected.data(), expected.size()) == 0) << "upload";

        // Local to host: the rectangle's pixels as the probe reads them,
        // packed as they were sent (4-bit pixels low nibble first).
        std::vector<u8> stream(data.size());
        for (u32 i = 0; i < w * h; ++i) {
            const u32 v = hostGsReadPixel(dst.bp, dst.bw, dpsm, (dst.x + i % w) & 2047, (dst.y + i / w) & 2047);
            const u32 bit = i * bits;
            if (bits == 4) stream[bit / 8] |= static_cast<u8>(v << (bit % 8));
            else std::memcpy(&stream[bit / 8], &v, bits / 8);
        }
        Packet down = p;
        down.ad(GS_BITBLTBUF, dst.bp | u64(dst.bw) << 16 | u64(dpsm) << 24);
        down.ad(GS_TRXPOS, dst.x | u64(dst.y) << 16);
        down.ad(GS_TRXDIR, 1);
        down.send();
        std::vector<u128> back(qwc);
        hostGsReadImage(back.data(), qwc);
        ASSERT_TRUE(std::memcmp(back.data(), stream.data(), bytes) == 0) << "read back";
    }
}

// A block's width and height in pixels.
void blockOf(u32 psm, u32* w, u32* h) {
    switch (bitsOf(psm)) {
        case 16: *w = 16; *h = 8; break;
        case 8: *w = 16; *h = 16; break;
        case 4: *w = 32; *h = 16; break;
        default: *w = 8; *h = 8; break;
    }
}

// `data` sent in pieces: IMAGE tags of a few quadwords or of all that is
// left, and quadwords as two HWREG writes; the whole stream goes to the
// GIF in calls of random sizes, cut inside tags and across them.
void sendInPieces(Rng& r, const std::vector<u8>& data) {
    std::vector<u128> q(data.size() / 16);
    std::memcpy(q.data(), data.data(), data.size());
    std::vector<u128> stream;
    for (u32 at = 0, n = static_cast<u32>(q.size()); at < n;) {
        const u32 k = std::min(n - at, r.chance(30) ? n : 1 + r.below(r.chance(50) ? 3 : 40));
        if (r.chance(15)) {
            stream.push_back({gsGifTagLo(2 * k, 1, 0, 0, kGifPacked, 1), GIF_AD});
            for (u32 i = 0; i < k; ++i) {
                stream.push_back({q[at + i].lo, GS_HWREG});
                stream.push_back({q[at + i].hi, GS_HWREG});
            }
        } else {
            stream.push_back({gsGifTagLo(k, 1, 0, 0, kGifImage, 0), 0});
            stream.insert(stream.end(), q.begin() + at, q.begin() + at + k);
        }
        at += k;
    }
    for (u32 at = 0, n = static_cast<u32>(stream.size()); at < n;) {
        const u32 k = std::min(n - at, r.chance(30) ? n : 1 + r.below(r.chance(50) ? 4 : 60));
        hostGsGifWrite(stream.data() + at, k);
        at += k;
    }
}

// Uploads by whole blocks, block rows and single pixels against the
// probe's pixel-at-a-time writes: first the shapes the program sends
// every frame (the texture-cache page, the stage texture, the score
// sheet, both palettes), then every format at block-aligned and odd
// sizes and offsets, across pages, the 2048 wrap and the end of memory.
TEST_F(GsDifferentialTest, UploadsInPiecesWriteWhatThePixelProbeWrites) {
    const std::vector<u8> start = noise(17);
    std::vector<u8> expected(kGsLocalMemorySize);
    struct Shape {
        u32 psm, bw, w, h;
    };
    const Shape program[] = {{GS_PSMT8, 4, 256, 256}, {GS_PSMT4, 2, 128, 128}, {GS_PSMT4, 4, 256, 256},
                             {GS_PSMCT16, 1, 16, 16}, {GS_PSMCT32, 1, 8, 2}};
    const u32 formats[] = {GS_PSMCT32, GS_PSMCT24, GS_PSMCT16, GS_PSMCT16S, GS_PSMT8,
                           GS_PSMT4,   GS_PSMZ32,  GS_PSMZ24,  GS_PSMZ16,   GS_PSMZ16S};
    Rng r{31};
    for (u32 c = 0; c < 260; ++c) {
        BufferRegion dst;
        u32 w, h;
        if (c < 2 * std::size(program)) {
            const Shape& s = program[c % std::size(program)];
            dst = BufferRegion{c < std::size(program) ? 8960 + 32 * r.below(100) : r.below(16384), s.bw, s.psm, 0, 0};
            w = s.w;
            h = s.h;
        } else {
            const u32 psm = formats[r.below(std::size(formats))];
            dst = randomRect(r, psm);
            w = 1 + r.below(r.chance(50) ? 40 : 300);
            h = 1 + r.below(r.chance(50) ? 20 : 70);
            u32 bw, bh;
            blockOf(psm, &bw, &bh);
            if (r.chance(50)) {
                // Whole blocks, the rows' start at a block row or not.
                dst.x = dst.x / bw * bw;
                w = (w + bw - 1) / bw * bw;
                if (r.chance(70)) dst.y = dst.y / bh * bh;
                h = r.chance(70) ? (h + bh - 1) / bh * bh : h;
            }
        }
        SCOPED_TRACE("case " + std::to_string(c) + ": format " + std::to_string(dst.psm) + " at block " +
                     std::to_string(dst.bp) + " width " + std::to_string(dst.bw) + ", (" + std::to_string(dst.x) +
                     ", " + std::to_string(dst.y) + ") " + std::to_string(w) + " x " + std::to_string(h));
        // Some with quadwords past the rectangle, which are dropped.
        const u32 extra = r.chance(30) ? 16 * (1 + r.below(40)) : 0;
        const std::vector<u8> data = randomBytes(r, (w * h * bitsOf(dst.psm) + 7) / 8 + extra);
        std::memcpy(hostGsLocalMemory(), start.data(), start.size());
        probeUpload(dst, w, h, data);
        std::memcpy(expected.data(), hostGsLocalMemory(), expected.size());

        std::memcpy(hostGsLocalMemory(), start.data(), start.size());
        Packet p;
        p.ad(GS_BITBLTBUF, u64(dst.bp) << 32 | u64(dst.bw) << 48 | u64(dst.psm) << 56);
        p.ad(GS_TRXPOS, u64(dst.x) << 32 | u64(dst.y) << 48);
        p.ad(GS_TRXREG, w | u64(h) << 32);
        p.ad(GS_TRXDIR, 0);
        p.send();
        sendInPieces(r, data);
        const u8* got = hostGsLocalMemory();
        if (std::memcmp(got, expected.data(), expected.size()) == 0) continue;
        size_t at = 0;
        while (got[at] == expected[at]) ++at;
        FAIL() << "byte " << at << " is " << int(got[at]) << ", the probe wrote " << int(expected[at]);
    }
}

TEST_F(GsDifferentialTest, ShownPictureIsTheDisplayBuffersPixelsMovedWithTheDisplay) {
    const std::vector<u8> start = noise(5);
    std::memcpy(hostGsLocalMemory(), start.data(), start.size());
    // The display at (dx, dy) with MAGH magh moves the picture (sx, sy):
    // MAGH + 1 clocks a pixel, rounded to the nearest, one line a row, from
    // the start-up place (636, 50). A display never programmed shows the
    // buffer as it is.
    struct Case {
        u32 fbp, fbw, psm, dbx, dby;
        bool programmed;
        u32 dx, dy, magh;
        s32 sx, sy;
    } cases[] = {
        {0, 10, GS_PSMCT32, 0, 0, false, 0, 0, 0, 0, 0},
        {300, 8, GS_PSMCT32, 3, 17, false, 0, 0, 0, 0, 0},
        {511, 9, GS_PSMCT16, 5, 2000, false, 0, 0, 0, 0, 0},
        {64, 8, GS_PSMCT24, 1900, 1, false, 0, 0, 0, 0, 0},
        {0, 10, GS_PSMCT32, 0, 0, true, 636, 50, 4, 0, 0},
        {300, 8, GS_PSMCT32, 3, 17, true, 636 + 8, 50 + 2, 4, 2, 2},      // adjust (2, 2): 1.6 pixels
        {300, 8, GS_PSMCT32, 3, 17, true, 636 - 40, 50 - 10, 4, -8, -10},  // adjust (-10, -10)
        {511, 9, GS_PSMCT16, 5, 2000, true, 636 + 24, 50 + 6, 4, 5, 6},
        {511, 9, GS_PSMCT16, 5, 2000, true, 636 - 2, 50 - 4, 4, 0, -4},  // 0.4 pixels: none
        {0, 10, GS_PSMCT32, 0, 0, true, 636 + 3, 50, 3, 1, 0},          // 0.75 pixels of 4 clocks
        {0, 10, GS_PSMCT32, 0, 0, true, 636 - 3, 50, 3, -1, 0},
        {0, 10, GS_PSMCT32, 0, 0, true, 636 + 5 * 600, 50, 4, 512, 0},  // off the screen: black
        {0, 10, GS_PSMCT32, 0, 0, true, 636, 50 + 600, 4, 0, 448},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fbp << " display " << c.dx << "," << c.dy);
        hostGsPrivWrite(GS_DISPFB2, c.fbp | u64(c.fbw) << 9 | u64(c.psm) << 15 | u64(c.dbx) << 32 | u64(c.dby) << 43);
        hostGsPrivWrite(GS_DISPLAY2, c.programmed ? c.dx | u64(c.dy) << 12 | u64(c.magh) << 23 | u64(2559) << 32 |
                                                        u64(447) << 44
                                                  : 0);
        std::vector<u32> shown;
        hostGsShownPicture(&shown);
        for (u32 y = 0; y < kGsShownHeight; ++y)
            for (u32 x = 0; x < kGsShownWidth; ++x) {
                const s32 bx = static_cast<s32>(x) - c.sx, by = static_cast<s32>(y) - c.sy;
                u32 want = 0;
                if (bx >= 0 && bx < s32{kGsShownWidth} && by >= 0 && by < s32{kGsShownHeight}) {
                    // Every format but 16-bit reads as the 32-bit word it is stored in.
                    const bool is16 = c.psm == GS_PSMCT16;
                    const u32 raw = hostGsReadPixel(c.fbp * 32, c.fbw, is16 ? GS_PSMCT16 : GS_PSMCT32,
                                                    (c.dbx + static_cast<u32>(bx)) & 2047,
                                                    (c.dby + static_cast<u32>(by)) & 2047);
                    want = !is16 ? raw
                                 : ((raw & 0x1F) << 3) | ((raw & 0x3E0) << 6) | ((raw & 0x7C00) << 9) |
                                       ((raw & 0x8000) ? 0x80000000u : 0);
                }
                ASSERT_EQ(shown[y * kGsShownWidth + x], want) << "at " << x << "," << y;
            }
    }
}

}  // namespace
