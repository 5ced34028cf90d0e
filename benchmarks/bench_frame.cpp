// Frames of the drawing path through the game's entry points, from the
// sprite packets to the frame clear and the full-screen picture copy.
#include <benchmark/benchmark.h>

#include "Host/gs/libgraph.h"
#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_memory.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/PS2/ps2Draw.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/ps2Quad.h"
#include "tools/imagewriters/image_writers.h"

namespace {

// A w x h texture of noise, loaded at once: 32-bit (imageType 3), or
// 4- or 8-bit indices (4, 5) with a 32-bit palette. The result is the
// texture word, the palette in its high half.
u32 makeTexture(u16 w, u16 h, u8 imageType = 3) {
    imgw::Tim2Picture pic;
    pic.width = w;
    pic.height = h;
    pic.imageType = imageType;
    const u32 bits = imageType == 4 ? 4 : imageType == 5 ? 8 : 32;
    std::vector<u8> px(size_t{w} * h * bits / 8);
    for (u32 i = 0; i < px.size(); ++i) px[i] = static_cast<u8>(i * 2654435761u >> 24);
    pic.levels.push_back(px);
    if (bits < 32) {
        pic.clutType = 3;
        pic.clut.resize((1u << bits) * 4);
        for (u32 i = 0; i < pic.clut.size(); ++i) pic.clut[i] = static_cast<u8>((i + 7) * 2246822519u >> 24);
    }
    std::vector<u8> file = imgw::tim2(pic);
    return flCreateTextureFromTim2_mem(file.data(), file.size(), 0);
}

// The program addresses texel centres, so its 1:1 sprites sample each
// texel as it is; `between` puts every sprite half a texel off, so each
// pixel blends four texels, as a sprite at a fraction of a pixel does.
void frame(benchmark::State& state, bool between) {
    eeMemoryReset();
    hostSetDiscRoot(KOVAL_BENCH_DISC);
    flInitialize();
    const u32 texture = makeTexture(32, 32);
    const f32 t0 = between ? 0.0f : 0.5f / 32;
    VX9toPS2DrawOn();
    for (auto _ : state) {
        initRenderState(0);
        setBlendMode(0, 4, 5);
        flSetRenderState(FLRENDER_TEXSTAGE0, texture);
        for (int i = 0; i < 300; ++i) {
            f32 x = static_cast<f32>((i * 37) % 352), y = static_cast<f32>((i * 53) % 192);
            f32 z = -1.0f + static_cast<f32>(i) / 300.0f;
            seqsSprite s{{{x, y, z}, {x + 32, y + 32, z}}, {{t0, t0}, {1 + t0, 1 + t0}}, 0xFFFFFFFF, 0, 0};
            ps2SeqsRenderQuad_Ax(&s);
        }
        VX9toPS2Draw();
        flFlip(0);
    }
}
void BM_Frame(benchmark::State& state) { frame(state, false); }
void BM_FrameBetweenTexels(benchmark::State& state) { frame(state, true); }
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameBetweenTexels)->Unit(benchmark::kMillisecond);

// A frame that stands for a fight: seven full-screen 384 x 224 layers of
// 4-bit, 8-bit and 32-bit textures scrolled to different places, the back
// three opaque and the front four blended, then 40 fighters' and effects'
// 64 x 64 chips of an 8-bit texture, blended, and the picture copy;
// texel centres or half a texel off, as in `frame`.
void stageFrame(benchmark::State& state, bool between) {
    eeMemoryReset();
    hostSetDiscRoot(KOVAL_BENCH_DISC);
    flInitialize();
    const u32 layers[3] = {makeTexture(512, 256, 4), makeTexture(512, 256, 5), makeTexture(512, 256, 3)};
    const u32 chips = makeTexture(64, 64, 5);
    const f32 h = between ? 0.0f : 0.5f;  // texel centres, or half a texel off
    VX9toPS2DrawOn();
    for (auto _ : state) {
        initRenderState(0);
        setBlendMode(0, 4, 5);
        for (int i = 0; i < 7; ++i) {
            flSetRenderState(FLRENDER_ALPHABLENDENABLE, i >= 3 ? 1 : 0);
            flSetRenderState(FLRENDER_TEXSTAGE0, layers[i % 3]);
            const f32 u = (static_cast<f32>(i * 17) + h) / 512.0f, v = h / 256.0f;
            const f32 z = -1.0f + static_cast<f32>(i) / 16.0f;
            seqsSprite s{{{0, 0, z}, {384, 224, z}}, {{u, v}, {u + 384.0f / 512.0f, v + 224.0f / 256.0f}}, 0xFFFFFFFF, 0, 0};
            ps2SeqsRenderQuad_Ax(&s);
        }
        flSetRenderState(FLRENDER_ALPHABLENDENABLE, 1);
        flSetRenderState(FLRENDER_TEXSTAGE0, chips);
        for (int i = 0; i < 40; ++i) {
            const f32 x = static_cast<f32>((i * 37) % 320), y = static_cast<f32>((i * 53) % 160);
            const f32 z = -0.5f + static_cast<f32>(i) / 80.0f;
            seqsSprite s{{{x, y, z}, {x + 64, y + 64, z}}, {{h / 64, h / 64}, {(64 + h) / 64, (64 + h) / 64}}, 0xFFFFFFFF, 0, 0};
            ps2SeqsRenderQuad_Ax(&s);
        }
        VX9toPS2Draw();
        flFlip(0);
    }
}
void BM_StageFrame(benchmark::State& state) { stageFrame(state, false); }
void BM_StageFrameBetweenTexels(benchmark::State& state) { stageFrame(state, true); }
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFrameBetweenTexels)->Unit(benchmark::kMillisecond);

}  // namespace
