// The graphics chip alone: each benchmark sends one frame's worth of
// prepared packets of one kind of drawing (or one transfer), so a change to
// one stage shows in its own figure. "allocs" counts the heap allocations
// of one iteration.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "Host/gs/gs.h"
#include "alloc_count.h"

namespace {

constexpr u32 kFbw = 10;         // 640 wide
constexpr u32 kZbp = 0x8C;       // depth after the 640 x 448 frame, in 32-block units
constexpr u32 kPicFbp = 0x118;   // a second 640 x 448 picture
constexpr u32 kTbp = 8192;       // textures from 2 MiB
constexpr u32 kCbp = kTbp + 512; // the palette
constexpr u32 kOfs = 2048 * 16;  // XYOFFSET in 12.4

// A+D register writes, sent as one packet.
class Packet {
public:
    Packet& ad(u32 reg, u64 v) {
        regs_.push_back({v, reg});
        return *this;
    }
    std::vector<u128> build() const {
        std::vector<u128> q{{gsGifTagLo(static_cast<u32>(regs_.size()), 1, 0, 0, kGifPacked, 1), GIF_AD}};
        q.insert(q.end(), regs_.begin(), regs_.end());
        return q;
    }

private:
    std::vector<u128> regs_;
};

void send(const std::vector<u128>& q) { hostGsGifWrite(q.data(), static_cast<u32>(q.size())); }

void upload(u32 dbp, u32 dbw, u32 psm, u32 w, u32 h, const std::vector<u8>& bytes) {
    send(Packet()
             .ad(GS_BITBLTBUF, u64(dbp) << 32 | u64(dbw) << 48 | u64(psm) << 56)
             .ad(GS_TRXPOS, 0)
             .ad(GS_TRXREG, w | u64(h) << 32)
             .ad(GS_TRXDIR, 0)
             .build());
    std::vector<u128> data((bytes.size() + 15) / 16, u128{0, 0});
    std::memcpy(data.data(), bytes.data(), bytes.size());
    const u128 tag{gsGifTagLo(static_cast<u32>(data.size()), 1, 0, 0, kGifImage, 0), 0};
    hostGsGifWrite(&tag, 1);
    hostGsGifWrite(data.data(), static_cast<u32>(data.size()));
}

std::vector<u8> noise(size_t n, u32 seed) {
    std::vector<u8> b(n);
    for (u8& v : b) v = static_cast<u8>((seed = seed * 1664525u + 1013904223u) >> 24);
    return b;
}

u64 tex0(u32 tbp, u32 tbw, u32 psm, u32 tw, u32 th, u32 tcc, u32 tfx, u32 cld = 0) {
    return u64(tbp) | u64(tbw) << 14 | u64(psm) << 20 | u64(tw) << 26 | u64(th) << 30 | u64(tcc) << 34 |
           u64(tfx) << 35 | u64(kCbp) << 37 | u64(GS_PSMCT32) << 51 | u64(cld) << 61;
}
u64 test(u32 ate, u32 atst, u32 aref, u32 zte, u32 ztst) {
    return u64(ate) | u64(atst) << 1 | u64(aref) << 4 | u64(zte) << 16 | u64(ztst) << 17;
}
u64 xyz(s32 x, s32 y, u32 z) { return u64(u32(kOfs + x * 16)) | u64(u32(kOfs + y * 16)) << 16 | u64(z) << 32; }
u64 uv(u32 u, u32 v) { return u64(u) | u64(v) << 16; }
constexpr u64 kAlphaBlend = 0x44;  // (Cs - Cd) As >> 7 + Cd

// A sprite from pixel (x0, y0) to (x1, y1) at depth z, texture corners in 1/16 texel.
Packet& sprite(Packet& p, u32 prim, u32 rgba, s32 x0, s32 y0, s32 x1, s32 y1, u32 z, u64 uv0 = 0, u64 uv1 = 0) {
    return p.ad(GS_PRIM, prim)
        .ad(GS_RGBAQ, rgba)
        .ad(GS_UV, uv0)
        .ad(GS_XYZ2, xyz(x0, y0, z))
        .ad(GS_UV, uv1)
        .ad(GS_XYZ2, xyz(x1, y1, z));
}

// A fresh chip: 32-bit frame and depth, the whole screen in the scissor,
// a 32 x 32 32-bit texture with varied alpha, a 64 x 64 8-bit one and its
// 256-entry palette.
void startChip() {
    hostGsChipReset();
    send(Packet()
             .ad(GS_FRAME_1, u64(kFbw) << 16 | u64(GS_PSMCT32) << 24)
             .ad(GS_ZBUF_1, kZbp)
             .ad(GS_XYOFFSET_1, u64(kOfs) | u64(kOfs) << 32)
             .ad(GS_SCISSOR_1, u64(639) << 16 | u64(447) << 48)
             .ad(GS_PRMODECONT, 1)
             .ad(GS_COLCLAMP, 1)
             .ad(GS_TEXA, 0x80 | u64(0x80) << 32)
             .build());
    upload(kTbp, 1, GS_PSMCT32, 32, 32, noise(32 * 32 * 4, 1));
    upload(kTbp + 32, 1, GS_PSMT8, 64, 64, noise(64 * 64, 2));
    upload(kCbp, 1, GS_PSMCT32, 16, 16, noise(256 * 4, 3));
    const std::vector<u8> row = noise(64 * 4, 6);
    for (u32 i = 0; i < 64; ++i) hostGsWritePixel(kPicFbp * 32, kFbw, GS_PSMCT32, i, 0, row[i * 4] * 0x01010101u);
}

// The alpha blend, the tests and the texture of a benchmark's primitives.
Packet blendedState(u64 tests, u64 tex0Value, u64 tex1) {
    Packet p;
    p.ad(GS_TEST_1, tests).ad(GS_ALPHA_1, kAlphaBlend).ad(GS_TEX0_1, tex0Value).ad(GS_TEX1_1, tex1);
    return p;
}

// Runs `frame` as one iteration and reports the allocations per iteration.
void run(benchmark::State& state, const std::vector<u128>& frame) {
    send(frame);
    const u64 before = benchAllocations();
    for (auto _ : state) {
        send(frame);
        benchmark::ClobberMemory();
    }
    state.counters["allocs"] = static_cast<double>(benchAllocations() - before) / static_cast<double>(state.iterations());
}

// The frame clear: one flat sprite over 640 x 448 that also writes depth.
void BM_GsClear(benchmark::State& state) {
    startChip();
    Packet p;
    p.ad(GS_TEST_1, test(0, 1, 0, 1, 1));
    run(state, sprite(p, 6, 0x80402010, 0, 0, 640, 448, 0).build());
}
BENCHMARK(BM_GsClear)->Unit(benchmark::kMicrosecond);

// 300 32 x 32 sprites, bilinear between texel centres, alpha-tested,
// blended and depth-tested (GEQUAL).
void BM_GsBilinearSprites(benchmark::State& state) {
    startChip();
    Packet p = blendedState(test(1, 6, 0, 1, 2), tex0(kTbp, 1, GS_PSMCT32, 5, 5, 1, 0), 0x60);
    for (s32 i = 0; i < 300; ++i) {
        const s32 x = (i * 37) % 608, y = (i * 53) % 416;
        sprite(p, 0x156, 0x80808080, x, y, x + 32, y + 32, 1000 + static_cast<u32>(i), uv(0, 0), uv(32 * 16, 32 * 16));
    }
    run(state, p.build());
}
BENCHMARK(BM_GsBilinearSprites)->Unit(benchmark::kMicrosecond);

// 600 24 x 24 cells of an 8-bit texture through its palette, nearest,
// modulated, blended and depth-tested, as the sprite chips are drawn.
void BM_GsPaletteSprites(benchmark::State& state) {
    startChip();
    Packet p = blendedState(test(0, 1, 0, 1, 2), tex0(kTbp + 32, 1, GS_PSMT8, 6, 6, 1, 0, 1), 0);
    for (s32 i = 0; i < 600; ++i) {
        const s32 x = (i * 41) % 616, y = (i * 29) % 424;
        const u32 u = (i % 5) * 8 * 16 + 8, v = (i % 3) * 8 * 16 + 8;
        sprite(p, 0x156, i % 2 ? 0x80808080 : 0x80606060, x, y, x + 24, y + 24, 2000 + static_cast<u32>(i), uv(u, v),
               uv(u + 24 * 16, v + 24 * 16));
    }
    run(state, p.build());
}
BENCHMARK(BM_GsPaletteSprites)->Unit(benchmark::kMicrosecond);

// The drawn picture copied 1:1 over the whole screen as a texture,
// its alpha replaced by the vertex's, blended.
void BM_GsScreenCopy(benchmark::State& state) {
    startChip();
    Packet p = blendedState(test(0, 1, 0, 0, 1), tex0(kPicFbp * 32, kFbw, GS_PSMCT32, 10, 9, 0, 0), 0);
    run(state, sprite(p, 0x156, 0x60808080, 0, 0, 640, 448, 0, uv(8, 8), uv(640 * 16 + 8, 448 * 16 + 8)).build());
}
BENCHMARK(BM_GsScreenCopy)->Unit(benchmark::kMicrosecond);

// 120 48 x 48 quads as triangle strips: half Gouraud-shaded, half
// textured through S/Q (bilinear, modulated), blended and depth-tested.
void BM_GsTriangleStrips(benchmark::State& state) {
    startChip();
    Packet p = blendedState(test(0, 1, 0, 1, 2), tex0(kTbp, 1, GS_PSMCT32, 5, 5, 1, 0), 0x60);
    const u64 q1 = u64(std::bit_cast<u32>(1.0f)) << 32;
    auto st = [](float s, float t) { return u64(std::bit_cast<u32>(s)) | u64(std::bit_cast<u32>(t)) << 32; };
    for (s32 i = 0; i < 120; ++i) {
        const s32 x = (i * 43) % 584 + 3, y = (i * 31) % 392 + 5;
        const u32 z = 3000 + static_cast<u32>(i);
        const s32 cx[4] = {x, x + 48, x + 5, x + 51}, cy[4] = {y, y + 3, y + 48, y + 50};
        const float cs[4] = {0, 1, 0, 1}, ct[4] = {0, 0, 1, 1};
        const bool textured = i % 2 != 0;
        p.ad(GS_PRIM, textured ? 0x54 : 0x4C);
        for (int k = 0; k < 4; ++k) {
            if (textured) {
                p.ad(GS_ST, st(cs[k], ct[k])).ad(GS_RGBAQ, 0x80808080 | q1);
            } else {
                p.ad(GS_RGBAQ, ((0x9E3779B9u * static_cast<u32>(i * 4 + k + 1)) & 0x00FFFFFF) | 0x80000000 | q1);
            }
            p.ad(GS_XYZ2, xyz(cx[k], cy[k], z));
        }
    }
    run(state, p.build());
}
BENCHMARK(BM_GsTriangleStrips)->Unit(benchmark::kMicrosecond);

// One upload a benchmark argument, as the program sends them every frame
// (the whole texture from (0, 0), one IMAGE tag): a texture-cache page, a
// stage texture, the score-screen sheet, the two palette shapes, and a
// 32-bit picture. The last one's odd size and offset take the partial
// block rows.
struct UploadCase {
    const char* what;
    u32 psm, bits, w, h, dbw, x, y;
};
constexpr UploadCase kUploads[] = {
    {"8-bit 256x256 cache page", GS_PSMT8, 8, 256, 256, 4, 0, 0},
    {"4-bit 128x128 stage texture", GS_PSMT4, 4, 128, 128, 2, 0, 0},
    {"4-bit 256x256 score sheet", GS_PSMT4, 4, 256, 256, 4, 0, 0},
    {"16-bit 16x16 palette", GS_PSMCT16, 16, 16, 16, 1, 0, 0},
    {"32-bit 8x2 palette", GS_PSMCT32, 32, 8, 2, 1, 0, 0},
    {"32-bit 256x256 picture", GS_PSMCT32, 32, 256, 256, 4, 0, 0},
    {"32-bit 203x77 at (5, 3)", GS_PSMCT32, 32, 203, 77, 4, 5, 3},
};

void BM_GsUpload(benchmark::State& state) {
    const UploadCase& c = kUploads[state.range(0)];
    state.SetLabel(c.what);
    startChip();
    std::vector<u128> q = Packet()
                              .ad(GS_BITBLTBUF, u64(kTbp + 1024) << 32 | u64(c.dbw) << 48 | u64(c.psm) << 56)
                              .ad(GS_TRXPOS, u64(c.x) << 32 | u64(c.y) << 48)
                              .ad(GS_TRXREG, c.w | u64(c.h) << 32)
                              .ad(GS_TRXDIR, 0)
                              .build();
    const u32 qwc = (c.w * c.h * c.bits / 8 + 15) / 16;
    q.push_back({gsGifTagLo(qwc, 1, 0, 0, kGifImage, 0), 0});
    const std::vector<u8> px = noise(size_t{qwc} * 16, 4);
    const size_t at = q.size();
    q.resize(at + qwc);
    std::memcpy(q.data() + at, px.data(), px.size());
    run(state, q);
    state.SetBytesProcessed(static_cast<s64>(state.iterations()) * qwc * 16);
}
BENCHMARK(BM_GsUpload)->DenseRange(0, std::size(kUploads) - 1)->Unit(benchmark::kMicrosecond);

// A 640 x 448 32-bit local-to-local copy.
void BM_GsLocalCopy(benchmark::State& state) {
    startChip();
    run(state, Packet()
                   .ad(GS_BITBLTBUF, u64(kPicFbp * 32) | u64(kFbw) << 16 | u64(0) << 32 | u64(kFbw) << 48)
                   .ad(GS_TRXPOS, 0)
                   .ad(GS_TRXREG, 640 | u64(448) << 32)
                   .ad(GS_TRXDIR, 2)
                   .build());
}
BENCHMARK(BM_GsLocalCopy)->Unit(benchmark::kMicrosecond);

// The shown picture read out, as the host program does every frame.
void BM_GsShownPicture(benchmark::State& state) {
    startChip();
    hostGsPrivWrite(GS_DISPFB2, u64(kPicFbp) | u64(kFbw) << 9);
    std::vector<u32> out;
    hostGsShownPicture(&out);
    const u64 before = benchAllocations();
    for (auto _ : state) {
        hostGsShownPicture(&out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["allocs"] = static_cast<double>(benchAllocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GsShownPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
